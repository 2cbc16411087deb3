#include "generators/poster_effects/door_poster/door_poster.h"

namespace vornel::poster::door_poster {

ImageSizeProbe UpperProbe() { return ImageSizeProbe{Box(5), Box(6), Box(7), "", false, true}; }

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "door_poster";
        b.form = "DoorPoster";
        b.windowIds = {"DoorPosterPro", "DoorPosterTmall", "DoorPosterBasic"};
        b.templateFiles = {"templates/poster_effects/door_poster/code_basic.html",
                           "templates/poster_effects/door_poster/code_pro.html",
                           "templates/poster_effects/door_poster/picture_basic.html",
                           "templates/poster_effects/door_poster/picture_pro.html"};
        const Text opening = T(Box(8));
        const LiteralMap common = {
            FieldStep{T("1920"), T(kStandardWidthField)},
            FieldStep{T("860"), T(kStandardHeightField)},
            FieldStep{T(kDoor), T(Box(4))},
            FieldStep{T(kUpper), T(Box(5))},
            FieldStep{T("780"), T(Box(6))},
            FieldStep{T("372"), T(Box(7))},
            FieldStep{T("开门时间"), opening},
            FieldStep{T("触发时常"), T(Box(12))},
            // The upper picture moves 1.5 s longer than the door.
            ComputedStep{T("计算开门"),
                         [opening](const FormValues& f) { return ValueToText(TextToNumber(f.field(opening)) + 1.5); },
                         {opening}},
        };
        LiteralMap picture = common, code = common;
        picture.push_back(FieldStep{T(kAfter), T(Box(9))});
        code.push_back(FieldStep{T("kmhdm"), T(door::kCodeBox)});
        b.templates = {PosterTemplate{"picture", Box(11), picture}, PosterTemplate{"code", Box(13), code}};
        b.templateCombo = door::kModeCombo;
        b.afterGap = {door::EasingStep(), door::DirectionStep(), door::TriggerStep()};
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(Box(9)), UpperProbe()};
        b.codeProbes = {door::CodeProbe()};
        // The templates hold no link: the link rule retargets only the links the seller writes.
        b.inputLiterals = {LinkTargetTarget().fragment};
        b.countRows = {door::ModeRows(Box(9))};
        b.createdWrites = {CreatedWrite{Box(9), T(kAfter), kAfterKey}};
        b.patches = {{Box(4), "text", kDoor}, {Box(5), "text", kUpper}, {Box(9), "text", kAfter}};
        b.picks = {ImagePick("按钮4", "时钟2", Box(4)), ImagePick("按钮8", "时钟3", Box(5)),
                   ImagePick("按钮9", "时钟4", Box(9))};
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
