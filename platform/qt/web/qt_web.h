// The browser engine of an HtmlViewer: a QWebEngineView in the control's place, without a
// context menu, made when the box is first given a page (a box that only ever shows a blank
// page has none) and, on a window coming onto the screen, after the window's first paint. A
// hidden view shows once its navigation has begun, so that the loop is not held for its
// showing in the same turn as the navigation's start. A navigation that begins raises the
// viewer's DownloadBegin. The engine can lose a navigation of a fresh view (seen with its
// first one): the view keeps its empty document, whether or not the request reached the
// server. A page still absent after a while is asked for once more. Scripts run in the
// page's own world; their results are awaited with the runtime's events going on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWebEngineView>

#include <memory>
#include <optional>

#include "platform/ui/ui.h"

class QVariant;
class QWebEngineProfile;

namespace vornel::qt {

class QtBackend;

class QtHtmlEngine : public ui::HtmlEngine {
public:
    QtHtmlEngine(QtBackend& backend, QWidget* host, ui::ControlRef viewer);
    ~QtHtmlEngine() override;

    void Navigate(const Text& address) override;
    Text DocumentHtml() override;
    std::optional<Text> RunScript(const Text& script, int timeoutMs) override;
    std::uint64_t DocumentSerial() override { return serial_; }
    bool ClickAt(int x, int y) override;
    std::optional<ViewPixels> GrabView(int x, int y, int width, int height) override;

    QWebEngineView* view() const { return view_; }
    // The address a navigation to `address` loads: http, https and file addresses (a program
    // path becomes a file address when the file exists) and about:blank; anything else
    // (another scheme, an empty address) is about:blank.
    static QString LoadAddress(const Text& address);
    // A page navigation whose view still holds its empty document this long after it was
    // asked for, and has not finished, is asked for again, this many times at most.
    // The page a box shows for an address the network cannot bring (offline, no such host,
    // a refused connection): "无法连接网络，…" and the address.
    static QString OfflinePage(const QUrl& url);
    static constexpr int kArrivalWaitMs = 2000;
    static constexpr int kAskAgainTimes = 1;

private:
    // The browser view, made on the first navigation to a page (or never).
    QWebEngineView* EnsureView();
    void Load(const QString& target);
    // Asks for `url` again when, kArrivalWaitMs after navigation `asked`, the view still holds
    // its empty document and the navigation has not finished: at most `askAgain` times more.
    void WatchArrival(const QUrl& url, std::uint64_t asked, int askAgain);

    QtBackend& backend_;
    ui::ControlRef viewer_;
    QPointer<QWidget> host_;
    QPointer<QWebEngineView> view_;
    std::shared_ptr<QObject> context_;
    std::optional<QString> pending_;  // the page to load once the window's first paint is done
    bool waitingForPaint_ = false;
    bool showWhenStarted_ = false;  // the hidden view shows when its navigation begins
    std::uint64_t serial_ = 0;
    std::uint64_t asked_ = 0;     // the page navigations asked for
    std::uint64_t finished_ = 0;  // the last of them that finished loading (or failed)
};

// Mirrors the browser engine's cookie store into the program's (SharedCookieJar), from the
// first browser box on: every cookie the engine holds, adds or removes.
void MirrorBrowserCookies(QWebEngineProfile* profile);

// A script's value as program text (see ui::HtmlEngine::RunScript).
Text ScriptValueText(const QVariant& value);

}  // namespace vornel::qt
