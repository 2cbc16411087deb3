// The buy-now list: a centred title block (a big title over a coloured badge, on a fixed header
// picture) above seven item cards, three wide ones and four narrow ones, each a picture, the
// title, the sale price beside the struck-through regular price and a "立即购买" button;
// pointing at a picture pops up a layer of its size with the hover overlay as background.
// Three windows (professional, Tmall, basic) share one form (forms/BuyNowList.json) and run on
// the generator engine alone.
#pragma once

#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel {
namespace buynow_list {

inline constexpr const char* kForm = "BuyNowList";
inline constexpr int kItems = 7;
// "编辑框1", "编辑框2", then "编辑框4".."编辑框53", saved as keys "1".."52".
inline constexpr int kDataFields = 52;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "BuyNowListPro";
inline constexpr const char* kTmallWindow = "BuyNowListTmall";
inline constexpr const char* kBasicWindow = "BuyNowListBasic";

// What card k carries in the templates, from the family's sample table (samples.json, which
// make_templates.py reads too): its title, its picture (311 x 350 for cards 1-3, 231 x 360 for
// the others), its item page (the ID in its query) and that ID. The form's own sample items,
// other ones, come from the same table.
using ItemSample = ItemSampleTexts;
std::vector<ItemSample> TemplateSamples();  // card 1 first

// The data fields in key order.
std::vector<std::string> DataFields();

// "templates/buynow_wide_lists/buynow_list/<pro|tmall|basic>.html" and its text.
std::string TemplateResource(StoreEdition edition);
Text Template(StoreEdition edition);

// The ordered steps: the two titles, the eight colours, each item's title, picture, link, ID,
// sale price ("售价k") and regular price ("原价k"), then the link target and the hover overlay.
LiteralMap Steps(StoreEdition edition);

GeneratorFamily Family();

}  // namespace buynow_list

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterBuyNowListWindows();

}  // namespace vornel
