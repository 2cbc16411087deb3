// Start-up to the main window shown, on the Qt backend (offscreen), without a server, like
// for like:
//   BM_VornelMainWindowShown  StartProgram with the skin applier installed, as the program
//                             vornel runs it: the window registry, the globals, MainWindow from
//                             its form with every control, its start sequence (nothing is
//                             fetched) and the reveal animation (25 frames); then the banner
//                             is given a page (as when the server answers) and the events run
//                             until its browser view exists; then the window is unloaded again.
//   BM_BareQtWindowShown      a plain Qt window with the widgets the program makes at start
//                             (see BareStart): the main window's own controls and the
//                             gallery's tab with the page that shows, the home page; the tool
//                             buttons and captions of the other pages are made only when a
//                             page first shows, by both. Each picture is decoded once per
//                             process and shown from memory after that, as the program's
//                             picture cache does; the two animated GIFs (the online mark and
//                             the donation picture) play on a QMovie each, as the program's
//                             picture boxes play them. Then one browser view given the same
//                             page is shown, and everything is deleted.
// Both run inside one Qt application, which is made once (its start-up is the same for both
// and is not measured). Run it from anywhere; it sets QT_QPA_PLATFORM=offscreen and a
// temporary data folder itself.
//
// For whole-process timings, `bench_startup --once=vornel` and `bench_startup --once=bare`
// each start the Qt application, do one of the two starts above and end. With `--gaps` as
// well, the event loop runs on for two seconds with a 10 ms timer once the window shows (for
// Vornel from the moment its banner is given its page, so the making of its browser view
// falls inside; the bare side makes its view, in one go, in the loop's first turn), and the
// longest gap between two of its ticks (a stall of the loop) is printed in milliseconds. With `--silent-server` as well, the program's server is one on
// 127.0.0.1 that takes every connection and never answers (the start's fetches then wait for
// their time-outs, longer than the two seconds watched); the bare side has no server either
// way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QMovie>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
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

// A picture of the program's own resources, decoded the first time it is shown in this
// process and kept (a plain Qt program keeps the pictures it shows as the program's cache
// does).
QPixmap Resource(std::string_view name) {
    static std::map<std::string, QPixmap, std::less<>> decoded;
    auto it = decoded.find(name);
    if (it != decoded.end()) return it->second;
    QPixmap p;
    if (const Bytes* bytes = ui::FindResource(name))
        p.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<uint>(bytes->size()));
    decoded.emplace(std::string(name), p);
    return p;
}

QLabel* Picture(QWidget* parent, int x, int y, int w, int h, std::string_view resource) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    l->setPixmap(Resource(resource));
    return l;
}

// An animated picture of the program's own resources, played as a plain Qt program plays
// one: a QMovie over the bytes on a label (the program's picture boxes play their GIFs the
// same way, frame by frame, each time they are made).
QLabel* AnimatedPicture(QWidget* parent, int x, int y, int w, int h, std::string_view resource) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    if (const Bytes* bytes = ui::FindResource(resource)) {
        auto* buffer = new QBuffer(l);
        buffer->setData(bytes->data(), static_cast<qsizetype>(bytes->size()));
        buffer->open(QIODevice::ReadOnly);
        auto* movie = new QMovie(buffer, QByteArray(), l);
        l->setMovie(movie);
        movie->start();
    }
    return l;
}

QToolButton* PictureButton(QWidget* parent, int x, int y, int w, int h, std::string_view resource) {
    auto* b = new QToolButton(parent);
    b->setGeometry(x, y, w, h);
    if (!resource.empty()) b->setIcon(QIcon(Resource(resource)));
    return b;
}

// The bare program's one browser view, given the banner's page, in one go.
void MakeBareView(QLabel* banner) {
    auto* view = new QWebEngineView(banner);
    view->setGeometry(-4, -4, 805, 112);
    view->setUrl(QUrl::fromLocalFile(QString::fromStdString(g_page)));
    view->show();
}

// The bare program: the widgets the program shows at start made directly with Qt, one widget
// per control of the main window's own form (the gallery's tables give the places): the
// background, the caption buttons, the footer, the six navigation entries and twelve category
// buttons, the banner picture, the video-parse bar, the 17-page tab and on its home page (the
// one that shows) the home picture. The home page holds no tool button; the 282 of the other
// pages are made, by the program as here, when their page first shows, so neither side makes
// them at start. The pictures are the program's own, the still ones decoded once per process
// (Resource), the two animated ones played (AnimatedPicture).
// With `viewLater`, the browser view is not made: the routine that makes it is left there.
std::unique_ptr<QWidget> BareStart(std::function<void()>* viewLater = nullptr) {
    auto top = std::make_unique<QWidget>();
    top->setWindowTitle("Vornel");
    top->setGeometry(510, 240, 900, 600);
    Picture(top.get(), 0, 0, 900, 600, "pictures/app/main_background.png");
    const std::pair<int, const char*> captions[] = {{767, "pictures/app/caption_settings_normal.png"},
                                                    {802, "pictures/app/caption_feedback_normal.png"},
                                                    {835, "pictures/app/caption_minimize_normal.png"},
                                                    {868, "pictures/app/caption_close_normal.png"}};
    for (const auto& [x, picture] : captions) PictureButton(top.get(), x, 5, 36, 28, picture);
    AnimatedPicture(top.get(), 15, 569, 24, 24, "pictures/app/main_online.gif");
    (new QLabel(top.get()))->setGeometry(45, 573, 160, 24);
    AnimatedPicture(top.get(), 3, 527, 144, 35, "pictures/app/main_donate.gif");
    (new QLabel(top.get()))->setGeometry(0, 518, 144, 48);
    auto* hidden = new QLineEdit(top.get());
    hidden->setGeometry(536, 8, 192, 40);
    hidden->hide();
    (new QLabel(QString::fromUtf8("  程序版本1.0.9"), top.get()))->setGeometry(798, 573, 95, 24);
    for (const gallery::NavigationEntry& e : gallery::NavigationEntries())
        PictureButton(top.get(), e.place.left, e.place.top, e.place.width, e.place.height,
                      gallery::NavigationPictureResource(e, gallery::PictureState::Normal));
    for (const gallery::CategoryButton& c : gallery::CategoryButtons())
        PictureButton(top.get(), c.place.left, c.place.top, c.place.width, c.place.height, "")->hide();
    QLabel* banner = Picture(top.get(), 147, 36, 756, 70, gallery::kBannerPicture);
    (new QPushButton(QString::fromUtf8("通用解析"), top.get()))->setGeometry(158, 544, 128, 20);
    (new QLineEdit(top.get()))->setGeometry(296, 544, 594, 20);
    auto* tab = new QTabWidget(top.get());
    tab->setGeometry(158, 102, 746, 464);
    tab->tabBar()->hide();
    for (int i = 0; i < gallery::kPageCount; ++i) tab->addTab(new QWidget, QString::number(i));
    Picture(tab->widget(0), 0, 7, 744, 432, gallery::kHomePicture);
    for (const gallery::CatalogueButton& b : gallery::Catalogue()) {
        if (b.page != tab->currentIndex()) continue;  // made when its page first shows
        const gallery::ButtonPlace bp = gallery::ToolButtonPlace(b.place);
        auto* button = new QToolButton(tab->widget(b.page));
        button->setGeometry(bp.left, bp.top, bp.width, bp.height);
        const gallery::ButtonPlace lp = gallery::ToolLabelPlace(b.place);
        auto* label = new QLabel(QString::fromUtf8(b.caption.data(), static_cast<qsizetype>(b.caption.size())),
                                 tab->widget(b.page));
        label->setGeometry(lp.left, lp.top, lp.width, lp.height);
    }
    top->show();
    QCoreApplication::processEvents();
    if (viewLater) {
        *viewLater = [banner] { MakeBareView(banner); };
        return top;
    }
    MakeBareView(banner);
    QCoreApplication::processEvents();
    return top;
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

// The longest gap between two ticks of a 10 ms timer over the next two seconds of the loop;
// `first` (when given) runs in the loop's first turn.
double LongestLoopGap(const std::function<void()>& first = nullptr) {
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (now >= 2'000'000'000) loop.quit();
    });
    tick.start();
    if (first) QTimer::singleShot(0, &loop, first);
    loop.exec();
    return static_cast<double>(longest) / 1e6;
}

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
        std::printf("longest event-loop gap: %.1f ms\n", LongestLoopGap(first));
        if (silent) std::printf("connections to the silent server: %d\n", g_silentConnections.load());
    };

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
