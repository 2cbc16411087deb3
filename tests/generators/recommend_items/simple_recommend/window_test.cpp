// The simple recommended items' window: the background choice showing its fields, the gap
// timer and its hint, the ten polling timers on the virtual clock (eight item rows, the
// background picture, the settings load), Save with its 55 keys, Load, Clear, and a round from
// the gallery buttons to the preview page.
#include <string>
#include <vector>

#include "generators/qr_hover_items/item_module_test_support.h"
#include "generators/recommend_items/simple_recommend/simple_recommend.h"

namespace vornel::itemtest {
namespace {

using namespace simple_recommend;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟3", "时钟4", "时钟5",
                                          "时钟6", "时钟7", "时钟8", "时钟9", "时钟16"};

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
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(w[kGapTimer].Period(), 1);
    d.Advance(1);
    EXPECT_FALSE(w[kCustomGapField].Visible());
    ASSERT_TRUE(d.Choose(w[kGapCombo], 3));
    d.Advance(1);
    EXPECT_TRUE(w[kCustomGapField].Visible());
    EXPECT_TRUE(d.Click(w[kCustomGapField]));
    ASSERT_FALSE(d.backend().balloons().empty());
    EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
    EXPECT_TRUE(d.Type(w[kCustomGapField], "15"));
    EXPECT_EQ(d.Field(w[kCustomGapField]), T("15"));
    ASSERT_TRUE(d.Choose(w[kGapCombo], 1));
    d.Advance(1);
    EXPECT_FALSE(w[kCustomGapField].Visible());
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

TEST_F(SimpleRecommendWindowTest, SaveWritesFiftyFiveKeysThatLoadBringsBackAndClearEmptiesTheGapToo) {
    SetClockForTests([] { return DateTime{2026, 12, 15, 5, 7, 0}; });
    ui::WindowRef w = Open(kBasicWindow);
    const std::vector<std::string> fields = DataFields();
    ASSERT_EQ(fields.size(), 55u);
    const std::vector<std::string> head = {"编辑框1", "编辑框2", "编辑框3", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框12"};
    EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 8), head);
    EXPECT_EQ(fields[54], "编辑框59");
    for (std::size_t k = 0; k < fields.size(); ++k) w[fields[k]].SetText(T("值" + std::to_string(k + 1)));
    w[kCustomGapField].SetText(T("20"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("基础简约推荐宝贝软件数据2026年12月15日5时7分.ini")});
    for (int key = 1; key <= 55; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
    EXPECT_EQ(SavedValue(56), T("<none>"));

    const int combos[] = {1, 1, 3, 1, 2};
    const char* const names[] = {kBackgroundCombo, kLinkCombo, kGapCombo, kPositionCombo, kBackgroundCombo};
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.Choose(w[names[i]], combos[i]));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    std::vector<std::string> values;
    for (int k = 1; k <= 60; ++k) values.push_back("载入" + std::to_string(k));
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (std::size_t k = 0; k < fields.size(); ++k) EXPECT_EQ(d.Field(w[fields[k]]), T(values[k])) << fields[k];
    for (int i = 1; i < 5; ++i) EXPECT_EQ(w[names[i]].CurrentItem(), combos[i]) << names[i];
    EXPECT_EQ(d.Field(w[kCustomGapField]), T("20"));

    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
    EXPECT_EQ(w[kGapTimer].Period(), 1);
    for (const std::string& f : ClearedFields()) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_EQ(d.Field(w[kCustomGapField]), Text());
    EXPECT_EQ(d.Field(w[kHeightField]), T("850"));
    EXPECT_FALSE(FileExists(ImagePickFile()));
}

TEST_F(SimpleRecommendWindowTest, FromTheGalleryButtonToThePreviewPage) {
    ui::WindowRef w = OpenFromGallery({{212, kProWindow}, {210, kTmallWindow}, {211, kBasicWindow}}, "/thread-44-1-1.html");
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Choose(w[kBackgroundCombo], 1));
    ASSERT_TRUE(d.Choose(w[kPositionCombo], 1));
    ASSERT_TRUE(d.Choose(w[kGapCombo], 1));
    const Text code = Generate(w);
    Text expected = test::GoldenNextTo(__FILE__, "pro_picture.html");
    expected = ReplaceText(expected, T("repeat-y center center fixed"), T("repeat top center"));
    expected = ReplaceText(expected, T("height:850px\" data-title"), T("height:830px\" data-title"));
    expected = ReplaceText(expected, T("left:-960px;top:0px;"), T("left:-960px;top:-20px;"));
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
    ExpectPreviewShows(w, code, StoreEdition::Pro);
}

}  // namespace
}  // namespace vornel::itemtest
