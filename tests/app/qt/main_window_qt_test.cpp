// The main window on the desktop backend: it comes onto the screen through its reveal while
// its start sequence runs, not after it; a drag of its background moves it, a click does not.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include "app/globals.h"
#include "app/program.h"
#include "app/shell.h"
#include "app/update/update_windows.h"
#include "platform/qt/qt_screen.h"
#include "platform/ui/form.h"
#include "platform/qt/qt_test_support.h"
#include "platform/qt/qt_view.h"
#include "platform/sys/sys.h"
#include "platform/ui/input.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

// Watches the paints of the main window's top-level widget (found by its title, since the
// widget is made inside the load that is being watched).
class PaintWatch : public QObject {
public:
    bool startReturned = false;
    int paintsDuringStart = 0;
    bool visibleAtFirstPaint = false;
    QRegion maskAtGrab;
    QImage grab;  // the window as the screen shows it, magenta where the mask hides it

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() != QEvent::Paint || !w || !w->isWindow() || w->windowTitle() != QStringLiteral("Vornel") ||
            startReturned)
            return false;
        if (paintsDuringStart++ == 0) visibleAtFirstPaint = w->isVisible();
        if (!grabQueued_ && Partial(w)) {
            // Taken from the loop, outside this paint.
            grabQueued_ = true;
            QPointer<QWidget> top = w;
            QTimer::singleShot(0, this, [this, top] {
                if (!top || !Partial(top)) return;
                maskAtGrab = top->mask();
                QImage canvas(top->size(), QImage::Format_RGB32);
                canvas.fill(Qt::magenta);
                QPainter painter(&canvas);
                top->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
                painter.end();
                grab = canvas;
            });
        }
        return false;
    }

private:
    static bool Partial(QWidget* w) {
        const QRegion shown = w->mask().intersected(w->rect());
        return !w->mask().isEmpty() && !shown.isEmpty() && shown != QRegion(w->rect());
    }
    bool grabQueued_ = false;
};

class MainWindowQtTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        SetSettingForTests("MakerServerAddress", std::nullopt);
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

TEST_F(MainWindowQtTest, TheWindowIsOnTheScreenAndPaintedBeforeItsCreatedHandlerReturns) {
    PaintWatch watch;
    QtApp().installEventFilter(&watch);
    ASSERT_TRUE(app::LaunchProgram());  // returns when the Created handler has
    watch.startReturned = true;
    QtApp().removeEventFilter(&watch);

    const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
    ASSERT_TRUE(main.IsCreated());
    QWidget* top = Top(main);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isVisible());
    EXPECT_GT(watch.paintsDuringStart, 0) << "the reveal played on a window that was not on the screen";
    EXPECT_TRUE(watch.visibleAtFirstPaint);

    // During the reveal (style 2, from the top edge down) the screen showed a band at the top
    // and nothing below it.
    ASSERT_FALSE(watch.grab.isNull()) << "no frame of the reveal was seen with a partial region";
    const QRect band = watch.maskAtGrab.boundingRect();
    EXPECT_EQ(band.top(), 0);
    EXPECT_GT(band.height(), 0);
    EXPECT_LT(band.height(), top->height());
    const QRgb hidden = QColor(Qt::magenta).rgb();
    const int x = top->width() / 2;
    EXPECT_NE(watch.grab.pixel(x, 0), hidden);
    EXPECT_NE(watch.grab.pixel(x, band.bottom()), hidden);
    EXPECT_EQ(watch.grab.pixel(x, band.bottom() + 1), hidden);
    EXPECT_EQ(watch.grab.pixel(x, top->height() - 1), hidden);

    // The reveal's end leaves the whole window shown.
    EXPECT_TRUE(top->mask().isEmpty());
}

// The guide prompt at start shows, under its shade, the main window as it is drawn (its
// gallery, banner and captions), not the bare background picture.
TEST_F(MainWindowQtTest, TheGuidePromptShowsTheMainWindowAsItIsDrawnUnderItsShade) {
    WriteIniValue(app::ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("0"));
    QImage behind, drawn;
    Bytes background;
    QTimer watch;
    int polls = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const ui::WindowRef prompt = ui::FindWindow(app::kGuidePromptWindow);
        if (!prompt.IsCreated() || !Top(prompt) || !Top(prompt)->isVisible()) {
            if (++polls > 200) watch.stop();
            return;
        }
        watch.stop();
        const Bytes shown = prompt["主窗口画面"].PictureBytes();
        behind = QImage::fromData(reinterpret_cast<const uchar*>(shown.data()), static_cast<int>(shown.size()));
        drawn = Top(ui::FindWindow(app::kMainWindow))->grab().toImage();
        background = ui::FindWindow(app::kMainWindow)["界面底图"].PictureBytes();
        ASSERT_TRUE(ui::input::Click(prompt["透明标签2"], 10, 10));  // "暂不观看"
    });
    watch.start(20);
    ASSERT_TRUE(app::LaunchProgram());  // returns once the prompt is answered
    ASSERT_FALSE(behind.isNull()) << "the prompt never showed or holds no picture";
    EXPECT_EQ(behind.size(), drawn.size());
    EXPECT_EQ(behind.size(), QSize(900, 600));
    // The gallery's home picture and a navigation entry as the window draws them.
    for (const QPoint at : {QPoint(500, 300), QPoint(80, 150)})
        EXPECT_EQ(behind.pixel(at), drawn.pixel(at)) << at.x() << "," << at.y();
    const QImage bare = QImage::fromData(reinterpret_cast<const uchar*>(background.data()), static_cast<int>(background.size()));
    EXPECT_NE(behind.pixel(80, 150), bare.pixel(80, 150));
}

// A window system as some X window managers are: a move it is asked for follows the pointer
// until the next press, whether the button that began it is still held or not (a release
// that came before the manager took the move is never seen).
class LateWindowSystem : public QObject {
public:
    int asked = 0;
    QPoint pressAt;  // where the gesture's press is, on the screen

    explicit LateWindowSystem(QWidget* top) : top_(top) {
        QtApp().installEventFilter(this);
        qt::SetSystemMoveForTests([this](QWindow* window) {
            ++asked;
            if (window != top_->windowHandle()) return false;
            following_ = true;
            start_ = top_->pos();
            return true;
        });
    }
    ~LateWindowSystem() override {
        qt::SetSystemMoveForTests(nullptr);
        QtApp().removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) following_ = false;
        if (e->type() == QEvent::MouseMove && following_ && top_)
            top_->move(start_ + static_cast<QMouseEvent*>(e)->globalPosition().toPoint() - pressAt);
        return false;
    }

private:
    QPointer<QWidget> top_;
    bool following_ = false;
    QPoint start_;
};

// A press and release on the window's background, with the moves between them, moves the
// window by the pointer's motion only once it is a drag, and the release ends the move: the
// pointer that goes on with no button held leaves the window where it is.
TEST_F(MainWindowQtTest, TheBackgroundMovesTheWindowByADragAndNotByAClick) {
    ASSERT_TRUE(app::LaunchProgram());
    const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
    ASSERT_TRUE(main.IsCreated());
    QWidget* top = Top(main);
    QWidget* background = WidgetOf(main["界面底图"]);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(background, nullptr);
    LateWindowSystem system(top);
    const struct {
        const char* gesture;
        std::vector<QPoint> held;  // the pointer's places from the press with the button held
        QPoint moved;
    } cases[] = {
        {"a click", {}, {0, 0}},
        {"a tap that trembles", {{2, 1}, {3, 2}}, {0, 0}},
        {"a drag", {{6, 4}, {40, 25}, {60, 45}}, {60, 45}},
        {"a drag back", {{-30, 0}, {-120, -70}}, {-120, -70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        const QPoint before = top->pos();
        const QPoint placed(main.Self().Left(), main.Self().Top());
        const QPoint inside(450, 15);  // a blank of the background, above the banner
        system.pressAt = background->mapToGlobal(inside);
        const auto send = [&](QEvent::Type type, QPoint by, Qt::MouseButton button, Qt::MouseButtons held) {
            const QPoint global = system.pressAt + by;
            QMouseEvent e(type, QPointF(background->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(background, &e);
        };
        send(QEvent::MouseButtonPress, {}, Qt::LeftButton, Qt::LeftButton);
        for (const QPoint& p : c.held) send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        const QPoint last = c.held.empty() ? QPoint() : c.held.back();
        send(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
        for (const QPoint p : {last + QPoint(80, 30), last + QPoint(150, 90)})
            send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        Process();
        const auto text = [](QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
        EXPECT_EQ(text(top->pos()), text(before + c.moved));
        EXPECT_EQ(text(QPoint(main.Self().Left(), main.Self().Top())), text(placed + c.moved));
    }
    EXPECT_EQ(system.asked, 0) << "the window system was handed a move it may take after the release";
}

// The drop-down menu closes when it loses activation, which the message of an empty address
// takes from it: the message stays on the screen until it is answered all the same.
TEST_F(MainWindowQtTest, TheMessageOfAnEmptyAddressFromTheMenuStaysUntilAnswered) {
    SetSettingForTests("SupportChatLink", Text());
    ASSERT_TRUE(app::LaunchProgram());
    const ui::WindowRef menu = ui::LoadWindow(app::kSettingsMenu);
    ASSERT_TRUE(menu.IsCreated());
    QWidget* top = Top(menu);
    ASSERT_NE(top, nullptr);
    top->activateWindow();
    Process();
    QString shownText;
    bool shownLater = false;
    // Watches for the box; once it shows, looks again 300 ms later (the menu's close has been
    // handled by then) and answers it. A box that never shows or went away fails.
    QTimer watch;
    int polls = 0;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (++polls > 100) watch.stop();
            return;
        }
        watch.stop();
        QTimer::singleShot(300, [&, box = QPointer<QMessageBox>(box)] {
            if (!box) return;
            shownLater = box->isVisible();
            shownText = box->text();
            box->accept();
        });
    });
    watch.start(30);
    QTimer::singleShot(6000, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    EXPECT_TRUE(ui::input::Click(menu["图形按钮3"]));
    EXPECT_TRUE(shownLater);
    EXPECT_TRUE(shownText.contains(QStringLiteral("SupportChatLink"))) << shownText.toStdString();
    SetSettingForTests("SupportChatLink", std::nullopt);
}

// The top-left corner a form gives its window.
QPoint FormPlace(const std::string& id) {
    ui::Form form;
    if (!ui::LoadForm(id, form)) return {QPoint(-1, -1)};
    return {static_cast<int>(form.window.Raw("Left").AsInt()), static_cast<int>(form.window.Raw("Top").AsInt())};
}

// The exit question and an update window are dialogs of the main window wherever it stands
// and whatever window was opened last: each opens at its form's offset from the main window
// (fitted to the screen where that would take it past an edge), transient for the main window.
TEST_F(MainWindowQtTest, ItsDialogsOpenAtTheirFormsOffsetFromItOnTheScreenAndBelongToIt) {
    ASSERT_TRUE(app::LaunchProgram());
    const ui::WindowRef main = ui::FindWindow(app::kMainWindow);
    QWidget* top = Top(main);
    ASSERT_NE(top, nullptr);
    // A tool window opened after it.
    const ui::WindowRef tool = ui::LoadWindow("TaobaoItemCollector");
    ASSERT_TRUE(tool.IsCreated());
    const QRect area = qt::AvailableAreaFor(top->frameGeometry());
    ASSERT_FALSE(area.isEmpty());
    const struct {
        std::string id;
        std::function<void()> open;
    } dialogs[] = {
        {std::string(app::kExitConfirmWindow), [&] { EXPECT_TRUE(ui::input::Click(main["关闭"])); }},
        {std::string(app::kSystemUpdateWindow),
         [] { update::OpenUpdateWindow(app::kSystemUpdateWindow, {Text("9.9.9"), Text("notes"), Text("https://127.0.0.1:1/u.zip")}); }},
    };
    for (const bool pastTheRight : {false, true}) {
        // The main window at the screen's left edge, or standing out past its right edge.
        const QPoint at = pastTheRight ? QPoint(area.right() - 400, area.top() + 20) : area.topLeft();
        main.Self().SetLeft(at.x());
        main.Self().SetTop(at.y());
        Process();
        ASSERT_EQ(top->pos(), at);
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.id + (pastTheRight ? ", main window past the right edge" : ", main window at the left edge"));
            QRect frame;
            QPoint pos;
            bool transientForMain = false, shown = false;
            QTimer::singleShot(300, [&] {
                const ui::WindowRef w = ui::FindWindow(d.id);
                QWidget* dialog = Top(w);
                if (!dialog) return;
                shown = dialog->isVisible();
                pos = dialog->pos();
                frame = dialog->frameGeometry();
                transientForMain = dialog->windowHandle() && dialog->windowHandle()->transientParent() == top->windowHandle();
                ui::UnloadWindow(w);
            });
            d.open();
            ASSERT_TRUE(shown);
            EXPECT_FALSE(ui::IsCreated(d.id));
            EXPECT_TRUE(transientForMain);
            EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
            const QPoint offset = FormPlace(d.id) - FormPlace(std::string(app::kMainWindow));
            EXPECT_EQ(pos.y(), at.y() + offset.y());
            if (pastTheRight) {
                EXPECT_EQ(frame.right(), area.right());
            } else {
                EXPECT_EQ(pos.x(), at.x() + offset.x());
            }
        }
    }
}

}  // namespace
}  // namespace vornel::test
