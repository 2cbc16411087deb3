// The main window's buttons and the service windows: ConfigFile and the guide prompt, the
// menu, the about window, the video-parse bar, the donation link, the browser boxes' right
// button, the splash.
#include <string>
#include <vector>

#include "app/update/update.h"
#include "app_test_support.h"

namespace vornel::app {
namespace {

using test::ShellTest;

const Text kSection = T("系统检测");
const Text kKey = T("是否需要载入新手引导视频");

struct ConfigCase {
    const char* name;
    const char* file;  // the whole ConfigFile (UTF-8, written as GBK); nullptr: no file
    bool prompt;
};

class ConfigFileTest : public ShellTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigFileTest, GuidePromptAtStart) {
    const ConfigCase& c = GetParam();
    if (c.file) {
        ASSERT_TRUE(WriteFileBytes(ConfigFilePath(), T(c.file).bytes()));
    }
    Start();
    EXPECT_EQ(ModalLoaded(std::string(kGuidePromptWindow)), c.prompt) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigFileTest,
    ::testing::Values(
        ConfigCase{"one", "[系统检测]\r\n是否需要载入新手引导视频=1\r\n", false},
        ConfigCase{"zero", "[系统检测]\r\n是否需要载入新手引导视频=0\r\n", true},
        ConfigCase{"missing file", nullptr, true},
        ConfigCase{"empty file", "", true},
        ConfigCase{"other section", "[其他]\r\n是否需要载入新手引导视频=1\r\n", true},
        ConfigCase{"empty value", "[系统检测]\r\n是否需要载入新手引导视频=\r\n", true},
        ConfigCase{"eleven", "[系统检测]\r\n是否需要载入新手引导视频=11\r\n", true},
        ConfigCase{"full-width space", "[系统检测]\r\n是否需要载入新手引导视频=　1\r\n", true},
        ConfigCase{"quoted", "[系统检测]\r\n是否需要载入新手引导视频=\" 1\"\r\n", true},
        // The profile functions drop the blanks around a value, as the system's do: " 1"
        // in the file reads as "1".
        ConfigCase{"ascii space", "[系统检测]\r\n是否需要载入新手引导视频= 1\r\n", false}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

TEST_F(ShellTest, NeverAgainStoresOneOnEveryClick) {
    const ui::WindowRef guide = d().Load(kGuidePromptWindow);
    const ui::ControlRef box = guide["选择框1"];
    EXPECT_TRUE(d().Click(box));
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(ReadIniValue(ConfigFilePath(), kSection, kKey), Text("1"));
    EXPECT_TRUE(d().Click(box));  // clearing it again changes nothing in the file
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(ReadFileBytes(ConfigFilePath()), T("[系统检测]\r\n是否需要载入新手引导视频=1\r\n").bytes());
    guide.Unload(true);
    // The next start asks nothing; once the file is gone the prompt is wanted again.
    Start();
    EXPECT_FALSE(ModalLoaded(std::string(kGuidePromptWindow)));
    ASSERT_TRUE(DeleteFile(ConfigFilePath()));
    EXPECT_TRUE(GuidePromptWanted());
}

TEST_F(ShellTest, GuidePromptClickAreas) {
    SetSettingForTests("GuideVideoAddress", Text("https://video.example/guide"));
    ui::WindowRef guide = d().Load(kGuidePromptWindow);
    EXPECT_TRUE(d().Click(guide["透明标签1"]));  // watch now
    d().ProcessEvents();
    EXPECT_FALSE(guide.IsCreated());
    EXPECT_EQ(d().OpenedUrls(), (std::vector<std::string>{"https://video.example/guide"}));
    guide = d().Load(kGuidePromptWindow);
    EXPECT_TRUE(d().Click(guide["透明标签2"]));  // not now
    d().ProcessEvents();
    EXPECT_FALSE(guide.IsCreated());
    EXPECT_EQ(d().OpenedUrls().size(), 1u);
    EXPECT_FALSE(FileExists(ConfigFilePath()));
}

class MainWindowTest : public ShellTest {
protected:
    MainWindowTest() {
        SkipGuidePrompt();
        SetSettingForTests("QuestionnaireAddress", Text("https://survey.example/q"));
        SetSettingForTests("SupportChatLink", Text("https://chat.example/maker"));
        SetSettingForTests("GroupJoinLink", Text("https://group.example/join"));
        main = Start();
    }
    ui::WindowRef main;
};

// Every button on the window's own surface lies inside it: a hover picture running past the
// window's edge would be cut (the caption buttons once ended at x 904 of 900).
TEST_F(MainWindowTest, EveryButtonOnTheWindowItselfLiesInsideIt) {
    ui::Window* w = d().runtime().Resolve(main);
    ASSERT_NE(w, nullptr);
    const int width = main.Self().Width(), height = main.Self().Height();
    int checked = 0;
    for (const auto& c : w->controls()) {
        const ui::Kind k = c->kind();
        if (!c->parent.empty() || (k != ui::Kind::PicBtn && k != ui::Kind::Button && k != ui::Kind::SuperBtn)) continue;
        const ui::ControlRef r = main[c->name()];
        EXPECT_GE(r.Left(), 0) << c->name();
        EXPECT_LE(r.Left() + r.Width(), width) << c->name() << " at " << r.Left() << " wide " << r.Width();
        EXPECT_LE(r.Top() + r.Height(), height) << c->name();
        ++checked;
    }
    EXPECT_GE(checked, 4);
}

TEST_F(MainWindowTest, FeedbackOpensTheQuestionnaire) {
    EXPECT_TRUE(d().Click(main["留言"]));
    EXPECT_EQ(d().OpenedUrls(), (std::vector<std::string>{"https://survey.example/q?user=zhushoushouye&repeat=1"}));
}

TEST_F(MainWindowTest, WithoutAnAddressNothingOpens) {
    SetSettingForTests("QuestionnaireAddress", Text());
    EXPECT_TRUE(d().Click(main["留言"]));
    EXPECT_TRUE(d().OpenedUrls().empty());
}

TEST_F(MainWindowTest, TheMenuDropsBelowItsButtonAndServesItsThreeEntries) {
    EXPECT_TRUE(d().Click(main["设置"]));
    ui::WindowRef menu = ui::FindWindow(kSettingsMenu);
    ASSERT_TRUE(menu.IsCreated());
    EXPECT_EQ(menu.Self().Left(), main.Self().Left() + 770);
    EXPECT_EQ(menu.Self().Top(), main.Self().Top() + 36);
    // The caption over a button acts as the button.
    EXPECT_TRUE(d().Click(menu["透明标签3"]));
    EXPECT_EQ(d().OpenedUrls(), (std::vector<std::string>{"https://chat.example/maker"}));
    EXPECT_TRUE(menu.IsCreated());
    // "关于软件" opens the about window modally.
    EXPECT_TRUE(d().Click(menu["图形按钮4"]));
    EXPECT_TRUE(ModalLoaded(std::string(kAboutWindow)));
    // Feedback opens the questionnaire and closes the menu.
    EXPECT_TRUE(d().Click(menu["图形按钮2"]));
    d().ProcessEvents();
    EXPECT_FALSE(menu.IsCreated());
    EXPECT_EQ(d().OpenedUrls().back(), "https://survey.example/q?user=tuopan&repeat=1");
    // Losing the activation closes it too.
    d().Click(main["设置"]);
    menu = ui::FindWindow(kSettingsMenu);
    ASSERT_TRUE(menu.IsCreated());
    ui::input::Deactivate(menu);
    d().ProcessEvents();
    EXPECT_FALSE(menu.IsCreated());
}

TEST_F(MainWindowTest, AboutWindowPagesFollowTheirLinks) {
    const ui::WindowRef about = d().Load(kAboutWindow);
    const ui::ControlRef tab = about["选择夹1"];
    EXPECT_EQ(tab.CurrentPage(), 0);
    EXPECT_EQ(about["滑块"].Left(), 205);
    const std::int64_t current = 0 | (107 << 8) | (196 << 16), other = 120 | (130 << 8) | (180 << 16);
    EXPECT_TRUE(d().Click(about["C"]));
    EXPECT_EQ(tab.CurrentPage(), 2);
    EXPECT_EQ(about["滑块"].Left(), 365);
    for (const char* link : {"A", "B", "C", "D", "E"})
        EXPECT_EQ(about[link].Get("TextColor").AsInt(), std::string(link) == "C" ? current : other) << link;
    EXPECT_TRUE(d().Click(about["A"]));
    EXPECT_EQ(tab.CurrentPage(), 0);
    EXPECT_EQ(about["A"].Get("TextColor").AsInt(), current);
    EXPECT_EQ(about["C"].Get("TextColor").AsInt(), other);
    // "E" is hidden: its page is never reached.
    EXPECT_FALSE(d().Click(about["E"]));
    EXPECT_EQ(tab.CurrentPage(), 0);
    // Contact and group links; "×" closes.
    const ui::ControlRef contact = about["图形按钮1"];
    EXPECT_TRUE(d().Click(about["C"]));
    EXPECT_TRUE(d().Click(contact));
    EXPECT_TRUE(d().Click(about["超级按钮2"]));
    EXPECT_EQ(d().OpenedUrls(),
              (std::vector<std::string>{"https://chat.example/maker", "https://group.example/join"}));
    EXPECT_TRUE(d().Click(about["关闭"]));
    d().ProcessEvents();
    EXPECT_FALSE(about.IsCreated());
}

TEST_F(MainWindowTest, TheAboutWindowTextsAreTheProgramsOwn) {
    const ui::WindowRef about = d().Load(kAboutWindow);
    EXPECT_EQ(about["标签31"].Text(),
              T("在使用过程中如果您对本软件有好的建议以及存在的问题请联系") + Text(std::string(22, ' ')) + T("进行反馈"));
    EXPECT_EQ(about["标签40"].Text(),
              T("打赏赞助权当作为软件建设的捐助，所得的款项全部用于软件建设以及官方\r\n\r\n网站维护升级费用．"));
    const ui::WindowRef exit = d().Load(kExitConfirmWindow);
    EXPECT_EQ(exit["透明标签2"].Text(), T("您是否要退出“Vornel”"));
    EXPECT_EQ(exit["超级按钮2"].Text(), T("是"));
    EXPECT_EQ(exit["超级按钮3"].Text(), T("最小化"));
    EXPECT_EQ(exit["超级按钮1"].Text(), T("否"));
    const ui::WindowRef donation = d().Load(kDonationWindow);
    EXPECT_EQ(donation.Self().Text(), T("【Vornel】打赏我们"));
    EXPECT_EQ(donation["透明标签1"].Text(),
              T("打赏赞助权当作为软件建设的捐助，所得的款项全部用于软件建设以及官\r\n\r\n方网站维护升级费用．"));
    EXPECT_EQ(main["标签259"].Text(), T("  程序版本1.0.9"));
    // The version the updater compares an offered version with is the one the label shows.
    EXPECT_EQ(main["标签259"].Text(), T("  程序版本") + update::ProgramVersion());
    EXPECT_EQ(main.Self().Text(), Text("Vornel"));
}

struct ParseCase {
    const char* prefix;
    const char* address;
    const char* opened;  // nullptr: nothing opens
};

class VideoParseTest : public MainWindowTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(VideoParseTest, OpensThePrefixFollowedByTheAddress) {
    const ParseCase& c = GetParam();
    main["图片框1"].SetVisible(false);
    main["编辑框2"].SetText(Text(c.prefix));
    d().Paste(main["编辑框1"], c.address);
    EXPECT_TRUE(d().Click(main["按钮1"]));
    EXPECT_TRUE(main["图片框1"].Visible());
    if (c.opened)
        EXPECT_EQ(d().OpenedUrls(), (std::vector<std::string>{c.opened}));
    else
        EXPECT_TRUE(d().OpenedUrls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bars, VideoParseTest,
    ::testing::Values(
        ParseCase{"https://parse.example/?url=", "https://v.example/1", "https://parse.example/?url=https://v.example/1"},
        ParseCase{"", "https://v.example/1", "https://v.example/1"},
        ParseCase{"https://parse.example/?url=", "", "https://parse.example/?url="},
        ParseCase{"", "", nullptr},
        ParseCase{"file:///home/", "x", nullptr}));

TEST_F(MainWindowTest, TheDonationLinkOpensTheDonationWindowAndLetsThePressThrough) {
    EXPECT_TRUE(ui::input::MouseDown(main["透明标签1"], 5, 5));
    EXPECT_TRUE(ui::IsCreated(kDonationWindow));
    EXPECT_FALSE(ModalLoaded(std::string(kDonationWindow)));
}

TEST_F(MainWindowTest, TheBrowserBoxesSwallowTheRightButtonRelease) {
    for (const char* viewer : {"超文本浏览框1", "软件广告位"}) {
        EXPECT_TRUE(ui::input::MouseDown(main[viewer], 3, 3, ui::input::kRight)) << viewer;
        EXPECT_FALSE(ui::input::MouseUp(main[viewer], 3, 3, ui::input::kRight)) << viewer;
        EXPECT_TRUE(ui::input::MouseUp(main[viewer], 3, 3, ui::input::kLeft)) << viewer;
    }
    EXPECT_TRUE(ui::input::MouseUp(main["按钮1"], 3, 3, ui::input::kRight));
    EXPECT_TRUE(ui::input::MouseUp(main["编辑框1"], 3, 3, ui::input::kRight));
}

TEST_F(MainWindowTest, TheBackgroundMovesTheWindow) {
    EXPECT_TRUE(ui::input::MouseDown(main["界面底图"], 400, 10));
    ASSERT_FALSE(backend().interactiveMoves().empty());
    EXPECT_EQ(backend().interactiveMoves().back(), "MainWindow//2");
}

TEST_F(ShellTest, TheSplashRevealsItselfFromTheTop) {
    InitGlobals();
    const ui::WindowRef splash = d().Load(kLoadingSplash);
    ASSERT_TRUE(splash.IsCreated());
    EXPECT_TRUE(splash.Self().Visible());
    EXPECT_EQ(splash.Self().Get("Region").AsText(), Text());
    EXPECT_EQ(LastReveal().window, splash);
    EXPECT_EQ(LastReveal().style, 2);
    EXPECT_EQ(LastReveal().delayMs, 5);
    EXPECT_EQ(LastReveal().frames, 25);
    EXPECT_EQ(d().Now(), 125);
}

TEST_F(ShellTest, EveryShellFormLoadsWithoutProblems) {
    for (const char* id : {"MainWindow", "LoadingSplash", "ExitConfirmWindow", "SettingsMenu", "AboutWindow",
                           "GuidePromptWindow", "DonationWindow", "ExitWatcher"}) {
        ui::Form form;
        ASSERT_TRUE(ui::LoadForm(id, form)) << id;
        EXPECT_TRUE(form.problems.empty()) << id << ": " << (form.problems.empty() ? "" : form.problems.front());
    }
}

}  // namespace
}  // namespace vornel::app
