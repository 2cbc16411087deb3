// The update windows on the window runtime.
#include "app/update/update_windows.h"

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
    }

private:
    UpdateSession& session() const { return SessionFor(id_); }

    void Created() {
        info_ = LoadUpdateInfo();
        Ctl("标签_系统更新").SetText(T("最新版本：") + info_.latestVersion);
        SetField("编辑框_更新内容", info_.releaseNotes);
    }

    void UpdateNow() {
        Tab("选择夹EX1").SetCurrentPage(1);
        progress_ = 0;
        Ctl("选择夹EX1").SetLeft(kSlideFrom);
        Timer("时钟_滑动").SetPeriod(kSlidePeriodMs);
        const ui::ControlRef label = Ctl("标签_系统更新");
        if (!session().StartUpdate(info_, [label](int kind) { label.PostEvent(kind); })) {
            // Still Downloading: the transfer this window started before it was closed runs on.
            const UpdateStatus status = session().status();
            Ctl("标签_进度").SetText(FailureText(status == UpdateStatus::Downloading ? UpdateStatus::Busy : status));
        }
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
                Ctl("标签_进度").SetText(FailureText(status));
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

}  // namespace vornel::update
