// The three thumbnail carousel windows on the generator engine.
//
// They share forms/ThumbnailCarouselWindow.json; each window's overlay gives its
// copy the samples (pictures of rows 2..6, the two arrow pictures, the shop address of the
// link fields) and, in the Tmall window, the picture box at (0, 34) of the tab. The profile does the
// rest:
//   - fourteen picks in the order of their timers: the two arrows ("按钮4"/"时钟2",
//     "按钮8"/"时钟3"), then picture and link of each row; the links take line 2 of the
//     edition's item record;
//   - Save / Load ("时钟16", "编辑框200", "编辑框300") and Clear of the fourteen fields
//     "编辑框1", "编辑框2", "编辑框8".."编辑框19";
//   - Generate over the template of the slide count; the professional window keeps its
//     settings load timer polling through Generate and Clear, the other two stop it;
//   - the double-click and Ctrl+A on "编辑框1", "编辑框2", "编辑框3", "编辑框6".."编辑框19";
//   - the border colour picker, the gap timer "时钟1" with its hint, the probe of picture 1;
//   - opening writes the sixth sample picture into picture 1, whose probe fills the module
//     size and the picture box; the slide count shows rows 1..n.
#include "generators/thumb_carousels/thumbnail/thumbnail_carousel.h"

#include <nlohmann/json.hpp>
#include "engine/standard_form.h"
#include "generators/thumb_carousels/thumbnail/sample_table.h"

namespace vornel::thumb {
namespace {

const ThumbnailWindowInfo kWindows[] = {
    {"ThumbnailCarouselPro", StoreEdition::Pro},
    {"ThumbnailCarouselTmall", StoreEdition::Tmall},
    {"ThumbnailCarouselBasic", StoreEdition::Basic},
};

// The height of the tab's header strip, above the page that holds the controls.
constexpr int kTabHeader = 22;

// The tests' stand-in for the opening picture.
constexpr const char* kOpeningSample = "thumbnail.opening";

CreatedWrite OpeningWrite() {
    return CreatedWrite{ThumbPictureField(1), ThumbnailSamples().pictures.front(), kOpeningSample};
}

FormOverlay WindowOverlay(const ThumbnailWindowInfo& window) {
    FormOverlay overlay;
    const ThumbnailFormSamples& samples = ThumbnailSamples();
    // Picture 1 stays empty: opening writes it, which starts its probe.
    for (int k = 2; k <= thumb::kMaxSlides; ++k)
        overlay.patches.push_back({ThumbPictureField(k), "text", samples.pictures[k - 1].ToUtf8()});
    for (int k = 1; k <= thumb::kMaxSlides; ++k)
        overlay.patches.push_back({ThumbLinkField(k), "text", samples.shopAddress.ToUtf8()});
    overlay.patches.push_back({thumb::kLeftArrowField, "text", samples.arrows[0].ToUtf8()});
    overlay.patches.push_back({thumb::kRightArrowField, "text", samples.arrows[1].ToUtf8()});
    // The Tmall window's picture box sits at (0, 34) of the tab, 8 px further down and left;
    // the form's places on the page start below the tab's 22-px header strip.
    if (window.edition == StoreEdition::Tmall) {
        overlay.patches.push_back({thumb::kPictureBox, "left", 0});
        overlay.patches.push_back({thumb::kPictureBox, "top", 34 - kTabHeader});
    }
    return overlay;
}

}  // namespace

std::span<const ThumbnailWindowInfo> ThumbnailCarouselWindows() { return kWindows; }

std::shared_ptr<const GeneratorProfile> ThumbnailCarouselProfile(const ThumbnailWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    // Width, height, then picture and link of each row: the save order and the clear order.
    std::vector<std::string> fields = {thumb::kWidthField, thumb::kHeightField};
    for (int k = 1; k <= thumb::kMaxSlides; ++k) {
        fields.push_back(ThumbPictureField(k));
        fields.push_back(ThumbLinkField(k));
    }

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, thumb::kSettingsLoadTimer);
    mode.templateCombo = thumb::kSlideCountCombo;
    for (int n = thumb::kMinSlides; n <= thumb::kMaxSlides; ++n) {
        mode.templateBoxes.push_back(ThumbTemplateBox(n));
        mode.templateResources[ThumbTemplateBox(n)] = ThumbnailTemplateResource(window.edition, n);
    }
    mode.stepsByTemplate = ThumbnailGenerationMaps();
    mode.saveStem = T(kThumbnailSaveStem);
    mode.saveFields = fields;
    mode.clearFields = fields;
    mode.clearDeletesImagePickFile = true;
    p->modes = {mode};

    // In ascending timer number: "时钟2".."时钟15".
    p->picks.push_back(PickButton{thumb::kLeftArrowButton, PickKind::Image, thumb::kLeftArrowTimer,
                                  thumb::kLeftArrowField, {}});
    p->picks.push_back(PickButton{thumb::kRightArrowButton, PickKind::Image, thumb::kRightArrowTimer,
                                  thumb::kRightArrowField, {}});
    for (int k = 1; k <= thumb::kMaxSlides; ++k) {
        p->picks.push_back(PickButton{ThumbPictureButton(k), PickKind::Image, ThumbPictureTimer(k),
                                      ThumbPictureField(k), {}});
        p->picks.push_back(
            PickButton{ThumbLinkButton(k), PickKind::Item, ThumbLinkTimer(k), "", {ItemLine{kItemLink, ThumbLinkField(k)}}});
    }

    p->doubleClickFields = {thumb::kWidthField, thumb::kHeightField, thumb::kCustomGapField};
    for (int n = 6; n <= 19; ++n) p->doubleClickFields.push_back("编辑框" + std::to_string(n));
    p->selectAllFields = p->doubleClickFields;

    p->colors = {ColorPair{thumb::kColorPicker, thumb::kBorderColorField}};
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(ThumbPictureField(1))};
    p->createdWrites = {OpeningWrite()};
    CountRows rows{thumb::kSlideCountCombo, thumb::kMinSlides, {}};
    for (int k = 1; k <= thumb::kMaxSlides; ++k)
        rows.rows.push_back({ThumbPictureLabel(k), ThumbLinkLabel(k), ThumbPictureField(k), ThumbLinkField(k),
                             ThumbPictureButton(k), ThumbLinkButton(k)});
    p->countRows = {std::move(rows)};
    p->tutorialPath = T(kThumbnailTutorialPath);
    p->generateStopsTimers = true;
    // The professional window goes on polling for saved settings through Generate and Clear.
    if (window.edition == StoreEdition::Pro) p->keptTimers = {thumb::kSettingsLoadTimer};
    return p;
}

GeneratorFamily ThumbnailCarouselFamily() {
    return AssembleFamily(
        "thumb_carousels/thumbnail", thumb::kForm, kWindows,
        [](const ThumbnailWindowInfo& w) { return FamilyWindow{w.id, [=] { return ThumbnailCarouselProfile(w); }, WindowOverlay(w), ""}; },
        {}, thumb::samples::kAllPictures);
}

Text ThumbnailOpeningPicture() { return CreatedWriteText(OpeningWrite()); }

void SetThumbnailOpeningPictureForTests(std::optional<Text> address) {
    SetSampleForTests(kOpeningSample, std::move(address));
}

}  // namespace vornel::thumb

namespace vornel {
void RegisterThumbnailCarouselWindows() { RegisterFamily(thumb::ThumbnailCarouselFamily()); }
}  // namespace vornel
