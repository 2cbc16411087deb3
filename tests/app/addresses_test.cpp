// The controls that open an address kept in a setting: with the setting empty each click
// shows one message, owned by the clicked window, naming the setting and settings.ini; with
// an address set each opens it and shows nothing.
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app_test_support.h"
#include "engine/addresses.h"
#include "engine/family.h"
#include "generators/full_screen/full_screen.h"
#include "generators/nav_carousels/nav_windows.h"

namespace vornel::app {
namespace {

using test::ShellTest;

constexpr const char* kAddress = "https://maker.example";

class AddressesTest : public ShellTest {
protected:
    AddressesTest() {
        SkipGuidePrompt();
        full_screen::SetFullScreenSamplesForTests(full_screen::FullScreenSamples{Text(), T(full_screen::kFullScreenSampleShop)});
        nav::SetNavOpeningPictureForTests(Text());
        SetSampleForTests("*", Text());
        SetSettingForTests("BackOfficeUrl", std::nullopt);
        main = Start();
    }
    ~AddressesTest() override {
        EndDriver();
        full_screen::SetFullScreenSamplesForTests(std::nullopt);
        nav::SetNavOpeningPictureForTests(std::nullopt);
        SetSampleForTests("*", std::nullopt);
        SetSettingForTests("BackOfficeUrl", std::nullopt);
    }

    // Clicks the control and lets what it started end; false when it took no input.
    bool Click(const ui::ControlRef& c) {
        const bool taken = d().Click(c);
        EXPECT_TRUE(d().JoinWorkers());
        d().ProcessEvents();
        return taken;
    }

    // What one click did: the message boxes it showed and the addresses it opened.
    struct Outcome {
        std::vector<headless::HeadlessBackend::MessageBoxRecord> boxes;
        std::vector<std::string> urls;
    };
    // `taken` tells whether the control took the click (else it must).
    Outcome ClickAndSee(const ui::ControlRef& c, bool* taken = nullptr) {
        const std::size_t boxes = backend().messageBoxes().size();
        const std::size_t urls = d().OpenedUrls().size();
        const bool took = Click(c);
        if (taken)
            *taken = took;
        else
            EXPECT_TRUE(took) << c.name();
        Outcome o;
        o.boxes.assign(backend().messageBoxes().begin() + static_cast<long>(boxes), backend().messageBoxes().end());
        const std::vector<std::string> all = d().OpenedUrls();
        o.urls.assign(all.begin() + static_cast<long>(urls), all.end());
        return o;
    }

    static void ExpectMessage(const Outcome& o, const std::string& owner, const char* setting) {
        ASSERT_EQ(o.boxes.size(), 1u) << setting;
        EXPECT_EQ(o.boxes[0].request.owner, owner);
        EXPECT_EQ(o.boxes[0].request.text, EmptyAddressMessage(setting));
        EXPECT_EQ(o.boxes[0].request.title, T("提示"));
        EXPECT_TRUE(o.urls.empty());
    }

    ui::WindowRef main;
};

TEST(EmptyAddressMessage, NamesTheSettingTheFileAndItsSection) {
    const std::string text = EmptyAddressMessage("GuideVideoAddress").ToUtf8();
    EXPECT_EQ(text, "此处的网址尚未设置。请在数据文件夹的 settings.ini 文件中，[settings] 一节里填写 GuideVideoAddress。");
}

// One row per kind of control that opens an address: its window, the control, the setting,
// what follows the address when it is set (nullptr: the window's own path), a control
// clicked first to bring it into view, and the message's owner when it is not the window.
struct AddressControl {
    const char* kind;
    const char* window;
    const char* control;
    const char* setting;
    const char* opened;
    const char* first = nullptr;
    const char* owner = nullptr;
};

TEST_F(AddressesTest, EveryKindOfControlShowsTheMessageOncePerClickUntilTheSettingHoldsAnAddress) {
    const gallery::CatalogueButton* hotspot = gallery::FindButton(259);
    ASSERT_NE(hotspot, nullptr);
    ASSERT_EQ(hotspot->action, gallery::Action::WebPage);
    const AddressControl rows[] = {
        {"tutorial", "FullScreenModulePro", "按钮3", "MakerSiteAddress", nullptr},
        {"tutorial", "DotCarouselTmall", "按钮3", "MakerSiteAddress", nullptr},
        {"gallery web button", "MainWindow", "图形按钮259", "MakerSiteAddress", "/zxrd/index.html"},
        {"gallery web entry", "MainWindow", "网址导航", "MakerSiteAddress", "/daohang/"},
        {"feedback link", "MainWindow", "留言", "QuestionnaireAddress", "?user=zhushoushouye&repeat=1"},
        // The drop-down menu closes when it loses activation: the main window owns its messages.
        {"menu feedback", "SettingsMenu", "图形按钮2", "QuestionnaireAddress", "?user=tuopan&repeat=1", nullptr,
         "MainWindow"},
        {"menu contact", "SettingsMenu", "图形按钮3", "SupportChatLink", "", nullptr, "MainWindow"},
        {"about contact", "AboutWindow", "图形按钮1", "SupportChatLink", "", "C"},  // on "联系我们"
        {"about group", "AboutWindow", "超级按钮2", "GroupJoinLink", ""},
        {"guide video", "GuidePromptWindow", "透明标签1", "GuideVideoAddress", ""},
        {"back office", "GeneratedNotice", "超级按钮1", "BackOfficeUrl", ""},
    };
    for (const bool set : {false, true}) {
        for (const AddressControl& r : rows) {
            SCOPED_TRACE(std::string(r.kind) + " " + r.control + (set ? " (set)" : " (empty)"));
            SetSettingForTests(r.setting, set ? std::optional<Text>(T(kAddress)) : std::optional<Text>(Text()));
            ui::WindowRef w = ui::FindWindow(r.window);
            if (!w.IsCreated()) w = ui::LoadWindow(r.window, false);
            ASSERT_TRUE(w.IsCreated());
            if (std::string(r.control) == "图形按钮259") {
                // Its page: the professional 其他 page.
                w[gallery::kGalleryTab].SetCurrentPage(hotspot->page);
            }
            if (r.first) {
                ASSERT_TRUE(Click(w[r.first]));
            }
            const Outcome o = ClickAndSee(w[r.control]);
            if (!set) {
                ExpectMessage(o, r.owner ? r.owner : r.window, r.setting);
            } else {
                EXPECT_TRUE(o.boxes.empty());
                ASSERT_EQ(o.urls.size(), 1u);
                EXPECT_EQ(o.urls[0].rfind(kAddress, 0), 0u) << o.urls[0];
                if (r.opened) {
                    EXPECT_EQ(o.urls[0], std::string(kAddress) + r.opened);
                }
            }
            if (std::string(r.window) != "MainWindow") ui::UnloadWindow(r.window, true);
        }
    }
}

// The questionnaire's parameters join a query the address already holds with "&", and stand
// before a "#" part: the questionnaire still reads them.
TEST_F(AddressesTest, TheQuestionnairesParametersJoinTheQueryItsAddressHolds) {
    const struct {
        const char* address;
        const char* opened;  // by "留言" of the main window
    } cases[] = {
        {"https://q.example/s", "https://q.example/s?user=zhushoushouye&repeat=1"},
        {"https://q.example/s?id=7", "https://q.example/s?id=7&user=zhushoushouye&repeat=1"},
        {"https://q.example/s?id=7&", "https://q.example/s?id=7&user=zhushoushouye&repeat=1"},
        {"https://q.example/s?", "https://q.example/s?user=zhushoushouye&repeat=1"},
        {"https://q.example/s#top", "https://q.example/s?user=zhushoushouye&repeat=1#top"},
        {"https://q.example/s?id=7#/a?b", "https://q.example/s?id=7&user=zhushoushouye&repeat=1#/a?b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        SetSettingForTests("QuestionnaireAddress", Text(c.address));
        EXPECT_EQ(ClickAndSee(main["留言"]).urls, std::vector<std::string>{c.opened});
    }
    // The settings menu's own parameters go the same way.
    SetSettingForTests("QuestionnaireAddress", Text("https://q.example/s?id=7"));
    const ui::WindowRef menu = ui::LoadWindow("SettingsMenu", false);
    ASSERT_TRUE(menu.IsCreated());
    EXPECT_EQ(ClickAndSee(menu["图形按钮2"]).urls, std::vector<std::string>{"https://q.example/s?id=7&user=tuopan&repeat=1"});
    if (menu.IsCreated()) ui::UnloadWindow(menu, true);
    SetSettingForTests("QuestionnaireAddress", std::nullopt);
}

// Every generator window's tutorial button ("使用教程", "视频教程" in a few) goes the same way.
TEST_F(AddressesTest, EveryGeneratorsTutorialButtonShowsTheMessageWithoutTheSiteAddress) {
    SetSettingForTests("MakerSiteAddress", Text());
    int windows = 0;
    for (const std::string& id : RegisteredFamilyWindows()) {
        SCOPED_TRACE(id);
        const ui::WindowRef w = ui::LoadWindow(id, false);
        ASSERT_TRUE(w.IsCreated());
        int clicked = 0;
        for (int n = 1; n <= 12; ++n) {
            const ui::ControlRef button = w["按钮" + std::to_string(n)];
            const bool tutorial = button.Text() == T("使用教程") || button.Text() == T("视频教程");
            if (!tutorial || !button.Visible()) continue;
            bool taken = false;
            const Outcome o = ClickAndSee(button, &taken);
            if (!taken) continue;  // on a page not shown
            ExpectMessage(o, id, "MakerSiteAddress");
            ++clicked;
        }
        EXPECT_GE(clicked, 1) << "no tutorial button answered";
        ui::UnloadWindow(w, true);
        ++windows;
    }
    EXPECT_GE(windows, 60);
}

// When the desktop cannot start the browser, a control with its address set says so in a
// message box of its window that names the address (the video parse bar too).
TEST_F(AddressesTest, WithoutABrowserTheMessageNamesTheAddress) {
    backend().SetShellFails(true);
    const AddressControl rows[] = {
        {"tutorial", "FullScreenModulePro", "按钮3", "MakerSiteAddress", nullptr},
        {"gallery web entry", "MainWindow", "网址导航", "MakerSiteAddress", "/daohang/"},
        {"back office", "GeneratedNotice", "超级按钮1", "BackOfficeUrl", ""},
    };
    for (const AddressControl& r : rows) {
        SCOPED_TRACE(r.kind);
        SetSettingForTests(r.setting, T(kAddress));
        ui::WindowRef w = ui::FindWindow(r.window);
        if (!w.IsCreated()) w = ui::LoadWindow(r.window, false);
        ASSERT_TRUE(w.IsCreated());
        const Outcome o = ClickAndSee(w[r.control]);
        ASSERT_EQ(o.boxes.size(), 1u);
        ASSERT_EQ(o.urls.size(), 1u);
        EXPECT_EQ(o.boxes[0].request.owner, r.window);
        EXPECT_EQ(o.boxes[0].request.title, T("提示"));
        EXPECT_EQ(o.boxes[0].request.text, NoBrowserMessage(Text(o.urls[0])));
        EXPECT_NE(FindText(o.boxes[0].request.text, Text(kAddress)), -1);
        if (std::string(r.window) != "MainWindow") ui::UnloadWindow(r.window, true);
    }
    main["编辑框2"].SetText(Text("https://parse.example/?url="));
    main["编辑框1"].SetText(Text("https://v.example/1"));
    const Outcome o = ClickAndSee(main["按钮1"]);
    ASSERT_EQ(o.boxes.size(), 1u);
    EXPECT_EQ(o.boxes[0].request.owner, "MainWindow");
    EXPECT_EQ(o.boxes[0].request.text, NoBrowserMessage(Text("https://parse.example/?url=https://v.example/1")));
    backend().SetShellFails(false);
}

}  // namespace
}  // namespace vornel::app
