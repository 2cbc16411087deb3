// The parallax poster ("反向/分层运动海报"): three picture layers over a background shift
// sideways at rates 0.5, 1 and 1.5 while the pointer moves across 191 trigger strips (three
// nested Carousel widgets of the shop pages). Windows ParallaxPosterPro, ...Tmall and ...Basic
// on forms/ParallaxPoster.json.
//
// Fields: width "编辑框1" ("1920"), height "编辑框2" ("578"), background "编辑框4" ("按钮4" /
// "时钟2", the size source), link "编辑框5" ("按钮8" / "时钟3"), the lower, middle and upper
// layers "编辑框6".."编辑框8" ("按钮9".."按钮11" / "时钟4".."时钟6"). Generation: "1920",
// "578", the background, "ljdz1", the three layers, the link rule, the gap rule on
// "top:auto" (zero word "top:0px").
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/parallax/sample_table.h"

namespace vornel::poster::parallax {

// The template holds its pictures with the plain scheme; the fields show the layers with the
// secure one, and opening writes another background.
inline constexpr const char* kTemplateBackground = samples::kTemplateBackground.address;
inline constexpr const char* kTemplateLayers[3] = {samples::kTemplateLayers[0].address,
                                                   samples::kTemplateLayers[1].address,
                                                   samples::kTemplateLayers[2].address};
inline constexpr const char* kFormLayers[3] = {samples::kFormLayers[0].address, samples::kFormLayers[1].address,
                                               samples::kFormLayers[2].address};
inline constexpr const char* kOpeningBackground = samples::kOpeningBackground.address;
inline constexpr const char* kBackgroundKey = "poster_effects.parallax.background";

const PosterBinding& Binding();

}  // namespace vornel::poster::parallax

namespace vornel {
void RegisterParallaxPosterWindows();
}  // namespace vornel
