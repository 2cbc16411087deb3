// The text carousel's six templates and its two LiteralMaps, as pure functions over a form of
// maps.
#include "two_layer_test_support.h"

namespace vornel::twolayertest {
namespace {


TEST(TwoLayerTextTemplates, HoldEachLiteralAsOftenAsTheCodeDoes) {
    for (StoreEdition e : kEditions) {
        for (bool vertical : {true, false}) {
            SCOPED_TRACE(TwoLayerTextTemplateResource(e, vertical));
            const Text t = TwoLayerTextTemplate(e, vertical);
            ASSERT_FALSE(t.empty());
            const std::pair<const char*, int> counts[] = {
                {"消除缝隙", 1}, {"1920", 5},    {"600", 5},     {"tzlj1", 1},   {"tzlj2", 1},   {"tzlj3", 1},
                {"an1", 2},      {"an2", 2},     {"an3", 2},     {"xfwz1", 2},   {"xfwz2", 2},   {"xfwz3", 2},
                {"msxx1", 1},    {"msxx2", 1},   {"msxx3", 1},   {"#000000", 3}, {"#363636", 3}, {"#ffffff", 6},
                {"#ff0000", 3},  {"_blank", 3},  {"top:0px", 2}, {"时间", 3},    {"0.7", 1},     {"0.8", 1},
                {"速度", vertical ? 0 : 1},      {"easeOutStrong", 3},          {"\n", 0},      {"> <", 0},
                {"Carousel", 3}, {"Popup", 3},   {"本代码由Vornel自动生成", 1}};
            for (const auto& [literal, n] : counts) EXPECT_EQ(Count(t, literal), n) << literal;
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(Count(t, T(TextBig(k))), 1);
                EXPECT_EQ(Count(t, T(TextSmall(k))), 1);
            }
            EXPECT_EQ(Count(t, e == StoreEdition::Basic ? "left:-1060px" : "left:-960px"), 1);
            EXPECT_EQ(Count(t, "'effect':'scrolly'"), vertical ? 3 : 2);
            EXPECT_EQ(Count(t, "'effect':'scrollx'"), vertical ? 2 : 3);
        }
        // The two templates differ only in the six effect words and the description's duration.
        Text swapped = ReplaceText(TwoLayerTextTemplate(e, true), T("scrolly"), T("@"));
        swapped = ReplaceText(ReplaceText(swapped, T("scrollx"), T("scrolly")), T("@"), T("scrollx"));
        EXPECT_EQ(ReplaceText(swapped, T("'duration':1,"), T("'duration':速度,")), TwoLayerTextTemplate(e, false));
    }
    for (bool vertical : {true, false}) {
        EXPECT_EQ(TwoLayerTextTemplate(StoreEdition::Tmall, vertical), TwoLayerTextTemplate(StoreEdition::Pro, vertical));
        EXPECT_EQ(ReplaceText(TwoLayerTextTemplate(StoreEdition::Pro, vertical), T("left:-960px"), T("left:-1060px")),
                  TwoLayerTextTemplate(StoreEdition::Basic, vertical));
    }
}

TEST(TwoLayerTextTemplates, SamplesHoldNoLiteralOfTheMap) {
    std::vector<Text> samples = {TwoLayerShopSample(), TwoLayerTextDescriptionSample()};
    for (const auto* list : {&TwoLayerTextBigSamples(), &TwoLayerTextSmallSamples()})
        for (const Text& s : *list) {
            samples.push_back(s);
            samples.push_back(PlainScheme(s));
        }
    const char* const literals[] = {"1920", "600",  "695",     "0.7",     "0.8",     "an1",     "an2",    "an3",
                                    "xfwz", "msxx", "tzlj",    "ljdz",    "bjtp",    "dctp",    "#ffffff", "#000000",
                                    "#363636", "#ff0000", "_blank", "top:", "●", "时间", "速度", "scroll", "ease"};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (const char* l : literals) EXPECT_EQ(Count(samples[i], l), 0) << samples[i].ToUtf8() << " " << l;
        for (std::size_t j = 0; j < samples.size(); ++j)
            if (i != j) {
                EXPECT_EQ(Count(samples[i], samples[j]), 0) << i << " " << j;
            }
    }
    EXPECT_EQ(TwoLayerTextDescriptionSample().length(), 262);
    EXPECT_EQ(PlainScheme(TwoLayerTextBigSamples()[1]), T(Plain(TextBig(2))));
}

TEST(TwoLayerTextGeneration, GoldensByHand) {
    // Professional, horizontal, as the window opens.
    EXPECT_EQ(TextForm().Generate(StoreEdition::Pro).ToUtf8(), Golden("text_pro_horizontal_default.html").ToUtf8());

    // Basic, vertical, with every field and option changed.
    TextForm form;
    form.fields = {{"编辑框1", "1800"}, {"编辑框2", "500"}, {"编辑框3", "15"}, {"编辑框23", "#111111"},
                   {"编辑框24", "#222222"}, {"编辑框25", "#333333"}, {"编辑框26", "#444444"},
                   {"编辑框14", "春季"}, {"编辑框15", "新品"}, {"编辑框16", "描述一 #ffffff"},
                   {"编辑框17", "夏季"}, {"编辑框18", "热卖"}, {"编辑框19", "描述二"},
                   {"编辑框20", "秋季"}, {"编辑框21", "特惠"}, {"编辑框22", "描述三"}};
    for (int k = 1; k <= 3; ++k) {
        form.fields[N("编辑框", 2 + 3 * k)] = N("https://img.example.com/b", k) + ".jpg";
        form.fields[N("编辑框", 3 + 3 * k)] = N("https://img.example.com/s", k) + ".png";
        form.fields[N("编辑框", 4 + 3 * k)] = N("https://item.example.com/", k);
    }
    form.combos = {{"组合框1", 1}, {"组合框2", 3}, {"组合框3", 0}, {"组合框4", 6}, {"组合框5", 1}, {"组合框6", 1}};
    EXPECT_EQ(form.Generate(StoreEdition::Basic).ToUtf8(), Golden("text_basic_vertical_changed.html").ToUtf8());
}


TEST(TwoLayerTextGeneration, OptionsAndChains) {
    const GenerationCase cases[] = {
        {"opened",
         {},
         {},
         {{"'duration':0.7,", 1}, {"'duration':0.8,", 1}, {"'duration':1,", 1}, {"'interval':4,", 3},
          {"_blank", 3}, {"height:600px;\"", 1}, {"easeOutStrong", 3}, {"top:0px", 2}, {"http://", 5}}},
        {"vertical fast", {}, {{"组合框3", 0}, {"组合框5", 2}},
         {{"'duration':0.5,", 1}, {"'duration':0.6,", 1}, {"'duration':1,", 1}}},
        {"horizontal fast", {}, {{"组合框5", 2}}, {{"'duration':0.5,", 1}, {"'duration':0.6,", 1}, {"'duration':0.8,", 1}}},
        {"horizontal slow", {}, {{"组合框5", 1}}, {{"'duration':1,", 1}, {"'duration':1.1,", 1}, {"'duration':1.3,", 1}}},
        {"vertical slow", {}, {{"组合框3", 0}, {"组合框5", 1}}, {{"'duration':1,", 2}, {"'duration':1.1,", 1}}},
        {"gap -20", {}, {{"组合框2", 1}},
         {{"height:580px;\"", 1}, {";top:-20px;height:600px", 1}, {"margin-top:-20px", 1}, {"top:0px", 0}}},
        {"gap custom", {{"编辑框3", "15"}}, {{"组合框2", 3}},
         {{"height:585px;\"", 1}, {";top:-15px;height:600px", 1}, {"margin-top:-15px", 1}}},
        {"gap -10 of a fraction", {{"编辑框2", "600.5"}}, {{"组合框2", 2}}, {{"height:590.5px;\"", 1}, {"top:-10px", 2}}},
        {"this window", {}, {{"组合框1", 1}}, {{"_self", 3}, {"_blank", 0}}},
        {"nine seconds", {}, {{"组合框4", 8}}, {{"'interval':9,", 3}, {"时间", 0}}},
        {"easing", {}, {{"组合框6", 0}}, {{"'easing':'backIn'", 3}}},
        {"steady easing", {}, {{"组合框6", 13}}, {{"'easing':'easeOutStrong'", 3}}},
        // A lower-case colour equal to a later literal takes that field's colour.
        {"introduction white", {{"编辑框26", "#ffffff"}, {"编辑框25", "#ABCDEF"}}, {},
         {{"color:#ABCDEF;padding-bottom", 3}, {"#ffffff", 0}}},
        {"text speeds fast", {{"编辑框14", "10.8"}}, {{"组合框5", 2}}, {{" 10.6 ", 2}}},
        {"text speeds slow", {{"编辑框14", "10.8"}}, {{"组合框5", 1}}, {{" 11.1 ", 2}}},
        // Texts go in after the colours in the vertical template, before them in the horizontal one.
        {"colour in a text, horizontal", {{"编辑框16", "a #000000"}, {"编辑框23", "#0A0A0A"}}, {},
         {{" a #0A0A0A ", 1}}},
        {"colour in a text, vertical", {{"编辑框16", "a #000000"}, {"编辑框23", "#0A0A0A"}}, {{"组合框3", 0}},
         {{" a #000000 ", 1}}},
        {"picture with a slide literal", {{"编辑框6", "https://img.example.com/an1.jpg"}}, {},
         {{"https://img.example.com/DESIGN BY.jpg", 1}}},
    };
    CheckCases<TextForm>(cases);
}

}  // namespace
}  // namespace vornel::twolayertest
