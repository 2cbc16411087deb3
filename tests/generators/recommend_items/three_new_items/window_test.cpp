// The three new items' window round on the virtual clock (item picks, Save with its 28 keys,
// Load, Clear, the field gestures, a seller's round from the gallery buttons to the preview
// page) and its key order.
#include <string>
#include <vector>

#include "generators/recommend_items/three_new_items/three_new_items.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace three_new_items;

ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    for (int n = 1; n <= 8; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    return {.registerFamily = RegisterThreeNewItemsWindows,
            .testFile = __FILE__,
            .timers = {"时钟1", "时钟2", "时钟3", "时钟16"},
            .picks = {{.window = kProWindow,
                      .row = 2,
                      .pickFile = ItemPickFile,
                      .otherPickFile = TmallItemPickFile,
                      .record = {"采集宝贝二", "https://item.taobao.com/item.htm?id=2", "https://img.example.com/2.jpg", "2", "88.00", "31"},
                      .lines = 6,
                      .others = {"编辑框17", "编辑框4", "编辑框24"},
                      .selectField = "编辑框1",
                      .colors = colors}},
            .save = {.window = kTmallWindow,
                     .loadWindow = kTmallWindow,
                     .when = {2026, 12, 15, 5, 7, 3},
                     .savedName = "天猫三图新品展示软件数据2026年12月15日5时7分3秒.ini",
                     .fields = Table(StoreEdition::Tmall).fields,
                     .cleared = {},
                     .choices = {{kOverlayCombo, 4}, {kLinkCombo, 1}}},
            .gallery = {.buttons = {{207, kProWindow}, {208, kTmallWindow}, {209, kBasicWindow}},
                        .tutorialPath = "/thread-43-1-1.html",
                        .pickButton = "按钮7",
                        .record = {"采集来的第一件宝贝", "https://item.taobao.com/item.htm?id=812345678901",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg_315x315.jpg", "812345678901",
                                   "99.00", "7"},
                        .choices = {{kOverlayCombo, 2}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"纯棉条纹针织开衫 春秋薄款外套 藏青", "采集来的第一件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i3/vornel/three-new-form-item-1_!!0-item_pic.jpg_315x315.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg_315x315.jpg"},
                                         {"https://item.taobao.com/item.htm?id=674539106649",
                                          "https://item.taobao.com/item.htm?id=812345678901"},
                                         {"￥1420.80", "￥99.00"}},
                        .overlay = 2},
            .generation = {.title = "【Vornel】三图新品展示",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            .counts = {{"background:url()\"", 3}},
                            .basicFromPro = {},
                            .overlayCombo = kOverlayCombo,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {{"_self", 12}, {OverlayPicture(5).ToUtf8(), 3}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(ThreeNewItems, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(ThreeNewItems, Round());

TEST(ThreeNewItemsFields, TwentyEightKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    ASSERT_EQ(fields.size(), 28u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[27], "编辑框29");
}

}  // namespace
}  // namespace vornel::itemtest
