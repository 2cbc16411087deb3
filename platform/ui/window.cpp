/*
 * Carries out operations on windows and controls named by weak references, and keeps the table
 * from window identifiers to forms and handler factories. A ControlRef holds no pointer to its
 * control: Run finds the control again on the UI thread and hands it to a small function, at once
 * when already there, otherwise through the runtime's queue. Read is built on Run with waiting, so
 * its functions may borrow the caller's locals, while functions posted without waiting carry
 * copies. Model changes made directly on a Control are followed by NotifyContent or a call to the
 * view; the other property writes go through Runtime::Write. The registry is separate from this
 * and has its own mutex.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <mutex>

#include "platform/ui/runtime.h"

namespace vornel::ui {
namespace {

struct Registration {
    std::string form;
    HandlerFactory factory;
};

// The functions below take the mutex before touching the map. The transparent comparison lets them
// search with a string_view without building a std::string.
struct WindowRegistry {
    std::mutex mutex;
    std::map<std::string, Registration, std::less<>> windows;
};

WindowRegistry& registry() {
    // Created on first use and not deleted, so code running during static destruction can still
    // reach it. The language makes the initialisation of a local static thread-safe.
    static WindowRegistry* r = new WindowRegistry;
    return *r;
}

// The property that holds a control's text. The switch has no default: a kind left out of it
// stops the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
std::string_view TextProperty(Kind k) {
    switch (k) {
        case Kind::EditBox:
        case Kind::ComboBox: return "Text";
        case Kind::Window: return "Title";
        case Kind::DatePicker: return "Date";
        case Kind::HtmlViewer: return "Address";
        case Kind::Label: case Kind::TransLabel: case Kind::GroupBox: case Kind::Button:
        case Kind::PicBtn: case Kind::PicBox: case Kind::ShapeBox: case Kind::CheckBox:
        case Kind::RadioBox: case Kind::Timer: case Kind::ColorPicker: case Kind::Spin:
        case Kind::HyperLinker: case Kind::Tab: case Kind::PageControl: case Kind::HScrollBar:
        case Kind::VScrollBar: case Kind::ListView: case Kind::QTip: case Kind::CartoonBox:
        case Kind::CommonDlg: case Kind::SuperBtn: case Kind::ProcessBar: case Kind::DrawPanel:
        case Kind::Menu: case Kind::MenuItem: return "Caption";
    }
    // The cases above cover the enumerators and all return, so this line serves just a Kind value
    // that is none of them.
    return "Caption";
}
#pragma GCC diagnostic pop

std::string_view PictureProperty(Kind k, Picture which) {
    // PicBtn alone has a property per state. For other kinds `which` is ignored, so asking for
    // Hover still names "Picture".
    if (k != Kind::PicBtn) return "Picture";
    switch (which) {
        case Picture::Normal: return "NormalPicture";
        case Picture::Hover: return "HoverPicture";
        case Picture::Pressed: return "PressedPicture";
        case Picture::Disabled: return "DisabledPicture";
    }
    return "NormalPicture";
}

// The result points into the sprites vector, so it must not be kept across an insertion or
// removal. Callers use it within one function on the UI thread.
Sprite* FindSprite(Control& c, int id) {
    for (auto& s : c.sprites)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace

// Copies the form and factory out under the lock, so the caller can run the factory after the lock
// is released. When the identifier is unknown, both outputs keep their old contents. A window
// registered with a null factory still counts as found.
bool LookupWindow(std::string_view id, std::string& form, HandlerFactory& factory) {
    WindowRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.windows.find(id);
    if (it == r.windows.end()) return false;
    form = it->second.form;
    factory = it->second.factory;
    return true;
}

std::string RegisteredWindowForm(std::string_view id) {
    std::string form;
    HandlerFactory factory;
    return LookupWindow(id, form, factory) ? form : std::string();
}

// Gives the handler a weak reference it can pass to workers and the raw model pointer that
// AddHandler writes through. This has to happen before the handler binds its events, because
// AddHandler silently drops a binding while model_ is null.
void AttachHandler(WindowHandler& h, Window& w) {
    h.window_ = w.Ref();
    h.model_ = &w;
}

void RegisterWindow(std::string id, std::string form, HandlerFactory factory) {
    WindowRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    r.windows[std::move(id)] = Registration{std::move(form), std::move(factory)};
}

void UnregisterWindow(std::string_view id) {
    WindowRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    // The iterator from find is erased because find accepts the string_view directly; an unknown
    // identifier changes nothing.
    if (auto it = r.windows.find(id); it != r.windows.end()) r.windows.erase(it);
}

bool IsWindowRegistered(std::string_view id) {
    WindowRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.windows.find(id) != r.windows.end();
}

// Returns a copy taken under the lock, in the map's sorted order; later registrations do not alter
// it.
std::vector<std::string> RegisteredWindows() {
    WindowRegistry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> ids;
    for (auto& [id, reg] : r.windows) ids.push_back(id);
    return ids;
}

// --- Window ------------------------------------------------------------------------------------

Window::Window(std::string id) : id_(std::move(id)), self_(Kind::Window, ""), life_(std::make_shared<WindowLife>()) {
    // The window's own control has an empty name and is not entered in byName_, so Find does not
    // return it. An empty name in a ControlRef is what Self() uses to mean the window.
    self_.window_ = this;
    // References hold this token weakly. Once the window's own shared_ptr and any temporary locks
    // are gone, IsCreated turns false.
    life_->window = this;
}

// Defined here because destroying view_ needs the complete WindowView type, which window.h merely
// forward-declares.
Window::~Window() = default;

Control* Window::Find(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const Control* Window::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Control* Window::Add(Control control) {
    // The empty name stands for the window itself, so a nameless control could not be addressed.
    if (control.name().empty()) return nullptr;
    // One walk of the names: whether the name is taken, and where it goes.
    const auto at = byName_.lower_bound(control.name());
    // lower_bound gives the first name not less than the new one, so comparing that single entry
    // is enough to detect a duplicate. A refused control leaves the window unchanged.
    if (at != byName_.end() && at->first == control.name()) return nullptr;
    controls_.push_back(std::make_unique<Control>(std::move(control)));
    // The control lives in its own allocation, so the pointers kept in byName_ and timers_ stay
    // valid when controls_ grows and moves its unique_ptrs.
    Control* c = controls_.back().get();
    c->window_ = this;
    // The hint is still valid because byName_ has not changed since the search, which spares a
    // second walk of the tree.
    byName_.emplace_hint(at, c->name(), c);
    if (c->kind() == Kind::Timer) timers_.push_back(c);
    return c;
}

WindowRef Window::Ref() const {
    WindowRef r;
    r.life_ = life_;
    r.id_ = id_;
    return r;
}

// --- WindowRef ---------------------------------------------------------------------------------

ControlRef WindowRef::operator[](std::string_view name) const { return ControlRef(*this, std::string(name)); }
ControlRef WindowRef::operator[](const Text& name) const { return ControlRef(*this, name.ToUtf8()); }
ControlRef WindowRef::Self() const { return ControlRef(*this, std::string()); }

void WindowRef::Unload(bool immediate) const {
    if (Runtime* r = Runtime::Current()) r->UnloadWindow(*this, immediate);
}

// --- WindowHandler -----------------------------------------------------------------------------

void WindowHandler::AddHandler(std::string_view control, Ev ev, Handler h) {
    if (!model_ || !h) return;
    // There is one handler per control and event, so binding the same pair again replaces the
    // earlier handler.
    model_->handlers_[std::make_pair(std::string(control), ev)] = std::move(h);
}

bool WindowHandler::StartThread(std::function<void(WindowRef)> routine) const {
    Runtime* r = Runtime::Current();
    if (!r || !routine) return false;
    // The worker's function captures a copy of the WindowRef and not `this`, so it may outlive the
    // handler object.
    return r->StartThread([w = window_, routine = std::move(routine)] { routine(w); });
}

// --- ControlRef --------------------------------------------------------------------------------

void ControlRef::Run(std::function<void(Control&)> fn, bool wait) const {
    Runtime* r = Runtime::Current();
    if (!r) return;
    if (r->IsUiThread()) {
        // On the UI thread `fn` runs before Run returns, whatever `wait` says. Queuing it here and
        // waiting would block the very thread that has to run it.
        if (Control* c = r->Resolve(*this)) fn(*c);
        return;
    }
    // Saves queuing work for a window already gone. The window can still close before the job
    // runs, which is why the job resolves the control again.
    if (!window_.IsCreated()) return;
    // The job owns copies of the reference and the function because a posted job runs after this
    // call has returned.
    auto job = [r, self = *this, fn = std::move(fn)] {
        if (Control* c = r->Resolve(self)) fn(*c);
    };
    // Read passes a function that writes into its own local result, so it depends on this branch
    // not returning before the job is finished.
    if (wait) r->Invoke(job);
    else r->Post(std::move(job));
}

bool ControlRef::Exists() const {
    // The function returns true merely by being run; when the control cannot be resolved it is not
    // called and the fallback false remains.
    return Read<bool>([](Control&) { return true; }, false);
}

std::optional<Kind> ControlRef::kind() const {
    return Read<std::optional<Kind>>([](Control& c) { return std::optional<Kind>(c.kind()); }, std::nullopt);
}

Value ControlRef::Get(std::string_view prop) const {
    // Capturing `prop` by reference is fine here because Read waits for the function to end.
    return Read<Value>([&](Control& c) { return Runtime::Current()->Read(c, prop); }, Value());
}

void ControlRef::Set(std::string_view prop, Value value) const {
    // The name is copied into a std::string because the characters behind a string_view may be
    // gone by the time a posted write runs.
    Run([p = std::string(prop), v = std::move(value)](Control& c) { Runtime::Current()->Write(c, p, v); }, false);
}

void ControlRef::Move(int left, int top, int width, int height) const {
    // The parts are written in one job, so other jobs on the queue cannot come between them. kKeep
    // is the smallest int, which leaves -1 and other ordinary negative numbers usable as real
    // coordinates: Move(-1, kKeep) writes Left and nothing else.
    Run([=](Control& c) {
        Runtime* r = Runtime::Current();
        if (left != kKeep) r->Write(c, "Left", left);
        if (top != kKeep) r->Write(c, "Top", top);
        if (width != kKeep) r->Write(c, "Width", width);
        if (height != kKeep) r->Write(c, "Height", height);
    }, false);
}

vornel::Text ControlRef::Text() const {
    // The property name depends on the control's kind, which is known once the control is
    // resolved. An EditBox is read through "Text", a Window through "Title" and a Button through
    // "Caption".
    return Read<vornel::Text>([](Control& c) { return Runtime::Current()->Read(c, TextProperty(c.kind())).AsText(); },
                              vornel::Text());
}

void ControlRef::SetText(const vornel::Text& text) const {
    Run([text](Control& c) { Runtime::Current()->Write(c, TextProperty(c.kind()), text); }, false);
}

void ControlRef::SetFocus() const {
    Run([](Control& c) { Runtime::Current()->SetFocus(c); }, false);
}

void ControlRef::BringToFront() const {
    // A window is raised as a whole, while for a control inside one the view is told which control
    // was raised. Without a view neither happens.
    Run([](Control& c) {
        Window* w = c.window();
        if (c.kind() == Kind::Window) {
            if (w && w->view()) w->view()->BringToFront();
        } else if (w && w->view()) {
            w->view()->ControlRaised(c);
        }
    }, false);
}

std::int64_t ControlRef::Handle() const {
    return Read<std::int64_t>([](Control& c) { return c.handle; }, 0);
}

void ControlRef::PostEvent(std::int64_t a, std::int64_t b) const {
    Runtime* r = Runtime::Current();
    if (!r || !window_.IsCreated()) return;
    // This posts even when called on the UI thread, unlike Run, so the event is not fired from
    // inside the caller. The control is resolved when the job runs, and the event is dropped if it
    // has gone by then.
    r->Post([r, self = *this, a, b] {
        if (Control* c = r->Resolve(self)) {
            Event e{Ev::PostedEvent};
            e.arg1 = a;
            e.arg2 = b;
            r->Fire(*c, e);
        }
    });
}

void ControlRef::RedirectEventsTo(const ControlRef& target) const {
    Run([name = target.name()](Control& c) {
        // Just the target's name is kept, and it is looked up in this control's own window.
        // EventTarget follows a single step: with A redirected to B and B to C, events of A go to
        // B. A second redirection of the same control replaces the first.
        if (Window* w = c.window()) w->redirects_[c.name()] = name;
    }, false);
}

void ControlRef::StartInteractiveMove(int hitCode) const {
    Run([hitCode](Control& c) {
        if (Window* w = c.window(); w && w->view()) w->view()->StartInteractiveMove(c, hitCode);
    }, false);
}

Bytes ControlRef::DrawnPicture() const {
    return Read<Bytes>([](Control& c) {
        Window* w = c.window();
        return w && w->view() ? w->view()->DrawnPicture(c) : Bytes();
    }, Bytes());
}

void ControlRef::AddItem(const vornel::Text& item) const {
    Run([item](Control& c) {
        // Reading the list, appending and writing it back happen in one job on the UI thread, so
        // items added by two workers at once are both kept.
        TextList items = c.Raw("Items").AsList();
        items.push_back(item);
        Runtime::Current()->Write(c, "Items", items);
    }, false);
}

vornel::Text ControlRef::ItemText(int index) const {
    return Read<vornel::Text>([index](Control& c) {
        TextList items = c.Raw("Items").AsList();
        // The negative test comes first, so an index such as -1 gives empty text and does not
        // reach the vector.
        return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : vornel::Text();
    }, vornel::Text());
}

Bytes ControlRef::PictureBytes(Picture which) const {
    return Read<Bytes>([which](Control& c) { return c.Raw(PictureProperty(c.kind(), which)).AsBytes(); }, Bytes());
}

void ControlRef::SetPicture(const Bytes& bytes, Picture which) const {
    Run([bytes, which](Control& c) {
        Runtime::Current()->Write(c, PictureProperty(c.kind(), which), Value::OfBytes(bytes));
    }, false);
}

// Reads as a query but changes the control: it goes through Read because the caller needs to know
// whether the change was accepted, so a worker waits for it.
bool ControlRef::SetPageHidden(int index, bool hidden) const {
    return Read<bool>([index, hidden](Control& c) {
        if (!HasPages(c.kind())) return false;
        const int count = static_cast<int>(c.Raw("Pages").AsList().size());
        if (index < 0 || index >= count) return false;
        // Brings the flags to one per page; added entries start as false, meaning shown, and
        // entries beyond the last page are dropped.
        c.hiddenPages.resize(count, false);
        if (hidden && !c.hiddenPages[index]) {
            bool other = false;
            // Looks for another page that is still shown. With three pages where 0 and 1 are
            // hidden, hiding 2 is refused; hiding a page that is already hidden skips this check
            // and succeeds.
            for (int i = 0; i < count; ++i) other = other || (i != index && !c.hiddenPages[i]);
            if (!other) return false;
        }
        c.hiddenPages[index] = hidden;
        // The flag was set just before, so the search below passes over the page being hidden.
        // With no other pages hidden, hiding current page 0 selects 1, and hiding current page 2
        // selects 0.
        if (hidden && c.Raw("CurrentPage").AsInt() == index) {
            for (int i = 0; i < count; ++i) {
                if (c.hiddenPages[i]) continue;
                c.Store("CurrentPage", i);
                break;
            }
        }
        Runtime::Current()->NotifyContent(c);
        return true;
    }, false);
}

bool ControlRef::PageHidden(int index) const {
    return Read<bool>([index](Control& c) {
        // The flags may be shorter than the page list until SetPageHidden has sized them; a page
        // without a flag counts as shown.
        return index >= 0 && index < static_cast<int>(c.hiddenPages.size()) && c.hiddenPages[index];
    }, false);
}

// --- ListView ----------------------------------------------------------------------------------

namespace {

// Must run on the UI thread, inside a function given to Run or Read. Returns the index used, or -1
// for a control that is no ListView.
int InsertRowInto(Control& c, int row) {
    if (c.kind() != Kind::ListView) return -1;
    const int count = static_cast<int>(c.rows.size());
    // With 3 rows, -1 and 7 both become 3, which appends, while 0 to 3 are used as given.
    const int at = row < 0 || row > count ? count : row;
    c.rows.insert(c.rows.begin() + at, std::vector<vornel::Text>(c.columns.size()));
    std::int64_t current = c.Raw("CurrentItem").AsInt();
    // Keeps the same row current after the shift. With row 2 current, inserting at 1 makes it 3
    // and inserting at 3 leaves it at 2. No selection, -1, is below any valid position and stays.
    if (current >= at) c.Store("CurrentItem", current + 1);
    Runtime::Current()->NotifyContent(c);
    return at;
}

bool SetCellOf(Control& c, int row, int column, const vornel::Text& text) {
    if (row < 0 || row >= static_cast<int>(c.rows.size()) || column < 0) return false;
    // The limit is the larger of the column count and the row's own cell count, so a row of 4
    // cells in a list of 2 columns still accepts column 3.
    if (column >= static_cast<int>(std::max(c.columns.size(), c.rows[row].size()))) return false;
    auto& cells = c.rows[row];
    // A row shorter than the column count grows just far enough, with empty texts in between.
    if (column >= static_cast<int>(cells.size())) cells.resize(column + 1);
    cells[column] = text;
    Runtime::Current()->NotifyContent(c);
    return true;
}

}  // namespace

int ControlRef::InsertRow(int row) const {
    return Read<int>([row](Control& c) { return InsertRowInto(c, row); }, -1);
}

void ControlRef::AppendRow(std::vector<std::pair<int, vornel::Text>> cells) const {
    Run([cells = std::move(cells)](Control& c) {
        // For a control that is no ListView this is -1, and SetCellOf then refuses each cell
        // because the row is negative.
        const int row = InsertRowInto(c, -1);
        for (const auto& [column, text] : cells) SetCellOf(c, row, column, text);
    }, false);
}

bool ControlRef::DeleteRow(int row) const {
    return Read<bool>([row](Control& c) {
        if (row < 0 || row >= static_cast<int>(c.rows.size())) return false;
        c.rows.erase(c.rows.begin() + row);
        std::int64_t current = c.Raw("CurrentItem").AsInt();
        // Deleting the current row leaves none current. With row 4 current, deleting row 1 makes
        // it 3 so that the same row stays current; deleting a later row changes nothing.
        if (current == row) c.Store("CurrentItem", -1);
        else if (current > row) c.Store("CurrentItem", current - 1);
        Runtime::Current()->NotifyContent(c);
        return true;
    }, false);
}

void ControlRef::ClearRows() const {
    Run([](Control& c) {
        if (c.kind() != Kind::ListView) return;
        c.rows.clear();
        c.Store("CurrentItem", -1);
        Runtime::Current()->NotifyContent(c);
    }, false);
}

vornel::Text ControlRef::Cell(int row, int column) const {
    return Read<vornel::Text>([row, column](Control& c) {
        if (row < 0 || row >= static_cast<int>(c.rows.size()) || column < 0) return vornel::Text();
        const auto& cells = c.rows[row];
        // A column past the row's own cells reads as empty text.
        return column < static_cast<int>(cells.size()) ? cells[column] : vornel::Text();
    }, vornel::Text());
}

bool ControlRef::SetCell(int row, int column, const vornel::Text& text) const {
    return Read<bool>([row, column, &text](Control& c) { return SetCellOf(c, row, column, text); }, false);
}

int ControlRef::ColumnWidth(int column) const {
    return Read<int>([column](Control& c) {
        return column >= 0 && column < static_cast<int>(c.columns.size()) ? c.columns[column].width : 0;
    }, 0);
}

int ControlRef::AddColumn(const vornel::Text& caption, int width) const {
    return Read<int>([&caption, width](Control& c) {
        if (c.kind() != Kind::ListView) return -1;
        c.columns.push_back(ListColumn{caption, width});
        // The max lets rows gain cells but not lose them: a row already holding 4 cells keeps them
        // when the second column is added.
        for (auto& row : c.rows) row.resize(std::max(row.size(), c.columns.size()));
        Runtime::Current()->NotifyContent(c);
        return static_cast<int>(c.columns.size()) - 1;
    }, -1);
}

void ControlRef::EnsureVisible(int row) const {
    Run([row](Control& c) {
        if (Window* w = c.window(); w && w->view()) w->view()->EnsureVisible(c, row);
    }, false);
}

ListHit ControlRef::HitTest(int x, int y) const {
    return Read<ListHit>([x, y](Control& c) {
        if (c.kind() != Kind::ListView) return ListHit{};
        // The view is asked first, since it may know the real layout. When there is no view, or it
        // gives no answer, the position is worked out from the fixed header and row heights.
        if (Window* w = c.window(); w && w->view())
            if (std::optional<ListHit> hit = w->view()->HitTestList(c, x, y)) return *hit;
        if (y < kListHeaderHeight || x < 0) return ListHit{};
        // The header was excluded above, so the difference is not negative. A point at exactly
        // kListHeaderHeight is in row 0, and one kListRowHeight lower is in row 1. The 64-bit type
        // keeps the subtraction from overflowing.
        const std::int64_t row = (static_cast<std::int64_t>(y) - kListHeaderHeight) / kListRowHeight;
        if (row >= static_cast<std::int64_t>(c.rows.size())) return ListHit{};
        std::int64_t left = 0;
        for (int col = 0; col < static_cast<int>(c.columns.size()); ++col) {
            // `left` becomes the right edge of the column, which itself belongs to the next one.
            // With widths 100, 0 and 50, x = 99 hits column 0 and x = 100 hits column 2; a zero or
            // negative width takes no room.
            left += std::max(0, c.columns[col].width);
            if (x < left) return ListHit{static_cast<int>(row), col};
        }
        return ListHit{};
    }, ListHit{});
}

Point ControlRef::ItemPosition(int row) const {
    return Read<Point>([row](Control& c) {
        if (c.kind() != Kind::ListView || row < 0 || row >= static_cast<int>(c.rows.size())) return Point{};
        if (Window* w = c.window(); w && w->view())
            if (std::optional<Point> at = w->view()->ListItemPosition(c, row)) return *at;
        // The counterpart of the calculation in HitTest: row 0 starts directly under the header
        // and each further row adds kListRowHeight. Scrolling plays no part in this fallback.
        return Point{0, kListHeaderHeight + row * kListRowHeight};
    }, Point{});
}

void ControlRef::SetRedrawLocked(bool locked) const {
    Run([locked](Control& c) {
        if (c.kind() != Kind::ListView) return;
        // The value is stored before the view is told, so the view finds the new state if it reads
        // the property.
        c.Store("RedrawLocked", locked);
        if (Window* w = c.window(); w && w->view()) w->view()->PropertyWritten(c, "RedrawLocked");
    }, false);
}

vornel::Text ControlRef::DocumentHtml() const {
    return Read<vornel::Text>([](Control& c) {
        std::shared_ptr<HtmlEngine> engine = c.engine;  // survives the window closing meanwhile
        return engine ? engine->DocumentHtml() : vornel::Text();
    }, vornel::Text());
}

vornel::Text ControlRef::RunScript(const vornel::Text& script, int timeoutMs) const {
    return Read<vornel::Text>([&](Control& c) {
        std::shared_ptr<HtmlEngine> engine = c.engine;
        // A missing engine and a script without a result both become empty text, so the caller
        // cannot tell them from a script whose value is empty.
        return engine ? engine->RunScript(script, timeoutMs).value_or(vornel::Text()) : vornel::Text();
    }, vornel::Text());
}

vornel::Text ControlRef::ElementHtml(const vornel::Text& id, bool outer) const {
    return Read<vornel::Text>([&](Control& c) {
        std::shared_ptr<HtmlEngine> engine = c.engine;
        return engine ? engine->ElementHtml(id, outer, kScriptTimeoutMs) : vornel::Text();
    }, vornel::Text());
}

bool ControlRef::ScrollPageBy(int dx, int dy) const {
    return Read<bool>([=](Control& c) {
        std::shared_ptr<HtmlEngine> engine = c.engine;
        return engine && engine->ScrollBy(dx, dy, kScriptTimeoutMs);
    }, false);
}

bool ControlRef::ScrollPageTo(int x, int y) const {
    return Read<bool>([=](Control& c) {
        std::shared_ptr<HtmlEngine> engine = c.engine;
        return engine && engine->ScrollTo(x, y, kScriptTimeoutMs);
    }, false);
}

Point ControlRef::PageScrollPosition() const {
    return Read<Point>([](Control& c) {
        std::shared_ptr<HtmlEngine> engine = c.engine;
        // (0, 0) can thus mean an unscrolled page as well as a position that could not be
        // obtained.
        return engine ? engine->ScrollPosition(kScriptTimeoutMs).value_or(Point()) : Point();
    }, Point());
}

// --- CartoonBox sprites ------------------------------------------------------------------------

int ControlRef::CreateSprite(int left, int top, bool visible) const {
    return Read<int>([=](Control& c) {
        // 0 reports failure.
        if (c.kind() != Kind::CartoonBox) return 0;
        Sprite s;
        // The counter moves on with each sprite and destroying sprites does not set it back, so an
        // old id does not come to mean a newer sprite.
        s.id = c.nextSpriteId++;
        s.left = left;
        s.top = top;
        s.visible = visible;
        c.sprites.push_back(s);
        Runtime::Current()->NotifyContent(c);
        return s.id;
    }, 0);
}

bool ControlRef::DestroySprite(int id) const {
    return Read<bool>([id](Control& c) {
        auto it = std::find_if(c.sprites.begin(), c.sprites.end(), [id](const Sprite& s) { return s.id == id; });
        // An unknown id returns before NotifyContent, so the view is told of actual removals
        // alone.
        if (it == c.sprites.end()) return false;
        c.sprites.erase(it);
        Runtime::Current()->NotifyContent(c);
        return true;
    }, false);
}

void ControlRef::DestroyAllSprites() const {
    Run([](Control& c) {
        c.sprites.clear();  // ids are not given again
        // Clears the remembered pressed sprite, which would otherwise name one that no longer
        // exists.
        c.pressedSprite = 0;
        Runtime::Current()->NotifyContent(c);
    }, false);
}

bool ControlRef::SetSpritePicture(int id, const Bytes& bytes) const {
    return Read<bool>([id, &bytes](Control& c) {
        Sprite* s = FindSprite(c, id);
        if (!s) return false;
        int w = 0, h = 0;
        bool ok = MeasurePicture(bytes, w, h);
        // A failed call still changes the sprite, as its previous picture is removed. False
        // therefore means either an unknown id, with nothing changed, or bytes that could not be
        // measured.
        s->picture = ok ? bytes : Bytes();  // bytes that are no picture leave none
        s->width = w;
        s->height = h;
        Runtime::Current()->NotifyContent(c);
        return ok;
    }, false);
}

bool ControlRef::SetSpriteTransparency(int id, int percent) const {
    return Read<bool>([id, percent](Control& c) {
        Sprite* s = FindSprite(c, id);
        if (!s) return false;
        // Out-of-range values are brought to the nearest limit and not refused: 150 becomes 100
        // and -5 becomes 0.
        s->transparency = std::clamp(percent, 0, 100);
        Runtime::Current()->NotifyContent(c);
        return true;
    }, false);
}

bool ControlRef::MoveSprite(int id, int left, int top) const {
    return Read<bool>([=](Control& c) {
        Sprite* s = FindSprite(c, id);
        if (!s) return false;
        s->left = left;
        s->top = top;
        Runtime::Current()->NotifyContent(c);
        return true;
    }, false);
}

int ControlRef::SpriteLeft(int id) const {
    // 0 is also the answer for an unknown id, so it does not prove that the sprite exists; the
    // three getters below behave alike.
    return Read<int>([id](Control& c) { Sprite* s = FindSprite(c, id); return s ? s->left : 0; }, 0);
}
int ControlRef::SpriteTop(int id) const {
    return Read<int>([id](Control& c) { Sprite* s = FindSprite(c, id); return s ? s->top : 0; }, 0);
}
int ControlRef::SpriteWidth(int id) const {
    return Read<int>([id](Control& c) { Sprite* s = FindSprite(c, id); return s ? s->width : 0; }, 0);
}
int ControlRef::SpriteHeight(int id) const {
    return Read<int>([id](Control& c) { Sprite* s = FindSprite(c, id); return s ? s->height : 0; }, 0);
}

int ControlRef::SpriteCount() const {
    return Read<int>([](Control& c) { return static_cast<int>(c.sprites.size()); }, 0);
}

// --- Dialogs, balloons, menus ------------------------------------------------------------------

bool ControlRef::OpenDialog() const {
    // Read waits, so a calling worker is held until the user has closed the dialog.
    return Read<bool>([](Control& c) {
        if (c.kind() != Kind::CommonDlg) return false;
        Runtime* r = Runtime::Current();
        FileDialogRequest req;
        // Any "Kind" other than 1 asks for an open dialog.
        req.save = c.Raw("Kind").AsInt() == 1;
        req.title = c.Raw("Title").AsText();
        req.filter = c.Raw("Filter").AsText();
        req.fileName = c.Raw("FileName").AsText();
        if (c.window()) req.owner = c.window()->id();
        std::optional<vornel::Text> chosen;
        {
            // The inner braces limit this object to the time of the dialog call, so it is
            // destroyed before the result is examined and FileName is written.
            DialogShown shown(r);
            chosen = r->backend().ShowFileDialog(req);
        }
        // On cancel the function leaves here, and FileName keeps its earlier value.
        if (!chosen) return false;
        r->Write(c, "FileName", *chosen);
        return true;
    }, false);
}

void ControlRef::ShowBalloon(int x, int y, const vornel::Text& text, int icon) const {
    ShowBalloonTip(*this, x, y, text, icon);
}

void ControlRef::Popup(int x, int y) const {
    // The reference is captured by copy because a worker's call returns before the posted job
    // runs.
    Run([self = *this, x, y](Control& c) {
        if (c.kind() == Kind::Menu) Runtime::Current()->backend().PopupMenu(self, x, y);
    }, false);
}

}  // namespace vornel::ui
