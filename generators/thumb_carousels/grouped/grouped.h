// The grouped carousel poster: a fixed 1198 x 505 module of five fading pictures navigated
// by a column of five title groups, in the professional, Tmall and basic editions. The three
// windows (GroupedCarouselPro, GroupedCarouselTmall, GroupedCarouselBasic) share one form,
// forms/GroupedCarousel.json, and the engine's behaviour; nothing needs a hook:
//
//   - opening writes the first sample picture into "编辑框8"; every change of that field
//     shows its picture in "图片框1" (the engine's probe with the picture box alone);
//   - twelve picks: the two arrows ("按钮4", "按钮8" with "时钟2", "时钟3"), then picture and
//     link of each group ("按钮9".."按钮18" with "时钟4".."时钟13");
//   - Save / Load of thirty fields ("时钟16", "编辑框200", "编辑框300"), Clear of thirty-one;
//   - "组合框10" chooses the template ("显示": "编辑框20" with arrows, "隐藏": "编辑框19"
//     without) and its LiteralMap (30 or 28 field steps, then the gap and the link target).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::grouped {

inline constexpr const char* kGroupedCarouselForm = "GroupedCarousel";

inline constexpr const char* kArrowsCombo = "组合框10";     // "箭头显隐：" "显示", "隐藏"
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";         // "消除缝隙："
inline constexpr const char* kCustomGapField = "编辑框3";
inline constexpr const char* kHeightBox = "编辑框18";       // hidden: "507"
inline constexpr const char* kArrowsTemplateBox = "编辑框20";
inline constexpr const char* kPlainTemplateBox = "编辑框19";
inline constexpr const char* kLeftArrowField = "编辑框6";
inline constexpr const char* kRightArrowField = "编辑框7";
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr int kGroups = 5;

// The fields of group k (1..5).
std::string GroupedPictureField(int group);   // "编辑框8", "编辑框10", ... "编辑框16"
std::string GroupedLinkField(int group);      // "编辑框9", "编辑框11", ... "编辑框17"
std::string GroupedTitleField(int group);     // "编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框26"
std::string GroupedSubtitleField(int group);  // "编辑框28" .. "编辑框32"

// A colour field with its picker and the template's literal, in the LiteralMap's order.
struct GroupedColour {
    const char* field;
    const char* picker;
    const char* literal;
};
std::span<const GroupedColour> GroupedColours();

struct GroupedWindowInfo {
    const char* id;
    StoreEdition edition;
};
// Professional, Tmall, basic.
std::span<const GroupedWindowInfo> GroupedCarouselWindows();

// The titles and subtitles of the templates (the form's defaults too), group 1 first.
const std::vector<Text>& GroupedTitleLiterals();
const std::vector<Text>& GroupedSubtitleLiterals();
// The arrow pictures of the arrows templates, left then right (the professional and Tmall
// windows' defaults), and the basic window's own defaults.
const std::vector<Text>& GroupedTemplateArrows();
const std::vector<Text>& GroupedBasicArrows();
const std::vector<Text>& GroupedFormArrows(StoreEdition edition);
// The sample pictures of the five groups (1000 x 505) and the links' shop address.
const std::vector<Text>& GroupedPictureSamples();
Text GroupedShopSample();

// "templates/grouped/<edition>_arrows.html" or "..._plain.html".
std::string GroupedTemplateResource(StoreEdition edition, bool arrows);
Text GroupedTemplate(StoreEdition edition, bool arrows);

// The steps over the arrows template (30 field steps) or the plain one (28), each followed
// by the gap rule and the link target.
LiteralMap GroupedLiteralMap(bool arrows);

std::shared_ptr<const GeneratorProfile> GroupedCarouselProfile(const GroupedWindowInfo& window);
GeneratorFamily GroupedCarouselFamily();

// Tests point the picture that opening writes at their own server; nullopt restores it.
void SetGroupedOpeningPictureForTests(std::optional<Text> address);

}  // namespace vornel::grouped

namespace vornel {
void RegisterGroupedCarouselWindows();
}  // namespace vornel
