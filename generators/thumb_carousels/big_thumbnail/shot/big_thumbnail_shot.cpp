// vornel_big_thumbnail_shot: BigThumbnailCarouselPro on the desktop backend, for looking at the
// window by hand. Opening fetches nothing (the sample poster is left out and a picture of the
// program's own stands in the picture box); the window generates once with "手动" and a custom
// gap of 15, and with VORNEL_BIG_THUMBNAIL_SHOT=<folder> it saves "big_thumbnail.png" while
// the notice is up and ends; without it the window stays for the user.
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/thumb_carousels/big_thumbnail/big_thumbnail.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_BIG_THUMBNAIL_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();
    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterBigThumbnailWindows();
        SetBigThumbnailOpeningPosterForTests(Text());
        const ui::WindowRef w = ui::LoadWindow("BigThumbnailCarouselPro");
        if (!w.IsCreated()) return;
        if (out.empty()) return;
        // After the opening probe of the empty poster has written its "0" sizes and cleared
        // the picture.
        QTimer::singleShot(800, [w] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                w["图片框1"].SetPicture(*picture);
            w["编辑框1"].SetText(T("1920"));
            w["编辑框2"].SetText(T("620"));
            w["组合框8"].SetCurrentItem(1);
            w["组合框2"].SetCurrentItem(3);
            w["编辑框3"].SetText(T("15"));
            ui::input::Click(w["按钮1"]);  // the notice is modal: the picture is taken while it is up
        });
        QTimer::singleShot(2000, [w, out] {
            qt::SaveWindowPicture("vornel_big_thumbnail_shot", w, out + "/big_thumbnail.png");
            std::fprintf(stderr, "vornel_big_thumbnail_shot: generated\n%s\n",
                         ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
