// The simple recommended items on the generator engine. The background combo chooses the
// template (and with it whether the picture address or the custom colour is read); the gap
// rule works from the hidden height "850" with the frame's "top:-0px"; the background
// position rule runs on every template, though only the picture one holds its text. The one
// thing the profile cannot say is the background choice showing its own fields: the hook.
#include "generators/recommend_items/simple_recommend/simple_recommend.h"

#include "engine/generator_window.h"
#include "engine/option_maps.h"
#include "generators/recommend_items/simple_recommend/sample_table.h"

namespace vornel {
namespace simple_recommend {
namespace {

constexpr const char* kHook = "simple_recommend";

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

}  // namespace

const OptionMap& BackgroundPositionRule() {
    static const OptionMap map{T("背景定位："), {T("固定"), T("不固定")},
                               {T("repeat-y center center fixed"), T("repeat top center")}, 0};
    return map;
}

OptionTarget BackgroundPositionTarget() { return OptionTarget::Placeholder(T("repeat-y center center fixed")); }

const char* ClassStem(StoreEdition edition, Background background) {
    static const char* const pro[] = {"LLtz6dciF", "LgXHAmcGU", "LMC1jzkpF"};
    // The Tmall custom colour reuses the default template, stem included.
    static const char* const tmall[] = {"LqhpZj3rr", "LHnOBZpdl", "LqhpZj3rr"};
    static const char* const basic[] = {"LGWQjkZ9c", "LQHqbGBHW", "LElvMh78K"};
    const int b = static_cast<int>(background);
    return edition == StoreEdition::Tmall ? tmall[b] : edition == StoreEdition::Basic ? basic[b] : pro[b];
}

Text Template(StoreEdition edition, Background background) {
    return EmbeddedTemplate(Table(edition).templateChoices[static_cast<int>(background)].resource);
}

ItemModuleTable Table(StoreEdition edition) {
    // The templates of each background, pro, Tmall, basic.
    constexpr EditionNames kTemplates[kBackgrounds] = {
        {"templates/recommend_items/simple_recommend/pro_default.html",
         "templates/recommend_items/simple_recommend/tmall_default.html",
         "templates/recommend_items/simple_recommend/basic_default.html"},
        {"templates/recommend_items/simple_recommend/pro_picture.html",
         "templates/recommend_items/simple_recommend/tmall_picture.html",
         "templates/recommend_items/simple_recommend/basic_picture.html"},
        {"templates/recommend_items/simple_recommend/pro_color.html",
         "templates/recommend_items/simple_recommend/tmall_color.html",
         "templates/recommend_items/simple_recommend/basic_color.html"},
    };
    const std::vector<std::string> rows = NumberedFields(12, 11 + kItems * kItemRowFields);
    const std::vector<std::string> cleared = JoinedFields({NumberedFields(1, 8), rows});
    // The form's own background picture; the basic window is 9 pixels lower.
    std::vector<ControlPatch> patches = {{kPictureField, "text", samples::kFormBackground.address}};
    if (edition == StoreEdition::Basic) patches.insert(patches.end(), {{"", "height", 526}, {"选择夹1", "height", 498}});
    return {.name = "recommend_items/simple_recommend",
            .form = "SimpleRecommend",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .saveStem = T("简约推荐宝贝软件数据"),
            .tutorialPath = T("/thread-44-1-1.html"),
            .rows = kItems,
            .fields = JoinedFields({NumberedFields(1, 3), NumberedFields(5, 8), rows}),
            .clearFields = cleared,
            .gestureFields = cleared,
            // "颜色选择器1".."颜色选择器4" the card colours, "颜色选择器6" the custom colour.
            .colorFields = JoinedFields({NumberedFields(5, 8), {"", kColorField}}),
            // The slogan, then the card colours, the templates' own.
            .literals = ModuleLiterals({"活动价", "#9383f0", "#ffffff", "#fafafa", "#ff3d71"}, JoinedFields({{"编辑框1"}, NumberedFields(5, 8)})),
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, samples::kTemplatePictures, samples::kTemplateIds,
                                           samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo),
                        GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:-0px"), T("top:0px")},
                        OptionStep{T(kPositionCombo), BackgroundPositionRule(), BackgroundPositionTarget()}},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .formPatches = std::move(patches),
            .gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, kStandardGapHint}},
            .picks = {PickButton{kPictureButton, PickKind::Image, kPictureTimer, kPictureField, {}}},
            // The position rule's text stands only in the picture template; elsewhere the
            // seller's own texts may hold it.
            .inputLiterals = {BackgroundPositionTarget().fragment},
            .templateCombo = kBackgroundCombo,
            .templateChoices = {{kTemplateBoxes[0], kTemplates[0].Of(edition)},
                                {kTemplateBoxes[1], kTemplates[1].Of(edition), {FieldStep{T("tpdz1"), T(kPictureField)}}},
                                {kTemplateBoxes[2], kTemplates[2].Of(edition), {FieldStep{T("#ff0000"), T(kColorField)}}}},
            .hook = kHook,
            .samplePictures = samples::kAllPictures};
}

}  // namespace simple_recommend

void RegisterSimpleRecommendWindows() {
    RegisterFamily(ItemModuleFamily(simple_recommend::Table,
                                    {{simple_recommend::kHook, [](std::shared_ptr<const GeneratorProfile> profile) {
                                          return std::make_unique<simple_recommend::SimpleRecommendWindow>(std::move(profile));
                                      }}}));
}

}  // namespace vornel
