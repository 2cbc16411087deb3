// The door effect ("开门特效"): a door picture in two halves that a hover or a click opens
// (sideways or upwards), uncovering an after-picture or the seller's own code. Windows
// DoorEffectPro, ...Tmall and ...Basic on forms/DoorEffect.json; the Tmall window takes the
// professional templates, the basic one has its inner wrapper at "left:-1060px".
//
// Two modes by "图片选择：" (组合框6): the picture template "编辑框11" with the after-picture
// "编辑框5" (shown), or the code template "编辑框13" with the code box "编辑框10" (shown).
// Fields: door "编辑框4" ("按钮4" / "时钟2", the size source), after-picture "编辑框5"
// ("按钮5" / "时钟3"), opening time "编辑框8", trigger delay "编辑框9". Save is "按钮8".
// Generation: "1920", "600", the door sample, then the after-picture sample (picture mode),
// "开门时间", "触发时常" and "kmhdm" <- the code (code mode); the link rule, the gap rule on
// "top:66px" (which "默认" makes "top:0px"), then trigger, opening and easing.
// The professional window's Clear leaves the image pick file; the other two delete it.
#pragma once

#include "generators/poster_effects/door_poster/door_options.h"
#include "generators/poster_effects/door_effect/sample_table.h"

namespace vornel::poster::door_effect {

// The templates' samples (the family's sample table, as make_templates.py writes them). The
// after-picture's field starts with the secure-scheme address of the same picture.
inline constexpr const char* kDoor = samples::kDoor.address;
inline constexpr const char* kAfter = samples::kAfter.address;
inline constexpr const char* kSecureAfter = samples::kSecureAfter.address;
// The sample key of the opening write of the door.
inline constexpr const char* kDoorKey = "poster_effects.door_effect.door";

const PosterBinding& Binding();
// The three windows: the frame's, the professional Clear keeping the image pick file.
GeneratorFamily Family();

}  // namespace vornel::poster::door_effect

namespace vornel {
void RegisterDoorEffectWindows();
}  // namespace vornel
