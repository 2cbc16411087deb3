#include "generators/poster_effects/door_effect/door_effect.h"

namespace vornel::poster::door_effect {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "door_effect";
        b.form = "DoorEffect";
        b.windowIds = {"DoorEffectPro", "DoorEffectTmall", "DoorEffectBasic"};
        b.templateFiles = {"templates/poster_effects/door_effect/code_basic.html",
                           "templates/poster_effects/door_effect/code_pro.html",
                           "templates/poster_effects/door_effect/picture_basic.html",
                           "templates/poster_effects/door_effect/picture_pro.html"};
        const GenerationStep width = FieldStep{T("1920"), T(kStandardWidthField)};
        const GenerationStep height = FieldStep{T("600"), T(kStandardHeightField)};
        const GenerationStep door = FieldStep{T(kDoor), T(NumberedField(4))};
        const GenerationStep opening = FieldStep{T("开门时间"), T(NumberedField(8))};
        const GenerationStep delay = FieldStep{T("触发时常"), T(NumberedField(9))};
        b.templates = {
            PosterTemplate{"picture", NumberedField(11), {width, height, door, FieldStep{T(kAfter), T(NumberedField(5))}, opening, delay}},
            PosterTemplate{"code", NumberedField(13), {width, height, door, opening, delay, FieldStep{T("kmhdm"), T(door::kCodeBox)}}},
        };
        b.templateCombo = door::kModeCombo;
        b.afterGap = {door::TriggerStep(), door::DirectionStep(), door::EasingStep()};
        b.gapLiteral = T("top:66px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(4))};
        b.codeProbes = {door::CodeProbe()};
        // The templates hold no link: the link rule retargets only the links the seller writes.
        b.inputLiterals = {LinkTargetTarget().fragment};
        b.countRows = {door::ModeRows(NumberedField(5))};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kDoor), kDoorKey}};
        b.patches = {{NumberedField(4), "text", kDoor}, {NumberedField(5), "text", kSecureAfter}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ImagePick("按钮5", "时钟3", NumberedField(5))};
        b.saveButton = "按钮8";
        b.saveFields = Boxes({1, 2, 4, 5, 8, 9, 10});
        b.clearFields = Boxes({1, 2, 3, 4, 5, 8, 9, 10});
        b.doubleClickFields = b.selectAllFields = Boxes({1, 2, 3, 4, 5, 8, 9, 10});
        b.saveStem = T("开门软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-58-1-1.html");
        return b;
    }();
    return binding;
}

GeneratorFamily Family() {
    GeneratorFamily family = PosterFamily(Binding());
    for (FamilyWindow& w : family.windows) {
        if (w.id != WindowId(Binding(), StoreEdition::Pro)) continue;
        w.profile = [made = w.profile] {
            auto profile = std::make_shared<GeneratorProfile>(*made);
            for (GeneratorMode& mode : profile->modes) mode.clearDeletesImagePickFile = false;
            return profile;
        };
    }
    return family;
}

}  // namespace vornel::poster::door_effect

namespace vornel {
void RegisterDoorEffectWindows() { RegisterFamily(poster::door_effect::Family()); }
}  // namespace vornel
