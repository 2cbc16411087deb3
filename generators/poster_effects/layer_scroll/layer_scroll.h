// The background-layer scroll poster ("背景层滚动"): a tiled picture that a marquee moves
// sideways without end over a fixed background, with an empty content box on top, in a
// one-panel Tabs widget. Windows LayerScrollPosterPro, ...Tmall and ...Basic on
// forms/LayerScrollPoster.json; the Tmall window takes the professional template, the basic
// one moves its scrolling layer to "left:-725px".
//
// Fields: background "编辑框4" ("按钮4" / "时钟2", the size source), scrolling picture "编辑框5"
// ("按钮8" / "时钟3"), the content box's top "编辑框6" and left "编辑框7", the speed "编辑框8",
// the direction "组合框3". No item pick.
// Generation: "950" <- width, "150" <- height, the two sample pictures <- their fields,
// "160" <- top, the content box's "left:5px" <- left, "滚动速度" <- speed, the direction
// ("左" -> "left" / "right"), then the link rule and the gap rule on "top:0px".
//
// The left distance replaces only the content box's "left:5px;z-index:26": a step that
// rewrote every digit 5 would also rewrite the widget's class, both layer offsets, a z-index,
// the inserted sizes and the picture addresses for any value but 5.
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/layer_scroll/sample_table.h"

namespace vornel::poster::layer_scroll {

// The template's sample pictures (the family's sample table, as make_templates.py writes
// them); also the fields' texts.
inline constexpr const char* kBackground = samples::kBackground.address;
inline constexpr const char* kStrip = samples::kStrip.address;
// The sample key of the opening write of the background.
inline constexpr const char* kBackgroundKey = "poster_effects.layer_scroll.background";

// "往左移" -> "left", "往右移" -> "right" (label "滚动方向：").
const OptionMap& DirectionMap();

const PosterBinding& Binding();

}  // namespace vornel::poster::layer_scroll

namespace vornel {
void RegisterLayerScrollPosterWindows();
}  // namespace vornel
