// The thumbnail carousel's templates, samples and LiteralMap. Every step replaces every
// occurrence of its literal in the whole current text, so later steps also rewrite what
// earlier ones put in (a height of 450 makes every inserted height the strip top).
#include "generators/thumb_carousels/thumbnail/thumbnail_carousel.h"

#include "platform/ui/resources.h"
#include "engine/code_replace.h"
#include "engine/standard_form.h"
#include "generators/thumb_carousels/thumbnail/sample_table.h"

namespace vornel::thumb {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/thumbnail/basic_2.html",
    "templates/thumbnail/basic_3.html",
    "templates/thumbnail/basic_4.html",
    "templates/thumbnail/basic_5.html",
    "templates/thumbnail/basic_6.html",
    "templates/thumbnail/pro_2.html",
    "templates/thumbnail/pro_3.html",
    "templates/thumbnail/pro_4.html",
    "templates/thumbnail/pro_5.html",
    "templates/thumbnail/pro_6.html",
};

// The gate shared by the template name, the step list and generation: a count outside 2..6 makes
// each of them return something empty, so a caller tests for empty and needs no range check of its
// own.
bool ValidSlides(int slides) { return slides >= thumb::kMinSlides && slides <= thumb::kMaxSlides; }

// "显示" keeps the strip, "隐藏" hides it.
OptionMap ThumbnailsMap() {
    OptionMap map;
    map.label = T("小图显隐：");
    map.items = {T("显示"), T("隐藏")};
    // Words pair with items by position, so both lists must keep the same length and order. The
    // first item has no word because the template already reads "display:block".
    map.words = {std::nullopt, T("display:none")};
    return map;
}

// The family's easing words: those of the engine, with "普通滚动" writing "easeNone".
OptionMap ThumbnailEasingMap() {
    OptionMap map = EasingMap(9, true);
    // The override goes by position: entry 12 of the engine's map has to be "普通滚动". A changed item
    // order in EasingMap would put "easeNone" on another easing.
    map.words[12] = T("easeNone");
    return map;
}

// "显示" puts the arrow fields in place of the arrow samples; "隐藏" empties both and then
// drops every arrow size still reading "width=60 height=60" (the size step ran before, so a
// size other than 60 stays on an img without picture).
Text ApplyArrows(Text code, const FormValues& form) {
    const std::vector<Text>& arrows = ThumbnailTemplateArrows();
    // Any other index, such as a combo without a selection, leaves the sample addresses in the
    // code.
    switch (form.currentItem(T(thumb::kArrowsCombo))) {
        case 0:
            code = ReplaceInCode(std::move(code), arrows[0], form.field(T(thumb::kLeftArrowField)));
            return ReplaceInCode(std::move(code), arrows[1], form.field(T(thumb::kRightArrowField)));
        case 1:
            code = ReplaceInCode(std::move(code), arrows[0], Text());
            code = ReplaceInCode(std::move(code), arrows[1], Text());
            return ReplaceInCode(std::move(code), T("width=60 height=60"), Text());
        default:
            return code;
    }
}

// Every field and combo generation reads, for the registration's check.
std::vector<Text> GenerationReads() {
    // ThumbnailGenerationMaps wraps the whole run in one CustomStep whose lambda hides the inner
    // steps, so this list is kept by hand. A control newly read by a step in ThumbnailLiteralMap
    // has to be added here too. The slide-count combo is absent because it selects the map and no
    // step reads it.
    std::vector<Text> reads;
    for (const char* name : {thumb::kWidthField, thumb::kHeightField, thumb::kCustomGapField,
                             thumb::kArrowDistanceField, thumb::kArrowSizeField, thumb::kLeftArrowField,
                             thumb::kRightArrowField, thumb::kBorderColorField, thumb::kLinkTargetCombo,
                             thumb::kGapCombo, thumb::kEffectCombo, thumb::kIntervalCombo, thumb::kSpeedCombo,
                             thumb::kEasingCombo, thumb::kThumbnailsCombo, thumb::kArrowsCombo})
        reads.push_back(T(name));
    // All six rows are listed even for small counts, since the five maps share this one list.
    for (int k = 1; k <= thumb::kMaxSlides; ++k) {
        reads.push_back(T(ThumbPictureField(k)));
        reads.push_back(T(ThumbLinkField(k)));
    }
    return reads;
}

}  // namespace

// Picture and link controls alternate, hence the factor 2: slide 3 has its picture in field 12 and
// its link in field 13. Nothing checks the range here, so callers keep to 1..6; slide 7 would give
// field 20, which is the template box for two slides.
std::string ThumbPictureField(int slide) { return NumberedField(6 + 2 * slide); }
std::string ThumbLinkField(int slide) { return NumberedField(7 + 2 * slide); }
std::string ThumbPictureButton(int slide) { return Numbered("按钮", 7 + 2 * slide); }
std::string ThumbLinkButton(int slide) { return Numbered("按钮", 8 + 2 * slide); }
std::string ThumbPictureTimer(int slide) { return Numbered("时钟", 2 + 2 * slide); }
std::string ThumbLinkTimer(int slide) { return Numbered("时钟", 3 + 2 * slide); }
std::string ThumbPictureLabel(int slide) { return Numbered("透明标签", 14 + 2 * slide); }
std::string ThumbLinkLabel(int slide) { return Numbered("透明标签", 15 + 2 * slide); }
std::string ThumbTemplateBox(int slides) { return NumberedField(18 + slides); }

// --- Templates and samples --------------------------------------------------------------------

std::string ThumbnailTemplateResource(StoreEdition edition, int slides) {
    if (!ValidSlides(slides)) return {};
    // Professional and Tmall share one set of files, so an edit to a "pro_" template changes both
    // windows.
    const char* set = edition == StoreEdition::Basic ? "basic_" : "pro_";
    return ListedTemplate(kTemplateFiles, "templates/thumbnail/" + std::string(set) + std::to_string(slides) + ".html");
}

Text ThumbnailTemplate(StoreEdition edition, int slides) {
    const std::string name = ThumbnailTemplateResource(edition, slides);
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

const std::vector<Text>& ThumbnailTemplateSlides() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Order matters: entry k - 1 must be the address that stands for slide k in the templates.
    static const std::vector<Text> slides = SampleAddresses(thumb::samples::kTemplateSlides);
    return slides;
}

const std::vector<Text>& ThumbnailTemplateArrows() {
    static const std::vector<Text> arrows = SampleAddresses(thumb::samples::kTemplateArrows);
    return arrows;
}

const ThumbnailFormSamples& ThumbnailSamples() {
    // The values follow the member order of ThumbnailFormSamples. These are the addresses the form
    // shows; the ones searched for in the template come from the two functions above.
    static const ThumbnailFormSamples samples{SampleAddresses(thumb::samples::kSlides),
                                              SampleAddresses(thumb::samples::kArrows), T(thumb::samples::kShop)};
    return samples;
}

// --- Generation -------------------------------------------------------------------------------

Text ThumbnailStripTop(const Text& height) { return ValueToText(TextToNumber(height) - 50); }

// The template's literal "525" is the result for a distance of 1000; a distance of 800 gives 800 /
// 2 + 25 = 425.
Text ThumbnailArrowOffset(const Text& distance) { return ValueToText(TextToNumber(distance) / 2 + 25); }

LiteralMap ThumbnailLiteralMap(int slides, const Text& stripTop) {
    if (!ValidSlides(slides)) return {};
    // The order of the steps is part of the result, because each one works on the text the
    // previous ones left.
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(thumb::kWidthField)});
    steps.push_back(FieldStep{T("500"), T(thumb::kHeightField)});
    const std::vector<Text>& samples = ThumbnailTemplateSlides();
    // Only the rows in use are read; with three slides, whatever rows 4..6 hold has no effect.
    for (int k = 1; k <= slides; ++k) {
        steps.push_back(FieldStep{samples[k - 1], T(ThumbPictureField(k))});
        // With one-digit numbers no marker is the beginning of another. From ten slides on, "链接1"
        // would also match inside "链接10".
        steps.push_back(FieldStep{T("链接") + ValueToText(k), T(ThumbLinkField(k))});
    }
    // A finished text, not a field read: for a height of 600 the caller passes "550", which
    // replaces the template's "450".
    steps.push_back(FixedStep{T("450"), stripTop});
    steps.push_back(FieldStep{T("#ffffff"), T(thumb::kBorderColorField)});
    steps.push_back(ComputedStep{T("525"),
                                 [](const FormValues& form) {
                                     return ThumbnailArrowOffset(form.field(T(thumb::kArrowDistanceField)));
                                 },
                                 {T(thumb::kArrowDistanceField)}});
    // One field gives both sides: "40" writes "width=40 height=40". The text goes in as typed,
    // without being read as a number. This must stay ahead of ApplyArrows, which looks for the
    // size that is left.
    steps.push_back(ComputedStep{T("width=60 height=60"),
                                 [](const FormValues& form) {
                                     const Text a = form.field(T(thumb::kArrowSizeField));
                                     return T("width=") + a + T(" height=") + a;
                                 },
                                 {T(thumb::kArrowSizeField)}});
    // The option maps: link target, arrows, thumbnails, effect, gap, stay, speed, easing.
    steps.push_back(OptionStep{T(thumb::kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    // The fields ApplyArrows reads are named beside it, as a plain function does not reveal them.
    steps.push_back(CustomStep{ApplyArrows, {T(thumb::kArrowsCombo), T(thumb::kLeftArrowField),
                                             T(thumb::kRightArrowField)}});
    steps.push_back(OptionStep{T(thumb::kThumbnailsCombo), ThumbnailsMap(),
                               OptionTarget::Placeholder(T("display:block"))});
    steps.push_back(OptionStep{T(thumb::kEffectCombo), EffectMap(EffectOrder::HorizontalFirst),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(GapStep{T(thumb::kGapCombo), T(thumb::kHeightField), T(thumb::kCustomGapField), T("top:0px"),
                            T("top:-0px")});
    // The value is given together with its setting name, since a bare "4" could not be told from
    // other digits in the code.
    steps.push_back(OptionStep{T(thumb::kIntervalCombo), IntervalMap(3),
                               OptionTarget::Fragment(T("'interval':4"), T("4"))});
    steps.push_back(OptionStep{T(thumb::kSpeedCombo), SpeedMap(T("1.0"), T("1.5"), T("0.5"), T("动画效果：")),
                               OptionTarget::Fragment(T("'duration':1.0,'"), T("1.0"))});
    steps.push_back(OptionStep{T(thumb::kEasingCombo), ThumbnailEasingMap(),
                               OptionTarget::Fragment(T("'elasticOut'"), T("elasticOut"))});
    return steps;
}

Text GenerateThumbnailCarousel(int slides, Text code, const FormValues& form) {
    // ApplyArrows and the computed steps call both readers without testing them, so a form lacking
    // either one ends here with an empty text instead of half-replaced code.
    if (!ValidSlides(slides) || !form.field || !form.currentItem) return {};
    // Y is taken from the height once, before the first replacement.
    const Text stripTop = ThumbnailStripTop(form.field(T(thumb::kHeightField)));
    return ApplyLiteralMap(std::move(code), ThumbnailLiteralMap(slides, stripTop), form);
}

std::vector<LiteralMap> ThumbnailGenerationMaps() {
    std::vector<LiteralMap> maps;
    for (int n = thumb::kMinSlides; n <= thumb::kMaxSlides; ++n) {
        // Position carries the meaning: n = 2 lands at index 0, matching the first combo item and
        // the order in which the profile adds its template boxes. The step list can't be built
        // here because the strip top needs the height typed at generation time, so the lambda
        // keeps its own copy of n and builds the list on each run.
        maps.push_back({CustomStep{[n](const Text& code, const FormValues& form) {
                                       return GenerateThumbnailCarousel(n, code, form);
                                   },
                                   GenerationReads()}});
    }
    return maps;
}

}  // namespace vornel::thumb
