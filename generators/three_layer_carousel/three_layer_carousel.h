// The three-layer nested carousel: a full-width carousel of 2 to 6 slides, each stacking a
// background, a middle and a top picture that move as three nested carousels, each layer with
// its own effect, easing and speed, driven by one pair of arrows and one row of dots. Three
// windows (ThreeLayerCarouselPro, ThreeLayerCarouselTmall, ThreeLayerCarouselBasic) share one
// form, forms/ThreeLayerCarousel.json, and the engine's behaviour; nothing of theirs
// needs a hook:
//
//   - opening writes the sample background of slide 1 into "编辑框9", whose probe fills the
//     module width and height and shows the picture in "图片框1"; the form itself hides rows
//     3 to 6 of the picture grid, and "组合框5" ("2张".."6张") shows rows 1..n;
//   - 26 picks: the two arrows ("按钮4", "按钮8" with "时钟2", "时钟3") and, row by row,
//     background, middle, top picture and link ("按钮9".."按钮32" with "时钟4".."时钟27");
//   - Save / Load of thirty fields ("时钟28", "编辑框200", "编辑框300"), Clear of those and the
//     custom gap value;
//   - Generate over the template of the chosen slide count ("编辑框41".."编辑框45") with the
//     family's LiteralMap, whose layer effects and easings are option groups, so that a word
//     one layer writes is never taken for another layer's literal.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::threelayer {

inline constexpr const char* kThreeLayerCarouselForm = "ThreeLayerCarousel";

inline constexpr const char* kWidthField = "编辑框1";       // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";      // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";   // the custom gap value
inline constexpr const char* kLeftArrowField = "编辑框5";   // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框6";  // "右箭头图："
inline constexpr const char* kDotColorField = "编辑框7";    // "触点颜色：" (the upper dot row)
inline constexpr const char* kHoverColorField = "编辑框8";  // "划过触点颜色：" (the lower dot row)
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kDotShapeCombo = "组合框3";    // "触点风格："
inline constexpr const char* kIntervalCombo = "组合框4";    // "静止时间："
inline constexpr const char* kSlideCountCombo = "组合框5";  // "图片张数："
inline constexpr const char* kSettingsLoadTimer = "时钟28";
inline constexpr int kMinSlides = 2;
inline constexpr int kMaxSlides = 6;

enum class Layer { Background = 0, Middle = 1, Top = 2 };

// The grid of slide k (1..6): the picture of a layer ("编辑框9", "编辑框10", "编辑框11" for
// slide 1, four further per slide), the link ("编辑框12", ...), and the row's labels, buttons
// and timers in column order (background, middle, top, link).
std::string ThreeLayerPictureField(int slide, Layer layer);
std::string ThreeLayerLinkField(int slide);
std::vector<std::string> ThreeLayerRowLabels(int slide);
std::vector<std::string> ThreeLayerRowButtons(int slide);
std::vector<std::string> ThreeLayerRowTimers(int slide);
// The hidden template box for n slides (2..6): "编辑框41" .. "编辑框45".
std::string ThreeLayerTemplateBox(int slides);
// The combos of a layer: effect ("组合框6", "组合框9", "组合框12"), easing ("组合框7", ...),
// speed ("组合框8", ...).
std::string ThreeLayerEffectCombo(Layer layer);
std::string ThreeLayerEasingCombo(Layer layer);
std::string ThreeLayerSpeedCombo(Layer layer);

struct ThreeLayerWindowInfo {
    const char* id;
    StoreEdition edition;
};
// Professional, Tmall, basic.
std::span<const ThreeLayerWindowInfo> ThreeLayerCarouselWindows();

// --- Samples --------------------------------------------------------------------------------
// The pictures of slides 1 and 2 that stand in the templates and in the form's fields.
Text ThreeLayerTemplatePicture(int slide, Layer layer);
// The left and the right arrow of the templates and the form.
Text ThreeLayerArrowPicture(bool right);
// What the picture fields of rows 3..6 hold before the user types (the templates hold
// markers there).
Text ThreeLayerRowSample(int slide, Layer layer);
// The shop address every link field holds.
Text ThreeLayerShopSample();

// --- Templates ------------------------------------------------------------------------------
// "templates/three_layer_carousel/pro_2.html", ... ("tmall_N", "basic_N"); empty outside 2..6.
std::string ThreeLayerTemplateResource(StoreEdition edition, int slides);
Text ThreeLayerTemplate(StoreEdition edition, int slides);
// The stamp of the slide count's template ("1708042025" for 2 slides); empty outside 2..6.
Text ThreeLayerStamp(int slides);

// --- Generation -----------------------------------------------------------------------------
// The ordered steps for n slides (2..6), the same in the three editions; empty outside.
LiteralMap ThreeLayerLiteralMap(int slides);

std::shared_ptr<const GeneratorProfile> ThreeLayerCarouselProfile(const ThreeLayerWindowInfo& window);
GeneratorFamily ThreeLayerCarouselFamily();

// Tests point the picture that opening writes at their own server; nullopt restores it.
void SetThreeLayerOpeningPictureForTests(std::optional<Text> address);

}  // namespace vornel::threelayer

namespace vornel {
void RegisterThreeLayerCarouselWindows();
}  // namespace vornel
