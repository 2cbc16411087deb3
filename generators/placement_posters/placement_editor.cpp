#include "generators/placement_posters/placement_editor.h"

#include "platform/text/text.h"

namespace vornel::placement {
namespace {

constexpr int kHitCodes[] = {13, 10, 16, 12, 15, 14, 11, 17};
// A side shorter than this shows no middle grips.
constexpr int kMiddleGripSide = 10;

void Show(const ui::ControlRef& grip, int left, int top) {
    grip.Move(left, top);
    grip.SetVisible(true);
    grip.BringToFront();
}

}  // namespace

int GripHitCode(const std::string& grip) {
    for (std::size_t i = 0; i < kGrips.size(); ++i)
        if (grip == kGrips[i]) return kHitCodes[i];
    return 0;
}

void PlacementEditor::Attach() const {
    window_.Self().SetFocus();
    for (const char* grip : {"左中", "左下", "中中", "中下", "右上", "右中", "右下"})
        window_[grip].RedirectEventsTo(window_[kPressGrip]);
}

bool PlacementEditor::HasSelection() const { return !selected_.empty() && window_[selected_].Exists(); }

void PlacementEditor::SelectAndMove(const ui::ControlRef& element) {
    selected_ = element.name();
    element.BringToFront();
    element.StartInteractiveMove(2);
    PlaceGrips();
}

void PlacementEditor::GripResize(const ui::ControlRef& grip) {
    const int hit = GripHitCode(grip.name());
    if (HasSelection()) window_[selected_].StartInteractiveMove(hit);
    PlaceGrips();
}

void PlacementEditor::PlaceGrips() const {
    if (!HasSelection()) return;
    const ui::ControlRef e = window_[selected_];
    const auto L = [&] { return e.Left(); };
    const auto T = [&] { return e.Top(); };
    const auto W = [&] { return e.Width(); };
    const auto H = [&] { return e.Height(); };
    const ui::ControlRef topLeft = window_["左上"];
    Show(topLeft, L() - topLeft.Width(), T() - topLeft.Height());
    const ui::ControlRef leftMiddle = window_["左中"], rightMiddle = window_["右中"];
    if (H() < kMiddleGripSide) {
        leftMiddle.SetVisible(false);
        rightMiddle.SetVisible(false);
    } else {
        Show(leftMiddle, L() - leftMiddle.Width(), T() + H() / 2 - leftMiddle.Height() / 2);
        Show(rightMiddle, L() + W(), leftMiddle.Top());
    }
    Show(window_["左下"], topLeft.Left(), T() + H());
    const ui::ControlRef topMiddle = window_["中中"];
    if (W() < kMiddleGripSide) {
        topMiddle.SetVisible(false);
        window_["中下"].SetVisible(false);
    } else {
        Show(topMiddle, L() + W() / 2 - topMiddle.Width() / 2, T() - topMiddle.Height());
        Show(window_["中下"], topMiddle.Left(), T() + H());
    }
    const ui::ControlRef topRight = window_["右上"];
    Show(topRight, L() + W(), T() - topRight.Height());
    Show(window_["右下"], topRight.Left(), T() + H());
}

void PlacementEditor::HideGrips() const {
    for (const char* grip : kGrips) window_[grip].SetVisible(false);
}

bool PlacementEditor::Nudge(int key, int state) const {
    if (!HasSelection() || !window_[kPressGrip].Visible()) return false;
    const ui::ControlRef e = window_[selected_];
    const bool shift = (state & 2) != 0;
    // A size never goes below 0: the move keeps the current size then.
    const auto size = [](const ui::ControlRef& c, bool width, int value) {
        if (value < 0) return;
        width ? c.SetWidth(value) : c.SetHeight(value);
    };
    switch (key) {
        case 37: shift ? size(e, true, e.Width() - 1) : e.SetLeft(e.Left() - 1); break;
        case 39: shift ? size(e, true, e.Width() + 1) : e.SetLeft(e.Left() + 1); break;
        case 38: shift ? size(e, false, e.Height() - 1) : e.SetTop(e.Top() - 1); break;
        case 40: shift ? size(e, false, e.Height() + 1) : e.SetTop(e.Top() + 1); break;
        default: return false;
    }
    PlaceGrips();
    return true;
}

void PlacementEditor::SyncGeometry(const std::string& element, const GeometryCaptions& captions) const {
    const ui::ControlRef e = window_[element];
    window_[captions.width].SetText(ValueToText(e.Width()));
    window_[captions.height].SetText(ValueToText(e.Height()));
    window_[captions.left].SetText(ValueToText(e.Left()));
    window_[captions.top].SetText(ValueToText(e.Top()));
}

}  // namespace vornel::placement
