// The two-layer text carousel's package: LiteralMaps, profiles, form overlays.
#include "generators/two_layer_carousels/two_layer_carousels.h"
#include "generators/two_layer_carousels/sample_table.h"

namespace vornel::twolayer {
namespace {

const TwoLayerWindowInfo kWindows[] = {
    {"TwoLayerTextCarouselPro", StoreEdition::Pro},
    {"TwoLayerTextCarouselTmall", StoreEdition::Tmall},
    {"TwoLayerTextCarouselBasic", StoreEdition::Basic},
};

// The literal map replaces these in row order, so the order affects the result: if "编辑框26" holds
// "#000000", the last row's step finds that text too and puts the colour of "编辑框23" there.
const TwoLayerColour kColours[] = {
    {"编辑框26", "颜色选择器6", "#ff0000"},  // "介绍颜色："
    {"编辑框25", "颜色选择器5", "#ffffff"},  // "文字颜色："
    {"编辑框24", "颜色选择器4", "#363636"},  // "选中颜色："
    {"编辑框23", "颜色选择器3", "#000000"},  // "按钮颜色："
};

// One overlay serves all three editions. It changes only what the form shows at first; the
// literals sought in the templates come from TwoLayerTextLiteralMap.
FormOverlay WindowOverlay() {
    FormOverlay overlay;
    // Every picture field shows its sample with the plain scheme; opening writes the first big
    // picture as the template holds it, which starts its probe.
    for (int k = 1; k <= twolayertext::kSlides; ++k) {
        overlay.patches.push_back({TwoLayerTextBigField(k), "text", samples::kTextFormBig[k - 1].address});
        overlay.patches.push_back({TwoLayerTextSmallField(k), "text", samples::kTextFormSmall[k - 1].address});
        overlay.patches.push_back({TwoLayerTextLinkField(k), "text", TwoLayerShopSample().ToUtf8()});
        overlay.patches.push_back({TwoLayerTextDescriptionField(k), "text", TwoLayerTextDescriptionSample().ToUtf8()});
    }
    return overlay;
}

}  // namespace

// Big picture, small picture and link take three consecutive fields per slide: 5, 6, 7 for slide 1
// and 11, 12, 13 for slide 3. Slides count from 1.
std::string TwoLayerTextBigField(int slide) { return NumberedField(2 + 3 * slide); }
std::string TwoLayerTextSmallField(int slide) { return NumberedField(3 + 3 * slide); }
std::string TwoLayerTextLinkField(int slide) { return NumberedField(4 + 3 * slide); }
// The second block of three per slide starts right after slide 3's link: 14, 15, 16 for slide 1 up
// to 20, 21, 22 for slide 3. The colour fields follow from 23, so a fourth slide would run into
// both blocks' neighbours.
std::string TwoLayerTextButtonField(int slide) { return NumberedField(11 + 3 * slide); }
std::string TwoLayerTextLowerField(int slide) { return NumberedField(12 + 3 * slide); }
std::string TwoLayerTextDescriptionField(int slide) { return NumberedField(13 + 3 * slide); }

std::span<const TwoLayerColour> TwoLayerTextColours() { return kColours; }
std::span<const TwoLayerWindowInfo> TwoLayerTextWindows() { return kWindows; }

// The steps run in order on the same text, so a later step can also hit what an earlier one
// inserted. Moving a step may therefore change the generated code even when its literal and field
// stay the same.
LiteralMap TwoLayerTextLiteralMap(bool vertical) {
    using namespace twolayertext;
    LiteralMap steps;
    // The sizes go first, so that a "1920" or "600" inside a picture address, link or text entered
    // by the user is not taken for a template size.
    steps.push_back(FieldStep{T("1920"), T(kWidthField)});
    steps.push_back(FieldStep{T("600"), T(kHeightField)});
    // Slides 1 and 2 whole, slide 3's pictures.
    for (int k = 1; k <= kSlides; ++k) {
        steps.push_back(FieldStep{TwoLayerTextBigSamples()[k - 1], T(TwoLayerTextBigField(k))});
        steps.push_back(FieldStep{TwoLayerTextSmallSamples()[k - 1], T(TwoLayerTextSmallField(k))});
        // "tzlj1" and "tzlj2" are replaced here; "tzlj3" waits until after the point where the
        // vertical map inserts its colours.
        if (k < kSlides) steps.push_back(FieldStep{T("tzlj") + ValueToText(k), T(TwoLayerTextLinkField(k))});
    }
    // The vertical template takes the colours before slide 3's link and the texts, the
    // horizontal one after everything else.
    LiteralMap colours;
    for (const TwoLayerColour& c : kColours) colours.push_back(FieldStep{T(c.literal), T(c.field)});
    // The position decides what happens to a colour code typed into a text. A description
    // "#ff0000" stays as typed in the vertical code, since the colours are already done, but
    // becomes the value of "编辑框26" in the horizontal code.
    if (vertical) steps.insert(steps.end(), colours.begin(), colours.end());
    steps.push_back(FieldStep{T("tzlj") + ValueToText(kSlides), T(TwoLayerTextLinkField(kSlides))});
    for (int k = 1; k <= kSlides; ++k) {
        steps.push_back(FieldStep{T("an") + ValueToText(k), T(TwoLayerTextButtonField(k))});
        steps.push_back(FieldStep{T("xfwz") + ValueToText(k), T(TwoLayerTextLowerField(k))});
        steps.push_back(FieldStep{T("msxx") + ValueToText(k), T(TwoLayerTextDescriptionField(k))});
    }
    if (!vertical) steps.insert(steps.end(), colours.begin(), colours.end());

    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    // Both "top:0px" move: the positioned block's top and the frame's "margin-top:0px".
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:0px"), T("top:0px")});
    steps.push_back(OptionStep{T(kIntervalCombo), IntervalMap(3), OptionTarget::Placeholder(T("时间"))});
    // The three layers' durations, background first; the vertical template has no "速度".
    steps.push_back(OptionStep{T(kSpeedCombo), SpeedMap(0.7, 1.0, 0.5, T("轮播速度：")), OptionTarget::Placeholder(T("0.7"))});
    steps.push_back(OptionStep{T(kSpeedCombo), SpeedMap(0.8, 1.1, 0.6, T("轮播速度：")), OptionTarget::Placeholder(T("0.8"))});
    // Has to stay after the "0.8" step. All three read the same combo item, so if this one ran
    // first, a chosen 0.8 would be found by that step and turned into 0.6.
    steps.push_back(OptionStep{T(kSpeedCombo), SpeedMap(1.0, 1.3, 0.8, T("轮播速度：")), OptionTarget::Placeholder(T("速度"))});
    steps.push_back(OptionStep{T(kEasingCombo), EasingMap(3), OptionTarget::Placeholder(T("easeOutStrong"))});
    return steps;
}

std::shared_ptr<const GeneratorProfile> TwoLayerTextProfile(const TwoLayerWindowInfo& window) {
    using namespace twolayertext;
    auto p = TwoLayerProfile(window.edition, {T("双层文字轮播软件数据"), kSettingsLoadTimer, TwoLayerTextBigField(1),
                                              TwoLayerTextBigSamples().front(), T("/thread-48-1-1.html")});
    // A reference into the shared profile, so the assignments below change the profile itself.
    // Adding another mode to p->modes while it is in use could leave it dangling.
    GeneratorMode& mode = p->modes.front();
    mode.templateCombo = kTemplateCombo;
    mode.templateBoxes = {kVerticalBox, kHorizontalBox};
    // Runs parallel to templateBoxes: index 0 is vertical, index 1 horizontal. Reorder both
    // together, or a template gets the other one's steps. The resources below are keyed by box
    // name and do not depend on order.
    mode.stepsByTemplate = {TwoLayerTextLiteralMap(true), TwoLayerTextLiteralMap(false)};
    // The vertical template has no "速度": there its duration step rewrites only the seller's texts.
    mode.inputLiterals = {T("速度")};
    mode.templateResources[kVerticalBox] = TwoLayerTextTemplateResource(window.edition, true);
    mode.templateResources[kHorizontalBox] = TwoLayerTextTemplateResource(window.edition, false);

    // Row by row, big picture, small picture, link: "按钮4", "按钮8", "按钮9".."按钮15" with
    // "时钟2".."时钟10".
    const char* const buttons[] = {"按钮4", "按钮8", "按钮9", "按钮10", "按钮11", "按钮12", "按钮13", "按钮14", "按钮15"};
    for (int k = 1; k <= kSlides; ++k) {
        // Index of the row's first button. Slide 2 gives i = 3: "按钮10", "按钮11", "按钮12" with "时钟5",
        // "时钟6", "时钟7" for fields 8, 9 and 10.
        const int i = 3 * (k - 1);
        p->picks.push_back(PickButton{buttons[i], PickKind::Image, Numbered("时钟", 2 + i), TwoLayerTextBigField(k), {}});
        p->picks.push_back(
            PickButton{buttons[i + 1], PickKind::Image, Numbered("时钟", 3 + i), TwoLayerTextSmallField(k), {}});
        // An item pick names no field of its own; the link field is given through the ItemLine
        // instead.
        p->picks.push_back(PickButton{buttons[i + 2], PickKind::Item, Numbered("时钟", 4 + i), "",
                                      {ItemLine{kItemLink, TwoLayerTextLinkField(k)}}});
    }
    // Gestures everywhere but in the colour fields.
    p->doubleClickFields = NumberedFields(1, 3);
    // 5..22 covers both blocks of slide fields and stops before the colours at 23..26. "编辑框4" is
    // left out.
    for (const std::string& f : NumberedFields(5, 22)) p->doubleClickFields.push_back(f);
    p->selectAllFields = p->doubleClickFields;
    // Picker n belongs to field 20 + n, so "颜色选择器3" goes with "编辑框23". The same pairs stand in
    // kColours and have to be kept in step.
    for (int n = 3; n <= 6; ++n) p->colors.push_back(ColorPair{Numbered("颜色选择器", n), NumberedField(20 + n)});
    // Unlike in the poster profile, a pick or load still running does not go on through a
    // generation.
    p->generateStopsTimers = true;
    return p;
}

GeneratorFamily TwoLayerTextFamily() {
    const FormOverlay overlay = WindowOverlay();
    return AssembleFamily("two_layer_carousels/text", kTwoLayerTextForm, kWindows,
                          [&overlay](const TwoLayerWindowInfo& w) {
                              // The inner lambda copies w, so the profile can be built after this
                              // function has returned. The outer one only borrows overlay, which
                              // lives until the return.
                              return FamilyWindow{w.id, [=] { return TwoLayerTextProfile(w); }, overlay, ""};
                          },
                          {}, twolayer::samples::kAllPictures);
}

}  // namespace vornel::twolayer
