// Form HomeVideoPoster: the viewport "图片框_外面" (1102 × 400) holding the poster
// "图片框_里面", which holds the browser box "超文本浏览框1" and the eight grips; the element
// "透明标签1" lies over the viewport as a child of the window; "横向滚动条1", "纵向滚动条1".
// Fields: module width "编辑框1", height "编辑框2", gap "组合框3" with "编辑框3", link mode
// "组合框4", edition "组合框2", autoplay "组合框1", picture "编辑框4", link "编辑框5", video
// "编辑框6"; the templates "编辑框7" (professional), "编辑框8" (Tmall), "编辑框9" (basic).
// Buttons: "按钮1" generate, "按钮5" clear, "按钮2" tutorial, "按钮4" video centre; the two
// "读取" ("按钮13", "按钮14") have no action. Timers: "时钟1" the gap timer (1 ms), "时钟2"
// the element's geometry captions, "时钟3" the browser box.
#include "generators/placement_posters/home_video.h"

#include <string>
#include <utility>

#include "engine/addresses.h"
#include "engine/generator_window.h"
#include "engine/notices.h"
#include "engine/option_maps.h"
#include "engine/poster_viewport.h"
#include "engine/standard_form.h"
#include "generators/placement_posters/placement_editor.h"
#include "generators/placement_posters/sample_table.h"

namespace vornel::placement {
namespace {

constexpr const char* kWidthField = "编辑框1";
constexpr const char* kHeightField = "编辑框2";
constexpr const char* kCustomGapField = "编辑框3";
constexpr const char* kPictureField = "编辑框4";
constexpr const char* kLinkField = "编辑框5";
constexpr const char* kVideoField = "编辑框6";
constexpr const char* kEditionCombo = "组合框2";
constexpr const char* kAutoplayCombo = "组合框1";
constexpr const char* kGapCombo = "组合框3";
constexpr const char* kLinkCombo = "组合框4";
constexpr const char* kElement = "透明标签1";
constexpr const char* kVideoBox = "超文本浏览框1";
constexpr const char* kGapTimer = "时钟1";
constexpr const char* kGeometryTimer = "时钟2";
constexpr const char* kVideoBoxTimer = "时钟3";
constexpr int kSyncPeriod = 100;
constexpr const char* kGenerateButton = "按钮1";
constexpr const char* kVideoCentreButton = "按钮4";
const GeometryCaptions kCaptions{"宽度", "高度", "左边", "顶边"};

const PosterViewport kViewport{"图片框_外面", "图片框_里面", "", "横向滚动条1", "纵向滚动条1", kWidthField, kHeightField};

constexpr const char* kTemplateBoxes[] = {"编辑框7", "编辑框8", "编辑框9"};
constexpr const char* kTemplateFiles[] = {
    "templates/placement_posters/home_video_pro.html",
    "templates/placement_posters/home_video_basic.html",
};
const char* TemplateFileOf(int item) { return item == 2 ? kTemplateFiles[1] : kTemplateFiles[0]; }

class HomeVideoWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    void BindFamily() override {
        // The probe of "编辑框4" writes the measured size; the poster and its maxima follow.
        for (const char* size : {kWidthField, kHeightField})
            Add(size, ui::Ev::Changed, [this] { SizePosterFromFields(window(), kViewport); });
        Add(kVideoField, ui::Ev::Changed, [this] { Ctl(kVideoBox).SetText(Field(kVideoField)); });
        Add(kElement, ui::Ev::LeftButtonDown, [this] { editor().SelectAndMove(ui::GetEventSource()); });
        Add(kPressGrip, ui::Ev::LeftButtonDown, [this] { editor().GripResize(ui::GetEventSource()); });
        // A key that nudges is used up (false swallows it).
        Add("", ui::Ev::KeyDown, [this](const ui::Event& e) { return !editor().Nudge(e.key, e.state); });
        Add("", ui::Ev::LeftButtonDown, [this] { editor().HideGrips(); });
        Add(kViewport.poster, ui::Ev::LeftButtonDown, [this] {
            Ctl(kViewport.poster).SetFocus();
            editor().HideGrips();
        });
        Add(kViewport.horizontal, ui::Ev::PositionChanged,
            [this] { ScrollPoster(window(), kViewport, true, Ctl(kViewport.horizontal).Position()); });
        Add(kViewport.vertical, ui::Ev::PositionChanged,
            [this] { ScrollPoster(window(), kViewport, false, Ctl(kViewport.vertical).Position()); });
        Add(kGeometryTimer, ui::Ev::Tick, [this] { editor().SyncGeometry(kElement, kCaptions); });
        Add(kVideoBoxTimer, ui::Ev::Tick, [this] { FollowElement(); });
        Add(kVideoCentreButton, ui::Ev::Clicked,
            [this] { OpenSettingAddress(window(), "VideoCentreAddress", T("#/manage/video")); });
        Add(kGenerateButton, ui::Ev::Clicked, [this] { Generate(); });
    }

    void Start() override {
        editor().Attach();
        Ctl(kVideoBox).SetText(Field(kVideoField));
        Ctl(kEditionCombo).SetCurrentItem(0);
        Ctl(kAutoplayCombo).SetCurrentItem(0);
        Timer(kGeometryTimer).SetPeriod(kSyncPeriod);
        Timer(kVideoBoxTimer).SetPeriod(kSyncPeriod);
        // The poster: the opening write of "编辑框4" has started its fetch; the form's size
        // stands until the fetch answers.
        SizePosterFromFields(window(), kViewport);
    }

private:
    PlacementEditor& editor() {
        if (!editor_) editor_ = std::make_unique<PlacementEditor>(window());
        return *editor_;
    }

    // The browser box on the element's rectangle, read from the captions as numbers.
    void FollowElement() {
        const auto n = [this](const char* caption) { return PosterNumber(Ctl(caption).Text()); };
        Ctl(kVideoBox).Move(n(kCaptions.left.c_str()), n(kCaptions.top.c_str()), n(kCaptions.width.c_str()),
                            n(kCaptions.height.c_str()));
    }

    // The code goes to the clipboard, then the notice; no holder is written.
    void Generate() {
        const Text code = CodeOf(profile().modes.front());
        if (ui::SetClipboardText(code)) {
            ui::LoadWindow(kGeneratedNotice, true);
        } else {
            ui::ShowMessageBox(T("代码已生成，但未能复制到剪贴板（剪贴板可能正被其他程序占用），请再点一次“生成并复制”"),
                               ui::kMbOk, T("提示"));
        }
    }

    std::unique_ptr<PlacementEditor> editor_;
};

}  // namespace

Text HomeVideoTemplate(int item) { return EmbeddedTemplate(TemplateFileOf(item)); }

LiteralMap HomeVideoLiteralMap() {
    const OnePassStep fill{{
        FieldStep{T("1920"), T(kWidthField)},
        FieldStep{T("550"), T(kHeightField)},
        FieldStep{T(samples::kVideoPosterTemplate.address), T(kPictureField)},
        FieldStep{T(samples::kVideoTemplate), T(kVideoField)},
        FieldStep{T(samples::kHomePage), T(kLinkField)},
        FieldStep{T("147"), T(kCaptions.top)},
        FieldStep{T("715"), T(kCaptions.left)},
        FieldStep{T("498"), T(kCaptions.width)},
        FieldStep{T("310"), T(kCaptions.height)},
    }};
    const OptionMap autoplay{T("自动播放："), {T("否"), T("是")}, {std::nullopt, T("p/1")}, 0};
    return {fill,
            GapStep{T(kGapCombo), T(kHeightField), T(kCustomGapField), T("top:-0px"), T("top:-0px")},
            OptionStep{T(kLinkCombo), LinkTargetRule(), LinkTargetTarget()},
            OptionStep{T(kAutoplayCombo), autoplay, OptionTarget::Placeholder(T("p/2"))}};
}

std::shared_ptr<const GeneratorProfile> HomeVideoProfile() {
    auto p = std::make_shared<GeneratorProfile>();
    GeneratorMode mode;
    mode.tutorialButton = "按钮2";
    mode.clearButton = "按钮5";
    mode.templateCombo = kEditionCombo;
    for (int item = 0; item < 3; ++item) {
        mode.templateBoxes.push_back(kTemplateBoxes[item]);
        mode.templateResources[kTemplateBoxes[item]] = TemplateFileOf(item);
    }
    mode.steps = HomeVideoLiteralMap();
    mode.clearFields = {kWidthField, kHeightField, kPictureField, kLinkField, kVideoField};
    mode.clearDeletesImagePickFile = false;
    p->modes = {mode};
    p->doubleClickFields = mode.clearFields;
    p->selectAllFields = mode.clearFields;
    p->gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, ""}};
    p->probes = {ImageSizeProbe{kPictureField, kWidthField, kHeightField, kViewport.poster, true}};
    p->generateStopsTimers = false;
    p->createdWrites = {CreatedWrite{kPictureField, T(samples::kVideoPoster.address), "home_video.picture"}};
    p->tutorialPath = T("/thread-232-1-1.html");
    return p;
}

GeneratorFamily HomeVideoFamily() {
    GeneratorFamily family;
    family.name = "placement_posters/home_video";
    family.form = "HomeVideoPoster";
    family.windows = {FamilyWindow{kHomeVideoWindow, [=] { return HomeVideoProfile(); }, {}, "home_video"}};
    family.hooks = {{"home_video", [](std::shared_ptr<const GeneratorProfile> profile) {
                         return std::make_unique<HomeVideoWindow>(std::move(profile));
                     }}};
    return family;
}

}  // namespace vornel::placement
