// The poster carousel's fifteen templates and its LiteralMaps, as pure functions over a form
// of maps.
#include "two_layer_test_support.h"

namespace vornel::twolayertest {
namespace {

const char* const kStamps[] = {"1708054301", "1708055841", "1708060732", "1708061416", "1708061813"};

TEST(TwoLayerPosterTemplates, HoldEachLiteralAsOftenAsTheCodeDoes) {
    for (StoreEdition e : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(TwoLayerPosterTemplateResource(e, n));
            const Text t = TwoLayerPosterTemplate(e, n);
            ASSERT_FALSE(t.empty());
            const std::pair<const char*, int> counts[] = {
                {"消除缝隙", 1}, {"1920", 10},     {"695", 4},       {"#ffffff", n},     {"#000000", n},
                {"_blank", 2 * n}, {"●", 2 * n},  {"top:0px", 1},   {"top:-0px", 0},    {"时间", 2},
                {"速度", 1},     {"0.7", 1},       {"scrollx", 1},   {"scrolly", 1},     {"easeOutStrong", 1},
                {"easeInStrong", 1}, {"Carousel", 2}, {"Popup", 2},  {"> <", 0},
                {"本代码由Vornel自动生成", 1}};
            for (const auto& [literal, count] : counts) EXPECT_EQ(Count(t, literal), count) << literal;
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(Count(t, T(N("ljdz", k))), k <= n ? 2 : 0);
                if (k <= 3) {
                    EXPECT_EQ(Count(t, T(PosterBack(k))), k <= n ? 1 : 0);
                    EXPECT_EQ(Count(t, T(PosterTop(k))), k <= n ? 1 : 0);
                } else {
                    EXPECT_EQ(Count(t, T(N("bjtp", k))), k <= n ? 1 : 0);
                    EXPECT_EQ(Count(t, T(N("dctp", k))), k <= n ? 1 : 0);
                }
            }
            EXPECT_EQ(Count(t, T(PosterArrow("left"))), 1);
            EXPECT_EQ(Count(t, T(PosterArrow("right"))), 1);
            const bool tmallTwo = e == StoreEdition::Tmall && n == 2;
            EXPECT_EQ(Count(t, tmallTwo ? "1708104846" : kStamps[n - 2]), 6);
            EXPECT_EQ(Count(t, "sn-simple-logo"), tmallTwo ? 7 : 0);
            EXPECT_EQ(Count(t, "footer-more-trigger"), tmallTwo ? 0 : 7);
            // The watermark keeps its CRLF in the professional and basic 2-slide templates.
            EXPECT_EQ(Count(t, "本代码由Vornel自动生成\r\n\""), n == 2 && e != StoreEdition::Tmall ? 1 : 0);
            EXPECT_EQ(Count(t, "\n"), n == 2 && e != StoreEdition::Tmall ? 1 : 0);
            EXPECT_EQ(Count(t, "\r\n"), Count(t, "\n"));
            const char* offset = e == StoreEdition::Pro ? "left:-485px;top:0px;" : e == StoreEdition::Tmall ? "left:-465px;top:0px;" : "left:-685px;top:0px;";
            EXPECT_EQ(Count(t, offset), 1);
            EXPECT_EQ(Count(t, e == StoreEdition::Tmall && n <= 3 ? "width:990px" : "width:950px"), 1);
        }
    }
    // The editions differ from the professional templates only in offset, anchor width, classes, stamp and
    // watermark.
    for (int n = 2; n <= 6; ++n) {
        const Text pro = TwoLayerPosterTemplate(StoreEdition::Pro, n);
        EXPECT_EQ(ReplaceText(pro, T("left:-485px"), T("left:-685px")), TwoLayerPosterTemplate(StoreEdition::Basic, n));
        Text tmall = ReplaceText(pro, T("left:-485px"), T("left:-465px"));
        if (n <= 3) tmall = ReplaceText(tmall, T("width:950px"), T("width:990px"));
        if (n == 2) {
            tmall = ReplaceText(tmall, T("footer-more-trigger"), T("sn-simple-logo"));
            tmall = ReplaceText(tmall, T(kStamps[0]), T("1708104846"));
            tmall = ReplaceText(tmall, T("\r\n"), Text());
        }
        EXPECT_EQ(tmall, TwoLayerPosterTemplate(StoreEdition::Tmall, n)) << n;
    }
}

TEST(TwoLayerPosterTemplates, SamplesHoldNoLiteralOfTheMap) {
    std::vector<Text> samples = {TwoLayerShopSample(), PlainScheme(TwoLayerPosterBackLiterals()[0])};
    for (const auto* list : {&TwoLayerPosterArrowSamples(), &TwoLayerPosterMoreBackSamples(), &TwoLayerPosterMoreTopSamples()})
        samples.insert(samples.end(), list->begin(), list->end());
    for (int k = 0; k < 3; ++k) {
        samples.push_back(TwoLayerPosterBackLiterals()[k]);
        samples.push_back(TwoLayerPosterTopLiterals()[k]);
    }
    const char* const literals[] = {"1920", "600", "695", "0.7", "0.8", "an1", "an2", "an3", "xfwz", "msxx", "tzlj",
                                    "ljdz", "bjtp", "dctp", "#ffffff", "#000000", "_blank", "top:", "●", "时间",
                                    "速度", "scroll", "ease"};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (const char* l : literals) EXPECT_EQ(Count(samples[i], l), 0) << samples[i].ToUtf8() << " " << l;
        for (std::size_t j = 0; j < samples.size(); ++j)
            if (i != j) {
                EXPECT_EQ(Count(samples[i], samples[j]), 0) << i << " " << j;
            }
    }
}

TEST(TwoLayerPosterGeneration, GoldensByHand) {
    EXPECT_EQ(PosterForm().Generate(StoreEdition::Pro).ToUtf8(), Golden("poster_pro_6_default.html").ToUtf8());

    PosterForm two;
    two.combos["组合框5"] = 0;
    EXPECT_EQ(two.Generate(StoreEdition::Tmall).ToUtf8(), Golden("poster_tmall_2_default.html").ToUtf8());

    // Basic, four slides, every option changed; the rows beyond four are not read.
    PosterForm form;
    form.fields = {{"编辑框1", "1900"}, {"编辑框2", "700"}, {"编辑框3", "33"}, {"编辑框5", "https://img.example.com/l.png"},
                   {"编辑框6", "https://img.example.com/r.png"}, {"编辑框7", "#000000"}, {"编辑框8", "#ABCDEF"}};
    for (int k = 1; k <= 6; ++k) {
        form.fields[N("编辑框", 6 + 3 * k)] = N("https://img.example.com/b", k) + ".jpg";
        form.fields[N("编辑框", 7 + 3 * k)] = N("https://img.example.com/t", k) + ".png";
        form.fields[N("编辑框", 8 + 3 * k)] = N("https://item.example.com/", k);
    }
    form.combos = {{"组合框1", 1}, {"组合框2", 1}, {"组合框3", 1}, {"组合框4", 8},  {"组合框5", 2}, {"组合框6", 2},
                   {"组合框7", 2}, {"组合框8", 2}, {"组合框9", 1}, {"组合框10", 0}, {"组合框11", 1}};
    EXPECT_EQ(form.Generate(StoreEdition::Basic).ToUtf8(), Golden("poster_basic_4_changed.html").ToUtf8());
}


TEST(TwoLayerPosterGeneration, OptionsAndLayers) {
    const std::string back = "','viewSize':[1920],'contentCls':'liangceng0'";
    const std::string top = "','viewSize':[1920],'contentCls':'liangceng2'";
    const GenerationCase cases[] = {
        {"opened", {}, {},
         {{"'duration':1,", 1}, {"'duration':1.2,", 1}, {"'interval':4,", 2}, {"'effect':'scrollx" + back, 1},
          {"'effect':'scrolly" + top, 1}, {"'easing':'easeOutStrong','effect'", 1}, {"'easing':'easeInStrong','effect'", 1},
          {"  ● </li>", 12}, {"height:695px;\"", 1}, {"top:0px", 1}}},
        // Each layer keeps its own choice.
        {"background vertical, top horizontal", {}, {{"组合框6", 0}, {"组合框9", 1}},
         {{"'effect':'scrolly" + back, 1}, {"'effect':'scrollx" + top, 1}}},
        {"background vertical, top fading", {}, {{"组合框6", 0}, {"组合框9", 2}},
         {{"'effect':'scrolly" + back, 1}, {"'effect':'fade" + top, 1}}},
        {"background fading, top plain", {}, {{"组合框6", 2}, {"组合框9", 3}},
         {{"'effect':'fade" + back, 1}, {"'effect':'none" + top, 1}}},
        {"background easing in, top back in", {}, {{"组合框7", 2}, {"组合框10", 0}},
         {{"'easing':'easeInStrong','effect':'scrollx", 1}, {"'easing':'backIn','effect':'scrolly", 1}}},
        {"steady easings", {}, {{"组合框7", 13}, {"组合框10", 13}},
         {{"'easing':'easeOutStrong'", 1}, {"'easing':'easeInStrong'", 1}}},
        {"top fast keeps 0.7", {}, {{"组合框11", 2}}, {{"'duration':0.7,", 1}, {"'duration':1,", 1}}},
        {"slow both", {}, {{"组合框8", 1}, {"组合框11", 1}}, {{"'duration':1.3,", 1}, {"'duration':1.5,", 1}}},
        {"fast background", {}, {{"组合框8", 2}}, {{"'duration':0.5,", 1}, {"'duration':1.2,", 1}}},
        {"black dots take the active colour", {{"编辑框7", "#000000"}, {"编辑框8", "#123456"}}, {},
         {{"color:#123456", 12}, {"#000000", 0}}},
        {"square dots", {}, {{"组合框3", 1}}, {{"  ■ </li>", 12}, {"●", 0}}},
        {"gap -20, six", {}, {{"组合框2", 1}}, {{"height:675px;\"", 1}, {"left:-485px;top:-20px;", 1}}},
        {"gap -20, two", {}, {{"组合框2", 1}, {"组合框5", 0}}, {{"height:675px;\"", 1}, {"left:-485px;top:-20px;", 1}}},
        {"gap custom empty", {}, {{"组合框2", 3}}, {{"height:695px;\"", 1}, {"top:-px;", 1}}},
        {"this window", {}, {{"组合框1", 1}}, {{"_self", 12}, {"_blank", 0}}},
        {"three slides", {{"编辑框18", "https://img.example.com/never.jpg"}}, {{"组合框5", 1}},
         {{"never", 0}, {"<li>", 6}, {"●", 6}}},
        {"a link holding the top duration", {{"编辑框11", "https://item.example.com/0.7"}}, {},
         {{"https://item.example.com/1.2", 2}}},
        {"a width holding the height literal", {{"编辑框1", "1695"}, {"编辑框2", "600"}}, {}, {{"1600", 10}, {"1695", 0}}},
    };
    // The offset is the edition's own.
    CheckCases<PosterForm>(cases, [](const std::string& text, StoreEdition e) {
        if (e == StoreEdition::Pro) return text;
        return ReplaceText(T(text), T("left:-485px"), T(e == StoreEdition::Tmall ? "left:-465px" : "left:-685px")).ToUtf8();
    });
}

}  // namespace
}  // namespace vornel::twolayertest
