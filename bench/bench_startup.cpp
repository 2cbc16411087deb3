// Start-up to the main window shown, on the Qt backend (offscreen), without a server:
//   BM_VornelMainWindowShown  StartProgram: the window registry, the globals, MainWindow from
//                             its form with every control, its start sequence (nothing is
//                             fetched) and the reveal animation (25 frames); then the window
//                             is unloaded again.
//   BM_BareQtWindowShown      a plain Qt window with the same widgets as MainWindow's form
//                             (pictures, two browser views, a 17-page tab, four picture
//                             buttons, labels, a button, two edit boxes), shown and deleted.
// Both run inside one Qt application, which is made once (its start-up is the same for both
// and is not measured). Run it from anywhere; it sets QT_QPA_PLATFORM=offscreen and a
// temporary data folder itself.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWebEngineView>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/globals.h"
#include "app/program.h"
#include "app/shell.h"
#include "platform/qt/qt_main.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace {

using namespace vornel;

// A hidden window that stays loaded while the benchmarks run, so that unloading the main
// window between iterations does not end the program.
constexpr const char* kAnchorForm =
    R"({"window": {"title": "bench", "place": [0, 0, 10, 10], "visible": false}, "controls": []})";

void BM_VornelMainWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        app::StartProgram();
        ui::ProcessEvents();
        state.PauseTiming();
        ui::UnloadWindow(app::kMainWindow, true);
        app::FreeGlobals();
        ui::ProcessEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VornelMainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

QLabel* Picture(QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setGeometry(x, y, w, h);
    QPixmap p(w, h);
    p.fill(QColor(0x1f, 0x6f, 0xc5));
    l->setPixmap(p);
    return l;
}

void BM_BareQtWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        auto top = std::make_unique<QWidget>();
        top->setWindowTitle("Vornel");
        top->setGeometry(510, 240, 900, 600);
        Picture(top.get(), 0, 0, 900, 600);
        QLabel* banner = Picture(top.get(), 147, 36, 756, 70);
        (new QWebEngineView(banner))->setGeometry(-4, -4, 805, 112);
        auto* tab = new QTabWidget(top.get());
        tab->setGeometry(158, 102, 746, 464);
        tab->tabBar()->hide();
        for (int i = 0; i < 17; ++i) tab->addTab(new QWidget, QString::number(i));
        (new QWebEngineView(tab->widget(0)))->setGeometry(-2, 7, 780, 432);
        Picture(tab->widget(0), 0, 7, 744, 432);
        for (int x : {767, 802, 835, 868}) {
            auto* b = new QToolButton(top.get());
            b->setGeometry(x, 5, 36, 28);
        }
        Picture(top.get(), 15, 569, 24, 24);
        (new QLabel(top.get()))->setGeometry(45, 573, 160, 24);
        Picture(top.get(), 3, 527, 144, 35);
        (new QLabel(top.get()))->setGeometry(0, 518, 144, 48);
        (new QPushButton(QString::fromUtf8("通用解析"), top.get()))->setGeometry(158, 544, 128, 20);
        (new QLineEdit(top.get()))->setGeometry(296, 544, 594, 20);
        auto* hidden = new QLineEdit(top.get());
        hidden->setGeometry(536, 8, 192, 40);
        hidden->hide();
        (new QLabel(QString::fromUtf8("  程序版本1.0.9"), top.get()))->setGeometry(798, 573, 95, 24);
        top->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        top.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareQtWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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

    benchmark::Initialize(&argc, argv);
    const int code = qt::RunWithQtBackend(argc, argv, [] {
        ui::RegisterResource("forms/BenchAnchor.json", Bytes(kAnchorForm));
        ui::RegisterWindow("BenchAnchor", "BenchAnchor");
        ui::LoadWindow("BenchAnchor");
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        for (const ui::WindowRef& w : ui::Runtime::Current()->LoadedWindows()) ui::UnloadWindow(w, true);
    });
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return code;
}
