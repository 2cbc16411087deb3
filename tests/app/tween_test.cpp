// The easing curves and the animator on the virtual clock.
#include <cmath>
#include <limits>
#include <vector>

#include "app_test_support.h"

namespace vornel::app {
namespace {

using test::RegisterStandIn;
using test::ShellTest;

struct EaseCase {
    int curve;
    double t;
    int from, to;
    double expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, Value) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseValue(c.t, c.from, c.to, c.curve), c.expected, 1e-9)
        << "curve " << c.curve << " at " << c.t;
}

// Values worked out from the curves' formulas (pi = 3.1415926535, 2 pi = 6.283185307).
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(
        EaseCase{4, 0.5, 497, 13, 436.5},  // the update windows' slide
        EaseCase{1, 0.5, 0, 100, 25},
        EaseCase{2, 0.5, 0, 100, 75},
        EaseCase{3, 0.25, 0, 100, 12.5},
        EaseCase{3, 0.5, 0, 100, 50},
        EaseCase{4, 0.5, 0, 100, 12.5},
        EaseCase{5, 0.5, 0, 100, 87.5},
        EaseCase{6, 0.25, 0, 100, 6.25},
        EaseCase{6, 0.75, 0, 100, 93.75},
        EaseCase{7, 0.5, 0, 100, 6.25},
        EaseCase{8, 0.5, 0, 100, 93.75},
        EaseCase{9, 0.25, 0, 100, 3.125},
        EaseCase{9, 0.75, 0, 100, 96.875},
        EaseCase{10, 0.5, 0, 100, 3.125},
        EaseCase{11, 0.5, 0, 100, 96.875},
        EaseCase{12, 0.25, 0, 100, 1.5625},
        EaseCase{12, 0.75, 0, 100, 98.4375},
        EaseCase{13, 0.5, 0, 100, 29.289321879757907},
        EaseCase{14, 0.5, 0, 100, 70.71067811706742},  // with the truncated pi
        EaseCase{15, 0.25, 0, 100, 14.644660939878957},
        EaseCase{16, 0, 0, 100, 0.09765625},            // no end case at t = 0
        EaseCase{16, 0.5, 0, 100, 3.125},
        EaseCase{17, 0.5, 0, 100, 96.875},
        EaseCase{17, 1, 0, 100, 99.90234375},           // no end case at t = 1
        EaseCase{18, 0.25, 0, 100, 1.5625},
        EaseCase{18, 0.75, 0, 100, 98.4375},
        EaseCase{19, 0.5, 0, 100, 13.397459621556141},
        EaseCase{20, 0.5, 0, 100, 86.60254037844386},
        EaseCase{21, 0.25, 0, 100, 6.698729810778071},
        EaseCase{21, 0.75, 0, 100, 93.30127018922192},
        EaseCase{22, 0.5, 0, 100, 23.4375},
        EaseCase{23, 0.5, 0, 100, 76.5625},
        EaseCase{23, 0.2, 0, 100, 30.25},               // first arc: 7.5625 * 0.04
        EaseCase{23, 0.8, 0, 100, 94.0},                // third arc: w = 0.8 - 2.25 / 2.75
        EaseCase{23, 1, 0, 100, 100},
        EaseCase{24, 0.25, 0, 100, 11.71875},
        EaseCase{24, 0.75, 0, 100, 88.28125},
        EaseCase{25, 0.5, 0, 100, -8.76975},
        EaseCase{26, 0.5, 0, 100, 108.76975},
        EaseCase{27, 0.25, 0, 100, -9.968184375},
        EaseCase{27, 0.75, 0, 100, 109.968184375},
        EaseCase{28, 0, 0, 100, 0},
        EaseCase{28, 0.5, 0, 100, -1.5625000009315406},
        EaseCase{28, 1, 0, 100, 100},
        EaseCase{29, 0, 0, 100, 0},
        EaseCase{29, 0.5, 0, 100, 101.56250000068853},
        EaseCase{29, 1, 0, 100, 100},
        EaseCase{30, 0, 0, 100, 0},
        EaseCase{30, 0.25, 0, 100, -0.7812500004657703},
        EaseCase{30, 0.75, 0, 100, 100.78125000034427},
        EaseCase{30, 1, 0, 100, 100},
        EaseCase{31, 0.5, 350, 10, 360},                // the short way over 360
        EaseCase{31, 0.5, 10, 350, 0},                  // the short way under 0
        EaseCase{31, 0.5, 10, 100, 55},
        EaseCase{32, 0.5, 0, 100, 105.10158018599519},
        EaseCase{33, 0.5, 0, 100, -2.7063293863586977},
        EaseCase{33, 0.5, 55, 100, -2.7063293863586977},  // the start value is not used
        EaseCase{33, 0, 0, 100, 0},
        EaseCase{33, 1, 0, 100, 0},
        EaseCase{1, -0.5, 0, 100, 0},                   // t held to 0 .. 1
        EaseCase{1, 2, 0, 100, 100},
        EaseCase{1, 1 + 5e-8, 0, 100, 100.00001000000023},  // within the tolerance: as it is
        EaseCase{0, 0.5, 0, 100, 0},                    // no such curve
        EaseCase{-1, 0.5, 0, 100, 0},
        EaseCase{34, 0.5, 0, 100, 0}));

// --- Tween on the virtual clock ----------------------------------------------------------------

constexpr const char* kAnimatorForm =
    R"({"window": {"title": "动画", "place": [0, 0, 100, 100]},
        "controls": [{"kind": "Timer", "name": "时钟1"}]})";

struct Step {
    double value, percent;
    std::int64_t at;
};

class TweenTest : public ShellTest {
protected:
    TweenTest() {
        test::StandIn s;
        s.tick = [this](const ui::WindowRef&) { tween.Tick(); };
        RegisterStandIn("Animator", kAnimatorForm, s);
        host = d().Load("Animator");
        tween.Attach(host["时钟1"]);
    }
    ~TweenTest() override { EndDriver(); }
    Tween::StepCallback Record() {
        return [this](double v, double p) { steps.push_back({v, p, d().Now()}); };
    }

    Tween tween;
    ui::WindowRef host;
    std::vector<Step> steps;
    int done = 0;
};

TEST_F(TweenTest, FortyTicksEndingExactlyOnTheEndValue) {
    ASSERT_TRUE(tween.Start(497, 13, 4, Record(), [this] { ++done; }));
    EXPECT_TRUE(steps.empty());  // nothing at the start
    EXPECT_EQ(tween.GetPeriod(), 10);
    EXPECT_NE(tween.TimerId(), 0);
    d().Advance(1000);
    ASSERT_EQ(steps.size(), 40u);
    EXPECT_EQ(steps.front().at, 10);
    EXPECT_EQ(steps.back().at, 400);
    EXPECT_NEAR(steps[0].value, 497 - 484 * 0.025 * 0.025 * 0.025, 1e-9);
    EXPECT_NEAR(steps[0].percent, 2.5, 1e-9);
    EXPECT_NEAR(steps[19].value, 436.5, 1e-9);  // halfway
    EXPECT_NEAR(steps[38].value, 497 - 484 * 0.975 * 0.975 * 0.975, 1e-9);
    EXPECT_EQ(steps[39].value, 13.0);
    EXPECT_NEAR(steps[39].percent, 100, 1e-9);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tween.GetPeriod(), 0);
    EXPECT_EQ(tween.TimerId(), 0);
    EXPECT_EQ(tween.CurrentValue(), 13.0);
    EXPECT_EQ(host["时钟1"].Period(), 0);
}

TEST_F(TweenTest, AStartWhileRunningIsRefusedAndChangesNothing) {
    ASSERT_TRUE(tween.Start(0, 100, 1, Record()));
    d().Advance(50);
    EXPECT_FALSE(tween.Start(500, 600, 2, Record(), {}, 20, 100));
    EXPECT_EQ(tween.From(), 0);
    EXPECT_EQ(tween.To(), 100);
    d().Advance(1000);
    EXPECT_EQ(steps.size(), 40u);
    EXPECT_EQ(steps.back().value, 100.0);
}

TEST_F(TweenTest, APeriodOfZeroIsRefused) {
    EXPECT_FALSE(tween.Start(0, 100, 1, Record(), {}, 0));
    EXPECT_EQ(tween.GetPeriod(), 0);
    d().Advance(100);
    EXPECT_TRUE(steps.empty());
}

TEST_F(TweenTest, ADurationOfZeroMakesTheFirstTickTheLast) {
    ASSERT_TRUE(tween.Start(3, 9, 1, Record(), [this] { ++done; }, 10, 0));
    d().Advance(100);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].value, 9.0);
    EXPECT_EQ(steps[0].at, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TheTickCountFollowsTheDurationNotThePeriod) {
    ASSERT_TRUE(tween.Start(0, 100, 1, Record(), {}, 25, 200));  // 200 / 10 = 20 ticks
    d().Advance(1000);
    ASSERT_EQ(steps.size(), 20u);
    EXPECT_EQ(steps.back().at, 500);
    EXPECT_NEAR(steps[9].value, 25, 1e-9);  // progress 0.5, quadratic in
}

TEST_F(TweenTest, AnUnknownCurveGivesZeroUntilTheLastTick) {
    ASSERT_TRUE(tween.Start(10, 20, 99, Record(), {}, 10, 30));
    d().Advance(100);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].value, 0.0);
    EXPECT_EQ(steps[1].value, 0.0);
    EXPECT_EQ(steps[2].value, 20.0);
}

TEST_F(TweenTest, TheDoneCallbackMayStartTheObjectAgain) {
    int rounds = 0;
    std::function<void()> again = [&] {
        if (++rounds < 2) tween.Start(0, 10, 1, Record(), again, 10, 20);
    };
    ASSERT_TRUE(tween.Start(0, 10, 1, Record(), again, 10, 20));
    d().Advance(1000);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(steps.size(), 4u);
}

TEST_F(TweenTest, PausingKeepsTheProgressAndAnotherPeriodGoesOnAtItsPace) {
    ASSERT_TRUE(tween.Start(0, 100, 1, Record()));
    d().Advance(100);  // 10 ticks
    tween.SetPeriod(0);
    EXPECT_NEAR(tween.Progress(), 0.25, 1e-9);
    d().Advance(500);
    EXPECT_EQ(steps.size(), 10u);
    tween.SetPeriod(20);
    d().Advance(20);
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_NEAR(steps.back().percent, 27.5, 1e-9);
    // Paused again, a new start begins afresh.
    tween.SetPeriod(0);
    ASSERT_TRUE(tween.Start(0, 100, 1, Record()));
    EXPECT_EQ(tween.Progress(), 0.0);
}

TEST_F(TweenTest, WithoutATimerNoTickComes) {
    Tween loose;
    EXPECT_TRUE(loose.Start(0, 100, 1, Record()));
    EXPECT_EQ(loose.GetPeriod(), 0);
    d().Advance(1000);
    EXPECT_TRUE(steps.empty());
}

TEST_F(TweenTest, AnAnimationWhoseWindowIsGoneIsDroppedByTheNextAttach) {
    ASSERT_TRUE(tween.Start(0, 100, 1, Record()));
    d().Advance(100);
    host.Unload(true);
    d().Advance(1000);
    EXPECT_EQ(steps.size(), 10u);  // no tick without the window
    host = d().Load("Animator");
    tween.Attach(host["时钟1"]);
    ASSERT_TRUE(tween.Start(0, 50, 1, Record()));
    d().Advance(1000);
    EXPECT_EQ(steps.size(), 50u);
    EXPECT_EQ(steps.back().value, 50.0);
}

TEST_F(TweenTest, DestroyStopsTheTimer) {
    ASSERT_TRUE(tween.Start(0, 100, 1, Record()));
    d().Advance(30);
    tween.Destroy();
    EXPECT_EQ(host["时钟1"].Period(), 0);
    d().Advance(1000);
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(TweenTest, ACopyCarriesEveryField) {
    ASSERT_TRUE(tween.Start(5, 15, 7, Record(), {}, 10, 100));
    d().Advance(20);
    const Tween copy = tween;
    EXPECT_EQ(copy.From(), 5);
    EXPECT_EQ(copy.To(), 15);
    EXPECT_EQ(copy.EasingType(), 7);
    EXPECT_EQ(copy.Duration(), 100);
    EXPECT_EQ(copy.GetPeriod(), 10);
    EXPECT_EQ(copy.Progress(), tween.Progress());
    EXPECT_EQ(copy.CurrentValue(), tween.CurrentValue());
    EXPECT_TRUE(static_cast<bool>(copy.CallbackRoutine()));
}

TEST_F(TweenTest, TheCurrentValueIsZeroFromTheStartToTheFirstTick) {
    EXPECT_FALSE(static_cast<bool>(tween.CallbackRoutine())) << "nothing before the first Start";
    ASSERT_TRUE(tween.Start(0, 13, 1, Record(), {}, 10, 20));
    d().Advance(100);
    ASSERT_EQ(tween.CurrentValue(), 13.0);
    ASSERT_TRUE(tween.Start(50, 60, 1, Record(), {}, 10, 40));
    EXPECT_EQ(tween.CurrentValue(), 0.0);
    EXPECT_NE(tween.TimerId(), 0);
    d().Advance(9);
    EXPECT_EQ(tween.CurrentValue(), 0.0);
    d().Advance(1);
    EXPECT_NEAR(tween.CurrentValue(), 50 + 10 * 0.25 * 0.25, 1e-9);
}

TEST_F(TweenTest, EaseIsTheCurveAndChangesNoField) {
    ASSERT_TRUE(tween.Start(0, 100, 4, Record(), {}, 10, 100));
    d().Advance(30);
    const double current = tween.CurrentValue();
    const double progress = tween.Progress();
    for (int curve : {1, 7, 22, 28, 33, 99}) {
        for (double t : {0.0, 0.3, 1.0}) EXPECT_EQ(tween.Ease(curve, t, -20, 480), EaseValue(t, -20, 480, curve));
    }
    EXPECT_EQ(tween.CurrentValue(), current);
    EXPECT_EQ(tween.Progress(), progress);
    EXPECT_EQ(tween.EasingType(), 4);
}

TEST_F(TweenTest, ACopySharesTheTimerWhoseTicksGoOnToTheOriginal) {
    ASSERT_TRUE(tween.Start(0, 100, 1, Record(), {}, 10, 100));
    d().Advance(20);
    const Tween copy = tween;
    EXPECT_EQ(copy.TimerId(), tween.TimerId());
    d().Advance(30);
    EXPECT_NEAR(tween.Progress(), 0.5, 1e-9);
    EXPECT_NEAR(copy.Progress(), 0.2, 1e-9) << "the ticks reach the object they were copied from";
}

}  // namespace
}  // namespace vornel::app
