// The three new items: a centred title bar (main title over a sub title, on a fixed header
// picture) above a row of three item cards, each a square picture, the title over a dotted line
// and a price tag; pointing at a picture pops up a layer of its size with the hover overlay as
// background, the whole layer a link to the item. Three windows (professional, Tmall, basic)
// share one form (forms/ThreeNewItems.json) and run on the generator engine alone, from the
// family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace three_new_items {

inline constexpr int kItems = 3;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "ThreeNewItemsPro";
inline constexpr const char* kTmallWindow = "ThreeNewItemsTmall";
inline constexpr const char* kBasicWindow = "ThreeNewItemsBasic";

// The family's table: the data fields "编辑框1", "编辑框2", then "编辑框4".."编辑框29" (keys
// "1".."28"); the steps the two titles, the eight colours, each item's title, picture, link, ID
// and price, then the link target and the hover overlay. What item k carries in an edition's
// template (templateItems: its picture 315 x 315, Tmall 336 x 336) and the form's own sample
// items, other ones, come from the family's sample table (samples.json, which
// make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace three_new_items

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterThreeNewItemsWindows();

}  // namespace vornel
