#include "engine/field_behaviours.h"

namespace vornel {

void SelectAllOnCtrlA(const ui::ControlRef& field, const ui::Event& key) {
    if (key.key == 65 && key.state == 1) field.SelectAll();
}

void GapTimerTick(const ui::ControlRef& gapCombo, const ui::ControlRef& customBox) {
    const int item = gapCombo.CurrentItem();
    if (item >= 0 && item <= 2)
        customBox.SetVisible(false);
    else if (item == 3)
        customBox.SetVisible(true);
}

void ShowGapHint(const ui::ControlRef& balloon) {
    ui::ShowBalloonTip(balloon, ui::GetMouseX(), ui::GetMouseY(), T("输入对应数值"), -1);
}

}  // namespace vornel
