// The alternating-background poster ("背景交替全屏海报代码生成"): a linked poster picture over
// a fixed background that stays still while the page scrolls. Windows
// AlternatingBackgroundPosterPro, ...Tmall and ...Basic on forms/AlternatingBackgroundPoster.json.
//
// Fields: poster "编辑框4" (picked by "按钮4" / "时钟2"), background "编辑框7" ("按钮8" /
// "时钟3", the size source), link "编辑框5" (the item collector, "按钮9" / "时钟4"). Opening
// writes a poster, a background and the link of our own, different from the template's.
// Generation: "1920" <- width, "650" <- height, the template's poster and background
// <- their fields, "链接" <- the link, then the link rule and the gap rule on "top:-0px"
// (which "默认" keeps).
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/alternating/sample_table.h"

namespace vornel::poster::alternating {

// The template's literals (the family's sample table, as make_posters.py writes them).
inline constexpr const char* kTemplateBackground = samples::kTemplateBackground.address;
inline constexpr const char* kTemplatePoster = samples::kTemplatePoster.address;
// What a new window starts with.
inline constexpr const char* kOpeningPoster = samples::kOpeningPoster.address;
inline constexpr const char* kOpeningBackground = samples::kOpeningBackground.address;
// The sample keys of the opening writes.
inline constexpr const char* kPosterKey = "poster_effects.alternating.poster";
inline constexpr const char* kBackgroundKey = "poster_effects.alternating.background";
inline constexpr const char* kShopKey = "poster_effects.alternating.shop";

const PosterBinding& Binding();

}  // namespace vornel::poster::alternating

namespace vornel {
void RegisterAlternatingBackgroundPosterWindows();
}  // namespace vornel
