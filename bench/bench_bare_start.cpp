// A plain Qt program, the whole-process baseline of Vornel's start (bench_startup
// --once=vornel): it links Qt Widgets and Qt WebEngine and nothing of Vornel, carries the
// same picture bytes (Qt's resources, uncompressed) and shows the main window's widgets of
// the page that shows at start (bare_main_window.h) with one browser view given a small local
// page, then ends. With `--gaps`, the event loop runs on for two seconds with a 10 ms timer
// once the window shows, the browser view made in the loop's first turn, and the longest gap
// between two ticks is printed in milliseconds. It sets QT_QPA_PLATFORM=offscreen itself
// unless told otherwise.
#include <QApplication>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QWebEngineProfile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "bench/bare_main_window.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (getuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    bool gaps = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gaps") == 0) gaps = true;
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString page = dir.filePath("banner.html");
    {
        QFile f(page);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("<html><body style=\"background:#1f6fc5\">banner</body></html>");
    }
    // The browser engine's profile is made before the window, as Vornel's start makes it.
    QWebEngineProfile::defaultProfile();
    // The bytes where the program carries them, uncompressed, as Vornel's embedded pictures.
    auto carried = [](std::string_view name) {
        const QResource r(QStringLiteral(":/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression) return QByteArray();
        return QByteArray::fromRawData(reinterpret_cast<const char*>(r.data()), static_cast<qsizetype>(r.size()));
    };
    for (const std::string& name : bare::Pictures())
        if (carried(name).isEmpty()) {
            std::fprintf(stderr, "picture %s is not carried\n", name.c_str());
            return 1;
        }
    bare::Window window(carried);
    std::function<void()> view;
    auto top = window.Show(page, gaps ? &view : nullptr);
    if (gaps) std::printf("longest event-loop gap: %.1f ms\n", bare::LongestLoopGap(view));
    top.reset();
    return 0;
}
