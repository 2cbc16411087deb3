// The standard skeleton of a generator window, which most families' forms share: the output
// group in one of its two layouts, the gap quartet, the size fields with the picture box,
// the settings-load timer with its hidden boxes, and the edition's words in template names
// and window identifiers. A family takes what its form has from here and says only where it
// differs (another save button, a second gap, no picture box).
//
// Only control names and engine types go in and out: the preset knows no family.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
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

// --- The item rows of the item modules: row k (from 1) holds six fields numbered from
// 12 + 6(k - 1), in the order title, picture, link, item ID, price and a last field (the sales,
// or a regular price), beside its "读取" button "按钮<6 + k>" with its PickTimer "时钟<k>".
enum class ItemRole { Title = 0, Picture = 1, Link = 2, Id = 3, Price = 4, Last = 5 };
inline constexpr int kItemRowFields = 6;
// A numbered control: Numbered("时钟", 3) is "时钟3"; NumberedField(n) "编辑框<n>";
// NumberedFields "编辑框<first>".."编辑框<last>".
std::string Numbered(const char* stem, int n);
std::string NumberedField(int number);
std::vector<std::string> NumberedFields(int first, int last);
// The lists one after the other: JoinedFields({NumberedFields(1, 2), {"编辑框60"}}).
std::vector<std::string> JoinedFields(std::initializer_list<std::vector<std::string>> parts);
// The field of a role in row k.
std::string StandardItemField(int row, ItemRole role);
// The six fields of row k, in row order.
std::vector<std::string> StandardItemRowFields(int row);
// Row k's item pick: record lines kItemTitle..lastLine go into their fields, written title,
// link, picture, item ID, price, sales (line 6 into the last field); the row's other fields stop
// its timer on a double-click all the same.
PickButton StandardItemPick(int row, int lastLine = kItemSales);
// A form's own sample item in row k as the window opens: the texts of its title, picture, link
// and item ID fields (UTF-8).
std::vector<ControlPatch> StandardItemSample(int row, const std::string& title, const std::string& picture,
                                             const std::string& link, const std::string& id);

// A sample item as a template or a form holds it (program text): its title, its picture, its
// item page (the ID in its query) and that ID.
struct ItemSample {
    Text title;
    Text picture;
    Text link;
    Text id;
};
// A family's sample items from the lists of its sample table (titles, pictures and IDs, item 1
// first, the link being the item page address followed by the ID); as many as the shortest
// list holds.
std::vector<ItemSample> ItemSamplesOf(std::span<const char* const> titles, std::span<const SamplePicture> pictures,
                                      std::span<const char* const> ids, std::string_view itemPage);
// The form's own sample items as the window opens, item k in row k (StandardItemSample).
std::vector<ControlPatch> StandardItemSamples(std::span<const ItemSample> items);

// The template box and the settings-load timer of the item modules (engine/item_module.h).
inline constexpr const char* kItemModuleTemplateBox = "编辑框99";
inline constexpr const char* kItemModuleLoadTimer = "时钟16";

// --- The editions.
inline constexpr std::array<StoreEdition, 3> kStoreEditions{StoreEdition::Pro, StoreEdition::Tmall,
                                                            StoreEdition::Basic};
// The edition word of template file names: "pro", "tmall", "basic".
const char* EditionWord(StoreEdition edition);
// The edition's ending of window identifiers: "Pro", "Tmall", "Basic".
const char* EditionIdSuffix(StoreEdition edition);
// A name for each edition, written whole: a form's three edition windows ("MeteorPosterPro",
// ...), an item module's templates.
struct EditionNames {
    const char* pro = nullptr;
    const char* tmall = nullptr;
    const char* basic = nullptr;
    // The edition's name; null when the table does not name it.
    constexpr const char* Of(StoreEdition edition) const {
        return edition == StoreEdition::Tmall ? tmall : edition == StoreEdition::Basic ? basic : pro;
    }
};
// The editions a table names, in the order of kStoreEditions.
std::vector<StoreEdition> EditionsOf(const EditionNames& names);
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
