// The LiteralMaps of the navigation carousels. Every step replaces every occurrence of its
// literal in the whole current text, so later steps also rewrite what earlier ones put in
// (a width of "1950" makes the offset "500", which the height step then replaces).
#include "generators/nav_carousels/nav_carousels.h"

namespace vornel::nav {
namespace {

bool ValidSlides(int slides) { return slides >= nav::kMinSlides && slides <= nav::kMaxSlides; }

// Size and slides: width, height, then picture and link of each slide in turn.
void AddSizeAndSlides(LiteralMap& steps, NavFamily family, StoreEdition edition, int slides) {
    steps.push_back(FieldStep{T("1920"), T(nav::kWidthField)});
    steps.push_back(FieldStep{family == NavFamily::Number ? T("860") : T("500"), T(nav::kHeightField)});
    const std::vector<Text>& samples = NavTemplateSamples(family, edition);
    for (int k = 1; k <= slides; ++k) {
        steps.push_back(FieldStep{samples[k - 1], T(NavPictureField(k))});
        steps.push_back(FieldStep{T("链接") + ValueToText(k), T(NavLinkField(k))});
    }
}

OptionMap PageTurnMap() {
    OptionMap map;
    map.label = T("翻页按钮：");
    map.items = {T("斜纹"), T("纯色"), T("箭头")};
    map.words = {PageTurnPicture(PageTurnStyle::Stripes), PageTurnPicture(PageTurnStyle::Plain),
                 PageTurnPicture(PageTurnStyle::Arrow)};
    map.defaultItem = 2;
    return map;
}

// A colour literal replaced by a prefix and the text of a colour field.
ComputedStep ColourStep(Text literal, Text prefix, const char* field) {
    return ComputedStep{std::move(literal),
                        [prefix = std::move(prefix), field](const FormValues& form) {
                            return prefix + form.field(T(field));
                        },
                        {T(field)}};
}

// Professional and basic dot windows, and every bar and number window.
LiteralMap ClassicMap(NavFamily family, StoreEdition edition, int slides) {
    LiteralMap steps;
    const Text offsetLiteral = T("left:-485");
    if (edition == StoreEdition::Basic) {
        steps.push_back(FixedStep{offsetLiteral, family == NavFamily::Number ? T("left:-685") : T("left:-700")});
    } else {
        steps.push_back(ComputedStep{offsetLiteral,
                                     [](const FormValues& form) {
                                         return NavHorizontalOffset(form.field(T(nav::kWidthField)));
                                     },
                                     {T(nav::kWidthField)}});
    }
    AddSizeAndSlides(steps, family, edition, slides);
    // The whole interval fragment: class suffixes ending in 4 ("bnav_5614&quot;") stay.
    steps.push_back(OptionStep{T(nav::kIntervalCombo), IntervalMap(3),
                               OptionTarget::Fragment(T("&quot;interval&quot;:&quot;4&quot"), T("4"))});
    steps.push_back(OptionStep{T(nav::kSpeedCombo), SpeedMap(T("1.0"), T("1.5"), T("0.5"), T("动画效果：")),
                               OptionTarget::Fragment(T("duration&quot;:1.0"), T("1.0"))});
    steps.push_back(OptionStep{T(nav::kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(nav::kEffectCombo), EffectMap(EffectOrder::HorizontalFirst),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(nav::kEasingCombo), EasingMap(9, true),
                               OptionTarget::Placeholder(T("elasticOut"))});
    steps.push_back(GapStep{T(nav::kGapCombo), T(nav::kHeightField), T(nav::kCustomGapField), T("top:auto"),
                            T("top:-0px")});
    steps.push_back(OptionStep{T(nav::kTurnStyleCombo), PageTurnMap(),
                               OptionTarget::Placeholder(NavTemplateTurnPicture(family, edition))});
    if (family == NavFamily::Dot) {
        steps.push_back(ColourStep(T("background:#FF0808"), T("background:"), nav::kTurnColorField));
        steps.push_back(ColourStep(T("color:#000000"), T("color:"), nav::kNavColorField));
    } else {
        steps.push_back(ColourStep(T("background:#FF0000"), T("background:"), nav::kTurnColorField));
        steps.push_back(ColourStep(T("background:#000000"), T("background:"), nav::kNavColorField));
    }
    return steps;
}

// The Tmall dot window: no offset and no page-turn step; its own stay, speed, easing and gap
// literals, and bare colours.
LiteralMap TmallDotMap(int slides) {
    LiteralMap steps;
    AddSizeAndSlides(steps, NavFamily::Dot, StoreEdition::Tmall, slides);
    steps.push_back(OptionStep{T(nav::kIntervalCombo), IntervalMap(3),
                               OptionTarget::Fragment(T("interval&quot;:4"), T("4"))});
    // "正常" too rewrites the template's "duration&quot;:1", to "duration&quot;:1.0".
    steps.push_back(OptionStep{T(nav::kSpeedCombo), SpeedMap(T("1.0"), T("1.5"), T("0.5"), T("动画效果：")),
                               OptionTarget::Fragment(T("duration&quot;:1"), T("1"))});
    steps.push_back(OptionStep{T(nav::kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(nav::kEffectCombo), EffectMap(EffectOrder::HorizontalFirst),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(nav::kEasingCombo), EasingMap(9, true),
                               OptionTarget::Placeholder(T("easeBoth"))});
    steps.push_back(GapStep{T(nav::kGapCombo), T(nav::kHeightField), T(nav::kCustomGapField), T("top:-0px"),
                            T("top:-0px")});
    steps.push_back(FieldStep{T("#000000"), T(nav::kTurnColorField)});
    steps.push_back(FieldStep{T("#ff0000"), T(nav::kNavColorField)});
    return steps;
}

}  // namespace

Text NavHorizontalOffset(const Text& width) {
    // The difference goes through its text form once, as the number the user would read.
    const double difference = TextToNumber(ValueToText(TextToNumber(width) - 950));
    const double half = difference / 2;
    // One sign: a narrower module moves the strip right ("left:75"), never "left:--75".
    if (half < 0) return T("left:") + ValueToText(-half);
    return T("left:-") + ValueToText(half);
}

LiteralMap NavLiteralMap(NavFamily family, StoreEdition edition, int slides) {
    if (!ValidSlides(slides)) return {};
    if (family == NavFamily::Dot && edition == StoreEdition::Tmall) return TmallDotMap(slides);
    return ClassicMap(family, edition, slides);
}

std::vector<LiteralMap> NavLiteralMaps(NavFamily family, StoreEdition edition) {
    std::vector<LiteralMap> maps;
    for (int n = nav::kMinSlides; n <= nav::kMaxSlides; ++n) maps.push_back(NavLiteralMap(family, edition, n));
    return maps;
}

Text GenerateNavCarousel(NavFamily family, StoreEdition edition, int slides, Text code,
                         const FormValues& form) {
    if (!ValidSlides(slides) || !form.field || !form.currentItem) return {};
    return ApplyLiteralMap(std::move(code), NavLiteralMap(family, edition, slides), form);
}

Text GenerateNavCarousel(NavFamily family, StoreEdition edition, const FormValues& form) {
    if (!form.currentItem) return {};
    const int slides = NavSlideCount(form.currentItem(T(nav::kSlideCountCombo)));
    if (slides == 0) return {};
    return GenerateNavCarousel(family, edition, slides, NavTemplate(family, edition, slides), form);
}

}  // namespace vornel::nav
