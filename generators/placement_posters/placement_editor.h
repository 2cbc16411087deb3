// The placement editor of the posters whose areas the seller places by hand over a picture of
// the poster: each area is a transparent label (an element) lying over the poster; a press on
// it hands it to the windowing system's interactive move, a press on one of eight red grips
// around it to the interactive resize from that border or corner, and the arrow keys nudge it
// (Shift: its size). Afterwards the grips are placed around the element's new rectangle.
//
// Coordinates are never converted: the element's left and top are its place on the poster,
// and the grips get the same numbers in their own parent, whichever that is (the window or
// the poster picture box, per window).
//
// A timer per element copies its width, height, left and top into four hidden caption labels
// (the geometry captions), from which the generation takes the element's rectangle.
#pragma once

#include <array>
#include <string>

#include "platform/ui/ui.h"

namespace vornel::placement {

// The grips in the order they are identified: "左上", "左中", "左下", "中中", "中下", "右上",
// "右中", "右下".
inline constexpr std::array<const char*, 8> kGrips = {"左上", "左中", "左下", "中中", "中下", "右上", "右中", "右下"};
// The grip that receives the other seven's presses.
inline constexpr const char* kPressGrip = "左上";

// The hit code the interactive resize gets for a grip: 13, 10, 16, 12, 15, 14, 11, 17 in
// the order of kGrips; 0 for any other name.
int GripHitCode(const std::string& grip);

// One element's four geometry captions.
struct GeometryCaptions {
    std::string width, height, left, top;
};

class PlacementEditor {
public:
    explicit PlacementEditor(ui::WindowRef window) : window_(std::move(window)) {}

    // The creation steps: the window takes the keyboard focus; the seven grips send their
    // events to "左上".
    void Attach() const;

    // A press on an element: it becomes the selected element, comes to the front and moves
    // with the mouse until the button is released; then the grips.
    void SelectAndMove(const ui::ControlRef& element);
    // A press on a grip: the selected element is resized from that grip's border or corner.
    void GripResize(const ui::ControlRef& grip);
    // The grips around the selected element; nothing when no element was ever selected.
    void PlaceGrips() const;
    void HideGrips() const;
    // An arrow key (37 left, 38 up, 39 right, 40 down) moves the selected element by one
    // pixel, with Shift (state bit 2) changes its width or height; only while the grips show.
    // True when it used the key, which then goes no further (the window's key handler
    // swallows it, so that it moves no focus and types into no field).
    bool Nudge(int key, int state) const;

    // The element's width, height, left and top as decimal text into its captions.
    void SyncGeometry(const std::string& element, const GeometryCaptions& captions) const;

    const std::string& selected() const { return selected_; }

private:
    bool HasSelection() const;

    ui::WindowRef window_;
    std::string selected_;  // empty until the first press on an element
};

}  // namespace vornel::placement
