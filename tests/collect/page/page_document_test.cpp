// The page document on the headless backend: the query table over fixture pages with
// frames, the caches, attaching, pages that are left, and writes.
#include "page_test_support.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageObject;

TEST_F(PageTest, TheQueryTableOverAPageAndItsFrames) {
    Serve(QueryFixturePages(kOtherBase));
    Open("/main.html");
    PageDocument doc;
    RunQueryTable(doc, Viewer());
}

TEST_F(PageTest, TheDocumentListAndTheElementOrder) {
    PageDocument doc;
    ASSERT_TRUE(AttachToMainPage(doc));
    std::vector<PageObject> docs;
    // The page, the frame's frame, the frame: nested frames come before the frame itself.
    ASSERT_EQ(doc.Documents(docs), 3);
    std::vector<std::string> bodies;
    for (const PageObject& d : docs) bodies.push_back(doc.ElementProperty(d, T("url")).ToUtf8());
    EXPECT_EQ(bodies, (std::vector<std::string>{std::string(kBase) + "/main.html", std::string(kBase) + "/inner.html",
                                                std::string(kBase) + "/frame.html"}));
    std::vector<PageObject> ps;
    // f1 and d from the page's walk, d in its own turn, f1 and d in the frame's turn.
    ASSERT_EQ(doc.ElementsByTag(T("P"), ps), 5);
    std::string order;
    for (const PageObject& p : ps) order += doc.ElementProperty(p, T("innerText")).ToUtf8();
    EXPECT_EQ(order, "f1ddf1d");
    // The empty query is the first element of every element: the root.
    PageObject first;
    ASSERT_TRUE(doc.FindElement(Text(), first));
    EXPECT_EQ(first.tag(), "html");
}

TEST_F(PageTest, AttachNeedsAPageInOneOfTheProgramsOwnViewers) {
    Serve(QueryFixturePages(kOtherBase));
    PageDocument doc;
    EXPECT_FALSE(doc.Attach(0));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), Text());
    EXPECT_FALSE(doc.Attach(Viewer().Handle())) << "a viewer that shows no page yet";
    EXPECT_EQ(doc.WindowHandle(), Viewer().Handle());
    EXPECT_FALSE(doc.Attach(987654)) << "no window or control of the program";
    EXPECT_EQ(doc.WindowHandle(), 0);
    EXPECT_FALSE(doc.Attach(w["按钮1"].Handle()));
    // Another viewer's page is never read through the wrong handle.
    w["超文本浏览框2"].SetAddress(T(std::string(kBase) + "/second.html"));
    EXPECT_FALSE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), Text());
    // The window's handle reaches its first viewer that has been given a page.
    ASSERT_TRUE(doc.Attach(w.Self().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("二页"));
    EXPECT_EQ(doc.WindowHandle(), w["超文本浏览框2"].Handle());
    // A document given is used as it is.
    PageDocument other;
    PageObject given = doc.Document();
    EXPECT_TRUE(other.Attach(42, &given));
    EXPECT_EQ(other.WindowHandle(), 42);
    EXPECT_EQ(other.ReadInnerHtml(T("class=J_TItems")), T("二页"));
}

TEST_F(PageTest, AnElementOfAPageThatWasLeftReadsEmptyAndTheNextReadTakesTheNewPage) {
    PageDocument doc;
    ASSERT_TRUE(AttachToMainPage(doc));
    PageObject item;
    ASSERT_TRUE(doc.FindElement(T("class=J_TItems"), item));
    EXPECT_EQ(doc.ElementProperty(item, T("className")), T("J_TItems clearfix"));
    Open("/second.html");
    CheckStaleDocument(doc, item);
    // A write to the old page's element changes nothing.
    EXPECT_EQ(doc.ElementProperty(item, T("innerHTML"), T("x")), Text());
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("二页"));
}

TEST_F(PageTest, TheElementListIsHeldUntilTheNextAttachOrWithTheNoCacheFlagNot) {
    PageDocument doc;
    ASSERT_TRUE(AttachToMainPage(doc));
    PageObject item;
    ASSERT_TRUE(doc.FindElement(T("class=J_TItems"), item));
    // A write of the program's own is read back at once, without a new attach.
    EXPECT_EQ(doc.ElementProperty(item, T("innerHTML"), T("<b>新</b>")), Text());
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("<b>新</b>"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("<b>新</b>"));
    // With the no-cache flag every search takes the page anew.
    ASSERT_TRUE(doc.Attach(Viewer().Handle(), nullptr, 1));
    ASSERT_TRUE(doc.FindElement(T("class=J_TItems"), item));
    doc.ElementProperty(item, T("className"), T("renamed"));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("two"));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=renamed")), T("<b>新</b>"));
}

TEST_F(PageTest, PropertiesReadAndWrittenOnTheLivePage) {
    PageDocument doc;
    ASSERT_TRUE(AttachToMainPage(doc));
    PageObject e;
    ASSERT_TRUE(doc.FindElement(T("id=main"), e));
    EXPECT_EQ(doc.ElementProperty(e, T("TITLE")), T("abc"));
    EXPECT_EQ(doc.ElementProperty(e, T("tagName")), T("DIV"));
    EXPECT_EQ(doc.ElementProperty(e, T("outerHTML")), T("<div id=\"main\" title=\"abc\">main</div>"));
    EXPECT_EQ(doc.ElementProperty(e, T("nothing")), Text());
    EXPECT_EQ(doc.ElementProperty(e, T("title"), T("新标题")), Text());
    EXPECT_EQ(doc.ElementProperty(e, T("innerText"), T("a<b")), Text());
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    ASSERT_TRUE(doc.FindElement(T("id=main"), e));
    EXPECT_EQ(doc.ElementProperty(e, T("outerHTML")), T("<div id=\"main\" title=\"新标题\">a&lt;b</div>"));
    // A frame's element is written in its own document.
    ASSERT_TRUE(doc.FindElement(T("class=deep"), e));
    doc.ElementProperty(e, T("innerHTML"), T("<i>深</i>"));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=deep")), T("<i>深</i>"));
}

TEST_F(PageTest, AttachWithHandleZeroTakesTheFirstBrowserBoxOfTheProgramsWindows) {
    Serve(QueryFixturePages(kOtherBase));
    PageDocument doc;
    EXPECT_FALSE(doc.Attach(0)) << "no browser box has been given a page";
    w["超文本浏览框2"].SetAddress(T(std::string(kBase) + "/second.html"));
    ASSERT_TRUE(doc.Attach(0));
    EXPECT_EQ(doc.WindowHandle(), w["超文本浏览框2"].Handle());
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("二页"));
    // The window's first box given a page comes first.
    Open("/main.html");
    ASSERT_TRUE(doc.Attach(0));
    EXPECT_EQ(doc.WindowHandle(), Viewer().Handle());
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("one"));
}

TEST_F(PageTest, ALinksHrefIsTheAddressItLeadsTo) {
    Serve({{"/dir/links.html?v=1",
            R"(<html><body><a id="r" href="x.html">r</a><a id="p" href="/p.html">p</a>)"
            R"(<a id="q" href="?q=1">q</a><a id="h" href="#top">h</a><a id="d" href=" ../up/./z.html#f ">d</a>)"
            R"(<a id="s" href="//other.example/s">s</a><a id="m" href="mailto:a@b">m</a>)"
            R"(<a id="e" href="">e</a><a id="n">n</a><area id="ar" href="y.html"></body></html>)"},
           {"/based.html", R"(<html><head><base href="/base/"></head><body><a id="k" href="k.html">k</a></body></html>)"}});
    Open("/dir/links.html?v=1");
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    const std::string at = std::string(kBase) + "/dir/";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"r", at + "x.html"},
        {"p", std::string(kBase) + "/p.html"},
        {"q", at + "links.html?q=1"},
        {"h", at + "links.html?v=1#top"},
        {"d", std::string(kBase) + "/up/z.html#f"},
        {"s", "http://other.example/s"},
        {"m", "mailto:a@b"},
        {"e", at + "links.html?v=1"},
        {"n", ""},
        {"ar", at + "y.html"},
    };
    for (const auto& [id, href] : cases) {
        PageObject e;
        ASSERT_TRUE(doc.FindElement(T(std::string("id=") + id), e)) << id;
        EXPECT_EQ(doc.ElementProperty(e, T("href")), T(href)) << id;
    }
    // Matched by that address; the markup keeps the attribute as written.
    EXPECT_EQ(doc.CountMatches(T("href=127.0.0.1:8123/dir/x"), T("a")), 1);
    EXPECT_EQ(doc.LinkHtml(T("href=/UP/z")), T("d"));
    const Text markup = doc.OuterHtml(doc.FindNamedElement(T("r"), T("a"), 0));
    EXPECT_GT(FindText(markup, T("x.html")), 0);
    EXPECT_EQ(FindText(markup, T("127.0.0.1")), -1) << markup.ToUtf8();
    Open("/based.html");
    PageObject k;
    ASSERT_TRUE(doc.FindElement(T("id=k"), k));
    EXPECT_EQ(doc.ElementProperty(k, T("href")), T(std::string(kBase) + "/base/k.html")) << "from the base element";
}

TEST_F(PageTest, FramesNestedTwoDeepAndDeeper) {
    // The page, its frame, that frame's frame and a frame inside that one again.
    Serve({{"/deep.html", "<html><body><p>m</p><iframe src=\"/l1.html\"></iframe></body></html>"},
           {"/l1.html", "<html><body><p>a</p><iframe src=\"/l2.html\"></iframe></body></html>"},
           {"/l2.html", "<html><body><p>b</p><iframe src=\"/l3.html\"></iframe></body></html>"},
           {"/l3.html", "<html><body><p>c</p></body></html>"}});
    Open("/deep.html");
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    std::vector<PageObject> docs;
    ASSERT_EQ(doc.Documents(docs), 4);
    std::string order;
    for (const PageObject& d : docs) order += doc.ElementProperty(d, T("url")).ToUtf8().substr(std::string(kBase).size()) + " ";
    EXPECT_EQ(order, "/deep.html /l3.html /l2.html /l1.html ") << "the innermost frames first";
    // Each document gives its own elements and those of every frame below it: the frame two
    // deep (b) three times, the one three deep (c) four times.
    std::vector<PageObject> ps;
    ASSERT_EQ(doc.ElementsByTag(T("p"), ps), 10);
    std::string texts;
    for (const PageObject& p : ps) texts += doc.ElementProperty(p, T("innerText")).ToUtf8();
    EXPECT_EQ(texts, "mabccbcabc");
    EXPECT_EQ(doc.ReadInnerHtml(T("p[4]")), T("c"));
    EXPECT_GT(FindText(doc.DocumentHtml(3), T(">b<")), 0) << "the third document is the frame two deep";
    EXPECT_EQ(FindText(doc.DocumentHtml(3), T(">a<")), -1);
    // A write in the frame two deep is read back through the page.
    PageObject b;
    ASSERT_TRUE(doc.FindElement(T("p[2]"), b));
    EXPECT_TRUE(doc.SetInnerText(T("p[2]"), T("乙")));
    EXPECT_EQ(doc.ElementProperty(b, T("innerText")), T("乙"));
    EXPECT_EQ(doc.CountMatches(T("?innertext=乙"), T("p")), 3);
    collect::PageScroller scroller;
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    EXPECT_EQ(scroller.CountFrames(), 4);
}

TEST_F(PageTest, NamedLookupsAndTheirPositions) {
    Serve({{"/named.html",
            "<html><body><input name=\"q\" value=\"1\"><input name=\"q\" value=\"2\"><select name=\"s\"></select>"
            "<a id=\"x\" href=\"/p?a=1\">link</a></body></html>"}});
    Open("/named.html");
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    PageObject e;
    ASSERT_TRUE(doc.FindElement(T("name=q[1]"), e));
    EXPECT_EQ(doc.ElementProperty(e, T("value")), T("2"));
    ASSERT_TRUE(doc.FindElement(T("name=q"), e, T("input")));
    EXPECT_EQ(doc.ElementProperty(e, T("value")), T("1"));
    EXPECT_FALSE(doc.FindNamedElement(T("s"), T("select"), 0).empty());
    EXPECT_TRUE(doc.FindNamedElement(T("none"), T("*"), 0).empty());
    EXPECT_EQ(doc.ReadInnerHtml(T("href=P?A=")), T("link"));
    EXPECT_EQ(doc.ReadInnerHtml(T("id=x"), T("a")), T("link"));
    EXPECT_EQ(doc.ReadInnerHtml(T("id=x"), T("div")), Text());
}

}  // namespace
}  // namespace vornel::test

namespace vornel::test {
namespace {

TEST_F(PageTest, AWorkerThreadReadsThePageThroughTheUiThread) {
    Serve({{"/search.htm", kTaobaoPage}});
    Open("/search.htm");
    collect::PageDocument doc;
    Text grid;
    bool attached = false;
    ASSERT_TRUE(ui::StartThread([&, handle = Viewer().Handle()] {
        attached = doc.Attach(handle);
        grid = doc.ReadInnerHtml(T("class=pagination"));
    }));
    ASSERT_TRUE(driver.JoinWorkers());
    EXPECT_TRUE(attached);
    EXPECT_EQ(grid, T(kTaobaoPagerHtml));
}

}  // namespace
}  // namespace vornel::test
