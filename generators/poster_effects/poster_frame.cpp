#include "generators/poster_effects/poster_frame.h"

#include "platform/ui/resources.h"

namespace vornel::poster {

std::string Box(int n) { return "编辑框" + std::to_string(n); }

std::vector<std::string> Boxes(std::initializer_list<int> numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back(Box(n));
    return out;
}

const char* EditionFileWord(StoreEdition edition) {
    switch (edition) {
        case StoreEdition::Pro: return "pro";
        case StoreEdition::Tmall: return "tmall";
        case StoreEdition::Basic: return "basic";
    }
    return "pro";
}

std::string TemplateResource(const PosterBinding& binding, const PosterTemplate& tmpl, StoreEdition edition) {
    const StoreEdition files = edition == StoreEdition::Tmall && !binding.tmallTemplate ? StoreEdition::Pro : edition;
    return "templates/poster_effects/" + binding.family + "/" + tmpl.stem + "_" + EditionFileWord(files) + ".html";
}

Text TemplateText(const PosterBinding& binding, const PosterTemplate& tmpl, StoreEdition edition) {
    const Bytes* bytes = ui::FindResource(TemplateResource(binding, tmpl, edition));
    return bytes ? Text::FromBytes(*bytes) : Text();
}

LiteralMap GenerationSteps(const PosterBinding& binding, const PosterTemplate& tmpl) {
    LiteralMap steps = tmpl.steps;
    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), binding.gapLiteral, binding.zeroWord});
    steps.insert(steps.end(), binding.afterGap.begin(), binding.afterGap.end());
    return steps;
}

Text GeneratePoster(const PosterBinding& binding, StoreEdition edition, const FormValues& form, int item) {
    if (item < 0 || item >= static_cast<int>(binding.templates.size())) return Text();
    const PosterTemplate& tmpl = binding.templates[item];
    return ApplyLiteralMap(TemplateText(binding, tmpl, edition), GenerationSteps(binding, tmpl), form);
}

std::string WindowId(const PosterBinding& binding, StoreEdition edition) {
    switch (edition) {
        case StoreEdition::Tmall: return binding.form + "Tmall";
        case StoreEdition::Basic: return binding.form + "Basic";
        case StoreEdition::Pro: break;
    }
    return binding.form + "Pro";
}

std::shared_ptr<const GeneratorProfile> PosterProfile(const PosterBinding& binding, StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;

    GeneratorMode mode;
    mode.generateButton = kGenerateButton;
    mode.previewButton = kPreviewButton;
    mode.tutorialButton = kTutorialButton;
    if (binding.templateCombo.empty() && !binding.templates.empty()) {
        const PosterTemplate& tmpl = binding.templates.front();
        mode.templateBox = tmpl.box;
        mode.steps = GenerationSteps(binding, tmpl);
        mode.templateResources[tmpl.box] = TemplateResource(binding, tmpl, edition);
    } else {
        mode.templateCombo = binding.templateCombo;
        for (const PosterTemplate& tmpl : binding.templates) {
            mode.templateBoxes.push_back(tmpl.box);
            mode.stepsByTemplate.push_back(GenerationSteps(binding, tmpl));
            mode.templateResources[tmpl.box] = TemplateResource(binding, tmpl, edition);
        }
    }
    mode.saveButton = binding.saveButton;
    mode.loadButton = kLoadButton;
    mode.clearButton = kClearButton;
    mode.saveStem = binding.saveStem;
    mode.saveFields = binding.saveFields;
    mode.loadTimer = kSettingsLoadTimer;
    mode.clearFields = binding.clearFields;
    mode.clearDeletesImagePickFile = true;
    p->modes = {std::move(mode)};

    for (const Pick& pick : binding.picks) {
        if (pick.kind == PickKind::Item)
            p->picks.push_back(PickButton{pick.button, PickKind::Item, pick.timer, "", {ItemLine{2, pick.field}}});
        else
            p->picks.push_back(PickButton{pick.button, PickKind::Image, pick.timer, pick.field, {}});
    }
    p->doubleClickFields = binding.textFields;
    p->selectAllFields = binding.textFields;
    p->gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, kGapHint}};
    if (!binding.sizeSource.empty())
        p->probes = {ImageSizeProbe{binding.sizeSource, kWidthField, kHeightField, kPictureBox, false}};
    p->codeProbes = binding.codeProbes;
    p->createdWrites = binding.createdWrites;
    p->countRows = binding.countRows;
    p->tutorialPath = binding.tutorialPath;
    return p;
}

FormOverlay PosterOverlay(const PosterBinding& binding, StoreEdition edition) {
    (void)edition;
    FormOverlay overlay;
    for (const auto& [field, text] : binding.defaults) overlay.patches.push_back({field, "text", text.ToUtf8()});
    return overlay;
}

GeneratorFamily PosterFamily(const PosterBinding& binding) {
    GeneratorFamily family;
    family.name = "poster_effects/" + binding.family;
    family.form = binding.form;
    for (StoreEdition e : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic})
        family.windows.push_back(
            FamilyWindow{WindowId(binding, e), PosterProfile(binding, e), PosterOverlay(binding, e), binding.hook});
    family.hooks = binding.hooks;
    return family;
}

}  // namespace vornel::poster
