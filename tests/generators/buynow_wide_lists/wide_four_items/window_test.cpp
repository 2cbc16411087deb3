// The wide-screen four items' window round on the virtual clock (item picks of six lines, Save
// with its 30 keys, Load in another window of the family, Clear, the field gestures, a seller's
// round from the gallery button to the preview page), the gap timer and its hint, and the key
// order.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/wide_four_items/wide_four_items.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace wide_four_items;

ItemWindowRound Round() {
    // Both picks below use this record, once through ItemPickFile and once through
    // TmallItemPickFile, so the two windows differ in the file they read and not in the data.
    const std::vector<std::string> record = {"采集宝贝", "https://item.taobao.com/item.htm?id=9", "https://img.example.com/9.jpg",
                                             "9", "99.00", "91"};
    std::vector<std::pair<std::string, std::string>> colors;
    // The fields sit one number above their pickers: picker 1 goes with NumberedField(2), picker 5
    // with NumberedField(6).
    for (int n = 1; n <= 5; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 1)});
    // The rows take six boxes each from 编辑框12 on, so row 4 owns 30 to 35 and row 1 owns 12 to 17.
    // The boxes in .others lie outside the picking row, some right at its edge: 29 ends row 3 and
    // 18 opens row 2. A save at zero seconds gives a name that stops at "5分", with no seconds
    // part. The gallery round chooses gap item 1, which takes 20 from the hidden height: 574
    // becomes 554 and "top:0px" becomes "top:-20px". After Clear the gap goes back to item 0, so
    // the generated height is 574 again.
    return {.registerFamily = RegisterWideFourItemsWindows,
            .testFile = __FILE__,
            .timers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟16"},
            .picks = {{.window = kBasicWindow,
                       .row = 4,
                       .pickFile = ItemPickFile,
                       .otherPickFile = TmallItemPickFile,
                       .record = record,
                       .lines = 6,
                       .others = {"编辑框24", "编辑框29", "编辑框2", "编辑框6"},
                       .selectField = "编辑框3",
                       .colors = colors,
                       .gapTimer = kGapTimer},
                      {.window = kTmallWindow,
                       .row = 1,
                       .pickFile = TmallItemPickFile,
                       .otherPickFile = ItemPickFile,
                       .record = record,
                       .lines = 6,
                       .others = {"编辑框18"},
                       .selectField = "编辑框34",
                       .colors = colors,
                       .gapTimer = kGapTimer}},
            .save = {.window = kTmallWindow,
                     .loadWindow = kProWindow,
                     .when = {2026, 12, 27, 20, 5, 0},
                     .savedName = "天猫宽度四图宝贝软件数据2026年12月27日20时5分.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = {},
                     .choices = {{kGapCombo, 3}, {kLinkCombo, 1}},
                     .kept = {{kHeightField, "574"}},
                     .gapTimer = kGapTimer,
                     // Generate after Clear: empty colours and items, the height from the hidden box.
                     .clearedChoices = {{kGapCombo, 0}},
                     .clearedCounts = {{"height:574px;\" data-title", 1}, {"background:;", 4}, {"href=\" \"", 4}}},
            .gallery = {.buttons = {{231, kProWindow}, {232, kTmallWindow}, {233, kBasicWindow}},
                        .tutorialPath = "/thread-51-1-1.html",
                        .pickButton = "按钮8",
                        .record = {"采集来的第二件宝贝", "https://item.taobao.com/item.htm?id=812345678902",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-two.jpg_460x460.jpg", "812345678902",
                                   "77.00", "9"},
                        .choices = {{kGapCombo, 1}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"亚麻窗帘 遮光客厅卧室成品帘 雾蓝", "采集来的第二件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i3/vornel/wide-four-form-2_!!0-item_pic.jpg_460x460.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-two.jpg_460x460.jpg"},
                                         {"https://item.taobao.com/item.htm?id=756317498065",
                                          "https://item.taobao.com/item.htm?id=812345678902"},
                                         {"￥2580.00", "￥77.00"},
                                         {"<div style=\"height:574px;\" data-title", "<div style=\"height:554px;\" data-title"},
                                         {"top:0px", "top:-20px"}}},
            .generation = {.title = "【Vornel】宽屏四图宝贝",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            .counts = {},
                            .basicFromPro = {{"left:-960px", "left:-1060px"}},
                            .overlayCombo = nullptr,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {},
                            .gapTimer = kGapTimer}};
}

// The two lines call Round() separately, so each round works on its own copy of the data.
INSTANTIATE_ITEM_WINDOW_ROUND(WideFourItems, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(WideFourItems, Round());

// Serves the gap timer test alone; picks, saving, clearing and generating are driven by the data
// in Round().
class WideFourItemsWindowTest : public ItemWindowTest {
protected:
    WideFourItemsWindowTest() : ItemWindowTest(RegisterWideFourItemsWindows) {}
};

TEST_F(WideFourItemsWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
    // The window is passed straight from Open, so the helper meets the form in its opening state,
    // before any gap item has been chosen. The Tmall window stands in for the family here, as the
    // gap timer and its boxes go by the same constants in the other editions' data.
    ExpectGapTimerAndHint(Open(kTmallWindow), kGapTimer, kGapCombo, kCustomGapField, 2);
}

// Save numbers its keys by position in this list, so the order is part of the file format: an
// entry moved or inserted would send the values of existing files to other boxes.
TEST(WideFourItemsFields, ThirtyKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    // Has to hold before index 29 is read, or the last check would run past the end of the list.
    ASSERT_EQ(fields.size(), 30u);
    EXPECT_EQ(fields[5], "编辑框6");
    // The box numbers jump here from 6 to 12, while the keys run on from 6 to 7. The remaining 24
    // keys, 7 to 30, match boxes 12 to 35: four rows of six.
    EXPECT_EQ(fields[6], "编辑框12");
    EXPECT_EQ(fields[29], "编辑框35");
}

}  // namespace
}  // namespace vornel::itemtest
