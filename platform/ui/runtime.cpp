/*
 * Runs a program's windows on one UI thread: builds them from forms, applies property writes,
 * fires events and drives the event loop. RunUntil is the centre: it takes posted work first, then
 * the timer due earliest, then wakes sleeping workers, and otherwise waits in the backend. The
 * main loop, modal windows, Delay and JoinWorkers all go through it, so loops can nest and a
 * handler may find windows gone after any of them. Other threads reach the UI thread through Post,
 * which only queues, or Invoke, which also waits for the answer.
 */
#include "platform/ui/runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/ui/form.h"
#include "platform/ui/problems.h"

namespace vornel::ui {
namespace {

std::atomic<Runtime*> g_current{nullptr};
thread_local Runtime* t_worker = nullptr;  // the runtime whose worker this thread is

void SafeCall(const std::function<void()>& f) {
    try {
        if (f) f();
    } catch (...) {
        // A handler's failure ends that handler, never the loop.
    }
}

bool IsRangeKind(Kind k) {
    return k == Kind::HScrollBar || k == Kind::VScrollBar || k == Kind::ProcessBar || k == Kind::Spin;
}

}  // namespace

// Implemented in window.cpp.
bool LookupWindow(std::string_view id, std::string& form, HandlerFactory& factory);
void AttachHandler(WindowHandler& h, Window& w);

// The thread that constructs the runtime becomes its UI thread, and the newest runtime becomes the
// current one.
Runtime::Runtime(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), uiThread_(std::this_thread::get_id()) {
    g_current.store(this);
}

Runtime::~Runtime() {
    // The flag goes up first, then each mutex is taken and released before its notify. A waiter
    // tests the flag under that mutex, so it is either already waiting and gets the notice, or
    // tests later and sees the flag. Without the empty locks it could miss both and sleep on.
    shuttingDown_.store(true);
    { std::lock_guard lock(answerMutex_); }
    answerCv_.notify_all();
    { std::lock_guard lock(sleepMutex_); }
    sleepCv_.notify_all();
    // Whatever is still loaded goes without events.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        (*it)->view_.reset();
        (*it)->life_.reset();
    }
    windows_.clear();
    // The threads are moved out and joined without holding workersMutex_, since a worker inside
    // StartThread may need that mutex to finish.
    std::vector<Worker> workers;
    {
        std::lock_guard lock(workersMutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers)
        if (w.thread.joinable()) w.thread.join();
    {
        std::lock_guard lock(postMutex_);
        posted_.clear();
    }
    // Only a program that came to its end runs the routine here; exitRan_ stops a second run when
    // RunMainLoop has already done it.
    if (ended_) RunExitRoutine();
    Runtime* self = this;
    // Cleared only if it still points to this runtime, so a newer one stays current.
    g_current.compare_exchange_strong(self, nullptr);
}

Runtime* Runtime::Current() { return g_current.load(); }

// --- Windows -----------------------------------------------------------------------------------

std::shared_ptr<Window> Runtime::Build(std::string_view id) {
    std::string formName;
    HandlerFactory factory;
    if (!LookupWindow(id, formName, factory)) return nullptr;
    Form form;
    const bool loaded = LoadForm(formName, form);
    for (const std::string& p : form.problems)
        ReportProblem("window " + std::string(id) + ", form " + formName + ": " + p);
    // Tested after the faults are reported, so a form that fails to load still leaves its reasons
    // in the log.
    if (!loaded) return nullptr;
    auto w = std::make_shared<Window>(std::string(id));
    w->self_.props_ = std::move(form.window.props_);
    // The form's own place is kept apart from Left and Top, which change as the window moves;
    // LoadWindow needs it to place dialogs.
    w->formLeft_ = w->self_.Raw("Left").AsInt();
    w->formTop_ = w->self_.Raw("Top").AsInt();
    w->self_.handle = nextHandle_++;
    for (auto& c : form.controls) {
        Control* added = w->Add(std::move(c));
        if (!added) continue;
        added->handle = nextHandle_++;
        // An edit box starts with its caret after its text.
        if (added->kind() == Kind::EditBox && !added->Find("SelectionStart"))
            added->Store("SelectionStart", added->Raw("Text").AsText().length());
    }
    try {
        w->handler_ = factory ? factory() : nullptr;
        // A missing factory, or one that yields null, is replaced by a plain WindowHandler, so
        // handler_ is set before it is attached and bound.
        if (!w->handler_) w->handler_ = std::make_unique<WindowHandler>();
        AttachHandler(*w->handler_, *w);
        w->handler_->Bind();
    } catch (...) {
        // A factory or Bind that throws costs only this window: it has no view yet and is not in
        // windows_, so there is nothing else to undo.
        return nullptr;
    }
    // A handler bound to a name the form lacks would never run: a misspelt control.
    for (const auto& [key, handler] : w->handlers_) {
        const std::string& control = key.first;
        // An empty name stands for the window itself, so it is not looked for among the controls.
        if (control.empty() || w->byName_.count(control) || w->redirects_.count(control)) continue;
        ReportProblem("window " + std::string(id) + ": a " + std::string(EventName(key.second)) +
                      " handler is bound to " + control + ", which form " + formName + " does not have");
    }
    return w;
}

// An id is loaded at most once: a second load returns the same window, brought to the front if
// visible, and does not enter the modal wait whatever `modal` says. From another thread the whole
// load runs on the UI thread, modal wait included, while the caller blocks in Invoke.
WindowRef Runtime::LoadWindow(std::string_view id, bool modal) {
    if (!IsUiThread()) {
        WindowRef result;
        std::string copy(id);
        Invoke([&] { result = LoadWindow(copy, modal); });
        return result;
    }
    if (shuttingDown_) return WindowRef();
    for (auto& w : windows_) {
        if (w->id_ != id) continue;
        if (w->self_.Raw("Visible").AsBool() && w->view_) w->view_->BringToFront();
        return w->Ref();
    }
    std::shared_ptr<Window> w = Build(id);
    if (!w) return WindowRef();
    // DialogOf names a loaded window to belong to. One that is being destroyed does not count, and
    // with no match the choice falls to the active window below.
    const Window* of = nullptr;
    const std::string ofName = w->self_.Raw("DialogOf").AsText().bytes();
    if (!ofName.empty())
        for (const auto& other : windows_)
            if (other->id_ == ofName && !other->destroying_) of = other.get();
    if (of) {
        // Its form's place relative to that window's form, from where that window is now.
        w->dialogOwner_ = of->id_;
        // With the owner's form at Left 100, the owner now at 300 and this form at 140, the window
        // opens at 300 + 140 - 100 = 340, still 40 to the right.
        w->self_.Store("Left", of->self_.Raw("Left").AsInt() + w->formLeft_ - of->formLeft_);
        w->self_.Store("Top", of->self_.Raw("Top").AsInt() + w->formTop_ - of->formTop_);
    } else if (modal || w->self_.Raw("Dialog").AsBool()) {
        // Asked before this window joins windows_, or the answer could be the window itself.
        w->dialogOwner_ = ActiveWindowId();
    }
    WindowRef ref = w->Ref();
    // Listed before its view is made and Created fires, so a handler that looks for this id, or
    // loads it again, gets this window and not a second one.
    windows_.push_back(w);
    // Every dialog is open from its load to its end, modal or not.
    w->isDialog_ = modal || !ofName.empty() || w->self_.Raw("Dialog").AsBool();
    if (w->isDialog_) DialogOpened();
    w->view_ = backend_->CreateView(*w);
    for (Control* t : w->timers_) {
        std::int64_t period = t->Raw("Period").AsInt();
        if (period > 0) StartTimer(*t, period);
    }
    // Writing the address back to itself looks idle, but Write is what creates the HTML engine and
    // navigates.
    for (auto& c : w->controls_)
        if (c->kind() == Kind::HtmlViewer && !c->Raw("Address").AsText().empty())
            Write(*c, "Address", c->Raw("Address"));
    Fire(w->self_, Event{Ev::Created});
    // Any of these events may run a handler that unloads the window, so it is asked again before
    // each further step whether it is alive.
    if (w->alive()) {
        if (w->view_) w->view_->Loaded();
        Fire(w->self_, Event{Ev::Moved});
    }
    if (w->alive()) Fire(w->self_, Event{Ev::Resized});
    // A modal load blocks the other windows loaded by now and runs a nested loop until this window
    // is gone or the program has ended. modalBlocked_ is a count: with two modal windows opened
    // over a third, the third goes from 0 to 1 to 2 and takes input again only when both are done.
    if (modal && w->alive()) {
        // Weak references, since the nested loop may destroy a blocked window before its count is
        // given back.
        std::vector<std::weak_ptr<Window>> blocked;
        for (auto& other : windows_) {
            if (other == w) continue;
            if (other->modalBlocked_++ == 0 && other->view_) other->view_->InputBlocked(true);
            blocked.push_back(other);
        }
        backend_->ModalStarted(ref);
        RunUntil([&] { return !w->alive() || ended_; });
        for (auto& b : blocked) {
            auto other = b.lock();
            if (other && --other->modalBlocked_ == 0 && other->view_) other->view_->InputBlocked(false);
        }
    }
    return ref;
}

void Runtime::UnloadWindow(const WindowRef& r, bool immediate) {
    if (!IsUiThread()) {
        Post([this, r, immediate] { UnloadWindow(r, immediate); });
        return;
    }
    Window* w = Resolve(r);
    if (!w) return;
    if (immediate) {
        Destroy(*w);
    } else if (!w->closePosted_) {
        // The window is destroyed from the queue, so the calling handler goes on with a live
        // window until the loop next runs. The flag keeps repeated calls from queueing again, and
        // the reference is resolved anew because an immediate unload may come first.
        w->closePosted_ = true;
        Post([this, r] {
            if (Window* target = Resolve(r)) Destroy(*target);
        });
    }
}

void Runtime::Destroy(Window& w) {
    if (w.destroying_ || !w.life_) return;
    // Set before Destroying fires, so a handler that unloads the window again is turned away by
    // the test above. `keep` holds the object to the end of this method, since erasing it from
    // windows_ may drop the last other owner.
    w.destroying_ = true;
    std::shared_ptr<Window> keep = w.shared_from_this();
    Fire(w.self_, Event{Ev::Destroying});
    // A negative due time takes a timer out of the loop: DispatchOne and NextTimerDue both skip
    // it.
    for (Control* t : w.timers_) t->due = -1;
    if (w.trayIcon_) backend_->SetTrayIcon(w.Ref(), Bytes(), Text());
    windows_.erase(std::remove(windows_.begin(), windows_.end(), keep), windows_.end());
    w.view_.reset();
    w.life_.reset();
    if (w.isDialog_) DialogClosed();
    // The program ends when no window is loaded any more (hidden ones count).
    if (windows_.empty()) Post([this] { ended_ = true; });
}

WindowRef Runtime::FindWindow(std::string_view id) {
    if (!IsUiThread()) {
        WindowRef result;
        std::string copy(id);
        Invoke([&] { result = FindWindow(copy); });
        return result;
    }
    for (auto& w : windows_)
        if (w->id_ == id) return w->Ref();
    return WindowRef();
}

std::vector<WindowRef> Runtime::LoadedWindows() {
    std::vector<WindowRef> result;
    Invoke([&] {
        for (auto& w : windows_) result.push_back(w->Ref());
    });
    return result;
}

bool Runtime::HasHandler(const WindowRef& r, std::string_view control, Ev ev) {
    bool found = false;
    Invoke([&] {
        const Window* w = Resolve(r);
        found = w && w->handlers_.count(std::make_pair(std::string(control), ev)) > 0;
    });
    return found;
}

// Gives null once Destroy has reset the window's life_, so a reference held across a nested loop
// must be resolved again, not kept as a pointer.
Window* Runtime::Resolve(const WindowRef& r) const {
    auto life = r.life_.lock();
    return life ? life->window : nullptr;
}

Control* Runtime::Resolve(const ControlRef& r) const {
    Window* w = Resolve(r.window());
    if (!w) return nullptr;
    return r.name().empty() ? &w->self_ : w->Find(r.name());
}

bool Runtime::IsShown(const Control& c) const {
    const Window* w = c.window_;
    if (!w || !w->life_) return false;
    const Control* cur = &c;
    // Walks up through the parents. The depth limit ends the walk even if parents form a circle:
    // with 3 controls it takes at most 4 steps.
    for (std::size_t depth = 0; cur && depth <= w->controls_.size(); ++depth) {
        if (!cur->Raw("Visible").AsBool()) return false;
        if (cur->kind_ == Kind::Window || cur->parent.empty()) break;
        const Control* p = w->Find(cur->parent);
        // A control on page 1 is not shown while CurrentPage is 0; a negative page ties it to no
        // page.
        if (p && HasPages(p->kind_) && cur->page >= 0 && p->Raw("CurrentPage").AsInt() != cur->page)
            return false;
        cur = p;
    }
    return w->self_.Raw("Visible").AsBool();
}

bool Runtime::IsEnabled(const Control& c) const {
    const Window* w = c.window_;
    if (!w || !w->life_) return false;
    const Control* cur = &c;
    // The same bounded walk as in IsShown, but pages play no part, so a control on a page that is
    // not current can still be enabled.
    for (std::size_t depth = 0; cur && depth <= w->controls_.size(); ++depth) {
        if (!cur->Raw("Enabled").AsBool()) return false;
        if (cur->kind_ == Kind::Window || cur->parent.empty()) break;
        cur = w->Find(cur->parent);
    }
    return w->self_.Raw("Enabled").AsBool();
}

bool Runtime::AcceptsInput(const Control& c) const {
    const Window* w = c.window_;
    if (!w || !w->life_ || w->destroying_ || w->modalBlocked_ > 0) return false;
    if (c.kind_ == Kind::Timer || c.kind_ == Kind::CommonDlg) return false;
    // Menu items live in pop-up menus, which are hidden until shown.
    if (c.kind_ == Kind::MenuItem) return IsEnabled(c) && w->self_.Raw("Visible").AsBool();
    return IsShown(c) && IsEnabled(c);
}

// --- Properties --------------------------------------------------------------------------------

Value Runtime::Read(const Control& c, std::string_view prop) const {
    // Disabled and the four counts are worked out on each read, so they always agree with Enabled
    // and the lists behind them. Write mirrors this: it turns Disabled into Enabled and ignores
    // the counts.
    if (prop == "Disabled") return !c.Raw("Enabled").AsBool();
    if (prop == "RowCount") return static_cast<int>(c.rows.size());
    if (prop == "ColumnCount") return static_cast<int>(c.columns.size());
    if (prop == "ItemCount") return static_cast<int>(c.Raw("Items").AsList().size());
    if (prop == "PageCount") return static_cast<int>(c.Raw("Pages").AsList().size());
    // With items A, B and C, CurrentItem 1 reads as B; with -1 the stored Text is returned
    // instead.
    if (c.kind_ == Kind::ComboBox && prop == "Text") {
        TextList items = c.Raw("Items").AsList();
        std::int64_t i = c.Raw("CurrentItem").AsInt();
        if (i >= 0 && i < static_cast<std::int64_t>(items.size())) return items[i];
    }
    return c.Raw(prop);
}

void Runtime::StartTimer(Control& t, std::int64_t period) {
    t.Store("Period", period);
    if (period <= 0) {
        t.due = -1;
    } else {
        t.due = Now() + period;
        // The number grows with each start, so of two timers due at the same moment DispatchOne
        // takes the one started first.
        t.timerSeq = ++timerSeq_;
    }
}

// Converts the value to the property's type first, so the cases below can rely on it, then lets
// controls with rules of their own adjust or refuse it. The view is told after the store, and an
// event fires last, so a handler reads the new state.
void Runtime::Write(Control& c, std::string_view prop, Value v) {
    if (prop == "Disabled") {
        prop = "Enabled";
        v = !v.AsBool();
    }
    if (prop == "RowCount" || prop == "ColumnCount" || prop == "ItemCount" || prop == "PageCount")
        return;
    switch (TypeOfProperty(prop)) {
        case PropType::Text: v = v.AsText(); break;
        case PropType::Int: v = v.AsInt(); break;
        case PropType::Bool: v = v.AsBool(); break;
        case PropType::Bytes: v = Value::OfBytes(v.AsBytes()); break;
        case PropType::List: v = v.AsList(); break;
        case PropType::Any: break;
    }
    Window* w = c.window_;
    auto notify = [&] {
        if (w && w->view_) w->view_->PropertyWritten(c, prop);
    };
    const Kind k = c.kind_;

    if (k == Kind::EditBox && prop == "Text") {
        // Kept byte for byte; the caret goes to the end. Changed fires on every write.
        Text text = v.AsText();
        // Measured before the text is moved into the store.
        int length = text.length();
        c.Store("Text", std::move(text));
        c.Store("SelectionStart", length);
        c.Store("SelectionLength", 0);
        notify();
        Fire(c, Event{Ev::Changed});
        return;
    }
    // The start is kept within the text and the length within what follows it; a negative length
    // selects everything. For a text of length 10 and start 8, writing length 5 stores 8 and 2,
    // while writing -1 stores 0 and 10.
    if (k == Kind::EditBox && (prop == "SelectionLength" || prop == "SelectionStart")) {
        std::int64_t length = c.Raw("Text").AsText().length();
        std::int64_t start = std::clamp<std::int64_t>(c.Raw("SelectionStart").AsInt(), 0, length);
        std::int64_t count = c.Raw("SelectionLength").AsInt();
        if (prop == "SelectionStart") start = std::clamp<std::int64_t>(v.AsInt(), 0, length);
        else count = v.AsInt();
        if (count < 0) {
            start = 0;
            count = length;
        }
        count = std::clamp<std::int64_t>(count, 0, length - start);
        c.Store("SelectionStart", start);
        c.Store("SelectionLength", count);
        notify();
        return;
    }
    if (k == Kind::Timer && prop == "Period") {
        // The current value changes nothing; 0 stops; another value restarts the timer.
        std::int64_t period = std::max<std::int64_t>(0, v.AsInt());
        if (period == c.Raw("Period").AsInt()) return;
        StartTimer(c, period);
        notify();
        return;
    }
    if (prop == "CurrentItem" && (k == Kind::ComboBox || k == Kind::ListView)) {
        std::int64_t count = k == Kind::ListView ? static_cast<std::int64_t>(c.rows.size())
                                                 : static_cast<std::int64_t>(c.Raw("Items").AsList().size());
        std::int64_t i = v.AsInt();
        // An index outside the list is stored as -1: with 3 rows, both 3 and -7 become -1.
        c.Store("CurrentItem", i >= 0 && i < count ? i : -1);
        notify();
        return;
    }
    if (prop == "Items" && k == Kind::ComboBox) {
        std::int64_t count = static_cast<std::int64_t>(v.AsList().size());
        c.Store("Items", std::move(v));
        // A choice past the end of the new list is dropped; one still in range stays, even if
        // another item now stands there.
        if (c.Raw("CurrentItem").AsInt() >= count) c.Store("CurrentItem", -1);
        NotifyContent(c);
        return;
    }
    if (HasPages(k) && prop == "CurrentPage") {
        std::int64_t i = v.AsInt();
        std::int64_t count = static_cast<std::int64_t>(c.Raw("Pages").AsList().size());
        // A page that does not exist or is hidden is refused and the current one stays, unlike
        // CurrentItem, where a bad index clears the choice.
        if (i < 0 || i >= count || (i < static_cast<std::int64_t>(c.hiddenPages.size()) && c.hiddenPages[i]))
            return;
        c.Store("CurrentPage", i);
        notify();
        return;
    }
    if (HasPages(k) && prop == "Pages") {
        std::size_t count = v.AsList().size();
        c.Store("Pages", std::move(v));
        // Hidden marks go by position: pages within the old count keep theirs, and added ones
        // start shown. If the current page was cut off, the first page takes over, or -1 when none
        // are left.
        c.hiddenPages.resize(count, false);
        if (c.Raw("CurrentPage").AsInt() >= static_cast<std::int64_t>(count))
            c.Store("CurrentPage", count ? 0 : -1);
        NotifyContent(c);
        return;
    }
    // Radio boxes with the same parent and page form a group. The others are unchecked before this
    // one is stored, so two are not checked at once, and the view is told of each that changes.
    if (k == Kind::RadioBox && prop == "Checked" && v.AsBool() && w) {
        for (auto& other : w->controls_) {
            if (other.get() == &c || other->kind_ != Kind::RadioBox) continue;
            if (other->parent != c.parent || other->page != c.page) continue;
            if (!other->Raw("Checked").AsBool()) continue;
            other->Store("Checked", false);
            if (w->view_) w->view_->PropertyWritten(*other, "Checked");
        }
    }
    // With a range of 0 to 100, writing 130 stores 100. When Maximum lies below Minimum the value
    // is stored as given, since std::clamp is undefined for such bounds.
    if (IsRangeKind(k) && prop == "Position") {
        std::int64_t lo = c.Raw("Minimum").AsInt(), hi = c.Raw("Maximum").AsInt();
        v = hi >= lo ? std::clamp(v.AsInt(), lo, hi) : v.AsInt();
    }
    if (k == Kind::HtmlViewer && prop == "Address") {
        c.Store("Address", v);
        notify();
        // Made on the first address write and reused after that. If the backend returns none, the
        // address is still stored and the next write tries again.
        if (!c.engine) c.engine = backend_->CreateHtmlEngine(c);
        if (c.engine) c.engine->Navigate(v.AsText());
        return;
    }
    if (k == Kind::Window && (prop == "Left" || prop == "Top" || prop == "Width" || prop == "Height")) {
        // Compared before the store overwrites the old value. Writing the same place or size again
        // tells the view but fires no event, so a handler that writes back the value it finds does
        // not call itself for ever.
        bool changed = c.Raw(prop).AsInt() != v.AsInt();
        c.Store(prop, std::move(v));
        notify();
        if (changed) Fire(c, Event{prop == "Left" || prop == "Top" ? Ev::Moved : Ev::Resized});
        return;
    }
    c.Store(prop, std::move(v));
    notify();
}

// Returns the handler's answer; a control without a live window, an event without a handler and a
// handler that throws all count as true.
bool Runtime::Fire(Control& c, Event e) {
    Window* w = c.window_;
    if (!w || !w->life_) return true;
    // The handler may unload the window, so this reference keeps the object until the call is
    // over.
    std::shared_ptr<Window> keep = w->shared_from_this();
    std::string target = c.name_;
    // A redirected control is looked up under another name, while sources_ records its own, so a
    // shared handler can ask EventSource which control it runs for.
    if (auto r = w->redirects_.find(target); r != w->redirects_.end()) target = r->second;
    auto it = w->handlers_.find(std::make_pair(target, e.kind));
    if (it == w->handlers_.end()) return true;
    Handler handler = it->second;  // a handler may rebind itself
    // A stack, since a handler can cause further events before it returns. It is popped after an
    // exception too, so the outer handler finds its own source again.
    sources_.push_back(ControlRef(w->Ref(), c.name_));
    bool result = true;
    try {
        result = handler(e);
    } catch (...) {
        result = true;
    }
    sources_.pop_back();
    return result;
}

ControlRef Runtime::EventSource() const { return sources_.empty() ? ControlRef() : sources_.back(); }

void Runtime::SetFocus(Control& c) {
    Window* w = c.window_;
    if (!w || !w->life_) return;
    if (w->focus_ && *w->focus_ == c.name_) return;
    std::shared_ptr<Window> keep = w->shared_from_this();
    // No value means nothing has had the focus yet, while an empty name means the window itself
    // has it.
    if (w->focus_) {
        Control* old = w->focus_->empty() ? &w->self_ : w->Find(*w->focus_);
        // Set before LostFocus fires, so its handler already finds the new focus, and set again
        // below in case that handler moved it.
        w->focus_ = c.name_;
        if (old) Fire(*old, Event{Ev::LostFocus});
    }
    w->focus_ = c.name_;
    if (w->view_) w->view_->FocusChanged(c);
    Fire(c, Event{Ev::GotFocus});
}

void Runtime::NotifyContent(Control& c) {
    if (c.window_ && c.window_->view_) c.window_->view_->ContentChanged(c);
}

void Runtime::SetTrayIcon(const WindowRef& ref, const Bytes& icon, const Text& tip) {
    Window* w = Resolve(ref);
    if (!w) return;
    // Remembered so that Destroy knows whether there is an icon to take away.
    w->trayIcon_ = !icon.empty();
    backend_->SetTrayIcon(ref, icon, tip);
}

// The window loaded last is tried first; the result is empty when none is visible, unblocked and
// staying.
std::string Runtime::ActiveWindowId() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const Window& w = **it;
        if (!w.modalBlocked_ && !w.destroying_ && w.self_.Raw("Visible").AsBool()) return w.id_;
    }
    return std::string();
}

// --- Dialogs -----------------------------------------------------------------------------------

void Runtime::DialogClosed() {
    if (openDialogs_ > 0) --openDialogs_;
    if (openDialogs_ > 0) return;
    // Each waiting piece goes back through WhenNoDialog, which posts it and checks again. If the
    // first of two opens a dialog, the second waits until that one closes.
    std::vector<std::function<void()>> waiting;
    waiting.swap(afterDialogs_);
    for (auto& work : waiting) WhenNoDialog(std::move(work));
}

void Runtime::WhenNoDialog(std::function<void()> work) {
    // Checked again when it runs: a dialog opened by the events before it keeps it waiting.
    Post([this, work = std::move(work)]() mutable {
        if (openDialogs_ > 0) afterDialogs_.push_back(std::move(work));
        else work();
    });
}

// --- Loop --------------------------------------------------------------------------------------

void Runtime::Post(std::function<void()> work) {
    {
        std::lock_guard lock(postMutex_);
        // Once shutdown has begun the work is dropped and the caller is not told; use Invoke where
        // that matters.
        if (shuttingDown_) return;
        posted_.push_back(std::move(work));
        ++changes_;
    }
    backend_->Wake();
}

bool Runtime::HasPostedWork() const {
    std::lock_guard lock(postMutex_);
    return !posted_.empty();
}

// Runs the work on the UI thread and returns when it is over, directly if called there. False
// means shutdown came before the work was seen to finish. Work that throws still counts as done,
// since SafeCall swallows the exception.
bool Runtime::Invoke(const std::function<void()>& work) {
    if (IsUiThread()) {
        SafeCall(work);
        return true;
    }
    if (shuttingDown_) return false;
    // Shared, because this call may return on shutdown while the queued function still holds it.
    auto done = std::make_shared<bool>(false);
    // A worker waiting for its answer is not busy, so it leaves the count for the wait. Threads
    // not started by StartThread were never in the count and must not lower it.
    const bool counted = t_worker == this;
    {
        std::lock_guard lock(postMutex_);
        if (shuttingDown_) return false;
        posted_.push_back([this, work, done, counted] {
            SafeCall(work);
            {
                std::lock_guard answer(answerMutex_);
                *done = true;
                if (counted) ++busy_;  // counted busy before the worker wakes
            }
            answerCv_.notify_all();
        });
        ++changes_;
        if (counted) --busy_;  // after the request is visible (see ChangedSinceWaitBegan)
    }
    backend_->Wake();
    std::unique_lock lock(answerMutex_);
    answerCv_.wait(lock, [&] { return *done || shuttingDown_.load(); });
    return *done;
}

// Does one step: the oldest posted work or, when there is none, the timer due first. False means
// nothing was ready.
bool Runtime::DispatchOne() {
    if (shuttingDown_) return false;
    std::function<void()> work;
    {
        std::lock_guard lock(postMutex_);
        if (!posted_.empty()) {
            // Taken off the queue before it runs, and run without the lock, so it may post more
            // work or enter a nested loop without being run twice.
            work = std::move(posted_.front());
            posted_.pop_front();
        }
    }
    if (work) {
        SafeCall(work);
        return true;
    }
    const std::int64_t now = Now();
    // Holds the timer's window, so `next` can still be written to after a tick whose handler
    // unloads that window.
    std::shared_ptr<Window> owner;
    Control* next = nullptr;
    for (auto& w : windows_) {
        for (Control* t : w->timers_) {
            if (t->due < 0 || t->ticking || t->due > now) continue;
            if (!next || t->due < next->due || (t->due == next->due && t->timerSeq < next->timerSeq)) {
                next = t;
                owner = w;
            }
        }
    }
    if (!next) return false;
    // The next tick one period from now: a late timer ticks once, never a backlog. A tick
    // does not run again while its own handler is still running.
    next->due = now + next->Raw("Period").AsInt();
    next->ticking = true;
    Fire(*next, Event{Ev::Tick});
    next->ticking = false;
    return true;
}

std::int64_t Runtime::NextDue() const { return std::min(NextTimerDue(), NextSleeperDue()); }

// Timers whose handler is running are left out, as DispatchOne does; otherwise a nested loop would
// be given a due time it cannot act on.
std::int64_t Runtime::NextTimerDue() const {
    std::int64_t next = kForever;
    for (auto& w : windows_)
        for (Control* t : w->timers_)
            if (t->due >= 0 && !t->ticking) next = std::min(next, t->due);
    return next;
}

std::int64_t Runtime::NextSleeperDue() const {
    std::lock_guard lock(sleepMutex_);
    std::int64_t next = kForever;
    for (auto& s : sleepers_) next = std::min(next, s->deadline);
    return next;
}

// Ends the sleep of each worker whose deadline has passed on the backend's clock. A counted one is
// added to busy_ here, before its thread really wakes, so it does not look idle in between.
bool Runtime::WakeSleepers() {
    std::lock_guard lock(sleepMutex_);
    const std::int64_t now = Now();
    bool woke = false;
    for (auto it = sleepers_.begin(); it != sleepers_.end();) {
        if ((*it)->deadline > now) {
            ++it;
            continue;
        }
        (*it)->woken = true;
        if ((*it)->counted) ++busy_;
        it = sleepers_.erase(it);
        woke = true;
    }
    if (woke) sleepCv_.notify_all();
    return woke;
}

// True means done() held or the deadline passed, so a caller that must know which asks its
// condition again, as JoinWorkers does. False means the wrong thread, shutdown or a backend that
// gave up waiting. done() is asked after every single step, and the wait comes only when nothing
// is ready.
bool Runtime::RunUntil(const std::function<bool()>& done, std::int64_t deadline) {
    if (!IsUiThread()) return false;
    while (!done()) {
        if (shuttingDown_) return false;
        if (DispatchOne()) continue;
        if (WakeSleepers()) continue;
        if (deadline != kForever && Now() >= deadline) break;
        // Noted before the wait begins, so that changes made during it can be told apart from
        // earlier ones.
        changesAtWait_.store(changes_.load());
        std::int64_t next = std::min({deadline, NextTimerDue(), NextSleeperDue()});
        if (!backend_->Wait(next)) return false;
    }
    return true;
}

void Runtime::ProcessEvents() {
    if (!IsUiThread()) return;
    backend_->PollInput();
    WakeSleepers();
    // Handles what is ready without waiting. The guard lets the method return even when each piece
    // of work posts another.
    for (int guard = 0; guard < 100000 && DispatchOne(); ++guard) {
    }
}

// On the UI thread a delay is a nested loop: timers and posted work go on running inside it. Any
// other thread just sleeps.
void Runtime::Delay(std::int64_t ms) {
    if (ms <= 0) return;
    if (!IsUiThread()) {
        WorkerSleep(ms);
        return;
    }
    const std::int64_t now = Now();
    // The comparison avoids overflow in now + ms; a delay too long to represent lasts until
    // kForever.
    const std::int64_t deadline = ms > kForever - now ? kForever : now + ms;
    RunUntil([&] { return Now() >= deadline; }, deadline);
}

void Runtime::WorkerSleep(std::int64_t ms) {
    if (ms <= 0) return;
    // On a real clock the thread simply sleeps. On a virtual one it registers a deadline and waits
    // until WakeSleepers finds it reached.
    if (!backend_->IsVirtualClock()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    auto s = std::make_shared<Sleeper>();
    const std::int64_t now = Now();
    s->deadline = ms > kForever - now ? kForever : now + ms;
    s->counted = t_worker == this;
    {
        std::lock_guard lock(sleepMutex_);
        if (shuttingDown_) return;
        sleepers_.push_back(s);
        ++changes_;
        // Lowered only after the sleeper is listed and changes_ has risen, so the count does not
        // drop before the deadline is on record.
        if (s->counted) --busy_;
    }
    backend_->Wake();
    std::unique_lock lock(sleepMutex_);
    sleepCv_.wait(lock, [&] { return s->woken || shuttingDown_.load(); });
}

// Gives -1 on another thread, or when the loop fails before the program has ended; the exit
// routine does not run here in that case.
int Runtime::RunMainLoop() {
    if (!IsUiThread()) return -1;
    bool ok = RunUntil([&] { return ended_; });
    if (!ended_) return ok ? 0 : -1;
    RunExitRoutine();
    return 0;
}

void Runtime::SetExitRoutine(std::function<void()> routine) { exitRoutine_ = std::move(routine); }

void Runtime::RunExitRoutine() {
    if (exitRan_) return;
    // Marked before the call, so a routine that leads back here is not run again.
    exitRan_ = true;
    SafeCall(exitRoutine_);
}

// --- Threads -----------------------------------------------------------------------------------

void Runtime::ReapWorkers() {
    // The caller holds workersMutex_. Only workers that have set `done` are joined, and what they
    // do after that does not take this mutex, so the join is short and cannot deadlock.
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->done->load()) {
            if (it->thread.joinable()) it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Runtime::StartThread(std::function<void()> routine) {
    if (!routine || shuttingDown_) return false;
    std::lock_guard lock(workersMutex_);
    ReapWorkers();
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Counted before the thread exists, or JoinWorkers could find running_ at 0 while a worker is
    // just starting. The catch block takes both counts back.
    ++busy_;
    ++running_;
    try {
        std::thread t([this, routine = std::move(routine), done] {
            t_worker = this;
            SafeCall(routine);
            t_worker = nullptr;
            // The order matters: changes_ rises before busy_ falls, so the end of a worker shows
            // as a change, and Wake comes last, so a loop waiting in JoinWorkers looks again and
            // finds running_ lowered.
            --running_;
            done->store(true);
            ++changes_;
            --busy_;
            backend_->Wake();
        });
        workers_.push_back(Worker{std::move(t), done});
    } catch (...) {
        --busy_;
        --running_;
        return false;
    }
    return true;
}

// Waits by running the loop instead of joining at once, because a worker may be blocked in Invoke
// and need the UI thread to answer. Workers still running after maxMs are left alone and the
// result is false.
bool Runtime::JoinWorkers(std::int64_t maxMs) {
    if (!IsUiThread()) return false;
    const std::int64_t deadline = Now() + std::max<std::int64_t>(0, maxMs);
    RunUntil([&] { return running_.load() == 0; }, deadline);
    {
        std::lock_guard lock(workersMutex_);
        ReapWorkers();
    }
    ProcessEvents();  // what the last workers posted
    return running_.load() == 0;
}

}  // namespace vornel::ui
