// The wide-screen long-image items on the generator engine: everything the three windows do
// is the engine's, from the profile. Each step runs over the whole text, so a panel colour
// typed or picked as "#000000" ends as the text colour; a pick fills all six fields of its
// row, the sales never reach the code.
#include "generators/buynow_wide_lists/wide_long_items/wide_long_items.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/buynow_wide_lists/wide_long_items/sample_table.h"

namespace vornel {
namespace wide_long_items {
namespace {

const char* const kTemplateFiles[] = {
    "templates/buynow_wide_lists/wide_long_items/basic.html",
    "templates/buynow_wide_lists/wide_long_items/pro.html",
    "templates/buynow_wide_lists/wide_long_items/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The colour literals of "编辑框2" and "编辑框3".
const char* const kColors[] = {"#ffffff", "#000000"};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    return ItemModuleProfile(edition, {.rows = kItems,
                                       .lastLine = kItemSales,
                                       .fields = DataFields(),
                                       .clearFields = ClearedFields(),
                                       .colorFields = NumberedFields(2, 3),
                                       .saveStem = T("宽屏长图软件数据"),
                                       .tutorialPath = T("/thread-50-1-1.html"),
                                       .templateResource = TemplateResource(edition),
                                       .steps = Steps(),
                                       .gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, kStandardGapHint}}});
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

std::vector<std::string> DataFields() {
    std::vector<std::string> fields = NumberedFields(1, 2);
    for (const std::string& f : NumberedFields(12, 59)) fields.push_back(f);
    fields.push_back(NumberedField(3));
    return fields;
}

std::vector<std::string> ClearedFields() {
    std::vector<std::string> fields = NumberedFields(1, 3);
    for (const std::string& f : NumberedFields(12, 59)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/buynow_wide_lists/wide_long_items/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps() {
    LiteralMap steps;
    for (int n = 0; n < 2; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 2))});
    const std::vector<ItemSample> items = TemplateSamples();
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1])) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:auto"), T("top:0px")});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("buynow_wide_lists/wide_long_items", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace wide_long_items

void RegisterWideLongItemsWindows() { RegisterFamily(wide_long_items::Family()); }

}  // namespace vornel
