// The page document and scroller on Qt WebEngine, against the same fixtures as on the
// headless backend, served on 127.0.0.1: the same query table, the same markup, pages that
// are left, real scrolling; and the browser's cookies reaching SendHttpRequest.
#include <QCursor>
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
#include "support/family_cases.h"
#include "support/form_cases.h"
#include "platform/image/image.h"
#include "support/pictures.h"
#include "support/page_cases.h"

namespace vornel::test {
namespace {

// A 4 x 4 picture of four 2 x 2 quadrants: red, green / blue, white.
DecodedImage Quadrants() {
    // Pixels are appended row by row, four bytes each, so the loops must keep y outside and x
    // inside; the result is 4 * 4 * 4 = 64 bytes.
    DecodedImage img;
    img.width = img.height = 4;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t q[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
            // Halving each coordinate picks the quadrant: x = 3, y = 0 gives 0 * 2 + 1 = 1, green;
            // x = 0, y = 2 gives 1 * 2 + 0 = 2, blue.
            const auto& c = q[(y / 2) * 2 + x / 2];
            img.rgba.insert(img.rgba.end(), {c[0], c[1], c[2], 255});
        }
    }
    return img;
}

// The tests below count on this layout. With no margins and a box 30 pixels high, the block-level
// picture has its top left corner at (0, 30). The box records a click in its title, which starts
// empty. The paragraph holds the same three letters in both cases and a single y, for the
// highlighting test.
const char* const kPicturePage =
    "<!DOCTYPE html><html><head><title>图</title></head><body style=\"margin:0\">"
    "<div id=\"k\" style=\"height:30px;width:60px\" onclick=\"this.title='点'\"></div>"
    "<img id=\"q\" src=\"/quad.png\" width=\"4\" height=\"4\" style=\"display:block\"><p id=\"t\" style=\"margin:0\">xABCy abc</p></body></html>";

std::string QuadPicture() { return EncodeImage(Quadrants(), ImageFormat::kPng); }

// Gives each test its own running server and a shown window with one browser box. Open() moves
// that box to a page and returns only when the page can be read; a test then attaches a
// PageDocument or PageScroller to the box's handle, and often checks the outcome with a script run
// in the page itself, so that a wrong write and a matching wrong read cannot hide each other.
class QtPageTest : public QtTest {
protected:
    // The order matters: routes first, then the server's start, then the other site's address,
    // which needs the port, and the window last. A failed assertion here makes the test framework
    // skip the test's body, while TearDown still runs.
    void SetUp() override {
        QtTest::SetUp();
        // Each connection carries one request and is then closed, so no request waits on a
        // connection left over from an earlier page.
        server.server().set_keep_alive_max_count(1);
        // The frame of "another site" names the server's port on another address, known once
        // the server runs, so the pages are made at each request.
        for (const FixturePage& p : QueryFixturePages(std::string())) {
            // The path is copied into the handler because p is gone once the loop ends, whereas
            // otherBase is read through this at the time of the request. The empty base passed
            // above serves only to list the paths.
            server.server().Get(p.path, [this, path = p.path](const httplib::Request&, httplib::Response& res) {
                for (const FixturePage& page : QueryFixturePages(otherBase)) {
                    if (page.path == path) res.set_content(page.html, "text/html; charset=utf-8");
                }
            });
        }
        server.Reply("/tmall.htm", 200, kTmallPage, "text/html; charset=utf-8");
        server.Reply("/taobao.htm", 200, kTaobaoPage, "text/html; charset=utf-8");
        // This page and the next differ in their digit, which shows in a read which of them
        // answered, and in whether the browser may keep the response.
        server.Reply("/header.htm", 200, "<html><body><div class=\"k\"><span class=\"c-price\">1</span></div></body></html>",
                     "text/html; charset=utf-8", {{"X-UA-Compatible", "IE=edge"}});
        server.Reply("/unkept.htm", 200, "<html><body><div class=\"k\"><span class=\"c-price\">3</span></div></body></html>",
                     "text/html; charset=utf-8", {{"X-UA-Compatible", "IE=edge"}, {"Cache-Control", "no-store"}});
        server.Reply("/tall.htm", 200,
                     "<!DOCTYPE html><html><body style=\"margin:0\"><div style=\"width:3000px;height:6000px\"></div></body></html>",
                     "text/html; charset=utf-8");
        // Path=/ makes the cookie valid for the whole host, so a cookie set by this page also
        // belongs to a request for /echo.
        server.server().Get("/cookie", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "login=ok; Path=/");
            res.set_content("<html><body>c</body></html>", "text/html");
        });
        server.Reply("/echo", 200, "e");
        server.Reply("/form.html", 200, FormFixtureHtml(), "text/html; charset=utf-8");
        server.Reply("/families.html", 200, FamilyFixtureHtml(), "text/html; charset=utf-8");
        server.Reply("/x.html", 200, "<html><body>X页</body></html>", "text/html; charset=utf-8");
        // A picture button submits the click's coordinates as name.x and name.y, so pb1 appears in
        // the answer only if the form was sent by that button.
        server.server().Get("/a.html", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("<html><body>A页 " + (req.has_param("pb1.x") ? std::string("pb1") : "") + "</body></html>",
                            "text/html; charset=utf-8");
        });
        // Echoes the posted body, so the page's text shows which fields the form sent.
        server.server().Post("/b.html", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("<html><body>B页 " + req.body + "</body></html>", "text/html; charset=utf-8");
        });
        server.Reply("/quad.png", 200, QuadPicture(), "image/png");
        server.Reply("/picture.html", 200, kPicturePage, "text/html; charset=utf-8");
        // The port is known only after a successful start, and the address of the other site is
        // built from it.
        ASSERT_TRUE(server.Start());
        // Nothing listens there: the frame fails at once and stays another site's.
        otherBase = "http://127.0.0.2:" + std::to_string(server.port());
        // The box's name is the key Viewer() looks up. Its 600 x 500 size also decides how far the
        // 3000 x 6000 page can scroll.
        RegisterTestForm("PageWebTest", R"({"window": {"title": "页面", "place": [20, 20, 700, 560]},
            "controls": [{"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 600, 500]}]})");
        RegisterTestWindow("PageWebTest", {}, "PageWebTest");
        w = Show("PageWebTest");
        ASSERT_TRUE(w.IsCreated());
    }
    // The pages are made from this fixture's members: the server ends before they go.
    void TearDown() override {
        // Stopping here, and not in the server's destructor, matters because otherBase is declared
        // after the server and is therefore destroyed before it, while the handlers still refer to
        // it.
        server.Stop();
        QtTest::TearDown();
    }
    ui::ControlRef Viewer() { return w["超文本浏览框1"]; }
    // Navigates and waits until the page and its frames have loaded.
    bool Open(const std::string& path, const char* ready = "document.readyState") {
        // This only starts the navigation; the former page can go on answering scripts for a
        // while, which the loop has to allow for.
        Viewer().SetAddress(Text::FromUtf8(server.Url(path)));
        // A loaded machine can take its time over the frames: up to a minute or so.
        for (int i = 0; i < 1200; ++i) {
            // The path is part of the answer so that the former page, itself complete, is not
            // taken for the new one: for /main.html the answer must be "/main.html,complete".
            // Pages are told apart by path alone, so callers open a path other than the one
            // showing. A ready expression of the caller's own must yield 'complete' when it is
            // satisfied.
            const Text state = Viewer().RunScript(T(std::string("location.pathname+','+") + ready), 200);
            if (state == T(path + ",complete")) return true;
            // A first navigation of a fresh engine can stay on about:blank, and on a loaded
            // machine a frame's request can fail, leaving an error page in it that never
            // turns: after 5, 15 and 30 seconds without the page ready, ask for it again.
            if (i == 99 || i == 299 || i == 599) Viewer().SetAddress(Text::FromUtf8(server.Url(path)));
            // Events have to run between the questions, or the browser could not get on with
            // loading. 1200 rounds of 50 ms make 60 seconds, plus the time the scripts take.
            ui::DelayWithEvents(50);
        }
        // Records where the browser ended up and how many frames it has. The failure does not end
        // the test by itself; callers wrap Open in ASSERT_TRUE for that.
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
    // The ready expression yields an empty string until the frame and the frame nested in it hold
    // their elements, so the table does not run against half-loaded frames.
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
    // Reading the element while its page is still shown proves that it was found and live, so the
    // empty answers afterwards come from leaving the page.
    EXPECT_EQ(doc.ElementProperty(item, T("innerHTML")), T("one"));
    ASSERT_TRUE(Open("/second.html"));
    // Both the document and the element are handed over as they were, with no new Attach after the
    // navigation.
    CheckStaleDocument(doc, item);
}

TEST_F(QtPageTest, ThePagesModePicksTheMarkupAndWritesReachThePage) {
    collect::PageDocument doc;
    ASSERT_TRUE(Open("/tmall.htm"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=filter clearfix J_TFilter")), T(kTmallFilterHtml));
    ASSERT_TRUE(Open("/taobao.htm"));
    // Each navigation is followed by a new Attach, because an attached document belongs to the
    // page it was attached to and not to whatever the box shows later.
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=pagination")), T(kTaobaoPagerHtml));
    // The response header alone declares the mode here: it is the header of the response
    // that loaded the page, kept by the browser, so the read asks the server nothing more.
    // A response the browser may not keep (no-store) is asked for its header again.
    const auto requestsFor = [&](const std::string& path) {
        // Collects the methods in the order the requests were recorded, so a comparison checks
        // their number and sequence as well as their kind.
        std::vector<std::string> methods;
        for (const RecordedRequest& r : server.Requests())
            if (r.path == path) methods.push_back(r.method);
        return methods;
    };
    ASSERT_TRUE(Open("/unkept.htm"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=k")), T("<span class=\"c-price\">3</span>"));
    // The GET is the page load and the HEAD is the read asking for the header. A second GET would
    // mean the read had fetched the whole page again.
    EXPECT_EQ(requestsFor("/unkept.htm"), (std::vector<std::string>{"GET", "HEAD"}));
    ASSERT_TRUE(Open("/header.htm"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=k")), T("<span class=\"c-price\">1</span>"));
    // The second read is there for the count below: neither the first nor a repeated read may
    // reach the server.
    EXPECT_EQ(doc.ReadInnerHtml(T("class=k")), T("<span class=\"c-price\">1</span>"));
    EXPECT_EQ(requestsFor("/header.htm"), std::vector<std::string>{"GET"});
    collect::PageObject e;
    ASSERT_TRUE(doc.FindElement(T("class=c-price"), e));
    doc.ElementProperty(e, T("innerHTML"), T("<b>2</b>"));
    // Asks the browser directly and not through doc, so the check holds for the page itself and
    // not just for what doc remembers.
    EXPECT_EQ(Viewer().RunScript(T("document.querySelector('.c-price').innerHTML")), T("<b>2</b>"));
}

TEST_F(QtPageTest, TheScrollerMovesTheRealPageWithinItsRange) {
    ASSERT_TRUE(Open("/tall.htm"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // The first argument is an amount to move by, the second the axis: 0 moves the page
    // vertically, 1 horizontally.
    scroller.Scroll(230, 0);
    EXPECT_EQ(scroller.ScrollTop(), 230);
    // Far more than the page has, so the move stops at the right edge. A 3000 pixel page in a 600
    // pixel box can scroll about 2400; the check asks only for more than 2000 and so does not
    // depend on the width of a scroll bar.
    scroller.Scroll(99999, 1);
    const int right = scroller.ScrollLeft();
    EXPECT_GT(right, 2000);
    // From 230, a move of -800 would end at -570; it stops at 0 and leaves the horizontal position
    // as it was.
    scroller.Scroll(-80 * 10, 0);
    EXPECT_EQ(scroller.ScrollTop(), 0);
    EXPECT_EQ(scroller.ScrollLeft(), right);
    ASSERT_TRUE(Open("/second.html"));
    scroller.Scroll(100, 0);  // the page was left: nothing
    // Read from the box, since the scroller still belongs to the page that was left.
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
    // The title is written by the page's own handler, so this text shows that the handler ran and
    // not merely that the box is ticked.
    EXPECT_EQ(Viewer().RunScript(T("document.getElementById('r2').checked+','+document.getElementById('r2').title")),
              T("true,按下"));
    EXPECT_EQ(Viewer().RunScript(T("document.activeElement.id")), T("r2"));
}

TEST_F(QtPageTest, AnUploadHandsTheFileToTheRealFileField) {
    ASSERT_TRUE(Open("/form.html"));
    // The process number in the name keeps test processes running side by side from sharing, or
    // removing, each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vornel_upload_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "主图.jpg").string();
    // The stream is a temporary, destroyed at the end of this statement, so the three bytes are
    // written and the file closed before the upload reads it.
    std::ofstream(file, std::ios::binary) << "jpg";
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    scroller.UploadFile(T("up"), T(file));
    EXPECT_FALSE(ui::PageFileChooserArmed()) << "nothing is diverted afterwards";
    // Asks the page for the number of files, the name and the size: one file, its Chinese name
    // intact, three bytes.
    EXPECT_EQ(Viewer().RunScript(T("(function(){var f=document.getElementsByName('up')[0].files;"
                                   "return f.length+':'+(f.length?f[0].name+':'+f[0].size:'');})()")),
              T("1:主图.jpg:3"));
    std::filesystem::remove_all(folder);
}

TEST_F(QtPageTest, LabelsAreWrittenOnTheRealPage) {
    ASSERT_TRUE(Open("/form.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // The counts here and below are those of the form fixture; adding a field, radio box, div or
    // link to it changes them and the numbered labels.
    EXPECT_EQ(scroller.MarkInputs(T("text|password|file"), T("文本框"), true), 5);
    EXPECT_EQ(scroller.MarkToggleInputs(T("radio"), T("单选框"), true), 2);
    EXPECT_EQ(scroller.MarkDivs(Text(), Text(), true), 2);
    EXPECT_EQ(scroller.MarkLinks(Text(), T("链接"), true), 2);
    // A field has no room for markup, so its label goes into its value. The password field is the
    // second one marked, hence the 2.
    EXPECT_EQ(Viewer().RunScript(T("document.getElementsByName('pw')[0].value")), T("文本框2"));
    // The other labels are font elements, listed in document order. Radio labels are in brackets,
    // and divs marked with an empty label text get "Div" and their number.
    EXPECT_EQ(Viewer().RunScript(T("Array.prototype.map.call(document.querySelectorAll('font'),"
                                   "function(f){return f.textContent+':'+f.color;}).join(',')")),
              T("[单选框1]:red,[单选框2]:red,Div1:red,Div2:red,链接1:red,链接2:red"));
    // The page as a person sees it, kept for a look when the tests run on a screen.
    ui::DelayWithEvents(300);
    const QImage shot = Top(w)->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The picture goes into the working directory; on the offscreen platform no file is written.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") shot.save("page_labels.png");
}

TEST_F(QtPageTest, TheBrowsersCookiesGoWithSendHttpRequest) {
    // The jar is shared beyond this test, so it is emptied first, lest an old login cookie satisfy
    // the wait below, and again at the end, lest this one go with later requests.
    SharedCookieJar().Clear();
    ASSERT_TRUE(Open("/cookie"));
    // A loaded page does not mean that the jar has the cookie yet, so the request is held back
    // until it shows up there.
    ASSERT_TRUE(RunUntil([] {
        for (const BrowserCookie& c : SharedCookieJar().All())
            if (c.name == "login") return true;
        return false;
    }));
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/echo"))), "e");
    bool sent = false;
    // The whole header must match, so a further cookie sent along would fail the test too.
    for (const RecordedRequest& r : server.Requests()) sent = sent || (r.path == "/echo" && r.header("Cookie") == "login=ok");
    EXPECT_TRUE(sent);
    SharedCookieJar().Clear();
}

TEST_F(QtPageTest, TheFamilyTableGivesTheSameAnswersAsOnTheHeadlessBrowser) {
    ASSERT_TRUE(Open("/families.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    RunFamilyTable(scroller);
    // The clicks ran the page's own handlers.
    EXPECT_EQ(Viewer().RunScript(T("Array.prototype.map.call(document.querySelectorAll('[data-clicked]'),"
                                   "function(e){return e.id||e.tagName;}).join(',')")),
              T("ib1,c1,d1,s1,LI"));
}

TEST_F(QtPageTest, ClicksAndSubmitsLeaveTheRealPage) {
    collect::PageScroller scroller;
    struct Case {
        const char* what;
        const char* arrives;
    };
    // The link leads to a fixed page, the picture button to a page that names it by its
    // coordinates, and the submit to one that echoes the posted body t=v.
    const Case cases[] = {{"link", "X页"}, {"picture button", "A页 pb1"}, {"submit", "B页 t=v"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case leaves the page, so the next one has to open it again and attach anew.
        ASSERT_TRUE(Open("/families.html"));
        ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
        // Held as a string because == on two C strings would compare their addresses and not their
        // text.
        const std::string what = c.what;
        const bool clicked = what == "link"             ? scroller.ClickLinkElement(T("a1"), 0, true)
                             : what == "picture button" ? scroller.ClickPictureButton(T("pb1"))
                                                        : scroller.SubmitForm(T("second"));
        EXPECT_TRUE(clicked);
        // A true result above says only that the action was carried out; that the new page arrived
        // is checked here by its text, within 20 seconds.
        EXPECT_TRUE(scroller.WaitForPageText(Viewer().Handle(), T(c.arrives), 20000));
    }
}

TEST_F(QtPageTest, APictureIsCapturedFromTheViewAndEncoded) {
    // Ready means here that the image itself has loaded, since the capture needs its pixels and
    // not just its element.
    ASSERT_TRUE(Open("/picture.html", "(document.images[0].complete?'complete':'')"));
    ui::DelayWithEvents(300);  // painted
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // Known text is placed on the clipboard before the capture, so that any use of the user's
    // clipboard by the capture would show afterwards.
    const std::string clipboard = "用户的文字";
    ui::SetClipboardText(Text::FromUtf8(clipboard));
    const Bytes bmp = scroller.CapturePicture(T("q"));
    // The BMP of a 4 x 4 capture: rows of 12 bytes, 48 bytes of pixels, 102 in all.
    ASSERT_EQ(bmp.size(), 102u);
    // The length is given explicitly because the text contains zero bytes, at the first of which a
    // plain C string would end. These 54 bytes and the 48 of pixels make up the 102.
    EXPECT_EQ(bmp.substr(0, 54), Bytes("BM\x66\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x04\0\0\0\x04\0\0\0\x01\0\x18\0"
                                       "\0\0\0\0\x30\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 54));
    // Serves as the reference for the encoders below, so their tolerances cover only the loss in
    // encoding and not the small one allowed between the view and the source picture.
    const DecodedImage grabbed = DecodeImage(bmp);
    EXPECT_LE(Distance(grabbed, Quadrants(), false), 2) << "the picture as the view shows it";
    EXPECT_EQ(ui::GetClipboardText(), Text::FromUtf8(clipboard)) << "the user's clipboard is left alone";
    EXPECT_TRUE(scroller.GetClipboardBitmap().empty()) << "the capture's own slot is emptied";
    // Each encoder's output decodes back to the grabbed pixels.
    struct Case {
        int format;
        const char* magic;
        int tolerance;
    };
    // Only JPEG is lossy and gets a tolerance. GIF can be exact because 16 pixels cannot hold more
    // colours than its palette of 256.
    const Case cases[] = {{1, "BM", 0}, {2, "\xff\xd8", 12}, {3, "GIF8", 0}, {4, "II*", 0}, {5, "\x89PNG", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The picture is named here by the end of its address and not by its id, so this lookup is
        // tested as well.
        const Bytes encoded = scroller.CapturePicture(T("quad.png"), c.format);
        EXPECT_EQ(encoded.substr(0, std::string(c.magic).size()), c.magic);
        // TIFF is read back by a decoder function of its own, the other formats by DecodeImage.
        const DecodedImage back = c.format == 4 ? DecodeTiff(encoded) : DecodeImage(encoded);
        EXPECT_LE(Distance(back, grabbed, false), c.tolerance);
    }
    // A name that matches no picture gives empty bytes.
    EXPECT_TRUE(scroller.CapturePicture(T("none")).empty());
}

TEST_F(QtPageTest, PositionsClicksPicturesAndTheElementAtAPoint) {
    ASSERT_TRUE(Open("/picture.html", "(document.images[0].complete?'complete':'')"));
    ui::DelayWithEvents(300);
    collect::PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    collect::PageObject picture, box;
    ASSERT_TRUE(doc.FindElement(T("id=q"), picture));
    ASSERT_TRUE(doc.FindElement(T("id=k"), box));
    EXPECT_EQ(std::vector<int>({doc.PageLeft(picture), doc.PageTop(picture)}), std::vector<int>({0, 30}));
    EXPECT_TRUE(doc.MouseClick(T("id=k")));
    // The click reaches the page as the user's own, once the engine has taken it.
    Text title;
    // The title is empty until the page's handler has run. Up to 100 rounds with 20 ms of events
    // each allow about two seconds, and the loop ends early once text is there.
    for (int i = 0; i < 100 && title.empty(); ++i, ui::DelayWithEvents(20)) {
        title = Viewer().RunScript(T("document.getElementById('k').title"));
    }
    EXPECT_EQ(title, T("点"));
    EXPECT_FALSE(doc.MouseClick(T("id=none")));
    const Bytes bmp = doc.ImageBytes(T("id=q"));
    EXPECT_EQ(bmp.size(), 102u);
    EXPECT_LE(Distance(DecodeImage(bmp), Quadrants(), false), 2);
    EXPECT_EQ(doc.ImageBytesAlias(T("id=q")), bmp);
    EXPECT_TRUE(doc.ImageBytes(T("id=k")).empty()) << "pictures only";
    // (1, 31) lies one pixel inside the picture, whose corner is at (0, 30); (10, 10) lies in the
    // 60 x 30 box above it.
    EXPECT_EQ(doc.ElementProperty(doc.ElementAtPoint(1, 31), T("id")), T("q"));
    EXPECT_EQ(doc.ElementProperty(doc.ElementAtPoint(10, 10), T("id")), T("k"));

    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // The element under a point of the screen, over the browser box.
    const ui::ControlRef frame = w.Self();
    // Window position plus browser box position plus 10 gives a screen point 10 pixels into the
    // page, which is inside the 60 x 30 box.
    QCursor::setPos(frame.Left() + Viewer().Left() + 10, frame.Top() + Viewer().Top() + 10);
    ui::DelayWithEvents(50);
    collect::PageScroller::PointInfo info;
    // The coordinates passed are 0, 0, yet the expected element is the one under the cursor, so
    // the cursor's place decides here.
    const collect::PageObject under = scroller.ElementAtPoint(0, 0, &info);
    EXPECT_EQ(std::vector<Text>({info.tagName, info.id}), std::vector<Text>({T("DIV"), T("k")}));
    EXPECT_EQ(info.address, Text::FromUtf8(server.Url("/picture.html")));
    EXPECT_FALSE(under.empty());
    ASSERT_TRUE(doc.FindElement(T("id=q"), picture));
    const collect::PageScroller::ElementBox at = scroller.ElementPosition(picture);
    EXPECT_EQ(std::vector<int>({at.left, at.top}), std::vector<int>({0, 30}));
    EXPECT_EQ(scroller.ReadDocumentProperty(T("title")), T("图"));
    EXPECT_TRUE(scroller.WriteDocumentProperty(T("title"), T("新题")));
    EXPECT_EQ(scroller.GetTitle(), T("新题"));
    // The size is the count of bytes in the UTF-8 markup, not of characters, and comes back as
    // text.
    EXPECT_EQ(scroller.GetFileSize(), ValueToText(static_cast<int>(std::string(kPicturePage).size())));
    EXPECT_EQ(scroller.SetZoom(150), 150);
    EXPECT_EQ(Viewer().RunScript(T("document.body.style.zoom")), T("1.5"));
    // Puts the zoom back to 100 after the check at 1.5.
    EXPECT_EQ(scroller.SetZoom(100), 100);
}

TEST_F(QtPageTest, ATickedRadioBoxUnticksItsGroupInTheMarkupToo) {
    ASSERT_TRUE(Open("/form.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // The fixture starts with r2 ticked; without that, ticking r1 would have nothing to untick.
    ASSERT_TRUE(scroller.IsRadioBoxChecked(T("r2")));
    EXPECT_TRUE(scroller.CheckRadioBox(T("r1")));
    EXPECT_TRUE(scroller.IsRadioBoxChecked(T("r1")));
    EXPECT_FALSE(scroller.IsRadioBoxChecked(T("r2"))) << "the next reading sees the group as the page has it";
    // A browser that unticks a radio box changes its state but leaves the checked attribute in the
    // markup, so the missing attribute shows that the tick also brought the markup into line.
    EXPECT_EQ(Viewer().RunScript(T("document.getElementById('r2').hasAttribute('checked')")), T("false"));
}

TEST_F(QtPageTest, APopupShowsItsHtmlInABrowserViewOfItsOwn) {
    ASSERT_TRUE(Open("/picture.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // Colours have red in the lowest byte: 0x0000FF is expected back as rgb(255, 0, 0). The
    // background colour comes first, then the border's width and colour.
    collect::PagePopup popup = scroller.ShowPopup(100, 100, 160, 60, T("<b id=\"w\">弹出</b>"), 0x0000FF, 2, 0x00FF00);
    ASSERT_FALSE(popup.empty());
    const ui::ControlRef view = popup.window["超文本浏览框1"];
    Text seen;
    for (int i = 0; i < 200 && seen.empty(); ++i, ui::DelayWithEvents(50)) {
        // Gives an empty string until the pop-up's content exists, which keeps the loop waiting,
        // for 200 rounds of 50 ms plus script time at the most.
        seen = view.RunScript(T("(function(){var b=document.getElementById('w');if(!b)return '';"
                                "var s=getComputedStyle(document.body);"
                                "return b.textContent+','+s.backgroundColor+','+s.borderTopWidth+','+s.borderTopColor;})()"),
                              200);
    }
    EXPECT_EQ(seen, T("弹出,rgb(255, 0, 0),2px,rgb(0, 255, 0)"));
    collect::PageScroller::HidePopup(popup);
    // Hiding also empties the caller's object, so it no longer refers to a window.
    EXPECT_TRUE(popup.empty());
}

TEST_F(QtPageTest, SelectionPastingAndHighlighting) {
    ASSERT_TRUE(Open("/picture.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.GetSelection(), Text()) << "nothing selected";
    scroller.HighlightText(T("abc"));
    // The search ignores case but keeps the letters as the page has them, so both ABC and abc are
    // marked, each with the default colours.
    EXPECT_EQ(Viewer().RunScript(T("Array.prototype.map.call(document.querySelectorAll('#t font'),function(f){"
                                   "return f.textContent+':'+f.getAttribute('style');}).join('|')")),
              T("ABC:COLOR: #ff0000; BACKGROUND-COLOR: #D6F20D|abc:COLOR: #ff0000; BACKGROUND-COLOR: #D6F20D"));
    // Colours of one's own, given without the leading #, and true for bold, which makes the
    // wrapper a b element instead of a font.
    scroller.HighlightText(T("y"), T("00ff00"), T("000000"), true);
    EXPECT_EQ(Viewer().RunScript(T("document.querySelector('#t b').outerHTML")),
              T("<b style=\"COLOR: #00ff00; BACKGROUND-COLOR: #000000\">y</b>"));
    // Selects the whole paragraph by script, in place of a user's mouse.
    Viewer().RunScript(T("(function(){var r=document.createRange();r.selectNodeContents(document.getElementById('t'));"
                         "var s=getSelection();s.removeAllRanges();s.addRange(r);})()"));
    // By default the selection is plain text that runs across the highlight elements; with 1 it is
    // markup, so its first six characters already include the start of the first font tag.
    EXPECT_EQ(scroller.GetSelection(), T("xABCy abc"));
    EXPECT_EQ(LeftText(scroller.GetSelection(1), 6), T("x<font"));
    scroller.PasteHtml(T("<i>新</i>"));
    // The pasted markup takes the place of the whole selection, highlights included.
    EXPECT_EQ(Viewer().RunScript(T("document.getElementById('t').innerHTML")), T("<i>新</i>"));
}

TEST_F(QtPageTest, WholePageOperationsReachTheRealPage) {
    ASSERT_TRUE(Open("/picture.html"));
    collect::PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    const std::int64_t start = ui::GetUptimeMs();
    EXPECT_TRUE(doc.WaitUntilComplete(5000));
    EXPECT_LT(ui::GetUptimeMs() - start, 2000) << "a loaded page is complete at once";
    // Cookies of the document.
    doc.SetCookie(T("kept=1; path=/"));
    EXPECT_GT(FindText(doc.Cookie(), T("kept=1")), 0);
    // The page's dialogs do nothing any more, and leaving it asks nothing.
    Viewer().RunScript(T("window.onbeforeunload=function(){return 'x';}"));
    doc.SilenceDialogs();
    // The three calls return at once with undefined, so a page's confirm counts as not agreed. The
    // test for native code shows that alert was replaced, and null that the handler set above is
    // gone.
    EXPECT_EQ(Viewer().RunScript(T("String(alert('a'))+','+String(confirm('b'))+','+String(prompt('c'))+','+"
                                   "/native code/.test(String(window.alert))+','+window.onbeforeunload")),
              T("undefined,undefined,undefined,false,null"));
    // Hidden scroll bars: the root does not scroll by the user's hand.
    doc.HideScrollBars();
    EXPECT_EQ(Viewer().RunScript(T("getComputedStyle(document.documentElement).overflow")), T("hidden"));
    // A mouse click at an offset from the element's top left corner.
    collect::PageObject box;
    ASSERT_TRUE(doc.FindElement(T("id=k"), box));
    // Replaces the page's handler by one that records where in the box the click landed.
    Viewer().RunScript(T("document.getElementById('k').onclick=function(e){this.title=e.offsetX+','+e.offsetY;}"));
    doc.MouseClickElement(box, 7, 9);
    Text at;
    // The click is taken by the engine later, so the title, empty until then, is asked for
    // repeatedly while events run.
    for (int i = 0; i < 100 && at.empty(); ++i, ui::DelayWithEvents(20)) {
        at = Viewer().RunScript(T("document.getElementById('k').title"));
    }
    EXPECT_EQ(at, T("7,9"));
}

TEST_F(QtPageTest, TheScrollersPageOperationsReachTheRealPage) {
    ASSERT_TRUE(Open("/picture.html"));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    // Unlocked: the context menu, selecting and dragging are the user's again.
    Viewer().RunScript(T("document.oncontextmenu=function(){return false;};document.body.style.userSelect='none';"));
    // The event can be cancelled, so defaultPrevented is true exactly when some handler blocked
    // the menu. Running the same probe before and after unlocking shows that the change is
    // UnlockPage's doing.
    const Text probe = T("(function(){var e=new MouseEvent('contextmenu',{bubbles:true,cancelable:true});"
                         "document.body.dispatchEvent(e);return e.defaultPrevented+','+getComputedStyle(document.body).userSelect;})()");
    EXPECT_EQ(Viewer().RunScript(probe), T("true,none"));
    scroller.UnlockPage();
    EXPECT_EQ(Viewer().RunScript(probe), T("false,text"));
    scroller.SuppressDialogs();
    EXPECT_EQ(Viewer().RunScript(T("String(alert('a'))+','+/native code/.test(String(window.confirm))")), T("undefined,false"));
    scroller.HideScrollBars();
    EXPECT_EQ(Viewer().RunScript(T("getComputedStyle(document.documentElement).overflow")), T("hidden"));
    // A pop-up placed from an element of the page: (5, 6) from the picture's top left corner.
    collect::PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    collect::PageObject picture;
    ASSERT_TRUE(doc.FindElement(T("id=q"), picture));
    collect::PagePopup popup = scroller.ShowPopup(5, 6, 80, 40, T("<i>旁</i>"), 0xFFFFFF, 1, 0xC0C0C0, &picture);
    ASSERT_FALSE(popup.empty());
    const ui::ControlRef frame = w.Self();
    // The picture stands at (0, 30) in the page, so the pop-up belongs at the browser box's corner
    // plus 0 + 5 across and 30 + 6 down.
    EXPECT_EQ(std::vector<int>({popup.window.Self().Left(), popup.window.Self().Top()}),
              std::vector<int>({frame.Left() + Viewer().Left() + 0 + 5, frame.Top() + Viewer().Top() + 30 + 6}));
    collect::PageScroller::HidePopup(popup);
    // The document written anew, and read back at once.
    scroller.RewriteDocument(T("<html><head><title>新页</title></head><body><p id=\"n\">重写</p></body></html>"));
    // Read through the same scroller with no new Attach, so it has to follow the document it has
    // just written.
    EXPECT_EQ(scroller.GetTitle(), T("新页"));
    EXPECT_EQ(Viewer().RunScript(T("document.getElementById('n').textContent")), T("重写"));
    EXPECT_GT(FindText(scroller.GetPageText(), T("重写")), 0);
}

TEST_F(QtPageTest, WritesAreReadBackWithoutANewAttach) {
    ASSERT_TRUE(Open("/form.html"));
    collect::PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    // Each write is read back through the same object, which must not answer from the page as it
    // was at Attach.
    EXPECT_TRUE(doc.SetInputValue(T("id=u1"), T("bob")));
    EXPECT_EQ(doc.GetInputValue(T("id=u1")), T("bob"));
    EXPECT_TRUE(doc.SetChecked(T("name=c2"), true));
    EXPECT_TRUE(doc.IsChecked(T("name=c2")));
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_TRUE(scroller.SetBodyHtml(T("<p>新的正文</p>")));
    // The first two characters are not in the new body, so they come from the rest of the page:
    // replacing the body leaves that in place, and the page's text includes it.
    EXPECT_EQ(scroller.GetPageText(), T("表单新的正文")) << "as on the headless browser";
}

}  // namespace
}  // namespace vornel::test
