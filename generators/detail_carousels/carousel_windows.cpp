// The six windows on the generator engine: everything they do is the engine's, from the
// profiles.
//   Detail carousel: opening writes the sample background picture 1 into "编辑框9" again,
//   whose probe fills the module size and the picture box; the form opens on "2张" with rows
//   3..6 hidden, and "组合框5" shows rows 1..n afterwards. Twenty picks (14 pictures, 6 links),
//   "时钟22" loads the settings.
//   Custom-code carousel: opening copies the sample code of slide 1 into "编辑框8", whose
//   CodeImageProbe cuts the picture address into "编辑框14" and measures it; the form opens
//   on "6张" with every row shown. Two arrow picks, the right one starting at 1000 ms;
//   "时钟16" loads the settings.
#include "generators/detail_carousels/detail_carousels.h"
#include "engine/standard_form.h"
#include "generators/detail_carousels/sample_table.h"

namespace vornel::carousel {
namespace {

const CarouselWindowInfo kDetailWindows[] = {
    {"DetailCarouselPro", StoreEdition::Pro},
    {"DetailCarouselTmall", StoreEdition::Tmall},
    {"DetailCarouselBasic", StoreEdition::Basic},
};
const CarouselWindowInfo kCodeWindows[] = {
    {"CustomCodeCarouselPro", StoreEdition::Pro},
    {"CustomCodeCarouselTmall", StoreEdition::Tmall},
    {"CustomCodeCarouselBasic", StoreEdition::Basic},
};

constexpr int kTmallDetailWindowHeight = 678;
constexpr int kOtherEditionsInterval = 3;  // "4秒"

// Generate, Preview, Tutorial, Save, Load and Clear of a carousel with templates for 2..6.
GeneratorMode CarouselMode(StoreEdition edition, bool detailCarousel, const char* loadTimer) {
    GeneratorMode mode = StandardMode(kPreviewSecondOutput, loadTimer);
    mode.templateCombo = carousel::kCountCombo;
    for (int n = kMinSlides; n <= kMaxSlides; ++n) {
        const std::string box = carousel::TemplateBox(n);
        mode.templateBoxes.push_back(box);
        mode.templateResources[box] =
            detailCarousel ? DetailTemplateResource(edition, n) : CodeTemplateResource(edition, n);
        mode.stepsByTemplate.push_back(detailCarousel ? DetailLiteralMap(n) : CodeLiteralMap(n));
    }
    mode.clearDeletesImagePickFile = true;
    return mode;
}

FormOverlay DetailOverlay(const CarouselWindowInfo& window) {
    FormOverlay overlay;
    overlay.patches.push_back({detail::kLeftArrowField, "text", DetailLeftArrow().ToUtf8()});
    overlay.patches.push_back({detail::kRightArrowField, "text", DetailRightArrow().ToUtf8()});
    for (int k = 1; k <= 2; ++k) {
        overlay.patches.push_back({DetailBackField(k), "text", DetailBackPicture(k).ToUtf8()});
        overlay.patches.push_back({DetailTopField(k), "text", DetailTopPicture(k).ToUtf8()});
    }
    for (int k = 1; k <= kMaxSlides; ++k)
        overlay.patches.push_back({DetailLinkField(k), "text", CarouselShopAddress().ToUtf8()});
    if (window.edition != StoreEdition::Pro)
        overlay.patches.push_back({detail::kIntervalCombo, "current", kOtherEditionsInterval});
    if (window.edition == StoreEdition::Tmall) overlay.patches.push_back({"", "height", kTmallDetailWindowHeight});
    return overlay;
}

FormOverlay CodeOverlay() {
    FormOverlay overlay;
    overlay.patches.push_back({code::kLeftArrowField, "text", CodeLeftArrow().ToUtf8()});
    overlay.patches.push_back({code::kRightArrowField, "text", CodeRightArrow().ToUtf8()});
    overlay.patches.push_back({code::kSampleBox, "text", CodeSample(1).ToUtf8()});
    for (int k = 2; k <= kMaxSlides; ++k) overlay.patches.push_back({CodeField(k), "text", CodeSample(k).ToUtf8()});
    return overlay;
}

void AddImagePick(GeneratorProfile& p, const std::string& button, const std::string& timer, const std::string& field,
                  int startPeriod = kArmedPeriod) {
    p.picks.push_back(PickButton{button, PickKind::Image, timer, field, {}, startPeriod});
}

}  // namespace

std::span<const CarouselWindowInfo> DetailCarouselWindows() { return kDetailWindows; }
std::span<const CarouselWindowInfo> CodeCarouselWindows() { return kCodeWindows; }

std::shared_ptr<const GeneratorProfile> DetailCarouselProfile(const CarouselWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    GeneratorMode mode = CarouselMode(window.edition, true, detail::kSettingsLoadTimer);
    mode.saveStem = T("细节全屏轮播软件数据");
    mode.saveFields = {carousel::kWidthField, carousel::kHeightField, detail::kLeftArrowField,
                       detail::kRightArrowField, detail::kDotColorField, detail::kHoverColorField};
    for (int k = 1; k <= kMaxSlides; ++k) {
        mode.saveFields.push_back(DetailBackField(k));
        mode.saveFields.push_back(DetailTopField(k));
        mode.saveFields.push_back(DetailLinkField(k));
    }
    // The 25 fields: width, height, the custom gap, then "编辑框5".."编辑框26".
    mode.clearFields = {carousel::kWidthField, carousel::kHeightField, carousel::kCustomGapField};
    for (int n = 5; n <= 26; ++n) mode.clearFields.push_back("编辑框" + std::to_string(n));
    p->modes = {mode};

    // The polling timers "时钟2".."时钟21" in number order: the arrows, then per slide the
    // background, the top picture and the link.
    AddImagePick(*p, carousel::kLeftArrowButton, carousel::kLeftArrowTimer, detail::kLeftArrowField);
    AddImagePick(*p, carousel::kRightArrowButton, carousel::kRightArrowTimer, detail::kRightArrowField);
    for (int k = 1; k <= kMaxSlides; ++k) {
        AddImagePick(*p, DetailBackButton(k), DetailBackTimer(k), DetailBackField(k));
        AddImagePick(*p, DetailTopButton(k), DetailTopTimer(k), DetailTopField(k));
        p->picks.push_back(PickButton{DetailLinkButton(k), PickKind::Item, DetailLinkTimer(k), "",
                                      {ItemLine{kItemLink, DetailLinkField(k)}}});
    }

    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    p->colors = {ColorPair{"颜色选择器1", detail::kDotColorField}, ColorPair{"颜色选择器2", detail::kHoverColorField}};
    p->gaps = {StandardGap()};
    p->probes = {StandardSizeProbe(DetailBackField(1))};
    p->createdWrites = {CreatedWrite{DetailBackField(1), DetailBackPicture(1), kDetailOpeningSample}};
    CountRows rows{carousel::kCountCombo, kMinSlides, {}};
    for (int k = 1; k <= kMaxSlides; ++k) {
        std::vector<std::string> row = DetailRowLabels(k);
        for (const std::string& c : {DetailBackField(k), DetailTopField(k), DetailLinkField(k), DetailBackButton(k),
                                     DetailTopButton(k), DetailLinkButton(k)})
            row.push_back(c);
        rows.rows.push_back(std::move(row));
    }
    p->countRows = {std::move(rows)};
    p->tutorialPath = T("/thread-51-1-1.html");
    return p;
}

std::shared_ptr<const GeneratorProfile> CodeCarouselProfile(const CarouselWindowInfo& window) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = window.edition;

    GeneratorMode mode = CarouselMode(window.edition, false, code::kSettingsLoadTimer);
    // The link rule also retargets the links of the seller's own code; the templates have none.
    mode.inputLiterals = {LinkTargetTarget().fragment};
    mode.saveStem = T("自定义轮播软件数据");
    // The arrows interleave: left picture, width, right picture, height.
    mode.saveFields = {carousel::kWidthField,   carousel::kHeightField,      code::kLeftArrowField,
                       code::kArrowWidthField, code::kRightArrowField,     code::kArrowHeightField};
    for (int k = 1; k <= kMaxSlides; ++k) mode.saveFields.push_back(CodeField(k));
    for (int n = 1; n <= 13; ++n) mode.clearFields.push_back("编辑框" + std::to_string(n));
    p->modes = {mode};

    AddImagePick(*p, carousel::kLeftArrowButton, carousel::kLeftArrowTimer, code::kLeftArrowField);
    // The right arrow's first read comes a second after its press, not 300 ms.
    AddImagePick(*p, carousel::kRightArrowButton, carousel::kRightArrowTimer, code::kRightArrowField, kPollingPeriod);

    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    p->gaps = {StandardGap()};
    p->codeProbes = {CodeImageProbe{CodeField(1), code::kAddressBox, carousel::kWidthField, carousel::kHeightField,
                                    carousel::kPictureBox}};
    p->createdWrites = {CreatedWrite{CodeField(1), CodeSample(1), kCodeOpeningSample}};
    CountRows rows{carousel::kCountCombo, kMinSlides, {}};
    for (int k = 1; k <= kMaxSlides; ++k) rows.rows.push_back({CodeLabel(k), CodeField(k)});
    p->countRows = {std::move(rows)};
    p->tutorialPath = T("/thread-53-1-1.html");
    return p;
}

GeneratorFamily DetailCarouselFamily() {
    return AssembleFamily("detail_carousels/detail", detail::kForm, kDetailWindows, [](const CarouselWindowInfo& w) {
        return FamilyWindow{w.id, [=] { return DetailCarouselProfile(w); }, DetailOverlay(w), ""};
    }, {}, carousel::samples::kAllPictures);
}

GeneratorFamily CodeCarouselFamily() {
    return AssembleFamily("detail_carousels/code", code::kForm, kCodeWindows, [](const CarouselWindowInfo& w) {
        return FamilyWindow{w.id, [=] { return CodeCarouselProfile(w); }, CodeOverlay(), ""};
    }, {}, carousel::samples::kAllPictures);
}

}  // namespace vornel::carousel

namespace vornel {
void RegisterDetailCarouselWindows() {
    RegisterFamily(carousel::DetailCarouselFamily());
    RegisterFamily(carousel::CodeCarouselFamily());
}
}  // namespace vornel
