#include "generators/card_sliders/eight_card/eight_card.h"

#include <utility>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/card_sliders/eight_card/sample_table.h"

namespace vornel::eightcard {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/eight_card/eight_card_basic.html",
    "templates/eight_card/eight_card_pro.html",
};

Text Digit(int k) { return ValueToText(static_cast<std::int64_t>(k)); }

constexpr const char* kTemplateBox = "编辑框99";
constexpr int kCards = 8;
constexpr int kFields = 55;

// Card k's fields: large, small and hidden picture, link, title, price.
std::string CardField(int k, int role) { return NumberedField(6 * k + 2 + role); }

}  // namespace

const std::vector<Text>& EightCardLargeSamples() {
    static const std::vector<Text> samples = SampleAddresses(eightcard::samples::kLarge);
    return samples;
}
const std::vector<Text>& EightCardSmallSamples() {
    static const std::vector<Text> samples = SampleAddresses(eightcard::samples::kSmall);
    return samples;
}
const std::vector<Text>& EightCardHiddenSamples() {
    static const std::vector<Text> samples = SampleAddresses(eightcard::samples::kHidden);
    return samples;
}
const std::vector<Text>& EightCardLargeFieldSamples() {
    static const std::vector<Text> samples = SampleAddresses(eightcard::samples::kLargeFields);
    return samples;
}
Text EightCardSampleShop() { return T(eightcard::samples::kShop); }

std::string EightCardTemplateResource(StoreEdition edition) {
    const StoreEdition files = edition == StoreEdition::Basic ? StoreEdition::Basic : StoreEdition::Pro;
    return ListedTemplate(kTemplateFiles, EditionTemplateName("templates/eight_card/eight_card_", files, ".html"));
}

std::shared_ptr<const GeneratorProfile> EightCardProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode m = StandardMode(kClearSecondOutput, "时钟33");
    m.templateBox = kTemplateBox;
    m.templateResources = {{kTemplateBox, EightCardTemplateResource(edition)}};

    LiteralMap& steps = m.steps;
    steps.push_back(FieldStep{T("#000000"), T("编辑框5")});
    steps.push_back(FieldStep{T("#ffffff"), T("编辑框6")});
    steps.push_back(FieldStep{T("#ececec"), T("编辑框7")});
    for (int k = 1; k <= kCards; ++k) {
        steps.push_back(FieldStep{EightCardLargeSamples()[k - 1], T(CardField(k, 0))});
        steps.push_back(FieldStep{EightCardSmallSamples()[k - 1], T(CardField(k, 1))});
        steps.push_back(FieldStep{EightCardHiddenSamples()[k - 1], T(CardField(k, 2))});
        steps.push_back(FieldStep{T("ljdz") + Digit(k), T(CardField(k, 3))});
        steps.push_back(FieldStep{T("bt") + Digit(k), T(CardField(k, 4))});
        steps.push_back(FieldStep{T("价格") + Digit(k), T(CardField(k, 5))});
    }
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T("组合框2"), IntervalMap(3), OptionTarget::Placeholder(T("时间"))});
    steps.push_back(OptionStep{T("组合框3"), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});

    // Key n is "编辑框n".
    std::vector<std::string> record;
    for (int n = 1; n <= kFields; ++n) record.push_back(NumberedField(n));
    m.saveStem = T("八图卡盘轮播数据");
    m.saveFields = record;
    m.clearFields = record;
    m.clearDeletesImagePickFile = edition == StoreEdition::Pro;
    p->modes = {std::move(m)};

    for (int k = 1; k <= kCards; ++k) {
        for (int role = 0; role < 3; ++role)
            p->picks.push_back(PickButton{Numbered("按钮", 4 * k + 3 + role), PickKind::Image,
                                          Numbered("时钟", 4 * k - 3 + role), CardField(k, role), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 4 * k + 6), PickKind::Item, Numbered("时钟", 4 * k), "",
                                      {ItemLine{kItemTitle, CardField(k, 4)}, ItemLine{kItemLink, CardField(k, 3)},
                                       ItemLine{kItemPrice, CardField(k, 5)}}});
    }
    // Every field but the four disabled sizes.
    p->doubleClickFields.assign(record.begin() + 4, record.end());
    p->selectAllFields = p->doubleClickFields;
    for (int n = 1; n <= 3; ++n) p->colors.push_back(ColorPair{Numbered("颜色选择器", n), NumberedField(n + 4)});
    // The small picture of card 1 stands for every small and hidden picture. Only the
    // professional window measures its large picture: the basic window's large sizes change
    // by loading and clearing alone.
    if (edition == StoreEdition::Pro) p->probes.push_back(ImageSizeProbe{"编辑框8", "编辑框1", "编辑框2", "", false});
    p->probes.push_back(ImageSizeProbe{"编辑框9", "编辑框3", "编辑框4", "", false});
    p->tutorialPath = T("/thread-42-1-1.html");
    return p;
}

GeneratorFamily EightCardFamily() {
    GeneratorFamily family;
    family.name = "card_sliders/eight_card";
    family.form = "EightCardCarousel";
    FormOverlay basic;
    basic.patches.push_back({"选择夹1", "height", 608});
    family.windows.push_back(FamilyWindow{"EightCardCarouselPro", [=] { return EightCardProfile(StoreEdition::Pro); }, {}, ""});
    family.windows.push_back(FamilyWindow{"EightCardCarouselBasic", [=] { return EightCardProfile(StoreEdition::Basic); }, basic, ""});
    family.samplePictures = eightcard::samples::kAllPictures;
    return family;
}

}  // namespace vornel::eightcard

namespace vornel {
void RegisterEightCardWindows() { RegisterFamily(eightcard::EightCardFamily()); }
}  // namespace vornel
