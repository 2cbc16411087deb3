/*
 * Describes the snowfall poster as a data table and registers its three windows from it; the steps
 * are listed here but carried out by the shared poster code. The table is filled on the first call
 * of Binding and shared by reference from then on. RegisterSnowPosterWindows makes that first use
 * by wrapping it in a PosterFamily.
 */
#include "generators/poster_effects/snowfall/snowfall.h"

namespace vornel::poster::snowfall {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "snowfall";
        b.form = "SnowPoster";
        b.windowIds = {"SnowPosterPro", "SnowPosterTmall", "SnowPosterBasic"};
        b.templateFiles = {"templates/poster_effects/snowfall/snowfall_basic.html",
                           "templates/poster_effects/snowfall/snowfall_pro.html"};
        // Box 4 is named here and again by the probe, the created write, its pick and the saved
        // and cleared lists, so renumbering it means changing them all.
        b.templates = {
            PosterTemplate{"snowfall",
                           NumberedField(9),
                           {FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("600"), T(kStandardHeightField)},
                            FieldStep{T(kBackground), T(NumberedField(4))}, FieldStep{T("ljdz1"), T(NumberedField(5))}}}};
        b.gapLiteral = T("top:auto");
        b.zeroWord = T("top:0px");
        b.afterGap = {OptionStep{T(kStyleCombo), SnowStyleMap(), SnowStyleTarget()}};
        b.probes = {StandardSizeProbe(NumberedField(4))};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kBackground), kBackgroundKey}};
        b.patches = {{NumberedField(5), "text", kShopSample}};
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ItemLinkPick("按钮8", "时钟3", NumberedField(5))};
        b.saveFields = Boxes({1, 2, 4, 5});
        b.clearFields = Boxes({1, 2, 3, 4, 5});
        // Takes clearFields as it stands at this point, so it has to stay below the line that
        // fills it.
        b.doubleClickFields = b.selectAllFields = b.clearFields;
        b.saveStem = T("全屏下雪软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-44-1-1.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::snowfall

namespace vornel {
void RegisterSnowPosterWindows() { RegisterFamily(poster::PosterFamily(poster::snowfall::Binding())); }
}  // namespace vornel
