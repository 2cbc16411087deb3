// The snowfall poster ("全屏下雪花"): a poster picture under a row of four transparent movies
// playing a falling effect, and a picture layer on top that links the module. Windows
// SnowPosterPro, ...Tmall and ...Basic on forms/SnowPoster.json.
//
// Fields: width "编辑框1" ("1920"), height "编辑框2" ("600"), poster "编辑框4" ("按钮4" /
// "时钟2", the size source), link "编辑框5" ("按钮8" / "时钟3"), the effect "组合框3"
// ("雪花样式：", items 0..6 of SnowStyleMap). Generation: "1920" <- width, "600" <- height,
// the poster, "ljdz1" <- link, the link rule, the gap rule on "top:auto" (zero word
// "top:0px"), then the effect's movie over the template's.
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/snowfall/sample_table.h"

namespace vornel::poster::snowfall {

inline constexpr const char* kBackground = samples::kBackground.address;
// The click layer's picture, which no step replaces.
inline constexpr const char* kClickPicture = samples::kClickPicture.address;
inline constexpr const char* kBackgroundKey = "poster_effects.snowfall.background";
inline constexpr const char* kStyleCombo = "组合框3";

const PosterBinding& Binding();

}  // namespace vornel::poster::snowfall

namespace vornel {
void RegisterSnowPosterWindows();
}  // namespace vornel
