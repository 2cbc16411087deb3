#include "platform/qt/web/qt_web.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QLayout>
#include <QLocale>
#include <QUrl>
#include <QVariant>
#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

#include <cmath>
#include <utility>

#include "platform/qt/qt_backend.h"
#include "platform/net/cookies.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_view.h"
#include "platform/ui/page_tree.h"

namespace vornel::qt {
namespace {

// Waits for a page's answer; the answer may come after the wait gave up, or never.
template <class T>
struct Pending {
    bool done = false;
    T value;
};

// The page of a browser box: its file chooser answers an armed upload without a dialog
// (ui::ArmPageFileChooser), and shows the ordinary one otherwise.
class ChooserPage : public QWebEnginePage {
public:
    ChooserPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

protected:
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles, const QStringList& mimeTypes) override {
        if (std::optional<Text> path = ui::TakePageFileChooserPath()) return {QString::fromStdString(path->ToUtf8())};
        if (ui::PageFileChooserDiverted()) return {};  // the diversion cancelled the dialog
        return QWebEnginePage::chooseFiles(mode, oldFiles, mimeTypes);
    }
};

}  // namespace

bool QtHtmlEngine::ClickAt(int x, int y) {
    if (!view_ || !view_->isVisible()) return false;
    QWidget* target = view_->focusProxy() ? view_->focusProxy() : view_.data();
    const QPointF local(x, y);
    const QPointF global = target->mapToGlobal(local.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    return true;
}

std::optional<ui::HtmlEngine::ViewPixels> QtHtmlEngine::GrabView(int x, int y, int width, int height) {
    if (!view_ || !view_->isVisible() || width <= 0 || height <= 0) return std::nullopt;
    // What the view shows now, in view pixels (the device's pixel ratio taken out).
    QImage shot = view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) return std::nullopt;
    shot = shot.scaled(view_->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRect area = QRect(x, y, width, height).intersected(shot.rect());
    if (area.isEmpty()) return std::nullopt;
    ViewPixels out;
    out.width = area.width();
    out.height = area.height();
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int col = area.left(); col <= area.right(); ++col) {
            const QRgb c = shot.pixel(col, row);
            out.pixels.push_back(static_cast<std::uint32_t>(qRed(c)) | (static_cast<std::uint32_t>(qGreen(c)) << 8) |
                                 (static_cast<std::uint32_t>(qBlue(c)) << 16));
        }
    }
    return out;
}

QString QtHtmlEngine::OfflinePage(const QUrl& url) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body style=\"margin:12px;font:12px sans-serif;"
                          "color:#333\"><p>无法连接网络，请检查网络连接后重新打开本窗口。</p>"
                          "<p style=\"color:#888;word-break:break-all\">") +
           url.toDisplayString().toHtmlEscaped() + QStringLiteral("</p></body></html>");
}

QtHtmlEngine::QtHtmlEngine(QtBackend& backend, QWidget* host, ui::ControlRef viewer)
    : backend_(backend), viewer_(std::move(viewer)), host_(host), context_(std::make_unique<QObject>()) {}

QtHtmlEngine::~QtHtmlEngine() {
    context_.reset();
    if (view_) view_->stop();  // the widget goes with its window
}

QWebEngineView* QtHtmlEngine::EnsureView() {
    if (view_ || !host_) return view_;
    auto* view = new QWebEngineView(host_);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    if (host_->layout()) host_->layout()->addWidget(view);
    view->setPage(new ChooserPage(view->page()->profile(), view));
    // Each document keeps the mode its response header declares (see ui::kResponseModeScript).
    QWebEngineScript mode;
    mode.setName(QStringLiteral("vornel-response-mode"));
    mode.setSourceCode(QString::fromLatin1(ui::kResponseModeScript));
    mode.setInjectionPoint(QWebEngineScript::DocumentCreation);
    mode.setWorldId(QWebEngineScript::MainWorld);
    mode.setRunsOnSubFrames(true);
    view->page()->scripts().insert(mode);
    view_ = view;
    const ui::ControlRef ref = viewer_;
    MirrorBrowserCookies(view->page()->profile());
    QObject::connect(view, &QWebEngineView::loadFinished, context_.get(), [this] { finished_ = asked_; });
    // A page the network cannot bring (offline, no such host, a refused connection) shows a
    // short page of the program's own instead of the engine's error page, which is not made.
    view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    QObject::connect(view->page(), &QWebEnginePage::loadingChanged, context_.get(), [this](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
        if (info.errorDomain() != QWebEngineLoadingInfo::ConnectionErrorDomain &&
            info.errorDomain() != QWebEngineLoadingInfo::DnsErrorDomain)
            return;
        const QUrl url = info.url();
        QTimer::singleShot(0, context_.get(), [this, url] {
            if (view_) view_->setHtml(OfflinePage(url));
        });
    });
    QObject::connect(view, &QWebEngineView::loadStarted, context_.get(), [this, ref] {
        if (showWhenStarted_ && view_) view_->show();
        showWhenStarted_ = false;
        ++serial_;
        ui::input::BrowserEvent(ref, ui::Ev::DownloadBegin);
        if (QtBackend* b = QtBackend::Current()) b->Poke();
    });
    // A box that shows no page yet lets what lies under it show through (a banner's own
    // picture when the program is offline) instead of a white field.
    view->hide();
    return view_;
}

QString QtHtmlEngine::LoadAddress(const Text& address) {
    const Text trimmed = TrimAsciiBlanks(address);
    const QString blank = QStringLiteral("about:blank");
    if (trimmed.empty() || ToLowerAscii(trimmed).bytes() == "about:blank") return blank;
    std::optional<std::string> target = ui::ShellOpenTarget(trimmed);
    return target ? QString::fromStdString(*target) : blank;
}

void QtHtmlEngine::Navigate(const Text& address) {
    const QString target = LoadAddress(address);
    const bool blank = target == QLatin1String("about:blank");
    pending_.reset();
    // A box that was never given a page needs no browser for a blank one: it shows what lies
    // under it either way.
    if (!view_ && blank) return;
    // The browser of a window on its way to the screen is made once the window's first paint
    // is done, so that the window shows without waiting for the browser engine.
    auto* top = host_ ? dynamic_cast<WindowWidget*>(host_->window()) : nullptr;
    if (!view_ && top && top->isVisible() && !top->painted()) {
        const bool queued = waitingForPaint_;
        pending_ = target;
        waitingForPaint_ = true;
        if (!queued)
            top->AfterFirstPaint([this, alive = std::weak_ptr<QObject>(context_)] {
                if (alive.expired()) return;
                waitingForPaint_ = false;
                if (pending_) Load(*std::exchange(pending_, std::nullopt));
            });
        return;
    }
    Load(target);
}

void QtHtmlEngine::Load(const QString& target) {
    QWebEngineView* view = EnsureView();
    if (!view) return;
    // A hidden view shows once its page has begun to load: until then what lies under it
    // shows, and the loop is not held for its showing in the same turn as the navigation.
    const bool blank = target == QLatin1String("about:blank");
    showWhenStarted_ = !blank && !view->isVisible();
    if (blank) view->hide();
    const QUrl url = QUrl::fromEncoded(target.toUtf8(), QUrl::TolerantMode);
    // The engine plays no Flash movie: a movie's address shows a small page naming it, and
    // nothing is fetched for it.
    if (url.path().endsWith(QLatin1String(".swf"), Qt::CaseInsensitive)) {
        view->setHtml(QStringLiteral("<html><body style=\"margin:6px;background:#202020;color:#e0e0e0;"
                                     "font:12px sans-serif;word-break:break-all\"><p>视频（Flash，此处不播放）：</p><p>") +
                      target.toHtmlEscaped() + QStringLiteral("</p></body></html>"));
        return;
    }
    view->setUrl(url);
    if (!blank) WatchArrival(url, ++asked_, kAskAgainTimes);
}

void QtHtmlEngine::WatchArrival(const QUrl& url, std::uint64_t asked, int askAgain) {
    QTimer::singleShot(kArrivalWaitMs, context_.get(), [this, url, asked, askAgain] {
        if (asked != asked_ || finished_ >= asked || !view_) return;  // another page asked for, or this one loaded
        // Still the empty document the view was made with: nothing of the page has come.
        view_->page()->runJavaScript(QStringLiteral("location.href"), QWebEngineScript::ApplicationWorld,
                                     [this, url, asked, askAgain, alive = std::weak_ptr<QObject>(context_)](const QVariant& v) {
            if (alive.expired() || asked != asked_ || finished_ >= asked || !view_) return;
            if (v.toString() != QLatin1String("about:blank")) return;
            view_->setUrl(url);
            if (askAgain > 1) WatchArrival(url, asked, askAgain - 1);
        });
    });
}

Text QtHtmlEngine::DocumentHtml() {
    if (!view_) return Text();  // no page was ever loaded
    auto pending = std::make_shared<Pending<QString>>();
    view_->page()->toHtml([pending](const QString& html) {
        pending->value = html;
        pending->done = true;
        if (QtBackend* b = QtBackend::Current()) b->Wake();
    });
    QPointer<QWebEngineView> view = view_;
    backend_.WaitFor([&] { return pending->done || !view; }, ui::ControlRef::kScriptTimeoutMs);
    return pending->done ? FromQString(pending->value) : Text();
}

std::optional<Text> QtHtmlEngine::RunScript(const Text& script, int timeoutMs) {
    if (!view_) return std::nullopt;  // no page was ever loaded
    auto pending = std::make_shared<Pending<QVariant>>();
    view_->page()->runJavaScript(ToQString(script), QWebEngineScript::MainWorld, [pending](const QVariant& v) {
        pending->value = v;
        pending->done = true;
        if (QtBackend* b = QtBackend::Current()) b->Wake();
    });
    QPointer<QWebEngineView> view = view_;
    backend_.WaitFor([&] { return pending->done || !view; }, timeoutMs);
    if (!pending->done) return std::nullopt;
    return ScriptValueText(pending->value);
}

namespace {

BrowserCookie ToBrowserCookie(const QNetworkCookie& c) {
    BrowserCookie b;
    b.name = c.name().toStdString();
    b.value = c.value().toStdString();
    const QString domain = c.domain();
    b.hostOnly = !domain.startsWith(QLatin1Char('.'));
    b.domain = domain.toLower().toStdString();
    b.path = c.path().isEmpty() ? std::string("/") : c.path().toStdString();
    b.secure = c.isSecure();
    b.httpOnly = c.isHttpOnly();
    b.expires = c.isSessionCookie() ? 0 : c.expirationDate().toSecsSinceEpoch();
    return b;
}

}  // namespace

void MirrorBrowserCookies(QWebEngineProfile* profile) {
    static QWebEngineProfile* mirrored = nullptr;
    if (!profile || profile == mirrored) return;
    mirrored = profile;
    QWebEngineCookieStore* store = profile->cookieStore();
    QObject::connect(store, &QWebEngineCookieStore::cookieAdded, store,
                     [](const QNetworkCookie& c) { SharedCookieJar().Set(ToBrowserCookie(c)); });
    QObject::connect(store, &QWebEngineCookieStore::cookieRemoved, store,
                     [](const QNetworkCookie& c) { SharedCookieJar().Remove(ToBrowserCookie(c)); });
    // What the requests sharing the login received goes back to the browser, on its thread.
    QPointer<QWebEngineCookieStore> target = store;
    SharedCookieJar().SetResponseListener([target](const BrowserCookie& b, bool removed) {
        QNetworkCookie c(QByteArray::fromStdString(b.name), QByteArray::fromStdString(b.value));
        c.setDomain(QString::fromStdString(b.hostOnly ? b.domain : "." + b.domain));
        c.setPath(QString::fromStdString(b.path));
        c.setSecure(b.secure);
        c.setHttpOnly(b.httpOnly);
        if (b.expires > 0) c.setExpirationDate(QDateTime::fromSecsSinceEpoch(b.expires));
        QMetaObject::invokeMethod(qApp, [target, c, removed] {
            if (!target) return;
            if (removed) {
                target->deleteCookie(c);
            } else {
                target->setCookie(c);
            }
        }, Qt::QueuedConnection);
    });
    store->loadAllCookies();
}

Text ScriptValueText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Text();
    switch (v.metaType().id()) {
        case QMetaType::Bool:
            return Text(v.toBool() ? "true" : "false");
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: {
            const double d = v.toDouble();
            if (std::isnan(d)) return Text("NaN");
            if (std::isinf(d)) return Text(d > 0 ? "Infinity" : "-Infinity");
            if (d == std::floor(d) && std::fabs(d) < 1e15) return Text(std::to_string(static_cast<long long>(d)));
            return FromQString(QString::number(d, 'g', QLocale::FloatingPointShortest));
        }
        case QMetaType::QString:
            return FromQString(v.toString());
        case QMetaType::QVariantList: case QMetaType::QVariantMap: case QMetaType::QStringList:
        case QMetaType::QVariantHash:
            return FromQString(QString::fromUtf8(QJsonDocument::fromVariant(v).toJson(QJsonDocument::Compact)));
        default:
            return FromQString(v.toString());
    }
}

namespace {

class WebEngineProvider final : public BrowserEngineProvider {
public:
    // Chromium's sandbox refuses to run as root; elsewhere it stays on. Chromium gets flags
    // that keep it from contacting anyone on its own unless QTWEBENGINE_CHROMIUM_FLAGS is
    // set; OpenGL contexts are shared as Qt WebEngine requires.
    void Prepare() override {
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                    "--disable-background-networking --disable-component-update --disable-sync --no-first-run");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    std::unique_ptr<ui::HtmlEngine> Create(QtBackend& backend, QWidget* host, ui::ControlRef viewer) override {
        return std::make_unique<QtHtmlEngine>(backend, host, std::move(viewer));
    }
    bool ClearCache() override {
        QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
        if (!profile) return false;
        profile->clearHttpCache();
        return true;
    }
};

// A program that links this library has its browser engine from the start.
const bool kProvided = [] {
    static WebEngineProvider provider;
    ProvideBrowserEngine(&provider);
    return true;
}();

}  // namespace

}  // namespace vornel::qt
