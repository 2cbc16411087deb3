// The simple recommended items on the generator engine. The background combo chooses the
// template (and with it whether the picture address or the custom colour is read); the gap
// rule works from the hidden height "850" with the frame's "top:-0px"; the background
// position rule runs on every template, though only the picture one holds its text. The one
// thing the profile cannot say is the background choice showing its own fields: the hook.
#include "generators/recommend_items/simple_recommend/simple_recommend.h"

#include "engine/generator_window.h"
#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/recommend_items/simple_recommend/sample_table.h"

namespace vornel {
namespace simple_recommend {
namespace {

const char* const kTemplateFiles[] = {
    "templates/recommend_items/simple_recommend/basic_color.html",
    "templates/recommend_items/simple_recommend/basic_default.html",
    "templates/recommend_items/simple_recommend/basic_picture.html",
    "templates/recommend_items/simple_recommend/pro_color.html",
    "templates/recommend_items/simple_recommend/pro_default.html",
    "templates/recommend_items/simple_recommend/pro_picture.html",
    "templates/recommend_items/simple_recommend/tmall_color.html",
    "templates/recommend_items/simple_recommend/tmall_default.html",
    "templates/recommend_items/simple_recommend/tmall_picture.html",
};
const char* const kBackgroundWords[kBackgrounds] = {"default", "picture", "color"};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};
constexpr const char* kHook = "simple_recommend";

// The card colours "编辑框5".."编辑框8", the templates' own colours.
const char* const kColors[] = {"#9383f0", "#ffffff", "#fafafa", "#ff3d71"};

// The background choice shows the picture's fields or the colour's, hiding the others, each
// control in the form's order; an item without a background changes nothing.
class SimpleRecommendWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    void BindFamily() override {
        Add(kBackgroundCombo, ui::Ev::Selected, [this] {
            const int item = Ctl(kBackgroundCombo).CurrentItem();
            if (item < 0 || item >= kBackgrounds) return;
            for (const BackgroundControl& c : kBackgroundControls)
                Ctl(c.control).SetVisible(static_cast<int>(c.shownWith) == item);
        });
    }
};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;

    GeneratorMode mode = StandardMode(kClearSecondOutput, kSettingsLoadTimer);
    mode.templateCombo = kBackgroundCombo;
    for (int b = 0; b < kBackgrounds; ++b) {
        const auto background = static_cast<Background>(b);
        mode.templateBoxes.push_back(kTemplateBoxes[b]);
        mode.templateResources[kTemplateBoxes[b]] = TemplateResource(edition, background);
        mode.stepsByTemplate.push_back(Steps(background));
    }
    // The position rule's text stands only in the picture template; elsewhere the seller's
    // own texts may hold it.
    mode.inputLiterals = {BackgroundPositionTarget().fragment};
    mode.saveStem = T("简约推荐宝贝软件数据");
    mode.saveFields = DataFields();
    mode.clearFields = ClearedFields();
    p->modes = {mode};

    for (int k = 1; k <= kItems; ++k) p->picks.push_back(StandardItemPick(k));
    p->picks.push_back(PickButton{kPictureButton, PickKind::Image, kPictureTimer, kPictureField, {}});
    p->doubleClickFields = ClearedFields();
    p->selectAllFields = ClearedFields();
    for (int n = 1; n <= 4; ++n) p->colors.push_back(ColorPair{"颜色选择器" + std::to_string(n), NumberedField(n + 4)});
    p->colors.push_back(ColorPair{"颜色选择器6", kColorField});
    p->gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, "气球提示框1"}};
    p->tutorialPath = T("/thread-44-1-1.html");
    return p;
}

// The form's own sample items and background picture, other than the templates'; the basic
// window is 9 pixels lower.
FormOverlay Overlay(StoreEdition edition) {
    FormOverlay overlay{
        {}, StandardItemSamples(ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage))};
    overlay.patches.push_back({kPictureField, "text", samples::kFormBackground.address});
    if (edition == StoreEdition::Basic) {
        overlay.patches.push_back({"", "height", 526});
        overlay.patches.push_back({"选择夹1", "height", 498});
    }
    return overlay;
}

}  // namespace

const OptionMap& BackgroundPositionRule() {
    static const OptionMap map{T("背景定位："), {T("固定"), T("不固定")},
                               {T("repeat-y center center fixed"), T("repeat top center")}, 0};
    return map;
}

OptionTarget BackgroundPositionTarget() { return OptionTarget::Placeholder(T("repeat-y center center fixed")); }

const std::vector<ItemSample>& TemplateSamples() {
    static const std::vector<ItemSample> table =
        ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds, samples::kItemPage);
    return table;
}

const char* ClassStem(StoreEdition edition, Background background) {
    static const char* const pro[] = {"LLtz6dciF", "LgXHAmcGU", "LMC1jzkpF"};
    // The Tmall custom colour reuses the default template, stem included.
    static const char* const tmall[] = {"LqhpZj3rr", "LHnOBZpdl", "LqhpZj3rr"};
    static const char* const basic[] = {"LGWQjkZ9c", "LQHqbGBHW", "LElvMh78K"};
    const int b = static_cast<int>(background);
    return edition == StoreEdition::Tmall ? tmall[b] : edition == StoreEdition::Basic ? basic[b] : pro[b];
}

std::vector<std::string> DataFields() {
    std::vector<std::string> fields = NumberedFields(1, 3);
    for (const std::string& f : NumberedFields(5, 8)) fields.push_back(f);
    for (const std::string& f : NumberedFields(12, 11 + kItems * kItemRowFields)) fields.push_back(f);
    return fields;
}

std::vector<std::string> ClearedFields() {
    std::vector<std::string> fields = NumberedFields(1, 8);
    for (const std::string& f : NumberedFields(12, 11 + kItems * kItemRowFields)) fields.push_back(f);
    return fields;
}

std::string TemplateResource(StoreEdition edition, Background background) {
    return ListedTemplate(kTemplateFiles, std::string("templates/recommend_items/simple_recommend/") + EditionWord(edition) +
                                              "_" + kBackgroundWords[static_cast<int>(background)] + ".html");
}

Text Template(StoreEdition edition, Background background) {
    return EmbeddedTemplate(TemplateResource(edition, background));
}

LiteralMap Steps(Background background) {
    LiteralMap steps;
    steps.push_back(FieldStep{T("活动价"), T("编辑框1")});
    for (int n = 0; n < 4; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 5))});
    if (background == Background::Picture) steps.push_back(FieldStep{T("tpdz1"), T(kPictureField)});
    if (background == Background::Color) steps.push_back(FieldStep{T("#ff0000"), T(kColorField)});
    for (int k = 1; k <= kItems; ++k)
        for (GenerationStep& step : StandardItemSteps(k, TemplateSamples()[k - 1])) steps.push_back(std::move(step));
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:-0px"), T("top:0px")});
    steps.push_back(OptionStep{T(kPositionCombo), BackgroundPositionRule(), BackgroundPositionTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily(
        "recommend_items/simple_recommend", kForm, kStoreEditions,
        [](StoreEdition e) { return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(e), kHook}; },
        {{kHook, [](std::shared_ptr<const GeneratorProfile> profile) {
              return std::make_unique<SimpleRecommendWindow>(std::move(profile));
          }}});
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace simple_recommend

void RegisterSimpleRecommendWindows() { RegisterFamily(simple_recommend::Family()); }

}  // namespace vornel
