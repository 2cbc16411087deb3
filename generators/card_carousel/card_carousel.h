// The card carousel: 5 to 10 item cards (picture, title, price) shown five at a time under a
// module title and two arrow buttons, driven by the marketplace's "Carousel" widget. Three
// windows (professional, Tmall, basic) share one form (forms/CardCarousel.json)
// and run on the generator engine alone.
//
// This header holds what generation needs as pure code: the controls it reads, the template
// of each edition and item count (embedded from templates/), the
// box that keeps it, the sample values the templates carry and the LiteralMap of an item
// count. The windows themselves (profile, overlay, registration) are at the end.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/pipeline.h"
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel::card {

inline constexpr const char* kTitleField = "编辑框1";    // "模块标题："
inline constexpr const char* kCountCombo = "组合框1";    // "图片张数：" "5张".."10张"
inline constexpr const char* kEasingCombo = "组合框2";   // "轮播动画："
inline constexpr const char* kItemPages = "高级选择夹1"; // pages "图片1".."图片10"
inline constexpr int kMinItems = 5;
inline constexpr int kMaxItems = 10;
inline constexpr int kColors = 10;
inline constexpr int kDataFields = 71;  // "编辑框1".."编辑框71", the saved settings

// The output group with Clear second (engine/standard_form.h).
inline constexpr const char* kGenerateButton = kClearSecondOutput.generate;
inline constexpr const char* kClearButton = kClearSecondOutput.clear;
inline constexpr const char* kPreviewButton = kClearSecondOutput.preview;
inline constexpr const char* kTutorialButton = kClearSecondOutput.tutorial;
inline constexpr const char* kSaveButton = kClearSecondOutput.save;
inline constexpr const char* kLoadButton = kClearSecondOutput.load;
inline constexpr const char* kSettingsLoadTimer = "时钟11";
inline constexpr const char* kTab = "选择夹1";
inline constexpr const char* kPictureGroup = "分组框4";  // "图片设置"

// The six fields of an item, in page order: field number 12 + 6(k-1) + the role.
enum class CardRole { Title = 0, Picture = 1, Link = 2, Id = 3, Price = 4, Sales = 5 };

std::string CardItemField(int item, CardRole role); // item 1..10
std::string CardColorField(int k);                  // colour k (1..10): "编辑框<k+1>"
std::string CardColorPicker(int k);                 // "颜色选择器<k>"
std::string CardPickButton(int item);               // "按钮<6+item>", caption "读取"
std::string CardPickTimer(int item);                // "时钟<item>"
// The hidden box of the template for n items (5..10): "编辑框900".."编辑框905"; empty outside.
std::string CardTemplateBox(int items);

// --- Templates ------------------------------------------------------------------------------
// "templates/card_carousel/<pro|tmall|basic>_<n>.html"; empty outside 5..10.
std::string CardTemplateResource(StoreEdition edition, int items);
// That template as GBK text; empty when out of range or not linked in.
Text CardTemplate(StoreEdition edition, int items);

// --- Samples --------------------------------------------------------------------------------
// What card k carries in every template (the family's sample table, samples.json, which
// make_templates.py writes into the templates): the title, the whole picture address (its
// "_180x180.jpg" included), the item link and the item id that stands only inside that link.
struct CardSample {
    Text title;
    Text picture;
    Text link;
    Text id;
};
const std::vector<CardSample>& CardTemplateSamples();  // item 1 first, ten

// The colour literals of rows 2..11 of the map, colour 1 ("模块背景色：") first.
const std::vector<Text>& CardColorLiterals();

// --- Generation -----------------------------------------------------------------------------
// The ordered steps for n items (5..10); empty outside: the title, the ten colours, then for
// each item its title, picture, link, id and "价格" + k (with 10 items "价格10" goes just
// before "价格1", whose text it begins with), and last the easing on "easeOutStrong".
LiteralMap CardLiteralMap(int items);
// The maps for 5..10 items, in the order of the count combo's items.
std::vector<LiteralMap> CardLiteralMaps();

// --- Windows --------------------------------------------------------------------------------
inline constexpr const char* kCardCarouselForm = "CardCarousel";

struct CardWindowInfo {
    const char* id;
    StoreEdition edition;
};
// CardCarouselPro, CardCarouselTmall, CardCarouselBasic.
std::span<const CardWindowInfo> CardCarouselWindows();

// The window's profile on the generator engine.
std::shared_ptr<const GeneratorProfile> CardCarouselProfile(const CardWindowInfo& window);
// The package: the three windows with their profiles and overlays; no hook.
GeneratorFamily CardCarouselFamily();

// Registers the three windows, replacing what was registered under their identifiers (the
// gallery's stand-ins). Needs the engine's windows (RegisterEngineWindows).

}  // namespace vornel::card

namespace vornel {
void RegisterCardCarouselWindows();
}  // namespace vornel
