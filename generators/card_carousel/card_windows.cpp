// The three card carousel windows on the generator engine: everything they do is the
// engine's, from the profile.
//   - "组合框1" shows the item pages "图片1".."图片n" and hides the others (their texts and
//     timers stay), also when the window opens;
//   - Generate takes the template of the chosen count and applies its LiteralMap; it stops
//     no polling timer, and Clear deletes no exchange file;
//   - ten item picks fill an item's six fields from the edition's item pick file.
#include "generators/card_carousel/card_carousel.h"
#include "engine/standard_form.h"
#include "generators/card_carousel/sample_table.h"

namespace vornel::card {
namespace {

const CardWindowInfo kWindows[] = {
    {"CardCarouselPro", StoreEdition::Pro},
    {"CardCarouselTmall", StoreEdition::Tmall},
    {"CardCarouselBasic", StoreEdition::Basic},
};

// The Tmall and basic windows are 6 px taller; the basic window holds the item group on
// itself rather than on the tab page, at the same place.
constexpr int kTallWindowHeight = 410;
constexpr int kTallTabHeight = 380;
constexpr int kPictureGroupTop = 204;

FormOverlay WindowOverlay(const CardWindowInfo& window) {
    FormOverlay overlay;
    if (window.edition != StoreEdition::Pro) {
        overlay.patches.push_back({"", "height", kTallWindowHeight});
        overlay.patches.push_back({card::kTab, "height", kTallTabHeight});
    }
    if (window.edition == StoreEdition::Basic) {
        overlay.patches.push_back({card::kPictureGroup, "parent", ""});
        overlay.patches.push_back({card::kPictureGroup, "top", kPictureGroupTop});
    }
    return overlay;
}

// The record's lines in the order they are written: title, link, picture, id, price, sales.
std::vector<ItemLine> RecordLines(int item) {
    return {ItemLine{kItemTitle, CardItemField(item, CardRole::Title)}, ItemLine{kItemLink, CardItemField(item, CardRole::Link)},
            ItemLine{kItemPicture, CardItemField(item, CardRole::Picture)}, ItemLine{kItemId, CardItemField(item, CardRole::Id)},
            ItemLine{kItemPrice, CardItemField(item, CardRole::Price)}, ItemLine{kItemSales, CardItemField(item, CardRole::Sales)}};
}

}  // namespace

std::span<const CardWindowInfo> CardCarouselWindows() { return kWindows; }

std::shared_ptr<const GeneratorProfile> CardCarouselProfile(const CardWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    std::vector<std::string> fields;
    for (int n = 1; n <= card::kDataFields; ++n) fields.push_back(NumberedField(n));

    GeneratorMode mode = StandardMode(kClearSecondOutput, card::kSettingsLoadTimer);
    mode.templateCombo = card::kCountCombo;
    for (int n = card::kMinItems; n <= card::kMaxItems; ++n) {
        mode.templateBoxes.push_back(CardTemplateBox(n));
        mode.templateResources[CardTemplateBox(n)] = CardTemplateResource(window.edition, n);
    }
    mode.stepsByTemplate = CardLiteralMaps();
    mode.saveStem = T("五图卡盘轮播软件数据");
    mode.saveFields = fields;
    mode.clearFields = fields;
    mode.clearDeletesImagePickFile = false;
    p->modes = {mode};

    // Items 1..10: the polling timers "时钟1".."时钟10", then "时钟11".
    for (int k = 1; k <= card::kMaxItems; ++k)
        p->picks.push_back(PickButton{CardPickButton(k), PickKind::Item, CardPickTimer(k), "", RecordLines(k)});
    p->doubleClickFields = fields;
    p->selectAllFields = fields;
    for (int k = 1; k <= card::kColors; ++k) p->colors.push_back(ColorPair{CardColorPicker(k), CardColorField(k)});
    CountRows pages{card::kCountCombo, card::kMinItems, {}, card::kItemPages};
    pages.appliedWhenCreated = true;
    p->countRows = {std::move(pages)};
    p->tutorialPath = T("/thread-33-1-2.html");
    p->generateStopsTimers = false;
    return p;
}

GeneratorFamily CardCarouselFamily() {
    return AssembleFamily(
        "card_carousel", kCardCarouselForm, kWindows,
        [](const CardWindowInfo& w) { return FamilyWindow{w.id, [=] { return CardCarouselProfile(w); }, WindowOverlay(w), ""}; }, {},
        card::samples::kAllPictures);
}

}  // namespace vornel::card

namespace vornel {
void RegisterCardCarouselWindows() { RegisterFamily(card::CardCarouselFamily()); }
}  // namespace vornel
