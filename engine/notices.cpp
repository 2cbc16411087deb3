#include "engine/notices.h"

#include <utility>

#include "engine/addresses.h"

#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {
namespace {

// The texts the next CollectedNotice shows instead of its own (UI thread only).
struct PendingNotice {
    Text message, details;
};
PendingNotice& Pending() {
    static PendingNotice pending;
    return pending;
}

// "确认" ("超级按钮2") closes the notice; CollectedNotice closes at once.
class NoticeWindow : public ui::WindowHandler {
public:
    explicit NoticeWindow(bool closeAtOnce = false, bool backOffice = false)
        : closeAtOnce_(closeAtOnce), backOffice_(backOffice) {}

    void Bind() override {
        if (closeAtOnce_) {
            const PendingNotice texts = std::exchange(Pending(), PendingNotice());
            if (!texts.message.empty()) SetField("透明标签2", texts.message);
            if (!texts.details.empty()) {
                SetField("编辑框1", texts.details);
                Ctl("编辑框1").SetVisible(true);
            }
        }
        On("超级按钮2", ui::Ev::Clicked, [this] { Close(closeAtOnce_); });
        if (backOffice_)
            On("超级按钮1", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), "BackOfficeUrl"); });
    }

private:
    bool closeAtOnce_;
    bool backOffice_;
};

}  // namespace

void RegisterNoticeWindows() {
    ui::RegisterWindow(kGeneratedNotice, kGeneratedNotice,
                       [] { return std::make_unique<NoticeWindow>(false, true); });
    ui::RegisterWindow(kGenerateFirstNotice, kGenerateFirstNotice,
                       [] { return std::make_unique<NoticeWindow>(); });
    ui::RegisterWindow(kSavedNotice, kSavedNotice, [] { return std::make_unique<NoticeWindow>(); });
    ui::RegisterWindow(kCollectedNotice, kCollectedNotice,
                       [] { return std::make_unique<NoticeWindow>(true); });
}

void ShowCollectedNotice(const Text& message, const Text& details) {
    Pending() = PendingNotice{message, details};
    ui::LoadWindow(kCollectedNotice, true);
    Pending() = PendingNotice();
}

}  // namespace vornel
