// The removal program's three windows and its start.
#include <algorithm>

#include "app/reveal.h"
#include "platform/skin/skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace {

constexpr int kEscape = 27;

// Every window of the program stands in the middle of the screen.
void Centre(const ui::WindowRef& w) {
    const ui::ControlRef self = w.Self();
    const int screenWidth = ui::GetScreenWidth(), screenHeight = ui::GetScreenHeight();
    if (screenWidth <= 0 || screenHeight <= 0) return;
    self.SetLeft(std::max(0, (screenWidth - self.Width()) / 2));
    self.SetTop(std::max(0, (screenHeight - self.Height()) / 2));
}

// The words of a picture button lie over it in a label and act as the button.
void CaptionActsAsButton(const ui::WindowRef& w, std::string_view label, std::string_view button) {
    w[label].RedirectEventsTo(w[button]);
}

// The installation proven when the user confirmed; the later steps work on it (by then the
// main program that proved it is gone).
std::optional<Installation>& Proven() {
    static std::optional<Installation> install;
    return install;
}

// Whether the removal left something for a failed call: the list and the program stay, and
// the windows say so.
bool LeftSomething() {
    const std::optional<Installation>& install = Proven();
    return install && LeftBehind(*install);
}

// Whether the farewell's last step ran: it runs once, however the farewell is closed.
bool& Finished() {
    static bool finished = false;
    return finished;
}

// How the farewell ends: by its button, or closing (any other way, inside its Destroying).
enum class FarewellEnd { kByItsButton, kClosing };
// The last step (the program's own file, the manifest, the folders the install made), then
// the end: every other window unloaded, at once or (inside a window's closing) posted.
void Finish(FarewellEnd end) {
    if (Finished()) return;
    Finished() = true;
    // In its turn with the installs; while another runs past the wait, what is left stays
    // for the next run.
    std::string busy;
    const UniqueFd turn = LockInstalls(&busy);
    if (std::optional<Installation>& install = Proven(); install && busy.empty()) RemoveOwnFiles(*install);
    if (end == FarewellEnd::kByItsButton) return EndRemovalProgram();
    if (ui::Runtime* runtime = ui::Runtime::Current())
        for (const ui::WindowRef& w : runtime->LoadedWindows())
            if (w.id() != kRemovalDoneWindow) ui::UnloadWindow(w, false);
}

class RemovalConfirmWindow : public ui::WindowHandler {
    void Bind() override {
        OnWindow(ui::Ev::Created, [this] {
            CaptionActsAsButton(window(), "透明标签4", "狠心卸载");
            CaptionActsAsButton(window(), "透明标签5", "继续使用");
            Centre(window());
            app::RevealWindow(window(), 2, 5, 10);
        });
        On("继续使用", ui::Ev::Clicked, [] { EndRemovalProgram(); });
        On("狠心卸载", ui::Ev::Clicked, [this] {
            // The removal takes its turn with the installs of this user: the proof and the
            // removal (the progress window's creation) run in it.
            std::string busy;
            const UniqueFd turn = LockInstalls(&busy);
            if (!busy.empty()) {
                ui::ShowMessageBox(T("另一个Vornel的安装或卸载正在进行，请等它结束后再卸载；没有删除任何文件。"),
                                   ui::kMbOk | ui::kMbIconError, T("Vornel安装"));
                return;
            }
            // Nothing is taken from a folder that is not proven to be an installation.
            Proven() = FindOwnInstallation();
            Finished() = false;
            if (!Proven()) {
                ui::ShowMessageBox(T("这里没有可以卸载的Vornel安装（找不到安装清单 vornel.manifest，或它与安装不符），"
                                     "没有删除任何文件。"),
                                   ui::kMbOk | ui::kMbIconError, T("Vornel安装"));
                return;
            }
            ui::LoadWindow(kRemovalProgressWindow, false);
            Self().SetVisible(false);  // stays loaded, hidden
        });
    }
};

class RemovalProgressWindow : public ui::WindowHandler {
    void Bind() override {
        OnWindow(ui::Ev::Created, [this] {
            Centre(window());
            Remove();
            Ctl("进度条1").Set("Maximum", 100);
            Ctl("进度条1").Set("Minimum", 0);
            Timer("时钟1").SetPeriod(100);
        });
        On("时钟1", ui::Ev::Tick, [this] { Step(); });
        // Esc closes this window only; the farewell comes all the same, so the hidden
        // confirm window never keeps a program without a shown window alive.
        OnWindow(ui::Ev::KeyDown, [this](const ui::Event& e) {
            if (e.key != kEscape) return true;
            Close();
            return false;
        });
        OnWindow(ui::Ev::Destroying, [] {
            if (!Finished() && !ui::IsCreated(kRemovalDoneWindow)) ui::LoadWindow(kRemovalDoneWindow, false);
        });
    }

    // The files, then the desktop entries (those an interrupted install left under temporary
    // names among them); nothing is reported.
    void Remove() {
        std::optional<Installation>& install = Proven();
        if (!install) return;
        RemoveListedFiles(*install, {OwnFileName()});
        for (const std::filesystem::path& entry : install->entries) RemoveDesktopEntry(entry, *install);
        RemoveStagedEntries(*install);
    }

    void Step() {
        const ui::ControlRef bar = Ctl("进度条1");
        const int position = static_cast<int>(bar.Get("Position").AsInt());
        if (position < 100) {
            bar.Set("Position", position + 5);
            return;
        }
        Ctl("图形按钮2").SetVisible(true);
        Ctl("透明标签1").Set("Caption", LeftSomething() ? T("未能全部卸载") : T("卸载完成√"));
        if (!Finished()) ui::LoadWindow(kRemovalDoneWindow, false);
        Self().SetVisible(false);
    }
};

class RemovalDoneWindow : public ui::WindowHandler {
    void Bind() override {
        OnWindow(ui::Ev::Created, [this] {
            CaptionActsAsButton(window(), "透明标签5", "卸载完毕");
            // The data folder is named, not made: a user who never started Vornel has none.
            Ctl("透明标签4").Set("Caption", Text::FromUtf8(DataDirectoryPath().string()));
            // Not everything could be removed: what is left, the list and this program stay,
            // and the next run finishes the work.
            if (LeftSomething()) Ctl("透明标签7").Set("Caption", T("没能全部删除，请再运行一次"));
            Centre(window());
        });
        On("卸载完毕", ui::Ev::Clicked, [] { Finish(FarewellEnd::kByItsButton); });
        // Closed any other way (the window manager, a logout): the same last step and end.
        OnWindow(ui::Ev::Destroying, [] { Finish(FarewellEnd::kClosing); });
    }
};

}  // namespace

void RegisterRemovalWindows() {
    ui::RegisterWindow<RemovalConfirmWindow>(std::string(kRemovalConfirmWindow), std::string(kRemovalConfirmWindow));
    ui::RegisterWindow<RemovalProgressWindow>(std::string(kRemovalProgressWindow), std::string(kRemovalProgressWindow));
    ui::RegisterWindow<RemovalDoneWindow>(std::string(kRemovalDoneWindow), std::string(kRemovalDoneWindow));
}

bool StartRemovalProgram() {
    RegisterRemovalWindows();
    // The one global: the skin library's module. The removal program attaches no skin; its
    // windows keep the desktop's own look.
    ui::SetExitRoutine([] {
        skin::SkinModule().Unload();
        app::ClearLastReveal();
    });
    skin::LoadSkinLibrary();
    if (!ui::LoadWindow(kRemovalConfirmWindow).id().empty()) return true;
    ui::ShowMessageBox(T("载入启动窗口失败"), ui::kMbOk | ui::kMbIconError, T("Vornel安装"));
    return false;
}

void EndRemovalProgram() {
    ui::Runtime* runtime = ui::Runtime::Current();
    if (!runtime) return;
    for (const ui::WindowRef& w : runtime->LoadedWindows()) ui::UnloadWindow(w, true);
}

}  // namespace vornel::removal
