// The light-switch tiles on the generator engine: everything the two windows do is the engine's,
// from the table. The picture picks are the odd timers "时钟1".."时钟11", the link picks the
// even ones; a picture tick writes whatever the image pick file holds (the empty text when it
// is missing), a link tick only a complete record's link.
#include "generators/qr_hover_items/light_switch/light_switch.h"

#include "generators/qr_hover_items/light_switch/sample_table.h"

namespace vornel {
namespace light_switch {

std::string PictureField(int tile) { return NumberedField(3 + 2 * tile); }
std::string LinkField(int tile) { return NumberedField(4 + 2 * tile); }

std::vector<Text> TemplatePictures() {
    std::vector<Text> out;
    for (const SamplePicture& p : samples::kTilePictures) out.push_back(T(p.address));
    return out;
}

Text SampleShopAddress() { return T(samples::kShop); }

ItemModuleTable Table(StoreEdition edition) {
    constexpr EditionNames kTemplates{"templates/qr_hover_items/light_switch/pro.html",
                                      "templates/qr_hover_items/light_switch/tmall.html"};
    std::vector<FieldStep> literals = {FieldStep{T("#0d0d0d"), T(kColorField)}};
    std::vector<PickButton> picks;
    // The boxes open with the template's pictures and the sample shop.
    std::vector<ControlPatch> patches;
    for (int k = 1; k <= kTiles; ++k) {
        literals.push_back(FieldStep{TemplatePictures()[k - 1], T(PictureField(k))});
        literals.push_back(FieldStep{T("ljdz") + ValueToText(k), T(LinkField(k))});
        picks.push_back(PickButton{"按钮" + std::to_string(5 + 2 * k), PickKind::Image, "时钟" + std::to_string(2 * k - 1),
                                   PictureField(k), {}});
        picks.push_back(PickButton{"按钮" + std::to_string(6 + 2 * k), PickKind::Item, "时钟" + std::to_string(2 * k), "",
                                   {ItemLine{kItemLink, LinkField(k)}}});
        patches.push_back(ControlPatch{PictureField(k), "text", TemplatePictures()[k - 1].ToUtf8()});
        patches.push_back(ControlPatch{LinkField(k), "text", samples::kShop});
    }
    return {.name = "qr_hover_items/light_switch",
            .form = "LightSwitchTiles",
            .windows = {kProWindow, kTmallWindow},
            .templateResource = kTemplates.Of(edition),
            .saveStem = T("开关灯软件数据"),
            .tutorialPath = T("/thread-54-1-1.html"),
            .fields = JoinedFields({{kColorField}, NumberedFields(5, 16)}),
            .colorFields = {kColorField},
            .literals = std::move(literals),
            .closing = {LinkTargetStep(kLinkCombo)},
            .formPatches = std::move(patches),
            .picks = std::move(picks),
            .templateBox = "编辑框50",
            .samplePictures = samples::kAllPictures};
}

}  // namespace light_switch

void RegisterLightSwitchTilesWindows() { RegisterFamily(ItemModuleFamily(light_switch::Table)); }

}  // namespace vornel
