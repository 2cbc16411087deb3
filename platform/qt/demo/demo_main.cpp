// vornel_qt_demo: the runtime's demonstration window on the desktop backend, for looking at
// the Qt backend by hand. With VORNEL_QT_DEMO_SHOT=<file.png> it saves a picture of the
// whole screen after a moment and closes, so that it can run unattended (under xvfb-run).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "platform/qt/qt_main.h"
#include "platform/ui/demo_window.h"

int main(int argc, char** argv) {
    return vornel::qt::RunWithQtBackend(argc, argv, [] {
        using namespace vornel;
        test::RegisterDemoWindows();
        ui::WindowRef w = ui::LoadWindow("DemoWindow");
        if (!w.IsCreated()) return;
        ui::ControlRef list = w["超级列表框1"];
        for (int i = 0; i < 3; ++i) {
            int row = list.InsertRow();
            list.SetCell(row, 0, ValueToText(i + 1));
            list.SetCell(row, 1, T("750"));
            list.SetCell(row, 2, T("https://img.example.com/") + ValueToText(i + 1) + T(".jpg"));
        }
        list.SetCurrentItem(1);
        const char* shot = std::getenv("VORNEL_QT_DEMO_SHOT");
        if (!shot || !*shot) return;
        const QString file = QString::fromLocal8Bit(shot);
        QTimer::singleShot(1500, [file, w] {
            QScreen* screen = QGuiApplication::primaryScreen();
            const bool saved = screen && screen->grabWindow(0).save(file, "PNG");
            std::fprintf(stderr, saved ? "vornel_qt_demo: saved the screen\n" : "vornel_qt_demo: no picture saved\n");
            ui::UnloadWindow(w);
        });
    });
}
