// The Tmall collector headless, on the virtual clock: the walk over two search pages in
// legacy markup with its scroll sequence, overlay and notice; saving; the manual collection;
// the cell editor; the row click's pick file.
#include "collector_test_support.h"

namespace vornel::test {
namespace {

using Table = std::vector<std::vector<std::string>>;

std::string Item(const std::string& id, const std::string& title, const std::string& price, const std::string& sales) {
    return "<dl class=\"item\" data-id=\"" + id + "\"><dt class=\"photo\"><a href=\"//x/item.htm?id=" + id +
           "\"><img alt=\"" + title + "\" src=\"//127.0.0.1:9/" + id +
           ".jpg_430x430q90.jpg\" _ks_lazy_width=\"1\" _ks_lazy_height=\"1\"></a></dt>"
           "<dd class=\"detail\"><span class=\"c-price\">" + price + "</span><span class=\"sale-num\">" + sales +
           "</span></dd></dl>";
}

// No declared document mode: the page reads back in the legacy form.
std::string SearchPage(const std::string& items) {
    return "<!DOCTYPE html><html><head><title>天猫店铺</title></head><body>"
           "<div class=\"filter clearfix J_TFilter\"><p class=\"ui-page-s\"><b class=\"ui-page-s-len\">1/2</b></p></div>"
           "<div class=\"J_TItems\">" + items + "</div></body></html>";
}

class TmallCollectorTest : public CollectorTest {
protected:
    void SetUp() override {
        w = driver.Load(collect::kTmallItemCollector);
        ASSERT_TRUE(w.IsCreated());
    }
    ui::ControlRef List() { return w["超级列表框1"]; }
    void FiveRows() {
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            AddRow(List(), {n, "300" + n, "https://detail.tmall.com/item.htm?id=300" + n, "标题" + n,
                            "https://127.0.0.1:9/p" + n + ".jpg_430x430q90.jpg_430x430q90.jpg", "1" + n, "2" + n});
        }
    }

    ui::WindowRef w;
};

TEST_F(TmallCollectorTest, AWalkScrollsEveryPageDownAndUpThenShowsTheNotice) {
    const Text shop = T(kShop);
    Serve(collect::TmallShopAddress(shop), SearchPage(""));
    Serve(collect::TmallResultPageAddress(shop, 1), SearchPage(Item("3001", "春季连衣裙", "199.00 ", "35") +
                                                               Item("3002", "纯棉T恤", "59.00 ", "120")));
    Serve(collect::TmallResultPageAddress(shop, 2), SearchPage(Item("3003", "牛仔短裤", "89.00 ", "8")));
    w["编辑框2"].SetText(shop);
    EXPECT_EQ(driver.backend().navigations().back().address.ToUtf8(), std::string(kShop) + "/search.htm?");

    bool overlayOnTop = false, overlayAtNotice = true;
    driver.At(1000, [&] {
        const ui::WindowRef overlay = ui::FindWindow(collect::kBusyOverlay);
        overlayOnTop = overlay.IsCreated() && overlay.Self().Get("AlwaysOnTop").AsBool();
    });
    driver.WhenModal(kCollectedNotice, [&](const ui::WindowRef&) {
        driver.ProcessEvents();
        overlayAtNotice = ui::IsCreated(collect::kBusyOverlay);
    });
    const std::size_t navigations = driver.backend().navigations().size();
    const std::int64_t t0 = driver.Now();
    ASSERT_TRUE(driver.Click(w["按钮3"]));  // the walk runs inside the click
    EXPECT_TRUE(overlayOnTop);
    EXPECT_FALSE(overlayAtNotice);
    EXPECT_FALSE(ui::IsCreated(collect::kBusyOverlay));
    EXPECT_EQ(driver.backend().modalLoads(), std::vector<std::string>{kCollectedNotice});
    // Per page 2 + 3 + 25 x 0.6 + 2 s, and 100 ms per item.
    EXPECT_EQ(driver.Now() - t0, 2 * 22000 + 3 * 100);

    const auto& nav = driver.backend().navigations();
    ASSERT_EQ(nav.size(), navigations + 2);
    EXPECT_EQ(nav[navigations].address.ToUtf8(), std::string(kShop) + "/search.htm?pageNo=1");
    EXPECT_EQ(nav[navigations + 1].address.ToUtf8(), std::string(kShop) + "/search.htm?pageNo=2");
    std::vector<int> expected;
    for (int page = 0; page < 2; ++page) {
        for (int k = 1; k <= 25; ++k) expected.push_back(10 + 50 * k);
        for (int k = 0; k < 20; ++k) expected.push_back(-80);
    }
    std::vector<int> deltas;
    for (const auto& s : driver.backend().scrolls()) deltas.push_back(s.delta);
    EXPECT_EQ(deltas, expected);
    EXPECT_EQ(driver.backend().scrolls()[44].position.y, 16500 - 1600);

    EXPECT_EQ(w.Self().Text().ToUtf8(), "数据采集完成");
    EXPECT_EQ(RowsOf(List()), (Table{
        {"1", "3001", "https://detail.tmall.com/item.htm?id=3001", "春季连衣裙", "https://127.0.0.1:9/3001.jpg_430x430q90.jpg", "199.00 ", "35"},
        {"2", "3002", "https://detail.tmall.com/item.htm?id=3002", "纯棉T恤", "https://127.0.0.1:9/3002.jpg_430x430q90.jpg", "59.00 ", "120"},
        {"3", "3003", "https://detail.tmall.com/item.htm?id=3003", "牛仔短裤", "https://127.0.0.1:9/3003.jpg_430x430q90.jpg", "89.00 ", "8"},
    }));
    EXPECT_FALSE(FileExists(collect::TmallCollectedItemsFile()));  // the walk saves nothing

    ASSERT_TRUE(driver.Click(w["按钮1"]));  // "保存数据"
    EXPECT_EQ(FileUtf8(collect::TmallCollectedItemsFile()),
              "[宝贝数据]\r\n"
              "1=3001|https://detail.tmall.com/item.htm?id=3001|春季连衣裙|https://127.0.0.1:9/3001.jpg_430x430q90.jpg|199.00 |35\r\n"
              "2=3002|https://detail.tmall.com/item.htm?id=3002|纯棉T恤|https://127.0.0.1:9/3002.jpg_430x430q90.jpg|59.00 |120\r\n"
              "3=3003|https://detail.tmall.com/item.htm?id=3003|牛仔短裤|https://127.0.0.1:9/3003.jpg_430x430q90.jpg|89.00 |8\r\n");
}

TEST_F(TmallCollectorTest, WithoutAPageCountTheNoticeStillComes) {
    ASSERT_TRUE(driver.Click(w["按钮3"]));
    EXPECT_EQ(w.Self().Text().ToUtf8(), "数据采集完成");
    EXPECT_EQ(driver.backend().modalLoads(), std::vector<std::string>{kCollectedNotice});
    EXPECT_TRUE(driver.backend().scrolls().empty());
    driver.ProcessEvents();
    EXPECT_FALSE(ui::IsCreated(collect::kBusyOverlay));
}

TEST_F(TmallCollectorTest, ClosingDuringAWalkEndsItWithoutNoticeAndManualCollectionWaits) {
    const Text shop = T(kShop);
    Serve(collect::TmallShopAddress(shop), SearchPage(""));
    Serve(collect::TmallResultPageAddress(shop, 1), SearchPage(Item("3001", "春季连衣裙", "199.00 ", "35")));
    w["编辑框2"].SetText(shop);
    driver.At(1000, [&] {
        driver.Click(w["按钮6"]);  // "手动采集" while the walk runs: ignored
        driver.Click(w["按钮3"]);  // a second walk: ignored
    });
    driver.At(8000, [&] { driver.Close(w); });
    ASSERT_TRUE(driver.Click(w["按钮3"]));
    EXPECT_TRUE(driver.backend().modalLoads().empty());
    EXPECT_LT(driver.backend().scrolls().size(), 25u);
    driver.ProcessEvents();
    EXPECT_FALSE(ui::IsCreated(collect::kBusyOverlay));
}

TEST_F(TmallCollectorTest, ManualCollectionReadsOneItemFromAnItemPage) {
    const Text item = T("http://127.0.0.1:8124/item.htm?id=5001");
    Serve(item,
          "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"></head><body>"
          "<div class=\"tm-clear\"><img id=\"J_ImgBooth\" alt=\"羊绒大衣\" src=\"//127.0.0.1:9/c1.jpg_430x430q90.jpg\" "
          "data-haszoom=\"700\"><ul><li><span class=\"tm-label\">月销量</span><span class=\"tm-count\">321</span></li></ul>"
          "<p>{\"reservePrice\":\"599.00\",\"isSupportTryBeforeBuy\":false,\"itemId\":\"5001\"}</p></div></body></html>");
    w["超文本浏览框1"].SetAddress(item);
    ASSERT_TRUE(driver.Click(w["按钮6"]));
    EXPECT_EQ(RowsOf(List()), (Table{{"1", "5001", "http://detail.tmall.com/item.htm?id=5001", "羊绒大衣",
                                   "http://127.0.0.1:9/c1.jpg_430x430q90.jpg", "599.00", "321"}}));
    // A page that is no item page: a row with its number only.
    const Text other = T("http://127.0.0.1:8124/other.htm");
    Serve(other, "<!DOCTYPE html><html><body><div class=\"tm-clear\">别的页面</div></body></html>");
    w["超文本浏览框1"].SetAddress(other);
    ASSERT_TRUE(driver.Click(w["按钮6"]));
    EXPECT_EQ(RowsOf(List())[1], (std::vector<std::string>{"2", "", "", "", "", "", ""}));
}

TEST_F(TmallCollectorTest, TheCellEditorEditsColumnThreeOfRowFive) {
    FiveRows();
    const ui::ControlRef editor = w["编辑框3"];
    EXPECT_EQ(editor.Height(), 20);
    // Headless list geometry: a 20-pixel header, 18-pixel rows, columns 40, 100, 100, 100, ...
    ASSERT_TRUE(driver.DoubleClickListAt(List(), 250, 20 + 4 * 18 + 5));
    EXPECT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Top(), 65 + 20 + 4 * 18 + 1);
    EXPECT_EQ(editor.Left(), 40 + 100 + 100);
    EXPECT_EQ(editor.Width(), 100);
    EXPECT_EQ(editor.Text().ToUtf8(), "标题5");
    EXPECT_EQ(editor.SelectionStart(), 0);
    EXPECT_EQ(editor.SelectionLength(), editor.Text().length());
    EXPECT_TRUE(List().RedrawLocked());
    editor.SetText(T("新标题"));
    ASSERT_TRUE(driver.PressKey(editor, 13));
    EXPECT_EQ(List().Cell(4, 3).ToUtf8(), "新标题");
    EXPECT_FALSE(editor.Visible());
    EXPECT_FALSE(List().RedrawLocked());
    // The edited cell is what a click writes; both picture suffixes go.
    ASSERT_TRUE(driver.ClickRow(List(), 4));
    EXPECT_EQ(FileUtf8(TmallItemPickFile()),
              "新标题\r\nhttps://detail.tmall.com/item.htm?id=3005\r\nhttps://127.0.0.1:9/p5.jpg\r\n3005\r\n15\r\n25");
    // Below the last row: no editor.
    ASSERT_TRUE(driver.DoubleClickListAt(List(), 250, 20 + 5 * 18 + 5));
    EXPECT_FALSE(editor.Visible());
    driver.Settle();
}

// Loading stops at the first missing key and skips values that do not split into six: an
// empty last value ("...|9|") loses its piece to the split, a "|" in a value adds one.
TEST_F(TmallCollectorTest, TheSavedListLoadsUpToTheFirstMissingKey) {
    driver.Close(w);
    ASSERT_TRUE(MakeDirectory(collect::CollectedItemsFolder()));
    WriteFileBytes(collect::TmallCollectedItemsFile(),
                   T("[宝贝数据]\r\n1=1|l|t|p|9|8\r\n2=2|l|t|p|9|\r\n3=3|l|t|p|9|8|x\r\n4=4|l|t|p|9|8\r\n"
                     "6=6|l|t|p|9|8\r\n").bytes());
    w = driver.Load(collect::kTmallItemCollector);
    EXPECT_EQ(RowsOf(List()), (Table{{"1", "1", "l", "t", "p", "9", "8"}, {"4", "4", "l", "t", "p", "9", "8"}}));
}

TEST_F(TmallCollectorTest, AnEditedKeyThatRepeatsAnotherKeepsTheLaterRow) {
    FiveRows();
    List().SetCell(1, 0, T("1"));
    ASSERT_TRUE(collect::SaveCollectedItems(List(), collect::TmallCollectedItemsFile()));
    const std::string file = FileUtf8(collect::TmallCollectedItemsFile());
    EXPECT_EQ(file.find("1=3001|"), std::string::npos);
    EXPECT_NE(file.find("1=3002|"), std::string::npos);
    EXPECT_EQ(file.find("2=3002|"), std::string::npos);
    // Clearing removes the rows and the file.
    ASSERT_TRUE(driver.Click(w["按钮2"]));
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_FALSE(FileExists(collect::TmallCollectedItemsFile()));
    ASSERT_TRUE(driver.Click(w["选择框1"]));
    EXPECT_EQ(w.Self().Width(), 1400);
}

}  // namespace
}  // namespace vornel::test
