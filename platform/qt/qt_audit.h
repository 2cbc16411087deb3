// The layout audit of a window on the desktop backend: does every text a user should read
// show whole?
//
// For every visible control with a text of its own (label, transparent label, link, button,
// super button, check box, radio box, group box title, the items of a combo box, the caption
// of each tab of a tab strip, as much of the tab as the strip shows) the audit
// lays the text out as its widget draws it, measures the pixels each line really inks, and
// compares them with the control's box (its rectangle, clipped by what contains it):
// - no glyph may be cut at the top or the bottom;
// - no line may run past the right (or left) edge; edit boxes scroll and are not looked at;
// - no visible control lying above it may cover its ink: a picture, button, edit box or
//   other opaque control covers where it lies, a transparent label only with its own ink.
//   Controls under it (the picture a transparent label lies on), controls it contains and
//   pages that are not shown do not count.
// - a one-line text (label, button, check box, radio box, group title) must stay on one line:
//   a text without a line break that the widget wraps in a box less than three lines tall
//   is a finding;
// - an edit box's value meant to be read whole (a colour like "#d1d1d1", a number or item ID)
//   must fit its box, and so must a date box's date; addresses and long texts scroll by
//   design;
// - a group box must lie inside the container (tab page, window) that holds it;
// - a tab may run past its window's bottom only where it holds nothing: a visible control in
//   the part cut off is a finding;
// A finding names the control, its text and how many pixels are missing on which side, or
// the control that covers it and the covered area, or what else is wrong.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/ui.h"

namespace vornel::qt {

class QtBackend;

struct LayoutFinding {
    std::string window;   // the window's identifier
    std::string control;  // the control's name
    std::string text;     // the line (or combo item) concerned, UTF-8
    int top = 0, bottom = 0, left = 0, right = 0;  // pixels of ink outside the box
    std::string coveredBy;                          // the control lying over the ink
    int coveredWidth = 0, coveredHeight = 0;        // the covered part of the ink
    std::string problem;                            // the other kinds: "wraps onto 2 lines", ...
    // "GeneratedNotice | 透明标签2 | \"快\" | cut: top 3, bottom 4"
    std::string Describe() const;
};

// The findings for the window as it shows now (its current pages); none for a window that is
// not loaded or not shown.
std::vector<LayoutFinding> AuditWindowLayout(QtBackend& backend, const ui::WindowRef& window);

// Does the mouse reach every control that takes it?
// - every visible, enabled control that takes the user's input (edit boxes, buttons, combos,
//   check and radio boxes, lists, scroll bars, date boxes, spins, colour pickers, links,
//   browsers, canvases, and any control the window binds a mouse event to) receives a click
//   at the centre of what shows of it: the widget at that point is the control's widget or
//   one inside it, or a control whose events the window hands to it (a caption lying over
//   its button);
// - every tab of a tab strip that the model shows is drawn inside the strip and receives a
//   click at its centre, and a page the model hides has no tab drawn.
// Left out are the coverings a form sets up on purpose: `covered` lying under `covering` (or
// under a control inside it) in the window `window`.
struct IntendedCover {
    std::string window, covered, covering;
};
std::vector<LayoutFinding> AuditWindowInput(QtBackend& backend, const ui::WindowRef& window,
                                            std::span<const IntendedCover> intended = {});

// The tabs of a tab box's strip that are drawn (a visible tab with a place of its own inside
// the strip) and take a click at their centre, in order; none for a tab box without headers.
std::vector<int> DrawnTabs(QtBackend& backend, const ui::ControlRef& tab);

}  // namespace vornel::qt
