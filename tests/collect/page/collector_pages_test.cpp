// The collectors' patterns over shop pages read through the page document: a Tmall-like
// search page (no declared mode: the legacy form) and a Taobao-like one (IE=edge: the
// standard form); the Tmall page walk on the virtual clock with its scrolls.
#include "page_test_support.h"
#include "platform/regex/regex.h"

namespace vornel::test {
namespace {

using collect::PageDocument;
using collect::PageScroller;

std::vector<std::string> Groups(const Text& pattern, const Text& subject, int group) {
    RegexMatcher m;
    EXPECT_TRUE(m.Execute(pattern, subject));
    std::vector<std::string> out;
    for (int i = 1; i <= m.MatchCount(); ++i) out.push_back(m.SubMatchText(i, group).ToUtf8());
    return out;
}

TEST_F(PageTest, TheTmallPatternsMatchALegacyModeSearchPage) {
    Serve({{"/search.htm", kTmallPage}});
    Open("/search.htm");
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    const Text filter = doc.ReadInnerHtml(T("class=filter clearfix J_TFilter"));
    EXPECT_EQ(filter, T(kTmallFilterHtml));
    EXPECT_EQ(Groups(T("<b class=ui-page-s-len>1/(.*?)</b>"), filter, 1), (std::vector<std::string>{"2"}));
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    const Text items = doc.ReadInnerHtml(T("class=J_TItems"));
    EXPECT_EQ(Groups(T("data-id=\"(.*?)\""), items, 1), (std::vector<std::string>{"1001", "1002"}));
    const Text picture = T("IMG alt=(.*?) src=\"(.*?)\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\">");
    EXPECT_EQ(Groups(picture, items, 1), (std::vector<std::string>{"春季新款连衣裙", "纯棉T恤"}));
    EXPECT_EQ(Groups(picture, items, 2), (std::vector<std::string>{"//img.example.com/bao/a1.jpg_430x430q90.jpg",
                                                                   "//img.example.com/bao/a2.jpg_430x430q90.jpg"}));
    EXPECT_EQ(Groups(T("<SPAN class=c-price>(.*?)</SPAN>"), items, 1), (std::vector<std::string>{"199.00 ", "59.00 "}));
    EXPECT_EQ(Groups(T("<SPAN class=sale-num>(.*?)</SPAN>"), items, 1), (std::vector<std::string>{"35", "120"}));
    // The Taobao patterns read quoted markup and find nothing here.
    EXPECT_TRUE(Groups(T("<span class=\"c-price\">(.*?)</span>"), items, 1).empty());
}

TEST_F(PageTest, TheTaobaoPatternsMatchAStandardModeSearchPage) {
    Serve({{"/search.htm", kTaobaoPage}});
    Open("/search.htm");
    PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(doc.ReadInnerHtml(T("class=pagination")), T(kTaobaoPagerHtml));
    const Text grid = doc.ReadInnerHtml(T("class=shop-hesper-bd grid"));
    EXPECT_EQ(Groups(T("<span class=\"page-info\">1/(.*?)</span>"), grid, 1), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Groups(T("data-id=\"(.*?)\">"), grid, 1), (std::vector<std::string>{"2001", "2002"}));
    const Text picture = T("<img alt=\"(.*?)\" src=\"(.*?)\">");
    EXPECT_EQ(Groups(picture, grid, 1), (std::vector<std::string>{"真皮钱包", "帆布包"}));
    EXPECT_EQ(Groups(picture, grid, 2), (std::vector<std::string>{"//img.example.com/bao/b1.jpg_240x240.jpg",
                                                                  "//img.example.com/bao/b2.jpg_240x240.jpg"}));
    EXPECT_EQ(Groups(T("<span class=\"c-price\">(.*?)</span>"), grid, 1), (std::vector<std::string>{"88.00 ", "39.90 "}));
    EXPECT_EQ(Groups(T("<span class=\"sale-num\">(.*?)</span>"), grid, 1), (std::vector<std::string>{"7", "1024"}));
}

// The walk of one Tmall search page, as the collector runs it on the UI thread, on the
// virtual clock: attach, wait, scroll 25 steps down and 20 up, read the items.
TEST_F(PageTest, ATmallPageWalkScrollsWithinThePageAndReadsItsItems) {
    headless::HeadlessBackend::Page page;
    page.html = T(kTmallPage);
    page.maxScrollTop = 8000;
    driver.backend().ServePage(T(std::string(kBase) + "/search.htm?pageNo=1"), page);
    PageDocument doc;
    PageScroller scroller;
    const std::int64_t start = ui::GetUptimeMs();
    driver.backend().At(start + 1000, [this] { ui::input::Click(w["按钮1"]); });
    Viewer().SetAddress(T(std::string(kBase) + "/search.htm?pageNo=1"));
    ui::WaitWithMessagePump(2000);
    EXPECT_EQ(ui::GetUptimeMs() - start, 2000);
    EXPECT_EQ(clicks, (std::vector<std::int64_t>{start + 1000})) << "a click is handled inside the wait";
    EXPECT_TRUE(scroller.Attach(Viewer().Handle()));
    ui::DelayWithEvents(3000);
    for (int k = 1; k <= 25; ++k) {
        ui::DelayWithEvents(600);
        scroller.Scroll(10 + 50 * k, 0);
    }
    EXPECT_EQ(scroller.ScrollTop(), 8000) << "16,500 pixels down, clamped to the page";
    for (int k = 0; k < 20; ++k) scroller.Scroll(-80, 0);
    EXPECT_EQ(scroller.ScrollTop(), 6400);
    ui::DelayWithEvents(2000);
    EXPECT_EQ(ui::GetUptimeMs() - start, 2000 + 3000 + 25 * 600 + 2000);
    const auto& scrolls = driver.backend().scrolls();
    ASSERT_EQ(scrolls.size(), 45u);
    EXPECT_EQ(scrolls[0].delta, 60);
    EXPECT_EQ(scrolls[0].position.y, 60);
    EXPECT_EQ(scrolls[24].delta, 1260);
    EXPECT_EQ(scrolls[44].delta, -80);
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    EXPECT_EQ(Groups(T("data-id=\"(.*?)\""), doc.ReadInnerHtml(T("class=J_TItems")), 1),
              (std::vector<std::string>{"1001", "1002"}));
}

TEST_F(PageTest, TheScrollerMovesTheRootWithinItsRangeAndNothingElse) {
    headless::HeadlessBackend::Page page;
    page.html = T("<html><body>x</body></html>");
    page.maxScrollLeft = 300;
    page.maxScrollTop = 1000;
    driver.backend().ServePage(T(std::string(kBase) + "/p.html"), page);
    PageScroller scroller;
    scroller.Scroll(100, 0);  // before any attach: nothing
    EXPECT_TRUE(driver.backend().scrolls().empty());
    EXPECT_FALSE(scroller.Attach(987654)) << "no window of the program";
    EXPECT_EQ(scroller.WindowHandle(), 0);
    EXPECT_FALSE(scroller.Attach(Viewer().Handle())) << "no page yet";
    Open("/p.html");
    ASSERT_TRUE(scroller.Attach(w.Self().Handle())) << "the window's browser box";
    EXPECT_EQ(scroller.FindBrowserPane(w.Self().Handle()), Viewer().Handle());
    scroller.Scroll(230, 0);
    scroller.Scroll(9999, 1);
    EXPECT_EQ(scroller.ScrollTop(), 230);
    EXPECT_EQ(scroller.ScrollLeft(), 300);
    scroller.Scroll(-80 * 5, 0);
    EXPECT_EQ(scroller.ScrollTop(), 0);
    scroller.Scroll(50, 2);  // no such direction
    EXPECT_EQ(driver.backend().scrolls().size(), 3u);
    // A window without a browser box keeps the page held before.
    EXPECT_TRUE(scroller.Attach(w["按钮1"].Handle()));
    EXPECT_EQ(scroller.WindowHandle(), w["按钮1"].Handle());
    // The browser leaves the page: the scroller does nothing until it attaches again.
    Open("/p.html");
    scroller.Scroll(10, 0);
    EXPECT_EQ(driver.backend().scrolls().size(), 3u);
    ASSERT_TRUE(scroller.Attach(Viewer().Handle()));
    scroller.Scroll(10, 0);
    EXPECT_EQ(scroller.ScrollTop(), 10);
    scroller.ReleaseDocument();
    EXPECT_TRUE(scroller.GetDocument().empty());
}

}  // namespace
}  // namespace vornel::test
