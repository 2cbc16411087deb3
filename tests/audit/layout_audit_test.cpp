// The layout audit over every window of the program on the desktop backend (offscreen): each
// registered window (the built ones, the gallery's stand-ins and every window they open, all
// of which are registered) is loaded as the program loads it, every page of its tabs is shown
// in turn, and every text must show whole (platform/qt/qt_audit.h). The table of findings is
// printed and kept in layout_audit.txt; the test fails while it is not empty.
#include <sys/stat.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <set>

#include "app/gallery/catalogue.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/shell.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "generators/full_screen/full_screen.h"
#include "generators/nav_carousels/nav_windows.h"
#include "platform/qt/qt_audit.h"
#include "platform/qt/qt_test_support.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/skin/skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/input.h"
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

    struct Walked {
        int windows = 0, states = 0, hidden = 0;
    };
    // Loads every registered window in turn (the built ones, the gallery's stand-ins and every
    // window they open, all of which are registered) as the program loads it and runs `look`
    // at each of its states: as it opens, then with each page of every tab shown in turn, the
    // others as they stand.
    Walked WalkEveryWindow(const std::function<void(const ui::WindowRef&)>& look) {
        Walked walked;
        for (const std::string& id : ui::RegisteredWindows()) {
            ui::WindowRef w;
            if (!LoadShown(id, w)) {
                ++walked.hidden;
            } else {
                ++walked.windows;
                auto state = [&] {
                    ++walked.states;
                    Process();
                    look(w);
                };
                state();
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
                        state();
                    }
                    t.Set("CurrentPage", current);
                }
            }
            for (const ui::WindowRef& open : runtime_->LoadedWindows()) runtime_->UnloadWindow(open, true);
            Process();
        }
        return walked;
    }

    TempDataDir data_;
};

TEST_F(LayoutAudit, EveryTextOfEveryWindowShowsWhole) {
    std::vector<std::string> lines;
    std::set<std::string> seen;
    const Walked walked = WalkEveryWindow([&](const ui::WindowRef& w) {
        for (const qt::LayoutFinding& f : qt::AuditWindowLayout(*backend_, w))
            if (seen.insert(f.Describe()).second) lines.push_back(f.Describe());
    });
    // The table goes to the output and to layout_audit.txt in the build tree beside the test
    // program (wherever it is run from), where scripts/test shows it after every run.
    std::ostringstream table;
    table << "layout audit: " << walked.windows << " windows shown, " << walked.states << " page states, "
          << walked.hidden << " hidden windows left out, " << lines.size() << " findings\n";
    for (const std::string& line : lines) table << "  " << line << "\n";
    std::cout << table.str();
    std::ofstream(VORNEL_LAYOUT_AUDIT_FILE) << table.str();
    EXPECT_GT(walked.windows, 150);  // the whole catalogue was walked
    EXPECT_TRUE(lines.empty()) << lines.size() << " texts do not show whole (table above)";
}

// The coverings the forms set up themselves: in the main window the banner over the category
// buttons, the home picture over the home page's browser box and the gallery on the
// background picture that carries it; the video poster's placed element over its video box.
std::vector<qt::IntendedCover> IntendedCovers() {
    std::vector<qt::IntendedCover> covers;
    covers.push_back({std::string(app::kMainWindow), "界面底图", std::string(gallery::kGalleryTab)});
    for (const gallery::CategoryButton& b : gallery::CategoryButtons())
        covers.push_back({std::string(app::kMainWindow), std::string(b.name), std::string(gallery::kBanner)});
    covers.push_back({std::string(app::kMainWindow), std::string(gallery::kHomeBrowser), std::string(gallery::kHomePictureBox)});
    covers.push_back({"HomeVideoPoster", "超文本浏览框1", "透明标签1"});
    return covers;
}

// In every window, with each page of its tabs shown, the mouse reaches every control that
// takes it at the centre of what shows of it, and every tab the model shows is drawn where a
// click picks it.
TEST_F(LayoutAudit, EveryControlTakingInputGetsAClickAtItsCentre) {
    const std::vector<qt::IntendedCover> intended = IntendedCovers();
    std::vector<std::string> lines;
    std::set<std::string> seen;
    const Walked walked = WalkEveryWindow([&](const ui::WindowRef& w) {
        for (const qt::LayoutFinding& f : qt::AuditWindowInput(*backend_, w, intended))
            if (seen.insert(f.Describe()).second) lines.push_back(f.Describe());
    });
    std::cout << "input audit: " << walked.windows << " windows shown, " << walked.states << " page states, "
              << lines.size() << " findings\n";
    for (const std::string& line : lines) std::cout << "  " << line << "\n";
    EXPECT_GT(walked.windows, 150);
    EXPECT_TRUE(lines.empty()) << lines.size() << " controls the mouse does not reach (table above)";
}

// Every window whose count combo shows pages: each choice a user makes in the combo leaves
// exactly the first n tabs drawn and clickable (n the count the choice stands for).
TEST_F(LayoutAudit, EveryCountChoiceShowsItsTabs) {
    int counted = 0;
    for (const std::string& id : ui::RegisteredWindows()) {
        const std::shared_ptr<const GeneratorProfile> profile = RegisteredFamilyProfile(id);
        if (!profile) continue;
        for (const CountRows& count : profile->countRows) {
            if (count.pageControl.empty()) continue;
            SCOPED_TRACE(id);
            ++counted;
            ui::WindowRef w;
            ASSERT_TRUE(LoadShown(id, w));
            const ui::ControlRef combo = w[count.combo];
            const ui::ControlRef pages = w[count.pageControl];
            const int total = pages.PageCount();
            // From the choice the window opens with one step at a time up to the last, down to
            // the first and up again: every choice shows or hides some pages.
            const int opening = combo.CurrentItem(), last = combo.ItemCount() - 1;
            std::vector<int> choices;
            for (int item = opening + 1; item <= last; ++item) choices.push_back(item);
            for (int item = last - 1; item >= 0; --item) choices.push_back(item);
            for (int item = 1; item <= last; ++item) choices.push_back(item);
            for (int item : choices) {
                ui::input::ChooseItem(combo, item);
                Process();
                const int n = item + count.base;
                if (n < 1 || n > total) continue;
                std::vector<int> expected;
                for (int k = 0; k < n; ++k) expected.push_back(k);
                EXPECT_EQ(qt::DrawnTabs(*backend_, pages), expected) << "choice " << item << " (" << n << " pages)";
            }
            for (const ui::WindowRef& open : runtime_->LoadedWindows()) runtime_->UnloadWindow(open, true);
            Process();
        }
    }
    EXPECT_GE(counted, 3);  // the card carousel's three editions at least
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


// The guide prompt at start, the main window's size, lies exactly over the main window that
// the screen had centred (its own form place would stand it partly off this screen).
TEST_F(LayoutAudit, TheGuidePromptOpensExactlyOverTheMainWindow) {
    WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("0"));
    QRect prompt, main;
    ui::WindowRef promptRef;
    QTimer watch;
    int polls = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        promptRef = ui::FindWindow(app::kGuidePromptWindow);
        if (!promptRef.IsCreated() || !Top(promptRef) || !Top(promptRef)->isVisible()) {
            if (++polls > 300) watch.stop();
            return;
        }
        watch.stop();
        prompt = Top(promptRef)->frameGeometry();
        main = Top(ui::FindWindow(app::kMainWindow))->frameGeometry();
        EXPECT_EQ(promptRef.Self().Left(), prompt.left());
        EXPECT_EQ(promptRef.Self().Top(), prompt.top());
        ui::input::Click(promptRef["透明标签2"], 10, 10);  // "暂不观看"
    });
    watch.start(20);
    ASSERT_TRUE(app::LaunchProgram());  // returns once the prompt is answered
    ASSERT_FALSE(prompt.isEmpty()) << "the prompt never showed";
    EXPECT_EQ(prompt, main) << "prompt at " << prompt.x() << "," << prompt.y() << ", main window at " << main.x() << ","
                            << main.y();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(main));
    app::FreeGlobals();
}

}  // namespace
}  // namespace vornel::test
