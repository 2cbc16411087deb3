#include "platform/ui/input.h"

#include <algorithm>

#include "platform/ui/runtime.h"

namespace vornel::ui::input {
namespace {

// What each kind is to the user's input. Neither switch has a default: a kind left out of
// one stops the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
// A passive control, part of its window's surface: a press on it moves a window that moves
// by dragging.
bool IsSurface(Kind k) {
    switch (k) {
        case Kind::Window: case Kind::Label: case Kind::TransLabel: case Kind::PicBox:
        case Kind::ShapeBox: case Kind::GroupBox: case Kind::CartoonBox:
            return true;
        case Kind::EditBox: case Kind::Button: case Kind::PicBtn: case Kind::ComboBox:
        case Kind::CheckBox: case Kind::RadioBox: case Kind::Timer: case Kind::ColorPicker:
        case Kind::DatePicker: case Kind::Spin: case Kind::HyperLinker: case Kind::Tab:
        case Kind::PageControl: case Kind::HScrollBar: case Kind::VScrollBar: case Kind::ListView:
        case Kind::HtmlViewer: case Kind::QTip: case Kind::CommonDlg: case Kind::SuperBtn:
        case Kind::ProcessBar: case Kind::DrawPanel: case Kind::Menu: case Kind::MenuItem:
            return false;
    }
    return false;
}

// A control a click gives the focus to.
bool TakesFocus(Kind k) {
    switch (k) {
        case Kind::Window: case Kind::Label: case Kind::TransLabel: case Kind::GroupBox:
        case Kind::PicBox: case Kind::ShapeBox: case Kind::Timer: case Kind::QTip:
        case Kind::CommonDlg: case Kind::Menu: case Kind::MenuItem: case Kind::ProcessBar:
        case Kind::HyperLinker: case Kind::DrawPanel:
            return false;
        case Kind::EditBox: case Kind::Button: case Kind::PicBtn: case Kind::ComboBox:
        case Kind::CheckBox: case Kind::RadioBox: case Kind::ColorPicker: case Kind::DatePicker:
        case Kind::Spin: case Kind::Tab: case Kind::PageControl: case Kind::HScrollBar:
        case Kind::VScrollBar: case Kind::ListView: case Kind::HtmlViewer: case Kind::CartoonBox:
        case Kind::SuperBtn:
            return true;
    }
    return true;
}
#pragma GCC diagnostic pop

// The control a gesture is aimed at, kept alive for the whole gesture: a handler may destroy
// the window half-way, and the rest of the gesture then does not happen.
struct Gesture {
    Runtime* r = nullptr;
    Control* c = nullptr;
    std::shared_ptr<Window> keep;

    Gesture(const ControlRef& ref, bool needsInput = true) {
        r = Runtime::Current();
        if (!r || !r->IsUiThread()) return;
        c = r->Resolve(ref);
        if (!c || !c->window() || (needsInput && !r->AcceptsInput(*c))) {
            c = nullptr;
            return;
        }
        keep = c->window()->shared_from_this();
    }
    explicit operator bool() const { return c && keep && keep->alive(); }

    bool Fire(Ev kind, int x = 0, int y = 0, int state = 0) {
        if (!*this) return false;
        Event e{kind};
        e.x = x;
        e.y = y;
        e.state = state;
        return r->Fire(*c, e) && static_cast<bool>(*this);
    }
    // A key pressed in a control that is not an edit box also reaches the window's KeyDown,
    // after the control's own (unless that swallowed it): a window handles the keys it is
    // given while no text is being typed.
    bool Key(Ev kind, int code, int state) {
        if (!*this) return false;
        Event e{kind};
        e.key = code;
        e.state = state;
        if (!r->Fire(*c, e) || !*this) return false;
        if (kind != Ev::KeyDown || c->kind() == Kind::EditBox || c->kind() == Kind::Window) return true;
        return r->Fire(keep->self(), e) && static_cast<bool>(*this);
    }
    void Focus() {
        if (*this) r->SetFocus(*c);
    }
    // While the window moves by dragging, a press on its surface or on a passive control
    // moves the window and does not reach the control. A caption whose events go to a
    // button is that button's face, not surface.
    bool DragsWindow() const {
        Control& self = keep->self();
        if (!self.Raw("MoveByDrag").AsBool() || keep->RedirectsEvents(c->name())) return false;
        if (!IsSurface(c->kind())) return false;
        if (keep->view()) keep->view()->StartInteractiveMove(self, 2);
        return true;
    }
};

// The virtual-key code and Shift state of a typed ASCII character (US layout).
void KeyOf(unsigned char ch, int& code, int& state) {
    static const char* kShifted = ")!@#$%^&*(";
    state = 0;
    code = 0;
    if (ch >= 'a' && ch <= 'z') { code = ch - 'a' + 'A'; return; }
    if (ch >= 'A' && ch <= 'Z') { code = ch; state = 2; return; }
    if (ch >= '0' && ch <= '9') { code = ch; return; }
    for (int i = 0; i < 10; ++i)
        if (kShifted[i] == ch) { code = '0' + i; state = 2; return; }
    struct P { char plain, shifted; int code; };
    static const P kPunct[] = {
        {';', ':', 0xBA}, {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD}, {'.', '>', 0xBE},
        {'/', '?', 0xBF}, {'`', '~', 0xC0}, {'[', '{', 0xDB}, {'\\', '|', 0xDC}, {']', '}', 0xDD},
        {'\'', '"', 0xDE},
    };
    for (auto& p : kPunct) {
        if (p.plain == ch) { code = p.code; return; }
        if (p.shifted == ch) { code = p.code; state = 2; return; }
    }
    if (ch == ' ') code = 0x20;
    else if (ch == '\t') code = 0x09;
}

// Puts `piece` in place of the selection (at the caret) of an edit box and raises Changed.
bool Insert(Gesture& g, const Text& piece) {
    Control& c = *g.c;
    if (c.Raw("ReadOnly").AsBool()) return false;
    std::string text = c.Raw("Text").AsText().bytes();
    std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(0, c.Raw("SelectionStart").AsInt())), text.size());
    std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(0, c.Raw("SelectionLength").AsInt())), text.size() - start);
    std::int64_t max = c.Raw("MaxLength").AsInt();
    if (max > 0 && static_cast<std::int64_t>(text.size() - count + piece.size()) > max) return false;
    text.replace(start, count, piece.bytes());
    c.Store("Text", Text(std::move(text)));
    c.Store("SelectionStart", static_cast<std::int64_t>(start + piece.size()));
    c.Store("SelectionLength", 0);
    if (g.keep->view()) g.keep->view()->PropertyWritten(c, "Text");
    g.Fire(Ev::Changed);
    return true;
}

bool PressGesture(const ControlRef& ref, int x, int y, Ev second) {
    Gesture g(ref);
    if (!g || g.DragsWindow()) return false;
    if (!g.Fire(Ev::LeftButtonDown, x, y)) return false;
    if (TakesFocus(g.c->kind())) g.Focus();
    if (second == Ev::DoubleClicked) {
        g.Fire(Ev::DoubleClicked, x, y);
        g.Fire(Ev::LeftButtonUp, x, y);
        return true;
    }
    if (!g.Fire(Ev::LeftButtonUp, x, y)) return true;
    if (g.c->kind() == Kind::CheckBox) g.r->Write(*g.c, "Checked", !g.c->Raw("Checked").AsBool());
    if (g.c->kind() == Kind::RadioBox) g.r->Write(*g.c, "Checked", true);
    if (g) g.Fire(Ev::Clicked, x, y);
    return true;
}

bool RowGesture(const ControlRef& list, int row, bool twice, int x, int y) {
    Gesture g(list);
    if (!g || g.c->kind() != Kind::ListView) return false;
    if (!g.Fire(Ev::LeftButtonDown, x, y)) return false;
    g.Focus();
    if (!g) return true;
    g.r->Write(*g.c, "CurrentItem", row);  // out of range: empty space, no current row
    if (twice) {
        g.Fire(Ev::DoubleClicked, x, y);
        g.Fire(Ev::LeftButtonUp, x, y);
    } else {
        g.Fire(Ev::LeftButtonUp, x, y);
        g.Fire(Ev::Clicked, x, y);
    }
    return true;
}

int SpriteAt(const Control& canvas, int x, int y) {
    for (auto it = canvas.sprites.rbegin(); it != canvas.sprites.rend(); ++it) {
        const Sprite& s = *it;
        if (s.visible && x >= s.left && y >= s.top && x < s.left + s.width && y < s.top + s.height) return s.id;
    }
    return 0;
}

}  // namespace

bool Click(const ControlRef& c, int x, int y) { return PressGesture(c, x, y, Ev::Clicked); }

bool DoubleClick(const ControlRef& c, int x, int y) { return PressGesture(c, x, y, Ev::DoubleClicked); }

bool RightClick(const ControlRef& c, int x, int y) {
    Gesture g(c);
    if (!g || !g.Fire(Ev::RightButtonDown, x, y)) return false;
    g.Fire(Ev::RightButtonUp, x, y);
    return true;
}

bool MouseDown(const ControlRef& c, int x, int y, int button, int state) {
    Gesture g(c);
    if (!g) return false;
    if (button == kLeft && g.DragsWindow()) return false;
    return g.Fire(button == kRight ? Ev::RightButtonDown : Ev::LeftButtonDown, x, y, state);
}

bool MouseUp(const ControlRef& c, int x, int y, int button, int state) {
    Gesture g(c);
    return g && g.Fire(button == kRight ? Ev::RightButtonUp : Ev::LeftButtonUp, x, y, state);
}

bool MouseMove(const ControlRef& c, int x, int y, int state) {
    Gesture g(c);
    return g && g.Fire(Ev::MouseMoved, x, y, state);
}

bool Focus(const ControlRef& c) {
    Gesture g(c);
    if (!g) return false;
    g.Focus();
    return true;
}

bool KeyDown(const ControlRef& c, int code, int state) {
    Gesture g(c);
    if (!g) return false;
    g.Focus();
    return g.Key(Ev::KeyDown, code, state);
}

bool KeyUp(const ControlRef& c, int code, int state) {
    Gesture g(c);
    return g && g.Key(Ev::KeyUp, code, state);
}

bool PressKey(const ControlRef& c, int code, int state) {
    Gesture g(c);
    if (!g) return false;
    g.Focus();
    bool passed = g.Key(Ev::KeyDown, code, state);
    g.Key(Ev::KeyUp, code, state);
    return passed;
}

bool Type(const ControlRef& edit, const Text& text) {
    Gesture g(edit);
    if (!g || g.c->kind() != Kind::EditBox) return false;
    g.Focus();
    const std::string& bytes = text.bytes();
    for (std::size_t i = 0; i < bytes.size() && g;) {
        int code = 0, state = 0;
        std::size_t size = 1;
        bool enter = false;
        const unsigned char ch = static_cast<unsigned char>(bytes[i]);
        if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            size = 2;
            enter = true;
        } else if (ch == '\n' || ch == '\r') {
            enter = true;
        } else if (IsLeadByteAt(bytes, i)) {
            size = 2;
            code = 229;  // the input method's key
        } else {
            KeyOf(ch, code, state);
        }
        if (enter) code = 13;
        if (g.Key(Ev::KeyDown, code, state)) {
            if (!enter) Insert(g, Text(bytes.substr(i, size)));
            else if (g.c->Raw("MultiLine").AsBool()) Insert(g, Text("\r\n"));
        }
        g.Key(Ev::KeyUp, code, state);
        i += size;
    }
    return static_cast<bool>(g);
}

bool Paste(const ControlRef& edit, const Text& text) {
    Gesture g(edit);
    if (!g || g.c->kind() != Kind::EditBox) return false;
    g.Focus();
    bool passed = g.Key(Ev::KeyDown, 'V', 1);
    if (passed) Insert(g, text);
    g.Key(Ev::KeyUp, 'V', 1);
    return passed;
}

bool ChooseItem(const ControlRef& combo, int index) {
    Gesture g(combo);
    if (!g || g.c->kind() != Kind::ComboBox) return false;
    if (index < 0 || index >= static_cast<int>(g.c->Raw("Items").AsList().size())) return false;
    g.Focus();
    if (!g) return false;
    g.r->Write(*g.c, "CurrentItem", index);
    g.Fire(Ev::Selected);
    return true;
}

bool ChoosePage(const ControlRef& tab, int index) {
    Gesture g(tab);
    if (!g || !HasPages(g.c->kind()) || !g.c->Raw("Headers").AsBool()) return false;
    if (index < 0 || index >= static_cast<int>(g.c->Raw("Pages").AsList().size())) return false;
    if (index < static_cast<int>(g.c->hiddenPages.size()) && g.c->hiddenPages[index]) return false;
    g.r->Write(*g.c, "CurrentPage", index);
    g.Fire(Ev::PageChanged);
    return true;
}

bool ClickRow(const ControlRef& list, int row, int x, int y) { return RowGesture(list, row, false, x, y); }

bool DoubleClickRow(const ControlRef& list, int row, int x, int y) { return RowGesture(list, row, true, x, y); }

bool ClickListAt(const ControlRef& list, int x, int y) { return ClickRow(list, list.HitTest(x, y).row, x, y); }

bool DoubleClickListAt(const ControlRef& list, int x, int y) {
    return DoubleClickRow(list, list.HitTest(x, y).row, x, y);
}

bool PickColor(const ControlRef& picker, std::uint32_t colour) {
    Gesture g(picker);
    if (!g || g.c->kind() != Kind::ColorPicker) return false;
    g.r->Write(*g.c, "Color", static_cast<std::int64_t>(colour));
    g.Fire(Ev::Changed);
    return true;
}

bool PickDate(const ControlRef& picker, const Text& date) {
    Gesture g(picker);
    if (!g || g.c->kind() != Kind::DatePicker) return false;
    g.r->Write(*g.c, "Date", date);
    g.Fire(Ev::Changed);
    return true;
}

bool PressSpin(const ControlRef& spin, int direction) {
    Gesture g(spin);
    if (!g || g.c->kind() != Kind::Spin) return false;
    Event e{Ev::Pressed};
    e.arg1 = direction >= 0 ? 1 : -1;
    g.r->Fire(*g.c, e);
    return true;
}

bool Scroll(const ControlRef& bar, int position) {
    Gesture g(bar);
    if (!g || (g.c->kind() != Kind::HScrollBar && g.c->kind() != Kind::VScrollBar)) return false;
    g.r->Write(*g.c, "Position", position);
    g.Fire(Ev::PositionChanged);
    return true;
}

bool ChooseMenuItem(const ControlRef& item) {
    Gesture g(item);
    if (!g || g.c->kind() != Kind::MenuItem) return false;
    g.Fire(Ev::Selected);
    return true;
}

bool CanvasPress(const ControlRef& canvas, int x, int y, int button) {
    Gesture g(canvas);
    if (!g || g.c->kind() != Kind::CartoonBox) return false;
    const int hit = SpriteAt(*g.c, x, y);
    Event e{button == kRight ? Ev::SpriteRightDown : Ev::SpriteLeftDown};
    e.x = x;
    e.y = y;
    e.sprite = hit;
    if (button == kRight) {
        if (!g.Fire(Ev::RightButtonDown, x, y)) return false;
    } else {
        if (g.DragsWindow() || !g.Fire(Ev::LeftButtonDown, x, y)) return false;
        g.c->pressedSprite = hit ? hit : -1;
    }
    if (g) g.r->Fire(*g.c, e);
    return true;
}

bool CanvasMove(const ControlRef& canvas, int x, int y) {
    Gesture g(canvas);
    if (!g || g.c->kind() != Kind::CartoonBox) return false;
    Event e{Ev::MouseMoved};
    e.x = x;
    e.y = y;
    e.sprite = g.c->pressedSprite;
    return g.r->Fire(*g.c, e);
}

bool CanvasRelease(const ControlRef& canvas, int x, int y, int button) {
    Gesture g(canvas);
    if (!g || g.c->kind() != Kind::CartoonBox) return false;
    if (button != kRight) g.c->pressedSprite = 0;
    return g.Fire(button == kRight ? Ev::RightButtonUp : Ev::LeftButtonUp, x, y);
}

bool CloseWindow(const WindowRef& w) {
    Gesture g(w.Self());
    if (!g) return false;
    g.r->UnloadWindow(w, true);
    return true;
}

static bool Place(const WindowRef& w, const char* a, int va, const char* b, int vb, Ev ev) {
    Gesture g(w.Self(), false);
    if (!g || g.keep->destroying()) return false;
    bool changed = g.c->Raw(a).AsInt() != va || g.c->Raw(b).AsInt() != vb;
    g.c->Store(a, va);
    g.c->Store(b, vb);
    if (g.keep->view()) {
        g.keep->view()->PropertyWritten(*g.c, a);
        g.keep->view()->PropertyWritten(*g.c, b);
    }
    if (changed) g.Fire(ev);
    return true;
}

bool MoveWindow(const WindowRef& w, int left, int top) { return Place(w, "Left", left, "Top", top, Ev::Moved); }

bool ResizeWindow(const WindowRef& w, int width, int height) {
    return Place(w, "Width", width, "Height", height, Ev::Resized);
}

bool Deactivate(const WindowRef& w) {
    Gesture g(w.Self(), false);
    if (!g || g.keep->destroying()) return false;
    g.Fire(Ev::Deactivated);
    return true;
}

bool TrayEvent(const WindowRef& w, int arg) {
    Gesture g(w.Self(), false);
    if (!g || g.keep->destroying()) return false;
    Event e{Ev::TrayEvent};
    e.arg1 = arg;
    g.r->Fire(*g.c, e);
    return true;
}

bool BrowserEvent(const ControlRef& viewer, Ev ev) {
    Gesture g(viewer, false);
    if (!g || g.c->kind() != Kind::HtmlViewer) return false;
    g.Fire(ev);
    return true;
}

bool Clicked(const ControlRef& c, int x, int y) {
    Gesture g(c);
    if (!g) return false;
    if (g.c->kind() == Kind::CheckBox) g.r->Write(*g.c, "Checked", !g.c->Raw("Checked").AsBool());
    if (g.c->kind() == Kind::RadioBox) g.r->Write(*g.c, "Checked", true);
    if (g) g.Fire(Ev::Clicked, x, y);
    return true;
}

bool DoublePress(const ControlRef& c, int x, int y) {
    Gesture g(c);
    if (!g || g.DragsWindow()) return false;
    if (!g.Fire(Ev::LeftButtonDown, x, y)) return false;
    g.Fire(Ev::DoubleClicked, x, y);
    return true;
}

bool Edited(const ControlRef& edit, const Text& text, int caret) {
    Gesture g(edit);
    if (!g || g.c->kind() != Kind::EditBox || g.c->Raw("ReadOnly").AsBool()) return false;
    const std::int64_t max = g.c->Raw("MaxLength").AsInt();
    if (max > 0 && static_cast<std::int64_t>(text.size()) > max) return false;
    g.c->Store("Text", text);
    g.c->Store("SelectionStart", std::clamp(caret, 0, text.length()));
    g.c->Store("SelectionLength", 0);
    g.Fire(Ev::Changed);
    return true;
}

bool MoveCaret(const ControlRef& edit, int start, int length) {
    Gesture g(edit, false);
    if (!g || g.c->kind() != Kind::EditBox) return false;
    const int size = g.c->Raw("Text").AsText().length();
    start = std::clamp(start, 0, size);
    g.c->Store("SelectionStart", start);
    g.c->Store("SelectionLength", std::clamp(length, 0, size - start));
    return true;
}

}  // namespace vornel::ui::input
