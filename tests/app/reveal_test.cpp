// The reveal and close animations: the frames of the styles, the routines on windows of the
// headless runtime, LastReveal.
#include <string>
#include <vector>

#include "app_test_support.h"

namespace vornel::app {
namespace {

using test::RegisterStandIn;
using test::ShellTest;
using test::StandIn;

std::string Frame(const AnimationTerms& t, int k, int w, int h, bool reveal = true) {
    return (reveal ? RevealFrame(t, k, w, h) : ConcealFrame(t, k, w, h)).ToRegionText(w, h).bytes();
}

TEST(RevealFramesTest, Style11On400By300WithFourFrames) {
    const AnimationTerms t = ComputeAnimationTerms(11, 4, 400, 300);
    EXPECT_DOUBLE_EQ(t.d, 100);
    ASSERT_EQ(AnimationFrameCount(t), 4);
    EXPECT_EQ(RevealFrame(t, 1, 400, 300), Region(150, 100, 250, 200));
    EXPECT_EQ(RevealFrame(t, 2, 400, 300), Region(100, 50, 300, 250));
    EXPECT_EQ(RevealFrame(t, 3, 400, 300), Region(50, 0, 350, 300));
    // Frame 4 is (0, -50, 400, 350): the whole window once cut to it.
    EXPECT_EQ(RevealFrame(t, 4, 400, 300), Region(0, -50, 400, 350));
    EXPECT_EQ(Frame(t, 4, 400, 300), "0,0,400,300");
}

TEST(RevealFramesTest, Style9On200By101WithFiveFrames) {
    const AnimationTerms t = ComputeAnimationTerms(9, 5, 200, 101);
    // v = T(20.2) = 20: rows T(50.5 - 10) = 40 to T(50.5 + 10) = 60.
    EXPECT_EQ(RevealFrame(t, 1, 200, 101), Region(0, 40, 200, 60));
    // v = T(40.4) = 40: rows 30 to 70; v = T(60.6) = 60: rows 20 to 80.
    EXPECT_EQ(RevealFrame(t, 2, 200, 101), Region(0, 30, 200, 70));
    EXPECT_EQ(RevealFrame(t, 3, 200, 101), Region(0, 20, 200, 80));
    // Closing: v = T(101 - 20.2) = 80: rows T(50.5 - 40) = 10 to T(50.5 + 40) = 90.
    EXPECT_EQ(ConcealFrame(t, 1, 200, 101), Region(0, 10, 200, 90));
}

TEST(RevealFramesTest, Style12WithTwentyFiveFramesHasThirteenFramesOfTwentySixStripes) {
    const AnimationTerms t = ComputeAnimationTerms(12, 25, 100, 400);
    EXPECT_EQ(t.stripePitch, 12);
    EXPECT_EQ(AnimationFrameCount(t), 13);
    EXPECT_EQ(FirstFrameNumber(t), 0);
    EXPECT_TRUE(RevealFrame(t, 0, 100, 400).empty());
    // Frame 1: one row at the top of each stripe, rows 0, 12, ..., 300.
    const Region one = RevealFrame(t, 1, 100, 400);
    ASSERT_EQ(one.rects().size(), 26u);
    EXPECT_EQ(one.rects().front(), (Rect{0, 0, 100, 1}));
    EXPECT_EQ(one.rects()[1], (Rect{0, 12, 100, 13}));
    EXPECT_EQ(one.rects().back(), (Rect{0, 300, 100, 301}));
    // The last frame: rows 0 to 311, the stripes touching each other.
    EXPECT_EQ(RevealFrame(t, 12, 100, 400), Region(0, 0, 100, 312));
    // Closing is the window minus the stripes.
    EXPECT_EQ(ConcealFrame(t, 12, 100, 400), Region(0, 312, 100, 400));
    EXPECT_EQ(Frame(t, 0, 100, 400, false), "0,0,100,400");
}

TEST(RevealFramesTest, Style13UsesColumns) {
    const AnimationTerms t = ComputeAnimationTerms(13, 4, 40, 10);  // m = 2, frames j = 0 .. 2
    EXPECT_EQ(AnimationFrameCount(t), 3);
    EXPECT_EQ(Frame(t, 1, 40, 10), "0,0,1,10;2,0,1,10;4,0,1,10;6,0,1,10;8,0,1,10");
    EXPECT_EQ(Frame(t, 2, 40, 10), "0,0,10,10");
}

TEST(RevealFramesTest, MainWindowStyle2Frames) {
    // 900 x 600 with 25 frames: sy = 24, frame k shows rows 0 .. 24 k - 1.
    const AnimationTerms t = ComputeAnimationTerms(2, 25, 900, 600);
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(Frame(t, k, 900, 600), "0,0,900," + std::to_string(24 * k)) << "frame " << k;
    // The close animation, style 3: the bottom rows go first.
    const AnimationTerms c = ComputeAnimationTerms(3, 25, 900, 600);
    EXPECT_EQ(Frame(c, 1, 900, 600, false), "0,0,900,576");
    EXPECT_EQ(Frame(c, 24, 900, 600, false), "0,0,900,24");
    EXPECT_EQ(Frame(c, 25, 900, 600, false), "none");
}

struct StyleCase {
    int style;
    int k;
    std::string reveal;
    std::string conceal;
};

class StyleTableTest : public ::testing::TestWithParam<StyleCase> {};

// 100 x 50 with 4 frames: sx = 25, sy = 12.5, d = 25.
TEST_P(StyleTableTest, FrameOn100By50) {
    const StyleCase& c = GetParam();
    const AnimationTerms t = ComputeAnimationTerms(c.style, 4, 100, 50);
    EXPECT_EQ(Frame(t, c.k, 100, 50, true), c.reveal);
    EXPECT_EQ(Frame(t, c.k, 100, 50, false), c.conceal);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, StyleTableTest,
    ::testing::Values(
        StyleCase{0, 1, "0,0,25,50", "25,0,75,50"},
        StyleCase{1, 1, "75,0,25,50", "0,0,75,50"},
        StyleCase{2, 1, "0,0,100,12", "0,12,100,38"},
        StyleCase{3, 1, "0,37,100,13", "0,0,100,37"},
        StyleCase{4, 1, "0,0,25,12", "0,0,75,37"},
        StyleCase{5, 1, "0,37,25,13", "0,12,75,38"},
        StyleCase{6, 1, "75,0,25,12", "25,0,75,37"},
        StyleCase{7, 1, "75,37,25,13", "25,12,75,38"},
        // h = 75: (37, 0, 62, 50); s = 25: (12, 0, 87, 50)
        StyleCase{8, 1, "37,0,25,50", "12,0,75,50"},
        // v = 12: rows 19 .. 30; v = T(37.5) = 37: rows T(6.5) = 6 .. T(43.5) = 43
        StyleCase{9, 1, "0,19,100,12", "0,6,100,37"},
        // a = 25, b = 12: (37, 19, 62, 31); a = 75, b = 37: (12, 6, 87, 43)
        StyleCase{10, 1, "37,19,25,12", "12,6,75,37"},
        // a = b = 25: (37, 12, 62, 37); a = 75, b = 25: (12, 12, 87, 37)
        StyleCase{11, 1, "37,12,25,25", "12,12,75,25"},
        StyleCase{0, 4, "0,0,100,50", "none"},
        StyleCase{14, 1, "none", "none"}));

TEST(RevealFramesTest, Style11ClosingHoldsTheShorterSideAtZero) {
    // 400 x 300 with 8 frames, d = 50: the height would go below zero at frame 7.
    const AnimationTerms t = ComputeAnimationTerms(11, 8, 400, 300);
    EXPECT_EQ(ConcealFrame(t, 5, 400, 300), Region(125, 125, 275, 175));
    EXPECT_TRUE(ConcealFrame(t, 6, 400, 300).empty());
    EXPECT_TRUE(ConcealFrame(t, 7, 400, 300).empty());
}

TEST(RevealFramesTest, FewerThanOneFrameOrAnUnknownStylePlaysNothing) {
    EXPECT_EQ(AnimationFrameCount(ComputeAnimationTerms(2, 0, 900, 600)), 0);
    EXPECT_EQ(AnimationFrameCount(ComputeAnimationTerms(2, -3, 900, 600)), 0);
    EXPECT_EQ(AnimationFrameCount(ComputeAnimationTerms(14, 25, 900, 600)), 0);
    EXPECT_EQ(AnimationFrameCount(ComputeAnimationTerms(-1, 25, 900, 600)), 0);
    // The blinds still play their single frame j = 0.
    EXPECT_EQ(AnimationFrameCount(ComputeAnimationTerms(12, 1, 900, 600)), 1);
}

// --- The routines on loaded windows ------------------------------------------------------------

constexpr const char* kAnimatedForm =
    R"({"window": {"title": "动画", "place": [0, 0, 100, 50], "visible": false}, "controls": []})";
constexpr const char* kRecorderForm =
    R"({"window": {"title": "记录", "place": [0, 0, 10, 10]},
        "controls": [{"kind": "Timer", "name": "时钟1", "period": 1}]})";

class RevealWindowTest : public ShellTest {
protected:
    RevealWindowTest() {
        InitGlobals();
        RegisterStandIn("Animated", kAnimatedForm);
        StandIn recorder;
        recorder.tick = [this](const ui::WindowRef&) {
            if (onTick) onTick();
            const ui::WindowRef w = ui::FindWindow("Animated");
            if (!w.IsCreated()) return;
            const std::string region = w.Self().Get("Region").AsText().bytes();
            if (seen.empty() || seen.back() != region) seen.push_back(region);
        };
        RegisterStandIn("Recorder", kRecorderForm, recorder);
    }
    ~RevealWindowTest() override { EndDriver(); }
    ui::WindowRef Animated() { return d().Load("Animated"); }
    ui::Value RegionOf(const ui::WindowRef& w) { return w.Self().Get("Region"); }

    std::vector<std::string> seen;  // the distinct regions seen between frames, in order
    std::function<void()> onTick;
};

TEST_F(RevealWindowTest, RevealShowsTheWindowFrameByFrameAndEndsWithTheWholeWindow) {
    const ui::WindowRef w = Animated();
    d().Load("Recorder");
    EXPECT_FALSE(w.Self().Visible());
    RevealWindow(w, 0, 2, 4);
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_EQ(seen, (std::vector<std::string>{"0,0,25,50", "0,0,50,50", "0,0,75,50", ""}));
    EXPECT_EQ(RegionOf(w).AsText(), Text());
    EXPECT_EQ(d().Now(), 8);  // four frames of 2 ms
}

TEST_F(RevealWindowTest, ConcealEndsWithNothingShownAndTheWindowStillLoaded) {
    const ui::WindowRef w = Animated();
    d().Load("Recorder");
    ConcealWindow(w, 2, 2, 4);
    EXPECT_EQ(seen, (std::vector<std::string>{"0,12,100,38", "0,25,100,25", "0,37,100,13", "none"}));
    EXPECT_TRUE(w.IsCreated());
    EXPECT_TRUE(w.Self().Visible());
}

TEST_F(RevealWindowTest, TheLastFrameIsWholeWhateverTheRounding) {
    // 100 / 3 is no whole number of pixels; the blinds do not reach the bottom of a tall window.
    const ui::WindowRef w = Animated();
    d().Load("Recorder");
    RevealWindow(w, 0, 2, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"0,0,33,50", "0,0,66,50", ""}));
    seen.clear();
    w.Self().SetHeight(400);
    RevealWindow(w, 12, 1, 4);  // m = 2: frames j = 0 .. 2 cover rows 0 .. 9 only
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "");
    seen.clear();
    ConcealWindow(w, 12, 1, 4);
    EXPECT_EQ(seen.back(), "none");
}

TEST_F(RevealWindowTest, RevealOfAWindowThatIsNotLoadedDoesNothing) {
    const ui::WindowRef w = Animated();
    RevealWindow(w, 2, 0, 25);
    w.Unload(true);
    RevealWindow(w, 5, 3, 7);
    EXPECT_EQ(LastReveal().style, 2);
    EXPECT_EQ(LastReveal().delayMs, 0);
    EXPECT_EQ(LastReveal().frames, 25);
    EXPECT_EQ(d().Now(), 0);
}

TEST_F(RevealWindowTest, NoFramesOrAnUnknownStyleOnlyShowTheWindow) {
    const ui::WindowRef w = Animated();
    RevealWindow(w, 2, 0, 0);
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_TRUE(RegionOf(w).IsEmpty());  // never written
    w.Self().SetVisible(false);
    RevealWindow(w, 14, 3, 25);
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_TRUE(RegionOf(w).IsEmpty());
    EXPECT_EQ(LastReveal().window, w);
    EXPECT_EQ(LastReveal().style, 14);
    EXPECT_EQ(LastReveal().delayMs, 3);
}

TEST_F(RevealWindowTest, RevealDefaultsAreStyle11OneMillisecondAnd33Frames) {
    const ui::WindowRef w = Animated();
    RevealWindow(w);
    EXPECT_EQ(LastReveal().style, 11);
    EXPECT_EQ(LastReveal().delayMs, 1);
    EXPECT_EQ(LastReveal().frames, 33);
    EXPECT_EQ(d().Now(), 33);
    EXPECT_EQ(RegionOf(w).AsText(), Text());
}

TEST_F(RevealWindowTest, ConcealWithEverythingLeftOutReplaysTheLastReveal) {
    const ui::WindowRef w = Animated();
    d().Load("Recorder");
    RevealWindow(w, 2, 2, 4);
    w.Self().SetVisible(false);
    seen.clear();
    ConcealWindow();
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_EQ(seen, (std::vector<std::string>{"0,12,100,38", "0,25,100,25", "0,37,100,13", "none"}));
    // Given arguments win over the stored ones (the delay of 2 ms comes from the stored
    // call); the stored call is not changed.
    seen.clear();
    ConcealWindow(w, 0, std::nullopt, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"50,0,50,50", "none"}));
    EXPECT_EQ(LastReveal().style, 2);
    EXPECT_EQ(LastReveal().frames, 4);
}

TEST_F(RevealWindowTest, ConcealBeforeAnyRevealOnlyShowsAGivenWindow) {
    ConcealWindow();  // no window: nothing at all
    const ui::WindowRef w = Animated();
    ConcealWindow(w);
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_TRUE(RegionOf(w).IsEmpty());
    EXPECT_EQ(d().Now(), 0);
}

TEST_F(RevealWindowTest, AnAnimationStopsWhenItsWindowGoesAway) {
    const ui::WindowRef w = Animated();
    d().Load("Recorder");
    int ticks = 0;
    onTick = [&] {
        if (++ticks == 5) ui::UnloadWindow(ui::FindWindow("Animated"), true);
    };
    RevealWindow(w, 2, 2, 25);
    EXPECT_FALSE(w.IsCreated());
    EXPECT_LT(d().Now(), 25 * 2);  // the remaining frames were not played
    EXPECT_LE(seen.size(), 3u);
}

TEST_F(RevealWindowTest, EventsRunBetweenTheFrames) {
    const ui::WindowRef w = Animated();
    int posted = 0;
    ui::Runtime::Current()->Post([&] { ++posted; });
    RevealWindow(w, 2, 0, 25);
    EXPECT_EQ(posted, 1);
}

}  // namespace
}  // namespace vornel::app
