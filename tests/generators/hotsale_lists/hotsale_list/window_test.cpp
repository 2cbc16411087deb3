// The hot-sale list's window round on the virtual clock (item picks that keep the regular
// price, Save with its 47 keys, Load in another window of the family, Clear, the field
// gestures, a seller's round from the gallery button to the preview page) and its key order.
#include <string>
#include <vector>

#include "generators/hotsale_lists/hotsale_list/hotsale_list.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace hotsale_list;

// Both INSTANTIATE lines below call this, so the window round and the generation round each build
// their own copy from the same data. A changed expectation here reaches both.
ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    // Picker n belongs to the field numbered n + 3: 颜色选择器1 goes with 编辑框4, and 颜色选择器8 with 编辑框11.
    for (int n = 1; n <= 8; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new entry can't go just anywhere. Items take six fields each from 编辑框12 on, so row 5 covers
    // 编辑框36 to 编辑框41, and the .others come from outside that range. The saved name has no zero
    // padding: {2024, 3, 5, 14, 7, 9} gives 3月5日14时7分9秒. In the gallery part only the price of the
    // picked item changes, to 99.00, while its regular price, RMB 1500, must still be found once.
    // The "_self" count of 18 is three links for each of six cards.
    return {.registerFamily = RegisterHotSaleListWindows,
            .testFile = __FILE__,
            .timers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟16"},
            .picks = {{.window = kTmallWindow,
                      .row = 5,
                      .pickFile = TmallItemPickFile,
                      .otherPickFile = ItemPickFile,
                      .record = {"采集宝贝五", "https://detail.tmall.com/item.htm?id=5", "https://img.example.com/5.jpg", "5", "66.00", "31"},
                      .lines = 5,
                      .others = {"编辑框24", "编辑框29", "编辑框1", "编辑框3", "编辑框11", "编辑框47"},
                      .selectField = "编辑框2",
                      .colors = colors}},
            .save = {.window = kProWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2024, 3, 5, 14, 7, 9},
                     .savedName = "专业热卖宝贝软件数据2024年3月5日14时7分9秒.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = {},
                     .choices = {{kOverlayCombo, 4}, {kLinkCombo, 1}}},
            .gallery = {.buttons = {{220, kProWindow}, {221, kTmallWindow}, {222, kBasicWindow}},
                        .tutorialPath = "/thread-47-1-1.html",
                        .pickButton = "按钮7",
                        .record = {"采集来的第一件宝贝", "https://item.taobao.com/item.htm?id=812345678901",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg", "812345678901", "99.00", "7"},
                        .choices = {{kOverlayCombo, 2}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"商务休闲西装 修身单排扣 藏青", "采集来的第一件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i2/vornel/hot-sale-form-1_!!0-item_pic.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg"},
                                         {"https://item.taobao.com/item.htm?id=611426039781",
                                          "https://item.taobao.com/item.htm?id=812345678901"},
                                         {"RMB 1420.80", "RMB 99.00"}},
                        .overlay = 2,
                        .counts = {{"RMB 1500</strike>", 1}}},
            .generation = {.title = "【Vornel】热卖宝贝列表",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            .counts = {{"background:url()\"", 6},
                                       {"<b style=\"font-size: 14px;color: #242424;\">RMB 1420.80</b>", 1},
                                       {"color: #140101;\">RMB 1350</strike>", 1}},
                            // The basic module is the professional one with its own class stem.
                            .basicFromPro = {{"list_xtBcrdI", "list_xNbchbG"}},
                            .overlayCombo = kOverlayCombo,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {{"_self", 18}, {"href=\"#\" target=\"_self\"", 6}, {OverlayPicture(5).ToUtf8(), 6}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(HotSaleList, Round());
// This one needs the .generation part: a golden file for each edition, plus the stem replacement
// that ties the basic module to the professional one.
INSTANTIATE_ITEM_GENERATION_ROUND(HotSaleList, Round());

// The position of a key is its field number less one, with no number left out: index 2 is 编辑框3 and
// index 46 is 编辑框47.
TEST(HotSaleListFields, FortySevenKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    // ASSERT rather than EXPECT, because the fixed indexes below would read past the end of a
    // shorter list.
    ASSERT_EQ(fields.size(), 47u);
    EXPECT_EQ(fields[2], "编辑框3");
    EXPECT_EQ(fields[46], "编辑框47");
}

}  // namespace
}  // namespace vornel::itemtest
