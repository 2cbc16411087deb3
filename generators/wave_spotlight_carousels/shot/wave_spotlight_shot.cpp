// vornel_wave_spotlight_shot: WaveCarouselPro and SpotlightCarouselTmall on the desktop
// backend, for looking at the windows by hand. It opens both without fetching anything (empty
// opening pictures; the picture boxes show a picture of the program's own), fills the sizes,
// chooses "3张" in the wave window and "4张" in the spotlight window, generates once in each,
// and with VORNEL_WAVE_SPOTLIGHT_SHOT=<folder> saves "wave.png" and "spotlight.png" and ends;
// without it the windows stay for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/wave_spotlight_carousels/wave_spotlight.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

constexpr const char* kProgram = "vornel_wave_spotlight_shot";

namespace {

using namespace vornel;
using namespace vornel::wavespot;

// Sizes, a picture, a count, then Generate; its notice is modal and closes by itself later.
void Prepare(const ui::WindowRef& w, const char* width, const char* height, int countItem) {
    if (const Bytes* picture = ui::FindResource("pictures/notice_background.png"))
        w[wavespot::kPictureBox].SetPicture(*picture);
    w[wavespot::kWidthField].SetText(T(width));
    w[wavespot::kHeightField].SetText(T(height));
    ui::input::ChooseItem(w[wavespot::kCountCombo], countItem);
}

void Report(const char* holder) {
    const Text code = ui::FindWindow(holder)["编辑框1"].Text();
    std::fprintf(stderr, "%s: %s holds %zu bytes\n%s\n", kProgram, holder, code.size(), code.ToUtf8().substr(0, 400).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_WAVE_SPOTLIGHT_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterWaveSpotlightWindows();
        SetPosterOpeningPictureForTests(PosterCarousel::Wave, Text());
        SetPosterOpeningPictureForTests(PosterCarousel::Spotlight, Text());
        const ui::WindowRef wave = ui::LoadWindow("WaveCarouselPro");
        const ui::WindowRef spot = ui::LoadWindow("SpotlightCarouselTmall");
        if (!wave.IsCreated() || !spot.IsCreated() || out.empty()) return;
        // Once the opening probes have written their zeros. Each Generate's notice is modal: the
        // picture of a window is taken while its notice is open, then the notice is closed.
        QTimer::singleShot(800, [wave] {
            Prepare(wave, "1920", "490", 1);
            ui::input::Click(wave[wavespot::kGenerateButton]);
        });
        QTimer::singleShot(2000, [wave, out] {
            qt::SaveWindowPicture(kProgram, wave, out + "/wave.png");
            Report("ProPreviewHolder");
            ui::UnloadWindow(ui::FindWindow(kGeneratedNotice), true);
        });
        QTimer::singleShot(2600, [spot] {
            Prepare(spot, "990", "377", 2);
            ui::input::Click(spot[wavespot::kGenerateButton]);
        });
        QTimer::singleShot(3800, [spot, out] {
            qt::SaveWindowPicture(kProgram, spot, out + "/spotlight.png");
            Report("TmallPreviewHolder");
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
