// What the browser engines share (element HTML and scrolling written as scripts), and the
// script calls through ControlRef on the headless backend.
#include <gtest/gtest.h>

#include <thread>

#include "platform/ui/ui_test_support.h"

namespace vornel::test {
namespace {

TEST(JsStringLiteral, EscapesWhatCouldEndOrBreakTheString) {
    struct Case {
        Text text;
        std::string literal;
    };
    // The less-than sign is written as \x3c so that a text holding "</script>" cannot end a script
    // block the literal is placed in. Quotes, backslashes and control characters are escaped too,
    // while Chinese text stays as UTF-8.
    const Case cases[] = {
        {Text(), "\"\""},
        {T("main"), "\"main\""},
        {T("中文"), "\"中文\""},
        {Text("a\"b\\c"), "\"a\\\"b\\\\c\""},
        {Text("x\r\ny\tz"), "\"x\\r\\ny\\tz\""},
        {Text("</script><b>"), "\"\\x3c/script>\\x3cb>\""},
        {Text(std::string("\x01\x7f", 2)), "\"\\x01\\x7f\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(ui::JsStringLiteral(c.text), c.literal);
    }
}

// An engine that answers scripts from a table and records them.
class TableEngine : public ui::HtmlEngine {
public:
    void Navigate(const Text&) override {}
    // Records the call before answering, so a test can read the exact script text and time-out
    // afterwards. While the answer is unset it returns an empty optional, which stands for a
    // script that gave no result.
    std::optional<Text> RunScript(const Text& script, int timeoutMs) override {
        scripts.push_back(script.ToUtf8());
        timeouts.push_back(timeoutMs);
        return answer;
    }
    std::optional<Text> answer;
    std::vector<std::string> scripts;
    std::vector<int> timeouts;
};

TEST(HtmlEngineScripts, ElementHtmlAsksTheElementById) {
    TableEngine e;
    e.answer = T("你好<b>x</b>");
    EXPECT_EQ(e.ElementHtml(T("a\"b"), false, 700), T("你好<b>x</b>"));
    EXPECT_EQ(e.ElementHtml(T("a\"b"), true, 700), T("你好<b>x</b>"));
    ASSERT_EQ(e.scripts.size(), 2u);
    // The id a"b arrives as an escaped literal inside the script, so its quote cannot end the
    // string; an element that is not found gives an empty string, not an error.
    EXPECT_EQ(e.scripts[0], "(function(){var n=document.getElementById(\"a\\\"b\");return n?n.innerHTML:\"\";})()");
    EXPECT_EQ(e.scripts[1], "(function(){var n=document.getElementById(\"a\\\"b\");return n?n.outerHTML:\"\";})()");
    EXPECT_EQ(e.timeouts[0], 700);
    e.answer.reset();
    EXPECT_EQ(e.ElementHtml(T("a"), false, 700), Text());
}

TEST(HtmlEngineScripts, ScrollingMovesThePagesScrollingElement) {
    TableEngine e;
    e.answer = Text("true");
    EXPECT_TRUE(e.ScrollBy(0, -80, 100));
    EXPECT_TRUE(e.ScrollTo(9999, 0, 100));
    EXPECT_EQ(e.scripts[0],
              "(function(){var e=document.scrollingElement||document.documentElement;if(!e)return false;"
              "e.scrollLeft+=0;e.scrollTop+=-80;return true;})()");
    EXPECT_EQ(e.scripts[1],
              "(function(){var e=document.scrollingElement||document.documentElement;if(!e)return false;"
              "e.scrollLeft=9999;e.scrollTop=0;return true;})()");
    // Scrolling succeeds only when the script itself answers "true": both "false", from a page
    // with no scrolling element, and no answer at all count as failure.
    e.answer = Text("false");
    EXPECT_FALSE(e.ScrollBy(0, 1, 100));
    e.answer.reset();
    EXPECT_FALSE(e.ScrollTo(0, 1, 100));
}

TEST(HtmlEngineScripts, TheScrollPositionIsReadAsTwoNumbers) {
    TableEngine e;
    e.answer = Text("12,340");
    EXPECT_EQ(e.ScrollPosition(100), (ui::Point{12, 340}));
    // Exactly two numbers with one comma are accepted. A missing, extra or non-numeric part gives
    // no position, rather than a point that is half right.
    for (const char* bad : {"", "12", "12,x", "12,3,4", "a,b"}) {
        SCOPED_TRACE(bad);
        e.answer = Text(bad);
        EXPECT_FALSE(e.ScrollPosition(100).has_value());
    }
    e.answer.reset();
    EXPECT_FALSE(e.ScrollPosition(100).has_value());
}

class HeadlessBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestForm("BrowserTest", R"({"controls": [
            {"kind": "HtmlViewer", "name": "超文本浏览框1", "address": "https://shop.example.com/"},
            {"kind": "HtmlViewer", "name": "超文本浏览框2"}]})");
        // The form and the window have to be registered under the same name before the load below
        // can create the window from them.
        RegisterTestWindow("BrowserTest", {}, "BrowserTest");
        w = d.Load("BrowserTest");
        ASSERT_TRUE(w.IsCreated());
    }
    headless::Driver d;
    ui::WindowRef w;
};

TEST_F(HeadlessBrowserTest, ScriptsReachThePageThroughTheControl) {
    d.backend().SetScriptHandler([](const std::string& window, const std::string& control, const Text& script) {
        return std::optional<Text>(T(window + "/" + control + ":") + script);
    });
    // The handler echoes window, control and script, so this one comparison proves that all three
    // reached the backend unchanged.
    EXPECT_EQ(w["超文本浏览框1"].RunScript(T("1+1")), T("BrowserTest/超文本浏览框1:1+1"));
    ASSERT_EQ(d.backend().scripts().size(), 1u);
    EXPECT_EQ(d.backend().scripts()[0].script, T("1+1"));
    // A viewer that never navigated has no engine: no script runs.
    EXPECT_EQ(w["超文本浏览框2"].RunScript(T("1+1")), Text());
    EXPECT_EQ(d.backend().scripts().size(), 1u);
}

TEST_F(HeadlessBrowserTest, APageThatTakesNoScriptGivesEmptyResults) {
    // No script handler is set in this test, so the scripts are recorded but get no answer, and
    // the callers see empty text, false or a default point.
    EXPECT_EQ(w["超文本浏览框1"].RunScript(T("document.title")), Text());
    EXPECT_EQ(w["超文本浏览框1"].ElementHtml(T("main")), Text());
    EXPECT_FALSE(w["超文本浏览框1"].ScrollPageBy(0, 100));
    EXPECT_EQ(w["超文本浏览框1"].PageScrollPosition(), ui::Point());
    // Two reads, one scroll and one position query make four recorded scripts; the count stays at
    // four after the window closes, so the last call never reached the backend.
    EXPECT_EQ(d.backend().scripts().size(), 4u);
    // Nor does a window that is gone.
    ui::ControlRef gone = w["超文本浏览框1"];
    d.Close(w);
    EXPECT_EQ(gone.RunScript(T("1")), Text());
    EXPECT_EQ(d.backend().scripts().size(), 4u);
}

TEST_F(HeadlessBrowserTest, AWorkersScriptRunsOnTheUiThread) {
    const std::thread::id ui = std::this_thread::get_id();
    bool onUi = false;
    d.backend().SetScriptHandler([&](const std::string&, const std::string&, const Text&) {
        onUi = std::this_thread::get_id() == ui;
        return std::optional<Text>(Text("42"));
    });
    Text result;
    // The control is looked up here, on the UI thread, and captured by value. The worker's result
    // may be read only after JoinWorkers, and the script can run on this thread only because the
    // join serves such calls while it waits.
    ui::StartThread([&, viewer = w["超文本浏览框1"]] { result = viewer.RunScript(T("6*7")); });
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_EQ(result, Text("42"));
    EXPECT_TRUE(onUi);
}

TEST(HeadlessBrowserCache, ClearingTheCacheReachesTheBackendFromAnyThread) {
    headless::Driver d;
    EXPECT_TRUE(ui::ClearBrowserCache());
    bool fromWorker = false;
    ui::StartThread([&] { fromWorker = ui::ClearBrowserCache(); });
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_TRUE(fromWorker);
    // One clear came from the UI thread and one from the worker, so a call that was dropped or
    // made twice would show in the count.
    EXPECT_EQ(d.backend().browserCacheClears(), 2);
}

}  // namespace
}  // namespace vornel::test
