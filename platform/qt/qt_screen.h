// Windows on the screen: every window opens inside the available area of the screen it
// appears on (the desktop less its panels), caption and buttons within reach.
//
// A window coming onto the screen for the first time keeps its form's place when its frame
// fits there; otherwise it is moved in just far enough, and along a side where it is larger
// than the area it starts at the area's edge (top, left), so that its caption is reachable.
// A window whose form asks for it ("centred") is centred on the area. The window system's
// frame counts: until a window has a frame of its own the frame last seen on a titled window
// stands in for it, and once the window has been painted its real frame is checked again.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace vornel::qt {

// The top-left corner for a window whose outer rectangle (frame included) is `frame`, so
// that it lies inside `area` as described above.
QPoint FitIntoArea(const QRect& frame, const QRect& area, bool centred);

// The available area of the screen a window with this outer rectangle appears on (the screen
// under its centre, else the primary screen); empty without a screen.
QRect AvailableAreaFor(const QRect& frame);

// The window's frame as far as it is known: its own once the window system has framed it,
// before that the one last seen on a titled window (a guess of a usual title bar before any),
// none for a window without title bar.
QMargins FrameOf(QWidget* top);

// Moves a top-level widget into the available area of its screen (see above); true when it
// moved.
bool PlaceOnScreen(QWidget* top, bool centred);

}  // namespace vornel::qt
