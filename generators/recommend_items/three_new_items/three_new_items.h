// The three new items: a centred title bar (main title over a sub title, on a fixed header
// picture) above a row of three item cards, each a square picture, the title over a dotted line
// and a price tag; pointing at a picture pops up a layer of its size with the hover overlay as
// background, the whole layer a link to the item. Three windows (professional, Tmall, basic)
// share one form (forms/ThreeNewItems.json) and run on the generator engine alone.
#pragma once

#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel {
namespace three_new_items {

inline constexpr const char* kForm = "ThreeNewItems";
inline constexpr int kItems = 3;
// "编辑框1", "编辑框2", then "编辑框4".."编辑框29", saved as keys "1".."28".
inline constexpr int kDataFields = 28;
inline constexpr const char* kTemplateBox = "编辑框99";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "ThreeNewItemsPro";
inline constexpr const char* kTmallWindow = "ThreeNewItemsTmall";
inline constexpr const char* kBasicWindow = "ThreeNewItemsBasic";

// What item k carries in an edition's template, from the family's sample table (samples.json,
// which make_templates.py reads too): its title, its picture (315 x 315, Tmall 336 x 336), its
// item page (the ID in its query) and that ID. The form's own sample items, other ones, come
// from the same table.
using ItemSample = ItemSampleTexts;
std::vector<ItemSample> TemplateSamples(StoreEdition edition);  // item 1 first

// The data fields in key order.
std::vector<std::string> DataFields();

// "templates/recommend_items/three_new_items/<pro|tmall|basic>.html" and its text.
std::string TemplateResource(StoreEdition edition);
Text Template(StoreEdition edition);

// The ordered steps: the two titles, the eight colours, each item's title, picture, link, ID
// and price, then the link target and the hover overlay.
LiteralMap Steps(StoreEdition edition);

GeneratorFamily Family();

}  // namespace three_new_items

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterThreeNewItemsWindows();

}  // namespace vornel
