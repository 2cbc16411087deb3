// The layout audit over every window of the program on the desktop backend (offscreen): each
// registered window (the built ones, the gallery's stand-ins and every window they open, all
// of which are registered) is loaded as the program loads it, every page of its tabs is shown
// in turn, and every text must show whole (platform/qt/qt_audit.h). The table of findings is
// printed and kept in layout_audit.txt; the test fails while it is not empty.
#include <sys/stat.h>

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <set>

#include "app/program.h"
#include "app/shell.h"
#include "engine/generator_window.h"
#include "generators/full_screen/full_screen.h"
#include "generators/nav_carousels/nav_windows.h"
#include "platform/qt/qt_audit.h"
#include "platform/qt/qt_test_support.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/skin/skin.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

// The audit runs on an offscreen screen of 1366 x 768, the smallest a seller's laptop has,
// unless the environment names another platform.
const bool kSmallScreen = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VORNEL_AUDIT_SCREEN_FILE);
    return true;
}();

class LayoutAudit : public QtTest {
protected:
    void SetUp() override {
        ::chmod(data_.root().c_str(), 0700);
        ::chmod((data_.root() / "run").c_str(), 0700);
        QtTest::SetUp();
        // The main window's start opens no guide prompt (the prompt is audited on its own),
        // and the generators' sample pictures are not fetched from the marketplace.
        WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
        SetSampleForTests("*", Text());
        full_screen::SetFullScreenSamplesForTests(full_screen::FullScreenSamples{Text(), T(full_screen::kFullScreenSampleShop)});
        nav::SetNavOpeningPictureForTests(Text());
        skin::InstallQtSkinApplier();
        skin::LoadSkinLibrary();
        skin::AttachSkin();
        app::RegisterProgramWindows();
    }
    void TearDown() override {
        QtTest::TearDown();
        SetSampleForTests("*", std::nullopt);
        full_screen::SetFullScreenSamplesForTests(std::nullopt);
        nav::SetNavOpeningPictureForTests(std::nullopt);
        skin::ResetSkinForTests();
    }

    // The window as its loading leaves it, once it shows (or after a second, when it stays
    // hidden: hidden windows show no text and are left out).
    bool LoadShown(const std::string& id, ui::WindowRef& w) {
        w = ui::LoadWindow(id);
        RunUntil([&] { return Top(w) && Top(w)->isVisible(); }, 1000);
        QWidget* top = Top(w);
        if (!top || !top->isVisible()) return false;
        RunUntil([] { return false; }, 30);  // reveal animations end, pictures arrive
        Process();
        return true;
    }

    TempDataDir data_;
};

TEST_F(LayoutAudit, EveryTextOfEveryWindowShowsWhole) {
    std::vector<std::string> lines;
    std::set<std::string> seen;
    int windows = 0, states = 0;
    std::vector<std::string> hidden;
    for (const std::string& id : ui::RegisteredWindows()) {
        ui::WindowRef w;
        if (!LoadShown(id, w)) {
            hidden.push_back(id);
        } else {
            ++windows;
            auto audit = [&] {
                ++states;
                Process();
                for (const qt::LayoutFinding& f : qt::AuditWindowLayout(*backend_, w))
                    if (seen.insert(f.Describe()).second) lines.push_back(f.Describe());
            };
            audit();
            // Every page of every tab, the others as they stand.
            ui::Window* model = runtime_->Resolve(w);
            std::vector<std::string> tabs;
            for (auto& c : model->controls())
                if (ui::HasPages(c->kind())) tabs.push_back(c->name());
            for (const std::string& tab : tabs) {
                const ui::ControlRef t = w[tab];
                const std::int64_t current = t.Get("CurrentPage").AsInt();
                const int pages = static_cast<int>(t.Get("Pages").AsList().size());
                for (int page = 0; page < pages; ++page) {
                    if (page == current) continue;
                    t.Set("CurrentPage", page);
                    audit();
                }
                t.Set("CurrentPage", current);
            }
        }
        for (const ui::WindowRef& open : runtime_->LoadedWindows()) runtime_->UnloadWindow(open, true);
        Process();
    }
    // The table goes to the output and to layout_audit.txt in the build tree beside the test
    // program (wherever it is run from), where scripts/test shows it after every run.
    std::ostringstream table;
    table << "layout audit: " << windows << " windows shown, " << states << " page states, " << hidden.size()
          << " hidden windows left out, " << lines.size() << " findings\n";
    for (const std::string& line : lines) table << "  " << line << "\n";
    std::cout << table.str();
    std::ofstream(VORNEL_LAYOUT_AUDIT_FILE) << table.str();
    EXPECT_GT(windows, 150);  // the whole catalogue was walked
    EXPECT_TRUE(lines.empty()) << lines.size() << " texts do not show whole (table above)";
}

// On a 1366 x 768 screen the main window opens centred and whole, and the tallest generator
// window (the three-layer carousel, 709 pixels inside its frame) is moved up so that its
// frame, caption and buttons lie on the screen; the model knows the places they got.
TEST_F(LayoutAudit, TheMainWindowAndTheTallestGeneratorWindowOpenInsideTheScreen) {
    ASSERT_TRUE(kSmallScreen);
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(area, QRect(0, 0, 1366, 768));
    for (const char* id : {"MainWindow", "ThreeLayerCarouselPro"}) {
        SCOPED_TRACE(id);
        ui::WindowRef w;
        ASSERT_TRUE(LoadShown(id, w));
        QWidget* top = Top(w);
        const QRect frame = top->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(w.Self().Left(), top->pos().x());
        EXPECT_EQ(w.Self().Top(), top->pos().y());
        if (std::string(id) == "MainWindow") {
            EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
            EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
        } else {
            EXPECT_GE(top->height(), 700);
            EXPECT_EQ(frame.left(), 300);  // it fitted across: only moved up
        }
        for (const ui::WindowRef& open : runtime_->LoadedWindows()) runtime_->UnloadWindow(open, true);
        Process();
    }
}

}  // namespace
}  // namespace vornel::test
