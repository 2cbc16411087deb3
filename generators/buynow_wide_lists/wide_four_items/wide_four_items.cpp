// The wide-screen four items on the generator engine: everything the three windows do is the
// engine's, from the profile. Each step runs over the whole text, so a colour typed as a later
// colour's literal ends as that later colour ("#fafafa" as the panel background becomes the
// card background); a pick fills all six fields of its row, the sales never reach the code.
#include "generators/buynow_wide_lists/wide_four_items/wide_four_items.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/buynow_wide_lists/wide_four_items/sample_table.h"

namespace vornel {
namespace wide_four_items {
namespace {

const char* const kTemplateFiles[] = {
    "templates/buynow_wide_lists/wide_four_items/basic.html",
    "templates/buynow_wide_lists/wide_four_items/pro.html",
    "templates/buynow_wide_lists/wide_four_items/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The colour literals of "编辑框2".."编辑框6".
const char* const kColors[] = {"#ffffff", "#fafafa", "#cccccc", "#61310a", "#613009"};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    return ItemModuleProfile(edition, {.rows = kItems,
                                       .lastLine = kItemSales,
                                       .fields = DataFields(),
                                       .clearFields = {},
                                       .colorFields = NumberedFields(2, 6),
                                       .saveStem = T("宽度四图宝贝软件数据"),
                                       .tutorialPath = T("/thread-51-1-1.html"),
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
    std::vector<std::string> fields = NumberedFields(1, 6);
    for (const std::string& f : NumberedFields(12, 35)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/buynow_wide_lists/wide_four_items/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps() {
    LiteralMap steps;
    for (int n = 0; n < 5; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 2))});
    const std::vector<ItemSample> items = TemplateSamples();
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1])) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:auto"), T("top:0px")});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("buynow_wide_lists/wide_four_items", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace wide_four_items

void RegisterWideFourItemsWindows() { RegisterFamily(wide_four_items::Family()); }

}  // namespace vornel
