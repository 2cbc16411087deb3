// The standard skeleton of a generator window, which most families' forms share: the output
// group in one of its two layouts, the gap quartet, the size fields with the picture box,
// the settings-load timer with its hidden boxes, and the edition's words in template names
// and window identifiers. A family takes what its form has from here and says only where it
// differs (another save button, a second gap, no picture box).
//
// Only control names and engine types go in and out: the preset knows no family.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/probe.h"
#include "platform/text/text.h"

namespace vornel {

// --- The output group: which button plays which part.
struct OutputButtons {
    const char* generate;  // "生成并复制"
    const char* preview;   // "效果预览"
    const char* tutorial;  // "使用教程"
    const char* save;      // "保存数据"
    const char* load;      // "读取数据"
    const char* clear;     // "清空数据"
};
// "按钮1" generate, "按钮2" preview, "按钮3" tutorial, "按钮5" save, "按钮6" load, "按钮7" clear.
inline constexpr OutputButtons kPreviewSecondOutput{"按钮1", "按钮2", "按钮3", "按钮5", "按钮6", "按钮7"};
// "按钮1" generate, "按钮2" clear, "按钮3" preview, "按钮4" tutorial, "按钮5" save, "按钮6" load.
inline constexpr OutputButtons kClearSecondOutput{"按钮1", "按钮3", "按钮4", "按钮5", "按钮6", "按钮2"};

// A mode with the output group's buttons and its settings-load timer (the hidden boxes are
// the profile's defaults, "编辑框200" and "编辑框300"); templates, steps, save stem and
// fields are the family's.
GeneratorMode StandardMode(const OutputButtons& output, std::string loadTimer);

// --- The gap quartet: the combo "消除缝隙：", its custom value box, shown by the gap timer
// only while "自定义" is chosen, hinted by the balloon tip.
inline constexpr const char* kStandardGapCombo = "组合框2";
inline constexpr const char* kStandardCustomGapField = "编辑框3";
inline constexpr const char* kStandardGapTimer = "时钟1";
inline constexpr const char* kStandardGapHint = "气球提示框1";
GapOption StandardGap();

// --- The size fields ("模块宽度：", "模块高度：") and the picture box that shows the picture
// the size is read from.
inline constexpr const char* kStandardWidthField = "编辑框1";
inline constexpr const char* kStandardHeightField = "编辑框2";
inline constexpr const char* kStandardPictureBox = "图片框1";
// The probe of `source` into the size fields and the picture box.
ImageSizeProbe StandardSizeProbe(std::string source, bool pictureFirst = false);

// --- The editions.
inline constexpr std::array<StoreEdition, 3> kStoreEditions{StoreEdition::Pro, StoreEdition::Tmall,
                                                            StoreEdition::Basic};
// The edition word of template file names: "pro", "tmall", "basic".
const char* EditionWord(StoreEdition edition);
// The edition's ending of window identifiers: "Pro", "Tmall", "Basic".
const char* EditionIdSuffix(StoreEdition edition);
// A form's three edition windows, their identifiers written whole ("MeteorPosterPro", ...).
struct EditionWindows {
    const char* pro = nullptr;
    const char* tmall = nullptr;
    const char* basic = nullptr;
    // The edition's identifier; null when the table does not name it.
    constexpr const char* Of(StoreEdition edition) const {
        return edition == StoreEdition::Tmall ? tmall : edition == StoreEdition::Basic ? basic : pro;
    }
};
// The window identifier of a form's edition window: "MeteorPoster" -> "MeteorPosterTmall".
std::string EditionWindowId(std::string_view form, StoreEdition edition);
// The three window identifiers of a form, pro, Tmall, basic.
std::array<std::string, 3> EditionWindowIds(std::string_view form);
// An edition template's name: prefix + edition word + rest
// ("templates/card_carousel/" + "tmall" + "_7.html").
std::string EditionTemplateName(std::string_view prefix, StoreEdition edition, std::string_view rest);

// A family lists its template files whole, so that a search for a file name finds the family
// that uses it: `name` when `files` holds it, else empty (a window naming no template is
// refused at registration).
std::string ListedTemplate(std::span<const char* const> files, const std::string& name);

// An embedded template as program text; empty when the name is empty or not embedded.
Text EmbeddedTemplate(const std::string& resource);

// --- The assembly of a family: one FamilyWindow per entry of a window table, the family's
// hooks and the pictures of its sample table (samples::kAllPictures).
template <class Windows, class MakeWindow>
GeneratorFamily AssembleFamily(std::string name, std::string form, const Windows& windows, MakeWindow make,
                               std::map<std::string, WindowHook> hooks = {},
                               std::span<const SamplePicture> samplePictures = {}) {
    GeneratorFamily family;
    family.name = std::move(name);
    family.form = std::move(form);
    for (const auto& w : windows) family.windows.push_back(make(w));
    family.hooks = std::move(hooks);
    family.samplePictures = samplePictures;
    return family;
}

}  // namespace vornel
