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

namespace vornel::poster::parallax {

// The template holds its pictures with the plain scheme; the fields show the layers with the
// secure one, and opening writes another background.
inline constexpr const char* kTemplateBackground = "http://img.alicdn.com/imgextra/i5/vornel/parallax-scene.jpg";
inline constexpr const char* kTemplateLayers[3] = {"http://img.alicdn.com/imgextra/i5/vornel/parallax-lower.png",
                                                   "http://img.alicdn.com/imgextra/i5/vornel/parallax-middle.png",
                                                   "http://img.alicdn.com/imgextra/i5/vornel/parallax-upper.png"};
inline constexpr const char* kFormLayers[3] = {"https://img.alicdn.com/imgextra/i5/vornel/parallax-lower.png",
                                               "https://img.alicdn.com/imgextra/i5/vornel/parallax-middle.png",
                                               "https://img.alicdn.com/imgextra/i5/vornel/parallax-upper.png"};
inline constexpr const char* kOpeningBackground = "https://img.alicdn.com/imgextra/i5/vornel/parallax-hills.jpg";
inline constexpr const char* kBackgroundKey = "poster_effects.parallax.background";

const PosterBinding& Binding();

}  // namespace vornel::poster::parallax

namespace vornel {
void RegisterParallaxPosterWindows();
}  // namespace vornel
