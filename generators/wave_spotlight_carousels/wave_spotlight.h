// The wave and the spotlight poster carousels, each in the professional, Tmall and basic
// editions: six windows on two forms, run by the generator engine alone.
//
//   - The wave carousel ("波动全屏海报轮播", form WaveCarousel): 2 to 6 posters, each cut into
//     16 strips of 120 px, every strip a carousel of its own whose change lasts 0.05 s longer
//     than the one to its left, so that a change sweeps across the page.
//   - The spotlight carousel ("聚光全屏海报轮播", form SpotlightCarousel): 2 to 6 posters, three
//     side by side on each slide, the current one in the middle and its neighbours under masks.
//
// Both forms share the rows: poster row k (1..6) is the picture field "编辑框(6+2k)" with its
// "读取" button "按钮(7+2k)" and pick timer "时钟(2k+2)", and the link field "编辑框(7+2k)" with
// "按钮(8+2k)" and "时钟(2k+3)"; the arrows are "编辑框5" ("按钮4", "时钟2") and "编辑框6"
// ("按钮8", "时钟3"). Opening writes the first poster sample into "编辑框8" (whose probe fills
// the module size and the picture box); the rows 3..6 start hidden in the form and "组合框5"
// ("2张".."6张") shows rows 1..n. Generate takes the template of the chosen count, replaces the
// field literals and applies the option combos (engine/option_maps.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

// The family's names live in their own namespace: other families have posters too.
namespace vornel::wavespot {

enum class PosterCarousel { Wave, Spotlight };

inline constexpr int kMinPosters = 2;
inline constexpr int kMaxPosters = 6;
inline constexpr const char* kWidthField = "编辑框1";       // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";      // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";   // the custom gap value
inline constexpr const char* kLeftArrowField = "编辑框5";   // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框6";  // "右箭头图："
inline constexpr const char* kArrowSizeField = "编辑框7";   // "箭头宽高：" (wave only)
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kIntervalCombo = "组合框4";    // "静止时间：" (wave only)
inline constexpr const char* kCountCombo = "组合框5";       // "图片张数："
inline constexpr const char* kEffectCombo = "组合框6";      // "轮播效果："
inline constexpr const char* kEasingCombo = "组合框7";      // "轮播动画："
inline constexpr const char* kSpeedCombo = "组合框8";       // "轮播速度：" (spotlight only)
inline constexpr const char* kGenerateButton = "按钮1";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kTab = "选择夹1";

// The controls of poster row k (1..6).
std::string PosterPictureField(int row);   // "编辑框8", "编辑框10", ... "编辑框18"
std::string PosterLinkField(int row);      // "编辑框9", ... "编辑框19"
std::string PosterPictureButton(int row);  // "按钮9", "按钮11", ... "按钮19"
std::string PosterLinkButton(int row);     // "按钮10", ... "按钮20"
std::string PosterPictureTimer(int row);   // "时钟4", "时钟6", ... "时钟14"
std::string PosterLinkTimer(int row);      // "时钟5", ... "时钟15"
std::string PosterPictureLabel(int row);   // "透明标签18", ... "透明标签28"
std::string PosterLinkLabel(int row);      // "透明标签19", ... "透明标签29"
// The hidden template box for n posters (2..6): "编辑框27" .. "编辑框31".
std::string PosterTemplateBox(int posters);

// --- Samples ----------------------------------------------------------------------------------
// What the templates hold in place of the pictures: the posters (wave: 1 and 2; spotlight: 1
// to 3) and the two arrows; the spotlight's two masks, which no field changes.
const std::vector<Text>& TemplatePosters(PosterCarousel kind);
const std::vector<Text>& TemplateArrows(PosterCarousel kind);  // left, right
const std::vector<Text>& SpotlightMasks();                     // left, right
// What the form holds: the poster fields (six for the wave, rows 1..3 for the spotlight), the
// arrow fields (the template's arrows under the other scheme) and the shop address of every
// link field.
const std::vector<Text>& FormPosters(PosterCarousel kind);
const std::vector<Text>& FormArrows(PosterCarousel kind);
const Text& PosterShopAddress();

// --- Templates and generation -----------------------------------------------------------------
// The embedded template of a family, edition and poster count
// ("templates/wave_spotlight_carousels/wave_basic_4.html"); empty outside 2..6.
std::string PosterTemplateResource(PosterCarousel kind, StoreEdition edition, int posters);
Text PosterTemplate(PosterCarousel kind, StoreEdition edition, int posters);
// The poster width literal of the spotlight templates: "990" in the Tmall edition, else "950".
Text SpotlightPosterWidth(StoreEdition edition);

// The ordered steps for a family, edition and poster count (2..6); empty outside that range.
LiteralMap PosterLiteralMap(PosterCarousel kind, StoreEdition edition, int posters);
// The code for `form`: the template of the count combo's item with its map applied; empty
// when the item is outside 0..4.
Text GeneratePosterCarousel(PosterCarousel kind, StoreEdition edition, const FormValues& form);

// --- Windows ----------------------------------------------------------------------------------
// WaveCarouselPro / Tmall / Basic and SpotlightCarouselPro / Tmall / Basic.
std::string PosterWindowId(PosterCarousel kind, StoreEdition edition);
std::shared_ptr<const GeneratorProfile> PosterCarouselProfile(PosterCarousel kind, StoreEdition edition);
GeneratorFamily PosterCarouselFamily(PosterCarousel kind);

// The address a new window writes into "编辑框8" (the first form poster); tests point it
// elsewhere (nullopt restores the sample).
Text PosterOpeningPicture(PosterCarousel kind);
void SetPosterOpeningPictureForTests(PosterCarousel kind, std::optional<Text> address);

}  // namespace vornel::wavespot

namespace vornel {

// Registers the six windows.
void RegisterWaveSpotlightWindows();

}  // namespace vornel
