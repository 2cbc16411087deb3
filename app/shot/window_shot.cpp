// vornel_window_shot: one generator window (or downloader) on the desktop backend, for looking
// at it by hand.
//
//   vornel_window_shot <window id> [<picture.png>] [<step>...]
//
// It opens the window, runs the steps in order and, when a picture file is given, saves the
// window as PNG and ends (with status 1 when it was not saved); without one the window stays
// for the user. A step is one of
//   field:<control>=<text>    writes a field (its Changed fires, so a probe starts)
//   type:<control>=<text>     types into a field like a user
//   combo:<control>=<item>    chooses a combo's item (0-based)
//   page:<control>=<page>     chooses a tab's page (0-based)
//   click:<control>           clicks a button (a modal notice is pictured while it is up);
//                             "<window id>/<control>" clicks one of another open window
//                             ("GeneratedNotice/超级按钮2" closes the notice)
//   picture:<control>=<name>  shows an embedded picture ("pictures/notice_background.png")
//   scroll:<control>=<pos>    moves a scroll bar like a user (its PositionChanged fires)
//   press:<control>=<x>,<y>   the left button goes down at a point of the control (a canvas
//                             reports the sprite hit); move: and release: go on with the
//                             gesture, move:<control>=<x>,<y> with the button held or not
//   window:<id>               the later steps and the picture are of that window (one the
//                             steps opened)
//   wait:<ms>                 lets the window run this long before the next steps
//   browse:<file>             pictures, instead of the window, the page <file> in the program's
//                             browser ("preview": the preview page the window wrote last)
//   @<file>                   the steps of a file, one a line (empty lines and # lines left out)
// The window runs on a private data folder (removed at the end) and fetches nothing from
// another machine: the samples it opens with show the pictures the program carries, any other
// address is refused at once.
//
//   xvfb-run -a build/app/vornel_window_shot CardCarouselPro /tmp/card.png combo:组合框1=3 page:高级选择夹1=2
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/shot/shot_env.h"
#include "collect/downloads/downloaders.h"
#include "engine/engine.h"
#include "engine/preview.h"
#include "engine/generator_window.h"
#include "generators/generators.h"
#include "platform/net/net.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/sys/sys.h"
#include "platform/ui/input.h"
#include "platform/ui/resources.h"

namespace {

constexpr const char* kProgram = "vornel_window_shot";
// How long the window runs after the last step before its picture is taken.
constexpr int kSettleMs = 800;
// How long a page has to load before its picture is taken.
constexpr int kPageLoadMs = 4000;
// The window that shows a page: one browser box filling it.
constexpr const char* kBrowserWindow = "ShotBrowser";
constexpr const char* kBrowserForm =
    R"({"window": {"title": "vornel_window_shot", "place": [0, 0, 1200, 800]},)"
    R"( "controls": [{"kind": "HtmlViewer", "name": "超文本浏览框1", "place": [0, 0, 1200, 800]}]})";

void Usage() {
    std::fprintf(stderr,
                 "usage: %s <window id> [<picture.png>] [field:|type:|combo:|page:|picture:|scroll:<control>=<value> | "
                 "press:|move:|release:<control>=<x>,<y> | click:<control> | window:<id> | wait:<ms> | "
                 "browse:<file>|preview | @<file>]...\n",
                 kProgram);
}

// The steps of the command line, files read in place.
bool ReadSteps(const std::vector<std::string>& args, std::vector<std::string>& steps) {
    for (const std::string& a : args) {
        if (a.empty() || a[0] != '@') {
            steps.push_back(a);
            continue;
        }
        std::ifstream in(a.substr(1));
        if (!in) {
            std::fprintf(stderr, "%s: cannot read %s\n", kProgram, a.c_str() + 1);
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] != '#') steps.push_back(line);
        }
    }
    return true;
}

// Runs one step on the window; false for a step it does not know.
// A mouse step: press, move or release at "<x>,<y>" of a control; a canvas takes its gestures.
bool MouseStep(const vornel::ui::ControlRef& c, const std::string& verb, const std::string& value) {
    using namespace vornel::ui;
    const auto comma = value.find(',');
    if (comma == std::string::npos) return false;
    const int x = std::atoi(value.c_str()), y = std::atoi(value.c_str() + comma + 1);
    const bool canvas = c.kind() == Kind::CartoonBox;
    if (verb == "press") return canvas ? input::CanvasPress(c, x, y) : input::MouseDown(c, x, y);
    if (verb == "move") return canvas ? input::CanvasMove(c, x, y) : input::MouseMove(c, x, y);
    return canvas ? input::CanvasRelease(c, x, y) : input::MouseUp(c, x, y);
}

bool RunStep(const vornel::ui::WindowRef& w, const std::string& step) {
    using namespace vornel;
    const auto colon = step.find(':');
    if (colon == std::string::npos) return false;
    const std::string verb = step.substr(0, colon);
    const std::string rest = step.substr(colon + 1);
    const auto eq = rest.find('=');
    const std::string control = rest.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : rest.substr(eq + 1);
    if (verb == "click") {
        const auto slash = control.find('/');
        if (slash == std::string::npos) return ui::input::Click(w[control]), true;
        const ui::WindowRef other = ui::FindWindow(control.substr(0, slash));
        return other.IsCreated() && (ui::input::Click(other[control.substr(slash + 1)]), true);
    }
    if (eq == std::string::npos) return false;
    if (verb == "field") return w[control].SetText(T(value)), true;
    if (verb == "type") return ui::input::Type(w[control], T(value)), true;
    if (verb == "combo") return ui::input::ChooseItem(w[control], std::atoi(value.c_str())), true;
    if (verb == "page") return ui::input::ChoosePage(w[control], std::atoi(value.c_str())), true;
    if (verb == "scroll") return ui::input::Scroll(w[control], std::atoi(value.c_str()));
    if (verb == "press" || verb == "move" || verb == "release") return MouseStep(w[control], verb, value);
    if (verb == "picture") {
        const Bytes* picture = ui::FindResource(value);
        if (picture) w[control].SetPicture(*picture);
        return picture != nullptr;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vornel;
    if (argc < 2) {
        Usage();
        return 2;
    }
    const std::string id = argv[1];
    std::string out;
    std::vector<std::string> args(argv + 2, argv + argc);
    if (!args.empty() && args.front().size() > 4 && args.front().ends_with(".png")) {
        out = args.front();
        args.erase(args.begin());
    }
    std::vector<std::string> steps;
    if (!ReadSteps(args, steps)) return 2;
    // The page to picture instead of the window, when a step names one.
    std::string page;
    std::erase_if(steps, [&page](const std::string& step) {
        if (step.rfind("browse:", 0) != 0) return false;
        page = step.substr(7);
        return true;
    });
    // The picture's folder, made now (the program's current folder changes later).
    if (!out.empty()) {
        const std::filesystem::path file(out);
        const std::filesystem::path folder = shot::OutputFolder(kProgram, file.has_parent_path() ? file.parent_path().string() : ".");
        if (folder.empty()) return 1;
        out = (folder / file.filename()).string();
    }
    const shot::DataFolder data;
    if (data.root().empty()) {
        std::fprintf(stderr, "%s: no private data folder\n", kProgram);
        return 1;
    }

    return shot::ExitStatus(qt::RunWithQtBackend(argc, argv, [id, out, steps, page] {
        app::InstallPictureSizeReader();  // sprites measure their pictures as in the program
        RegisterEngineWindows();
        RegisterGeneratorFamilies();
        collect::RegisterDownloaderWindows();  // their notices are pictured like the generators'
        SetLoopbackOnlyForTests(true);
        // The window the steps and the picture are of; a window: step changes it.
        auto w = std::make_shared<ui::WindowRef>(ui::LoadWindow(id));
        if (!w->IsCreated()) {
            std::fprintf(stderr, "%s: no window %s\n", kProgram, id.c_str());
            return;
        }
        // The steps run after the opening probes, each `wait` delaying the ones after it.
        int at = kSettleMs;
        for (const std::string& step : steps) {
            if (step.rfind("wait:", 0) == 0) {
                at += std::atoi(step.c_str() + 5);
                continue;
            }
            QTimer::singleShot(at, [w, step] {
                bool done = false;
                if (step.rfind("window:", 0) == 0) {
                    *w = ui::FindWindow(step.substr(7));
                    done = w->IsCreated();
                } else {
                    done = RunStep(*w, step);
                }
                if (!done) std::fprintf(stderr, "%s: step not done: %s\n", kProgram, step.c_str());
            });
        }
        if (out.empty()) return;
        auto finish = [out](const ui::WindowRef& pictured) {
            shot::SaveWindowPicture(kProgram, pictured, out);
            shot::Finish(0);
        };
        if (page.empty()) {
            QTimer::singleShot(at + kSettleMs, [w, finish] { finish(*w); });
            return;
        }
        QTimer::singleShot(at + kSettleMs, [page, finish] {
            ui::RegisterResource(std::string("forms/") + kBrowserWindow + ".json", Bytes(std::string(kBrowserForm)));
            ui::RegisterWindow(kBrowserWindow, kBrowserWindow);
            const ui::WindowRef browser = ui::LoadWindow(kBrowserWindow);
            const Text address = page == "preview" ? PreviewFilePath() : T(page);
            if (!FileExists(address)) std::fprintf(stderr, "%s: no page %s\n", kProgram, address.ToUtf8().c_str());
            browser["超文本浏览框1"].Set("Address", address);
            QTimer::singleShot(kPageLoadMs, [browser, finish] { finish(browser); });
        });
    }));
}
