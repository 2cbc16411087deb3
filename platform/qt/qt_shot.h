// Pictures of windows as they show on the desktop, for the programs that save them to be
// looked at by hand.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace vornel::qt {

// Saves the top-level widget of `w` as a PNG file and says on stderr, after the name of
// `program`, whether it worked. False when the window is not shown or the file not written.
bool SaveWindowPicture(const char* program, const ui::WindowRef& w, const std::string& file);

}  // namespace vornel::qt
