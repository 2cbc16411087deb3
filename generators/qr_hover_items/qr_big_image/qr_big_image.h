// The large-image items with a QR pop-up: a title bar over two items side by side, each a large
// picture linking to its item page; pointing at a picture pops up, centred on it, the item's
// title on a translucent bar and the shop's QR picture; under the picture a price bar shows the
// sale price, the struck-through regular price and a buy icon. Two windows (professional,
// Tmall) share one form (forms/QrBigImage.json) and run on the generator engine alone, from the
// family's table.
#pragma once

#include <vector>

#include "engine/item_module.h"

namespace vornel {
namespace qr_big_image {

inline constexpr int kItems = 2;
inline constexpr const char* kTitleBarField = "编辑框2";  // "标题背景图："
inline constexpr const char* kBuyIconField = "编辑框3";   // "购买图标图："
inline constexpr const char* kTitleColorField = "编辑框25"; // "模块标题背景色："
inline constexpr const char* kQrField = "编辑框30";       // "二维码图片："
inline constexpr const char* kLinkCombo = "组合框1";

inline constexpr const char* kProWindow = "QrBigImagePro";
inline constexpr const char* kTmallWindow = "QrBigImageTmall";

// The module's pictures in the template, which the form's "标题背景图：" and "购买图标图："
// hold as they open, and item k's QR picture in the template (raw "&" in the query), from the
// family's sample table (samples.json, which make_templates.py reads too).
Text TitleBarSample();
Text BuyIconSample();
std::vector<Text> TemplateQrPictures();  // item 1 first

// The family's table: the 25 saved fields in key order "1".."25", the module's five, the eight
// colours, then the two item rows; the steps of the edition (its sample pictures: 460 x 460
// professional, 480 x 480 Tmall, in templateItems), then the link target.
ItemModuleTable Table(StoreEdition edition);

}  // namespace qr_big_image

// Registers the two windows, replacing the gallery's stand-ins.
void RegisterQrBigImageWindows();

}  // namespace vornel
