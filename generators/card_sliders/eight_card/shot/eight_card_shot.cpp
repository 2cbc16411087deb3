// vornel_eight_card_shot: EightCardCarouselPro on the desktop backend, for looking at the window
// by hand. Opening it fetches nothing (no field is written when it opens). It chooses "本窗口"
// and "9秒", generates once, and with VORNEL_EIGHT_CARD_SHOT=<folder> saves pictures of the
// window and of the notice ("eight_card.png", "notice.png") and ends; without it the window
// stays for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/card_sliders/eight_card/eight_card.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/input.h"

constexpr const char* kProgram = "vornel_eight_card_shot";

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_EIGHT_CARD_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterEightCardWindows();
        const ui::WindowRef w = ui::LoadWindow("EightCardCarouselPro");
        if (!w.IsCreated() || out.empty()) return;
        // Generate's notice is modal: the pictures are taken while it is open.
        QTimer::singleShot(800, [w] {
            ui::input::ChooseItem(w["组合框1"], 1);
            ui::input::ChooseItem(w["组合框2"], 8);
            ui::input::Click(w["按钮1"]);
        });
        QTimer::singleShot(2500, [w, out] {
            qt::SaveWindowPicture(kProgram, w, out + "/eight_card.png");
            qt::SaveWindowPicture(kProgram, ui::FindWindow(kGeneratedNotice), out + "/notice.png");
            const Text code = ui::FindWindow("ProPreviewHolder")["编辑框1"].Text();
            std::fprintf(stderr, "%s: generated %zu bytes\n%s\n", kProgram, code.size(),
                         code.ToUtf8().substr(0, 600).c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
