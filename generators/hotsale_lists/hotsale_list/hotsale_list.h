// The hot-sale item list: a centred title area (a big title over a coloured subtitle band, on a
// fixed background picture) above six item cards in two rows of three, each a picture, the
// title, the sale price beside the struck-through regular price and a tag text; pointing at a
// picture pops up a layer of its size with the hover overlay as background.
// Three windows (professional, Tmall, basic) share one form (forms/HotSaleList.json) and run on
// the generator engine alone, from the family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace hotsale_list {

inline constexpr int kItems = 6;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "HotSaleListPro";
inline constexpr const char* kTmallWindow = "HotSaleListTmall";
inline constexpr const char* kBasicWindow = "HotSaleListBasic";

// The family's table: the data fields "编辑框1".."编辑框47" (keys "1".."47"); the steps the
// two titles, the tag, the eight colours, each item's title, picture, link, ID, sale price
// ("售价k") and regular price ("原价k"), then the link target and the hover overlay. What card
// k carries in the templates (templateItems: its 310 x 360 picture) and the form's own sample
// items, other ones, come from the family's sample table (samples.json, which
// make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace hotsale_list

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterHotSaleListWindows();

}  // namespace vornel
