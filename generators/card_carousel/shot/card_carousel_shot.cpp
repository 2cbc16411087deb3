// vornel_card_carousel_shot: CardCarouselPro on the desktop backend, for looking at the window
// by hand. It opens the window, chooses "8张" and shows the page "图片3", and with
// VORNEL_CARD_CAROUSEL_SHOT=<folder> saves a picture of the window ("pro.png") and ends;
// without it the window stays for the user.
#include <QTimer>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "generators/card_carousel/card_carousel.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"

constexpr const char* kProgram = "vornel_card_carousel_shot";

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_CARD_CAROUSEL_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterCardCarouselWindows();
        const ui::WindowRef w = ui::LoadWindow("CardCarouselPro");
        if (!w.IsCreated()) return;
        ui::input::ChooseItem(w[card::kCountCombo], 3);
        w[card::kItemPages].SetCurrentPage(2);
        if (out.empty()) return;
        QTimer::singleShot(800, [w, out] {
            qt::SaveWindowPicture(kProgram, w, out + "/pro.png");
            ui::UnloadWindow(w, true);
        });
    });
}
