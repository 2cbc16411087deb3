// The headless backend: the runtime's services without a display, for tests.
//
// Time is virtual: it moves only inside the runtime's waits (Driver::Advance, DelayWithEvents,
// modal loops, JoinWorkers), jumping to the next timer tick, scheduled test action or worker
// wake-up, and never while a worker thread is running (so results do not depend on the
// machine's speed). Services are recorded: the clipboard, shell opens, message boxes, file
// dialogs, tray icons, balloon tips, pop-up menus, browser navigations. Message boxes and
// file dialogs take their answers from a script; a modal window runs its script (WhenModal)
// as soon as its nested loop starts and is then closed by the "user" if it is still open.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/page_fixture.h"
#include "platform/ui/ui.h"

namespace vornel::headless {

class HeadlessBackend : public ui::Backend {
public:
    struct MessageBoxRecord {
        ui::MessageBoxRequest request;
        int answer = 0;
    };
    struct FileDialogRecord {
        ui::FileDialogRequest request;
        std::optional<Text> answer;
    };
    struct BalloonRecord {
        std::string window, control;
        int x = 0, y = 0;
        Text text;
        int icon = -1;
    };
    struct MenuRecord {
        std::string window, menu;
        int x = 0, y = 0;
    };
    struct TrayRecord {
        Bytes icon;
        Text tip;
    };
    struct Navigation {
        std::string window, control;
        Text address;
    };
    // A window came onto the screen (shown) or left it, at that virtual time.
    struct ShowRecord {
        std::string window;
        bool shown = false;
        std::int64_t at = 0;
    };
    struct ScriptRecord {
        std::string window, control;
        Text script;
    };
    // A method called on an element of a page (click, focus, submit, ...) or an event fired
    // at it: what the headless browser cannot carry out, it records.
    struct PageEventRecord {
        std::string window, control;
        std::string event;    // "click", "focus", ... ; fired events as "onmousedown", ...
        std::string tag;      // the element's tag
        std::string name;     // its name, else its id
    };
    // A page the headless browser shows for an address: its HTML (parsed with an HTML5
    // parser into the page tree), the X-UA-Compatible response header and how far it
    // scrolls (the largest left and top positions; scrolls are clamped to them).
    struct Page {
        Text html;
        Text compatibility;
        int maxScrollLeft = 0;
        int maxScrollTop = 0;
    };
    struct ScrollRecord {
        std::string window, control;
        int delta = 0;
        bool horizontal = false;
        ui::Point position;  // after the move
    };
    // Answers a script run in an HtmlViewer (its window and control names); nothing stands
    // for a page that took no script.
    using ScriptHandler =
        std::function<std::optional<Text>(const std::string& window, const std::string& control, const Text& script)>;

    // --- ui::Backend
    std::int64_t NowMs() const override { return now_.load(); }
    bool Wait(std::int64_t deadline) override;
    void Wake() override;
    void PollInput() override;
    bool HasPendingInput() override;
    bool IsVirtualClock() const override { return true; }
    std::unique_ptr<ui::WindowView> CreateView(ui::Window& w) override;
    void ModalStarted(const ui::WindowRef& w) override;
    std::unique_ptr<ui::HtmlEngine> CreateHtmlEngine(ui::Control& viewer) override;
    bool SetClipboardText(const std::string& utf8) override;
    std::string ClipboardText() override { return clipboard_; }
    bool ShellOpen(const std::vector<std::string>& argv) override;
    int ShowMessageBox(const ui::MessageBoxRequest& request) override;
    std::optional<Text> ShowFileDialog(const ui::FileDialogRequest& request) override;
    void SetTrayIcon(const ui::WindowRef& w, const Bytes& icon, const Text& tip) override;
    void ShowBalloonTip(const ui::ControlRef& tip, int x, int y, const Text& text, int icon) override;
    void PopupMenu(const ui::ControlRef& menu, int x, int y) override;
    ui::Point CursorPos() override { return cursor_; }
    ui::Point ScreenSize() override { return screen_; }
    bool ClearBrowserCache() override {
        ++cacheClears_;
        return true;
    }

    // --- Scripts
    // Runs `action` (a user's input, usually) when the virtual clock reaches `when`, inside
    // whatever wait is running then; actions of the same time run in the order given.
    void At(std::int64_t when, std::function<void()> action);
    void WhenModal(std::string id, std::function<void(const ui::WindowRef&)> script);
    // Runs `script` once, the next time window `id` comes onto the screen, right then (inside
    // the write of Visible or the load that shows it).
    void WhenShown(std::string id, std::function<void(const ui::WindowRef&)> script) {
        showScripts_[std::move(id)] = std::move(script);
    }
    // The next message box is answered with `button`; without an answer a box gives its
    // default button, and a timed box with a time-out closes itself (kIdTimedOut).
    void AnswerMessageBox(int button) { boxAnswers_.push_back(button); }
    // Runs `script` once, inside the next message box, while it is open (before it answers).
    void WhileMessageBox(std::function<void()> script) { whileBox_ = std::move(script); }
    // The next file dialog gives `path` (nothing: cancelled); without an answer: cancelled.
    void AnswerFileDialog(std::optional<Text> path) { dialogAnswers_.push_back(std::move(path)); }
    // The next interactive move or resize (a handler's StartInteractiveMove with hit code 2
    // or 10 to 17) plays these mouse steps before it returns: for each, `afterMs` of virtual
    // time pass (timers and posted events run), then the mouse stands (dx, dy) from the
    // press and the control follows; then the button is released. Without a script the
    // button is released at once and nothing moves.
    struct DragStep {
        int dx = 0, dy = 0;
        std::int64_t afterMs = 0;
    };
    void ScriptDrag(std::vector<DragStep> steps) { drag_ = std::move(steps); }
    void SetCursorPos(int x, int y) { cursor_ = {x, y}; }
    void SetScreenSize(int width, int height) { screen_ = {width, height}; }
    // Another program put text on the clipboard.
    void SetClipboardUtf8(std::string utf8) { clipboard_ = std::move(utf8); }
    // The clipboard or the shell fails (false from their services).
    void SetClipboardFails(bool fails) { clipboardFails_ = fails; }
    void SetShellFails(bool fails) { shellFails_ = fails; }
    // The document an HtmlViewer's engine holds.
    void SetDocumentHtml(const std::string& window, const std::string& control, Text html);
    // Navigating a browser box to `address` shows this page (a new document each time, at
    // the top left); frames of a page find their pages here too.
    void ServePage(const Text& address, Page page);
    // How the pages answer scripts; without a handler no script runs (nothing comes back).
    void SetScriptHandler(ScriptHandler handler) { scriptHandler_ = std::move(handler); }

    // --- Records
    const std::string& clipboardUtf8() const { return clipboard_; }
    const std::vector<std::vector<std::string>>& shellOpens() const { return shellOpens_; }
    const std::vector<MessageBoxRecord>& messageBoxes() const { return boxes_; }
    const std::vector<FileDialogRecord>& fileDialogs() const { return dialogs_; }
    const std::vector<BalloonRecord>& balloons() const { return balloons_; }
    const std::vector<MenuRecord>& menus() const { return menus_; }
    const std::vector<Navigation>& navigations() const { return navigations_; }
    const std::vector<ScriptRecord>& scripts() const { return scripts_; }
    const std::vector<PageEventRecord>& pageEvents() const { return pageEvents_; }
    int browserCacheClears() const { return cacheClears_; }
    // Every move of a page's root scroller, in order.
    const std::vector<ScrollRecord>& scrolls() const { return scrolls_; }
    const std::vector<std::string>& modalLoads() const { return modalLoads_; }
    // What a desktop would have shown and hidden, in order; and whether a window is on the
    // screen now (its view exists and its Visible holds).
    const std::vector<ShowRecord>& shows() const { return shows_; }
    bool OnScreen(const std::string& window) const { return onScreen_.count(window) > 0; }
    const std::vector<std::string>& broughtForward() const { return forward_; }
    const std::vector<std::string>& interactiveMoves() const { return moves_; }
    // The window's tray icon, nothing when it has none.
    std::optional<TrayRecord> Tray(const std::string& window) const;

private:
    friend class HeadlessView;
    friend class HeadlessEngine;
    void RunDueActions();
    void Shown(const std::string& id, bool shown);

    std::atomic<std::int64_t> now_{0};
    std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;

    std::multimap<std::int64_t, std::function<void()>> actions_;
    std::map<std::string, std::function<void(const ui::WindowRef&)>> modalScripts_;
    std::map<std::string, std::function<void(const ui::WindowRef&)>> showScripts_;
    std::vector<ShowRecord> shows_;
    std::set<std::string> onScreen_;
    std::vector<int> boxAnswers_;
    std::vector<std::optional<Text>> dialogAnswers_;
    ui::Point cursor_;
    ui::Point screen_{1920, 1080};
    bool clipboardFails_ = false, shellFails_ = false;
    std::map<std::pair<std::string, std::string>, Text> documents_;
    // What a browser box shows besides its HTML.
    struct BrowserState {
        Text address;
        Text compatibility;
        ui::Point maxScroll, scroll;
        std::uint64_t serial = 0;
        std::shared_ptr<ui::PageSnapshot> tree;  // parsed on first use, changed by writes
    };
    BrowserState& ShownIn(const std::string& window, const std::string& control);
    std::map<std::pair<std::string, std::string>, BrowserState> shown_;
    std::map<Text, Page> pages_;
    std::vector<ScrollRecord> scrolls_;
    std::uint64_t serials_ = 0;
    ScriptHandler scriptHandler_;
    std::function<void()> whileBox_;
    std::vector<ScriptRecord> scripts_;
    std::vector<PageEventRecord> pageEvents_;
    int cacheClears_ = 0;

    std::string clipboard_;
    std::vector<std::vector<std::string>> shellOpens_;
    std::vector<MessageBoxRecord> boxes_;
    std::vector<FileDialogRecord> dialogs_;
    std::vector<BalloonRecord> balloons_;
    std::vector<MenuRecord> menus_;
    std::vector<Navigation> navigations_;
    std::vector<std::string> modalLoads_, forward_, moves_;
    std::vector<DragStep> drag_;
    std::map<std::string, TrayRecord> trays_;
};

}  // namespace vornel::headless
