/*
 * Builds the profile from which the generator engine runs the full-screen module windows, and adds
 * the little behaviour that is the form's own. A profile holds two modes, each pairing a template
 * with an ordered map of literal replacements, so the order of steps decides the generated HTML.
 * The window class follows a chain through the fields: a change of the pasted source writes a
 * picture address, and the change of that address feeds the size fields and the picture box. The
 * sample records are shared by the profile, the window's start and the test setter, which ties an
 * override to the value it replaces.
 */
#include "generators/full_screen/full_screen.h"

#include <string>
#include <utility>

#include "engine/family.h"
#include "engine/option_maps.h"
#include "platform/ui/ui.h"
#include "engine/standard_form.h"

namespace vornel::full_screen {
namespace {

// --- Controls of the form ------------------------------------------------------------------

// "单张全屏"
constexpr const char* kWidth1 = "编辑框1";
constexpr const char* kHeight1 = "编辑框2";
constexpr const char* kCustomGap1 = "编辑框3";
constexpr const char* kPicture = "编辑框4";
constexpr const char* kLink = "编辑框5";
constexpr const char* kTemplate1 = "编辑框6";
constexpr const char* kLinkCombo = "组合框1";
constexpr const char* kGapCombo1 = "组合框2";
constexpr const char* kPictureBox1 = "图片框1";
// "源码全屏"
constexpr const char* kWidth2 = "编辑框8";
constexpr const char* kHeight2 = "编辑框9";
constexpr const char* kCustomGap2 = "编辑框10";
constexpr const char* kSource = "编辑框11";
// Derived from the source code by FindSourcePicture and read by the second size probe. Text put
// here by hand lasts only until the next change of the source.
constexpr const char* kSourcePicture = "编辑框12";
constexpr const char* kSampleSource = "编辑框13";
constexpr const char* kTemplate2 = "编辑框7";
constexpr const char* kGapCombo2 = "组合框3";
constexpr const char* kPictureBox2 = "图片框2";
constexpr const char* kConvertBox = "选择框1";
// Gap timers
constexpr const char* kGapTimer1 = "时钟1";
constexpr const char* kGapTimer2 = "时钟4";
constexpr int kGapTimerPeriod = 1000;

// --- Samples -----------------------------------------------------------------------------

// What a new window writes into the picture and link fields (tests put their own there).
const CreatedWrite& SamplePictureWrite() {
    // Built once, on the first call. The profile, Start and the test setter all use this one
    // record, so they agree on the field, the default text and the sample key.
    static const CreatedWrite write{kPicture, T(kFullScreenSamplePicture), "full_screen.picture"};
    return write;
}
const CreatedWrite& SampleShopWrite() {
    static const CreatedWrite write{kLink, T(kFullScreenSampleShop), "full_screen.shop"};
    return write;
}

// --- Literal maps ------------------------------------------------------------------------

// The basic edition's inner layer sits at "left:-1060;", half the module's width and 100
// pixels more to the left; the other editions use "left:-50%;".
GenerationStep BasicOffsetStep(const char* widthField) {
    const Text field = T(widthField);
    // The step outlives this call, so the lambda holds its own copy of the field name.
    return ComputedStep{T("left:-1060"),
                        [field](const FormValues& form) {
                            // Width 1920 gives 1920 / 2 + 100 = 1060, the template's own offset;
                            // width 1200 gives 700, written as "left:-700px".
                            const double offset = TextToNumber(form.field(field)) / 2 + 100;
                            return T("left:-") + ValueToText(offset) + T("px");
                        },
                        {field}};
}

LiteralMap SingleSteps(StoreEdition edition) {
    // The sizes go in before the picture and the link, so digits such as "550" inside an address
    // are not taken for the height literal.
    LiteralMap steps{FieldStep{T("1920"), T(kWidth1)}, FieldStep{T("550"), T(kHeight1)}};
    if (edition == StoreEdition::Basic) steps.push_back(BasicOffsetStep(kWidth1));
    steps.push_back(FieldStep{T(kFullScreenSamplePicture), T(kPicture)});
    steps.push_back(FieldStep{T("打开方式地址"), T(kLink)});
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo1), T(kHeight1), T(kCustomGap1), T("top:-0px"), T("top:-0px")});
    return steps;
}

LiteralMap SourceSteps(StoreEdition edition) {
    LiteralMap steps{FieldStep{T("1920"), T(kWidth2)}, FieldStep{T("550"), T(kHeight2)}};
    if (edition == StoreEdition::Basic) steps.push_back(BasicOffsetStep(kWidth2));
    // The seller's code goes in after the size steps. With the width set to 950, a "1920" inside
    // that code therefore stays as it was pasted.
    steps.push_back(FieldStep{T("源码"), T(kSource)});
    steps.push_back(GapStep{T(kGapCombo2), T(kHeight2), T(kCustomGap2), T("top:-0px"), T("top:-0px")});
    return steps;
}

// Mode 0 is the single picture and any other number gives the source template, so callers check
// the range themselves. Pro and Tmall share their two files.
std::string TemplateResource(StoreEdition edition, int mode) {
    const bool basic = edition == StoreEdition::Basic;
    if (mode == 0) return basic ? "templates/full_screen/basic_single.html" : "templates/full_screen/single.html";
    return basic ? "templates/full_screen/basic_source.html" : "templates/full_screen/source.html";
}

// --- The window ----------------------------------------------------------------------------

class FullScreenWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    void BindFamily() override {
        Add(kSource, ui::Ev::Changed, [this] { FindSourcePicture(); });
        Add(kConvertBox, ui::Ev::Clicked, [this] { ConvertSource(); });
    }

    void Start() override {
        Timer(kGapTimer1).SetPeriod(kGapTimerPeriod);
        Timer(kGapTimer2).SetPeriod(kGapTimerPeriod);
        // The picture and the link were written by the engine (measured by its probe); the
        // sample code shows the same picture.
        const Text picture = CreatedWriteText(SamplePictureWrite());
        // Differs only when a test has set another picture. The sample code must then be changed
        // before it is copied below, or the source page would measure the built-in address.
        if (picture != SamplePictureWrite().text)
            SetField(kSampleSource, ReplaceText(Field(kSampleSource), SamplePictureWrite().text, picture));
        SetField(kSource, Field(kSampleSource));  // measured through "编辑框12"
    }

private:
    // Every change of the source code finds its picture anew; writing "编辑框12" starts the
    // probe of that address (also when it is empty, which clears the sizes and the picture).
    void FindSourcePicture() { SetField(kSourcePicture, SourcePictureAddress(Field(kSource))); }

    // A conversion that changes the source field also sets off its Changed handler, so the picture
    // address is looked up again from the converted code.
    void ConvertSource() { ConvertFieldWhenTicked(Ctl(kConvertBox), Ctl(kSource)); }
};

}  // namespace

std::shared_ptr<const GeneratorProfile> FullScreenProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;

    // The single mode starts from the engine's standard names and sets only what is particular to
    // it; the source mode below starts blank and has to name its own buttons and load timer.
    GeneratorMode single = StandardMode(kPreviewSecondOutput, "时钟2");
    single.templateBox = kTemplate1;
    single.templateResources = {{kTemplate1, TemplateResource(edition, 0)}};
    single.steps = SingleSteps(edition);
    single.saveButton = "按钮9";
    single.loadButton = "按钮10";
    single.saveStem = T("单张全屏软件数据");
    single.saveFields = {kWidth1, kHeight1, kPicture, kLink};
    single.loadTextBox = "编辑框14";
    single.loadCountBox = "编辑框15";
    // The custom gap is cleared here although it is not among the saved fields, so the two lists
    // must be kept separately.
    single.clearFields = {kWidth1, kHeight1, kCustomGap1, kPicture, kLink};

    GeneratorMode source;
    source.generateButton = "按钮6";
    source.previewButton = "按钮5";
    source.tutorialButton = "按钮4";
    source.templateBox = kTemplate2;
    source.templateResources = {{kTemplate2, TemplateResource(edition, 1)}};
    source.steps = SourceSteps(edition);
    source.saveButton = "按钮12";
    source.loadButton = "按钮11";
    source.clearButton = "按钮8";
    source.saveStem = T("源码全屏软件数据");
    source.saveFields = {kWidth2, kHeight2, kSource};
    source.loadTimer = "时钟3";
    source.loadTextBox = "编辑框17";
    source.loadCountBox = "编辑框16";
    source.clearFields = {kWidth2, kHeight2, kCustomGap2, kSource};
    // The position is the mode number that TemplateResource and FullScreenTemplate use: 0 for the
    // single picture, 1 for the source code.
    p->modes = {std::move(single), std::move(source)};

    // A picked image lands in the picture field, whose change starts the first size probe, so
    // picking also fills in the width and height. A picked item fills only the link.
    p->picks = {
        PickButton{"按钮13", PickKind::Image, "时钟5", kPicture, {}},
        PickButton{"按钮14", PickKind::Item, "时钟6", "", {ItemLine{kItemLink, kLink}}},
    };
    p->doubleClickFields = {kWidth1, kHeight1, kPicture, kLink, kWidth2, kHeight2, kSource};
    // Copied before the custom gaps are added, so those two fields get select-all but not the
    // double-click behaviour.
    p->selectAllFields = p->doubleClickFields;
    p->selectAllFields.push_back(kCustomGap1);
    p->selectAllFields.push_back(kCustomGap2);
    p->gaps = {StandardGap(), GapOption{kGapTimer2, kGapCombo2, kCustomGap2, "气球提示框2"}};
    // One download per probe serves the width, the height and the picture; the basic and
    // Tmall editions show the picture first.
    const bool pictureFirst = edition != StoreEdition::Pro;
    // The second probe watches the derived address field, not the source field, because it needs a
    // bare address and not HTML.
    p->probes = {StandardSizeProbe(kPicture, pictureFirst),
                 ImageSizeProbe{kSourcePicture, kWidth2, kHeight2, kPictureBox2, true}};
    p->createdWrites = {SamplePictureWrite(), SampleShopWrite()};
    p->tutorialPath = T("/thread-33-1-2.html");
    return p;
}

Text FullScreenTemplate(StoreEdition edition, int mode) {
    // Without this check a mode such as 2 would quietly return the source template.
    if (mode != 0 && mode != 1) return Text();
    const Bytes* bytes = ui::FindResource(TemplateResource(edition, mode));
    return bytes ? Text(*bytes) : Text();
}

Text SourcePictureAddress(const Text& code) {
    const int p = FindText(code, T("<img src="), 1, true);
    const int a = FindText(code, T("alt="), 1, true);
    if (p < 0 || a < 0) return Text();
    // Past "<img src=" and the opening quote; up to the closing quote and the blank before
    // "alt=".
    const int length = a - p - 12;
    // Covers an empty src, where the length comes to 0, and an "alt=" that stands before the
    // image, where it is negative.
    if (length <= 0) return Text();
    return MidText(code, p + 10, length);
}

GeneratorFamily FullScreenFamily() {
    GeneratorFamily family;
    family.name = "full_screen";
    family.form = kFullScreenModuleForm;
    // This key must equal the hook name given to each FamilyWindow below, which is how a window
    // gets the FullScreenWindow class.
    family.hooks["full_screen"] = [](std::shared_ptr<const GeneratorProfile> profile) {
        return std::make_unique<FullScreenWindow>(std::move(profile));
    };
    const std::pair<const char*, StoreEdition> windows[] = {{kFullScreenModulePro, StoreEdition::Pro},
                                                            {kFullScreenModuleBasic, StoreEdition::Basic},
                                                            {kFullScreenModuleTmall, StoreEdition::Tmall}};
    // The edition is captured by value, since the local table is gone by the time the profile is
    // asked for.
    for (const auto& [id, edition] : windows)
        family.windows.push_back(FamilyWindow{id, [=] { return FullScreenProfile(edition); }, {}, "full_screen"});
    family.samplePictures = full_screen::samples::kAllPictures;
    return family;
}

// Call it before a window is loaded, because the samples are written as the window starts. An
// empty text inside the struct is still an override; only nullopt brings back the defaults.
void SetFullScreenSamplesForTests(std::optional<FullScreenSamples> samples) {
    SetSampleForTests(SamplePictureWrite().sampleKey, samples ? std::optional<Text>(samples->picture) : std::nullopt);
    SetSampleForTests(SampleShopWrite().sampleKey, samples ? std::optional<Text>(samples->shop) : std::nullopt);
}

}  // namespace vornel::full_screen

namespace vornel {
void RegisterFullScreenWindows() { RegisterFamily(full_screen::FullScreenFamily()); }
}  // namespace vornel
