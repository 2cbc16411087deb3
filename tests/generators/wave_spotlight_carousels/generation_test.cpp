// Generation as a pure function over a form: whole codes against the module written out with
// the values in place, and the option and gap rules, the chained replacements and the counts
// of the values each field reaches.
#include "wave_spotlight_test_support.h"

namespace vornel::wavetest {
namespace {

Text Wave(StoreEdition e, const WaveForm& f) { return GeneratePosterCarousel(PosterCarousel::Wave, e, f.Values()); }
Text Spot(StoreEdition e, const SpotForm& f) { return GeneratePosterCarousel(PosterCarousel::Spotlight, e, f.Values()); }

TEST(WaveGeneration, TmallThreePostersAtTheFormDefaults) {
    WaveForm f;
    f.Posters(3);
    f.fields["编辑框12"] = Picture(3);
    WaveExpected e;
    e.posters = 3;
    const Text code = Wave(StoreEdition::Tmall, f);
    EXPECT_EQ(code.ToUtf8(), WaveCode(e).ToUtf8());
    EXPECT_EQ(code, Wave(StoreEdition::Pro, f));
    EXPECT_EQ(Count(code, T(Picture(3))), 16);
    EXPECT_EQ(Count(code, T(Picture(4))), 0);  // rows beyond the count are not read
    EXPECT_EQ(Count(code, "'effect':'scrolly'"), 16);
    EXPECT_EQ(Count(code, "'interval':4,"), 16);
    EXPECT_EQ(Count(code, "top:0px"), 7);
    EXPECT_EQ(Count(code, "_blank"), 48);
}

TEST(WaveGeneration, BasicSixPostersWithEveryOptionChanged) {
    WaveForm f;
    f.Posters(6);
    f.fields["编辑框1"] = "1800";
    f.fields["编辑框2"] = "520";
    f.fields["编辑框7"] = "44";
    f.combos = {{"组合框1", 1}, {"组合框2", 1}, {"组合框4", 8}, {"组合框5", 4}, {"组合框6", 2}, {"组合框7", 10}};
    WaveExpected e;
    e.posters = 6;
    e.width = "1800";
    e.height = "520";
    e.outer = "500";
    e.top = "top:-20px";
    e.centring = "-1060px";
    e.arrowWidth = e.arrowHeight = "44";
    e.target = "_self";
    e.interval = "9";
    e.effect = "fade";
    e.easing = "bounceBoth";
    const Text code = Wave(StoreEdition::Basic, f);
    EXPECT_EQ(code.ToUtf8(), WaveCode(e).ToUtf8());
    EXPECT_EQ(Count(code, "left:-1060px"), 1);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Count(code, T(Picture(k) + ") no-repeat -1800px 0px;")), 1) << k;
}

TEST(WaveGeneration, TheBasicCodeDiffersOnlyInItsCentring) {
    WaveForm f;
    f.Posters(4);
    const Text pro = Wave(StoreEdition::Pro, f);
    EXPECT_EQ(ReplaceText(pro, T("left:-960px;"), T("left:-1060px;")), Wave(StoreEdition::Basic, f));
    EXPECT_NE(pro, Wave(StoreEdition::Basic, f));
}

TEST(WaveGeneration, GapRuleOnTopAuto) {
    struct Case {
        int item;
        const char* height;
        const char* custom;
        const char* outer;
        const char* top;
    };
    const Case cases[] = {
        {0, "490", "", "height:490px;", "top:0px"},       {0, "490px", "", "height:490pxpx;", "top:0px"},
        {1, "", "", "height:-20px;", "top:-20px"},        {1, "490px", "", "height:470px;", "top:-20px"},
        {2, "490.5", "", "height:480.5px;", "top:-10px"}, {3, "490", "15", "height:475px;", "top:-15px"},
        {3, "490", "-5", "height:495px;", "top:--5px"},   {3, "490", "", "height:490px;", "top:-px"},
    };
    for (const Case& c : cases) {
        WaveForm f;
        f.fields["编辑框2"] = c.height;
        f.fields["编辑框3"] = c.custom;
        f.combos["组合框2"] = c.item;
        const Text code = Wave(StoreEdition::Pro, f);
        EXPECT_EQ(FindText(code, T("<div style=\"" + std::string(c.outer) + "\">")), 1) << c.item << c.height << c.custom;
        EXPECT_EQ(Count(code, T(std::string(c.top) + ";")), 7) << c.item << c.custom;
        EXPECT_EQ(Count(code, "top:auto"), 0);
        // The wrappers with a later top of their own keep it.
        EXPECT_EQ(Count(code, "top:50%;"), 1);
        EXPECT_EQ(Count(code, "top:-25px;"), 1);
    }
}

TEST(WaveGeneration, OptionCombosWriteTheirWords) {
    const char* const effects[] = {"scrolly", "scrollx", "fade", "none"};
    for (int i = 0; i < 4; ++i) {
        WaveForm f;
        f.combos["组合框6"] = i;
        EXPECT_EQ(Count(Wave(StoreEdition::Pro, f), T("'effect':'" + std::string(effects[i]) + "'")), 16) << i;
    }
    for (int i = 0; i < 9; ++i) {
        WaveForm f;
        f.combos["组合框4"] = i;
        EXPECT_EQ(Count(Wave(StoreEdition::Pro, f), T("'interval':" + std::to_string(i + 1) + ",")), 16) << i;
    }
    // The engine's easing words; "匀速运动" keeps the template's.
    const char* const easings[] = {"backIn",    "easeBothStrong", "easeInStrong", "easeOutStrong", "easeIn",
                                   "easeOut",   "bounceIn",       "bounceOut",    "elasticIn",     "elasticOut",
                                   "bounceBoth", "backOut",       "easeBoth",     "easeOutStrong"};
    for (int i = 0; i < 14; ++i) {
        WaveForm f;
        f.combos["组合框7"] = i;
        EXPECT_EQ(Count(Wave(StoreEdition::Pro, f), T("'easing':'" + std::string(easings[i]) + "'")), 16) << i;
    }
}

TEST(WaveGeneration, ChainsAreKeptAsTheStepsGo) {
    // A width holding the height literal meets the height step in all six places.
    WaveForm f;
    f.fields["编辑框1"] = "1490";
    f.fields["编辑框2"] = "500";
    Text code = Wave(StoreEdition::Pro, f);
    EXPECT_EQ(Count(code, "width:1500px"), 6);
    EXPECT_EQ(Count(code, "1490"), 0);
    // One size for both sides of both arrows; later literals inside a value are rewritten.
    f = WaveForm();
    f.fields["编辑框7"] = "30";
    f.fields["编辑框9"] = "https://item.example.com/?x=ljdz2&t=_blank";
    f.combos["组合框1"] = 1;
    code = Wave(StoreEdition::Pro, f);
    EXPECT_EQ(Count(code, "width:30px; height:30px;"), 2);
    EXPECT_EQ(Count(code, T("https://item.example.com/?x=" + Link(2) + "&t=_self")), 16);
    // An empty field gives an empty text.
    f = WaveForm();
    f.fields["编辑框7"] = "";
    f.fields["编辑框1"] = "";
    code = Wave(StoreEdition::Pro, f);
    EXPECT_EQ(Count(code, "width:px; height:px;"), 2);
    EXPECT_EQ(Count(code, "width:px"), 8);
    // A count outside the combo gives nothing.
    f.combos["组合框5"] = 5;
    EXPECT_EQ(Wave(StoreEdition::Pro, f), Text());
    f.combos["组合框5"] = -1;
    EXPECT_EQ(Wave(StoreEdition::Pro, f), Text());
}

TEST(WaveGeneration, FieldValuesReachEveryStrip) {
    WaveForm f;
    f.Posters(5);
    const Text code = Wave(StoreEdition::Tmall, f);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Count(code, T(Picture(k))), 16) << k;
        EXPECT_EQ(Count(code, T("href=\"" + Link(k) + "\"")), 16) << k;
    }
    // Every height of the template, and the gap box's ("默认" writes the height as typed).
    EXPECT_EQ(Count(code, "height:490px"), 18 + 32 * 5 + 1);
    EXPECT_EQ(Count(code, "1920"), 6);
    EXPECT_EQ(Count(code, "hbdz"), 0);
    EXPECT_EQ(Count(code, "ljdz"), 0);
}

// --- Spotlight ------------------------------------------------------------------------------

TEST(SpotlightGeneration, TmallThreePostersAtAThousandPixels) {
    SpotForm f;
    f.Posters(3);
    f.fields["编辑框1"] = "1000";
    SpotExpected e;
    e.edition = StoreEdition::Tmall;
    e.posters = 3;
    e.width = "1000";
    const Text code = Spot(StoreEdition::Tmall, f);
    EXPECT_EQ(code.ToUtf8(), SpotCode(e).ToUtf8());
    EXPECT_EQ(Count(code, "width:1000px"), 9);
    EXPECT_EQ(Count(code, "990"), 0);
    EXPECT_EQ(Count(code, "width:2970px"), 4);
}

TEST(SpotlightGeneration, BasicSixPostersEndWithSixOneTwo) {
    SpotForm f;
    f.Posters(6);
    f.fields["编辑框2"] = "400";
    f.combos = {{"组合框1", 1}, {"组合框2", 3}, {"组合框5", 4}, {"组合框6", 0}, {"组合框7", 9}, {"组合框8", 1}};
    f.fields["编辑框3"] = "12";
    SpotExpected e;
    e.edition = StoreEdition::Basic;
    e.posters = 6;
    e.height = "400";
    e.outer = "388";
    e.top = "top:-12px";
    e.target = "_self";
    e.effect = "scrolly";
    e.easing = "elasticOut";
    e.duration = "1.5";
    const Text code = Spot(StoreEdition::Basic, f);
    EXPECT_EQ(code.ToUtf8(), SpotCode(e).ToUtf8());
    const std::string last = "<li style=\"width:2850px; height:400px;\"><a href=\"" + Link(6);
    const int at = FindText(code, T(last));
    ASSERT_GT(at, 0);
    EXPECT_LT(FindText(code, T(Link(1)), at), FindText(code, T(Link(2)), at));
    EXPECT_EQ(Count(code, "left:-1060px"), 1);
    EXPECT_EQ(Count(code, "hbdz"), 0);
    EXPECT_EQ(Count(code, "ljdz"), 0);
}

TEST(SpotlightGeneration, GapSpeedAndChains) {
    SpotForm f;
    f.combos["组合框2"] = 1;
    Text code = Spot(StoreEdition::Pro, f);
    EXPECT_EQ(Count(code, "top:-20px"), 3);
    EXPECT_EQ(FindText(code, T("<div style=\"height:357px;")), 1);
    f.combos["组合框2"] = 3;
    f.fields["编辑框3"] = "15";
    code = Spot(StoreEdition::Pro, f);
    EXPECT_EQ(FindText(code, T("<div style=\"height:362px;")), 1);
    EXPECT_EQ(Count(code, "top:-15px"), 3);
    // The arrows keep their own top.
    EXPECT_EQ(Count(code, "top:327px"), 2);
    const char* const speeds[] = {"1", "1.5", "0.5"};
    for (int i = 0; i < 3; ++i) {
        SpotForm s;
        s.combos["组合框8"] = i;
        EXPECT_EQ(Count(Spot(StoreEdition::Pro, s), T("'duration':'" + std::string(speeds[i]) + "'")), 1) << i;
    }
    // A width holding the height literal meets the height step.
    SpotForm w;
    w.fields["编辑框1"] = "1377";
    w.fields["编辑框2"] = "300";
    code = Spot(StoreEdition::Pro, w);
    EXPECT_EQ(Count(code, "width:1300px;height:300px;"), 6);
    EXPECT_EQ(Count(code, "377"), 0);
    // The Tmall width follows the field too.
    w.fields["编辑框1"] = "980";
    EXPECT_EQ(Count(Spot(StoreEdition::Tmall, w), "width:980px;"), 6);
}

TEST(SpotlightGeneration, FieldValuesReachEverySlide) {
    for (int n = 2; n <= 6; ++n) {
        SpotForm f;
        f.Posters(n);
        const Text code = Spot(StoreEdition::Pro, f);
        EXPECT_EQ(Count(code, "377"), 4 * n + 3 + 1) << n;  // with the gap box
        EXPECT_EQ(Count(code, "width:950px"), 3 * n);
        EXPECT_EQ(Count(code, "_blank"), 3 * n);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(Count(code, T(Picture(k))), k <= n ? 3 : 0) << n << " " << k;
            EXPECT_EQ(Count(code, T(Link(k))), k <= n ? 3 : 0) << n << " " << k;
        }
    }
}

}  // namespace
}  // namespace vornel::wavetest
