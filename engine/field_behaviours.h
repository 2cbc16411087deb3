// Small behaviours that generator windows and the shared tool windows put on their controls:
// Ctrl+A in an edit box, the gap timer that shows the custom gap box only while "自定义" is
// chosen, and the gap hint balloon.
#pragma once

#include "platform/ui/ui.h"

namespace vornel {

// Key code 65 (A) with exactly Ctrl (state 1): the whole text of `field` is selected.
// Ctrl+Shift+A, Ctrl+Alt+A and A alone select nothing. The key is never swallowed.
void SelectAllOnCtrlA(const ui::ControlRef& field, const ui::Event& key);

// One tick of a GapTimer: gap combo items 0, 1 and 2 hide the custom value box, item 3
// ("自定义") shows it, any other index writes nothing. Written on every tick.
void GapTimerTick(const ui::ControlRef& gapCombo, const ui::ControlRef& customBox);

// The gap hint: the balloon "输入对应数值" without icon at the cursor's screen position.
void ShowGapHint(const ui::ControlRef& balloon);

}  // namespace vornel
