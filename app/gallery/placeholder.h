// Stand-in windows: every tool window whose own implementation has not been registered
// opens as a small window with its title and a notice that the tool is not available yet,
// so that every tool button works. Its "关闭" button closes it; otherwise it stays open
// until the user closes it, like the tool it stands for.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel::gallery {

// The form every stand-in window uses ("forms/PlaceholderWindow.json").
inline constexpr std::string_view kPlaceholderForm = "PlaceholderWindow";

// Registers a stand-in for every tool window (ToolWindows()) that is neither registered yet
// nor named in `implementedElsewhere`; returns the identifiers it registered. A real window
// registered afterwards replaces its stand-in, so the order of the registration calls at
// program start does not matter.
std::vector<std::string> RegisterPlaceholderWindows(const std::set<std::string>& implementedElsewhere = {});
// Registers one stand-in under `id`, titled `title`, unless a window is registered under that
// identifier already: for windows that other windows open (the item collectors) rather than
// the gallery. True when it registered one.
bool RegisterPlaceholderWindow(const std::string& id, const Text& title);

}  // namespace vornel::gallery
