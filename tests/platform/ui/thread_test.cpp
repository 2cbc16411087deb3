// Worker threads: marshalled reads and writes, lifetime tokens, posted events, sleeps on the
// virtual clock.
#include <gtest/gtest.h>

#include <future>
#include <map>

#include "ui_test_support.h"

namespace vornel::test {
namespace {

using headless::Driver;
using ui::Ev;

// The worker's reference must be dead before its first write, so the test closes the window, loads
// a second instance under the same id and only then releases the worker. Writes that found their
// target by id rather than by instance would show up in `fresh`.
TEST(Worker, WritesIntoAWindowThatHasJustClosedAreDropped) {
    std::vector<std::string> changes;
    RegisterTestWindow("ClosedUnder", [&](TestHandler& h) {
        h.On("编辑框2", Ev::Changed, [&] { changes.push_back("changed"); });
    });
    Driver d;
    ui::WindowRef old = d.Load("ClosedUnder");
    std::promise<void> closed;
    std::shared_future<void> closedSignal = closed.get_future().share();
    // Starts with a marker so that the empty text expected below proves the read really came back
    // empty, and did not simply never happen.
    Text readBack = T("not read");
    ASSERT_TRUE(ui::StartThread([old, closedSignal, &readBack] {
        closedSignal.wait();
        for (int i = 0; i < 100; ++i) old["编辑框2"].SetText(T("late"));
        old["超级列表框1"].InsertRow();
        old["时钟1"].SetPeriod(10);
        old.Self().SetVisible(true);
        readBack = old["编辑框1"].Text();
    }));
    ui::UnloadWindow(old, true);
    ui::WindowRef fresh = d.Load("ClosedUnder");  // a new instance of the same window
    // Released only after `fresh` exists. Any earlier, the writes could run while no second
    // instance was there to receive them by mistake.
    closed.set_value();
    // `readBack` belongs to this function and is written by the worker, so the join must come
    // before it is read.
    EXPECT_TRUE(d.JoinWorkers());
    // Gives a write that was queued instead of dropped the time to take effect, including ten
    // ticks of a timer set to 10.
    d.Advance(100);
    EXPECT_FALSE(old.IsCreated());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(readBack, Text());
    EXPECT_EQ(fresh["编辑框2"].Text(), Text());
    EXPECT_EQ(fresh["超级列表框1"].RowCount(), 0);
    EXPECT_EQ(fresh["时钟1"].Period(), 0);
}

TEST(Worker, WritesArriveOnTheUiThreadInOrder) {
    std::vector<std::string> seen;
    std::thread::id uiThread = std::this_thread::get_id();
    bool allOnUi = true;
    RegisterTestWindow("InOrder", [&](TestHandler& h) {
        // The handler touches `seen` and `allOnUi` without a lock. That holds only while handlers
        // run on the test's own thread, which is what the id comparison checks.
        h.On("编辑框2", Ev::Changed, [&] {
            allOnUi = allOnUi && std::this_thread::get_id() == uiThread;
            seen.push_back(h.Field("编辑框2").ToUtf8());
        });
    });
    Driver d;
    ui::WindowRef w = d.Load("InOrder");
    ui::StartThread([w] {
        for (int i = 1; i <= 200; ++i) w["编辑框2"].SetText(ValueToText(i));
    });
    EXPECT_TRUE(d.JoinWorkers());
    // An assertion, because the loop below indexes up to `seen[199]`. The 200 texts all differ, so
    // each write must give its own change event, and merged writes would lower the count.
    ASSERT_EQ(seen.size(), 200u);
    for (int i = 1; i <= 200; ++i) EXPECT_EQ(seen[i - 1], std::to_string(i));
    EXPECT_TRUE(allOnUi);
}

TEST(Worker, ReadsAreAnsweredByTheUiThreadAndSeeEarlierWrites) {
    RegisterTestWindow("Reads");
    Driver d;
    ui::WindowRef w = d.Load("Reads");
    ui::StartThread([w] {
        Text address = w["编辑框1"].Text();
        // The form's address has 34 characters, so this writes "34". The later read must return
        // that and not the form's value, which makes the result "34abc".
        w["编辑框2"].SetText(ValueToText(address.length()));
        w["编辑框3"].SetText(T("abc"));
        w["编辑框2"].SetText(w["编辑框2"].Text() + w["编辑框3"].Text());  // sees its own writes
        int row = w["超级列表框1"].InsertRow();
        w["超级列表框1"].SetCell(row, 1, T("640"));
    });
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_EQ(w["编辑框2"].Text(), T("34abc"));
    EXPECT_EQ(w["超级列表框1"].Cell(0, 1), T("640"));
}

TEST(Worker, SleepsFollowTheVirtualClock) {
    std::vector<std::int64_t> ticks;
    // Declared before the registration because the tick handler reads the clock through `d`.
    Driver d;
    RegisterTestWindow("Sleeper", [&](TestHandler& h) {
        h.OnWindow(Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(500); });
        h.On("时钟1", Ev::Tick, [&] { ticks.push_back(d.Now()); });
    });
    ui::WindowRef w = d.Load("Sleeper");
    ui::StartThread([w] {
        ui::WaitWithMessagePump(2, 1);  // two seconds
        w["编辑框2"].SetText(ValueToText(ui::GetUptimeMs()));
    });
    // Nothing here calls Advance: the clock moves while the join waits for the sleeping worker.
    // The sleep of 2 s ends at 2000, and the timer ticks at 500, 1000, 1500 and 2000 on the way.
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_EQ(w["编辑框2"].Text(), T("2000"));
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{500, 1000, 1500, 2000}));
}

TEST(Worker, PostedEventsCarryTwoIntegersInOrderPerThread) {
    std::map<std::int64_t, std::vector<std::int64_t>> received;
    RegisterTestWindow("Posted", [&](TestHandler& h) {
        // Grouped by the sending thread's number, since the order between threads is not fixed.
        // Only the order within one thread is checked.
        h.On("标签1", Ev::PostedEvent, [&](const ui::Event& e) { received[e.arg1].push_back(e.arg2); });
    });
    Driver d;
    ui::WindowRef w = d.Load("Posted");
    constexpr int kThreads = 8, kEach = 100;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop changes it while the workers run.
        ui::StartThread([w, t] {
            for (int i = 0; i < kEach; ++i) ui::PostControlEvent(w["标签1"], t, i);
        });
    }
    EXPECT_TRUE(d.JoinWorkers());
    ASSERT_EQ(received.size(), static_cast<std::size_t>(kThreads));
    for (auto& [thread, values] : received) {
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kEach)) << thread;
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(values[i], i);
    }
}

TEST(Worker, PostedEventFromTheUiThreadRunsLater) {
    std::vector<std::int64_t> received;
    RegisterTestWindow("PostedLater", [&](TestHandler& h) {
        // Folds both integers into one number: an event with 1 and 5 gives 15, and one with only 2
        // gives 20, so the second integer is 0 when left out.
        h.On("标签1", Ev::PostedEvent, [&](const ui::Event& e) { received.push_back(e.arg1 * 10 + e.arg2); });
    });
    Driver d;
    ui::WindowRef w = d.Load("PostedLater");
    w["标签1"].PostEvent(2);
    w["标签1"].PostEvent(1, 5);
    EXPECT_TRUE(received.empty());
    d.ProcessEvents();
    EXPECT_EQ(received, (std::vector<std::int64_t>{20, 15}));
    w["标签1"].PostEvent(3);
    // The immediate close comes between the post and the processing, so the event is already
    // queued when its window goes.
    ui::UnloadWindow(w, true);
    d.ProcessEvents();  // posted to a window that is gone: dropped
    EXPECT_EQ(received.size(), 2u);
}

TEST(Worker, WindowOperationsFromAWorkerRunOnTheUiThread) {
    RegisterTestWindow("FromWorkerA");
    RegisterTestWindow("FromWorkerB");
    Driver d;
    ui::WindowRef a = d.Load("FromWorkerA");
    bool bLoaded = false, aSeen = false;
    // The worker writes to two locals by reference, so they may be read only after JoinWorkers.
    ui::StartThread([&] {
        bLoaded = ui::LoadWindow("FromWorkerB").IsCreated();
        aSeen = ui::FindWindow("FromWorkerA").IsCreated();
        // A close without the immediate flag is posted, yet the window must be gone once the join
        // has returned.
        ui::UnloadWindow("FromWorkerA");
        ui::SetClipboardText(T("来自线程"));
    });
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_TRUE(bLoaded);
    EXPECT_TRUE(aSeen);
    EXPECT_FALSE(a.IsCreated());
    EXPECT_EQ(d.Clipboard(), T("来自线程"));
}

TEST(Worker, AWorkerPollingAWindowEndsWhenTheDriverShutsDown) {
    RegisterTestWindow("Polled");
    // Outlives the driver's block, because the worker may still count while the driver shuts down.
    std::atomic<int> reads{0};
    {
        Driver d;
        ui::WindowRef w = d.Load("Polled");
        ui::StartThread([w, &reads] {
            // Shutdown makes this condition false, and that is the loop's only way out.
            while (w.IsCreated()) {
                w["编辑框1"].Text();
                ++reads;
                ui::DelayWithEvents(100);
            }
        });
        d.Advance(1000);
    }  // closes the window, lets the worker see it, joins it
    // Reads at 0, 100 and so on up to 900 make ten. Whether more follow depends on the shutdown,
    // so only the lower bound is checked.
    EXPECT_GE(reads.load(), 10);
}

TEST(Worker, HandlerThreadsGetTheirWindowsReference) {
    RegisterTestWindow("HandlerThread", [](TestHandler& h) {
        h.On("按钮1", Ev::Clicked, [&h] {
            // The worker gets its window as an argument and so need not capture `h`.
            h.StartThread([](ui::WindowRef w) { w["编辑框2"].SetText(T("from the handler's worker")); });
        });
    });
    Driver d;
    ui::WindowRef w = d.Load("HandlerThread");
    d.Click(w["按钮1"]);
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_EQ(w["编辑框2"].Text(), T("from the handler's worker"));
    EXPECT_EQ(d.runtime().RunningWorkers(), 0);
}

}  // namespace
}  // namespace vornel::test
