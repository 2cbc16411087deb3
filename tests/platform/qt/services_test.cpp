// The system services of the Qt backend: clipboard, shell, message boxes, file dialogs, tray,
// balloon tips, pop-up menus, cursor and screen, and the loop under the runtime.
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include <filesystem>
#include <fstream>

#include "platform/qt/qt_widgets.h"
#include "platform/ui/demo_window.h"
#include "qt_test_support.h"
#include "support/temp_dir.h"

namespace vornel::test {

// Receives the addresses QDesktopServices would hand to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, because the test reads the entries by index.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler, so it must stay
    // a slot of that name taking a single QUrl.
    void open(const QUrl& url) { urls << url; }
};

namespace {

class QtServicesTest : public QtTest {
protected:
    // The base fixture is set up first. The demo windows are then registered, which is what lets
    // the tests show "DemoWindow" by name.
    void SetUp() override {
        QtTest::SetUp();
        RegisterDemoWindows();
    }
    // Runs `act` on the next modal dialog of type D as soon as it shows.
    template <class D>
    void WhenDialog(std::function<void(D*)> act) {
        // A modal call blocks its caller, so this has to be armed before the call that opens the
        // dialog. The timer then fires inside the dialog's own event loop, and `act` runs while
        // the test is still waiting in that call.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, act] {
            // The cast gives null when no modal dialog is up or when it is of another class. In
            // both cases the timer simply tries again 5 ms later.
            if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                // Stopped before `act`, which may itself run events and would otherwise be entered
                // a second time. The timer is in the middle of its own signal here, so it is
                // deleted later rather than at once.
                poll->stop();
                poll->deleteLater();
                act(d);
            }
        });
        poll->start();
    }
    TempDataDir dir;
};

TEST_F(QtServicesTest, TheClipboardSpeaksUnicodeAndTheProgramGbk) {
    EXPECT_TRUE(ui::SetClipboardText(T("中文 text")));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "中文 text");
    // The way back: text put there by another program through Qt must read as the same Text that
    // T() makes of those characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("别的程序"));
    EXPECT_EQ(ui::GetClipboardText(), T("别的程序"));
}

TEST_F(QtServicesTest, ShellOpenHandsTheCheckedAddressToTheDesktop) {
    UrlRecorder recorder;
    // Handlers are registered per scheme for the whole process. Both are taken off again before
    // the ASSERT below, which may leave the test early, and before `recorder` goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    EXPECT_TRUE(ui::OpenUrl(T("https://shop.example.com/店铺?q=a b")));
    const std::filesystem::path page = NativePath(GetProgramDirectory()) / "预览.html";
    { std::ofstream(page) << "<html></html>"; }
    // The program passes its own form of path with a backslash, while the desktop must receive the
    // native path of the file just written. The last check compares the two.
    EXPECT_TRUE(ui::ShellOpen(GetProgramDirectory() + T("\\预览.html")));
    EXPECT_FALSE(ui::OpenUrl(T("javascript:alert(1)")));
    EXPECT_FALSE(ui::ShellOpen(T("C:\\没有这个文件.exe")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // One entry for each accepted call, so the refused file path has added none. This is an ASSERT
    // because the lines below index both entries.
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0].toEncoded().toStdString(), "https://shop.example.com/%E5%BA%97%E9%93%BA?q=a%20b");
    EXPECT_EQ(recorder.urls[1].toLocalFile().toStdString(), page.string());
}

TEST_F(QtServicesTest, MessageBoxesShowTheButtonsOfTheirFlags) {
    struct Case {
        int flags;
        // Compared without regard to order: the dialog's layout decides where each button goes, so
        // both lists are sorted first.
        std::vector<std::string> buttons;
        std::string defaultButton;
        std::string press;  // the button the user presses
        int answer;
    };
    // In every row but the first the pressed button is not the default one, so a box that merely
    // answered with its default would fail. With kMbYesNoCancel and kMbDefaultButton2, for
    // example, the default is the second button, "否(&N)", yet pressing "是(&Y)" must give kIdYes.
    const Case cases[] = {
        {ui::kMbOk, {"确定"}, "确定", "确定", ui::kIdOk},
        {ui::kMbOkCancel, {"确定", "取消"}, "确定", "取消", ui::kIdCancel},
        {ui::kMbAbortRetryIgnore, {"中止(&A)", "重试(&R)", "忽略(&I)"}, "中止(&A)", "忽略(&I)", ui::kIdIgnore},
        {ui::kMbYesNoCancel | ui::kMbDefaultButton2, {"是(&Y)", "否(&N)", "取消"}, "否(&N)", "是(&Y)", ui::kIdYes},
        {ui::kMbYesNo | ui::kMbIconQuestion, {"是(&Y)", "否(&N)"}, "是(&Y)", "否(&N)", ui::kIdNo},
        {ui::kMbRetryCancel | ui::kMbDefaultButton2, {"重试(&R)", "取消"}, "取消", "重试(&R)", ui::kIdRetry},
    };
    ui::WindowRef w = Show("DemoWindow");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        std::vector<std::string> shown;
        std::string text, title, defaultButton, parent;
        WhenDialog<QMessageBox>([&](QMessageBox* box) {
            text = box->text().toStdString();
            title = box->windowTitle().toStdString();
            // Stays null when no button has the expected caption. The box is then rejected instead
            // of clicked, so the test fails on its comparisons and does not hang in the modal
            // loop.
            QAbstractButton* press = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                shown.push_back(b->text().toStdString());
                if (b->text().toStdString() == c.press) press = b;
            }
            // A box without a default button leaves the string empty, which matches no row.
            if (box->defaultButton()) defaultButton = box->defaultButton()->text().toStdString();
            // ShowMessageBox is given no window, so it has to find its owner itself: the window
            // shown above.
            parent = box->parentWidget() == Top(w) ? "owner" : "none";
            if (press) press->click();
            else box->reject();
        });
        // Blocks until the lambda above has closed the box, so the captured locals are filled in
        // once it returns. The program's "\r\n" must reach the box as a plain "\n".
        EXPECT_EQ(ui::ShowMessageBox(T("要继续吗？\r\n第二行"), c.flags, T("温馨提示")), c.answer);
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(defaultButton, c.defaultButton);
        EXPECT_EQ(text, "要继续吗？\n第二行");
        EXPECT_EQ(title, "温馨提示");
        EXPECT_EQ(parent, "owner");
    }
}

// A notice loaded modally from a window belongs to it: the window manager keeps it above its
// owner (transient-for), lists it with a title and gives it no minimise or maximise button.
TEST_F(QtServicesTest, AModalWindowIsADialogOfTheWindowItWasOpenedFrom) {
    ui::RegisterResource("forms/QtTestNotice.json",
                         R"({"window": {"title": "", "place": [10, 10, 200, 80], "titleBar": false},
                             "controls": [{"kind": "Button", "name": "按钮1", "place": [60, 30, 80, 24], "caption": "确认"}]})");
    ui::RegisterWindow("QtTestNotice", "QtTestNotice");
    ui::WindowRef owner = Show("DemoWindow");
    QWidget* notice = nullptr;
    std::string title;
    Qt::WindowFlags flags;
    QWindow* transientParent = nullptr;
    // LoadWindow with `true` returns only after the notice is unloaded, so the notice has to be
    // examined from a timer started beforehand. Title, flags and transient parent are copied into
    // locals because the widget is not to be used after the unload.
    QTimer::singleShot(50, [&] {
        ui::WindowRef n = ui::FindWindow("QtTestNotice");
        notice = Top(n);
        if (notice) {
            title = notice->windowTitle().toStdString();
            flags = notice->windowFlags();
            // A widget has no window handle until its native window exists, hence the test for
            // null.
            transientParent = notice->windowHandle() ? notice->windowHandle()->transientParent() : nullptr;
        }
        ui::UnloadWindow(n);
    });
    ui::LoadWindow("QtTestNotice", true);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(Top(owner)->windowHandle(), nullptr);
    EXPECT_EQ(transientParent, Top(owner)->windowHandle());
    // The form's title is empty, so the window has to be listed under a title it did not set
    // itself.
    EXPECT_EQ(title, "Vornel");
    // Qt::Dialog contains the bit of Qt::Window, so the masked type is compared as a whole.
    // Testing for a single bit would not tell the two apart.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // A window loaded without a modal loop is nobody's dialog.
    ui::WindowRef plain = Show("QtTestNotice");
    EXPECT_EQ(Top(plain)->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(Top(plain)->windowHandle() ? Top(plain)->windowHandle()->transientParent() : nullptr, nullptr);
    ui::UnloadWindow(plain, true);
    // Message boxes likewise have no minimise or maximise button.
    WhenDialog<QMessageBox>([&](QMessageBox* box) {
        flags = box->windowFlags();
        box->accept();
    });
    ui::ShowMessageBox(T("提示"));
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(QtServicesTest, ATimedBoxClosesItselfAndEscapeMeansCancel) {
    // Nobody is armed to press a button here: the call can return only through its 30 ms time-out,
    // which has an answer of its own.
    EXPECT_EQ(ui::TimedMessageBox(T("采集完成"), ui::kMbOk, T("友情提醒"), 30), ui::kIdTimedOut);
    WhenDialog<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ui::ShowMessageBox(T("x"), ui::kMbOkCancel), ui::kIdCancel);
    // Return presses the default button. With kMbDefaultButton2 on a yes/no box that is the second
    // one, so the answer is kIdNo.
    WhenDialog<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(ui::ShowMessageBox(T("x"), ui::kMbYesNo | ui::kMbDefaultButton2), ui::kIdNo);
}

TEST_F(QtServicesTest, TimersAndWorkersGoOnWhileABoxIsOpen) {
    int ticks = 0;
    RegisterTestWindow("QtProbe", [&](TestHandler& h) {
        h.OnWindow(ui::Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(10); });
        h.On("时钟1", ui::Ev::Tick, [&] { ++ticks; });
    });
    ui::WindowRef w = Show("QtProbe");
    std::atomic<bool> posted{false};
    ui::StartThread([&] { w["编辑框2"].SetText(T("工作线程")); posted = true; });
    // Stays at -1 unless the poll below took its sample, so it cannot be confused with a real
    // count of ticks.
    int ticksWhenClosed = -1;
    Text fieldWhenClosed;
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box stays open until the timer has ticked three times and the worker's text is in
        // the field. Both must therefore happen inside the box's own loop.
        if (!box || ticks < 3 || !posted || w["编辑框2"].Text().empty()) return;
        poll->stop();
        poll->deleteLater();
        // Sampled before the click, so the values describe the time when the box was still open.
        ticksWhenClosed = ticks;
        fieldWhenClosed = w["编辑框2"].Text();
        box->buttons().at(0)->click();
    });
    poll->start();
    EXPECT_EQ(ui::ShowMessageBox(T("等一下")), ui::kIdOk);
    EXPECT_GE(ticksWhenClosed, 3);
    EXPECT_EQ(fieldWhenClosed, T("工作线程"));
}

TEST_F(QtServicesTest, TheCommonDialogTakesTheChosenFile) {
    ui::WindowRef w = Show("DemoWindow");
    const std::filesystem::path file = NativePath(GetProgramDirectory()) / "代码.txt";
    { std::ofstream(file) << "x"; }
    std::string filters;
    WhenDialog<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters().join(QStringLiteral(";;")).toStdString();
        d->selectFile(QString::fromStdString(file.string()));
        // accept() is protected in QFileDialog but public in QDialog. The call through the base is
        // virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(d)->accept();  // as the dialog's own button does
    });
    EXPECT_TRUE(w["通用对话框1"].OpenDialog());
    EXPECT_EQ(w["通用对话框1"].FileName(), Text::FromUtf8(file.string()));
    EXPECT_EQ(filters, "文本文件(*.txt)");
    WhenDialog<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(w["通用对话框1"].OpenDialog());
    EXPECT_EQ(w["通用对话框1"].FileName(), Text::FromUtf8(file.string()));  // kept
}

TEST_F(QtServicesTest, WithoutASystemTrayTheWindowMinimisesAndRestoringIsTheTrayClick) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());  // the offscreen desktop has none
    EventLog log;
    RegisterTestWindow("QtProbe", [&](TestHandler& h) {
        // Acts as a program would on a click on its tray icon: it shows the window again and
        // removes the icon by setting an empty picture.
        h.OnWindow(ui::Ev::TrayEvent, [&h, &log](const ui::Event& e) {
            log.Add("tray" + std::to_string(e.arg1));
            h.Ctl("").SetVisible(true);
            ui::SetTrayIcon(h.window(), Bytes(), Text());
        });
    });
    ui::WindowRef w = Show("QtProbe");
    QWidget* top = Top(w);
    // The icon has to be set before the window is hidden. It is what turns hiding into minimising
    // here; at the end of the test, with the icon gone, the same call really hides the window.
    ui::SetTrayIcon(w, Png(Qt::red, 16, 16), T("Vornel"));
    w.Self().SetVisible(false);
    // Qt counts a minimised window as visible, so both checks hold at once.
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(top->isMinimized());
    top->showNormal();  // the user brings it back from the task bar
    Process();
    // Exactly one event with argument 1; a second one would make the joined log longer.
    EXPECT_EQ(log.Joined(), "tray1");
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_FALSE(top->isMinimized());
    // Without a tray icon, hiding hides.
    w.Self().SetVisible(false);
    EXPECT_FALSE(top->isVisible());
}

TEST_F(QtServicesTest, AFramelessWindowMinimisedWithoutATrayComesBackFromTheTaskBar) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    RegisterTestForm("QtFrameless", R"({"window": {"title": "Vornel", "place": [40, 40, 300, 200], "titleBar": false},
        "controls": [{"kind": "Label", "name": "标签1", "place": [10, 10, 100, 20], "caption": "主窗口"}]})");
    int restored = 0;
    RegisterTestWindow("QtProbe", [&](TestHandler& h) {
        h.OnWindow(ui::Ev::TrayEvent, [&h, &restored](const ui::Event& e) {
            if (e.arg1 != 1) return;
            ++restored;
            h.Ctl("").SetVisible(true);
            ui::SetTrayIcon(h.window(), Bytes(), Text());
        });
    }, "QtFrameless");
    ui::WindowRef w = Show("QtProbe");
    QWidget* top = Top(w);
    EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
    // "最小化" without a system tray: still in the task bar, minimised.
    ui::SetTrayIcon(w, Png(Qt::red, 16, 16), T("Vornel"));
    w.Self().SetVisible(false);
    Process();
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(top->isMinimized());
    EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);  // the task bar may restore it
    // The task bar restores it: the program hears the tray icon's click and takes it back.
    top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    Process();
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_FALSE(top->isMinimized());
    EXPECT_TRUE(top->isVisible());
    // The handler removed the icon, so the backend must no longer hold this window as minimised in
    // place of a tray icon. Otherwise a later hide could not be told from a fresh one.
    EXPECT_FALSE(backend_->TrayFallback(w.id()));
    // A second time works the same.
    ui::SetTrayIcon(w, Png(Qt::red, 16, 16), T("Vornel"));
    w.Self().SetVisible(false);
    EXPECT_TRUE(top->isMinimized());
    top->showNormal();
    Process();
    EXPECT_EQ(restored, 2);
}

TEST_F(QtServicesTest, QtsOwnDialogsSpeakChinese) {
    ASSERT_TRUE(qt::LoadQtTranslations());
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors").toStdString(), "基本颜色(&B)");
    std::string title, firstButton;
    WhenDialog<QColorDialog>([&](QColorDialog* d) {
        title = d->windowTitle().toStdString();
        // Despite its name, `firstButton` takes the caption of the Cancel button, wherever the
        // layout puts it.
        if (auto* box = d->findChild<QDialogButtonBox*>()) firstButton = box->button(QDialogButtonBox::Cancel)->text().toStdString();
        d->reject();
    });
    ui::WindowRef w = Show("DemoWindow");
    // The click opens the colour dialog modally and returns only after the lambda above has
    // rejected it, so both strings can be read right after.
    QTest::mouseClick(WidgetOf(w["颜色选择器1"]), Qt::LeftButton);
    EXPECT_EQ(title, "选择颜色");
    EXPECT_EQ(firstButton, "取消");
}

TEST_F(QtServicesTest, BalloonTipsShowTheirTextAtThePoint) {
    ui::WindowRef w = Show("DemoWindow");
    ui::ShowBalloonTip(w["气泡提示框1"], 200, 150, T("输入对应数值"));
    auto* balloon = qobject_cast<QLabel*>(backend_->Balloon());
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->text().toStdString(), "输入对应数值");
    EXPECT_EQ(balloon->pos(), QPoint(200, 150));
    QTest::mouseClick(balloon, Qt::LeftButton);  // a click on the balloon closes it
    EXPECT_FALSE(balloon->isVisible());
}

TEST_F(QtServicesTest, ABalloonOpenedByAPressStaysAfterTheClickForItsTimeOut) {
    RegisterTestWindow("QtProbe", [](TestHandler& h) {
        h.On("编辑框2", ui::Ev::LeftButtonDown, [&h] {
            ui::ShowBalloonTip(h.Ctl("气泡提示框1"), ui::GetMouseX(), ui::GetMouseY(), T("输入对应数值"));
        });
    });
    ui::WindowRef w = Show("QtProbe");
    QWidget* field = WidgetOf(w["编辑框2"]);
    // Press and release are sent separately: the balloon opens during the press, and the release
    // that follows must not count as the click that closes it.
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QWidget* balloon = backend_->Balloon();
    ASSERT_NE(balloon, nullptr);
    // The condition is never true, so this runs events for the full 1000 ms.
    RunUntil([] { return false; }, 1000);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_TRUE(field->hasFocus());  // the press still reached the field
    // The balloon has been up for about a second already, so waiting another kTimeoutMs leaves
    // roughly 1000 ms to spare.
    RunUntil([&] { return !balloon->isVisible(); }, qt::BalloonTip::kTimeoutMs);
    EXPECT_FALSE(balloon->isVisible());
}

TEST_F(QtServicesTest, APopupMenuOffersItsItemsAndAChoiceRaisesSelected) {
    EventLog log;
    RegisterTestWindow("QtProbe", [&](TestHandler& h) {
        h.On("删除", ui::Ev::Selected, [&] { log.Add("删除"); });
        h.On("内容", ui::Ev::Selected, [&] { log.Add("内容"); });
    });
    ui::WindowRef w = Show("QtProbe");
    w["删除"].SetEnabled(true);
    // Returns with the menu still open, so the test can look at it and choose from it.
    w["菜单"].Popup(120, 140);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), QPoint(120, 140));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "内容");
    EXPECT_EQ(menu->actions()[1]->text().toStdString(), "删除");
    // Triggering the action stands for the user's choice but does not close the menu, so it is
    // closed by hand. Only "删除" may then be in the log.
    menu->actions()[1]->trigger();
    menu->close();
    EXPECT_EQ(log.Joined(), "删除");
}

TEST_F(QtServicesTest, CursorAndScreenComeFromTheDesktop) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui::GetScreenWidth(), screen->size().width());
    EXPECT_EQ(ui::GetScreenHeight(), screen->size().height());
    QCursor::setPos(33, 44);
    // Compared with what Qt reports and not with 33 and 44, so the test does not depend on the
    // desktop moving the cursor exactly there.
    EXPECT_EQ(ui::GetMouseX(), QCursor::pos().x());
    EXPECT_EQ(ui::GetMouseY(), QCursor::pos().y());
}

TEST_F(QtServicesTest, TheMainLoopEndsWithTheLastWindowAndRunsTheExitRoutine) {
    int exits = 0;
    ui::SetExitRoutine([&] { ++exits; });
    RegisterTestWindow("QtProbe", [](TestHandler& h) {
        h.OnWindow(ui::Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(20); });
        // The window closes itself from a timer tick, about 20 ms after its creation, so the loop
        // is already running when its last window goes.
        h.On("时钟1", ui::Ev::Tick, [&h] { h.Close(); });
    });
    Show("QtProbe");
    EXPECT_EQ(runtime_->RunMainLoop(), 0);
    EXPECT_TRUE(runtime_->ProgramEnded());
    EXPECT_EQ(exits, 1);
}

TEST_F(QtServicesTest, AWorkersPostEndsTheWaitAtOnce) {
    ui::WindowRef w = Show("DemoWindow");
    std::atomic<bool> go{false};
    ui::StartThread([&] {
        while (!go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w["编辑框2"].SetText(T("完成"));
    });
    // The worker is held back until here, so that its post comes as the wait begins and not while
    // the test is still setting up.
    go = true;
    // No timer is due: only the worker's post can end this wait.
    EXPECT_TRUE(RunUntil([&] { return w["编辑框2"].Text() == T("完成"); }, 60000));
}

}  // namespace
}  // namespace vornel::test

#include "services_test.moc"
