// The six windows on the generator engine: everything they do is the engine's, from the
// profile. The two families differ in their fields:
//   - wave: "箭头宽高：" ("编辑框7") and "静止时间：" ("组合框4"); every edit box has the
//     double-click and Ctrl+A gestures; 17 saved fields; Clear empties "编辑框1" too.
//   - spotlight: "模块宽度：" is disabled (only the probe and a load write it) and has no
//     gesture; "轮播速度：" ("组合框8"); 16 saved fields; Clear leaves "编辑框1" alone.
#include "generators/wave_spotlight_carousels/wave_spotlight.h"
#include "engine/standard_form.h"
#include "generators/wave_spotlight_carousels/sample_table.h"

namespace vornel::wavespot {
namespace {


const char* SampleKey(PosterCarousel kind) {
    return kind == PosterCarousel::Wave ? "wave_carousel.opening" : "spotlight_carousel.opening";
}

CreatedWrite OpeningWrite(PosterCarousel kind) {
    return CreatedWrite{PosterPictureField(1), FormPosters(kind).front(), SampleKey(kind)};
}

const char* FormName(PosterCarousel kind) { return kind == PosterCarousel::Wave ? "WaveCarousel" : "SpotlightCarousel"; }

// The fields of the rows, picture then link of each.
std::vector<std::string> RowFields() {
    std::vector<std::string> fields;
    for (int k = 1; k <= kMaxPosters; ++k) {
        fields.push_back(PosterPictureField(k));
        fields.push_back(PosterLinkField(k));
    }
    return fields;
}

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// What the edition changes in the shared form: the Tmall spotlight's poster width and the
// wave window's height.
FormOverlay WindowOverlay(PosterCarousel kind, StoreEdition edition) {
    FormOverlay overlay;
    // Poster 1 stays empty in the form: opening writes it, which starts its probe.
    const std::vector<Text>& posters = FormPosters(kind);
    for (int k = 2; k <= static_cast<int>(posters.size()); ++k)
        overlay.patches.push_back({PosterPictureField(k), "text", posters[k - 1].ToUtf8()});
    const std::vector<Text>& arrows = FormArrows(kind);
    overlay.patches.push_back({kLeftArrowField, "text", arrows[0].ToUtf8()});
    overlay.patches.push_back({kRightArrowField, "text", arrows[1].ToUtf8()});
    for (int k = 1; k <= kMaxPosters; ++k)
        overlay.patches.push_back({PosterLinkField(k), "text", PosterShopAddress().ToUtf8()});
    if (kind == PosterCarousel::Wave && edition != StoreEdition::Pro) overlay.patches.push_back({"", "height", 623});
    if (kind == PosterCarousel::Spotlight)
        overlay.patches.push_back({kWidthField, "text", SpotlightPosterWidth(edition).ToUtf8()});
    return overlay;
}

}  // namespace

std::string PosterWindowId(PosterCarousel kind, StoreEdition edition) {
    constexpr EditionNames kWave{"WaveCarouselPro", "WaveCarouselTmall", "WaveCarouselBasic"};
    constexpr EditionNames kSpotlight{"SpotlightCarouselPro", "SpotlightCarouselTmall", "SpotlightCarouselBasic"};
    return (kind == PosterCarousel::Wave ? kWave : kSpotlight).Of(edition);
}

std::shared_ptr<const GeneratorProfile> PosterCarouselProfile(PosterCarousel kind, StoreEdition edition) {
    const bool wave = kind == PosterCarousel::Wave;
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kSettingsLoadTimer);
    mode.templateCombo = kCountCombo;
    for (int n = kMinPosters; n <= kMaxPosters; ++n) {
        mode.templateBoxes.push_back(PosterTemplateBox(n));
        mode.templateResources[PosterTemplateBox(n)] = PosterTemplateResource(kind, edition, n);
        mode.stepsByTemplate.push_back(PosterLiteralMap(kind, edition, n));
    }
    mode.saveStem = wave ? T("波动全屏海报软件数据") : T("聚光全屏海报轮播软件数据");
    const std::vector<std::string> arrows = wave ? std::vector<std::string>{kLeftArrowField, kRightArrowField, kArrowSizeField}
                                                 : std::vector<std::string>{kLeftArrowField, kRightArrowField};
    mode.saveFields = Join(Join({kWidthField, kHeightField}, arrows), RowFields());
    // The spotlight's width is the probe's: Clear leaves it.
    mode.clearFields = Join(Join(wave ? std::vector<std::string>{kWidthField, kHeightField, kCustomGapField}
                                      : std::vector<std::string>{kHeightField, kCustomGapField},
                                 arrows),
                            RowFields());
    mode.clearDeletesImagePickFile = true;
    p->modes = {mode};

    // The arrows, then picture and link of each row: the polling timers "时钟2".."时钟15".
    p->picks.push_back(PickButton{"按钮4", PickKind::Image, "时钟2", kLeftArrowField, {}});
    p->picks.push_back(PickButton{"按钮8", PickKind::Image, "时钟3", kRightArrowField, {}});
    for (int k = 1; k <= kMaxPosters; ++k) {
        p->picks.push_back(
            PickButton{PosterPictureButton(k), PickKind::Image, PosterPictureTimer(k), PosterPictureField(k), {}});
        p->picks.push_back(
            PickButton{PosterLinkButton(k), PickKind::Item, PosterLinkTimer(k), "", {ItemLine{kItemLink, PosterLinkField(k)}}});
    }

    // Every edit box the user can type into has both gestures.
    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(PosterPictureField(1))};
    p->createdWrites = {OpeningWrite(kind)};
    CountRows rows{kCountCombo, kMinPosters, {}};
    for (int k = 1; k <= kMaxPosters; ++k)
        rows.rows.push_back({PosterPictureLabel(k), PosterLinkLabel(k), PosterPictureField(k), PosterLinkField(k),
                             PosterPictureButton(k), PosterLinkButton(k)});
    p->countRows = {std::move(rows)};
    p->tutorialPath = wave ? T("/thread-52-1-1.html") : T("/thread-54-1-1.html");
    p->generateStopsTimers = true;
    return p;
}

GeneratorFamily PosterCarouselFamily(PosterCarousel kind) {
    return AssembleFamily(
        kind == PosterCarousel::Wave ? "wave_spotlight_carousels/wave" : "wave_spotlight_carousels/spotlight",
        FormName(kind), kStoreEditions, [kind](StoreEdition e) {
            return FamilyWindow{PosterWindowId(kind, e), [=] { return PosterCarouselProfile(kind, e); }, WindowOverlay(kind, e), ""};
        },
        {}, wavespot::samples::kAllPictures);
}

Text PosterOpeningPicture(PosterCarousel kind) { return CreatedWriteText(OpeningWrite(kind)); }

void SetPosterOpeningPictureForTests(PosterCarousel kind, std::optional<Text> address) {
    SetSampleForTests(SampleKey(kind), std::move(address));
}

}  // namespace vornel::wavespot

namespace vornel {

void RegisterWaveSpotlightWindows() {
    using namespace wavespot;
    RegisterFamily(PosterCarouselFamily(PosterCarousel::Wave));
    RegisterFamily(PosterCarouselFamily(PosterCarousel::Spotlight));
}

}  // namespace vornel
