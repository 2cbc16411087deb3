// The page scroller's last families (forms, hidden fields, div, list-item and span elements),
// the page's browser panes, the document written anew, pop-ups and the waits for page text.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "collect/page/page_internal.h"
#include "collect/page/page_scroller.h"
#include "collect/page/registry_access.h"
#include "platform/sys/sys.h"

namespace vornel::collect {
namespace {

constexpr const char* kPopupWindow = "PagePopup";
constexpr const char* kPopupViewer = "超文本浏览框1";
constexpr int kWaitPassMs = 300;

// The page of this program's pop-up: another copy of the program, whose pop-up shows a page
// of its own, writes its own file beside it.
std::filesystem::path PopupPageFile() {
    return PrivateTempDirectory() / ("page-popup-" + std::to_string(::getpid()) + ".html");
}


// Red, green and blue as two upper-case hexadecimal digits each.
std::string HexDigits(std::uint32_t colour) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (int shift : {0, 8, 16}) {
        const unsigned byte = (colour >> shift) & 0xFF;
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

}  // namespace

// --- Forms ----------------------------------------------------------------------------------

PageObject PageScroller::FindForm(const Text& identifier, int* positionOut) {
    int local = 0;
    int& position = positionOut ? *positionOut : local;
    std::vector<PageObject> forms;
    if (!document_.empty() && StillShown(*PageAccess::Page(document_))) {
        forms = PageAccess::Elements(PageAccess::DocumentOf(document_), "form");
    }
    const std::int64_t wanted = TextToInt(identifier);
    for (const PageObject& form : forms) {
        ++position;
        if (Read(form, "name") == identifier || Read(form, "id") == identifier || position == wanted) return form;
    }
    position = -1;
    return PageObject();
}

bool PageScroller::SubmitForm(const Text& identifier) { return Call(FindForm(identifier), "submit"); }

int PageScroller::FormPosition(const Text& identifier) {
    int position = 0;
    FindForm(identifier, &position);
    return position;
}

Text PageScroller::GetFormOuterHtml(const Text& identifier) { return Read(FindForm(identifier), "outerhtml"); }

int PageScroller::GetFormCount() {
    if (document_.empty() || !StillShown(*PageAccess::Page(document_))) return 0;
    return static_cast<int>(PageAccess::Elements(PageAccess::DocumentOf(document_), "form").size());
}

bool PageScroller::FormInfo(const Text& identifier, Text* method, Text* action) {
    const PageObject form = FindForm(identifier);
    if (method) *method = Read(form, "method");
    if (action) *action = Read(form, "action");
    return !form.empty();
}

// --- Hidden fields --------------------------------------------------------------------------

PageObject PageScroller::FindHiddenField(const Text& identifier, int skip) { return FindInput(Text(kHiddenTypes), identifier, skip); }

int PageScroller::CountHiddenFields() { return MarkInputs(Text(kHiddenTypes), Text::FromUtf8("隐藏表单"), false); }

Text PageScroller::GetHiddenFieldText(const Text& identifier, int skip) {
    return Read(FindHiddenField(identifier, skip), "value");
}

int PageScroller::HiddenFieldPosition(const Text& identifier) {
    return PositionOf(&PageScroller::FindInput, kHiddenTypes, identifier, 0);
}

bool PageScroller::HiddenFieldInfo(int position, FieldInfo& info) {
    return InfoOf(FindHiddenField(PositionText(position)), info, {"value", "name", "id", "type"});
}

bool PageScroller::SetHiddenFieldText(const Text& identifier, const Text& value, int skip) {
    return WriteElement(FindHiddenField(identifier, skip), Text("value"), value);
}

// --- Div elements ---------------------------------------------------------------------------

PageObject PageScroller::FindDivElement(const Text& identifier, int skip) { return FindDiv(Text("DIV"), identifier, skip); }
int PageScroller::MarkDivElements(bool show) { return MarkDivs(Text("DIV"), Text("DIV"), show); }

bool PageScroller::DivElementInfo(int position, FieldInfo& info) {
    return InfoOf(FindDivElement(PositionText(position)), info, {"classname", "title", "id"});
}

Text PageScroller::GetDivElementInnerHtml(const Text& identifier, int skip) {
    return Read(FindDivElement(identifier, skip), "innerhtml");
}
bool PageScroller::SetDivElementInnerHtml(const Text& identifier, const Text& html, int skip) {
    return WriteElement(FindDivElement(identifier, skip), Text("innerHTML"), html);
}
Text PageScroller::GetDivElementOuterHtml(const Text& identifier, int skip) {
    return Read(FindDivElement(identifier, skip), "outerhtml");
}
int PageScroller::DivElementPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindDiv, "DIV", identifier, skip);
}
bool PageScroller::ClickDivElement(const Text& identifier, int skip) { return Call(FindDivElement(identifier, skip), "click"); }
bool PageScroller::HideDivElement(const Text& identifier, int skip, bool hide) {
    return Hide(FindDivElement(identifier, skip), hide);
}

// --- List-item elements ---------------------------------------------------------------------

int PageScroller::MarkListItemElements(bool show) { return MarkListItems(Text("li"), Text("ULLI"), show); }
int PageScroller::ListItemElementPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindListItem, "li", identifier, skip);
}
bool PageScroller::ClickListItemElement(const Text& identifier, int skip) {
    return Call(FindListItem(Text("li"), identifier, skip), "click");
}
Text PageScroller::GetListItemElementOuterHtml(const Text& identifier, int skip) {
    return Read(FindListItem(Text("li"), identifier, skip), "outerhtml");
}

// --- Span elements --------------------------------------------------------------------------

PageObject PageScroller::FindSpanElement(const Text& identifier, int skip) { return FindSpan(Text("SPAN"), identifier, skip); }
bool PageScroller::ClickSpanElement(const Text& identifier, int skip) { return Call(FindSpanElement(identifier, skip), "click"); }
int PageScroller::MarkSpanElements(bool show) { return MarkSpans(Text("SPAN"), Text("SPAN"), show); }
int PageScroller::SpanElementPosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindSpan, "SPAN", identifier, skip);
}
bool PageScroller::SpanElementInfo(int position, FieldInfo& info) {
    return InfoOf(FindSpanElement(PositionText(position)), info, {"title", "classname", "innertext", "id"});
}
Text PageScroller::GetSpanElementInnerHtml(const Text& identifier, int skip) {
    return Read(FindSpanElement(identifier, skip), "innerhtml");
}
Text PageScroller::GetSpanElementOuterHtml(const Text& identifier, int skip) {
    return Read(FindSpanElement(identifier, skip), "outerhtml");
}
bool PageScroller::SetSpanElementInnerHtml(const Text& identifier, const Text& html, int skip) {
    return WriteElement(FindSpanElement(identifier, skip), Text("innerHTML"), html);
}
bool PageScroller::HideSpanElement(const Text& identifier, int skip, bool hide) {
    return Hide(FindSpanElement(identifier, skip), hide);
}

void PageScroller::MarkAllFields() {
    MarkTextBoxes(true);
    MarkMultiLineBoxes(true);
    MarkRadioBoxes(true);
    MarkCheckBoxes(true);
    MarkButtons(true);
    MarkSelectionBoxes(true);
    MarkAdvancedButtons(true);
    MarkPictureButtons(true);
}

// --- Browser, document and element operations -----------------------------------------------

void PageScroller::SetSecureRedirectWarning(int number) {
    RegistryAccess registry;
    const Text value("WarnOnHTTPSToHTTPRedirect");
    registry.WriteNumber(Text("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"), value,
                         number);
    registry.WriteNumber(Text("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"), value,
                         number);
}

bool PageScroller::FindAllBrowserPanes(std::int64_t handle, std::vector<std::int64_t>& list) {
    ui::Runtime* rt = ui::Runtime::Current();
    if (rt && handle != 0) {
        rt->Invoke([&] {
            for (const ui::WindowRef& ref : rt->LoadedWindows()) {
                ui::Window* w = rt->Resolve(ref);
                if (!w || w->self().handle != handle) continue;
                for (const auto& c : w->controls()) {
                    if (c->kind() == ui::Kind::HtmlViewer) list.push_back(c->handle);
                }
                return;
            }
        });
    }
    return !list.empty();
}

void PageScroller::RewriteDocument(const Text& html) {
    if (document_.empty()) return;
    OnPage().RunScript(Text::FromUtf8("document.open();document.write(" + ui::JsStringLiteral(html) +
                                      ");document.close();void 0"));
    DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
}

std::vector<PageObject> PageScroller::GetElementsByTagName(const Text& tag) {
    if (document_.empty() || tag.empty() || !StillShown(*PageAccess::Page(document_))) return {};
    return PageAccess::Elements(PageAccess::DocumentOf(document_), ToLowerAscii(tag).bytes());
}

Text PageScroller::PopupBodyStyle(std::uint32_t background, int borderWidth, std::uint32_t borderColour) {
    return Text("background-color:#" + HexDigits(background) + ";border:solid #" + HexDigits(borderColour) + " " +
                std::to_string(borderWidth) + "px");
}

PagePopup PageScroller::ShowPopup(int x, int y, int width, int height, const Text& html, std::uint32_t background,
                                  int borderWidth, std::uint32_t borderColour, const PageObject* anchor) {
    if (document_.empty() || !StillShown(*PageAccess::Page(document_))) return PagePopup();
    const ui::ControlRef viewer = PageAccess::Page(document_)->viewer;
    if (anchor && !anchor->empty()) {
        // Relative to the anchor's top left corner on the screen, where the view knows it.
        if (const std::optional<PageAccess::Rect> r = PageAccess::ViewRect(*anchor)) {
            const ui::ControlRef window = viewer.window().Self();
            x += window.Left() + viewer.Left() + r->x;
            y += window.Top() + viewer.Top() + r->y;
        }
    }
    // The page of the pop-up. The colours carry "#": a browser reads six digits without it
    // only in a few properties of a page without document type, never in "border".
    const std::filesystem::path file = PopupPageFile();
    const std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"margin:0;" +
                             PopupBodyStyle(background, borderWidth, borderColour).bytes() + "\">" + html.ToUtf8() +
                             "</body></html>";
    if (!WriteFileBytes(Text::FromUtf8(file.string()), Bytes(page))) return PagePopup();
    if (!ui::IsWindowRegistered(kPopupWindow)) ui::RegisterWindow(kPopupWindow, kPopupWindow);
    PagePopup popup;
    popup.window = ui::LoadWindow(kPopupWindow, false);
    popup.window.Self().Move(x, y, width, height);
    popup.window[kPopupViewer].Move(0, 0, width, height);
    popup.window[kPopupViewer].SetAddress(Text::FromUtf8("file://" + file.string()));
    return popup;
}

void PageScroller::HidePopup(PagePopup& popup) {
    popup.window.Unload(true);
    popup.window = ui::WindowRef();
    std::error_code ec;
    std::filesystem::remove(PopupPageFile(), ec);
}

// --- Waits ----------------------------------------------------------------------------------

bool PageScroller::Wait(std::int64_t handle, const Text& wanted, bool html, bool ignoreCase, int timeoutMs,
                        const PageObject* document) {
    const std::int64_t start = ui::GetUptimeMs();
    for (;;) {
        if (!IsLiveHandle(handle)) return false;
        ui::WaitWithMessagePump(kWaitPassMs);
        Text page;
        if (document) {
            // The given document as it is now: taken again when the browser still shows it.
            PageObject doc = *document;
            if (!doc.empty() && StillShown(*PageAccess::Page(doc)) && doc.doc_ == PageAccess::Page(doc)->root.get()) {
                if (std::shared_ptr<const PagePage> now = TakePage(PageAccess::Page(doc)->viewer)) {
                    doc = PageObject(now, now->root.get(), nullptr);
                }
            }
            const std::vector<PageObject> all = PageAccess::Elements(PageAccess::DocumentOf(doc), "*");
            if (!all.empty()) page = Read(all.front(), html ? "outerhtml" : "innertext");
        } else {
            Attach(handle);
            page = html ? GetPageHtml() : GetPageText();
        }
        if (!wanted.empty() || !page.empty()) {
            if (FindText(page, wanted, 1, ignoreCase) > 0) return true;
        }
        if (ui::GetUptimeMs() - start > timeoutMs) return false;
    }
}

bool PageScroller::WaitForPageText(std::int64_t handle, const Text& wanted, int timeoutMs, const PageObject* document) {
    return Wait(handle, wanted, false, false, timeoutMs, document);
}

bool PageScroller::WaitForPageHtml(std::int64_t handle, const Text& wanted, bool ignoreCase, int timeoutMs,
                                   const PageObject* document) {
    return Wait(handle, wanted, true, ignoreCase, timeoutMs, document);
}

}  // namespace vornel::collect
