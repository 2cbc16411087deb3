// Timers and the loop: period rules, coalescing ticks, re-entrant waits.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace vornel::test {
namespace {

using headless::Driver;
using ui::Ev;

// A window whose 时钟1 ticks are recorded with their virtual times.
struct Ticking {
    // Filled before `onTick` runs, so a test's `onTick` can tell from the size which tick it is
    // in.
    std::vector<std::int64_t> ticks;
    std::function<void(TestHandler&)> onTick;
    // Declared after `ticks` and `onTick`, so it is destroyed before them, and a handler that runs
    // during the driver's shutdown still finds both.
    Driver d;
    ui::WindowRef w;

    // The handlers keep `this`, so the object must stay where it was built: no copying or moving
    // while its window can tick.
    explicit Ticking(const std::string& id) {
        RegisterTestWindow(id, [this](TestHandler& h) {
            h.On("时钟1", Ev::Tick, [this, &h] {
                ticks.push_back(d.Now());
                if (onTick) onTick(h);
            });
        });
        w = d.Load(id);
    }
    ui::ControlRef timer() { return w["时钟1"]; }
};

TEST(Timer, PeriodRulesTable) {
    // The rows share one timer and run in sequence, each starting in the state the row before left
    // behind. A row cannot be moved or removed without changing the ticks of those after it.
    struct Step {
        std::int64_t at;      // virtual time of the write
        int period;           // -1: no write
        std::int64_t until;   // advance to
        std::vector<std::int64_t> ticks;  // ticks in (at, until]
    };
    const Step steps[] = {
        {0, 300, 1000, {300, 600, 900}},     // first tick one period after the write
        {1000, 300, 1500, {1200, 1500}},      // the current value changes nothing: the rhythm goes on
        {1500, 1000, 3000, {2500}},           // a new value restarts: first tick one period later
        {3000, 1000, 4000, {3500}},           // writing it again changes nothing (ticks at 3500)
        {4000, 0, 9000, {}},                  // 0 stops
        {9000, 0, 9500, {}},                  // 0 again: still stopped
        {9500, 250, 10000, {9750, 10000}},    // started again
    };
    Ticking t("TimerTable");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // Moves by 0 as long as each row begins where the last one ended. The assertion after it
        // catches a table with overlapping rows.
        t.d.Advance(s.at - t.d.Now());
        ASSERT_EQ(t.d.Now(), s.at);
        // Cleared after the move to `at`, so a tick exactly at `at` belongs to the row before,
        // while one exactly at `until` still counts here, such as 1500 in the second row.
        t.ticks.clear();
        if (s.period >= 0) t.timer().SetPeriod(s.period);
        t.d.Advance(s.until - s.at);
        EXPECT_EQ(t.ticks, s.ticks);
    }
}

TEST(Timer, PickTimerRhythmThreeHundredThenEveryThousand) {
    Ticking t("PickRhythm");
    // Rewrites the period on every tick, but only the first write, at 300, changes it. The next
    // ticks then come at 1300, 2300 and 3300.
    t.onTick = [](TestHandler& h) { h.Timer("时钟1").SetPeriod(1000); };
    t.timer().SetPeriod(300);
    // Stops one millisecond before the first tick. The next advance ends at 299 + 3001 = 3300,
    // just far enough to include the fourth.
    t.d.Advance(299);
    EXPECT_TRUE(t.ticks.empty());
    t.d.Advance(3001);
    EXPECT_EQ(t.ticks, (std::vector<std::int64_t>{300, 1300, 2300, 3300}));
    EXPECT_EQ(t.timer().Period(), 1000);
}

TEST(Timer, NegativePeriodStops) {
    Ticking t("NegativePeriod");
    t.timer().SetPeriod(100);
    // Written to a running timer, so there is something to stop. The negative value reads back as
    // 0.
    t.timer().SetPeriod(-5);
    EXPECT_EQ(t.timer().Period(), 0);
    t.d.Advance(1000);
    EXPECT_TRUE(t.ticks.empty());
}

TEST(Timer, DesignPeriodRunsFromCreation) {
    std::vector<std::int64_t> ticks;
    Driver d;
    RegisterTestWindow("DesignTimer", [&](TestHandler& h) { h.On("时钟2", Ev::Tick, [&] { ticks.push_back(d.Now()); }); });
    // Loads the window at 50 instead of 0, which separates counting from creation (1050, 2050)
    // from counting from the clock's start (1000, 2000). No code here sets a period; it comes from
    // the form.
    d.Advance(50);
    d.Load("DesignTimer");
    d.Advance(2100);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1050, 2050}));
}

TEST(Timer, StopsWithItsWindow) {
    Ticking t("StopsWithWindow");
    t.timer().SetPeriod(100);
    // Ends halfway between ticks: 100 has run and 200 is still to come when the window closes.
    t.d.Advance(150);
    ui::UnloadWindow(t.w, true);
    t.d.Advance(1000);
    EXPECT_EQ(t.ticks, std::vector<std::int64_t>{100});
}

TEST(Timer, TicksCoalesceAndNeverReenterTheirHandler) {
    Ticking t("Coalesce");
    int depth = 0, maxDepth = 0;
    t.onTick = [&](TestHandler&) {
        // Counts how many calls of the handler are active. A tick delivered during the wait below
        // would raise the depth to 2.
        maxDepth = std::max(maxDepth, ++depth);
        // Limited to the first tick, otherwise each later one would wait 1050 as well. The late
        // tick at 1150 then starts a new rhythm, so 1250 follows and not 1200 from the old one.
        if (t.ticks.size() == 1) ui::DelayWithEvents(1050);  // the first tick runs long
        --depth;
    };
    t.timer().SetPeriod(100);
    t.d.Advance(1500);
    // 100 runs until 1150; the ticks due meanwhile come once at 1150, then the rhythm resumes.
    EXPECT_EQ(t.ticks, (std::vector<std::int64_t>{100, 1150, 1250, 1350, 1450}));
    EXPECT_EQ(maxDepth, 1);
}

TEST(Timer, TimersDueTogetherTickInStartOrder) {
    EventLog log;
    RegisterTestWindow("TwoTimers", [&](TestHandler& h) {
        h.On("时钟1", Ev::Tick, [&] { log.Add("1"); });
        h.On("时钟2", Ev::Tick, [&] { log.Add("2"); });
        // The form starts this timer by itself, so it is stopped first and the two writes below
        // alone decide the start order.
        h.OnWindow(Ev::Created, [&h] { h.Timer("时钟2").SetPeriod(0); });
    });
    Driver d;
    ui::WindowRef w = d.Load("TwoTimers");
    // Started before the lower-numbered timer, so an order by name or by place in the form would
    // give "1 2" instead of "2 1".
    w["时钟2"].SetPeriod(500);
    w["时钟1"].SetPeriod(500);
    d.Advance(1000);
    EXPECT_EQ(log.Joined(), "2 1 2 1");
}

TEST(Loop, ProcessEventsRunsPostedWorkAndDueTicksOnly) {
    Ticking t("ProcessEvents");
    int posted = 0;
    t.timer().SetPeriod(100);
    // Posted work needs no time to pass, while the timer is due only at 100. Processing at time 0
    // must therefore run the one and not the other.
    t.d.runtime().Post([&] { ++posted; });
    t.d.ProcessEvents();
    EXPECT_EQ(posted, 1);
    EXPECT_TRUE(t.ticks.empty());  // no time passes in ProcessEvents
    EXPECT_EQ(t.d.Now(), 0);
}

TEST(Loop, NestedDelayInsideAClickLetsASecondClickRun) {
    EventLog log;
    RegisterTestWindow("NestedDelay", [&](TestHandler& h) {
        h.On("按钮1", Ev::Clicked, [&] {
            log.Add("first starts");
            ui::DelayWithEvents(1000);
            log.Add("first ends");
        });
        h.On("按钮2", Ev::Clicked, [&] {
            log.Add("second starts");
            ui::DelayWithEvents(200);  // nested once more
            log.Add("second ends");
        });
    });
    Driver d;
    ui::WindowRef w = d.Load("NestedDelay");
    std::int64_t secondAt = -1, firstEnd = -1;
    // Scheduled beforehand, because the click on the first button does not return until its
    // handler is through. At 400 that handler is in the middle of its wait.
    d.At(400, [&] {
        secondAt = d.Now();
        EXPECT_TRUE(d.Click(w["按钮2"]));
    });
    d.Click(w["按钮1"]);
    // The inner wait runs from 400 to 600, inside the outer one, so the first handler still ends
    // at 1000 and not at 1200.
    firstEnd = d.Now();
    EXPECT_EQ(log.Joined(), "first starts second starts second ends first ends");
    EXPECT_EQ(secondAt, 400);
    EXPECT_EQ(firstEnd, 1000);
}

TEST(Loop, DelayOfZeroOrLessReturnsAtOnce) {
    Driver d;
    ui::DelayWithEvents(0);
    ui::DelayWithEvents(-5);
    EXPECT_EQ(d.Now(), 0);
    ui::DelayWithEvents(30);
    EXPECT_EQ(d.Now(), 30);
}

TEST(Loop, WaitWithMessagePumpUnits) {
    struct Case {
        std::int64_t duration;
        int unit;
        std::int64_t ms;
    };
    // Units 0 to 3 are milliseconds, seconds, minutes and hours. Any other unit here is itself the
    // factor, so 4 of unit 7 last 4 * 7 = 28 ms. Zero and negative durations take no time and
    // still return true.
    const Case cases[] = {
        {2000, 0, 2000}, {3, 1, 3000}, {2, 2, 120000}, {1, 3, 3600000}, {4, 7, 28}, {0, 1, 0}, {-3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.duration) + "/" + std::to_string(c.unit));
        // A new driver for each case starts its clock at 0, so the time afterwards is the length
        // of the wait.
        Driver d;
        EXPECT_TRUE(ui::WaitWithMessagePump(c.duration, c.unit));
        EXPECT_EQ(d.Now(), c.ms);
    }
}

TEST(Loop, ClickDuringAMessagePumpWaitIsHandledDuringTheWait) {
    EventLog log;
    RegisterTestWindow("PumpWait", [&](TestHandler& h) { h.On("按钮1", Ev::Clicked, [&] { log.Add("clicked"); }); });
    Driver d;
    ui::WindowRef w = d.Load("PumpWait");
    d.At(700, [&] { d.Click(w["按钮1"]); });
    ui::WaitWithMessagePump(2000);
    log.Add("wait over");
    EXPECT_EQ(log.Joined(), "clicked wait over");
    // The click at 700 neither cuts the wait short nor makes it longer.
    EXPECT_EQ(d.Now(), 2000);
}

TEST(Loop, PumpPendingInputOnlyWhenInputWaits) {
    EventLog log;
    RegisterTestWindow("Pump", [&](TestHandler& h) { h.On("按钮1", Ev::Clicked, [&] { log.Add("clicked"); }); });
    Driver d;
    ui::WindowRef w = d.Load("Pump");
    int posted = 0;
    d.runtime().Post([&] { ++posted; });
    ui::PumpPendingInput();  // no input waiting: nothing runs
    EXPECT_EQ(posted, 0);
    // Due at the present time, so it counts as waiting input although the clock does not move. The
    // pump then also runs the job posted earlier, which it had left alone while no input waited.
    d.At(0, [&] { d.Click(w["按钮1"]); });
    ui::PumpPendingInput();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(log.Joined(), "clicked");
}

TEST(Loop, PostedWorkRunsInOrderBeforeTicks) {
    Ticking t("PostOrder");
    EventLog log;
    t.onTick = [&](TestHandler&) { log.Add("tick"); };
    t.timer().SetPeriod(10);
    // The callback and the tick are both due at 10. Work posted from the callback must still get
    // in before the tick.
    t.d.At(10, [&] {
        t.d.runtime().Post([&] { log.Add("a"); });
        t.d.runtime().Post([&] { log.Add("b"); });
    });
    // Reaches exactly 10, so the callback, both posts and the tick all fall into this one advance.
    t.d.Advance(10);
    EXPECT_EQ(log.Joined(), "a b tick");
}

}  // namespace
}  // namespace vornel::test
