// The page scroller: attaches to the page a browser box shows and moves its root scroller.
// The Tmall collector scrolls each search page down and back up with it so that the page
// loads its lazy pictures; the detail collectors scroll down and to the right.
//
// The move is relative to the page's current position, cut to whole pixels, and the page
// keeps it within its range (a scroll above the top stays at the top). Once the browser has
// left the attached page, Scroll does nothing until the next Attach.
#pragma once

#include <cstdint>
#include <vector>

#include "collect/page/page_document.h"

namespace vornel::collect {

class PageScroller {
public:
    PageScroller() = default;
    ~PageScroller() { Destroy(); }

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
    struct FieldInfo {
        Text value, name, id, type, title;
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

    PageObject document_;
    std::int64_t handle_ = 0;
};

// Whether a handle names one of the program's windows or controls now (IsWindow).
bool IsLiveHandle(std::int64_t handle);

}  // namespace vornel::collect
