// The buy-now list on the generator engine: everything the three windows do is the engine's,
// from the table. Each step runs over the whole text, so a colour typed as a later colour's
// literal ends as that later colour ("#ff0000" as the list background becomes the badge
// colour). A pick fills a row's title, link, picture, ID and sale price; the regular price is
// never picked, yet a double-click on it ends the row's pick like any field of the row.
#include "generators/buynow_wide_lists/buynow_list/buynow_list.h"

#include "generators/buynow_wide_lists/buynow_list/sample_table.h"

namespace vornel {
namespace buynow_list {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/buynow_wide_lists/buynow_list/pro.html",
                                      "templates/buynow_wide_lists/buynow_list/tmall.html",
                                      "templates/buynow_wide_lists/buynow_list/basic.html"};
    return {.name = "buynow_wide_lists/buynow_list",
            .form = "BuyNowList",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("立即购买软件数据"),
            .tutorialPath = T("/thread-46-1-1.html"),
            .rows = kItems,
            .lastLine = kItemPrice,  // the regular price is never picked
            .fields = JoinedFields({NumberedFields(1, 2), NumberedFields(4, 53)}),
            .colorFields = NumberedFields(4, 11),
            // The two titles, then the eight colours.
            .literals = ModuleLiterals({"DESIGNER BRAND", "热卖单品 销量最高", "#f0f0f0", "#ff0000", "#000000", "#fafafa",
                                        "#ffffff", "#292929", "#242424", "#140101"},
                                       JoinedFields({NumberedFields(1, 2), NumberedFields(4, 11)})),
            .markers = {RowMarkerOf("售价", ItemRole::Price), RowMarkerOf("原价", ItemRole::Last)},
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo), OverlayStep(kOverlayCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .samplePictures = samples::kAllPictures};
}

}  // namespace buynow_list

void RegisterBuyNowListWindows() { RegisterFamily(ItemModuleFamily(buynow_list::Table)); }

}  // namespace vornel
