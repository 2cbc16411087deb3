#include "platform/qt/qt_main.h"

#include <QApplication>

#include <cstdio>

#include "platform/qt/qt_backend.h"

namespace vornel::qt {

int RunWithQtBackend(int argc, char** argv, const std::function<void()>& start) {
    PrepareQtEnvironment();
    int qtArgc = argc;
    QApplication app(qtArgc, argv);
    ConfigureQtApplication();
    int code = 1;
    {
        ui::Runtime runtime(std::make_unique<QtBackend>());
        try {
            if (start) start();
        } catch (...) {
            std::fprintf(stderr, "vornel: the start routine failed\n");
        }
        if (runtime.LoadedWindows().empty() && !runtime.HasPostedWork() && !runtime.ProgramEnded()) {
            // Nothing was shown and nothing will end the loop.
            std::fprintf(stderr, "vornel: no window was loaded\n");
        } else {
            code = runtime.RunMainLoop() == 0 ? 0 : 1;
        }
    }
    // The windows' widgets are deleted once their input is delivered; delete what is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

}  // namespace vornel::qt
