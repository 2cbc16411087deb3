// Form CountdownPoster: the viewport "图片框_外面" (1102 × 400) holding the poster
// "图片框_里面", which holds the unit labels "透明标签15", "透明标签17", "透明标签18",
// "透明标签19"; the grips are children of the window; "横向滚动条1", "纵向滚动条1".
// Fields: module width "编辑框1", height "编辑框2", gap "组合框2" with "编辑框3", font size
// "编辑框6", full screen "组合框5", font "组合框4", colour "颜色选择器1" with "编辑框25",
// picture "编辑框4", link "编辑框5" (unread, as "链接方式：" "组合框1"), end date "日期框1" with
// the time fields "高度5", "高度6", "高度7" and their spinners "调节器1" to "调节器3", unit set
// "组合框6"; hidden: the end time "编辑框7", the sixteen geometry captions, the templates
// "编辑框8" to "编辑框11" and the wrapper "编辑框12". Buttons: "按钮3" align, "按钮2" tutorial,
// "按钮5" clear, "按钮1" generate; the two "读取" ("按钮13", "按钮14") have no action.
// Timers: "时钟1" the gap timer (1 ms), "时钟2" the unit visibility, "时钟3" to "时钟6" the
// units' geometry captions.
#include "generators/placement_posters/countdown.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/generator_window.h"
#include "engine/option_maps.h"
#include "engine/poster_viewport.h"
#include "engine/standard_form.h"
#include "generators/placement_posters/placement_editor.h"
#include "generators/placement_posters/sample_table.h"
#include "platform/sys/sys.h"
#include "platform/text/date_text.h"

namespace vornel::placement {

const std::array<CountdownUnit, 4> kCountdownUnits = {{
    {"透明标签15", "时钟3", "宽度", "高度", "左边", "顶边", "48", "51", "66", "240"},
    {"透明标签17", "时钟4", "宽度1", "高度1", "左边1", "顶边1", "39", "46", "126", "211"},
    {"透明标签18", "时钟5", "宽度2", "高度2", "左边2", "顶边2", "27", "33", "701", "863"},
    {"透明标签19", "时钟6", "宽度3", "高度3", "左边3", "顶边3", "15", "67", "左边", "520"},
}};

namespace {

constexpr const char* kWidthField = "编辑框1";
constexpr const char* kHeightField = "编辑框2";
constexpr const char* kCustomGapField = "编辑框3";
constexpr const char* kPictureField = "编辑框4";
constexpr const char* kFontSizeField = "编辑框6";
constexpr const char* kEndField = "编辑框7";
constexpr const char* kColourField = "编辑框25";
constexpr const char* kColourPicker = "颜色选择器1";
constexpr const char* kDateBox = "日期框1";
constexpr const char* kGapCombo = "组合框2";
constexpr const char* kFontCombo = "组合框4";
constexpr const char* kFullScreenCombo = "组合框5";
constexpr const char* kUnitCombo = "组合框6";
constexpr const char* kWrapperBox = "编辑框12";
constexpr const char* kGapTimer = "时钟1";
constexpr const char* kVisibilityTimer = "时钟2";
constexpr const char* kAlignButton = "按钮3";
constexpr int kSyncPeriod = 100;
constexpr const char* kTimeFields[] = {"高度5", "高度6", "高度7"};
constexpr const char* kSpinners[] = {"调节器1", "调节器2", "调节器3"};
constexpr const char* kTemplateBoxes[] = {"编辑框8", "编辑框9", "编辑框10", "编辑框11"};

const PosterViewport kViewport{"图片框_外面", "图片框_里面", "", "横向滚动条1", "纵向滚动条1", kWidthField, kHeightField};

constexpr const char* kTemplateFiles[] = {
    "templates/placement_posters/countdown_pro_1.html",       "templates/placement_posters/countdown_pro_2.html",
    "templates/placement_posters/countdown_pro_3.html",       "templates/placement_posters/countdown_pro_4.html",
    "templates/placement_posters/countdown_pro_wrapper.html", "templates/placement_posters/countdown_basic_1.html",
    "templates/placement_posters/countdown_basic_2.html",     "templates/placement_posters/countdown_basic_3.html",
    "templates/placement_posters/countdown_basic_4.html",     "templates/placement_posters/countdown_basic_wrapper.html",
};

std::string TemplateResource(StoreEdition edition, int units) {
    const std::string rest = units == 0 ? "_wrapper.html" : "_" + std::to_string(units) + ".html";
    const std::string word = edition == StoreEdition::Basic ? "basic" : "pro";
    return ListedTemplate(kTemplateFiles, "templates/placement_posters/countdown_" + word + rest);
}

class CountdownWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    void BindFamily() override {
        for (const char* size : {kWidthField, kHeightField})
            Add(size, ui::Ev::Changed, [this] { SizePosterFromFields(window(), kViewport); });
        for (const CountdownUnit& u : kCountdownUnits) {
            Add(u.label, ui::Ev::LeftButtonDown, [this] { editor().SelectAndMove(ui::GetEventSource()); });
            const GeometryCaptions captions{u.width, u.height, u.left, u.top};
            const std::string label = u.label;
            Add(u.timer, ui::Ev::Tick, [this, label, captions] { editor().SyncGeometry(label, captions); });
        }
        Add(kPressGrip, ui::Ev::LeftButtonDown, [this] { editor().GripResize(ui::GetEventSource()); });
        // The basic and Tmall windows get the professional window's key and press handlers.
        // A key that nudges is used up (false swallows it).
        Add("", ui::Ev::KeyDown, [this](const ui::Event& e) { return !editor().Nudge(e.key, e.state); });
        Add("", ui::Ev::LeftButtonDown, [this] { editor().HideGrips(); });
        Add(kViewport.poster, ui::Ev::LeftButtonDown, [this] { editor().HideGrips(); });
        Add(kViewport.horizontal, ui::Ev::PositionChanged, [this] {
            ScrollPoster(window(), kViewport, true, Ctl(kViewport.horizontal).Position());
            editor().HideGrips();
        });
        Add(kViewport.vertical, ui::Ev::PositionChanged, [this] {
            ScrollPoster(window(), kViewport, false, Ctl(kViewport.vertical).Position());
            editor().HideGrips();
        });
        Add(kVisibilityTimer, ui::Ev::Tick, [this] { ShowUnits(); });
        Add(kAlignButton, ui::Ev::Clicked, [this] { Align(); });
        Add(kFontSizeField, ui::Ev::Changed, [this] { SetFontSize(); });
        Add(kColourPicker, ui::Ev::Changed, [this] {
            const std::int64_t colour = Ctl(kColourPicker).Color();
            for (const CountdownUnit& u : kCountdownUnits) Ctl(u.label).Set("TextColor", colour);
        });
        Add(kDateBox, ui::Ev::Changed, [this] { SetField(kEndField, EndText()); });
        for (int i = 0; i < 3; ++i)
            Add(kSpinners[i], ui::Ev::Pressed, [this, i](const ui::Event& e) {
                Text message;
                const Text next = CountdownSpinStep(Field(kTimeFields[i]), static_cast<int>(e.arg1), i == 0, &message);
                if (!message.empty()) ui::ShowMessageBox(window(), message, ui::kMbOk, T("温馨提示"));
                SetField(kTimeFields[i], next);
            });
    }

    void Start() override {
        editor().Attach();
        for (const char* combo : {kUnitCombo, kFontCombo, kFullScreenCombo}) Ctl(combo).SetCurrentItem(0);
        Timer(kVisibilityTimer).SetPeriod(kSyncPeriod);
        for (const CountdownUnit& u : kCountdownUnits) Timer(u.timer).SetPeriod(kSyncPeriod);
        // The date box shows today.
        DateTime today = GetCurrentDateTime();
        today.hour = today.minute = today.second = 0;
        Ctl(kDateBox).Set("Date", DateTimeToText(today));
        SizePosterFromFields(window(), kViewport);
        // The wrapper, which no unit set chooses: Generate takes it from its box.
        SetField(kWrapperBox, CountdownTemplate(edition(), 0));
    }

    // The end time from the date box and the time fields as they stand now.
    bool BeforeGenerate(const GeneratorMode&) override {
        SetField(kEndField, EndText());
        return true;
    }

    Text BuildCode(const GeneratorMode& mode) override {
        const Text countdown = CodeOf(mode);
        if (Ctl(kFullScreenCombo).CurrentItem() != 1) return countdown;
        return CountdownWrapped(Field(kWrapperBox), countdown, Form());
    }

private:
    PlacementEditor& editor() {
        if (!editor_) editor_ = std::make_unique<PlacementEditor>(window());
        return *editor_;
    }

    Text EndText() const {
        return CountdownEndText(Ctl(kDateBox).Get("Date").AsText(), Field(kTimeFields[0]), Field(kTimeFields[1]),
                                Field(kTimeFields[2]));
    }

    // Units 1 to k + 1 shown, the others hidden; no current item writes nothing.
    void ShowUnits() {
        const int k = Ctl(kUnitCombo).CurrentItem();
        if (k < 0 || k > 3) return;
        for (int i = 0; i < 4; ++i) Ctl(kCountdownUnits[i].label).SetVisible(i <= k);
    }

    // The shown units after the first take its top; then the grips hide.
    void Align() {
        const int k = Ctl(kUnitCombo).CurrentItem();
        const int top = Ctl(kCountdownUnits[0].label).Top();
        for (int i = 1; i <= k && i < 4; ++i) Ctl(kCountdownUnits[i].label).SetTop(top);
        editor().HideGrips();
    }

    // Every label gets the size as its font and becomes square: the font size it reports + 20.
    // The number is read as the preview reads its numbers (kept within ±kPosterLimit), so a
    // typed size of any length never overflows the label's side.
    void SetFontSize() {
        const int n = PosterNumber(Field(kFontSizeField));
        for (const CountdownUnit& u : kCountdownUnits) Ctl(u.label).Set("FontSize", n);
        for (const CountdownUnit& u : kCountdownUnits) {
            const int side = static_cast<int>(Ctl(u.label).Get("FontSize").AsInt()) + 20;
            Ctl(u.label).Move(ui::ControlRef::kKeep, ui::ControlRef::kKeep, side, side);
        }
    }

    std::unique_ptr<PlacementEditor> editor_;
};

}  // namespace

std::string CountdownWindowId(StoreEdition edition) {
    constexpr EditionNames kWindows{"CountdownPosterPro", "CountdownPosterTmall", "CountdownPosterBasic"};
    const char* id = kWindows.Of(edition);
    return id ? id : "";
}

Text CountdownTemplate(StoreEdition edition, int units) { return EmbeddedTemplate(TemplateResource(edition, units)); }

LiteralMap CountdownLiteralMap(int item) {
    std::vector<SubstitutionStep> steps = {FieldStep{T("海报宽"), T(kWidthField)},
                                           FieldStep{T("海报高"), T(kHeightField)}};
    const FieldStep picture{T(samples::kCountdownTemplate.address), T(kPictureField)};
    const FieldStep fontSize{T("字体大小"), T(kFontSizeField)};
    const FieldStep end{T("2016-12-31 00:00:00"), T(kEndField)};
    const FieldStep colour{T("字体颜色"), T(kColourField)};
    const auto units = [&steps](int count) {
        for (int i = 0; i < count; ++i) {
            const CountdownUnit& u = kCountdownUnits[i];
            steps.push_back(FieldStep{T(u.sampleWidth), T(u.width)});
            steps.push_back(FieldStep{T(u.sampleHeight), T(u.height)});
            steps.push_back(FieldStep{T(u.sampleLeft), T(u.left)});
            steps.push_back(FieldStep{T(u.sampleTop), T(u.top)});
        }
    };
    if (item == 0) {
        steps.insert(steps.end(), {picture, fontSize, end, colour});
        units(1);
    } else {
        steps.insert(steps.end(), {end, picture, fontSize});
        units(item + 1);
        steps.push_back(colour);
    }
    const OptionMap font{T("字体样式："), {T("微软雅黑"), T("宋体")}, {std::nullopt, T("宋体")}, 0};
    return {OnePassStep{steps}, OptionStep{T(kFontCombo), font, OptionTarget::Placeholder(T("微软雅黑"))}};
}

Text CountdownWrapped(const Text& wrapper, const Text& countdown, const FormValues& form) {
    const std::optional<GapValues> gap = GapRuleValues(form.currentItem(T(kGapCombo)), form.field(T(kHeightField)),
                                                       form.field(T(kCustomGapField)), T("top:-0px"));
    const Text outer = gap ? gap->height : T("消除缝隙");
    const Text offset = gap ? gap->offset : T("top:-0px");
    const LiteralMap fill = {OnePassStep{{FixedStep{T("源码"), countdown}, FieldStep{T("1920"), T(kWidthField)},
                                          FieldStep{T("550"), T(kHeightField)}, FixedStep{T("消除缝隙"), outer},
                                          FixedStep{T("top:-0px"), offset}}}};
    return ApplyLiteralMap(wrapper, fill, form);
}

Text CountdownEndText(const Text& date, const Text& hour, const Text& minute, const Text& second) {
    return LunarDateText(date, "%y-%m-%d") + T(" ") + hour + T(":") + minute + T(":") + second;
}

Text CountdownSpinStep(const Text& field, int direction, bool hour, Text* message) {
    const double bound = hour ? 24 : 60;
    double value = TextToNumber(field) + (direction < 0 ? -1 : 1);
    Text text = ValueToText(value);
    if (value > bound) {
        if (hour && message) *message = T("时间最大不能大于24小于1");
        text = ValueToText(bound);
        value = bound;
    }
    if (value < 0) {
        if (hour && message) *message = T("时间最大不能大于24小于0");
        text = T("0");
        value = 0;
    }
    if (value < 10) text = T("0") + text;
    return text;
}

std::shared_ptr<const GeneratorProfile> CountdownProfile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    GeneratorMode mode;
    mode.generateButton = "按钮1";
    mode.tutorialButton = "按钮2";
    mode.clearButton = "按钮5";
    mode.templateCombo = kUnitCombo;
    for (int item = 0; item < 4; ++item) {
        mode.templateBoxes.push_back(kTemplateBoxes[item]);
        mode.templateResources[kTemplateBoxes[item]] = TemplateResource(edition, item + 1);
        mode.stepsByTemplate.push_back(CountdownLiteralMap(item));
    }
    mode.clearFields = {kWidthField, kHeightField, kCustomGapField, kPictureField, "编辑框5"};
    mode.clearDeletesImagePickFile = false;
    p->modes = {mode};
    p->doubleClickFields = {kWidthField, kHeightField, kCustomGapField, kPictureField, "编辑框5",
                            kTimeFields[0], kTimeFields[1], kTimeFields[2]};
    p->selectAllFields = p->doubleClickFields;
    p->colors = {ColorPair{kColourPicker, kColourField}};
    p->gaps = {GapOption{kGapTimer, kGapCombo, kCustomGapField, ""}};
    p->probes = {ImageSizeProbe{kPictureField, kWidthField, kHeightField, kViewport.poster, true}};
    p->generateStopsTimers = false;
    p->createdWrites = {CreatedWrite{kPictureField, T(samples::kCountdownPoster.address), "countdown.picture"}};
    p->tutorialPath = T("/thread-231-1-1.html");
    return p;
}

GeneratorFamily CountdownFamily() {
    return AssembleFamily(
        "placement_posters/countdown", "CountdownPoster", kStoreEditions,
        [](StoreEdition e) {
            FormOverlay overlay;
            const int height = e == StoreEdition::Basic ? 581 : e == StoreEdition::Tmall ? 578 : 580;
            overlay.patches = {{"", "height", height}};
            return FamilyWindow{CountdownWindowId(e), [=] { return CountdownProfile(e); }, overlay, "countdown"};
        },
        {{"countdown", [](std::shared_ptr<const GeneratorProfile> profile) {
              return std::make_unique<CountdownWindow>(std::move(profile));
          }}});
}

}  // namespace vornel::placement
