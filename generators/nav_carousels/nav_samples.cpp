// The sample values of the navigation carousels: the picture addresses that stand in the
// templates (generation searches for them), the three page-turn pictures, and what the form
// shows before the user types. None of them holds a literal that generation replaces, so
// each reaches the code only where it stands. The template files repeat the template
// addresses (make_templates.py).
#include "generators/nav_carousels/nav_carousels.h"

namespace vornel {
namespace {

const char* const kHost = "https://img.alicdn.com/imgextra/i1/vornel/";
const char* const kSampleHost = "https://img.alicdn.com/imgextra/i2/vornel/";

std::vector<Text> Six(const char* host, const char* stem, const char* ending) {
    std::vector<Text> out;
    for (int k = 1; k <= 6; ++k) out.push_back(T(std::string(host) + stem + std::to_string(k) + ending));
    return out;
}

}  // namespace

const Text& PageTurnPicture(PageTurnStyle style) {
    static const Text pictures[] = {
        T(std::string(kHost) + "nav-turn-stripes.gif"),
        T(std::string(kHost) + "nav-turn-plain.gif"),
        T(std::string(kHost) + "nav-turn-arrow.gif"),
    };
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
    static const std::vector<Text> arrows = {T(std::string(kHost) + "nav-tmall-prev.png"),
                                             T(std::string(kHost) + "nav-tmall-next.png")};
    return arrows;
}

const std::vector<Text>& NavTemplateSamples(NavFamily family, StoreEdition edition) {
    static const std::vector<Text> dot = Six(kHost, "nav-dot-slide-", ".jpg");
    static const std::vector<Text> dotTmall = Six(kHost, "nav-tmall-dot-slide-", ".jpg");
    static const std::vector<Text> bar = Six(kHost, "nav-bar-slide-", ".jpg");
    static const std::vector<Text> number = Six(kHost, "nav-number-slide-", ".jpg");
    switch (family) {
        case NavFamily::Dot: return edition == StoreEdition::Tmall ? dotTmall : dot;
        case NavFamily::Bar: return bar;
        case NavFamily::Number: return number;
    }
    return dot;
}

const NavFormSamples& FormSamples(NavFamily family) {
    static const Text shop = T("https://vornel.taobao.com/");
    static const NavFormSamples dot{Six(kSampleHost, "sample-dot-", ".jpg"), shop};
    static const NavFormSamples bar{Six(kSampleHost, "sample-bar-", ".jpg"), shop};
    static const NavFormSamples number{Six(kSampleHost, "sample-number-", ".jpg"), shop};
    switch (family) {
        case NavFamily::Dot: return dot;
        case NavFamily::Bar: return bar;
        case NavFamily::Number: return number;
    }
    return dot;
}

}  // namespace vornel
