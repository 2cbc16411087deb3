/*
 * Describes the meteor poster as one binding with a single template. Plain steps insert the sizes,
 * pictures and link, and two computed steps rebuild the speed and angle together with the text
 * around them. The frame appends the link and gap rules to these steps.
 */
#include "generators/poster_effects/meteor/meteor.h"

namespace vornel::poster::meteor {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "meteor";
        b.form = "MeteorPoster";
        b.windowIds = {"MeteorPosterPro", "MeteorPosterTmall", "MeteorPosterBasic"};
        b.templateFiles = {"templates/poster_effects/meteor/meteor_basic.html",
                           "templates/poster_effects/meteor/meteor_pro.html"};
        // Both names are captured by value below, because the computed steps outlive these locals.
        const Text speed = T(NumberedField(8));
        const Text angle = T(NumberedField(9));
        // The pictures are searched by their template addresses, not by the ones the form shows. A
        // speed of 20 gives scrollamount="20", and an angle of 55 gives "55deg"; the angle field
        // holds the bare number, as the unit is added here.
        b.templates = {PosterTemplate{
            "meteor",
            NumberedField(6),
            {FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("625"), T(kStandardHeightField)},
             FieldStep{T(kTemplateBackground), T(NumberedField(4))}, FieldStep{T(kTemplateFalling), T(NumberedField(7))},
             FieldStep{T("链接地址"), T(NumberedField(5))},
             ComputedStep{T("scrollamount=\"35\""),
                          [speed](const FormValues& f) { return T("scrollamount=\"") + f.field(speed) + T("\""); },
                          {speed}},
             ComputedStep{T("40deg"), [angle](const FormValues& f) { return f.field(angle) + T("deg"); }, {angle}}}}};
        // Unlike in the flip poster, the gap literal and the zero word differ, so the literal must
        // match the template's "top:auto".
        b.gapLiteral = T("top:auto");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(4))};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kOpeningBackground), kBackgroundKey}};
        b.patches = {{NumberedField(7), "text", kFormFalling}, {NumberedField(5), "text", kShopSample}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ImagePick("按钮8", "时钟3", NumberedField(7)),
                   ItemLinkPick("按钮9", "时钟4", NumberedField(5))};
        // The order sets the keys: field 7 is saved under "4" and field 5 under "5", so sorting
        // this list would swap them.
        b.saveFields = Boxes({1, 2, 4, 7, 5, 8, 9});
        b.clearFields = Boxes({1, 2, 3, 4, 5, 7, 8, 9});
        b.doubleClickFields = b.selectAllFields = b.clearFields;
        b.saveStem = T("陨石坠落软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-39-1-2.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::meteor

namespace vornel {
void RegisterMeteorPosterWindows() { RegisterFamily(poster::PosterFamily(poster::meteor::Binding())); }
}  // namespace vornel
