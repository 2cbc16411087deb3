// vornel_desktop_shot: Vornel on a real desktop (an X server with a window manager), walked
// like a user, with a picture of the whole screen at each stop. It starts the program in a
// temporary data folder without the maker's server, so the guide prompt opens over the main
// window. With VORNEL_DESKTOP_SHOT=<folder> it saves
//   guide_prompt.png        the guide prompt open over the main window,
//   guide_prompt_moved.png  the prompt moved aside: the main window drawn under it,
//   main.png                the main window after the prompt closed,
//   video_parse_typed.png   an address typed into the video-parse field (clicked at its
//                           centre, then typed into, as the pointer and keyboard reach it),
//   video_parse_no_browser.png  "通用解析" clicked at its centre on a desktop without a
//                           browser: the message naming the address,
//   about_1.png .. 4.png    the about window's pages "关于我们" .. "打赏我们",
//   generate_first.png      GenerateFirstNotice ("效果预览" before any code),
//   generated.png           GeneratedNotice ("生成并复制"),
//   generated_owner_raised.png  the generator raised as by a click on its title bar: its
//                           notice stays above it,
//   colour_dialog.png       the colour dialog of a navigation carousel's colour picker,
//   no_browser.png          "效果预览" on a desktop without a browser: the message box naming
//                           the preview file,
//   no_browser_minimised.png  the same box after a minimise: back, its generator still there,
//   three_layer.png         the tallest generator window (the three-layer carousel), its tab
//                           caption, caption bar and buttons,
//   countdown_calendar.png  the countdown poster's date box with its calendar open,
//   card_carousel_8.png     the card carousel with 8 pictures chosen: its 8 tabs, the eighth
//                           clicked at its centre and shown,
//   downloader_offline.png  a main-picture downloader whose item page cannot be read,
//   login_offline.png       a detail collector's login box that cannot reach the network,
// and ends by itself (with status 1 when a picture was not saved). The login host and the
// item link are addresses on this machine that nothing answers, so the walk fetches nothing
// from anywhere. For example (a small laptop's screen):
//   xvfb-run -a -s "-screen 0 1366x768x24" sh -c 'openbox & sleep 1; VORNEL_DESKTOP_SHOT=/tmp/shots build/app/vornel_desktop_shot'
// The dialogs ask for a close button only. Openbox draws its minimise and maximise buttons on
// every window whatever the window asks (maximise then does nothing on a dialog of one size,
// and a minimised dialog comes back with its owner); window managers that follow the hints,
// xfwm4 for one ('dbus-run-session xfwm4 --compositor=off &' in place of 'openbox &'), show
// the dialogs as the program asks.
#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QTimer>
#include <QWidget>


#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/shell.h"
#include "collect/downloads/downloaders.h"
#include "engine/notices.h"
#include "generators/full_screen/full_screen.h"
#include "engine/generator_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_main.h"
#include "platform/qt/qt_widgets.h"
#include "platform/skin/qt/qt_skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "app/shot/shot_env.h"

namespace {

using namespace vornel;

constexpr char kProgram[] = "vornel_desktop_shot";

std::string g_out;

void GrabScreen(const std::string& name) { shot::SaveScreenPicture(kProgram, g_out + "/" + name); }

// Steps one after the other, each a moment after the one before. A step that opens a modal
// window returns only when it closes: the next step is put on the clock before it runs.
// Each step is work posted to the program's loop, which runs it as it runs input: a step run
// straight from the toolkit's timer would change the windows while the loop sleeps on a
// deadline taken before, and a timer the step starts (ExitWatcher's, loaded when the last
// step unloads the main window before the others) would never tick.
class Walk {
public:
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void Start(int delayMs) { QTimer::singleShot(delayMs, [this] { Run(); }); }

private:
    void Run() {
        if (next_ >= steps_.size()) return;
        const std::size_t step = next_++;
        QTimer::singleShot(900, [this] { Run(); });
        if (ui::Runtime* rt = ui::Runtime::Current()) rt->Post([this, step] { steps_[step](); });
    }
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

ui::WindowRef Find(std::string_view id) { return ui::FindWindow(std::string(id)); }

// The centre of a control's widget on the screen.
QPoint CentreOf(const ui::ControlRef& c) {
    qt::QtBackend* backend = qt::QtBackend::Current();
    QWidget* w = backend ? backend->ControlWidget(c) : nullptr;
    return w ? w->mapToGlobal(w->rect().center()) : QPoint(-1, -1);
}

// A left click at a point of the screen, given to the widget the toolkit finds there (the one
// a user's click reaches).
void ClickAt(const QPoint& global) {
    QWidget* w = QApplication::widgetAt(global);
    if (!w) return;
    w->activateWindow();
    // The focus a click gives, as the toolkit gives it on the user's own click.
    if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
    const QPointF local = w->mapFromGlobal(QPointF(global));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, local, QPointF(global), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// Typing: each character as a key to the widget that has the keyboard focus in the window
// at that point of the screen.
void TypeText(const QPoint& global, const QString& text) {
    for (const QChar ch : text) {
        QWidget* at = QApplication::widgetAt(global);
        QWidget* focus = at ? at->window()->focusWidget() : nullptr;
        if (!focus) return;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(focus, &e);
        }
    }
}

void PressWidget(const ui::ControlRef& c) {
    qt::QtBackend* backend = qt::QtBackend::Current();
    if (auto* button = backend ? qobject_cast<QAbstractButton*>(backend->ControlWidget(c)) : nullptr) button->click();
}

}  // namespace

int main(int argc, char** argv) {
    const char* folder = std::getenv("VORNEL_DESKTOP_SHOT");
    if (!folder || !*folder) {
        std::fprintf(stderr, "%s: set VORNEL_DESKTOP_SHOT to a folder\n", kProgram);
        return 1;
    }
    g_out = shot::OutputFolder(kProgram, folder);
    if (g_out.empty()) return 1;
    const shot::DataFolder data;
    if (data.root().empty()) return 1;
    full_screen::SetFullScreenSamplesForTests(full_screen::FullScreenSamples{Text(), T(full_screen::kFullScreenSampleShop)});
    SetSampleForTests("*", Text());
    static Walk walk;
    walk.Then([] { GrabScreen("guide_prompt.png"); });
    walk.Then([] {
        const ui::WindowRef guide = Find(app::kGuidePromptWindow);
        guide.Self().SetLeft(guide.Self().Left() + 420);
        guide.Self().SetTop(guide.Self().Top() + 300);
    });
    walk.Then([] { GrabScreen("guide_prompt_moved.png"); });
    walk.Then([] { ui::input::Click(Find(app::kGuidePromptWindow)["透明标签2"]); });  // "暂不观看"
    walk.Then([] { GrabScreen("main.png"); });
    walk.Then([] {
        const QPoint field = CentreOf(Find(app::kMainWindow)["编辑框1"]);
        ClickAt(field);
        TypeText(field, QStringLiteral("https://v.youku.com/v_show/id_vornel.html"));
    });
    walk.Then([] { GrabScreen("video_parse_typed.png"); });
    walk.Then([] { ClickAt(CentreOf(Find(app::kMainWindow)["按钮1"])); });  // "通用解析": the message, modal
    walk.Then([] {
        GrabScreen("video_parse_no_browser.png");
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    walk.Then([] {
        ui::input::Click(Find(app::kMainWindow)["设置"]);
        ui::input::Click(Find(app::kSettingsMenu)["图形按钮4"]);  // the about window, modal
    });
    for (const char* link : {"A", "B", "C", "D"}) {
        walk.Then([link] { ui::input::MouseDown(Find(app::kAboutWindow)[link], 5, 5, ui::input::kLeft, 0); });
        walk.Then([link] { GrabScreen(std::string("about_") + std::to_string(link[0] - 'A' + 1) + ".png"); });
    }
    walk.Then([] { ui::UnloadWindow(Find(app::kAboutWindow), true); });
    walk.Then([] { ui::LoadWindow(full_screen::kFullScreenModulePro); });
    walk.Then([] { ui::input::Click(Find(full_screen::kFullScreenModulePro)["按钮2"]); });  // "效果预览": generate first
    walk.Then([] {
        GrabScreen("generate_first.png");
        ui::UnloadWindow(Find(kGenerateFirstNotice), true);
    });
    walk.Then([] { ui::input::Click(Find(full_screen::kFullScreenModulePro)["按钮1"]); });  // "生成并复制"
    walk.Then([] { GrabScreen("generated.png"); });
    // What a click on the generator's title bar asks of the window manager: raise and
    // activate the generator. Its notice is transient for it and stays on top.
    walk.Then([] {
        qt::QtBackend* backend = qt::QtBackend::Current();
        if (QWidget* generator = backend ? backend->TopWidget(Find(full_screen::kFullScreenModulePro)) : nullptr) {
            generator->raise();
            generator->activateWindow();
        }
    });
    walk.Then([] {
        GrabScreen("generated_owner_raised.png");
        ui::UnloadWindow(Find(kGeneratedNotice), true);
    });
    walk.Then([] { ui::LoadWindow("DotCarouselPro"); });
    walk.Then([] { PressWidget(Find("DotCarouselPro")["颜色选择器1"]); });  // the colour dialog, modal
    walk.Then([] {
        GrabScreen("colour_dialog.png");
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    // "效果预览" of the generated code: no browser starts here (the shot runs without one).
    walk.Then([] { ui::input::Click(Find(full_screen::kFullScreenModulePro)["按钮2"]); });
    walk.Then([] { GrabScreen("no_browser.png"); });
    // The message box minimised as by a minimise button of the window manager's: it comes
    // back, and its generator stays on the screen.
    walk.Then([] {
        if (QWidget* box = QApplication::activeModalWidget()) box->showMinimized();
    });
    walk.Then([] {
        GrabScreen("no_browser_minimised.png");
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    walk.Then([] {
        for (const char* id : {"DotCarouselPro", full_screen::kFullScreenModulePro}) ui::UnloadWindow(Find(id), true);
        ui::LoadWindow("ThreeLayerCarouselPro");
    });
    walk.Then([] { GrabScreen("three_layer.png"); });
    walk.Then([] {
        ui::UnloadWindow(Find("ThreeLayerCarouselPro"), true);
        ui::LoadWindow("CountdownPosterPro");
    });
    walk.Then([] {
        // A click on the date box's arrow opens its calendar.
        qt::QtBackend* backend = qt::QtBackend::Current();
        if (auto* date = backend ? qobject_cast<QDateEdit*>(backend->ControlWidget(Find("CountdownPosterPro")["日期框1"])) : nullptr) {
            const QPointF arrow(date->width() - 6, date->height() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, arrow, date->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(date, &press);
        }
    });
    walk.Then([] { GrabScreen("countdown_calendar.png"); });
    walk.Then([] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ui::UnloadWindow(Find("CountdownPosterPro"), true);
        ui::input::ChooseItem(ui::LoadWindow("CardCarouselPro")["组合框1"], 3);  // "8张"
    });
    walk.Then([] {
        // The eighth tab, where the strip draws it.
        qt::QtBackend* backend = qt::QtBackend::Current();
        if (auto* tabs = backend ? dynamic_cast<qt::TabBox*>(backend->ControlWidget(Find("CardCarouselPro")["高级选择夹1"])) : nullptr)
            ClickAt(tabs->bar()->mapToGlobal(tabs->bar()->tabRect(7).center()));
    });
    walk.Then([] { GrabScreen("card_carousel_8.png"); });
    walk.Then([] {
        ui::UnloadWindow(Find("CardCarouselPro"), true);
        const ui::WindowRef downloader = ui::LoadWindow(collect::kTaobaoMainImageDownloader);
        downloader["编辑框1"].SetText(T("http://127.0.0.1:9/item.htm?id=520813250866"));
        ui::input::Click(downloader["按钮2"]);  // the notice opens, modal, once the page fails
    });
    walk.Then([] {
        GrabScreen("downloader_offline.png");
        ui::UnloadWindow(Find(kCollectedNotice), true);
    });
    walk.Then([] {
        ui::UnloadWindow(Find(collect::kTaobaoMainImageDownloader), true);
        SetSettingForTests("TaobaoLoginHost", T("127.0.0.1:47"));
        ui::LoadWindow(collect::kTaobaoDetailCollector);
    });
    walk.Then([] {});  // the browser engine starts and the page fails
    walk.Then([] {});
    walk.Then([] { GrabScreen("login_offline.png"); });
    walk.Then([] { shot::Finish(0); });
    return shot::ExitStatus(qt::RunWithQtBackend(argc, argv, [] {
        skin::InstallQtSkinApplier();
        walk.Start(2500);
        app::StartProgram();
    }));
}
