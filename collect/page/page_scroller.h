// The page scroller: attaches to the page a browser box shows and moves its root scroller.
// The Tmall collector scrolls each search page down and back up with it so that the page
// loads its lazy pictures; the detail collectors scroll down and to the right.
//
// The move is relative to the page's current position, cut to whole pixels, and the page
// keeps it within its range (a scroll above the top stays at the top). Once the browser has
// left the attached page, Scroll does nothing until the next Attach.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "collect/page/page_document.h"

namespace vornel::collect {

// A pop-up over a page (ShowPopup): a window of its own without frame holding a small
// browser view; empty when none was shown.
struct PagePopup {
    ui::WindowRef window;
    bool empty() const { return !window.IsCreated(); }
};

class PageScroller {
public:
    PageScroller() = default;
    ~PageScroller() { Destroy(); }
    // Copy: the same page and window handle.
    PageScroller(const PageScroller&) = default;
    PageScroller& operator=(const PageScroller&) = default;
    PageScroller Copy() const { return *this; }

    // False, changing nothing, when the handle names none of the program's windows or
    // controls. Otherwise the handle is kept and the page of its browser box is taken when
    // there is one (a window without a browser box keeps the page held before); true when a
    // page is held afterwards.
    bool Attach(std::int64_t handle);
    PageObject GetDocument() const { return document_; }
    void ReleaseDocument() { document_ = PageObject(); }
    // The handle of the browser box below `handle` (itself when it is one); 0 when none.
    std::int64_t FindBrowserPane(std::int64_t handle) const;
    // Takes the page of the browser box below `handle` into `target`; false, leaving the
    // target as it was, without a browser box; false and an empty target when the box
    // shows no page.
    bool DocumentFromWindow(std::int64_t handle, PageObject& target) const;

    // direction 0: down by delta pixels (up when negative); 1: right; anything else: nothing.
    void Scroll(int delta, int direction = 0);
    // The attached page's scroll position (left, top); 0 without a live page.
    int ScrollLeft() const;
    int ScrollTop() const;

    void Destroy();
    std::int64_t WindowHandle() const { return handle_; }

    // --- Element lookup and labelling over the held page (page_lookup.cpp).
    //
    // Elements of a tag are those below the page's body, in document order. A type list
    // such as "text|password|file" lists an input's "type" when it contains it. The finders
    // share one rule: each candidate in turn adds 1 to the position; a candidate with a
    // match property equal to the identifier is taken unless `skip` matches are still to be
    // passed over (then skip counts down); a candidate that does not match is taken when the
    // position equals the identifier read as a whole number (position hits are never
    // skipped). Finding nothing gives an empty element and the position -1. FindInput goes
    // on over "button" elements of a listed type when the list holds "button", FindImage
    // over every "img" element when it holds "image".
    //
    // Labels (show set) are written on the live page for a person to see which number
    // addresses which element; the page is taken again afterwards. Without a page every
    // count is 0 and nothing is labelled.
    PageObject FindInput(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    PageObject FindImage(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    // These ignore the type list.
    PageObject FindDiv(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    PageObject FindSpan(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    PageObject FindListItem(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    PageObject FindTextarea(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    PageObject FindLink(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);
    PageObject FindCite(const Text& types, const Text& identifier, int skip = 0, int* position = nullptr);

    // Inputs of a listed type; the label "<font color=red>[" + label + n + "]</font>" after each.
    int MarkToggleInputs(const Text& types, const Text& label, bool show = false);
    // Inputs of a listed type, then (with "button" listed) button elements of a listed type;
    // labelled by "value" (buttons: their text) := label + n.
    int MarkInputs(const Text& types, const Text& label, bool show = false);
    struct ImageLists {
        std::vector<Text> src, width, height, name, id, title;
    };
    // Inputs of a listed type, then (with "image" listed) every "img"; labelled by "title" :=
    // label + n; with collect, their properties are appended to `lists`.
    int MarkImages(const Text& types, const Text& label, bool show = false, bool collect = false,
                   ImageLists* lists = nullptr);
    // Every element of the tag, labelled at its start: "Div" + n, "Span" + n, "ULli" + n, and
    // for text areas and cites the label given + n.
    int MarkDivs(const Text& types, const Text& label, bool show = false);
    int MarkSpans(const Text& types, const Text& label, bool show = false);
    int MarkListItems(const Text& types, const Text& label, bool show = false);
    int MarkTextareas(const Text& types, const Text& label, bool show = false);
    int MarkCites(const Text& types, const Text& label, bool show = false);
    struct LinkLists {
        std::vector<Text> href, text, name, id;
    };
    // The page's number of links. With collect their properties are appended to `lists` and
    // nothing is labelled; else with show each link ends with label + n.
    int MarkLinks(const Text& types, const Text& label, bool show = false, bool collect = false,
                  LinkLists* lists = nullptr);

    // What ListElements appends to (never emptied first).
    struct ElementLists {
        std::vector<Text> texts, values, names, ids, tagNamesOrTypes, links, sources, widths, heights, selected,
            outerHtml, titles, titledLinks;
        std::vector<PageObject> elements;
    };
    // Lists elements of a kind (0 radio boxes, 1 check boxes, 2 text boxes, 3 multi-line
    // boxes, 4 buttons, 5 advanced buttons, 6 picture buttons, 7 links, 8 pictures, 9 titled
    // elements, 10 any listed element, 11 named elements, 12 list items, 13 spans) over the
    // tags and types of two "|" lists; kinds 0 to 6 label what they list when `label` is set.
    // The number of entries of `texts` (kinds 12, 13) or `tagNamesOrTypes` afterwards.
    int ListElements(int kind, const Text& tags, const Text& types, ElementLists& out, bool label = false);

    // --- Form fields by kind (page_fields.cpp): text boxes (inputs of type text, password
    // or file), multi-line boxes (textarea), radio boxes and check boxes, each found by the
    // lookup rule above with its kind's type list. Positions count from 1 among the boxes
    // of the kind, -1 for none; an Info operation looks the position up as an identifier,
    // so a box named with that number comes first.
    // What an Info operation reads of the element it finds; each family fills the fields it
    // names, the others stay empty (all of them when nothing was found).
    struct FieldInfo {
        Text value, name, id, type, title;
        Text text;  // a button's caption, a cite's, link's or span's inner text
        Text href, src, width, height, className;
        PageObject element;
    };
    PageObject FindTextBox(const Text& identifier, int skip = 0);
    int MarkTextBoxes(bool show = false);
    Text GetTextBoxText(const Text& identifier, int skip = 0);
    int TextBoxPosition(const Text& identifier);
    // value, name, id, type; true when found.
    bool TextBoxInfo(int position, FieldInfo& info);
    bool SetTextBoxText(const Text& identifier, const Text& text, int skip = 0);
    bool FocusTextBox(const Text& identifier, int skip = 0);

    // Hands the file to the file field without showing a dialog: the page's file chooser
    // is armed with the path for this one upload, the field is clicked (with the mouse where
    // the browser has a view, as a page opens its chooser only for the user's own click),
    // and the chooser is disarmed again afterwards, whether a chooser came or not.
    void UploadFile(const Text& identifier, const Text& path, int skip = 0);
    // The path of the last upload.
    static Text UploadPath();

    PageObject FindMultiLineBox(const Text& identifier, int skip = 0);
    bool FocusMultiLineBox(const Text& identifier, int skip = 0);
    // Hidden (display none) or shown again (display as the page has it).
    bool HideMultiLineBox(const Text& identifier, int skip = 0, bool hide = false);
    int MarkMultiLineBoxes(bool show = false);
    Text GetMultiLineBoxText(const Text& identifier, int skip = 0);
    int MultiLineBoxPosition(const Text& identifier, int skip = 0);
    // value, name, id.
    bool MultiLineBoxInfo(int position, FieldInfo& info);
    bool SetMultiLineBoxText(const Text& identifier, const Text& text, int skip = 0);

    PageObject FindRadioBox(const Text& identifier, int skip = 0);
    bool IsRadioBoxChecked(const Text& identifier, int skip = 0);
    int MarkRadioBoxes(bool show = false);
    int RadioBoxPosition(const Text& identifier, int skip = 0);
    // title, name, id, type.
    bool RadioBoxInfo(int position, FieldInfo& info);
    // Ticks (or unticks) the box; with fire its mouse-down handler runs afterwards.
    bool CheckRadioBox(const Text& identifier, int skip = 0, bool fire = false);
    bool UncheckRadioBox(const Text& identifier, int skip = 0, bool fire = false);
    bool FocusRadioBox(const Text& identifier, int skip = 0);
    bool HideRadioBox(const Text& identifier, int skip = 0, bool hide = false);

    PageObject FindCheckBox(const Text& identifier, int skip = 0);
    bool IsCheckBoxChecked(const Text& identifier, int skip = 0);
    int MarkCheckBoxes(bool show = false);

    // --- The other element families (page_families.cpp), each over its finder of the
    // lookup rule. Shared by all of them: a Position operation gives the finder's position;
    // an Info operation looks its position up as an identifier (without skip); Click and
    // Focus call the element's method and give whether an element was found; Hide writes its
    // style's display ("none", or the empty text to show it again) and gives the write's
    // success; reads give the empty text when nothing was found.
    int CheckBoxPosition(const Text& identifier, int skip = 0);
    // title, name, id, type.
    bool CheckBoxInfo(int position, FieldInfo& info);
    bool CheckCheckBox(const Text& identifier, int skip = 0, bool fire = false);
    bool UncheckCheckBox(const Text& identifier, int skip = 0, bool fire = false);
    bool FocusCheckBox(const Text& identifier, int skip = 0);
    bool HideCheckBox(const Text& identifier, int skip = 0, bool hide = false);

    // Buttons: inputs of type button, submit or reset, then button elements of those types.
    PageObject FindButton(const Text& identifier, int skip = 0);
    // text (a button element's inner text, an input's title), name, id, type.
    bool ButtonInfo(int position, FieldInfo& info);
    int MarkButtons(bool show = false);
    int ButtonPosition(const Text& identifier);
    bool FocusButton(const Text& identifier, int skip = 0);
    bool HideButton(const Text& identifier, int skip = 0, bool hide = false);
    bool ClickButton(const Text& identifier, int skip = 0);

    // Advanced buttons: "cite" elements.
    PageObject FindAdvancedButton(const Text& identifier, int skip = 0);
    // text, name, id.
    bool AdvancedButtonInfo(int position, FieldInfo& info);
    int MarkAdvancedButtons(bool show = false);
    int AdvancedButtonPosition(const Text& identifier, int skip = 0);
    bool ClickAdvancedButton(const Text& identifier, int skip = 0);
    Text GetAdvancedButtonOuterHtml(const Text& identifier, int skip = 0);
    bool FocusAdvancedButton(const Text& identifier, int skip = 0);
    bool HideAdvancedButton(const Text& identifier, int skip = 0, bool hide = false);

    // Picture buttons: inputs of type image.
    PageObject FindPictureButton(const Text& identifier, int skip = 0);
    // title, name, id, type.
    bool PictureButtonInfo(int position, FieldInfo& info);
    int MarkPictureButtons(bool show = false);
    int PictureButtonPosition(const Text& identifier, int skip = 0);
    bool ClickPictureButton(const Text& identifier, int skip = 0);
    Text GetPictureButtonOuterHtml(const Text& identifier, int skip = 0);
    bool FocusPictureButton(const Text& identifier, int skip = 0);

    // Link elements.
    PageObject FindLinkElement(const Text& identifier, int skip = 0);
    int MarkLinkElements(bool show = false);
    // text, href, name, id.
    bool LinkElementInfo(int position, FieldInfo& info);
    int LinkElementPosition(const Text& identifier, int skip = 0);
    // Sets the link's target ("_self" with sameWindow, else "_blank", left so), then clicks it.
    bool ClickLinkElement(const Text& identifier, int skip = 0, bool sameWindow = false);
    Text GetLinkElementOuterHtml(const Text& identifier, int skip = 0);
    Text GetLinkElementText(const Text& identifier, int skip = 0);
    bool FocusLinkElement(const Text& identifier, int skip = 0);
    bool HideLinkElement(const Text& identifier, int skip = 0, bool hide = false);
    // Appends every link's href, text, name and id; the number of links.
    int ListLinkElements(LinkLists& lists);

    // --- Pictures, selection boxes and tables (page_pictures.cpp).
    //
    // Capture: the picture's rectangle as the view shows it, grabbed from the view (never
    // through the system clipboard), as a 24-bit BMP file; with a format code (1 BMP, 2
    // JPEG, 3 GIF, 4 TIFF, 5 PNG) re-encoded, the BMP kept when that fails. Empty bytes
    // without a view (the headless browser) or a picture.
    Bytes CapturePicture(const Text& identifier, int format = 0);
    // The last capture's BMP, once: the scroller's own picture slot is empty afterwards.
    Bytes GetClipboardBitmap();
    // Pictures: inputs of type image, then every "img".
    bool ClickPicture(const Text& identifier, int skip = 0);
    PageObject FindPicture(const Text& identifier, int skip = 0);
    int ListPictures(ImageLists& lists);
    int MarkPictures(bool show = false);
    // src, width, height, title, name, id.
    bool PictureInfo(int position, FieldInfo& info);
    int PicturePosition(const Text& identifier, int skip = 0);
    bool HidePicture(const Text& identifier, int skip = 0, bool hide = false);

    // Selection boxes: the document's "select" elements, boxes and options counted from 1.
    struct SelectionBoxCall {
        int box = 0;
        // 0 option count, 1 option text, 2 write option text, 3 option value, 4 write option
        // value, 5 selected index, 6 choose by position, 7 choose by text, 10 count (and
        // with show label every box).
        int code = 0;
        int option = 0;
        Text newText, newValue, wanted;
        bool show = false;
        // What the call gives.
        int optionCount = 0, boxCount = 0, selectedIndex = 0;
        Text optionText, optionValue;
        // The box acted on; for a position that names no box the last box of the page (the
        // walk's last), empty only without boxes.
        PageObject element;
    };
    bool OperateSelectionBox(SelectionBoxCall& call);
    struct SelectionLists {
        std::vector<int> optionCounts;
        std::vector<Text> types, names, ids, outerHtml;
    };
    int ListSelectionBoxes(SelectionLists& lists, bool show = false);
    int MarkSelectionBoxes(bool show = false);
    int GetOptionCount(int box);
    Text GetOptionText(int box, int option);
    bool SetOptionText(int box, int option, const Text& text);
    Text GetOptionValue(int box, int option);
    bool SetOptionValue(int box, int option, const Text& value);
    int GetSelectedIndex(int box);
    // Choosing processes events and waits 10 ms first, then fires the box's onchange.
    bool ChooseOptionByPosition(int box, int option);
    bool ChooseOptionByText(int box, const Text& wanted);
    // A position past the boxes focuses (hides) the last box.
    bool FocusSelectionBox(int box);
    bool HideSelectionBox(int box, bool hide = false);

    // Tables of the body, rows and cells counted from 1. kind 0 table count, 1 table text,
    // 2 table HTML, 3 cells of the table, 4 rows, 5 cells of the row, 6 cell text, 7 cell
    // HTML, 8 writes the cell's text ("真" / "假"); any other "0". Counts as text.
    Text OperateTable(int kind, int table = 0, int row = 0, int cell = 0, const Text& text = Text());
    int GetTableCount();
    Text GetTableText(int table);
    Text GetTableOuterHtml(int table);
    int GetTableRowCount(int table);
    int GetRowCellCount(int table, int row);
    Text GetCellText(int table, int row, int cell);
    Text SetCellText(int table, int row, int cell, const Text& text);
    Text GetCellOuterHtml(int table, int row, int cell);
    int GetTableCellCount(int table);

    // --- Forms, hidden fields, div, list and span elements, the page's panes, plain element
    // access, pop-ups and waits (page_forms.cpp).
    // The document's forms: by name or id, or by position (from 1; `position` counts on
    // from what the caller gives); no skip.
    PageObject FindForm(const Text& identifier, int* position = nullptr);
    bool SubmitForm(const Text& identifier);
    int FormPosition(const Text& identifier);
    Text GetFormOuterHtml(const Text& identifier);
    int GetFormCount();
    bool FormInfo(const Text& identifier, Text* method = nullptr, Text* action = nullptr);

    PageObject FindHiddenField(const Text& identifier, int skip = 0);
    int CountHiddenFields();
    Text GetHiddenFieldText(const Text& identifier, int skip = 0);
    int HiddenFieldPosition(const Text& identifier);
    // value, name, id, type.
    bool HiddenFieldInfo(int position, FieldInfo& info);
    bool SetHiddenFieldText(const Text& identifier, const Text& value, int skip = 0);

    PageObject FindDivElement(const Text& identifier, int skip = 0);
    int MarkDivElements(bool show = false);
    // className, title, id.
    bool DivElementInfo(int position, FieldInfo& info);
    Text GetDivElementInnerHtml(const Text& identifier, int skip = 0);
    bool SetDivElementInnerHtml(const Text& identifier, const Text& html, int skip = 0);
    Text GetDivElementOuterHtml(const Text& identifier, int skip = 0);
    int DivElementPosition(const Text& identifier, int skip = 0);
    bool ClickDivElement(const Text& identifier, int skip = 0);
    bool HideDivElement(const Text& identifier, int skip = 0, bool hide = false);

    int MarkListItemElements(bool show = false);
    int ListItemElementPosition(const Text& identifier, int skip = 0);
    bool ClickListItemElement(const Text& identifier, int skip = 0);
    Text GetListItemElementOuterHtml(const Text& identifier, int skip = 0);

    PageObject FindSpanElement(const Text& identifier, int skip = 0);
    bool ClickSpanElement(const Text& identifier, int skip = 0);
    int MarkSpanElements(bool show = false);
    int SpanElementPosition(const Text& identifier, int skip = 0);
    // title, className, text, id.
    bool SpanElementInfo(int position, FieldInfo& info);
    Text GetSpanElementInnerHtml(const Text& identifier, int skip = 0);
    Text GetSpanElementOuterHtml(const Text& identifier, int skip = 0);
    bool SetSpanElementInnerHtml(const Text& identifier, const Text& html, int skip = 0);
    bool HideSpanElement(const Text& identifier, int skip = 0, bool hide = false);

    // Labels every kind of form field: text, multi-line, radio and check boxes, buttons,
    // selection boxes, advanced and picture buttons.
    void MarkAllFields();

    // The warning of a secure page sending on to one that is not secure, as the program's
    // own setting (the registry store, for the user and the machine's root alike); no
    // browser setting changes.
    static void SetSecureRedirectWarning(int number = 0);
    // Appends the browser boxes below the window (a window's boxes in form order; a box has
    // none below it); true when the list is not empty afterwards.
    static bool FindAllBrowserPanes(std::int64_t handle, std::vector<std::int64_t>& list);
    Text GetElementInnerHtml(const PageObject& e) { return Read(e, "innerhtml"); }
    Text GetElementInnerText(const PageObject& e) { return Read(e, "innertext"); }
    Text GetElementOuterHtml(const PageObject& e) { return Read(e, "outerhtml"); }
    Text GetElementOuterText(const PageObject& e) { return Read(e, "outertext"); }
    bool SetElementInnerHtml(const PageObject& e, const Text& html) { return WriteElement(e, Text("innerHTML"), html); }
    bool SetElementInnerText(const PageObject& e, const Text& text) { return WriteElement(e, Text("innerText"), text); }
    bool SetElementOuterHtml(const PageObject& e, const Text& html) { return WriteElement(e, Text("outerHTML"), html); }
    bool SetElementOuterText(const PageObject& e, const Text& text) { return WriteElement(e, Text("outerText"), text); }
    // The held document written anew (open, write, close).
    void RewriteDocument(const Text& html);
    // The held document's elements of the tag (the page's own, no frames).
    std::vector<PageObject> GetElementsByTagName(const Text& tag);
    // A pop-up at (x, y) of the screen (of the anchor element's top left corner when one is
    // given and the view knows where it is) of that size, its body coloured (0x00BBGGRR)
    // and framed, holding the html. An empty pop-up without a held page. One pop-up at a
    // time: a second one takes the place of the first.
    PagePopup ShowPopup(int x, int y, int width, int height, const Text& html, std::uint32_t background = 0xFFFFFF,
                        int borderWidth = 1, std::uint32_t borderColour = 0xC0C0C0,
                        const PageObject* anchor = nullptr);
    static void HidePopup(PagePopup& popup);
    // The body style ShowPopup writes: "background-color:#RRGGBB;border:solid #RRGGBB 1px".
    static Text PopupBodyStyle(std::uint32_t background, int borderWidth, std::uint32_t borderColour);
    // Waits (processing events, 300 ms a pass, at least one pass) until the page of the
    // window, or the given document, holds the text; false when the window is gone or the
    // time-out has passed. Without a document the scroller attaches to the window anew in
    // every pass.
    bool WaitForPageText(std::int64_t handle, const Text& wanted, int timeoutMs = 5000,
                         const PageObject* document = nullptr);
    bool WaitForPageHtml(std::int64_t handle, const Text& wanted, bool ignoreCase = false, int timeoutMs = 5000,
                         const PageObject* document = nullptr);

    // Fires the event ("onclick", "onmousedown", ...) at the element; false when it could not.
    bool FireElementEvent(const PageObject& element, const Text& eventName);

    // --- The held page as a whole (page_scroller_page.cpp), through the page document's
    // operations on the same page.
    // 1 for the page plus its frames down to the fourth level; 0 without a page.
    int CountFrames() const;
    // An address whose first four characters are not "http" (any case) gets "http://".
    void Navigate(const Text& address);
    void SetLocation(const Text& address) { Navigate(address); }
    Text GetPageText();
    Text GetPageHtml();
    Text GetTitle();
    Text GetDomain();
    Text GetLocation();
    Text GetCharset();
    // language 0: JavaScript; 1: VBScript, which has no engine here; anything else: nothing.
    void RunScript(const Text& code, int language = 0);
    void Reload() { RunScript(Text("window.location.reload()"), 0); }
    // Lifts the page's blocks on selecting, dragging, the context menu, the mouse and the keys.
    void UnlockPage();
    void SuppressDialogs();
    void HideScrollBars();
    bool SetBodyHtml(const Text& html);
    void SetScrollPosition(int left, int top);
    void GetScrollPosition(int* left, int* top);
    void GetScrollSize(int* height, int* width);
    void WriteHtml(const Text& html);
    // What needs the real page's layout or script engine; without it (the headless browser)
    // reads are empty or 0 and writes false.
    // The body's zoom := percent / 100; the percent written, 0 when it could not be.
    int SetZoom(int percent);
    // A property of the document (String of its value); the address also without a script.
    Text ReadDocumentProperty(const Text& name);
    bool WriteDocumentProperty(const Text& name, const Text& value);
    struct ElementBox {
        int left = 0, top = 0;
    };
    // The element's place in the page: offsetLeft (offsetTop) over its offset parents.
    ElementBox ElementPosition(const PageObject& e);
    int ElementPageLeft(const PageObject& e);
    int ElementPageTop(const PageObject& e);
    // The element of the browser box under the mouse cursor at the screen point (x, y), the
    // cursor's own point when both are 0; empty, `info` untouched, when the cursor is over
    // no browser box (the held page is not changed).
    struct PointInfo {
        Text address, tagName, innerText, name, id, href, outerHtml;
    };
    PageObject ElementAtPoint(int x = 0, int y = 0, PointInfo* info = nullptr);
    // The selection's text, or with asHtml above 0 its HTML; empty without one.
    Text GetSelection(int asHtml = 0);
    // The size of the page's document in bytes as its response gave it, as text.
    Text GetFileSize();
    // Replaces the current selection with the HTML.
    void PasteHtml(const Text& html);
    // Marks every occurrence of the text in the body (ASCII case ignored): colour and
    // background six hexadecimal digits, empty for "ff0000" and "D6F20D"; bold a "B"
    // element, else a "font" element.
    void HighlightText(const Text& text, const Text& colour = Text(), const Text& background = Text(), bool bold = false);

private:
    // A page document on the held page.
    PageDocument OnPage() const;
    struct Family;
    // A write to an element of the held page; the page is taken again after it.
    bool WriteElement(const PageObject& element, const Text& name, const Text& value);
    bool Tick(const char* types, const Text& identifier, int skip, bool on, bool fire);
    bool Info(const PageObject& found, FieldInfo& info, const char* fourth);
    struct Label {
        PageObject element;
        Text name, value;
    };
    PageObject Lookup(const Family& family, const Text& types, const Text& identifier, int skip, int* position);
    // The elements of a tag below the held page's body; nothing without a live page.
    std::vector<PageObject> BodyElements(const std::string& tag) const;
    std::vector<PageObject> TypedInputs(const std::string& tag, const Text& types) const;
    int MarkAtStart(const std::string& tag, const Text& word, bool show);
    // Writes the labels in reverse document order, so that no insertion moves an element
    // still to be labelled, then takes the page again.
    void WriteLabels(const std::vector<Label>& labels);
    Text Read(const PageObject& e, const char* key) const;
    using Finder = PageObject (PageScroller::*)(const Text&, const Text&, int, int*);
    // The position the finder reports for the identifier (a family's position operation).
    int PositionOf(Finder finder, const char* types, const Text& identifier, int skip);
    // The shared family operations (page_families.cpp).
    bool Call(const PageObject& e, const char* method);
    bool Hide(const PageObject& e, bool hide);
    // Fills `info` from the element: each listed column (a property key, or "caption").
    bool InfoOf(const PageObject& found, FieldInfo& info, std::initializer_list<const char*> columns);
    bool Wait(std::int64_t handle, const Text& wanted, bool html, bool ignoreCase, int timeoutMs,
              const PageObject* document);
    std::vector<PageObject> SelectionBoxes() const;
    std::vector<PageObject> Tables() const;

    PageObject document_;
    std::int64_t handle_ = 0;
    Bytes pictureSlot_;
};

// Re-encodes a picture (BMP, PNG, JPEG or GIF bytes) as format 1 BMP, 2 JPEG, 3 GIF, 4 TIFF
// or 5 PNG, with flatten onto white first; with a save path (trimmed, not empty) also writes
// the file PictureFileName names (a file that cannot be written changes nothing of the
// result). False, `out` untouched, for fewer than 3 bytes, another format code or a
// picture that does not decode.
bool ConvertImageFormat(const Bytes& image, int format, const Text& savePath = Text(), Bytes* out = nullptr,
                        bool flatten = false);
// The save path when it ends in the format's extension (".bmp", ".jpg", ".gif", ".tiff",
// ".png"; ASCII case ignored), else the save path with the extension added.
Text PictureFileName(const Text& savePath, int format);

// Whether a handle names one of the program's windows or controls now (IsWindow).
bool IsLiveHandle(std::int64_t handle);

}  // namespace vornel::collect
