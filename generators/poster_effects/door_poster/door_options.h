// What the two door families share (the door poster and the door effect): the options of
// their combos "触发方式：" (组合框3), "开门方式：" (组合框4) and "开门动画：" (组合框5), the
// mode combo "图片选择：" (组合框6: item 0 the picture mode, item 1 the code mode, each
// showing its own field) and the probe of the code box "编辑框10", which cuts the first
// picture address of the seller's code into the hidden "编辑框14" and measures it into the
// module size (off the UI thread, like every probe).
#pragma once

#include <string>

#include "generators/poster_effects/poster_frame.h"

namespace vornel::poster::door {

inline constexpr const char* kTriggerCombo = "组合框3";
inline constexpr const char* kOpeningCombo = "组合框4";
inline constexpr const char* kEasingCombo = "组合框5";
inline constexpr const char* kModeCombo = "组合框6";
inline constexpr const char* kCodeBox = "编辑框10";
inline constexpr const char* kCodeAddressBox = "编辑框14";
inline constexpr int kPictureMode = 0;
inline constexpr int kCodeMode = 1;

// "经过触发" writes "mouse" over every "click", "点击触发" (the start item) keeps it.
const OptionMap& DoorTriggerMap();
// "向上拉开" writes "scrolly" over every "scrollx", "左右拉开" (the start item) keeps it.
const OptionMap& DoorDirectionMap();

GenerationStep TriggerStep();    // on "click"
GenerationStep DirectionStep();  // on "scrollx"
GenerationStep EasingStep();     // the engine's easing map on "easeOutStrong"

// The mode combo: item 0 shows `pictureField` and hides the code box, item 1 the other way.
CountRows ModeRows(const std::string& pictureField);
// The code box's probe into the module size and the picture box.
CodeImageProbe CodeProbe();

}  // namespace vornel::poster::door
