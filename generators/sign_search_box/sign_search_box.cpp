// The sign search box on the generator engine, with the mock and its drag as the window's own.
// Each step runs over the whole text, so later digit and colour literals also hit what earlier
// steps put in: with the defaults the border colour "#ff0044" comes out as "#ff0056" (the top
// step turns its "44" into the top), and an input width of 140 with a button width of 50 gives
// 150 (the button step hits the "40" inside it). Generate stops no timer; Clear touches no timer
// and deletes no file. The element's place lives only in the element and its captions: it is
// neither saved nor loaded.
#include "generators/sign_search_box/sign_search_box.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/generator_window.h"
#include "engine/standard_form.h"
#include "generators/sign_search_box/sample_table.h"
#include "platform/net/sample_pictures.h"

namespace vornel {
namespace sign_search {
namespace {

const char* const kTemplateFiles[] = {
    "templates/sign_search_box/pro.html",
    "templates/sign_search_box/tmall.html",
};
constexpr const char* kTemplateBox = "编辑框13";
constexpr const char* kLoadTimer = "时钟2";
constexpr const char* kLoadButton = "按钮6";
constexpr const char* kSignField = "编辑框1";
constexpr const char* kInputWidthField = "编辑框3";
constexpr const char* kButtonWidthField = "编辑框4";
constexpr const char* kHeightField = "编辑框5";
constexpr const char* kFontField = "编辑框6";
constexpr const char* kWordField = "编辑框7";
constexpr const char* kBorderField = "编辑框10";
constexpr const char* kHook = "sign_search_box";
constexpr int kSignWidths[] = {950, 990};  // professional, Tmall

// The colour pickers and what each recolours of the mock besides its field.
struct MockColour {
    const char* picker;
    const char* control;
    const char* property;
};
constexpr MockColour kMockColours[] = {{"颜色选择器1", kMockInput, "BackColor"},
                                       {"颜色选择器2", kMockInput, "TextColor"},
                                       {"颜色选择器3", kOutline, "LineColor"},
                                       {"颜色选择器4", kMockButton, "BackColor"},
                                       {"颜色选择器5", kMockButton, "TextColor"}};

class SignSearchBoxWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    void BindFamily() override {
        Add(kSignField, ui::Ev::Changed, [this] { Ctl(kSignBox).SetPicture(FetchPicturePlain(Field(kSignField))); });
        Add(kInputWidthField, ui::Ev::Changed, [this] { SizeWidths(false); });
        Add(kButtonWidthField, ui::Ev::Changed, [this] { SizeWidths(true); });
        Add(kHeightField, ui::Ev::Changed, [this] {
            const int h = K(kHeightField);
            Ctl(kMockInput).SetHeight(h);
            Ctl(kMockButton).SetHeight(h);
            Ctl(kOutline).SetHeight(Ctl(kMockButton).Height() + 4);
            Ctl(kElement).SetHeight(Ctl(kOutline).Height());
        });
        Add(kFontField, ui::Ev::Changed, [this] { Ctl(kMockInput).Set("FontSize", K(kFontField)); });
        Add(kWordField, ui::Ev::Changed, [this] { Ctl(kMockInput).SetText(T(" ") + Field(kWordField)); });
        Add(kBorderField, ui::Ev::Changed, [this] {
            if (Field(kBorderField).empty()) Ctl(kOutline).Set("LineColor", 0);
        });
        for (const MockColour& c : kMockColours)
            Add(c.picker, ui::Ev::Changed,
                [this, c] { Ctl(c.control).Set(c.property, static_cast<std::int64_t>(Ctl(c.picker).Color())); });
        // A press hands the element to the window system's move, which returns on release.
        Add(kElement, ui::Ev::LeftButtonDown, [this] {
            Timer(kSyncTimer).SetPeriod(kSyncPeriod);
            const ui::ControlRef element = ui::GetEventSource();
            element.BringToFront();
            element.StartInteractiveMove(2);
        });
        Add(kSyncTimer, ui::Ev::Tick, [this] { SyncPlace(); });
        Add(kLoadButton, ui::Ev::Clicked, [this] { Timer(kSyncTimer).SetPeriod(0); });
        Add(kLoadTimer, ui::Ev::Tick, [this] { Timer(kSyncTimer).SetPeriod(0); });
    }

    void Start() override {
        if (const Bytes* sign = FindSamplePicture(FormSign(edition()))) Ctl(kSignBox).SetPicture(*sign);
        Timer(kSyncTimer).SetPeriod(kSyncPeriod);
    }

private:
    int K(const char* field) const { return static_cast<int>(TextToInt(Field(field))); }

    void SizeWidths(bool buttonWidth) {
        const int k3 = K(kInputWidthField), k4 = K(kButtonWidthField);
        Ctl(kMockInput).SetWidth(k3);
        Ctl(kMockButton).SetLeft(k3 + 2);
        Ctl(kOutline).SetWidth(k3 + k4 + 4);
        if (buttonWidth) Ctl(kMockButton).SetWidth(k4);
        Ctl(kElement).SetWidth(Ctl(kOutline).Width());
    }

    // The element's width, height, left and top into the captions; the outline to its place.
    void SyncPlace() {
        const ui::ControlRef e = Ctl(kElement);
        Ctl("宽度").SetText(ValueToText(e.Width()));
        Ctl("高度").SetText(ValueToText(e.Height()));
        Ctl("左").SetText(ValueToText(e.Left()));
        Ctl("顶").SetText(ValueToText(e.Top()));
        Ctl(kOutline).SetLeft(static_cast<int>(TextToNumber(Ctl("左").Text())));
        Ctl(kOutline).SetTop(static_cast<int>(TextToNumber(Ctl("顶").Text())));
    }
};

constexpr const char* kSaveNames[] = {"淘宝店招搜索框", "天猫店招搜索框"};

int Index(StoreEdition edition) { return edition == StoreEdition::Tmall ? 1 : 0; }

std::shared_ptr<const GeneratorProfile> Profile(StoreEdition edition) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = edition;
    const std::vector<std::string> fields = NumberedFields(1, 12);
    GeneratorMode mode = StandardMode(kPreviewSecondOutput, kLoadTimer);
    mode.templateBox = kTemplateBox;
    mode.templateResources[kTemplateBox] = TemplateResource(edition);
    mode.steps = Steps(edition);
    mode.saveName = T(kSaveNames[Index(edition)]);
    mode.saveFields = fields;
    mode.clearFields = fields;
    mode.loadTextBox = "编辑框15";
    mode.loadCountBox = "编辑框16";
    mode.clearDeletesImagePickFile = false;
    p->modes = {mode};
    p->doubleClickFields = fields;
    p->selectAllFields = fields;
    for (int n = 1; n <= 5; ++n) p->colors.push_back(ColorPair{"颜色选择器" + std::to_string(n), NumberedField(n + 7)});
    p->tutorialPath = T("/thread-240-1-1.html");
    p->generateStopsTimers = false;
    p->keptTimers = {kLoadTimer};
    return p;
}

FormOverlay Overlay(StoreEdition edition) {
    FormOverlay overlay;
    overlay.patches.push_back({kSignField, "text", FormSign(edition).ToUtf8()});
    overlay.patches.push_back({"编辑框2", "text", samples::kShop});
    if (edition == StoreEdition::Tmall) {
        const int wider = kSignWidths[1] - kSignWidths[0];
        overlay.patches.push_back({kSignBox, "width", kSignWidths[1]});
        overlay.patches.push_back({"", "width", 964 + wider});
        overlay.patches.push_back({"分组框3", "width", 948 + wider});
    }
    return overlay;
}

}  // namespace

std::string TemplateResource(StoreEdition edition) {
    return ListedTemplate(kTemplateFiles, std::string("templates/sign_search_box/") + EditionWord(edition) + ".html");
}

Text Template(StoreEdition edition) { return EmbeddedTemplate(TemplateResource(edition)); }

Text TemplateSign() { return T(samples::kTemplateSign.address); }
Text FormSign(StoreEdition edition) {
    return T(edition == StoreEdition::Tmall ? samples::kTmallSign.address : samples::kProSign.address);
}
Text SampleShop() { return T(samples::kShop); }

LiteralMap Steps(StoreEdition edition) {
    const bool tmall = edition == StoreEdition::Tmall;
    return LiteralMap{
        FieldStep{TemplateSign(), T("编辑框1")},
        FieldStep{T(tmall ? "120" : "155"), T("编辑框3")},
        FieldStep{T("40"), T("编辑框4")},
        FieldStep{T("30"), T("编辑框5")},
        FieldStep{T("12"), T("编辑框6")},
        FieldStep{T("上新"), T("编辑框7")},
        FieldStep{T("#ffffff"), T("编辑框8")},
        FieldStep{T("#4f4f4f"), T("编辑框9")},
        FieldStep{T("#ff0044"), T("编辑框10")},
        FieldStep{T("#ff0000"), T("编辑框11")},
        FieldStep{T(tmall ? "#000000" : "#按钮文字色"), T("编辑框12")},
        FieldStep{T("44"), T("顶")},
        FieldStep{T("647"), T("左")},
        FieldStep{T("店铺链接"), T("编辑框2")},
    };
}

GeneratorFamily Family() {
    static constexpr EditionNames kWindows{kProWindow, kTmallWindow};
    GeneratorFamily family = AssembleFamily(
        "sign_search_box", kForm, EditionsOf(kWindows),
        [](StoreEdition e) {
            return FamilyWindow{kWindows.Of(e), [=] { return Profile(e); }, Overlay(e), kHook};
        },
        {{kHook, [](std::shared_ptr<const GeneratorProfile> profile) {
              return std::make_unique<SignSearchBoxWindow>(std::move(profile));
          }}});
    family.samplePictures = samples::kAllPictures;
    return family;
}

}  // namespace sign_search

void RegisterSignSearchBoxWindows() { RegisterFamily(sign_search::Family()); }

}  // namespace vornel
