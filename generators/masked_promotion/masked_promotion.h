// The masked item promotion: a title part (the module title over a title-line picture, under it
// the coloured "RECOMMEND GOODS" band) above six item tiles in two rows of three, each a linked
// picture with an information bar along its bottom edge (the hot-word tag, then the title and the
// price on a 60 % opaque bar); pointing at a tile lays the hover overlay, itself a link to the
// item, over its picture part and leaves the bar uncovered.
// Three windows (professional, Tmall, basic) share one form (forms/MaskedPromotion.json) and run
// on the generator engine alone, from the family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace masked_promotion {

inline constexpr int kItems = 6;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "MaskedPromotionPro";
inline constexpr const char* kTmallWindow = "MaskedPromotionTmall";
inline constexpr const char* kBasicWindow = "MaskedPromotionBasic";

// The family's table: the 45 data fields in key order, the title and the tag ("编辑框1",
// "编辑框2"), the seven colours ("编辑框4".."编辑框10"), then the six item rows
// ("编辑框12".."编辑框47"); the steps the title, the tag, the seven colours, each item's title,
// picture, link, ID and price ("价格k"), then the link target and the hover overlay. What item
// k carries in the templates (templateItems: its 310 x 455 picture) and the form's own sample
// items, other ones, come from the family's sample table (samples.json, which
// make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace masked_promotion

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterMaskedPromotionWindows();

}  // namespace vornel
