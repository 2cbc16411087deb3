// vornel_card_sliders_shot: the professional four-card and eight-card windows on the desktop
// backend, for looking at them by hand. Opening them fetches nothing (no field is written
// when they open). In each it chooses two options ("居右" and "淡入淡出"; "本窗口" and "9秒")
// and generates once, and with VORNEL_CARD_SLIDERS_SHOT=<folder> saves pictures of the windows
// and of the notice ("four_card.png", "eight_card.png", "notice.png") and ends; without it the
// windows stay for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/card_sliders/eight_card/eight_card.h"
#include "generators/card_sliders/four_card/four_card.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/input.h"

namespace {

constexpr const char* kProgram = "vornel_card_sliders_shot";

struct Shot {
    const char* id;
    const char* file;
    const char* combos[2];
    int items[2];
};
const Shot kShots[] = {{"FourCardCarouselPro", "four_card.png", {"组合框2", "组合框4"}, {1, 2}},
                       {"EightCardCarouselPro", "eight_card.png", {"组合框1", "组合框2"}, {1, 8}}};

// Chooses the shot's options and generates; the notice is modal, so the pictures are taken
// while it is open, and the next window follows once they are saved.
void TakeShot(std::size_t n, const std::string& out) {
    if (n >= std::size(kShots)) {
        for (const std::string& id : vornel::ui::RegisteredWindows())
            if (vornel::ui::IsCreated(id)) vornel::ui::UnloadWindow(vornel::ui::FindWindow(id), true);
        return;
    }
    using namespace vornel;
    const Shot& s = kShots[n];
    const ui::WindowRef w = ui::LoadWindow(s.id);
    QTimer::singleShot(800, [w, s] {
        for (int i = 0; i < 2; ++i) ui::input::ChooseItem(w[s.combos[i]], s.items[i]);
        ui::input::Click(w["按钮1"]);
    });
    QTimer::singleShot(2500, [w, s, n, out] {
        qt::SaveWindowPicture(kProgram, w, out + "/" + s.file);
        if (n == 0) qt::SaveWindowPicture(kProgram, ui::FindWindow(kGeneratedNotice), out + "/notice.png");
        const Text code = ui::FindWindow("ProPreviewHolder")["编辑框1"].Text();
        std::fprintf(stderr, "%s: %s generated %zu bytes\n%s\n", kProgram, s.id, code.size(),
                     code.ToUtf8().substr(0, 400).c_str());
        ui::UnloadWindow(ui::FindWindow(kGeneratedNotice), true);
        ui::UnloadWindow(w, true);
        TakeShot(n + 1, out);
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_CARD_SLIDERS_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterFourCardWindows();
        RegisterEightCardWindows();
        if (out.empty()) {
            for (const Shot& s : kShots) ui::LoadWindow(s.id);
            return;
        }
        TakeShot(0, out);
    });
}
