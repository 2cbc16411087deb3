// The page scroller's element families that follow the form fields: the rest of the check
// boxes, buttons, advanced buttons (cite), picture buttons and links. A family is its finder
// over the one lookup rule of page_lookup.cpp plus its few own operations; positions, info,
// click, focus, hide and reads are shared.
#include "collect/page/page_internal.h"
#include "collect/page/page_scroller.h"

namespace vornel::collect {

bool PageScroller::Call(const PageObject& e, const char* method) {
    if (e.empty()) return false;
    WriteElement(e, Text(std::string("!") + method), Text());
    return true;
}

bool PageScroller::Hide(const PageObject& e, bool hide) {
    return WriteElement(e, Text("style.display"), Text(hide ? "none" : ""));
}

bool PageScroller::InfoOf(const PageObject& found, FieldInfo& info, std::initializer_list<const char*> columns) {
    info = FieldInfo();
    info.element = found;
    if (found.empty()) return false;
    for (const std::string key : columns) {
        Text* into = key == "value"     ? &info.value
                     : key == "name"    ? &info.name
                     : key == "id"      ? &info.id
                     : key == "type"    ? &info.type
                     : key == "title"   ? &info.title
                     : key == "href"    ? &info.href
                     : key == "src"     ? &info.src
                     : key == "width"   ? &info.width
                     : key == "height"  ? &info.height
                     : key == "classname" ? &info.className
                                          : &info.text;
        if (key == "caption") {
            // A button element's caption is its text; an input button's its title.
            *into = Read(found, Read(found, "tagname") == Text("BUTTON") ? "innertext" : "title");
        } else {
            *into = Read(found, key.c_str());
        }
    }
    return true;
}

// --- Check boxes, continued -----------------------------------------------------------------

int PageScroller::CheckBoxPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindInput, kCheckBoxTypes, identifier, skip);
}

bool PageScroller::CheckBoxInfo(int position, FieldInfo& info) {
    return InfoOf(FindCheckBox(PositionText(position)), info, {"title", "name", "id", "type"});
}

bool PageScroller::CheckCheckBox(const Text& identifier, int skip, bool fire) {
    return Tick(kCheckBoxTypes, identifier, skip, true, fire);
}

bool PageScroller::UncheckCheckBox(const Text& identifier, int skip, bool fire) {
    return Tick(kCheckBoxTypes, identifier, skip, false, fire);
}

bool PageScroller::FocusCheckBox(const Text& identifier, int skip) { return Call(FindCheckBox(identifier, skip), "focus"); }

bool PageScroller::HideCheckBox(const Text& identifier, int skip, bool hide) {
    return Hide(FindCheckBox(identifier, skip), hide);
}

// --- Buttons --------------------------------------------------------------------------------

PageObject PageScroller::FindButton(const Text& identifier, int skip) { return FindInput(Text(kButtonTypes), identifier, skip); }

bool PageScroller::ButtonInfo(int position, FieldInfo& info) {
    return InfoOf(FindButton(PositionText(position)), info, {"caption", "name", "id", "type"});
}

int PageScroller::MarkButtons(bool show) { return MarkInputs(Text(kButtonTypes), Text::FromUtf8("按钮"), show); }

int PageScroller::ButtonPosition(const Text& identifier) {
    return PositionOf(&PageScroller::FindInput, kButtonTypes, identifier, 0);
}

bool PageScroller::FocusButton(const Text& identifier, int skip) { return Call(FindButton(identifier, skip), "focus"); }
bool PageScroller::HideButton(const Text& identifier, int skip, bool hide) { return Hide(FindButton(identifier, skip), hide); }
bool PageScroller::ClickButton(const Text& identifier, int skip) { return Call(FindButton(identifier, skip), "click"); }

// --- Advanced buttons -----------------------------------------------------------------------

PageObject PageScroller::FindAdvancedButton(const Text& identifier, int skip) {
    return FindCite(Text("cite"), identifier, skip);
}

bool PageScroller::AdvancedButtonInfo(int position, FieldInfo& info) {
    return InfoOf(FindAdvancedButton(PositionText(position)), info, {"innertext", "name", "id"});
}

int PageScroller::MarkAdvancedButtons(bool show) { return MarkCites(Text("cite"), Text::FromUtf8("高级按钮"), show); }

int PageScroller::AdvancedButtonPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindCite, "cite", identifier, skip);
}

bool PageScroller::ClickAdvancedButton(const Text& identifier, int skip) {
    return Call(FindAdvancedButton(identifier, skip), "click");
}
Text PageScroller::GetAdvancedButtonOuterHtml(const Text& identifier, int skip) {
    return Read(FindAdvancedButton(identifier, skip), "outerhtml");
}
bool PageScroller::FocusAdvancedButton(const Text& identifier, int skip) {
    return Call(FindAdvancedButton(identifier, skip), "focus");
}
bool PageScroller::HideAdvancedButton(const Text& identifier, int skip, bool hide) {
    return Hide(FindAdvancedButton(identifier, skip), hide);
}

// --- Picture buttons ------------------------------------------------------------------------

PageObject PageScroller::FindPictureButton(const Text& identifier, int skip) {
    return FindInput(Text(kImageTypes), identifier, skip);
}

bool PageScroller::PictureButtonInfo(int position, FieldInfo& info) {
    return InfoOf(FindPictureButton(PositionText(position)), info, {"title", "name", "id", "type"});
}

int PageScroller::MarkPictureButtons(bool show) {
    return MarkInputs(Text(kImageTypes), Text::FromUtf8("图形按钮"), show);
}

int PageScroller::PictureButtonPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindInput, kImageTypes, identifier, skip);
}

bool PageScroller::ClickPictureButton(const Text& identifier, int skip) {
    return Call(FindPictureButton(identifier, skip), "click");
}
Text PageScroller::GetPictureButtonOuterHtml(const Text& identifier, int skip) {
    return Read(FindPictureButton(identifier, skip), "outerhtml");
}
bool PageScroller::FocusPictureButton(const Text& identifier, int skip) {
    return Call(FindPictureButton(identifier, skip), "focus");
}

// --- Link elements --------------------------------------------------------------------------

PageObject PageScroller::FindLinkElement(const Text& identifier, int skip) { return FindLink(Text("a"), identifier, skip); }

int PageScroller::MarkLinkElements(bool show) { return MarkLinks(Text("a"), Text::FromUtf8("链"), show); }

bool PageScroller::LinkElementInfo(int position, FieldInfo& info) {
    return InfoOf(FindLinkElement(PositionText(position)), info, {"innertext", "href", "name", "id"});
}

int PageScroller::LinkElementPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindLink, "a", identifier, skip);
}

bool PageScroller::ClickLinkElement(const Text& identifier, int skip, bool sameWindow) {
    const PageObject link = FindLinkElement(identifier, skip);
    if (link.empty()) return false;
    PageAccess::Write(link, Text("target"), Text(sameWindow ? "_self" : "_blank"));
    return Call(link, "click");
}

Text PageScroller::GetLinkElementOuterHtml(const Text& identifier, int skip) {
    return Read(FindLinkElement(identifier, skip), "outerhtml");
}
Text PageScroller::GetLinkElementText(const Text& identifier, int skip) {
    return Read(FindLinkElement(identifier, skip), "innertext");
}
bool PageScroller::FocusLinkElement(const Text& identifier, int skip) { return Call(FindLinkElement(identifier, skip), "focus"); }
bool PageScroller::HideLinkElement(const Text& identifier, int skip, bool hide) {
    return Hide(FindLinkElement(identifier, skip), hide);
}

int PageScroller::ListLinkElements(LinkLists& lists) { return MarkLinks(Text("a"), Text::FromUtf8("链"), false, true, &lists); }

}  // namespace vornel::collect
