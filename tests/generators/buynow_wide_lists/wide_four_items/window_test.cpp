// The wide-screen four items' data side on the virtual clock (item picks of six lines, the gap
// timer and its hint, Save with its 30 keys, Load in another window of the family, Clear, the
// field gestures) and a seller's round from the gallery button to the preview page.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/wide_four_items/wide_four_items.h"
#include "generators/qr_hover_items/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace wide_four_items;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟16"};

class WideFourItemsWindowTest : public ItemWindowTest {
protected:
    WideFourItemsWindowTest() : ItemWindowTest(RegisterWideFourItemsWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(WideFourItemsWindowTest, APickFillsTheWholeRowAndOnlyItsRowsGesturesStopIt) {
    ui::WindowRef w = Open(kBasicWindow);
    EXPECT_EQ(Periods(w), std::vector<int>(5, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
    ASSERT_TRUE(d.Click(w["按钮10"]));
    EXPECT_EQ(Periods(w), Only("时钟4", 300));
    const std::vector<std::string> record = {"采集宝贝四", "https://item.taobao.com/item.htm?id=4", "https://img.example.com/4.jpg",
                                             "4", "44.00", "41"};
    ASSERT_TRUE(Write(ItemPickFile(), Record(record)));
    d.Advance(300);
    EXPECT_EQ(Periods(w), Only("时钟4", 1000));
    // Title, link, picture, ID, price, sales into title, picture, link, ID, price, sales: the
    // link (line 2) in the third box.
    const int order[] = {0, 2, 1, 3, 4, 5};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(30 + j)]), T(record[order[j]])) << j;
    for (const char* other : {"编辑框24", "编辑框29", "编辑框2", "编辑框6"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        EXPECT_EQ(d.Field(w[other]), Text());
        EXPECT_EQ(Periods(w), Only("时钟4", 1000)) << other;
    }
    ASSERT_TRUE(d.DoubleClick(w["编辑框35"]));
    EXPECT_EQ(Periods(w), std::vector<int>(5, 0));
    for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {5, false}}) {
        w["编辑框3"].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w["编辑框3"], 65, state));
        EXPECT_EQ(w["编辑框3"].SelectionLength() != 0, selects) << state;
    }
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(d.PickColor(w["颜色选择器" + std::to_string(n)], 0x563412));
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n + 1)]), T("#123456")) << n;
    }
    // Generate stops a running pick, never the gap timer.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    Generate(w);
    EXPECT_EQ(Periods(w), std::vector<int>(5, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
}

TEST_F(WideFourItemsWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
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

TEST_F(WideFourItemsWindowTest, SaveWritesThirtyKeysThatLoadInAnotherWindowBringsBackLeavingTheCombos) {
    SetClockForTests([] { return DateTime{2026, 12, 27, 20, 5, 0}; });
    ui::WindowRef w = Open(kTmallWindow);
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 30u);
    EXPECT_EQ(fields[5], "编辑框6");
    EXPECT_EQ(fields[6], "编辑框12");
    EXPECT_EQ(fields[29], "编辑框35");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("天猫宽度四图宝贝软件数据2026年12月27日20时5分.ini")});
    for (int key = 1; key <= 30; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(31), T("<none>"));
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
    EXPECT_EQ(Periods(other), std::vector<int>(5, 0));
    for (const std::string& f : fields) EXPECT_EQ(d.Field(other[f]), Text()) << f;
    EXPECT_EQ(d.Field(other[kHeightField]), T("574"));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    // Generate after Clear: empty colours and items, the height from the hidden box.
    ASSERT_TRUE(d.Choose(other[kGapCombo], 0));
    const Text code = Generate(other);
    EXPECT_EQ(Count(code, "height:574px;\" data-title"), 1);
    EXPECT_EQ(Count(code, "background:;"), 4);
    EXPECT_EQ(Count(code, "href=\" \""), 4);
}

TEST_F(WideFourItemsWindowTest, FromTheGalleryButtonToThePreviewPage) {
    ui::WindowRef w = OpenFromGallery({{231, kProWindow}, {232, kTmallWindow}, {233, kBasicWindow}}, "/thread-51-1-1.html");
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Click(w["按钮8"]));
    const std::string link = "https://item.taobao.com/item.htm?id=812345678902";
    const std::string picture = "https://img.alicdn.com/imgextra/i1/vornel/picked-two.jpg_460x460.jpg";
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集来的第二件宝贝", link, picture, "812345678902", "77.00", "9"})));
    d.Advance(300);
    ASSERT_TRUE(d.Choose(w[kGapCombo], 1));

    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"亚麻窗帘 遮光客厅卧室成品帘 雾蓝", "采集来的第二件宝贝"},
             {"https://img.alicdn.com/imgextra/i3/vornel/wide-four-form-2_!!0-item_pic.jpg_460x460.jpg", picture},
             {"https://item.taobao.com/item.htm?id=756317498065", link},
             {"￥2580.00", "￥77.00"},
             {"<div style=\"height:574px;\" data-title", "<div style=\"height:554px;\" data-title"},
             {"top:0px", "top:-20px"}})
        expected = ReplaceText(expected, T(from), T(to));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());

    ExpectPreviewShows(w, code, StoreEdition::Pro);
}

}  // namespace
}  // namespace vornel::itemtest
