// The interactive move or resize that a press hands to the windowing system
// (ControlRef::StartInteractiveMove): hit code 2 moves the control inside its parent, 10 to
// 17 drag a border or corner (the standard hit-test table: 10 left, 11 right, 12 top,
// 13 top-left, 14 top-right, 15 bottom, 16 bottom-left, 17 bottom-right); any other code
// does nothing. There is no clamp to the parent; a control never becomes smaller than 1 × 1.
// Both backends place the control by this rule while they follow the mouse, until the button
// is released. On the desktop a window's own move (hit 2 on the window) begins only once the
// mouse has gone the drag distance with the button held: a click moves nothing.
#pragma once

#include <algorithm>

namespace vornel::ui {

inline bool IsInteractiveMoveCode(int hit) { return hit == 2 || (hit >= 10 && hit <= 17); }

struct MoveRect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const MoveRect&, const MoveRect&) = default;
};

// The place of a control that stood at `start` when the press began, after the mouse moved
// by (dx, dy) from the press.
inline MoveRect InteractiveMoveRect(const MoveRect& start, int hit, int dx, int dy) {
    int l = start.left, t = start.top, r = start.left + start.width, b = start.top + start.height;
    const bool left = hit == 10 || hit == 13 || hit == 16, right = hit == 11 || hit == 14 || hit == 17;
    const bool top = hit == 12 || hit == 13 || hit == 14, bottom = hit == 15 || hit == 16 || hit == 17;
    if (hit == 2) {
        l += dx, r += dx, t += dy, b += dy;
    } else if (IsInteractiveMoveCode(hit)) {
        if (left) l = std::min(l + dx, r - 1);
        if (right) r = std::max(r + dx, l + 1);
        if (top) t = std::min(t + dy, b - 1);
        if (bottom) b = std::max(b + dy, t + 1);
    }
    return {l, t, r - l, b - t};
}

}  // namespace vornel::ui
