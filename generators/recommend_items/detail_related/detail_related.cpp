// The detail-page related items on the generator engine: everything the two windows do is the
// engine's, from the table. The two colour steps come first and run over the whole text, so a
// theme colour typed as the title colour's literal "#666666" ends as the title colour.
#include "generators/recommend_items/detail_related/detail_related.h"

#include "generators/recommend_items/detail_related/sample_table.h"

namespace vornel {
namespace detail_related {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/recommend_items/detail_related/pro.html",
                                      "templates/recommend_items/detail_related/tmall.html"};
    return {.name = "recommend_items/detail_related",
            .form = "DetailRelated",
            .windows = {kProWindow, kTmallWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("详情关联软件数据"),
            .tutorialPath = T("/thread-45-1-1.html"),
            .rows = kItems,
            .fields = JoinedFields({NumberedFields(1, 2), NumberedFields(12, 11 + kItems * kItemRowFields)}),
            .colorFields = NumberedFields(1, 2),
            .literals = ModuleLiterals({"#9383f0", "#666666"}, NumberedFields(1, 2)),
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .samplePictures = samples::kAllPictures};
}

}  // namespace detail_related

void RegisterDetailRelatedWindows() { RegisterFamily(ItemModuleFamily(detail_related::Table)); }

}  // namespace vornel
