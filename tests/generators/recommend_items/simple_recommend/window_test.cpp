// The simple recommended items' window: the window round (a row's pick, Save with its 55 keys,
// Load, Clear, a round from the gallery buttons to the preview page), the background choice
// showing its fields, the gap timer and its hint, the ten polling timers on the virtual clock
// (eight item rows, the background picture, the settings load) and the custom gap value
// through Load and Clear.
#include <string>
#include <vector>

#include "generators/recommend_items/simple_recommend/simple_recommend.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace simple_recommend;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5",
                                          "时钟6", "时钟7", "时钟8", "时钟9", "时钟16"};

ItemWindowRound Round() {
    std::vector<std::pair<std::string, std::string>> colors;
    for (int n = 1; n <= 4; ++n) colors.push_back({"颜色选择器" + std::to_string(n), NumberedField(n + 4)});
    return {.registerFamily = RegisterSimpleRecommendWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            .picks = {{.window = kProWindow,
                       .row = 3,
                       .pickFile = ItemPickFile,
                       .otherPickFile = TmallItemPickFile,
                       .record = {"第三件", "https://item.taobao.com/item.htm?id=3", "https://img.example.com/3.jpg", "3", "3.00", "30"},
                       .lines = 6,
                       .others = {"编辑框12", "编辑框1", "编辑框59"},
                       .selectField = "编辑框5",
                       .colors = colors,
                       .gapTimer = kGapTimer}},
            .save = {.window = kBasicWindow,
                     .loadWindow = kBasicWindow,
                     .when = {2026, 12, 15, 5, 7, 0},
                     .savedName = "基础简约推荐宝贝软件数据2026年12月15日5时7分.ini",
                     .fields = Table(StoreEdition::Basic).fields,
                     .cleared = Table(StoreEdition::Basic).clearFields,
                     // The position combo shows with the picture background only.
                     .choices = {{kBackgroundCombo, 1}, {kLinkCombo, 1}, {kGapCombo, 3}, {kPositionCombo, 1}, {kBackgroundCombo, 2}},
                     .kept = {{kHeightField, "850"}},
                     .gapTimer = kGapTimer},
            .gallery = {.buttons = {{212, kProWindow}, {210, kTmallWindow}, {211, kBasicWindow}},
                        .tutorialPath = "/thread-44-1-1.html",
                        .pickButton = nullptr,
                        .record = {},
                        .choices = {{kBackgroundCombo, 1}, {kPositionCombo, 1}, {kGapCombo, 1}},
                        .golden = "pro_picture.html",
                        .replacements = {{"repeat-y center center fixed", "repeat top center"},
                                         {"height:850px\" data-title", "height:830px\" data-title"},
                                         {"left:-960px;top:0px;", "left:-960px;top:-20px;"}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(SimpleRecommend, Round());

class SimpleRecommendWindowTest : public ItemWindowTest {
protected:
    SimpleRecommendWindowTest() : ItemWindowTest(RegisterSimpleRecommendWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(SimpleRecommendWindowTest, TheBackgroundChoiceShowsItsOwnFields) {
    for (const char* id : {kProWindow, kBasicWindow}) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        for (const BackgroundControl& c : kBackgroundControls) EXPECT_FALSE(w[c.control].Visible()) << c.control;
        const Text picture = d.Field(w[kPictureField]);
        const struct {
            int item;
            bool picture;
            bool colour;
        } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {2, false, true}, {1, true, false}};
        for (const auto& c : cases) {
            ASSERT_TRUE(d.Choose(w[kBackgroundCombo], c.item));
            for (const BackgroundControl& b : kBackgroundControls)
                EXPECT_EQ(w[b.control].Visible(), b.shownWith == Background::Picture ? c.picture : c.colour)
                    << c.item << " " << b.control;
        }
        // The choice writes no text and stops no timer.
        EXPECT_EQ(d.Field(w[kPictureField]), picture);
        EXPECT_EQ(d.Field(w[kColorField]), T("#ff0000"));
        EXPECT_EQ(w.Self().Height(), std::string(id) == kBasicWindow ? 526 : 535);
        d.Close(w);
    }
}

TEST_F(SimpleRecommendWindowTest, TheGapTimerShowsTheCustomValueWhoseHintLetsThePressThrough) {
    ExpectGapTimerAndHint(Open(kProWindow), kGapTimer, kGapCombo, kCustomGapField, 1);
}

TEST_F(SimpleRecommendWindowTest, AtMostOneOfTheTenPollingTimersRunsBesideTheGapTimer) {
    ui::WindowRef w = Open(kProWindow);
    ASSERT_TRUE(d.Choose(w[kBackgroundCombo], 1));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/old.jpg"));
    // Each start arms its own timer and stops the others; each first tick sets it polling.
    const struct {
        const char* button;
        const char* timer;
    } starts[] = {{"按钮7", "时钟1"},  {"按钮10", "时钟4"}, {"按钮14", "时钟8"},
                  {"按钮20", "时钟9"}, {"按钮6", "时钟16"}, {"按钮12", "时钟6"}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(d.Click(w[s.button]));
        EXPECT_EQ(Periods(w), Only(s.timer, 300));
        d.Advance(300);
        EXPECT_EQ(Periods(w), Only(s.timer, 1000));
        EXPECT_EQ(w[kGapTimer].Period(), 1);
    }
    // The picture pick deleted the file: its first tick empties the field, later ones follow
    // the picker; a double-click on a row field leaves it, one on the field stops only it.
    ASSERT_TRUE(d.Click(w[kPictureButton]));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[kPictureField]), Text());
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/bg1.jpg"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[kPictureField]), T("https://img.example.com/bg1.jpg"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框13"]));
    EXPECT_EQ(Periods(w), Only("时钟9", 1000));
    ASSERT_TRUE(d.DoubleClick(w[kPictureField]));
    EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
    // Row 8 from a six-piece record; Generate stops every polling timer but the gap timer.
    ASSERT_TRUE(d.Click(w["按钮14"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"第八件", "https://item.taobao.com/item.htm?id=8", "https://img.example.com/8.jpg",
                                              "8", "8.00", "80"})));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框54"]), T("第八件"));
    EXPECT_EQ(d.Field(w["编辑框55"]), T("https://img.example.com/8.jpg"));
    EXPECT_EQ(d.Field(w["编辑框59"]), T("80"));
    Generate(w);
    EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
}

// The custom gap value is not saved: Load leaves it, Clear empties it.
TEST_F(SimpleRecommendWindowTest, FiftyFiveKeysAndTheCustomGapValueThroughLoadAndClear) {
    const std::vector<std::string> fields = Table(StoreEdition::Pro).fields;
    ASSERT_EQ(fields.size(), 55u);
    const std::vector<std::string> head = {"编辑框1", "编辑框2", "编辑框3", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框12"};
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 8), head);
    EXPECT_EQ(fields[54], "编辑框59");
    ui::WindowRef w = Open(kBasicWindow);
    w[kCustomGapField].SetText(T("20"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedValue(56), T("<none>"));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    std::vector<std::string> values;
    for (int k = 1; k <= 60; ++k) values.push_back("载入" + std::to_string(k));
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[fields[54]]), T("载入55"));
    EXPECT_EQ(d.Field(w[kCustomGapField]), T("20"));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(d.Field(w[kCustomGapField]), Text());
}

}  // namespace
}  // namespace vornel::itemtest
