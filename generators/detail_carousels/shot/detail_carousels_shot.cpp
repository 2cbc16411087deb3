// vornel_detail_carousels_shot: DetailCarouselPro and CustomCodeCarouselTmall on the desktop
// backend, for looking at the windows by hand. They open without fetching anything (empty
// opening samples, so slide 1's code stays empty; the picture boxes show a picture of the
// program's own), each generates
// its module once, and with VORNEL_DETAIL_CAROUSELS_SHOT=<folder> the program saves pictures
// of both windows after their generation and of the notice ("detail_pro.png",
// "code_tmall.png", "notice.png") and ends; without it the windows stay for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/detail_carousels/detail_carousels.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

constexpr const char* kProgram = "vornel_detail_carousels_shot";

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_DETAIL_CAROUSELS_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterDetailCarouselWindows();
        SetSampleForTests(kDetailOpeningSample, Text());
        SetSampleForTests(kCodeOpeningSample, Text());
        const ui::WindowRef detail = ui::LoadWindow("DetailCarouselPro");
        const ui::WindowRef code = ui::LoadWindow("CustomCodeCarouselTmall");
        if (!detail.IsCreated() || !code.IsCreated() || out.empty()) return;
        code.Self().SetLeft(detail.Self().Left() + 600);
        // Once the opening probes have written their zeros: a picture, the sizes, a count and
        // Generate (its notice is modal; the pictures are taken
        // while it is open).
        auto prepare = [](const ui::WindowRef& w) {
            if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
                w[carousel::kPictureBox].SetPicture(*picture);
            w[carousel::kWidthField].SetText(T("1920"));
            w[carousel::kHeightField].SetText(T("600"));
        };
        QTimer::singleShot(800, [detail, prepare] {
            prepare(detail);
            ui::input::ChooseItem(detail[carousel::kCountCombo], 1);  // "3张"
            ui::input::Click(detail[carousel::kGenerateButton]);
        });
        QTimer::singleShot(2300, [detail, out] {
            qt::SaveWindowPicture(kProgram, detail, out + "/detail_pro.png");
            qt::SaveWindowPicture(kProgram, ui::FindWindow(kGeneratedNotice), out + "/notice.png");
            ui::UnloadWindow(ui::FindWindow(kGeneratedNotice), true);
        });
        // The detail window's Generate has returned: the other window takes input again.
        QTimer::singleShot(2600, [code, prepare] {
            prepare(code);
            ui::input::ChooseItem(code[carousel::kCountCombo], 2);  // "4张"
            ui::input::Click(code[carousel::kGenerateButton]);
        });
        QTimer::singleShot(4000, [code, out] {
            qt::SaveWindowPicture(kProgram, code, out + "/code_tmall.png");
            const Text generated = ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text();
            std::fprintf(stderr, "%s: generated %zu bytes\n%s\n", kProgram, generated.size(),
                         generated.ToUtf8().substr(0, 400).c_str());
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
