// The grouped carousel poster's package: samples, templates, LiteralMaps, profiles.
#include "generators/thumb_carousels/grouped/grouped.h"

#include <nlohmann/json.hpp>

#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/thumb_carousels/grouped/sample_table.h"

namespace vornel::grouped {
namespace {

// The family's template files, whole.
const char* const kTemplateFiles[] = {
    "templates/grouped/basic_arrows.html",
    "templates/grouped/basic_plain.html",
    "templates/grouped/pro_arrows.html",
    "templates/grouped/pro_plain.html",
    "templates/grouped/tmall_arrows.html",
    "templates/grouped/tmall_plain.html",
};

const GroupedWindowInfo kWindows[] = {
    {"GroupedCarouselPro", StoreEdition::Pro},
    {"GroupedCarouselTmall", StoreEdition::Tmall},
    {"GroupedCarouselBasic", StoreEdition::Basic},
};

// In the LiteralMap's order: "划过标题：" ("编辑框39") before "划过副标题色：" ("编辑框38").
const GroupedColour kColours[] = {
    {"编辑框25", "颜色选择器1", "#ffffff"}, {"编辑框34", "颜色选择器2", "#d1d1d1"},
    {"编辑框35", "颜色选择器3", "#c2a5a5"}, {"编辑框36", "颜色选择器4", "#c43939"},
    {"编辑框37", "颜色选择器5", "#bdaeae"}, {"编辑框39", "颜色选择器7", "#853131"},
    {"编辑框38", "颜色选择器6", "#0a0a0a"}, {"编辑框40", "颜色选择器8", "#eb2323"},
};

constexpr const char* kOpeningSample = "grouped.opening";
constexpr int kShortHeight = 622;

std::vector<Text> Texts(std::span<const char* const> utf8) {
    std::vector<Text> out;
    for (const char* s : utf8) out.push_back(T(s));
    return out;
}

FormOverlay WindowOverlay(const GroupedWindowInfo& window) {
    FormOverlay overlay;
    const std::vector<Text>& arrows = GroupedFormArrows(window.edition);
    overlay.patches.push_back({grouped::kLeftArrowField, "text", arrows[0].ToUtf8()});
    overlay.patches.push_back({grouped::kRightArrowField, "text", arrows[1].ToUtf8()});
    // Picture 1 stays empty: opening writes it, which shows it.
    for (int k = 2; k <= grouped::kGroups; ++k)
        overlay.patches.push_back({GroupedPictureField(k), "text", GroupedPictureSamples()[k - 1].ToUtf8()});
    for (int k = 1; k <= grouped::kGroups; ++k)
        overlay.patches.push_back({GroupedLinkField(k), "text", GroupedShopSample().ToUtf8()});
    if (window.edition == StoreEdition::Tmall) {
        overlay.patches.push_back({"", "height", kShortHeight});
        overlay.patches.push_back({"按钮4", "left", 642});
        overlay.patches.push_back({"按钮8", "left", 642});
    } else if (window.edition == StoreEdition::Basic) {
        overlay.patches.push_back({"", "height", kShortHeight});
        overlay.patches.push_back({"按钮6", "left", 236});
        overlay.patches.push_back({"按钮5", "left", 313});
    }
    return overlay;
}

}  // namespace

std::string GroupedPictureField(int group) { return NumberedField(6 + 2 * group); }
std::string GroupedLinkField(int group) { return NumberedField(7 + 2 * group); }
std::string GroupedTitleField(int group) {
    static const char* const fields[] = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框26"};
    return group >= 1 && group <= grouped::kGroups ? fields[group - 1] : std::string();
}
std::string GroupedSubtitleField(int group) { return NumberedField(27 + group); }

std::span<const GroupedColour> GroupedColours() { return kColours; }
std::span<const GroupedWindowInfo> GroupedCarouselWindows() { return kWindows; }

const std::vector<Text>& GroupedTitleLiterals() {
    static const std::vector<Text> titles = Texts(grouped::samples::kTitles);
    return titles;
}

const std::vector<Text>& GroupedSubtitleLiterals() {
    static const std::vector<Text> subtitles = Texts(grouped::samples::kSubtitles);
    return subtitles;
}

const std::vector<Text>& GroupedTemplateArrows() {
    static const std::vector<Text> arrows = SampleAddresses(grouped::samples::kTemplateArrows);
    return arrows;
}

const std::vector<Text>& GroupedBasicArrows() {
    static const std::vector<Text> arrows = SampleAddresses(grouped::samples::kBasicArrows);
    return arrows;
}

const std::vector<Text>& GroupedFormArrows(StoreEdition edition) {
    return edition == StoreEdition::Basic ? GroupedBasicArrows() : GroupedTemplateArrows();
}

const std::vector<Text>& GroupedPictureSamples() {
    static const std::vector<Text> pictures = SampleAddresses(grouped::samples::kPictures);
    return pictures;
}

Text GroupedShopSample() { return T(grouped::samples::kShop); }

std::string GroupedTemplateResource(StoreEdition edition, bool arrows) {
    return ListedTemplate(kTemplateFiles, EditionTemplateName("templates/grouped/", edition, arrows ? "_arrows.html" : "_plain.html"));
}

Text GroupedTemplate(StoreEdition edition, bool arrows) {
    return EmbeddedTemplate(GroupedTemplateResource(edition, arrows));
}

LiteralMap GroupedLiteralMap(bool arrows) {
    LiteralMap steps;
    for (int k = 1; k <= kGroups; ++k) steps.push_back(FieldStep{GroupedTitleLiterals()[k - 1], T(GroupedTitleField(k))});
    for (int k = 1; k <= kGroups; ++k) steps.push_back(FieldStep{T("图片") + ValueToText(k), T(GroupedPictureField(k))});
    for (int k = 1; k <= kGroups; ++k)
        steps.push_back(FieldStep{GroupedSubtitleLiterals()[k - 1], T(GroupedSubtitleField(k))});
    // The links go where the template's own markers stand, the hrefs "#1" ... "#5", in one
    // pass: a "#1" typed into a title or an address (an emoji's reference "&#128293;" holds
    // one), or into another link, reaches the code as typed.
    OnePassStep links;
    for (int k = 1; k <= kGroups; ++k) {
        const Text field = T(GroupedLinkField(k));
        links.steps.push_back(ComputedStep{T("href=\"#") + ValueToText(k) + T("\""),
                                           [field](const FormValues& form) { return T("href=\"") + form.field(field) + T("\""); },
                                           {field}});
    }
    steps.push_back(std::move(links));
    for (const GroupedColour& c : kColours) steps.push_back(FieldStep{T(c.literal), T(c.field)});
    if (arrows) {
        steps.push_back(FieldStep{GroupedTemplateArrows()[0], T(kLeftArrowField)});
        steps.push_back(FieldStep{GroupedTemplateArrows()[1], T(kRightArrowField)});
    }
    steps.push_back(GapStep{T(kGapCombo), T(kHeightBox), T(kCustomGapField), T("top:0px"), T("top:-0px")});
    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    return steps;
}

std::shared_ptr<const GeneratorProfile> GroupedCarouselProfile(const GroupedWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kSettingsLoadTimer);
    mode.templateCombo = kArrowsCombo;
    mode.templateBoxes = {kArrowsTemplateBox, kPlainTemplateBox};
    mode.stepsByTemplate = {GroupedLiteralMap(true), GroupedLiteralMap(false)};
    mode.templateResources[kArrowsTemplateBox] = GroupedTemplateResource(window.edition, true);
    mode.templateResources[kPlainTemplateBox] = GroupedTemplateResource(window.edition, false);
    mode.saveStem = T("分组轮播软件数据");
    // The eight colours in the form's order (which puts "编辑框37" after "编辑框40"), the
    // arrows, then picture, title, subtitle and link of each group.
    mode.saveFields = {"编辑框25", "编辑框34", "编辑框35", "编辑框36", "编辑框39", "编辑框40", "编辑框37", "编辑框38",
                       kLeftArrowField, kRightArrowField};
    for (int k = 1; k <= kGroups; ++k) {
        mode.saveFields.push_back(GroupedPictureField(k));
        mode.saveFields.push_back(GroupedTitleField(k));
        mode.saveFields.push_back(GroupedSubtitleField(k));
        mode.saveFields.push_back(GroupedLinkField(k));
    }
    mode.clearFields = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", kLeftArrowField, kRightArrowField, "编辑框26"};
    for (int k = 1; k <= kGroups; ++k) mode.clearFields.push_back(GroupedPictureField(k));
    for (int k = 1; k <= kGroups; ++k) mode.clearFields.push_back(GroupedSubtitleField(k));
    for (int k = 1; k <= kGroups; ++k) mode.clearFields.push_back(GroupedLinkField(k));
    for (const char* f : {"编辑框25", "编辑框34", "编辑框35", "编辑框36", "编辑框37", "编辑框38", "编辑框39", "编辑框40"})
        mode.clearFields.push_back(f);
    mode.clearDeletesImagePickFile = true;
    p->modes = {mode};

    // Timers in ascending order: the arrows, then picture and link of each group.
    p->picks.push_back(PickButton{"按钮4", PickKind::Image, "时钟2", kLeftArrowField, {}});
    p->picks.push_back(PickButton{"按钮8", PickKind::Image, "时钟3", kRightArrowField, {}});
    for (int k = 1; k <= kGroups; ++k) {
        p->picks.push_back(PickButton{Numbered("按钮", 7 + 2 * k), PickKind::Image, Numbered("时钟", 2 + 2 * k),
                                      GroupedPictureField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 8 + 2 * k), PickKind::Item, Numbered("时钟", 3 + 2 * k), "",
                                      {ItemLine{kItemLink, GroupedLinkField(k)}}});
    }
    // A double-click empties the pickable fields, the titles and the custom gap, not the
    // colours; Ctrl+A works in all of them and the colours.
    for (const PickButton& pick : p->picks)
        for (const std::string& f : pick.Fields()) p->doubleClickFields.push_back(f);
    for (int k = 1; k <= kGroups; ++k) p->doubleClickFields.push_back(GroupedTitleField(k));
    for (int k = 1; k <= kGroups; ++k) p->doubleClickFields.push_back(GroupedSubtitleField(k));
    p->doubleClickFields.push_back(kCustomGapField);
    p->selectAllFields = p->doubleClickFields;
    for (const GroupedColour& c : kColours) {
        p->selectAllFields.push_back(c.field);
        p->colors.push_back(ColorPair{c.picker, c.field});
    }
    p->gaps = {StandardGap()};
    // The first picture is only shown: no size fields.
    p->probes = {ImageSizeProbe{GroupedPictureField(1), "", "", kPictureBox, true}};
    p->createdWrites = {CreatedWrite{GroupedPictureField(1), GroupedPictureSamples().front(), kOpeningSample}};
    p->tutorialPath = T("/thread-236-1-1.html");
    p->generateStopsTimers = true;
    return p;
}

GeneratorFamily GroupedCarouselFamily() {
    return AssembleFamily(
        "thumb_carousels/grouped", kGroupedCarouselForm, kWindows,
        [](const GroupedWindowInfo& w) { return FamilyWindow{w.id, [=] { return GroupedCarouselProfile(w); }, WindowOverlay(w), ""}; },
        {}, grouped::samples::kAllPictures);
}

void SetGroupedOpeningPictureForTests(std::optional<Text> address) {
    SetSampleForTests(kOpeningSample, std::move(address));
}

}  // namespace vornel::grouped

namespace vornel {
void RegisterGroupedCarouselWindows() { RegisterFamily(grouped::GroupedCarouselFamily()); }
}  // namespace vornel
