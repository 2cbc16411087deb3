// The two maps on their templates, from forms made of plain maps: each case against the
// module written out with what the case must give.
#include "showcase_test_support.h"

namespace vornel::showtest {
namespace {

// A stage form at the window's defaults.
test::MapForm StageForm() {
    test::MapForm f;
    const StageSamples& s = StageSample();
    f.fields = {{"编辑框1", "1920"},
                {"编辑框2", "868"},
                {"编辑框3", ""},
                {"编辑框5", s.leftArrow.ToUtf8()},
                {"编辑框6", s.rightArrow.ToUtf8()},
                {"编辑框7", s.background.ToUtf8()},
                {"编辑框18", s.shadowField.ToUtf8()}};
    for (int k = 1; k <= 5; ++k) {
        f.fields["编辑框" + std::to_string(6 + 2 * k)] = s.slides[k - 1].ToUtf8();
        f.fields["编辑框" + std::to_string(7 + 2 * k)] = s.shop.ToUtf8();
    }
    f.combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框4", 3}, {"组合框6", 1}, {"组合框7", 3}, {"组合框8", 0}};
    return f;
}

Text Stage(const test::MapForm& f, StoreEdition e = StoreEdition::Pro) {
    return ApplyLiteralMap(StageTemplate(e), StageLiteralMap(), f.Values());
}

TEST(StageGeneration, OptionCases) {
    struct Case {
        const char* what;
        std::map<std::string, int> combos;
        std::map<std::string, std::string> fields;
        void (*expect)(StageExpected&);
    };
    const Case cases[] = {
        {"defaults", {}, {}, [](StageExpected&) {}},
        {"gap -20 with 868",
         {{"组合框2", 1}},
         {},
         [](StageExpected& e) {
             e.outer = "848";
             e.top = "top:-20px";
         }},
        {"gap -10",
         {{"组合框2", 2}},
         {},
         [](StageExpected& e) {
             e.outer = "858";
             e.top = "top:-10px";
         }},
        {"custom gap empty", {{"组合框2", 3}}, {}, [](StageExpected& e) { e.top = "top:-px"; }},
        {"custom gap 15",
         {{"组合框2", 3}},
         {{"编辑框3", "15"}},
         [](StageExpected& e) {
             e.outer = "853";
             e.top = "top:-15px";
         }},
        {"this window", {{"组合框1", 1}}, {}, [](StageExpected& e) { e.target = "_self"; }},
        {"先慢后快+", {{"组合框7", 2}}, {}, [](StageExpected& e) { e.easing = "easeInStrong"; }},
        {"匀速运动 keeps the easing", {{"组合框7", 13}}, {}, [](StageExpected&) {}},
        {"slow", {{"组合框8", 1}}, {}, [](StageExpected& e) { e.duration = "1.3"; }},
        {"fast", {{"组合框8", 2}}, {}, [](StageExpected& e) { e.duration = "0.5"; }},
        {"9 seconds, fade",
         {{"组合框4", 8}, {"组合框6", 2}},
         {},
         [](StageExpected& e) {
             e.interval = "9";
             e.effect = "fade";
         }},
        {"vertical", {{"组合框6", 0}}, {}, [](StageExpected& e) { e.effect = "scrolly"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::MapForm f = StageForm();
        for (const auto& [k, v] : c.combos) f.combos[k] = v;
        for (const auto& [k, v] : c.fields) f.fields[k] = v;
        StageExpected e = StageDefaults(StoreEdition::Pro);
        c.expect(e);
        EXPECT_EQ(Stage(f), StageCode(e));
    }
    // The counts the cases name.
    test::MapForm f = StageForm();
    f.combos["组合框2"] = 1;
    EXPECT_EQ(Count(Stage(f), "height:848px;"), 1);
    EXPECT_EQ(Count(Stage(f), "top:-20px"), 2);
    EXPECT_EQ(Count(Stage(f), "top:0px"), 0);
    f = StageForm();
    f.combos["组合框2"] = 3;
    EXPECT_EQ(Count(Stage(f), "height:868px;"), 3);  // the outer box, the page box and the layer
    EXPECT_EQ(Count(Stage(f), "top:-px"), 2);
    f = StageForm();
    f.combos["组合框1"] = 1;
    EXPECT_EQ(Count(Stage(f), "_self"), 25);
    f = StageForm();
    f.combos["组合框7"] = 2;
    EXPECT_EQ(Count(Stage(f), "easeInStrong"), 5);
    f = StageForm();
    f.combos["组合框8"] = 1;
    EXPECT_EQ(Count(Stage(f), "'duration':1.3,"), 5);
}

// Each step runs over the whole text: later literals hit earlier values, as the map is given.
TEST(StageGeneration, ChainedStepsAsGiven) {
    test::MapForm f = StageForm();
    f.fields["编辑框1"] = "1868";
    f.fields["编辑框2"] = "600";
    EXPECT_EQ(Count(Stage(f), "width:1600px"), 1);
    EXPECT_EQ(Count(Stage(f), "height:600px;"), 3);
    // Slide 1 set to slide 2's sample is rewritten to slide 2's value.
    f = StageForm();
    f.fields["编辑框8"] = StageSample().slides[1].ToUtf8();
    f.fields["编辑框10"] = "https://img.example.com/two.jpg";
    EXPECT_EQ(Count(Stage(f), "https://img.example.com/two.jpg"), 10);
    // A link holding "_blank" is retargeted with "本窗口".
    f = StageForm();
    f.fields["编辑框9"] = "https://shop.example.com/?t=_blank";
    f.combos["组合框1"] = 1;
    EXPECT_EQ(Count(Stage(f), "t=_self"), 5);
}

TEST(StageGeneration, EditionsKeepTheirOffset) {
    for (StoreEdition e : kEditions) EXPECT_EQ(Stage(StageForm(), e), StageCode(StageDefaults(e))) << EditionIndex(e);
}

// --- Running-image poster ---------------------------------------------------------------------

test::MapForm RunningForm() {
    test::MapForm f;
    const RunningSamples& s = RunningSample();
    const std::string shop = s.shop.ToUtf8();
    f.fields = {{"编辑框1", "1920"}, {"编辑框2", "565"},
                {"编辑框3", ""},     {"编辑框4", s.poster.ToUtf8()},
                {"编辑框5", shop},   {"编辑框6", s.bands[0].ToUtf8()},
                {"编辑框7", shop},   {"编辑框8", "11"},
                {"编辑框9", "20"},   {"编辑框10", s.bands[1].ToUtf8()},
                {"编辑框11", shop},  {"编辑框12", "300"},
                {"编辑框13", "8"},   {"编辑框14", s.bands[2].ToUtf8()},
                {"编辑框15", shop},  {"编辑框16", "389"},
                {"编辑框17", "5"}};
    f.combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 0}, {"组合框5", 1}, {"组合框6", 1}};
    return f;
}

Text Running(const test::MapForm& f, StoreEdition e = StoreEdition::Pro) {
    return ApplyLiteralMap(RunningTemplate(e), RunningLiteralMap(), f.Values());
}

TEST(RunningGeneration, DefaultsAndOptionCases) {
    for (StoreEdition e : kEditions) EXPECT_EQ(Running(RunningForm(), e), RunningCode(RunningDefaults(e)));
    const Text defaults = Running(RunningForm());
    for (const char* s : {"top:11px", "top:300px", "top:389px", "direction=\"right\"", "scrollamount=\"20\"",
                          "scrollamount=\"8\"", "scrollamount=\"5\""})
        EXPECT_EQ(Count(defaults, s), 1) << s;
    EXPECT_EQ(Count(defaults, "direction=\"left\""), 2);

    struct Case {
        const char* what;
        std::map<std::string, int> combos;
        std::map<std::string, std::string> fields;
        void (*expect)(RunningExpected&);
    };
    const Case cases[] = {
        {"-20",
         {{"组合框2", 1}},
         {},
         [](RunningExpected& e) {
             e.outer = "545";
             e.top = "top:-20px";
         }},
        {"custom 15",
         {{"组合框2", 3}},
         {{"编辑框3", "15"}},
         [](RunningExpected& e) {
             e.outer = "550";
             e.top = "top:-15px";
         }},
        {"custom empty", {{"组合框2", 3}}, {}, [](RunningExpected& e) { e.top = "top:-px"; }},
        {"no fireworks",
         {{"组合框3", 1}},
         {},
         [](RunningExpected& e) {
             e.fireworks = {"", ""};
         }},
        {"this window", {{"组合框1", 1}}, {}, [](RunningExpected& e) { e.target = "_self"; }},
        {"band 1 right to left, band 2 left to right",
         {{"组合框4", 1}, {"组合框5", 0}},
         {},
         [](RunningExpected& e) {
             e.bands[0].direction = "left";
             e.bands[1].direction = "right";
         }},
        // A band at top 0 moves with the gap, together with the frame.
        {"band top 0 with -10",
         {{"组合框2", 2}},
         {{"编辑框8", "0"}},
         [](RunningExpected& e) {
             e.outer = "555";
             e.top = "top:-10px";
             e.bands[0].top = "-10";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::MapForm f = RunningForm();
        for (const auto& [k, v] : c.combos) f.combos[k] = v;
        for (const auto& [k, v] : c.fields) f.fields[k] = v;
        RunningExpected e = RunningDefaults(StoreEdition::Pro);
        c.expect(e);
        EXPECT_EQ(Running(f), RunningCode(e));
    }
    test::MapForm f = RunningForm();
    f.combos["组合框3"] = 1;
    EXPECT_EQ(Count(Running(f), "<embed"), 2);
    EXPECT_EQ(Count(Running(f), "src=\"\""), 2);
    f = RunningForm();
    f.combos["组合框2"] = 2;
    f.fields["编辑框8"] = "0";
    EXPECT_EQ(Count(Running(f), "top:-10px"), 2);
    f = RunningForm();
    f.combos["组合框1"] = 1;
    EXPECT_EQ(Count(Running(f), "_self"), 4);
}

TEST(RunningGeneration, ChainedStepsAsGivenAndEmptyFields) {
    test::MapForm f = RunningForm();
    f.fields["编辑框1"] = "1565";
    f.fields["编辑框2"] = "600";
    EXPECT_EQ(Count(Running(f), "width:1600px"), 6);  // frame, link block, poster, three bands
    EXPECT_EQ(Count(Running(f), "1565"), 0);
    // Every field empty (after "清空数据" and a failed probe: sizes "0"), "默认".
    test::MapForm empty;
    empty.fields = {{"编辑框1", "0"}, {"编辑框2", "0"}};
    empty.combos = RunningForm().combos;
    RunningExpected e = RunningTemplateValues(StoreEdition::Pro);
    e.outer = "0";
    e.width = "0";
    e.height = "0";
    e.poster = "";
    e.posterLink = "";
    for (Band& b : e.bands) b = Band{"", "right", "", "", ""};
    e.bands[1].direction = e.bands[2].direction = "left";
    EXPECT_EQ(Running(empty), RunningCode(e));
}

// The fireworks hosts are settings: the code names the player and the movies there.
TEST(RunningGeneration, FireworksFromTheSettingsHosts) {
    SetSettingForTests("FireworksPlayerHost", T("player.example.com"));
    SetSettingForTests("FireworksMovieHost", T("movies.example.com"));
    RunningExpected e = RunningDefaults(StoreEdition::Pro);
    e.fireworks = {
        "https://player.example.com/https/"
        "playercase0.0.1.swf?playerurl=https%3A%2F%2Fmovies.example.com%2Ftfscom%2FT1QuJEFvtXXXXtxVjX.swf",
        "https://player.example.com/https/"
        "playercase0.0.1.swf?playerurl=https%3A%2F%2Fmovies.example.com%2Ftfscom%2FT1CRkMFh0hXXXtxVjX.swf"};
    EXPECT_EQ(Running(RunningForm()), RunningCode(e));
    SetSettingForTests("FireworksPlayerHost", std::nullopt);
    SetSettingForTests("FireworksMovieHost", std::nullopt);
    EXPECT_EQ(Running(RunningForm()), RunningCode(RunningDefaults(StoreEdition::Pro)));
}

}  // namespace
}  // namespace vornel::showtest
