// The wide-screen long-image items: a 1920px band centred on the page around a 1200px panel of
// eight items in two rows of four, each a tall 285 x 400 picture linking to the item, with its
// title and price under it. The gap option takes the module's height (914) and the strips'
// offset. Three windows (professional, Tmall, basic) share one form (forms/WideLongItems.json)
// and run on the generator engine alone, from the family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace wide_long_items {

inline constexpr int kItems = 8;
inline constexpr const char* kLinkCombo = "组合框1";        // "链接方式："
inline constexpr const char* kGapCombo = "组合框3";         // "消除缝隙："
inline constexpr const char* kCustomGapField = "编辑框1";   // shown only on "自定义"
inline constexpr const char* kHeightField = "编辑框777";    // hidden: "914"
inline constexpr const char* kGapTimer = "时钟10";

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "WideLongItemsPro";
inline constexpr const char* kTmallWindow = "WideLongItemsTmall";
inline constexpr const char* kBasicWindow = "WideLongItemsBasic";

// The family's table: the data fields "编辑框1", "编辑框2", "编辑框12".."编辑框59", then
// "编辑框3" (keys "1".."51"), which Clear empties in control order ("编辑框1".."编辑框3", then
// the rows); the steps the panel and text colours, each item's title, picture, link, ID and
// price, then the link target and the gap rule. What item k carries in the templates
// (templateItems: its 285 x 400 picture) and the form's own sample items, other ones, come from
// the family's sample table (samples.json, which make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace wide_long_items

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterWideLongItemsWindows();

}  // namespace vornel
