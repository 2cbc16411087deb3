// The two update windows: UpdatePromptWindow (the optional update: "立即更新" and "下次再说")
// and SystemUpdateWindow (the forced update: "立即更新" only). One form layout and one handler
// class; each window has its own session (SessionFor(window id)), which outlives the window.
//
//   created       the update page is read: "最新版本：" + the latest version, the notes
//   立即更新      the progress page slides in from the right; the package download starts,
//                 unless the page offers no newer version or another update of the data
//                 folder is running (the progress page says so)
//   下次再说      the window closes; nothing is stored
//   label event   2: "已完成更新:N%" and the bar; 1: the finishing steps. A failure shows its
//                 message on the progress page and the window stays open; after the hand-
//                 over to the installer the program has ended.
#pragma once

namespace vornel::update {

void RegisterUpdateWindows();

}  // namespace vornel::update
