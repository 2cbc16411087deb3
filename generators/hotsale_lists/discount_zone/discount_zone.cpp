// The discount zone on the generator engine: everything the three windows do is the engine's,
// from the profile. Each step runs over the whole text, so a colour typed as a later colour's
// literal ends as that later colour ("#999999" as the rule colour becomes the subtitle colour).
// Generate first rewrites the size part "&w=140&h=140&" of the QR address (any letter case) to
// "&w=70&h=70&" in its field, which then goes unescaped into all six pop-ups. Each regular
// price field works out its row's discount and saving on every change (the engine's field
// reaction); a sale price edit or a pick alone recomputes nothing.
#include "generators/hotsale_lists/discount_zone/discount_zone.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/hotsale_lists/discount_zone/sample_table.h"

namespace vornel {
namespace discount_zone {
namespace {

const char* const kTemplateFiles[] = {
    "templates/hotsale_lists/discount_zone/basic.html",
    "templates/hotsale_lists/discount_zone/pro.html",
    "templates/hotsale_lists/discount_zone/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The colour literals of "编辑框4".."编辑框10".
const char* const kColors[] = {"#ff0000", "#cc0000", "#333333", "#999999", "#d7d7d7", "#ffffff", "#c70000"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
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
    // Clear: the module texts and colours, the items with their discounts and savings, then
    // the price prefix; the QR address stays.
    const std::vector<std::string> items = NumberedFields(12, 59);
    return ItemModuleProfile(edition,
                             {.rows = kItems,
                              .lastLine = kItemPrice,  // the regular price is never picked
                              .fields = DataFields(),
                              .clearFields = Concat(Concat(NumberedFields(1, 10), items), {kPrefixField}),
                              .colorFields = NumberedFields(4, 10),
                              .saveStem = T("热卖折扣软件数据"),
                              .tutorialPath = T("/thread-60-1-1.html"),
                              .templateResource = TemplateResource(edition),
                              .steps = Steps(edition),
                              .rowExtras = extras,
                              .gestureFields = Concat(Concat(NumberedFields(1, 10), items), {kPrefixField}),
                              .fieldRewrites = {FieldRewrite{kQrField, T("&w=140&h=140&"), T("&w=70&h=70&")}},
                              .reactions = reactions});
}

// The form's own sample items, other than the template's.
FormOverlay Overlay() {
    return FormOverlay{
        {}, StandardItemSamples(ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage))};
}

}  // namespace

std::vector<ItemSample> TemplateSamples() {
    return ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds, samples::kItemPage);
}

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

std::vector<std::string> DataFields() {
    std::vector<std::string> fields = NumberedFields(1, 10);
    fields.push_back(kPrefixField);
    for (const std::string& f : NumberedFields(12, 59)) fields.push_back(f);
    fields.push_back(kQrField);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/hotsale_lists/discount_zone/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps(StoreEdition) {
    LiteralMap steps;
    steps.push_back(FieldStep{T("限时"), T("编辑框1")});
    steps.push_back(FieldStep{T("折扣专区"), T("编辑框2")});
    steps.push_back(FieldStep{SampleSubtitle(), T("编辑框3")});
    steps.push_back(FieldStep{T("抢购价"), T(kPrefixField)});
    for (int k = 1; k <= kItems; ++k) steps.push_back(FieldStep{QrSample(k), T(kQrField)});
    for (int n = 0; n < 7; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 4))});
    const std::vector<ItemSample> items = TemplateSamples();
    for (int k = 1; k <= kItems; ++k) {
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1], "售价", "原价")) steps.push_back(std::move(step));
        steps.push_back(FieldStep{T("dazhe") + ValueToText(k), T(DiscountField(k))});
        steps.push_back(FieldStep{T("节省") + ValueToText(k), T(SavingField(k))});
    }
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kOverlayCombo), OverlayMap(), OverlayTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("hotsale_lists/discount_zone", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace discount_zone

void RegisterDiscountZoneWindows() { RegisterFamily(discount_zone::Family()); }

}  // namespace vornel
