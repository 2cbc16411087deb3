// The backend interface: what a desktop (Qt) or test (headless) platform provides to the
// runtime. The runtime keeps every rule (events, timers, lifetimes, modality, validation);
// a backend only waits, draws, and talks to the system.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/page_tree.h"
#include "platform/ui/window.h"

namespace vornel::ui {

inline constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

// A window's presence on the screen, made by the backend when the window is loaded (after its
// controls exist, before Created) and destroyed with the window. User input goes back into
// the runtime through the functions of input.h.
class WindowView {
public:
    virtual ~WindowView() = default;
    // Created has run: show the window when its Visible is true.
    virtual void Loaded() {}
    // A property of the window (c is window.self()) or of a control was written.
    virtual void PropertyWritten(Control& c, std::string_view prop) { (void)c, (void)prop; }
    // Rows, columns, items, pages or sprites of a control changed.
    virtual void ContentChanged(Control& c) { (void)c; }
    virtual void BringToFront() {}
    // A modal window elsewhere blocks (true) or releases (false) this window's input.
    virtual void InputBlocked(bool blocked) { (void)blocked; }
    virtual void FocusChanged(Control& c) { (void)c; }
    virtual void ControlRaised(Control& c) { (void)c; }
    virtual void EnsureVisible(Control& list, int row) { (void)list, (void)row; }
    // The list's own geometry, where the backend draws one (client coordinates, header
    // included); nothing: the runtime's model geometry (kListHeaderHeight, kListRowHeight).
    virtual std::optional<ListHit> HitTestList(Control& list, int x, int y) { (void)list, (void)x, (void)y; return std::nullopt; }
    virtual std::optional<Point> ListItemPosition(Control& list, int row) { (void)list, (void)row; return std::nullopt; }
    virtual void StartInteractiveMove(Control& c, int hitCode) { (void)c, (void)hitCode; }
    // The window (c is the window itself) or one of its controls as it is drawn now, as a
    // PNG file; empty where nothing is drawn (hidden, or a backend that draws nothing).
    virtual Bytes DrawnPicture(Control& c) { (void)c; return {}; }
};

// The browser engine behind an HtmlViewer. Called on the UI thread; the calls that wait for
// the page (RunScript and what is built on it) process events meanwhile, like DelayWithEvents,
// so the window may close during them: callers hold their own reference to the engine (a copy
// of Control::engine), as ControlRef does.
class HtmlEngine {
public:
    virtual ~HtmlEngine() = default;
    virtual void Navigate(const Text& address) = 0;
    // The current document's HTML as program text; empty when there is none.
    virtual Text DocumentHtml() { return Text(); }
    // Runs JavaScript in the current document and waits at most timeoutMs for the value of
    // its last statement, as program text: a string as it is, a number in its shortest form
    // ("3", "2.5"), true / false, other objects as JSON, undefined and null as empty text.
    // Nothing when there is no document, the script failed or the time ran out.
    virtual std::optional<Text> RunScript(const Text& script, int timeoutMs) {
        (void)script, (void)timeoutMs;
        return std::nullopt;
    }
    // The inner (or outer) HTML of the element with that id; empty when there is none.
    // Built on RunScript.
    virtual Text ElementHtml(const Text& id, bool outer, int timeoutMs);
    // Scrolls the page's scrolling element by (dx, dy) pixels or to (x, y); the page keeps
    // the position within its range. False when no script could run. Built on RunScript.
    virtual bool ScrollBy(int dx, int dy, int timeoutMs);
    virtual bool ScrollTo(int x, int y, int timeoutMs);
    // The page's scroll position; nothing when no script could run.
    virtual std::optional<Point> ScrollPosition(int timeoutMs);

    // --- The page handed over whole (page_tree.h), for the page document and scroller.
    // A number that changes with every document the engine begins to show; an object read
    // from one document knows by it that the browser has left that page.
    virtual std::uint64_t DocumentSerial() { return 0; }
    // The document now shown with its frames, in one call; nothing when no page is shown
    // (nothing loaded, about:blank) or the page gave no answer in time. Built on RunScript.
    virtual std::optional<PageSnapshot> Snapshot(int timeoutMs);
    // Writes a property (innerHTML, innerText, className, value, ... or else an attribute)
    // of an element of the current document, named by its frame and child positions as in
    // the snapshot; false when it is not there. A name "+beforebegin", "+afterbegin",
    // "+beforeend" or "+afterend" inserts the value as HTML at that place; "!method" calls
    // the element's method without arguments; "~onevent" fires that event at it. Built on
    // RunScript.
    virtual bool WriteNodeProperty(const std::vector<int>& frames, const std::vector<int>& path,
                                   const Text& name, const Text& value, int timeoutMs);
    // The value of a JavaScript expression over an element (the variable n) of the current
    // document, named as for WriteNodeProperty; nothing when it is not there or no script
    // could run. Built on RunScript.
    virtual std::optional<Text> NodeValue(const std::vector<int>& frames, const std::vector<int>& path,
                                          const std::string& expression, int timeoutMs);
    // A click of the left mouse button at (x, y) of the page's view, as the user's own (a
    // file field opens its chooser only so); false when the engine has no view to click.
    virtual bool ClickAt(int x, int y) {
        (void)x, (void)y;
        return false;
    }
    // The pixels of a rectangle of the page's view (view pixels, cut to the view), as colours
    // 0x00BBGGRR, rows top to bottom, with its size; nothing when the engine has no view to
    // take them from (the headless one) or the rectangle lies outside it.
    struct ViewPixels {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };
    virtual std::optional<ViewPixels> GrabView(int x, int y, int width, int height) {
        (void)x, (void)y, (void)width, (void)height;
        return std::nullopt;
    }
    // Moves the page's root scroller by `delta` pixels down (or right) from its current
    // position, cut to whole pixels; the page keeps the position within its range. False
    // when no script could run. Built on RunScript.
    virtual bool ScrollRoot(int delta, bool horizontal, int timeoutMs);
};

// A JavaScript string literal ("...", quotes included) holding the text, safe to put in any
// script: quotes, backslashes, control characters and "<" are escaped.
std::string JsStringLiteral(const Text& text);

struct MessageBoxRequest {
    Text text;
    Text title;
    int flags = 0;        // kMbOk ... (runtime.h), icons, default button
    int timeoutMs = 0;    // TimedMessageBox: closes itself after this time; 0: never
    std::string owner;    // the owner window's identifier; empty for none
};

struct FileDialogRequest {
    bool save = false;
    Text title;
    Text filter;          // "文本文件(*.txt)|*.txt"
    Text fileName;        // initial name
    std::string owner;
};

class Backend {
public:
    virtual ~Backend() = default;

    // --- Loop and clock
    // Milliseconds of a monotonic clock. Thread-safe.
    virtual std::int64_t NowMs() const = 0;
    // Waits until Wake() is called or NowMs() reaches `deadline` (kForever: no deadline),
    // delivering the platform's input meanwhile. False when nothing could ever end the wait
    // (the headless backend with no time to pass and no worker running).
    virtual bool Wait(std::int64_t deadline) = 0;
    // Ends a Wait early; called from any thread after work was posted.
    virtual void Wake() = 0;
    // Delivers input that is already waiting, without blocking (ProcessEvents).
    virtual void PollInput() {}
    // PumpPendingInput's question: is mouse or keyboard input waiting?
    virtual bool HasPendingInput() { return false; }
    // True for a test clock that only moves in Wait; worker sleeps then follow it.
    virtual bool IsVirtualClock() const { return false; }

    // --- Windows
    virtual std::unique_ptr<WindowView> CreateView(Window& w) { (void)w; return nullptr; }
    // A modal load's nested loop is about to run.
    virtual void ModalStarted(const WindowRef& w) { (void)w; }
    virtual std::unique_ptr<HtmlEngine> CreateHtmlEngine(Control& viewer) { (void)viewer; return nullptr; }

    // --- Services (always called on the UI thread)
    // The system clipboard speaks Unicode: UTF-8 here, the runtime converts from and to GBK.
    virtual bool SetClipboardText(const std::string& utf8) = 0;
    virtual std::string ClipboardText() = 0;
    // Opens an address with the system's default handler: argv is {"xdg-open", url} with a
    // checked absolute http, https or file URL; run it without a shell.
    virtual bool ShellOpen(const std::vector<std::string>& argv) = 0;
    // The pressed button (kIdOk ...), kIdTimedOut when a timed box closed itself.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, nothing when cancelled.
    virtual std::optional<Text> ShowFileDialog(const FileDialogRequest& request) = 0;
    // Shows, replaces or (empty icon) removes the window's tray icon; the icon's events come
    // back through input::TrayEvent.
    virtual void SetTrayIcon(const WindowRef& w, const Bytes& icon, const Text& tip) = 0;
    virtual void ShowBalloonTip(const ControlRef& tip, int x, int y, const Text& text, int icon) = 0;
    // Shows a pop-up menu; a choice comes back through input::ChooseMenuItem.
    virtual void PopupMenu(const ControlRef& menu, int x, int y) = 0;
    virtual Point CursorPos() = 0;
    virtual Point ScreenSize() = 0;
    // Empties the browser engine's HTTP cache (entries and files); false when there is none.
    virtual bool ClearBrowserCache() { return false; }
};

}  // namespace vornel::ui
