// vornel_full_screen_shot: FullScreenModulePro on the desktop backend, for looking at the
// window by hand. It serves a picture on 127.0.0.1 as the window's sample, generates the
// module once, and with VORNEL_FULL_SCREEN_SHOT=<folder> saves pictures of both pages and of
// the notice ("single.png", "source.png", "notice.png") and ends; without it the window stays
// for the user.
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/full_screen/full_screen.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"

namespace {

bool Save(const vornel::ui::WindowRef& w, const std::string& file) {
    vornel::qt::QtBackend* backend = vornel::qt::QtBackend::Current();
    QWidget* top = backend ? backend->TopWidget(w) : nullptr;
    const bool saved = top && top->grab().save(QString::fromStdString(file), "PNG");
    std::fprintf(stderr, "vornel_full_screen_shot: %s %s\n", file.c_str(), saved ? "saved" : "not saved");
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    test::LoopbackServer server;
    const Bytes* poster = ui::FindResource("pictures/notice_background.png");
    if (poster) server.Reply("/poster.png", 200, *poster, "image/png");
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
            Save(w, out + "/single.png");
            Save(ui::FindWindow(kGeneratedNotice), out + "/notice.png");
            w["选择夹1"].SetCurrentPage(1);
            QTimer::singleShot(500, [w, out] {
                Save(w, out + "/source.png");
                std::fprintf(stderr, "vornel_full_screen_shot: generated\n%s\n",
                             ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().ToUtf8().c_str());
                for (const std::string& id : ui::RegisteredWindows())
                    if (ui::IsCreated(id)) ui::UnloadWindow(ui::FindWindow(id), true);
            });
        });
    });
}
