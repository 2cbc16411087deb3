// The QR pop-up item list on the generator engine: everything the three windows do is the
// engine's, from the table. Generate first turns every "&w=140&h=140&" of the QR picture
// field into "&w=100&h=100&" (letter case ignored) and writes it back, then applies the steps,
// each over the whole text (a title background typed as "#ffffff" ends as the title colour).
#include "generators/qr_hover_items/qr_popup/qr_popup.h"

#include "generators/qr_hover_items/qr_popup/sample_table.h"

namespace vornel {
namespace qr_popup {

std::vector<Text> TemplateQrPictures() {
    return ItemIdAddresses(samples::kTemplateIds, samples::kTemplateQrStart, samples::kTemplateQrEnd);
}

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/qr_hover_items/qr_popup/pro.html",
                                      "templates/qr_hover_items/qr_popup/tmall.html",
                                      "templates/qr_hover_items/qr_popup/basic.html"};
    std::vector<FieldStep> literals = ModuleLiterals({"精品特价家具", "一口价￥"}, NumberedFields(1, 2));
    // Every item shows the one QR picture of the field (rewritten when Generate starts); the
    // IDs, after the links and QR pictures, meet theirs only in what these inserted.
    for (const Text& qr : TemplateQrPictures()) literals.push_back(FieldStep{qr, T(kQrField)});
    // The template's own colours.
    for (FieldStep& step : ModuleLiterals({"#cc0000", "#ffffff", "#d7d7d7", "#fafafa", "#5c5c5c", "#c70000", "#888888",
                                           "#cc9977"},
                                          NumberedFields(4, 11)))
        literals.push_back(std::move(step));
    return {.name = "qr_hover_items/qr_popup",
            .form = "QrPopupItems",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("弹出二维码软件数据"),
            .tutorialPath = T("/thread-49-1-1.html"),
            .rows = kItems,
            .fields = NumberedFields(1, kDataFields),
            .colorFields = NumberedFields(4, 11),
            .literals = std::move(literals),
            .markers = {RowMarkerOf("价格", ItemRole::Price), RowMarkerOf("销量", ItemRole::Last)},
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo), OverlayStep(kOverlayCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .formPatches = {{kQrField, "text", samples::kFormQr.address}},
            .fieldRewrites = {FieldRewrite{kQrField, T("&w=140&h=140&"), T("&w=100&h=100&")}},
            .samplePictures = samples::kAllPictures};
}

}  // namespace qr_popup

void RegisterQrPopupItemsWindows() { RegisterFamily(ItemModuleFamily(qr_popup::Table)); }

}  // namespace vornel
