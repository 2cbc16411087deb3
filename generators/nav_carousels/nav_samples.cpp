// The sample values of the navigation carousels, from the family's sample table
// (samples.json, which make_templates.py writes into the templates): the picture addresses
// that stand in the templates (generation searches for them), the three page-turn pictures,
// and what the form shows before the user types. None of them holds a literal that
// generation replaces, so each reaches the code only where it stands.
#include "generators/nav_carousels/nav_carousels.h"
#include "generators/nav_carousels/sample_table.h"

namespace vornel::nav {

const Text& PageTurnPicture(PageTurnStyle style) {
    static const std::vector<Text> pictures = SampleAddresses(nav::samples::kTurnPictures);
    const int i = static_cast<int>(style);
    return pictures[i >= 0 && i < 3 ? i : 2];
}

Text NavTemplateTurnPicture(NavFamily family, StoreEdition edition) {
    if (family == NavFamily::Dot) {
        return edition == StoreEdition::Tmall ? Text() : PageTurnPicture(PageTurnStyle::Plain);
    }
    return PageTurnPicture(PageTurnStyle::Arrow);
}

const std::vector<Text>& TmallDotArrowPictures() {
    static const std::vector<Text> arrows = SampleAddresses(nav::samples::kTmallArrows);
    return arrows;
}

const std::vector<Text>& NavTemplateSamples(NavFamily family, StoreEdition edition) {
    static const std::vector<Text> dot = SampleAddresses(nav::samples::kDotSlides);
    static const std::vector<Text> dotTmall = SampleAddresses(nav::samples::kDotTmallSlides);
    static const std::vector<Text> bar = SampleAddresses(nav::samples::kBarSlides);
    static const std::vector<Text> number = SampleAddresses(nav::samples::kNumberSlides);
    switch (family) {
        case NavFamily::Dot: return edition == StoreEdition::Tmall ? dotTmall : dot;
        case NavFamily::Bar: return bar;
        case NavFamily::Number: return number;
    }
    return dot;
}

const NavFormSamples& FormSamples(NavFamily family) {
    static const Text shop = T(nav::samples::kShop);
    static const NavFormSamples dot{SampleAddresses(nav::samples::kDotSamples), shop};
    static const NavFormSamples bar{SampleAddresses(nav::samples::kBarSamples), shop};
    static const NavFormSamples number{SampleAddresses(nav::samples::kNumberSamples), shop};
    switch (family) {
        case NavFamily::Dot: return dot;
        case NavFamily::Bar: return bar;
        case NavFamily::Number: return number;
    }
    return dot;
}

}  // namespace vornel::nav
