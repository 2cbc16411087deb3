/*
 * Builds the generator profiles and form overlays of the two-column windows: three kinds, each
 * with one form that its editions share. Registration makes one family per kind, and the family
 * pairs each edition's window name with its overlay and with a function that builds the profile
 * when called. A profile starts from BaseProfile, which sets what the kinds have in common; the
 * kind's own function then appends the replacement steps to the first mode and adds probes, colors
 * and field lists. The steps are ordered, and their literals must match the text of the embedded
 * templates. The sample lists are static and shared by all callers.
 */
#include "generators/blinds_carousels/two_column/two_column.h"

#include <utility>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/blinds_carousels/two_column/sample_table.h"

namespace vornel::twocolumn {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/two_column/accordion_basic.html",
    "templates/two_column/accordion_pro.html",
    "templates/two_column/accordion_tmall.html",
    "templates/two_column/blinds_slider_basic.html",
    "templates/two_column/blinds_slider_pro.html",
    "templates/two_column/blinds_slider_tmall.html",
    "templates/two_column/dual_slider_basic.html",
    "templates/two_column/dual_slider_pro.html",
    "templates/two_column/dual_slider_tmall.html",
};

// --- What the three families share ----------------------------------------------------------

constexpr const char* kTemplateBox = "编辑框26";
// Has the same number in all three forms; the size probes name it, and the blinds slider's height
// step reads it.
constexpr const char* kHeightField = "编辑框2";
// The accordion's bars table and its record of 20 fields are written for four rows, and
// AddRowSteps needs a sample for each row, so this number can't be raised alone.
constexpr int kRows = 4;

// The picture and link fields of row k (1..4): "编辑框9"/"10" .. "15"/"16", or the accordion's
// "编辑框5"/"6", "9"/"10", "13"/"14", "17"/"18".
std::string PictureField(TwoColumnKind kind, int k) {
    // An accordion row takes four numbers in a run, 4k + 1 to 4k + 4, where a slider row takes
    // two. Row 2 therefore has its picture in "编辑框9" in the accordion and in "编辑框11" in the
    // sliders.
    return NumberedField(kind == TwoColumnKind::Accordion ? 4 * k + 1 : 2 * k + 7);
}
// The link is the number right after the picture's, in every kind.
std::string LinkField(TwoColumnKind kind, int k) {
    return NumberedField(kind == TwoColumnKind::Accordion ? 4 * k + 2 : 2 * k + 8);
}

// The result names the form and also ends the family's path in TwoColumnFamily.
const char* FormOf(TwoColumnKind kind) {
    switch (kind) {
        case TwoColumnKind::DualSlider: return "DualVerticalSlider";
        case TwoColumnKind::Accordion: return "AccordionCarousel";
        case TwoColumnKind::BlindsSlider: break;
    }
    return "BlindsSlider";
}

// The window, its rows, its buttons and timers: everything but what a family adds.
GeneratorProfile BaseProfile(TwoColumnKind kind, StoreEdition edition, std::vector<std::string> record) {
    // The record gives both the fields to save and the fields to clear, in the same order. The
    // caller's function still has to add the steps, the save stem and the field lists.
    GeneratorProfile p;
    p.edition = edition;
    GeneratorMode m = StandardMode(kClearSecondOutput, "时钟16");
    m.templateBox = kTemplateBox;
    m.templateResources = {{kTemplateBox, TwoColumnTemplateResource(kind, edition)}};
    // This copy has to come before the move in the next statement, which leaves record without its
    // names.
    m.saveFields = record;
    m.clearFields = std::move(record);
    m.loadTextBox = "编辑框200";
    m.loadCountBox = "编辑框300";
    m.clearDeletesImagePickFile = true;
    // Whatever is set on m must be set before this point; later changes go through modes[0], as
    // the kinds' functions do.
    p.modes = {std::move(m)};
    // Picture then link of each row: "按钮7"/"时钟1", "按钮8"/"时钟2", ...
    for (int k = 1; k <= kRows; ++k) {
        // Buttons and timers advance by two per row: row 4 has "按钮13" with "时钟7" for the picture
        // and "按钮14" with "时钟8" for the link.
        p.picks.push_back(PickButton{Numbered("按钮", 2 * k + 5), PickKind::Image, Numbered("时钟", 2 * k - 1),
                                     PictureField(kind, k), {}});
        // An item pick leaves the field name empty and names its target in the item line instead.
        p.picks.push_back(PickButton{Numbered("按钮", 2 * k + 6), PickKind::Item, Numbered("时钟", 2 * k), "",
                                     {ItemLine{kItemLink, LinkField(kind, k)}}});
    }
    return p;
}

// "编辑框1", "编辑框2", [the given fields,] then picture and link of each row.
std::vector<std::string> SizeAndRows(TwoColumnKind kind, std::vector<std::string> between = {}) {
    // The dual slider passes "编辑框3" as the field between, which gives 1, 2, 3 and then 9 to 16;
    // the blinds slider passes nothing and gets ten names.
    std::vector<std::string> fields = {"编辑框1", kHeightField};
    fields.insert(fields.end(), between.begin(), between.end());
    for (int k = 1; k <= kRows; ++k) {
        fields.push_back(PictureField(kind, k));
        fields.push_back(LinkField(kind, k));
    }
    return fields;
}

// Sample k -> picture field k, "ljdzk" -> link field k, for each row.
void AddRowSteps(LiteralMap& steps, TwoColumnKind kind, int k) {
    // Rows count from 1 and samples from 0. The literal is the address standing in the template,
    // not the one the form shows at first.
    steps.push_back(FieldStep{TwoColumnTemplateSamples(kind)[k - 1], T(PictureField(kind, k))});
    // For row 1, "ljdz1" is replaced by "编辑框10" in the sliders and by "编辑框6" in the accordion.
    steps.push_back(FieldStep{T("ljdz") + ValueToText(static_cast<std::int64_t>(k)), T(LinkField(kind, k))});
}

OptionStep Interval(const char* combo, const char* placeholder) {
    return OptionStep{T(combo), IntervalMap(3), OptionTarget::Placeholder(T(placeholder))};
}

// The texts are given as normal, slow, fast, not in rising order. The callers pass a larger number
// for slow than for fast, such as 0.7 against 0.3.
OptionStep Speed(const char* combo, const char* placeholder, const char* normal, const char* slow, const char* fast) {
    return OptionStep{T(combo), SpeedMap(T(normal), T(slow), T(fast)), OptionTarget::Placeholder(T(placeholder))};
}

// --- The families ----------------------------------------------------------------------------

std::shared_ptr<const GeneratorProfile> BlindsSliderProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>(
        BaseProfile(TwoColumnKind::BlindsSlider, edition, SizeAndRows(TwoColumnKind::BlindsSlider)));
    // The reference points into modes[0], so the modes vector must not be changed while steps are
    // still being added.
    LiteralMap& steps = p->modes[0].steps;
    // Only the heights: the strips' background offsets keep their values.
    steps.push_back(ComputedStep{T("height:400px"),
                                 [](const FormValues& form) { return T("height:") + form.field(T(kHeightField)) + T("px"); },
                                 {T(kHeightField)}});
    for (int k = 1; k <= kRows; ++k) AddRowSteps(steps, TwoColumnKind::BlindsSlider, k);
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(Interval("组合框2", "时间"));
    p->modes[0].saveStem = T("百叶窗宝贝轮播软件数据");
    // The Tmall window generates without stopping a pick or a load in progress.
    p->generateStopsTimers = edition != StoreEdition::Tmall;
    // The width "编辑框1" is saved and cleared but is not in this list.
    p->doubleClickFields = {kHeightField};
    for (int k = 1; k <= kRows; ++k) {
        p->doubleClickFields.push_back(PictureField(TwoColumnKind::BlindsSlider, k));
        p->doubleClickFields.push_back(LinkField(TwoColumnKind::BlindsSlider, k));
    }
    // This is a copy, so it has to follow the loop that completes the list.
    p->selectAllFields = p->doubleClickFields;
    // "编辑框9" is PictureField for row 1, written out; it must change along with that numbering.
    p->probes = {ImageSizeProbe{"编辑框9", "编辑框1", kHeightField, "", false}};
    p->tutorialPath = T("/thread-36-1-2.html");
    return p;
}

std::shared_ptr<const GeneratorProfile> DualSliderProfile(StoreEdition edition) {
    // "编辑框3" goes in between the size and the rows, so it is saved and cleared with them; its text
    // replaces the first step's literal.
    auto p = std::make_shared<GeneratorProfile>(
        BaseProfile(TwoColumnKind::DualSlider, edition, SizeAndRows(TwoColumnKind::DualSlider, {"编辑框3"})));
    LiteralMap& steps = p->modes[0].steps;
    steps.push_back(FieldStep{T("距顶间距"), T("编辑框3")});
    for (int k = 1; k <= kRows; ++k) AddRowSteps(steps, TwoColumnKind::DualSlider, k);
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    // The left and right placeholders are written in full, because the bare "时间" that the other
    // kinds use is part of both and would match on either side.
    steps.push_back(Interval("组合框2", "左图时间"));
    steps.push_back(Speed("组合框3", "左图速度", "0.5", "0.7", "0.3"));
    steps.push_back(Interval("组合框4", "右图时间"));
    steps.push_back(Speed("组合框5", "右图速度", "0.5", "0.7", "0.3"));
    p->modes[0].saveStem = T("双垂直滚动软件数据");
    p->doubleClickFields = {kHeightField, "编辑框3"};
    for (int k = 1; k <= kRows; ++k) {
        p->doubleClickFields.push_back(PictureField(TwoColumnKind::DualSlider, k));
        p->doubleClickFields.push_back(LinkField(TwoColumnKind::DualSlider, k));
    }
    p->selectAllFields = p->doubleClickFields;
    p->probes = {ImageSizeProbe{"编辑框9", "编辑框1", kHeightField, "", false}};
    p->tutorialPath = T("/thread-35-1-2.html");
    return p;
}

// SizeAndRows doesn't fit here: it knows two fields per row, while these rows have four.
std::shared_ptr<const GeneratorProfile> AccordionProfile(StoreEdition edition) {
    // The record is "编辑框1".."编辑框20" in number order.
    std::vector<std::string> record;
    // Four general fields and four rows of four make 20; the last is 4 * 4 + 4.
    for (int n = 1; n <= 20; ++n) record.push_back(NumberedField(n));
    auto p = std::make_shared<GeneratorProfile>(BaseProfile(TwoColumnKind::Accordion, edition, record));
    LiteralMap& steps = p->modes[0].steps;
    steps.push_back(FieldStep{T("#dddddd"), T("编辑框3")});
    steps.push_back(FieldStep{T("#ffffff"), T("编辑框4")});
    // The template's own bar colors, row 1 first. Each is the literal searched for, so it must
    // equal the template's text exactly.
    const char* const bars[] = {"#ff99cc", "#71c01d", "#00bbfa", "#e06900"};
    for (int k = 1; k <= kRows; ++k) {
        AddRowSteps(steps, TwoColumnKind::Accordion, k);
        // Row 2 replaces "bt2" by "编辑框11" and, in the next step, "#71c01d" by "编辑框12".
        steps.push_back(FieldStep{T("bt") + ValueToText(static_cast<std::int64_t>(k)), T(NumberedField(4 * k + 3))});
        steps.push_back(FieldStep{T(bars[k - 1]), T(NumberedField(4 * k + 4))});
    }
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(Interval("组合框2", "时间"));
    steps.push_back(Speed("组合框3", "速度", "1", "1.5", "0.5"));
    p->modes[0].saveStem = T("手风琴轮播软件数据");
    // Starts at 3, which leaves out both size fields; the sliders' lists do include the height.
    for (int n = 3; n <= 20; ++n) p->doubleClickFields.push_back(NumberedField(n));
    p->selectAllFields = p->doubleClickFields;
    p->colors = {ColorPair{"颜色选择器1", "编辑框3"}, ColorPair{"颜色选择器2", "编辑框4"}};
    // The first two pickers belong to the general colors, so row k uses picker k + 2: row 1 pairs
    // picker 3 with "编辑框8", row 4 pairs picker 6 with "编辑框20".
    for (int k = 1; k <= kRows; ++k)
        p->colors.push_back(ColorPair{Numbered("颜色选择器", k + 2), NumberedField(4 * k + 4)});
    // Only the basic window measures its first picture.
    if (edition == StoreEdition::Basic) p->probes = {ImageSizeProbe{"编辑框5", "编辑框1", kHeightField, "", false}};
    p->tutorialPath = T("/thread-38-1-2.html");
    return p;
}

// What an edition changes in the form: the Tmall width and, in some windows, the groups'
// tops one pixel lower.
FormOverlay EditionOverlay(TwoColumnKind kind, StoreEdition edition) {
    // Each patch names a control, a property and its new value. The accordion matches neither
    // branch and gets an empty overlay in every edition.
    FormOverlay overlay;
    if (kind == TwoColumnKind::BlindsSlider) {
        if (edition == StoreEdition::Tmall) overlay.patches.push_back({"编辑框1", "text", "990"});
        if (edition == StoreEdition::Basic) {
            overlay.patches.push_back({"分组框4", "top", 92});
            overlay.patches.push_back({"分组框3", "top", 236});
        }
    } else if (kind == TwoColumnKind::DualSlider) {
        if (edition == StoreEdition::Tmall) overlay.patches.push_back({"编辑框1", "text", "490"});
        // Holds for Tmall and basic alike, whereas the blinds slider moves its groups in the basic
        // edition alone. The tops are absolute positions, not shifts.
        if (edition != StoreEdition::Pro) {
            overlay.patches.push_back({"分组框5", "top", 91});
            overlay.patches.push_back({"分组框4", "top", 154});
            overlay.patches.push_back({"分组框3", "top", 297});
        }
    }
    return overlay;
}

}  // namespace

const std::vector<Text>& TwoColumnTemplateSamples(TwoColumnKind kind) {
    // The first call builds all three lists, whichever kind is asked for; the references returned
    // stay valid afterwards.
    static const std::vector<Text> blinds = SampleAddresses(twocolumn::samples::kBlindsSliderTemplate);
    static const std::vector<Text> dual = SampleAddresses(twocolumn::samples::kDualSliderTemplate);
    static const std::vector<Text> accordion = SampleAddresses(twocolumn::samples::kAccordionTemplate);
    switch (kind) {
        case TwoColumnKind::DualSlider: return dual;
        case TwoColumnKind::Accordion: return accordion;
        case TwoColumnKind::BlindsSlider: break;
    }
    return blinds;
}

// A separate set from the template samples. The steps search for the template's addresses, so the
// two must not be exchanged.
const std::vector<Text>& TwoColumnFieldSamples(TwoColumnKind kind) {
    static const std::vector<Text> blinds = SampleAddresses(twocolumn::samples::kBlindsSliderFields);
    static const std::vector<Text> dual = SampleAddresses(twocolumn::samples::kDualSliderFields);
    static const std::vector<Text> accordion = SampleAddresses(twocolumn::samples::kAccordionFields);
    switch (kind) {
        case TwoColumnKind::DualSlider: return dual;
        case TwoColumnKind::Accordion: return accordion;
        case TwoColumnKind::BlindsSlider: break;
    }
    return blinds;
}

Text TwoColumnSampleShop() { return T(twocolumn::samples::kShop); }

std::string TwoColumnTemplateResource(TwoColumnKind kind, StoreEdition edition) {
    const char* family = kind == TwoColumnKind::DualSlider  ? "dual_slider"
                         : kind == TwoColumnKind::Accordion ? "accordion"
                                                            : "blinds_slider";
    const char* word = EditionWord(edition);
    // The accordion with the word "tmall" gives "accordion_tmall.html". Every kind and edition
    // word needs its file in kTemplateFiles.
    return ListedTemplate(kTemplateFiles, std::string("templates/two_column/") + family + "_" + word + ".html");
}

// Each call builds a new profile, which callers can't change through the const pointer.
std::shared_ptr<const GeneratorProfile> TwoColumnProfile(TwoColumnKind kind, StoreEdition edition) {
    switch (kind) {
        case TwoColumnKind::DualSlider: return DualSliderProfile(edition);
        case TwoColumnKind::Accordion: return AccordionProfile(edition);
        case TwoColumnKind::BlindsSlider: break;
    }
    return BlindsSliderProfile(edition);
}

namespace {

// The names stand in the order professional, Tmall, basic, and TwoColumnFamily picks one by
// edition.
constexpr EditionNames WindowsOf(TwoColumnKind kind) {
    switch (kind) {
        case TwoColumnKind::DualSlider: return {"DualVerticalSliderPro", "DualVerticalSliderTmall", "DualVerticalSliderBasic"};
        case TwoColumnKind::Accordion: return {"AccordionCarouselPro", "AccordionCarouselTmall", "AccordionCarouselBasic"};
        case TwoColumnKind::BlindsSlider: break;
    }
    return {"BlindsSliderPro", "BlindsSliderTmall", "BlindsSliderBasic"};
}

}  // namespace

GeneratorFamily TwoColumnFamily(TwoColumnKind kind) {
    return AssembleFamily(std::string("blinds_carousels/two_column/") + FormOf(kind), FormOf(kind), kStoreEditions,
                          [kind](StoreEdition e) {
                              // The inner function copies kind and edition, so it can run after
                              // TwoColumnFamily has returned. The overlay, by contrast, is built
                              // right here.
                              return FamilyWindow{WindowsOf(kind).Of(e), [=] { return TwoColumnProfile(kind, e); },
                                                  EditionOverlay(kind, e), ""};
                          },
                          {}, twocolumn::samples::kAllPictures);
}

}  // namespace vornel::twocolumn

namespace vornel {
void RegisterTwoColumnWindows() {
    using twocolumn::TwoColumnKind;
    // Each kind is registered as a family of its own because each has its own form.
    for (TwoColumnKind kind : {TwoColumnKind::BlindsSlider, TwoColumnKind::DualSlider, TwoColumnKind::Accordion})
        RegisterFamily(twocolumn::TwoColumnFamily(kind));
}
}  // namespace vornel
