// The samples and templates of both carousels. The sample addresses are ours, from the
// family's sample table (samples.json); the arrows and the pictures of the detail carousel's
// slides 1 and 2 stand in its templates as literals (make_templates.py writes them from the
// same table), so a generation with the defaults keeps them.
#include "generators/detail_carousels/detail_carousels.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/detail_carousels/sample_table.h"

namespace vornel::carousel {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/detail_carousels/code_basic_2.html",
    "templates/detail_carousels/code_basic_3.html",
    "templates/detail_carousels/code_basic_4.html",
    "templates/detail_carousels/code_basic_5.html",
    "templates/detail_carousels/code_basic_6.html",
    "templates/detail_carousels/code_pro_2.html",
    "templates/detail_carousels/code_pro_3.html",
    "templates/detail_carousels/code_pro_4.html",
    "templates/detail_carousels/code_pro_5.html",
    "templates/detail_carousels/code_pro_6.html",
    "templates/detail_carousels/detail_basic_2.html",
    "templates/detail_carousels/detail_basic_3.html",
    "templates/detail_carousels/detail_basic_4.html",
    "templates/detail_carousels/detail_basic_5.html",
    "templates/detail_carousels/detail_basic_6.html",
    "templates/detail_carousels/detail_pro_2.html",
    "templates/detail_carousels/detail_pro_3.html",
    "templates/detail_carousels/detail_pro_4.html",
    "templates/detail_carousels/detail_pro_5.html",
    "templates/detail_carousels/detail_pro_6.html",
    "templates/detail_carousels/detail_tmall_2.html",
    "templates/detail_carousels/detail_tmall_3.html",
    "templates/detail_carousels/detail_tmall_4.html",
    "templates/detail_carousels/detail_tmall_5.html",
    "templates/detail_carousels/detail_tmall_6.html",
};

bool ValidCount(int slides) { return slides >= kMinSlides && slides <= kMaxSlides; }

}  // namespace

int SlideCountOfItem(int item) { return item >= 0 && item <= kMaxSlides - kMinSlides ? item + kMinSlides : 0; }

std::string TemplateBox(int slides) { return "编辑框" + std::to_string(25 + slides); }

const Text& DetailLeftArrow() {
    static const Text t = T(carousel::samples::kDetailArrows[0].address);
    return t;
}
const Text& DetailRightArrow() {
    static const Text t = T(carousel::samples::kDetailArrows[1].address);
    return t;
}
const Text& DetailBackPicture(int slide) {
    static const std::vector<Text> t = SampleAddresses(carousel::samples::kDetailBacks);
    return t[slide == 2 ? 1 : 0];
}
const Text& DetailTopPicture(int slide) {
    static const std::vector<Text> t = SampleAddresses(carousel::samples::kDetailTops);
    return t[slide == 2 ? 1 : 0];
}
const Text& CarouselShopAddress() {
    static const Text t = T(carousel::samples::kShop);
    return t;
}

const Text& CodeLeftArrow() {
    static const Text t = T(carousel::samples::kCodeArrows[0].address);
    return t;
}
const Text& CodeRightArrow() {
    static const Text t = T(carousel::samples::kCodeArrows[1].address);
    return t;
}
Text CodeSamplePicture(int slide) {
    const std::span<const SamplePicture> slides = carousel::samples::kCodeSlides;
    return slide >= 1 && slide <= static_cast<int>(slides.size()) ? T(slides[slide - 1].address) : Text();
}
Text CodeSample(int slide) {
    return T("<img src=\"") + CodeSamplePicture(slide) + T("\" alt=\" 波动") + ValueToText(slide) + T(".jpg\"/>");
}

std::string DetailTemplateResource(StoreEdition edition, int slides) {
    if (!ValidCount(slides)) return {};
    return ListedTemplate(kTemplateFiles, std::string("templates/detail_carousels/detail_") + EditionWord(edition) + "_" + std::to_string(slides) +
           ".html");
}
Text DetailTemplate(StoreEdition edition, int slides) {
    return EmbeddedTemplate(DetailTemplateResource(edition, slides));
}

std::string CodeTemplateResource(StoreEdition edition, int slides) {
    if (!ValidCount(slides)) return {};
    // The Tmall templates are the professional ones, byte for byte.
    const StoreEdition files = edition == StoreEdition::Basic ? StoreEdition::Basic : StoreEdition::Pro;
    return ListedTemplate(kTemplateFiles, EditionTemplateName("templates/detail_carousels/code_", files, "_" + std::to_string(slides) + ".html"));
}
Text CodeTemplate(StoreEdition edition, int slides) { return EmbeddedTemplate(CodeTemplateResource(edition, slides)); }

}  // namespace vornel::carousel
