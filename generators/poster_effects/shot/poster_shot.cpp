// vornel_poster_shot: the alternating-background and parallax posters (professional edition)
// on the desktop backend, for looking at the windows by hand. Opening fetches nothing (the
// opening samples are left out and a picture of the program's own stands in the picture
// box); each window generates once, with the sizes typed in, and with
// VORNEL_POSTER_SHOT=<folder> the program saves "alternating.png" and "parallax.png" while the
// notice is up and ends; without it the windows stay for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/poster_effects/alternating/alternating.h"
#include "generators/poster_effects/parallax/parallax.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

namespace {

using namespace vornel;

void Prepare(const ui::WindowRef& w, const char* width, const char* height, int gap) {
    if (const Bytes* picture = ui::FindResource("pictures/notice_background.png")) w["图片框1"].SetPicture(*picture);
    w["编辑框1"].SetText(T(width));
    w["编辑框2"].SetText(T(height));
    w["组合框2"].SetCurrentItem(gap);
}

void Shoot(const ui::WindowRef& w, const std::string& file) {
    qt::SaveWindowPicture("vornel_poster_shot", w, file);
    std::fprintf(stderr, "vornel_poster_shot: %s generated\n%s\n", w.id().c_str(),
                 ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
    ui::UnloadWindow(ui::FindWindow(kGeneratedNotice), true);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_POSTER_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();
    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterAlternatingBackgroundPosterWindows();
        RegisterParallaxPosterWindows();
        SetSampleForTests("*", Text());
        const ui::WindowRef alternating = ui::LoadWindow("AlternatingBackgroundPosterPro");
        const ui::WindowRef parallax = ui::LoadWindow("ParallaxPosterPro");
        if (!alternating.IsCreated() || !parallax.IsCreated() || out.empty()) return;
        // The notice is modal: each picture is taken while it is up, then the notice goes.
        QTimer::singleShot(800, [alternating] {
            Prepare(alternating, "1920", "650", 1);
            ui::input::Click(alternating["按钮1"]);
        });
        QTimer::singleShot(2000, [alternating, out] { Shoot(alternating, out + "/alternating.png"); });
        QTimer::singleShot(2600, [parallax] {
            Prepare(parallax, "1920", "578", 3);
            parallax["编辑框3"].SetText(T("15"));
            ui::input::Click(parallax["按钮1"]);
        });
        QTimer::singleShot(3800, [parallax, out] {
            Shoot(parallax, out + "/parallax.png");
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
