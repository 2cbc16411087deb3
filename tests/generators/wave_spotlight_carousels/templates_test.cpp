// The embedded templates: each is the module written out from its structure with the literals
// in place, and each literal occurs as often as its place in the structure says.
#include <algorithm>

#include "platform/ui/resources.h"
#include "wave_spotlight_test_support.h"

namespace vornel::wavetest {
namespace {

constexpr StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

TEST(PosterTemplates, WaveTemplatesAreTheModuleWithItsLiterals) {
    for (StoreEdition e : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(std::to_string(EditionIndex(e)) + " " + std::to_string(n));
            const Text t = PosterTemplate(PosterCarousel::Wave, e, n);
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(t.ToUtf8(), WaveCode(WaveTemplateValues(e, n)).ToUtf8());
            EXPECT_EQ(Count(t, "消除缝隙"), 1);
            EXPECT_EQ(Count(t, "1920"), 6);
            EXPECT_EQ(Count(t, "490"), 18 + 32 * n);
            EXPECT_EQ(Count(t, "箭宽"), 2);
            EXPECT_EQ(Count(t, "箭高"), 2);
            for (const Text& a : TemplateArrows(PosterCarousel::Wave)) EXPECT_EQ(Count(t, a), 1);
            for (int k = 1; k <= 6; ++k) {
                const Text picture = k <= 2 ? TemplatePosters(PosterCarousel::Wave)[k - 1] : T("hbdz" + std::to_string(k));
                EXPECT_EQ(Count(t, picture), k <= n ? 16 : 0) << k;
                EXPECT_EQ(Count(t, T("ljdz" + std::to_string(k))), k <= n ? 16 : 0) << k;
            }
            EXPECT_EQ(Count(t, "_blank"), 16 * n);
            EXPECT_EQ(Count(t, "top:auto"), 7);
            EXPECT_EQ(Count(t, "时间"), 16);
            EXPECT_EQ(Count(t, "scrollx"), 16);
            EXPECT_EQ(Count(t, "easeOutStrong"), 16);
            EXPECT_EQ(Count(t, "-1800px 0px"), n);
            EXPECT_EQ(Count(t, "\r"), 0);
            EXPECT_EQ(Count(t, "\n"), 0);
            EXPECT_EQ(Count(t, "> <"), 0);
        }
    }
    // The professional and Tmall windows hold the same texts; the basic ones differ in one place.
    for (int n = 2; n <= 6; ++n) {
        const Text pro = PosterTemplate(PosterCarousel::Wave, StoreEdition::Pro, n);
        EXPECT_EQ(PosterTemplate(PosterCarousel::Wave, StoreEdition::Tmall, n), pro);
        EXPECT_EQ(ReplaceText(pro, T("left:-960px;"), T("left:-1060px;")),
                  PosterTemplate(PosterCarousel::Wave, StoreEdition::Basic, n));
        EXPECT_EQ(Count(pro, "left:-960px;"), 1);
    }
}

TEST(PosterTemplates, SpotlightTemplatesAreTheModuleWithItsLiterals) {
    for (StoreEdition e : kEditions) {
        const Text width = SpotlightPosterWidth(e);
        EXPECT_EQ(width, T(SpotEdition(e).posterWidth));
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(std::to_string(EditionIndex(e)) + " " + std::to_string(n));
            const Text t = PosterTemplate(PosterCarousel::Spotlight, e, n);
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(t.ToUtf8(), SpotCode(SpotTemplateValues(e, n)).ToUtf8());
            EXPECT_EQ(Count(t, width), 3 * n);
            EXPECT_EQ(Count(t, e == StoreEdition::Tmall ? "950" : "990"), 0);
            EXPECT_EQ(Count(t, "377"), 4 * n + 3);
            for (const Text& a : TemplateArrows(PosterCarousel::Spotlight)) EXPECT_EQ(Count(t, a), 1);
            for (const Text& m : SpotlightMasks()) EXPECT_EQ(Count(t, m), 1);
            for (int k = 1; k <= 6; ++k) {
                const Text picture =
                    k <= 3 ? TemplatePosters(PosterCarousel::Spotlight)[k - 1] : T("hbdz" + std::to_string(k));
                EXPECT_EQ(Count(t, picture), k <= n ? 3 : 0) << k;
                EXPECT_EQ(Count(t, T("ljdz" + std::to_string(k))), k <= n ? 3 : 0) << k;
            }
            EXPECT_EQ(Count(t, "_blank"), 3 * n);
            EXPECT_EQ(Count(t, "消除缝隙"), 1);
            EXPECT_EQ(Count(t, "top:0px"), 3);
            EXPECT_EQ(Count(t, "scrollx"), 1);
            EXPECT_EQ(Count(t, "easeOutStrong"), 1);
            EXPECT_EQ(Count(t, "速度"), 1);
            EXPECT_EQ(Count(t, T(SpotEdition(e).stamps[n - 2])), 9);
            EXPECT_EQ(Count(t, "\n"), 0);
            EXPECT_EQ(Count(t, "> <"), 0);
        }
    }
}

TEST(PosterTemplates, ResourcesAreNamedByFamilyEditionAndCount) {
    EXPECT_EQ(PosterTemplateResource(PosterCarousel::Wave, StoreEdition::Tmall, 3),
              "templates/wave_spotlight_carousels/wave_3.html");
    EXPECT_EQ(PosterTemplateResource(PosterCarousel::Wave, StoreEdition::Basic, 6),
              "templates/wave_spotlight_carousels/wave_basic_6.html");
    EXPECT_EQ(PosterTemplateResource(PosterCarousel::Spotlight, StoreEdition::Tmall, 2),
              "templates/wave_spotlight_carousels/spotlight_tmall_2.html");
    for (int n : {1, 7}) {
        EXPECT_EQ(PosterTemplateResource(PosterCarousel::Wave, StoreEdition::Pro, n), "");
        EXPECT_EQ(PosterTemplate(PosterCarousel::Spotlight, StoreEdition::Pro, n), Text());
        EXPECT_TRUE(PosterLiteralMap(PosterCarousel::Wave, StoreEdition::Pro, n).empty());
    }
}

// No sample may hold a literal of the maps or another sample: each would be rewritten by a
// step it does not belong to.
TEST(PosterTemplates, NoSampleHoldsALiteralOrAnotherSample) {
    std::vector<Text> samples;
    for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight}) {
        for (const auto* list : {&TemplatePosters(k), &TemplateArrows(k), &FormPosters(k), &FormArrows(k)})
            for (const Text& s : *list)
                if (std::find(samples.begin(), samples.end(), s) == samples.end()) samples.push_back(s);
    }
    for (const Text& m : SpotlightMasks()) samples.push_back(m);
    samples.push_back(PosterShopAddress());
    ASSERT_EQ(samples.size(), 2u + 2 + 6 + 2 + 3 + 2 + 2 + 2 + 1);
    const char* const literals[] = {"1920", "490", "950", "990", "377", "ljdz", "hbdz", "箭宽", "箭高",
                                    "_blank", "top:", "时间", "速度", "scroll", "easeOutStrong", "消除缝隙"};
    for (const Text& s : samples) {
        for (const char* l : literals) EXPECT_EQ(Count(s, l), 0) << s.ToUtf8() << " " << l;
        for (const Text& other : samples)
            if (&other != &s) {
                EXPECT_EQ(Count(s, other), 0) << s.ToUtf8() << " holds " << other.ToUtf8();
            }
    }
    // The arrow fields name the template's arrows under the other scheme.
    for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight})
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(ReplaceText(FormArrows(k)[i], T("https://"), T("http://")), TemplateArrows(k)[i]);
    EXPECT_EQ(FormPosters(PosterCarousel::Spotlight), TemplatePosters(PosterCarousel::Spotlight));
    for (const Text& p : FormPosters(PosterCarousel::Wave))
        for (const Text& t : TemplatePosters(PosterCarousel::Wave)) EXPECT_NE(p, t);
}

}  // namespace
}  // namespace vornel::wavetest
