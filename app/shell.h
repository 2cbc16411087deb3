// The application shell's windows and the routines their handlers share.
//
// Windows (resources/forms/<id>.json, handlers in main_window.cpp and service_windows.cpp):
//   MainWindow          the start window: banner, tool gallery (app/gallery), caption
//                       buttons, online counter, video-parse bar, version; start sequence,
//                       skin, tray, exit
//   LoadingSplash       shown while a gallery tool window loads (reveal style 2)
//   ExitConfirmWindow   "是" / "最小化" / "否" before the program closes
//   SettingsMenu        the drop-down menu of "设置"
//   AboutWindow         pages about the maker, the program, contacts and donations
//   GuidePromptWindow   recommends the newbie guide video at start (ConfigFile)
//   DonationWindow      the donation notice
//   ExitWatcher         hidden: after the main window is gone, ends the hidden windows once
//                       no visible window is left
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/net/net.h"
#include "platform/text/text.h"
#include "platform/ui/window.h"

namespace vornel::app {

inline constexpr std::string_view kMainWindow = "MainWindow";
inline constexpr std::string_view kLoadingSplash = "LoadingSplash";
inline constexpr std::string_view kExitConfirmWindow = "ExitConfirmWindow";
inline constexpr std::string_view kSettingsMenu = "SettingsMenu";
inline constexpr std::string_view kAboutWindow = "AboutWindow";
inline constexpr std::string_view kGuidePromptWindow = "GuidePromptWindow";
inline constexpr std::string_view kDonationWindow = "DonationWindow";
inline constexpr std::string_view kExitWatcher = "ExitWatcher";
// Windows of other parts of the program that the shell opens or closes by identifier.
inline constexpr std::string_view kSystemUpdateWindow = "SystemUpdateWindow";
inline constexpr std::string_view kUpdatePromptWindow = "UpdatePromptWindow";
inline constexpr std::string_view kBasicPreviewHolder = "BasicPreviewHolder";
inline constexpr std::string_view kProPreviewHolder = "ProPreviewHolder";
inline constexpr std::string_view kTmallPreviewHolder = "TmallPreviewHolder";

// Registers the windows above with the runtime (MainWindow's form gets the gallery's controls
// when it is first looked up, as the window loads).
void RegisterShellWindows();
// Adds the gallery's controls (app/gallery/gallery_form.h) to the embedded form
// "forms/MainWindow.json" where the form lacks them; merging again adds nothing. False when
// the form is missing or no JSON object (it is then left as it is).
bool MergeGalleryIntoMainWindowForm();

// --- The maker's server at start -------------------------------------------------------------

inline constexpr std::string_view kBannerPath = "/tessmark/zhushoulunbo.txt";
inline constexpr std::string_view kCounterPath = "/tessmark/tongji.php";
inline constexpr std::string_view kVersionPath = "/tessmark/beat.txt";
inline constexpr std::string_view kDecisionPath = "/tessmark/gengxinpanduan.txt";
inline constexpr std::string_view kVideoParsePath = "/tessmark/shipinjiexi.txt";

// The connect and total time-outs of the start-up fetches: the settings
// "StartupConnectTimeoutSeconds" and "StartupTotalTimeoutSeconds" (seconds, fractions
// allowed; 0 or less leaves the general HTTP setting in force).
HttpTimeouts StartupTimeouts();
// The start-up fetches of one start: each runs on a worker as soon as it is asked for, so
// that fetches that need no other's answer run at the same time, behind the window. They
// share one deadline, set when the batch is made: the start-up total time-out from then on
// (StartupTimeouts; without one each fetch keeps the general HTTP time-outs). A fetch asked
// for once the deadline has passed is not made. Each fetch is GetSetting("MakerServerAddress")
// followed by its path, taken as text up to its first zero byte, as it arrives; empty when no
// server is set (nothing is fetched) or the fetch fails. Read runs a request of the caller's
// own (the update page) under the same deadline, given the time-outs it has left.
//
// On the UI thread `arrived` runs there, from the event loop, when the fetch has ended
// (without a server: at the next events); elsewhere, or when no worker can start, Fetch
// fetches at once and calls `arrived` before it returns. Callbacks that reach a window
// check that it is still loaded. When the batch goes, the requests it still has outstanding
// stop (so that a program that quits meanwhile is not kept waiting for them); their texts
// still arrive, empty.
class StartupFetches {
public:
    using Arrived = std::function<void(const Text&)>;
    using Request = std::function<Text(const HttpTimeouts&)>;
    StartupFetches();
    ~StartupFetches();
    StartupFetches(const StartupFetches&) = delete;
    StartupFetches& operator=(const StartupFetches&) = delete;
    void Fetch(std::string_view path, Arrived arrived);
    void Read(Request request, Arrived arrived);
    // Processes events until `done` holds or no fetch of the batch is outstanding any more.
    void WaitUntil(const std::function<bool()>& done);
    // Processes events until every fetch asked for has delivered its text.
    void WaitAll() { WaitUntil([] { return false; }); }
    int Outstanding() const;

private:
    struct State;
    std::shared_ptr<State> s_;
};
// One start-up fetch on its own, waited for (events go on meanwhile on the UI thread).
Text FetchMakerText(std::string_view path);
// Everything after the last occurrence of `marker` (case-sensitive); empty without one.
Text TextAfterLast(const Text& text, const Text& marker);
// The ASCII digits of the text joined in their order; empty without any.
Text JoinDigits(const Text& text);
// True for an http:// or https:// address (scheme in any case) without control characters:
// the only addresses from the server that the program opens.
bool IsWebAddress(const Text& address);

// --- ConfigFile -------------------------------------------------------------------------------

// GetProgramDirectory() + "/配置文件.ini"; section "系统检测", key "是否需要载入新手引导视频".
Text ConfigFilePath();
// Whether the guide prompt shows at start: unless the key reads exactly "1".
bool GuidePromptWanted();
// Stores "1" under the key (the check box "不再弹出").
bool StoreNoGuidePrompt();

// --- Shared steps -------------------------------------------------------------------------------

// "最小化": the tray icon with the tip "Vornel", MainWindow hidden, SettingsMenu unloaded.
void HideMainIntoTray();
// The exit sequence of "是": ExitConfirmWindow unloaded, the closing animation of MainWindow
// (style 3, 5 ms, 25 frames), MainWindow unloaded, then, where loaded, BasicPreviewHolder,
// ProPreviewHolder, TmallPreviewHolder and SettingsMenu.
void RunExitSequence();
// Whether "是" of the exit question has been chosen since the main window started: the
// program is on its way out, and nothing new opens.
bool ExitChosen();
void SetExitChosen(bool chosen);
// Unloads, where loaded and in this order, the hidden preview holders and SettingsMenu.
void CloseHiddenServiceWindows();
// Once MainWindow is going: when another window stays open, loads ExitWatcher, which
// unloads every remaining hidden window (and itself) once no visible window is left, so
// that the program ends instead of living on unseen.
void WatchRemainingWindows();

}  // namespace vornel::app
