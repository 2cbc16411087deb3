// The poster flip ("全屏海报翻转"): a linked picture that a Popup widget of the shop pages
// covers with a second picture of the same size and link. Windows FlipPosterPro, ...Tmall and
// ...Basic on forms/FlipPoster.json.
//
// Fields: width "编辑框1" ("1920"), height "编辑框2" ("600"), normal picture "编辑框4"
// ("按钮4" / "时钟2", the size source), flip picture "编辑框5" ("按钮8" / "时钟3"), link
// "编辑框6" ("按钮9" / "时钟4"). Generation: "1920", "600", the two pictures, "ljdz1" (both
// links), the link rule, the gap rule on "top:0px" (which "默认" keeps).
//
// The templates have a line break before every start tag but the first and none at the end:
// LF in the professional (and Tmall) template, CRLF in the basic one, whose popup class is
// its own.
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/flip/sample_table.h"

namespace vornel::poster::flip {

inline constexpr const char* kTemplateNormal = samples::kTemplateNormal.address;
inline constexpr const char* kTemplateFlip = samples::kTemplateFlip.address;
inline constexpr const char* kOpeningNormal = samples::kOpeningNormal.address;
inline constexpr const char* kNormalKey = "poster_effects.flip.normal";

const PosterBinding& Binding();

}  // namespace vornel::poster::flip

namespace vornel {
void RegisterFlipPosterWindows();
}  // namespace vornel
