// Start-up to the main window shown, on the Qt backend (offscreen), without a server, like
// for like:
//   BM_VornelMainWindowShown  StartProgram with the skin applier installed, as the program
//                             vornel runs it: the window registry, the globals, MainWindow from
//                             its form with every control, its start sequence (nothing is
//                             fetched) and the reveal animation (25 frames); then the banner
//                             is given a page (as when the server answers) and the events run
//                             until its browser view exists; then the window is unloaded again.
//   BM_BareQtWindowShown      the same window made directly with Qt (bare_main_window.h): the
//                             widgets the program makes at start, the program's own picture
//                             bytes, one browser view given the same page; then everything is
//                             deleted. Each picture is decoded once per process, as the
//                             program's picture cache does.
// Both run inside one Qt application, which is made once (its start-up is the same for both
// and is not measured). Run it from anywhere; it sets QT_QPA_PLATFORM=offscreen and a
// temporary data folder itself.
//
// For whole-process timings, `bench_startup --once=vornel` starts the Qt application, does
// the Vornel start above and ends; its baseline is the plain Qt program bench_bare_start
// (Qt alone, the same window and picture bytes). `bench_startup --once=bare` does the bare
// start inside this program instead (every library Vornel links loaded all the same). With
// `--gaps` as well, the event loop runs on for two seconds with a 10 ms timer once the window
// shows (for Vornel from the moment its banner is given its page, so the making of its
// browser view falls inside; the bare side makes its view, in one go, in the loop's first
// turn), and the longest gap between two of its ticks (a stall of the loop) is printed in
// milliseconds. With `--silent-server` as well, the program's server is one on 127.0.0.1 that
// takes every connection and never answers (the start's fetches then wait for their
// time-outs, longer than the two seconds watched); the bare side has no server either way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/gallery/catalogue.h"
#include "bench/bare_main_window.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/shell.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

// A hidden window that stays loaded while the benchmarks run, so that unloading the main
// window between iterations does not end the program.
constexpr const char* kAnchorForm =
    R"({"window": {"title": "bench", "place": [0, 0, 10, 10], "visible": false}, "controls": []})";

// The page both banners are given: a small local file.
std::string g_page;

// Runs the events until the browser view inside `top` exists (at most about two seconds).
bool WaitForBrowserView(QWidget* top) {
    for (int i = 0; i < 2000; ++i) {
        if (top && top->findChild<QWebEngineView*>()) return true;
        ui::ProcessEvents();
    }
    return false;
}

// One start of the program to its window on the screen with the banner's browser made.
bool VornelStart() {
    if (!app::StartProgram()) return false;
    const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
    main["超文本浏览框1"].SetAddress(Text(g_page));
    return WaitForBrowserView(qt::QtBackend::Current()->TopWidget(main));
}

void VornelEnd() {
    ui::UnloadWindow(app::kMainWindow, true);
    app::FreeGlobals();
    ui::ProcessEvents();
    // The window's widgets wait for their deletion until control returns to an event loop,
    // which these starts, made before the main loop runs, never do; deleted here as the
    // program's own end deletes them, or every start would leave one more window behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_VornelMainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        if (!VornelStart()) state.SkipWithError("no browser view");
        state.PauseTiming();
        VornelEnd();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VornelMainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The plain window (bare_main_window.h) over the program's own picture bytes; one for the
// whole process, so each picture is decoded once per process, as the program's cache does.
bare::Window& BareWindow() {
    static bare::Window window([](std::string_view name) {
        const Bytes* bytes = ui::FindResource(name);
        return bytes ? QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())) : QByteArray();
    });
    return window;
}

std::unique_ptr<QWidget> BareStart(std::function<void()>* viewLater = nullptr) {
    return BareWindow().Show(QString::fromStdString(g_page), viewLater);
}

// Whether the plain window's tables are the gallery's: its places and pictures, no tool
// button on the home page, the same number of pages.
bool BareTablesMatch() {
    const auto entries = gallery::NavigationEntries();
    const auto categories = gallery::CategoryButtons();
    if (entries.size() != std::size(bare::kNavigation) || categories.size() != bare::kCategoryCount ||
        gallery::kPageCount != bare::kPageCount || gallery::kBannerPicture != bare::kBannerPicture ||
        gallery::kHomePicture != bare::kHomePicture)
        return false;
    auto same = [](const gallery::ButtonPlace& a, const bare::Place& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    };
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!same(entries[i].place, bare::kNavigation[i].place) ||
            gallery::NavigationPictureResource(entries[i], gallery::PictureState::Normal) !=
                bare::NavigationPicture(bare::kNavigation[i].key))
            return false;
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (!same(categories[i].place, bare::CategoryPlace(static_cast<int>(i)))) return false;
    for (const gallery::CatalogueButton& b : gallery::Catalogue())
        if (b.page == gallery::kHomePage) return false;
    for (const std::string& name : bare::Pictures())
        if (!ui::FindResource(name)) return false;
    return true;
}

void BM_BareQtWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto top = BareStart();
        state.PauseTiming();
        top.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareQtWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The connections the silent server has taken.
std::atomic<int> g_silentConnections{0};

// A server on 127.0.0.1 that accepts every connection and never answers; the connections
// stay open until the process ends. Returns its port, 0 when none could be opened.
int StartSilentServer() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) return 0;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
        ::close(listener);
        return 0;
    }
    std::thread([listener] {
        std::vector<int> held;
        for (;;) {
            const int c = ::accept(listener, nullptr, nullptr);
            if (c < 0) continue;
            held.push_back(c);
            ++g_silentConnections;
        }
    }).detach();
    return ntohs(at.sin_port);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    // A data folder of its own: no settings (so no server) and no guide prompt.
    std::string dir = (std::filesystem::temp_directory_path() / "vornel-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    setenv("VORNEL_DATA_DIR", dir.c_str(), 1);
    ResetFoldersForTests();
    WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
    g_page = dir + "/banner.html";
    std::ofstream(g_page) << "<html><body style=\"background:#1f6fc5\">banner</body></html>";

    std::string once;
    bool gaps = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--once=", 7) == 0) once = argv[i] + 7;
        if (std::strcmp(argv[i], "--gaps") == 0) gaps = true;
        if (std::strcmp(argv[i], "--silent-server") == 0) {
            const int port = StartSilentServer();
            if (port == 0) return 1;
            WriteIniValue(GetProgramDirectory() + T("\\settings.ini"), T("settings"), T("MakerServerAddress"),
                          Text("http://127.0.0.1:" + std::to_string(port)));
        }
    }
    const bool silent = std::find_if(argv + 1, argv + argc, [](const char* a) {
                            return std::strcmp(a, "--silent-server") == 0;
                        }) != argv + argc;
    auto reportGaps = [gaps, silent](const std::function<void()>& first = nullptr) {
        if (!gaps) return;
        std::printf("longest event-loop gap: %.1f ms\n", bare::LongestLoopGap(first));
        if (silent) std::printf("connections to the silent server: %d\n", g_silentConnections.load());
    };

    if (once != "vornel" && !BareTablesMatch()) {
        std::fprintf(stderr, "the plain window's tables (bench/bare_main_window.h) are not the gallery's\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    int code = 0;
    if (once == "bare") {
        code = qt::RunWithQtBackend(argc, argv, [&] {
            ui::RegisterResource("forms/BenchAnchor.json", Bytes(kAnchorForm));
            ui::RegisterWindow("BenchAnchor", "BenchAnchor");
            const ui::WindowRef anchor = ui::LoadWindow("BenchAnchor");
            // The browser engine's profile is made before the window, as the program's start
            // makes it when it empties the browser's cache.
            QWebEngineProfile::defaultProfile();
            // Watched as the program is: from the window shown, the browser view made inside.
            std::function<void()> view;
            auto top = BareStart(gaps ? &view : nullptr);
            reportGaps(view);
            top.reset();
            ui::UnloadWindow(anchor, true);
        });
    } else if (once == "vornel") {
        code = qt::RunWithQtBackend(argc, argv, [&] {
            skin::InstallQtSkinApplier();
            if (gaps) {
                // The loop is watched from the moment the window shows, the banner's page given
                // as the server's answer gives it, while its browser view is made.
                if (app::StartProgram()) {
                    ui::FindWindow(app::kMainWindow)["超文本浏览框1"].SetAddress(Text(g_page));
                    reportGaps();
                }
            } else {
                VornelStart();
            }
            for (const ui::WindowRef& w : ui::Runtime::Current()->LoadedWindows()) ui::UnloadWindow(w, true);
        });
    } else {
        code = qt::RunWithQtBackend(argc, argv, [&] {
            skin::InstallQtSkinApplier();
            ui::RegisterResource("forms/BenchAnchor.json", Bytes(kAnchorForm));
            ui::RegisterWindow("BenchAnchor", "BenchAnchor");
            ui::LoadWindow("BenchAnchor");
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            for (const ui::WindowRef& w : ui::Runtime::Current()->LoadedWindows()) ui::UnloadWindow(w, true);
        });
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return code;
}
