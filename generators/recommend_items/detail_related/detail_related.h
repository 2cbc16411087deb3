// The detail-page related items: a panel in the theme colour with six item cards for an item's
// detail page, each card one link showing the picture, the title underlined in the theme colour,
// the price after "￥" and the label "立即抢购". Plain HTML with inline styles, no widget. Two
// windows (professional, Tmall) share one form (forms/DetailRelated.json) and run on the
// generator engine alone, from the family's table.
#pragma once

#include "engine/item_module.h"

namespace vornel {
namespace detail_related {

inline constexpr int kItems = 6;
inline constexpr const char* kLinkCombo = "组合框1";  // "链接方式："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "DetailRelatedPro";
inline constexpr const char* kTmallWindow = "DetailRelatedTmall";

// The family's table: the data fields "编辑框1", "编辑框2", then "编辑框12".."编辑框47" (keys
// "1".."38"); the steps theme and title colour, each item's title, picture, link, ID and price,
// then the link target. What item k carries in the templates (templateItems: its 230 x 230
// picture) and the form's own sample items, other ones, come from the family's sample table
// (samples.json, which make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace detail_related

// Registers the two windows, replacing the gallery's stand-ins.
void RegisterDetailRelatedWindows();

}  // namespace vornel
