// The addresses that are settings (the maker's site and pages, questionnaire, chat and group
// links, guide video, the back office): every control that opens one opens it here.
#pragma once

#include <string_view>

#include "platform/text/text.h"
#include "platform/ui/window.h"

namespace vornel {

// Opens the setting's address followed by `suffix` in the browser; a suffix of query
// parameters ("?user=...") joins a query the address holds already with "&", before its "#"
// part. When the setting is empty nothing is opened; instead a message box owned by `owner`
// (the window whose control was clicked) names the setting and where it is set. True when an
// address was handed on.
bool OpenSettingAddress(const ui::WindowRef& owner, std::string_view setting, const Text& suffix = {});

// The message shown for an empty address setting.
Text EmptyAddressMessage(std::string_view setting);

// Opens a web address or a file in the default browser. When the desktop cannot start the
// browser, a message box owned by `owner` (none: the program's) says so and names the address
// or the file, so that the seller can open it by hand. A target the program refuses to open
// (another scheme, a file that is not there) opens nothing and says nothing. True when the
// browser was started.
bool OpenInBrowser(const ui::WindowRef& owner, const Text& target);
// The message of a browser that could not be started for `target`.
Text NoBrowserMessage(const Text& target);

}  // namespace vornel
