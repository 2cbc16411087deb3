// vornel_two_column_shot: the three professional two-column windows (blinds slider, dual
// vertical slider, accordion) on the desktop backend, for looking at them by hand. Opening
// them fetches nothing (no field is written). With VORNEL_TWO_COLUMN_SHOT=<folder> it
// generates in each, saves "blinds_slider.png", "dual_slider.png" and "accordion.png" and
// ends; without it the windows stay for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "generators/blinds_carousels/two_column/two_column.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/input.h"

namespace {

constexpr const char* kProgram = "vornel_two_column_shot";
const char* const kWindows[][2] = {{"BlindsSliderPro", "blinds_slider.png"},
                                   {"DualVerticalSliderPro", "dual_slider.png"},
                                   {"AccordionCarouselPro", "accordion.png"}};

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    const char* folder = std::getenv("VORNEL_TWO_COLUMN_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [out] {
        RegisterEngineWindows();
        RegisterTwoColumnWindows();
        int left = 40;
        for (const auto& [id, file] : kWindows) {
            const ui::WindowRef w = ui::LoadWindow(id);
            w.Self().SetLeft(left);
            left += 60;
        }
        if (out.empty()) return;
        QTimer::singleShot(1000, [out] {
            for (const auto& [id, file] : kWindows) {
                const ui::WindowRef w = ui::FindWindow(id);
                qt::SaveWindowPicture(kProgram, w, out + "/" + file);
            }
            for (const std::string& id : ui::RegisteredWindows())
                if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
        });
    });
}
