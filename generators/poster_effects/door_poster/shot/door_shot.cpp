// vornel_door_shot: the door poster and the door effect (professional edition) on the desktop
// backend, each in both modes, for looking at the windows by hand. Opening fetches nothing
// (the opening samples are left out and a picture of the program's own stands in the picture
// box). With VORNEL_DOOR_SHOT=<folder> the program saves "door_poster_picture.png",
// "door_poster_code.png", "door_effect_picture.png" and "door_effect_code.png" and ends;
// without it the windows stay for the user.
#include <QTimer>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "generators/poster_effects/door_effect/door_effect.h"
#include "generators/poster_effects/door_poster/door_poster.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/input.h"
#include "platform/ui/resources.h"

namespace {

using namespace vornel;

void Prepare(const ui::WindowRef& w, const char* height) {
    if (const Bytes* picture = ui::FindResource("pictures/notice_background.png")) w["图片框1"].SetPicture(*picture);
    w["编辑框1"].SetText(T("1920"));
    w["编辑框2"].SetText(T(height));
}

// The code mode with a little code of the seller's (no picture in it: nothing is fetched).
void CodeMode(const ui::WindowRef& w) {
    ui::input::ChooseItem(w["组合框6"], 1);
    w["编辑框10"].SetText(T("<div style=\"text-align:center;\">\r\n  <a href=\"#\" target=\"_blank\">门后的新品</a>\r\n</div>"));
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_DOOR_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();
    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterDoorPosterWindows();
        RegisterDoorEffectWindows();
        SetSampleForTests("*", Text());
        const ui::WindowRef poster = ui::LoadWindow("DoorPosterPro");
        const ui::WindowRef effect = ui::LoadWindow("DoorEffectPro");
        if (!poster.IsCreated() || !effect.IsCreated() || out.empty()) return;
        QTimer::singleShot(600, [poster, effect] {
            Prepare(poster, "860");
            Prepare(effect, "600");
            ui::input::ChooseItem(poster["组合框6"], 0);
            ui::input::ChooseItem(effect["组合框6"], 0);
        });
        QTimer::singleShot(1400, [poster, effect, out] {
            qt::SaveWindowPicture("vornel_door_shot", poster, out + "/door_poster_picture.png");
            qt::SaveWindowPicture("vornel_door_shot", effect, out + "/door_effect_picture.png");
            CodeMode(poster);
            CodeMode(effect);
        });
        // The code holds no picture: once its probe has answered "0", the sizes are typed again.
        QTimer::singleShot(2000, [poster, effect] {
            Prepare(poster, "860");
            Prepare(effect, "600");
        });
        QTimer::singleShot(2600, [poster, effect, out] {
            qt::SaveWindowPicture("vornel_door_shot", poster, out + "/door_poster_code.png");
            qt::SaveWindowPicture("vornel_door_shot", effect, out + "/door_effect_code.png");
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
