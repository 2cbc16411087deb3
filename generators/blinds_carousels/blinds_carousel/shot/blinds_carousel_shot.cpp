// vornel_blinds_carousel_shot: BlindsCarouselTmall on the desktop backend, for looking at the
// window by hand. It opens the window without fetching anything (an empty opening picture;
// the picture box shows a picture of the program's own), chooses "2张", generates the module
// once, and with VORNEL_BLINDS_CAROUSEL_SHOT=<folder> saves pictures of the window and of the
// notice ("tmall.png", "notice.png") and ends; without it the window stays for the user.
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/blinds_carousels/blinds_carousel/blinds_carousel.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

constexpr const char* kProgram = "vornel_blinds_carousel_shot";

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_BLINDS_CAROUSEL_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterBlindsCarouselWindows();
        SetBlindsOpeningPictureForTests(Text());
        const ui::WindowRef w = ui::LoadWindow("BlindsCarouselTmall");
        if (!w.IsCreated() || out.empty()) return;
        // Once the opening probe has written its zeros: a picture and sizes (picture 1 stays empty), "2张", Generate (its
        // notice is modal; the pictures are taken while it is open).
        QTimer::singleShot(800, [w] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                w[blinds::kPictureBox].SetPicture(*picture);
            w["编辑框1"].SetText(T("1920"));
            w["编辑框2"].SetText(T("660"));
            ui::input::ChooseItem(w[blinds::kCountCombo], 0);
            ui::input::Click(w[blinds::kGenerateButton]);
        });
        QTimer::singleShot(2500, [w, out] {
            qt::SaveWindowPicture(kProgram, w, out + "/tmall.png");
            qt::SaveWindowPicture(kProgram, ui::FindWindow(kGeneratedNotice), out + "/notice.png");
            const Text code = ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text();
            std::fprintf(stderr, "vornel_blinds_carousel_shot: generated %zu bytes\n%s\n", code.size(),
                         code.ToUtf8().substr(0, 600).c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
