// The two-layer poster carousel's package: LiteralMaps, profiles, form overlays.
#include "generators/two_layer_carousels/two_layer_carousels.h"
#include "generators/two_layer_carousels/sample_table.h"

namespace vornel::twolayer {
namespace {

const TwoLayerWindowInfo kWindows[] = {
    {"TwoLayerPosterCarouselPro", StoreEdition::Pro},
    {"TwoLayerPosterCarouselTmall", StoreEdition::Tmall},
    {"TwoLayerPosterCarouselBasic", StoreEdition::Basic},
};

// "触点风格：": either symbol brings its own leading blank.
OptionMap DotStyleMap() {
    OptionMap map;
    map.label = T("触点风格：");
    map.items = {T("圆形风格"), T("方形风格")};
    map.words = {T(" ●"), T(" ■")};
    return map;
}

FormOverlay WindowOverlay() {
    using namespace twolayerposter;
    FormOverlay overlay;
    overlay.patches.push_back({kLeftArrowField, "text", TwoLayerPosterArrowSamples()[0].ToUtf8()});
    overlay.patches.push_back({kRightArrowField, "text", TwoLayerPosterArrowSamples()[1].ToUtf8()});
    // Slides 1..3 hold the templates' samples (the first background with the plain scheme:
    // opening writes it as the templates hold it, which starts its probe), slides 4..6
    // pictures of their own.
    for (int k = 1; k <= kMaxSlides; ++k) {
        const bool sampled = k <= 3;
        Text back = sampled ? TwoLayerPosterBackLiterals()[k - 1] : TwoLayerPosterMoreBackSamples()[k - 4];
        if (k == 1) back = PlainScheme(back);
        const Text top = sampled ? TwoLayerPosterTopLiterals()[k - 1] : TwoLayerPosterMoreTopSamples()[k - 4];
        overlay.patches.push_back({TwoLayerPosterBackField(k), "text", back.ToUtf8()});
        overlay.patches.push_back({TwoLayerPosterTopField(k), "text", top.ToUtf8()});
        overlay.patches.push_back({TwoLayerPosterLinkField(k), "text", TwoLayerShopSample().ToUtf8()});
    }
    return overlay;
}

}  // namespace

std::string TwoLayerPosterBackField(int slide) { return NumberedField(6 + 3 * slide); }
std::string TwoLayerPosterTopField(int slide) { return NumberedField(7 + 3 * slide); }
std::string TwoLayerPosterLinkField(int slide) { return NumberedField(8 + 3 * slide); }

std::span<const TwoLayerWindowInfo> TwoLayerPosterWindows() { return kWindows; }

LiteralMap TwoLayerPosterLiteralMap(int slides) {
    using namespace twolayerposter;
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(kWidthField)});
    steps.push_back(FieldStep{T("695"), T(kHeightField)});
    steps.push_back(FieldStep{TwoLayerPosterArrowSamples()[0], T(kLeftArrowField)});
    steps.push_back(FieldStep{TwoLayerPosterArrowSamples()[1], T(kRightArrowField)});
    // The rows beyond the count are not read.
    for (int k = 1; k <= slides; ++k) {
        steps.push_back(FieldStep{TwoLayerPosterBackLiterals()[k - 1], T(TwoLayerPosterBackField(k))});
        steps.push_back(FieldStep{TwoLayerPosterTopLiterals()[k - 1], T(TwoLayerPosterTopField(k))});
        steps.push_back(FieldStep{T("ljdz") + ValueToText(k), T(TwoLayerPosterLinkField(k))});
    }
    // The dot colour first: a dot colour of "#000000" then takes the active colour too.
    steps.push_back(FieldStep{T("#ffffff"), T(kDotColourField)});
    steps.push_back(FieldStep{T("#000000"), T(kActiveColourField)});

    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:0px"), T("top:0px")});
    steps.push_back(OptionStep{T(kDotStyleCombo), DotStyleMap(), OptionTarget::Placeholder(T("●"))});
    steps.push_back(OptionStep{T(kIntervalCombo), IntervalMap(3), OptionTarget::Placeholder(T("时间"))});
    // Each layer keeps its own effect and easing: the background's word is never taken for
    // the top layer's literal.
    steps.push_back(OptionGroupStep{{
        {T(kBackEffectCombo), EffectMap(EffectOrder::VerticalFirst, T("背景轮播：")), T("scrollx")},
        {T(kTopEffectCombo), EffectMap(EffectOrder::VerticalFirst, T("顶层轮播：")), T("scrolly")},
    }});
    steps.push_back(OptionGroupStep{{
        {T(kBackEasingCombo), EasingMap(3), T("easeOutStrong")},
        {T(kTopEasingCombo), EasingMap(2), T("easeInStrong")},
    }});
    steps.push_back(OptionStep{T(kBackSpeedCombo), SpeedMap(1.0, 1.3, 0.5, T("轮播速度：")),
                               OptionTarget::Placeholder(T("速度"))});
    steps.push_back(OptionStep{T(kTopSpeedCombo), SpeedMap(1.2, 1.5, 0.7, T("轮播速度：")),
                               OptionTarget::Placeholder(T("0.7"))});
    return steps;
}

std::shared_ptr<const GeneratorProfile> TwoLayerPosterProfile(const TwoLayerWindowInfo& window) {
    using namespace twolayerposter;
    auto p = TwoLayerProfile(window.edition, {T("两层全屏海报轮播软件数据"), kSettingsLoadTimer, TwoLayerPosterBackField(1),
                                              TwoLayerPosterBackLiterals().front(), T("/thread-49-1-1.html")});
    GeneratorMode& mode = p->modes.front();
    // "2张".."6张": "编辑框27".."编辑框31".
    mode.templateCombo = kCountCombo;
    for (int n = kMinSlides; n <= kMaxSlides; ++n) {
        const std::string box = NumberedField(25 + n);
        mode.templateBoxes.push_back(box);
        mode.stepsByTemplate.push_back(TwoLayerPosterLiteralMap(n));
        mode.templateResources[box] = TwoLayerPosterTemplateResource(window.edition, n);
    }

    // The arrows, then background, top picture and link of each slide: "时钟2".."时钟21".
    p->picks.push_back(PickButton{"按钮4", PickKind::Image, "时钟2", kLeftArrowField, {}});
    p->picks.push_back(PickButton{"按钮8", PickKind::Image, "时钟3", kRightArrowField, {}});
    for (int k = 1; k <= kMaxSlides; ++k) {
        p->picks.push_back(PickButton{Numbered("按钮", 6 + 3 * k), PickKind::Image, Numbered("时钟", 3 * k + 1),
                                      TwoLayerPosterBackField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 7 + 3 * k), PickKind::Image, Numbered("时钟", 3 * k + 2),
                                      TwoLayerPosterTopField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 8 + 3 * k), PickKind::Item, Numbered("时钟", 3 * k + 3), "",
                                      {ItemLine{kItemLink, TwoLayerPosterLinkField(k)}}});
    }
    // Gestures in every field: Clear's fields.
    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = p->doubleClickFields;
    p->colors = {ColorPair{"颜色选择器1", kDotColourField}, ColorPair{"颜色选择器2", kActiveColourField}};
    // A pick or a load that runs goes on through a generation.
    p->generateStopsTimers = false;
    // Rows 1..n of the slides (three labels, three fields, three "读取" buttons each).
    CountRows rows{kCountCombo, kMinSlides, {}};
    for (int k = 1; k <= kMaxSlides; ++k) {
        std::vector<std::string> row;
        for (const auto& [stem, first] : {std::pair{"透明标签", 15}, std::pair{"编辑框", 6}, std::pair{"按钮", 6}})
            for (const std::string& c : NumberedRange(stem, first + 3 * k, first + 2 + 3 * k)) row.push_back(c);
        rows.rows.push_back(std::move(row));
    }
    p->countRows = {rows};
    return p;
}

GeneratorFamily TwoLayerPosterFamily() {
    const FormOverlay overlay = WindowOverlay();
    return AssembleFamily("two_layer_carousels/poster", kTwoLayerPosterForm, kWindows,
                          [&overlay](const TwoLayerWindowInfo& w) {
                              return FamilyWindow{w.id, [=] { return TwoLayerPosterProfile(w); }, overlay, ""};
                          },
                          {}, twolayer::samples::kAllPictures);
}

}  // namespace vornel::twolayer
