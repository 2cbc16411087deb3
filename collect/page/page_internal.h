// What the page document and the page scroller share: the page taken from a browser box,
// and calls to its engine on the UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collect/page/page_document.h"

namespace vornel::collect {

// The type lists of the scroller's input families, and a position as the identifier an
// Info operation looks it up by.
inline constexpr const char* kTextBoxTypes = "text|password|file";
inline constexpr const char* kRadioTypes = "radio";
inline constexpr const char* kCheckBoxTypes = "checkbox";
inline constexpr const char* kButtonTypes = "button|submit|reset";
inline constexpr const char* kImageTypes = "image";
inline constexpr const char* kHiddenTypes = "hidden";
inline Text PositionText(int position) { return ValueToText(position); }

// Every take of one shown document shares a lineage: a write through any object of it makes
// every earlier take out of date, and an object of an out-of-date take reads the element at
// its place in the page as it is now (taken again once, on the first read after the write).
struct PageLineage;

struct PagePage {
    ui::ControlRef viewer;
    std::uint64_t serial = 0;
    std::shared_ptr<const ui::PageSnapshot> root;
    std::shared_ptr<PageLineage> lineage;
    std::uint64_t generation = 0;  // the lineage's writes when this take began
};

// Runs f(engine) for the viewer's browser engine on the UI thread; `fallback` without one.
template <class R, class F>
R WithEngine(const ui::ControlRef& viewer, F f, R fallback) {
    return viewer.Read<R>([&](ui::Control& c) {
        std::shared_ptr<ui::HtmlEngine> engine = c.engine;  // survives the window closing meanwhile
        return engine ? f(*engine) : fallback;
    }, fallback);
}

// The page the viewer shows now, whole; null when it shows none.
std::shared_ptr<const PagePage> TakePage(const ui::ControlRef& viewer);
// Whether the viewer still shows the page.
bool StillShown(const PagePage& page);
// The page was changed through one of its objects (a write, a method call, a script).
void MarkPageWritten(const PagePage& page);
// Whether no write has come since the page was taken.
bool IsLatest(const PagePage& page);

// The one reading and writing of element properties over the page tree, for the page
// document and the page scroller alike.
struct PageAccess {
    // A property (lower-case key) of an element or document of the tree as it was taken.
    static Text Read(const PageObject& e, const std::string& key);
    // Writes a property on the live page; false when the element is no longer there. A name
    // "+beforebegin", "+afterbegin", "+beforeend" or "+afterend" inserts the value as HTML
    // at that place (insertAdjacentHTML) instead; "!method" calls a method without
    // arguments, "~onevent" fires that event.
    static bool Write(const PageObject& e, const Text& name, const Text& value);
    // The same at the element's place in the take it came from, even when writes came since
    // (labels written in reverse document order, each leaving the places before it alone).
    static bool WriteInPlace(const PageObject& e, const Text& name, const Text& value);
    // The value of a JavaScript expression over the element (the variable n) on the live
    // page; nothing when the element is gone or no script could run.
    static std::optional<Text> Value(const PageObject& e, const std::string& expression);
    // The element's rectangle in the view (scrolled into view first, frame offsets added);
    // nothing when the browser has no view (the headless one).
    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static std::optional<Rect> ViewRect(const PageObject& e);
    // The element's offsetLeft (offsetTop) summed over it and its offset parents; 0 without
    // a view.
    static int PageOffset(const PageObject& e, bool top);
    // The element's rectangle grabbed from the view as a 24-bit BMP file; empty without one.
    static Bytes GrabBitmap(const PageObject& e);
    // Wraps every occurrence of the text in the body of the element's document (ASCII case
    // ignored) in opening + the page's text + closing.
    static void Highlight(const PageObject& document, const Text& text, const Text& opening, const Text& closing);
    // A click of the mouse at the middle of the element, scrolled into view first; false
    // when the browser has no view to click (the headless one).
    static bool MouseClick(const PageObject& e);
    // The rows of a table ("rows": its own, not those of tables inside it) and the cells of
    // a row.
    static std::vector<PageObject> Rows(const PageObject& table);
    static std::vector<PageObject> Cells(const PageObject& row);
    // The elements of a tag ("*": all) below `from` (itself included) in document order.
    static std::vector<PageObject> Elements(const PageObject& from, const std::string& tag);
    // The document's body; empty when it has none.
    static PageObject Body(const PageObject& document);
    // The document an object belongs to.
    static PageObject DocumentOf(const PageObject& e);
    // The page an object came from.
    static const std::shared_ptr<const PagePage>& Page(const PageObject& e) { return e.page_; }
    // The object as the page is now: from a take that has seen every write, the element at
    // the same place; the object itself when it is up to date or its page is no longer
    // shown; an empty object when nothing of its tag stands at its place any more.
    static PageObject Current(const PageObject& e);
};

}  // namespace vornel::collect
