// The wide-screen long-image items on the generator engine: everything the three windows do
// is the engine's, from the table. Each step runs over the whole text, so a panel colour
// typed or picked as "#000000" ends as the text colour; a pick fills all six fields of its
// row, the sales never reach the code.
#include "generators/buynow_wide_lists/wide_long_items/wide_long_items.h"

#include "generators/buynow_wide_lists/wide_long_items/sample_table.h"

namespace vornel {
namespace wide_long_items {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/buynow_wide_lists/wide_long_items/pro.html",
                                      "templates/buynow_wide_lists/wide_long_items/tmall.html",
                                      "templates/buynow_wide_lists/wide_long_items/basic.html"};
    return {.name = "buynow_wide_lists/wide_long_items",
            .form = "WideLongItems",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("宽屏长图软件数据"),
            .tutorialPath = T("/thread-50-1-1.html"),
            .rows = kItems,
            .fields = JoinedFields({NumberedFields(1, 2), NumberedFields(12, 59), {"编辑框3"}}),
            .clearFields = JoinedFields({NumberedFields(1, 3), NumberedFields(12, 59)}),
            .colorFields = NumberedFields(2, 3),
            .literals = ModuleLiterals({"#ffffff", "#000000"}, NumberedFields(2, 3)),
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo),
                        GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:auto"), T("top:0px")}},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, kStandardGapHint}},
            .samplePictures = samples::kAllPictures};
}

}  // namespace wide_long_items

void RegisterWideLongItemsWindows() { RegisterFamily(ItemModuleFamily(wide_long_items::Table)); }

}  // namespace vornel
