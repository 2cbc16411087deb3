// The two carousels' samples, templates and LiteralMaps. Every step replaces every occurrence
// of its literal in the whole current text, so later steps also rewrite what earlier ones put
// in (a wave width of "1490" meets the height step, a spotlight width of "1377" too); these
// chains are kept as the steps are given.
#include "generators/wave_spotlight_carousels/wave_spotlight.h"

#include "engine/option_maps.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/wave_spotlight_carousels/sample_table.h"

namespace vornel::wavespot {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/wave_spotlight_carousels/spotlight_basic_2.html",
    "templates/wave_spotlight_carousels/spotlight_basic_3.html",
    "templates/wave_spotlight_carousels/spotlight_basic_4.html",
    "templates/wave_spotlight_carousels/spotlight_basic_5.html",
    "templates/wave_spotlight_carousels/spotlight_basic_6.html",
    "templates/wave_spotlight_carousels/spotlight_pro_2.html",
    "templates/wave_spotlight_carousels/spotlight_pro_3.html",
    "templates/wave_spotlight_carousels/spotlight_pro_4.html",
    "templates/wave_spotlight_carousels/spotlight_pro_5.html",
    "templates/wave_spotlight_carousels/spotlight_pro_6.html",
    "templates/wave_spotlight_carousels/spotlight_tmall_2.html",
    "templates/wave_spotlight_carousels/spotlight_tmall_3.html",
    "templates/wave_spotlight_carousels/spotlight_tmall_4.html",
    "templates/wave_spotlight_carousels/spotlight_tmall_5.html",
    "templates/wave_spotlight_carousels/spotlight_tmall_6.html",
    "templates/wave_spotlight_carousels/wave_2.html",
    "templates/wave_spotlight_carousels/wave_3.html",
    "templates/wave_spotlight_carousels/wave_4.html",
    "templates/wave_spotlight_carousels/wave_5.html",
    "templates/wave_spotlight_carousels/wave_6.html",
    "templates/wave_spotlight_carousels/wave_basic_2.html",
    "templates/wave_spotlight_carousels/wave_basic_3.html",
    "templates/wave_spotlight_carousels/wave_basic_4.html",
    "templates/wave_spotlight_carousels/wave_basic_5.html",
    "templates/wave_spotlight_carousels/wave_basic_6.html",
};

// Both ends count, and this is the one range test here: outside it the template box name, the
// resource name, the literal map and the generated text all come back empty.
bool ValidCount(int posters) { return posters >= wavespot::kMinPosters && posters <= wavespot::kMaxPosters; }



// The stem with the number written straight after it, so Literal("hbdz", 4) is the text "hbdz4".
Text Literal(const char* stem, int k) { return T(stem) + ValueToText(static_cast<std::int64_t>(k)); }

// The template's arrows -> the arrow fields.
void AddArrowSteps(LiteralMap& steps, PosterCarousel kind) {
    // Entries 0 and 1 are read without a size check, so the sample table needs at least two arrows
    // for either carousel, the left one first.
    const std::vector<Text>& arrows = TemplateArrows(kind);
    steps.push_back(FieldStep{arrows[0], T(wavespot::kLeftArrowField)});
    steps.push_back(FieldStep{arrows[1], T(wavespot::kRightArrowField)});
}

// Picture then link of posters 1..n: the template's sample posters first, then "hbdzk";
// "ljdzk" for every link.
void AddPosterSteps(LiteralMap& steps, PosterCarousel kind, int posters) {
    const std::vector<Text>& samples = TemplatePosters(kind);
    for (int k = 1; k <= posters; ++k) {
        // Posters count from 1 and samples from 0. If the table held three samples, posters 1 to 3
        // would search for samples[0] to samples[2] and poster 4 for "hbdz4".
        const Text picture = k <= static_cast<int>(samples.size()) ? samples[k - 1] : Literal("hbdz", k);
        steps.push_back(FieldStep{picture, T(PosterPictureField(k))});
        // Since a step replaces its literal wherever it occurs, "ljdz1" would also hit the start
        // of "ljdz10". The template list stops at six posters, so each number is a single digit
        // and no link literal begins another.
        steps.push_back(FieldStep{Literal("ljdz", k), T(PosterLinkField(k))});
    }
}

// The option combos that both carousels apply after the field steps, in their order.
void AddLinkAndGap(LiteralMap& steps, const char* gapLiteral) {
    // Both chains call this after the poster steps, so the link target and gap rules search text
    // that already holds the user's pictures and links.
    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T(gapLiteral), T("top:0px")});
}

LiteralMap WaveLiteralMap(int posters) {
    LiteralMap steps;
    // Width goes before height, and the order shows in the result: with width 1490 and height 600,
    // this step writes "1490" and the next turns its "490" into "600", leaving "1600".
    steps.push_back(FieldStep{T("1920"), T(kWidthField)});
    steps.push_back(FieldStep{T("490"), T(kHeightField)});
    AddArrowSteps(steps, PosterCarousel::Wave);
    // One size for both sides: the arrows are square.
    steps.push_back(FieldStep{T("箭宽"), T(kArrowSizeField)});
    steps.push_back(FieldStep{T("箭高"), T(kArrowSizeField)});
    AddPosterSteps(steps, PosterCarousel::Wave, posters);
    AddLinkAndGap(steps, "top:auto");
    // The wave alone has an interval step; the spotlight chain has a speed step instead.
    steps.push_back(OptionStep{T(kIntervalCombo), IntervalMap(3), OptionTarget::Placeholder(T("时间"))});
    steps.push_back(OptionStep{T(kEffectCombo), EffectMap(EffectOrder::VerticalFirst),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    return steps;
}

// The edition decides just one thing here, the width literal searched for; the remaining steps are
// the same for all editions.
LiteralMap SpotlightLiteralMap(StoreEdition edition, int posters) {
    LiteralMap steps;
    // Every edition's pictures follow the width field, the Tmall "990" as the others' "950".
    steps.push_back(FieldStep{SpotlightPosterWidth(edition), T(kWidthField)});
    // The height literal differs from the wave's "490" because each chain searches for the size
    // written in its own templates.
    steps.push_back(FieldStep{T("377"), T(kHeightField)});
    AddArrowSteps(steps, PosterCarousel::Spotlight);
    AddPosterSteps(steps, PosterCarousel::Spotlight, posters);
    AddLinkAndGap(steps, "top:0px");
    steps.push_back(OptionStep{T(kEffectCombo), EffectMap(EffectOrder::VerticalFirst),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    // Last in the chain, so no later step searches the number written here; put before the size
    // steps, it would be open to their replacements.
    steps.push_back(OptionStep{T(kSpeedCombo), SpeedMap(T("1"), T("1.5"), T("0.5")), OptionTarget::Placeholder(T("速度"))});
    return steps;
}

}  // namespace

// These numbers tie a row to its controls in the form, and the window profile builds its picks and
// count rows from the same functions. Pictures take the even fields and links the odd ones: row 1
// has 8 and 9, row 6 has 18 and 19.
std::string PosterPictureField(int row) { return NumberedField(6 + 2 * row); }
std::string PosterLinkField(int row) { return NumberedField(7 + 2 * row); }
// Buttons run one ahead of the fields: row 1 has "按钮9" and "按钮10", row 6 has "按钮19" and "按钮20",
// clear of the arrows' "按钮4" and "按钮8".
std::string PosterPictureButton(int row) { return Numbered("按钮", 7 + 2 * row); }
std::string PosterLinkButton(int row) { return Numbered("按钮", 8 + 2 * row); }
// Row 1 polls with "时钟4" and "时钟5", since the arrows hold 2 and 3; row 6 ends at "时钟15". Two picks
// on one timer would get in each other's way.
std::string PosterPictureTimer(int row) { return Numbered("时钟", 2 + 2 * row); }
std::string PosterLinkTimer(int row) { return Numbered("时钟", 3 + 2 * row); }
std::string PosterPictureLabel(int row) { return Numbered("透明标签", 16 + 2 * row); }
std::string PosterLinkLabel(int row) { return Numbered("透明标签", 17 + 2 * row); }
// One box per poster count: two posters give number 27 and six give 31, well past the last row
// field, 19.
std::string PosterTemplateBox(int posters) { return ValidCount(posters) ? NumberedField(25 + posters) : std::string(); }

const std::vector<Text>& TemplatePosters(PosterCarousel kind) {
    // Both lists are built at the first call, whichever kind is asked for, and live until the
    // program ends, so callers may keep the reference.
    static const std::vector<Text> wave = SampleAddresses(wavespot::samples::kWaveTemplatePosters);
    static const std::vector<Text> spotlight = SampleAddresses(wavespot::samples::kSpotlightPosters);
    return kind == PosterCarousel::Wave ? wave : spotlight;
}

// These are search texts and must match the templates letter for letter; what the user starts with
// in the form comes from FormArrows.
const std::vector<Text>& TemplateArrows(PosterCarousel kind) {
    static const std::vector<Text> wave = SampleAddresses(wavespot::samples::kWaveTemplateArrows);
    static const std::vector<Text> spotlight = SampleAddresses(wavespot::samples::kSpotlightTemplateArrows);
    return kind == PosterCarousel::Wave ? wave : spotlight;
}

const std::vector<Text>& SpotlightMasks() {
    static const std::vector<Text> masks = SampleAddresses(wavespot::samples::kSpotlightMasks);
    return masks;
}

// What the window overlay writes into the form, as opposed to what the literal map searches for.
// The spotlight uses one list for both, so changing its samples changes the form and the search
// together.
const std::vector<Text>& FormPosters(PosterCarousel kind) {
    static const std::vector<Text> wave = SampleAddresses(wavespot::samples::kWavePosters);
    // The spotlight form's first three posters are the template's own.
    return kind == PosterCarousel::Wave ? wave : TemplatePosters(PosterCarousel::Spotlight);
}

// Unlike the posters, the arrows have a list of their own for the form in both carousels. The
// overlay reads entries 0 and 1, left then right.
const std::vector<Text>& FormArrows(PosterCarousel kind) {
    static const std::vector<Text> wave = SampleAddresses(wavespot::samples::kWaveArrows);
    static const std::vector<Text> spotlight = SampleAddresses(wavespot::samples::kSpotlightArrows);
    return kind == PosterCarousel::Wave ? wave : spotlight;
}

const Text& PosterShopAddress() {
    static const Text shop = T(wavespot::samples::kShop);
    return shop;
}

// Three posters give "wave_basic_3.html" for the Basic wave and "wave_3.html" for the other two
// editions, while the spotlight puts the edition's word in the name. The finished path goes to
// ListedTemplate together with kTemplateFiles, so a new template needs its entry there.
std::string PosterTemplateResource(PosterCarousel kind, StoreEdition edition, int posters) {
    if (!ValidCount(posters)) return {};
    const std::string n = std::to_string(posters) + ".html";
    const std::string folder = "templates/wave_spotlight_carousels/";
    if (kind == PosterCarousel::Wave)
        // The professional and Tmall windows hold the same templates.
        return ListedTemplate(kTemplateFiles, folder + (edition == StoreEdition::Basic ? "wave_basic_" : "wave_") + n);
    return ListedTemplate(kTemplateFiles, folder + "spotlight_" + EditionWord(edition) + "_" + n);
}

Text PosterTemplate(PosterCarousel kind, StoreEdition edition, int posters) {
    const std::string name = PosterTemplateResource(kind, edition, posters);
    // An invalid count arrives here as an empty name and ends as an empty text, without asking for
    // a template.
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

// Used twice: as the literal the spotlight map searches for and as the width the overlay puts into
// the form. With the form untouched, "950" is therefore replaced by "950" and the template keeps
// its size.
Text SpotlightPosterWidth(StoreEdition edition) { return edition == StoreEdition::Tmall ? T("990") : T("950"); }

// The window profile stores one of these maps per poster count, and GeneratePosterCarousel builds
// the same map for a direct call, so a changed step reaches both.
LiteralMap PosterLiteralMap(PosterCarousel kind, StoreEdition edition, int posters) {
    if (!ValidCount(posters)) return {};
    return kind == PosterCarousel::Wave ? WaveLiteralMap(posters) : SpotlightLiteralMap(edition, posters);
}

Text GeneratePosterCarousel(PosterCarousel kind, StoreEdition edition, const FormValues& form) {
    if (!form.field || !form.currentItem) return {};
    const int item = form.currentItem(T(wavespot::kCountCombo));
    // The combo's items count from 0, so item 0 means kMinPosters posters. With nothing chosen the
    // item is negative and the result is empty.
    const int posters = item + wavespot::kMinPosters;
    if (item < 0 || !ValidCount(posters)) return {};
    // Template and steps are made from the same count, which keeps the numbered picture and link
    // literals in step with the posters the template holds.
    return ApplyLiteralMap(PosterTemplate(kind, edition, posters), PosterLiteralMap(kind, edition, posters), form);
}

}  // namespace vornel::wavespot
