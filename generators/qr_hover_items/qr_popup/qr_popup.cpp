// The QR pop-up item list on the generator engine: everything the three windows do is the
// engine's, from the profile. Generate first turns every "&w=140&h=140&" of the QR picture
// field into "&w=100&h=100&" (letter case ignored) and writes it back, then applies the steps,
// each over the whole text (a title background typed as "#ffffff" ends as the title colour).
#include "generators/qr_hover_items/qr_popup/qr_popup.h"

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/qr_hover_items/qr_popup/sample_table.h"

namespace vornel {
namespace qr_popup {
namespace {

const char* const kTemplateFiles[] = {
    "templates/qr_hover_items/qr_popup/basic.html",
    "templates/qr_hover_items/qr_popup/pro.html",
    "templates/qr_hover_items/qr_popup/tmall.html",
};

constexpr EditionWindows kWindows{kProWindow, kTmallWindow, kBasicWindow};

// The colour literals of "编辑框4".."编辑框11", the template's own colours.
const char* const kColors[] = {"#cc0000", "#ffffff", "#d7d7d7", "#fafafa", "#5c5c5c", "#c70000", "#888888", "#cc9977"};

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    const std::vector<std::string> fields = NumberedFields(1, kDataFields);

    GeneratorMode mode = StandardMode(kClearSecondOutput, kSettingsLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = TemplateResource(edition);
    mode.steps = Steps();
    mode.fieldRewrites = {FieldRewrite{kQrField, T("&w=140&h=140&"), T("&w=100&h=100&")}};
    mode.saveStem = T("弹出二维码软件数据");
    mode.saveFields = fields;
    mode.clearFields = fields;
    p->modes = {mode};

    for (int k = 1; k <= kItems; ++k) p->picks.push_back(StandardItemPick(k));
    p->doubleClickFields = fields;
    p->selectAllFields = fields;
    for (int n = 1; n <= 8; ++n) p->colors.push_back(ColorPair{"颜色选择器" + std::to_string(n), NumberedField(n + 3)});
    p->tutorialPath = T("/thread-49-1-1.html");
    return p;
}

// The form's own sample items and QR picture, other than the template's.
FormOverlay Overlay() {
    FormOverlay overlay;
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

const std::vector<ItemSample>& TemplateSamples() {
    static const std::vector<ItemSample> table = [] {
        std::vector<ItemSample> out;
        for (int k = 0; k < kItems; ++k) {
            const std::string id = samples::kTemplateIds[k];
            out.push_back(ItemSample{T(samples::kTemplateTitles[k]), T(samples::kTemplatePictures[k].address),
                                     T(samples::kItemPage + id), T(id),
                                     T(samples::kTemplateQrStart + id + samples::kTemplateQrEnd)});
        }
        return out;
    }();
    return table;
}

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles, std::string("templates/qr_hover_items/qr_popup/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

LiteralMap Steps() {
    LiteralMap steps;
    steps.push_back(FieldStep{T("精品特价家具"), T("编辑框1")});
    steps.push_back(FieldStep{T("一口价￥"), T("编辑框2")});
    // Every item shows the one QR picture of the field (rewritten when Generate starts).
    for (const ItemSample& s : TemplateSamples()) steps.push_back(FieldStep{s.qr, T(kQrField)});
    for (int n = 0; n < 8; ++n) steps.push_back(FieldStep{T(kColors[n]), T(NumberedField(n + 4))});
    for (int k = 1; k <= kItems; ++k) {
        const ItemSample& s = TemplateSamples()[k - 1];
        steps.push_back(FieldStep{s.title, T(StandardItemField(k, ItemRole::Title))});
        steps.push_back(FieldStep{s.picture, T(StandardItemField(k, ItemRole::Picture))});
        steps.push_back(FieldStep{s.link, T(StandardItemField(k, ItemRole::Link))});
        // After the links and QR pictures: it meets its ID only in what they inserted.
        steps.push_back(FieldStep{s.id, T(StandardItemField(k, ItemRole::Id))});
        steps.push_back(FieldStep{T("价格") + ValueToText(k), T(StandardItemField(k, ItemRole::Price))});
        steps.push_back(FieldStep{T("销量") + ValueToText(k), T(StandardItemField(k, ItemRole::Last))});
    }
    steps.push_back(OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kOverlayCombo), OverlayMap(), OverlayTarget()});
    return steps;
}

GeneratorFamily Family() {
    GeneratorFamily family = AssembleFamily("qr_hover_items/qr_popup", kForm, kStoreEditions, [](StoreEdition e) {
        return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(), ""};
    });
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace qr_popup

void RegisterQrPopupItemsWindows() { RegisterFamily(qr_popup::Family()); }

}  // namespace vornel
