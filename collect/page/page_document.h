// The page document: what the item collectors read a shop page through.
//
// Attach takes the page an HtmlViewer of one of the program's own windows shows, whole, in
// one call to the browser (the page tree of platform/ui/page_tree.h: the document and the
// documents of its same-site frames; frames of other sites add nothing). Every rule of
// searching lives here, over that tree:
//   - the query grammar of FindElement: "key=value" (class / classname, src and href, and
//     any key written "?key", match when the property contains the value, ASCII case
//     ignored; any other key when it equals it, ASCII case ignored; "id" and "name" try a
//     named lookup first), a tag name, or a number (that element of the list), each with an
//     optional "[n]" that skips n matches;
//   - the element order: every document of the document list (the page, then each frame's
//     nested frames before the frame itself) gives its own elements followed by those of
//     every frame it reaches, so a frame's elements come once for each document that
//     reaches it;
//   - the element list held per tag and the per-document named collections held per tag,
//     until the next attach, ResetCaches, or (with the no-cache flag) every search.
// An element's HTML is written in the form its document's mode asks for (markup.h).
//
// Objects handed out (PageObject) keep the page they came from. Once the browser has left
// that page they read empty and ignore writes, and the next search attaches to the new page
// of the same viewer by itself.
//
// One instance serves one thread at a time. Calls from a worker thread reach the browser
// through the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace vornel::collect {

struct PagePage;

// An element or a document of a page; empty when nothing was found.
class PageObject {
public:
    PageObject() = default;
    bool empty() const { return !page_; }
    bool IsDocument() const { return page_ && !node_; }
    // The element's tag in lower case; empty for a document.
    std::string tag() const;

private:
    friend class PageDocument;
    friend class PageScroller;
    PageObject(std::shared_ptr<const PagePage> page, const ui::PageSnapshot* doc, const ui::PageNode* node)
        : page_(std::move(page)), doc_(doc), node_(node) {}
    std::shared_ptr<const PagePage> page_;
    const ui::PageSnapshot* doc_ = nullptr;
    const ui::PageNode* node_ = nullptr;  // null: the document itself
};

class PageDocument {
public:
    PageDocument() = default;
    ~PageDocument() { Destroy(); }
    PageDocument(const PageDocument&) = default;  // Copy: the same page and caches
    PageDocument& operator=(const PageDocument&) = default;

    // Attaches to the page that the viewer named by `handle` shows (the handle of an
    // HtmlViewer, or of one of the program's windows: its first browser box that has been
    // given a page). With a document given, that one is used. False when no page could be
    // reached: handle 0, a handle that names none of the program's windows or controls, a
    // viewer without a page. Empties both caches; sets the no-cache flag.
    bool Attach(std::int64_t handle, const PageObject* document = nullptr, int noCache = 0);

    // The "innerHTML" of the element FindElement finds; empty when none.
    Text ReadInnerHtml(const Text& query, const Text& tag = Text());

    // Searches the attached page; true when `element` received the element found.
    bool FindElement(const Text& query, PageObject& element, const Text& tag = Text());
    // Reads a property of an element (innerHTML, outerHTML, innerText, className, tagName,
    // any attribute; names ignore ASCII case); empty when the page has been left.
    Text ElementProperty(const PageObject& element, const Text& name);
    // Writes one on the live page and gives the empty text; nothing happens once the page
    // has been left.
    Text ElementProperty(const PageObject& element, const Text& name, const Text& value);

    PageObject FindNamedElement(const Text& name, const Text& tag, int position);
    int ElementsByTag(const Text& tag, std::vector<PageObject>& list);
    int CollectTagElements(const PageObject& document, const Text& tag, std::vector<PageObject>& list);
    int Documents(std::vector<PageObject>& list);
    int FrameDocuments(const PageObject& document, std::vector<PageObject>& list);
    bool FrameDocument(const PageObject& frame, PageObject& document);
    int FrameWindows(const PageObject& document, std::vector<PageObject>& list);
    void ResetCaches();
    // Attaches again (to the last viewer) when no document is held or the browser has
    // left the page it came from.
    void EnsureAttached();
    // Releases the page and both caches.
    void Destroy();

    std::int64_t WindowHandle() const { return handle_; }
    PageObject Document() const { return document_; }

private:
    bool Stale(const PageObject& o) const;
    static Text ReadProperty(const PageObject& e, const std::string& key);

    PageObject document_;
    std::int64_t handle_ = 0;
    ui::ControlRef viewer_;
    std::string listTag_;
    bool listHeld_ = false;
    std::vector<PageObject> list_;
    std::string namedTag_;
    bool namedHeld_ = false;
    std::vector<std::vector<PageObject>> named_;
    int noCache_ = 0;
};

// The browser box that a handle names: an HtmlViewer's own handle, or a window's handle (its
// first HtmlViewer whose browser has been given a page); an empty reference for anything
// else, also for 0. Any thread.
ui::ControlRef FindBrowserViewer(std::int64_t handle);

}  // namespace vornel::collect
