// Property writes and the events they raise (or do not), user input, keys, swallowing,
// pages, focus.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui_test_support.h"

namespace vornel::test {
namespace {

using headless::Driver;
using ui::Ev;

// A demo-form window that counts its events into a log.
struct Logged {
    // Members are destroyed in reverse order, so the log outlives the driver and the window
    // reference; the handlers bound below write into it through this.
    EventLog log;
    Driver d;
    ui::WindowRef w;

    // The extra binder runs after the logging handlers are bound. The tests here use it only for
    // events or controls outside the common list, so no logged handler gets a second binding. The
    // closure holds this, so a Logged must stay where it was built.
    explicit Logged(const std::string& id, TestHandler::Binder extra = {}) {
        RegisterTestWindow(id, [this, extra](TestHandler& h) {
            for (const char* name : {"编辑框1", "编辑框2", "组合框1", "选择夹1", "超级列表框1", "按钮1", "选择框1",
                                     "高级选择夹1"}) {
                // The closures take their own copy of the name, so each log entry reads
                // "control.Event", as in "编辑框1.Changed".
                std::string n = name;
                for (Ev ev : {Ev::Changed, Ev::Selected, Ev::Clicked, Ev::DoubleClicked, Ev::LeftButtonDown,
                              Ev::LeftButtonUp, Ev::PageChanged, Ev::GotFocus, Ev::LostFocus})
                    h.On(n, ev, [this, n, ev] { log.Add(n + "." + std::string(ui::EventName(ev))); });
            }
            if (extra) extra(h);
        });
        // The window has to be registered under the id before it is loaded by that id.
        w = d.Load(id);
    }
};

// The log is read right after the write with nothing run in between, so the event must have been
// raised inside SetText. Exactly one entry also means that loading the window left none. The
// second case writes the text the form already holds, and the event still fires.
TEST(EditBoxWrite, ChangedFiresOnceSynchronouslyEvenWhenUnchanged) {
    struct Case {
        const char* what;
        Text value;
    };
    const Case cases[] = {
        {"new text", T("新的内容")},
        {"the same text", T("https://img.example.com/sample.jpg")},
        {"empty", Text()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Logged t("EditWrite");
        t.w["编辑框1"].SetText(c.value);
        EXPECT_EQ(t.log.Joined(), "编辑框1.Changed");
        EXPECT_EQ(t.w["编辑框1"].Text(), c.value);
    }
}

TEST(EditBoxWrite, ByNameWriteFollowsTheSameRule) {
    Logged t("EditByName");
    // The second write changes nothing and still adds an entry, hence two events for two writes of
    // "x".
    t.w["编辑框1"].Set("Text", T("x"));
    t.w["编辑框1"].Set("Text", T("x"));
    EXPECT_EQ(t.log.Joined(), "编辑框1.Changed 编辑框1.Changed");
    EXPECT_EQ(t.w["编辑框1"].Get("Text").AsText(), T("x"));
}

// Compares raw bytes, not characters, so a write that normalised line breaks or repaired a broken
// GBK character would show. The single-line box keeps CRLF too when it is written from code,
// although Enter typed into it adds none.
TEST(EditBoxWrite, BytesAreKeptExactly) {
    Logged t("EditBytes");
    const Text cases[] = {
        T("第一行\r\n第二行\r\n"),
        Text("lone\nLF and CR\r"),
        Text(std::string("\x81\x40\xFE\xFE|\\", 6)),  // GBK characters with trail bytes like "@", "|"
        Text("\x81"),                                  // a lone lead byte
    };
    for (const auto& text : cases) {
        t.w["编辑框1"].SetText(text);
        EXPECT_EQ(t.w["编辑框1"].Text().bytes(), text.bytes());
        t.w["编辑框9"].SetText(text);  // a hidden multi-line box too
        EXPECT_EQ(t.w["编辑框9"].Text().bytes(), text.bytes());
    }
}

// Out-of-range values end differently by kind: item 9 of the four in the combo box leaves no item
// (-1), while page 7 of the two-page tab leaves the current page at 0.
TEST(SelectionWrites, CurrentItemAndPageWritesFireNothing) {
    struct Case {
        const char* control;
        const char* prop;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"组合框1", "CurrentItem", 2, 2},
        {"组合框1", "CurrentItem", 0, 0},
        {"组合框1", "CurrentItem", 9, -1},   // out of range: no item
        {"组合框1", "CurrentItem", -1, -1},
        {"选择夹1", "CurrentPage", 1, 1},
        {"选择夹1", "CurrentPage", 7, 0},    // out of range: unchanged
        {"高级选择夹1", "CurrentPage", 2, 2},
        {"超级列表框1", "CurrentItem", 0, -1},  // no rows yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.prop + " " + std::to_string(c.value));
        // A new window for each case starts from the form's own values, so "unchanged" means the
        // value the form gave.
        Logged t("SelWrite");
        t.w[c.control].Set(c.prop, c.value);
        EXPECT_EQ(t.w[c.control].Get(c.prop).AsInt(), c.expected);
        EXPECT_EQ(t.log.Joined(), "");
    }
}

TEST(SelectionWrites, ListCurrentItemWriteFiresNothing) {
    Logged t("ListWrite");
    ui::ControlRef list = t.w["超级列表框1"];
    list.InsertRow();
    list.InsertRow();
    // With two rows inserted, item 1 is the second row. Rows are needed first: on the empty list a
    // write of 0 reads back as -1.
    list.SetCurrentItem(1);
    EXPECT_EQ(list.CurrentItem(), 1);
    EXPECT_EQ(t.log.Joined(), "");
}

// Separates the write from code, which logs nothing, from the user's choice, which raises Selected
// even when the item is already current. The combo box has four items, so 3 is the last valid
// index and 4 is refused without an event. Focus arrives once, with the first choice.
TEST(ComboBox, SelectedOnlyOnTheUsersChoice) {
    Logged t("ComboUser");
    t.w["组合框1"].SetCurrentItem(1);
    EXPECT_EQ(t.log.Joined(), "");
    EXPECT_TRUE(t.d.Choose(t.w["组合框1"], 3));
    EXPECT_EQ(t.w["组合框1"].CurrentItem(), 3);
    EXPECT_EQ(t.w["组合框1"].Text(), T("自定义"));
    EXPECT_TRUE(t.d.Choose(t.w["组合框1"], 3));  // the same item chosen again
    EXPECT_FALSE(t.d.Choose(t.w["组合框1"], 4)); // no such item
    EXPECT_EQ(t.log.Joined(), "组合框1.GotFocus 组合框1.Selected 组合框1.Selected");
}

// The state is a sum: 1 for Ctrl, 2 for Shift, 4 for Alt. Ctrl+Shift is 3 and Ctrl+Alt is 5; both
// contain Ctrl, yet must not select all.
TEST(Keys, KeyStateIsCtrlShiftAltAdded) {
    struct Case {
        int state;
        bool selectsAll;
    };
    // Ctrl+A selects all only with Ctrl alone.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {3, false}, {5, false}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Declared before the window because the handler keeps a reference to it.
        std::vector<int> states;
        Logged t("KeyState", [&states](TestHandler& h) {
            h.On("编辑框1", Ev::KeyDown, [&h, &states](const ui::Event& e) {
                states.push_back(e.state);
                // Compares the whole sum with 1. A test of the Ctrl bit alone would also accept 3,
                // 5 and 7.
                if (e.key == 'A' && e.state == 1) h.Ctl("编辑框1").SelectAll();
            });
        });
        // The handler returns nothing, which counts as letting the key through, so PressKey
        // reports true for every state.
        EXPECT_TRUE(t.d.PressKey(t.w["编辑框1"], 'A', c.state));
        EXPECT_EQ(states, std::vector<int>{c.state});
        const int length = t.w["编辑框1"].Text().length();
        EXPECT_EQ(t.w["编辑框1"].SelectionLength(), c.selectsAll ? length : 0);
        if (c.selectsAll) {
            EXPECT_EQ(t.w["编辑框1"].SelectionStart(), 0);
        }
    }
}

// Letters arrive as the code of the capital letter, with the case carried by the state: "a" is
// 65/0 and "B" is 66/2. The Chinese character arrives as key 229. Three characters give three
// Changed events, after a single GotFocus.
TEST(Keys, TypingRaisesKeyDownChangedKeyUpPerCharacter) {
    EventLog keys;
    Logged t("Typing", [&keys](TestHandler& h) {
        h.On("编辑框2", Ev::KeyDown, [&keys](const ui::Event& e) {
            keys.Add("down " + std::to_string(e.key) + "/" + std::to_string(e.state));
        });
        h.On("编辑框2", Ev::KeyUp, [&keys](const ui::Event& e) { keys.Add("up " + std::to_string(e.key)); });
    });
    EXPECT_TRUE(t.d.Type(t.w["编辑框2"], "aB中"));
    EXPECT_EQ(t.w["编辑框2"].Text(), T("aB中"));
    EXPECT_EQ(keys.Joined(), "down 65/0 up 65 down 66/2 up 66 down 229/0 up 229");
    EXPECT_EQ(t.log.Joined(), "编辑框2.GotFocus 编辑框2.Changed 编辑框2.Changed 编辑框2.Changed");
}

TEST(Keys, TypingReplacesTheSelectionAndKeepsTheCaret) {
    Logged t("TypingSel");
    ui::ControlRef e = t.w["编辑框2"];
    e.SetText(T("abc"));
    // After SetText the typed character lands behind the existing text, so "abc" becomes "abcd".
    t.d.Type(e, "d");
    EXPECT_EQ(e.Text(), T("abcd"));
    e.SelectAll();
    // The "x" replaces the whole selection and the "y" goes in after it. A caret left at 0 would
    // give "yx"; the start of 2 confirms it stands behind both characters.
    t.d.Type(e, "xy");
    EXPECT_EQ(e.Text(), T("xy"));
    EXPECT_EQ(e.SelectionStart(), 2);
    t.d.Type(e, "\r\n");  // Enter: no line break in a single-line box
    EXPECT_EQ(e.Text(), T("xy"));
    t.d.Type(t.w["编辑框9"], "\r\n");  // hidden: no input at all
    EXPECT_EQ(t.w["编辑框9"].Text(), T("<div class=\"J_TWidget\">\r\n<img src=\"tp5\"/>\r\n</div>"));
}

// The pasted text goes in whole, so four characters and a line break raise one Changed where
// typing would raise one per character. The CRLF survives here, unlike a typed Enter in the same
// box.
TEST(Keys, PasteIsOneChange) {
    Logged t("Paste");
    EXPECT_TRUE(t.d.Paste(t.w["编辑框2"], "一段\r\n代码"));
    EXPECT_EQ(t.w["编辑框2"].Text(), T("一段\r\n代码"));
    EXPECT_EQ(t.log.Joined(), "编辑框2.GotFocus 编辑框2.Changed");
}

TEST(Swallow, FalseFromAKeyOrMouseHandlerSwallowsTheInput) {
    Logged t("Swallow", [](TestHandler& h) {
        // A typed "x" reaches the handler as key 'X', so of "axb" only the middle character is
        // lost and typing goes on with "b".
        h.On("编辑框2", Ev::KeyDown, [](const ui::Event& e) { return e.key != 'X'; });  // no X
        h.On("按钮2", Ev::LeftButtonDown, [] { return false; });
        h.On("按钮2", Ev::Clicked, [&h] { h.SetField("编辑框1", T("clicked")); });
    });
    t.d.Type(t.w["编辑框2"], "axb");
    EXPECT_EQ(t.w["编辑框2"].Text(), T("ab"));
    EXPECT_FALSE(t.d.PressKey(t.w["编辑框2"], 'X'));
    EXPECT_TRUE(t.d.PressKey(t.w["编辑框2"], 'Y'));
    // Swallowing the button press ends the whole click: Clicked never runs, so the first edit box
    // keeps the text from the form, which the next line checks.
    EXPECT_FALSE(t.d.Click(t.w["按钮2"]));
    EXPECT_EQ(t.w["编辑框1"].Text(), T("https://img.example.com/sample.jpg"));
}

TEST(Mouse, ClickAndDoubleClickSequences) {
    Logged t("Mouse");
    t.d.Click(t.w["按钮1"]);
    EXPECT_EQ(t.log.Joined(), "按钮1.LeftButtonDown 按钮1.GotFocus 按钮1.LeftButtonUp 按钮1.Clicked");
    // Only the log is cleared. The button keeps the focus, which is why the double click on the
    // edit box starts by taking it away.
    t.log.entries.clear();
    t.d.DoubleClick(t.w["编辑框1"]);
    EXPECT_EQ(t.log.Joined(), "编辑框1.LeftButtonDown 按钮1.LostFocus 编辑框1.GotFocus 编辑框1.DoubleClicked "
                              "编辑框1.LeftButtonUp");
}

TEST(Mouse, CheckAndRadioBoxes) {
    Logged t("Checks");
    t.d.Click(t.w["选择框1"]);
    EXPECT_TRUE(t.w["选择框1"].Checked());
    // Only the last entry is compared, because a click also logs the button and focus events
    // before Clicked.
    EXPECT_EQ(t.log.entries.back(), "选择框1.Clicked");
    t.d.Click(t.w["选择框1"]);
    EXPECT_FALSE(t.w["选择框1"].Checked());
    t.d.Click(t.w["单选框2"]);
    EXPECT_TRUE(t.w["单选框2"].Checked());
    EXPECT_FALSE(t.w["单选框1"].Checked());
    // The radio boxes exclude each other for writes from code as well as for clicks.
    t.w["单选框1"].SetChecked(true);
    EXPECT_FALSE(t.w["单选框2"].Checked());
}

TEST(Input, HiddenDisabledAndOffPageControlsTakeNoInput) {
    Logged t("NoInput");
    EXPECT_FALSE(t.d.Type(t.w["编辑框3"], "1"));  // hidden by the form
    t.w["按钮1"].SetEnabled(false);
    EXPECT_FALSE(t.d.Click(t.w["按钮1"]));
    // The Disabled property is the inverse view of SetEnabled, and writing it false makes the
    // button clickable again.
    EXPECT_TRUE(t.w["按钮1"].Get("Disabled").AsBool());
    t.w["按钮1"].Set("Disabled", false);
    EXPECT_TRUE(t.d.Click(t.w["按钮1"]));
    // 标签1 lies on page 1 of 选择夹1: shown only while that page is current.
    EXPECT_FALSE(t.d.Click(t.w["标签1"]));
    t.w["选择夹1"].SetCurrentPage(1);
    EXPECT_TRUE(t.d.Click(t.w["标签1"]));
    // The label itself is still visible and on the current page; hiding the tab that holds it is
    // enough to stop its input.
    t.w["选择夹1"].SetVisible(false);
    EXPECT_FALSE(t.d.Click(t.w["标签1"]));
    t.w.Self().SetVisible(false);  // a hidden window takes no input
    EXPECT_FALSE(t.d.Click(t.w["按钮2"]));
}

// A page picked by the user raises PageChanged, unlike a CurrentPage write. The refused pick adds
// no second event.
TEST(Tab, UserPicksPagesOnlyWithHeaders) {
    Logged t("TabUser");
    EXPECT_TRUE(ui::input::ChoosePage(t.w["选择夹1"], 1));
    EXPECT_EQ(t.w["选择夹1"].CurrentPage(), 1);
    t.w["选择夹1"].Set("Headers", false);  // a header-less tab changes pages only in code
    EXPECT_FALSE(ui::input::ChoosePage(t.w["选择夹1"], 0));
    EXPECT_EQ(t.log.Joined(), "选择夹1.PageChanged");
}

// The steps run on one control and build on each other. After the third only page 0 is shown, so
// hiding it is refused; after the seventh pages 1 and 2 are shown, so hiding the current page 2
// moves to 1.
TEST(PageControl, HidingPagesFollowsThePageRule) {
    struct Step {
        int current;  // written first (-1: leave)
        int index;
        bool hidden;
        bool accepted;
        int currentAfter;
    };
    const Step steps[] = {
        {2, 9, true, false, 2},   // out of range
        {2, 2, true, true, 0},    // the current page hidden: the first shown page becomes current
        {-1, 1, true, true, 0},   // another page: current stays
        {-1, 0, true, false, 0},  // the last shown page cannot be hidden
        {-1, 2, false, true, 0},  // shown again; current stays
        {2, 0, true, true, 2},    // current 2 stays shown and current
        {-1, 1, false, true, 2},
        {-1, 2, true, true, 1},   // first shown page is now 1
    };
    Logged t("Pages");
    ui::ControlRef pc = t.w["高级选择夹1"];
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n++);
        if (s.current >= 0) pc.SetCurrentPage(s.current);
        EXPECT_EQ(pc.SetPageHidden(s.index, s.hidden), s.accepted);
        EXPECT_EQ(pc.CurrentPage(), s.currentAfter);
    }
    EXPECT_TRUE(pc.PageHidden(0));
    pc.SetCurrentPage(0);  // a hidden page cannot be made current
    EXPECT_EQ(pc.CurrentPage(), 1);
    // Neither the writes nor the automatic change of page caused by hiding one raises PageChanged.
    EXPECT_EQ(t.log.Joined(), "");
}

TEST(Focus, SetFocusMovesFocusWithEvents) {
    Logged t("Focus");
    t.w["编辑框1"].SetFocus();
    t.w["编辑框2"].SetFocus();
    // The box already has the focus, so this call adds nothing to the log.
    t.w["编辑框2"].SetFocus();
    EXPECT_EQ(t.log.Joined(), "编辑框1.GotFocus 编辑框1.LostFocus 编辑框2.GotFocus");
}

TEST(Events, RedirectedEventsRunTheTargetsHandlerAndNameTheirSource) {
    std::vector<std::string> sources;
    Logged t("Redirect", [&sources](TestHandler& h) {
        h.On("标签1", Ev::LeftButtonDown, [&sources] { sources.push_back(ui::GetEventSource().name()); });
        // Bound at Created, when both labels can be looked up by name.
        h.OnWindow(Ev::Created, [&h] { h.Ctl("透明标签1").RedirectEventsTo(h.Ctl("标签1")); });
    });
    // 标签1 lies on page 1 and takes mouse input only while that page is current.
    t.w["选择夹1"].SetCurrentPage(1);
    ui::input::MouseDown(t.w["透明标签1"], 1, 1);
    ui::input::MouseDown(t.w["标签1"], 1, 1);
    EXPECT_EQ(sources, (std::vector<std::string>{"透明标签1", "标签1"}));
    EXPECT_EQ(ui::GetEventSource().name(), "");  // outside any event
}

TEST(Events, WindowPlaceWritesRaiseMovedAndResizedWhenTheyChange) {
    EventLog places;
    Logged t("Place", [&places](TestHandler& h) {
        h.OnWindow(Ev::Moved, [&places] { places.Add("moved"); });
        h.OnWindow(Ev::Resized, [&places] { places.Add("resized"); });
    });
    EXPECT_EQ(places.Joined(), "moved resized");  // after the load
    t.w.Self().SetLeft(100);                       // unchanged
    // Both coordinates change and two Moved events are logged, whereas the user's move below
    // changes both and logs one.
    t.w.Self().Move(5, 6);
    t.w.Self().SetWidth(1000);
    ui::input::MoveWindow(t.w, 50, 60);
    EXPECT_EQ(places.Joined(), "moved resized moved moved resized moved");
    EXPECT_EQ(t.w.Self().Left(), 50);
    EXPECT_EQ(t.w.Self().Width(), 1000);
}

TEST(Events, AHandlerThatThrowsDoesNotStopTheProgram) {
    Logged t("Throws", [](TestHandler& h) {
        h.On("按钮2", Ev::Clicked, []() -> void { throw std::runtime_error("handler failure"); });
    });
    // The click still counts as delivered although its handler threw, and the window goes on
    // taking writes.
    EXPECT_TRUE(t.d.Click(t.w["按钮2"]));
    t.w["编辑框1"].SetText(T("still works"));
    EXPECT_EQ(t.w["编辑框1"].Text(), T("still works"));
}

}  // namespace
}  // namespace vornel::test

namespace vornel::test {
namespace {

// Binds handlers by kind of input and checks that each user action reports the value the control
// settled on. The spin reports only a direction, so a press of -3 arrives as -1; the scroll bar
// stops at its maximum, so 80 arrives as 50.
TEST(SmallKinds, UserInputOfSpinsScrollBarsDatesAndWindows) {
    RegisterTestForm("SmallKinds", R"({"controls": [
        {"kind": "Spin", "name": "调节器1"},
        {"kind": "VScrollBar", "name": "纵向滚动条1", "min": 0, "max": 50},
        {"kind": "DatePicker", "name": "日期框1", "date": "2021年3月5日"},
        {"kind": "ProcessBar", "name": "进度条1", "max": 100}]})");
    EventLog log;
    RegisterTestWindow("Small", [&](TestHandler& h) {
        h.On("调节器1", ui::Ev::Pressed, [&](const ui::Event& e) { log.Add("spin " + std::to_string(e.arg1)); });
        h.On("纵向滚动条1", ui::Ev::PositionChanged, [&] {
            log.Add("scroll " + std::to_string(h.Ctl("纵向滚动条1").Position()));
        });
        h.On("日期框1", ui::Ev::Changed, [&] { log.Add("date " + h.Field("日期框1").ToUtf8()); });
        h.OnWindow(ui::Ev::Deactivated, [&] { log.Add("deactivated"); });
    }, "SmallKinds");
    headless::Driver d;
    ui::WindowRef w = d.Load("Small");
    EXPECT_EQ(w["日期框1"].Get("Date").AsText(), T("2021年3月5日"));
    EXPECT_TRUE(ui::input::PressSpin(w["调节器1"], 1));
    EXPECT_TRUE(ui::input::PressSpin(w["调节器1"], -3));
    EXPECT_TRUE(ui::input::Scroll(w["纵向滚动条1"], 80));  // kept inside its range
    EXPECT_TRUE(ui::input::PickDate(w["日期框1"], T("2022年1月1日")));
    EXPECT_FALSE(ui::input::PickDate(w["调节器1"], T("x")));  // not a date picker
    EXPECT_TRUE(ui::input::Deactivate(w));
    w["进度条1"].SetPosition(42);
    // Follows a write of 42, so the 0 read back comes from clamping the negative value and not
    // from the initial position.
    w["进度条1"].SetPosition(-1);
    EXPECT_EQ(w["进度条1"].Position(), 0);
    EXPECT_EQ(log.Joined(), "spin 1 spin -1 scroll 50 date 2022年1月1日 deactivated");
}

}  // namespace
}  // namespace vornel::test
