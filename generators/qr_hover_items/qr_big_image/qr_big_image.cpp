// The large-image QR items on the generator engine: everything the two windows do is the
// engine's, from the profile. Generate first turns every "&w=140&h=140&" of the QR picture field
// into "&w=90&h=90&" (letter case ignored) and writes it back; a pick fills a row's title, link,
// picture, ID and sale price and never its regular price, whose double-click still ends the
// row's pick.
#include "generators/qr_hover_items/qr_big_image/qr_big_image.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/qr_hover_items/qr_big_image/sample_table.h"

namespace vornel {
namespace qr_big_image {
namespace {

const char* const kTemplateFiles[] = {
    "templates/qr_hover_items/qr_big_image/pro.html",
    "templates/qr_hover_items/qr_big_image/tmall.html",
};

constexpr StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall};
constexpr EditionWindows kWindows{kProWindow, kTmallWindow};

// The colour steps: literal and field, in the order applied (the module title's background
// last, after the pop-up title colour).
struct ColorStep {
    const char* literal;
    const char* field;
    const char* picker;
};
const ColorStep kColors[] = {
    {"#ffffff", "编辑框4", "颜色选择器1"},  {"#fafafa", "编辑框5", "颜色选择器2"},  {"#f5f5f5", "编辑框6", "颜色选择器3"},
    {"#e3e3e3", "编辑框7", "颜色选择器4"},  {"#f2f2f2", "编辑框8", "颜色选择器5"},  {"#e10001", "编辑框9", "颜色选择器6"},
    {"#000000", "编辑框10", "颜色选择器7"}, {"#fcfcfc", "编辑框11", "颜色选择器8"}, {"#cc0f34", kTitleColorField, "颜色选择器9"},
};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    const std::vector<std::string> fields = SaveOrder();

    GeneratorMode mode = StandardMode(kClearSecondOutput, kSettingsLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = TemplateResource(edition);
    mode.steps = Steps(edition);
    mode.fieldRewrites = {FieldRewrite{kQrField, T("&w=140&h=140&"), T("&w=90&h=90&")}};
    mode.saveStem = T("二维码大图软件数据");
    mode.saveFields = fields;
    // Clear empties "编辑框1".."编辑框23", then "编辑框25" and "编辑框30".
    mode.clearFields = NumberedFields(1, 23);
    mode.clearFields.push_back(kTitleColorField);
    mode.clearFields.push_back(kQrField);
    p->modes = {mode};

    for (int k = 1; k <= kItems; ++k) p->picks.push_back(StandardItemPick(k, kItemPrice));
    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    for (const ColorStep& c : kColors) p->colors.push_back(ColorPair{c.picker, c.field});
    p->tutorialPath = T("/thread-52-1-1.html");
    return p;
}

// The module's pictures as the template has them; the form's own sample items and QR picture.
FormOverlay Overlay() {
    FormOverlay overlay;
    overlay.patches.push_back({kTitleBarField, "text", samples::kTitleBar.address});
    overlay.patches.push_back({kBuyIconField, "text", samples::kBuyIcon.address});
    for (int k = 1; k <= kItems; ++k) {
        const std::string id = samples::kFormIds[k - 1];
        for (ControlPatch& p : StandardItemSample(k, samples::kFormTitles[k - 1], samples::kFormPictures[k - 1].address,
                                                  samples::kItemPage + id, id))
            overlay.patches.push_back(std::move(p));
    }
    overlay.patches.push_back({kQrField, "text", samples::kFormQr.address});
    return overlay;
}

}  // namespace

const Text& TitleBarSample() {
    static const Text t = T(samples::kTitleBar.address);
    return t;
}

const Text& BuyIconSample() {
    static const Text t = T(samples::kBuyIcon.address);
    return t;
}

std::vector<ItemSample> TemplateSamples(StoreEdition edition) {
    const SamplePicture* pictures =
        edition == StoreEdition::Tmall ? samples::kTemplatePicturesTmall : samples::kTemplatePicturesPro;
    std::vector<ItemSample> out;
    for (int k = 0; k < kItems; ++k) {
        const std::string id = samples::kTemplateIds[k];
        out.push_back(ItemSample{T(samples::kTemplateTitles[k]), T(pictures[k].address), T(samples::kItemPage + id), T(id),
                                 T(samples::kTemplateQrStart + id + samples::kTemplateQrEnd)});
    }
    return out;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          std::string("templates/qr_hover_items/qr_big_image/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

std::vector<std::string> SaveOrder() {
    std::vector<std::string> order = {"编辑框1", kTitleBarField, kBuyIconField, kTitleColorField, kQrField};
    for (const std::string& f : NumberedFields(4, 11)) order.push_back(f);
    for (int k = 1; k <= kItems; ++k)
        for (const std::string& f : StandardItemRowFields(k)) order.push_back(f);
    return order;
}

LiteralMap Steps(StoreEdition edition) {
    LiteralMap steps;
    steps.push_back(FieldStep{T("新品推荐"), T("编辑框1")});
    steps.push_back(FieldStep{TitleBarSample(), T(kTitleBarField)});
    steps.push_back(FieldStep{BuyIconSample(), T(kBuyIconField)});
    const std::vector<ItemSample> samples = TemplateSamples(edition);
    // Both items show the one QR picture of the field (rewritten when Generate starts).
    for (const ItemSample& s : samples) steps.push_back(FieldStep{s.qr, T(kQrField)});
    for (const ColorStep& c : kColors) steps.push_back(FieldStep{T(c.literal), T(c.field)});
    for (int k = 1; k <= kItems; ++k) {
        const ItemSample& s = samples[k - 1];
        steps.push_back(FieldStep{s.title, T(StandardItemField(k, ItemRole::Title))});
        steps.push_back(FieldStep{s.picture, T(StandardItemField(k, ItemRole::Picture))});
        steps.push_back(FieldStep{s.link, T(StandardItemField(k, ItemRole::Link))});
        steps.push_back(FieldStep{s.id, T(StandardItemField(k, ItemRole::Id))});
        steps.push_back(FieldStep{T("售价") + ValueToText(k), T(StandardItemField(k, ItemRole::Price))});
        steps.push_back(FieldStep{T("原价") + ValueToText(k), T(StandardItemField(k, ItemRole::Last))});
    }
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("qr_hover_items/qr_big_image", kForm, kEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace qr_big_image

void RegisterQrBigImageWindows() { RegisterFamily(qr_big_image::Family()); }

}  // namespace vornel
