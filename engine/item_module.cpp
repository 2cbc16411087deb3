#include "engine/item_module.h"

#include <utility>

#include "engine/option_maps.h"

namespace vornel {

LiteralMap ItemRowSteps(int row, const ItemSample& sample, std::span<const RowMarker> markers) {
    LiteralMap steps{FieldStep{sample.title, T(StandardItemField(row, ItemRole::Title))},
                     FieldStep{sample.picture, T(StandardItemField(row, ItemRole::Picture))},
                     FieldStep{sample.link, T(StandardItemField(row, ItemRole::Link))},
                     FieldStep{sample.id, T(StandardItemField(row, ItemRole::Id))}};
    for (const RowMarker& m : markers)
        steps.push_back(FieldStep{T(m.marker) + ValueToText(row), T(NumberedField(m.first + m.step * (row - 1)))});
    return steps;
}

LiteralMap StandardItemSteps(int row, const ItemSample& sample, const char* priceMarker, const char* lastMarker) {
    std::vector<RowMarker> markers{RowMarkerOf(priceMarker, ItemRole::Price)};
    if (lastMarker) markers.push_back(RowMarkerOf(lastMarker, ItemRole::Last));
    return ItemRowSteps(row, sample, markers);
}

std::vector<FieldStep> ModuleLiterals(std::initializer_list<const char*> literals, const std::vector<std::string>& fields) {
    std::vector<FieldStep> steps;
    for (const char* literal : literals)
        if (steps.size() < fields.size()) steps.push_back(FieldStep{T(literal), T(fields[steps.size()])});
    return steps;
}

std::vector<Text> ItemIdAddresses(std::span<const char* const> ids, const char* start, const char* end) {
    std::vector<Text> out;
    for (const char* id : ids) out.push_back(T(std::string(start) + id + end));
    return out;
}

GenerationStep LinkTargetStep(const char* combo) { return OptionStep{T(combo), LinkTargetRule(), LinkTargetTarget()}; }

GenerationStep OverlayStep(const char* combo) { return OptionStep{T(combo), OverlayMap(), OverlayTarget()}; }

LiteralMap ItemModuleSteps(const ItemModuleTable& table, const ItemTemplateChoice* choice) {
    LiteralMap steps(table.literals.begin(), table.literals.end());
    if (choice) steps.insert(steps.end(), choice->literals.begin(), choice->literals.end());
    for (int k = 1; k <= table.rows && static_cast<std::size_t>(k) <= table.templateItems.size(); ++k)
        for (GenerationStep& step : ItemRowSteps(k, table.templateItems[k - 1], table.markers))
            steps.push_back(std::move(step));
    steps.insert(steps.end(), table.closing.begin(), table.closing.end());
    return steps;
}

std::shared_ptr<const GeneratorProfile> ItemModuleProfile(StoreEdition edition, const ItemModuleTable& table) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode mode = StandardMode(kClearSecondOutput, kItemModuleLoadTimer);
    if (table.templateChoices.empty()) {
        mode.templateBox = table.templateBox;
        mode.templateResources[table.templateBox] = table.templateResource;
        mode.steps = ItemModuleSteps(table);
    } else {
        mode.templateCombo = table.templateCombo;
        for (const ItemTemplateChoice& c : table.templateChoices) {
            mode.templateBoxes.push_back(c.box);
            mode.templateResources[c.box] = c.resource;
            mode.stepsByTemplate.push_back(ItemModuleSteps(table, &c));
        }
    }
    mode.inputLiterals = table.inputLiterals;
    mode.saveStem = table.saveStem;
    mode.saveFields = table.fields;
    mode.clearFields = table.clearFields.empty() ? table.fields : table.clearFields;
    mode.fieldRewrites = table.fieldRewrites;
    mode.clearDeletesImagePickFile = table.clearDeletesImagePickFile;
    p->modes = {std::move(mode)};
    for (int k = 1; k <= table.rows; ++k) {
        PickButton pick = StandardItemPick(k, table.lastLine);
        if (static_cast<std::size_t>(k) <= table.rowExtras.size())
            for (const std::string& f : table.rowExtras[k - 1]) pick.rowFields.push_back(f);
        p->picks.push_back(std::move(pick));
    }
    p->picks.insert(p->picks.end(), table.picks.begin(), table.picks.end());
    p->doubleClickFields = table.gestureFields.empty() ? table.fields : table.gestureFields;
    p->selectAllFields = p->doubleClickFields;
    p->reactions = table.reactions;
    for (std::size_t n = 0; n < table.colorFields.size(); ++n)
        if (!table.colorFields[n].empty())
            p->colors.push_back(ColorPair{"颜色选择器" + std::to_string(n + 1), table.colorFields[n]});
    p->gaps = table.gaps;
    p->tutorialPath = table.tutorialPath;
    return p;
}

FormOverlay ItemModuleOverlay(const ItemModuleTable& table) {
    FormOverlay overlay{{}, StandardItemSamples(table.formItems)};
    overlay.patches.insert(overlay.patches.end(), table.formPatches.begin(), table.formPatches.end());
    return overlay;
}

Text ItemModuleTemplate(const ItemModuleTable& table) { return EmbeddedTemplate(table.templateResource); }

GeneratorFamily ItemModuleFamily(ItemModuleTableOf table, std::map<std::string, WindowHook> hooks) {
    const ItemModuleTable first = table(StoreEdition::Pro);
    GeneratorFamily family;
    family.name = first.name;
    family.form = first.form;
    for (StoreEdition e : EditionsOf(first.windows)) {
        const ItemModuleTable own = table(e);
        family.windows.push_back(FamilyWindow{first.windows.Of(e), [table, e] { return ItemModuleProfile(e, table(e)); },
                                              ItemModuleOverlay(own), own.hook});
    }
    family.hooks = std::move(hooks);
    family.samplePictures = first.samplePictures;
    return family;
}

}  // namespace vornel
