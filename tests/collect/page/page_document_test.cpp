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
    // The page changes under the held list: the second read still walks the first list.
    EXPECT_EQ(doc.ElementProperty(item, T("innerHTML"), T("<b>新</b>")), Text());
    EXPECT_EQ(doc.ReadInnerHtml(T("class=J_TItems")), T("one"));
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
