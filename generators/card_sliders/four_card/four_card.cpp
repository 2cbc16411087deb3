#include "generators/card_sliders/four_card/four_card.h"

#include <utility>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/card_sliders/four_card/sample_table.h"

namespace vornel::fourcard {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/four_card/four_card_basic.html",
    "templates/four_card/four_card_pro.html",
    "templates/four_card/four_card_tmall.html",
};

constexpr const char* kTemplateBox = "编辑框26";
constexpr int kRows = 4;

// Row k (1..4): slide picture "编辑框(3k+6)", thumbnail "编辑框(3k+7)", link "编辑框(3k+8)";
// their buttons "按钮(3k+4)".."按钮(3k+6)" and timers "时钟(3k-2)".."时钟(3k)".
std::string SlideField(int k) { return NumberedField(3 * k + 6); }
std::string ThumbField(int k) { return NumberedField(3 * k + 7); }
std::string LinkField(int k) { return NumberedField(3 * k + 8); }

OptionStep Option(const char* combo, OptionMap map, const char* literal) {
    return OptionStep{T(combo), std::move(map), OptionTarget::Placeholder(T(literal))};
}

// The editions differ in the module width the form shows, the hint under the rows (the Tmall
// slides are 753 wide), the tab's height and the tops of the last three groups.
FormOverlay EditionOverlay(StoreEdition edition) {
    FormOverlay overlay;
    if (edition == StoreEdition::Pro) return overlay;
    overlay.patches.push_back({"选择夹1", "height", 656});
    const int tops[] = {edition == StoreEdition::Tmall ? 88 : 90, edition == StoreEdition::Tmall ? 175 : 177,
                        edition == StoreEdition::Tmall ? 342 : 344};
    overlay.patches.push_back({"分组框5", "top", tops[0]});
    overlay.patches.push_back({"分组框4", "top", tops[1]});
    overlay.patches.push_back({"分组框3", "top", tops[2]});
    if (edition == StoreEdition::Tmall) {
        overlay.patches.push_back({"编辑框1", "text", "753"});
        overlay.patches.push_back({"透明标签5", "caption", "轮播图（753×333）  缩略图（228×78）"});
    }
    return overlay;
}

}  // namespace

const std::vector<Text>& FourCardSlideSamples() {
    static const std::vector<Text> samples = SampleAddresses(fourcard::samples::kSlides);
    return samples;
}
const std::vector<Text>& FourCardThumbSamples() {
    static const std::vector<Text> samples = SampleAddresses(fourcard::samples::kThumbs);
    return samples;
}
const std::vector<Text>& FourCardSlideFieldSamples() {
    static const std::vector<Text> samples = SampleAddresses(fourcard::samples::kSlideFields);
    return samples;
}
const std::vector<Text>& FourCardThumbFieldSamples() {
    static const std::vector<Text> samples = SampleAddresses(fourcard::samples::kThumbFields);
    return samples;
}
Text FourCardSampleShop() { return T(fourcard::samples::kShop); }

std::string FourCardTemplateResource(StoreEdition edition) {
    const char* word = EditionWord(edition);
    return ListedTemplate(kTemplateFiles, std::string("templates/four_card/four_card_") + word + ".html");
}

const OptionMap& FourCardSideMap() {
    static const OptionMap map{T("导航位置："), {T("居左"), T("居右")}, {T("right"), T("left")}, 0};
    return map;
}

std::shared_ptr<const GeneratorProfile> FourCardProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode m = StandardMode(kClearSecondOutput, "时钟16");
    m.templateBox = kTemplateBox;
    m.templateResources = {{kTemplateBox, FourCardTemplateResource(edition)}};

    LiteralMap& steps = m.steps;
    steps.push_back(FieldStep{T("#f2f2f2"), T("编辑框3")});
    steps.push_back(FieldStep{T("#ffffff"), T("编辑框4")});
    for (int k = 1; k <= kRows; ++k) {
        steps.push_back(FieldStep{FourCardSlideSamples()[k - 1], T(SlideField(k))});
        steps.push_back(FieldStep{FourCardThumbSamples()[k - 1], T(ThumbField(k))});
        steps.push_back(FieldStep{T("ljdz") + ValueToText(static_cast<std::int64_t>(k)), T(LinkField(k))});
    }
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(Option("组合框2", FourCardSideMap(), "方向"));
    steps.push_back(Option("组合框3", IntervalMap(3), "时间"));
    steps.push_back(Option("组合框4", EffectMap(EffectOrder::VerticalFirst), "scrollx"));
    steps.push_back(Option("组合框5", EasingMap(3), "easeOutStrong"));
    steps.push_back(Option("组合框6", SpeedMap(T("0.5"), T("0.7"), T("0.3")), "速度"));

    // The record: the sizes, the colours, then the rows.
    std::vector<std::string> record = {"编辑框1", "编辑框2", "编辑框3", "编辑框4"};
    for (int n = 9; n <= 20; ++n) record.push_back(NumberedField(n));
    m.saveStem = T("四图卡盘轮播软件数据");
    m.saveFields = record;
    m.clearFields = record;
    m.clearDeletesImagePickFile = edition == StoreEdition::Pro;
    p->modes = {std::move(m)};

    for (int k = 1; k <= kRows; ++k) {
        p->picks.push_back(PickButton{Numbered("按钮", 3 * k + 4), PickKind::Image, Numbered("时钟", 3 * k - 2),
                                      SlideField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 3 * k + 5), PickKind::Image, Numbered("时钟", 3 * k - 1),
                                      ThumbField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 3 * k + 6), PickKind::Item, Numbered("时钟", 3 * k), "",
                                      {ItemLine{kItemLink, LinkField(k)}}});
    }
    // Every saved field but the disabled width.
    p->doubleClickFields.assign(record.begin() + 1, record.end());
    p->selectAllFields = p->doubleClickFields;
    p->colors = {ColorPair{"颜色选择器1", "编辑框3"}, ColorPair{"颜色选择器2", "编辑框4"}};
    p->probes = {ImageSizeProbe{"编辑框9", "编辑框1", "编辑框2", "", false}};
    p->tutorialPath = T("/thread-34-1-2.html");
    return p;
}

GeneratorFamily FourCardFamily() {
    return AssembleFamily("card_sliders/four_card", "FourCardCarousel", kStoreEditions, [](StoreEdition e) {
        constexpr EditionNames kWindows{"FourCardCarouselPro", "FourCardCarouselTmall", "FourCardCarouselBasic"};
        return FamilyWindow{kWindows.Of(e), [=] { return FourCardProfile(e); }, EditionOverlay(e), ""};
    }, {}, fourcard::samples::kAllPictures);
}

}  // namespace vornel::fourcard

namespace vornel {
void RegisterFourCardWindows() { RegisterFamily(fourcard::FourCardFamily()); }
}  // namespace vornel
