// The demonstration window through the Qt backend: real widgets, real clicks and keys.
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <set>

#include "platform/ui/demo_window.h"
#include "qt_test_support.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

// Sends simulated clicks, keys and input-method text to real Qt widgets and checks both ends: what
// the widget holds, and what the program reads from the matching control. A test loads a window
// with Show, finds the widget behind a control through WidgetOf or As, acts on one end and
// compares the other. Some tests use the demonstration window; others register a probe window,
// which has to be done before Show, and follow the order of its events in an EventLog or set it up
// from its Created event.
class QtDemoTest : public QtTest {
protected:
    void SetUp() override {
        // Creates the application, the backend and the runtime; Show and WidgetOf go through that
        // backend.
        QtTest::SetUp();
        RegisterDemoWindows();
    }
    // As a fixture member it is constructed before SetUp and destroyed after TearDown has unloaded
    // the windows.
    TempDataDir dir;
};

TEST_F(QtDemoTest, TheWindowStandsWhereItsFormPutsIt) {
    ui::WindowRef w = Show("DemoWindow");
    QWidget* top = Top(w);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle().toStdString(), "【Vornel】演示窗口");
    EXPECT_EQ(top->pos(), QPoint(100, 80));  // the frame's place
    // pos() includes the window frame and size() leaves it out, so these two checks measure
    // different rectangles.
    EXPECT_EQ(top->size(), QSize(520, 420));
    QWidget* button = WidgetOf(w["按钮1"]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(376, 36, 120, 20));
    EXPECT_EQ(As<QPushButton>(w["按钮1"])->text().toStdString(), "生成并复制");
    EXPECT_FALSE(WidgetOf(w["编辑框3"])->isVisible());  // "visible": false
    EXPECT_EQ(As<QLineEdit>(w["编辑框1"])->text().toStdString(), "https://img.example.com/sample.jpg");
    EXPECT_EQ(WidgetOf(w["时钟1"]), nullptr);  // a timer has no widget
}

TEST_F(QtDemoTest, AClickOnTheRealButtonGeneratesToTheSystemClipboard) {
    ui::WindowRef w = Show("DemoWindow");
    // Known old text first, so the check below can pass only if the click replaces it.
    QGuiApplication::clipboard()->setText(QStringLiteral("旧的"));
    QTest::mouseClick(As<QPushButton>(w["按钮1"]), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "<div class=\"J_TWidget\">\r\n<img src=\"https://img.example.com/sample.jpg\"/>\r\n</div>");
}

TEST_F(QtDemoTest, AClickRaisesPressReleaseAndClickedAndASwallowedPressNothingMore) {
    EventLog log;
    // Captured by reference, so the same handlers serve both halves of the test.
    bool swallow = false;
    RegisterTestWindow("QtProbe", [&](TestHandler& h) {
        h.On("按钮1", ui::Ev::LeftButtonDown, [&](const ui::Event& e) {
            log.Add("down@" + std::to_string(e.x) + "," + std::to_string(e.y));
            // True lets the press go on to the button. False ends it here, and the release that
            // follows then raises neither up nor clicked.
            return !swallow;
        });
        h.On("按钮1", ui::Ev::LeftButtonUp, [&] { log.Add("up"); });
        h.On("按钮1", ui::Ev::Clicked, [&] { log.Add("clicked"); });
    });
    ui::WindowRef w = Show("QtProbe");
    auto* button = As<QPushButton>(w["按钮1"]);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(7, 5));
    EXPECT_EQ(log.Joined(), "down@7,5 up clicked");
    log.entries.clear();
    swallow = true;
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(7, 5));
    EXPECT_EQ(log.Joined(), "down@7,5");
    // Had the press reached the button but not its release, the button would stay down.
    EXPECT_FALSE(button->isDown());
}

TEST_F(QtDemoTest, TypingIntoTheRealEditBoxRaisesChangedPerKeystroke) {
    EventLog log;
    RegisterTestWindow("QtProbe", [&](TestHandler& h) {
        h.On("编辑框2", ui::Ev::KeyDown, [&](const ui::Event& e) {
            log.Add("down" + std::to_string(e.key) + "/" + std::to_string(e.state));
            // The handler sees key codes, not characters: a typed lower-case a arrives as 65, the
            // code of A.
            return e.key != 'X';  // X is swallowed
        });
        h.On("编辑框2", ui::Ev::KeyUp, [&](const ui::Event& e) { log.Add("up" + std::to_string(e.key)); });
        // The text is read while Changed is being raised, so the log also shows that the control
        // already holds the new character before the key goes up.
        h.On("编辑框2", ui::Ev::Changed, [&h, &log] { log.Add("changed:" + h.Field("编辑框2").ToUtf8()); });
    });
    ui::WindowRef w = Show("QtProbe");
    auto* edit = As<QLineEdit>(w["编辑框2"]);
    QTest::keyClicks(edit, "a");
    // With a modifier, QTest presses and releases Shift around the key. Shift's own press already
    // carries state 2, which gives down16/2, down66/2, then up66 and up16.
    QTest::keyClick(edit, 'B', Qt::ShiftModifier);
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(log.Joined(),
              "down65/0 changed:a up65 down16/2 down66/2 changed:aB up66 up16 down49/0 changed:aB1 up49");
    EXPECT_EQ(w["编辑框2"].Text(), Text("aB1"));
    log.entries.clear();
    QTest::keyClicks(edit, "X");
    // No changed stands between the two: swallowing the press keeps the character out, but the
    // release is still reported.
    EXPECT_EQ(log.Joined(), "down88/0 up88");
    EXPECT_EQ(edit->text().toStdString(), "aB1");
    EXPECT_EQ(w["编辑框2"].Text(), Text("aB1"));
    // Ctrl (17) then A with the Ctrl state; Backspace edits like any key.
    log.entries.clear();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A has selected the whole text without raising a change, so one Backspace removes all of
    // aB1 and the log shows changed: with nothing after it.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(log.Joined(), "down17/1 down65/1 up65 up17 down8/0 changed: up8");
    EXPECT_EQ(w["编辑框2"].Text(), Text());
}

TEST_F(QtDemoTest, AnInputMethodsChineseTextArrivesAsProgramText) {
    ui::WindowRef w = Show("DemoWindow");
    auto* edit = As<QLineEdit>(w["编辑框2"]);
    edit->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("中文"));
    QCoreApplication::sendEvent(edit, &commit);
    EXPECT_EQ(w["编辑框2"].Text(), T("中文"));
    // The caret stands after two characters of two bytes each; QLineEdit itself would count 2.
    EXPECT_EQ(w["编辑框2"].SelectionStart(), 4);  // bytes
}

TEST_F(QtDemoTest, ProgramWritesShowInTheWidgetsWithTheCaretInBytes) {
    ui::WindowRef w = Show("DemoWindow");
    auto* edit = As<QLineEdit>(w["编辑框2"]);
    w["编辑框2"].SetText(T("图片ab"));
    EXPECT_EQ(edit->text().toStdString(), "图片ab");
    // QLineEdit::setText alone leaves the caret at the end, here 4, so the backend has to bring it
    // back.
    EXPECT_EQ(edit->cursorPosition(), 0);  // a text the program writes shows from its start
    w["编辑框2"].SelectAll();
    EXPECT_EQ(edit->selectedText().toStdString(), "图片ab");
    // The user's selection goes back as bytes.
    edit->setSelection(1, 2);
    // The selection is 片a. One two-byte character stands before it, so it starts at 2, and its
    // length is 2 + 1 = 3.
    EXPECT_EQ(w["编辑框2"].SelectionStart(), 2);
    EXPECT_EQ(w["编辑框2"].SelectionLength(), 3);
}

TEST_F(QtDemoTest, EveryKeystrokeStartsTheProbeWhoseResultReachesTheWidget) {
    ui::WindowRef w = Show("DemoWindow");
    auto* edit = As<QLineEdit>(w["编辑框1"]);
    // The caret of a text written by the program starts at 0, so without End the x would go in
    // front of the address.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "x");
    auto* result = As<QLineEdit>(w["编辑框2"]);
    // The result comes from a worker, so the loop has to run until it shows; after ten seconds
    // this gives up and returns false.
    EXPECT_TRUE(RunUntil([&] { return result->text() == QStringLiteral("35"); }));
    EXPECT_TRUE(runtime_->JoinWorkers(10000));
    EXPECT_EQ(w["编辑框2"].Text(), Text("35"));
}

TEST_F(QtDemoTest, ADoubleClickOnTheFieldEmptiesIt) {
    ui::WindowRef w = Show("DemoWindow");
    auto* edit = As<QLineEdit>(w["编辑框1"]);
    // By itself QLineEdit answers a double click by selecting a word, so an emptied field shows
    // that the program handled it.
    QTest::mouseDClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(w["编辑框1"].Text(), Text());
}

TEST_F(QtDemoTest, PropertyWritesMoveResizeHideAndRetitle) {
    ui::WindowRef w = Show("DemoWindow");
    // Fetched once and kept, so the checks below also require the writes to act on this widget and
    // not on a replacement.
    QWidget* button = WidgetOf(w["按钮1"]);
    w["按钮1"].Move(10, 20, 90, 25);
    EXPECT_EQ(button->geometry(), QRect(10, 20, 90, 25));
    w["按钮1"].SetVisible(false);
    EXPECT_FALSE(button->isVisible());
    w["按钮1"].SetVisible(true);
    EXPECT_TRUE(button->isVisible());
    w["按钮1"].SetEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    w["按钮1"].SetText(T("复制"));
    EXPECT_EQ(As<QPushButton>(w["按钮1"])->text().toStdString(), "复制");
    w["编辑框3"].SetVisible(true);
    EXPECT_TRUE(WidgetOf(w["编辑框3"])->isVisible());
    QWidget* top = Top(w);
    w.Self().Move(300, 200, 600, 400);
    EXPECT_EQ(top->pos(), QPoint(300, 200));
    EXPECT_EQ(top->size(), QSize(600, 400));
    w.Self().SetText(T("新标题"));
    EXPECT_EQ(top->windowTitle().toStdString(), "新标题");
    w.Self().SetVisible(false);
    EXPECT_FALSE(top->isVisible());
    EXPECT_TRUE(w.IsCreated());  // hidden, still loaded
}

// Counts the pixels darker than middle grey. It suits dark text on a light ground: faint
// anti-aliased edges are left out, and an empty image gives 0.
int Ink(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

// How a caption of this label's size and font comes out.
QImage Rendered(const QLabel& like, const QString& text) {
    QLabel scratch;
    scratch.setFont(like.font());
    scratch.setAlignment(like.alignment());
    scratch.setPalette(like.palette());
    // Images of different sizes compare unequal, so without a common size the comparisons would
    // say nothing about the glyphs.
    scratch.resize(like.size());
    scratch.setText(text);
    // grab() draws a widget that was never shown, so the scratch label needs no window on the
    // screen.
    return scratch.grab().toImage();
}

TEST_F(QtDemoTest, ChineseCaptionsAreDrawnAsCharactersNotBoxes) {
    ui::WindowRef w = Show("DemoWindow");
    auto* label = As<QLabel>(w["透明标签1"]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), "图片链接：");
    // QFontInfo names the font really in use after matching; the label's own font would only
    // repeat the family asked for.
    EXPECT_EQ(QFontInfo(label->font()).family().toStdString(), "Noto Sans Mono CJK SC");
    EXPECT_TRUE(label->fontMetrics().inFontUcs4(0x56FE));  // 图

    // The label inside the window's picture carries ink.
    const QImage window = Top(w)->grab().toImage();
    // geometry() is in the parent's coordinates, so this cuts the right piece only while that
    // parent starts at the window's top left corner.
    const QImage area = window.copy(label->geometry());
    std::set<QRgb> colours;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) colours.insert(area.pixel(x, y));
    // A flat fill has a single colour; the smoothed edges of glyphs add shades between ink and
    // ground.
    EXPECT_GT(colours.size(), 4u);
    EXPECT_GT(Ink(area), 40);

    // Drawn glyphs differ from character to character; boxes for missing glyphs would not.
    const QImage caption = Rendered(*label, QStringLiteral("图片链接："));
    EXPECT_GT(Ink(caption), 40);
    // The same five characters in another order: were each drawn as the same box, both pictures
    // would be equal.
    EXPECT_NE(caption, Rendered(*label, QStringLiteral("链接图片：")));
    EXPECT_NE(caption, Rendered(*label, QString(5, QChar(0xFFFD))));
    EXPECT_NE(caption, Rendered(*label, QString(5, QChar(0x25A1))));  // □
}

TEST_F(QtDemoTest, TheRegionPropertyMasksTheWindow) {
    ui::WindowRef w = Show("DemoWindow");
    QWidget* top = Top(w);
    auto shows = [&](int x, int y) {
        QImage canvas(top->size(), QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        // render() keeps to the widget's mask unless IgnoreMask is given, so masked-out places
        // stay magenta.
        top->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.end();
        return canvas.pixel(x, y) != QColor(Qt::magenta).rgb();
    };
    w.Self().Set("Region", T("0,0,100,50;0,50,50,50"));
    // Each group is left, top, width, height. The point (25,75) lies in the second rectangle;
    // (75,75) is below the first and right of the second, so it is not drawn.
    EXPECT_EQ(top->mask(), QRegion(0, 0, 100, 50) + QRegion(0, 50, 50, 50));
    EXPECT_TRUE(shows(10, 10));
    EXPECT_TRUE(shows(25, 75));
    EXPECT_FALSE(shows(75, 75));
    EXPECT_FALSE(shows(300, 300));

    w.Self().Set("Region", T("none"));
    // To Qt an empty mask means no mask at all, so a window with nothing showing needs a region
    // that is not empty but lies wholly outside its rectangle.
    EXPECT_FALSE(top->mask().isEmpty());
    EXPECT_TRUE(top->mask().intersected(top->rect()).isEmpty());
    EXPECT_FALSE(shows(10, 10));

    w.Self().Set("Region", Text());
    EXPECT_TRUE(top->mask().isEmpty());  // no mask
    EXPECT_TRUE(shows(10, 10));
    EXPECT_TRUE(shows(300, 300));
}

TEST_F(QtDemoTest, TheRegionIsInPlaceBeforeTheWindowFirstShows) {
    RegisterTestWindow("QtProbe", [](TestHandler& h) {
        h.OnWindow(ui::Ev::Created, [&h] { h.Ctl("").Set("Region", T("none")); });
    });
    ui::WindowRef w = Show("QtProbe");
    // isVisible() tells whether the window is shown, not whether its mask leaves a pixel of it, so
    // both checks can hold together.
    EXPECT_TRUE(Top(w)->isVisible());
    EXPECT_TRUE(Top(w)->mask().intersected(Top(w)->rect()).isEmpty());
}

}  // namespace
}  // namespace vornel::test
