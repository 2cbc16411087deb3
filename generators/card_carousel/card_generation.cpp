// The card carousel's templates, samples and LiteralMaps. Every step replaces every
// occurrence of its literal in the whole current text, so later steps also rewrite what
// earlier ones put in (a background colour typed as "#ff0000" ends up as the arrow colour).

#include "generators/card_carousel/card_carousel.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/card_carousel/sample_table.h"

namespace vornel::card {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/card_carousel/basic_10.html",
    "templates/card_carousel/basic_5.html",
    "templates/card_carousel/basic_6.html",
    "templates/card_carousel/basic_7.html",
    "templates/card_carousel/basic_8.html",
    "templates/card_carousel/basic_9.html",
    "templates/card_carousel/pro_10.html",
    "templates/card_carousel/pro_5.html",
    "templates/card_carousel/pro_6.html",
    "templates/card_carousel/pro_7.html",
    "templates/card_carousel/pro_8.html",
    "templates/card_carousel/pro_9.html",
    "templates/card_carousel/tmall_10.html",
    "templates/card_carousel/tmall_5.html",
    "templates/card_carousel/tmall_6.html",
    "templates/card_carousel/tmall_7.html",
    "templates/card_carousel/tmall_8.html",
    "templates/card_carousel/tmall_9.html",
};

// Both ends count, 5 and 10 included. The functions below that take an item count test it here and
// answer an empty value for any other count.
bool ValidCount(int items) { return items >= card::kMinItems && items <= card::kMaxItems; }

}  // namespace

// Six consecutive fields per item: item 1 has 12..17, item 2 starts at 18, and item 10's Sales is
// 12 + 54 + 5 = 71, the last data field. The item is not checked; 0 would give 6..11, which belong
// to the colours.
std::string CardItemField(int item, CardRole role) { return NumberedField(12 + 6 * (item - 1) + static_cast<int>(role)); }
// Shifted by one because field 1 holds the module title, so colours 1..10 sit in fields 2..11,
// just below item 1's fields.
std::string CardColorField(int k) { return NumberedField(k + 1); }
std::string CardColorPicker(int k) { return "颜色选择器" + std::to_string(k); }
std::string CardPickButton(int item) { return "按钮" + std::to_string(6 + item); }
std::string CardPickTimer(int item) { return "时钟" + std::to_string(item); }
// 895 + 5 = 900 up to 895 + 10 = 905, one box per count.
std::string CardTemplateBox(int items) { return ValidCount(items) ? NumberedField(895 + items) : std::string(); }

std::string CardTemplateResource(StoreEdition edition, int items) {
    if (!ValidCount(items)) return {};
    return ListedTemplate(kTemplateFiles, std::string("templates/card_carousel/") + EditionWord(edition) + "_" + std::to_string(items) + ".html");
}

Text CardTemplate(StoreEdition edition, int items) {
    // An empty name means the count was out of range, so no resource is looked up.
    const std::string name = CardTemplateResource(edition, items);
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

// Built once on the first call and shared afterwards. The vector is zero-based: card k is at index
// k - 1.
const std::vector<CardSample>& CardTemplateSamples() {
    static const std::vector<CardSample> samples = [] {
        std::vector<CardSample> out;
        for (int k = 0; k < card::kMaxItems; ++k) {
            const char* id = card::samples::kItemIds[k];
            // The link is the common item address with the id appended, so the id's text also
            // occurs inside the link.
            out.push_back(CardSample{T(card::samples::kTitles[k]), T(card::samples::kPictures[k].address),
                                     T(std::string(card::samples::kItemLink) + id), T(id)});
        }
        return out;
    }();
    return samples;
}

const std::vector<Text>& CardColorLiterals() {
    static const std::vector<Text> colors = {T("#ffffff"), T("#f1f1f1"), T("#666666"), T("#525252"), T("#b80000"),
                                             T("#d6d6d6"), T("#bfbfbf"), T("#0066ff"), T("#ff0000"), T("#ffcc00")};
    return colors;
}

// Order is part of the result. The count check also keeps the sample index within the ten entries.
// Five items give 1 + 10 + 25 + 1 = 37 steps, ten give 62. The Sales field gets no step.
LiteralMap CardLiteralMap(int items) {
    if (!ValidCount(items)) return {};
    LiteralMap steps;
    steps.push_back(FieldStep{T("热卖宝贝"), T(card::kTitleField)});
    // A colour typed as an earlier colour's literal stays as typed, since that step has already
    // run: colour 2 as "#ffffff" is not turned into colour 1.
    for (int k = 1; k <= card::kColors; ++k) steps.push_back(FieldStep{CardColorLiterals()[k - 1], T(CardColorField(k))});
    const auto price = [](int k) { return FieldStep{T("价格") + ValueToText(k), T(CardItemField(k, CardRole::Price))}; };
    const std::vector<CardSample>& samples = CardTemplateSamples();
    for (int k = 1; k <= items; ++k) {
        const CardSample& s = samples[k - 1];
        steps.push_back(FieldStep{s.title, T(CardItemField(k, CardRole::Title))});
        steps.push_back(FieldStep{s.picture, T(CardItemField(k, CardRole::Picture))});
        // The link must go before the id: replacing the id first would alter the sample link, and
        // this literal would no longer match.
        steps.push_back(FieldStep{s.link, T(CardItemField(k, CardRole::Link))});
        steps.push_back(FieldStep{s.id, T(CardItemField(k, CardRole::Id))});
        // "价格1" begins "价格10": card 10's price is filled first, from its own field.
        if (k == 1 && items == 10) steps.push_back(price(10));
        // Only the price is skipped; card 10's other four steps were added above. Were "价格1"
        // replaced first with "25", "价格10" would read "250" and its own step would find nothing.
        if (k == 10) continue;  // applied before "价格1"
        steps.push_back(price(k));
    }
    steps.push_back(OptionStep{T(card::kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    return steps;
}

std::vector<LiteralMap> CardLiteralMaps() {
    std::vector<LiteralMap> maps;
    // Index n - 5 holds the map for n items, so the first entry is for five.
    for (int n = card::kMinItems; n <= card::kMaxItems; ++n) maps.push_back(CardLiteralMap(n));
    return maps;
}

}  // namespace vornel::card
