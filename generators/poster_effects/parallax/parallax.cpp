/*
 * Describes the parallax poster as one binding with a single template and three picture layers.
 * Layer n, counted from 0, belongs to field 6 + n in the steps, the patches and the picks alike,
 * so these three places must change together. The frame appends the link and gap rules to the
 * steps.
 */
#include "generators/poster_effects/parallax/parallax.h"

namespace vornel::poster::parallax {

const PosterBinding& Binding() {
    static const PosterBinding binding = [] {
        PosterBinding b;
        b.family = "parallax";
        b.form = "ParallaxPoster";
        b.windowIds = {"ParallaxPosterPro", "ParallaxPosterTmall", "ParallaxPosterBasic"};
        b.templateFiles = {"templates/poster_effects/parallax/parallax_basic.html",
                           "templates/poster_effects/parallax/parallax_pro.html"};
        LiteralMap steps = {FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("578"), T(kStandardHeightField)},
                            FieldStep{T(kTemplateBackground), T(NumberedField(4))}, FieldStep{T("ljdz1"), T(NumberedField(5))}};
        // Layers 0, 1 and 2 read fields 6, 7 and 8. They come after the size steps, so a "1920" or
        // "578" in a seller's layer address stays as written.
        for (int layer = 0; layer < 3; ++layer) steps.push_back(FieldStep{T(kTemplateLayers[layer]), T(NumberedField(6 + layer))});
        b.templates = {PosterTemplate{"parallax", NumberedField(9), std::move(steps)}};
        b.gapLiteral = T("top:auto");
        b.zeroWord = T("top:0px");
        b.probes = {StandardSizeProbe(NumberedField(4))};
        b.createdWrites = {CreatedWrite{NumberedField(4), T(kOpeningBackground), kBackgroundKey}};
        b.patches = {{NumberedField(5), "text", kShopSample}};
        // Appends to the list assigned just above; an assignment after this loop would drop the
        // layer patches. The fields show the form addresses, while the steps search for the
        // template ones.
        for (int layer = 0; layer < 3; ++layer) b.patches.push_back({NumberedField(6 + layer), "text", kFormLayers[layer]});
        b.picks = {ImagePick("按钮4", "时钟2", NumberedField(4)), ItemLinkPick("按钮8", "时钟3", NumberedField(5)),
                   ImagePick("按钮9", "时钟4", NumberedField(6)), ImagePick("按钮10", "时钟5", NumberedField(7)),
                   ImagePick("按钮11", "时钟6", NumberedField(8))};
        b.saveFields = Boxes({1, 2, 4, 5, 6, 7, 8});
        // A copy of the save list, so it must follow it. Field 3 is in neither list.
        b.clearFields = b.saveFields;
        b.doubleClickFields = b.selectAllFields = Boxes({1, 2, 3, 4, 5, 6, 7, 8});
        b.saveStem = T("反向分层运动海报软件数据");
        b.samplePictures = samples::kAllPictures;
        b.tutorialPath = T("/thread-41-1-2.html");
        return b;
    }();
    return binding;
}

}  // namespace vornel::poster::parallax

namespace vornel {
void RegisterParallaxPosterWindows() { RegisterFamily(poster::PosterFamily(poster::parallax::Binding())); }
}  // namespace vornel
