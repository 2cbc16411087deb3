// The wide-screen long-image items' data side on the virtual clock (item picks of six lines,
// the gap timer and its hint, Save with its 51 keys, Load in another window of the family, Clear, the
// field gestures) and a seller's round from the gallery button to the preview page.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/wide_long_items/wide_long_items.h"
#include "generators/qr_hover_items/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace wide_long_items;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟7", "时钟8", "时钟16"};

class WideLongItemsWindowTest : public ItemWindowTest {
protected:
    WideLongItemsWindowTest() : ItemWindowTest(RegisterWideLongItemsWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(WideLongItemsWindowTest, APickFillsTheWholeRowAndOnlyItsRowsGesturesStopIt) {
    ui::WindowRef w = Open(kBasicWindow);
    EXPECT_EQ(Periods(w), std::vector<int>(9, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
    ASSERT_TRUE(d.Click(w["按钮11"]));
    EXPECT_EQ(Periods(w), Only("时钟5", 300));
    const std::vector<std::string> record = {"采集宝贝五", "https://item.taobao.com/item.htm?id=5", "https://img.example.com/5.jpg",
                                             "5", "55.00", "51"};
    ASSERT_TRUE(Write(ItemPickFile(), Record(record)));
    d.Advance(300);
    EXPECT_EQ(Periods(w), Only("时钟5", 1000));
    // Title, link, picture, ID, price, sales into title, picture, link, ID, price, sales: the
    // link (line 2) in the third box.
    const int order[] = {0, 2, 1, 3, 4, 5};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(36 + j)]), T(record[order[j]])) << j;
    for (const char* other : {"编辑框24", "编辑框29", "编辑框2", "编辑框3", "编辑框59"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        EXPECT_EQ(d.Field(w[other]), Text());
        EXPECT_EQ(Periods(w), Only("时钟5", 1000)) << other;
    }
    ASSERT_TRUE(d.DoubleClick(w["编辑框41"]));
    EXPECT_EQ(Periods(w), std::vector<int>(9, 0));
    for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {5, false}}) {
        w["编辑框16"].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w["编辑框16"], 65, state));
        EXPECT_EQ(w["编辑框16"].SelectionLength() != 0, selects) << state;
    }
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(d.PickColor(w["颜色选择器" + std::to_string(n)], 0x563412));
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n + 1)]), T("#123456")) << n;
    }
    // Generate stops a running pick, never the gap timer.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    Generate(w);
    EXPECT_EQ(Periods(w), std::vector<int>(9, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
}

TEST_F(WideLongItemsWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
    ui::WindowRef w = Open(kTmallWindow);
    d.Advance(1);
    EXPECT_FALSE(w[kCustomGapField].Visible());
    ASSERT_TRUE(d.Choose(w[kGapCombo], 3));
    d.Advance(1);
    EXPECT_TRUE(w[kCustomGapField].Visible());
    EXPECT_TRUE(d.Click(w[kCustomGapField]));
    ASSERT_FALSE(d.backend().balloons().empty());
    EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
    EXPECT_TRUE(d.Type(w[kCustomGapField], "15"));
    ASSERT_TRUE(d.Choose(w[kGapCombo], 2));
    d.Advance(1);
    EXPECT_FALSE(w[kCustomGapField].Visible());
    EXPECT_EQ(d.Field(w[kCustomGapField]), T("15"));
}

TEST_F(WideLongItemsWindowTest, SaveWritesFiftyOneKeysThatLoadInAnotherWindowBringsBackLeavingTheCombos) {
    SetClockForTests([] { return DateTime{2026, 12, 27, 20, 5, 0}; });
    ui::WindowRef w = Open(kTmallWindow);
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 51u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框12");
    EXPECT_EQ(fields[49], "编辑框59");
    EXPECT_EQ(fields[50], "编辑框3");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("天猫宽屏长图软件数据2026年12月27日20时5分.ini")});
    for (int key = 1; key <= 51; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(52), T("<none>"));
    const std::vector<Text> saved = SavedFiles();

    ui::WindowRef other = Open(kProWindow);
    ASSERT_TRUE(d.Choose(other[kGapCombo], 3));
    ASSERT_TRUE(d.Choose(other[kLinkCombo], 1));
    ASSERT_TRUE(d.Click(other["按钮6"]));
    EXPECT_EQ(Periods(other), Only("时钟16", 300));
    std::vector<std::string> values;
    for (int key = 1; key <= 71; ++key)
        values.push_back(ReadIniValue(SettingsFolder() + T("\\") + saved.front(), T("软件数据"), ValueToText(key), Text()).ToUtf8());
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(other[fields[k]]), T("值" + std::to_string(k + 1))) << fields[k];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(other[kGapCombo].CurrentItem(), 3);
    EXPECT_EQ(other[kLinkCombo].CurrentItem(), 1);

    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Click(other["按钮2"]));
    EXPECT_EQ(Periods(other), std::vector<int>(9, 0));
    for (const std::string& f : ClearedFields()) EXPECT_EQ(d.Field(other[f]), Text()) << f;
    EXPECT_EQ(d.Field(other[kHeightField]), T("914"));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    // Generate after Clear: empty colours and items, the height from the hidden box.
    ASSERT_TRUE(d.Choose(other[kGapCombo], 0));
    const Text code = Generate(other);
    EXPECT_EQ(Count(code, "<div style=\"height:914px;\"><div class"), 1);
    EXPECT_EQ(Count(code, "background:;"), 1);
    EXPECT_EQ(Count(code, "color:;"), 8);
    EXPECT_EQ(Count(code, "href=\" \""), 16);
}

TEST_F(WideLongItemsWindowTest, FromTheGalleryButtonToThePreviewPage) {
    ui::WindowRef w = OpenFromGallery({{228, kProWindow}, {229, kTmallWindow}, {230, kBasicWindow}}, "/thread-50-1-1.html");
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Click(w["按钮8"]));
    const std::string link = "https://item.taobao.com/item.htm?id=812345678902";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-two.jpg";
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集来的第二件宝贝", link, picture, "812345678902", "77.00", "9"})));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w[kGapCombo], 1));

    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"宽松毛衣 圆领套头针织衫 杏色", "采集来的第二件宝贝"},
             {"https://img.alicdn.com/imgextra/i3/vornel/wide-long-form-2_!!0-item_pic.jpg", picture},
             {"https://item.taobao.com/item.htm?id=620173625180", link},
             {"</span>2580.00</span>", "</span>77.00</span>"},
             {"<div style=\"height:914px;\"><div class", "<div style=\"height:894px;\"><div class"},
             {"top:0px", "top:-20px"}})
        expected = ReplaceText(expected, T(from), T(to));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());

    ExpectPreviewShows(w, code, StoreEdition::Pro);
}

}  // namespace
}  // namespace vornel::itemtest
