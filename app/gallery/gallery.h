// The tool gallery of the main window: the clicks of its navigation entries, category
// buttons and tool buttons, run on whatever window carries the gallery's controls (the main
// window; see gallery_form.h for the controls it needs).
//
// The gallery keeps no state of its own: its state is the tab's current page, the
// visibility of the banner group and of the category buttons, and the buttons' pictures.
// The pictures a button is restored to are the ones its form gives it (the resources named
// in catalogue.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/gallery/catalogue.h"
#include "platform/ui/window.h"

namespace vornel::gallery {

// The click of a gallery control by its name (UTF-8); false when the name is none of the
// gallery's clickable controls.
bool HandleGalleryClick(const ui::WindowRef& window, std::string_view controlName);

// "首页": page 0 and the banner group shown; "首页" marked, the other entries restored; the
// keyboard focus on "首页". An edition entry: its 特效 page, the banner group hidden, only
// the edition's four category buttons shown, the entry marked, the other entries and the
// edition's category buttons restored. "网址导航", "在线布局": with the splash shown, page 0
// and the banner group shown, the maker's page opened, the entry marked and the others
// restored.
void ClickNavigation(const ui::WindowRef& window, const NavigationEntry& entry);
// Its page, only its edition's four category buttons shown, itself marked and the
// edition's other three restored. Navigation entries and banner are left alone.
void ClickCategory(const ui::WindowRef& window, const CategoryButton& button);

// Marking: the disabled picture (which is the pressed one) copied into the normal, hover and
// pressed pictures, in this order, reading it anew each time.
void MarkButton(const ui::ControlRef& button);
// Restoring: the kept normal, hover and pressed pictures written back, in this order.
void RestoreNavigationEntry(const ui::WindowRef& window, const NavigationEntry& entry);
void RestoreCategoryButton(const ui::WindowRef& window, const CategoryButton& button);

// Every control whose Clicked the gallery handles: the six entries, the twelve category
// buttons and the tool buttons that have an action (all of them).
std::vector<std::string> GalleryClickControls();

}  // namespace vornel::gallery
