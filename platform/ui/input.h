// A user's input, as a backend (or the test driver) delivers it. Each function raises the
// events that the gesture raises, in order, and returns false when the control takes no
// input (gone, hidden, disabled, or behind a modal window) or a handler swallowed the start
// of the gesture. UI thread only.
#pragma once

#include "platform/ui/window.h"

namespace vornel::ui::input {

// Mouse buttons.
enum : int { kLeft = 1, kRight = 2 };

// LeftButtonDown, LeftButtonUp, then Clicked (a check box toggles and a radio box is chosen
// before Clicked). A swallowed press or release ends the gesture.
bool Click(const ControlRef& c, int x = 0, int y = 0);
// LeftButtonDown, DoubleClicked, LeftButtonUp.
bool DoubleClick(const ControlRef& c, int x = 0, int y = 0);
bool RightClick(const ControlRef& c, int x = 0, int y = 0);
bool MouseDown(const ControlRef& c, int x, int y, int button = kLeft, int state = 0);
bool MouseUp(const ControlRef& c, int x, int y, int button = kLeft, int state = 0);
bool MouseMove(const ControlRef& c, int x, int y, int state = 0);
// Gives the control the keyboard focus (LostFocus of the old one, GotFocus of the new one).
bool Focus(const ControlRef& c);
// KeyDown then KeyUp with the focus on the control; false when KeyDown was swallowed.
bool PressKey(const ControlRef& c, int code, int state = 0);
bool KeyDown(const ControlRef& c, int code, int state = 0);
bool KeyUp(const ControlRef& c, int code, int state = 0);
// Types program text into an edit box at its caret, character by character: KeyDown (the
// character's key code and Shift state; 229 for a double-byte character), the character
// replaces the selection and Changed fires, KeyUp. A swallowed KeyDown drops the character.
// CRLF or LF is the Enter key (13) and breaks the line only in a multi-line box.
bool Type(const ControlRef& edit, const Text& text);
// Ctrl+V: KeyDown(86, 1), the text replaces the selection, one Changed, KeyUp.
bool Paste(const ControlRef& edit, const Text& text);
// The user chooses an item of a combo box: CurrentItem, then Selected (also for the same
// item).
bool ChooseItem(const ControlRef& combo, int index);
// The user picks a page from a tab strip (refused when the tab shows no headers or the page
// is hidden): CurrentPage, then PageChanged.
bool ChoosePage(const ControlRef& tab, int index);
// A click on a list row (-1 or out of range: empty space, which leaves no current row):
// LeftButtonDown, the row becomes current, LeftButtonUp, ListView's Clicked. The events
// carry the point (x, y) of the list's client area where the click was.
bool ClickRow(const ControlRef& list, int row, int x = 0, int y = 0);
// LeftButtonDown, the row becomes current, DoubleClicked, LeftButtonUp.
bool DoubleClickRow(const ControlRef& list, int row, int x = 0, int y = 0);
// The same at a point of the list's client area: the row there (ControlRef::HitTest; none
// on the header or below the last row) becomes current.
bool ClickListAt(const ControlRef& list, int x, int y);
bool DoubleClickListAt(const ControlRef& list, int x, int y);
// The user confirms a colour / date in the picker's pop-up: the value, then Changed.
bool PickColor(const ControlRef& picker, std::uint32_t colour);
bool PickDate(const ControlRef& picker, const Text& date);
// A spin button's arrow: Pressed with arg1 = 1 (up) or -1 (down).
bool PressSpin(const ControlRef& spin, int direction);
// The user moves a scroll bar: Position (within its range), then PositionChanged.
bool Scroll(const ControlRef& bar, int position);
// A choice in a pop-up menu: the item's Selected.
bool ChooseMenuItem(const ControlRef& item);
// CartoonBox: a press gives LeftButtonDown (x, y) then SpriteLeftDown with the topmost
// sprite under the point (0 when none); the right button gives RightButtonDown then
// SpriteRightDown. MouseMoved carries the pressed sprite: 0 while the button is up, the
// pressed id or -1 (press on no sprite) while it is held.
bool CanvasPress(const ControlRef& canvas, int x, int y, int button = kLeft);
bool CanvasMove(const ControlRef& canvas, int x, int y);
bool CanvasRelease(const ControlRef& canvas, int x, int y, int button = kLeft);
// The window's close box: the window is destroyed at once.
bool CloseWindow(const WindowRef& w);
// The user moved / resized the window: the place, then Moved / Resized.
bool MoveWindow(const WindowRef& w, int left, int top);
bool ResizeWindow(const WindowRef& w, int width, int height);
// The window lost the activation to another window or program.
bool Deactivate(const WindowRef& w);
// An event of the window's tray icon (1 left button released, 2 double-click, 3 right).
bool TrayEvent(const WindowRef& w, int arg);
// The browser engine's events for an HtmlViewer (DownloadBegin).
bool BrowserEvent(const ControlRef& viewer, Ev ev);

// --- For a backend whose widgets carry out gestures themselves (a real button presses, a
// real edit box edits). It delivers the presses and releases with MouseDown and MouseUp and
// the rest of the gesture with these.

// The widget recognised a click after its press and release: a check box toggles and a
// radio box is chosen, then Clicked.
bool Clicked(const ControlRef& c, int x = 0, int y = 0);
// The second press of a double-click: LeftButtonDown, then DoubleClicked (false when the
// press was swallowed; the release comes with MouseUp).
bool DoublePress(const ControlRef& c, int x = 0, int y = 0);
// The user's edit left the edit box holding `text` with the caret at byte `caret`: the text,
// then Changed. Refused (false, nothing changes) for a read-only box or a text longer than
// its MaxLength; the backend then shows the box's text again.
bool Edited(const ControlRef& edit, const Text& text, int caret);
// The user moved the caret or the selection of an edit box (bytes); no event.
bool MoveCaret(const ControlRef& edit, int start, int length);

}  // namespace vornel::ui::input
