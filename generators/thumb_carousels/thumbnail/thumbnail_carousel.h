// The thumbnail carousel: 2 to 6 full-width slides, two arrow pop-ups and a strip of small
// pictures as navigation, in the professional, Tmall and basic editions.
//
// Three windows share one form (ThumbnailCarouselWindow) and the generator engine's
// behaviour; this header holds what they are made of:
//
//   - the control names generation and the windows use;
//   - the templates, one per slide count 2..6, embedded from templates/
//     (GBK): the professional and Tmall windows hold the same texts, the basic window its own
//     with the inner positioned box at "left:-1060px";
//   - the LiteralMap for a slide count, with the strip top Y = H - 50 worked out once before
//     any replacement, and GenerateThumbnailCarousel over a template;
//   - the sample addresses of the templates and of the form;
//   - the package: the three windows with their profiles and overlays (no hook).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::thumb {

// --- The form
inline constexpr const char* kForm = "ThumbnailCarouselWindow";
inline constexpr const char* kWidthField = "编辑框1";           // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";          // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";       // beside "消除缝隙："
inline constexpr const char* kArrowDistanceField = "编辑框4";   // "箭头距离：" D
inline constexpr const char* kArrowSizeField = "编辑框5";       // "箭头宽高：" A
inline constexpr const char* kLeftArrowField = "编辑框6";       // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框7";      // "右箭头图："
inline constexpr const char* kBorderColorField = "编辑框25";    // "边框颜色："
inline constexpr const char* kLinkTargetCombo = "组合框1";      // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";             // "消除缝隙："
inline constexpr const char* kEffectCombo = "组合框3";          // "播放效果："
inline constexpr const char* kIntervalCombo = "组合框4";        // "静止时间："
inline constexpr const char* kSpeedCombo = "组合框5";           // "动画效果："
inline constexpr const char* kEasingCombo = "组合框6";          // "轮播动画："
inline constexpr const char* kSlideCountCombo = "组合框7";      // "图片张数：" "2张".."6张"
inline constexpr const char* kThumbnailsCombo = "组合框9";      // "小图显隐："
inline constexpr const char* kArrowsCombo = "组合框10";         // "箭头显隐："
inline constexpr const char* kGenerateButton = "按钮1";
inline constexpr const char* kLeftArrowButton = "按钮4";
inline constexpr const char* kRightArrowButton = "按钮8";
inline constexpr const char* kLeftArrowTimer = "时钟2";
inline constexpr const char* kRightArrowTimer = "时钟3";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kColorPicker = "颜色选择器1";
inline constexpr int kMinSlides = 2;
inline constexpr int kMaxSlides = 6;

// The controls of slide row k (1..6).
std::string ThumbPictureField(int slide);   // "编辑框8", "编辑框10", ... "编辑框18"
std::string ThumbLinkField(int slide);      // "编辑框9", "编辑框11", ... "编辑框19"
std::string ThumbPictureButton(int slide);  // "按钮9", "按钮11", ... "按钮19"
std::string ThumbLinkButton(int slide);     // "按钮10", "按钮12", ... "按钮20"
std::string ThumbPictureTimer(int slide);   // "时钟4", "时钟6", ... "时钟14"
std::string ThumbLinkTimer(int slide);      // "时钟5", "时钟7", ... "时钟15"
std::string ThumbPictureLabel(int slide);   // "透明标签16", ... "透明标签26"
std::string ThumbLinkLabel(int slide);      // "透明标签17", ... "透明标签27"
// The hidden template box for n slides (2..6): "编辑框20" .. "编辑框24".
std::string ThumbTemplateBox(int slides);

// --- Templates ------------------------------------------------------------------------------
// "templates/thumbnail/pro_N.html" (professional and Tmall) or "basic_N.html"; empty for a
// slide count outside 2..6.
std::string ThumbnailTemplateResource(StoreEdition edition, int slides);
// That template as GBK text; empty when out of range or not linked in.
Text ThumbnailTemplate(StoreEdition edition, int slides);

// --- Samples --------------------------------------------------------------------------------
// The six slide pictures of the templates (slide k's picture and thumbnail) and the two
// arrow pictures, left first. Generation replaces them.
const std::vector<Text>& ThumbnailTemplateSlides();
const std::vector<Text>& ThumbnailTemplateArrows();
// What the form shows before the user types: picture 1 (written when the window opens),
// pictures 2..6, the two arrow pictures and the shop address every link field holds.
struct ThumbnailFormSamples {
    std::vector<Text> pictures;  // slide 1 first, six addresses
    std::vector<Text> arrows;    // left, right
    Text shopAddress;
};
const ThumbnailFormSamples& ThumbnailSamples();

// --- Generation -----------------------------------------------------------------------------
// The strip top: the height read as a number, minus 50 ("450" for "500", "-50" for "").
Text ThumbnailStripTop(const Text& height);
// The pop-up offset: the arrow distance read as a number, halved, plus 25 ("525" for "1000",
// "525.5" for "1001", "25" for "").
Text ThumbnailArrowOffset(const Text& distance);

// The ordered steps for a slide count (2..6), with the strip top already worked out; empty
// outside that range.
LiteralMap ThumbnailLiteralMap(int slides, const Text& stripTop);
// The code of `slides` slides over `code`: Y from the height field first, then the steps.
Text GenerateThumbnailCarousel(int slides, Text code, const FormValues& form);
// What each template box of the window applies, in the order of the slide-count combo: one
// step that runs GenerateThumbnailCarousel.
std::vector<LiteralMap> ThumbnailGenerationMaps();

// --- Windows --------------------------------------------------------------------------------
struct ThumbnailWindowInfo {
    const char* id;
    StoreEdition edition;
};
// ThumbnailCarouselPro, ThumbnailCarouselTmall, ThumbnailCarouselBasic.
std::span<const ThumbnailWindowInfo> ThumbnailCarouselWindows();

inline constexpr const char* kThumbnailTutorialPath = "/thread-34-1-2.html";
inline constexpr const char* kThumbnailSaveStem = "缩略图轮播软件数据";

std::shared_ptr<const GeneratorProfile> ThumbnailCarouselProfile(const ThumbnailWindowInfo& window);
GeneratorFamily ThumbnailCarouselFamily();

// The address a new window writes into picture 1 (the sixth sample). Tests point it at their
// own servers; nullopt restores the sample.
Text ThumbnailOpeningPicture();
void SetThumbnailOpeningPictureForTests(std::optional<Text> address);

// Registers the three windows, replacing what was registered under their identifiers (the
// gallery's stand-ins). Needs the engine's windows (RegisterEngineWindows).

}  // namespace vornel::thumb

namespace vornel {
void RegisterThumbnailCarouselWindows();
}  // namespace vornel
