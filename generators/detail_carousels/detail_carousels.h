// Two full-width carousels of 2 to 6 slides, each in three editions (professional, Tmall,
// basic), all on the generator engine:
//   - the detail carousel (forms/DetailCarousel.json): per slide a background
//     picture, a top picture that shows while the pointer rests on the slide, and a link;
//     navigation dots in two colours and two arrow pictures;
//   - the custom-code carousel (forms/CustomCodeCarousel.json): slides of the
//     seller's own HTML, two arrow pictures of a given size; the module size is measured from
//     the picture the code of slide 1 shows (a CodeImageProbe).
//
// The templates (templates/, written by make_templates.py) hold
// the sample values below as their literals. This header holds what generation needs as pure
// code (controls, templates, LiteralMaps, samples) and the windows (profiles, overlays,
// registration) at the end.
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

namespace vornel::carousel {

inline constexpr int kMinSlides = 2;
inline constexpr int kMaxSlides = 6;
// The slide count an item of a count combo stands for (item + 2); 0 outside 0..4.
int SlideCountOfItem(int item);

// The controls both forms share.
inline constexpr const char* kWidthField = "编辑框1";       // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";      // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";   // the custom gap value
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kCountCombo = "组合框5";       // "图片张数：" "2张".."6张"
inline constexpr const char* kEffectCombo = "组合框6";      // "轮播设置：" / "轮播效果："
inline constexpr const char* kEasingCombo = "组合框7";      // "轮播动画："
inline constexpr const char* kSpeedCombo = "组合框8";       // "轮播速度："
inline constexpr const char* kGenerateButton = "按钮1";     // "生成并复制"
inline constexpr const char* kLeftArrowButton = "按钮4";
inline constexpr const char* kRightArrowButton = "按钮8";
inline constexpr const char* kLeftArrowTimer = "时钟2";
inline constexpr const char* kRightArrowTimer = "时钟3";
inline constexpr const char* kPictureBox = "图片框1";
// The template boxes of 2..6 slides.
std::string TemplateBox(int slides);  // "编辑框27".."编辑框31"

// ===== The detail carousel ======================================================================

namespace detail {
inline constexpr const char* kLeftArrowField = "编辑框5";    // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框6";   // "右箭头图："
inline constexpr const char* kDotColorField = "编辑框7";     // "触点颜色："
inline constexpr const char* kHoverColorField = "编辑框8";   // "划过触点颜色："
inline constexpr const char* kDotStyleCombo = "组合框3";     // "触点风格："
inline constexpr const char* kIntervalCombo = "组合框4";     // "静止时间："
inline constexpr const char* kSettingsLoadTimer = "时钟22";
inline constexpr const char* kForm = "DetailCarousel";
}  // namespace detail

// The controls of slide k (1..6): fields and "读取" buttons share their numbers.
std::string DetailBackField(int slide);  // "编辑框9", "编辑框12", ... "编辑框24"
std::string DetailTopField(int slide);   // "编辑框10", ... "编辑框25"
std::string DetailLinkField(int slide);  // "编辑框11", ... "编辑框26"
std::string DetailBackButton(int slide); // "按钮9", ...
std::string DetailTopButton(int slide);
std::string DetailLinkButton(int slide);
std::string DetailBackTimer(int slide);  // "时钟4", "时钟7", ... (field number - 5)
std::string DetailTopTimer(int slide);
std::string DetailLinkTimer(int slide);
// The three labels of slide k: "透明标签" 18 + 3(k - 1) .. 20 + 3(k - 1).
std::vector<std::string> DetailRowLabels(int slide);

// Samples: the arrows and the pictures of slides 1 and 2 are the templates' literals and the
// fields' defaults; every link field holds the shop address.
const Text& DetailLeftArrow();
const Text& DetailRightArrow();
const Text& DetailBackPicture(int slide);  // slides 1, 2
const Text& DetailTopPicture(int slide);   // slides 1, 2
const Text& CarouselShopAddress();

// "templates/detail_carousels/detail_<pro|tmall|basic>_<n>.html"; empty outside 2..6.
std::string DetailTemplateResource(StoreEdition edition, int slides);
Text DetailTemplate(StoreEdition edition, int slides);

// The steps for n slides (2..6; empty outside): width, height, the arrows, slides 1 and 2
// (background, top, link), then "bjtpK", "dctpK", "ljdzK" of slides 3..n, the two dot
// colours, the link target, the gap ("top:66px", zero word "top:0px"), the dot glyph, the
// stay, the effect, the easing and the speed (1, 1.3, 0.5).
LiteralMap DetailLiteralMap(int slides);
// The code for `form`: the template of the count combo's item with its map applied.
Text GenerateDetailCarousel(StoreEdition edition, const FormValues& form);

// ===== The custom-code carousel ================================================================

namespace code {
inline constexpr const char* kLeftArrowField = "编辑框6";    // "左箭头图："
inline constexpr const char* kRightArrowField = "编辑框7";   // "右箭头图："
inline constexpr const char* kArrowWidthField = "编辑框4";   // "箭头宽度："
inline constexpr const char* kArrowHeightField = "编辑框5";  // "箭头高度："
inline constexpr const char* kAddressBox = "编辑框14";       // the address cut from slide 1's code
inline constexpr const char* kSampleBox = "编辑框15";        // slide 1's sample code
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kForm = "CustomCodeCarousel";
}  // namespace code

std::string CodeField(int slide);  // "编辑框8".."编辑框13"
std::string CodeLabel(int slide);  // "透明标签13".."透明标签18"

const Text& CodeLeftArrow();
const Text& CodeRightArrow();
// The picture slide k's sample code shows, and the code: <img src="…" alt=" 波动k.jpg"/>.
Text CodeSamplePicture(int slide);
Text CodeSample(int slide);

// "templates/detail_carousels/code_<pro|basic>_<n>.html" (the Tmall edition's texts are the
// professional ones); empty outside 2..6.
std::string CodeTemplateResource(StoreEdition edition, int slides);
Text CodeTemplate(StoreEdition edition, int slides);

// The steps for n slides: width, height, the arrows, "箭宽", "箭高", "zddm1".."zddmN", then
// the link target, the gap ("top:0px"), the effect, the easing and the speed (1, 1.5, 0.5).
LiteralMap CodeLiteralMap(int slides);
Text GenerateCodeCarousel(StoreEdition edition, const FormValues& form);

// ===== Windows ==================================================================================

struct CarouselWindowInfo {
    const char* id;
    StoreEdition edition;
};
// DetailCarouselPro, DetailCarouselTmall, DetailCarouselBasic.
std::span<const CarouselWindowInfo> DetailCarouselWindows();
// CustomCodeCarouselPro, CustomCodeCarouselTmall, CustomCodeCarouselBasic.
std::span<const CarouselWindowInfo> CodeCarouselWindows();

std::shared_ptr<const GeneratorProfile> DetailCarouselProfile(const CarouselWindowInfo& window);
std::shared_ptr<const GeneratorProfile> CodeCarouselProfile(const CarouselWindowInfo& window);
// The packages: three windows each, with their profiles and overlays; no hook.
GeneratorFamily DetailCarouselFamily();
GeneratorFamily CodeCarouselFamily();

// The sample keys of the opening writes ("编辑框9" of the detail windows, "编辑框8" of the
// custom-code windows), for SetSampleForTests.
inline constexpr const char* kDetailOpeningSample = "detail_carousels.detail_opening";
inline constexpr const char* kCodeOpeningSample = "detail_carousels.code_opening";

// Registers the six windows, replacing what was registered under their identifiers (the
// gallery's stand-ins). Needs the engine's windows (RegisterEngineWindows).

}  // namespace vornel::carousel

namespace vornel {
void RegisterDetailCarouselWindows();
}  // namespace vornel
