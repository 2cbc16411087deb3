// The navigation carousels: dot, bar and number carousels in the professional, basic and
// Tmall editions. Nine windows share one form (NavCarouselWindow); this header holds what
// their generation needs as pure code:
//
//   - the control names generation reads;
//   - the template set of a family and edition, one template per slide count 2..6, embedded
//     from templates/ (GBK);
//   - the LiteralMap of a family, edition and slide count (engine/pipeline.h steps);
//   - GenerateNavCarousel: the template of the slide-count combo with its map applied;
//   - the sample values of the form and the sample literals of the templates.
//
// The Tmall dot window has a layout and a LiteralMap of its own; the Tmall bar and number
// windows generate like the professional ones (offset step included).
//
// The windows themselves (form, profile, registration) are in nav_windows.h.
#pragma once

#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::nav {

enum class NavFamily { Dot, Bar, Number };

// --- Controls of the form that generation reads --------------------------------------------
inline constexpr const char* kWidthField = "编辑框1";         // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";        // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";     // the custom gap value
inline constexpr const char* kNavColorField = "编辑框4";      // "触点颜色："
inline constexpr const char* kTurnColorField = "编辑框25";    // "翻页颜色："
inline constexpr const char* kLinkTargetCombo = "组合框1";    // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";           // "消除缝隙："
inline constexpr const char* kEffectCombo = "组合框3";        // "播放效果："
inline constexpr const char* kIntervalCombo = "组合框4";      // "静止时间："
inline constexpr const char* kSpeedCombo = "组合框5";         // "动画效果："
inline constexpr const char* kEasingCombo = "组合框6";        // "轮播动画："
inline constexpr const char* kSlideCountCombo = "组合框7";    // "图片张数：" "2张".."6张"
inline constexpr const char* kTurnStyleCombo = "组合框8";     // "翻页按钮：" "斜纹","纯色","箭头"
inline constexpr int kMinSlides = 2;
inline constexpr int kMaxSlides = 6;

// The picture field of slide k (1..6): "编辑框8", "编辑框10", ... "编辑框18".
std::string NavPictureField(int slide);
// The link field of slide k (1..6): "编辑框9", "编辑框11", ... "编辑框19".
std::string NavLinkField(int slide);
// The hidden template box for n slides (2..6): "编辑框20" .. "编辑框24".
std::string NavTemplateBox(int slides);
// The slide count an item of the slide-count combo stands for (item + 2); 0 outside 0..4.
int NavSlideCount(int item);

// --- Templates ------------------------------------------------------------------------------
// The embedded resource that holds the template ("templates/nav_carousels/dot_2.html",
// "dot_tmall_N", "bar_N", "number_N"), for a form's "textResource"; empty for a slide count
// outside 2..6. The professional and basic dot windows share their set, and the three
// editions of the bar and of the number family share theirs.
std::string NavTemplateResource(NavFamily family, StoreEdition edition, int slides);
// That template as GBK text; empty when the slide count is out of range or the resource is
// not linked in.
Text NavTemplate(NavFamily family, StoreEdition edition, int slides);

// --- Sample values --------------------------------------------------------------------------
// The three page-turn pictures of "组合框8", by item: "斜纹", "纯色", "箭头".
enum class PageTurnStyle { Stripes = 0, Plain = 1, Arrow = 2 };
const Text& PageTurnPicture(PageTurnStyle style);
// The page-turn picture a family's templates hold: "纯色" for the professional and basic dot
// templates, "箭头" for the bar and number templates; empty for the Tmall dot templates,
// whose arrows are fixed pictures of their own (TmallDotArrowPictures).
Text NavTemplateTurnPicture(NavFamily family, StoreEdition edition);
// The previous and the next arrow of the Tmall dot templates.
const std::vector<Text>& TmallDotArrowPictures();
// The six sample picture addresses that stand in the templates, slide 1 first; generation
// replaces sample k by the picture field of slide k.
const std::vector<Text>& NavTemplateSamples(NavFamily family, StoreEdition edition);

// What the form shows before the user types: picture 1 (written when the window opens),
// pictures 2..6 (form defaults of the picture fields) and the shop address every link field
// holds. The same for the three editions of a family.
struct NavFormSamples {
    std::vector<Text> pictures;  // slide 1 first, six addresses
    Text shopAddress;
};
const NavFormSamples& FormSamples(NavFamily family);

// --- Generation -----------------------------------------------------------------------------
// What the professional and Tmall editions write in place of "left:-485": the module width
// read as a number, minus 950, halved, written as text after one sign: "left:-485" for
// 1920, "left:-485.5" for 1921, "left:-0" for 950, "left:75" for 800 and "left:475" for an
// empty or non-numeric width (the slide strip moves right when the module is narrower than
// the 950-px page).
Text NavHorizontalOffset(const Text& width);

// The ordered steps for a family, edition and slide count (2..6); empty outside that range.
LiteralMap NavLiteralMap(NavFamily family, StoreEdition edition, int slides);
// The maps for 2..6 slides, in the order of the slide-count combo's items.
std::vector<LiteralMap> NavLiteralMaps(NavFamily family, StoreEdition edition);

// The code for `form`: the template of the slide-count combo's item with its map applied.
// Empty when the combo's item is outside 0..4.
Text GenerateNavCarousel(NavFamily family, StoreEdition edition, const FormValues& form);
// The same over a template the caller holds (the window's template box).
Text GenerateNavCarousel(NavFamily family, StoreEdition edition, int slides, Text code,
                         const FormValues& form);

// --- Windows --------------------------------------------------------------------------------
// Registers the nine windows (nav_windows.h) with their forms. A window registered earlier
// under the same identifier (a gallery stand-in) is replaced. Needs the engine's windows
// (RegisterEngineWindows) for previews, notices, ImagePicker and SettingsReader.

}  // namespace vornel::nav

namespace vornel {
void RegisterNavCarouselWindows();
}  // namespace vornel
