// The three blinds carousel windows on the generator engine: everything they do is the
// engine's, from the profile.
//   - Opening writes the first form picture into "编辑框8", whose probe fills the module width
//     and height and the picture box.
//   - "组合框7" shows rows 1..n (labels, fields, "读取" buttons) and hides the others; their
//     texts and timers stay.
//   - Generate joins the template boxes of the chosen count and applies its LiteralMap.
#include "generators/blinds_carousels/blinds_carousel/blinds_carousel.h"
#include "engine/standard_form.h"
#include "generators/blinds_carousels/blinds_carousel/sample_table.h"

namespace vornel::blinds {
namespace {

const BlindsWindowInfo kWindows[] = {
    {"BlindsCarouselPro", StoreEdition::Pro},
    {"BlindsCarouselTmall", StoreEdition::Tmall},
    {"BlindsCarouselBasic", StoreEdition::Basic},
};

// The tests' stand-in for the opening picture.
constexpr const char* kOpeningSample = "blinds_carousel.opening";

// The basic window is 10 px lower; the Tmall and basic "读取" buttons sit 3 px further left.
constexpr int kBasicWindowHeight = 565;
constexpr int kBasicTabHeight = 533;
constexpr int kShiftedPictureButtonLeft = 216;
constexpr int kShiftedLinkButtonLeft = 483;

FormOverlay WindowOverlay(const BlindsWindowInfo& window) {
    FormOverlay overlay;
    // Picture 1 stays empty in the form: opening writes it, which starts its probe.
    const std::vector<Text>& pictures = BlindsFormPictures();
    for (int k = 2; k <= blinds::kMaxPictures; ++k)
        overlay.patches.push_back({BlindsPictureField(k), "text", pictures[k - 1].ToUtf8()});
    for (int k = 1; k <= blinds::kMaxPictures; ++k)
        overlay.patches.push_back({BlindsLinkField(k), "text", BlindsShopAddress().ToUtf8()});
    if (window.edition != StoreEdition::Pro) {
        for (int k = 1; k <= blinds::kMaxPictures; ++k) {
            overlay.patches.push_back({BlindsPictureButton(k), "left", kShiftedPictureButtonLeft});
            overlay.patches.push_back({BlindsLinkButton(k), "left", kShiftedLinkButtonLeft});
        }
    }
    if (window.edition == StoreEdition::Basic) {
        overlay.patches.push_back({"", "height", kBasicWindowHeight});
        overlay.patches.push_back({blinds::kTab, "height", kBasicTabHeight});
    }
    return overlay;
}

CreatedWrite OpeningWrite() { return CreatedWrite{BlindsPictureField(1), BlindsFormPictures().front(), kOpeningSample}; }

}  // namespace

std::span<const BlindsWindowInfo> BlindsCarouselWindows() { return kWindows; }

std::shared_ptr<const GeneratorProfile> BlindsCarouselProfile(const BlindsWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    // Width, height, then picture and link of each row: the save order and the clear order.
    std::vector<std::string> fields = {blinds::kWidthField, blinds::kHeightField};
    for (int k = 1; k <= blinds::kMaxPictures; ++k) {
        fields.push_back(BlindsPictureField(k));
        fields.push_back(BlindsLinkField(k));
    }

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, blinds::kSettingsLoadTimer);
    mode.templateCombo = blinds::kCountCombo;
    for (int n = blinds::kMinPictures; n <= blinds::kMaxPictures; ++n) {
        std::vector<std::string> boxes = BlindsTemplateBoxes(n);
        // The whole text stands in the first box of its group; the others stay empty.
        mode.templateResources[boxes.front()] = BlindsTemplateResource(window.edition, n);
        mode.templateBoxes.push_back(boxes.front());
        mode.templateJoins.emplace_back(boxes.begin() + 1, boxes.end());
    }
    mode.stepsByTemplate = BlindsLiteralMaps(window.edition);
    mode.saveButton = blinds::kSaveButton;
    mode.loadButton = blinds::kLoadButton;
    mode.saveStem = T("百叶窗轮播软件数据");
    mode.saveFields = fields;
    mode.clearFields = fields;
    mode.clearDeletesImagePickFile = true;
    p->modes = {mode};

    // The picture picks, then the link picks: the polling timers "时钟2".."时钟13" in order.
    for (int k = 1; k <= blinds::kMaxPictures; ++k)
        p->picks.push_back(
            PickButton{BlindsPictureButton(k), PickKind::Image, BlindsPictureTimer(k), BlindsPictureField(k), {}});
    for (int k = 1; k <= blinds::kMaxPictures; ++k)
        p->picks.push_back(
            PickButton{BlindsLinkButton(k), PickKind::Item, BlindsLinkTimer(k), "", {ItemLine{kItemLink, BlindsLinkField(k)}}});

    p->doubleClickFields = {blinds::kWidthField, blinds::kHeightField, blinds::kCustomGapField};
    for (int k = 1; k <= blinds::kMaxPictures; ++k) {
        p->doubleClickFields.push_back(BlindsPictureField(k));
        p->doubleClickFields.push_back(BlindsLinkField(k));
    }
    p->selectAllFields = p->doubleClickFields;

    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(BlindsPictureField(1))};
    p->createdWrites = {OpeningWrite()};
    CountRows rows{blinds::kCountCombo, blinds::kMinPictures, {}};
    for (int k = 1; k <= blinds::kMaxPictures; ++k)
        rows.rows.push_back({BlindsPictureLabel(k), BlindsLinkLabel(k), BlindsPictureField(k), BlindsLinkField(k),
                             BlindsPictureButton(k), BlindsLinkButton(k)});
    p->countRows = {std::move(rows)};
    p->tutorialPath = T("/thread-234-1-1.html");
    p->generateStopsTimers = true;
    return p;
}

GeneratorFamily BlindsCarouselFamily() {
    return AssembleFamily(
        "blinds_carousels/blinds_carousel", kBlindsCarouselForm, kWindows,
        [](const BlindsWindowInfo& w) { return FamilyWindow{w.id, [=] { return BlindsCarouselProfile(w); }, WindowOverlay(w), ""}; },
        {}, blinds::samples::kAllPictures);
}

Text BlindsOpeningPicture() { return CreatedWriteText(OpeningWrite()); }

void SetBlindsOpeningPictureForTests(std::optional<Text> address) {
    SetSampleForTests(kOpeningSample, std::move(address));
}

}  // namespace vornel::blinds

namespace vornel {
void RegisterBlindsCarouselWindows() { RegisterFamily(blinds::BlindsCarouselFamily()); }
}  // namespace vornel
