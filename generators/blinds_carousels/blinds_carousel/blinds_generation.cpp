// The blinds carousel's templates, samples and LiteralMaps. Every step replaces every
// occurrence of its literal in the whole current text, so later steps also rewrite what
// earlier ones put in (a width of "660" ends up as the height text).
#include "generators/blinds_carousels/blinds_carousel/blinds_carousel.h"
#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/blinds_carousels/blinds_carousel/sample_table.h"

namespace vornel::blinds {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/blinds_carousel/blinds_2.html",
    "templates/blinds_carousel/blinds_3.html",
    "templates/blinds_carousel/blinds_4.html",
    "templates/blinds_carousel/blinds_5.html",
    "templates/blinds_carousel/blinds_5_maruvex.html",
    "templates/blinds_carousel/blinds_6.html",
    "templates/blinds_carousel/blinds_6_maruvex.html",
};

// Guards the resource and the map, which return empty outside the range.
bool ValidCount(int pictures) { return pictures >= blinds::kMinPictures && pictures <= blinds::kMaxPictures; }

}  // namespace

// Pictures take the even numbers and links the odd ones, so rows 1 to 6 never collide. The row is
// not checked: row 7 would give "编辑框20", the template box for two pictures.
std::string BlindsPictureField(int row) { return NumberedField(6 + 2 * row); }
std::string BlindsLinkField(int row) { return NumberedField(7 + 2 * row); }
// Number 7 is skipped: row 3 gives "按钮6" and row 4 gives "按钮8".
std::string BlindsPictureButton(int row) { return Numbered("按钮", row <= 3 ? row + 3 : row + 4); }
std::string BlindsLinkButton(int row) { return Numbered("按钮", 10 + row); }
std::string BlindsPictureTimer(int row) { return Numbered("时钟", 1 + row); }
std::string BlindsLinkTimer(int row) { return Numbered("时钟", 7 + row); }
std::string BlindsPictureLabel(int row) { return Numbered("透明标签", 14 + 2 * row); }
std::string BlindsLinkLabel(int row) { return Numbered("透明标签", 15 + 2 * row); }

// The 0 for an item out of range, such as -1, makes GenerateBlindsCarousel return empty text.
int BlindsPictureCount(int item) { return item >= 0 && item <= 4 ? item + 2 : 0; }

// The order counts: the window's profile takes the first name as the box that holds the whole
// template, and the rest as the boxes joined to it. It calls front() without a check, so each
// count from 2 to 6 needs at least one name.
std::vector<std::string> BlindsTemplateBoxes(int pictures) {
    switch (pictures) {
        case 2: return {"编辑框20"};
        case 3: return {"编辑框21", "编辑框22"};
        case 4: return {"编辑框23", "编辑框24"};
        case 5: return {"编辑框5", "编辑框4"};
        case 6: return {"编辑框6", "编辑框7", "编辑框25"};
        default: return {};
    }
}

Text BlindsWatermarkMaker(StoreEdition edition, int pictures) {
    const bool maruvex = (pictures == 5 && edition != StoreEdition::Basic) ||
                         (pictures == 6 && edition == StoreEdition::Tmall);
    // BlindsTemplateResource compares this text to choose the file, so a change of spelling here
    // must be made there too.
    return maruvex ? T("Maruvex") : T("Vornel");
}

std::string BlindsTemplateResource(StoreEdition edition, int pictures) {
    if (!ValidCount(pictures)) return {};
    const bool maruvex = BlindsWatermarkMaker(edition, pictures) == T("Maruvex");
    // Five pictures in the professional edition give "blinds_5_maruvex.html", six give
    // "blinds_6.html". Each name that can be built here has its entry in kTemplateFiles; keep it
    // so when adding a variant.
    return ListedTemplate(kTemplateFiles, "templates/blinds_carousel/blinds_" + std::to_string(pictures) + (maruvex ? "_maruvex" : "") + ".html");
}

Text BlindsTemplate(StoreEdition edition, int pictures) {
    const std::string name = BlindsTemplateResource(edition, pictures);
    if (name.empty()) return {};
    return EmbeddedTemplate(name);
}

const std::vector<Text>& BlindsTemplatePictures() {
    // Built on the first call and kept, so callers may hold the reference.
    static const std::vector<Text> pictures = SampleAddresses(blinds::samples::kTemplatePictures);
    return pictures;
}

const std::vector<Text>& BlindsFormPictures() {
    static const std::vector<Text> pictures = SampleAddresses(blinds::samples::kFormPictures);
    return pictures;
}

const Text& BlindsShopAddress() {
    static const Text shop = T(blinds::samples::kShop);
    return shop;
}

std::optional<Text> BlindsOffset(StoreEdition edition) {
    switch (edition) {
        case StoreEdition::Tmall: return T("left:-465");
        case StoreEdition::Basic: return T("left:-685");
        case StoreEdition::Pro: break;
    }
    // No value means no step at all. An empty text would instead be a replacement that removes the
    // literal.
    return std::nullopt;
}

LiteralMap BlindsLiteralMap(StoreEdition edition, int pictures) {
    if (!ValidCount(pictures)) return {};
    LiteralMap steps;
    // The steps hold control names, not values; the texts come from the form when the map is
    // applied, so one map serves any input.
    steps.push_back(FieldStep{T("1920"), T(blinds::kWidthField)});
    steps.push_back(FieldStep{T("660"), T(blinds::kHeightField)});
    const std::vector<Text>& samples = BlindsTemplatePictures();
    // Row j uses samples[j - 1], so the sample table must hold at least as many addresses as there
    // are pictures, in picture order.
    for (int j = 1; j <= pictures; ++j) steps.push_back(FieldStep{samples[j - 1], T(BlindsPictureField(j))});
    // The offset follows the pictures, but the Tmall 2-picture and the basic 3-picture maps
    // apply it after link 1: a link 1 holding "left:-485" is rewritten there and only there.
    const std::optional<Text> offset = BlindsOffset(edition);
    // For two pictures in the Tmall edition the order is width, height, picture 1, picture 2, link
    // 1, offset, link 2.
    const bool afterLink1 = (edition == StoreEdition::Tmall && pictures == 2) ||
                            (edition == StoreEdition::Basic && pictures == 3);
    // The empty fallback never reaches the map, because both places that add this step test offset
    // first.
    const FixedStep offsetStep{T("left:-485"), offset.value_or(Text())};
    if (offset && !afterLink1) steps.push_back(offsetStep);
    for (int j = 1; j <= pictures; ++j) {
        // The placeholders run from "thwz1" to "thwz6"; with a single digit none is the beginning
        // of another.
        steps.push_back(FieldStep{T("thwz") + ValueToText(j), T(BlindsLinkField(j))});
        if (offset && afterLink1 && j == 1) steps.push_back(offsetStep);
    }
    steps.push_back(GapStep{T(blinds::kGapCombo), T(blinds::kHeightField), T(blinds::kCustomGapField), T("top:0px"),
                            T("top:-0px")});
    // The literal carries the key along with the number, since a bare "4" could also match digits
    // in sizes or addresses put in earlier.
    steps.push_back(OptionStep{T(blinds::kIntervalCombo), IntervalMap(3),
                               OptionTarget::Fragment(T("'interval':4"), T("4"))});
    steps.push_back(OptionStep{T(blinds::kEasingCombo), EasingMap(9, true), OptionTarget::Placeholder(T("backIn"))});
    // "本窗口" means what it says: every link opens in the shop's own window.
    steps.push_back(OptionStep{T(blinds::kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    // The map has 2N + 6 steps for N pictures, and one more with an offset: 10 for the
    // professional edition with two pictures, 19 for the Tmall edition with six.
    return steps;
}

std::vector<LiteralMap> BlindsLiteralMaps(StoreEdition edition) {
    std::vector<LiteralMap> maps;
    // The map for n lands at index n - 2, the same as the combo's item and as the template boxes
    // that the profile lists in its own loop from 2 to 6.
    for (int n = blinds::kMinPictures; n <= blinds::kMaxPictures; ++n) maps.push_back(BlindsLiteralMap(edition, n));
    return maps;
}

Text GenerateBlindsCarousel(StoreEdition edition, const FormValues& form) {
    // Both callbacks are tested before use; a form without them yields empty text.
    if (!form.field || !form.currentItem) return {};
    const int pictures = BlindsPictureCount(form.currentItem(T(blinds::kCountCombo)));
    if (pictures == 0) return {};
    // Template and map must be taken for the same edition and count, or pictures and links of some
    // rows would stay unreplaced.
    return ApplyLiteralMap(BlindsTemplate(edition, pictures), BlindsLiteralMap(edition, pictures), form);
}

}  // namespace vornel::blinds
