// The buy-now list: a centred title block (a big title over a coloured badge, on a fixed header
// picture) above seven item cards, three wide ones and four narrow ones, each a picture, the
// title, the sale price beside the struck-through regular price and a "立即购买" button;
// pointing at a picture pops up a layer of its size with the hover overlay as background.
// Three windows (professional, Tmall, basic) share one form (forms/BuyNowList.json) and run on
// the generator engine alone, from the family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace buynow_list {

inline constexpr int kItems = 7;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "BuyNowListPro";
inline constexpr const char* kTmallWindow = "BuyNowListTmall";
inline constexpr const char* kBasicWindow = "BuyNowListBasic";

// The family's table: the data fields "编辑框1", "编辑框2", then "编辑框4".."编辑框53" (keys
// "1".."52"); the steps the two titles, the eight colours, each item's title, picture, link,
// ID, sale price ("售价k") and regular price ("原价k"), then the link target and the hover
// overlay. What card k carries in the templates (templateItems: its picture 311 x 350 for cards
// 1-3, 231 x 360 for the others) and the form's own sample items, other ones, come from the
// family's sample table (samples.json, which make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace buynow_list

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterBuyNowListWindows();

}  // namespace vornel
