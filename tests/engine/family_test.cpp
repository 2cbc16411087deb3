// Families as packages: what registration checks and refuses, and what a registered window
// gets from its package (its form overlay, its templates, its hook).
#include <gmock/gmock.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/family.h"
#include "engine_test_support.h"
#include "platform/image/image.h"
#include "platform/net/sample_pictures.h"
#include "platform/ui/resources.h"

namespace vornel::test {
namespace {

// Drives family registration from both ends: a package built by CleanFamily, as it is or with some
// parts changed, goes into CheckFamily or RegisterFamily, and the window is then opened through
// d.Load to see what the package did to it. The window registry, the embedded resources, the
// reported problems, the sample pictures and HookedWindow::made are shared by the tests, so the
// fixture resets some of them and single tests clear or unregister the rest. Profiles are held
// through pointers to const, so a test copies the profile, edits the copy and puts it back into
// the window. Inside a DeferredFamilyRegistration scope the checks wait until a window is loaded
// or CompleteFamilyRegistrations is called.
constexpr const char* kTemplate = "templates/family_test/t.html";
// The expected messages spell this identifier and the family's name out as plain text, so renaming
// either one means changing those strings too.
constexpr const char* kWindowId = "FamilyTestWindow";

// Shows that the window was built by the package's hook: a window made in any other way leaves the
// counter alone.
class HookedWindow : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;
    // Static, because the hook gives the window away and a test has no handle on the HookedWindow
    // itself. The fixture sets it back to 0, so a test reads its own openings.
    static inline int made = 0;

protected:
    // Replaces the inherited Start without calling it, so whatever the base class does there does
    // not happen in this window.
    void Start() override { ++made; }
};

// A clean package of one window on the engine's test form.
GeneratorFamily CleanFamily() {
    // The edits below land on a copy, so another user of the profile that MakeTestProfile returned
    // does not see them.
    auto profile = std::make_shared<GeneratorProfile>(*MakeTestProfile());
    // Depends on the FamilyTest constructor having registered kTemplate; without that,
    // registration would answer that the template is not embedded.
    profile->modes[0].templateResources = {{"编辑框6", kTemplate}};
    // Assigned rather than appended, so the mode has exactly one step. A step that a test appends
    // is therefore number 2 in the messages, and the next one number 3.
    profile->modes[0].steps = {FieldStep{T("1920"), T("编辑框1")}};  // the one literal of the package's template
    GeneratorFamily family;
    family.name = "family_test";
    family.form = "EngineTestWindow";
    // The key has to match the hook name given to the FamilyWindow below. The factory passes the
    // shared profile on to the window, which keeps it for its own use.
    family.hooks["counted"] = [](std::shared_ptr<const GeneratorProfile> p) {
        return std::make_unique<HookedWindow>(std::move(p));
    };
    // Each patch names a control, a property and a value. 按钮1 gets a new left edge and nothing
    // else, which lets a later test show that its top stays at 330.
    FormOverlay overlay;
    overlay.title = T("【Vornel】包测试");
    overlay.patches = {{"编辑框5", "text", "https://shop.example.com/"}, {"按钮1", "left", 123}};
    family.windows.push_back(FamilyWindow{kWindowId, profile, overlay, "counted"});
    return family;
}

// One fault and the one message it must cause. The test demands exactly that message, so an entry
// whose fault has a second consequence has to remove that consequence itself.
struct BrokenCase {
    // Also becomes part of the test's name, with everything but letters and digits turned into
    // underscores, so two entries must differ in more than punctuation.
    const char* name;
    // Receives a private copy of the profile and the family's own window entry. Faults in the hook
    // or the overlay go through the second argument.
    std::function<void(GeneratorProfile&, FamilyWindow&)> breakIt;
    const char* problem;  // what the one message says after "family family_test, window FamilyTestWindow: "
};

// The deferred tests reuse entry 0 as their broken family. It has to stay a fault that needs
// nothing but the profile argument and whose text does not mention a window.
const BrokenCase kBroken[] = {
    {"misspelt button", [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].generateButton = "按钮99"; },
     "generate button 按钮99 is not in form EngineTestWindow"},
    {"a field that is a button", [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].saveFields[1] = "按钮1"; },
     "saved field 按钮1 is of kind Button, not a field"},
    {"a missing timer", [](GeneratorProfile& p, FamilyWindow&) { p.picks[1].timer = "时钟9"; },
     "pick timer 时钟9 is not in form EngineTestWindow"},
    {"a timer that is a field", [](GeneratorProfile& p, FamilyWindow&) { p.modes[1].loadTimer = "编辑框9"; },
     "settings load timer 编辑框9 is of kind EditBox, not a timer"},
    {"a step reading a combo as a field",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].steps.push_back(FieldStep{T("x"), T("组合框1")}); },
     "step field 组合框1 is of kind ComboBox, not a field or caption"},
    {"a missing template",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].templateResources = {{"编辑框6", "templates/none.html"}}; },
     "template templates/none.html is not embedded"},
    {"a template for a box the mode does not read",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].templateResources = {{"编辑框7", kTemplate}}; },
     "template templates/family_test/t.html fills 编辑框7, which is no template box of the mode"},
    {"a joined template box that is missing",
     [](GeneratorProfile& p, FamilyWindow&) {
         // With a template combo, each item has a box of its own plus the joins at the same index.
         // Item 0 is thus 编辑框30 + 编辑框31 + 编辑框77, and the last of these does not exist.
         p.modes[0].templateCombo = "组合框9";
         p.modes[0].templateBoxes = {"编辑框30"};
         p.modes[0].templateJoins = {{"编辑框31", "编辑框77"}};
         // 编辑框6 is no longer one of the mode's template boxes, so an embedded template left on it
         // would add the "no template box of the mode" problem to the one expected here.
         p.modes[0].templateResources.clear();
     },
     "joined template box 编辑框77 is not in form EngineTestWindow"},
    {"an option group member whose combo is a field",
     [](GeneratorProfile& p, FamilyWindow&) {
         // The first member is sound, so the message shows that the later members of a group are
         // looked at as well. The template contains neither "_blank" nor "_top", yet the combo
         // problem stands alone: a wrong control name is reported without complaints about
         // literals.
         p.modes[0].steps.push_back(OptionGroupStep{{{T("组合框1"), LinkTargetRule(), T("_blank")},
                                                     {T("编辑框2"), LinkTargetRule(), T("_top")}}});
     },
     "option group combo 编辑框2 is of kind EditBox, not a combo"},
    {"a count combo that is a field",
     [](GeneratorProfile& p, FamilyWindow&) { p.countRows.push_back(CountRows{"编辑框1", 2, {{"编辑框4"}}}); },
     "count combo 编辑框1 is of kind EditBox, not a combo"},
    {"a counted page control that is a combo",
     [](GeneratorProfile& p, FamilyWindow&) { p.countRows.push_back(CountRows{"组合框9", 1, {}, "组合框1"}); },
     "counted page control 组合框1 is of kind ComboBox, not a page control"},
    {"a counted set naming a missing control",
     [](GeneratorProfile& p, FamilyWindow&) { p.countRows.push_back(CountRows{"组合框9", 1, {}, "", {{"编辑框4"}, {"标签77"}}}); },
     "counted set control 标签77 is not in form EngineTestWindow"},
    {"an opening write to a missing field",
     [](GeneratorProfile& p, FamilyWindow&) { p.createdWrites.push_back(CreatedWrite{"编辑框77", T("x"), ""}); },
     "field written at opening 编辑框77 is not in form EngineTestWindow"},
    {"a pick row field that is a button",
     [](GeneratorProfile& p, FamilyWindow&) { p.picks[1].rowFields = {"按钮1"}; },
     "pick row field 按钮1 is of kind Button, not a field"},
    {"a rewrite of a missing field",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].fieldRewrites = {FieldRewrite{"编辑框77", T("a"), T("b")}}; },
     "rewritten field 编辑框77 is not in form EngineTestWindow"},
    {"a rewrite of nothing",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].fieldRewrites = {FieldRewrite{"编辑框4", Text(), T("b")}}; },
     "the rewrite of 编辑框4 names no text"},
    {"a kept timer that is no polling timer",
     [](GeneratorProfile& p, FamilyWindow&) { p.keptTimers.push_back("时钟1"); },
     "kept timer 时钟1 is no polling timer of the window"},
    {"an unknown hook", [](GeneratorProfile&, FamilyWindow& w) { w.hook = "bogus"; }, "hook bogus is not registered"},
    {"an overlay of a missing control",
     [](GeneratorProfile&, FamilyWindow& w) { w.overlay.patches.push_back({"标签77", "caption", "x"}); },
     "overlay control 标签77 is not in form EngineTestWindow"},
    {"a misspelt literal",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[0].steps.push_back(FieldStep{T("1902"), T("编辑框2")}); },
     "step 2 (field step of 编辑框2) names literal \"1902\", which template templates/family_test/t.html does not "
     "contain"},
    {"a literal the form's own template lacks",
     [](GeneratorProfile& p, FamilyWindow&) { p.modes[1].steps.push_back(FixedStep{T("源马"), T("x")}); },
     "step 5 (fixed step) names literal \"源马\", which template the text of 编辑框7 does not contain"},
    {"an option target that one of a combo's joined templates lacks",
     [](GeneratorProfile& p, FamilyWindow&) {
         // Item 0 is 编辑框30 alone, item 1 is 编辑框31 followed by 编辑框6. Since 编辑框6 is filled from the
         // embedded file, the message names that part by its path and the other part by its box.
         GeneratorMode& m = p.modes[0];
         m.templateCombo = "组合框9";
         m.templateBoxes = {"编辑框30", "编辑框31"};
         m.templateJoins = {{}, {"编辑框6"}};
         // A template's own steps are numbered from 1 in their own list, so the option step is
         // reported as step 1 although the mode already has a common step.
         m.stepsByTemplate = {{FieldStep{T("打开方式地址"), T("编辑框5")}},
                              {OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()}}};
     },
     "step 1 (option step of 组合框1) names literal \"_blank\", which template the text of 编辑框31 + "
     "templates/family_test/t.html does not contain"},
    {"a computed step reading a missing field",
     [](GeneratorProfile& p, FamilyWindow&) {
         // The last member lists the fields that the function reads. The function is opaque to a
         // check, so a wrong field name can be found through this list alone.
         p.modes[1].steps.push_back(ComputedStep{T("x"), [](const FormValues&) { return Text(); }, {T("编辑框77")}});
     },
     "step reads 编辑框77 is not in form EngineTestWindow"},
};

// Serves both TEST_F and TEST_P. GetParam has a value only in the parameterised test, so the plain
// tests must not call it.
class FamilyTest : public EngineTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    // Runs before each test body, after the EngineTest part has been constructed.
    FamilyTest() {
        // The text contains "1920" and no other literal that the tests use, which is why an
        // appended step with "1902", "550" or "_blank" is refused.
        ui::RegisterResource(kTemplate, Bytes(T("模板 1920").bytes()));
        // Tests compare the whole list of reported problems, so an entry left by an earlier test
        // would make them fail.
        ui::ClearReportedProblems();
        HookedWindow::made = 0;
    }
};

// Follows a sound package the whole way: no problems, then title, patches, template and hook on
// the opened window, and finally Generate, which turns "模板 1920" into "模板 750" by putting the
// typed 750 in place of the literal.
TEST_F(FamilyTest, ACleanPackageRegistersItsWindowWithOverlayTemplatesAndHook) {
    const GeneratorFamily family = CleanFamily();
    EXPECT_THAT(CheckFamily(family), ::testing::IsEmpty());
    EXPECT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    ui::WindowRef w = d.Load(kWindowId);
    // Fatal on failure, because the lines below read controls of the window.
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】包测试"));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://shop.example.com/"));
    EXPECT_EQ(w["按钮1"].Left(), 123);
    EXPECT_EQ(d.Field(w["编辑框6"]), T("模板 1920"));
    // One load starts the window exactly once, and the class that started is the one from the
    // "counted" hook.
    EXPECT_EQ(HookedWindow::made, 1);
    // The engine's behaviour runs on the package's form: Generate reads the template.
    ASSERT_TRUE(d.Type(w["编辑框1"], "750"));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard(), T("模板 750"));
    EXPECT_THAT(ui::ReportedProblems(), ::testing::IsEmpty());
}

TEST_P(FamilyTest, ABrokenProfileIsRefusedNamingFamilyWindowAndName) {
    const BrokenCase& c = GetParam();
    GeneratorFamily family = CleanFamily();
    // Copied so that the fault stays out of the profile CleanFamily built. The copy has no effect
    // until it is assigned back to the window below, whereas a change to the window entry itself
    // counts at once.
    auto profile = std::make_shared<GeneratorProfile>(*family.windows[0].profile);
    c.breakIt(*profile, family.windows[0]);
    family.windows[0].profile = profile;
    const std::string expected = std::string("family family_test, window FamilyTestWindow: ") + c.problem;

    // Matches a list of exactly one message, so a follow-on problem of the same fault fails the
    // case too.
    EXPECT_THAT(CheckFamily(family), ::testing::ElementsAre(expected));
    // Whatever held the identifier before (a stand-in) goes: a refused window opens nothing.
    ui::RegisterWindow(kWindowId, "EngineTestWindow");
    // The same wording must come from the check alone and from the registration.
    EXPECT_THAT(RegisterFamily(family), ::testing::ElementsAre(expected));
    EXPECT_FALSE(ui::IsWindowRegistered(kWindowId));
    EXPECT_FALSE(d.Load(kWindowId).IsCreated());
    // CheckFamily has already found this problem once, yet the list holds it a single time: the
    // check returns its findings, and the registration is what reports them. The failed load above
    // adds nothing.
    EXPECT_THAT(ui::ReportedProblems(), ::testing::ElementsAre(expected));
}

// Runs the parameterised test once for each entry of kBroken, with a readable name in place of a
// running number.
INSTANTIATE_TEST_SUITE_P(Cases, FamilyTest, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts letters, digits and underscores here, so "a
                             // missing timer" becomes "a_missing_timer". The cast matters because
                             // isalnum is undefined for a negative char.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// A literal that a step meets only in what the seller wrote is declared so, and is not asked
// of the template; any other is still.
TEST_F(FamilyTest, AnInputLiteralNeedNotBeInTheTemplate) {
    GeneratorFamily family = CleanFamily();
    auto profile = std::make_shared<GeneratorProfile>(*family.windows[0].profile);
    // This becomes step 2 and the field step below it step 3, after the one step the package
    // already has.
    profile->modes[0].steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    profile->modes[0].steps.push_back(FieldStep{T("550"), T("编辑框2")});
    // Neither "_blank" nor "550" is in the template. The first is declared here and passes; the
    // second is not declared and is the one reported.
    profile->modes[0].inputLiterals = {T("_blank")};
    // The window shares this object instead of copying it, so removing a step through the local
    // pointer further down changes the family as well.
    family.windows[0].profile = profile;
    EXPECT_THAT(RegisterFamily(family),
                ::testing::ElementsAre("family family_test, window FamilyTestWindow: step 3 (field step of 编辑框2) "
                                       "names literal \"550\", which template templates/family_test/t.html does not "
                                       "contain"));
    // Takes the undeclared "550" step away and leaves the "_blank" step, so the second
    // registration passes on the strength of the declaration.
    profile->modes[0].steps.pop_back();
    EXPECT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    EXPECT_TRUE(ui::IsWindowRegistered(kWindowId));
}

// A window's picture samples: what opening writes and the form put into a probed field, at
// the size its size fields hold; a probe without a size, or with none to read, gives none.
TEST_F(FamilyTest, PictureSamplesAreTheProbedAddressesAtTheFormsSize) {
    GeneratorFamily family = CleanFamily();
    auto profile = std::make_shared<GeneratorProfile>(*family.windows[0].profile);
    // The first three names are the address field and the two size fields. The second probe names
    // no size fields, so the address that the overlay puts into 编辑框5 gives no sample.
    profile->probes = {ImageSizeProbe{"编辑框4", "编辑框1", "编辑框2", "图片框1", false},
                       ImageSizeProbe{"编辑框5", "", "", "图片框1", true}};
    profile->createdWrites = {CreatedWrite{"编辑框4", T("https://img.example.com/open.jpg"), "family_test.open"}};
    family.windows[0].profile = profile;
    // A reference into the windows vector, used up to the end of the test; adding a window to the
    // family in between could leave it dangling.
    FormOverlay& overlay = family.windows[0].overlay;
    overlay.patches.push_back({"编辑框1", "text", "1920"});
    overlay.patches.push_back({"编辑框2", "text", "700"});
    overlay.patches.push_back({"编辑框4", "text", "https://img.example.com/form.jpg"});
    // Two addresses for one probed field, the one written at opening before the one the form
    // holds. The vectors are compared whole, so this order is part of the expectation.
    const std::vector<PictureSample> expected{{"https://img.example.com/open.jpg", 1920, 700},
                                              {"https://img.example.com/form.jpg", 1920, 700}};
    EXPECT_EQ(FamilyWindowPictureSamples(family, family.windows[0]), expected);
    ASSERT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    // Covers every registered family, so the test looks for its own samples in the list instead of
    // comparing the list.
    const std::vector<PictureSample> all = RegisteredPictureSamples();
    for (const PictureSample& p : expected) EXPECT_THAT(all, ::testing::Contains(p));

    // The later of two patches to the same property wins: the height is now "高" and not 700. It
    // cannot be read as a number, and both samples share that field, so both disappear.
    overlay.patches.push_back({"编辑框2", "text", "高"});
    EXPECT_THAT(FamilyWindowPictureSamples(family, family.windows[0]), ::testing::IsEmpty());
    ASSERT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    // Registering the family again replaces its earlier samples; the old 1920 by 700 entry must
    // not stay behind.
    EXPECT_THAT(RegisteredPictureSamples(), ::testing::Not(::testing::Contains(expected[0])));
}

// The family's sample table: a probed sample whose form holds no size takes the table's, and
// every picture of the table, probed or not, is registered at its size.
TEST_F(FamilyTest, TheSampleTableSizesUnsizedSamplesAndRegistersEveryPicture) {
    // Static storage keeps the table alive for the whole run, however long a registered family
    // refers to it. The second picture belongs to no probe.
    static constexpr SamplePicture kTable[] = {{"https://img.example.com/open.jpg", 1920, 625},
                                               {"https://img.example.com/arrow.png", 40, 80}};
    GeneratorFamily family = CleanFamily();
    family.samplePictures = kTable;
    auto profile = std::make_shared<GeneratorProfile>(*family.windows[0].profile);
    profile->probes = {ImageSizeProbe{"编辑框4", "编辑框1", "编辑框2", "图片框1", false}};
    profile->createdWrites = {CreatedWrite{"编辑框4", T("https://img.example.com/open.jpg"), "family_test.open"}};
    family.windows[0].profile = profile;
    // A size field holding "0" counts as having no size, so open.jpg takes 1920 by 625 from the
    // table. With usable numbers in the fields the form's own size would be the one expected, as
    // in the test above.
    family.windows[0].overlay.patches.push_back({"编辑框1", "text", "0"});
    family.windows[0].overlay.patches.push_back({"编辑框2", "text", "0"});
    // arrow.png is absent because no probe of the window names it; it turns up further down, among
    // the registered pictures.
    const std::vector<PictureSample> expected{{"https://img.example.com/open.jpg", 1920, 625}};
    EXPECT_EQ(FamilyWindowPictureSamples(family, family.windows[0]), expected);
    // Empties the shared pictures first, so that what the loop finds was put there by this
    // registration.
    ClearSamplePicturesForTests();
    ASSERT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    for (const SamplePicture& p : kTable) {
        // A null result means that no picture is registered for the address, which has to be ruled
        // out before it is measured.
        const Bytes* picture = FindSamplePicture(T(p.address));
        ASSERT_NE(picture, nullptr) << p.address;
        // Measured from the picture's own bytes, so the stored image must really have the table's
        // dimensions, 40 by 80 for the arrow.
        EXPECT_EQ(MeasureImageSize(*picture).width, p.width) << p.address;
        EXPECT_EQ(MeasureImageSize(*picture).height, p.height) << p.address;
    }
    ClearSamplePicturesForTests();
}

TEST_F(FamilyTest, AMissingOrDamagedFormRefusesEveryWindow) {
    GeneratorFamily family = CleanFamily();
    family.form = "NoSuchForm";
    const std::vector<std::string> problems = RegisterFamily(family);
    // A form that cannot be used is reported once for the family, without a window name, and the
    // profile checks add nothing to it.
    EXPECT_THAT(problems, ::testing::ElementsAre("family family_test: form NoSuchForm is not embedded or is no form"));
    EXPECT_FALSE(ui::IsWindowRegistered(kWindowId));
    ui::Form form;
    // Asking for the window's form directly has to fail as well, by its return value.
    EXPECT_FALSE(FamilyWindowForm(family, family.windows[0], form));
}

// Registration reads the form in one pass without building it: whatever is no form with a
// list of controls is refused as a missing one is, and the kinds come from where they stand.
TEST_F(FamilyTest, AFormThatIsNoFormIsRefusedAndKindsAreReadWhereTheyStand) {
    // A form text and the complete list of problems expected once the template box message has
    // been filtered out.
    struct Case {
        const char* name;
        const char* form;
        std::vector<std::string> problems;
    };
    const std::string noForm = "family family_test: form FamilyTestDamaged is not embedded or is no form";
    const std::string prefix = "family family_test, window FamilyTestWindow: ";
    // The form's window part is not required: the last row has none and is still accepted. In the
    // nested row 按钮1 stands inside 按钮7's items, so a lookup that searched at any depth would
    // wrongly find it.
    const Case cases[] = {
        {"broken JSON", R"({"window": {}, "controls": [)", {noForm}},
        {"a list at the top", R"([{"controls": []}])", {noForm}},
        {"controls that are no list", R"({"controls": {"name": "按钮1"}})", {noForm}},
        {"controls that are a number", R"({"controls": 3})", {noForm}},
        {"no controls", R"({"window": {"controls": []}})", {noForm}},
        {"an empty file", "", {noForm}},
        {"a nested control is no control of the form",
         R"({"controls": [{"name": "按钮7", "kind": "Button", "items": [{"name": "按钮1", "kind": "Button"}]}]})",
         {prefix + "generate button 按钮1 is not in form FamilyTestDamaged"}},
        {"a kind that is no text",
         R"({"controls": [{"name": "按钮1", "kind": 3}]})",
         {prefix + "generate button 按钮1 is of kind unknown, not a button"}},
        {"the last of two lists of controls counts",
         R"({"controls": [{"name": "按钮7", "kind": "Button"}], "controls": [{"name": "按钮1", "kind": "Button"}]})",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ClearReportedProblems();
        // The same path is registered anew in each round, so the form of the row before is
        // replaced.
        ui::RegisterResource("forms/FamilyTestDamaged.json", Bytes(c.form));
        GeneratorFamily family = CleanFamily();
        family.form = "FamilyTestDamaged";
        family.hooks.clear();
        // An almost empty profile whose one named control is the generate button. The full test
        // profile names many controls, and these small forms would fail on all of them.
        auto profile = std::make_shared<GeneratorProfile>();
        profile->modes.push_back(GeneratorMode{});
        profile->modes[0].generateButton = "按钮1";
        // No overlay and no hook, since the patches of CleanFamily would name controls that these
        // forms lack.
        family.windows[0] = FamilyWindow{kWindowId, profile, {}, ""};
        // A mode without a template box is a problem of its own; only the button is looked at here.
        std::vector<std::string> problems;
        for (const std::string& p : RegisterFamily(family))
            if (p.find("template box") == std::string::npos) problems.push_back(p);
        EXPECT_EQ(problems, c.problems);
    }
}

// A window's own copy of the form is read when the window is looked for, and is the shared
// form with the window's overlay and templates applied.
TEST_F(FamilyTest, AWindowsFormIsTheSharedFormWithItsOverlayAndTemplates) {
    const GeneratorFamily family = CleanFamily();
    ASSERT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    ui::Form form;
    // Goes by the name under which the window's form can be loaded, while FamilyWindowForm below
    // builds it directly. Both ways must give the same number of controls and the same title.
    ASSERT_TRUE(ui::LoadForm(FamilyWindowFormName(family, family.windows[0]), form));
    EXPECT_THAT(form.problems, ::testing::IsEmpty());
    ui::Form direct;
    ASSERT_TRUE(FamilyWindowForm(family, family.windows[0], direct));
    ASSERT_EQ(form.controls.size(), direct.controls.size());
    EXPECT_EQ(form.window.Raw("Title").AsText(), T("【Vornel】包测试"));
    EXPECT_EQ(direct.window.Raw("Title").AsText(), T("【Vornel】包测试"));
    EXPECT_EQ(form.window.Raw("Width").AsInt(), 576);  // what the overlay leaves as it stands
    // Finds a control by name. For an unknown name it records a failure and returns the window
    // itself, so the reference stays valid and the test can go on.
    auto control = [&form](std::string_view name) -> const ui::Control& {
        for (const ui::Control& c : form.controls)
            if (c.name() == name) return c;
        ADD_FAILURE() << name;
        return form.window;
    };
    EXPECT_EQ(control("编辑框6").Raw("Text").AsText(), Text::FromBytes(*ui::FindResource(kTemplate)));
    EXPECT_EQ(control("编辑框5").Raw("Text").AsText(), T("https://shop.example.com/"));
    EXPECT_EQ(control("按钮1").Raw("Left").AsInt(), 123);
    // The patch moved 按钮1 sideways only, so its top must still be the shared form's 330.
    EXPECT_EQ(control("按钮1").Raw("Top").AsInt(), 330);
}

// A deferred registration checks a family when one of its windows is first opened: a sound
// window opens as it would have, a broken one opens nothing and its problems are reported then,
// with the same words as an immediate registration.
TEST_F(FamilyTest, AProfileGivenByItsRoutineIsMadeOnceWhenItsWindowIsFirstOpened) {
    GeneratorFamily family = CleanFamily();
    const std::shared_ptr<const GeneratorProfile> base = family.windows[0].profile.get();
    int made = 0;
    // Stands where a finished profile would and counts its calls. It returns the same object each
    // time, which is what the last expectation compares by pointer.
    family.windows[0].profile = [&made, base] {
        ++made;
        return base;
    };
    {
        // Registrations made while this object lives are deferred. Its end does not run the
        // checks, as the counter right after the block shows.
        const DeferredFamilyRegistration deferred;
        RegisterFamily(family);
    }
    EXPECT_EQ(made, 0);  // a start registers the window without making its profile
    EXPECT_FALSE(family.windows[0].profile.Made());
    // The window is closed after each round so that the second one is a real new opening. That
    // opening must use the profile already made instead of calling the routine again.
    for (int opening = 1; opening <= 2; ++opening) {
        ui::WindowRef w = d.Load(kWindowId);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(d.Field(w["编辑框6"]), T("模板 1920"));
        d.Close(w);
        EXPECT_EQ(made, 1) << opening;  // made for the checks at the first opening, then shared
    }
    EXPECT_TRUE(family.windows[0].profile.Made());
    EXPECT_EQ(RegisteredFamilyProfile(kWindowId), base);
}

TEST_F(FamilyTest, ADeferredRegistrationChecksAFamilyWhenItsWindowIsFirstOpened) {
    const BrokenCase& broken = kBroken[0];
    // Both passes use the same window identifier, the sound one first, so the second pass also
    // shows that a family can be deferred again after an earlier one was completed.
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound" : "broken");
        ui::ClearReportedProblems();
        GeneratorFamily family = CleanFamily();
        if (!sound) {
            auto profile = std::make_shared<GeneratorProfile>(*family.windows[0].profile);
            broken.breakIt(*profile, family.windows[0]);
            family.windows[0].profile = profile;
        }
        {
            const DeferredFamilyRegistration deferred;
            // Empty in the broken pass too: a deferred registration has not looked at the profile
            // and cannot know its problems.
            EXPECT_THAT(RegisterFamily(family), ::testing::IsEmpty());
        }
        EXPECT_TRUE(ui::IsWindowRegistered(kWindowId));
        EXPECT_THAT(ui::ReportedProblems(), ::testing::IsEmpty());  // nothing is checked yet
        // This load is what triggers the checks, so the expectations on both branches have to come
        // after it.
        ui::WindowRef w = d.Load(kWindowId);
        if (sound) {
            ASSERT_TRUE(w.IsCreated());
            EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】包测试"));
            EXPECT_EQ(d.Field(w["编辑框6"]), T("模板 1920"));
            EXPECT_EQ(HookedWindow::made, 1);
            EXPECT_THAT(ui::ReportedProblems(), ::testing::IsEmpty());
            d.Close(w);
        } else {
            EXPECT_FALSE(w.IsCreated());
            // Until the load the broken window counted as registered; the failed check takes it
            // out again.
            EXPECT_FALSE(ui::IsWindowRegistered(kWindowId));
            EXPECT_THAT(ui::ReportedProblems(),
                        ::testing::Contains(std::string("family family_test, window FamilyTestWindow: ") + broken.problem));
        }
        // The load has already completed the family. Even in the broken pass its problems are not
        // returned a second time.
        EXPECT_THAT(CompleteFamilyRegistrations(), ::testing::IsEmpty());  // nothing is left waiting
    }
    // Completed at once on request, with the problems.
    GeneratorFamily family = CleanFamily();
    auto profile = std::make_shared<GeneratorProfile>(*family.windows[0].profile);
    broken.breakIt(*profile, family.windows[0]);
    family.windows[0].profile = profile;
    {
        const DeferredFamilyRegistration deferred;
        RegisterFamily(family);
    }
    // Nothing is opened here: completing the waiting families runs the checks and returns their
    // problems.
    EXPECT_THAT(CompleteFamilyRegistrations(),
                ::testing::ElementsAre(std::string("family family_test, window FamilyTestWindow: ") + broken.problem));
    EXPECT_FALSE(ui::IsWindowRegistered(kWindowId));
}

TEST_F(FamilyTest, AWindowsFirstOpeningChecksItsOwnFamilyAndLeavesTheOthersWaiting) {
    ui::ClearReportedProblems();
    // A second family, broken, registered first.
    GeneratorFamily other = CleanFamily();
    // Name and window identifier both differ from those of CleanFamily, so the two families wait
    // side by side instead of one taking the other's place.
    other.name = "family_test_other";
    other.windows[0].id = "FamilyTestOtherWindow";
    auto profile = std::make_shared<GeneratorProfile>(*other.windows[0].profile);
    kBroken[0].breakIt(*profile, other.windows[0]);
    other.windows[0].profile = profile;
    {
        const DeferredFamilyRegistration deferred;
        // The broken family comes first in line. If the load below completed the families in order
        // up to its own, this problem would be reported too early.
        RegisterFamily(other);
        RegisterFamily(CleanFamily());
    }
    ui::WindowRef w = d.Load(kWindowId);
    ASSERT_TRUE(w.IsCreated());
    d.Close(w);
    EXPECT_THAT(ui::ReportedProblems(), ::testing::IsEmpty());  // the other family is not checked yet
    // Still registered although it is broken, because its check has not been run.
    EXPECT_TRUE(ui::IsWindowRegistered("FamilyTestOtherWindow"));
    // Checked when asked for, or when its own window is first looked for.
    EXPECT_THAT(CompleteFamilyRegistrations(),
                ::testing::ElementsAre(std::string("family family_test_other, window FamilyTestOtherWindow: ") +
                                       kBroken[0].problem));
    EXPECT_FALSE(ui::IsWindowRegistered("FamilyTestOtherWindow"));
    // The sound window would otherwise stay registered for the tests that follow.
    ui::UnregisterWindow(kWindowId);
}

// A window's first opening registers its family's pictures after those of an earlier family
// that shares one, so the shared picture keeps the size the earlier family gives it.
TEST_F(FamilyTest, AWindowsFirstOpeningRegistersASharedPictureAfterTheFamiliesBeforeIt) {
    // One address with two sizes, so the measured size tells which family registered the picture.
    static constexpr SamplePicture kEarlier[] = {{"https://img.example.com/shared.jpg", 300, 100}};
    static constexpr SamplePicture kLater[] = {{"https://img.example.com/shared.jpg", 640, 200}};
    ClearSamplePicturesForTests();
    GeneratorFamily earlier = CleanFamily();
    earlier.name = "family_test_earlier";
    earlier.windows[0].id = "FamilyTestEarlierWindow";
    earlier.samplePictures = kEarlier;
    GeneratorFamily later = CleanFamily();
    later.samplePictures = kLater;
    {
        const DeferredFamilyRegistration deferred;
        RegisterFamily(earlier);
        RegisterFamily(later);
    }
    // Opens the later family's window while the earlier family is still waiting. Its pictures must
    // nevertheless be in place first, so 300 by 100 is expected and not 640 by 200.
    ui::WindowRef w = d.Load(kWindowId);
    ASSERT_TRUE(w.IsCreated());
    d.Close(w);
    const Bytes* shared = FindSamplePicture(T("https://img.example.com/shared.jpg"));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(MeasureImageSize(*shared).width, 300);
    EXPECT_EQ(MeasureImageSize(*shared).height, 100);
    // Both families are sound, so completing the one still waiting returns no problems.
    EXPECT_THAT(CompleteFamilyRegistrations(), ::testing::IsEmpty());
    ui::UnregisterWindow("FamilyTestEarlierWindow");
    ui::UnregisterWindow(kWindowId);
    ClearSamplePicturesForTests();
}

// A family's own tool (no generator) replaces a stand-in on its form, or is refused without one.
class ToolHandler : public ui::WindowHandler {
public:
    // Writes a recognisable word once the window is created, which shows that this handler is
    // attached to the form.
    void Bind() override { OnWindow(ui::Ev::Created, [this] { SetField("编辑框1", T("tool")); }); }
};

TEST_F(FamilyTest, AFamilyToolReplacesItsStandInOrIsRefusedWithoutItsForm) {
    ui::RegisterWindow("FamilyToolTest", "EngineTestWindow");  // a stand-in
    struct Case {
        const char* form;
        bool registered;
        std::vector<std::string> problems;
    };
    // The order matters: the second row starts with the tool that the first one registered, so the
    // refusal has to remove a working entry and not merely decline a new one.
    const Case cases[] = {{"EngineTestWindow", true, {}},
                          {"NoSuchForm", false, {"tool FamilyToolTest: form NoSuchForm is missing or no form"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ui::ClearReportedProblems();
        EXPECT_EQ(RegisterFamilyTool("FamilyToolTest", c.form, [] { return std::make_unique<ToolHandler>(); }),
                  c.registered);
        EXPECT_EQ(ui::IsWindowRegistered("FamilyToolTest"), c.registered);
        const std::vector<std::string> tools = RegisteredFamilyTools();
        // Counted instead of searched for, so a tool listed twice fails as well.
        EXPECT_EQ(std::count(tools.begin(), tools.end(), "FamilyToolTest"), c.registered ? 1 : 0);
        EXPECT_EQ(ui::ReportedProblems(), c.problems);
        if (c.registered) {
            ui::WindowRef w = d.Load("FamilyToolTest");
            EXPECT_EQ(d.Field(w["编辑框1"]), T("tool"));
            d.Close(w);
        }
    }
}

// The runtime reports what a registration cannot see: a handler a family binds by hand to a
// control its form lacks.
class StrayBinding : public GeneratorWindow {
public:
    using GeneratorWindow::GeneratorWindow;

protected:
    // The handler does nothing; the binding to a control that is not on the form is the whole
    // point.
    void BindFamily() override { Add("按钮98", ui::Ev::Clicked, [] {}); }
};

TEST_F(FamilyTest, AHandlerBoundToAMissingControlIsReportedWhenTheWindowIsMade) {
    GeneratorFamily family = CleanFamily();
    // Added beside "counted"; the window picks one of the two by name below.
    family.hooks["stray"] = [](std::shared_ptr<const GeneratorProfile> p) {
        return std::make_unique<StrayBinding>(std::move(p));
    };
    family.windows[0].hook = "stray";
    // The check passes because the binding is made by code inside the window class and appears
    // nowhere in the profile.
    EXPECT_THAT(RegisterFamily(family), ::testing::IsEmpty());
    // A stray binding is reported but does not keep the window from opening, unlike the problems
    // found at registration.
    EXPECT_TRUE(d.Load(kWindowId).IsCreated());
    EXPECT_THAT(ui::ReportedProblems(),
                ::testing::ElementsAre("window FamilyTestWindow: a Clicked handler is bound to 按钮98, which form "
                                       "EngineTestWindow/FamilyTestWindow does not have"));
}

}  // namespace
}  // namespace vornel::test
