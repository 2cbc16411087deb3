// The masked promotion on the generator engine: everything the three windows do is the
// engine's, from the table. Each step runs over the whole text, so a module title holding
// "新品" takes the hot-word text, and a title colour typed (or picked) as "#000000" ends as the
// price bars' background. The sales fields are picked, saved and loaded but never reach the
// code. Clear in the basic window leaves the picture-pick file in place.
#include "generators/masked_promotion/masked_promotion.h"

#include "generators/masked_promotion/sample_table.h"

namespace vornel {
namespace masked_promotion {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/masked_promotion/pro.html", "templates/masked_promotion/tmall.html",
                                      "templates/masked_promotion/basic.html"};
    const std::vector<std::string> module = JoinedFields({{"编辑框1", "编辑框2"}, NumberedFields(4, 10)});
    return {.name = "masked_promotion",
            .form = "MaskedPromotion",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("带遮罩宝贝软件数据"),
            .tutorialPath = T("/thread-53-1-1.html"),
            .rows = kItems,
            .fields = JoinedFields({module, NumberedFields(12, 47)}),
            .colorFields = NumberedFields(4, 10),
            // The title, the tag, then the seven colours.
            .literals = ModuleLiterals(
                {"爆款の推荐", "新品", "#030303", "#ffffff", "#f5f5f5", "#faf5f5", "#000000", "#71c6b5", "#fafafa"}, module),
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo), OverlayStep(kOverlayCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .clearDeletesImagePickFile = edition != StoreEdition::Basic,
            .samplePictures = samples::kAllPictures};
}

}  // namespace masked_promotion

void RegisterMaskedPromotionWindows() { RegisterFamily(ItemModuleFamily(masked_promotion::Table)); }

}  // namespace vornel
