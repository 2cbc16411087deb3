// The three new items' data side on the virtual clock (item picks, Save with its 28 keys, Load,
// Clear, the field gestures) and a seller's round from the gallery buttons to the preview page.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "generators/qr_hover_items/item_module_test_support.h"
#include "generators/recommend_items/three_new_items/three_new_items.h"

namespace vornel::itemtest {
namespace {

using namespace three_new_items;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟16"};

class ThreeNewItemsWindowTest : public ItemWindowTest {
protected:
    ThreeNewItemsWindowTest() : ItemWindowTest(RegisterThreeNewItemsWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(ThreeNewItemsWindowTest, RowPicksTakeSixPieceRecordsAndOnlyTheirRowsGesturesStopThem) {
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
    ASSERT_TRUE(d.Click(w["按钮8"]));
    EXPECT_EQ(Periods(w), Only("时钟2", 300));
    const std::vector<std::string> record = {"采集宝贝二", "https://item.taobao.com/item.htm?id=2", "https://img.example.com/2.jpg",
                                             "2", "88.00", "31"};
    ASSERT_TRUE(Write(ItemPickFile(), Record(record)));
    d.Advance(300);
    EXPECT_EQ(Periods(w), Only("时钟2", 1000));
    // Title, link, picture, ID, price, sales into title, picture, link, ID, price, sales.
    const int order[] = {0, 2, 1, 3, 4, 5};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(18 + j)]), T(record[order[j]])) << j;
    // A record with an empty sales value is five pieces: the row stays.
    ASSERT_TRUE(Write(ItemPickFile(), Record({"新标题", "l", "p", "i", "1", ""})));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框888"]), T("5"));
    EXPECT_EQ(d.Field(w["编辑框18"]), T("采集宝贝二"));
    for (const char* other : {"编辑框17", "编辑框4", "编辑框24"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        EXPECT_EQ(d.Field(w[other]), Text());
        EXPECT_EQ(Periods(w), Only("时钟2", 1000)) << other;
    }
    ASSERT_TRUE(d.DoubleClick(w["编辑框23"]));
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
    // Ctrl alone with A selects all; Ctrl+Shift does not.
    for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}}) {
        w["编辑框1"].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w["编辑框1"], 65, state));
        EXPECT_EQ(w["编辑框1"].SelectionLength() != 0, selects) << state;
    }
    // Generate stops a running pick.
    ASSERT_TRUE(d.Click(w["按钮9"]));
    Generate(w);
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
}

TEST_F(ThreeNewItemsWindowTest, SaveWritesTwentyEightKeysThatLoadBringsBackLeavingTheCombos) {
    SetClockForTests([] { return DateTime{2026, 12, 15, 5, 7, 3}; });
    ui::WindowRef w = Open(kTmallWindow);
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 28u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[27], "编辑框29");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("天猫三图新品展示软件数据2026年12月15日5时7分3秒.ini")});
    for (int key = 1; key <= 28; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(29), T("<none>"));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);

    ASSERT_TRUE(d.Choose(w[kOverlayCombo], 4));
    ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(Periods(w), Only("时钟16", 300));
    std::vector<std::string> values;
    for (int k = 1; k <= 30; ++k) values.push_back("载入" + std::to_string(k));
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(w[fields[k]]), T(values[k])) << fields[k];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(w[kOverlayCombo].CurrentItem(), 4);
    EXPECT_EQ(w[kLinkCombo].CurrentItem(), 1);

    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Periods(w), std::vector<int>(4, 0));
    for (const std::string& f : fields) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(w[kOverlayCombo].CurrentItem(), 4);
}

TEST_F(ThreeNewItemsWindowTest, FromTheGalleryButtonToThePreviewPage) {
    ui::WindowRef w = OpenFromGallery({{207, kProWindow}, {208, kTmallWindow}, {209, kBasicWindow}}, "/thread-43-1-1.html");
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Click(w["按钮7"]));
    const std::string link = "https://item.taobao.com/item.htm?id=812345678901";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg_315x315.jpg";
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集来的第一件宝贝", link, picture, "812345678901", "99.00", "7"})));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w[kOverlayCombo], 2));

    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"纯棉条纹针织开衫 春秋薄款外套 藏青", "采集来的第一件宝贝"},
             {"https://img.alicdn.com/imgextra/i3/vornel/three-new-form-item-1_!!0-item_pic.jpg_315x315.jpg", picture},
             {"https://item.taobao.com/item.htm?id=674539106649", link},
             {"￥1420.80", "￥99.00"}})
        expected = ReplaceText(expected, T(from), T(to));
    expected = ReplaceText(expected, T("background:url()\""), T("background:url(") + OverlayPicture(2) + T(")\""));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());

    ExpectPreviewShows(w, code, StoreEdition::Pro);
}

}  // namespace
}  // namespace vornel::itemtest
