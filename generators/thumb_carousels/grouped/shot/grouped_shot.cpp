// vornel_grouped_shot: GroupedCarouselTmall on the desktop backend, for looking at the window
// by hand. Opening fetches nothing (the sample picture is left out and a picture of the
// program's own stands in the picture box); the window generates once with the arrows hidden
// and the gap "-20", and with VORNEL_GROUPED_SHOT=<folder> it saves "grouped.png" while the
// notice is up and ends; without it the window stays for the user.
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/thumb_carousels/grouped/grouped.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_GROUPED_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();
    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterGroupedCarouselWindows();
        SetGroupedOpeningPictureForTests(Text());
        const ui::WindowRef w = ui::LoadWindow("GroupedCarouselTmall");
        if (!w.IsCreated()) return;
        if (out.empty()) return;
        QTimer::singleShot(800, [w] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                w["图片框1"].SetPicture(*picture);
            w["组合框10"].SetCurrentItem(1);
            w["组合框2"].SetCurrentItem(1);
            ui::input::Click(w["按钮1"]);  // the notice is modal: the picture is taken while it is up
        });
        QTimer::singleShot(2000, [w, out] {
            qt::SaveWindowPicture("vornel_grouped_shot", w, out + "/grouped.png");
            std::fprintf(stderr, "vornel_grouped_shot: generated\n%s\n",
                         ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
