// The six windows on the generator engine. Everything they do is the engine's, from the
// profile:
//   - opening writes poster 1's sample into its address box, whose probe fills the module
//     width and height and the picture box; the form itself shows the rows of its start count
//     ("4张" titled, "3张" snowfall), and "组合框5" shows rows 1..n afterwards;
//   - Generate takes the template of the chosen count and applies its LiteralMap.
// The Tmall titled window's Clear leaves the polling timers running (its Generate still stops
// them): its hook keeps every polling timer through Clear and stops them all before Generate.
#include "generators/titled_snow_carousels/titled_snow_carousels.h"
#include "engine/standard_form.h"
#include "generators/titled_snow_carousels/sample_table.h"

namespace vornel::titledsnow {
namespace {


const PosterWindowInfo kWindows[] = {
    {"TitledCarouselPro", PosterCarousel::Titled, StoreEdition::Pro},
    {"TitledCarouselTmall", PosterCarousel::Titled, StoreEdition::Tmall},
    {"TitledCarouselBasic", PosterCarousel::Titled, StoreEdition::Basic},
    {"SnowCarouselPro", PosterCarousel::Snow, StoreEdition::Pro},
    {"SnowCarouselTmall", PosterCarousel::Snow, StoreEdition::Tmall},
    {"SnowCarouselBasic", PosterCarousel::Snow, StoreEdition::Basic},
};

constexpr const char* kClearKeepsTimersHook = "clear_keeps_timers";

bool IsTitled(PosterCarousel family) { return family == PosterCarousel::Titled; }

const char* SampleKey(PosterCarousel family) {
    return IsTitled(family) ? "titled_carousel.opening" : "snow_carousel.opening";
}

CreatedWrite OpeningWrite(PosterCarousel family) {
    return CreatedWrite{PosterAddressField(family, 1), PosterLiterals(family).front(), SampleKey(family)};
}

// Clear stops no polling timer; Generate stops them all.
class ClearKeepsTimersWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    bool BeforeGenerate(const GeneratorMode&) override {
        StopPollingTimers();
        return true;
    }
};

FormOverlay WindowOverlay(const PosterWindowInfo& window) {
    FormOverlay overlay;
    // The Tmall titled window has "读取数据" and "保存数据" one pixel further right.
    if (IsTitled(window.family) && window.edition == StoreEdition::Tmall) {
        overlay.patches.push_back({kLoadButton, "left", 71});
        overlay.patches.push_back({kSaveButton, "left", 148});
    }
    return overlay;
}

}  // namespace

std::span<const PosterWindowInfo> PosterCarouselWindows() { return kWindows; }

std::shared_ptr<const GeneratorProfile> PosterCarouselProfile(const PosterWindowInfo& window) {
    const PosterCarousel family = window.family;
    const bool titled = IsTitled(family);
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kSettingsLoadTimer);
    mode.templateCombo = kCountCombo;
    for (int n = kMinPosters; n <= kMaxPosters; ++n) {
        const std::string box = PosterTemplateBox(family, n);
        mode.templateBoxes.push_back(box);
        mode.templateResources[box] = PosterTemplateResource(family, window.edition, n);
    }
    mode.stepsByTemplate = PosterLiteralMaps(family);
    mode.saveButton = kSaveButton;
    mode.loadButton = kLoadButton;
    mode.clearDeletesImagePickFile = true;
    if (titled) {
        mode.saveStem = T("带标题全屏轮播软件数据");
        // The arrows, the arrow size, the two bar colours, then the arrow span and top.
        mode.saveFields = {kWidthField,    kHeightField,     kLeftArrowField, kRightArrowField, kArrowSizeField,
                           kTitleColorField, kBarColorField, kArrowSpanField, kArrowTopField};
        for (int n = 11; n <= 28; ++n) mode.saveFields.push_back(NumberedField(n));
        // Every box but the disabled arrow top.
        for (int n = 1; n <= 28; ++n)
            if (n != 8) mode.clearFields.push_back(NumberedField(n));
    } else {
        mode.saveStem = T("全屏下雪轮播软件数据");
        mode.saveFields = {kWidthField,       kHeightField,    kLeftArrowField, kRightArrowField,
                           kBorderColorField, kArrowSizeField, kArrowSpanField};
        for (int n = 8; n <= 19; ++n) mode.saveFields.push_back(NumberedField(n));
        for (int n = 1; n <= 20; ++n) mode.clearFields.push_back(NumberedField(n));
    }
    p->modes = {mode};

    // The arrows, then address and link of each poster: the polling timers "时钟2".."时钟15".
    p->picks.push_back(PickButton{"按钮4", PickKind::Image, "时钟2", kLeftArrowField, {}});
    p->picks.push_back(PickButton{"按钮5", PickKind::Image, "时钟3", kRightArrowField, {}});
    for (int k = 1; k <= kMaxPosters; ++k) {
        p->picks.push_back(
            PickButton{PosterAddressButton(k), PickKind::Image, PosterAddressTimer(k), PosterAddressField(family, k), {}});
        p->picks.push_back(PickButton{
            PosterLinkButton(k), PickKind::Item, PosterLinkTimer(k), "", {ItemLine{kItemLink, PosterLinkField(family, k)}}});
    }

    // Double-click empties, Ctrl+A selects all: every visible box ("编辑框8" of the titled
    // form, which is disabled, has no gesture).
    p->doubleClickFields = {kWidthField, kHeightField, kCustomGapField, kArrowSizeField, kArrowSpanField};
    if (titled) {
        p->doubleClickFields.insert(p->doubleClickFields.end(), {kTitleColorField, kBarColorField});
        for (int k = 1; k <= kMaxPosters; ++k) p->doubleClickFields.push_back(PosterTitleField(k));
    } else {
        p->doubleClickFields.push_back(kBorderColorField);
    }
    p->doubleClickFields.insert(p->doubleClickFields.end(), {kLeftArrowField, kRightArrowField});
    for (int k = 1; k <= kMaxPosters; ++k) {
        p->doubleClickFields.push_back(PosterAddressField(family, k));
        p->doubleClickFields.push_back(PosterLinkField(family, k));
    }
    p->selectAllFields = p->doubleClickFields;

    if (titled)
        p->colors = {ColorPair{"颜色选择器1", kTitleColorField}, ColorPair{"颜色选择器2", kBarColorField}};
    else
        p->colors = {ColorPair{"颜色选择器1", kBorderColorField}};
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(PosterAddressField(family, 1))};
    p->createdWrites = {OpeningWrite(family)};
    CountRows rows{kCountCombo, kMinPosters, {}};
    for (int k = 1; k <= kMaxPosters; ++k) rows.rows.push_back(PosterRow(family, k));
    p->countRows = {std::move(rows)};
    p->tutorialPath = titled ? T("/thread-56-1-1.html") : T("/thread-57-1-1.html");
    p->generateStopsTimers = true;
    if (titled && window.edition == StoreEdition::Tmall) p->keptTimers = p->PollingTimers();
    return p;
}

namespace {

GeneratorFamily FamilyOf(PosterCarousel family) {
    GeneratorFamily out;
    out.name = IsTitled(family) ? "titled_carousel" : "snow_carousel";
    out.form = IsTitled(family) ? kTitledCarouselForm : kSnowCarouselForm;
    for (const PosterWindowInfo& w : kWindows) {
        if (w.family != family) continue;
        const bool keeps = IsTitled(family) && w.edition == StoreEdition::Tmall;
        out.windows.push_back(
            FamilyWindow{w.id, [=] { return PosterCarouselProfile(w); }, WindowOverlay(w), keeps ? kClearKeepsTimersHook : ""});
    }
    if (IsTitled(family)) {
        out.hooks[kClearKeepsTimersHook] = [](std::shared_ptr<const GeneratorProfile> profile) {
            return std::unique_ptr<GeneratorWindow>(new ClearKeepsTimersWindow(std::move(profile)));
        };
    }
    out.samplePictures = titledsnow::samples::kAllPictures;
    return out;
}

}  // namespace

GeneratorFamily TitledCarouselFamily() { return FamilyOf(PosterCarousel::Titled); }
GeneratorFamily SnowCarouselFamily() { return FamilyOf(PosterCarousel::Snow); }

Text PosterOpeningPicture(PosterCarousel family) { return CreatedWriteText(OpeningWrite(family)); }

void SetPosterOpeningPictureForTests(PosterCarousel family, std::optional<Text> address) {
    SetSampleForTests(SampleKey(family), std::move(address));
}

}  // namespace vornel::titledsnow

namespace vornel {
void RegisterTitledSnowCarouselWindows() {
    RegisterFamily(titledsnow::TitledCarouselFamily());
    RegisterFamily(titledsnow::SnowCarouselFamily());
}
}  // namespace vornel
