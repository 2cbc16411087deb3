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
