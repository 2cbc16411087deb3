// The masked promotion on the generator engine: everything the three windows do is the
// engine's, from the profile. Each step runs over the whole text, so a module title holding
// "新品" takes the hot-word text, and a title colour typed (or picked) as "#000000" ends as the
// price bars' background. The sales fields are picked, saved and loaded but never reach the
// code. Clear in the basic window leaves the picture-pick file in place.
#include "generators/masked_promotion/masked_promotion.h"

#include "engine/option_maps.h"
#include "generators/masked_promotion/sample_table.h"

namespace vornel {
namespace masked_promotion {
namespace {

const char* const kTemplateFiles[] = {
    "templates/masked_promotion/basic.html",
    "templates/masked_promotion/pro.html",
    "templates/masked_promotion/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The literals of the module fields in key order: the title, the tag, then the seven colours.
const char* const kModuleLiterals[] = {"爆款の推荐", "新品",    "#030303", "#ffffff", "#f5f5f5",
                                       "#faf5f5",   "#000000", "#71c6b5", "#fafafa"};

std::vector<std::string> ModuleFields() {
    std::vector<std::string> fields = {"编辑框1", "编辑框2"};
    for (const std::string& f : NumberedFields(4, 10)) fields.push_back(f);
    return fields;
}

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    return ItemModuleProfile(edition, {.rows = kItems,
                                       .fields = DataFields(),
                                       .clearFields = {},
                                       .colorFields = NumberedFields(4, 10),
                                       .saveStem = T("带遮罩宝贝软件数据"),
                                       .tutorialPath = T("/thread-53-1-1.html"),
                                       .templateResource = TemplateResource(edition),
                                       .steps = Steps(),
                                       .clearDeletesImagePickFile = edition != StoreEdition::Basic});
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
    std::vector<std::string> fields = ModuleFields();
    for (const std::string& f : NumberedFields(12, 47)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles, std::string("templates/masked_promotion/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps() {
    LiteralMap steps;
    const std::vector<std::string> module = ModuleFields();
    for (std::size_t n = 0; n < module.size(); ++n) steps.push_back(FieldStep{T(kModuleLiterals[n]), T(module[n])});
    const std::vector<ItemSample> items = TemplateSamples();
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1])) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kOverlayCombo), OverlayMap(), OverlayTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("masked_promotion", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace masked_promotion

void RegisterMaskedPromotionWindows() { RegisterFamily(masked_promotion::Family()); }

}  // namespace vornel
