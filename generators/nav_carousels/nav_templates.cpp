// The template sets: one embedded file per family and slide count.
#include "generators/nav_carousels/nav_carousels.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"

namespace vornel::nav {

namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/nav_carousels/bar_2.html",
    "templates/nav_carousels/bar_3.html",
    "templates/nav_carousels/bar_4.html",
    "templates/nav_carousels/bar_5.html",
    "templates/nav_carousels/bar_6.html",
    "templates/nav_carousels/dot_2.html",
    "templates/nav_carousels/dot_3.html",
    "templates/nav_carousels/dot_4.html",
    "templates/nav_carousels/dot_5.html",
    "templates/nav_carousels/dot_6.html",
    "templates/nav_carousels/dot_tmall_2.html",
    "templates/nav_carousels/dot_tmall_3.html",
    "templates/nav_carousels/dot_tmall_4.html",
    "templates/nav_carousels/dot_tmall_5.html",
    "templates/nav_carousels/dot_tmall_6.html",
    "templates/nav_carousels/number_2.html",
    "templates/nav_carousels/number_3.html",
    "templates/nav_carousels/number_4.html",
    "templates/nav_carousels/number_5.html",
    "templates/nav_carousels/number_6.html",
};

}  // namespace

// Pictures take the even numbers 8 to 18 and links the odd numbers 9 to 19, so the two interleave
// row by row, and the template boxes start at 20, right behind them. None of the three functions
// checks its argument: a seventh row would get 20 and 21, the boxes for 2 and 3 slides.
std::string NavPictureField(int slide) { return "编辑框" + std::to_string(6 + 2 * slide); }
std::string NavLinkField(int slide) { return "编辑框" + std::to_string(7 + 2 * slide); }
std::string NavTemplateBox(int slides) { return "编辑框" + std::to_string(18 + slides); }

// Zero is the "no valid choice" answer, also for an item of -1; GenerateNavCarousel tests for it
// before it asks for a template.
int NavSlideCount(int item) { return item >= 0 && item <= 4 ? item + 2 : 0; }

std::string NavTemplateResource(NavFamily family, StoreEdition edition, int slides) {
    // Stops a count such as 7 from being composed into a name that kTemplateFiles does not hold.
    if (slides < nav::kMinSlides || slides > nav::kMaxSlides) return {};
    std::string stem;
    switch (family) {
        case NavFamily::Dot: stem = edition == StoreEdition::Tmall ? "dot_tmall_" : "dot_"; break;
        case NavFamily::Bar: stem = "bar_"; break;
        case NavFamily::Number: stem = "number_"; break;
    }
    // Bar with 3 slides gives "templates/nav_carousels/bar_3.html" in any edition. A new family or
    // count needs its files in kTemplateFiles as well as its stem above.
    return ListedTemplate(kTemplateFiles, "templates/nav_carousels/" + stem + std::to_string(slides) + ".html");
}

Text NavTemplate(NavFamily family, StoreEdition edition, int slides) {
    const std::string name = NavTemplateResource(family, edition, slides);
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

}  // namespace vornel::nav
