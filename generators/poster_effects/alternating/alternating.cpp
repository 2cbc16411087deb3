#include "generators/poster_effects/alternating/alternating.h"

namespace vornel::poster::alternating {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "alternating";
        b.form = "AlternatingBackgroundPoster";
        b.windowIds = {"AlternatingBackgroundPosterPro", "AlternatingBackgroundPosterTmall", "AlternatingBackgroundPosterBasic"};
        b.templateFiles = {"templates/poster_effects/alternating/alternating_basic.html",
                           "templates/poster_effects/alternating/alternating_pro.html"};
        b.templates = {
            PosterTemplate{"alternating",
                           NumberedField(6),
                           {FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("650"), T(kStandardHeightField)},
                            FieldStep{T(kTemplatePoster), T(NumberedField(4))}, FieldStep{T(kTemplateBackground), T(NumberedField(7))},
                            FieldStep{T("链接"), T(NumberedField(5))}}}};
        b.gapLiteral = T("top:-0px");
        b.zeroWord = T("top:-0px");
        b.probes = {StandardSizeProbe(NumberedField(7))};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kOpeningPoster), kPosterKey},
                           CreatedWrite{NumberedField(7), T(kOpeningBackground), kBackgroundKey},
                           CreatedWrite{NumberedField(5), T(kShopSample), kShopKey}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ImagePick("按钮8", "时钟3", NumberedField(7)),
                   ItemLinkPick("按钮9", "时钟4", NumberedField(5))};
        b.saveFields = Boxes({1, 2, 4, 7, 5});
        b.clearFields = Boxes({1, 2, 4, 5, 7});
        b.doubleClickFields = b.selectAllFields = Boxes({1, 2, 3, 4, 5, 7});
        b.saveStem = T("背景交替软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-233-1-1.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::alternating

namespace vornel {
void RegisterAlternatingBackgroundPosterWindows() { RegisterFamily(poster::PosterFamily(poster::alternating::Binding())); }
}  // namespace vornel
