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
    return 1 + FramesBelow(*PageAccess::Page(document_)->root, 1);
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

}  // namespace vornel::collect
