// The desktop backend: the runtime's windows as Qt widgets, its loop on Qt's event loop, and
// the system's clipboard, shell, dialogs and tray. Its browser boxes show pages only in a
// program that also links the browser part, vornel_qt_web (see BrowserEngineProvider below).
//
//   QApplication app(argc, argv);           // after PrepareQtEnvironment()
//   ConfigureQtApplication();
//   ui::Runtime runtime(std::make_unique<QtBackend>());
//   ui::LoadWindow("DemoWindow");            // a real window with real widgets
//   runtime.RunMainLoop();
//
// RunWithQtBackend (qt_main.h) does all of this for the program.
//
// Each window of the runtime is a top-level widget with one widget per control, placed at
// the form's positions (see qt_view.cpp for the mapping of kinds). Writes to the model update
// the widgets; the user's input goes back through ui::input, so the model stays the one truth
// and every rule of the runtime holds. Wait runs Qt's loop until Wake or the deadline; a
// native dialog (message box, file dialog, colour dialog) keeps the runtime's timers and
// posted work going while it is open.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_style.h"
#include "platform/ui/ui.h"

class QEventLoop;
class QLocale;
class QSystemTrayIcon;

namespace vornel::qt {

// The window flags of the runtime's dialogs (message boxes, the colour and file dialogs): a
// dialog of its owner with a title and a close button, no minimise or maximise button.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

class BalloonTip;
class QtView;

// Gives a toolkit dialog (message box, colour or file dialog) the one size its contents ask
// for: some window managers give a dialog a maximise button whatever its hints say, unless
// its size cannot change.
void FixDialogSize(QWidget* dialog);

class QtBackend;

// The browser part of the desktop backend lives in a library of its own, vornel_qt_web
// (platform/qt/web, on Qt WebEngine): a program that links it has browser boxes that show
// pages, and provides its engine before main starts. A program that does not (the removal
// program) loads no browser engine at all: its browser boxes stay empty, and the first one
// made says so in one line on standard error.
class BrowserEngineProvider {
public:
    virtual ~BrowserEngineProvider() = default;
    // Before QApplication is made.
    virtual void Prepare() = 0;
    // The engine of a browser box whose widget is `host`.
    virtual std::unique_ptr<ui::HtmlEngine> Create(QtBackend& backend, QWidget* host, ui::ControlRef viewer) = 0;
    virtual bool ClearCache() = 0;
};
void ProvideBrowserEngine(BrowserEngineProvider* provider);

// Before QApplication is made: the character type UTF-8 (UseUtf8CharacterType), and the
// browser engine's preparation where the program has one.
void PrepareQtEnvironment();
// After: the program's locale (ProgramLocale) as every widget's, the program's font
// (qt_text.h), the Fusion style, Qt's own Chinese translations
// (LoadQtTranslations), and no quitting when the last window closes (the runtime decides
// when the program ends).
void ConfigureQtApplication();
// Chinese (China), zh_CN: the language of dates, date boxes and calendars.
QLocale ProgramLocale();
// Qt's translations for Chinese (China) from Qt's translations folder, so that the
// toolkit's own dialogs and buttons speak the program's language; false when they are not
// installed (the dialogs then stay in English). Once per application.
bool LoadQtTranslations();

class QtBackend : public ui::Backend {
public:
    QtBackend();
    ~QtBackend() override;

    // The backend of the current runtime, if it is this kind.
    static QtBackend* Current();

    // --- ui::Backend
    std::int64_t NowMs() const override;
    bool Wait(std::int64_t deadline) override;
    void Wake() override;
    void PollInput() override;
    bool HasPendingInput() override;
    std::unique_ptr<ui::WindowView> CreateView(ui::Window& w) override;
    void ModalStarted(const ui::WindowRef& w) override;
    std::unique_ptr<ui::HtmlEngine> CreateHtmlEngine(ui::Control& viewer) override;
    bool SetClipboardText(const std::string& utf8) override;
    std::string ClipboardText() override;
    bool ShellOpen(const std::vector<std::string>& argv) override;
    int ShowMessageBox(const ui::MessageBoxRequest& request) override;
    std::optional<Text> ShowFileDialog(const ui::FileDialogRequest& request) override;
    void SetTrayIcon(const ui::WindowRef& w, const Bytes& icon, const Text& tip) override;
    void ShowBalloonTip(const ui::ControlRef& tip, int x, int y, const Text& text, int icon) override;
    void PopupMenu(const ui::ControlRef& menu, int x, int y) override;
    ui::Point CursorPos() override;
    ui::Point ScreenSize() override;
    bool ClearBrowserCache() override;

    // --- For the views, the browser engine, tests and demonstrations
    // The top-level widget of a loaded window, the widget of a control (the page area of a
    // tab's page is not a control); null when there is none.
    QWidget* TopWidget(const ui::WindowRef& w) const;
    QWidget* ControlWidget(const ui::ControlRef& c) const;
    QtView* ViewOf(const std::string& windowId) const;
    // The window has a tray icon that stands in as "minimised" because the desktop has no
    // system tray.
    bool TrayFallback(const std::string& windowId) const;
    // The balloon of the last ShowBalloonTip (null before the first); it hides itself.
    QWidget* Balloon() const;
    // Ends the innermost Wait, so that the runtime looks at its state again after input
    // changed it.
    void Poke();
    // Runs a native modal loop (a dialog's exec): the runtime's timers and posted work go on
    // meanwhile.
    template <class F>
    auto RunNative(F&& f) {
        NativeScope scope(*this);
        return f();
    }
    // Waits, processing events, until done() or timeoutMs has passed; true when done.
    bool WaitFor(const std::function<bool()>& done, int timeoutMs);
    // The style every window wears (qt_style.h): the windows that exist take it at once,
    // later ones when they are made; null returns them to the toolkit's look.
    void SetWindowStyle(std::shared_ptr<const WindowStyle> style);
    const std::shared_ptr<const WindowStyle>& windowStyle() const { return style_; }

private:
    friend class QtView;
    class Filter;
    struct NativeScope {
        explicit NativeScope(QtBackend& b);
        ~NativeScope();
        QtBackend& b;
        std::unique_ptr<QObject> ticker;  // runs the runtime's due work while the dialog is open
    };
    void OnWake();

    std::unique_ptr<QObject> waker_;
    std::unique_ptr<Filter> filter_;
    std::atomic<bool> woken_{false};
    std::atomic<bool> wakePosted_{false};
    std::vector<QEventLoop*> loops_;
    int nativeDepth_ = 0;
    std::map<std::string, QtView*> views_;
    struct Tray {
        ui::WindowRef window;
        std::unique_ptr<QSystemTrayIcon> icon;  // null: no system tray, the window minimises
    };
    std::map<std::string, Tray> trays_;
    std::unique_ptr<BalloonTip> balloon_;
    std::shared_ptr<const WindowStyle> style_;
    std::optional<QPalette> plainToolTipPalette_;  // the tool tips' palette before any style
};

}  // namespace vornel::qt
