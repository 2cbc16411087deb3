// The detail-page related items: a panel in the theme colour with six item cards for an item's
// detail page, each card one link showing the picture, the title underlined in the theme colour,
// the price after "￥" and the label "立即抢购". Plain HTML with inline styles, no widget. Two
// windows (professional, Tmall) share one form (forms/DetailRelated.json) and run on the
// generator engine alone.
#pragma once

#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel {
namespace detail_related {

inline constexpr const char* kForm = "DetailRelated";
inline constexpr int kItems = 6;
// "编辑框1", "编辑框2", then "编辑框12".."编辑框47", saved as keys "1".."38".
inline constexpr int kDataFields = 38;
inline constexpr const char* kTemplateBox = "编辑框99";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kLinkCombo = "组合框1";  // "链接方式："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "DetailRelatedPro";
inline constexpr const char* kTmallWindow = "DetailRelatedTmall";

// What item k carries in the templates, from the family's sample table (samples.json, which
// make_templates.py reads too): its title, its 230 x 230 picture, its item page (the ID in its
// query) and that ID. The form's own sample items, other ones, come from the same table.
using ItemSample = ItemSampleTexts;
const std::vector<ItemSample>& TemplateSamples();  // item 1 first

// The data fields in key order.
std::vector<std::string> DataFields();

// "templates/recommend_items/detail_related/<pro|tmall>.html" and its text.
std::string TemplateResource(StoreEdition edition);
Text Template(StoreEdition edition);

// The ordered steps: theme and title colour, each item's title, picture, link, ID and price,
// then the link target.
LiteralMap Steps();

GeneratorFamily Family();

}  // namespace detail_related

// Registers the two windows, replacing the gallery's stand-ins.
void RegisterDetailRelatedWindows();

}  // namespace vornel
