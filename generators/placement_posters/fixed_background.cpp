// Form FixedBackgroundPoster: the viewport "图片框_外面" (1102 × 400) holding the poster
// "图片框_里面", which holds the layer "浮动图片"; "横向滚动条1" and "纵向滚动条1" scroll it.
// Fields: module width "编辑框1" and height "编辑框2", gap "组合框2" with "编辑框3", picture
// address "编辑框4" (its "读取" "按钮13" has no action), content "编辑框5", layer width
// "编辑框6", height "编辑框7", left "编辑框8", top "编辑框9"; hidden: the layer picture's
// address "编辑框10" and the template "编辑框11". Buttons: "按钮1" generate, "按钮5" clear,
// "按钮2" tutorial, "按钮3" the hotspot tool. "时钟1" the gap timer (1000 ms).
#include "generators/placement_posters/fixed_background.h"

#include <string>
#include <utility>

#include "engine/generator_window.h"
#include "engine/option_maps.h"
#include "engine/poster_viewport.h"
#include "engine/standard_form.h"
#include "generators/placement_posters/countdown.h"
#include "generators/placement_posters/home_video.h"
#include "generators/placement_posters/sample_table.h"

namespace vornel::placement {
namespace {

constexpr const char* kWidthField = "编辑框1";
constexpr const char* kHeightField = "编辑框2";
constexpr const char* kCustomGapField = "编辑框3";
constexpr const char* kPictureField = "编辑框4";
constexpr const char* kContentField = "编辑框5";
constexpr const char* kLayerWidthField = "编辑框6";
constexpr const char* kLayerHeightField = "编辑框7";
constexpr const char* kLayerLeftField = "编辑框8";
constexpr const char* kLayerTopField = "编辑框9";
constexpr const char* kLayerPictureBox = "编辑框10";
constexpr const char* kTemplateBox = "编辑框11";
constexpr const char* kGapCombo = "组合框2";
constexpr const char* kGapTimer = "时钟1";
constexpr int kGapTimerPeriod = 1000;
constexpr const char* kHotspotButton = "按钮3";
constexpr const char* kHotspotTool = "HotspotTool";

const PosterViewport kViewport{"图片框_外面", "图片框_里面", "浮动图片", "横向滚动条1", "纵向滚动条1", kWidthField, kHeightField};

constexpr const char* kTemplateFiles[] = {
    "templates/placement_posters/fixed_background_pro.html",
    "templates/placement_posters/fixed_background_basic.html",
};

std::string N(const char* stem, int n) { return stem + std::to_string(n); }

class FixedBackgroundWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    void BindFamily() override {
        for (const char* size : {kWidthField, kHeightField})
            Add(size, ui::Ev::Changed, [this] { SizePosterFromFields(window(), kViewport); });
        // The engine's probe shows the new picture; the poster keeps the module's size.
        Add(kPictureField, ui::Ev::Changed, [this] {
            SizePosterFromFields(window(), kViewport);
        });
        const std::pair<const char*, LayerEdge> layer[] = {{kLayerWidthField, LayerEdge::Width},
                                                           {kLayerHeightField, LayerEdge::Height},
                                                           {kLayerLeftField, LayerEdge::Left},
                                                           {kLayerTopField, LayerEdge::Top}};
        for (const auto& [field, edge] : layer)
            Add(field, ui::Ev::Changed,
                [this, field, edge] { PlaceLayer(window(), kViewport, edge, PosterNumber(Field(field))); });
        Add(kViewport.horizontal, ui::Ev::PositionChanged,
            [this] { ScrollPoster(window(), kViewport, true, Ctl(kViewport.horizontal).Position()); });
        Add(kViewport.vertical, ui::Ev::PositionChanged,
            [this] { ScrollPoster(window(), kViewport, false, Ctl(kViewport.vertical).Position()); });
        Add(kHotspotButton, ui::Ev::Clicked, [] { ui::LoadWindow(kHotspotTool, false); });
    }

    void Start() override {
        Timer(kGapTimer).SetPeriod(kGapTimerPeriod);
        // The poster picture (the opening write of "编辑框4" has started its fetch), then the
        // numbers, each sizing or placing the preview.
        const FixedBackgroundSamples& s = FixedBackgroundSample();
        SetField(kWidthField, ValueToText(s.moduleWidth));
        SetField(kHeightField, ValueToText(s.moduleHeight));
        SetField(kLayerWidthField, ValueToText(s.layerWidth));
        SetField(kLayerHeightField, ValueToText(s.layerHeight));
        SetField(kLayerLeftField, ValueToText(s.layerLeft));
        SetField(kLayerTopField, ValueToText(s.layerTop));
        // The default content's picture, shown without measuring and without writing its
        // address box: the content is not written, so its change does not run.
        StartImageSizeProbe(window(), probes(), ImageSizeProbe{kLayerPictureBox, "", "", kViewport.layer, true},
                            FloatingPictureAddress(Field(kContentField)));
    }
};

}  // namespace

const FixedBackgroundSamples& FixedBackgroundSample() {
    static const FixedBackgroundSamples samples = [] {
        FixedBackgroundSamples s;
        s.background = T(samples::kBackground.address);
        s.moduleWidth = samples::kBackground.width;
        s.moduleHeight = samples::kBackground.height;
        s.floating = T(samples::kFloating.address);
        s.layerWidth = samples::kFloating.width;
        s.layerHeight = samples::kFloating.height;
        s.layerLeft = samples::kFloatingLeft;
        s.layerTop = samples::kFloatingTop;
        s.shop = T(samples::kAreaLink);
        return s;
    }();
    return samples;
}

Text DefaultFloatingContent() {
    const FixedBackgroundSamples& s = FixedBackgroundSample();
    return T("<img src=\"") + s.floating + T("\" width=\"") + ValueToText(s.layerWidth) + T("\" height=\"") +
           ValueToText(s.layerHeight) + T("\" usemap=\"#tsmk18468\" border=\"0\">\r\n<map name=\"tsmk18468\">\r\n") +
           T("  <area style=\"outline:none;\" shape=\"rect\" coords=\"496,247,829,779\" href=\"") + s.shop +
           T("\" target=\"_blank\" alt=\"商品1\">\r\n</map>");
}

Text FloatingPictureAddress(const Text& content) {
    return ReplaceText(ExtractBetween(content, T("<img src=#引号"), T("#引号 width")), T(" "), Text());
}

// The professional and basic windows; no Tmall one.
constexpr EditionNames kFixedBackgroundWindows{"FixedBackgroundPosterPro", nullptr, "FixedBackgroundPosterBasic"};

std::string FixedBackgroundWindowId(StoreEdition edition) {
    const char* id = kFixedBackgroundWindows.Of(edition);
    return id ? id : "";
}

std::string FixedBackgroundTemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles,
                          EditionTemplateName("templates/placement_posters/fixed_background_", edition, ".html"));
}

Text FixedBackgroundTemplate(StoreEdition edition) {
    return EmbeddedTemplate(FixedBackgroundTemplateResource(edition));
}

LiteralMap FixedBackgroundLiteralMap() {
    const OnePassStep fill{{
        FieldStep{T("1920"), T(kWidthField)},
        FieldStep{T("3400"), T(kHeightField)},
        FieldStep{FixedBackgroundSample().background, T(kPictureField)},
        FieldStep{T("1100"), T(kLayerWidthField)},
        FieldStep{T("2920"), T(kLayerHeightField)},
        FieldStep{T("492"), T(kLayerLeftField)},
        FieldStep{T("184"), T(kLayerTopField)},
        FieldStep{T("浮动层内容"), T(kContentField)},
    }};
    return {fill, GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:-0px"), T("top:-0px")}};
}

std::shared_ptr<const GeneratorProfile> FixedBackgroundProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode mode;
    mode.generateButton = "按钮1";
    mode.tutorialButton = "按钮2";
    mode.clearButton = "按钮5";
    mode.templateBox = kTemplateBox;
    mode.templateResources = {{kTemplateBox, FixedBackgroundTemplateResource(edition)}};
    mode.steps = FixedBackgroundLiteralMap();
    for (int n = 1; n <= 9; ++n) mode.clearFields.push_back(N("编辑框", n));
    mode.clearDeletesImagePickFile = false;
    p->modes = {mode};
    p->doubleClickFields = {kWidthField,      kHeightField,      kPictureField,   kContentField,
                            kLayerWidthField, kLayerHeightField, kLayerLeftField, kLayerTopField};
    p->selectAllFields = mode.clearFields;
    p->gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, ""}};
    p->probes = {ImageSizeProbe{kPictureField, "", "", kViewport.poster, true}};
    p->codeProbes = {CodeImageProbe{kContentField, kLayerPictureBox, kLayerWidthField, kLayerHeightField,
                                    kViewport.layer, FloatingPictureAddress, true}};
    p->generateStopsTimers = false;
    p->createdWrites = {CreatedWrite{kPictureField, FixedBackgroundSample().background, "fixed_background.picture"}};
    p->tutorialPath = T("/thread-238-1-1.html");
    return p;
}

GeneratorFamily FixedBackgroundFamily() {
    FormOverlay overlay;
    overlay.patches = {{kContentField, "text", DefaultFloatingContent().ToUtf8()}};
    return AssembleFamily(
        "placement_posters/fixed_background", "FixedBackgroundPoster", EditionsOf(kFixedBackgroundWindows),
        [overlay](StoreEdition e) {
            return FamilyWindow{FixedBackgroundWindowId(e), [=] { return FixedBackgroundProfile(e); }, overlay, "fixed_background"};
        },
        {{"fixed_background", [](std::shared_ptr<const GeneratorProfile> profile) {
              return std::make_unique<FixedBackgroundWindow>(std::move(profile));
          }}});
}

}  // namespace vornel::placement

namespace vornel {

void RegisterPlacementPosterWindows() {
    using namespace placement;
    GeneratorFamily family = FixedBackgroundFamily();
    // The two pictures a new window shows, at the sizes it starts with.
    family.samplePictures = samples::kAllPictures;
    RegisterFamily(family);
    GeneratorFamily video = HomeVideoFamily();
    video.samplePictures = samples::kAllPictures;
    RegisterFamily(video);
    GeneratorFamily countdown = CountdownFamily();
    countdown.samplePictures = samples::kAllPictures;
    RegisterFamily(countdown);
}

}  // namespace vornel
