// The Taobao collector headless, on the virtual clock: the walk over a shop of three result
// pages on its worker, the saved INI bytes, a second walk, a shop page without the grid,
// the row click's pick file, find, the double-clicks and clearing.
#include "collector_test_support.h"

namespace vornel::test {
namespace {

using Table = std::vector<std::vector<std::string>>;

std::string Item(const std::string& id, const std::string& title, const std::string& picture,
                 const std::string& price, const std::string& sales) {
    std::string html = "<dl class=\"item \" data-id=\"" + id + "\"><dt class=\"photo\"><a href=\"//x/item.htm?id=" +
                       id + "\"><img alt=\"" + title + "\" src=\"" + picture + "\"></a></dt><dd class=\"detail\">";
    if (!price.empty()) html += "<div class=\"attribute\"><span class=\"c-price\">" + price + "</span></div>";
    return html + "<div class=\"sale-area\"><span class=\"sale-num\">" + sales + "</span></div></dd></dl>";
}

std::string ShopPage(const std::string& grid) {
    return "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\">"
           "<title>店铺</title></head><body><div class=\"head\">店铺首页</div>" +
           grid + "</body></html>";
}

std::string Grid(const std::string& items) {
    return "<div class=\"shop-hesper-bd grid\"><div class=\"pagination\"><span class=\"page-info\">1/3</span></div>" +
           items + "</div>";
}

class TaobaoCollectorTest : public CollectorTest {
protected:
    void SetUp() override {
        w = driver.Load(collect::kTaobaoItemCollector);
        ASSERT_TRUE(w.IsCreated());
    }
    // The shop of three result pages: a price missing on page 2, a title with "|" on page 3.
    void ServeShop() {
        const Text shop = T(kShop);
        Serve(collect::TaobaoShopAddress(shop), ShopPage(Grid("")));
        Serve(collect::TaobaoResultPageAddress(shop, 1),
              ShopPage(Grid(Item("2001", "真皮钱包", "//127.0.0.1:9/b1.jpg_240x240.jpg", "88.00", "7") +
                            Item("2002", "帆布包", "//127.0.0.1:9/b2.jpg_180x180.png", "39.90", "1024"))));
        Serve(collect::TaobaoResultPageAddress(shop, 2),
              ShopPage(Grid(Item("2003", "羊毛围巾", "//127.0.0.1:9/b3.jpg", "", "15") +
                            Item("2004", "棉麻围裙", "//127.0.0.1:9/b4.jpg", "25.00", "3"))));
        Serve(collect::TaobaoResultPageAddress(shop, 3),
              ShopPage(Grid(Item("2005", "礼盒|套装", "//127.0.0.1:9/b5.jpg", "120.00", "9"))));
    }
    void EnterShop() {
        w["编辑框2"].SetText(T(kShop));  // navigates, and waits 5 s with the buttons disabled
    }
    ui::ControlRef List() { return w["超级列表框1"]; }

    ui::WindowRef w;
};

const Table& ShopRows() {
    static const Table rows = {
        {"1", "2001", "https://item.taobao.com/item.htm?id=2001", "真皮钱包", "https://127.0.0.1:9/b1.jpg_240x240.jpg", "88.00", "7"},
        {"2", "2002", "https://item.taobao.com/item.htm?id=2002", "帆布包", "https://127.0.0.1:9/b2.jpg_180x180.png", "39.90", "1024"},
        // The missing price of 2003 shifts the next price up: pairing is by match index.
        {"3", "2003", "https://item.taobao.com/item.htm?id=2003", "羊毛围巾", "https://127.0.0.1:9/b3.jpg", "25.00", "15"},
        {"4", "2004", "https://item.taobao.com/item.htm?id=2004", "棉麻围裙", "https://127.0.0.1:9/b4.jpg", "", "3"},
        {"5", "2005", "https://item.taobao.com/item.htm?id=2005", "礼盒|套装", "https://127.0.0.1:9/b5.jpg", "120.00", "9"},
    };
    return rows;
}

TEST_F(TaobaoCollectorTest, TheShopAddressNavigatesAndDisablesTheButtonsForFiveSeconds) {
    std::vector<bool> during;
    driver.At(4900, [&] {
        for (const char* b : {"按钮1", "按钮2", "按钮3"}) during.push_back(w[b].Enabled());
    });
    const std::int64_t start = driver.Now();
    EnterShop();
    EXPECT_EQ(driver.Now() - start, 5000);
    EXPECT_EQ(during, (std::vector<bool>{false, false, false}));
    for (const char* b : {"按钮1", "按钮2", "按钮3"}) EXPECT_TRUE(w[b].Enabled()) << b;
    ASSERT_FALSE(driver.backend().navigations().empty());
    EXPECT_EQ(driver.backend().navigations().back().address.ToUtf8(),
              std::string(kShop) + "/search.htm?spm=a1z10.3-c-s.w4002-20468197361.1&search=y");
}

TEST_F(TaobaoCollectorTest, AWalkCollectsEveryPageOnItsWorkerAndSavesTheList) {
    ServeShop();
    EnterShop();
    const std::int64_t t0 = driver.Now();
    std::vector<std::string> titles;
    // Page 1 is read 2 s after its navigation; each item takes 2 x 50 ms.
    for (std::int64_t at : {2080, 4280, 6480})
        driver.At(at, [&] { titles.push_back(w.Self().Text().ToUtf8()); });
    ASSERT_TRUE(driver.Click(w["按钮1"]));
    EXPECT_EQ(driver.Now(), t0);  // part two runs on the worker
    ASSERT_TRUE(driver.JoinWorkers());
    EXPECT_EQ(titles, (std::vector<std::string>{"正在采集第1页", "正在采集第2页", "正在采集第3页"}));
    EXPECT_EQ(w.Self().Text().ToUtf8(), "宝贝数据采集完成");
    EXPECT_EQ(RowsOf(List()), ShopRows());
    const std::string base = std::string(kShop) +
                             "/search.htm?spm=a1z10.3-c-s.w4002-20468197361.1&_ksTS=1766700000000_215&callback=jsonp215"
                             "&mid=w-20468197361-0&wid=20468197361&path=%2Fcategory.htm&search=y&pageNo=";
    const auto& nav = driver.backend().navigations();
    ASSERT_GE(nav.size(), 3u);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(nav[nav.size() - 4 + p].address.ToUtf8(), base + std::to_string(p) + "#anchor");

    const std::string ini =
        "[宝贝数据]\r\n"
        "1=2001|https://item.taobao.com/item.htm?id=2001|真皮钱包|https://127.0.0.1:9/b1.jpg_240x240.jpg|88.00|7\r\n"
        "2=2002|https://item.taobao.com/item.htm?id=2002|帆布包|https://127.0.0.1:9/b2.jpg_180x180.png|39.90|1024\r\n"
        "3=2003|https://item.taobao.com/item.htm?id=2003|羊毛围巾|https://127.0.0.1:9/b3.jpg|25.00|15\r\n"
        "4=2004|https://item.taobao.com/item.htm?id=2004|棉麻围裙|https://127.0.0.1:9/b4.jpg||3\r\n"
        "5=2005|https://item.taobao.com/item.htm?id=2005|礼盒|套装|https://127.0.0.1:9/b5.jpg|120.00|9\r\n";
    EXPECT_EQ(FileUtf8(collect::TaobaoCollectedItemsFile()), ini);

    // A second walk starts at page 1 again and appends the same items.
    ASSERT_TRUE(driver.Click(w["按钮1"]));
    ASSERT_TRUE(driver.JoinWorkers());
    const Table rows = RowsOf(List());
    ASSERT_EQ(rows.size(), 10u);
    for (int r = 5; r < 10; ++r) {
        std::vector<std::string> expected = ShopRows()[r - 5];
        expected[0] = std::to_string(r + 1);
        EXPECT_EQ(rows[r], expected);
    }

    // Reopened, the window shows the rows that split into six pieces: "礼盒|套装" makes row 5
    // split into seven, and the rows after it still load.
    driver.Close(w);
    w = driver.Load(collect::kTaobaoItemCollector);
    const Table loaded = RowsOf(List());
    ASSERT_EQ(loaded.size(), 8u);
    EXPECT_EQ(loaded[3], ShopRows()[3]);
    EXPECT_EQ(loaded[4][0], "6");
    EXPECT_EQ(loaded[4][1], "2001");
}

TEST_F(TaobaoCollectorTest, ASecondPressDuringAWalkIsIgnoredAndClosingEndsTheWalk) {
    ServeShop();
    EnterShop();
    ASSERT_TRUE(driver.Click(w["按钮1"]));
    driver.Advance(2070);  // the first row of page 1 is in
    ASSERT_TRUE(driver.Click(w["按钮1"]));
    driver.Advance(2080);  // page 1 done, page 2 navigated but not read yet
    EXPECT_EQ(List().RowCount(), 2);
    driver.Close(w);
    ASSERT_TRUE(driver.JoinWorkers());
    EXPECT_FALSE(FileExists(collect::TaobaoCollectedItemsFile()));  // no save after a close
}

TEST_F(TaobaoCollectorTest, AShopPageWithoutTheGridEndsTheWalkAtOnce) {
    Serve(collect::TaobaoShopAddress(T(kShop)), ShopPage("<div class=\"other\">店铺装修中</div>"));
    EnterShop();
    const std::size_t navigations = driver.backend().navigations().size();
    ASSERT_TRUE(driver.Click(w["按钮1"]));
    ASSERT_TRUE(driver.JoinWorkers());
    EXPECT_EQ(w.Self().Text().ToUtf8(), "宝贝数据采集完成");
    EXPECT_EQ(driver.backend().navigations().size(), navigations);
    EXPECT_EQ(List().RowCount(), 0);
}

TEST_F(TaobaoCollectorTest, ARowClickWritesTheItemRecordAndADoubleClickTheLink) {
    AddRow(List(), {"1", "2001", "https://item.taobao.com/item.htm?id=2001", "真皮\"钱包\"",
                    "https://127.0.0.1:9/b1.jpg_240x240.jpg_180x180.jpg", "88.00", "7"});
    AddRow(List(), {"2", "2002", "javascript:alert(1)", "帆布包", "https://127.0.0.1:9/x\".jpg", "39.90", "1024"});
    ASSERT_TRUE(driver.ClickRow(List(), 0));
    EXPECT_EQ(FileUtf8(ItemPickFile()),
              "真皮&quot;钱包&quot;\r\nhttps://item.taobao.com/item.htm?id=2001\r\nhttps://127.0.0.1:9/b1.jpg\r\n2001\r\n88.00\r\n7");
    EXPECT_EQ(w["编辑框4"].Text().ToUtf8(), "真皮\"钱包\"");  // the fields show the page's text
    EXPECT_EQ(w["编辑框6"].Text().ToUtf8(), "https://127.0.0.1:9/b1.jpg");  // the list keeps its suffixes
    EXPECT_EQ(List().Cell(0, 4).ToUtf8(), "https://127.0.0.1:9/b1.jpg_240x240.jpg_180x180.jpg");
    // A link or picture that is no plain web address is written empty.
    ASSERT_TRUE(driver.ClickRow(List(), 1));
    EXPECT_EQ(FileUtf8(ItemPickFile()), "帆布包\r\n\r\n\r\n2002\r\n39.90\r\n1024");
    // A click on no row: six empty values.
    ASSERT_TRUE(driver.ClickRow(List(), -1));
    EXPECT_EQ(FileUtf8(ItemPickFile()), "\r\n\r\n\r\n\r\n\r\n");
    for (const char* box : {"编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9"})
        EXPECT_TRUE(w[box].Text().empty()) << box;
    ASSERT_TRUE(driver.DoubleClickRow(List(), 0));
    EXPECT_EQ(FileUtf8(collect::ItemLinkFile()), "https://item.taobao.com/item.htm?id=2001");
    driver.Settle();  // the picture fetches fail quietly
}

// Page text goes into a pick file with '<', '>' and '"' escaped and the page's own entities
// kept; the addresses keep their own rule.
TEST(PickFileText, EscapesWhatCouldOpenATagOrLeaveAnAttribute) {
    const std::pair<const char*, const char*> cases[] = {
        {"夏季新款 连衣裙", "夏季新款 连衣裙"},
        {"<img src=x onerror=alert(5)>", "&lt;img src=x onerror=alert(5)&gt;"},
        {"4\" onmouseover=\"alert(4)", "4&quot; onmouseover=&quot;alert(4)"},
        {"&lt;b&gt; &amp; &quot;", "&lt;b&gt; &amp; &quot;"},  // entities stay; a second pass changes nothing
        {"a&b", "a&b"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(collect::PickFileText(T(in)).ToUtf8(), out) << in;
    // A double-byte character whose trail byte is 0x5C or 0x7C stays whole.
    const Text gbk = Text::FromBytes(std::string_view("\x95\x5c\x95\x7c<", 5));
    EXPECT_EQ(collect::PickFileText(gbk).bytes(), std::string("\x95\x5c\x95\x7c&lt;"));
    EXPECT_EQ(collect::ItemRecordText({T("t<"), T("https://a/?q=\""), T("https://b/p.jpg"), T("1>"), T("\""), T("9")})
                  .ToUtf8(),
              "t&lt;\r\n\r\nhttps://b/p.jpg\r\n1&gt;\r\n&quot;\r\n9");
}

TEST_F(TaobaoCollectorTest, FindWrapsAndSaysWhenNothingIsThere) {
    AddRow(List(), {"1", "2001", "a", "红色毛衣", "p", "1", "2"});
    AddRow(List(), {"2", "2002", "b", "蓝色外套", "p", "1", "2"});
    AddRow(List(), {"3", "2003", "c", "红色围巾", "p", "1", "2"});
    w["编辑框12"].SetText(T("红色"));
    List().SetCurrentItem(2);
    ASSERT_TRUE(driver.Click(w["按钮4"]));
    EXPECT_EQ(List().CurrentItem(), 0);  // wrapped to the top
    ASSERT_TRUE(driver.Click(w["按钮4"]));
    EXPECT_EQ(List().CurrentItem(), 2);
    EXPECT_FALSE(FileExists(ItemPickFile()));  // a search writes no record
    w["编辑框12"].SetText(T("绿色"));
    ASSERT_TRUE(driver.Click(w["按钮4"]));
    EXPECT_EQ(List().CurrentItem(), 2);
    ASSERT_EQ(driver.backend().messageBoxes().size(), 1u);
    EXPECT_EQ(driver.backend().messageBoxes()[0].request.text.ToUtf8(), "没有你要查找的内容");
    EXPECT_EQ(driver.backend().messageBoxes()[0].request.title.ToUtf8(), "信息：");
}

TEST_F(TaobaoCollectorTest, DetailDoubleClicksCopyTheWidthToggleShowsTheBrowserAndClearEmptiesAll) {
    w["编辑框7"].SetText(T("2001"));
    ASSERT_TRUE(driver.DoubleClick(w["编辑框7"]));
    EXPECT_EQ(driver.Clipboard().ToUtf8(), "2001");
    ASSERT_EQ(driver.backend().messageBoxes().size(), 1u);
    EXPECT_EQ(driver.backend().messageBoxes()[0].request.text.ToUtf8(), "代码已自动复制");
    EXPECT_EQ(driver.backend().messageBoxes()[0].request.title.ToUtf8(), "友情提醒");

    ASSERT_TRUE(driver.Click(w["选择框1"]));
    EXPECT_EQ(w.Self().Width(), 1200);
    ASSERT_TRUE(driver.Click(w["选择框1"]));
    EXPECT_EQ(w.Self().Width(), 600);

    AddRow(List(), {"1", "2001", "a", "t", "p", "1", "2"});
    ASSERT_TRUE(collect::SaveCollectedItems(List(), collect::TaobaoCollectedItemsFile()));
    w["编辑框2"].SetText(T(kShop));
    ASSERT_TRUE(driver.Click(w["按钮2"]));
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_TRUE(w["编辑框2"].Text().empty());
    EXPECT_FALSE(FileExists(collect::TaobaoCollectedItemsFile()));
}

}  // namespace
}  // namespace vornel::test
