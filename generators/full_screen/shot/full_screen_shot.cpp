// vornel_full_screen_shot: FullScreenModulePro on the desktop backend, for looking at the
// window by hand. It serves a picture on 127.0.0.1 as the window's sample, generates the
// module once, and with VORNEL_FULL_SCREEN_SHOT=<folder> saves pictures of both pages and of
// the notice ("single.png", "source.png", "notice.png") and ends; without it the window stays
// for the user.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shot/shot_env.h"
#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/full_screen/full_screen.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_shot.h"
#include "platform/ui/resources.h"

namespace {

constexpr char kProgram[] = "vornel_full_screen_shot";

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    shot::LocalServer server;
    const Bytes* poster = ui::FindResource("pictures/notice_background.png");
    if (poster) server.Serve("/poster.png", *poster, "image/png");
    const bool serving = server.Start();
    const char* folder = std::getenv("VORNEL_FULL_SCREEN_SHOT");
    const std::string out = folder && *folder ? std::string(folder) : std::string();

    return qt::RunWithQtBackend(argc, argv, [&] {
        RegisterEngineWindows();
        RegisterFullScreenWindows();
        if (serving)
            SetFullScreenSamplesForTests(
                FullScreenSamples{T(server.Url("/poster.png")), T(kFullScreenSampleShop)});
        const ui::WindowRef w = ui::LoadWindow(kFullScreenModulePro);
        if (!w.IsCreated() || out.empty()) return;
        // Once the probes have measured the sample: options, then Generate (its notice is
        // modal; the pictures are taken while it is open).
        QTimer::singleShot(1500, [w] {
            w["组合框1"].SetCurrentItem(1);
            w["组合框2"].SetCurrentItem(3);
            w["编辑框3"].SetText(T("15"));
            ui::input::Click(w["按钮1"]);
        });
        QTimer::singleShot(3500, [w, out] {
            qt::SaveWindowPicture(kProgram, w, out + "/single.png");
            qt::SaveWindowPicture(kProgram, ui::FindWindow(kGeneratedNotice), out + "/notice.png");
            w["选择夹1"].SetCurrentPage(1);
            QTimer::singleShot(500, [w, out] {
                qt::SaveWindowPicture(kProgram, w, out + "/source.png");
                std::fprintf(stderr, "%s: generated\n%s\n", kProgram,
                             ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
                for (const std::string& id : ui::RegisteredWindows())
                    if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
            });
        });
    });
}
