// The big-thumbnail poster carousel's package: samples, templates, LiteralMap, profiles.
#include "generators/thumb_carousels/big_thumbnail/big_thumbnail.h"

#include <nlohmann/json.hpp>

#include "platform/ui/resources.h"
#include "engine/standard_form.h"
#include "generators/thumb_carousels/big_thumbnail/sample_table.h"

namespace vornel::bigthumb {
namespace {

const BigThumbnailWindowInfo kWindows[] = {
    {"BigThumbnailCarouselPro", StoreEdition::Pro},
    {"BigThumbnailCarouselTmall", StoreEdition::Tmall},
    {"BigThumbnailCarouselBasic", StoreEdition::Basic},
};

constexpr const char* kOpeningSample = "big_thumbnail.opening";
constexpr int kTmallHeight = 572;

// "播放方式：": "自动" keeps the template's autoplay, "手动" turns it off.
OptionMap PlayModeMap() {
    OptionMap map;
    map.label = T("播放方式：");
    map.items = {T("自动"), T("手动")};
    map.words = {std::nullopt, T("false")};
    return map;
}

FormOverlay WindowOverlay(const BigThumbnailWindowInfo& window) {
    FormOverlay overlay;
    // Poster 1 stays empty: opening writes it, which starts its probe.
    for (int k = 2; k <= bigthumb::kRows; ++k)
        overlay.patches.push_back({BigThumbnailPosterField(k), "text", BigThumbnailPosterSamples()[k - 1].ToUtf8()});
    for (int k = 1; k <= bigthumb::kRows; ++k) {
        overlay.patches.push_back(
            {BigThumbnailThumbnailField(k), "text", BigThumbnailThumbnailSamples()[k - 1].ToUtf8()});
        overlay.patches.push_back({BigThumbnailLinkField(k), "text", BigThumbnailShopSample().ToUtf8()});
    }
    if (window.edition == StoreEdition::Tmall) overlay.patches.push_back({"", "height", kTmallHeight});
    return overlay;
}

}  // namespace

std::string BigThumbnailPosterField(int row) { return NumberedField(6 + 2 * row); }
std::string BigThumbnailThumbnailField(int row) { return NumberedField(4 + row); }
std::string BigThumbnailLinkField(int row) { return NumberedField(7 + 2 * row); }

std::span<const BigThumbnailWindowInfo> BigThumbnailWindows() { return kWindows; }

const std::vector<Text>& BigThumbnailPosterSamples() {
    static const std::vector<Text> posters = SampleAddresses(bigthumb::samples::kPosters);
    return posters;
}

const std::vector<Text>& BigThumbnailThumbnailSamples() {
    static const std::vector<Text> thumbnails = SampleAddresses(bigthumb::samples::kThumbnails);
    return thumbnails;
}

Text BigThumbnailShopSample() { return T(bigthumb::samples::kShop); }

std::string BigThumbnailTemplateResource(StoreEdition edition) {
    switch (edition) {
        case StoreEdition::Tmall: return "templates/big_thumbnail/tmall.html";
        case StoreEdition::Basic: return "templates/big_thumbnail/basic.html";
        case StoreEdition::Pro: break;
    }
    return "templates/big_thumbnail/pro.html";
}

Text BigThumbnailTemplate(StoreEdition edition) { return EmbeddedTemplate(BigThumbnailTemplateResource(edition)); }

Text BigThumbnailStageOffset(StoreEdition edition) {
    switch (edition) {
        case StoreEdition::Tmall: return T("left:-465px");
        case StoreEdition::Basic: return T("left:-685px");
        case StoreEdition::Pro: break;
    }
    return T("left:-485px");
}

LiteralMap BigThumbnailLiteralMap() {
    LiteralMap steps;
    steps.push_back(FieldStep{T("1920"), T(kWidthField)});
    steps.push_back(FieldStep{T("620"), T(kHeightField)});
    for (int k = 1; k <= kRows; ++k)
        steps.push_back(FieldStep{BigThumbnailPosterSamples()[k - 1], T(BigThumbnailPosterField(k))});
    for (int k = 1; k <= kRows; ++k)
        steps.push_back(FieldStep{BigThumbnailThumbnailSamples()[k - 1], T(BigThumbnailThumbnailField(k))});
    // The border literal first: a border of "#000000" then takes the hover colour too.
    steps.push_back(FieldStep{T("#ffffff"), T(kBorderColorField)});
    steps.push_back(FieldStep{T("#000000"), T(kHoverColorField)});
    for (int k = 1; k <= kRows; ++k)
        steps.push_back(FieldStep{T("tplj") + ValueToText(k), T(BigThumbnailLinkField(k))});
    steps.push_back(OptionStep{T(kLinkTargetCombo), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T(kPlayModeCombo), PlayModeMap(), OptionTarget::Fragment(T("'autoplay':true"), T("true"))});
    steps.push_back(OptionStep{T(kEffectCombo), EffectMap(EffectOrder::HorizontalFirst),
                               OptionTarget::Placeholder(T("scrollx"))});
    steps.push_back(OptionStep{T(kIntervalCombo), IntervalMap(3), OptionTarget::Fragment(T("'interval':4"), T("4"))});
    steps.push_back(OptionStep{T(kSpeedCombo), SpeedMap(1.0, 1.5, 0.5, T("动画效果：")),
                               OptionTarget::Fragment(T("'duration':1"), T("1"))});
    steps.push_back(OptionStep{T(kEasingCombo), EasingMap(9, true), OptionTarget::Placeholder(T("backIn"))});
    steps.push_back(GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:-0px"), T("top:-0px")});
    return steps;
}

std::shared_ptr<const GeneratorProfile> BigThumbnailProfile(const BigThumbnailWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kSettingsLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = BigThumbnailTemplateResource(window.edition);
    mode.steps = BigThumbnailLiteralMap();
    mode.saveStem = T("大缩略图软件数据");
    mode.saveFields = {kWidthField, kHeightField, kBorderColorField, kHoverColorField};
    for (int k = 1; k <= kRows; ++k) {
        mode.saveFields.push_back(BigThumbnailPosterField(k));
        mode.saveFields.push_back(BigThumbnailThumbnailField(k));
        mode.saveFields.push_back(BigThumbnailLinkField(k));
    }
    // Size, posters, thumbnails, links; the colours stay.
    mode.clearFields = {kWidthField, kHeightField};
    for (auto field : {BigThumbnailPosterField, BigThumbnailThumbnailField, BigThumbnailLinkField})
        for (int k = 1; k <= kRows; ++k) mode.clearFields.push_back(field(k));
    mode.clearDeletesImagePickFile = true;
    p->modes = {mode};

    // Row by row, poster, thumbnail, link: "按钮4", "按钮8".."按钮15" with "时钟2".."时钟10".
    const char* const posterButtons[] = {"按钮4", "按钮10", "按钮13"};
    for (int k = 1; k <= kRows; ++k) {
        const int timer = 3 * k - 1;
        p->picks.push_back(PickButton{posterButtons[k - 1], PickKind::Image, Numbered("时钟", timer),
                                      BigThumbnailPosterField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 5 + 3 * k), PickKind::Image, Numbered("时钟", timer + 1),
                                      BigThumbnailThumbnailField(k), {}});
        p->picks.push_back(PickButton{Numbered("按钮", 6 + 3 * k), PickKind::Item, Numbered("时钟", timer + 2), "",
                                      {ItemLine{kItemLink, BigThumbnailLinkField(k)}}});
    }
    for (int n = 1; n <= 13; ++n) p->doubleClickFields.push_back(NumberedField(n));
    p->doubleClickFields.push_back(kBorderColorField);
    p->selectAllFields = p->doubleClickFields;
    p->colors = {ColorPair{"颜色选择器1", kBorderColorField}, ColorPair{"颜色选择器2", kHoverColorField}};
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(BigThumbnailPosterField(1))};
    p->createdWrites = {CreatedWrite{BigThumbnailPosterField(1), BigThumbnailPosterSamples().front(), kOpeningSample}};
    p->tutorialPath = T("/thread-38-1-2.html");
    p->generateStopsTimers = true;
    return p;
}

GeneratorFamily BigThumbnailFamily() {
    return AssembleFamily("thumb_carousels/big_thumbnail", kBigThumbnailForm, kWindows,
                          [](const BigThumbnailWindowInfo& w) {
                              return FamilyWindow{w.id, [=] { return BigThumbnailProfile(w); }, WindowOverlay(w), ""};
                          },
                          {}, bigthumb::samples::kAllPictures);
}

void SetBigThumbnailOpeningPosterForTests(std::optional<Text> address) {
    SetSampleForTests(kOpeningSample, std::move(address));
}

}  // namespace vornel::bigthumb

namespace vornel {
void RegisterBigThumbnailWindows() { RegisterFamily(bigthumb::BigThumbnailFamily()); }
}  // namespace vornel
