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
// of the same viewer by itself. What the program writes to a page (through any page document,
// scroller or object of it) is read back at once: the next search walks the page as written,
// and an object handed out stands for its place in the page, reading what stands there now
// (nothing once no element of its tag does).
//
// One instance serves one thread at a time. Calls from a worker thread reach the browser
// through the UI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    friend struct PageAccess;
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
    // given a page; 0: the first such box of any of the program's windows, in the order they
    // were loaded). With a document given, that one is used. False when no page could be
    // reached: a handle that names none of the program's windows or controls, a viewer
    // without a page, handle 0 with no browser box given a page. Empties both caches; sets
    // the no-cache flag.
    bool Attach(std::int64_t handle, const PageObject* document = nullptr, int noCache = 0);

    // The "innerHTML" of the element FindElement finds; empty when none.
    Text ReadInnerHtml(const Text& query, const Text& tag = Text());

    // Searches the attached page; true when `element` received the element found.
    bool FindElement(const Text& query, PageObject& element, const Text& tag = Text());
    // Reads a property of an element (innerHTML, outerHTML, innerText, className, tagName,
    // any attribute; names ignore ASCII case); empty when the page has been left. A link's
    // (a, area, link) "href" is the address it leads to, resolved from the document's own
    // (or its base element's); a select box's "selectedIndex" is -1 for a list box (multiple,
    // or more than one line) with nothing chosen.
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

    // --- Further operations (page_document_ops.cpp). A query and a tag are those of
    // FindElement; a query that finds nothing makes the setters and clickers false and the
    // getters empty. Writes and method calls reach the live page, and what they change is
    // read back at once.
    Text UserAgent();
    bool LocateElement(const Text& query, PageObject& element, const Text& tag = Text());
    // The document's own elements (no frames), of a tag unless it is empty or "*".
    int DocumentElements(const PageObject& document, std::vector<PageObject>* list = nullptr,
                         const Text& tag = Text());
    Text Domain();
    Text Location();
    void Navigate(const Text& address);
    PageObject ElementById(const PageObject& document, const Text& id);
    // The list is emptied first.
    int ElementsByName(const PageObject& document, const Text& name, std::vector<PageObject>* list = nullptr);
    // The elements are appended to the list.
    int ElementsByTagName(const PageObject& document, const Text& tag, std::vector<PageObject>* list = nullptr);
    int CountElements(const Text& tag);
    Text ReadWriteProperty(const PageObject& e, const Text& name) { return ElementProperty(e, name); }
    Text ReadWriteProperty(const PageObject& e, const Text& name, const Text& value) {
        return ElementProperty(e, name, value);
    }
    // Calls the element's method without arguments (click, focus, submit, ...).
    void CallMethod(const PageObject& e, const Text& method);
    void InvokeMethod(const PageObject& e, const Text& method) { CallMethod(e, method); }
    bool SetValue(const Text& query, const Text& value, const Text& tag = Text());
    Text GetValue(const Text& query, const Text& tag = Text());
    bool SetInnerHtml(const Text& query, const Text& html, const Text& tag = Text());
    // "key=value" only; counts the elements of the tag that the contains rule of FindElement
    // matches (class / classname, src, href, "?key"); 0 for any other key.
    int CountMatches(const Text& query, const Text& tag = Text());
    bool SetInnerText(const Text& query, const Text& text, const Text& tag = Text());
    Text GetInnerText(const Text& query, const Text& tag = Text());
    bool SetChecked(const Text& query, bool state);
    bool IsChecked(const Text& query);
    bool SetCheckedA(const Text& query, bool state) { return SetChecked(query, state); }
    bool IsCheckedA(const Text& query) { return IsChecked(query); }
    bool SetCheckedB(const Text& query, bool state) { return SetChecked(query, state); }
    bool IsCheckedB(const Text& query) { return IsChecked(query); }
    bool Click(const Text& query, const Text& tag = Text());
    Text GetInputValue(const Text& query) { return GetValue(query, Text("input")); }
    bool SetInputValue(const Text& query, const Text& value) { return SetValue(query, value, Text("input")); }
    bool SetInputInnerHtml(const Text& query, const Text& html) { return SetInnerHtml(query, html, Text("input")); }
    Text ReadInputInnerHtml(const Text& query) { return ReadInnerHtml(query, Text("input")); }
    bool SetTextAreaInnerHtml(const Text& query, const Text& html) {
        return SetInnerHtml(query, html, Text("textarea"));
    }
    Text ReadTextAreaInnerHtml(const Text& query) { return ReadInnerHtml(query, Text("textarea")); }
    bool SetTextAreaText(const Text& query, const Text& text) { return SetInnerText(query, text, Text("textarea")); }
    Text GetTextAreaText(const Text& query) { return GetInnerText(query, Text("textarea")); }
    bool ClickAny(const Text& query) { return Click(query); }
    bool ClickLink(const Text& query) { return Click(query, Text("a")); }
    bool ClickImage(const Text& query) { return Click(query, Text("img")); }
    // Body n counted from 1 over every document's bodies.
    bool SetBodyHtml(int n, const Text& html);
    Text GetBodyHtml(int n);
    int CountBodies() { return CountElements(Text("body")); }
    Text NodeProperty(const PageObject& e, const Text& name) { return ElementProperty(e, name); }
    Text NodeProperty(const PageObject& e, const Text& name, const Text& value) {
        return ElementProperty(e, name, value);
    }
    bool FindSelect(const Text& query, PageObject& element) { return FindElement(query, element, Text("select")); }
    // What a bind hands the element found to: the object bound to it takes it here.
    using ElementBinder = std::function<void(const PageObject&)>;
    // Finds the select box of the query and hands it to `bind`; true when found (nothing is
    // handed over otherwise).
    bool BindSelect(const Text& query, const ElementBinder& bind);
    // Option choices: a whole number that reads back unchanged is the option of that number
    // counted from 1; any other text the option whose text equals it. No such option: the
    // reads are empty and the writes false.
    bool SetSelectedIndex(const PageObject& select, int index);
    int OptionCount(const PageObject& select);
    bool SetOptionValue(const PageObject& select, const Text& choice, const Text& value);
    bool SetOptionText(const PageObject& select, const Text& choice, const Text& text);
    // From 0; 0 also when no option has that text.
    int FindOptionIndex(const PageObject& select, const Text& text);
    Text GetOptionValue(const PageObject& select, const Text& choice);
    Text GetOptionText(const PageObject& select, const Text& choice);
    int SelectedIndex(const PageObject& select);
    Text OuterText(const PageObject& e) { return NodeProperty(e, Text("outerText")); }
    Text OuterHtml(const PageObject& e) { return NodeProperty(e, Text("outerHTML")); }
    // Rows and columns counted from 1; a cell out of range reads empty and is not written.
    int RowCount(const PageObject& table);
    int ColumnCount(const PageObject& table);
    Text CellText(const PageObject& table, int row, int column);
    Text CellHtml(const PageObject& table, int row, int column);
    bool SetCellText(const PageObject& table, int row, int column, const Text& text);
    bool FindTable(const Text& query, PageObject& element) { return FindElement(query, element, Text("table")); }
    // The same for the table of the query.
    bool BindTable(const Text& query, const ElementBinder& bind);
    bool SetCellHtml(const PageObject& table, int row, int column, const Text& html);

    // --- The page as a whole (page_document_page.cpp). What needs the page's own script
    // engine runs through the browser's script channel; without one (the headless browser)
    // reads are empty or 0 and nothing runs.
    // Disables the page's alert, confirm, prompt, showModalDialog and unload prompt, for as
    // long as this load of the page lasts.
    void SilenceDialogs();
    // JavaScript; "VBScript" has no engine here and runs nothing.
    void RunScript(const Text& code, const Text& language = Text());
    // The expression's value as text; empty when it gives none.
    Text EvaluateScript(const Text& expression);
    // Fires the event ("onclick", "onmousedown", ...) at the element; false when it could not.
    bool FireElementEvent(const PageObject& e, const Text& eventName);
    void HideScrollBars();
    // direction 0: down, 1: right; anything else: nothing.
    void ScrollBy(int delta, int direction);
    int ScrollTop();
    int ScrollTop(int value);
    int ScrollLeft();
    int ScrollLeft(int value);
    Text PageText();
    Text PageHtml();
    // Empties the body.
    void ClearBody();
    void SetCookie(const Text& cookie);
    Text Cookie();
    // Document n counted from 1 of Documents.
    Text DocumentHtml(int n);
    Text Title();
    Text Charset();
    // The page's scroll height and width; returns the width.
    int PageSize(int* height, int* width);
    void Write(const Text& html);
    int CountDivs() { return CountElements(Text("div")); }
    Text DivText(const Text& query) { return GetInnerText(query, Text("div")); }
    Text DivHtml(const Text& query) { return ReadInnerHtml(query, Text("div")); }
    bool ClickDiv(const Text& query) { return Click(query, Text("div")); }
    int CountSpans() { return CountElements(Text("span")); }
    Text SpanText(const Text& query) { return GetInnerText(query, Text("span")); }
    Text SpanHtml(const Text& query) { return ReadInnerHtml(query, Text("span")); }
    bool ClickSpan(const Text& query) { return Click(query, Text("span")); }
    int CountLinks() { return CountElements(Text("a")); }
    Text LinkText(const Text& query) { return GetInnerText(query, Text("a")); }
    Text LinkHtml(const Text& query) { return ReadInnerHtml(query, Text("a")); }
    // Waits, processing events, until a document of the page holds the text (case counts),
    // holds one of the texts (the first of the list found in the first document that holds
    // any), or has loaded completely; false or empty once the time-out has passed.
    bool WaitForText(const Text& text, int timeoutMs = 5000);
    Text WaitForAnyText(const std::vector<Text>& texts, int timeoutMs = 5000);
    bool WaitUntilComplete(int timeoutMs = 5000);

    // --- The real page's view (page_document_view.cpp): what needs where the page lays its
    // elements out. Without a view (the headless browser) positions are 0, pictures empty,
    // clicks and highlights do nothing.
    // A click of the mouse at (dx, dy) from the element's top left corner as the view shows
    // it (scrolled into view first, so it hits on a scrolled page too).
    void MouseClickElement(const PageObject& e, int dx = 5, int dy = 5);
    // The element FindElement finds clicked so; false when none.
    bool MouseClick(const Text& query, const Text& tag = Text());
    // The element's place in the page: its offsetLeft (offsetTop) and those of its offset
    // parents.
    int PageLeft(const PageObject& e);
    int PageTop(const PageObject& e);
    // The element as the view shows it, a 24-bit BMP file grabbed from the view (the
    // clipboard is never used); empty without a view.
    Bytes CopyElementImage(const PageObject& e);
    // The picture ("img") FindElement finds, so.
    Bytes ImageBytes(const Text& query);
    Bytes ImageBytesAlias(const Text& query) { return ImageBytes(query); }
    // Wraps every occurrence of the text in the body (ASCII case ignored, the page's own
    // letters kept) in "<B style='COLOR: #colour; BACKGROUND-COLOR: #background'>" ...
    // "</B>", or with bold false the same as a "font" element.
    void HighlightText(const Text& text, const Text& colour = Text("ff0000"), const Text& background = Text("D6F20D"),
                       bool bold = false);
    // The element of the page's document at (x, y) of the view; empty when none.
    PageObject ElementAtPoint(int x, int y);

private:
    std::optional<Text> Script(const Text& code);
    // An operation changed the page: the caches go, and the page is taken again.
    void PageChanged();
    PageObject Option(const PageObject& select, const Text& choice);
    // A property of the element the query finds; false or empty when it finds none.
    bool WriteFound(const Text& query, const Text& tag, const char* name, const Text& value);
    Text ReadFound(const Text& query, const Text& tag, const char* name);
    PageObject Cell(const PageObject& table, int row, int column);
    bool Bind(const Text& query, const char* tag, const ElementBinder& bind);

    bool Stale(const PageObject& o) const;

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
// first HtmlViewer whose browser has been given a page), or 0 (the first such box of any
// window of the program); an empty reference for anything else. Any thread.
ui::ControlRef FindBrowserViewer(std::int64_t handle);

}  // namespace vornel::collect
