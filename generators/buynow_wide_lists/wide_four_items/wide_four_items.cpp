// The wide-screen four items on the generator engine: everything the three windows do is the
// engine's, from the table. Each step runs over the whole text, so a colour typed as a later
// colour's literal ends as that later colour ("#fafafa" as the panel background becomes the
// card background); a pick fills all six fields of its row, the sales never reach the code.
#include "generators/buynow_wide_lists/wide_four_items/wide_four_items.h"

#include "generators/buynow_wide_lists/wide_four_items/sample_table.h"

namespace vornel {
namespace wide_four_items {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/buynow_wide_lists/wide_four_items/pro.html",
                                      "templates/buynow_wide_lists/wide_four_items/tmall.html",
                                      "templates/buynow_wide_lists/wide_four_items/basic.html"};
    return {.name = "buynow_wide_lists/wide_four_items",
            .form = "WideFourItems",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("宽度四图宝贝软件数据"),
            .tutorialPath = T("/thread-51-1-1.html"),
            .rows = kItems,
            .fields = JoinedFields({NumberedFields(1, 6), NumberedFields(12, 35)}),
            .colorFields = NumberedFields(2, 6),
            .literals = ModuleLiterals({"#ffffff", "#fafafa", "#cccccc", "#61310a", "#613009"}, NumberedFields(2, 6)),
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo),
                        GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:auto"), T("top:0px")}},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, kStandardGapHint}},
            .samplePictures = samples::kAllPictures};
}

}  // namespace wide_four_items

void RegisterWideFourItemsWindows() { RegisterFamily(ItemModuleFamily(wide_four_items::Table)); }

}  // namespace vornel
