// The light-switch tiles: six linked pictures, three to a row, each under a dark layer of 40 %
// opacity; a "Popup" widget over every tile, triggered by its dark layer, shows the same picture
// at full opacity with the tile's link, so the tile pointed at lights up among the dimmed others.
// Two windows (professional, Tmall) share one form (forms/LightSwitchTiles.json) and run on the
// generator engine alone, from the family's table: each tile's picture is picked through the
// image picker, its link from the edition's item collector (the record's link line).
#pragma once

#include <string>
#include <vector>

#include "engine/item_module.h"

namespace vornel {
namespace light_switch {

inline constexpr int kTiles = 6;
inline constexpr const char* kColorField = "编辑框1";  // "关灯颜色："
inline constexpr const char* kLinkCombo = "组合框1";

inline constexpr const char* kProWindow = "LightSwitchTilesPro";
inline constexpr const char* kTmallWindow = "LightSwitchTilesTmall";

// Tile k (1..6): its picture box "编辑框<3 + 2k>" and link box "编辑框<4 + 2k>".
std::string PictureField(int tile);
std::string LinkField(int tile);

// Tile k's sample picture, from the family's sample table (samples.json, which
// make_templates.py reads too): the same text in the template (twice), in its picture box as
// the window opens and in the steps; and the shop address every link box opens with.
std::vector<Text> TemplatePictures();
Text SampleShopAddress();

// The family's table: the 13 saved fields in key order, the colour, then each tile's picture
// and link; the steps the colour, each tile's picture and "ljdz<k>", then the link target.
ItemModuleTable Table(StoreEdition edition);

}  // namespace light_switch

// Registers the two windows, replacing the gallery's stand-ins.
void RegisterLightSwitchTilesWindows();

}  // namespace vornel
