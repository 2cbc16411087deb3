// The two-layer carousels' samples, templates and the profile both families start from.
#include "generators/two_layer_carousels/two_layer_carousels.h"

#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/two_layer_carousels/sample_table.h"

namespace vornel::twolayer {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/two_layer_carousels/poster_basic_2.html",
    "templates/two_layer_carousels/poster_basic_3.html",
    "templates/two_layer_carousels/poster_basic_4.html",
    "templates/two_layer_carousels/poster_basic_5.html",
    "templates/two_layer_carousels/poster_basic_6.html",
    "templates/two_layer_carousels/poster_pro_2.html",
    "templates/two_layer_carousels/poster_pro_3.html",
    "templates/two_layer_carousels/poster_pro_4.html",
    "templates/two_layer_carousels/poster_pro_5.html",
    "templates/two_layer_carousels/poster_pro_6.html",
    "templates/two_layer_carousels/poster_tmall_2.html",
    "templates/two_layer_carousels/poster_tmall_3.html",
    "templates/two_layer_carousels/poster_tmall_4.html",
    "templates/two_layer_carousels/poster_tmall_5.html",
    "templates/two_layer_carousels/poster_tmall_6.html",
    "templates/two_layer_carousels/text_basic_horizontal.html",
    "templates/two_layer_carousels/text_basic_vertical.html",
    "templates/two_layer_carousels/text_pro_horizontal.html",
    "templates/two_layer_carousels/text_pro_vertical.html",
    "templates/two_layer_carousels/text_tmall_horizontal.html",
    "templates/two_layer_carousels/text_tmall_vertical.html",
};

// Links the opening write in TwoLayerProfile to the override set for tests. Both families use the
// same key, so one override covers the text and the poster windows.
constexpr const char* kOpeningSample = "two_layer.opening";

}  // namespace

// Both ends are included: stem "按钮" with 9 and 11 gives "按钮9", "按钮10", "按钮11". A first above last
// gives an empty list.
std::vector<std::string> NumberedRange(const char* stem, int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(stem + std::to_string(n));
    return out;
}

// Returns the common part still writable: the family profiles finish modes.front() with their
// templates and steps, then add picks, colours and gesture fields. A change here reaches the
// windows of both families.
std::shared_ptr<GeneratorProfile> TwoLayerProfile(StoreEdition edition, const TwoLayerShared& shared) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode mode = StandardMode(kPreviewSecondOutput, shared.loadTimer);
    mode.saveStem = shared.saveStem;
    // One range serves both forms: the text form ends with its colour field "编辑框26", the poster
    // form with the link of slide 6, 8 + 3 * 6 = 26. "编辑框4" is neither saved nor cleared.
    const std::vector<std::string> data = NumberedFields(5, 26);
    mode.saveFields = {"编辑框1", "编辑框2"};
    mode.saveFields.insert(mode.saveFields.end(), data.begin(), data.end());
    // "编辑框3" is cleared but not saved; otherwise the two lists name the same fields.
    mode.clearFields = {"编辑框1", "编辑框2", "编辑框3"};
    mode.clearFields.insert(mode.clearFields.end(), data.begin(), data.end());
    mode.clearDeletesImagePickFile = true;
    // The mode is copied here, so it has to be complete by now; later edits must go through
    // p->modes.front(), as in both family profiles.
    p->modes = {mode};
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(shared.probed)};
    // Targets the same field as the size probe above, because this write is what starts the probe;
    // the two must keep naming one field.
    p->createdWrites = {CreatedWrite{shared.probed, shared.opening, kOpeningSample}};
    p->tutorialPath = shared.tutorialPath;
    return p;
}

void SetTwoLayerOpeningPicturesForTests(std::optional<Text> address) {
    SetSampleForTests(kOpeningSample, std::move(address));
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Entry k - 1 belongs to slide k. The literal map looks for these strings in the template, so they
// have to match its text.
const std::vector<Text>& TwoLayerTextBigSamples() {
    static const std::vector<Text> samples = SampleAddresses(twolayer::samples::kTextBig);
    return samples;
}

const std::vector<Text>& TwoLayerTextSmallSamples() {
    static const std::vector<Text> samples = SampleAddresses(twolayer::samples::kTextSmall);
    return samples;
}

Text PlainScheme(const Text& address) {
    const Text secure = T("https://");
    if (address.length() < secure.length() || LeftText(address, secure.length()) != secure) return address;
    return T("http://") + MidText(address, secure.length() + 1);
}

Text TwoLayerTextDescriptionSample() {
    return T(twolayer::samples::kTextDescription);
}

Text TwoLayerShopSample() { return T(twolayer::samples::kShop); }

// The finished name, such as "text_pro_vertical.html" in the family's folder, is looked up in
// kTemplateFiles, so a new edition or direction also needs its entry there.
std::string TwoLayerTextTemplateResource(StoreEdition edition, bool vertical) {
    return ListedTemplate(kTemplateFiles, std::string("templates/two_layer_carousels/text_") + EditionWord(edition) +
           (vertical ? "_vertical.html" : "_horizontal.html"));
}

Text TwoLayerTextTemplate(StoreEdition edition, bool vertical) {
    return EmbeddedTemplate(TwoLayerTextTemplateResource(edition, vertical));
}

const std::vector<Text>& TwoLayerPosterArrowSamples() {
    static const std::vector<Text> arrows = SampleAddresses(twolayer::samples::kPosterArrows);
    return arrows;
}

// Sample addresses for slides 1..3, then the template's markers of slides 4..6.
std::vector<Text> SlideLiterals(std::span<const SamplePicture> samples, const char* marker) {
    // Callers index the result by slide - 1, which holds only while samples has exactly three
    // entries: "bjtp4" then lands at index 3, for slide 4.
    std::vector<Text> out = SampleAddresses(samples);
    for (int k = 4; k <= twolayerposter::kMaxSlides; ++k) out.push_back(T(marker + std::to_string(k)));
    return out;
}

const std::vector<Text>& TwoLayerPosterBackLiterals() {
    static const std::vector<Text> literals = SlideLiterals(twolayer::samples::kPosterBacks, "bjtp");
    return literals;
}

const std::vector<Text>& TwoLayerPosterTopLiterals() {
    static const std::vector<Text> literals = SlideLiterals(twolayer::samples::kPosterTops, "dctp");
    return literals;
}

// Entry 0 is for slide 4, so the form overlay reads it with k - 4. These are values shown in the
// form; what the template holds for slides 4..6 are the markers from SlideLiterals.
const std::vector<Text>& TwoLayerPosterMoreBackSamples() {
    static const std::vector<Text> samples = SampleAddresses(twolayer::samples::kPosterMoreBacks);
    return samples;
}

const std::vector<Text>& TwoLayerPosterMoreTopSamples() {
    static const std::vector<Text> samples = SampleAddresses(twolayer::samples::kPosterMoreTops);
    return samples;
}

std::string TwoLayerPosterTemplateResource(StoreEdition edition, int slides) {
    return ListedTemplate(kTemplateFiles, std::string("templates/two_layer_carousels/poster_") + EditionWord(edition) + "_" + std::to_string(slides) +
           ".html");
}

Text TwoLayerPosterTemplate(StoreEdition edition, int slides) {
    return EmbeddedTemplate(TwoLayerPosterTemplateResource(edition, slides));
}

}  // namespace vornel::twolayer

namespace vornel {
void RegisterTwoLayerCarouselWindows() {
    RegisterFamily(twolayer::TwoLayerTextFamily());
    RegisterFamily(twolayer::TwoLayerPosterFamily());
}
}  // namespace vornel
