// The control model: kinds, events, and the Control object a window holds for each of its
// controls. Handlers never touch a Control directly; they go through ControlRef (window.h),
// which applies the runtime's rules and is safe from any thread. Backends read Controls to
// draw them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/value.h"

namespace vornel::ui {

class Window;
class HtmlEngine;

enum class Kind {
    Window, EditBox, Label, TransLabel, GroupBox, Button, PicBtn, PicBox, ShapeBox, ComboBox,
    CheckBox, RadioBox, Timer, ColorPicker, DatePicker, Spin, HyperLinker, Tab, PageControl,
    HScrollBar, VScrollBar, ListView, HtmlViewer, QTip, CartoonBox, CommonDlg, SuperBtn,
    ProcessBar, DrawPanel, Menu, MenuItem,
};
// The kind names of the form files ("EditBox", "Q_tip", ...).
std::string_view KindName(Kind kind);
std::optional<Kind> KindFromName(std::string_view name);
// Tab and PageControl: controls placed on their pages.
inline bool HasPages(Kind k) { return k == Kind::Tab || k == Kind::PageControl; }

enum class Ev {
    Created, Destroying, Moved, Resized, Deactivated, TrayEvent,
    Clicked, DoubleClicked, Changed, Selected, Tick,
    KeyDown, KeyUp, LeftButtonDown, LeftButtonUp, RightButtonDown, RightButtonUp, MouseMoved,
    GotFocus, LostFocus, PositionChanged, Pressed, PageChanged, DownloadBegin,
    SpriteLeftDown, SpriteRightDown, PostedEvent,
};
std::string_view EventName(Ev ev);

// What an event carries; the fields an event kind does not use stay 0.
struct Event {
    Ev kind = Ev::Clicked;
    int key = 0;     // KeyDown, KeyUp: virtual-key code
    int state = 0;   // keys and mouse: 1 Ctrl + 2 Shift + 4 Alt
    int x = 0;       // mouse events: point in the control; MouseMoved of a CartoonBox: canvas point
    int y = 0;
    int sprite = 0;  // CartoonBox: the sprite pressed or hit (see input.h)
    std::int64_t arg1 = 0;  // PostedEvent: first value; TrayEvent: 1 left up, 2 double, 3 right;
                            // Spin.Pressed: 1 up, -1 down
    std::int64_t arg2 = 0;  // PostedEvent: second value
};

// A bound handler. Its result matters for mouse and key events only: false swallows the
// input (the control does not see it and the rest of the gesture does not happen).
using Handler = std::function<bool(const Event&)>;

// The type a property name stands for; by-name writes are converted to it.
enum class PropType { Any, Text, Int, Bool, Bytes, List };
PropType TypeOfProperty(std::string_view prop);

// A point (screen, window or page pixels) or a size.
struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A list view hit test: the row and column under a point (-1 when none).
struct ListHit {
    int row = -1;
    int column = -1;
    friend bool operator==(const ListHit&, const ListHit&) = default;
};

// The list geometry of a backend that draws nothing (the headless one): a header band of
// kListHeaderHeight pixels at the top of the client area, then rows of kListRowHeight
// pixels from the first row, columns side by side from the left edge in their widths.
inline constexpr int kListHeaderHeight = 20;
inline constexpr int kListRowHeight = 18;

struct ListColumn {
    Text caption;
    int width = 0;
    friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

struct Sprite {
    int id = 0;
    int left = 0, top = 0, width = 0, height = 0;
    int transparency = 0;  // percent: 0 opaque, 100 invisible
    bool visible = true;
    Bytes picture;
};

class Control {
public:
    Control(Kind kind, std::string name);

    Kind kind() const { return kind_; }
    // The control's name as the form spells it (UTF-8, the key handlers use) and as program text.
    const std::string& name() const { return name_; }
    const Text& nameText() const { return nameText_; }
    Window* window() const { return window_; }

    // The raw property bag: no rules, no events. Raw() gives the kind's default for a
    // property never written.
    Value Raw(std::string_view prop) const;
    const Value* Find(std::string_view prop) const;
    void Store(std::string_view prop, Value value);
    const std::map<std::string, Value, std::less<>>& properties() const { return props_; }

    // Placement inside the window: a container control (Tab, PageControl, GroupBox, PicBox,
    // CartoonBox) and, for a paged container, the page index.
    std::string parent;
    int page = -1;

    // ListView content.
    std::vector<ListColumn> columns;
    std::vector<std::vector<Text>> rows;
    // Tab / PageControl: hidden pages (PageControl.SetPageHidden).
    std::vector<bool> hiddenPages;
    // CartoonBox sprites, lowest first; ids count from 1 and are never reused.
    std::vector<Sprite> sprites;
    int nextSpriteId = 1;
    int pressedSprite = 0;  // while the left button is held on the canvas: the hit id or -1
    // Timer state: the next tick's time (-1: stopped), tie order, tick in progress.
    std::int64_t due = -1;
    std::uint64_t timerSeq = 0;
    bool ticking = false;
    // HtmlViewer: the browser engine, made by the backend on first use.
    std::shared_ptr<HtmlEngine> engine;
    // A number unique among the program's controls, for GetWindowHandle.
    std::int64_t handle = 0;

private:
    friend class Window;
    friend class Runtime;
    Kind kind_;
    std::string name_;
    Text nameText_;
    Window* window_ = nullptr;
    std::map<std::string, Value, std::less<>> props_;
};

// The default a kind gives a property that was never written.
Value DefaultProperty(Kind kind, std::string_view prop);

}  // namespace vornel::ui
