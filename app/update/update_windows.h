// The two update windows: UpdatePromptWindow (the optional update: "立即更新" and "下次再说")
// and SystemUpdateWindow (the forced update: "立即更新" only). One form layout and one handler
// class; each window has its own session (SessionFor(window id)), which outlives the window.
//
//   created       the update page is read (or taken from OpenUpdateWindow): "最新版本：" +
//                 the latest version, the notes
//   立即更新      the progress page slides in from the right; the package download starts,
//                 unless the page offers no newer version or another update of the data
//                 folder is running
//   下次再说      the window closes; nothing is stored
//   label event   2: "已完成更新:N%" and the bar; 1: the finishing steps. After the hand-
//                 over to the installer the program has ended.
//   Escape        closes the window, as its close box does
// Every outcome that installs nothing (a refusal, a failure) shows its message on the
// progress page, which stays readable for a few seconds; then the window closes itself and
// the program goes on. A window closed while its transfer runs leaves the transfer running;
// when it ends, the run ends with nothing installed (UpdateSession::EndUnattendedRun).
#pragma once

#include <string_view>

#include "app/update/update.h"

namespace vornel::update {

void RegisterUpdateWindows();

// What the start-up does with the update page it has read (LoadUpdateInfo, behind the main
// window) for an update decision: loads the window `id` modally with that page (it returns
// once the window has closed) only when the page offers a version newer than the program's
// own; otherwise no window opens and the start goes on as after "下次再说". True when the
// window was opened.
bool OpenUpdateWindow(std::string_view id, const UpdateInfo& info);

}  // namespace vornel::update
