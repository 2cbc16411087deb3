// The stage carousel's three windows: fields, picks, save order and map, all the engine's.
//
// Form StageCarousel: size fields "编辑框1"/"编辑框2" (written by the probe of "编辑框7"), gap
// "组合框2" with "编辑框3", link target "组合框1"; "背景图片：" "编辑框7" ("按钮4", "时钟2"),
// "投影图片：" "编辑框18" (no pick, never saved, loaded or cleared), arrows "编辑框5" ("按钮8",
// "时钟3") and "编辑框6" ("按钮9", "时钟4"); slide row k (1..5): picture "编辑框(6+2k)"
// ("按钮(8+2k)", "时钟(2k+3)") and link "编辑框(7+2k)" ("按钮(9+2k)", "时钟(2k+4)"); options
// "组合框4" interval, "组合框6" effect, "组合框7" easing, "组合框8" speed; template "编辑框4".
#include <string>
#include <utility>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/showcase_posters/sample_table.h"
#include "generators/showcase_posters/showcase_posters.h"

namespace vornel::showcase {
namespace {

// In this form "编辑框4" is the template box, while in the running poster's form it is the poster
// picture, so field numbers cannot be carried from one form to the other.
constexpr const char* kTemplateBox = "编辑框4";
constexpr const char* kBackgroundField = "编辑框7";
constexpr const char* kShadowField = "编辑框18";
constexpr const char* kLeftArrowField = "编辑框5";
constexpr const char* kRightArrowField = "编辑框6";
// Must be the key given to both OpeningWrite and SetStageOpeningPictureForTests, which is how a
// test replaces the opening background.
constexpr const char* kSampleKey = "stage_carousel.background";

std::string N(const char* stem, int n) { return stem + std::to_string(n); }
// Pictures and links alternate: slide 1 has boxes 8 and 9, slide 5 has 16 and 17. Together they
// fill 8 to 17 without a gap, the range the clear list in StageProfile walks.
std::string SlideField(int k) { return N("编辑框", 6 + 2 * k); }
std::string LinkField(int k) { return N("编辑框", 7 + 2 * k); }

constexpr const char* kTemplateFiles[] = {
    "templates/showcase_posters/stage_pro.html",
    "templates/showcase_posters/stage_tmall.html",
    "templates/showcase_posters/stage_basic.html",
};

CreatedWrite OpeningWrite() { return CreatedWrite{kBackgroundField, StageSample().background, kSampleKey}; }

FormOverlay WindowOverlay(StoreEdition edition) {
    const StageSamples& s = StageSample();
    FormOverlay overlay;
    // The background is left out because OpeningWrite fills it. The shadow box gets shadowField,
    // not the address that stands in the template.
    overlay.patches = {{kLeftArrowField, "text", s.leftArrow.ToUtf8()},
                       {kRightArrowField, "text", s.rightArrow.ToUtf8()},
                       {kShadowField, "text", s.shadowField.ToUtf8()}};
    for (int k = 1; k <= 5; ++k) {
        overlay.patches.push_back({SlideField(k), "text", s.slides[k - 1].ToUtf8()});
        overlay.patches.push_back({LinkField(k), "text", s.shop.ToUtf8()});
    }
    // The empty control name addresses the window itself. The Tmall and basic windows get this
    // height, and the professional one keeps the form's.
    if (edition != StoreEdition::Pro) overlay.patches.push_back({"", "height", 663});
    return overlay;
}

}  // namespace

// Filled on the first call and never changed afterwards, so the overlay, the opening write and the
// literal map work from the same addresses. The slide loops read indexes 0 to 4 and need five
// entries in kStageSlides.
const StageSamples& StageSample() {
    static const StageSamples samples = [] {
        StageSamples s;
        s.background = T(samples::kStageBackground.address);
        s.leftArrow = T(samples::kStageLeftArrow.address);
        s.rightArrow = T(samples::kStageRightArrow.address);
        s.shadow = T(samples::kStageShadow.address);
        for (const SamplePicture& slide : samples::kStageSlides) s.slides.push_back(T(slide.address));
        s.shop = T(samples::kShop);
        s.shadowField = T(samples::kStageShadowField.address);
        return s;
    }();
    return samples;
}

std::string StageWindowId(StoreEdition edition) {
    constexpr EditionNames kWindows{"StageCarouselPro", "StageCarouselTmall", "StageCarouselBasic"};
    return kWindows.Of(edition);
}

std::string StageTemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles, EditionTemplateName("templates/showcase_posters/stage_", edition, ".html"));
}

Text StageTemplate(StoreEdition edition) { return EmbeddedTemplate(StageTemplateResource(edition)); }

// Each field step looks for a literal of the template and puts in the named field's value, so a
// literal changed in a template must change here or in the sample table too.
LiteralMap StageLiteralMap() {
    const StageSamples& s = StageSample();
    LiteralMap steps{FieldStep{T("1920"), T(kStandardWidthField)}, FieldStep{T("868"), T(kStandardHeightField)},
                     FieldStep{s.leftArrow, T(kLeftArrowField)}, FieldStep{s.rightArrow, T(kRightArrowField)},
                     FieldStep{s.background, T(kBackgroundField)}};
    // The link placeholders are "ljdz1" to "ljdz5". Beyond nine slides "ljdz1" would also match
    // the start of "ljdz10".
    for (int k = 1; k <= 5; ++k) {
        steps.push_back(FieldStep{s.slides[k - 1], T(SlideField(k))});
        steps.push_back(FieldStep{T("ljdz") + ValueToText(k), T(LinkField(k))});
    }
    // The searched address and the one the field shows at first differ, so even an untouched
    // window changes the shadow's address here. For the slides, arrows and background the opening
    // value equals the literal.
    steps.push_back(FieldStep{s.shadow, T(kShadowField)});
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(
        GapStep{T(kStandardGapCombo), T(kStandardHeightField), T(kStandardCustomGapField), T("top:0px"), T("top:0px")});
    // The options follow the field steps, so their placeholders are also found in text the seller
    // typed: a link containing "scrollx" would have that part replaced by the chosen effect.
    steps.push_back(OptionStep{T("组合框4"), IntervalMap(), OptionTarget::Placeholder(T("时间"))});
    steps.push_back(
        OptionStep{T("组合框6"), EffectMap(EffectOrder::VerticalFirst), OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T("组合框7"), EasingMap(), OptionTarget::Placeholder(T("easeOutStrong"))});
    steps.push_back(
        OptionStep{T("组合框8"), SpeedMap(T("1"), T("1.3"), T("0.5")), OptionTarget::Placeholder(T("速度"))});
    return steps;
}

std::shared_ptr<const GeneratorProfile> StageProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode mode = StandardMode(kPreviewSecondOutput, "时钟16");
    mode.templateBox = kTemplateBox;
    mode.templateResources = {{kTemplateBox, StageTemplateResource(edition)}};
    mode.steps = StageLiteralMap();
    mode.saveStem = T("全屏展台轮播软件数据");
    // The background comes before the arrows here but after them in the clear list. The custom gap
    // and the shadow are not saved.
    mode.saveFields = {kStandardWidthField, kStandardHeightField, kBackgroundField, kLeftArrowField, kRightArrowField};
    for (int k = 1; k <= 5; ++k) {
        mode.saveFields.push_back(SlideField(k));
        mode.saveFields.push_back(LinkField(k));
    }
    // The first six are named one by one because the run of numbers is broken: "编辑框4" is the
    // template box and must not be emptied with the data.
    mode.clearFields = {kStandardWidthField, kStandardHeightField, kStandardCustomGapField,
                        kLeftArrowField,     kRightArrowField,     kBackgroundField};
    for (int n = 8; n <= 17; ++n) mode.clearFields.push_back(N("编辑框", n));
    // The profile takes a copy, so the mode has to be complete by this point.
    p->modes = {mode};

    p->picks = {PickButton{"按钮4", PickKind::Image, "时钟2", kBackgroundField, {}},
                PickButton{"按钮8", PickKind::Image, "时钟3", kLeftArrowField, {}},
                PickButton{"按钮9", PickKind::Image, "时钟4", kRightArrowField, {}}};
    // Slide k's picture and link take buttons 8+2k and 9+2k and timers 2k+3 and 2k+4. Slide 1 has
    // buttons 10 and 11 with timers 5 and 6; slide 5 ends at button 19 and timer 14, short of
    // "时钟16", which the mode uses.
    for (int k = 1; k <= 5; ++k) {
        p->picks.push_back(PickButton{N("按钮", 8 + 2 * k), PickKind::Image, N("时钟", 2 * k + 3), SlideField(k), {}});
        p->picks.push_back(PickButton{
            N("按钮", 9 + 2 * k), PickKind::Item, N("时钟", 2 * k + 4), "", {ItemLine{kItemLink, LinkField(k)}}});
    }
    // The seventeen data fields have both gestures.
    p->doubleClickFields = mode.clearFields;
    // The shadow joins the profile's own list, not the mode's, so it has the gestures but is still
    // not cleared. The select-all list is copied after this and includes it too.
    p->doubleClickFields.push_back(kShadowField);
    p->selectAllFields = p->doubleClickFields;
    p->gaps = {StandardGap()};
    // The probe watches the background field, the same one the opening write fills.
    p->probes = {StandardSizeProbe(kBackgroundField)};
    p->createdWrites = {OpeningWrite()};
    p->tutorialPath = T("/thread-235-1-1.html");
    return p;
}

GeneratorFamily StageFamily() {
    GeneratorFamily family =
        AssembleFamily("showcase_posters/stage", "StageCarousel", kStoreEditions, [](StoreEdition e) {
            // The edition is copied into the profile function, which may run after this call has
            // ended. The overlay needs the edition as well, because the window's height depends on
            // it.
            return FamilyWindow{StageWindowId(e), [=] { return StageProfile(e); }, WindowOverlay(e), ""};
        });
    family.samplePictures = samples::kAllPictures;
    return family;
}

void SetStageOpeningPictureForTests(std::optional<Text> address) { SetSampleForTests(kSampleKey, std::move(address)); }

}  // namespace vornel::showcase
