// The hot-sale item list on the generator engine: everything the three windows do is the
// engine's, from the table. Each step runs over the whole text, so a colour typed as a later
// colour's literal ends as that later colour ("#ff0000" as the list background becomes the tag
// colour), and a title holding the tag literal "SHOP HOT" takes the tag text. A pick fills a
// row's title, link, picture, ID and sale price; the regular price is never picked, yet a
// double-click on it ends the row's pick like any field of the row.
#include "generators/hotsale_lists/hotsale_list/hotsale_list.h"

#include "generators/hotsale_lists/hotsale_list/sample_table.h"

namespace vornel {
namespace hotsale_list {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/hotsale_lists/hotsale_list/pro.html",
                                      "templates/hotsale_lists/hotsale_list/tmall.html",
                                      "templates/hotsale_lists/hotsale_list/basic.html"};
    return {.name = "hotsale_lists/hotsale_list",
            .form = "HotSaleList",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("热卖宝贝软件数据"),
            .tutorialPath = T("/thread-47-1-1.html"),
            .rows = kItems,
            .lastLine = kItemPrice,  // the regular price is never picked
            .fields = NumberedFields(1, 47),
            .colorFields = NumberedFields(4, 11),
            // The two titles, the tag, then the eight colours.
            .literals = ModuleLiterals({"DESIGNER BRAND", "热卖明星款 入店必买", "SHOP HOT", "#f0f0f0", "#ff0000", "#000000",
                                        "#fafafa", "#ffffff", "#292929", "#242424", "#140101"},
                                       NumberedFields(1, 11)),
            .markers = {RowMarkerOf("售价", ItemRole::Price), RowMarkerOf("原价", ItemRole::Last)},
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo), OverlayStep(kOverlayCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .samplePictures = samples::kAllPictures};
}

}  // namespace hotsale_list

void RegisterHotSaleListWindows() { RegisterFamily(ItemModuleFamily(hotsale_list::Table)); }

}  // namespace vornel
