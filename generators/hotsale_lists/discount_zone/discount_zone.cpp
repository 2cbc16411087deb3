// The discount zone on the generator engine: everything the three windows do is the engine's,
// from the table. Each step runs over the whole text, so a colour typed as a later colour's
// literal ends as that later colour ("#999999" as the rule colour becomes the subtitle colour).
// Generate first rewrites the size part "&w=140&h=140&" of the QR address (any letter case) to
// "&w=70&h=70&" in its field, which then goes unescaped into all six pop-ups. Each regular
// price field works out its row's discount and saving on every change (the engine's field
// reaction); a sale price edit or a pick alone recomputes nothing.
#include "generators/hotsale_lists/discount_zone/discount_zone.h"

#include "generators/hotsale_lists/discount_zone/sample_table.h"

namespace vornel {
namespace discount_zone {

Text QrSample(int card) {
    return T(samples::kQrService) + T(samples::kTemplateIds[card - 1]) + T(samples::kQrSize);
}

Text SampleSubtitle() { return T(samples::kSubtitle); }

std::string DiscountField(int row) { return NumberedField(48 + 2 * (row - 1)); }
std::string SavingField(int row) { return NumberedField(49 + 2 * (row - 1)); }

DiscountTexts WorkOutDiscount(const Text& sale, const Text& regular) {
    const double s = TextToNumber(sale);
    const double r = TextToNumber(regular);
    DiscountTexts t;
    t.saving = ValueToText(r - s);
    if (r == 0.0) return t;  // no share of nothing: the discount stays empty
    // The share as its text, on a scale of ten as its text again, then one decimal: each step
    // reads the text the one before wrote.
    const Text share = ValueToText(s / r);
    const Text tenths = ValueToText(TextToNumber(share) * 10);
    t.discount = FormatNumber(TextToNumber(tenths), 1);
    return t;
}

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/hotsale_lists/discount_zone/pro.html",
                                      "templates/hotsale_lists/discount_zone/tmall.html",
                                      "templates/hotsale_lists/discount_zone/basic.html"};
    std::vector<std::vector<std::string>> extras;
    std::vector<FieldReaction> reactions;
    for (int k = 1; k <= kItems; ++k) {
        extras.push_back({DiscountField(k), SavingField(k)});
        reactions.push_back(FieldReaction{StandardItemField(k, ItemRole::Last),
                                          {StandardItemField(k, ItemRole::Price), StandardItemField(k, ItemRole::Last)},
                                          {DiscountField(k), SavingField(k)},
                                          [](const std::vector<Text>& prices) {
                                              const DiscountTexts t = WorkOutDiscount(prices.at(0), prices.at(1));
                                              return std::vector<Text>{t.discount, t.saving};
                                          }});
    }
    std::vector<FieldStep> literals = {FieldStep{T("限时"), T("编辑框1")}, FieldStep{T("折扣专区"), T("编辑框2")},
                                       FieldStep{SampleSubtitle(), T("编辑框3")}, FieldStep{T("抢购价"), T(kPrefixField)}};
    for (int k = 1; k <= kItems; ++k) literals.push_back(FieldStep{QrSample(k), T(kQrField)});
    for (FieldStep& step :
         ModuleLiterals({"#ff0000", "#cc0000", "#333333", "#999999", "#d7d7d7", "#ffffff", "#c70000"}, NumberedFields(4, 10)))
        literals.push_back(std::move(step));
    // Clear: the module texts and colours, the items with their discounts and savings, then
    // the price prefix; the QR address stays.
    const std::vector<std::string> cleared = JoinedFields({NumberedFields(1, 10), NumberedFields(12, 59), {kPrefixField}});
    return {.name = "hotsale_lists/discount_zone",
            .form = "DiscountZone",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("热卖折扣软件数据"),
            .tutorialPath = T("/thread-60-1-1.html"),
            .rows = kItems,
            .lastLine = kItemPrice,  // the regular price is never picked
            .fields = JoinedFields({NumberedFields(1, 10), {kPrefixField}, NumberedFields(12, 59), {kQrField}}),
            .clearFields = cleared,
            .gestureFields = cleared,
            .colorFields = NumberedFields(4, 10),
            .literals = std::move(literals),
            .markers = {RowMarkerOf("售价", ItemRole::Price), RowMarkerOf("原价", ItemRole::Last), RowMarker{"dazhe", 48, 2},
                        RowMarker{"节省", 49, 2}},
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo), OverlayStep(kOverlayCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .rowExtras = std::move(extras),
            .fieldRewrites = {FieldRewrite{kQrField, T("&w=140&h=140&"), T("&w=70&h=70&")}},
            .reactions = std::move(reactions),
            .samplePictures = samples::kAllPictures};
}

}  // namespace discount_zone

void RegisterDiscountZoneWindows() { RegisterFamily(ItemModuleFamily(discount_zone::Table)); }

}  // namespace vornel
