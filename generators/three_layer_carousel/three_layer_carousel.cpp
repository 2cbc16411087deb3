// The three-layer nested carousel's package: samples, templates, LiteralMap, profiles.
#include "generators/three_layer_carousel/three_layer_carousel.h"

#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/three_layer_carousel/sample_table.h"

namespace vornel::threelayer {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/three_layer_carousel/basic_2.html",
    "templates/three_layer_carousel/basic_3.html",
    "templates/three_layer_carousel/basic_4.html",
    "templates/three_layer_carousel/basic_5.html",
    "templates/three_layer_carousel/basic_6.html",
    "templates/three_layer_carousel/pro_2.html",
    "templates/three_layer_carousel/pro_3.html",
    "templates/three_layer_carousel/pro_4.html",
    "templates/three_layer_carousel/pro_5.html",
    "templates/three_layer_carousel/pro_6.html",
    "templates/three_layer_carousel/tmall_2.html",
    "templates/three_layer_carousel/tmall_3.html",
    "templates/three_layer_carousel/tmall_4.html",
    "templates/three_layer_carousel/tmall_5.html",
    "templates/three_layer_carousel/tmall_6.html",
};


const ThreeLayerWindowInfo kWindows[] = {
    {"ThreeLayerCarouselPro", StoreEdition::Pro},
    {"ThreeLayerCarouselTmall", StoreEdition::Tmall},
    {"ThreeLayerCarouselBasic", StoreEdition::Basic},
};

constexpr const char* kOpeningSample = "three_layer_carousel.opening";
constexpr int kTmallHeight = 707;  // 23 px taller than drawn for, as the others: the tab header


bool ValidSlides(int slides) { return slides >= kMinSlides && slides <= kMaxSlides; }

// The number of the grid's k-th slide's first control: background field and button.
int RowBase(int slide) { return 9 + 4 * (slide - 1); }

// "触点风格：": every dot "●" of the templates, with one more blank before it.
OptionMap DotShapeMap() {
    OptionMap map;
    map.label = T("触点风格：");
    map.items = {T("圆形风格"), T("方形风格")};
    map.words = {T(" ●"), T(" ■")};
    return map;
}

const char* const kEffectLabels[] = {"背景轮播：", "中层轮播：", "顶层轮播："};
// The literal each layer's configuration holds for its effect, easing and speed.
const char* const kEffectLiterals[] = {"scrollx", "scrolly", "fade"};
const char* const kEasingLiterals[] = {"easeOutStrong", "easeInStrong", "bounceIn"};
const char* const kSpeedLiterals[] = {"速度", "0.6", "1.5"};

OptionMap LayerSpeedMap(Layer layer) {
    switch (layer) {
        case Layer::Middle: return SpeedMap(1, 1.4, 0.6);
        case Layer::Top: return SpeedMap(1.2, 1.5, 0.7);
        case Layer::Background: break;
    }
    return SpeedMap(1, 1.3, 0.5);
}

constexpr Layer kLayers[] = {Layer::Background, Layer::Middle, Layer::Top};

FormOverlay WindowOverlay(const ThreeLayerWindowInfo& window) {
    FormOverlay overlay;
    if (window.edition == StoreEdition::Tmall) {
        overlay.patches.push_back({"", "height", kTmallHeight});
        overlay.patches.push_back({"按钮8", "left", 484});
    } else if (window.edition == StoreEdition::Basic) {
        // Every "读取" button one pixel further left.
        overlay.patches.push_back({"按钮4", "left", 218});
        overlay.patches.push_back({"按钮8", "left", 485});
        const int lefts[] = {110, 248, 386, 501};
        for (int k = 1; k <= kMaxSlides; ++k) {
            const std::vector<std::string> buttons = ThreeLayerRowButtons(k);
            for (int col = 0; col < 4; ++col) overlay.patches.push_back({buttons[col], "left", lefts[col] - 1});
        }
    }
    return overlay;
}

}  // namespace

std::string ThreeLayerPictureField(int slide, Layer layer) {
    return NumberedField(RowBase(slide) + static_cast<int>(layer));
}
std::string ThreeLayerLinkField(int slide) { return NumberedField(RowBase(slide) + 3); }

std::vector<std::string> ThreeLayerRowLabels(int slide) {
    std::vector<std::string> out;
    for (int col = 0; col < 4; ++col) out.push_back(Numbered("透明标签", 21 + 4 * (slide - 1) + col));
    return out;
}
std::vector<std::string> ThreeLayerRowButtons(int slide) {
    std::vector<std::string> out;
    for (int col = 0; col < 4; ++col) out.push_back(Numbered("按钮", RowBase(slide) + col));
    return out;
}
std::vector<std::string> ThreeLayerRowTimers(int slide) {
    std::vector<std::string> out;
    for (int col = 0; col < 4; ++col) out.push_back(Numbered("时钟", RowBase(slide) + col - 5));
    return out;
}

std::string ThreeLayerTemplateBox(int slides) { return NumberedField(39 + slides); }

std::string ThreeLayerEffectCombo(Layer layer) { return Numbered("组合框", 6 + 3 * static_cast<int>(layer)); }
std::string ThreeLayerEasingCombo(Layer layer) { return Numbered("组合框", 7 + 3 * static_cast<int>(layer)); }
std::string ThreeLayerSpeedCombo(Layer layer) { return Numbered("组合框", 8 + 3 * static_cast<int>(layer)); }

std::span<const ThreeLayerWindowInfo> ThreeLayerCarouselWindows() { return kWindows; }

// A layer's picture of a slide from the sample table's lists, which start at slide `first`.
template <std::size_t N>
Text LayerSample(const SamplePicture (&list)[N], int first, int slide) {
    const int i = slide - first;
    return i >= 0 && i < static_cast<int>(N) ? T(list[i].address) : Text();
}

Text ThreeLayerTemplatePicture(int slide, Layer layer) {
    switch (layer) {
        case Layer::Middle: return LayerSample(samples::kMiddles, 1, slide);
        case Layer::Top: return LayerSample(samples::kTops, 1, slide);
        case Layer::Background: break;
    }
    return LayerSample(samples::kBackgrounds, 1, slide);
}

Text ThreeLayerArrowPicture(bool right) { return T(samples::kArrows[right ? 1 : 0].address); }

Text ThreeLayerRowSample(int slide, Layer layer) {
    switch (layer) {
        case Layer::Middle: return LayerSample(samples::kRowMiddles, 3, slide);
        case Layer::Top: return LayerSample(samples::kRowTops, 3, slide);
        case Layer::Background: break;
    }
    return LayerSample(samples::kRowBackgrounds, 3, slide);
}

Text ThreeLayerShopSample() { return T(samples::kShop); }

std::string ThreeLayerTemplateResource(StoreEdition edition, int slides) {
    if (!ValidSlides(slides)) return {};
    const char* stem = edition == StoreEdition::Tmall ? "tmall_" : edition == StoreEdition::Basic ? "basic_" : "pro_";
    return ListedTemplate(kTemplateFiles, "templates/three_layer_carousel/" + std::string(stem) + std::to_string(slides) + ".html");
}

Text ThreeLayerTemplate(StoreEdition edition, int slides) {
    const std::string name = ThreeLayerTemplateResource(edition, slides);
    const Bytes* bytes = name.empty() ? nullptr : ui::FindResource(name);
    return bytes ? Text::FromBytes(*bytes) : Text();
}

Text ThreeLayerStamp(int slides) {
    static const char* const stamps[] = {"1708042025", "1708045857", "1708050518", "1708052515", "1708052749"};
    return ValidSlides(slides) ? T(stamps[slides - kMinSlides]) : Text();
}

LiteralMap ThreeLayerLiteralMap(int slides) {
    if (!ValidSlides(slides)) return {};
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(kWidthField)});
    steps.push_back(FieldStep{T("700"), T(kHeightField)});
    steps.push_back(FieldStep{ThreeLayerArrowPicture(false), T(kLeftArrowField)});
    steps.push_back(FieldStep{ThreeLayerArrowPicture(true), T(kRightArrowField)});
    // Slides 1 and 2 hold the sample pictures, slides 3.. markers; then the link of each.
    for (int k = 1; k <= slides; ++k) {
        for (Layer layer : kLayers) {
            static const char* const markers[] = {"bjtp", "zctp", "dctp"};
            const Text literal = k <= 2 ? ThreeLayerTemplatePicture(k, layer)
                                        : T(markers[static_cast<int>(layer)]) + ValueToText(k);
            steps.push_back(FieldStep{literal, T(ThreeLayerPictureField(k, layer))});
        }
        steps.push_back(FieldStep{T("ljdz") + ValueToText(k), T(ThreeLayerLinkField(k))});
    }
    // The upper dot row, then the lower: a dot colour of "#000000" takes the hover colour too.
    steps.push_back(FieldStep{T("#ffffff"), T(kDotColorField)});
    steps.push_back(FieldStep{T("#000000"), T(kHoverColorField)});

    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:0px"), T("top:0px")});
    steps.push_back(OptionStep{T(kDotShapeCombo), DotShapeMap(), OptionTarget::Placeholder(T("●"))});
    steps.push_back(OptionStep{T(kIntervalCombo), IntervalMap(3), OptionTarget::Placeholder(T("时间"))});
    // Each layer sets its own configuration only: the background's word is never taken for
    // the middle's or the top's literal, nor the middle's for the top's.
    OptionGroupStep effects, easings;
    for (Layer layer : kLayers) {
        const int l = static_cast<int>(layer);
        effects.members.push_back({T(ThreeLayerEffectCombo(layer)), EffectMap(EffectOrder::VerticalFirst, T(kEffectLabels[l])),
                                   T(kEffectLiterals[l])});
        easings.members.push_back({T(ThreeLayerEasingCombo(layer)), EasingMap(3), T(kEasingLiterals[l])});
    }
    steps.push_back(std::move(effects));
    steps.push_back(std::move(easings));
    // No layer's speed word holds a later layer's literal: plain steps.
    for (Layer layer : kLayers)
        steps.push_back(OptionStep{T(ThreeLayerSpeedCombo(layer)), LayerSpeedMap(layer),
                                   OptionTarget::Placeholder(T(kSpeedLiterals[static_cast<int>(layer)]))});
    return steps;
}

std::shared_ptr<const GeneratorProfile> ThreeLayerCarouselProfile(const ThreeLayerWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    // Width, height, arrows, dot colours, then background, middle, top and link of each row.
    std::vector<std::string> saved = {kWidthField, kHeightField, kLeftArrowField, kRightArrowField,
                                      kDotColorField, kHoverColorField};
    for (int n = 9; n <= 32; ++n) saved.push_back(NumberedField(n));

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kSettingsLoadTimer);
    mode.templateCombo = kSlideCountCombo;
    for (int n = kMinSlides; n <= kMaxSlides; ++n) {
        mode.templateBoxes.push_back(ThreeLayerTemplateBox(n));
        mode.templateResources[ThreeLayerTemplateBox(n)] = ThreeLayerTemplateResource(window.edition, n);
        mode.stepsByTemplate.push_back(ThreeLayerLiteralMap(n));
    }
    mode.saveStem = T("三层全屏轮播嵌套软件数据");
    mode.saveFields = saved;
    // The size fields, the custom gap value, then the rest in key order.
    mode.clearFields = {kWidthField, kHeightField, kCustomGapField};
    mode.clearFields.insert(mode.clearFields.end(), saved.begin() + 2, saved.end());
    mode.clearDeletesImagePickFile = true;
    p->modes = {mode};

    p->picks.push_back(PickButton{"按钮4", PickKind::Image, "时钟2", kLeftArrowField, {}});
    p->picks.push_back(PickButton{"按钮8", PickKind::Image, "时钟3", kRightArrowField, {}});
    for (int k = 1; k <= kMaxSlides; ++k) {
        const std::vector<std::string> buttons = ThreeLayerRowButtons(k);
        const std::vector<std::string> timers = ThreeLayerRowTimers(k);
        for (Layer layer : kLayers) {
            const int l = static_cast<int>(layer);
            p->picks.push_back(PickButton{buttons[l], PickKind::Image, timers[l], ThreeLayerPictureField(k, layer), {}});
        }
        p->picks.push_back(PickButton{buttons[3], PickKind::Item, timers[3], "", {ItemLine{kItemLink, ThreeLayerLinkField(k)}}});
    }

    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    p->colors = {ColorPair{"颜色选择器1", kDotColorField}, ColorPair{"颜色选择器2", kHoverColorField}};
    p->gaps = {StandardGap()};
    const std::string opening = ThreeLayerPictureField(1, Layer::Background);
    p->probes = {StandardSizeProbe(opening)};
    p->createdWrites = {CreatedWrite{opening, ThreeLayerTemplatePicture(1, Layer::Background), kOpeningSample}};
    // The slide count shows rows 1..n (labels, fields, "读取" buttons); the form hides 3..6.
    CountRows rows{kSlideCountCombo, kMinSlides, {}};
    for (int k = 1; k <= kMaxSlides; ++k) {
        std::vector<std::string> row = ThreeLayerRowLabels(k);
        for (Layer layer : kLayers) row.push_back(ThreeLayerPictureField(k, layer));
        row.push_back(ThreeLayerLinkField(k));
        for (const std::string& b : ThreeLayerRowButtons(k)) row.push_back(b);
        rows.rows.push_back(std::move(row));
    }
    p->countRows = {std::move(rows)};
    p->tutorialPath = T("/thread-50-1-1.html");
    p->generateStopsTimers = true;
    return p;
}

GeneratorFamily ThreeLayerCarouselFamily() {
    return AssembleFamily(
        "three_layer_carousel", kThreeLayerCarouselForm, kWindows,
        [](const ThreeLayerWindowInfo& w) { return FamilyWindow{w.id, [=] { return ThreeLayerCarouselProfile(w); }, WindowOverlay(w), ""}; },
        {}, samples::kAllPictures);
}

void SetThreeLayerOpeningPictureForTests(std::optional<Text> address) {
    SetSampleForTests(kOpeningSample, std::move(address));
}

}  // namespace vornel::threelayer

namespace vornel {
void RegisterThreeLayerCarouselWindows() { RegisterFamily(threelayer::ThreeLayerCarouselFamily()); }
}  // namespace vornel
