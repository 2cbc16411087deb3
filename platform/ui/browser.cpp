// What the browser engines share: element HTML and scrolling, written as scripts over
// HtmlEngine::RunScript, so an engine that runs scripts has them all.
#include <cstdio>
#include <string>

#include "platform/ui/backend.h"
#include "platform/ui/page_tree.h"
#include "platform/ui/runtime.h"

namespace vornel::ui {
namespace {

// The element the page scrolls: the root element in standards mode, the body in quirks mode.
constexpr const char* kScroller = "var e=document.scrollingElement||document.documentElement;";

// A missing result (no document, failed script, timeout) and the text "false" both come out as
// false, so callers can't tell them apart.
bool IsTrue(const std::optional<Text>& result) { return result && result->bytes() == "true"; }

}  // namespace

// Escaping works on UTF-8, not on the GBK bytes: a GBK trail byte may be 0x5C, which would be
// taken for a backslash and split its character. The result is UTF-8, so a script built with it
// goes through Text::FromUtf8.
std::string JsStringLiteral(const Text& text) {
    const std::string utf8 = text.ToUtf8();
    std::string out = "\"";
    for (const char c : utf8) {
        const unsigned char ch = static_cast<unsigned char>(c);
        // Each continue moves on to the next byte of the loop; only the default case reaches the
        // control character test below.
        switch (ch) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '<': out += "\\x3c"; continue;  // never closes a script element
            default: break;
        }
        // Byte 0x01 becomes the four characters \x01. Newline, return and tab already left through
        // their short forms.
        if (IsControlCharacter(ch)) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", ch);
            out += buf;
            continue;
        }
        out += static_cast<char>(ch);
    }
    out += '"';
    return out;
}

Text HtmlEngine::ElementHtml(const Text& id, bool outer, int timeoutMs) {
    // The id enters only as an escaped literal, so quotes in it can't end the string. An unknown
    // id gives "", the same as a script that could not run.
    const std::string script = "(function(){var n=document.getElementById(" + JsStringLiteral(id) +
                               ");return n?n." + (outer ? "outerHTML" : "innerHTML") + ":\"\";})()";
    return RunScript(Text::FromUtf8(script), timeoutMs).value_or(Text());
}

bool HtmlEngine::ScrollBy(int dx, int dy, int timeoutMs) {
    // Negative steps need no special case: dy = -40 gives "e.scrollTop+=-40".
    const std::string script = std::string("(function(){") + kScroller +
                               "if(!e)return false;e.scrollLeft+=" + std::to_string(dx) +
                               ";e.scrollTop+=" + std::to_string(dy) + ";return true;})()";
    return IsTrue(RunScript(Text(script), timeoutMs));
}

bool HtmlEngine::ScrollTo(int x, int y, int timeoutMs) {
    const std::string script = std::string("(function(){") + kScroller + "if(!e)return false;e.scrollLeft=" +
                               std::to_string(x) + ";e.scrollTop=" + std::to_string(y) + ";return true;})()";
    return IsTrue(RunScript(Text(script), timeoutMs));
}

std::optional<Point> HtmlEngine::ScrollPosition(int timeoutMs) {
    // Positions can be fractional, and the %d parse below would stop at the point, hence the
    // rounding in the page.
    const std::string script = std::string("(function(){") + kScroller +
                               "return e?Math.round(e.scrollLeft)+\",\"+Math.round(e.scrollTop):\"\";})()";
    std::optional<Text> result = RunScript(Text(script), timeoutMs);
    if (!result) return std::nullopt;
    Point p;
    char tail = 0;
    // The trailing %c catches leftovers: "0,120" converts 2 fields and passes, "0,120x" converts 3
    // and is refused, as is the empty text of a page without a scroller.
    if (std::sscanf(result->c_str(), "%d,%d%c", &p.x, &p.y, &tail) != 2) return std::nullopt;
    return p;
}

std::optional<PageSnapshot> HtmlEngine::Snapshot(int timeoutMs) {
    // timeoutMs bounds each run of the script, not the whole call with its repeats.
    std::optional<Text> json = RunScript(Text(kPageSnapshotScript), timeoutMs);
    // A document whose response header the cache has not given yet: ask again a moment
    // later, so the page's mode reads the same on a busy machine. The script itself stops
    // waiting kResponseWaitMs after the document was made.
    constexpr int kPollMs = 20;
    // Only the pauses are counted in waited, not the time the scripts take. A repeat that returns
    // nothing ends the loop at once.
    for (int waited = 0; json && json->bytes() == kSnapshotNotReady && waited <= kResponseWaitMs; waited += kPollMs) {
        DelayWithEvents(kPollMs);
        json = RunScript(Text(kPageSnapshotScript), timeoutMs);
    }
    if (!json) return std::nullopt;
    std::optional<PageSnapshot> snap = ParsePageSnapshot(*json);
    // The address is lowered first so that any letter case of about:blank matches.
    if (!snap || !snap->root || ToLowerAscii(Text(snap->address)).bytes() == "about:blank") return std::nullopt;
    return snap;
}

bool HtmlEngine::WriteNodeProperty(const std::vector<int>& frames, const std::vector<int>& path, const Text& name,
                                   const Text& value, int timeoutMs) {
    return IsTrue(RunScript(Text::FromUtf8(PageWriteScript(frames, path, name, value)), timeoutMs));
}

std::optional<Text> HtmlEngine::NodeValue(const std::vector<int>& frames, const std::vector<int>& path,
                                          const std::string& expression, int timeoutMs) {
    // The result passes through unchanged, so a caller can tell an empty value from no answer.
    return RunScript(Text::FromUtf8(PageNodeScript(frames, path, expression)), timeoutMs);
}

bool HtmlEngine::ScrollRoot(int delta, bool horizontal, int timeoutMs) {
    const char* prop = horizontal ? "scrollLeft" : "scrollTop";
    // The sum is truncated, not the step: from 10.6 a delta of 5 gives 15.6 and sets 15.
    const std::string script = std::string("(function(){") + kScroller + "if(!e)return false;e." + prop +
                               "=Math.trunc(e." + prop + "+(" + std::to_string(delta) + "));return true;})()";
    return IsTrue(RunScript(Text(script), timeoutMs));
}

}  // namespace vornel::ui
