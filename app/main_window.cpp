// MainWindow: the start sequence, the caption buttons, the tray, the video-parse bar, the
// donation link, the right-button filter over the browser boxes, the tool gallery's clicks
// and the clean-up when the window goes.
//
// The window's form is resources/forms/MainWindow.json with the gallery's controls merged in
// when the window is registered (app/gallery/gallery_form.h): the form holds what is the
// shell's alone, the gallery's tables hold the navigation column, the category strip, the
// banner group, the tab "软件图标展示" and its 282 tool buttons.
#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/gallery/gallery.h"
#include "app/gallery/gallery_form.h"
#include "app/reveal.h"
#include "app/shell.h"
#include "app/startup_fetches.h"
#include "app/update/update_windows.h"
#include "engine/addresses.h"
#include "platform/skin/skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::app {
namespace {

constexpr const char* kBanner = "超文本浏览框1";
constexpr const char* kHomeBrowser = "软件广告位";
constexpr const char* kHomePicture = "图片框1";
constexpr const char* kCounter = "标签269";
constexpr const char* kVersionLabel = "标签259";
constexpr const char* kVideoAddress = "编辑框1";
constexpr const char* kVideoPrefix = "编辑框2";

class MainWindow : public ui::WindowHandler {
public:
    void Bind() override {
        OnWindow(ui::Ev::Created, &MainWindow::Start);
        OnWindow(ui::Ev::TrayEvent, &MainWindow::TrayEvent);
        OnWindow(ui::Ev::Destroying, &MainWindow::Destroying);
        On("最小化", ui::Ev::Clicked, [] { HideMainIntoTray(); });
        On("关闭", ui::Ev::Clicked, [] { ui::LoadWindow(kExitConfirmWindow, true); });
        On("设置", ui::Ev::Clicked, &MainWindow::OpenMenu);
        On("留言", ui::Ev::Clicked,
           [this] { OpenSettingAddress(window(), "QuestionnaireAddress", T("?user=zhushoushouye&repeat=1")); });
        On("按钮1", ui::Ev::Clicked, &MainWindow::VideoParse);
        On("透明标签1", ui::Ev::LeftButtonDown, [] {
            ui::LoadWindow(kDonationWindow);
            return true;
        });
        // The browser boxes open no context menu: their right-button release is swallowed.
        for (const char* viewer : {kBanner, kHomeBrowser})
            On(viewer, ui::Ev::RightButtonUp, [](const ui::Event&) { return false; });
        // Without a system frame the window moves by dragging its background.
        On("界面底图", ui::Ev::LeftButtonDown, [this] {
            Self().StartInteractiveMove(2);
            return true;
        });
        // The gallery: navigation entries, category buttons and tool buttons.
        for (const std::string& name : gallery::GalleryClickControls())
            On(name, ui::Ev::Clicked, [this, name] { gallery::HandleGalleryClick(window(), name); });
    }

private:
    // The start. The fetches that need no other's answer (banner, counter, version, video
    // prefix) start at once and run behind the window, which the reveal shows without
    // waiting for them; each fills its place when it arrives. The update check keeps its
    // order: after the guide prompt, the version's answer, then the decision, then the update
    // page, which is read behind the window as well: the start goes on to its tool tips, and
    // the update window opens once the page has come and offers a newer version. Every wait
    // lets the window's events run; the handler returns once every fetch has ended (within
    // the one shared start-up deadline) or the window has gone, whatever is still under way
    // then stopping.
    void Start() {
        const ui::WindowRef w = window();
        SetExitChosen(false);

        // The browser's cache is emptied on a worker; nobody waits for it or looks at its result.
        ui::StartThread([] { ui::ClearBrowserCache(); });

        StartupFetches fetches;
        fetches.Fetch(kBannerPath, [w](const Text& banner) {
            if (w.IsCreated()) w[kBanner].SetAddress(IsWebAddress(banner) ? banner : Text());
        });
        // Without a number from the server (offline, no answer, no digits) the label says
        // nothing rather than a sentence with a gap.
        fetches.Fetch(kCounterPath, [w](const Text& counter) {
            if (!w.IsCreated()) return;
            const Text digits = JoinDigits(TextAfterLast(counter, Text("write")));
            w[kCounter].SetText(digits.empty() ? Text() : T("当前有 ") + digits + T(" 位用户在线"));
            w[kCounter].SetVisible(!digits.empty());
        });
        auto beat = std::make_shared<std::optional<Text>>();
        fetches.Fetch(kVersionPath, [beat](const Text& text) { *beat = text; });
        fetches.Fetch(kVideoParsePath, [w](const Text& prefix) {
            if (w.IsCreated()) w[kVideoPrefix].SetText(IsWebAddress(prefix) ? prefix : Text());
        });

        // The skin; without the skin library the window stays unskinned.
        skin::AttachSkin();

        RevealWindow(w, 2, 0, 25);
        if (!w.IsCreated()) return;

        if (GuidePromptWanted()) ui::LoadWindow(kGuidePromptWindow, true);
        if (!w.IsCreated()) return;

        const auto gone = [w] { return !w.IsCreated(); };
        // An update window waiting for the dialogs of the program to close.
        auto opening = std::make_shared<bool>(false);
        fetches.WaitUntilArrivedOrGone([beat] { return beat->has_value(); }, gone);
        if (gone()) return;
        const Text version = ExtractBetween(beat->value_or(Text()), T("软件版本　：【"), T("】"));
        if (T("  程序版本") + version != Ctl(kVersionLabel).Text()) {
            auto decision = std::make_shared<std::optional<Text>>();
            fetches.Fetch(kDecisionPath, [decision](const Text& text) { *decision = text; });
            fetches.WaitUntilArrivedOrGone([decision] { return decision->has_value(); }, gone);
            if (gone()) return;
            const std::string_view id = *decision == Text("1")   ? kSystemUpdateWindow
                                        : *decision == Text("2") ? kUpdatePromptWindow
                                                                 : std::string_view();
            if (!id.empty()) {
                // Read on the worker, opened on the UI thread; the window opens only when the
                // page offers a newer version, never over a question of the program's nor
                // under one: it waits until no dialog is open, and after "是" of the exit
                // question none opens.
                fetches.Read<update::UpdateInfo>(
                    [](const ReadLimits& limits) { return update::LoadUpdateInfo(limits.timeouts, limits.stop); },
                    [w, id, opening](const update::UpdateInfo& page) {
                        ui::Runtime* rt = ui::Runtime::Current();
                        if (!rt || !w.IsCreated()) return;
                        *opening = true;
                        rt->WhenNoDialog([w, id, page, opening] {
                            if (w.IsCreated() && !ExitChosen()) update::OpenUpdateWindow(id, page);
                            *opening = false;
                        });
                    });
            }
        }

        Ctl("设置").Set("ToolTip", T("菜单"));
        Ctl("留言").Set("ToolTip", T("反馈建议"));
        Ctl("最小化").Set("ToolTip", T("最小化"));
        Ctl("关闭").Set("ToolTip", T("关闭软件"));

        fetches.WaitUntilAllArrivedOrGone(gone);
        if (ui::Runtime* rt = ui::Runtime::Current(); rt && rt->IsUiThread())
            rt->RunUntil([opening, gone] { return !*opening || gone(); });
    }

    void TrayEvent(const ui::Event& e) {
        if (e.arg1 != 1) return;  // double-click and right button: nothing
        Self().SetVisible(true);
        ui::SetTrayIcon(window(), Bytes(), Text());
    }

    void Destroying() {
        for (const char* file : {"C:\\选择图片.txt", "C:\\选择宝贝.txt"}) {
            const Text path = T(file);
            if (FileExists(path)) DeleteFile(path);
        }
        CloseHiddenServiceWindows();
        WatchRemainingWindows();
    }

    void OpenMenu() {
        const ui::WindowRef menu = ui::LoadWindow(kSettingsMenu);
        menu.Self().SetLeft(Self().Left() + 770);
        menu.Self().SetTop(Self().Top() + 36);
    }

    void VideoParse() {
        Ctl(kHomePicture).SetVisible(true);
        const Text prefix = Field(kVideoPrefix);
        if (!prefix.empty() && !IsWebAddress(prefix)) return;
        OpenInBrowser(window(), prefix + Field(kVideoAddress));
    }
};

}  // namespace

void HideMainIntoTray() {
    const ui::WindowRef main = ui::FindWindow(kMainWindow);
    if (!main.IsCreated()) return;
    // Without its icon the window could not come back from the tray: it stays as it is.
    const Bytes* icon = ui::FindResource("pictures/app/tray_icon.ico");
    if (!icon || icon->empty()) return;
    ui::SetTrayIcon(main, *icon, T("Vornel"));
    main.Self().SetVisible(false);
    if (ui::IsCreated(kSettingsMenu)) ui::UnloadWindow(kSettingsMenu);
}

void CloseHiddenServiceWindows() {
    for (std::string_view id : {kBasicPreviewHolder, kProPreviewHolder, kTmallPreviewHolder, kSettingsMenu})
        if (ui::IsCreated(id)) ui::UnloadWindow(id);
}

namespace {

const std::string& MainWindowFormName() {
    static const std::string name = "forms/" + std::string(kMainWindow) + ".json";
    return name;
}

// The main window's form with the gallery's controls merged in; the form itself where it is no
// JSON object (loading it fails, which the start reports) or already holds them all.
Bytes MergedMainWindowForm(const Bytes& form) {
    // What the last merge made is known by its hash: registering the program's windows again
    // (tests do, for every start) finds the form it made and merges nothing anew, without a
    // second copy of the merged form kept for that.
    static std::mutex lastMutex;
    static std::size_t lastMerged = 0, lastSize = 0;
    const std::size_t hash = std::hash<Bytes>{}(form);
    {
        std::lock_guard lock(lastMutex);
        if (lastSize != 0 && form.size() == lastSize && hash == lastMerged) return form;
    }
    nlohmann::json parsed = nlohmann::json::parse(form, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || gallery::MergeGalleryControls(parsed) == 0) return form;
    Bytes merged = parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(lastMutex);
    lastMerged = std::hash<Bytes>{}(merged);
    lastSize = merged.size();
    return merged;
}

}  // namespace

bool MergeGalleryIntoMainWindowForm() {
    const Bytes* bytes = ui::FindResource(MainWindowFormName());
    if (!bytes) return false;
    nlohmann::json form = nlohmann::json::parse(*bytes, nullptr, false);
    if (form.is_discarded() || !form.is_object()) return false;
    Bytes merged = MergedMainWindowForm(*bytes);
    if (merged != *bytes) ui::RegisterResource(MainWindowFormName(), std::move(merged));
    return true;
}

void RegisterMainWindow() {
    // The gallery's controls join the form when it is first looked up, as the window loads.
    const std::string_view form = ui::ResourceView(MainWindowFormName());
    if (!form.empty())
        ui::RegisterLazyResource(MainWindowFormName(), [original = Bytes(form)] { return MergedMainWindowForm(original); });
    ui::RegisterWindow<MainWindow>(std::string(kMainWindow), std::string(kMainWindow));
}

}  // namespace vornel::app
