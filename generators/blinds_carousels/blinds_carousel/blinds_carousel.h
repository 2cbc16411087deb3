// The blinds carousel: a full-width carousel of 2 to 6 linked pictures cut into twenty 100-px
// strips, each strip a "Slide" widget of its own, so that the strips change together like the
// slats of a blind. Three windows (professional, Tmall, basic) share one form
// (forms/BlindsCarousel.json) and run on the generator engine alone.
//
// This header holds what generation needs as pure code: the controls it reads, the template
// of each picture count and edition (embedded from templates/), the
// boxes that keep it, the LiteralMap of an edition and picture count, and the sample values.
// The windows themselves (profile, overlay, registration) are at the end.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::blinds {

// The controls generation reads.
inline constexpr const char* kWidthField = "编辑框1";       // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";      // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";   // the custom gap value
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kIntervalCombo = "组合框4";    // "静止时间："
inline constexpr const char* kEasingCombo = "组合框6";      // "轮播动画："
inline constexpr const char* kCountCombo = "组合框7";       // "图片张数：" "2张".."6张"
inline constexpr int kMinPictures = 2;
inline constexpr int kMaxPictures = 6;

// The rest of the form.
inline constexpr const char* kGenerateButton = "按钮1";   // "生成并复制"
inline constexpr const char* kLoadButton = "按钮17";      // "读取数据"
inline constexpr const char* kSaveButton = "按钮18";      // "保存数据"
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kTab = "选择夹1";

// The controls of picture row k (1..6).
std::string BlindsPictureField(int row);   // "编辑框8", "编辑框10", ... "编辑框18"
std::string BlindsLinkField(int row);      // "编辑框9", "编辑框11", ... "编辑框19"
std::string BlindsPictureButton(int row);  // "按钮4", "按钮5", "按钮6", "按钮8", "按钮9", "按钮10"
std::string BlindsLinkButton(int row);     // "按钮11" .. "按钮16"
std::string BlindsPictureTimer(int row);   // "时钟2" .. "时钟7"
std::string BlindsLinkTimer(int row);      // "时钟8" .. "时钟13"
std::string BlindsPictureLabel(int row);   // "透明标签16", "透明标签18", ... "透明标签26"
std::string BlindsLinkLabel(int row);      // "透明标签17", ... "透明标签27"
// The picture count an item of "组合框7" stands for (item + 2); 0 outside 0..4.
int BlindsPictureCount(int item);

// --- Templates ------------------------------------------------------------------------------
// The hidden boxes whose joined text is the template for n pictures (2..6): "编辑框20";
// "编辑框21" + "编辑框22"; "编辑框23" + "编辑框24"; "编辑框5" + "编辑框4"; "编辑框6" + "编辑框7" +
// "编辑框25". The window puts the whole text into the first box and leaves the others empty.
// Empty outside 2..6.
std::vector<std::string> BlindsTemplateBoxes(int pictures);
// "本代码由Vornel自动生成"'s maker for an edition and picture count: "Maruvex" for 5 pictures in
// the professional and Tmall editions and 6 pictures in the Tmall edition, else "Vornel".
Text BlindsWatermarkMaker(StoreEdition edition, int pictures);
// The embedded template ("templates/blinds_carousel/blinds_N.html" or "..._N_maruvex.html");
// empty outside 2..6.
std::string BlindsTemplateResource(StoreEdition edition, int pictures);
// That template as GBK text; empty when out of range or not linked in.
Text BlindsTemplate(StoreEdition edition, int pictures);

// --- Samples --------------------------------------------------------------------------------
// The six picture addresses that stand in the templates, picture 1 first; generation
// replaces address J by the picture field of row J.
const std::vector<Text>& BlindsTemplatePictures();
// What the form shows before the user types: picture 1 (written when the window opens),
// pictures 2..6 (form defaults of rows 2..6), and the shop address of every link field.
const std::vector<Text>& BlindsFormPictures();
const Text& BlindsShopAddress();

// --- Generation -----------------------------------------------------------------------------
// What the edition writes over "left:-485": nothing (nullopt) in the professional edition,
// "left:-465" in the Tmall edition, "left:-685" in the basic edition; the width never moves it.
std::optional<Text> BlindsOffset(StoreEdition edition);
// The ordered steps for an edition and picture count (2..6); empty outside that range:
// width, height, pictures 1..N, the offset, links 1..N (the Tmall 2-picture and the basic
// 3-picture maps apply the offset right after link 1), the gap, the stay, the easing, and
// last the link target ("本窗口" turns every "_blank" into "_self").
LiteralMap BlindsLiteralMap(StoreEdition edition, int pictures);
// The maps for 2..6 pictures, in the order of the count combo's items.
std::vector<LiteralMap> BlindsLiteralMaps(StoreEdition edition);
// The code for `form`: the template of the count combo's item with its map applied; empty
// when the item is outside 0..4.
Text GenerateBlindsCarousel(StoreEdition edition, const FormValues& form);

// --- Windows --------------------------------------------------------------------------------
inline constexpr const char* kBlindsCarouselForm = "BlindsCarousel";

struct BlindsWindowInfo {
    const char* id;
    StoreEdition edition;
};
// BlindsCarouselPro, BlindsCarouselTmall, BlindsCarouselBasic.
std::span<const BlindsWindowInfo> BlindsCarouselWindows();

// The window's profile on the generator engine.
std::shared_ptr<const GeneratorProfile> BlindsCarouselProfile(const BlindsWindowInfo& window);
// The package: the three windows with their profiles and overlays; no hook.
GeneratorFamily BlindsCarouselFamily();

// The address a new window writes into "编辑框8" (the first form picture). Tests point it at
// their own servers, or at nothing; nullopt restores the sample.
Text BlindsOpeningPicture();
void SetBlindsOpeningPictureForTests(std::optional<Text> address);

// Registers the three windows, replacing what was registered under their identifiers (the
// gallery's stand-ins). Needs the engine's windows (RegisterEngineWindows).

}  // namespace vornel::blinds

namespace vornel {
void RegisterBlindsCarouselWindows();
}  // namespace vornel
