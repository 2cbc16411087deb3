// The titled carousel ("带标题全屏轮播": 2 to 6 linked posters over a bar of titles that switch
// them, with hover arrows) and the snowfall carousel ("全屏下雪花轮播": posters under a row of
// transparent falling-movie overlays, with a thumbnail strip). Each runs as three windows, one
// per edition, on one form (forms/TitledCarousel.json, SnowCarousel.json) and on the
// generator engine; the only hook is the Tmall titled window's Clear, which leaves its polling
// timers running.
//
// This header holds what generation needs as pure code (controls, templates, samples, the
// LiteralMap of a family, edition and poster count) and the packages of the windows.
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

namespace vornel::titledsnow {

enum class PosterCarousel { Titled, Snow };

// Controls both forms share.
inline constexpr const char* kWidthField = "编辑框1";       // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";      // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";   // the custom gap value
inline constexpr const char* kLeftArrowField = "编辑框4";   // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框5";  // "右箭头图："
inline constexpr const char* kArrowSizeField = "编辑框6";   // "箭头宽高："
inline constexpr const char* kArrowSpanField = "编辑框7";   // "箭头间距："
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kSnowStyleCombo = "组合框3";   // "雪花样式：" (snowfall only)
inline constexpr const char* kIntervalCombo = "组合框4";    // "静止时间："
inline constexpr const char* kCountCombo = "组合框5";       // "图片张数：" "2张".."6张"
inline constexpr const char* kEffectCombo = "组合框6";      // "轮播设置："
inline constexpr const char* kEasingCombo = "组合框7";      // "轮播动画："
inline constexpr const char* kSpeedCombo = "组合框8";       // "轮播速度："
inline constexpr const char* kGenerateButton = "按钮1";
inline constexpr const char* kLoadButton = "按钮19";
inline constexpr const char* kSaveButton = "按钮20";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr int kMinPosters = 2;
inline constexpr int kMaxPosters = 6;

// Titled only.
inline constexpr const char* kArrowTopField = "编辑框8";    // "箭头距顶部距离：" (disabled)
inline constexpr const char* kTitleColorField = "编辑框9";  // "导航文字颜色："
inline constexpr const char* kBarColorField = "编辑框10";   // "导航背景颜色："
// Snowfall only.
inline constexpr const char* kBorderColorField = "编辑框20";  // "边框颜色："

// The poster count an item of "组合框5" stands for (item + 2); 0 outside 0..4.
int PosterCount(int item);

// Poster k's controls (1..6). Titled: address, link and title boxes 8+3k, 9+3k, 10+3k;
// snowfall: address and link boxes 6+2k, 7+2k (no title).
std::string PosterAddressField(PosterCarousel family, int k);
std::string PosterLinkField(PosterCarousel family, int k);
std::string PosterTitleField(int k);                   // titled only
std::string PosterAddressButton(int k);                // "按钮6", "按钮9", "按钮11", ... "按钮17"
std::string PosterLinkButton(int k);                   // "按钮8", "按钮10", ... "按钮18"
std::string PosterAddressTimer(int k);                 // "时钟4", "时钟6", ... "时钟14"
std::string PosterLinkTimer(int k);                    // "时钟5", "时钟7", ... "时钟15"
// The labels of row k: titled three ("透明标签18".."透明标签35"), snowfall two ("透明标签18".."透明标签29").
std::vector<std::string> PosterLabels(PosterCarousel family, int k);
// Every control of row k: labels, boxes, then "读取" buttons.
std::vector<std::string> PosterRow(PosterCarousel family, int k);
// The hidden template box for n posters: titled "编辑框37".."编辑框41", snowfall "编辑框27".."编辑框31".
std::string PosterTemplateBox(PosterCarousel family, int posters);

// --- Templates ------------------------------------------------------------------------------
// "templates/titled_snow_carousels/titled_N.html" (professional and Tmall), "titled_basic_N",
// "snow_N", "snow_basic_N"; empty outside 2..6.
std::string PosterTemplateResource(PosterCarousel family, StoreEdition edition, int posters);
// That template as GBK text; empty when out of range or not linked in.
Text PosterTemplate(PosterCarousel family, StoreEdition edition, int posters);
// The five-poster titled template keeps its 600-px title box as this placeholder, so that the
// height step does not reach it; generation writes "600" after the field steps.
const Text& TitleBoxPlaceholder();

// --- Samples --------------------------------------------------------------------------------
// The template literals of the form's samples: arrows, posters (titled 1..4, snowfall 1..3;
// the others are "hbdz"K), the shop address every link field starts with, and the titles.
const Text& SampleLeftArrow(PosterCarousel family);
const Text& SampleRightArrow(PosterCarousel family);
const std::vector<Text>& PosterLiterals(PosterCarousel family);  // posters 1..6
const Text& SampleShopAddress();
const std::vector<Text>& SampleTitles();  // posters 1..6 of the titled form
// The transparent picture over every snowfall slide (never replaced).
const Text& SnowCoverPicture();

// --- Generation -----------------------------------------------------------------------------
// The ordered steps for a family, edition and poster count (2..6); empty outside that range.
LiteralMap PosterLiteralMap(PosterCarousel family, int posters);
std::vector<LiteralMap> PosterLiteralMaps(PosterCarousel family);
// The snowfall's computed values: the arrow offset number(编辑框7) / 2 + 25 and the thumbnail
// bar's top number(编辑框2) - 50.
Text SnowArrowOffset(const Text& span);
Text SnowThumbnailTop(const Text& height);
// The code for `form`: the template of the count combo's item with its map applied; empty
// when the item is outside 0..4.
Text GeneratePosterCarousel(PosterCarousel family, StoreEdition edition, const FormValues& form);

// --- Windows --------------------------------------------------------------------------------
inline constexpr const char* kTitledCarouselForm = "TitledCarousel";
inline constexpr const char* kSnowCarouselForm = "SnowCarousel";

struct PosterWindowInfo {
    const char* id;
    PosterCarousel family;
    StoreEdition edition;
};
// TitledCarouselPro, TitledCarouselTmall, TitledCarouselBasic, SnowCarouselPro,
// SnowCarouselTmall, SnowCarouselBasic.
std::span<const PosterWindowInfo> PosterCarouselWindows();

std::shared_ptr<const GeneratorProfile> PosterCarouselProfile(const PosterWindowInfo& window);
GeneratorFamily TitledCarouselFamily();
GeneratorFamily SnowCarouselFamily();

// The address a new window writes into poster 1's address box (the form's sample). Tests
// point it at their own servers, or at nothing; nullopt restores the sample.
Text PosterOpeningPicture(PosterCarousel family);
void SetPosterOpeningPictureForTests(PosterCarousel family, std::optional<Text> address);

// Registers the six windows, replacing the gallery's stand-ins. Needs the engine's windows.

}  // namespace vornel::titledsnow

namespace vornel {
void RegisterTitledSnowCarouselWindows();
}  // namespace vornel
