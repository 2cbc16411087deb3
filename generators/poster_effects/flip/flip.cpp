/*
 * Describes the poster flip as one binding with a single template and no mode combo, so
 * PosterProfile uses its one step list directly. The steps put the sizes, the two pictures and the
 * link into the template, and the frame adds the link and gap rules after them.
 */
#include "generators/poster_effects/flip/flip.h"

namespace vornel::poster::flip {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "flip";
        b.form = "FlipPoster";
        b.windowIds = {"FlipPosterPro", "FlipPosterTmall", "FlipPosterBasic"};
        b.templateFiles = {"templates/poster_effects/flip/flip_basic.html",
                           "templates/poster_effects/flip/flip_pro.html"};
        // The search texts are the template's own addresses. The normal picture's field opens with
        // kOpeningNormal instead, so the two constants must not be swapped: a search text that is
        // not in the template replaces nothing.
        b.templates = {
            PosterTemplate{"flip",
                           NumberedField(9),
                           {FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("600"), T(kStandardHeightField)},
                            FieldStep{T(kTemplateNormal), T(NumberedField(4))}, FieldStep{T(kTemplateFlip), T(NumberedField(5))},
                            FieldStep{T("ljdz1"), T(NumberedField(6))}}}};
        b.gapLiteral = T("top:0px");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(4))};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kOpeningNormal), kNormalKey}};
        b.patches = {{NumberedField(5), "text", kTemplateFlip}, {NumberedField(6), "text", kShopSample}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ImagePick("按钮8", "时钟3", NumberedField(5)),
                   ItemLinkPick("按钮9", "时钟4", NumberedField(6))};
        // Keys follow the position, so field 4 is saved under "3". Field 3 is cleared but not
        // saved.
        b.saveFields = Boxes({1, 2, 4, 5, 6});
        b.clearFields = Boxes({1, 2, 3, 4, 5, 6});
        // Copies the Clear list, so it has to come after that list is filled.
        b.doubleClickFields = b.selectAllFields = b.clearFields;
        b.saveStem = T("海报翻转软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-42-1-1.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::flip

namespace vornel {
void RegisterFlipPosterWindows() { RegisterFamily(poster::PosterFamily(poster::flip::Binding())); }
}  // namespace vornel
