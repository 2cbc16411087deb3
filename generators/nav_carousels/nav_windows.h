// The nine navigation carousel windows: DotCarouselPro, DotCarouselBasic, DotCarouselTmall,
// BarCarouselPro, BarCarouselBasic, BarCarouselTmall, NumberCarouselPro, NumberCarouselBasic
// and NumberCarouselTmall.
//
// They share one form, forms/NavCarouselWindow.json, and one handler class on the
// generator engine (a package, engine/family.h). Each window's overlay gives its copy of the
// form ("NavCarouselWindow/<id>") what its family fixes: the title, the page
// caption, the sample pictures of rows 2..6 and the sample shop address of the link fields,
// and, for the number family, the link column a few pixels further left; its profile puts
// the five templates of its family and edition into "编辑框20".."编辑框24". The edition
// fixes the preview holder, the item collector and the first word of the saved-settings
// names (engine/edition.h).
//
// Everything is the engine's, from the profile:
//   - opening writes the family's first sample picture into "编辑框8", whose probe fills the
//     module width and height and the picture box;
//   - choosing a slide count in "组合框7" shows the rows 1..n (labels, fields, "读取"
//     buttons) and hides the others; their texts and timers stay as they are.
//
// The profile: twelve picks ("按钮9".."按钮20" with "时钟2".."时钟13", picture then link of each
// row), Save / Load ("时钟16", "编辑框200", "编辑框300") of the fourteen fields "编辑框1",
// "编辑框2", "编辑框8".."编辑框19", Clear of the same fields, Ctrl+A on fifteen fields, the
// double-click on the twelve row fields and, in some windows, on the size and custom gap
// fields, the two colour pickers, the gap timer "时钟1" with its hint, and Generate over the
// template of the chosen slide count with the family's LiteralMap.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/family.h"
#include "engine/generator_window.h"
#include "generators/nav_carousels/nav_carousels.h"

namespace vornel::nav {

// The common form.
inline constexpr const char* kNavCarouselForm = "NavCarouselWindow";

inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kTab = "选择夹1";
inline constexpr const char* kTurnColorPicker = "颜色选择器1";  // writes "编辑框25"
inline constexpr const char* kNavColorPicker = "颜色选择器2";   // writes "编辑框4"

// The controls of slide row k (1..6).
std::string NavPictureButton(int slide);  // "按钮9", "按钮11", ... "按钮19"
std::string NavLinkButton(int slide);     // "按钮10", "按钮12", ... "按钮20"
std::string NavPictureTimer(int slide);   // "时钟2", "时钟4", ... "时钟12"
std::string NavLinkTimer(int slide);      // "时钟3", "时钟5", ... "时钟13"
std::string NavPictureLabel(int slide);   // "透明标签16", ... "透明标签26"
std::string NavLinkLabel(int slide);      // "透明标签17", ... "透明标签27"

struct NavWindowInfo {
    const char* id;
    NavFamily family;
    StoreEdition edition;
    bool doubleClickEmptiesSize;       // a double-click empties "编辑框1" and "编辑框2"
    bool doubleClickEmptiesCustomGap;  // a double-click empties "编辑框3"
};
// The nine windows: dot, bar, number; each professional, basic, Tmall.
std::span<const NavWindowInfo> NavCarouselWindows();
// The window of an identifier; null for another one.
const NavWindowInfo* FindNavCarouselWindow(std::string_view id);

// What a family fixes.
Text NavWindowTitle(NavFamily family);    // "【Vornel】圆点轮播代码生成", ...
Text NavPageCaption(NavFamily family);    // "圆点轮播", "长方形轮播", "数字轮播"
Text NavTutorialPath(NavFamily family);   // "/thread-35-1-1.html", ...
Text NavSaveStem(NavFamily family);       // "圆点轮播软件数据", ...; the edition word goes first

// The window's profile on the generator engine.
std::shared_ptr<const GeneratorProfile> NavCarouselProfile(const NavWindowInfo& window);

// The package: the nine windows with their profiles and overlays; no hook.
GeneratorFamily NavCarouselFamily();

// The window's own form: the common form read with what its family and edition fix; false
// when the common form is not embedded or is no form.
bool NavWindowForm(const NavWindowInfo& window, ui::Form& form);
// The name under which RegisterNavCarouselWindows() keeps it ("NavCarouselWindow/<id>").
std::string NavWindowFormName(const NavWindowInfo& window);

// The address a new window writes into the picture field of slide 1: the family's first
// sample picture. Tests point it at their own servers (opening a window fetches it);
// nullopt restores the sample.
Text NavOpeningPicture(NavFamily family);
void SetNavOpeningPictureForTests(std::optional<Text> address);

}  // namespace vornel::nav
