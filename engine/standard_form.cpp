#include "engine/standard_form.h"

#include "engine/edition.h"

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

const char* EditionWord(StoreEdition edition) { return Edition(edition).word; }

const char* EditionIdSuffix(StoreEdition edition) { return Edition(edition).idSuffix; }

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
    const Bytes* bytes = resource.empty() ? nullptr : ui::FindResource(resource);
    return bytes ? Text::FromBytes(*bytes) : Text();
}

}  // namespace vornel
