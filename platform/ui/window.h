// Windows, the references handlers hold, the handler base class and the window registry.
// See ui.h for how a window is written.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace vornel::ui {

class ControlRef;
class WindowHandler;
class WindowView;
struct WindowLife;

// A weak, copyable handle on one loaded instance of a window. Safe on every thread: on a
// worker, reads wait for the UI thread's answer and writes are posted to it in order. Once the
// window is gone every operation does nothing and reads give empty text, 0 or false.
class WindowRef {
public:
    WindowRef() = default;

    bool IsCreated() const { return !life_.expired(); }
    const std::string& id() const { return id_; }
    // A control by its form name, as UTF-8 ("编辑框1") or as program text.
    ControlRef operator[](std::string_view name) const;
    ControlRef operator[](const Text& name) const;
    // The window itself as a control (Title, Left, Top, Width, Height, Visible, ...).
    ControlRef Self() const;
    void Unload(bool immediate = false) const;

    friend bool operator==(const WindowRef& a, const WindowRef& b) {
        return !a.life_.owner_before(b.life_) && !b.life_.owner_before(a.life_);
    }

private:
    friend class Runtime;
    friend class Window;
    std::weak_ptr<WindowLife> life_;
    std::string id_;
};

enum class Picture { Normal, Hover, Pressed, Disabled };

// A control of a window, by name. Cheap to copy; every call resolves the control anew, so a
// ControlRef never dangles. Operations that do not fit the control's kind do nothing.
class ControlRef {
public:
    ControlRef() = default;
    ControlRef(WindowRef window, std::string name) : window_(std::move(window)), name_(std::move(name)) {}

    const WindowRef& window() const { return window_; }
    const std::string& name() const { return name_; }
    bool Exists() const;
    std::optional<Kind> kind() const;

    // --- By name: ReadControlProperty / WriteControlProperty with the runtime's rules.
    Value Get(std::string_view prop) const;
    void Set(std::string_view prop, Value value) const;

    // --- Every kind
    int Left() const { return static_cast<int>(Get("Left").AsInt()); }
    int Top() const { return static_cast<int>(Get("Top").AsInt()); }
    int Width() const { return static_cast<int>(Get("Width").AsInt()); }
    int Height() const { return static_cast<int>(Get("Height").AsInt()); }
    void SetLeft(int v) const { Set("Left", v); }
    void SetTop(int v) const { Set("Top", v); }
    void SetWidth(int v) const { Set("Width", v); }
    void SetHeight(int v) const { Set("Height", v); }
    // MoveControl: kKeep keeps that part of the place.
    static constexpr int kKeep = std::numeric_limits<int>::min();
    void Move(int left, int top, int width = kKeep, int height = kKeep) const;
    bool Visible() const { return Get("Visible").AsBool(); }
    void SetVisible(bool v) const { Set("Visible", v); }
    bool Enabled() const { return Get("Enabled").AsBool(); }
    void SetEnabled(bool v) const { Set("Enabled", v); }
    // Text of an edit box, caption of a label, button or box, title of a window, the current
    // item of a combo box, the date of a date picker, the address of a browser box.
    vornel::Text Text() const;
    void SetText(const vornel::Text& text) const;
    void SetFocus() const;
    void BringToFront() const;
    // GetWindowHandle: a number unique to the control while it exists, 0 when it does not.
    std::int64_t Handle() const;
    // PostControlEvent: raises PostedEvent(a, b) later on the UI thread, in the order posted.
    // Callable from any thread.
    void PostEvent(std::int64_t a, std::int64_t b = 0) const;
    // RedirectEvents: this control's events run the handlers bound to `target`;
    // GetEventSource() still names this control.
    void RedirectEventsTo(const ControlRef& target) const;
    // SendControlMessage(WM_NCLBUTTONDOWN, hit code): the backend's interactive move (hit 2)
    // or resize of the control following the mouse.
    void StartInteractiveMove(int hitCode = 2) const;
    // The window or control as it is drawn on the screen now, a PNG file (empty while hidden
    // and on a backend that draws nothing).
    Bytes DrawnPicture() const;

    // --- EditBox
    int SelectionStart() const { return static_cast<int>(Get("SelectionStart").AsInt()); }
    int SelectionLength() const { return static_cast<int>(Get("SelectionLength").AsInt()); }
    void SetSelectionLength(int length) const { Set("SelectionLength", length); }  // -1: all
    void SelectAll() const { SetSelectionLength(-1); }

    // --- Timer: see ui.h for the period rules.
    int Period() const { return static_cast<int>(Get("Period").AsInt()); }
    void SetPeriod(int ms) const { Set("Period", ms); }

    // --- ComboBox and ListView: the current item, -1 for none. Writing it fires nothing.
    int CurrentItem() const { return static_cast<int>(Get("CurrentItem").AsInt()); }
    void SetCurrentItem(int index) const { Set("CurrentItem", index); }
    TextList Items() const { return Get("Items").AsList(); }
    void SetItems(const TextList& items) const { Set("Items", items); }
    void AddItem(const vornel::Text& item) const;
    int ItemCount() const { return static_cast<int>(Get("ItemCount").AsInt()); }
    vornel::Text ItemText(int index) const;

    // --- CheckBox, RadioBox
    bool Checked() const { return Get("Checked").AsBool(); }
    void SetChecked(bool v) const { Set("Checked", v); }

    // --- ColorPicker (0x00BBGGRR), PicBox / CartoonBox / DrawPanel picture, PicBtn pictures
    std::uint32_t Color() const { return static_cast<std::uint32_t>(Get("Color").AsInt()); }
    void SetColor(std::uint32_t c) const { Set("Color", static_cast<std::int64_t>(c)); }
    Bytes PictureBytes(Picture which = Picture::Normal) const;
    // Picture-file bytes; empty bytes clear the picture.
    void SetPicture(const Bytes& bytes, Picture which = Picture::Normal) const;

    // --- Tab, PageControl: writing the current page fires nothing.
    int CurrentPage() const { return static_cast<int>(Get("CurrentPage").AsInt()); }
    void SetCurrentPage(int index) const { Set("CurrentPage", index); }
    int PageCount() const { return static_cast<int>(Get("PageCount").AsInt()); }
    // SetPageHidden: false when the index is out of range or no other page would stay shown.
    // Hiding the current page makes the first shown page current.
    bool SetPageHidden(int index, bool hidden) const;
    bool PageHidden(int index) const;

    // --- HScrollBar, VScrollBar, ProcessBar, Spin
    int Position() const { return static_cast<int>(Get("Position").AsInt()); }
    void SetPosition(int v) const { Set("Position", v); }

    // --- ListView (rows and columns from 0)
    // ListViewInsertItem: a new empty row at `row` (appended when out of range); its index.
    int InsertRow(int row = -1) const;
    bool DeleteRow(int row) const;                       // ListViewDeleteItem
    void ClearRows() const;                              // ListViewDeleteAll
    vornel::Text Cell(int row, int column) const;        // ListViewGetItemText; empty outside
    bool SetCell(int row, int column, const vornel::Text& text) const;  // ListViewSetItemText
    // A new row appended and its cells written, (column, text) in order, as InsertRow and then
    // SetCell for each would; a worker's call is posted with its other writes in one piece and
    // does not wait for the UI thread.
    void AppendRow(std::vector<std::pair<int, vornel::Text>> cells) const;
    int RowCount() const { return static_cast<int>(Get("RowCount").AsInt()); }
    int ColumnCount() const { return static_cast<int>(Get("ColumnCount").AsInt()); }
    int ColumnWidth(int column) const;
    int AddColumn(const vornel::Text& caption, int width) const;
    void EnsureVisible(int row) const;
    // ListViewHitTest: the row and column under a point of the list's client area (header
    // included); row and column -1 when no cell is there (the header, below the last row,
    // right of the last column).
    ListHit HitTest(int x, int y) const;
    // ListViewGetItemPosition: the top-left corner of a row in the client area; (0, 0) for
    // a row that does not exist.
    Point ItemPosition(int row) const;
    // LockRedraw / UnlockRedraw: the list stops painting until it is unlocked (its content
    // still changes); RedrawLocked tells which.
    void LockRedraw() const { SetRedrawLocked(true); }
    void UnlockRedraw() const { SetRedrawLocked(false); }
    bool RedrawLocked() const { return Get("RedrawLocked").AsBool(); }

    // --- HtmlViewer (the engine is the backend's)
    vornel::Text Address() const { return Get("Address").AsText(); }
    void SetAddress(const vornel::Text& address) const { Set("Address", address); }
    vornel::Text DocumentHtml() const;
    // Runs JavaScript in the browser box's document and gives the value of its last statement
    // as text (see HtmlEngine::RunScript); empty when there is no page, the script failed or
    // it took longer than timeoutMs. Events are processed while it waits.
    vornel::Text RunScript(const vornel::Text& script, int timeoutMs = kScriptTimeoutMs) const;
    // The inner or outer HTML of the document's element with that id; empty when none.
    vornel::Text ElementHtml(const vornel::Text& id, bool outer = false) const;
    // Scrolls the page by (dx, dy) pixels, or to (x, y); false when the page took no script.
    bool ScrollPageBy(int dx, int dy) const;
    bool ScrollPageTo(int x, int y) const;
    // The page's scroll position; (0, 0) when there is no page.
    Point PageScrollPosition() const;
    static constexpr int kScriptTimeoutMs = 5000;

    // --- CartoonBox sprites
    int CreateSprite(int left, int top, bool visible = true) const;
    bool DestroySprite(int id) const;
    void DestroyAllSprites() const;
    bool SetSpritePicture(int id, const Bytes& bytes) const;
    bool SetSpriteTransparency(int id, int percent) const;
    bool MoveSprite(int id, int left, int top) const;
    int SpriteLeft(int id) const;
    int SpriteTop(int id) const;
    int SpriteWidth(int id) const;
    int SpriteHeight(int id) const;
    // How many sprites the canvas holds.
    int SpriteCount() const;

    // --- CommonDlg: OpenCommonDialog with the control's Kind (0 open, 1 save), Title,
    // Filter and FileName; true when the user confirmed a name, which is then in FileName.
    bool OpenDialog() const;
    vornel::Text FileName() const { return Get("FileName").AsText(); }
    // --- Q_tip: ShowBalloonTip at a screen point with an icon index (-1 none).
    void ShowBalloon(int x, int y, const vornel::Text& text, int icon = -1) const;
    // --- Menu: PopupMenu at a screen point; the user's choice raises the item's Selected.
    void Popup(int x, int y) const;

    // Runs `fn` with the control on the UI thread (waiting for it on a worker); `fallback`
    // when the control is gone. The building block of everything above.
    template <class R, class F>
    R Read(F&& fn, R fallback) const {
        R result = std::move(fallback);
        Run([&](Control& c) { result = fn(c); }, true);
        return result;
    }
    // Runs `fn` with the control on the UI thread; posted in order from a worker.
    void Run(std::function<void(Control&)> fn, bool wait) const;

private:
    void SetRedrawLocked(bool locked) const;
    WindowRef window_;
    std::string name_;
};

// The lifetime token of a window: alive from its creation until it is destroyed.
struct WindowLife {
    Window* window = nullptr;
};

// One loaded window: the model the runtime keeps. Handlers use WindowRef / ControlRef.
class Window : public std::enable_shared_from_this<Window> {
public:
    explicit Window(std::string id);
    ~Window();

    const std::string& id() const { return id_; }
    Control& self() { return self_; }
    const Control& self() const { return self_; }
    Control* Find(std::string_view name);
    const Control* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Adds a control (names are unique; a second control of the same name is refused).
    Control* Add(Control control);
    WindowRef Ref() const;
    WindowView* view() const { return view_.get(); }
    bool alive() const { return life_ != nullptr; }
    bool destroying() const { return destroying_; }
    bool modalBlocked() const { return modalBlocked_ > 0; }
    // A dialog (a window loaded modally, or one whose form calls it a dialog): the window that
    // was active when it was loaded, which it belongs to (a notice or the image picker to its
    // generator, say), or the window its form names as the one it is a dialog of ("dialogOf")
    // when that one is loaded; empty for any other window.
    const std::string& dialogOwner() const { return dialogOwner_; }
    // Whether it is one of the program's dialogs while it is loaded: loaded modally, or a
    // dialog by its form ("dialog" or "dialogOf"), modal or not.
    bool isDialog() const { return isDialog_; }
    // True when the events of control `name` go to another control (RedirectEventsTo).
    bool RedirectsEvents(std::string_view name) const { return redirects_.find(name) != redirects_.end(); }
    // The control whose handlers run for control `name`'s events: `name` itself unless they
    // are redirected.
    std::string EventTarget(std::string_view name) const {
        const auto it = redirects_.find(name);
        return it != redirects_.end() ? it->second : std::string(name);
    }

private:
    friend class Runtime;
    friend class WindowHandler;
    friend class ControlRef;
    std::string id_;
    Control self_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::vector<Control*> timers_;
    std::map<std::pair<std::string, Ev>, Handler, std::less<>> handlers_;
    std::map<std::string, std::string, std::less<>> redirects_;
    std::string dialogOwner_;
    // The top-left corner its form gives it.
    std::int64_t formLeft_ = 0, formTop_ = 0;
    std::unique_ptr<WindowHandler> handler_;
    std::unique_ptr<WindowView> view_;
    std::shared_ptr<WindowLife> life_;
    std::optional<std::string> focus_;
    bool trayIcon_ = false;
    bool destroying_ = false;
    bool closePosted_ = false;
    bool isDialog_ = false;
    int modalBlocked_ = 0;
};

// Turns a callable into a Handler: f(), f(const Event&), returning void or bool.
template <class F>
Handler MakeHandler(F f) {
    if constexpr (std::is_invocable_v<F&, const Event&>) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const Event&>, bool>)
            return Handler(std::move(f));
        else
            return [f = std::move(f)](const Event& e) mutable { f(e); return true; };
    } else {
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, bool>)
            return [f = std::move(f)](const Event&) mutable { return f(); };
        else
            return [f = std::move(f)](const Event&) mutable { f(); return true; };
    }
}

// The base of every window's handler class. The runtime makes one per loaded instance,
// calls Bind() once the controls exist, then fires Created. Workers get a WindowRef; they
// never touch `this`, which goes away with the window.
class WindowHandler {
public:
    virtual ~WindowHandler() = default;
    virtual void Bind() {}

protected:
    const WindowRef& window() const { return window_; }
    ControlRef Ctl(std::string_view name) const { return window_[name]; }
    ControlRef Ctl(const Text& name) const { return window_[name]; }
    ControlRef Self() const { return window_.Self(); }
    // Readable aliases of Ctl for the common kinds.
    ControlRef Edit(std::string_view name) const { return Ctl(name); }
    ControlRef Timer(std::string_view name) const { return Ctl(name); }
    ControlRef Combo(std::string_view name) const { return Ctl(name); }
    ControlRef List(std::string_view name) const { return Ctl(name); }
    ControlRef Tab(std::string_view name) const { return Ctl(name); }
    ControlRef Pic(std::string_view name) const { return Ctl(name); }
    // An edit box's text (or any control's text, see ControlRef::Text).
    vornel::Text Field(std::string_view name) const { return Ctl(name).Text(); }
    vornel::Text Field(const vornel::Text& name) const { return Ctl(name).Text(); }
    void SetField(std::string_view name, const vornel::Text& v) const { Ctl(name).SetText(v); }
    void SetField(const vornel::Text& name, const vornel::Text& v) const { Ctl(name).SetText(v); }

    // Binds a handler to an event of a control ("" for the window itself). `f` is a callable
    // (see MakeHandler) or a member function of the handler class.
    template <class F>
    void On(std::string_view control, Ev ev, F&& f) {
        if constexpr (std::is_member_function_pointer_v<std::decay_t<F>>) {
            BindMember(control, ev, f);
        } else {
            AddHandler(control, ev, MakeHandler(std::forward<F>(f)));
        }
    }
    template <class F>
    void OnWindow(Ev ev, F&& f) { On("", ev, std::forward<F>(f)); }

    // StartThread: runs `routine` on a worker with this window's reference.
    bool StartThread(std::function<void(WindowRef)> routine) const;
    // UnloadWindow of this window.
    void Close(bool immediate = false) const { window_.Unload(immediate); }

private:
    friend class Runtime;
    friend void AttachHandler(WindowHandler& h, Window& w);
    void AddHandler(std::string_view control, Ev ev, Handler h);
    template <class C, class R, class... A>
    void BindMember(std::string_view control, Ev ev, R (C::*m)(A...)) {
        C* self = static_cast<C*>(this);
        if constexpr (sizeof...(A) == 0)
            On(control, ev, [self, m] { return (self->*m)(); });
        else
            On(control, ev, [self, m](const Event& e) { return (self->*m)(e); });
    }
    WindowRef window_;
    Window* model_ = nullptr;
};

// --- The registry: window identifier -> form name and handler class ----------------------

using HandlerFactory = std::function<std::unique_ptr<WindowHandler>()>;

// Registers a window; a later registration of the same identifier replaces it. Windows are
// registered by explicit functions (RegisterXxxWindows()) called from the program's entry,
// so nothing depends on static initialisers surviving the link. A null factory gives a
// window without handlers.
void RegisterWindow(std::string id, std::string form, HandlerFactory factory = nullptr);
template <class H>
void RegisterWindow(std::string id, std::string form) {
    RegisterWindow(std::move(id), std::move(form), [] { return std::make_unique<H>(); });
}
// Takes an identifier out of the registry: loading it opens nothing.
void UnregisterWindow(std::string_view id);
bool IsWindowRegistered(std::string_view id);
std::vector<std::string> RegisteredWindows();
// The name of the form a registered window is made from (for LoadForm); empty for an
// identifier that is not registered.
std::string RegisteredWindowForm(std::string_view id);

}  // namespace vornel::ui
