#include <gtest/gtest.h>

#include "nav_test_support.h"

namespace vornel {

using namespace vornel::nav;
namespace {

using navtest::Count;
using navtest::Golden;
using navtest::TestForm;

struct GoldenCase {
    const char* golden;
    NavFamily family;
    StoreEdition edition;
    std::map<std::string, std::string> fields;  // over the TestForm defaults
    std::map<std::string, int> combos;
};

// Each expected code was written out by hand from the template layout and the replacement
// rules; the comments say what each case exercises.
const GoldenCase kGoldenCases[] = {
    // Window defaults: the dot code gets the "箭头" picture in place of its "纯色" one.
    {"dot_pro_2.html", NavFamily::Dot, StoreEdition::Pro, {}, {{"组合框7", 0}}},
    // CRLF of the 5-slide watermark; width 1921 gives "left:-485.5px"; every option moved.
    {"dot_pro_5.html", NavFamily::Dot, StoreEdition::Pro,
     {{"编辑框1", "1921"}, {"编辑框2", "600"}, {"编辑框25", "#123456"}, {"编辑框4", "#ABCDEF"}},
     {{"组合框7", 3}, {"组合框4", 8}, {"组合框5", 1}, {"组合框1", 1}, {"组合框3", 2}, {"组合框6", 2},
      {"组合框2", 1}, {"组合框8", 0}}},
    // Basic offset whatever the width; custom gap 15; "纯色" keeps the picture; "匀速运动".
    {"dot_basic_3.html", NavFamily::Dot, StoreEdition::Basic,
     {{"编辑框1", "1200"}, {"编辑框2", "400"}, {"编辑框3", "15"}},
     {{"组合框7", 1}, {"组合框2", 3}, {"组合框8", 1}, {"组合框6", 13}, {"组合框4", 0}, {"组合框5", 2},
      {"组合框3", 3}}},
    {"dot_basic_6.html", NavFamily::Dot, StoreEdition::Basic, {},
     {{"组合框7", 4}, {"组合框2", 2}, {"组合框3", 1}, {"组合框6", 0}}},
    // Tmall dot with the window defaults: "正常" still writes "1.0", easing item 9 writes
    // "elasticOut" over "easeBoth", the second row takes the navigation colour.
    {"dot_tmall_2.html", NavFamily::Dot, StoreEdition::Tmall, {}, {{"组合框7", 0}}},
    // Custom gap "-5" (height + 5, "top:--5px"); a picked red "#FF0000" is not the
    // template's "#ff0000".
    {"dot_tmall_4.html", NavFamily::Dot, StoreEdition::Tmall,
     {{"编辑框1", "1000"}, {"编辑框2", "400"}, {"编辑框3", "-5"}, {"编辑框25", "#FF0000"},
      {"编辑框4", "#00ff00"}},
     {{"组合框7", 2}, {"组合框4", 7}, {"组合框5", 2}, {"组合框1", 1}, {"组合框3", 3}, {"组合框6", 12},
      {"组合框2", 3}}},
    // "1秒" leaves the class suffix 5614 at all seven places; the page-turn colour #000000
    // becomes the navigation colour on the buttons too.
    {"bar_pro_3.html", NavFamily::Bar, StoreEdition::Pro, {}, {{"组合框7", 1}, {"组合框4", 0}}},
    // Width 800: "left:75px".
    {"bar_pro_6.html", NavFamily::Bar, StoreEdition::Pro,
     {{"编辑框1", "800"}, {"编辑框2", "450"}, {"编辑框25", "#FF00FF"}, {"编辑框4", "#222222"}},
     {{"组合框7", 4}, {"组合框2", 2}, {"组合框8", 1}}},
    {"bar_basic_2.html", NavFamily::Bar, StoreEdition::Basic, {}, {{"组合框7", 0}}},
    // Empty width and height go in as they are.
    {"bar_basic_5.html", NavFamily::Bar, StoreEdition::Basic, {{"编辑框1", ""}, {"编辑框2", ""}},
     {{"组合框7", 3}, {"组合框5", 1}}},
    // Width 950: "left:-0px".
    {"bar_tmall_4.html", NavFamily::Bar, StoreEdition::Tmall, {{"编辑框1", "950"}},
     {{"组合框7", 2}, {"组合框3", 1}, {"组合框6", 5}}},
    // A non-numeric width reads as 0 for the offset: "left:475px".
    {"bar_tmall_2.html", NavFamily::Bar, StoreEdition::Tmall, {{"编辑框1", "abc"}},
     {{"组合框7", 0}, {"组合框4", 6}}},
    // Basic number carousel, 2 slides, every option away from its default.
    {"number_basic_2.html", NavFamily::Number, StoreEdition::Basic,
     {{"编辑框1", "1200"}, {"编辑框2", "600"}, {"编辑框3", "20"}, {"编辑框25", "#111111"},
      {"编辑框4", "#eeeeee"}},
     {{"组合框7", 0}, {"组合框1", 1}, {"组合框2", 3}, {"组合框3", 2}, {"组合框4", 0}, {"组合框5", 2},
      {"组合框6", 2}, {"组合框8", 0}}},
    {"number_basic_4.html", NavFamily::Number, StoreEdition::Basic, {{"编辑框2", "860"}}, {{"组合框7", 2}}},
    // "9秒" leaves the class suffix 4844 alone.
    {"number_pro_6.html", NavFamily::Number, StoreEdition::Pro, {{"编辑框2", "860"}},
     {{"组合框7", 4}, {"组合框4", 8}}},
    {"number_pro_3.html", NavFamily::Number, StoreEdition::Pro, {{"编辑框1", "1921"}, {"编辑框2", "700"}},
     {{"组合框7", 1}, {"组合框2", 1}}},
    {"number_tmall_2.html", NavFamily::Number, StoreEdition::Tmall, {{"编辑框1", "990"}, {"编辑框2", "860"}},
     {{"组合框7", 0}}},
    // Width 2670 makes the offset "860", which the height step then turns into "640".
    {"number_tmall_5.html", NavFamily::Number, StoreEdition::Tmall, {{"编辑框1", "2670"}, {"编辑框2", "640"}},
     {{"组合框7", 3}}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class NavGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(NavGoldenTest, GeneratesTheExpectedCode) {
    const GoldenCase& c = GetParam();
    TestForm form;
    for (const auto& [name, text] : c.fields) form.fields[name] = text;
    for (const auto& [name, item] : c.combos) form.combos[name] = item;
    const Text expected = Golden(c.golden);
    ASSERT_FALSE(expected.empty()) << c.golden;
    EXPECT_EQ(GenerateNavCarousel(c.family, c.edition, form.Values()).ToUtf8(), expected.ToUtf8()) << c.golden;
}

INSTANTIATE_TEST_SUITE_P(Golden, NavGoldenTest, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.golden;
                             return name.substr(0, name.find('.'));
                         });

// --- The horizontal offset -----------------------------------------------------------------

struct OffsetCase {
    const char* width;
    const char* offset;
};

TEST(NavOffsetTest, FollowsTheModuleWidthWithOneSign) {
    const OffsetCase cases[] = {
        {"1920", "left:-485"}, {"1921", "left:-485.5"}, {"950", "left:-0"}, {"800", "left:75"},
        {"", "left:475"},      {"abc", "left:475"},     {"951", "left:-0.5"}, {"1920px", "left:-485"},
    };
    for (const OffsetCase& c : cases) {
        EXPECT_EQ(NavHorizontalOffset(T(c.width)).ToUtf8(), c.offset) << "width \"" << c.width << "\"";
    }
}

TEST(NavOffsetTest, ReachesTheCarouselStyleInProfessionalAndTmallEditions) {
    const OffsetCase cases[] = {
        {"1920", "width:1920px;left:-485px;top:-0px;"}, {"1921", "width:1921px;left:-485.5px;top:-0px;"},
        {"950", "width:950px;left:-0px;top:-0px;"},     {"800", "width:800px;left:75px;top:-0px;"},
        {"", "width:px;left:475px;top:-0px;"},
    };
    for (NavFamily family : {NavFamily::Dot, NavFamily::Bar, NavFamily::Number}) {
        for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall}) {
            if (family == NavFamily::Dot && edition == StoreEdition::Tmall) continue;  // no offset step
            for (const OffsetCase& c : cases) {
                TestForm form;
                form.fields["编辑框1"] = c.width;
                form.fields["编辑框2"] = "430";
                const Text code = GenerateNavCarousel(family, edition, form.Values());
                EXPECT_EQ(Count(code, c.offset), 1) << "width \"" << c.width << "\"";
                EXPECT_EQ(Count(code, "left:--"), 0);
            }
        }
    }
}

TEST(NavOffsetTest, BasicEditionsWriteTheirFixedOffsetForEveryWidth) {
    for (const char* width : {"1920", "1921", "950", "800", ""}) {
        TestForm form;
        form.fields["编辑框1"] = width;
        EXPECT_EQ(Count(GenerateNavCarousel(NavFamily::Dot, StoreEdition::Basic, form.Values()), "left:-700px;"), 1);
        EXPECT_EQ(Count(GenerateNavCarousel(NavFamily::Bar, StoreEdition::Basic, form.Values()), "left:-700px;"), 1);
        EXPECT_EQ(Count(GenerateNavCarousel(NavFamily::Number, StoreEdition::Basic, form.Values()), "left:-685px;"),
                  1);
    }
}

TEST(NavOffsetTest, TmallDotLayoutKeepsItsFixedNumbers) {
    TestForm form;
    form.fields["编辑框1"] = "1200";
    const Text code = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values());
    EXPECT_EQ(Count(code, "width:990px;"), 1);
    EXPECT_EQ(Count(code, "left:-465px;"), 1);
    EXPECT_EQ(Count(code, "offset&quot;:[-510,0]"), 1);
    EXPECT_EQ(Count(code, "offset&quot;:[510,0]"), 1);
    EXPECT_EQ(Count(code, "width:1200px"), 8);
    EXPECT_EQ(Count(code, "[1200]"), 1);
}

// --- Replacements that meet each other ----------------------------------------------------

TEST(NavChainTest, OffsetOf1950BecomesTheHeightText) {
    TestForm form;
    form.fields["编辑框1"] = "1950";
    form.fields["编辑框2"] = "420";
    for (NavFamily family : {NavFamily::Dot, NavFamily::Bar}) {
        const Text code = GenerateNavCarousel(family, StoreEdition::Pro, form.Values());
        EXPECT_EQ(Count(code, "height:420px;width:1950px;left:-420px;"), 1);
    }
}

TEST(NavChainTest, WidthHoldingTheHeightLiteralIsRewrittenByTheHeightStep) {
    TestForm form;
    form.fields["编辑框1"] = "1500";
    form.fields["编辑框2"] = "600";
    form.combos["组合框7"] = 0;
    const Text code = GenerateNavCarousel(NavFamily::Bar, StoreEdition::Basic, form.Values());
    EXPECT_EQ(Count(code, "width:1600px"), 7);  // 2n + 3 widths
    EXPECT_EQ(Count(code, "1500"), 0);

    const Text tmall = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values());
    EXPECT_EQ(Count(tmall, "width:1600px"), 8);
    EXPECT_EQ(Count(tmall, "[1600]"), 1);
}

TEST(NavChainTest, LinkTargetAlsoRewritesTypedLinks) {
    TestForm form;
    form.combos["组合框7"] = 0;
    form.combos["组合框1"] = 1;
    form.fields["编辑框9"] = "https://item.example.com/?t=_blank";
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall}) {
        const Text code = GenerateNavCarousel(NavFamily::Dot, edition, form.Values());
        EXPECT_EQ(Count(code, "https://item.example.com/?t=_self"), 1);
        EXPECT_EQ(Count(code, "_blank"), 0);
    }
}

TEST(NavChainTest, PageTurnPictureTypedIntoASlideIsExchangedToo) {
    TestForm form;
    form.combos["组合框7"] = 0;
    form.combos["组合框8"] = 0;  // "斜纹"
    form.fields["编辑框8"] = PageTurnPicture(PageTurnStyle::Arrow).ToUtf8();
    const Text code = GenerateNavCarousel(NavFamily::Bar, StoreEdition::Pro, form.Values());
    EXPECT_EQ(Count(code, PageTurnPicture(PageTurnStyle::Stripes)), 3);
    EXPECT_EQ(Count(code, PageTurnPicture(PageTurnStyle::Arrow)), 0);
}

TEST(NavChainTest, BarAndNumberButtonsTakeTheNavigationColourWhenTheirOwnIsBlack) {
    for (NavFamily family : {NavFamily::Bar, NavFamily::Number}) {
        TestForm form;
        form.combos["组合框7"] = 1;
        form.fields["编辑框4"] = "#336699";
        Text code = GenerateNavCarousel(family, StoreEdition::Pro, form.Values());
        EXPECT_EQ(Count(code, "background:#336699"), 2 + 3);
        form.fields["编辑框25"] = "#FF0000";
        code = GenerateNavCarousel(family, StoreEdition::Pro, form.Values());
        EXPECT_EQ(Count(code, "background:#FF0000 url("), 2);
        EXPECT_EQ(Count(code, "background:#336699"), 3);
        EXPECT_EQ(Count(code, "color:#000000;font-size"), 1);  // the navigation list keeps its colour
    }
}

TEST(NavChainTest, DotColoursNeverMeet) {
    TestForm form;
    form.combos["组合框7"] = 2;
    const Text code = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Pro, form.Values());
    EXPECT_EQ(Count(code, "background:#000000 url("), 2);
    EXPECT_EQ(Count(code, "color:#ffffff;"), 1);
}

TEST(NavChainTest, TmallPageTurnColourEqualToTheSecondRowsGivesBothRowsTheNavigationColour) {
    TestForm form;
    form.combos["组合框7"] = 1;
    form.fields["编辑框25"] = "#ff0000";
    form.fields["编辑框4"] = "#123abc";
    const Text code = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values());
    EXPECT_EQ(Count(code, "font-size:25px;color:#123abc"), 6);
    EXPECT_EQ(Count(code, "#ff0000"), 0);
}

// --- Options one by one --------------------------------------------------------------------

TEST(NavOptionTest, StayTimeWritesTheIntervalAndLeavesSuffixesEndingInFour) {
    // bar 3 slides ("5614") and number 6 slides ("4844") hold "4&quot" at five suffix places.
    struct Case {
        NavFamily family;
        int item;
        const char* suffix;
    };
    for (const Case& c : {Case{NavFamily::Bar, 1, "5614"}, Case{NavFamily::Number, 4, "4844"}}) {
        for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic, StoreEdition::Tmall}) {
            for (int stay = 0; stay < 9; ++stay) {
                TestForm form;
                form.combos["组合框7"] = c.item;
                form.combos["组合框4"] = stay;
                const Text code = GenerateNavCarousel(c.family, edition, form.Values());
                const std::string s = c.suffix;
                EXPECT_EQ(Count(code, T("&quot;interval&quot;:&quot;" + std::to_string(stay + 1) + "&quot;")), 1);
                EXPECT_EQ(Count(code, T("&quot;bnav_" + s + "&quot;}")), 1);
                EXPECT_EQ(Count(code, T("&quot;.popup_" + s + "&quot;,")), 4);
                EXPECT_EQ(Count(code, T("class=\"bnav_" + s + "\"")), 1);
                EXPECT_EQ(Count(code, T("class=\"scroller popup_" + s + "\"")), 1);
            }
        }
    }
}

TEST(NavOptionTest, TmallStaySpeedAndEasing) {
    struct Case {
        const char* combo;
        int item;
        const char* fragment;
    };
    const Case cases[] = {
        {"组合框4", 7, "&quot;interval&quot;:8,"}, {"组合框4", 3, "&quot;interval&quot;:4,"},
        {"组合框4", 0, "&quot;interval&quot;:1,"}, {"组合框5", 0, "&quot;duration&quot;:1.0,"},
        {"组合框5", 1, "&quot;duration&quot;:1.5,"}, {"组合框5", 2, "&quot;duration&quot;:0.5,"},
        {"组合框6", 2, "&quot;easing&quot;: &quot;easeInStrong&quot;"},
        {"组合框6", 12, "&quot;easing&quot;: &quot;easeBoth&quot;"},
        {"组合框6", 13, "&quot;easing&quot;: &quot;easeBoth&quot;"},
        {"组合框6", 9, "&quot;easing&quot;: &quot;elasticOut&quot;"},
        {"组合框3", 1, "&quot;effect&quot;: &quot;scrolly&quot;"},
    };
    for (const Case& c : cases) {
        TestForm form;
        form.combos[c.combo] = c.item;
        const Text code = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values());
        EXPECT_EQ(Count(code, c.fragment), 1) << c.combo << " " << c.item;
    }
}

TEST(NavOptionTest, EasingWordsOfTheClassicTemplates) {
    const char* words[] = {"backIn",    "easeBothStrong", "easeInStrong", "easeOutStrong", "easeIn",
                           "easeOut",   "bounceIn",       "bounceOut",    "elasticIn",     "elasticOut",
                           "bounceBoth", "backOut",       "easeBoth",     "elasticOut"};
    for (int item = 0; item < 14; ++item) {
        TestForm form;
        form.combos["组合框7"] = 0;
        form.combos["组合框6"] = item;
        const Text code = GenerateNavCarousel(NavFamily::Number, StoreEdition::Pro, form.Values());
        EXPECT_EQ(Count(code, T(std::string("&quot;easing&quot;:&quot;") + words[item] + "&quot;")), 1) << item;
    }
}

TEST(NavOptionTest, GapRuleWithHeight500) {
    struct Case {
        int item;
        const char* custom;
        const char* wrapper;
        const char* offset;
    };
    const Case cases[] = {
        {0, "", "style=\"height:500px\"", "top:-0px;"},   {1, "", "style=\"height:480px\"", "top:-20px;"},
        {2, "", "style=\"height:490px\"", "top:-10px;"},  {3, "15", "style=\"height:485px\"", "top:-15px;"},
        {3, "", "style=\"height:500px\"", "top:-px;"},    {3, "-5", "style=\"height:505px\"", "top:--5px;"},
    };
    for (const Case& c : cases) {
        TestForm form;
        form.combos["组合框7"] = 0;
        form.combos["组合框2"] = c.item;
        form.fields["编辑框3"] = c.custom;
        const Text code = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Pro, form.Values());
        EXPECT_EQ(Count(code, c.wrapper), 1) << c.item << " " << c.custom;
        EXPECT_EQ(Count(code, c.offset), 1) << c.item << " " << c.custom;
        EXPECT_EQ(Count(code, "top:auto"), 0);
        EXPECT_EQ(Count(code, "消除缝隙"), 0);
    }
}

TEST(NavOptionTest, NonNumericHeightWithMinus20) {
    TestForm form;
    form.combos["组合框7"] = 0;
    form.combos["组合框2"] = 1;
    form.fields["编辑框2"] = "tall";
    EXPECT_EQ(Count(GenerateNavCarousel(NavFamily::Bar, StoreEdition::Pro, form.Values()), "style=\"height:-20px\""), 1);
    EXPECT_EQ(Count(GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values()), "height:-20px;"), 2);
}

TEST(NavOptionTest, PageTurnStyleExchangesBothButtonPictures) {
    for (NavFamily family : {NavFamily::Dot, NavFamily::Bar, NavFamily::Number}) {
        for (int item = 0; item < 3; ++item) {
            TestForm form;
            form.combos["组合框7"] = 0;
            form.combos["组合框8"] = item;
            const Text code = GenerateNavCarousel(family, StoreEdition::Pro, form.Values());
            for (int other = 0; other < 3; ++other) {
                EXPECT_EQ(Count(code, PageTurnPicture(static_cast<PageTurnStyle>(other))), other == item ? 2 : 0);
            }
        }
    }
}

TEST(NavOptionTest, TmallDotIgnoresThePageTurnStyle) {
    TestForm form;
    form.combos["组合框7"] = 0;
    const Text arrow = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values());
    form.combos["组合框8"] = 0;
    EXPECT_EQ(GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values()), arrow);
}

// --- Slides --------------------------------------------------------------------------------

TEST(NavSlidesTest, OnlyTheChosenCountsFieldsAreRead) {
    TestForm form;
    form.combos["组合框7"] = 1;
    form.fields["编辑框14"] = "https://img.example.com/unused-4.jpg";
    form.fields["编辑框15"] = "https://item.example.com/unused-4";
    form.fields["编辑框12"] = "";
    form.fields["编辑框13"] = "";
    for (NavFamily family : {NavFamily::Dot, NavFamily::Bar, NavFamily::Number}) {
        for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic, StoreEdition::Tmall}) {
            const Text code = GenerateNavCarousel(family, edition, form.Values());
            EXPECT_EQ(Count(code, "unused-4"), 0);
            EXPECT_EQ(Count(code, "href=\"\""), 1);
            EXPECT_EQ(Count(code, "https://img.example.com/p2.jpg"), 1);
            EXPECT_EQ(Count(code, "链接"), 0);
        }
    }
}

TEST(NavSlidesTest, DefaultsAndRealisticValuesKeepTheCodeOnOneLine) {
    for (NavFamily family : {NavFamily::Dot, NavFamily::Bar, NavFamily::Number}) {
        for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic, StoreEdition::Tmall}) {
            for (int item = 0; item < 5; ++item) {
                TestForm form;
                form.combos["组合框7"] = item;
                const Text code = GenerateNavCarousel(family, edition, form.Values());
                const bool crlf = family == NavFamily::Dot && edition != StoreEdition::Tmall && item == 3;
                EXPECT_EQ(Count(code, "\n"), crlf ? 1 : 0);
                EXPECT_EQ(Count(code, "\r\n"), crlf ? 1 : 0);
                EXPECT_EQ(Count(code, "Vornel自动生成\r\n\""), crlf ? 1 : 0);
            }
        }
    }
}

TEST(NavSlidesTest, ProAndBasicDifferOnlyInTheOffset) {
    for (NavFamily family : {NavFamily::Dot, NavFamily::Bar, NavFamily::Number}) {
        TestForm form;
        form.combos["组合框7"] = 2;
        form.fields["编辑框1"] = "1600";
        const Text pro = GenerateNavCarousel(family, StoreEdition::Pro, form.Values());
        const Text basic = GenerateNavCarousel(family, StoreEdition::Basic, form.Values());
        const char* fixed = family == NavFamily::Number ? "left:-685px" : "left:-700px";
        EXPECT_EQ(ReplaceText(pro, T("left:-325px"), T(fixed)), basic);
        if (family != NavFamily::Dot) {
            EXPECT_EQ(GenerateNavCarousel(family, StoreEdition::Tmall, form.Values()), pro);
        }
    }
}

// --- Bad input -----------------------------------------------------------------------------

TEST(NavBadInputTest, UnknownSlideCountGivesNoCode) {
    for (int item : {-1, 5, 99}) {
        TestForm form;
        form.combos["组合框7"] = item;
        EXPECT_TRUE(GenerateNavCarousel(NavFamily::Bar, StoreEdition::Pro, form.Values()).empty());
    }
    TestForm form;
    form.combos.erase("组合框7");
    EXPECT_TRUE(GenerateNavCarousel(NavFamily::Dot, StoreEdition::Tmall, form.Values()).empty());
    EXPECT_TRUE(GenerateNavCarousel(NavFamily::Dot, StoreEdition::Pro, FormValues{}).empty());
    EXPECT_TRUE(NavLiteralMap(NavFamily::Dot, StoreEdition::Pro, 1).empty());
    EXPECT_TRUE(NavLiteralMap(NavFamily::Dot, StoreEdition::Pro, 7).empty());
}

TEST(NavBadInputTest, UnknownOptionItemsLeaveTheirLiteralsInPlace) {
    TestForm form;
    form.combos["组合框7"] = 0;
    for (const char* combo : {"组合框1", "组合框2", "组合框3", "组合框4", "组合框5", "组合框6", "组合框8"}) {
        form.combos[combo] = 42;
    }
    const Text code = GenerateNavCarousel(NavFamily::Dot, StoreEdition::Pro, form.Values());
    EXPECT_EQ(Count(code, "_blank"), 2);
    EXPECT_EQ(Count(code, "消除缝隙"), 1);
    EXPECT_EQ(Count(code, "top:auto"), 1);
    EXPECT_EQ(Count(code, "scrollx"), 1);
    EXPECT_EQ(Count(code, "&quot;interval&quot;:&quot;4&quot;"), 1);
    EXPECT_EQ(Count(code, "duration&quot;:1.0"), 1);
    EXPECT_EQ(Count(code, "elasticOut"), 1);
    EXPECT_EQ(Count(code, PageTurnPicture(PageTurnStyle::Plain)), 2);
}

TEST(NavBadInputTest, GivenTemplateIsUsedAsItIs) {
    TestForm form;
    const Text code = GenerateNavCarousel(NavFamily::Bar, StoreEdition::Pro, 2,
                                          T("<b style=\"width:1920px;left:-485px\">链接2</b>"), form.Values());
    EXPECT_EQ(code.ToUtf8(), "<b style=\"width:1920px;left:-485px\">https://item.example.com/2</b>");
    EXPECT_TRUE(GenerateNavCarousel(NavFamily::Bar, StoreEdition::Pro, 9, T("x"), form.Values()).empty());
}

}  // namespace
}  // namespace vornel
