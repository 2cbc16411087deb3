// vornel_three_layer_carousel_shot: ThreeLayerCarouselPro on the desktop backend, for looking
// at the window by hand. Opening fetches nothing (the sample background is left out and a
// picture of the program's own stands in the picture box); the window shows four slides,
// the background layer fades and the top layer bounces, and it generates once. With
// VORNEL_THREE_LAYER_SHOT=<folder> it saves "three_layer_carousel.png" after the notice has
// been closed and ends; without it the window stays for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/three_layer_carousel/three_layer_carousel.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/input.h"
#include "platform/ui/resources.h"

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_THREE_LAYER_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();
    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterThreeLayerCarouselWindows();
        SetThreeLayerOpeningPictureForTests(Text());
        const ui::WindowRef w = ui::LoadWindow("ThreeLayerCarouselPro");
        if (!w.IsCreated() || out.empty()) return;
        // After the opening probe of the empty address has written its "0" sizes.
        QTimer::singleShot(800, [w] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                w["图片框1"].SetPicture(*picture);
            w["编辑框1"].SetText(T("1920"));
            w["编辑框2"].SetText(T("700"));
            ui::input::ChooseItem(w["组合框5"], 2);   // "4张": rows 1..4
            ui::input::ChooseItem(w["组合框6"], 2);   // background "淡入淡出"
            ui::input::ChooseItem(w["组合框13"], 6);  // top "先抖动再切换+"
            // The notice is modal: it is closed by the next timer, then the window is taken.
            QTimer::singleShot(0, [w] { ui::input::Click(w["按钮1"]); });
        });
        QTimer::singleShot(1600, [] {
            const ui::WindowRef notice = ui::FindWindow(kGeneratedNotice);
            if (notice.IsCreated()) ui::UnloadWindow(notice, true);
        });
        QTimer::singleShot(2400, [w, out] {
            qt::SaveWindowPicture("vornel_three_layer_carousel_shot", w, out + "/three_layer_carousel.png");
            std::fprintf(stderr, "vornel_three_layer_carousel_shot: generated\n%s\n",
                         ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
