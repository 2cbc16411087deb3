// The page document's operations on the page as a whole: scripts, scrolling, texts,
// document properties and the waits for page content.
#include "collect/page/page_internal.h"

namespace vornel::collect {
namespace {

constexpr int kPageTimeoutMs = ui::ControlRef::kScriptTimeoutMs;
constexpr int kPollMs = 10;

}  // namespace

std::optional<Text> PageDocument::Script(const Text& code) {
    EnsureAttached();
    if (document_.empty()) return std::nullopt;
    return WithEngine<std::optional<Text>>(viewer_, [&](ui::HtmlEngine& e) {
        return e.RunScript(code, kPageTimeoutMs);
    }, std::nullopt);
}

void PageDocument::SilenceDialogs() {
    // Set in the page's own window, so it lasts as long as this load of the page.
    Script(Text("window.alert=function(){};window.confirm=function(){};window.prompt=function(){};"
                "window.showModalDialog=function(){};window.onbeforeunload=null;void 0"));
}

void PageDocument::RunScript(const Text& code, const Text& language) {
    if (language == Text("VBScript")) return;  // no engine for it
    Script(code);
    PageChanged();
}

Text PageDocument::EvaluateScript(const Text& expression) {
    const std::optional<Text> r = Script(Text("(function(){var r=(" + expression.bytes() +
                                              "\n);return r==null?'':String(r);})()"));
    return r.value_or(Text());
}

bool PageDocument::FireElementEvent(const PageObject& e, const Text& eventName) {
    if (eventName.empty()) return false;
    const bool fired = PageAccess::Write(e, Text("~" + eventName.bytes()), Text());
    PageChanged();
    return fired;
}

void PageDocument::HideScrollBars() {
    Script(Text("(function(){var s=document.createElement('style');s.textContent='html{overflow:hidden;}';"
                "(document.head||document.documentElement).appendChild(s);})()"));
    PageChanged();  // the style element is the page's
}

void PageDocument::ScrollBy(int delta, int direction) {
    if (direction != 0 && direction != 1) return;
    EnsureAttached();
    if (document_.empty()) return;
    WithEngine<bool>(viewer_, [&](ui::HtmlEngine& e) { return e.ScrollRoot(delta, direction == 1, kPageTimeoutMs); },
                     false);
}

int PageDocument::ScrollTop() {
    EnsureAttached();
    return document_.empty() ? 0 : viewer_.PageScrollPosition().y;
}

int PageDocument::ScrollLeft() {
    EnsureAttached();
    return document_.empty() ? 0 : viewer_.PageScrollPosition().x;
}

int PageDocument::ScrollTop(int value) {
    ScrollBy(value - ScrollTop(), 0);
    return ScrollTop();
}

int PageDocument::ScrollLeft(int value) {
    ScrollBy(value - ScrollLeft(), 1);
    return ScrollLeft();
}

namespace {

PageObject RootOf(const PageObject& document) {
    std::vector<PageObject> all = PageAccess::Elements(document, "*");
    return all.empty() ? PageObject() : all.front();
}

}  // namespace

Text PageDocument::PageText() {
    EnsureAttached();
    return ElementProperty(RootOf(document_), Text("innerText"));
}

Text PageDocument::PageHtml() {
    EnsureAttached();
    return ElementProperty(RootOf(document_), Text("outerHTML"));
}

void PageDocument::ClearBody() {
    EnsureAttached();
    PageAccess::Write(PageAccess::Body(document_), Text("innerHTML"), Text());
    PageChanged();
}

void PageDocument::SetCookie(const Text& cookie) {
    Script(Text::FromUtf8("document.cookie=" + ui::JsStringLiteral(cookie) + ";void 0"));
}

Text PageDocument::Cookie() { return Script(Text("document.cookie")).value_or(Text()); }

Text PageDocument::DocumentHtml(int n) {
    std::vector<PageObject> docs;
    Documents(docs);
    if (n < 1 || n > static_cast<int>(docs.size())) return Text();
    return ElementProperty(RootOf(docs[static_cast<std::size_t>(n - 1)]), Text("outerHTML"));
}

Text PageDocument::Title() {
    EnsureAttached();
    std::vector<PageObject> titles = PageAccess::Elements(document_, "title");
    return titles.empty() ? Text() : TrimAsciiBlanks(ElementProperty(titles.front(), Text("innerText")));
}

Text PageDocument::Charset() { return Script(Text("document.characterSet")).value_or(Text()); }

int PageDocument::PageSize(int* height, int* width) {
    const Text size = Script(Text("(function(){var e=document.documentElement;"
                                  "return e?e.scrollHeight+','+e.scrollWidth:'';})()")).value_or(Text());
    const std::vector<Text> parts = SplitText(size, Text(","));
    const int h = parts.size() == 2 ? static_cast<int>(TextToNumber(parts[0])) : 0;
    const int w = parts.size() == 2 ? static_cast<int>(TextToNumber(parts[1])) : 0;
    if (height) *height = h;
    if (width) *width = w;
    return w;
}

void PageDocument::Write(const Text& html) {
    Script(Text::FromUtf8("document.write(" + ui::JsStringLiteral(html) + ");void 0"));
    PageChanged();
}

// --- Waits ----------------------------------------------------------------------------------

namespace {

// Polls `found` every few milliseconds, processing events meanwhile, until it gives true or
// the time-out has passed.
template <class F>
bool Poll(int timeoutMs, F found) {
    const std::int64_t start = ui::GetUptimeMs();
    while (ui::GetUptimeMs() - start < timeoutMs) {
        if (found()) return true;
        ui::DelayWithEvents(kPollMs);
    }
    return false;
}

}  // namespace

bool PageDocument::WaitForText(const Text& text, int timeoutMs) {
    return Poll(timeoutMs, [&] {
        EnsureAttached();
        PageChanged();  // the page as it is now
        std::vector<PageObject> docs;
        Documents(docs);
        for (const PageObject& d : docs) {
            if (FindText(PageAccess::Read(RootOf(d), "outerhtml"), text) > 0) return true;
        }
        return false;
    });
}

Text PageDocument::WaitForAnyText(const std::vector<Text>& texts, int timeoutMs) {
    Text result;
    Poll(timeoutMs, [&] {
        EnsureAttached();
        PageChanged();
        std::vector<PageObject> docs;
        Documents(docs);
        for (const PageObject& d : docs) {
            const Text html = PageAccess::Read(RootOf(d), "outerhtml");
            for (const Text& t : texts) {
                if (FindText(html, t) > 0) {
                    result = t;
                    return true;
                }
            }
        }
        return false;
    });
    return result;
}

bool PageDocument::WaitUntilComplete(int timeoutMs) {
    return Poll(timeoutMs, [&] { return Script(Text("document.readyState")) == std::optional<Text>(Text("complete")); });
}

}  // namespace vornel::collect
