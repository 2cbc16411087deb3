// The page scroller's form fields by kind, over the one lookup rule and the one labelling of
// page_lookup.cpp.
#include "collect/page/page_internal.h"
#include "collect/page/page_scroller.h"

namespace vornel::collect {

bool PageScroller::WriteElement(const PageObject& element, const Text& name, const Text& value) {
    if (!PageAccess::Write(element, name, value)) return false;
    DocumentFromWindow(PageAccess::Page(element)->viewer.Handle(), document_);
    return true;
}

bool PageScroller::FireElementEvent(const PageObject& element, const Text& eventName) {
    return !eventName.empty() && WriteElement(element, Text("~" + eventName.bytes()), Text());
}

bool PageScroller::Info(const PageObject& found, FieldInfo& info, const char* fourth) {
    info = FieldInfo();
    info.element = found;
    if (found.empty()) return false;
    info.value = Read(found, "value");
    info.name = Read(found, "name");
    info.id = Read(found, "id");
    if (std::string(fourth) == "type") info.type = Read(found, "type");
    if (std::string(fourth) == "title") info.title = Read(found, "title");
    return true;
}

// --- Text boxes -----------------------------------------------------------------------------

PageObject PageScroller::FindTextBox(const Text& identifier, int skip) {
    return FindInput(Text(kTextBoxTypes), identifier, skip);
}

int PageScroller::MarkTextBoxes(bool show) { return MarkInputs(Text(kTextBoxTypes), Text::FromUtf8("文本框"), show); }

Text PageScroller::GetTextBoxText(const Text& identifier, int skip) {
    return Read(FindTextBox(identifier, skip), "value");
}

int PageScroller::TextBoxPosition(const Text& identifier) {
    return PositionOf(&PageScroller::FindInput, kTextBoxTypes, identifier, 0);
}

bool PageScroller::TextBoxInfo(int position, FieldInfo& info) {
    return Info(FindTextBox(PositionText(position)), info, "type");
}

bool PageScroller::SetTextBoxText(const Text& identifier, const Text& text, int skip) {
    return WriteElement(FindTextBox(identifier, skip), Text("value"), text);
}

bool PageScroller::FocusTextBox(const Text& identifier, int skip) {
    return WriteElement(FindTextBox(identifier, skip), Text("!focus"), Text());
}

namespace {

Text& LastUploadPath() {
    static Text path;
    return path;
}

constexpr int kChooserWaitMs = 3000;

}  // namespace

Text PageScroller::UploadPath() { return LastUploadPath(); }

void PageScroller::UploadFile(const Text& identifier, const Text& path, int skip) {
    LastUploadPath() = path;
    ui::ArmPageFileChooser(path);
    const PageObject field = FindTextBox(identifier, skip);
    if (!field.empty()) {
        if (PageAccess::MouseClick(field)) {
            // The chooser comes once the page has taken the click.
            const std::int64_t start = ui::GetUptimeMs();
            while (ui::PageFileChooserArmed() && ui::GetUptimeMs() - start < kChooserWaitMs) ui::DelayWithEvents(10);
        } else {
            PageAccess::Write(field, Text("!click"), Text());
        }
    }
    ui::DisarmPageFileChooser();
    if (!document_.empty()) DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
}

// --- Multi-line boxes -----------------------------------------------------------------------

PageObject PageScroller::FindMultiLineBox(const Text& identifier, int skip) {
    return FindTextarea(Text("textarea"), identifier, skip);
}

bool PageScroller::FocusMultiLineBox(const Text& identifier, int skip) {
    return WriteElement(FindMultiLineBox(identifier, skip), Text("!focus"), Text());
}

bool PageScroller::HideMultiLineBox(const Text& identifier, int skip, bool hide) {
    return WriteElement(FindMultiLineBox(identifier, skip), Text("style.display"), Text(hide ? "none" : ""));
}

int PageScroller::MarkMultiLineBoxes(bool show) {
    return MarkTextareas(Text("textarea"), Text::FromUtf8("多行文本框"), show);
}

Text PageScroller::GetMultiLineBoxText(const Text& identifier, int skip) {
    return Read(FindMultiLineBox(identifier, skip), "value");
}

int PageScroller::MultiLineBoxPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindTextarea, "textarea", identifier, skip);
}

bool PageScroller::MultiLineBoxInfo(int position, FieldInfo& info) {
    return Info(FindMultiLineBox(PositionText(position)), info, "");
}

bool PageScroller::SetMultiLineBoxText(const Text& identifier, const Text& text, int skip) {
    return WriteElement(FindMultiLineBox(identifier, skip), Text("value"), text);
}

// --- Radio and check boxes ------------------------------------------------------------------

bool PageScroller::Tick(const char* types, const Text& identifier, int skip, bool on, bool fire) {
    const PageObject box = FindInput(Text(types), identifier, skip);
    if (box.empty()) return false;
    WriteElement(box, Text("checked"), Text(on ? "checked" : ""));
    if (fire) FireElementEvent(box, Text("onmousedown"));
    return true;
}

PageObject PageScroller::FindRadioBox(const Text& identifier, int skip) { return FindInput(Text(kRadioTypes), identifier, skip); }

bool PageScroller::IsRadioBoxChecked(const Text& identifier, int skip) {
    return Read(FindRadioBox(identifier, skip), "checked") == Text("-1");
}

int PageScroller::MarkRadioBoxes(bool show) { return MarkToggleInputs(Text(kRadioTypes), Text::FromUtf8("单选框"), show); }

int PageScroller::RadioBoxPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindInput, kRadioTypes, identifier, skip);
}

bool PageScroller::RadioBoxInfo(int position, FieldInfo& info) {
    const bool found = Info(FindRadioBox(PositionText(position)), info, "title");
    if (found) info.type = Read(info.element, "type");
    info.value = Text();  // a radio box's information is its title, name, id and type
    return found;
}

bool PageScroller::CheckRadioBox(const Text& identifier, int skip, bool fire) {
    return Tick(kRadioTypes, identifier, skip, true, fire);
}

bool PageScroller::UncheckRadioBox(const Text& identifier, int skip, bool fire) {
    return Tick(kRadioTypes, identifier, skip, false, fire);
}

bool PageScroller::FocusRadioBox(const Text& identifier, int skip) {
    return WriteElement(FindRadioBox(identifier, skip), Text("!focus"), Text());
}

bool PageScroller::HideRadioBox(const Text& identifier, int skip, bool hide) {
    return WriteElement(FindRadioBox(identifier, skip), Text("style.display"), Text(hide ? "none" : ""));
}

PageObject PageScroller::FindCheckBox(const Text& identifier, int skip) { return FindInput(Text(kCheckBoxTypes), identifier, skip); }

bool PageScroller::IsCheckBoxChecked(const Text& identifier, int skip) {
    return Read(FindCheckBox(identifier, skip), "checked") == Text("-1");
}

int PageScroller::MarkCheckBoxes(bool show) { return MarkToggleInputs(Text(kCheckBoxTypes), Text::FromUtf8("复选框"), show); }

}  // namespace vornel::collect
