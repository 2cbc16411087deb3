// The meteor-fall poster ("陨石坠落全屏海报"): a background with a tiled picture falling
// obliquely across it (a marquee in a rotated layer) under one link. Windows MeteorPosterPro,
// ...Tmall and ...Basic on forms/MeteorPoster.json.
//
// Fields: background "编辑框4" ("按钮4" / "时钟2", the size source), falling picture "编辑框7"
// ("按钮8" / "时钟3"), link "编辑框5" ("按钮9" / "时钟4"), speed "编辑框8" ("35"), angle
// "编辑框9" ("40"). Generation: "1920" <- width, "625" <- height, the two template pictures,
// "链接地址" <- link, the marquee's scrollamount <- speed, "40deg" <- angle + "deg", the link
// rule, the gap rule on "top:auto" (zero word "top:0px").
//
// The speed goes into `scrollamount="35"` alone: a bare "35" would also rewrite the fall
// layer's fixed height "3520px" (speed 20 would leave a 2020 px layer that no longer covers
// the module) and any "35" inside the addresses. At speed 35 the code is the same.
#pragma once

#include "generators/poster_effects/poster_frame.h"
#include "generators/poster_effects/meteor/sample_table.h"

namespace vornel::poster::meteor {

inline constexpr const char* kTemplateBackground = samples::kTemplateBackground.address;
inline constexpr const char* kTemplateFalling = samples::kTemplateFalling.address;
// The falling picture's field shows the template's with the secure scheme.
inline constexpr const char* kFormFalling = samples::kFormFalling.address;
inline constexpr const char* kOpeningBackground = samples::kOpeningBackground.address;
inline constexpr const char* kBackgroundKey = "poster_effects.meteor.background";

const PosterBinding& Binding();

}  // namespace vornel::poster::meteor

namespace vornel {
void RegisterMeteorPosterWindows();
}  // namespace vornel
