// The discount zone: a bordered block with a two-part title over a coloured rule and a
// subtitle, above six item cards, each a picture, a price bar (prefix, "￥", the sale price, a
// "立即购买" button), a grey box with the regular price, the discount and the saving, and a
// pop-up over the picture with the shop's QR picture, the hover overlay and the title. The
// discount and the saving of a row are worked out from its two prices whenever its regular
// price changes. Three windows (professional, Tmall, basic) share one form
// (forms/DiscountZone.json) and run on the generator engine alone, from the family's table.
#pragma once

#include <string>

#include "engine/item_module.h"

namespace vornel {
namespace discount_zone {

inline constexpr int kItems = 6;
inline constexpr const char* kLinkCombo = "组合框1";     // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2";  // "宝贝划过动画："
inline constexpr const char* kQrField = "编辑框61";      // "二维码图片："
inline constexpr const char* kPrefixField = "编辑框60";  // "价格前缀："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "DiscountZonePro";
inline constexpr const char* kTmallWindow = "DiscountZoneTmall";
inline constexpr const char* kBasicWindow = "DiscountZoneBasic";

// Card k's QR address in the templates (its size part written with "&amp;").
Text QrSample(int card);
// The subtitle the templates and the form hold.
Text SampleSubtitle();

// Row k's discount and saving fields ("编辑框48" + 2(k - 1) and the next).
std::string DiscountField(int row);
std::string SavingField(int row);

// The discount and the saving of a sale price against a regular price, both as the seller
// typed them (each read as its leading number, 0 when there is none): the sale price as a
// share of the regular one on a scale of ten, with one decimal ("37", "40" -> "9.3"), and the
// regular price minus the sale price with up to 13 significant digits ("3"). A regular price
// that reads as 0 has no share: its discount is the empty text, its saving still minus the
// sale price. Never fails.
struct DiscountTexts {
    Text discount;
    Text saving;
};
DiscountTexts WorkOutDiscount(const Text& sale, const Text& regular);

// The family's table: the data fields "编辑框1".."编辑框10", "编辑框60", "编辑框12".."编辑框59",
// "编辑框61" (keys "1".."60"); the steps the two title parts, the subtitle, the price prefix,
// the six QR addresses (all from "编辑框61"), the seven colours, each item's title, picture,
// link, ID, sale price ("售价k"), regular price ("原价k"), discount ("dazhek") and saving
// ("节省k"), then the link target and the hover overlay. What card k carries in the templates
// (templateItems: its 360 x 360 picture; its QR address is QrSample(k)) and the form's own
// sample items, other ones, come from the family's sample table (samples.json, which
// make_templates.py reads too).
ItemModuleTable Table(StoreEdition edition);

}  // namespace discount_zone

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterDiscountZoneWindows();

}  // namespace vornel
