// The detail-page related items on the generator engine: everything the two windows do is the
// engine's, from the profile. The two colour steps come first and run over the whole text, so a
// theme colour typed as the title colour's literal "#666666" ends as the title colour.
#include "generators/recommend_items/detail_related/detail_related.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/recommend_items/detail_related/sample_table.h"

namespace vornel {
namespace detail_related {
namespace {

const char* const kTemplateFiles[] = {
    "templates/recommend_items/detail_related/pro.html",
    "templates/recommend_items/detail_related/tmall.html",
};

constexpr StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall};
constexpr EditionWindows kWindows{kProWindow, kTmallWindow};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    const std::vector<std::string> fields = DataFields();

    GeneratorMode mode = StandardMode(kClearSecondOutput, kSettingsLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = TemplateResource(edition);
    mode.steps = Steps();
    mode.saveStem = T("详情关联软件数据");
    mode.saveFields = fields;
    mode.clearFields = fields;
    p->modes = {mode};

    for (int k = 1; k <= kItems; ++k) p->picks.push_back(StandardItemPick(k));
    p->doubleClickFields = fields;
    p->selectAllFields = fields;
    p->colors = {ColorPair{"颜色选择器1", "编辑框1"}, ColorPair{"颜色选择器2", "编辑框2"}};
    p->tutorialPath = T("/thread-45-1-1.html");
    return p;
}

// The form's own sample items, other than the template's.
FormOverlay Overlay() {
    return FormOverlay{
        {}, StandardItemSamples(ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage))};
}

}  // namespace

const std::vector<ItemSample>& TemplateSamples() {
    static const std::vector<ItemSample> table =
        ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds, samples::kItemPage);
    return table;
}

std::vector<std::string> DataFields() {
    std::vector<std::string> fields = NumberedFields(1, 2);
    for (const std::string& f : NumberedFields(12, 11 + kItems * kItemRowFields)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/recommend_items/detail_related/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps() {
    LiteralMap steps;
    steps.push_back(FieldStep{T("#9383f0"), T("编辑框1")});
    steps.push_back(FieldStep{T("#666666"), T("编辑框2")});
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, TemplateSamples()[k - 1])) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("recommend_items/detail_related", kForm, kEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace detail_related

void RegisterDetailRelatedWindows() { RegisterFamily(detail_related::Family()); }

}  // namespace vornel
