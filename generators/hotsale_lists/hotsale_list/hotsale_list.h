// The hot-sale item list: a centred title area (a big title over a coloured subtitle band, on a
// fixed background picture) above six item cards in two rows of three, each a picture, the
// title, the sale price beside the struck-through regular price and a tag text; pointing at a
// picture pops up a layer of its size with the hover overlay as background.
// Three windows (professional, Tmall, basic) share one form (forms/HotSaleList.json) and run on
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
namespace hotsale_list {

inline constexpr const char* kForm = "HotSaleList";
inline constexpr int kItems = 6;
// "编辑框1".."编辑框47", saved as keys "1".."47".
inline constexpr int kDataFields = 47;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "HotSaleListPro";
inline constexpr const char* kTmallWindow = "HotSaleListTmall";
inline constexpr const char* kBasicWindow = "HotSaleListBasic";

// What card k carries in the templates, from the family's sample table (samples.json, which
// make_templates.py reads too): its title, its picture (310 x 360), its item page (the ID in its
// query) and that ID. The form's own sample items, other ones, come from the same table.
using ItemSample = ItemSampleTexts;
std::vector<ItemSample> TemplateSamples();  // card 1 first

// The data fields in key order.
std::vector<std::string> DataFields();

// "templates/hotsale_lists/hotsale_list/<pro|tmall|basic>.html" and its text.
std::string TemplateResource(StoreEdition edition);
Text Template(StoreEdition edition);

// The ordered steps: the two titles, the tag, the eight colours, each item's title, picture,
// link, ID, sale price ("售价k") and regular price ("原价k"), then the link target and the hover
// overlay.
LiteralMap Steps(StoreEdition edition);

GeneratorFamily Family();

}  // namespace hotsale_list

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterHotSaleListWindows();

}  // namespace vornel
