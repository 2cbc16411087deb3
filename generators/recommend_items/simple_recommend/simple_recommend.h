// The simple recommended items: a full-width module (1920 x 850) of eight item cards in rows
// of four on a background of the seller's choice (a fixed colour, a picture fixed or scrolling,
// or a colour), each card with picture, title, the price after the promotion slogan and a
// "立即购买" button whose hover colour pops up over the card's corner. Three windows
// (professional, Tmall, basic) share one form (forms/SimpleRecommend.json); the background
// combo chooses the template (the family's table) and shows the fields that background reads
// (the family's hook).
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace simple_recommend {

inline constexpr int kItems = 8;
inline constexpr const char* kBackgroundCombo = "组合框2";  // "背景设置："
inline constexpr const char* kLinkCombo = "组合框1";        // "链接方式："
inline constexpr const char* kGapCombo = "组合框3";         // "消除缝隙："
inline constexpr const char* kPositionCombo = "组合框4";    // "背景定位："
inline constexpr const char* kPictureField = "编辑框2";     // "图片地址："
inline constexpr const char* kColorField = "编辑框3";       // "模块背景色："
inline constexpr const char* kCustomGapField = "编辑框4";
inline constexpr const char* kHeightField = "编辑框777";    // hidden: the module height
inline constexpr const char* kGapTimer = "时钟10";
inline constexpr const char* kPictureButton = "按钮20";
inline constexpr const char* kPictureTimer = "时钟9";

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "SimpleRecommendPro";
inline constexpr const char* kTmallWindow = "SimpleRecommendTmall";
inline constexpr const char* kBasicWindow = "SimpleRecommendBasic";

// The backgrounds, as the items of "背景设置：", and the box holding each one's template.
enum class Background { Default = 0, Picture = 1, Color = 2 };
inline constexpr int kBackgrounds = 3;
inline constexpr const char* kTemplateBoxes[kBackgrounds] = {"编辑框97", "编辑框98", "编辑框99"};

// The controls the background choice shows and hides, in the order it writes them, and which
// of them belong to the picture background (the others to the colour one).
struct BackgroundControl {
    const char* control;
    Background shownWith;
};
inline constexpr BackgroundControl kBackgroundControls[] = {
    {"透明标签23", Background::Picture}, {"透明标签32", Background::Color}, {"透明标签59", Background::Picture},
    {"编辑框2", Background::Picture},    {"编辑框3", Background::Color},    {"按钮20", Background::Picture},
    {"颜色选择器6", Background::Color},  {"组合框4", Background::Picture},
};

// "背景定位：": "固定" keeps the picture's "repeat-y center center fixed", "不固定" writes
// "repeat top center" over it.
const OptionMap& BackgroundPositionRule();
OptionTarget BackgroundPositionTarget();

// The class stem of an edition's template for a background (the card's digit follows it).
const char* ClassStem(StoreEdition edition, Background background);

// An edition's template for a background as program text.
Text Template(StoreEdition edition, Background background);

// The family's table: the data fields "编辑框1".."编辑框3", "编辑框5".."编辑框8", then
// "编辑框12".."编辑框59" (keys "1".."55"), the fields Clear empties (the custom gap value too);
// the steps of a background's template: slogan, the four card colours, the background's own
// value, each item's title, picture, link, ID and price, then the link target, the gap rule and
// the background position. What item k carries in every template (templateItems: its 300 x 300
// picture) and the form's own sample items, other ones, come from the family's sample table
// (samples.json, which make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace simple_recommend

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterSimpleRecommendWindows();

}  // namespace vornel
