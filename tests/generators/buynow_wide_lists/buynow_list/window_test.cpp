// The buy-now list's window round on the virtual clock (item picks that keep the regular
// price, Save with its 52 keys, Load in another window of the family, Clear, the field
// gestures, a seller's round from the gallery button to the preview page) and its key order.
#include <string>
#include <vector>

#include "generators/buynow_wide_lists/buynow_list/buynow_list.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace buynow_list;

ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    for (int n = 1; n <= 8; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    return {.registerFamily = RegisterBuyNowListWindows,
            .testFile = __FILE__,
            .timers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟7", "时钟16"},
            .picks = {{.window = kTmallWindow,
                       .row = 5,
                       .pickFile = TmallItemPickFile,
                       .otherPickFile = ItemPickFile,
                       .record = {"采集宝贝五", "https://detail.tmall.com/item.htm?id=5", "https://img.example.com/5.jpg", "5", "66.00", "31"},
                       .lines = 5,
                       .others = {"编辑框24", "编辑框29", "编辑框1", "编辑框11", "编辑框53"},
                       .selectField = "编辑框52",
                       .colors = colors}},
            .save = {.window = kProWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2026, 12, 27, 20, 5, 9},
                     .savedName = "专业立即购买软件数据2026年12月27日20时5分9秒.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = {},
                     .choices = {{kOverlayCombo, 4}, {kLinkCombo, 1}}},
            .gallery = {.buttons = {{216, kProWindow}, {217, kTmallWindow}, {218, kBasicWindow}},
                        .tutorialPath = "/thread-46-1-1.html",
                        .pickButton = "按钮7",
                        .record = {"采集来的第一件宝贝", "https://item.taobao.com/item.htm?id=812345678901",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg", "812345678901", "99.00", "7"},
                        .choices = {{kOverlayCombo, 2}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"法式碎花连衣裙 收腰显瘦长裙 淡紫", "采集来的第一件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i2/vornel/buy-now-form-1_!!0-item_pic.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg"},
                                         {"https://item.taobao.com/item.htm?id=612547931282",
                                          "https://item.taobao.com/item.htm?id=812345678901"},
                                         {"RMB 1420.80", "RMB 99.00"}},
                        .overlay = 2,
                        .counts = {{"RMB 1500</strike>", 1}}},
            .generation = {.title = "【Vornel】立即购买列表",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            .counts = {{"background:url()\"", 7},
                                       {"<b style=\"font-size: 14px;color: #242424;\">RMB 1420.80</b>", 1},
                                       {"color: #140101;\">RMB 1500</strike>", 1}},
                            // The basic module is the professional one with its own class stem.
                            .basicFromPro = {{"list_xPC5wym", "list_xdzeS0P"}},
                            .overlayCombo = kOverlayCombo,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {{"_self", 28}, {"href=\"#\" target=\"_self\"", 7}, {OverlayPicture(5).ToUtf8(), 7}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(BuyNowList, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(BuyNowList, Round());

TEST(BuyNowListFields, FiftyTwoKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    ASSERT_EQ(fields.size(), 52u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[51], "编辑框53");
}

}  // namespace
}  // namespace vornel::itemtest
