// vornel_main_window_shot: Vornel's start window on the desktop backend, for looking at it by
// hand. It starts the program in a temporary data folder without the maker's server (the
// guide prompt declined there beforehand) and walks the gallery like a user. With
// VORNEL_MAIN_WINDOW_SHOT=<folder> it saves
//   home.png             the home page as the start leaves it,
//   pro_full_screen.png  "专业特效", then "专业全屏",
//   basic_other.png      "基础特效", then "基础其他",
//   sign_full_screen.png the window "店招全屏" opens there (the basic shop sign's full-screen
//                        code tool),
//   full_screen.png      the window "通用全屏" opens on "专业全屏" (the real generator),
// and ends (with status 1 when a picture was not saved); without it the program stays for
// the user.
#include <QTimer>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/shell.h"
#include "app/shot/shot_env.h"
#include "generators/full_screen/full_screen.h"
#include "generators/nav_carousels/nav_windows.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

constexpr char kProgram[] = "vornel_main_window_shot";

// Clicks the controls of the main window one after the other, then saves it.
void ClickThenSave(const std::vector<const char*>& controls, const std::string& file) {
    const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
    for (const char* name : controls) ui::input::Click(main[name]);
    shot::SaveWindowPicture(kProgram, main, file);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_MAIN_WINDOW_SHOT");
    const std::string out = folder && *folder ? shot::OutputFolder(kProgram, folder).string() : std::string();
    if (folder && *folder && out.empty()) return 1;
    const shot::DataFolder data;
    if (data.root().empty()) return 1;
    WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
    // The generators' sample pictures would be fetched from the marketplace's host.
    full_screen::SetFullScreenSamplesForTests(full_screen::FullScreenSamples{Text(), T(full_screen::kFullScreenSampleShop)});
    nav::SetNavOpeningPictureForTests(Text());

    return shot::ExitStatus(qt::RunWithQtBackend(argc, argv, [out] {
        skin::InstallQtSkinApplier();
        if (!app::StartProgram() || out.empty()) return;
        QTimer::singleShot(800, [out] {
            ClickThenSave({}, out + "/home.png");
            ClickThenSave({"专业特效", "专业全屏"}, out + "/pro_full_screen.png");
            ClickThenSave({"基础特效", "基础其他"}, out + "/basic_other.png");
            const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
            ui::input::Click(main["图形按钮252"]);  // "店招全屏"
            ui::input::Click(main["专业特效"]);
            ui::input::Click(main["专业全屏"]);
            ui::input::Click(main["图形按钮2"]);  // "通用全屏"
            QTimer::singleShot(800, [out] {
                shot::SaveWindowPicture(kProgram, ui::FindWindow("BasicSignFullScreen"), out + "/sign_full_screen.png");
                shot::SaveWindowPicture(kProgram, ui::FindWindow(full_screen::kFullScreenModulePro), out + "/full_screen.png");
                shot::Finish(0);
            });
        });
    }));
}
