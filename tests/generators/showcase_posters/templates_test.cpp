// The six templates: each is the module written out with its literals in place, each literal
// stands as often as the module has places for it, and the editions differ only where their
// tables say.
#include "showcase_test_support.h"

namespace vornel::showtest {
namespace {

// Equality with StageCode already fixes the full text. The counts after it are worked out
// independently, so a mistake made alike in the template and in StageCode can still show up.
TEST(StageTemplates, AreTheModuleWithItsLiteralsAndDifferOnlyInTheOffset) {
    for (StoreEdition e : kEditions) {
        SCOPED_TRACE(EditionIndex(e));
        StageExpected values;
        values.offset = StageOffset(e);
        const Text code = StageTemplate(e);
        EXPECT_EQ(code, StageCode(values));
        const StageSamples& s = StageSample();
        // The 22 divs are the outer box, page box, layer and stage, five carousels, five columns,
        // four shadows and two for each of the two pop-ups. The 10 lists are five columns and five
        // navigation lists. The 25 links are five slides in five columns, each with its own
        // target.
        const std::pair<Text, int> counts[] = {
            {T("消除缝隙"), 1}, {T("868"), 2},     {T("1920"), 1},          {T("top:0px"), 2}, {s.background, 1},
            {s.leftArrow, 1},   {s.rightArrow, 1}, {s.shadow, 4},           {T("_blank"), 25}, {T("时间"), 5},
            {T("速度"), 5},     {T("scrollx"), 5}, {T("easeOutStrong"), 5}, {T("<div"), 22},   {T("<ul"), 10},
            {T("<li>"), 25},    {T("<a "), 25},    {T("<img"), 2}};
        for (const auto& [literal, n] : counts) EXPECT_EQ(Count(code, literal), n) << literal.ToUtf8();
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(Count(code, s.slides[k - 1]), 5) << k;
            EXPECT_EQ(Count(code, T("ljdz") + ValueToText(k)), 5) << k;
        }
        // Putting the Pro offset into an edition's code must give the Pro template exactly, for
        // example "left:-465px" turned into "left:-485px" for Tmall. Any other difference between
        // editions fails here. For Pro itself the replacement changes nothing.
        EXPECT_EQ(ReplaceText(code, T("left:") + T(StageOffset(e)), T("left:-485px")),
                  StageTemplate(StoreEdition::Pro));
    }
}

// The counts in the template test depend on this: a sample address containing "868" would push
// that literal above its expected 2, and a sample contained in another would be counted along with
// it.
TEST(StageSamples, AreDistinctAndHoldNoLiteralOfTheMap) {
    const StageSamples& s = StageSample();
    std::vector<Text> samples = {s.background, s.leftArrow, s.rightArrow, s.shadow, s.shop, s.shadowField};
    samples.insert(samples.end(), s.slides.begin(), s.slides.end());
    const char* literals[] = {"1920",    "868",  "ljdz", "_blank",  "消除缝隙",
                              "top:0px", "时间", "速度", "scrollx", "easeOutStrong"};
    for (const Text& a : samples) {
        for (const char* l : literals) EXPECT_EQ(Count(a, l), 0) << a.ToUtf8() << " " << l;
        // Compares addresses, not values, to skip only the element itself, so two equal samples in
        // different places still fail. Every pair is visited in both directions, which catches
        // containment either way.
        for (const Text& b : samples)
            if (&a != &b) {
                EXPECT_EQ(Count(a, b), 0) << a.ToUtf8() << " holds " << b.ToUtf8();
            }
    }
    // The shadow field's default is the template's shadow picture on another image host.
    EXPECT_NE(s.shadowField, s.shadow);
    // From "/imgextra/" onwards the two addresses must be identical, so only the part before it,
    // with the host, may differ.
    EXPECT_EQ(s.shadowField.bytes().substr(s.shadowField.bytes().find("/imgextra/")),
              s.shadow.bytes().substr(s.shadow.bytes().find("/imgextra/")));
}

TEST(RunningTemplates, AreTheModuleWithItsLiteralsAndDifferOnlyInWidthAndOffset) {
    for (StoreEdition e : kEditions) {
        SCOPED_TRACE(EditionIndex(e));
        const Text code = RunningTemplate(e);
        EXPECT_EQ(code, RunningCode(RunningTemplateValues(e)));
        const RunningSamples& s = RunningSample();
        // "1920" occurs nine times: three times through the shared size of layer, wrapper and
        // poster, and twice in each of the three bands. "565" occurs four times, in the page box
        // and in the same shared size. "_blank" stands on the poster link and on three band links.
        const std::pair<Text, int> counts[] = {{T("1920"), 9},
                                               {T("565"), 4},
                                               {T("消除缝隙"), 1},
                                               {T("top:0px"), 1},
                                               {T("_blank"), 4},
                                               {s.poster, 1},
                                               {T("tzdz1"), 1},
                                               {TemplateFireworksAddress(1), 1},
                                               {TemplateFireworksAddress(2), 1}};
        for (const auto& [literal, n] : counts) EXPECT_EQ(Count(code, literal), n) << literal.ToUtf8();
        for (int k = 1; k <= 3; ++k) {
            const Text n = ValueToText(k);
            // Each band has its own numbered literals, and each may occur only once; a second
            // occurrence would mean that two places depend on one field.
            for (const Text& literal :
                 {s.bands[k - 1], T("ljdz") + n, T("距顶距离") + n, T("奔跑速度") + n, T("方向设置") + n})
                EXPECT_EQ(Count(code, literal), 1) << literal.ToUtf8();
        }
    }
    EXPECT_NE(TemplateFireworksAddress(1), TemplateFireworksAddress(2));
    EXPECT_EQ(TemplateFireworksAddress(1), T("https://cloud.video.taobao.com/https/playercase0.0.1.swf?playerurl="
                                             "https%3A%2F%2Fimg.alicdn.com%2Ftfscom%2FT1QuJEFvtXXXXtxVjX.swf"));
}

// Includes the two fireworks addresses, since they are written into the same code and counted
// there like the pictures.
TEST(RunningSamples, HoldNoLiteralOfTheMap) {
    const RunningSamples& s = RunningSample();
    std::vector<Text> samples = {s.poster, s.shop, TemplateFireworksAddress(1), TemplateFireworksAddress(2)};
    samples.insert(samples.end(), s.bands.begin(), s.bands.end());
    const char* literals[] = {"1920",     "565",      "tzdz",   "ljdz",     "距顶距离",
                              "奔跑速度", "方向设置", "_blank", "消除缝隙", "top:0px"};
    for (const Text& a : samples) {
        for (const char* l : literals) EXPECT_EQ(Count(a, l), 0) << a.ToUtf8() << " " << l;
        for (const Text& b : samples)
            if (&a != &b) {
                EXPECT_EQ(Count(a, b), 0) << a.ToUtf8() << " holds " << b.ToUtf8();
            }
    }
}

}  // namespace
}  // namespace vornel::showtest
