// The templates and Generate's LiteralMap, as a pure function over a form of plain maps.
#include "big_thumbnail_test_support.h"

namespace vornel::bigthumbtest {
namespace {

const StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

// Generate works by replacing literals, so these counts are its contract with the templates: an
// extra occurrence would be rewritten too, and a missing one would leave its option without
// effect.
TEST(BigThumbnailTemplates, HoldEachLiteralAsOftenAsTheCodeDoes) {
    for (StoreEdition e : kEditions) {
        const Text t = BigThumbnailTemplate(e);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, "1920"), 4);
        EXPECT_EQ(Count(t, "620"), 4);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(Count(t, Poster(k)), 1) << k;
            EXPECT_EQ(Count(t, Thumbnail(k)), 2) << k;
            EXPECT_EQ(Count(t, "tplj" + std::to_string(k)), 1) << k;
        }
        // These are the six borders; the three "#000000" below are the backgrounds.
        EXPECT_EQ(Count(t, "#ffffff"), 6);
        EXPECT_EQ(Count(t, "#000000"), 3);
        EXPECT_EQ(Count(t, "_blank"), 3);
        for (const char* once : {"'autoplay':true", "scrollx", "'interval':4", "'duration':1", "backIn", "消除缝隙",
                                 "top:-0px"})
            EXPECT_EQ(Count(t, once), 1) << once;
        EXPECT_EQ(Count(t, "\n"), 0);
        EXPECT_EQ(Count(t, "> <"), 0);
        EXPECT_EQ(Count(t, BigThumbnailStageOffset(e)), 1);
    }
    // The editions differ only in the stage's offset.
    const Text pro = BigThumbnailTemplate(StoreEdition::Pro);
    EXPECT_EQ(ReplaceText(pro, T("left:-485px"), T("left:-465px")), BigThumbnailTemplate(StoreEdition::Tmall));
    EXPECT_EQ(ReplaceText(pro, T("left:-485px"), T("left:-685px")), BigThumbnailTemplate(StoreEdition::Basic));
}

// Replacements run one after another over the whole text, so a sample holding a literal such as
// "620" would be altered by that literal's step.
TEST(BigThumbnailTemplates, SamplesAreDistinctAndHoldNoLiteralOfTheMap) {
    std::vector<Text> samples = BigThumbnailPosterSamples();
    samples.insert(samples.end(), BigThumbnailThumbnailSamples().begin(), BigThumbnailThumbnailSamples().end());
    samples.push_back(BigThumbnailShopSample());
    const char* const literals[] = {"1920", "620", "#ffffff", "#000000", "tplj", "_blank", "'autoplay':true", "scrollx",
                                    "'interval':4", "'duration':1", "backIn", "消除缝隙", "top:-0px"};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Positions count from 1, so 1 means that the sample begins with its address.
        EXPECT_EQ(FindText(samples[i], T("https://")), 1) << samples[i].ToUtf8();
        for (const char* l : literals) EXPECT_EQ(Count(samples[i], l), 0) << samples[i].ToUtf8() << " " << l;
        for (std::size_t j = 0; j < samples.size(); ++j) {
            if (i != j) {
                // A sample inside another would be replaced along with it. Two equal samples fail
                // here as well, which is why only i == j is skipped.
                EXPECT_EQ(Count(samples[i], samples[j]), 0) << i << " " << j;
            }
        }
    }
}

TEST(BigThumbnailGeneration, TheFormAsItOpensGivesTheGolden) {
    const Text golden = Golden("pro_default.html");
    const TestForm form;
    EXPECT_EQ(form.Generate().ToUtf8(), golden.ToUtf8());
    EXPECT_EQ(Count(golden, "height:620px;\""), 1);
    EXPECT_EQ(Count(golden, "'easing': 'elasticOut'"), 1);
    // The default colours pass through each other: the border step turns six "#ffffff" into
    // "#000000", then the background step turns all nine "#000000" into "#ffffff". In the opposite
    // order all nine would end as "#000000".
    EXPECT_EQ(Count(golden, "#ffffff"), 9);
    EXPECT_EQ(Count(golden, "#000000"), 0);
    EXPECT_EQ(form.Generate(StoreEdition::Tmall), ReplaceText(golden, T("left:-485px"), T("left:-465px")));
    EXPECT_EQ(form.Generate(StoreEdition::Basic), ReplaceText(golden, T("left:-485px"), T("left:-685px")));
}

TEST(BigThumbnailGeneration, FieldsAndOptions) {
    // Each case gives a name, the changed fields, the changed combos and how often each fragment
    // must occur. Several pin down the order of the steps: width 1620 is put in first, then the
    // height step finds 620 inside it and leaves 1500. Likewise "tplj3" typed in link 2 is
    // replaced by link 3, and "_blank" in a typed link becomes "_self". The stage height is
    // computed apart from the other four: with a gap, "620px" counts as 620, so -20 gives 600px
    // while the others read 620pxpx. An empty custom gap subtracts 0 but still writes "top:-px;".
    const GenerationCase cases[] = {
        {"border and hover colours", {{"编辑框25", "#FF0000"}, {"编辑框4", "#333333"}}, {},
         {{"border:5px solid #FF0000;", 6}, {"background-color:#333333;", 3}, {"#ffffff", 0}}},
        {"the width's 620 takes the height", {{"编辑框1", "1620"}, {"编辑框2", "500"}}, {},
         {{"'viewSize':[1500]", 1}, {"width:1500px", 3}, {"height:500px", 5}, {"1620", 0}}},
        {"a height typed with its unit", {{"编辑框2", "620px"}}, {},
         {{"height:620pxpx", 5}, {"style=\"height:620pxpx;\"", 1}}},
        {"-20", {}, {{"组合框2", 1}}, {{"style=\"height:600px;\"", 1}, {"top:-20px;", 1}}},
        {"-10", {}, {{"组合框2", 2}}, {{"style=\"height:610px;\"", 1}, {"top:-10px;", 1}}},
        {"-20 under a height with its unit", {{"编辑框2", "620px"}}, {{"组合框2", 1}},
         {{"style=\"height:600px;\"", 1}, {"height:620pxpx", 4}}},
        {"自定义 15", {{"编辑框3", "15"}}, {{"组合框2", 3}}, {{"style=\"height:605px;\"", 1}, {"top:-15px;", 1}}},
        {"自定义 empty", {}, {{"组合框2", 3}}, {{"style=\"height:620px;\"", 1}, {"top:-px;", 1}}},
        {"自定义 2.5 under 620.5", {{"编辑框2", "620.5"}, {"编辑框3", "2.5"}}, {{"组合框2", 3}},
         {{"style=\"height:618px;\"", 1}}},
        {"手动", {}, {{"组合框8", 1}}, {{"'autoplay':false", 1}, {"'autoplay':true", 0}}},
        {"1秒", {}, {{"组合框4", 0}}, {{"'interval':1,", 1}}},
        {"9秒", {}, {{"组合框4", 8}}, {{"'interval':9,", 1}}},
        {"慢", {}, {{"组合框5", 1}}, {{"'duration':1.5,", 1}}},
        {"快", {}, {{"组合框5", 2}}, {{"'duration':0.5,", 1}}},
        {"淡入淡出", {}, {{"组合框3", 2}}, {{"'effect': 'fade'", 1}}},
        {"垂直轮播", {}, {{"组合框3", 1}}, {{"'effect': 'scrolly'", 1}}},
        {"加速度", {}, {{"组合框6", 0}}, {{"'easing': 'backIn'", 1}}},
        {"先慢后快+", {}, {{"组合框6", 2}}, {{"'easing': 'easeInStrong'", 1}}},
        {"普通滚动", {}, {{"组合框6", 12}}, {{"'easing': 'easeBoth'", 1}}},
        {"匀速运动", {}, {{"组合框6", 13}}, {{"'easing': 'backIn'", 1}}},
        {"本窗口, also in a typed link", {{"编辑框9", "https://shop.example.com/?t=_blank"}}, {{"组合框1", 1}},
         {{"_blank", 0}, {"_self", 4}, {"href=\"https://shop.example.com/?t=_self\"", 1}}},
        {"a link holding a later literal", {{"编辑框11", "https://shop.example.com/tplj3"}}, {},
         {{"https://shop.example.com/https://vornel.taobao.com/", 1}}},
        {"an empty colour", {{"编辑框25", ""}}, {}, {{"border:5px solid ;", 6}}},
    };
    // Every case has to start from a fresh default form: "自定义 empty" relies on "编辑框3" being empty
    // again after the case that sets it to 15.
    CheckGenerationCases(TestForm(), cases);
}

}  // namespace
}  // namespace vornel::bigthumbtest
