// The browser engine of the Qt backend on a page served on 127.0.0.1: navigation, the page's
// HTML, scripts awaited with a time-out, scrolling, and the right button over a browser.
// Runs under a virtual X display (Qt WebEngine needs one).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineView>

#include "../qt/qt_test_support.h"
#include "platform/qt/web/qt_web.h"
#include "support/loopback_server.h"

namespace vornel::test {
namespace {

const char* kPage =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>测试页</title></head>"
    "<body style=\"margin:0\"><div id=\"a\">你好<b>x</b></div>"
    "<div id=\"tall\" style=\"width:5000px;height:5000px\"></div></body></html>";

class QtWebTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        server.Reply("/page.html", 200, kPage, "text/html; charset=utf-8");
        server.server().set_keep_alive_max_count(1);  // the browser keeps no connection the server waits for
        ASSERT_TRUE(server.Start());
        RegisterTestForm("WebTest", R"({"window": {"title": "浏览", "place": [20, 20, 640, 480]},
            "controls": [
              {"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 400, 300]},
              {"kind": "Button", "name": "按钮1", "place": [420, 10, 100, 24], "caption": "按钮"},
              {"kind": "EditBox", "name": "编辑框1", "place": [420, 50, 100, 20]}]})");
        RegisterTestWindow("WebTest", [this](TestHandler& h) {
            h.On("超文本浏览框1", ui::Ev::DownloadBegin, [this] { log.Add("download"); });
            h.On("按钮1", ui::Ev::RightButtonDown, [this] { log.Add("right down"); });
            h.On("按钮1", ui::Ev::RightButtonUp, [this] { log.Add("right up"); });
        }, "WebTest");
        w = Show("WebTest");
        ASSERT_TRUE(w.IsCreated());
    }
    ui::ControlRef Viewer() { return w["超文本浏览框1"]; }
    QWebEngineView* View() {
        QWidget* host = WidgetOf(Viewer());
        return host ? host->findChild<QWebEngineView*>() : nullptr;
    }
    // Navigates and waits until the document and its element are there.
    bool Open(const std::string& path) {
        Viewer().SetAddress(Text::FromUtf8(server.Url(path)));
        return Await(T("document.readyState+','+!!document.getElementById('a')"), Text("complete,true"));
    }
    // Asks the page until the script gives `value` (a script sent while a page is replaced
    // gets no answer: short time-outs).
    bool Await(const Text& script, const Text& value) {
        for (int i = 0; i < 300; ++i) {
            if (Viewer().RunScript(script, 200) == value) return true;
            ui::DelayWithEvents(50);
        }
        return false;
    }
    LoopbackServer server;
    EventLog log;
    ui::WindowRef w;
};

TEST_F(QtWebTest, TheBrowserLoadsTheServedPageAndReadsItsElements) {
    ASSERT_TRUE(Open("/page.html"));
    EXPECT_EQ(log.entries.empty() ? "" : log.entries.front(), "download");
    bool served = false;
    for (const RecordedRequest& r : server.Requests()) served = served || r.path == "/page.html";
    EXPECT_TRUE(served);
    EXPECT_EQ(Viewer().ElementHtml(T("a")), T("你好<b>x</b>"));
    EXPECT_EQ(Viewer().ElementHtml(T("a"), true), T("<div id=\"a\">你好<b>x</b></div>"));
    EXPECT_EQ(Viewer().ElementHtml(T("none")), Text());
    const Text html = Viewer().DocumentHtml();
    EXPECT_NE(FindText(html, T("<title>测试页</title>")), -1);
    EXPECT_NE(FindText(html, T("你好")), -1);
}

// A navigation can be lost on its way into the engine (the view keeps its empty document
// and the server sees nothing): the box asks for the page again, once; a page that came is
// not asked for again.
TEST_F(QtWebTest, ANavigationLostBeforeItBeganIsAskedForAgain) {
    Viewer().SetAddress(Text::FromUtf8(server.Url("/page.html")));
    QWebEngineView* view = View();
    ASSERT_NE(view, nullptr);
    view->stop();  // the navigation goes nowhere
    ASSERT_TRUE(Await(T("location.pathname+','+document.readyState+','+!!document.getElementById('a')"),
                      Text("/page.html,complete,true")));
    const auto served = [&] {
        int n = 0;
        for (const RecordedRequest& r : server.Requests()) n += r.path == "/page.html";
        return n;
    };
    EXPECT_EQ(served(), 1);
    ui::DelayWithEvents(qt::QtHtmlEngine::kArrivalWaitMs + 500);
    EXPECT_EQ(served(), 1);
}

TEST_F(QtWebTest, ScriptsGiveTheirValuesAsText) {
    ASSERT_TRUE(Open("/page.html"));
    struct Case {
        const char* script;
        const char* value;
    };
    const Case cases[] = {
        {"document.title", "测试页"},
        {"1+2", "3"},
        {"5/2", "2.5"},
        {"document.getElementById('a').textContent.length", "3"},
        {"undefined", ""},
        {"null", ""},
        {"1 <", ""},  // a syntax error
        {"({a:[1,'乙']})", "{\"a\":[1,\"乙\"]}"},
        {"var n = 6; n * 7", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Viewer().RunScript(T(c.script)), T(c.value));
    }
}

TEST_F(QtWebTest, ThePageScrollsByAndToAPlace) {
    ASSERT_TRUE(Open("/page.html"));
    EXPECT_EQ(Viewer().PageScrollPosition(), (ui::Point{0, 0}));
    EXPECT_TRUE(Viewer().ScrollPageBy(0, 300));
    EXPECT_EQ(Viewer().PageScrollPosition(), (ui::Point{0, 300}));
    EXPECT_TRUE(Viewer().ScrollPageTo(40, 120));
    EXPECT_EQ(Viewer().PageScrollPosition(), (ui::Point{40, 120}));
    EXPECT_TRUE(Viewer().ScrollPageBy(0, -9999));  // the page keeps its range
    EXPECT_EQ(Viewer().PageScrollPosition(), (ui::Point{40, 0}));
    EXPECT_EQ(Viewer().RunScript(T("Math.round(window.scrollX)+','+Math.round(window.scrollY)")), Text("40,0"));
}

TEST_F(QtWebTest, AWorkerWaitsForTheScriptsValue) {
    ASSERT_TRUE(Open("/page.html"));
    Text result;
    ui::StartThread([&, viewer = Viewer()] { result = viewer.RunScript(T("document.getElementById('a').id")); });
    EXPECT_TRUE(runtime_->JoinWorkers(30000));
    EXPECT_EQ(result, Text("a"));
}

TEST_F(QtWebTest, AScriptThatTakesTooLongGivesNothingAndThePageGoesOn) {
    ASSERT_TRUE(Open("/page.html"));
    EXPECT_EQ(Viewer().RunScript(T("var t = Date.now(); while (Date.now() - t < 1500) {} 'late'"), 100), Text());
    EXPECT_EQ(Viewer().RunScript(T("'after'"), 20000), Text("after"));
}

TEST_F(QtWebTest, OnlyWebAndFileAddressesAreLoadedAndThereIsNoContextMenu) {
    ASSERT_TRUE(Open("/page.html"));
    QWebEngineView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisibleTo(Top(w)));
    EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);
    Viewer().SetAddress(T("javascript:document.title='x'"));
    EXPECT_TRUE(Await(T("location.href"), Text("about:blank")));
    EXPECT_EQ(view->url(), QUrl(QStringLiteral("about:blank")));
    EXPECT_FALSE(view->isVisibleTo(Top(w))) << "a box without a page lets what lies under it show";
    EXPECT_EQ(Viewer().RunScript(T("document.title")), Text());
    EXPECT_EQ(Viewer().Address(), T("javascript:document.title='x'"));  // the property keeps what was written
}

// An address the network cannot bring (here a refused connection) shows the program's own
// short page, in Chinese, naming the address: not the engine's error page.
TEST_F(QtWebTest, AnUnreachablePageShowsTheProgramsOwnOfflinePage) {
    const std::string address = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/member/login.jhtml";
    Viewer().SetAddress(Text::FromUtf8(address));
    ASSERT_TRUE(Await(T("document.body ? document.body.innerText.indexOf('无法连接网络') : -1"), Text("0")));
    const Text text = Viewer().RunScript(T("document.body.innerText"), 2000);
    EXPECT_EQ(text.ToUtf8().rfind("无法连接网络，请检查网络连接后重新打开本窗口。", 0), 0u) << text.ToUtf8();
    EXPECT_NE(FindText(text, Text(address)), -1);
}

TEST_F(QtWebTest, AFlashMovieShowsAPageNamingItAndIsNotFetched) {
    const std::string movie = server.Url("/play/u/1/p/2/e/1/t/1/40000002.SWF");
    Viewer().SetAddress(Text::FromUtf8(movie));
    ASSERT_TRUE(Await(T("document.body ? document.body.innerText.indexOf('40000002.SWF') >= 0 : false"), Text("true")));
    for (const RecordedRequest& r : server.Requests()) EXPECT_EQ(FindText(Text::FromUtf8(r.path), T(".SWF")), -1);
    EXPECT_EQ(Viewer().Address(), Text::FromUtf8(movie));
    EXPECT_TRUE(View()->isVisibleTo(Top(w)));
}

TEST_F(QtWebTest, TheRightButtonReleaseIsSwallowedWhileTheBrowserHasTheFocus) {
    ASSERT_TRUE(Open("/page.html"));
    QWidget* top = Top(w);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    View()->setFocus();
    ASSERT_TRUE(RunUntil([&] {
        QWidget* f = QApplication::focusWidget();
        for (; f; f = f->parentWidget())
            if (f == View()) return true;
        return false;
    }, 10000));
    auto* button = As<QPushButton>(w["按钮1"]);
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(log.entries.back(), "right down");
    As<QLineEdit>(w["编辑框1"])->setFocus();
    ASSERT_TRUE(RunUntil([&] { return QApplication::focusWidget() == WidgetOf(w["编辑框1"]); }, 10000));
    log.entries.clear();
    QTest::mouseClick(button, Qt::RightButton);
    EXPECT_EQ(log.Joined(), "right down right up");
}

TEST_F(QtWebTest, TheHttpCacheCanBeCleared) {
    EXPECT_TRUE(ui::ClearBrowserCache());
    bool fromWorker = false;
    ui::StartThread([&] { fromWorker = ui::ClearBrowserCache(); });
    EXPECT_TRUE(runtime_->JoinWorkers(30000));
    EXPECT_TRUE(fromWorker);
}

}  // namespace
}  // namespace vornel::test
