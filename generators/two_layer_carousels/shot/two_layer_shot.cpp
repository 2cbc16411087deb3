// vornel_two_layer_shot: TwoLayerTextCarouselPro and TwoLayerPosterCarouselPro on the desktop
// backend, for looking at the windows by hand. Opening fetches nothing (the sample pictures
// are left out and a picture of the program's own stands in the picture box); each window
// generates once (the text carousel vertical and fast, the poster carousel with four slides),
// and with VORNEL_TWO_LAYER_SHOT=<folder> the program saves "two_layer_text.png" and
// "two_layer_poster.png" after the generations and ends; without it the windows stay for the
// user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "generators/two_layer_carousels/two_layer_carousels.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

namespace {

using namespace vornel;

// The notice that Generate shows is modal: it is closed once it is up.
void GenerateAndCloseNotice(const ui::WindowRef& w) {
    QTimer::singleShot(300, [] {
        const ui::WindowRef notice = ui::FindWindow("GeneratedNotice");
        if (notice.IsCreated()) ui::UnloadWindow(notice, true);
    });
    ui::input::Click(w["按钮1"]);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_TWO_LAYER_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();
    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterTwoLayerCarouselWindows();
        SetTwoLayerOpeningPicturesForTests(Text());
        const ui::WindowRef text = ui::LoadWindow("TwoLayerTextCarouselPro");
        const ui::WindowRef poster = ui::LoadWindow("TwoLayerPosterCarouselPro");
        if (!text.IsCreated() || !poster.IsCreated() || out.empty()) return;
        // After the opening probes of the empty pictures have written their "0" sizes.
        QTimer::singleShot(800, [text] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                text["图片框1"].SetPicture(*picture);
            text["编辑框1"].SetText(T("1920"));
            text["编辑框2"].SetText(T("600"));
            text["组合框3"].SetCurrentItem(0);
            text["组合框5"].SetCurrentItem(2);
            GenerateAndCloseNotice(text);
        });
        QTimer::singleShot(1600, [poster] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                poster["图片框1"].SetPicture(*picture);
            poster["编辑框1"].SetText(T("1920"));
            poster["编辑框2"].SetText(T("695"));
            ui::input::ChooseItem(poster["组合框5"], 2);  // "4张": rows 5 and 6 hide
            poster["组合框6"].SetCurrentItem(0);
            poster["组合框9"].SetCurrentItem(1);
            GenerateAndCloseNotice(poster);
        });
        QTimer::singleShot(2600, [text, poster, out] {
            qt::SaveWindowPicture("vornel_two_layer_shot", text, out + "/two_layer_text.png");
            qt::SaveWindowPicture("vornel_two_layer_shot", poster, out + "/two_layer_poster.png");
            std::fprintf(stderr, "vornel_two_layer_shot: generated last\n%s\n",
                         ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
