/*
 * Turns a family's binding into what the engine needs for its three windows. PosterFamily gives
 * each store edition an identifier, form patches and a closure that builds its profile through
 * PosterProfile. GenerationSteps sets the order of replacements for both the profiles and
 * GeneratePoster, so the two follow the same rules. Bindings are only read here and must outlive
 * the families made from them.
 */
#include "generators/poster_effects/poster_frame.h"

namespace vornel::poster {

std::vector<std::string> Boxes(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(NumberedField(n));
    return out;
}

PickButton ImagePick(std::string button, std::string timer, std::string field) {
    return PickButton{std::move(button), PickKind::Image, std::move(timer), std::move(field), {}};
}

// Leaves the pick's own field empty and names the target in the item line instead.
PickButton ItemLinkPick(std::string button, std::string timer, std::string field) {
    return PickButton{std::move(button), PickKind::Item, std::move(timer), "", {ItemLine{kItemLink, std::move(field)}}};
}

std::string TemplateResource(const PosterBinding& binding, const PosterTemplate& tmpl, StoreEdition edition) {
    // Tmall uses the professional file unless the family sets tmallTemplate: the door poster's
    // "code" stem then gives "code_pro.html".
    const StoreEdition files = edition == StoreEdition::Tmall && !binding.tmallTemplate ? StoreEdition::Pro : edition;
    const std::string name =
        EditionTemplateName("templates/poster_effects/" + binding.family + "/" + tmpl.stem + "_", files, ".html");
    return binding.templateFiles.empty() ? name : ListedTemplate(binding.templateFiles, name);
}

Text TemplateText(const PosterBinding& binding, const PosterTemplate& tmpl, StoreEdition edition) {
    return EmbeddedTemplate(TemplateResource(binding, tmpl, edition));
}

LiteralMap GenerationSteps(const PosterBinding& binding, const PosterTemplate& tmpl) {
    // A copy, so the shared binding keeps its own steps. Later steps see what earlier ones
    // inserted, which is how the link rule reaches links in the seller's code.
    LiteralMap steps = tmpl.steps;
    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kStandardGapCombo), T(kStandardHeightField), T(kStandardCustomGapField),
                            binding.gapLiteral, binding.zeroWord});
    steps.insert(steps.end(), binding.afterGap.begin(), binding.afterGap.end());
    return steps;
}

Text GeneratePoster(const PosterBinding& binding, StoreEdition edition, const FormValues& form, int item) {
    // An index outside the list, -1 included, gives an empty text instead of reading past the
    // vector.
    if (item < 0 || item >= static_cast<int>(binding.templates.size())) return Text();
    const PosterTemplate& tmpl = binding.templates[item];
    return ApplyLiteralMap(TemplateText(binding, tmpl, edition), GenerationSteps(binding, tmpl), form);
}

std::string WindowId(const PosterBinding& binding, StoreEdition edition) {
    // A listed identifier wins; a null entry falls back to a name made from the form.
    if (const char* id = binding.windowIds.Of(edition)) return id;
    return EditionWindowId(binding.form, edition);
}

std::shared_ptr<const GeneratorProfile> PosterProfile(const PosterBinding& binding, StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kSettingsLoadTimer);
    // Without a combo only the first template is used, however many are listed.
    if (binding.templateCombo.empty() && !binding.templates.empty()) {
        const PosterTemplate& tmpl = binding.templates.front();
        mode.templateBox = tmpl.box;
        mode.steps = GenerationSteps(binding, tmpl);
        mode.templateResources[tmpl.box] = TemplateResource(binding, tmpl, edition);
    } else {
        mode.templateCombo = binding.templateCombo;
        for (const PosterTemplate& tmpl : binding.templates) {
            // Boxes and step lists grow together, so index i in both belongs to item i of the
            // combo.
            mode.templateBoxes.push_back(tmpl.box);
            mode.stepsByTemplate.push_back(GenerationSteps(binding, tmpl));
            mode.templateResources[tmpl.box] = TemplateResource(binding, tmpl, edition);
        }
    }
    mode.inputLiterals = binding.inputLiterals;
    mode.saveButton = binding.saveButton;
    mode.saveStem = binding.saveStem;
    mode.saveFields = binding.saveFields;
    mode.clearFields = binding.clearFields;
    p->modes = {std::move(mode)};

    p->picks = binding.picks;
    p->doubleClickFields = binding.doubleClickFields;
    p->selectAllFields = binding.selectAllFields;
    p->gaps = {StandardGap()};
    p->probes = binding.probes;
    p->codeProbes = binding.codeProbes;
    p->createdWrites = binding.createdWrites;
    p->countRows = binding.countRows;
    p->tutorialPath = binding.tutorialPath;
    return p;
}

FormOverlay PosterOverlay(const PosterBinding& binding, StoreEdition edition) {
    (void)edition;
    // The patches are the same in every edition.
    return FormOverlay{Text(), binding.patches};
}

GeneratorFamily PosterFamily(const PosterBinding& binding) {
    return AssembleFamily(
        "poster_effects/" + binding.family, binding.form, kStoreEditions,
        [&binding](StoreEdition e) {
            // The inner closure keeps a pointer to the binding, not a copy, and can run after this
            // function has returned. Passing a temporary would leave it dangling; the families
            // pass the static that their Binding() returns.
            return FamilyWindow{WindowId(binding, e), [b = &binding, e] { return PosterProfile(*b, e); }, PosterOverlay(binding, e),
                                binding.hook};
        },
        binding.hooks, binding.samplePictures);
}

}  // namespace vornel::poster
