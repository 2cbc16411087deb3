// The two-layer carousels, each in the professional, Tmall and basic editions:
//
//   - the two-layer text carousel (TwoLayerTextCarouselPro / Tmall / Basic, form
//     forms/TwoLayerTextCarousel.json): three slides, each a full-width background,
//     a small tilted picture with its link and a description, switched by three round
//     buttons; a vertical and a horizontal template chosen by "组合框3", each with its own
//     order of the same 24 field steps;
//   - the two-layer poster carousel (TwoLayerPosterCarouselPro / Tmall / Basic, form
//     forms/TwoLayerPosterCarousel.json): two to six slides of a background and a
//     top picture; "组合框5" chooses the template and shows the slide rows; each layer has its
//     own effect, easing and speed, and Generate leaves running picks and loads alone.
//
// Both run on the engine's behaviour alone: no hook.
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
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel::twolayer {

struct TwoLayerWindowInfo {
    const char* id;
    StoreEdition edition;
};

// What both windows share: the six output buttons ("按钮1".."按钮3", "按钮5".."按钮7"), a
// profile of the window's edition with that mode, its saved fields ("编辑框1", "编辑框2",
// "编辑框5".."编辑框26"), Clear's fields (the same with "编辑框3" after "编辑框2"), the gap
// option of "组合框2" with "编辑框3", the probe of `probed` (into "编辑框1", "编辑框2" and
// "图片框1"), which opening writes with `opening`, and the tutorial.
struct TwoLayerShared {
    Text saveStem;
    std::string loadTimer;
    std::string probed;
    Text opening;
    Text tutorialPath;
};
std::shared_ptr<GeneratorProfile> TwoLayerProfile(StoreEdition edition, const TwoLayerShared& shared);
// "<stem><first>".."<stem><last>".
std::vector<std::string> NumberedRange(const char* stem, int first, int last);

// --- Two-layer text carousel

inline constexpr const char* kTwoLayerTextForm = "TwoLayerTextCarousel";

namespace twolayertext {
inline constexpr const char* kWidthField = "编辑框1";      // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";     // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";  // the custom gap value
inline constexpr const char* kVerticalBox = "编辑框27";    // the vertical template
inline constexpr const char* kHorizontalBox = "编辑框4";   // the horizontal template
inline constexpr const char* kLinkTargetCombo = "组合框1"; // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";        // "消除缝隙："
inline constexpr const char* kTemplateCombo = "组合框3";   // "轮播效果：" ("垂直轮播", "水平轮播")
inline constexpr const char* kIntervalCombo = "组合框4";   // "静止时间："
inline constexpr const char* kSpeedCombo = "组合框5";      // "轮播速度："
inline constexpr const char* kEasingCombo = "组合框6";     // "轮播动画："
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr int kSlides = 3;
}  // namespace twolayertext

// The fields of slide k (1..3): big picture "编辑框5", "编辑框8", "编辑框11"; small picture
// "编辑框6", "编辑框9", "编辑框12"; link "编辑框7", "编辑框10", "编辑框13"; button text
// "编辑框14", "编辑框17", "编辑框20"; lower text "编辑框15", ...; description "编辑框16", ...
std::string TwoLayerTextBigField(int slide);
std::string TwoLayerTextSmallField(int slide);
std::string TwoLayerTextLinkField(int slide);
std::string TwoLayerTextButtonField(int slide);
std::string TwoLayerTextLowerField(int slide);
std::string TwoLayerTextDescriptionField(int slide);

// The colour fields with their pickers and template literals, in the order the vertical
// template replaces them: "介绍颜色：", "文字颜色：", "选中颜色：", "按钮颜色：".
struct TwoLayerColour {
    const char* field;
    const char* picker;
    const char* literal;
};
std::span<const TwoLayerColour> TwoLayerTextColours();

std::span<const TwoLayerWindowInfo> TwoLayerTextWindows();

// The templates' sample addresses of the big and small pictures (secure scheme), slide 1
// first; the form's fields hold them with the plain scheme.
const std::vector<Text>& TwoLayerTextBigSamples();
const std::vector<Text>& TwoLayerTextSmallSamples();
// The sample with "https://" written as "http://".
Text PlainScheme(const Text& address);
// The form's sample description of every slide (262 characters).
Text TwoLayerTextDescriptionSample();
Text TwoLayerShopSample();

// "templates/two_layer_carousels/text_<edition>_<vertical|horizontal>.html".
std::string TwoLayerTextTemplateResource(StoreEdition edition, bool vertical);
Text TwoLayerTextTemplate(StoreEdition edition, bool vertical);

// The 24 field steps and the option steps after them, in the order of the template.
LiteralMap TwoLayerTextLiteralMap(bool vertical);

std::shared_ptr<const GeneratorProfile> TwoLayerTextProfile(const TwoLayerWindowInfo& window);
GeneratorFamily TwoLayerTextFamily();

// --- Two-layer poster carousel

inline constexpr const char* kTwoLayerPosterForm = "TwoLayerPosterCarousel";

namespace twolayerposter {
inline constexpr const char* kWidthField = "编辑框1";       // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";      // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";   // the custom gap value
inline constexpr const char* kLeftArrowField = "编辑框5";   // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框6";  // "右箭头图："
inline constexpr const char* kDotColourField = "编辑框7";   // "触点颜色："
inline constexpr const char* kActiveColourField = "编辑框8";// "划过触点颜色："
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kDotStyleCombo = "组合框3";    // "触点风格："
inline constexpr const char* kIntervalCombo = "组合框4";    // "静止时间："
inline constexpr const char* kCountCombo = "组合框5";       // "图片张数：" ("2张".."6张")
inline constexpr const char* kBackEffectCombo = "组合框6";  // "背景轮播："
inline constexpr const char* kBackEasingCombo = "组合框7";  // "轮播动画：" (background)
inline constexpr const char* kBackSpeedCombo = "组合框8";   // "轮播速度：" (background)
inline constexpr const char* kTopEffectCombo = "组合框9";   // "顶层轮播："
inline constexpr const char* kTopEasingCombo = "组合框10";  // "轮播动画：" (top layer)
inline constexpr const char* kTopSpeedCombo = "组合框11";   // "轮播速度：" (top layer)
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kSettingsLoadTimer = "时钟22";
inline constexpr int kMinSlides = 2;
inline constexpr int kMaxSlides = 6;
}  // namespace twolayerposter

// The fields of slide k (1..6): background "编辑框"(6+3k), top picture "编辑框"(7+3k), link
// "编辑框"(8+3k).
std::string TwoLayerPosterBackField(int slide);
std::string TwoLayerPosterTopField(int slide);
std::string TwoLayerPosterLinkField(int slide);

std::span<const TwoLayerWindowInfo> TwoLayerPosterWindows();

// The arrows' sample addresses (left, right), as the templates and the form hold them.
const std::vector<Text>& TwoLayerPosterArrowSamples();
// What stands for slide k's pictures in the templates: a sample address for slides 1..3,
// "bjtp4".."bjtp6" and "dctp4".."dctp6" for slides 4..6.
const std::vector<Text>& TwoLayerPosterBackLiterals();
const std::vector<Text>& TwoLayerPosterTopLiterals();
// The form's samples of slides 4..6 (in no template), slide 4 first.
const std::vector<Text>& TwoLayerPosterMoreBackSamples();
const std::vector<Text>& TwoLayerPosterMoreTopSamples();

// "templates/two_layer_carousels/poster_<edition>_<slides>.html" for 2..6 slides.
std::string TwoLayerPosterTemplateResource(StoreEdition edition, int slides);
Text TwoLayerPosterTemplate(StoreEdition edition, int slides);

// The field steps of `slides` slides and the option steps after them.
LiteralMap TwoLayerPosterLiteralMap(int slides);

std::shared_ptr<const GeneratorProfile> TwoLayerPosterProfile(const TwoLayerWindowInfo& window);
GeneratorFamily TwoLayerPosterFamily();

// Tests point the pictures that opening writes (the text carousel's first big picture, the
// poster carousel's first background) at their own server; nullopt restores them.
void SetTwoLayerOpeningPicturesForTests(std::optional<Text> address);

}  // namespace vornel::twolayer

namespace vornel {
void RegisterTwoLayerCarouselWindows();
}  // namespace vornel
