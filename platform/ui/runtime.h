// The runtime: loaded windows, the event loop and its timers, worker threads, and the
// program-wide operations handlers call (LoadWindow, DelayWithEvents, SetClipboardText, ...).
// One Runtime exists while the program (or a test) runs; the free functions below act on it
// and do nothing, or give empty results, when there is none.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/ui/backend.h"

namespace vornel::ui {

// Message box flags (buttons + icon + default button) and results (the button's number).
enum : int {
    kMbOk = 0, kMbOkCancel = 1, kMbAbortRetryIgnore = 2, kMbYesNoCancel = 3, kMbYesNo = 4,
    kMbRetryCancel = 5,
    kMbIconError = 0x10, kMbIconQuestion = 0x20, kMbIconWarning = 0x30, kMbIconInfo = 0x40,
    kMbDefaultButton2 = 0x100, kMbDefaultButton3 = 0x200,
};
enum : int {
    kIdOk = 0, kIdCancel = 1, kIdAbort = 2, kIdRetry = 3, kIdIgnore = 4, kIdYes = 5, kIdNo = 6,
    kIdTimedOut = 31999,
};
// The buttons of a message box's flags, in order.
std::vector<int> MessageBoxButtons(int flags);
// The button a box gives when the user just presses Enter.
int DefaultMessageBoxButton(int flags);

class Runtime {
public:
    // The constructing thread becomes the UI thread.
    explicit Runtime(std::unique_ptr<Backend> backend);
    // Destroys what is still loaded (without events), releases waiting workers, joins every
    // worker, and runs the exit routine if the program ended and it has not run yet.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();
    Backend& backend() { return *backend_; }
    bool IsUiThread() const { return std::this_thread::get_id() == uiThread_; }
    std::int64_t Now() const { return backend_->NowMs(); }

    // --- Windows
    WindowRef LoadWindow(std::string_view id, bool modal);
    void UnloadWindow(const WindowRef& w, bool immediate);
    WindowRef FindWindow(std::string_view id);
    std::vector<WindowRef> LoadedWindows();
    bool HasHandler(const WindowRef& w, std::string_view control, Ev ev);
    // Whether a user's input may reach the control: its window is loaded and not blocked by a
    // modal window, and the control is shown and enabled (with its containers and window).
    bool AcceptsInput(const Control& c) const;
    bool IsShown(const Control& c) const;
    bool IsEnabled(const Control& c) const;

    // --- Properties and events (UI thread)
    Value Read(const Control& c, std::string_view prop) const;
    void Write(Control& c, std::string_view prop, Value value);
    // Fires an event; false when a handler swallowed it.
    bool Fire(Control& c, Event e);
    Control* Resolve(const ControlRef& r) const;
    Window* Resolve(const WindowRef& r) const;
    ControlRef EventSource() const;
    void SetFocus(Control& c);
    void NotifyContent(Control& c);
    void SetTrayIcon(const WindowRef& w, const Bytes& icon, const Text& tip);
    // The window that owns a message box now: the newest visible window taking input.
    std::string ActiveWindowId() const;

    // --- Dialogs of the program on the screen (UI thread): every window that is a dialog
    // (Window::isDialog: loaded modally, or a dialog by its form, modal or not) from its load
    // to its end, and the backend's message boxes, file and colour dialogs while they run
    // (DialogShown)
    void DialogOpened() { ++openDialogs_; }
    // The last one closed: the work waiting for that runs with the next events.
    void DialogClosed();
    int OpenDialogs() const { return openDialogs_; }
    // Runs `work` with the next events once no dialog of the program is open: at once when
    // none is then, else once the last one has closed (and no other has opened since).
    void WhenNoDialog(std::function<void()> work);

    // --- Loop
    // Runs the message loop until the program ends (the last window is gone), then the exit
    // routine. 0 when the program ended, -1 when the loop could not go on (headless, idle).
    int RunMainLoop();
    bool ProgramEnded() const { return ended_; }
    void SetExitRoutine(std::function<void()> routine);
    // Dispatches the input, posted work and timer ticks that are due now.
    void ProcessEvents();
    // Processes events until done() (checked between events) or the deadline; false when the
    // backend could not go on. On a worker it returns false at once.
    bool RunUntil(const std::function<bool()>& done, std::int64_t deadline = kForever);
    // DelayWithEvents on the UI thread; a plain wait (following a virtual clock) on a worker.
    void Delay(std::int64_t ms);
    // When the next timer tick (or virtual-clock worker wake-up) is due; kForever for none.
    // A backend with a loop of its own (a native modal dialog) can run ProcessEvents then.
    std::int64_t NextDue() const;
    // Queues work for the UI thread; any thread. Dropped once the runtime shuts down.
    void Post(std::function<void()> work);
    // Runs `work` on the UI thread and waits for it (at once when called there). False when
    // it could not run because the runtime shuts down.
    bool Invoke(const std::function<void()>& work);

    // --- Threads
    bool StartThread(std::function<void()> routine);
    // Processes events (and lets virtual time pass) until every worker has ended, for at most
    // `maxMs` of the runtime's clock. True when none is left.
    bool JoinWorkers(std::int64_t maxMs = 600000);
    int RunningWorkers() const { return running_.load(); }
    // Workers that are running now, not waiting for the UI thread or a sleep.
    int BusyWorkers() const { return busy_.load(); }
    bool HasPostedWork() const;
    // For a virtual-clock backend's Wait: whether work was posted, a worker went to sleep or
    // ended since the loop computed the deadline it is waiting for. Every such change is
    // counted before the worker stops counting as busy, so a Wait that finds no busy worker
    // and no change may let time pass safely.
    bool ChangedSinceWaitBegan() const { return changes_.load() != changesAtWait_.load(); }

private:
    struct Sleeper {
        std::int64_t deadline = 0;
        bool counted = false;
        bool woken = false;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    bool DispatchOne();
    bool WakeSleepers();
    std::int64_t NextTimerDue() const;
    std::int64_t NextSleeperDue() const;
    void Destroy(Window& w);
    void StartTimer(Control& t, std::int64_t period);
    void RunExitRoutine();
    std::shared_ptr<Window> Build(std::string_view id);
    void WorkerSleep(std::int64_t ms);
    void ReapWorkers();

    std::unique_ptr<Backend> backend_;
    std::thread::id uiThread_;
    std::vector<std::shared_ptr<Window>> windows_;  // loaded, in load order
    std::vector<ControlRef> sources_;               // event sources, innermost last
    std::uint64_t timerSeq_ = 0;
    std::int64_t nextHandle_ = 1;
    bool ended_ = false;
    bool exitRan_ = false;
    std::function<void()> exitRoutine_;
    int openDialogs_ = 0;
    std::vector<std::function<void()>> afterDialogs_;

    mutable std::mutex postMutex_;
    std::deque<std::function<void()>> posted_;
    std::atomic<bool> shuttingDown_{false};

    std::mutex answerMutex_;
    std::condition_variable answerCv_;

    mutable std::mutex sleepMutex_;
    std::condition_variable sleepCv_;
    std::list<std::shared_ptr<Sleeper>> sleepers_;

    std::mutex workersMutex_;
    std::vector<Worker> workers_;
    std::atomic<int> running_{0};
    std::atomic<int> busy_{0};
    std::atomic<std::uint64_t> changes_{0};
    std::atomic<std::uint64_t> changesAtWait_{0};
};

// A dialog of the program counted as open for the lifetime of this object (UI thread): a
// backend's own dialog (a message box, a file or colour dialog) while it runs.
class DialogShown {
public:
    explicit DialogShown(Runtime* r) : r_(r) {
        if (r_) r_->DialogOpened();
    }
    ~DialogShown() {
        if (r_) r_->DialogClosed();
    }
    DialogShown(const DialogShown&) = delete;
    DialogShown& operator=(const DialogShown&) = delete;

private:
    Runtime* r_;
};

// --- Windows -------------------------------------------------------------------------------

// Loads a registered window: builds it from its form, binds its handlers, fires Created
// before returning and shows it. A window already loaded is only brought forward (a hidden
// one stays hidden) and no event fires. Modal: runs a nested loop until the window is gone;
// meanwhile timers, posted work and worker results go on, and the windows that were loaded
// before it take no input. An empty reference when the window cannot be loaded.
WindowRef LoadWindow(std::string_view id, bool modal = false);
// Posted by default: the window, and IsCreated, last until the close is processed. At once
// with `immediate`. Unloading a window that is being destroyed (from its own Destroying)
// does nothing more.
void UnloadWindow(const WindowRef& w, bool immediate = false);
void UnloadWindow(std::string_view id, bool immediate = false);
bool IsCreated(const WindowRef& w);
bool IsCreated(std::string_view id);
// The loaded instance of a window; an empty reference when it is not loaded.
WindowRef FindWindow(std::string_view id);
// The control whose event is being handled (for redirected events: the original control).
ControlRef GetEventSource();
// Whether a loaded window binds a handler to a control's event ("" for the window's own).
bool HasHandler(const WindowRef& w, std::string_view control, Ev ev);

// --- Loop, waits, threads -------------------------------------------------------------------

void ProcessEvents();
// Waits n ms processing events; n <= 0 returns at once.
void DelayWithEvents(std::int64_t ms);
// Waits duration x unit (0 ms, 1 s, 2 min, 3 h, any other value: that many ms) processing
// events; always true.
bool WaitWithMessagePump(std::int64_t duration, int unit = 0);
// Processes pending events once when mouse or keyboard input is waiting.
void PumpPendingInput();
// Milliseconds of the runtime's clock.
std::int64_t GetUptimeMs();
// Runs a routine on a new worker thread; true when it was started.
bool StartThread(std::function<void()> routine);
void PostControlEvent(const ControlRef& c, std::int64_t a, std::int64_t b = 0);
// The routine the program runs once after its last window is gone.
void SetExitRoutine(std::function<void()> routine);

// --- Services -------------------------------------------------------------------------------

bool SetClipboardText(const Text& text);
Text GetClipboardText();
// OpenUrl / ShellOpen: opens an http or https address, a file: URL, or an existing file (a
// program path) with the system's default handler. Anything else (other schemes, control
// characters, missing files) is refused: false, and nothing is opened.
bool OpenUrl(const Text& address);
bool ShellOpen(const Text& target);
// The URL ShellOpen would hand to the system for a target, or nothing when it is refused.
std::optional<std::string> ShellOpenTarget(const Text& target);
int ShowMessageBox(const Text& text, int flags = kMbOk, const Text& title = T("信息："));
// The same, owned by the given window (the active window when it is not loaded).
int ShowMessageBox(const WindowRef& owner, const Text& text, int flags = kMbOk, const Text& title = T("信息："));
// A message box that closes itself after timeoutMs (0: never), then giving kIdTimedOut.
int TimedMessageBox(const Text& text, int flags = kMbOk, const Text& title = T("友情提醒"),
                    int timeoutMs = 0);
// The tray icon of a window (empty icon bytes remove it).
void SetTrayIcon(const WindowRef& w, const Bytes& icon, const Text& tip);
void ShowBalloonTip(const ControlRef& tip, int x, int y, const Text& text, int icon = -1);
// ClearBrowserCache: empties the browser engine's HTTP cache; any thread. False when the
// backend has no browser engine.
bool ClearBrowserCache();
int GetMouseX();
int GetMouseY();
int GetScreenWidth();
int GetScreenHeight();
// How the runtime learns a picture's pixel size (sprites); the program installs the picture
// decoder's once at start. Without one, no bytes count as a picture.
void SetPictureSizeReader(std::function<bool(const Bytes&, int& width, int& height)> reader);
// The pixel size of picture-file bytes; false (and 0 x 0) when they are no picture.
bool MeasurePicture(const Bytes& bytes, int& width, int& height);

}  // namespace vornel::ui
