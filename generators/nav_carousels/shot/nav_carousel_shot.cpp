// vornel_nav_carousel_shot: the navigation carousel windows on the desktop backend, for
// looking at them by hand. It serves a picture on 127.0.0.1 as the opening picture; with
// VORNEL_NAV_CAROUSEL_SHOT=<folder> it saves a picture of a dot and a number window
// ("dot.png", "number.png", the number one with "3张" and "自定义" chosen) and ends; without
// it DotCarouselPro stays for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shot/shot_env.h"
#include "engine/engine.h"
#include "generators/nav_carousels/nav_windows.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

namespace {

constexpr char kProgram[] = "vornel_nav_carousel_shot";

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    shot::LocalServer server;
    const Bytes* picture = ui::FindResource("pictures/notice_background.png");
    if (picture) server.Serve("/slide.png", *picture, "image/png");
    const bool serving = server.Start();
    const char* folder = std::getenv("VORNEL_NAV_CAROUSEL_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterNavCarouselWindows();
        if (serving) SetNavOpeningPictureForTests(T(server.Url("/slide.png")));
        const ui::WindowRef dot = ui::LoadWindow("DotCarouselPro");
        if (!dot.IsCreated() || out.empty()) return;
        const ui::WindowRef number = ui::LoadWindow("NumberCarouselTmall");
        QTimer::singleShot(300, [number] {
            ui::input::ChooseItem(number["组合框7"], 1);
            ui::input::ChooseItem(number["组合框2"], 3);
        });
        QTimer::singleShot(2000, [dot, number, out] {
            qt::SaveWindowPicture(kProgram, dot, out + "/dot.png");
            qt::SaveWindowPicture(kProgram, number, out + "/number.png");
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
