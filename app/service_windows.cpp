// The small windows that serve MainWindow, the exit sequence, and the watcher that ends the
// hidden windows once the last visible one is gone.
#include <array>
#include <cstdint>

#include "app/reveal.h"
#include "app/shell.h"
#include "engine/addresses.h"
#include "platform/ui/ui.h"

namespace vornel::app {

void RegisterMainWindow();  // main_window.cpp

namespace {

std::int64_t MakeRgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

class LoadingSplash : public ui::WindowHandler {
    void Bind() override {
        OnWindow(ui::Ev::Created, [this] { RevealWindow(window(), 2, 5, 25); });
    }
};

class ExitConfirmWindow : public ui::WindowHandler {
    void Bind() override {
        On("超级按钮2", ui::Ev::Clicked, [] { RunExitSequence(); });            // "是"
        On("超级按钮3", ui::Ev::Clicked, [this] {                               // "最小化"
            Close();
            HideMainIntoTray();
        });
        On("超级按钮1", ui::Ev::Clicked, [this] { Close(); });                   // "否"
    }
};

// The menu closes as soon as it loses activation, which a message box takes from it: the
// message of an empty address belongs to the main window the menu drops from, so that it
// stays until it is answered.
class SettingsMenu : public ui::WindowHandler {
    void Bind() override {
        On("图形按钮2", ui::Ev::Clicked, [this] {
            OpenSettingAddress(ui::FindWindow(kMainWindow), "QuestionnaireAddress", T("?user=tuopan&repeat=1"));
            Close();
        });
        On("图形按钮3", ui::Ev::Clicked,
           [] { OpenSettingAddress(ui::FindWindow(kMainWindow), "SupportChatLink"); });
        On("图形按钮4", ui::Ev::Clicked, [] { ui::LoadWindow(kAboutWindow, true); });
        OnWindow(ui::Ev::Deactivated, [this] { Close(); });
        // The captions lie over the buttons and act as the buttons.
        OnWindow(ui::Ev::Created, [this] {
            Ctl("透明标签2").RedirectEventsTo(Ctl("图形按钮2"));
            Ctl("透明标签3").RedirectEventsTo(Ctl("图形按钮3"));
            Ctl("透明标签4").RedirectEventsTo(Ctl("图形按钮4"));
        });
    }
};

class AboutWindow : public ui::WindowHandler {
    static constexpr std::array<const char*, 5> kLinks = {"A", "B", "C", "D", "E"};

    void Bind() override {
        for (int page = 0; page < static_cast<int>(kLinks.size()); ++page)
            On(kLinks[page], ui::Ev::LeftButtonDown, [this, page] {
                SelectPage(page);
                return true;
            });
        On("关闭", ui::Ev::Clicked, [this] { Close(); });
        On("图形按钮1", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), "SupportChatLink"); });
        On("超级按钮2", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), "GroupJoinLink"); });  // "加入QQ群"
    }

    void SelectPage(int page) {
        Tab("选择夹1").SetCurrentPage(page);
        Ctl("滑块").SetLeft(Ctl(kLinks[page]).Left());
        Ctl(kLinks[page]).Set("TextColor", MakeRgb(0, 107, 196));
        for (int i = 0; i < static_cast<int>(kLinks.size()); ++i)
            if (i != page) Ctl(kLinks[i]).Set("TextColor", MakeRgb(120, 130, 180));
    }
};

class GuidePromptWindow : public ui::WindowHandler {
    void Bind() override {
        // Behind the prompt's shade: the main window as it is drawn now (where the backend
        // draws nothing, its background picture stays). The prompt, of the main window's
        // size, lies exactly over it, wherever the screen had the main window open.
        OnWindow(ui::Ev::Created, [this] {
            const ui::WindowRef main = ui::FindWindow(kMainWindow);
            if (!main.IsCreated()) return;
            Self().SetLeft(main.Self().Left());
            Self().SetTop(main.Self().Top());
            if (const Bytes drawn = main.Self().DrawnPicture(); !drawn.empty()) Pic("主窗口画面").SetPicture(drawn);
        });
        // Every click stores "1", whether it checks or clears the box.
        On("选择框1", ui::Ev::Clicked, [] { StoreNoGuidePrompt(); });
        On("透明标签1", ui::Ev::LeftButtonDown, [this] {
            OpenSettingAddress(window(), "GuideVideoAddress");
            Close();
            return true;
        });
        On("透明标签2", ui::Ev::LeftButtonDown, [this] {
            Close();
            return true;
        });
    }
};

class ExitWatcher : public ui::WindowHandler {
    void Bind() override { On("时钟1", ui::Ev::Tick, &ExitWatcher::Check); }

    void Check() {
        ui::Runtime* rt = ui::Runtime::Current();
        if (!rt) return;
        const std::vector<ui::WindowRef> windows = rt->LoadedWindows();
        for (const ui::WindowRef& w : windows)
            if (w.id() != kExitWatcher && w.Self().Visible()) return;
        for (const ui::WindowRef& w : windows)
            if (w.id() != kExitWatcher) ui::UnloadWindow(w);
        Close();
    }
};

}  // namespace

namespace {
bool g_exitChosen = false;  // UI thread only
}  // namespace

bool ExitChosen() { return g_exitChosen; }
void SetExitChosen(bool chosen) { g_exitChosen = chosen; }

void RunExitSequence() {
    SetExitChosen(true);
    ui::UnloadWindow(kExitConfirmWindow);
    const ui::WindowRef main = ui::FindWindow(kMainWindow);
    ConcealWindow(main, 3, 5, 25);
    ui::UnloadWindow(main);
    CloseHiddenServiceWindows();
}

void WatchRemainingWindows() {
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt) return;
    static constexpr std::array<std::string_view, 7> kClosing = {
        kMainWindow,        kExitConfirmWindow,  kBasicPreviewHolder, kProPreviewHolder,
        kTmallPreviewHolder, kSettingsMenu,      kExitWatcher};
    for (const ui::WindowRef& w : rt->LoadedWindows()) {
        bool closing = false;
        for (std::string_view id : kClosing) closing = closing || w.id() == id;
        if (!closing) {
            ui::LoadWindow(kExitWatcher);
            return;
        }
    }
}

void RegisterShellWindows() {
    RegisterMainWindow();
    ui::RegisterWindow<LoadingSplash>(std::string(kLoadingSplash), std::string(kLoadingSplash));
    ui::RegisterWindow<ExitConfirmWindow>(std::string(kExitConfirmWindow), std::string(kExitConfirmWindow));
    ui::RegisterWindow<SettingsMenu>(std::string(kSettingsMenu), std::string(kSettingsMenu));
    ui::RegisterWindow<AboutWindow>(std::string(kAboutWindow), std::string(kAboutWindow));
    ui::RegisterWindow<GuidePromptWindow>(std::string(kGuidePromptWindow), std::string(kGuidePromptWindow));
    ui::RegisterWindow(std::string(kDonationWindow), std::string(kDonationWindow));
    ui::RegisterWindow<ExitWatcher>(std::string(kExitWatcher), std::string(kExitWatcher));
}

}  // namespace vornel::app
