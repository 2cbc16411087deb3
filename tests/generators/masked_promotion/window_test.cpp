// The masked promotion's window round on the virtual clock (item picks of six lines, sales
// included, through the edition's exchange file; Save with its 45 keys, Load in another window
// of the family, Clear, the field gestures, a seller's round from the gallery button to the
// preview page), a second pick taking over from the first, Clear with and without the
// picture-pick file, and its key order.
#include <string>
#include <vector>

#include "generators/masked_promotion/masked_promotion.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace masked_promotion;

// Shared by Round() and the fixture's two helpers. The order fixes which position each timer has
// in the compared vectors, and the length must match the literal 7 in the checks for stopped
// timers.
const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟16"};

ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    // Seven pickers here, again three behind their fields: 颜色选择器1 goes with 编辑框4, and 颜色选择器7 with
    // 编辑框10.
    for (int n = 1; n <= 7; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    // Row 3 covers 编辑框24 to 编辑框29, so the fields in .others lie outside the picked item. The pick
    // buttons run on from 按钮7 for item 1, which makes 按钮12 the button of item 6, and the gallery
    // replacements therefore name the sixth item's title, picture, link and price. Whether Clear
    // deletes the picture-pick file differs by window; the last test in this file checks that for
    // each one.
    return {.registerFamily = RegisterMaskedPromotionWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            .picks = {{.window = kTmallWindow,
                      .row = 3,
                      .pickFile = TmallItemPickFile,
                      .otherPickFile = ItemPickFile,
                      .record = {"采集宝贝三", "https://detail.tmall.com/item.htm?id=3", "https://img.example.com/3.jpg", "3", "66.00", "31"},
                      .lines = 6,
                      .others = {"编辑框12", "编辑框1", "编辑框10", "编辑框47"},
                      .selectField = "编辑框2",
                      .colors = colors}},
            .save = {.window = kProWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2024, 3, 5, 14, 7, 9},
                     .savedName = "专业带遮罩宝贝软件数据2024年3月5日14时7分9秒.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = {},
                     .choices = {{kOverlayCombo, 4}},
                     .clearDeletesImagePick = false},
            .gallery = {.buttons = {{237, kProWindow}, {238, kTmallWindow}, {239, kBasicWindow}},
                        .tutorialPath = "/thread-53-1-1.html",
                        .pickButton = "按钮12",
                        .record = {"采集来的第六件宝贝", "https://item.taobao.com/item.htm?id=812345678906",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-six.jpg", "812345678906", "99.00", "7"},
                        .choices = {{kOverlayCombo, 3}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"玄关鞋柜 超薄翻斗式 暖白", "采集来的第六件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i1/vornel/masked-form-6_!!0-item_pic.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-six.jpg"},
                                         {"https://item.taobao.com/item.htm?id=636728495061",
                                          "https://item.taobao.com/item.htm?id=812345678906"},
                                         {"￥ 599.00", "￥ 99.00"}},
                        .overlay = 3}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(MaskedPromotion, Round());

// Serves the cases that depend on this form's own timers and windows and are written out step by
// step, next to the shared round.
class MaskedPromotionWindowTest : public ItemWindowTest {
protected:
    MaskedPromotionWindowTest() : ItemWindowTest(RegisterMaskedPromotionWindows) {}
    // Gives one period per timer in the order of kTimers; a stopped timer counts as 0.
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    // The expected counterpart of Periods: Only("时钟3", 300) is {0, 0, 300, 0, 0, 0, 0}.
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(MaskedPromotionWindowTest, APickStartedEarlierOrAnotherRowsPickEndsAPick) {
    ui::WindowRef w = Open(kTmallWindow);
    // The starting texts of item 3 (title, link and sales) are pinned first, so that the title
    // found later can only have come from the pick.
    EXPECT_EQ(d.Field(w["编辑框24"]), T("儿童上下床 实木高低床 松木色"));
    EXPECT_EQ(d.Field(w["编辑框26"]), T("https://item.taobao.com/item.htm?id=603495162738"));
    EXPECT_EQ(d.Field(w["编辑框29"]), T("8"));
    ASSERT_TRUE(d.Click(w["按钮1"]));  // a pick started earlier is stopped by Generate
    ASSERT_TRUE(d.Click(w["按钮9"]));
    EXPECT_EQ(Periods(w), Only("时钟3", 300));
    // Written after the click and before the clock moves, so the record is waiting when the first
    // tick comes. The window is the Tmall one, hence the Tmall exchange file.
    ASSERT_TRUE(Write(TmallItemPickFile(), Record({"采集宝贝三", "https://detail.tmall.com/item.htm?id=3",
                                                   "https://img.example.com/3.jpg", "3", "66.00", "31"})));
    d.Advance(300);
    // The change from 300 to 1000 shows that the first tick has run and that the pick goes on at a
    // slower pace.
    EXPECT_EQ(Periods(w), Only("时钟3", 1000));
    // Picking item 1 stops item 3's pick; item 3 keeps what it last received.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(Periods(w), Only("时钟1", 300));
    // With the file gone, item 1's first tick can't take the record meant for item 3.
    EXPECT_FALSE(FileExists(TmallItemPickFile()));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框24"]), T("采集宝贝三"));
    EXPECT_EQ(d.Field(w["编辑框12"]), T("现代简约真皮沙发 头层牛皮 深灰"));  // nothing to read
    // A double-click on a field of the item being picked ends the pick, so no timer is left
    // running.
    ASSERT_TRUE(d.DoubleClick(w["编辑框17"]));  // the sales field of item 1
    EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
}

// Two numbers have no key, 编辑框3 and 编辑框11, which leaves 45 of 47. The offset between index and
// number grows at each gap: index 1 is 编辑框2, index 2 is 编辑框4, index 9 is 编辑框12 and index 44 is
// 编辑框47.
TEST(MaskedPromotionFields, FortyFiveKeysInControlOrder) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    ASSERT_EQ(fields.size(), 45u);
    EXPECT_EQ(fields[1], "编辑框2");
    EXPECT_EQ(fields[2], "编辑框4");
    EXPECT_EQ(fields[8], "编辑框10");
    EXPECT_EQ(fields[9], "编辑框12");
    EXPECT_EQ(fields[44], "编辑框47");
}

TEST_F(MaskedPromotionWindowTest, ClearEmptiesTheFieldsAndOnlyTheProAndTmallWindowsDeleteThePicturePick) {
    const std::pair<const char*, bool> cases[] = {{kProWindow, true}, {kTmallWindow, true}, {kBasicWindow, false}};
    for (const auto& [id, deletes] : cases) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        // Moved off its first entry so that the check after Clear can tell a kept choice from a
        // reset one.
        ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
        // Written anew in each pass, since Clear in the pass before may have deleted it.
        ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        // Starts item 2's pick, so the check for stopped timers after Clear has a running one to
        // prove itself on.
        ASSERT_TRUE(d.Click(w["按钮8"]));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
        // The professional edition's key list serves all three windows, which holds only while the
        // editions share the same field names.
        for (const std::string& f : Table(StoreEdition::Pro).fields) EXPECT_EQ(d.Field(w[f]), Text()) << f;
        EXPECT_EQ(FileExists(ImagePickFile()), !deletes);
        EXPECT_EQ(w[kLinkCombo].CurrentItem(), 1);
        d.Close(w);
    }
}

}  // namespace
}  // namespace vornel::itemtest
