// The page scroller's operations on the held page as a whole: each is the page document's
// operation of the same meaning, run on the scroller's page.
#include "collect/page/page_internal.h"
#include "collect/page/page_scroller.h"

namespace vornel::collect {
namespace {

int FramesBelow(const ui::PageSnapshot& doc, int level) {
    if (level > 4) return 0;
    int n = static_cast<int>(doc.frames.size());
    for (const auto& f : doc.frames) {
        if (f) n += FramesBelow(*f, level + 1);  // another site's frame: its own frames are unknown
    }
    return n;
}

}  // namespace

PageDocument PageScroller::OnPage() const {
    PageDocument doc;
    if (!document_.empty()) doc.Attach(handle_, &document_);
    return doc;
}

int PageScroller::CountFrames() const {
    if (document_.empty() || !StillShown(*PageAccess::Page(document_))) return 0;
    return 1 + FramesBelow(*PageAccess::Page(PageAccess::Current(document_))->root, 1);
}

void PageScroller::Navigate(const Text& address) {
    const Text target = ToLowerAscii(LeftText(address, 4)) == Text("http") ? address : Text("http://" + address.bytes());
    OnPage().Navigate(target);
}

Text PageScroller::GetPageText() { return OnPage().PageText(); }
Text PageScroller::GetPageHtml() { return OnPage().PageHtml(); }
Text PageScroller::GetTitle() { return OnPage().Title(); }
Text PageScroller::GetDomain() { return OnPage().Domain(); }
Text PageScroller::GetLocation() { return OnPage().Location(); }
Text PageScroller::GetCharset() { return OnPage().Charset(); }

void PageScroller::RunScript(const Text& code, int language) {
    if (language != 0 && language != 1) return;
    OnPage().RunScript(code, Text(language == 1 ? "VBScript" : "JavaScript"));
}

void PageScroller::UnlockPage() {
    RunScript(Text("(function(){var t=function(){return true;};var d=document;"
                   "d.ondragstart=d.onselectstart=d.oncontextmenu=d.onmousedown=d.onkeydown=t;"
                   "if(d.body){var b=d.body;b.ondragstart=b.onselectstart=b.oncontextmenu=b.onmousedown=b.onkeydown=t;}})()"),
              0);
    RunScript(Text("(function(){var s=document.createElement('style');"
                   "s.textContent='*{-webkit-user-select:text!important;user-select:text!important;}';"
                   "(document.head||document.documentElement).appendChild(s);})()"),
              0);
}

void PageScroller::SuppressDialogs() { OnPage().SilenceDialogs(); }
void PageScroller::HideScrollBars() { OnPage().HideScrollBars(); }
bool PageScroller::SetBodyHtml(const Text& html) { return OnPage().SetBodyHtml(1, html); }

void PageScroller::SetScrollPosition(int left, int top) {
    PageDocument doc = OnPage();
    doc.ScrollTop(top);
    doc.ScrollLeft(left);
}

void PageScroller::GetScrollPosition(int* left, int* top) {
    PageDocument doc = OnPage();
    if (left) *left = doc.ScrollLeft();
    if (top) *top = doc.ScrollTop();
}

void PageScroller::GetScrollSize(int* height, int* width) { OnPage().PageSize(height, width); }

void PageScroller::WriteHtml(const Text& html) { OnPage().Write(html); }

namespace {

// The value of a script over the held document's body (n) as text; nothing without one.
std::optional<Text> OnBody(const PageObject& document, const std::string& expression) {
    return PageAccess::Value(PageAccess::Body(document), expression);
}

// The same for a script that changes the page.
std::optional<Text> ChangeOnBody(const PageObject& document, const std::string& expression) {
    const std::optional<Text> v = OnBody(document, expression);
    if (v) MarkPageWritten(*PageAccess::Page(document));
    return v;
}

}  // namespace

int PageScroller::SetZoom(int percent) {
    const double zoom = percent / 100.0;
    const std::optional<Text> written = ChangeOnBody(document_, "(n.style.zoom=" + std::to_string(zoom) + ",n.style.zoom)");
    if (!written) return 0;
    return static_cast<int>(TextToNumber(*written) * 100 + 1e-9);
}

Text PageScroller::ReadDocumentProperty(const Text& name) {
    if (document_.empty() || name.empty()) return Text();
    const std::optional<Text> v = OnBody(document_, "(function(){var v=n.ownerDocument[" + ui::JsStringLiteral(name) +
                                                        "];return v===undefined||v===null?'':String(v);})()");
    return v ? *v : PageAccess::Read(document_, ToLowerAscii(name).bytes());
}

bool PageScroller::WriteDocumentProperty(const Text& name, const Text& value) {
    if (name.empty()) return false;
    const std::optional<Text> ok = ChangeOnBody(document_, "(function(){try{n.ownerDocument[" + ui::JsStringLiteral(name) +
                                                         "]=" + ui::JsStringLiteral(value) + ";return 1;}catch(e){return 0;}})()");
    if (!ok || *ok != Text("1")) return false;
    DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
    return true;
}

PageObject PageScroller::ElementAtPoint(int x, int y, PointInfo* info) {
    const int cursorX = ui::GetMouseX(), cursorY = ui::GetMouseY();
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt) return PageObject();
    std::vector<ui::ControlRef> panes;
    rt->Invoke([&] {
        for (const ui::WindowRef& ref : rt->LoadedWindows()) {
            ui::Window* w = rt->Resolve(ref);
            if (!w) continue;
            for (const auto& c : w->controls()) {
                if (c->kind() == ui::Kind::HtmlViewer && c->engine) panes.emplace_back(ref, c->name());
            }
        }
    });
    for (const ui::ControlRef& pane : panes) {
        const ui::ControlRef window = pane.window().Self();
        const int left = window.Left() + pane.Left(), top = window.Top() + pane.Top();
        const bool under = pane.Visible() && window.Visible() && cursorX >= left && cursorY >= top &&
                           cursorX < left + pane.Width() && cursorY < top + pane.Height();
        if (!under) continue;
        PageDocument doc;
        if (!doc.Attach(pane.Handle())) return PageObject();
        const bool atCursor = x == 0 && y == 0;
        const PageObject e = doc.ElementAtPoint((atCursor ? cursorX : x) - left, (atCursor ? cursorY : y) - top);
        if (info) {
            *info = PointInfo{doc.Location(), doc.ElementProperty(e, Text("tagName")), doc.ElementProperty(e, Text("innerText")),
                              doc.ElementProperty(e, Text("name")), doc.ElementProperty(e, Text("id")),
                              doc.ElementProperty(e, Text("href")), doc.ElementProperty(e, Text("outerHTML"))};
        }
        return e;
    }
    return PageObject();
}

int PageScroller::ElementPageLeft(const PageObject& e) { return PageAccess::PageOffset(e, false); }
int PageScroller::ElementPageTop(const PageObject& e) { return PageAccess::PageOffset(e, true); }
PageScroller::ElementBox PageScroller::ElementPosition(const PageObject& e) {
    return ElementBox{ElementPageLeft(e), ElementPageTop(e)};
}

Text PageScroller::GetSelection(int asHtml) {
    const std::optional<Text> v = OnBody(document_, std::string("(function(){var s=n.ownerDocument.getSelection();"
                                                                "if(!s||!s.rangeCount)return '';") +
                                                        (asHtml > 0 ? "var d=n.ownerDocument.createElement('div');"
                                                                      "d.appendChild(s.getRangeAt(0).cloneContents());"
                                                                      "return d.innerHTML;})()"
                                                                    : "return s.toString();})()"));
    return v ? *v : Text();
}

Text PageScroller::GetFileSize() {
    const std::optional<Text> v = OnBody(document_, "(function(){var e=performance.getEntriesByType('navigation')[0];"
                                                    "return e?String(e.decodedBodySize):'';})()");
    return v ? *v : Text();
}

void PageScroller::PasteHtml(const Text& html) {
    const std::optional<Text> ok = ChangeOnBody(document_, "(function(){var d=n.ownerDocument,s=d.getSelection();"
                                                     "if(!s||!s.rangeCount)return 0;var r=s.getRangeAt(0);r.deleteContents();"
                                                     "r.insertNode(r.createContextualFragment(" + ui::JsStringLiteral(html) +
                                                     "));return 1;})()");
    if (ok && !document_.empty()) DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
}

void PageScroller::HighlightText(const Text& text, const Text& colour, const Text& background, bool bold) {
    PageDocument doc = OnPage();
    doc.HighlightText(text, colour.empty() ? Text("ff0000") : colour, background.empty() ? Text("D6F20D") : background,
                      bold);
    if (!document_.empty()) DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
}

}  // namespace vornel::collect
