// vornel_titled_snow_shot: TitledCarouselPro and SnowCarouselBasic on the desktop backend, for
// looking at the windows by hand. Each opens without fetching anything (an empty opening
// picture; the picture box shows a picture of the program's own) and generates its module
// once ("6张" titled, the start count snowfall); with VORNEL_TITLED_SNOW_SHOT=<folder> the
// program saves "titled.png" and "snow.png", each taken while the generated notice is open,
// and ends; without it the titled window stays for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/titled_snow_carousels/titled_snow_carousels.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

constexpr const char* kProgram = "vornel_titled_snow_shot";

namespace {

using namespace vornel;

// A picture in the picture box, the module size, then Generate (its notice is modal).
void Generate(const ui::WindowRef& w) {
    if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
        w[titledsnow::kPictureBox].SetPicture(*picture);
    w[titledsnow::kWidthField].SetText(T("1920"));
    w[titledsnow::kHeightField].SetText(T("600"));
    ui::input::Click(w[titledsnow::kGenerateButton]);
}

void Report(const char* holder) {
    const Text code = ui::FindWindow(holder)["编辑框1"].Text();
    std::fprintf(stderr, "%s: generated %zu bytes\n%s\n", kProgram, code.size(), code.ToUtf8().substr(0, 300).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_TITLED_SNOW_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterTitledSnowCarouselWindows();
        SetPosterOpeningPictureForTests(PosterCarousel::Titled, Text());
        SetPosterOpeningPictureForTests(PosterCarousel::Snow, Text());
        const ui::WindowRef titled = ui::LoadWindow("TitledCarouselPro");
        if (!titled.IsCreated() || out.empty()) return;
        QTimer::singleShot(800, [titled] {
            ui::input::ChooseItem(titled[titledsnow::kCountCombo], 4);
            Generate(titled);
        });
        QTimer::singleShot(2500, [titled, out] {
            qt::SaveWindowPicture(kProgram, titled, out + "/titled.png");
            Report("ProPreviewHolder");
            ui::UnloadWindow(ui::FindWindow(kGeneratedNotice), true);
            ui::UnloadWindow(titled, true);
            ui::LoadWindow("SnowCarouselBasic");
        });
        QTimer::singleShot(3500, [] { Generate(ui::FindWindow("SnowCarouselBasic")); });
        QTimer::singleShot(5200, [out] {
            qt::SaveWindowPicture(kProgram, ui::FindWindow("SnowCarouselBasic"), out + "/snow.png");
            Report("BasicPreviewHolder");
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
