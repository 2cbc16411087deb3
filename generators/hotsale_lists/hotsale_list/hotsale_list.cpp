// The hot-sale item list on the generator engine: everything the three windows do is the
// engine's, from the profile. Each step runs over the whole text, so a colour typed as a later
// colour's literal ends as that later colour ("#ff0000" as the list background becomes the tag
// colour), and a title holding the tag literal "SHOP HOT" takes the tag text. A pick fills a
// row's title, link, picture, ID and sale price; the regular price is never picked, yet a
// double-click on it ends the row's pick like any field of the row.
#include "generators/hotsale_lists/hotsale_list/hotsale_list.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/hotsale_lists/hotsale_list/sample_table.h"

namespace vornel {
namespace hotsale_list {
namespace {

const char* const kTemplateFiles[] = {
    "templates/hotsale_lists/hotsale_list/basic.html",
    "templates/hotsale_lists/hotsale_list/pro.html",
    "templates/hotsale_lists/hotsale_list/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The literals of "编辑框1".."编辑框11": the two titles, the tag, then the eight colours.
const char* const kModuleLiterals[] = {"DESIGNER BRAND", "热卖明星款 入店必买", "SHOP HOT", "#f0f0f0", "#ff0000", "#000000",
                                       "#fafafa",        "#ffffff",            "#292929",  "#242424", "#140101"};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    return ItemModuleProfile(edition, {.rows = kItems,
                                       .lastLine = kItemPrice,  // the regular price is never picked
                                       .fields = DataFields(),
                                       .clearFields = {},
                                       .colorFields = NumberedFields(4, 11),
                                       .saveStem = T("热卖宝贝软件数据"),
                                       .tutorialPath = T("/thread-47-1-1.html"),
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

std::vector<std::string> DataFields() { return NumberedFields(1, kDataFields); }

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/hotsale_lists/hotsale_list/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps(StoreEdition) {
    LiteralMap steps;
    for (int n = 0; n < 11; ++n) steps.push_back(FieldStep{T(kModuleLiterals[n]), T(NumberedField(n + 1))});
    const std::vector<ItemSample> items = TemplateSamples();
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1], "售价", "原价")) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kOverlayCombo), OverlayMap(), OverlayTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("hotsale_lists/hotsale_list", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace hotsale_list

void RegisterHotSaleListWindows() { RegisterFamily(hotsale_list::Family()); }

}  // namespace vornel
