// The wide-screen four items: a 1920px band centred on the page around a 1200px panel of four
// bordered item cards in one row, each a 460px picture linking to the item, its title and its
// price. The gap option takes the module's height (574) and the strips' offset. Three windows
// (professional, Tmall, basic) share one form (forms/WideFourItems.json) and run on the
// generator engine alone, from the family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace wide_four_items {

inline constexpr int kItems = 4;
inline constexpr const char* kLinkCombo = "组合框1";        // "链接方式："
inline constexpr const char* kGapCombo = "组合框3";         // "消除缝隙："
inline constexpr const char* kCustomGapField = "编辑框1";   // shown only on "自定义"
inline constexpr const char* kHeightField = "编辑框777";    // hidden: "574"
inline constexpr const char* kGapTimer = "时钟10";

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "WideFourItemsPro";
inline constexpr const char* kTmallWindow = "WideFourItemsTmall";
inline constexpr const char* kBasicWindow = "WideFourItemsBasic";

// The family's table: the data fields "编辑框1".."编辑框6", then "编辑框12".."编辑框35" (keys
// "1".."30", Clear empties them in the same order); the steps the five colours, each item's
// title, picture, link, ID and price, then the link target and the gap rule. What item k
// carries in the templates (templateItems: its 460 x 460 picture) and the form's own sample
// items, other ones, come from the family's sample table (samples.json, which
// make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace wide_four_items

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterWideFourItemsWindows();

}  // namespace vornel
