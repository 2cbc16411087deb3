// Loading and unloading windows, modal loops, gone windows, the end of the program.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace vornel::test {
namespace {

using headless::Driver;
using ui::Ev;

TEST(LoadWindow, CreatedFiresBeforeLoadReturns) {
    EventLog log;
    RegisterTestWindow("LifeA", [&](TestHandler& h) {
        // Bound while the window is being built, so this handler runs inside Load. The log would
        // begin with "returned" if the event were posted instead.
        h.OnWindow(Ev::Created, [&] {
            log.Add("created");
            log.Add(h.Field("编辑框1").ToUtf8());  // the controls exist with their form values
        });
    });
    Driver d;
    ui::WindowRef w = d.Load("LifeA");
    log.Add("returned");
    EXPECT_TRUE(w.IsCreated());
    EXPECT_EQ(log.Joined(), "created https://img.example.com/sample.jpg returned");
}

TEST(LoadWindow, SecondLoadOnlyBringsTheWindowForward) {
    int created = 0;
    RegisterTestWindow("LifeB", [&](TestHandler& h) { h.OnWindow(Ev::Created, [&] { ++created; }); });
    Driver d;
    ui::WindowRef first = d.Load("LifeB");
    first["编辑框1"].SetText(T("edited"));
    ui::WindowRef second = d.Load("LifeB");
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(second["编辑框1"].Text(), T("edited"));  // kept as it was
    // One entry, for the second load only: creating the window does not count as bringing it
    // forward.
    EXPECT_EQ(d.backend().broughtForward(), std::vector<std::string>{"LifeB"});
    // A modal load of a loaded window does not run a loop either.
    d.Load("LifeB", true);
    EXPECT_TRUE(d.backend().modalLoads().empty());
}

TEST(LoadWindow, HiddenWindowStaysHiddenOnSecondLoad) {
    RegisterHiddenForm();
    RegisterTestWindow("HiddenOne", {}, "HiddenTest");
    Driver d;
    ui::WindowRef w = d.Load("HiddenOne");
    // Checked before the second load too, so the form's hidden state is known to have taken
    // effect.
    EXPECT_FALSE(w.Self().Visible());
    d.Load("HiddenOne");
    EXPECT_FALSE(w.Self().Visible());
    EXPECT_TRUE(d.backend().broughtForward().empty());
}

TEST(LoadWindow, UnknownWindowOrFormGivesNothing) {
    // Registering succeeds without a look at the form. A missing or damaged form shows only at the
    // load, which then gives a reference to no window.
    ui::RegisterWindow("NoForm", "NoSuchForm");
    RegisterTestForm("Damaged", "{not json");
    ui::RegisterWindow("DamagedForm", "Damaged");
    Driver d;
    EXPECT_FALSE(d.Load("NeverRegistered").IsCreated());
    EXPECT_FALSE(d.Load("NoForm").IsCreated());
    EXPECT_FALSE(d.Load("DamagedForm").IsCreated());
    // The failed loads must not leave a half-built window behind in the runtime's list.
    EXPECT_TRUE(d.runtime().LoadedWindows().empty());
}

TEST(LoadWindow, ReloadAfterUnloadStartsFresh) {
    RegisterTestWindow("LifeC");
    Driver d;
    ui::WindowRef first = d.Load("LifeC");
    first["编辑框1"].SetText(T("changed"));
    // The close must be immediate here. After a posted one the window would still be loaded, and
    // the next Load would return that same instance with its changed text.
    ui::UnloadWindow(first, true);
    ui::WindowRef again = d.Load("LifeC");
    EXPECT_FALSE(first.IsCreated());
    EXPECT_TRUE(again.IsCreated());
    // References compare by instance: both were loaded under the same id, yet they differ.
    EXPECT_FALSE(first == again);
    EXPECT_EQ(again["编辑框1"].Text(), T("https://img.example.com/sample.jpg"));
    EXPECT_EQ(first["编辑框1"].Text(), Text());  // the old reference stays dead
}

TEST(UnloadWindow, PostedCloseKeepsTheWindowUntilEventsAreProcessed) {
    int destroying = 0;
    RegisterTestWindow("LifeD", [&](TestHandler& h) { h.OnWindow(Ev::Destroying, [&] { ++destroying; }); });
    Driver d;
    ui::WindowRef w = d.Load("LifeD");
    // Without the flag the close is only queued, so the window stays complete, by reference and by
    // id, until the events are processed.
    ui::UnloadWindow(w);
    EXPECT_TRUE(ui::IsCreated(w));
    EXPECT_TRUE(ui::IsCreated("LifeD"));
    EXPECT_EQ(w["编辑框1"].Text(), T("https://img.example.com/sample.jpg"));  // still readable
    ui::UnloadWindow(w);  // a second posted close changes nothing
    EXPECT_EQ(destroying, 0);
    d.ProcessEvents();
    EXPECT_FALSE(ui::IsCreated(w));
    EXPECT_FALSE(ui::IsCreated("LifeD"));
    // Two closes were queued, but the event fires once, since the second finds the window already
    // gone.
    EXPECT_EQ(destroying, 1);
}

TEST(UnloadWindow, ImmediateCloseFiresDestroyingAtOnce) {
    EventLog log;
    RegisterTestWindow("LifeE", [&](TestHandler& h) {
        h.OnWindow(Ev::Destroying, [&] {
            log.Add("destroying");
            // During the event the window still counts as created, so a handler can read its
            // fields for the last time. It is gone only when UnloadWindow returns.
            log.Add(ui::IsCreated(h.window()) ? "created" : "gone");
        });
    });
    Driver d;
    ui::WindowRef w = d.Load("LifeE");
    ui::UnloadWindow(w, true);
    log.Add(ui::IsCreated(w) ? "created" : "gone");
    EXPECT_EQ(log.Joined(), "destroying created gone");
}

TEST(UnloadWindow, WindowMayUnloadItselfInsideItsOwnDestroying) {
    // Both ways of closing are tried from inside the event: the immediate one could recurse into
    // it, and the posted one could fire it again later.
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate);
        int destroying = 0;
        RegisterTestWindow("LifeF", [&, immediate](TestHandler& h) {
            h.OnWindow(Ev::Destroying, [&, immediate] {
                ++destroying;
                // The window is already closing, so this must do nothing. The count of 1 below
                // shows that the event did not start over.
                h.Close(immediate);
                h.SetField("编辑框1", T("late write"));  // the window is still there
            });
        });
        Driver d;
        ui::WindowRef w = d.Load("LifeF");
        ui::UnloadWindow(w, true);
        // Runs the close that the second round has posted, which by then points at a window that
        // is gone.
        d.ProcessEvents();
        EXPECT_FALSE(w.IsCreated());
        EXPECT_EQ(destroying, 1);
    }
}

TEST(UnloadWindow, ClickHandlerClosingItsWindowEndsTheGesture) {
    EventLog log;
    RegisterTestWindow("LifeG", [&](TestHandler& h) {
        h.On("按钮1", Ev::LeftButtonDown, [&] {
            log.Add("down");
            // Closes the window in the middle of a gesture. The handler goes on running, so `h`
            // must stay usable until it returns, although its fields already read as empty.
            h.Close(true);
            log.Add(h.Field("编辑框1").empty() ? "empty" : "readable");
        });
        h.On("按钮1", Ev::LeftButtonUp, [&] { log.Add("up"); });
        h.On("按钮1", Ev::Clicked, [&] { log.Add("clicked"); });
    });
    Driver d;
    ui::WindowRef w = d.Load("LifeG");
    // False because the gesture was cut off after the button went down; neither the release nor
    // the click is delivered.
    EXPECT_FALSE(d.Click(w["按钮1"]));
    EXPECT_EQ(log.Joined(), "down empty");
    EXPECT_FALSE(w.IsCreated());
}

TEST(GoneWindow, EveryAccessIsAHarmlessNoOp) {
    RegisterTestWindow("LifeH");
    Driver d;
    ui::WindowRef w = d.Load("LifeH");
    ui::UnloadWindow(w, true);
    // Taken from a window that is already gone. Building such a reference must work just like
    // using one.
    ui::ControlRef edit = w["编辑框1"];
    edit.SetText(T("x"));
    w["时钟1"].SetPeriod(100);
    EXPECT_EQ(edit.Text(), Text());
    EXPECT_FALSE(edit.Exists());
    EXPECT_FALSE(edit.Visible());
    EXPECT_EQ(edit.Left(), 0);
    EXPECT_EQ(w["组合框1"].CurrentItem(), 0);
    // Gives -1 and not 0, because 0 is the index of a real first row.
    EXPECT_EQ(w["超级列表框1"].InsertRow(), -1);
    EXPECT_FALSE(w["超级列表框1"].SetCell(0, 0, T("x")));
    EXPECT_EQ(w["超级列表框1"].Cell(0, 0), Text());
    EXPECT_EQ(w.Self().Handle(), 0);
    EXPECT_FALSE(d.Click(w["按钮1"]));
    EXPECT_FALSE(d.Type(edit, "abc"));
    // Closing a gone window is tried in both ways, and the advance after them runs whatever was
    // posted.
    ui::UnloadWindow(w);
    ui::UnloadWindow(w, true);
    d.Advance(1000);
    // Never loaded at all.
    ui::WindowRef none = ui::FindWindow("NotLoaded");
    // A lookup that finds nothing still returns a reference, and it behaves like that of a closed
    // window, so callers need no check before using it.
    EXPECT_FALSE(none.IsCreated());
    EXPECT_EQ(none["编辑框1"].Text(), Text());
    none["编辑框1"].SetText(T("x"));
    // A control that does not exist in a loaded window.
    ui::WindowRef live = d.Load("LifeH");
    // A missing control in a live window follows the same rules. The last check, on a control that
    // exists, shows that the window itself is alive and not the cause.
    EXPECT_FALSE(live["没有这个"].Exists());
    EXPECT_EQ(live["没有这个"].Text(), Text());
    live["没有这个"].SetText(T("x"));
    EXPECT_TRUE(live["编辑框1"].Exists());
}

TEST(ProgramEnd, OnlyWhenTheLastWindowIsGoneHiddenOnesIncluded) {
    int exits = 0;
    RegisterHiddenForm();
    RegisterTestWindow("Visible1", [](TestHandler& h) {
        // This window closes itself at 100 and the hidden one at 500, so there is a span in which
        // only a hidden window is left.
        h.OnWindow(Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(100); });
        h.On("时钟1", Ev::Tick, [&h] { h.Close(); });
    });
    RegisterTestWindow("Hidden1", [](TestHandler& h) {
        h.OnWindow(Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(500); });
        h.On("时钟1", Ev::Tick, [&h] { h.Close(); });
    }, "HiddenTest");
    Driver d;
    ui::SetExitRoutine([&] { ++exits; });
    d.Load("Visible1");
    d.Load("Hidden1");
    // Stops at 300, inside that span: the visible window has gone, but the hidden one must keep
    // the program from ending.
    d.Advance(300);
    EXPECT_FALSE(ui::IsCreated("Visible1"));
    EXPECT_TRUE(ui::IsCreated("Hidden1"));
    EXPECT_FALSE(d.runtime().ProgramEnded());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(d.RunMainLoop(), 0);  // runs until the hidden window closes itself at 500
    EXPECT_EQ(d.Now(), 500);
    EXPECT_TRUE(d.runtime().ProgramEnded());
    EXPECT_EQ(exits, 1);
    // Running the loop again after the end returns 0 straight away and must not call the exit
    // routine a second time.
    EXPECT_EQ(d.RunMainLoop(), 0);
    EXPECT_EQ(exits, 1);  // once
}

TEST(ProgramEnd, IdleMainLoopReturnsWithoutEndingAndExitRunsOnce) {
    int exits = 0;
    RegisterHiddenForm();
    RegisterTestWindow("Hidden2", {}, "HiddenTest");
    {
        Driver d;
        ui::SetExitRoutine([&] { ++exits; });
        ui::WindowRef w = d.Load("Hidden2");
        // No timer runs, no event waits and no worker is active, so nothing could ever close the
        // window. The result -1 tells this apart from 0, a program that has ended.
        EXPECT_EQ(d.RunMainLoop(), -1);  // nothing can happen: the headless loop gives up
        EXPECT_EQ(exits, 0);
        // The posted close gives the loop something to do, so this time it reaches the end of the
        // program.
        ui::UnloadWindow(w);
        EXPECT_EQ(d.RunMainLoop(), 0);
        EXPECT_EQ(exits, 1);
    }
    // Checked again after the driver is destroyed, since its shutdown runs the routine too when no
    // main loop has done so.
    EXPECT_EQ(exits, 1);
}

TEST(ProgramEnd, ExitRoutineRunsAtShutdownWhenNoMainLoopRan) {
    // Declared outside the driver's block, because the routine runs while the driver is being
    // destroyed and still writes here.
    int exits = 0;
    RegisterTestWindow("LifeI");
    {
        Driver d;
        ui::SetExitRoutine([&] { ++exits; });
        ui::UnloadWindow(d.Load("LifeI"), true);
        d.ProcessEvents();
        // The program counts as ended without a main loop. The exit routine is checked only after
        // the block, once the shutdown has run it.
        EXPECT_TRUE(d.runtime().ProgramEnded());
    }
    EXPECT_EQ(exits, 1);
}

// --- Modal loads ---------------------------------------------------------------------------

TEST(ModalLoad, TimersPostedEventsAndWorkersGoOnWhileOtherWindowsTakeNoInput) {
    EventLog log;
    RegisterTestWindow("Owner", [&](TestHandler& h) {
        h.OnWindow(Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(100); });
        h.On("时钟1", Ev::Tick, [&] { log.Add("tick"); });
        h.On("按钮1", Ev::Clicked, [&] { log.Add("owner click"); });
        h.On("编辑框2", Ev::PostedEvent, [&](const ui::Event& e) { log.Add("posted " + std::to_string(e.arg1)); });
        h.On("按钮2", Ev::Clicked, [&] {
            log.Add("open");
            // Does not return until the dialog has gone, so "closed" is logged after everything
            // the script below does.
            ui::LoadWindow("Dialog", true);
            log.Add("closed");
        });
    });
    RegisterTestWindow("Dialog");
    Driver d;
    ui::WindowRef owner = d.Load("Owner");
    // Must be set before the click that opens the dialog: that click blocks until the dialog is
    // closed, and only this script can act in between.
    d.WhenModal("Dialog", [&](const ui::WindowRef& dialog) {
        EXPECT_FALSE(d.Click(owner["按钮1"]));  // the owner takes no input now
        // Goes to the blocked owner. Only input is held back, so the event arrives during the
        // advance below and is logged before the first tick at 100.
        owner["编辑框2"].PostEvent(7);
        ui::StartThread([owner] { owner["编辑框1"].SetText(T("from worker")); });
        // From 0 to 250 the timer ticks at 100 and 200, which gives the two "tick" entries.
        d.Advance(250);                          // the owner's timer still ticks
        EXPECT_TRUE(d.JoinWorkers());
        EXPECT_EQ(owner["编辑框1"].Text(), T("from worker"));
        EXPECT_TRUE(d.Click(dialog["按钮1"]));   // the modal window does
        // Lets the modal load return to the owner's click handler, which then logs "closed".
        ui::UnloadWindow(dialog);
    });
    EXPECT_TRUE(d.Click(owner["按钮2"]));
    EXPECT_EQ(log.Joined(), "open posted 7 tick tick closed");
    EXPECT_EQ(d.backend().modalLoads(), std::vector<std::string>{"Dialog"});
    // Comes after the log was compared, so its "owner click" entry does not disturb that check.
    EXPECT_TRUE(d.Click(owner["按钮1"]));  // input again once the dialog is gone
}

TEST(ModalLoad, WorksBeforeTheMainLoopAndUnscriptedDialogsAreClosed) {
    EventLog log;
    RegisterTestWindow("Starter", [&](TestHandler& h) {
        h.OnWindow(Ev::Created, [&] {
            // A modal load from inside another window's creation, before any main loop runs. No
            // script is set for the dialog, so the driver closes it and the load returns a
            // reference to a window that is gone.
            ui::WindowRef guide = ui::LoadWindow("Guide", true);
            log.Add(guide.IsCreated() ? "guide open" : "guide closed");
        });
    });
    RegisterTestWindow("Guide", [&](TestHandler& h) { h.OnWindow(Ev::Destroying, [&] { log.Add("guide destroying"); }); });
    Driver d;
    d.Load("Starter");
    EXPECT_EQ(log.Joined(), "guide destroying guide closed");
}

TEST(ModalLoad, ModalWindowClosedByItsOwnButtonLetsTheLoaderContinue) {
    EventLog log;
    RegisterTestWindow("Notice", [&](TestHandler& h) {
        // Closes the window from its own click. The click is the last step of the gesture, so
        // Click still reports true, unlike a close during the button press.
        h.On("按钮1", Ev::Clicked, [&h] { h.Close(true); });
        h.OnWindow(Ev::Destroying, [&] { log.Add("notice closes"); });
    });
    RegisterTestWindow("Collector", [&](TestHandler& h) {
        h.On("按钮1", Ev::Clicked, [&] {
            ui::LoadWindow("Notice", true);
            log.Add("continues");
        });
    });
    Driver d;
    ui::WindowRef c = d.Load("Collector");
    d.WhenModal("Notice", [&](const ui::WindowRef& n) { EXPECT_TRUE(d.Click(n["按钮1"])); });
    d.Click(c["按钮1"]);
    EXPECT_EQ(log.Joined(), "notice closes continues");
}

TEST(ModalLoad, NestedModalLoadsBlockEveryWindowBelow) {
    RegisterTestWindow("Level0");
    // The second dialog opens from a click handler of the first, so two modal loads are waiting
    // inside each other while the inner script runs.
    RegisterTestWindow("Level1", [](TestHandler& h) { h.On("按钮1", Ev::Clicked, [] { ui::LoadWindow("Level2", true); }); });
    RegisterTestWindow("Level2");
    Driver d;
    ui::WindowRef l0 = d.Load("Level0");
    // Shows that the inner script ran at all; its checks would otherwise be skipped without a sign
    // if the second dialog never opened.
    bool inner = false;
    d.WhenModal("Level1", [&](const ui::WindowRef& l1) { d.Click(l1["按钮1"]); });
    d.WhenModal("Level2", [&](const ui::WindowRef& l2) {
        inner = true;
        // Both windows below must refuse input, not only the one that opened the top dialog.
        EXPECT_FALSE(d.Click(l0["按钮1"]));
        EXPECT_FALSE(d.Click(ui::FindWindow("Level1")["按钮1"]));
        EXPECT_TRUE(d.Click(l2["按钮1"]));
    });
    d.Load("Level1", true);
    EXPECT_TRUE(inner);
    // Neither script closes its window, so by the time the outer load returns the driver has
    // closed both, and the bottom window takes clicks again.
    EXPECT_FALSE(ui::IsCreated("Level1"));
    EXPECT_FALSE(ui::IsCreated("Level2"));
    EXPECT_TRUE(d.Click(l0["按钮1"]));
}

// --- Dialogs -------------------------------------------------------------------------------

// Work waiting for no dialog runs once the last dialog of the program has gone: a window
// loaded modally, and a window that its form makes a dialog, modal or not, count from their
// load to their end; any other window does not count.
TEST(Dialogs, EveryDialogWindowHoldsWorkWaitingForNoDialogUntilItHasGone) {
    // Has to be loaded in each round, because one of the forms names it as the window its dialog
    // belongs to.
    RegisterTestWindow("Owner");
    RegisterTestForm("PlainTest", R"({"window": {"title": "plain"}, "controls": []})");
    RegisterTestForm("DialogTest", R"({"window": {"title": "dialog", "dialog": true}, "controls": []})");
    RegisterTestForm("DialogOfTest", R"({"window": {"title": "of", "dialogOf": "Owner"}, "controls": []})");
    // The last column says whether the window must hold the work back. Only the plain form opened
    // without a modal loop does not.
    const struct {
        const char* form;
        bool modal;
        bool holds;
    } cases[] = {
        {"PlainTest", false, false}, {"PlainTest", true, true},     {"DialogTest", false, true},
        {"DialogTest", true, true},  {"DialogOfTest", false, true}, {"DialogOfTest", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.modal ? ", modal" : ""));
        RegisterTestWindow("Opened", {}, c.form);
        Driver d;
        d.Load("Owner");
        // The -1 stands for "the script never ran", which differs from both expected values, 0 and
        // 1.
        int ran = 0, ranWhileOpen = -1;
        // Run while the window is open: it queues the work, gives it 100 ms to run, notes whether
        // it did and then posts the close.
        const auto whileOpen = [&](const ui::WindowRef& w) {
            d.runtime().WhenNoDialog([&] { ++ran; });
            d.Advance(100);
            ranWhileOpen = ran;
            ui::UnloadWindow(w);
        };
        // A modal load blocks, so the checks must go in through the script. Any other load returns
        // at once, and they can be called directly on its result.
        if (c.modal) {
            d.WhenModal("Opened", whileOpen);
            d.Load("Opened", true);
        } else {
            whileOpen(d.Load("Opened"));
        }
        // Processes the posted close and then the work it was holding back.
        d.Advance(100);
        EXPECT_FALSE(ui::IsCreated("Opened"));
        EXPECT_EQ(ranWhileOpen, c.holds ? 0 : 1);
        // Exactly one run in every case, whether during the window's life or after it. Work that
        // was released twice would give 2.
        EXPECT_EQ(ran, 1);
        EXPECT_EQ(d.runtime().OpenDialogs(), 0);
    }
}

TEST(Registry, ExplicitRegistrationAndSharedForms) {
    // Two ids registered with the same default form, before any driver exists.
    RegisterTestWindow("EditionPro");
    RegisterTestWindow("EditionTmall");
    EXPECT_TRUE(ui::IsWindowRegistered("EditionPro"));
    EXPECT_FALSE(ui::IsWindowRegistered("EditionNone"));
    Driver d;
    ui::WindowRef a = d.Load("EditionPro");
    ui::WindowRef b = d.Load("EditionTmall");
    EXPECT_FALSE(a == b);  // one form, two windows
    a["编辑框1"].SetText(T("pro"));
    // The edit made in the first window must not reach the second: the form is shared, the
    // controls built from it are not.
    EXPECT_EQ(b["编辑框1"].Text(), T("https://img.example.com/sample.jpg"));
    EXPECT_NE(a["编辑框1"].Handle(), b["编辑框1"].Handle());
}

}  // namespace
}  // namespace vornel::test
