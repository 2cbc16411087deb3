// vornel_downloader_shot: the downloaders on the desktop backend with the real embedded
// browser, against an item page, a description, pictures and a video of our own served on
// 127.0.0.1, saving into a desktop folder of its own. Needs a display (xvfb-run -a). With
// VORNEL_DOWNLOADER_SHOT=<folder> it saves
//   detail.png, detail_notice.png  the Tmall detail collector after saving the pictures, and
//                                  its notice,
//   video.png                      the Tmall main-picture video downloader during its
//                                  download (the video's bytes against its length),
// prints the desktop folder's files, and ends; it exits with 1 when the downloader did not
// save the three pictures, when one of its own pictures was not saved, or when closing the
// video downloader left a video file behind.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/globals.h"
#include "app/program.h"
#include "app/shot/shot_env.h"
#include "collect/downloads/downloaders.h"
#include "engine/notices.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;
namespace fs = std::filesystem;

constexpr char kProgram[] = "vornel_downloader_shot";

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_DOWNLOADER_SHOT");
    const std::string out = shot::OutputFolder(kProgram, folder && *folder ? folder : ".");
    if (out.empty()) return 1;
    const shot::DataFolder data;
    if (data.root().empty()) return 1;
    // The desktop of this run: a folder inside the data folder, named by the user dirs.
    const fs::path desktop = data.root() / "desktop";
    fs::create_directories(desktop);
    fs::create_directories(data.root() / "config");
    std::ofstream(data.root() / "config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"" << desktop.string() << "\"\n";
    ::setenv("XDG_CONFIG_HOME", (data.root() / "config").c_str(), 1);

    static shot::LocalServer server;
    const std::string html = "text/html; charset=utf-8";
    const std::string host = server.Url("").substr(7);  // "127.0.0.1:<port>"
    std::string description = "<p>";
    for (int k = 1; k <= 3; ++k) {
        server.Serve("/pic" + std::to_string(k) + ".png", std::string("\x89PNG\r\n\x1A\n picture ") + std::to_string(k),
                     "image/png");
        description += "<img src=\"http://" + host + "/pic" + std::to_string(k) + ".png\">";
    }
    description += "<img src=\"//" + host + "/schemeless.png\"></p>";
    server.Serve("/desc", description, html);
    server.Serve("/item", "<!DOCTYPE html><html><body>{\"title\":\"Vornel sample A/B\",\"httpsDescUrl\":\"//" + host +
                              "/desc\",}</body></html>", html);
    server.Serve("/login", "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"width:2000px;"
                           "height:3000px\"><h3>登录（示例页面）</h3></body></html>", html);
    server.Serve("/video-item", "{\"imgVedioUrl\":\"http://x/u/42/p/1/e/6/t/8/7001.swf\",}", html);
    // A video of 4 MiB of which 1 MiB arrives; the rest is held back until the server stops.
    server.ServeHeldBack("/play/u/42/p/1/e/6/t/8/7001.mp4", std::string(4 << 20, 'v'), "video/mp4", 1 << 20);
    if (!server.Start()) return 1;
    SetSettingForTests("CloudVideoHost", T(host));

    return shot::ExitStatus(qt::RunWithQtBackend(argc, argv, [=] {
        skin::InstallQtSkinApplier();
        app::RegisterProgramWindows();
        app::InitGlobals();
        ui::SetExitRoutine(app::FreeGlobals);
        const ui::WindowRef detail = ui::LoadWindow(collect::kTmallDetailCollector);
        detail["超文本浏览框1"].SetAddress(T(server.Url("/login")));
        detail["编辑框1"].SetText(T(server.Url("/item")));
        QTimer::singleShot(3000, [=] {
            ui::input::Click(detail["按钮2"]);
            // The download ends in the notice; the pictures are taken while it shows.
            QTimer::singleShot(4000, [=] {
                const ui::WindowRef notice = ui::FindWindow(kCollectedNotice);
                shot::SaveWindowPicture(kProgram, detail, out + "/detail.png");
                shot::SaveWindowPicture(kProgram, notice, out + "/detail_notice.png");
                std::printf("notice: %s | %s\n", notice["透明标签2"].Text().ToUtf8().c_str(),
                            notice["编辑框1"].Text().ToUtf8().c_str());
                ui::input::Click(notice["超级按钮2"]);
                ui::Runtime::Current()->Post([] {});
                QTimer::singleShot(300, [=] {
                    int pictures = 0;
                    for (auto it = fs::recursive_directory_iterator(desktop); it != fs::recursive_directory_iterator(); ++it) {
                        std::printf("desktop: %s\n", fs::relative(it->path(), desktop).c_str());
                        if (it->is_regular_file()) ++pictures;
                    }
                    const ui::WindowRef video = ui::LoadWindow(collect::kTmallMainVideoDownloader);
                    ui::UnloadWindow(detail, true);
                    video["编辑框1"].SetText(T(server.Url("/video-item")));
                    ui::input::Click(video["按钮1"]);
                    QTimer::singleShot(3000, [=] {
                        std::printf("video: %s\n", video["透明标签3"].Text().ToUtf8().c_str());
                        shot::SaveWindowPicture(kProgram, video, out + "/video.png");
                        // Closing the window cancels the download; a hidden window keeps the
                        // program running meanwhile.
                        const ui::WindowRef keep = ui::LoadWindow(collect::kTaobaoMainVideoDownloader);
                        keep.Self().SetVisible(false);
                        ui::UnloadWindow(video, true);
                        QTimer::singleShot(2500, [=] {
                            const bool left = fs::exists(desktop / "主图视频.mp4");
                            std::printf("video file after closing: %s\n", left ? "present" : "none");
                            shot::Finish(pictures == 3 && !left ? 0 : 1);
                        });
                    });
                });
            });
        });
    }));
}
