// The frame every single full-screen poster window stands on.
//
// Each poster family (one folder below this one) has three windows, one per store edition,
// on one form of its own, and every one of them is the engine's GeneratorWindow: the frame
// only turns a family's binding into the windows' profiles. What all poster windows share
// comes from here:
//   - the standard skeleton (engine/standard_form.h): the size fields, the gap quartet, the
//     picture box, the output group with Generate, Preview and Tutorial first (Save is
//     "按钮5" unless the binding names another) and the settings-load timer "时钟16";
//   - the link target combo "组合框1";
//   - the order of generation: the family's steps, its options that come before the link
//     rule, the link rule, the gap rule with the family's gap literal and zero word, and its
//     options that come after the gap;
//   - the edition table: which embedded template each edition's window holds (the Tmall
//     window takes the professional one unless the family has its own), and the windows'
//     identifiers.
// The rest is the binding's, in the engine's own terms: fields, PickButtons, save keys, Clear
// list, the ImageSizeProbe of the size source, overlay patches, opening writes, tutorial path,
// save stem. A family with
// two modes names a combo and one template per item (each with its own steps); a code-image
// probe and further option maps (a direction, a trigger) are plain entries of the binding.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "engine/pipeline.h"
#include "engine/standard_form.h"
#include "platform/text/text.h"

namespace vornel::poster {

// --- The posters' own controls (the rest is the standard skeleton, engine/standard_form.h)
inline constexpr const char* kLinkTargetCombo = "组合框1";  // "链接方式："
inline constexpr const char* kSettingsLoadTimer = "时钟16";

// One template of the family: the stem of its embedded files
// ("templates/poster_effects/<family>/<stem>_<edition>.html"), the hidden box that holds it
// and the steps that come before the link rule.
struct PosterTemplate {
    std::string stem;
    std::string box;
    LiteralMap steps;
};

// An image pick: the picture address into `field`.
PickButton ImagePick(std::string button, std::string timer, std::string field);
// An item pick that takes the item's link (line 2 of the item record) into `field`.
PickButton ItemLinkPick(std::string button, std::string timer, std::string field);

// A family's binding of the frame.
struct PosterBinding {
    std::string family;  // its folder below generators/poster_effects ("alternating")
    // Its form ("AlternatingBackgroundPoster" for forms/....json), which also names its
    // windows: the form's name followed by "Pro", "Tmall" or "Basic".
    std::string form;

    // Its window identifiers (pro, Tmall, basic) and its template files, whole; without them
    // the frame makes the names from the form and the stems.
    EditionNames windowIds;
    std::vector<const char*> templateFiles;

    // Templates: one, or one per item of `templateCombo`.
    std::vector<PosterTemplate> templates;
    std::string templateCombo;
    bool tmallTemplate = false;  // the Tmall window has files of its own (else the pro ones)

    // Literals the steps may meet only in what the seller wrote (GeneratorMode::inputLiterals).
    std::vector<Text> inputLiterals;

    // After the link rule and the gap rule: the family's options that follow the gap.
    LiteralMap afterGap;
    Text gapLiteral;
    Text zeroWord;

    // The probe of the size source field (StandardSizeProbe); code-image probes when the
    // size comes from a code box.
    std::vector<ImageSizeProbe> probes;
    std::vector<CodeImageProbe> codeProbes;

    // The pictures of the family's sample table (samples::kAllPictures), registered with their
    // sizes, so that the opening samples are measured and every sample is shown.
    std::span<const SamplePicture> samplePictures;

    // Opening writes (in order) and the overlay's patches (the sample addresses fields show).
    std::vector<CreatedWrite> createdWrites;
    std::vector<ControlPatch> patches;

    std::vector<PickButton> picks;
    std::vector<std::string> saveFields;   // keys "1".."N"
    std::vector<std::string> clearFields;  // in order
    std::vector<std::string> doubleClickFields;
    std::vector<std::string> selectAllFields;
    std::vector<CountRows> countRows;      // e.g. the controls a mode combo shows
    std::string saveButton = kPreviewSecondOutput.save;
    Text saveStem;                         // "背景交替软件数据" (after the edition word)
    Text tutorialPath;
    std::string hook;                      // a hook of the family; empty: none
    std::map<std::string, WindowHook> hooks;
};

// A list of numbered fields (NumberedField, engine/standard_form.h).
std::vector<std::string> Boxes(std::initializer_list<int> numbers);

// The shop address every family's link field starts with.
inline constexpr const char* kShopSample = "https://vornel-poster.taobao.com/";

// The embedded template an edition's window holds.
std::string TemplateResource(const PosterBinding& binding, const PosterTemplate& tmpl, StoreEdition edition);
// Its text (program text); empty when it is not embedded.
Text TemplateText(const PosterBinding& binding, const PosterTemplate& tmpl, StoreEdition edition);

// The whole generation of one template: its steps, the link rule, the gap rule, afterGap.
LiteralMap GenerationSteps(const PosterBinding& binding, const PosterTemplate& tmpl);
// The code of template `item` for `form` in an edition (as Generate builds it).
Text GeneratePoster(const PosterBinding& binding, StoreEdition edition, const FormValues& form, int item = 0);

// The window identifier of an edition ("AlternatingBackgroundPosterTmall").
std::string WindowId(const PosterBinding& binding, StoreEdition edition);

std::shared_ptr<const GeneratorProfile> PosterProfile(const PosterBinding& binding, StoreEdition edition);
FormOverlay PosterOverlay(const PosterBinding& binding, StoreEdition edition);
// The three windows (pro, Tmall, basic).
GeneratorFamily PosterFamily(const PosterBinding& binding);

}  // namespace vornel::poster
