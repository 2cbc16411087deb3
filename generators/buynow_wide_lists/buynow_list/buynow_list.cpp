// The buy-now list on the generator engine: everything the three windows do is the engine's,
// from the profile. Each step runs over the whole text, so a colour typed as a later colour's
// literal ends as that later colour ("#ff0000" as the list background becomes the badge
// colour). A pick fills a row's title, link, picture, ID and sale price; the regular price is
// never picked, yet a double-click on it ends the row's pick like any field of the row.
#include "generators/buynow_wide_lists/buynow_list/buynow_list.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/buynow_wide_lists/buynow_list/sample_table.h"

namespace vornel {
namespace buynow_list {
namespace {

const char* const kTemplateFiles[] = {
    "templates/buynow_wide_lists/buynow_list/basic.html",
    "templates/buynow_wide_lists/buynow_list/pro.html",
    "templates/buynow_wide_lists/buynow_list/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The colour literals of "编辑框4".."编辑框11".
const char* const kColors[] = {"#f0f0f0", "#ff0000", "#000000", "#fafafa", "#ffffff", "#292929", "#242424", "#140101"};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    return ItemModuleProfile(edition, {.rows = kItems,
                                       .lastLine = kItemPrice,  // the regular price is never picked
                                       .fields = DataFields(),
                                       .clearFields = {},
                                       .colorFields = NumberedFields(4, 11),
                                       .saveStem = T("立即购买软件数据"),
                                       .tutorialPath = T("/thread-46-1-1.html"),
                                       .templateResource = TemplateResource(edition),
                                       .steps = Steps(edition)});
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
    for (const std::string& f : NumberedFields(4, 53)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/buynow_wide_lists/buynow_list/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps(StoreEdition) {
    LiteralMap steps;
    steps.push_back(FieldStep{T("DESIGNER BRAND"), T("编辑框1")});
    steps.push_back(FieldStep{T("热卖单品 销量最高"), T("编辑框2")});
    for (int n = 0; n < 8; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 4))});
    const std::vector<ItemSample> items = TemplateSamples();
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1], "售价", "原价")) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kOverlayCombo), OverlayMap(), OverlayTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("buynow_wide_lists/buynow_list", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace buynow_list

void RegisterBuyNowListWindows() { RegisterFamily(buynow_list::Family()); }

}  // namespace vornel
