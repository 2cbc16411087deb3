// The wide-screen four items' data side on the virtual clock (item picks of six lines, the gap
// timer and its hint, Save with its 30 keys, Load in another window of the family, Clear, the
// field gestures) and a seller's round from the gallery button to the preview page.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/wide_four_items/wide_four_items.h"
#include "generators/buynow_wide_lists/wide_items_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace wide_four_items;

class WideFourItemsWindowTest : public WideItemsWindowTest {
protected:
    WideFourItemsWindowTest()
        : WideItemsWindowTest(RegisterWideFourItemsWindows, WideFamily{kItems, 5, DataFields(), DataFields(), "574"}) {}
};

TEST_F(WideFourItemsWindowTest, APickFillsTheWholeRowAndOnlyItsRowsGesturesStopIt) {
    ASSERT_EQ(DataFields().size(), 30u);
    ui::WindowRef w = Open(kBasicWindow);
    ExpectRowPickAndGestures(w, 4, ItemPickFile(), {"编辑框24", "编辑框29", "编辑框2", "编辑框6"}, "编辑框3");
    ui::WindowRef tmall = Open(kTmallWindow);
    ExpectRowPickAndGestures(tmall, 1, TmallItemPickFile(), {"编辑框18"}, "编辑框34");
}

TEST_F(WideFourItemsWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
    ExpectGapTimerAndHint(Open(kTmallWindow));
}

TEST_F(WideFourItemsWindowTest, SaveWritesThirtyKeysThatLoadInAnotherWindowBringsBackLeavingTheCombos) {
    SetClockForTests([] { return DateTime{2026, 12, 27, 20, 5, 0}; });
    const std::vector<std::string> fields = DataFields();
    EXPECT_EQ(fields[5], "编辑框6");
    EXPECT_EQ(fields[6], "编辑框12");
    EXPECT_EQ(fields[29], "编辑框35");
    ui::WindowRef other =
        ExpectSaveThenLoadElsewhereThenClear(kTmallWindow, kProWindow, "天猫宽度四图宝贝软件数据2026年12月27日20时5分.ini");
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
