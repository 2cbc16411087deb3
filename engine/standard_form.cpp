/*
 * Builds the pieces of a standard generator window from control numbers and edition words, so that
 * a family can assemble its mode, probe, item rows and template names without spelling each one
 * out. The item functions all go through StandardItemField, which keeps picks, samples and row
 * lists in agreement on which box holds which role. The edition functions take their words from
 * Edition() and their order from kStoreEditions. The functions keep no state of their own and can
 * be called in any order.
 */
#include "engine/standard_form.h"

#include "engine/edition.h"

#include <algorithm>

#include "platform/ui/resources.h"

namespace vornel {

GeneratorMode StandardMode(const OutputButtons& output, std::string loadTimer) {
    GeneratorMode mode;
    mode.generateButton = output.generate;
    mode.previewButton = output.preview;
    mode.tutorialButton = output.tutorial;
    mode.saveButton = output.save;
    mode.loadButton = output.load;
    mode.clearButton = output.clear;
    mode.loadTimer = std::move(loadTimer);
    return mode;
}

GapOption StandardGap() {
    return GapOption{kStandardGapTimer, kStandardGapCombo, kStandardCustomGapField, kStandardGapHint};
}

ImageSizeProbe StandardSizeProbe(std::string source, bool pictureFirst) {
    return ImageSizeProbe{std::move(source), kStandardWidthField, kStandardHeightField, kStandardPictureBox,
                          pictureFirst};
}

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

std::string NumberedField(int number) { return Numbered("编辑框", number); }

// Both ends are included: 12 to 14 gives three names, and a first above last gives an empty list.
std::vector<std::string> NumberedFields(int first, int last) {
    std::vector<std::string> fields;
    for (int n = first; n <= last; ++n) fields.push_back(NumberedField(n));
    return fields;
}

// Keeps the order of the parts and any name that occurs twice.
std::vector<std::string> JoinedFields(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> fields;
    for (const std::vector<std::string>& part : parts) fields.insert(fields.end(), part.begin(), part.end());
    return fields;
}

// Rows count from 1 and roles from 0, so the values of ItemRole are part of the arithmetic: the
// price (4) of row 2 is 12 + 6 + 4, "编辑框22". Reordering the enum would move every field.
std::string StandardItemField(int row, ItemRole role) {
    return NumberedField(12 + kItemRowFields * (row - 1) + static_cast<int>(role));
}

std::vector<std::string> StandardItemRowFields(int row) {
    std::vector<std::string> fields;
    for (int r = 0; r < kItemRowFields; ++r) fields.push_back(StandardItemField(row, static_cast<ItemRole>(r)));
    return fields;
}

PickButton StandardItemPick(int row, int lastLine) {
    // The record's lines in order and the role each fills.
    constexpr ItemRole kRoleOfLine[kItemRecordLines] = {ItemRole::Title, ItemRole::Link,  ItemRole::Picture,
                                                        ItemRole::Id,    ItemRole::Price, ItemRole::Last};
    // Row 1 gets "按钮7" and "时钟1".
    PickButton pick{"按钮" + std::to_string(6 + row), PickKind::Item, "时钟" + std::to_string(row), "", {}};
    for (int line = kItemTitle; line <= std::min(lastLine, kItemRecordLines); ++line)
        pick.lines.push_back(ItemLine{line, StandardItemField(row, kRoleOfLine[line - 1])});
    // Asked only once the lines are in, since what Fields() leaves out of the row decides what
    // goes into rowFields.
    const std::vector<std::string> filled = pick.Fields();
    for (const std::string& f : StandardItemRowFields(row))
        if (std::find(filled.begin(), filled.end(), f) == filled.end()) pick.rowFields.push_back(f);
    return pick;
}

// Price and last field get no patch and stay as the form has them.
std::vector<ControlPatch> StandardItemSample(int row, const std::string& title, const std::string& picture,
                                             const std::string& link, const std::string& id) {
    return {ControlPatch{StandardItemField(row, ItemRole::Title), "text", title},
            ControlPatch{StandardItemField(row, ItemRole::Picture), "text", picture},
            ControlPatch{StandardItemField(row, ItemRole::Link), "text", link},
            ControlPatch{StandardItemField(row, ItemRole::Id), "text", id}};
}

std::vector<ItemSample> ItemSamplesOf(std::span<const char* const> titles, std::span<const SamplePicture> pictures,
                                      std::span<const char* const> ids, std::string_view itemPage) {
    std::vector<ItemSample> items;
    // Stops at the shortest list: three titles with two pictures give two items. Nothing is put
    // between itemPage and the ID, so itemPage must end right where the ID begins.
    for (std::size_t k = 0; k < titles.size() && k < pictures.size() && k < ids.size(); ++k)
        items.push_back(ItemSample{T(titles[k]), T(pictures[k].address), T(std::string(itemPage) + ids[k]), T(ids[k])});
    return items;
}

std::vector<ControlPatch> StandardItemSamples(std::span<const ItemSample> items) {
    std::vector<ControlPatch> patches;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const ItemSample& s = items[k];
        // Item 0 goes to row 1, as rows count from 1.
        for (ControlPatch& p : StandardItemSample(static_cast<int>(k) + 1, s.title.ToUtf8(), s.picture.ToUtf8(),
                                                  s.link.ToUtf8(), s.id.ToUtf8()))
            patches.push_back(std::move(p));
    }
    return patches;
}

const char* EditionWord(StoreEdition edition) { return Edition(edition).word; }

const char* EditionIdSuffix(StoreEdition edition) { return Edition(edition).idSuffix; }

std::vector<StoreEdition> EditionsOf(const EditionNames& names) {
    std::vector<StoreEdition> editions;
    // An edition whose name is null is skipped, so the result may be shorter than three or empty.
    for (StoreEdition e : kStoreEditions)
        if (names.Of(e)) editions.push_back(e);
    return editions;
}

std::string EditionWindowId(std::string_view form, StoreEdition edition) {
    return std::string(form) + EditionIdSuffix(edition);
}

std::array<std::string, 3> EditionWindowIds(std::string_view form) {
    return {EditionWindowId(form, kStoreEditions[0]), EditionWindowId(form, kStoreEditions[1]),
            EditionWindowId(form, kStoreEditions[2])};
}

std::string EditionTemplateName(std::string_view prefix, StoreEdition edition, std::string_view rest) {
    return std::string(prefix) + EditionWord(edition) + std::string(rest);
}

std::string ListedTemplate(std::span<const char* const> files, const std::string& name) {
    for (const char* file : files)
        if (name == file) return name;
    return std::string();
}

Text EmbeddedTemplate(const std::string& resource) {
    // An empty name skips the lookup and ends like a resource that is not found, in an empty text.
    const Bytes* bytes = resource.empty() ? nullptr : ui::FindResource(resource);
    return bytes ? Text::FromBytes(*bytes) : Text();
}

}  // namespace vornel
