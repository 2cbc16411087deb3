// A page as the browser shows it, handed over whole: the document's element tree (tags,
// attributes in source order, text, comments), the compatibility mode the page declares and
// the documents of its frames. The page document and the page scroller (collect/page) keep
// every rule of searching and serialising over this tree, so both backends answer alike.
// Names, values and text are UTF-8 here, as the page has them; they become program text
// only when the page document hands them out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"

namespace vornel::ui {

struct PageNode {
    enum class Kind : std::uint8_t { Element, Text, Comment };
    Kind kind = Kind::Element;
    std::string tag;                                // elements: the name in lower case
    std::vector<std::pair<std::string, std::string>> attributes;  // elements: in source order
    std::string text;                                             // text and comment nodes
    std::vector<PageNode> children;
};

struct PageSnapshot {
    std::string address;        // the document's address
    std::string compatibility;  // the X-UA-Compatible value it declares (meta tag, else header); empty: none
    std::optional<PageNode> root;  // the document element; nothing for an empty document
    // Whether the tree comes from a parser with scripting (a browser's): its noscript
    // elements then hold their source as one text, written back raw; without scripting
    // they hold elements and text like any other element, and their text is escaped.
    bool scripting = true;
    // The frames of the document in the order of its "frames" collection; null for a frame
    // whose document may not be read (another site).
    std::vector<std::shared_ptr<const PageSnapshot>> frames;
};

// Deeper nodes than this are left out of a snapshot (a page cannot exhaust the stack).
inline constexpr int kMaxPageDepth = 400;

// The script that gives a page's snapshot as JSON text, and its reader (nothing when the
// text is no snapshot).
extern const char* const kPageSnapshotScript;
// What kPageSnapshotScript gives instead of the snapshot while a document of the page has not
// yet kept its response header (kResponseModeScript).
extern const char* const kSnapshotNotReady;
// How long a document waits for that header at most, from the moment it was made.
extern const int kResponseWaitMs;
// The script a browser runs in each document as it is made (frames too), before the page's
// scripts: it keeps the document's X-UA-Compatible response header, taken from the browser's
// cache, for the snapshot, so that reading a page asks its server nothing more.
extern const char* const kResponseModeScript;
std::optional<PageSnapshot> ParsePageSnapshot(const Text& json);

// The script that writes a property of the node at `path` (child positions from the
// document element down; the first `frames` entries pick the frame documents) and gives
// "true" when the node was there.
std::string PageWriteScript(const std::vector<int>& frames, const std::vector<int>& path,
                            const Text& name, const Text& value);

// The script that gives the value of `expression` (JavaScript over the element `n`) for the
// node at `path`, as PageWriteScript finds it; null when the node is not there.
std::string PageNodeScript(const std::vector<int>& frames, const std::vector<int>& path, const std::string& expression);

// The script that gives the child positions (as PageWriteScript takes them, from the
// document element down, joined by ",") of the element `element` (a JavaScript expression
// over the document) evaluates to; null when it gives none or one outside the document.
std::string PageElementPathScript(const std::string& element);

// The page's file chooser, armed for one upload: the next file chooser that a page opens
// (a click on a file field) takes this path without showing a dialog, and disarms it. Every
// other file dialog of the program is untouched. UI thread.
void ArmPageFileChooser(const Text& path);
void DisarmPageFileChooser();
bool PageFileChooserArmed();
// A lasting diversion of the page's file chooser (FileDialogHelper): every chooser that comes
// while no upload is armed is answered by `answer` (a path, or nothing: cancelled). `owner`
// names the diversion; ending it ends it only while it is still that owner's.
void DivertPageFileChooser(std::function<std::optional<Text>()> answer, const void* owner);
void EndPageFileChooserDiversion(const void* owner);
bool PageFileChooserDiverted();
// Consulted by the browser's file chooser: the armed path, once; else the diversion's
// answer; nothing when neither gives a path (PageFileChooserDiverted then tells a cancelled
// dialog from none at all).
std::optional<Text> TakePageFileChooserPath();

}  // namespace vornel::ui
