// The wide-screen long-image items' window round on the virtual clock (item picks of six
// lines, Save with its 51 keys, Load in another window of the family, Clear, the field
// gestures, a seller's round from the gallery button to the preview page), the gap timer and
// its hint, and the key order.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/wide_long_items/wide_long_items.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace wide_long_items;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟7", "时钟8", "时钟16"};

ItemWindowRound Round() {
    const std::vector<std::string> record = {"采集宝贝", "https://item.taobao.com/item.htm?id=9", "https://img.example.com/9.jpg",
                                             "9", "99.00", "91"};
    const std::vector<std::pair<std::string, std::string>> colors = {{"颜色选择器1", "编辑框2"}, {"颜色选择器2", "编辑框3"}};
    return {.registerFamily = RegisterWideLongItemsWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            // A double-click on item 3 leaves item 5's pick running.
            .picks = {{.window = kProWindow,
                       .row = 5,
                       .pickFile = ItemPickFile,
                       .otherPickFile = TmallItemPickFile,
                       .record = record,
                       .lines = 6,
                       .others = {"编辑框24", "编辑框29", "编辑框2", "编辑框3", "编辑框59"},
                       .selectField = "编辑框16",
                       .colors = colors,
                       .gapTimer = kGapTimer},
                      {.window = kTmallWindow,
                       .row = 8,
                       .pickFile = TmallItemPickFile,
                       .otherPickFile = ItemPickFile,
                       .record = record,
                       .lines = 6,
                       .others = {"编辑框12"},
                       .selectField = "编辑框3",
                       .colors = colors,
                       .gapTimer = kGapTimer}},
            .save = {.window = kTmallWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2026, 12, 27, 20, 5, 0},
                     .savedName = "天猫宽屏长图软件数据2026年12月27日20时5分.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = Table(StoreEdition::Pro).clearFields,
                     .choices = {{kGapCombo, 3}, {kLinkCombo, 1}},
                     .kept = {{kHeightField, "914"}},
                     .gapTimer = kGapTimer,
                     // Generate after Clear: empty colours and items, the height from the hidden box.
                     .clearedChoices = {{kGapCombo, 0}},
                     .clearedCounts = {{"<div style=\"height:914px;\"><div class", 1},
                                       {"left:-1060px", 1},
                                       {"background:;", 1},
                                       {"color:;", 8},
                                       {"href=\" \"", 16}}},
            .gallery = {.buttons = {{228, kProWindow}, {229, kTmallWindow}, {230, kBasicWindow}},
                        .tutorialPath = "/thread-50-1-1.html",
                        .pickButton = "按钮8",
                        .record = {"采集来的第二件宝贝", "https://item.taobao.com/item.htm?id=812345678902",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-two.jpg", "812345678902", "77.00", "9"},
                        .choices = {{kGapCombo, 1}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"宽松毛衣 圆领套头针织衫 杏色", "采集来的第二件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i3/vornel/wide-long-form-2_!!0-item_pic.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-two.jpg"},
                                         {"https://item.taobao.com/item.htm?id=620173625180",
                                          "https://item.taobao.com/item.htm?id=812345678902"},
                                         {"</span>2580.00</span>", "</span>77.00</span>"},
                                         {"<div style=\"height:914px;\"><div class", "<div style=\"height:894px;\"><div class"},
                                         {"top:0px", "top:-20px"}}},
            .generation = {.title = "【Vornel】宽屏长图宝贝",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            .counts = {{"_blank", 16}, {"本代码由Vornel自动生成", 0}},
                            .basicFromPro = {{"left:-960px", "left:-1060px"}},
                            .overlayCombo = nullptr,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(WideLongItems, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(WideLongItems, Round());

class WideLongItemsWindowTest : public ItemWindowTest {
protected:
    WideLongItemsWindowTest() : ItemWindowTest(RegisterWideLongItemsWindows) {}
};

TEST_F(WideLongItemsWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
    ExpectGapTimerAndHint(Open(kBasicWindow), kGapTimer, kGapCombo, kCustomGapField, 2);
}

TEST(WideLongItemsFields, FiftyOneKeysAndClearInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    ASSERT_EQ(fields.size(), 51u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框12");
    EXPECT_EQ(fields[49], "编辑框59");
    EXPECT_EQ(fields[50], "编辑框3");
    EXPECT_EQ(Table(StoreEdition::Pro).clearFields[2], "编辑框3");
}

}  // namespace
}  // namespace vornel::itemtest
