// Shared pieces of the engine's tests: a data folder and a driver per test, the engine's
// windows registered, and a test generator window (forms/EngineTestWindow.json) laid out like
// the full-screen module generator: two modes on the tabs "单张全屏" and "源码全屏".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/generator_window.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::test {

inline constexpr const char* kSampleAddress = "https://img.example.com/sample.jpg";

// The test window's profile: the reference layout, with the edition and a few switches.
struct TestProfileOptions {
    StoreEdition edition = StoreEdition::Pro;
    bool generateStopsTimers = true;
    bool probe = false;            // an ImageSizeProbe from "编辑框4" into "编辑框1"/"编辑框2"
    bool templateByCombo = false;  // mode 1 takes "编辑框30"/"编辑框31" by "组合框9"
    int imagePickStart = kArmedPeriod;  // the period "按钮13" starts "时钟5" with
    bool codeProbe = false;  // a CodeImageProbe from "编辑框11" via "编辑框18" into "编辑框8"/"编辑框9"/"图片框2"
    bool yieldingProbe = false;  // an ImageSizeProbe from "编辑框5" into "编辑框8"/"编辑框9" that yields to later writes
};

inline std::shared_ptr<const GeneratorProfile> MakeTestProfile(const TestProfileOptions& o = {}) {
    auto p = std::make_shared<GeneratorProfile>();
    p->edition = o.edition;
    p->generateStopsTimers = o.generateStopsTimers;

    GeneratorMode single;
    single.generateButton = "按钮1";
    single.previewButton = "按钮2";
    single.tutorialButton = "按钮3";
    single.templateBox = "编辑框6";
    single.steps = {
        FieldStep{T("1920"), T("编辑框1")},
        FieldStep{T("550"), T("编辑框2")},
        FieldStep{T(kSampleAddress), T("编辑框4")},
        FieldStep{T("打开方式地址"), T("编辑框5")},
        OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()},
        GapStep{T("组合框2"), T("编辑框2"), T("编辑框3")},
    };
    if (o.templateByCombo) {
        single.templateCombo = "组合框9";
        single.templateBoxes = {"编辑框30", "编辑框31"};
        single.stepsByTemplate = {{FieldStep{T("1920"), T("编辑框1")}, FieldStep{T("打开方式地址"), T("编辑框5")}},
                                  {FieldStep{T("550"), T("编辑框2")}}};
    }
    single.saveButton = "按钮9";
    single.loadButton = "按钮10";
    single.clearButton = "按钮7";
    single.saveStem = T("单张全屏软件数据");
    single.saveFields = {"编辑框1", "编辑框2", "编辑框4", "编辑框5"};
    single.loadTimer = "时钟2";
    single.loadTextBox = "编辑框14";
    single.loadCountBox = "编辑框15";
    single.clearFields = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5"};

    GeneratorMode source;
    source.generateButton = "按钮6";
    source.previewButton = "按钮5";
    source.tutorialButton = "按钮4";
    source.templateBox = "编辑框7";
    source.steps = {
        FieldStep{T("1920"), T("编辑框8")},
        FieldStep{T("550"), T("编辑框9")},
        FieldStep{T("源码"), T("编辑框11")},
        GapStep{T("组合框3"), T("编辑框9"), T("编辑框10")},
    };
    source.saveButton = "按钮12";
    source.loadButton = "按钮11";
    source.clearButton = "按钮8";
    source.saveStem = T("源码全屏软件数据");
    source.saveFields = {"编辑框8", "编辑框9", "编辑框11"};
    source.loadTimer = "时钟3";
    source.loadTextBox = "编辑框17";
    source.loadCountBox = "编辑框16";
    source.clearFields = {"编辑框8", "编辑框9", "编辑框10", "编辑框11"};
    p->modes = {single, source};

    p->picks = {
        PickButton{"按钮13", PickKind::Image, "时钟5", "编辑框4", {}, o.imagePickStart},
        PickButton{"按钮14", PickKind::Item, "时钟6", "", {ItemLine{2, "编辑框5"}}},
    };
    p->doubleClickFields = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框8", "编辑框9", "编辑框11"};
    p->selectAllFields = p->doubleClickFields;
    p->selectAllFields.push_back("编辑框3");
    p->selectAllFields.push_back("编辑框10");
    p->colors = {ColorPair{"颜色选择器1", "编辑框20"}};
    p->gaps = {GapOption{"时钟1", "组合框2", "编辑框3", "气球提示框1"},
               GapOption{"时钟4", "组合框3", "编辑框10", "气球提示框2"}};
    if (o.probe) p->probes = {ImageSizeProbe{"编辑框4", "编辑框1", "编辑框2", "图片框1", false}};
    if (o.yieldingProbe) p->probes.push_back(ImageSizeProbe{"编辑框5", "编辑框8", "编辑框9", "", false, true});
    if (o.codeProbe) p->codeProbes = {CodeImageProbe{"编辑框11", "编辑框18", "编辑框8", "编辑框9", "图片框2"}};
    p->tutorialPath = T("/thread-33-1-2.html");
    return p;
}

// A family with hooks: its Start sets the gap timers to 1000 ms, as the full-screen module
// generator does, and it counts the writes of "编辑框4" and its generations.
class TestGeneratorWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;
    static inline int imageWrites = 0;
    static inline int generated = 0;
    static inline bool refuseGenerate = false;

protected:
    void BindFamily() override {
        Add("编辑框4", ui::Ev::Changed, [] { ++imageWrites; });
    }
    void Start() override {
        Ctl("时钟1").SetPeriod(1000);
        Ctl("时钟4").SetPeriod(1000);
    }
    bool BeforeGenerate(const GeneratorMode&) override { return !refuseGenerate; }
    void AfterGenerate(const GeneratorMode&, const Text&) override { ++generated; }
};

inline void RegisterTestGenerator(const std::string& id, const TestProfileOptions& o = {}) {
    auto profile = MakeTestProfile(o);
    ui::RegisterWindow(id, "EngineTestWindow", [profile] { return std::make_unique<TestGeneratorWindow>(profile); });
}

// One test's world: its own data folder, a headless driver, the engine's windows and the
// test generators of the three editions.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        RegisterEngineWindows();
        RegisterTestGenerator("TestPro", {StoreEdition::Pro});
        RegisterTestGenerator("TestBasic", {StoreEdition::Basic});
        RegisterTestGenerator("TestTmall", {StoreEdition::Tmall});
        TestGeneratorWindow::imageWrites = 0;
        TestGeneratorWindow::generated = 0;
        TestGeneratorWindow::refuseGenerate = false;
    }
    ~EngineTest() override { SetClockForTests({}); }

    static bool Write(const Text& path, const Text& text) { return WriteFileBytes(path, text.bytes()); }
    static bool Write(const Text& path, const char* utf8) { return Write(path, T(utf8)); }
    // Shows the second tab page, so that the controls of mode "源码全屏" take input.
    static void ShowSourceMode(const ui::WindowRef& w) { w["选择夹1"].SetCurrentPage(1); }
    std::vector<std::string> ModalLoads() { return d.backend().modalLoads(); }

    TempDataDir dir;
    headless::Driver d;
};

}  // namespace vornel::test
