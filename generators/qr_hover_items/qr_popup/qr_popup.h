// The item list with a pop-up QR code: a title bar over one row of three item cards (picture,
// title, price with its prefix, sales); pointing at a picture pops up a layer of its size with
// the hover overlay as background and the shop's QR picture in its lower left corner, the
// whole layer a link to the item. Three windows (professional, Tmall, basic) share one form
// (forms/QrPopupItems.json) and run on the generator engine alone, from the family's table.
#pragma once

#include <vector>

#include "engine/item_module.h"

namespace vornel {
namespace qr_popup {

inline constexpr int kItems = 3;
inline constexpr int kDataFields = 29;          // "编辑框1".."编辑框29", saved as keys "1".."29"
inline constexpr const char* kQrField = "编辑框3";   // "二维码图片："
inline constexpr const char* kLinkCombo = "组合框1";  // "链接方式："
inline constexpr const char* kOverlayCombo = "组合框2"; // "宝贝划过动画："

// The window identifiers, written whole.
inline constexpr const char* kProWindow = "QrPopupItemsPro";
inline constexpr const char* kTmallWindow = "QrPopupItemsTmall";
inline constexpr const char* kBasicWindow = "QrPopupItemsBasic";

// Item k's QR picture in the template of every edition, from the family's sample table
// (samples.json, which make_templates.py reads too): the ID of the item again, ampersands as
// "&amp;".
std::vector<Text> TemplateQrPictures();  // item 1 first

// The family's table: the steps title, price prefix, the QR picture over the three sample QR
// pictures, the eight colours, each item's title, picture, link, ID, price and sales, then the
// link target and the hover overlay. What item k carries in the template (templateItems: its
// 360 x 360 picture), the form's own sample items and QR picture, other ones, come from the
// same sample table.
ItemModuleTable Table(StoreEdition edition);

}  // namespace qr_popup

// Registers the three windows, replacing the gallery's stand-ins.
void RegisterQrPopupItemsWindows();

}  // namespace vornel
