// The templates, samples and LiteralMaps of the titled and the snowfall carousels. Every step
// replaces every occurrence of its literal in the whole current text, so later steps also
// rewrite what earlier ones put in (a width of "1600" with a height of "500" ends up "1500").
#include "generators/titled_snow_carousels/titled_snow_carousels.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/titled_snow_carousels/sample_table.h"

namespace vornel::titledsnow {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/titled_snow_carousels/snow_2.html",
    "templates/titled_snow_carousels/snow_3.html",
    "templates/titled_snow_carousels/snow_4.html",
    "templates/titled_snow_carousels/snow_5.html",
    "templates/titled_snow_carousels/snow_6.html",
    "templates/titled_snow_carousels/snow_basic_2.html",
    "templates/titled_snow_carousels/snow_basic_3.html",
    "templates/titled_snow_carousels/snow_basic_4.html",
    "templates/titled_snow_carousels/snow_basic_5.html",
    "templates/titled_snow_carousels/snow_basic_6.html",
    "templates/titled_snow_carousels/titled_2.html",
    "templates/titled_snow_carousels/titled_3.html",
    "templates/titled_snow_carousels/titled_4.html",
    "templates/titled_snow_carousels/titled_5.html",
    "templates/titled_snow_carousels/titled_6.html",
    "templates/titled_snow_carousels/titled_basic_2.html",
    "templates/titled_snow_carousels/titled_basic_3.html",
    "templates/titled_snow_carousels/titled_basic_4.html",
    "templates/titled_snow_carousels/titled_basic_5.html",
    "templates/titled_snow_carousels/titled_basic_6.html",
};


// Shared gate for box names, resource names and literal maps. A count it rejects gives an empty
// result, and PosterLiteralMap relies on it to keep its index into the literals within 1 to 6.
bool ValidCount(int posters) { return posters >= kMinPosters && posters <= kMaxPosters; }
bool IsTitled(PosterCarousel family) { return family == PosterCarousel::Titled; }

// The sample posters of the family's sample table (make_templates.py writes them into the
// templates), then the markers "hbdz<k>" of the later posters.
std::vector<Text> Posters(std::span<const SamplePicture> samples) {
    // The sample addresses come first, so entry k - 1 belongs to poster k.
    std::vector<Text> out = SampleAddresses(samples);
    // Filling starts after the last sample: four samples add "hbdz5" and "hbdz6", three add
    // "hbdz4" to "hbdz6". The list thus reaches kMaxPosters entries, which lets PosterLiteralMap
    // index it for every valid count.
    for (int k = static_cast<int>(out.size()) + 1; k <= kMaxPosters; ++k) out.push_back(T("hbdz") + ValueToText(k));
    return out;
}

}  // namespace

// Item 0 means two posters and item 4 means six. A negative item gives 0 too, which
// GeneratePosterCarousel turns into empty text.
int PosterCount(int item) { return item >= 0 && item <= 4 ? item + 2 : 0; }

// The titled form spends three boxes per poster and the snowfall two, so the step differs: posters
// 1 to 6 get boxes 11, 14 to 26 or 8, 10 to 18. With the link and title boxes they fill 11 to 28
// and 8 to 19 without a hole, the ranges that PosterCarouselProfile saves; changing a formula
// means changing those loops.
std::string PosterAddressField(PosterCarousel family, int k) {
    return NumberedField(IsTitled(family) ? 8 + 3 * k : 6 + 2 * k);
}
std::string PosterLinkField(PosterCarousel family, int k) {
    return NumberedField(IsTitled(family) ? 9 + 3 * k : 7 + 2 * k);
}
std::string PosterTitleField(int k) { return NumberedField(10 + 3 * k); }
// Poster 1 breaks the pattern: 5 + 2k would give 7, but its button is 6. From poster 2 on the rule
// holds, 9 up to 17.
std::string PosterAddressButton(int k) { return Numbered("按钮", k == 1 ? 6 : 5 + 2 * k); }
std::string PosterLinkButton(int k) { return Numbered("按钮", 6 + 2 * k); }
// Address timers take the even numbers 4 to 14 and link timers the odd 5 to 15, so no two picks
// share one. Numbers 2 and 3 belong to the arrow picks in the profile.
std::string PosterAddressTimer(int k) { return Numbered("时钟", 2 + 2 * k); }
std::string PosterLinkTimer(int k) { return Numbered("时钟", 3 + 2 * k); }

std::vector<std::string> PosterLabels(PosterCarousel family, int k) {
    if (IsTitled(family)) return {Numbered("透明标签", 15 + 3 * k), Numbered("透明标签", 16 + 3 * k), Numbered("透明标签", 17 + 3 * k)};
    return {Numbered("透明标签", 16 + 2 * k), Numbered("透明标签", 17 + 2 * k)};
}

// The profile hands these rows to the count combo, so a control left out here would not follow the
// poster count.
std::vector<std::string> PosterRow(PosterCarousel family, int k) {
    std::vector<std::string> row = PosterLabels(family, k);
    row.push_back(PosterAddressField(family, k));
    row.push_back(PosterLinkField(family, k));
    // Only the titled form has title boxes. On the snowfall form the same formula would name a
    // neighbour's box: for k = 1 it gives 13, the link box of poster 3.
    if (IsTitled(family)) row.push_back(PosterTitleField(k));
    row.push_back(PosterAddressButton(k));
    row.push_back(PosterLinkButton(k));
    return row;
}

// Two to six posters map to boxes 37 to 41 or 27 to 31. The profile uses the name both in its box
// list and as the key of the template resource.
std::string PosterTemplateBox(PosterCarousel family, int posters) {
    if (!ValidCount(posters)) return {};
    return NumberedField((IsTitled(family) ? 35 : 25) + posters);
}

std::string PosterTemplateResource(PosterCarousel family, StoreEdition edition, int posters) {
    if (!ValidCount(posters)) return {};
    // Only Basic alters the name, so the Pro and Tmall windows share one file: four titled posters
    // give titled_4.html for both and titled_basic_4.html for Basic.
    return ListedTemplate(kTemplateFiles, std::string("templates/titled_snow_carousels/") + (IsTitled(family) ? "titled_" : "snow_") +
           (edition == StoreEdition::Basic ? "basic_" : "") + std::to_string(posters) + ".html");
}

Text PosterTemplate(PosterCarousel family, StoreEdition edition, int posters) {
    const std::string name = PosterTemplateResource(family, edition, posters);
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

const Text& TitleBoxPlaceholder() {
    static const Text placeholder = T("标题栏宽度");
    return placeholder;
}

const Text& SampleLeftArrow(PosterCarousel family) {
    static const Text titled = T(samples::kTitledArrows[0].address);
    static const Text snow = T(samples::kSnowArrows[0].address);
    return IsTitled(family) ? titled : snow;
}

const Text& SampleRightArrow(PosterCarousel family) {
    static const Text titled = T(samples::kTitledArrows[1].address);
    static const Text snow = T(samples::kSnowArrows[1].address);
    return IsTitled(family) ? titled : snow;
}

// Both lists are built once and live until the program ends, so callers may keep the reference.
// The first entry has a second use: it is the address that opening writes into poster 1's box.
const std::vector<Text>& PosterLiterals(PosterCarousel family) {
    static const std::vector<Text> titled = Posters(samples::kTitledPosters);
    static const std::vector<Text> snow = Posters(samples::kSnowPosters);
    return IsTitled(family) ? titled : snow;
}

const Text& SampleShopAddress() {
    static const Text shop = T(samples::kShop);
    return shop;
}

const std::vector<Text>& SampleTitles() {
    static const std::vector<Text> titles = [] {
        std::vector<Text> out;
        for (const char* title : samples::kTitles) out.push_back(T(title));
        return out;
    }();
    return titles;
}

const Text& SnowCoverPicture() {
    static const Text cover = T(samples::kSnowCover.address);
    return cover;
}

// A span of 1000 gives 1000 / 2 + 25 = 525, the very number the snowfall step replaces.
Text SnowArrowOffset(const Text& span) { return ValueToText(TextToNumber(span) / 2 + 25); }
Text SnowThumbnailTop(const Text& height) { return ValueToText(TextToNumber(height) - 50); }

// The order of the steps is part of the result. The plain numbers "1920" and "600" go first, while
// the text is still bare template, so a poster address or title that contains those digits is put
// in later and stays whole.
LiteralMap PosterLiteralMap(PosterCarousel family, int posters) {
    if (!ValidCount(posters)) return {};
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(kWidthField)});
    steps.push_back(FieldStep{T("600"), T(kHeightField)});
    steps.push_back(FieldStep{SampleLeftArrow(family), T(kLeftArrowField)});
    steps.push_back(FieldStep{SampleRightArrow(family), T(kRightArrowField)});
    steps.push_back(FieldStep{T("箭头宽高"), T(kArrowSizeField)});
    const std::vector<Text>& literals = PosterLiterals(family);
    if (IsTitled(family)) {
        steps.push_back(FieldStep{T("箭头间距"), T(kArrowSpanField)});
        steps.push_back(FieldStep{T("距顶距离"), T(kArrowTopField)});
        steps.push_back(FieldStep{T("#000000"), T(kTitleColorField)});
        steps.push_back(FieldStep{T("#ffffff"), T(kBarColorField)});
        for (int k = 1; k <= posters; ++k) {
            // Literals count from 0 and posters from 1. The numbered markers stay single-digit, so
            // none is the start of another, as "ljdz1" would be of "ljdz10"; replacing every
            // occurrence depends on that.
            steps.push_back(FieldStep{literals[k - 1], T(PosterAddressField(family, k))});
            steps.push_back(FieldStep{T("ljdz") + ValueToText(k), T(PosterLinkField(family, k))});
            steps.push_back(FieldStep{T("hbzt") + ValueToText(k), T(PosterTitleField(k))});
        }
        // The five-poster title box keeps its own width whatever the module height.
        if (posters == 5) steps.push_back(FixedStep{TitleBoxPlaceholder(), T("600")});
    } else {
        // This runs before the poster loop so that "525" inside a poster address is not taken for
        // the arrow offset. The trailing list names the field the function reads.
        steps.push_back(ComputedStep{T("525"),
                                     [](const FormValues& f) { return SnowArrowOffset(f.field(T(kArrowSpanField))); },
                                     {T(kArrowSpanField)}});
        for (int k = 1; k <= posters; ++k) {
            steps.push_back(FieldStep{literals[k - 1], T(PosterAddressField(family, k))});
            steps.push_back(FieldStep{T("ljdz") + ValueToText(k), T(PosterLinkField(family, k))});
        }
        // This must follow the "600" and "525" steps. A height of 650 gives a top of 600, which
        // the height step would otherwise turn back into 650; a height of 575 gives 525, which the
        // arrow step would replace.
        steps.push_back(ComputedStep{T("缩略图"),
                                     [](const FormValues& f) { return SnowThumbnailTop(f.field(T(kHeightField))); },
                                     {T(kHeightField)}});
        steps.push_back(FieldStep{T("#ffffff"), T(kBorderColorField)});
    }
    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    if (IsTitled(family)) {
        steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:0px"), T("top:0px")});
    } else {
        steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:auto"), T("top:0px")});
        steps.push_back(OptionStep{T(kSnowStyleCombo), SnowStyleMap(), SnowStyleTarget()});
    }
    steps.push_back(OptionStep{T(kIntervalCombo), IntervalMap(3), OptionTarget::Placeholder(T("时间"))});
    steps.push_back(OptionStep{T(kEffectCombo), EffectMap(EffectOrder::VerticalFirst, T("轮播设置：")),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    steps.push_back(OptionStep{T(kSpeedCombo), IsTitled(family) ? SpeedMap(0.7, 0.9, 0.5) : SpeedMap(1, 1.5, 0.5),
                               OptionTarget::Placeholder(T("速度"))});
    return steps;
}

// Entry i holds the steps for combo item i, so entry 0 is for two posters. The profile lists its
// template boxes in the same ascending order, and the two must stay aligned.
std::vector<LiteralMap> PosterLiteralMaps(PosterCarousel family) {
    std::vector<LiteralMap> maps;
    for (int n = kMinPosters; n <= kMaxPosters; ++n) maps.push_back(PosterLiteralMap(family, n));
    return maps;
}

Text GeneratePosterCarousel(PosterCarousel family, StoreEdition edition, const FormValues& form) {
    // Both callbacks are needed: one reads the count combo, the other feeds the field steps. A
    // form lacking either yields empty text.
    if (!form.field || !form.currentItem) return {};
    const int posters = PosterCount(form.currentItem(T(kCountCombo)));
    if (posters == 0) return {};
    // Template and map come from the same count, so the markers in the text and the steps that
    // replace them match: item 2 pairs the four-poster template with the four-poster map.
    return ApplyLiteralMap(PosterTemplate(family, edition, posters), PosterLiteralMap(family, posters), form);
}

}  // namespace vornel::titledsnow
