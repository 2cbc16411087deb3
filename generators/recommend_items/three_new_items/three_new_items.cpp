// The three new items on the generator engine: everything the three windows do is the engine's,
// from the table. Each step runs over the whole text, so a colour typed as a later colour's
// literal ends as that later colour ("#ff0000" as the row background becomes the tag colour).
#include "generators/recommend_items/three_new_items/three_new_items.h"

#include "generators/recommend_items/three_new_items/sample_table.h"

namespace vornel {
namespace three_new_items {

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/recommend_items/three_new_items/pro.html",
                                      "templates/recommend_items/three_new_items/tmall.html",
                                      "templates/recommend_items/three_new_items/basic.html"};
    const std::span<const SamplePicture> pictures =
        edition == StoreEdition::Tmall ? std::span<const SamplePicture>(samples::kTemplatePicturesTmall)
                                       : std::span<const SamplePicture>(samples::kTemplatePictures);
    return {.name = "recommend_items/three_new_items",
            .form = "ThreeNewItems",
            .windows = {kProWindow, kTmallWindow, kBasicWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("三图新品展示软件数据"),
            .tutorialPath = T("/thread-43-1-1.html"),
            .rows = kItems,
            .fields = JoinedFields({NumberedFields(1, 2), NumberedFields(4, 29)}),
            .colorFields = NumberedFields(4, 11),
            // The two titles, then the eight colours.
            .literals = ModuleLiterals({"热销新品发布", "NEW ITEMS RECOMMEND", "#f0f0f0", "#ff0000", "#000000", "#696969",
                                        "#ffffff", "#292929", "#fffafa", "#140101"},
                                       JoinedFields({NumberedFields(1, 2), NumberedFields(4, 11)})),
            .templateItems = ItemSamplesOf(samples::kTemplateTitles, pictures, samples::kTemplateIds, samples::kItemPage),
            .closing = {LinkTargetStep(kLinkCombo), OverlayStep(kOverlayCombo)},
            .formItems =
                ItemSamplesOf(samples::kFormTitles, samples::kFormPictures, samples::kFormIds, samples::kItemPage),
            .samplePictures = samples::kAllPictures};
}

}  // namespace three_new_items

void RegisterThreeNewItemsWindows() { RegisterFamily(ItemModuleFamily(three_new_items::Table)); }

}  // namespace vornel
