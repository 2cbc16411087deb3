/*
 * Describes the door poster as data: one binding, built once, which PosterFamily turns into the
 * three windows. Both modes share the common replacement steps and differ in one last step, the
 * after-picture or the seller's code. The size fields that the probes fill are the same ones the
 * steps read, so a measured size reaches the generated code through the form.
 * RegisterDoorPosterWindows has to run before one of the windows is loaded.
 */
#include "generators/poster_effects/door_poster/door_poster.h"

namespace vornel::poster::door_poster {

// Fields 6 and 7, which receive the measured size, are the ones the "780" and "372" steps below
// read.
ImageSizeProbe UpperProbe() { return ImageSizeProbe{NumberedField(5), NumberedField(6), NumberedField(7), "", false, true}; }

const PosterBinding& Binding() {
    // The static is built on the first call and stays at one address, which the profile closures
    // made by PosterFamily rely on.
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "door_poster";
        b.form = "DoorPoster";
        b.windowIds = {"DoorPosterPro", "DoorPosterTmall", "DoorPosterBasic"};
        b.templateFiles = {"templates/poster_effects/door_poster/code_basic.html",
                           "templates/poster_effects/door_poster/code_pro.html",
                           "templates/poster_effects/door_poster/picture_basic.html",
                           "templates/poster_effects/door_poster/picture_pro.html"};
        // Captured by value in the computed step below, because the step outlives this local.
        const Text opening = T(NumberedField(8));
        const LiteralMap common = {
            FieldStep{T("1920"), T(kStandardWidthField)},
            FieldStep{T("860"), T(kStandardHeightField)},
            FieldStep{T(kDoor), T(NumberedField(4))},
            FieldStep{T(kUpper), T(NumberedField(5))},
            FieldStep{T("780"), T(NumberedField(6))},
            FieldStep{T("372"), T(NumberedField(7))},
            FieldStep{T("开门时间"), opening},
            FieldStep{T("触发时常"), T(NumberedField(12))},
            // The upper picture moves 1.5 s longer than the door.
            ComputedStep{T("计算开门"),
                         [opening](const FormValues& f) { return ValueToText(TextToNumber(f.field(opening)) + 1.5); },
                         {opening}},
        };
        // Each mode's own step goes after the common ones. Steps run in order over the same text,
        // so a "1920" or "860" inside the seller's code is not taken for a size.
        LiteralMap picture = common, code = common;
        picture.push_back(FieldStep{T(kAfter), T(NumberedField(9))});
        code.push_back(FieldStep{T("kmhdm"), T(door::kCodeBox)});
        // The order matches the items of the mode combo: 0 is the picture, 1 the code.
        b.templates = {PosterTemplate{"picture", NumberedField(11), picture}, PosterTemplate{"code", NumberedField(13), code}};
        b.templateCombo = door::kModeCombo;
        // These run after the gap rule, in this order.
        b.afterGap = {door::EasingStep(), door::DirectionStep(), door::TriggerStep()};
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(9)), UpperProbe()};
        b.codeProbes = {door::CodeProbe()};
        // The templates hold no link: the link rule retargets only the links the seller writes.
        b.inputLiterals = {LinkTargetTarget().fragment};
        b.countRows = {door::ModeRows(NumberedField(9))};
        b.createdWrites = {CreatedWrite{NumberedField(9), T(kAfter), kAfterKey}};
        b.patches = {{NumberedField(4), "text", kDoor}, {NumberedField(5), "text", kUpper}, {NumberedField(9), "text", kAfter}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ImagePick("按钮8", "时钟3", NumberedField(5)),
                   ImagePick("按钮9", "时钟4", NumberedField(9))};
        // The position decides the save key: field 12 is saved under "8", fields 9 and 10 under
        // "9" and "10". Moving an entry changes the keys.
        b.saveFields = Boxes({1, 2, 4, 5, 6, 7, 8, 12, 9, 10});
        b.clearFields = Boxes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
        b.doubleClickFields = b.selectAllFields = Boxes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
        b.saveStem = T("左右上开门软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-47-1-1.html");
        return b;
    }();
    return binding;
}

GeneratorFamily Family() { return PosterFamily(Binding()); }

}  // namespace vornel::poster::door_poster

namespace vornel {
void RegisterDoorPosterWindows() { RegisterFamily(poster::door_poster::Family()); }
}  // namespace vornel
