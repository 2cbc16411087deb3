// The end of the program: the exit confirmation and its sequence, the lifetime rules, the
// tray, and what the main window deletes when it goes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_test_support.h"

namespace vornel::app {
namespace {

using test::RegisterStandIn;
using test::ShellTest;
using test::StandIn;

const std::string kTool = "TestToolWindow";

class ExitTest : public ShellTest {
protected:
    ExitTest() {
        SkipGuidePrompt();
        for (std::string_view id : {kBasicPreviewHolder, kProPreviewHolder, kTmallPreviewHolder})
            RegisterStandIn(std::string(id), test::kHiddenForm);
        RegisterStandIn(kTool, test::kToolForm);
        main = Start();
        runsBefore = ExitRoutineRuns();
    }
    ~ExitTest() override { EndDriver(); }
    // "关闭", then the given button of the confirmation.
    void CloseWith(const char* button) {
        d().WhenModal(std::string(kExitConfirmWindow), [this, button](const ui::WindowRef& w) {
            EXPECT_TRUE(d().Click(w[button]));
        });
        EXPECT_TRUE(d().Click(main["关闭"]));
        d().ProcessEvents();
    }
    bool Ended() { return d().runtime().ProgramEnded(); }
    // The exit routine runs after the loop, once.
    int ExitRuns() {
        if (Ended()) d().RunMainLoop();
        return ExitRoutineRuns() - runsBefore;
    }

    ui::WindowRef main;
    int runsBefore = 0;
};

struct LifetimeCase {
    const char* name;
    bool toolOpen;        // a tool window is open when the main window goes
    bool holderOpen;      // a hidden preview holder is loaded then
    bool holderReopened;  // the tool window loads a preview holder after the main window went
    bool systemClose;     // the system's close command instead of "是"
    bool endsAtOnce;      // the program ends with the main window
};

class LifetimeTest : public ExitTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeTest, TheProgramEndsWithItsLastVisibleWindow) {
    const LifetimeCase& c = GetParam();
    const ui::WindowRef tool = c.toolOpen ? d().Load(kTool) : ui::WindowRef();
    if (c.holderOpen) d().Load(kProPreviewHolder);
    if (c.systemClose) {
        EXPECT_TRUE(d().Close(main));
        d().ProcessEvents();
        EXPECT_FALSE(ModalLoaded(std::string(kExitConfirmWindow)));  // nothing is asked
    } else {
        CloseWith("超级按钮2");
    }
    EXPECT_FALSE(main.IsCreated());
    EXPECT_FALSE(ui::IsCreated(kProPreviewHolder));
    if (c.holderReopened) d().Load(kProPreviewHolder);
    d().Advance(5000);
    EXPECT_EQ(Ended(), c.endsAtOnce);
    EXPECT_EQ(ExitRuns(), c.endsAtOnce ? 1 : 0);
    EXPECT_EQ(GlobalObjects() == nullptr, c.endsAtOnce);
    if (c.toolOpen) {
        // The tool window stays open and usable; closing it ends the program.
        EXPECT_TRUE(d().Click(tool["按钮1"]));
        EXPECT_TRUE(d().Close(tool));
        d().Advance(1000);
        EXPECT_FALSE(ui::IsCreated(kProPreviewHolder));
        EXPECT_TRUE(Ended());
    }
    // The exit routine has run once, and only once.
    EXPECT_EQ(ExitRuns(), 1);
    EXPECT_EQ(d().RunMainLoop(), 0);
    EXPECT_EQ(ExitRuns(), 1);
    EXPECT_EQ(GlobalObjects(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifetimeTest,
    ::testing::Values(LifetimeCase{"yes_alone", false, false, false, false, true},
                      LifetimeCase{"yes_with_holder", false, true, false, false, true},
                      LifetimeCase{"yes_with_tool", true, false, false, false, false},
                      LifetimeCase{"yes_with_tool_and_holder", true, true, false, false, false},
                      LifetimeCase{"yes_with_tool_holder_reopened", true, false, true, false, false},
                      LifetimeCase{"system_close_with_holder", false, true, false, true, true},
                      LifetimeCase{"system_close_with_tool", true, false, true, true, false}),
    [](const ::testing::TestParamInfo<LifetimeCase>& info) { return std::string(info.param.name); });

TEST_F(ExitTest, NoAndMinimiseLeaveEveryWindowLoaded) {
    d().Load(kTool);
    CloseWith("超级按钮1");  // "否"
    EXPECT_FALSE(ui::IsCreated(kExitConfirmWindow));
    EXPECT_TRUE(main.IsCreated());
    EXPECT_TRUE(main.Self().Visible());
    EXPECT_FALSE(backend().Tray(std::string(kMainWindow)));
    CloseWith("超级按钮3");  // "最小化"
    EXPECT_FALSE(ui::IsCreated(kExitConfirmWindow));
    EXPECT_TRUE(main.IsCreated());
    EXPECT_FALSE(main.Self().Visible());
    EXPECT_TRUE(backend().Tray(std::string(kMainWindow)));
    EXPECT_TRUE(ui::IsCreated(kTool));
    EXPECT_FALSE(Ended());
}

TEST_F(ExitTest, TheExitSequenceRunsInItsOrder) {
    // Every millisecond the tool window looks at the main window: the close animation's
    // frames (5 ms each) and whether the confirmation is still there.
    struct Look {
        std::string region;
        bool confirmation;
    };
    // Shared with the stand-ins, which stay registered after the test.
    auto looks = std::make_shared<std::vector<Look>>();
    RegisterStandIn("Watcher",
                    R"({"window": {"title": "看", "place": [0, 0, 10, 10]},
                        "controls": [{"kind": "Timer", "name": "时钟1", "period": 1}]})",
                    StandIn{nullptr, nullptr, [looks](const ui::WindowRef&) {
                                const ui::WindowRef m = ui::FindWindow(kMainWindow);
                                if (!m.IsCreated()) return;
                                Look look{m.Self().Get("Region").AsText().bytes(), ui::IsCreated(kExitConfirmWindow)};
                                if (looks->empty() || looks->back().region != look.region) looks->push_back(look);
                            }});
    // What stands at the moment each hidden window goes.
    auto at = std::make_shared<std::map<std::string, std::vector<bool>>>();
    for (std::string_view id : {kBasicPreviewHolder, kProPreviewHolder, kTmallPreviewHolder}) {
        StandIn s;
        s.destroying = [at](const ui::WindowRef& w) {
            (*at)[w.id()] = {ui::IsCreated(kMainWindow), ui::IsCreated(kBasicPreviewHolder),
                             ui::IsCreated(kProPreviewHolder), ui::IsCreated(kTmallPreviewHolder),
                             ui::IsCreated(kSettingsMenu)};
        };
        RegisterStandIn(std::string(id), test::kHiddenForm, s);
        d().Load(id);
    }
    d().Click(main["设置"]);
    ASSERT_TRUE(ui::IsCreated(kSettingsMenu));
    d().Load("Watcher");
    WriteFileBytes(T("C:\\选择图片.txt"), "x");

    CloseWith("超级按钮2");

    // 1. The confirmation was gone before the first frame was looked at; 2. the frames of
    // style 3: the bottom rows go first, and nothing is left at the end.
    ASSERT_EQ(looks->size(), 25u);
    for (int k = 1; k <= 24; ++k) EXPECT_EQ((*looks)[k - 1].region, "0,0,900," + std::to_string(600 - 24 * k));
    EXPECT_EQ(looks->back().region, "none");
    for (const Look& l : *looks) EXPECT_FALSE(l.confirmation);
    // 3. The main window went after the animation (and deleted its exchange file), then
    // 4. the holders in the order Basic, Pro, Tmall, and the menu last.
    EXPECT_FALSE(FileExists(T("C:\\选择图片.txt")));
    using V = std::vector<bool>;  // main, basic, pro, tmall, menu
    EXPECT_EQ((*at)[std::string(kBasicPreviewHolder)], (V{false, true, true, true, true}));
    EXPECT_EQ((*at)[std::string(kProPreviewHolder)], (V{false, false, true, true, true}));
    EXPECT_EQ((*at)[std::string(kTmallPreviewHolder)], (V{false, false, false, true, true}));
    EXPECT_FALSE(ui::IsCreated(kSettingsMenu));
    // The watcher window (a tool window) stays; so does the program.
    EXPECT_TRUE(ui::IsCreated("Watcher"));
    EXPECT_FALSE(Ended());
}

TEST_F(ExitTest, TheMainWindowDeletesTheTwoExchangeFilesWhenItGoes) {
    WriteFileBytes(T("C:\\选择图片.txt"), "a");
    WriteFileBytes(T("C:\\选择宝贝.txt"), "b");
    WriteFileBytes(T("C:\\天猫宝贝.txt"), "c");  // an item pick file: it stays
    d().Close(main);
    EXPECT_FALSE(FileExists(T("C:\\选择图片.txt")));
    EXPECT_FALSE(FileExists(T("C:\\选择宝贝.txt")));
    EXPECT_EQ(ReadFileBytes(T("C:\\天猫宝贝.txt")), "c");
}

TEST_F(ExitTest, TrayHideAndRestore) {
    d().Click(main["设置"]);
    ASSERT_TRUE(ui::IsCreated(kSettingsMenu));
    EXPECT_TRUE(d().Click(main["最小化"]));
    d().ProcessEvents();
    EXPECT_FALSE(main.Self().Visible());
    EXPECT_FALSE(ui::IsCreated(kSettingsMenu));
    auto tray = backend().Tray(std::string(kMainWindow));
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->tip, Text("Vornel"));
    const Bytes* icon = ui::FindResource("pictures/app/tray_icon.ico");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(tray->icon, *icon);
    EXPECT_EQ(icon->substr(0, 6), std::string("\0\0\1\0\1\0", 6));  // an icon file with one image
    // The right button and a double-click do nothing by themselves.
    d().TrayEvent(main, 3);
    d().TrayEvent(main, 2);
    EXPECT_FALSE(main.Self().Visible());
    EXPECT_TRUE(backend().Tray(std::string(kMainWindow)));
    // A left click brings the window back and takes the icon away.
    d().TrayEvent(main, 1);
    EXPECT_TRUE(main.Self().Visible());
    EXPECT_FALSE(backend().Tray(std::string(kMainWindow)));
    EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace vornel::app
