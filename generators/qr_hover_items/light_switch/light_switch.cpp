// The light-switch tiles on the generator engine: everything the two windows do is the engine's,
// from the profile. The picture picks are the odd timers "时钟1".."时钟11", the link picks the
// even ones; a picture tick writes whatever the image pick file holds (the empty text when it
// is missing), a link tick only a complete record's link.
#include "generators/qr_hover_items/light_switch/light_switch.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/qr_hover_items/light_switch/sample_table.h"

namespace vornel {
namespace light_switch {
namespace {

const char* const kTemplateFiles[] = {
    "templates/qr_hover_items/light_switch/pro.html",
    "templates/qr_hover_items/light_switch/tmall.html",
};

constexpr StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall};
constexpr EditionWindows kWindows{kProWindow, kTmallWindow};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    const std::vector<std::string> fields = SaveOrder();

    GeneratorMode mode = StandardMode(kClearSecondOutput, kSettingsLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = TemplateResource(edition);
    mode.steps = Steps();
    mode.saveStem = T("开关灯软件数据");
    mode.saveFields = fields;
    mode.clearFields = fields;
    p->modes = {mode};

    for (int k = 1; k <= kTiles; ++k) {
        p->picks.push_back(PickButton{"按钮" + std::to_string(5 + 2 * k), PickKind::Image,
                                      "时钟" + std::to_string(2 * k - 1), PictureField(k), {}});
        p->picks.push_back(PickButton{"按钮" + std::to_string(6 + 2 * k), PickKind::Item, "时钟" + std::to_string(2 * k),
                                      "", {ItemLine{kItemLink, LinkField(k)}}});
    }
    p->doubleClickFields = fields;
    p->selectAllFields = fields;
    p->colors = {ColorPair{"颜色选择器1", kColorField}};
    p->tutorialPath = T("/thread-54-1-1.html");
    return p;
}

// The boxes open with the template's pictures and the sample shop.
FormOverlay Overlay() {
    FormOverlay overlay;
    for (int k = 1; k <= kTiles; ++k) {
        overlay.patches.push_back(ControlPatch{PictureField(k), "text", TemplatePictures()[k - 1].ToUtf8()});
        overlay.patches.push_back(ControlPatch{LinkField(k), "text", SampleShopAddress().ToUtf8()});
    }
    return overlay;
}

}  // namespace

std::string PictureField(int tile) { return NumberedField(3 + 2 * tile); }
std::string LinkField(int tile) { return NumberedField(4 + 2 * tile); }

const std::vector<Text>& TemplatePictures() {
    static const std::vector<Text> pictures = [] {
        std::vector<Text> out;
        for (const SamplePicture& p : samples::kTilePictures) out.push_back(T(p.address));
        return out;
    }();
    return pictures;
}

const Text& SampleShopAddress() {
    static const Text shop = T(samples::kShop);
    return shop;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/qr_hover_items/light_switch/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

std::vector<std::string> SaveOrder() {
    std::vector<std::string> order = {kColorField};
    for (const std::string& f : NumberedFields(5, 16)) order.push_back(f);
    return order;
}

LiteralMap Steps() {
    LiteralMap steps;
    steps.push_back(FieldStep{T("#0d0d0d"), T(kColorField)});
    for (int k = 1; k <= kTiles; ++k) {
        steps.push_back(FieldStep{TemplatePictures()[k - 1], T(PictureField(k))});
        steps.push_back(FieldStep{T("ljdz") + ValueToText(k), T(LinkField(k))});
    }
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("qr_hover_items/light_switch", kForm, kEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace light_switch

void RegisterLightSwitchTilesWindows() { RegisterFamily(light_switch::Family()); }

}  // namespace vornel
