// The wide-screen long-image items' data side on the virtual clock (item picks of six lines,
// the gap timer and its hint, Save with its 51 keys, Load in another window of the family,
// Clear, the field gestures) and a seller's round from the gallery button to the preview page.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/wide_items_test_support.h"
#include "generators/buynow_wide_lists/wide_long_items/wide_long_items.h"

namespace vornel::itemtest {
namespace {

using namespace wide_long_items;

class WideLongItemsWindowTest : public WideItemsWindowTest {
protected:
    WideLongItemsWindowTest()
        : WideItemsWindowTest(RegisterWideLongItemsWindows, WideFamily{kItems, 2, DataFields(), ClearedFields(), "914"}) {}
};

TEST_F(WideLongItemsWindowTest, APickFillsTheWholeRowAndOnlyItsRowsGesturesStopIt) {
    // A double-click on item 3 leaves item 5's pick running.
    ExpectRowPickAndGestures(Open(kProWindow), 5, ItemPickFile(), {"编辑框24", "编辑框29", "编辑框2", "编辑框3", "编辑框59"},
                             "编辑框16");
    ExpectRowPickAndGestures(Open(kTmallWindow), 8, TmallItemPickFile(), {"编辑框12"}, "编辑框3");
}

TEST_F(WideLongItemsWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
    ExpectGapTimerAndHint(Open(kBasicWindow));
}

TEST_F(WideLongItemsWindowTest, SaveWritesFiftyOneKeysThatLoadInAnotherWindowBringsBackLeavingTheCombos) {
    SetClockForTests([] { return DateTime{2026, 12, 27, 20, 5, 0}; });
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 51u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框12");
    EXPECT_EQ(fields[49], "编辑框59");
    EXPECT_EQ(fields[50], "编辑框3");
    EXPECT_EQ(ClearedFields()[2], "编辑框3");
    ui::WindowRef other =
        ExpectSaveThenLoadElsewhereThenClear(kTmallWindow, kBasicWindow, "天猫宽屏长图软件数据2026年12月27日20时5分.ini");
    // Generate after Clear: empty colours and items, the height from the hidden box.
    ASSERT_TRUE(d.Choose(other[kGapCombo], 0));
    const Text code = Generate(other);
    EXPECT_EQ(Count(code, "<div style=\"height:914px;\"><div class"), 1);
    EXPECT_EQ(Count(code, "left:-1060px"), 1);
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
