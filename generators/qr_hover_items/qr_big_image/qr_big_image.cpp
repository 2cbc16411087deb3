// The large-image QR items on the generator engine: everything the two windows do is the
// engine's, from the table. Generate first turns every "&w=140&h=140&" of the QR picture field
// into "&w=90&h=90&" (letter case ignored) and writes it back; a pick fills a row's title, link,
// picture, ID and sale price and never its regular price, whose double-click still ends the
// row's pick.
#include "generators/qr_hover_items/qr_big_image/qr_big_image.h"

#include "generators/qr_hover_items/qr_big_image/sample_table.h"

namespace vornel {
namespace qr_big_image {

Text TitleBarSample() { return T(samples::kTitleBar.address); }

Text BuyIconSample() { return T(samples::kBuyIcon.address); }

std::vector<Text> TemplateQrPictures() {
    return ItemIdAddresses(samples::kTemplateIds, samples::kTemplateQrStart, samples::kTemplateQrEnd);
}

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/qr_hover_items/qr_big_image/pro.html",
                                      "templates/qr_hover_items/qr_big_image/tmall.html"};
    // The colours in the order applied (the module title's background last, after the pop-up
    // title colour), "颜色选择器1".."颜色选择器9" writing them in that order.
    const std::vector<std::string> colors = JoinedFields({NumberedFields(4, 11), {kTitleColorField}});
    std::vector<FieldStep> literals = {FieldStep{T("新品推荐"), T("编辑框1")}, FieldStep{TitleBarSample(), T(kTitleBarField)},
                                       FieldStep{BuyIconSample(), T(kBuyIconField)}};
    // Both items show the one QR picture of the field (rewritten when Generate starts).
    for (const Text& qr : TemplateQrPictures()) literals.push_back(FieldStep{qr, T(kQrField)});
    for (FieldStep& step : ModuleLiterals(
             {"#ffffff", "#fafafa", "#f5f5f5", "#e3e3e3", "#f2f2f2", "#e10001", "#000000", "#fcfcfc", "#cc0f34"}, colors))
        literals.push_back(std::move(step));
    const std::span<const SamplePicture> pictures =
        edition == StoreEdition::Tmall ? std::span<const SamplePicture>(samples::kTemplatePicturesTmall)
                                       : std::span<const SamplePicture>(samples::kTemplatePicturesPro);
    // Clear empties "编辑框1".."编辑框23", then "编辑框25" and "编辑框30".
    const std::vector<std::string> cleared = JoinedFields({NumberedFields(1, 23), {kTitleColorField, kQrField}});
    return {.name = "qr_hover_items/qr_big_image",
            .form = "QrBigImage",
            .windows = {kProWindow, kTmallWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("二维码大图软件数据"),
            .tutorialPath = T("/thread-52-1-1.html"),
            .rows = kItems,
            .lastLine = kItemPrice,
            .fields = JoinedFields({{"编辑框1", kTitleBarField, kBuyIconField, kTitleColorField, kQrField},
                                    NumberedFields(4, 11), NumberedFields(12, 23)}),
            .clearFields = cleared,
            .gestureFields = cleared,
            .colorFields = colors,
            .literals = std::move(literals),
            .markers = {RowMarkerOf("售价", ItemRole::Price), RowMarkerOf("原价", ItemRole::Last)},
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, pictures, samples::kTemplateIds, samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            // The module's pictures as the template has them, the form's own QR picture.
            .formPatches = {{kTitleBarField, "text", samples::kTitleBar.address},
                            {kBuyIconField, "text", samples::kBuyIcon.address},
                            {kQrField, "text", samples::kFormQr.address}},
            .fieldRewrites = {FieldRewrite{kQrField, T("&w=140&h=140&"), T("&w=90&h=90&")}},
            .samplePictures = samples::kAllPictures};
}

}  // namespace qr_big_image

void RegisterQrBigImageWindows() { RegisterFamily(ItemModuleFamily(qr_big_image::Table)); }

}  // namespace vornel
