// The page document and scroller on Qt WebEngine, against the same fixtures as on the
// headless backend, served on 127.0.0.1: the same query table, the same markup, pages that
// are left, real scrolling; and the browser's cookies reaching SendHttpRequest.
#include <QImage>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include "../qt/qt_test_support.h"
#include "collect/page/page_document.h"
#include "collect/page/page_scroller.h"
#include "platform/net/cookies.h"
#include "platform/net/net.h"
#include "support/loopback_server.h"
#include "support/form_cases.h"
#include "support/page_cases.h"

namespace vornel::test {
namespace {

class QtPageTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        server.server().set_keep_alive_max_count(1);
        // The frame of "another site" names the server's port on another address, known once
        // the server runs, so the pages are made at each request.
        for (const FixturePage& p : QueryFixturePages(std::string())) {
            server.server().Get(p.path, [this, path = p.path](const httplib::Request&, httplib::Response& res) {
                for (const FixturePage& page : QueryFixturePages(otherBase)) {
                    if (page.path == path) res.set_content(page.html, "text/html; charset=utf-8");
                }
            });
        }
        server.Reply("/tmall.htm", 200, kTmallPage, "text/html; charset=utf-8");
        server.Reply("/taobao.htm", 200, kTaobaoPage, "text/html; charset=utf-8");
        server.Reply("/header.htm", 200, "<html><body><div class=\"k\"><span class=\"c-price\">1</span></div></body></html>",
                     "text/html; charset=utf-8", {{"X-UA-Compatible", "IE=edge"}});
        server.Reply("/tall.htm", 200,
                     "<!DOCTYPE html><html><body style=\"margin:0\"><div style=\"width:3000px;height:6000px\"></div></body></html>",
                     "text/html; charset=utf-8");
        server.server().Get("/cookie", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "login=ok; Path=/");
            res.set_content("<html><body>c</body></html>", "text/html");
        });
        server.Reply("/echo", 200, "e");
        server.Reply("/form.html", 200, FormFixtureHtml(), "text/html; charset=utf-8");
        ASSERT_TRUE(server.Start());
        // Nothing listens there: the frame fails at once and stays another site's.
        otherBase = "http://127.0.0.2:" + std::to_string(server.port());
        RegisterTestForm("PageWebTest", R"({"window": {"title": "页面", "place": [20, 20, 700, 560]},
            "controls": [{"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 600, 500]}]})");
        RegisterTestWindow("PageWebTest", {}, "PageWebTest");
        w = Show("PageWebTest");
        ASSERT_TRUE(w.IsCreated());
    }
    ui::ControlRef Viewer() { return w["超文本浏览框1"]; }
    // Navigates and waits until the page and its frames have loaded.
    bool Open(const std::string& path, const char* ready = "document.readyState") {
        Viewer().SetAddress(Text::FromUtf8(server.Url(path)));
        // A loaded machine can take its time over the frames: up to a minute or so.
        for (int i = 0; i < 1200; ++i) {
            const Text state = Viewer().RunScript(T(std::string("location.pathname+','+") + ready), 200);
            if (state == T(path + ",complete")) return true;
            // A first navigation of a fresh engine can stay on about:blank, and on a loaded
            // machine a frame's request can fail, leaving an error page in it that never
            // turns: after 5, 15 and 30 seconds without the page ready, ask for it again.
            if (i == 99 || i == 299 || i == 599) Viewer().SetAddress(Text::FromUtf8(server.Url(path)));
            ui::DelayWithEvents(50);
        }
        ADD_FAILURE() << "the page gave "
                      << Viewer().RunScript(T(std::string("location.href+','+frames.length+','+") + ready), 1000).ToUtf8();
        return false;
    }
    LoopbackServer server;
    std::string otherBase;
    ui::WindowRef w;
};

// The same-site frames have their content (the page's load event may wait for the other
// site's frame).
const char* kFramesReady =
    "(document.readyState!='loading'&&frames[0]&&frames[0].document.querySelector('.in-frame')&&"
    "frames[0].frames[0]&&frames[0].frames[0].document.querySelector('.deep')?'complete':'')";

TEST_F(QtPageTest, TheQueryTableGivesTheSameAnswersAsOnTheHeadlessBrowser) {
    ASSERT_TRUE(Open("/main.html", kFramesReady));
    collect::PageDocument doc;
    RunQueryTable(doc, Viewer());
}

TEST_F(QtPageTest, AnElementOfAPageThatWasLeftReadsEmpty) {
    ASSERT_TRUE(Open("/main.html", kFramesReady));
    collect::PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    collect::PageObject item;
    ASSERT_TRUE(doc.FindElement(T("class=J_TItems"), item));
    EXPECT_EQ(doc.ElementProperty(item, T("innerHTML")), T("one"));
    ASSERT_TRUE(Open("/second.html"));
    CheckStaleDocument(doc, item);
}

TEST_F(QtPageTest, ThePagesModePicksTheMarkupAndWritesReachThePage) {
    collect::PageDocument doc;
    ASSERT_TRUE(Open("/tmall.htm"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=filter clearfix J_TFilter")), T(kTmallFilterHtml));
    ASSERT_TRUE(Open("/taobao.htm"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=pagination")), T(kTaobaoPagerHtml));
    // The response header alone declares the mode here.
    ASSERT_TRUE(Open("/header.htm"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=k")), T("<span class=\"c-price\">1</span>"));
    collect::PageObject e;
    ASSERT_TRUE(doc.FindElement(T("class=c-price"), e));
    doc.ElementProperty(e, T("innerHTML"), T("<b>2</b>"));
    EXPECT_EQ(Viewer().RunScript(T("document.querySelector('.c-price').innerHTML")), T("<b>2</b>"));
}

TEST_F(QtPageTest, TheScrollerMovesTheRealPageWithinItsRange) {
    ASSERT_TRUE(Open("/tall.htm"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    scroller.Scroll(230, 0);
    EXPECT_EQ(scroller.ScrollTop(), 230);
    scroller.Scroll(99999, 1);
    const int right = scroller.ScrollLeft();
    EXPECT_GT(right, 2000);
    scroller.Scroll(-80 * 10, 0);
    EXPECT_EQ(scroller.ScrollTop(), 0);
    EXPECT_EQ(scroller.ScrollLeft(), right);
    ASSERT_TRUE(Open("/second.html"));
    scroller.Scroll(100, 0);  // the page was left: nothing
    EXPECT_EQ(Viewer().PageScrollPosition().y, 0);
}

TEST_F(QtPageTest, TheLookupTableGivesTheSameAnswersAsOnTheHeadlessBrowser) {
    ASSERT_TRUE(Open("/form.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    RunLookupTable(scroller);
}

TEST_F(QtPageTest, FormFieldsGiveTheSameAnswersAsOnTheHeadlessBrowser) {
    ASSERT_TRUE(Open("/form.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    RunFieldTable(scroller);
    // The real page runs the box's mouse-down handler after the tick, and moves the focus.
    EXPECT_TRUE(scroller.CheckRadioBox(T("r2"), 0, true));
    EXPECT_EQ(Viewer().RunScript(T("document.getElementById('r2').checked+','+document.getElementById('r2').title")),
              T("true,按下"));
    EXPECT_EQ(Viewer().RunScript(T("document.activeElement.id")), T("r2"));
}

TEST_F(QtPageTest, AnUploadHandsTheFileToTheRealFileField) {
    ASSERT_TRUE(Open("/form.html"));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vornel_upload_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "主图.jpg").string();
    std::ofstream(file, std::ios::binary) << "jpg";
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    scroller.UploadFile(T("up"), T(file));
    EXPECT_FALSE(ui::PageFileChooserArmed()) << "nothing is diverted afterwards";
    EXPECT_EQ(Viewer().RunScript(T("(function(){var f=document.getElementsByName('up')[0].files;"
                                   "return f.length+':'+(f.length?f[0].name+':'+f[0].size:'');})()")),
              T("1:主图.jpg:3"));
    std::filesystem::remove_all(folder);
}

TEST_F(QtPageTest, LabelsAreWrittenOnTheRealPage) {
    ASSERT_TRUE(Open("/form.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.MarkInputs(T("text|password|file"), T("文本框"), true), 5);
    EXPECT_EQ(scroller.MarkToggleInputs(T("radio"), T("单选框"), true), 2);
    EXPECT_EQ(scroller.MarkDivs(Text(), Text(), true), 2);
    EXPECT_EQ(scroller.MarkLinks(Text(), T("链接"), true), 2);
    EXPECT_EQ(Viewer().RunScript(T("document.getElementsByName('pw')[0].value")), T("文本框2"));
    EXPECT_EQ(Viewer().RunScript(T("Array.prototype.map.call(document.querySelectorAll('font'),"
                                   "function(f){return f.textContent+':'+f.color;}).join(',')")),
              T("[单选框1]:red,[单选框2]:red,Div1:red,Div2:red,链接1:red,链接2:red"));
    // The page as a person sees it, kept for a look when the tests run on a screen.
    ui::DelayWithEvents(300);
    const QImage shot = Top(w)->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") shot.save("page_labels.png");
}

TEST_F(QtPageTest, TheBrowsersCookiesGoWithSendHttpRequest) {
    SharedCookieJar().Clear();
    ASSERT_TRUE(Open("/cookie"));
    ASSERT_TRUE(RunUntil([] {
        for (const BrowserCookie& c : SharedCookieJar().All())
            if (c.name == "login") return true;
        return false;
    }));
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/echo"))), "e");
    bool sent = false;
    for (const RecordedRequest& r : server.Requests()) sent = sent || (r.path == "/echo" && r.header("Cookie") == "login=ok");
    EXPECT_TRUE(sent);
    SharedCookieJar().Clear();
}

}  // namespace
}  // namespace vornel::test
