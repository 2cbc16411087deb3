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
            if (!texts.details.empty()) ShowDetails(texts.details);
            // The details box takes the focus when the notice opens, but being read-only it
            // has no use for Enter or Space: they close the notice there too.
            On("编辑框1", ui::Ev::KeyDown, [this](const ui::Event& e) {
                if (e.key != kEnter && e.key != kSpace) return true;
                Close(closeAtOnce_);
                return false;
            });
        }
        On("超级按钮2", ui::Ev::Clicked, [this] { Close(closeAtOnce_); });
        // "确认" is the default button: Enter closes the notice as Space on it does, unless
        // another button has the focus, which then takes the Enter itself.
        OnWindow(ui::Ev::KeyDown, [this](const ui::Event& e) {
            if (e.key != kEnter) return true;
            Close(closeAtOnce_);
            return false;
        });
        if (backOffice_) {
            On("超级按钮1", ui::Ev::Clicked, [this] { OpenBackOffice(); });
            On("超级按钮1", ui::Ev::KeyDown, [this](const ui::Event& e) {
                if (e.key != kEnter) return true;
                OpenBackOffice();
                return false;
            });
        }
    }

private:
    static constexpr int kEnter = 0x0D;
    static constexpr int kSpace = 0x20;
    // The details (an address a line) go in a box under the message that scrolls when they
    // are many; the notice grows to hold it, with "确认" below it, and its background (panel,
    // frame and band) grows with it.
    void ShowDetails(const Text& details) {
        constexpr int kGrowth = 96;
        const ui::ControlRef box = Ctl("编辑框1");
        box.SetText(details);
        box.SetTop(104);
        box.SetHeight(kGrowth + 14);
        box.SetVisible(true);
        Ctl("超级按钮2").SetTop(Ctl("超级按钮2").Top() + kGrowth);
        Self().SetHeight(Self().Height() + kGrowth);
        if (const Bytes* grown = ui::FindResource(kGrownBackground)) {
            Self().SetPicture(*grown);
            const ui::ControlRef background = Ctl("图片框2");
            background.SetPicture(*grown);
            background.SetHeight(Self().Height());
        }
    }
    static constexpr const char* kGrownBackground = "pictures/notice_background_details.png";
    void OpenBackOffice() { OpenSettingAddress(window(), "BackOfficeUrl"); }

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
