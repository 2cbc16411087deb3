// The door poster ("左右上开门特效"): a door picture in two halves with an upper picture over
// its middle; a hover or a click opens the halves (sideways or upwards) and moves the upper
// picture away, uncovering an after-picture or the seller's own code. Windows DoorPosterPro,
// ...Tmall and ...Basic on forms/DoorPoster.json; the Tmall window takes the professional
// templates, the basic one has its inner wrapper at "left:-1060px".
//
// Two modes by "图片选择：" (组合框6): the picture template "编辑框11" with the after-picture
// "编辑框9" (shown), or the code template "编辑框13" with the code box "编辑框10" (shown).
// Fields: door "编辑框4" ("按钮4" / "时钟2"), upper picture "编辑框5" ("按钮8" / "时钟3", measured
// into its width "编辑框6" and height "编辑框7"), opening time "编辑框8", trigger delay
// "编辑框12", after-picture "编辑框9" ("按钮9" / "时钟4", the size source).
// Generation: "1920", "860", the door and upper samples, "780", "372", "开门时间", "触发时常",
// "计算开门" (the opening time's number + 1.5) and the mode's own step (the after-picture
// sample, or "kmhdm" <- the code); the link rule, the gap rule on "top:0px", then easing,
// opening and trigger.
//
// The upper picture's probe yields to later writes: a Load or a Clear writes the upper
// picture's size right after its address, and those values stay.
#pragma once

#include "generators/poster_effects/door_poster/door_options.h"
#include "generators/poster_effects/door_poster/sample_table.h"

namespace vornel::poster::door_poster {

// The templates' samples (the family's sample table, as make_templates.py writes them); also
// the fields' texts.
inline constexpr const char* kDoor = samples::kDoor.address;
inline constexpr const char* kUpper = samples::kUpper.address;
inline constexpr const char* kAfter = samples::kAfter.address;
// The sample key of the opening write of the after-picture.
inline constexpr const char* kAfterKey = "poster_effects.door_poster.after";

const PosterBinding& Binding();
// The upper picture's probe: "编辑框5" into "编辑框6" / "编辑框7", yielding to later writes.
ImageSizeProbe UpperProbe();
// The three windows on the frame (the upper picture's probe is one of the binding's probes).
GeneratorFamily Family();

}  // namespace vornel::poster::door_poster

namespace vornel {
void RegisterDoorPosterWindows();
}  // namespace vornel
