// The big-thumbnail poster carousel: three full-width posters switched by three large
// portrait thumbnails, in the professional, Tmall and basic editions. The three windows
// (BigThumbnailCarouselPro, BigThumbnailCarouselTmall, BigThumbnailCarouselBasic) share one
// form, forms/BigThumbnailCarousel.json, and the engine's behaviour; nothing of
// theirs needs a hook:
//
//   - opening writes the first sample poster into "编辑框8", whose probe fills the module
//     width and height and shows the poster in "图片框1";
//   - nine picks, row by row (poster, thumbnail, link of each row) with "时钟2".."时钟10";
//   - Save / Load of thirteen fields ("时钟16", "编辑框200", "编辑框300"), Clear of eleven
//     (the two colours stay);
//   - Generate over the edition's template in "编辑框20" with the family's LiteralMap.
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

namespace vornel::bigthumb {

inline constexpr const char* kBigThumbnailForm = "BigThumbnailCarousel";

inline constexpr const char* kWidthField = "编辑框1";        // "模块宽度："
inline constexpr const char* kHeightField = "编辑框2";       // "模块高度："
inline constexpr const char* kCustomGapField = "编辑框3";    // the custom gap value
inline constexpr const char* kHoverColorField = "编辑框4";   // "划过颜色："
inline constexpr const char* kBorderColorField = "编辑框25"; // "边框颜色："
inline constexpr const char* kTemplateBox = "编辑框20";
inline constexpr const char* kLinkTargetCombo = "组合框1";   // "链接方式："
inline constexpr const char* kGapCombo = "组合框2";          // "消除缝隙："
inline constexpr const char* kEffectCombo = "组合框3";       // "播放效果："
inline constexpr const char* kIntervalCombo = "组合框4";     // "静止时间："
inline constexpr const char* kSpeedCombo = "组合框5";        // "动画效果："
inline constexpr const char* kEasingCombo = "组合框6";       // "轮播动画："
inline constexpr const char* kPlayModeCombo = "组合框8";     // "播放方式："
inline constexpr const char* kPictureBox = "图片框1";
inline constexpr const char* kSettingsLoadTimer = "时钟16";
inline constexpr int kRows = 3;

// The fields of row k (1..3): poster "编辑框8", "编辑框10", "编辑框12"; thumbnail "编辑框5",
// "编辑框6", "编辑框7"; link "编辑框9", "编辑框11", "编辑框13".
std::string BigThumbnailPosterField(int row);
std::string BigThumbnailThumbnailField(int row);
std::string BigThumbnailLinkField(int row);

struct BigThumbnailWindowInfo {
    const char* id;
    StoreEdition edition;
};
// Professional, Tmall, basic.
std::span<const BigThumbnailWindowInfo> BigThumbnailWindows();

// The sample addresses that stand in the templates (and, but for poster 1, which opening
// writes, in the form's fields), row 1 first, and the shop address of the link fields.
const std::vector<Text>& BigThumbnailPosterSamples();
const std::vector<Text>& BigThumbnailThumbnailSamples();
Text BigThumbnailShopSample();

// The edition's template ("templates/big_thumbnail/pro.html", ...) and its stage offset
// ("left:-485px", "left:-465px", "left:-685px").
std::string BigThumbnailTemplateResource(StoreEdition edition);
Text BigThumbnailTemplate(StoreEdition edition);
Text BigThumbnailStageOffset(StoreEdition edition);

// The ordered steps, the same in the three editions.
LiteralMap BigThumbnailLiteralMap();

std::shared_ptr<const GeneratorProfile> BigThumbnailProfile(const BigThumbnailWindowInfo& window);
GeneratorFamily BigThumbnailFamily();

// Tests point the poster that opening writes at their own server; nullopt restores it.
void SetBigThumbnailOpeningPosterForTests(std::optional<Text> address);

}  // namespace vornel::bigthumb

namespace vornel {
void RegisterBigThumbnailWindows();
}  // namespace vornel
