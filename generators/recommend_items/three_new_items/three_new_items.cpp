// The three new items on the generator engine: everything the three windows do is the engine's,
// from the profile. Each step runs over the whole text, so a colour typed as a later colour's
// literal ends as that later colour ("#ff0000" as the row background becomes the tag colour).
#include "generators/recommend_items/three_new_items/three_new_items.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/recommend_items/three_new_items/sample_table.h"

namespace vornel {
namespace three_new_items {
namespace {

const char* const kTemplateFiles[] = {
    "templates/recommend_items/three_new_items/basic.html",
    "templates/recommend_items/three_new_items/pro.html",
    "templates/recommend_items/three_new_items/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The template's titles, then the colour literals of "编辑框4".."编辑框11".
const char* const kColors[] = {"#f0f0f0", "#ff0000", "#000000", "#696969", "#ffffff", "#292929", "#fffafa", "#140101"};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    const std::vector<std::string> fields = DataFields();

    GeneratorMode mode = StandardMode(kClearSecondOutput, kSettingsLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = TemplateResource(edition);
    mode.steps = Steps(edition);
    mode.saveStem = T("三图新品展示软件数据");
    mode.saveFields = fields;
    mode.clearFields = fields;
    p->modes = {mode};

    for (int k = 1; k <= kItems; ++k) p->picks.push_back(StandardItemPick(k));
    p->doubleClickFields = fields;
    p->selectAllFields = fields;
    for (int n = 1; n <= 8; ++n) p->colors.push_back(ColorPair{"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    p->tutorialPath = T("/thread-43-1-1.html");
    return p;
}

// The form's own sample items, other than the template's.
FormOverlay Overlay() {
    return FormOverlay{
        {}, StandardItemSamples(ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage))};
}

}  // namespace

std::vector<ItemSample> TemplateSamples(StoreEdition edition) {
    return ItemSamplesOf(samples::kTemplateTitles,
                         edition == StoreEdition::Tmall ? std::span<const SamplePicture>(samples::kTemplatePicturesTmall)
                                                        : std::span<const SamplePicture>(samples::kTemplatePictures),
                         samples::kTemplateIds, samples::kItemPage);
}

std::vector<std::string> DataFields() {
    std::vector<std::string> fields = NumberedFields(1, 2);
    for (const std::string& f : NumberedFields(4, 29)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/recommend_items/three_new_items/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps(StoreEdition edition) {
    LiteralMap steps;
    steps.push_back(FieldStep{T("热销新品发布"), T("编辑框1")});
    steps.push_back(FieldStep{T("NEW ITEMS RECOMMEND"), T("编辑框2")});
    for (int n = 0; n < 8; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 4))});
    const std::vector<ItemSample> items = TemplateSamples(edition);
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, items[k - 1])) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kOverlayCombo), OverlayMap(), OverlayTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("recommend_items/three_new_items", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace three_new_items

void RegisterThreeNewItemsWindows() { RegisterFamily(three_new_items::Family()); }

}  // namespace vornel
