// The main window's two animated pictures (the icon beside the online counter and the
// donation link's picture) and the loading splash play on the desktop backend: what each
// picture box shows changes as time passes.
#include <QBuffer>
#include <QImageReader>

#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "app/shell.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/qt_widgets.h"
#include "platform/ui/resources.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

// Checks animated GIFs at two levels. One test decodes the embedded resources directly with
// QImageReader, without launching the program, and compares size, looping, frame count and delay
// with a table. The other, built on this fixture, launches the program, loads the splash beside
// the main window and polls the picture widgets until their current image has changed twice.
class AnimatedPicturesTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        SetSettingForTests("MakerServerAddress", std::nullopt);
        // With "0" here the launch would put up the guide prompt and not return until it was
        // answered.
        WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
        app::FreeGlobals();
        app::RegisterProgramWindows();
    }
    void TearDown() override {
        QtTest::TearDown();
        app::FreeGlobals();
    }
    TempDataDir dir;
};

struct Animation {
    const char* resource;
    QSize size;
    int frames;
    int delayMs;
};

TEST(AnimatedPictureFiles, RepeatForEverWithTheirFramesAndDelays) {
    const Animation animations[] = {
        {"pictures/app/main_online.gif", {24, 24}, 12, 100},
        {"pictures/app/main_donate.gif", {144, 35}, 12, 100},
        {"pictures/app/splash.gif", {453, 259}, 12, 80},
    };
    for (const Animation& a : animations) {
        SCOPED_TRACE(a.resource);
        const Bytes* gif = ui::FindResource(a.resource);
        ASSERT_NE(gif, nullptr);
        // QBuffer only points at this array, so it has to outlive the reader.
        QByteArray bytes(gif->data(), static_cast<qsizetype>(gif->size()));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "gif");
        ASSERT_TRUE(reader.supportsAnimation());
        EXPECT_EQ(reader.size(), a.size);
        // Qt reports endless repetition as -1; 0 would mean the animation plays once.
        EXPECT_EQ(reader.loopCount(), -1);
        std::vector<QImage> frames;
        // A null image marks either the end or a frame that failed to decode, so a damaged file
        // shows up below as a short count.
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
            EXPECT_EQ(reader.nextImageDelay(), a.delayMs);
            frames.push_back(frame);
        }
        ASSERT_EQ(static_cast<int>(frames.size()), a.frames);
        // Compares neighbours only: 12 frames give 11 comparisons, and the wrap from last to first
        // is not checked.
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NE(frames[i], frames[i - 1]) << i;
    }
}

TEST_F(AnimatedPicturesTest, TheTwoIconsAndTheSplashAdvanceTheirFramesOverTime) {
    ASSERT_TRUE(app::LaunchProgram());
    const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
    const ui::WindowRef splash = ui::LoadWindow(app::kLoadingSplash, false);
    ASSERT_TRUE(main.IsCreated());
    ASSERT_TRUE(splash.IsCreated());
    const ui::ControlRef boxes[] = {main["图片框2"], main["图片框3"], splash["图片框1"]};
    for (const ui::ControlRef& box : boxes) {
        SCOPED_TRACE(box.name());
        auto* widget = As<qt::PictureWidget>(box);
        ASSERT_NE(widget, nullptr);
        // Three different pictures seen one after another within two seconds: it plays.
        std::vector<QImage> seen{widget->picture().current()};
        ASSERT_FALSE(seen.front().isNull());
        // Waiting stops at the third picture; at 100 ms a frame that takes roughly 200 ms, so the
        // limit leaves ample slack for a slow machine.
        for (int waited = 0; waited < 2000 && seen.size() < 3; waited += 20) {
            QTest::qWait(20);
            const QImage now = widget->picture().current();
            if (now != seen.back()) seen.push_back(now);
        }
        EXPECT_GE(seen.size(), 3u);
        EXPECT_EQ(seen.front().size(), QSize(box.Width(), box.Height()));
    }
}

}  // namespace
}  // namespace vornel::test
