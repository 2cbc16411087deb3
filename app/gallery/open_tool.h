// What a tool button does when it is clicked.
#pragma once

#include <string_view>

#include "app/gallery/catalogue.h"
#include "platform/ui/window.h"

namespace vornel::gallery {

// The splash shown while a tool window loads.
inline constexpr std::string_view kLoadingSplash = "LoadingSplash";

// Runs a tool button's click:
// - a window button loads "LoadingSplash" (non-modal; nothing happens when it is not
//   registered), loads the tool window non-modal (an open one is only brought forward), and
//   unloads the splash (posted: it closes once its close request is handled); gives the tool
//   window;
// - a web-page button opens GetSetting("MakerSiteAddress") followed by its path in the
//   browser, without a splash (OpenMakerPage);
// - the button without action does nothing.
// `owner` is the window whose button was clicked (it owns the message of an empty site
// address). Gives the tool window for a window button, an empty reference otherwise.
ui::WindowRef OpenTool(const CatalogueButton& button, const ui::WindowRef& owner = {});
// The same for "图形按钮<number>"; an unknown number does nothing.
ui::WindowRef OpenTool(int number, const ui::WindowRef& owner = {});

// Opens GetSetting("MakerSiteAddress") followed by `path` in the default browser; false
// when nothing was opened. An empty site address shows a message owned by `owner` instead
// (OpenSettingAddress).
bool OpenMakerPage(const ui::WindowRef& owner, std::string_view path);

}  // namespace vornel::gallery
