// The discount zone's window round on the virtual clock (a row's pick, Save with its 60 keys,
// Load in another window, Clear, a seller's round from the gallery button to the preview page)
// and its own cases: the discount and saving worked out as the regular price is typed (and not
// on a sale price edit or a pick), the gestures that stop a row's pick, the item-1 discount's
// length limit, Clear keeping the QR address, and Load with the saved discount texts.
#include <algorithm>
#include <string>
#include <vector>

#include "generators/hotsale_lists/discount_zone/discount_zone.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace discount_zone;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5", "时钟6", "时钟16"};

ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    for (int n = 1; n <= 7; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    return {.registerFamily = RegisterDiscountZoneWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            .picks = {{.window = kProWindow,
                       .row = 2,
                       .pickFile = ItemPickFile,
                       .otherPickFile = TmallItemPickFile,
                       .record = {"采集宝贝二", "https://item.taobao.com/item.htm?id=2", "https://img.example.com/2.jpg", "2", "22.00", "9"},
                       .lines = 5,
                       .others = {"编辑框12", "编辑框1", "编辑框60", "编辑框52"},
                       .selectField = "编辑框2",
                       .colors = colors}},
            .save = {.window = kProWindow,
                     .loadWindow = kTmallWindow,
                     .when = {2024, 3, 5, 14, 7, 9},
                     .savedName = "专业热卖折扣软件数据2024年3月5日14时7分9秒.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = Table(StoreEdition::Pro).clearFields,
                     .choices = {{kOverlayCombo, 4}},
                     .kept = {{kQrField, "载入60"}}},
            .gallery = {.buttons = {{219, kProWindow}, {223, kTmallWindow}, {224, kBasicWindow}},
                        .tutorialPath = "/thread-60-1-1.html",
                        .pickButton = "按钮7",
                        .record = {"采集来的第一件宝贝", "https://item.taobao.com/item.htm?id=812345678901",
                                   "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg", "812345678901", "1200.00", "7"},
                        .choices = {{kOverlayCombo, 2}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"男士休闲夹克 春秋立领外套 黑色", "采集来的第一件宝贝"},
                                         {"https://img.alicdn.com/imgextra/i3/vornel/discount-form-1_!!0-item_pic.jpg_360x360.jpg",
                                          "https://img.alicdn.com/imgextra/i1/vornel/picked-one.jpg"},
                                         {"https://item.taobao.com/item.htm?id=603174829516",
                                          "https://item.taobao.com/item.htm?id=812345678901"},
                                         {"￥</em>1420.80<", "￥</em>1200.00<"},
                                         {">1500元</span><span style=\"display: inline-block; width: 33.2%;\">折<",
                                          ">1500元</span><span style=\"display: inline-block; width: 33.2%;\">8.0折<"},
                                         {"width: 33.2%;\">8.0折</span><span style=\"display: inline-block; width: 33.2%;\">元<",
                                          "width: 33.2%;\">8.0折</span><span style=\"display: inline-block; width: 33.2%;\">300元<"}},
                        .overlay = 2},
            // The regular price typed works out 8.0 and 300.
            .beforeGallery = [](headless::Driver&, const ui::WindowRef& w) { w["编辑框17"].SetText(T("1500")); },
            .generation = {.title = "【Vornel】热卖折扣专区",
                            .editions = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"},
                                        {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"},
                                        {kBasicWindow, StoreEdition::Basic, "basic_defaults.html"}},
                            // The stats rows read the regular price and "元", then "折" and "元" alone.
                            .counts = {{">1500元</span><span style=\"display: inline-block; width: 33.2%;\">折</span><span "
                                        "style=\"display: inline-block; width: 33.2%;\">元</span>",
                                        1},
                                       {"background-image:url(https://img.alicdn.com/imgextra/i4/vornel/discount-shop-qr_!!0-qr.png);", 6}},
                            // The basic module is the professional one with its own class stamps.
                            .basicFromPro = {{"list_1709112527", "list_1709041412"}, {"list_1709112528", "list_1709041413"}, {"list_1709112529", "list_1709041414"}, {"list_1709112530", "list_1709041415"}, {"list_1709112531", "list_1709041416"}, {"list_1709112532", "list_1709041417"}},
                            .overlayCombo = kOverlayCombo,
                            .linkCombo = kLinkCombo,
                            .choiceCounts = {{"_self", 18}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(DiscountZone, Round());
INSTANTIATE_ITEM_GENERATION_ROUND(DiscountZone, Round());

class DiscountZoneWindowTest : public ItemWindowTest {
protected:
    DiscountZoneWindowTest() : ItemWindowTest(RegisterDiscountZoneWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
    // Row k's discount and saving as the window shows them.
    std::pair<std::string, std::string> Worked(const ui::WindowRef& w, int row) {
        return {d.Field(w[DiscountField(row)]).ToUtf8(), d.Field(w[SavingField(row)]).ToUtf8()};
    }
    using Pair = std::pair<std::string, std::string>;
};

TEST_F(DiscountZoneWindowTest, TypingTheRegularPriceWorksOutTheRowAndNothingElseDoes) {
    ui::WindowRef w = Open(kProWindow);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Worked(w, k), Pair("", "")) << k;  // opening computes nothing
    // Typing the regular prices again, character by character.
    const char* regular[] = {"1500", "40", "75", "100", "10", "358"};
    for (int k = 1; k <= 6; ++k) {
        w[StandardItemField(k, ItemRole::Last)].SetText(Text());
        ASSERT_TRUE(d.Type(w[StandardItemField(k, ItemRole::Last)], regular[k - 1]));
    }
    EXPECT_EQ(Worked(w, 1), Pair("9.5", "79.2"));
    EXPECT_EQ(Worked(w, 4), Pair("10.0", "0.09999999999999"));
    EXPECT_EQ(Generate(w).ToUtf8(), test::GoldenNextTo(__FILE__, "pro_worked_out.html").ToUtf8());
    // A sale price edit alone recomputes nothing; the regular price typed again does.
    w["编辑框22"].SetText(T("12"));
    EXPECT_EQ(Worked(w, 2), Pair("9.3", "3"));
    w["编辑框22"].SetText(T("5"));
    w["编辑框23"].SetText(T("3"));
    EXPECT_EQ(Worked(w, 2), Pair("16.7", "-2"));
    // A regular price that reads as 0 leaves the discount empty; the saving is still worked out.
    w["编辑框23"].SetText(T("0"));
    EXPECT_EQ(Worked(w, 2), Pair("", "-5"));
    // A pick fills five fields and leaves the discount and saving as they were.
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"采集宝贝", "https://item.taobao.com/item.htm?id=3", "p", "3", "1.00", "9"})));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框28"]), T("1.00"));
    EXPECT_EQ(Worked(w, 3), Pair("9.5", "3.96"));
    // Only the row's own fields stop its pick; its discount and saving do, and a double-click
    // on its regular price works the row out with a regular price of 0 first.
    for (const char* other : {"编辑框1", "编辑框60", "编辑框48", "编辑框23"}) {
        ASSERT_TRUE(d.DoubleClick(w[other]));
        EXPECT_EQ(Periods(w), Only("时钟3", 1000)) << other;
    }
    ASSERT_TRUE(d.DoubleClick(w["编辑框53"]));
    EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    ASSERT_TRUE(d.DoubleClick(w["编辑框17"]));
    EXPECT_EQ(Worked(w, 1), Pair("", "-1420.8"));
    EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
    // The item-1 discount takes three characters from the seller; code writes more.
    w["编辑框48"].SetText(Text());
    ASSERT_TRUE(d.Type(w["编辑框48"], "9.55"));
    EXPECT_EQ(d.Field(w["编辑框48"]), T("9.5"));
    w["编辑框16"].SetText(T("100"));
    w["编辑框17"].SetText(T("100"));
    EXPECT_EQ(Worked(w, 1), Pair("10.0", "0"));
    // Ctrl alone with A selects all; Ctrl+Shift and Ctrl+Alt do not; the QR field has no gestures.
    for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}, {5, false}}) {
        w["编辑框59"].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w["编辑框59"], 65, state));
        EXPECT_EQ(w["编辑框59"].SelectionLength() != 0, selects) << state;
    }
    d.DoubleClick(w[kQrField]);
    EXPECT_FALSE(d.Field(w[kQrField]).empty());
    // Each of the seven colour pickers fills the field three numbers above it.
    for (int n = 1; n <= 7; ++n) {
        ASSERT_TRUE(d.PickColor(w["颜色选择器" + std::to_string(n)], 0x563412));
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n + 3)]), T("#123456")) << n;
    }
}

TEST_F(DiscountZoneWindowTest, ClearEmptiesTheItemTableSaveWritesSixtyKeysAndLoadBringsBackTheSavedDiscounts) {
    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 7, 9}; });
    ui::WindowRef w = Open(kProWindow);
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    ASSERT_EQ(fields.size(), 60u);
    EXPECT_EQ(fields[9], "编辑框10");
    EXPECT_EQ(fields[10], "编辑框60");
    EXPECT_EQ(fields[11], "编辑框12");
    EXPECT_EQ(fields[58], "编辑框59");
    EXPECT_EQ(fields[59], "编辑框61");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    // The hand-edited discount and saving texts (the texts above read as no prices).
    w["编辑框48"].SetText(T("九折"));
    w["编辑框49"].SetText(T("省一半"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("专业热卖折扣软件数据2024年3月5日14时7分9秒.ini")});
    for (int key = 1; key <= 60; ++key)
        if (key != 48 && key != 49) {
            EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
        }
    EXPECT_EQ(SavedValue(48), T("九折"));
    EXPECT_EQ(SavedValue(49), T("省一半"));
    EXPECT_EQ(SavedValue(61), T("<none>"));
    const std::vector<Text> saved = SavedFiles();

    // Clear: every field of the item table empty, the discounts and savings included; the QR
    // address stays; no timer runs.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Periods(w), std::vector<int>(7, 0));
    for (const std::string& f : fields)
        if (f != kQrField) {
            EXPECT_EQ(d.Field(w[f]), Text()) << f;
        }
    EXPECT_EQ(d.Field(w[kQrField]), T("值60"));

    // Load writes the prices (working the rows out, nested) and then the saved texts.
    ASSERT_TRUE(d.Click(w["按钮6"]));
    std::vector<std::string> values;
    for (int key = 1; key <= 71; ++key)
        values.push_back(ReadIniValue(SettingsFolder() + T("\\") + saved.front(), T("软件数据"), ValueToText(key), Text()).ToUtf8());
    values[15] = "37";  // item 1's sale and regular prices
    values[16] = "40";
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    EXPECT_EQ(Worked(w, 1), Pair("九折", "省一半"));
    EXPECT_EQ(d.Field(w["编辑框60"]), T("值11"));
    EXPECT_EQ(d.Field(w[kQrField]), T("值60"));
    EXPECT_EQ(Periods(w), Only("时钟16", 1000));

    // A save at the full hour names only the hour.
    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 0, 0}; });
    ASSERT_TRUE(d.Click(w["按钮5"]));
    const std::vector<Text> both = SavedFiles();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(std::find(both.begin(), both.end(), T("专业热卖折扣软件数据2024年3月5日14时.ini")), both.end());
}

}  // namespace
}  // namespace vornel::itemtest
