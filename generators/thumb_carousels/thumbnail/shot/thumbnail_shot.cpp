// vornel_thumbnail_shot: ThumbnailCarouselPro on the desktop backend, for looking at the
// window by hand. It opens the window without fetching anything (picture 1 stays empty, the
// picture box shows one of the program's own pictures), chooses "3张" and the custom gap 15,
// generates, and with VORNEL_THUMBNAIL_SHOT=<folder> saves "thumbnail.png" (the window, with
// the notice open) and "notice.png" and ends; without it the window stays for the user.
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/thumb_carousels/thumbnail/thumbnail_carousel.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/input.h"
#include "platform/ui/resources.h"

constexpr const char* kProgram = "vornel_thumbnail_shot";

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_THUMBNAIL_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterThumbnailCarouselWindows();
        SetThumbnailOpeningPictureForTests(Text());
        const ui::WindowRef w = ui::LoadWindow("ThumbnailCarouselPro");
        if (!w.IsCreated()) return;
        QTimer::singleShot(500, [w, out] {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                w[thumb::kPictureBox].SetPicture(*picture);
            w[thumb::kWidthField].SetText(T("1920"));
            w[thumb::kHeightField].SetText(T("500"));
            ui::input::ChooseItem(w[thumb::kSlideCountCombo], 1);  // "3张"
            ui::input::ChooseItem(w[thumb::kGapCombo], 3);         // "自定义"
        });
        if (out.empty()) return;
        QTimer::singleShot(1000, [w] {
            w[thumb::kCustomGapField].SetText(T("15"));
            ui::input::Click(w[thumb::kGenerateButton]);  // the notice is modal
        });
        QTimer::singleShot(3000, [w, out] {
            qt::SaveWindowPicture(kProgram, w, out + "/thumbnail.png");
            qt::SaveWindowPicture(kProgram, ui::FindWindow(kGeneratedNotice), out + "/notice.png");
            std::fprintf(stderr, "vornel_thumbnail_shot: generated\n%s\n",
                         ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
