// vornel_update_prompt_shot: the update prompt on the desktop backend while it downloads, for
// looking at it by hand. An https server on 127.0.0.1 (a certificate made now) serves the
// update page and a 2 MB package, of which it sends 45 % and then holds the rest back, so the
// window stays on its progress page. The skin is attached as the program does at start.
// With VORNEL_UPDATE_PROMPT_SHOT=<folder> it saves
//   prompt.png     the prompt as it opens (latest version and release notes),
//   download.png   the progress page during the download,
// and ends (with status 1 when a picture was not saved); without it the window stays for
// the user until it is closed.
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/shot/shot_env.h"
#include "app/update/update.h"
#include "app/update/update_windows.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

constexpr char kProgram[] = "vornel_update_prompt_shot";
constexpr std::size_t kPackageSize = 2000000;

// Checks every 100 ms until the window shows the held part of the download, then saves it.
void SaveWhenHeld(const std::string& out, int triesLeft) {
    const ui::WindowRef w = ui::FindWindow("UpdatePromptWindow");
    if (!w.IsCreated()) return;
    const Text expected = update::ProgressText(45);
    // The progress text, once the page has slid into its place.
    const bool shown = w["标签_进度"].Text() == expected && w["选择夹EX1"].Left() == 13;
    if (!shown && triesLeft > 0) {
        QTimer::singleShot(100, [out, triesLeft] { SaveWhenHeld(out, triesLeft - 1); });
        return;
    }
    if (!shown) std::fprintf(stderr, "%s: the progress did not reach 45%%\n", kProgram);
    shot::SaveWindowPicture(kProgram, w, out + "/download.png");
    update::SessionFor("UpdatePromptWindow").download().StopDownload();
    ui::UnloadWindow(w, true);
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_UPDATE_PROMPT_SHOT");
    const std::string out = folder && *folder ? shot::OutputFolder(kProgram, folder).string() : std::string();
    if (folder && *folder && out.empty()) return 1;
    const shot::DataFolder data;
    if (data.root().empty()) return 1;
    shot::LocalServer server(data.root());
    if (server.CertificateFile().empty()) return 1;
    SetSettingForTests("HttpCaFile", Text::FromUtf8(server.CertificateFile().string()));
    update::UpdateEnvironment env;
    env.programFolder = data.root() / "install";
    env.programFileName = Text("vornel");
    env.endOwnProcess = [] {};
    update::SetUpdateEnvironmentForTests(env);

    server.Serve("/page",
                 "<p>最新版本=1.1.0<br>更新说明=1. 新增宝贝分类模块\r\n2. 修复全屏海报预览的问题\r\n3. 界面换上新皮肤<br>"
                 "更新地址=" + server.Url("/update.zip") + "<br></p>",
                 "text/html; charset=utf-8");
    server.ServeHeldBack("/update.zip", std::string(kPackageSize, 'p'), "application/zip", kPackageSize * 45 / 100);
    if (!server.Start()) return 1;
    SetSettingForTests("UpdatePageAddress", Text(server.Url("/page")));

    const int code = qt::RunWithQtBackend(argc, argv, [out] {
        skin::InstallQtSkinApplier();
        skin::LoadSkinLibrary();
        skin::AttachSkin();
        update::RegisterUpdateWindows();
        ui::LoadWindow("UpdatePromptWindow");
        if (out.empty()) return;
        QTimer::singleShot(500, [out] {
            const ui::WindowRef prompt = ui::FindWindow("UpdatePromptWindow");
            shot::SaveWindowPicture(kProgram, prompt, out + "/prompt.png");
            ui::input::Click(prompt["按钮_立即更新"]);
            SaveWhenHeld(out, 100);
        });
    });
    server.Stop();
    update::SessionFor("UpdatePromptWindow").download().StopDownload();
    return shot::ExitStatus(code);
}
