// The update windows on the window runtime.
#include "app/update/update_windows.h"

#include <map>
#include <memory>
#include <string>

#include "app/update/update.h"
#include "platform/ui/ui.h"

namespace vornel::update {

namespace {

// The slide of the tab control: from the window's right edge back to its place, 40 steps of
// 10 ms along a cubic ease-in.
constexpr int kSlideFrom = 497;
constexpr int kSlideTo = 13;
constexpr int kSlidePeriodMs = 10;
constexpr int kSlideDurationMs = 400;
// How long a refusal or a failure stays on the progress page before the window closes.
constexpr int kOutcomeShownMs = 5000;
constexpr int kEscape = 0x1B;

// The update page the start-up has read, for the window it opens (UI thread only).
std::map<std::string, UpdateInfo, std::less<>>& HandedOver() {
    static std::map<std::string, UpdateInfo, std::less<>> info;
    return info;
}

// On the UI thread, once the transfer of run `run` has ended: the window that started it
// takes the end (label event 1); when that window has closed meanwhile, the run ends with
// nothing installed. Both in one step, so no window can close in between.
void TransferEnded(ui::Runtime& r, const std::string& id, const ui::ControlRef& label, std::uint64_t run) {
    if (ui::Control* c = r.Resolve(label)) {
        ui::Event e{ui::Ev::PostedEvent};
        e.arg1 = 1;
        r.Fire(*c, e);
        return;
    }
    SessionFor(id).EndUnattendedRun(run);
}

class UpdateWindow : public ui::WindowHandler {
public:
    explicit UpdateWindow(std::string id) : id_(std::move(id)) {}

    void Bind() override {
        OnWindow(ui::Ev::Created, &UpdateWindow::Created);
        On("按钮_立即更新", ui::Ev::Clicked, &UpdateWindow::UpdateNow);
        // The prompt's own button; the system update window has none.
        if (Ctl("按钮_下次再说").Exists()) On("按钮_下次再说", ui::Ev::Clicked, [this] { Close(); });
        On("标签_系统更新", ui::Ev::PostedEvent,
           [this](const ui::Event& e) { UpdateProgressHandler(static_cast<int>(e.arg1)); });
        On("时钟_滑动", ui::Ev::Tick, &UpdateWindow::SlideStep);
        On("时钟_关闭", ui::Ev::Tick, [this] {
            Timer("时钟_关闭").SetPeriod(0);
            Close();
        });
        // Escape, from the window and from the notes box (whose keys stay its own).
        const auto escape = [this](const ui::Event& e) {
            if (e.key != kEscape) return true;
            Close();
            return false;
        };
        OnWindow(ui::Ev::KeyDown, escape);
        On("编辑框_更新内容", ui::Ev::KeyDown, escape);
    }

private:
    UpdateSession& session() const { return SessionFor(id_); }

    void Created() {
        const auto given = HandedOver().find(id_);
        if (given != HandedOver().end()) {
            info_ = given->second;
            HandedOver().erase(given);
        } else {
            info_ = LoadUpdateInfo();
        }
        Ctl("标签_系统更新").SetText(T("最新版本：") + info_.latestVersion);
        SetField("编辑框_更新内容", info_.releaseNotes);
    }

    void UpdateNow() {
        Tab("选择夹EX1").SetCurrentPage(1);
        progress_ = 0;
        Ctl("选择夹EX1").SetLeft(kSlideFrom);
        Timer("时钟_滑动").SetPeriod(kSlidePeriodMs);
        const ui::ControlRef label = Ctl("标签_系统更新");
        // The run's number, known once the transfer has started; read on the UI thread only.
        auto run = std::make_shared<std::uint64_t>(0);
        const auto post = [id = id_, label, run](int kind) {
            if (kind != 1) return label.PostEvent(kind);
            if (ui::Runtime* r = ui::Runtime::Current())
                r->Post([r, id, label, run] { TransferEnded(*r, id, label, *run); });
        };
        if (!session().StartUpdate(info_, post)) {
            // Still Downloading: the transfer this window started before it was closed runs on.
            const UpdateStatus status = session().status();
            ShowOutcome(status == UpdateStatus::Downloading ? UpdateStatus::Busy : status);
            return;
        }
        *run = session().run();
    }

    // A refusal or a failure: its message, then the window closes.
    void ShowOutcome(UpdateStatus status) {
        Ctl("标签_进度").SetText(FailureText(status));
        Timer("时钟_关闭").SetPeriod(kOutcomeShownMs);
    }

    void SlideStep() {
        progress_ += static_cast<double>(kSlidePeriodMs) / kSlideDurationMs;
        if (progress_ >= 1.0) {
            Ctl("选择夹EX1").SetLeft(kSlideTo);
            Timer("时钟_滑动").SetPeriod(0);
            return;
        }
        const double value = kSlideFrom + (kSlideTo - kSlideFrom) * progress_ * progress_ * progress_;
        Ctl("选择夹EX1").SetLeft(static_cast<int>(value));
    }

    void UpdateProgressHandler(int kind) {
        if (kind == 2) {
            const int percent = session().percent();
            Ctl("标签_进度").SetText(ProgressText(percent));
            Ctl("进度条_下载进度").SetPosition(percent);
        } else if (kind == 1) {
            const UpdateStatus status = session().FinishUpdate();
            if (status == UpdateStatus::Installed) {
                Close();
            } else if (status != UpdateStatus::Downloading) {
                ShowOutcome(status);
            }
        }
    }

    std::string id_;
    UpdateInfo info_;
    double progress_ = 0;
};

}  // namespace

void RegisterUpdateWindows() {
    for (const char* id : {"UpdatePromptWindow", "SystemUpdateWindow"}) {
        ui::RegisterWindow(id, id, [id] { return std::make_unique<UpdateWindow>(id); });
    }
}

bool OpenUpdateWindow(std::string_view id, const UpdateInfo& info) {
    if (!IsNewerVersion(info.latestVersion, ProgramVersion())) return false;
    HandedOver().insert_or_assign(std::string(id), info);
    ui::LoadWindow(id, true);
    // A window that did not take it (it could not be loaded) leaves nothing for a later one.
    HandedOver().erase(std::string(id));
    return true;
}

}  // namespace vornel::update
