#include "generators/poster_effects/door_poster/door_options.h"

namespace vornel::poster::door {

const OptionMap& DoorTriggerMap() {
    static const OptionMap map{T("触发方式："), {T("经过触发"), T("点击触发")}, {T("mouse"), T("click")}, 1};
    return map;
}

const OptionMap& DoorDirectionMap() {
    static const OptionMap map{T("开门方式："), {T("向上拉开"), T("左右拉开")}, {T("scrolly"), T("scrollx")}, 1};
    return map;
}

GenerationStep TriggerStep() {
    return OptionStep{T(kTriggerCombo), DoorTriggerMap(), OptionTarget::Placeholder(T("click"))};
}

GenerationStep DirectionStep() {
    return OptionStep{T(kOpeningCombo), DoorDirectionMap(), OptionTarget::Placeholder(T("scrollx"))};
}

GenerationStep EasingStep() {
    return OptionStep{T(kEasingCombo), EasingMap(3, false, T("开门动画：")), OptionTarget::Placeholder(T("easeOutStrong"))};
}

CountRows ModeRows(const std::string& pictureField) {
    CountRows rows;
    rows.combo = kModeCombo;
    rows.sets = {{pictureField}, {kCodeBox}};
    return rows;
}

CodeImageProbe CodeProbe() {
    return CodeImageProbe{kCodeBox, kCodeAddressBox, kStandardWidthField, kStandardHeightField, kStandardPictureBox};
}

}  // namespace vornel::poster::door
