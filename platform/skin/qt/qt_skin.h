// The skin on the desktop backend: turns the skin the library hands over into the Qt
// backend's window style, so that every window that exists and every later one wears it.
#pragma once

#include "platform/qt/qt_style.h"
#include "platform/skin/skin.h"

namespace vornel::skin {

// The window style of a skin. Roles the skin leaves out keep the toolkit's colours; a
// background picture that does not decode is left out.
qt::WindowStyle StyleFromSkin(const AppliedSkin& skin);

// Installs the skin applier that hands each attached skin to the current Qt backend. A skin
// attached while no Qt backend runs is refused (it changes nothing).
void InstallQtSkinApplier();

}  // namespace vornel::skin
