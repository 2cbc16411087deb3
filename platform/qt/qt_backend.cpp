#include "platform/qt/qt_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFileDialog>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_view.h"
#include "platform/qt/qt_widgets.h"
#include "platform/sys/character_type.h"
#include "platform/sys/sys.h"

namespace vornel::qt {
namespace {

std::int64_t SteadyMs() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

// By the class's name: the browser engine is a library of its own, which this one does not
// link.
bool InsideBrowser(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->inherits("QWebEngineView")) return true;
    return false;
}

BrowserEngineProvider*& Browser() {
    static BrowserEngineProvider* provider = nullptr;
    return provider;
}

// A browser box made in a program built without the engine stays empty: said once, on
// standard error, so that such a build does not pass for a working one.
void SayNoBrowserEngine() {
    static std::once_flag said;
    std::call_once(said, [] {
        std::fputs("This build has no web engine: browser boxes stay empty.\n", stderr);
        std::fflush(stderr);
    });
}

}  // namespace

QLocale ProgramLocale() { return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China); }

void FixDialogSize(QWidget* dialog) {
    // A window of one size has no maximise button with any window manager.
    if (dialog && dialog->layout()) dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool LoadQtTranslations() {
    static QPointer<QTranslator> loaded;  // goes with the application that owns it
    if (loaded) return true;
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>(app);
    // "qt_zh_CN" gathers the modules' catalogues; "qtbase_zh_CN" is the one the dialogs need.
    if (!translator->load(QStringLiteral("qt_zh_CN"), folder) && !translator->load(QStringLiteral("qtbase_zh_CN"), folder))
        return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    loaded = translator.release();
    return true;
}

void ProvideBrowserEngine(BrowserEngineProvider* provider) { Browser() = provider; }

void PrepareQtEnvironment() {
    // A session without a UTF-8 locale (none set, "C"): the program's text and the file names
    // it hands the browser engine are UTF-8 all the same.
    UseUtf8CharacterType();
    if (Browser()) Browser()->Prepare();
}

void ConfigureQtApplication() {
    // The program's locale, once for every widget: dates, date boxes and their calendars in
    // Chinese (China).
    QLocale::setDefault(ProgramLocale());
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    QApplication::setFont(ProgramFont());
    LoadQtTranslations();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) app->setQuitOnLastWindowClosed(false);
}

// Every input event of the program passes here first. While a browser document has the
// keyboard focus, a right-button release is swallowed in every window (so a browser box
// opens no context menu either); a right-button press leaves the focus in the browser, as a
// button of the system does. Events aimed at a window's widgets then go to its view.
class QtBackend::Filter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease: case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: case QEvent::KeyPress: case QEvent::KeyRelease: case QEvent::FocusIn:
            case QEvent::Wheel: case QEvent::ShortcutOverride: case QEvent::ContextMenu:
                break;
            case QEvent::WindowActivate:
                if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) lastActive_ = static_cast<QWidget*>(o);
                return false;
            case QEvent::WindowStateChange:
                if (o->isWidgetType()) KeepDialogUp(static_cast<QWidget*>(o));
                return false;
            case QEvent::FocusOut:
                // Qt moves the focus on a press before the press itself is delivered.
                if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason && o->isWidgetType() &&
                    InsideBrowser(static_cast<QWidget*>(o)))
                    browserLostFocus_ = static_cast<QWidget*>(o);
                return false;
            default:
                return false;
        }
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            QPointer<QWidget> lost = browserLostFocus_;
            browserLostFocus_.clear();
            if (lost && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) lost->setFocus(Qt::OtherFocusReason);
        }
        const bool rightRelease = e->type() == QEvent::MouseButtonRelease &&
                                  static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
        if ((rightRelease || e->type() == QEvent::ContextMenu) && InsideBrowser(QApplication::focusWidget()))
            return true;
        auto* top = dynamic_cast<WindowWidget*>(w->window());
        if (!top) return false;
        QtView* view = top->view();
        if (!view) return e->type() != QEvent::FocusIn;  // a window going away takes no input
        return view->Filter(w, e);
    }

private:
    // A dialog is never minimised, nor its owner with it: some window managers give every
    // dialog a minimise button whatever its hints say and minimise the window it belongs to
    // along with it. A dialog minimised by its own button (the active window, or the modal
    // one) comes back at once, and so does its owner.
    void KeepDialogUp(QWidget* w) {
        if (!w->isWindow() || !w->isMinimized() || (w->windowFlags() & Qt::WindowType_Mask) != Qt::Dialog) return;
        if (w != lastActive_ && w != QApplication::activeModalWidget()) return;
        QPointer<QWidget> owner = OwnerOf(w);
        QTimer::singleShot(0, w, [w, owner] {
            if (owner && owner->isMinimized()) owner->showNormal();
            w->showNormal();
            w->raise();
            w->activateWindow();
        });
    }
    static QWidget* OwnerOf(QWidget* w) {
        if (w->parentWidget()) return w->parentWidget()->window();
        const QWindow* parent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (parent && top->windowHandle() == parent) return top;
        return nullptr;
    }

    QPointer<QWidget> browserLostFocus_;
    QPointer<QWidget> lastActive_;
};

QtBackend::NativeScope::NativeScope(QtBackend& backend) : b(backend) {
    ++b.nativeDepth_;
    auto* timer = new QTimer;
    timer->setInterval(10);  // the runtime's timers tick at this grain while a dialog is open
    QObject::connect(timer, &QTimer::timeout, [] {
        if (ui::Runtime* rt = ui::Runtime::Current(); rt && rt->IsUiThread()) rt->ProcessEvents();
    });
    timer->start();
    ticker.reset(timer);
}

QtBackend::NativeScope::~NativeScope() { --b.nativeDepth_; }

QtBackend::QtBackend() : waker_(std::make_unique<QObject>()), filter_(std::make_unique<Filter>()) {
    SteadyMs();
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(filter_.get());
}

QtBackend::~QtBackend() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(filter_.get());
    trays_.clear();
    balloon_.reset();
    if (plainToolTipPalette_) QToolTip::setPalette(*plainToolTipPalette_);
}

void QtBackend::SetWindowStyle(std::shared_ptr<const WindowStyle> style) {
    style_ = std::move(style);
    if (!plainToolTipPalette_) plainToolTipPalette_ = QToolTip::palette();
    QPalette tips = *plainToolTipPalette_;
    if (style_) {
        if (style_->caption.isValid()) tips.setColor(QPalette::ToolTipBase, style_->caption);
        if (style_->captionText.isValid()) tips.setColor(QPalette::ToolTipText, style_->captionText);
    }
    QToolTip::setPalette(tips);
    for (auto& [id, view] : views_) view->ApplyStyle();
}

QtBackend* QtBackend::Current() {
    ui::Runtime* rt = ui::Runtime::Current();
    return rt ? dynamic_cast<QtBackend*>(&rt->backend()) : nullptr;
}

// --- Loop --------------------------------------------------------------------------------------

std::int64_t QtBackend::NowMs() const { return SteadyMs(); }

bool QtBackend::Wait(std::int64_t deadline) {
    if (woken_.exchange(false)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return true;
    }
    const std::int64_t now = NowMs();
    if (deadline != ui::kForever && deadline <= now) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return true;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (deadline != ui::kForever) timer.start(static_cast<int>(std::min<std::int64_t>(deadline - now, INT_MAX)));
    loops_.push_back(&loop);
    if (!woken_.load()) loop.exec();
    loops_.pop_back();
    woken_.store(false);
    // A wait inside a handler ended: the wait around it looks at the runtime again too.
    if (!loops_.empty()) loops_.back()->quit();
    return true;
}

void QtBackend::Wake() {
    woken_.store(true);
    if (!wakePosted_.exchange(true)) QMetaObject::invokeMethod(waker_.get(), [this] { OnWake(); }, Qt::QueuedConnection);
}

void QtBackend::OnWake() {
    wakePosted_.store(false);
    Poke();
    // A native dialog runs its own loop: do the posted work now.
    if (nativeDepth_ > 0)
        if (ui::Runtime* rt = ui::Runtime::Current()) rt->ProcessEvents();
}

void QtBackend::Poke() {
    if (!loops_.empty()) loops_.back()->quit();
}

void QtBackend::PollInput() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Qt cannot tell whether input waits without reading it; reading it is what ProcessEvents does.
bool QtBackend::HasPendingInput() { return true; }

bool QtBackend::WaitFor(const std::function<bool()>& done, int timeoutMs) {
    const std::int64_t deadline = NowMs() + std::max(0, timeoutMs);
    ui::Runtime* rt = ui::Runtime::Current();
    if (rt && rt->IsUiThread()) {
        rt->RunUntil(done, deadline);
        return done();
    }
    while (!done() && NowMs() < deadline) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// --- Windows -----------------------------------------------------------------------------------

std::unique_ptr<ui::WindowView> QtBackend::CreateView(ui::Window& w) { return std::make_unique<QtView>(*this, w); }

void QtBackend::ModalStarted(const ui::WindowRef& w) {
    // The windows on the screen are drawn before the modal window opens over them: a window
    // shown during a start sequence that goes on into a modal prompt has its picture then,
    // not only its background (the window system maps it a moment after it is shown).
    std::vector<QPointer<QWidget>> shown;
    for (auto& [id, view] : views_) {
        if (id == w.id()) continue;
        view->ShowBeforeModal();
        if (view->top() && view->top()->isVisible()) shown.emplace_back(view->top());
    }
    auto exposed = [&] {
        for (const QPointer<QWidget>& top : shown)
            if (top && top->isVisible() && top->windowHandle() && !top->windowHandle()->isExposed()) return false;
        return true;
    };
    QElapsedTimer waited;
    waited.start();
    while (!exposed() && waited.elapsed() < 500) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    for (const QPointer<QWidget>& top : shown)
        if (top && top->isVisible()) top->repaint();
    if (QtView* v = ViewOf(w.id())) {
        v->BringToFront();
        // A window manager that neither raises nor focuses a new window (xfwm4) may drop a
        // request made before the window is on the screen: the modal window asks once more
        // when it has been drawn, so that its keys (Enter, Space) reach it.
        v->top()->AfterFirstPaint([top = QPointer<QWidget>(v->top())] {
            if (!top || !top->isVisible() || top->isActiveWindow()) return;
            top->raise();
            top->activateWindow();
        });
    }
}

std::unique_ptr<ui::HtmlEngine> QtBackend::CreateHtmlEngine(ui::Control& viewer) {
    ui::Window* w = viewer.window();
    if (!w) return nullptr;
    QtView* view = ViewOf(w->id());
    QWidget* host = view ? view->BrowserHost(viewer.name()) : nullptr;
    if (!host) return nullptr;
    if (!Browser()) {
        SayNoBrowserEngine();
        return nullptr;
    }
    return Browser()->Create(*this, host, ui::ControlRef(w->Ref(), viewer.name()));
}

QtView* QtBackend::ViewOf(const std::string& id) const {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : it->second;
}

QWidget* QtBackend::TopWidget(const ui::WindowRef& w) const {
    if (!w.IsCreated()) return nullptr;
    QtView* v = ViewOf(w.id());
    return v ? v->top() : nullptr;
}

QWidget* QtBackend::ControlWidget(const ui::ControlRef& c) const {
    if (!c.window().IsCreated()) return nullptr;
    QtView* v = ViewOf(c.window().id());
    if (!v) return nullptr;
    return c.name().empty() ? v->top() : v->MadeWidget(c.name());
}

// --- Services ----------------------------------------------------------------------------------

bool QtBackend::SetClipboardText(const std::string& utf8) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(QString::fromStdString(utf8));
    return true;
}

std::string QtBackend::ClipboardText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}

bool QtBackend::ShellOpen(const std::vector<std::string>& argv) {
    // The runtime has checked the address; it is opened as a URL, never through a shell.
    if (argv.size() < 2) return false;
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(argv.back()), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("file"))
        return false;
    return QDesktopServices::openUrl(url);
}

int QtBackend::ShowMessageBox(const ui::MessageBoxRequest& request) {
    QtView* owner = ViewOf(request.owner);
    QPointer<QMessageBox> box = new QMessageBox(owner ? owner->top() : nullptr);
    box->setWindowFlags(kDialogFlags);
    box->setWindowTitle(request.title.empty() ? QStringLiteral("Vornel") : ToQString(request.title));
    box->setText(WidgetTextOf(request.text, true));
    box->setTextFormat(Qt::PlainText);
    switch (request.flags & 0xF0) {
        case ui::kMbIconError: box->setIcon(QMessageBox::Critical); break;
        case ui::kMbIconQuestion: box->setIcon(QMessageBox::Question); break;
        case ui::kMbIconWarning: box->setIcon(QMessageBox::Warning); break;
        case ui::kMbIconInfo: box->setIcon(QMessageBox::Information); break;
        default: box->setIcon(QMessageBox::NoIcon); break;
    }
    struct Choice {
        int id;
        const char* caption;
        QMessageBox::ButtonRole role;
    };
    static const Choice kChoices[] = {
        {ui::kIdOk, "确定", QMessageBox::AcceptRole},      {ui::kIdCancel, "取消", QMessageBox::RejectRole},
        {ui::kIdAbort, "中止(&A)", QMessageBox::RejectRole}, {ui::kIdRetry, "重试(&R)", QMessageBox::AcceptRole},
        {ui::kIdIgnore, "忽略(&I)", QMessageBox::AcceptRole}, {ui::kIdYes, "是(&Y)", QMessageBox::YesRole},
        {ui::kIdNo, "否(&N)", QMessageBox::NoRole},
    };
    const std::vector<int> ids = ui::MessageBoxButtons(request.flags);
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (int id : ids)
        for (const Choice& c : kChoices)
            if (c.id == id) buttons.emplace_back(box->addButton(QString::fromUtf8(c.caption), c.role), id);
    const int defaultId = ui::DefaultMessageBoxButton(request.flags);
    for (auto& [button, id] : buttons) {
        if (id == defaultId) box->setDefaultButton(qobject_cast<QPushButton*>(button));
        if (id == ui::kIdCancel || (ids.size() == 1 && id == ui::kIdOk)) box->setEscapeButton(button);
    }
    bool timedOut = false;
    QTimer timer;
    if (request.timeoutMs > 0) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, box.data(), [&timedOut, box] {
            timedOut = true;
            if (box) box->done(0);
        });
        timer.start(request.timeoutMs);
    }
    if (style_) ApplyStyleToDialog(box, *style_);
    FixDialogSize(box);
    RunNative([&] { return box->exec(); });
    int answer = defaultId;
    if (timedOut) {
        answer = ui::kIdTimedOut;
    } else if (box) {
        QAbstractButton* clicked = box->clickedButton();
        bool found = false;
        for (auto& [button, id] : buttons)
            if (button == clicked) {
                answer = id;
                found = true;
            }
        // Closed without a button: as its Cancel, when it has one.
        if (!found)
            for (int id : ids)
                if (id == ui::kIdCancel) answer = id;
    }
    if (box) box->deleteLater();
    return answer;
}

std::optional<Text> QtBackend::ShowFileDialog(const ui::FileDialogRequest& request) {
    QtView* owner = ViewOf(request.owner);
    QPointer<QFileDialog> dialog = new QFileDialog(owner ? owner->top() : nullptr, ToQString(request.title));
    dialog->setWindowFlags(kDialogFlags);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = FileDialogFilter(request.filter);
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    if (!request.fileName.empty()) {
        const std::filesystem::path initial = NativePath(request.fileName);
        dialog->selectFile(QString::fromStdString(initial.string()));
    }
    if (style_) ApplyStyleToDialog(dialog, *style_);
    FixDialogSize(dialog);
    const int result = RunNative([&] { return dialog->exec(); });
    if (!dialog) return std::nullopt;
    const QStringList files = dialog->selectedFiles();
    dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty()) return std::nullopt;
    return Text::FromUtf8(files.first().toStdString());
}

void QtBackend::SetTrayIcon(const ui::WindowRef& w, const Bytes& icon, const Text& tip) {
    if (icon.empty()) {
        trays_.erase(w.id());
        return;
    }
    Tray& tray = trays_[w.id()];
    tray.window = w;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        tray.icon.reset();  // the window minimises instead of hiding
        return;
    }
    if (!tray.icon) {
        tray.icon = std::make_unique<QSystemTrayIcon>();
        const ui::WindowRef ref = w;
        QObject::connect(tray.icon.get(), &QSystemTrayIcon::activated, [this, ref](QSystemTrayIcon::ActivationReason why) {
            int arg = 0;
            if (why == QSystemTrayIcon::Trigger) arg = 1;
            else if (why == QSystemTrayIcon::DoubleClick) arg = 2;
            else if (why == QSystemTrayIcon::Context) arg = 3;
            if (!arg) return;
            ui::input::TrayEvent(ref, arg);
            Poke();
        });
    }
    const QImage image = ImageFromBytes(icon);
    tray.icon->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    tray.icon->setToolTip(ToQString(tip));
    tray.icon->show();
}

bool QtBackend::TrayFallback(const std::string& id) const {
    auto it = trays_.find(id);
    return it != trays_.end() && !it->second.icon;
}

void QtBackend::ShowBalloonTip(const ui::ControlRef&, int x, int y, const Text& text, int) {
    if (!balloon_) balloon_ = std::make_unique<BalloonTip>();
    balloon_->Show(QPoint(x, y), WidgetTextOf(text, true));
}

QWidget* QtBackend::Balloon() const { return balloon_.get(); }

void QtBackend::PopupMenu(const ui::ControlRef& menu, int x, int y) {
    ui::Runtime* rt = ui::Runtime::Current();
    ui::Window* w = rt ? rt->Resolve(menu.window()) : nullptr;
    QtView* view = w ? ViewOf(w->id()) : nullptr;
    if (!w || !view) return;
    auto* popup = new QMenu(view->top());
    popup->setAttribute(Qt::WA_DeleteOnClose);
    for (auto& c : w->controls()) {
        if (c->kind() != ui::Kind::MenuItem || c->parent != menu.name()) continue;
        if (!c->Raw("Visible").AsBool()) continue;
        const QString caption = ToQString(c->Raw("Caption").AsText());
        if (caption == QLatin1String("-")) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(caption);
        action->setEnabled(c->Raw("Enabled").AsBool());
        if (c->Find("Checked")) {
            action->setCheckable(true);
            action->setChecked(c->Raw("Checked").AsBool());
        }
        const ui::ControlRef item(menu.window(), c->name());
        QObject::connect(action, &QAction::triggered, [this, item] {
            ui::input::ChooseMenuItem(item);
            Poke();
        });
    }
    popup->popup(QPoint(x, y));
}

ui::Point QtBackend::CursorPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

ui::Point QtBackend::ScreenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {screen->size().width(), screen->size().height()};
}

bool QtBackend::ClearBrowserCache() { return Browser() && Browser()->ClearCache(); }

}  // namespace vornel::qt
