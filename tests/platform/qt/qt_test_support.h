// The Qt backend's tests: one QApplication per test program (on the offscreen platform unless
// the environment names another) with a data location of its own, and a fixture with a
// runtime on the Qt backend.
#pragma once

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <ostream>

#include "platform/qt/qt_backend.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_test_support.h"

namespace vornel::test {

// The browser engine keeps caches it maps into memory (the GPU cache) below the application's
// data location. Test programs that run at once (ctest -j) would share them, and one would
// fault on a file another one rewrites; so each test program has a data location of its own,
// a private temporary folder removed at its exit.
inline void UseOwnDataLocation() {
    static std::string folder = (std::filesystem::temp_directory_path() / "vornel-qt-test-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return;
    // Registered once the folder's name is made, so it runs before that name goes.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
    qputenv("XDG_DATA_HOME", folder.c_str());
}

inline QApplication& QtApp() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        UseOwnDataLocation();
        qt::PrepareQtEnvironment();
        static int argc = 1;
        static char name[] = "vornel_qt_test";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);  // kept for the whole program
        qt::ConfigureQtApplication();
        return a;
    }();
    return *app;
}

// A PNG file of one colour.
inline Bytes Png(QColor colour, int w = 20, int h = 20) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The colour a widget draws at a place of its own.
inline QColor PixelOf(QWidget* w, int x, int y) { return QColor(w->grab().toImage().pixel(x, y)); }

class QtTest : public ::testing::Test {
protected:
    void SetUp() override {
        QtApp();
        auto backend = std::make_unique<qt::QtBackend>();
        backend_ = backend.get();
        runtime_ = std::make_unique<ui::Runtime>(std::move(backend));
    }
    void TearDown() override {
        if (runtime_) {
            for (const ui::WindowRef& w : runtime_->LoadedWindows()) runtime_->UnloadWindow(w, true);
            runtime_->JoinWorkers(10000);
            runtime_.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A loaded window shown on the (offscreen) screen.
    ui::WindowRef Show(std::string_view id) {
        ui::WindowRef w = ui::LoadWindow(id);
        if (QWidget* top = backend_->TopWidget(w)) {
            if (top->isVisible()) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
            }
        }
        return w;
    }
    QWidget* WidgetOf(const ui::ControlRef& c) { return backend_->ControlWidget(c); }
    template <class W>
    W* As(const ui::ControlRef& c) {
        return dynamic_cast<W*>(WidgetOf(c));
    }
    QWidget* Top(const ui::WindowRef& w) { return backend_->TopWidget(w); }
    // Runs the loop until `done` holds (at most `ms` milliseconds); true when it does.
    bool RunUntil(const std::function<bool()>& done, int ms = 10000) {
        runtime_->RunUntil(done, runtime_->Now() + ms);
        return done();
    }
    void Process() {
        QCoreApplication::processEvents();
        runtime_->ProcessEvents();
    }

    qt::QtBackend* backend_ = nullptr;
    std::unique_ptr<ui::Runtime> runtime_;
};

}  // namespace vornel::test
