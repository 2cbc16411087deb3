// vornel_nav_carousel_shot: the navigation carousel windows on the desktop backend, for
// looking at them by hand. It serves a picture on 127.0.0.1 as the opening picture; with
// VORNEL_NAV_CAROUSEL_SHOT=<folder> it saves a picture of a dot and a number window
// ("dot.png", "number.png", the number one with "3张" and "自定义" chosen) and ends; without
// it DotCarouselPro stays for the user.
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "generators/nav_carousels/nav_windows.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"

namespace {

bool Save(const vornel::ui::WindowRef& w, const std::string& file) {
    vornel::qt::QtBackend* backend = vornel::qt::QtBackend::Current();
    QWidget* top = backend ? backend->TopWidget(w) : nullptr;
    const bool saved = top && top->grab().save(QString::fromStdString(file), "PNG");
    std::fprintf(stderr, "vornel_nav_carousel_shot: %s %s\n", file.c_str(), saved ? "saved" : "not saved");
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    test::LoopbackServer server;
    const Bytes* picture = ui::FindResource("pictures/notice_background.png");
    if (picture) server.Reply("/slide.png", 200, *picture, "image/png");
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
            Save(dot, out + "/dot.png");
            Save(number, out + "/number.png");
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
