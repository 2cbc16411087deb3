/*
 * Checks that the sample addresses a window starts with can stand in its template and form without
 * disturbing the text searches of a generation. One table of windows drives the tests, and two
 * helpers give each window its searched literals and its sample texts. The first tests compare
 * these lists without generating anything: no sample may hold a literal or another sample. The
 * last test generates from a filled form and counts the samples in the result, which is only
 * meaningful while those separations hold.
 */
#include <gtest/gtest.h>

#include <set>

#include "nav_test_support.h"

namespace vornel {

using namespace vornel::nav;
namespace {

using navtest::Count;

struct Window {
    NavFamily family;
    StoreEdition edition;
};
const Window kWindows[] = {
    {NavFamily::Dot, StoreEdition::Pro},    {NavFamily::Dot, StoreEdition::Basic},
    {NavFamily::Dot, StoreEdition::Tmall},  {NavFamily::Bar, StoreEdition::Pro},
    {NavFamily::Bar, StoreEdition::Basic},  {NavFamily::Bar, StoreEdition::Tmall},
    {NavFamily::Number, StoreEdition::Pro}, {NavFamily::Number, StoreEdition::Basic},
    {NavFamily::Number, StoreEdition::Tmall},
};

// What each window's generation searches for, written down from its literal table.
std::vector<std::string> Literals(const Window& w) {
    // This pair shares too little with the others to build on their list, so it returns a complete
    // one of its own: "top:-0px" here against "top:auto" below, for example.
    if (w.family == NavFamily::Dot && w.edition == StoreEdition::Tmall) {
        return {"1920", "500", "链接", "interval&quot;:4", "duration&quot;:1", "_blank", "scrollx",
                "easeBoth", "top:-0px", "消除缝隙", "#000000", "#ff0000"};
    }
    std::vector<std::string> out = {"left:-485", "1920", "链接", "&quot;interval&quot;:&quot;4&quot",
                                    "duration&quot;:1.0", "_blank", "scrollx", "elasticOut", "top:auto", "消除缝隙"};
    if (w.family == NavFamily::Dot) {
        out.insert(out.end(), {"500", "background:#FF0808", "color:#000000"});
    } else {
        // Number searches for "860" where Bar searches for "500"; the two colour literals are the
        // same for both.
        out.insert(out.end(), {w.family == NavFamily::Number ? "860" : "500", "background:#FF0000",
                               "background:#000000"});
    }
    return out;
}

// Every sample text that can reach a generation of the window: the template's own
// addresses, the pictures the page-turn step writes or the Tmall arrows, the form's samples.
std::vector<Text> SampleTexts(const Window& w) {
    std::vector<Text> out = NavTemplateSamples(w.family, w.edition);
    if (w.family == NavFamily::Dot && w.edition == StoreEdition::Tmall) {
        // The range takes its two ends from separate calls, so both calls must hand back the same
        // container.
        out.insert(out.end(), TmallDotArrowPictures().begin(), TmallDotArrowPictures().end());
    } else {
        // The page-turn style is not part of a window, so the pictures of styles 0 to 2 all count
        // as reachable.
        for (int s = 0; s < 3; ++s) out.push_back(PageTurnPicture(static_cast<PageTurnStyle>(s)));
    }
    const NavFormSamples& form = FormSamples(w.family);
    out.insert(out.end(), form.pictures.begin(), form.pictures.end());
    // The shop address must stay last: the host test below reads it with back() and expects a
    // picture address in every earlier place.
    out.push_back(form.shopAddress);
    return out;
}

TEST(NavSamplesTest, NoSampleHoldsALiteralOfItsWindowsGeneration) {
    for (const Window& w : kWindows) {
        for (const Text& sample : SampleTexts(w)) {
            for (const std::string& literal : Literals(w)) {
                EXPECT_EQ(Count(sample, T(literal)), 0) << sample.ToUtf8() << " holds " << literal;
            }
        }
    }
}

TEST(NavSamplesTest, NoSampleHoldsAnotherAndAllDiffer) {
    for (const Window& w : kWindows) {
        const std::vector<Text> samples = SampleTexts(w);
        EXPECT_EQ(std::set<Text>(samples.begin(), samples.end()).size(), samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_FALSE(samples[i].empty());
            for (std::size_t j = 0; j < samples.size(); ++j) {
                // A text always holds itself. Other pairs are tried in both directions, since a
                // short address could sit inside a longer one but not the reverse.
                if (i == j) continue;
                EXPECT_EQ(Count(samples[i], samples[j]), 0) << samples[i].ToUtf8();
            }
        }
    }
}

TEST(NavSamplesTest, SamplesAreAddressesOnTheMarketplacesHosts) {
    for (const Window& w : kWindows) {
        const std::vector<Text> samples = SampleTexts(w);
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            EXPECT_EQ(samples[i].bytes().rfind("https://img.alicdn.com/imgextra/", 0), 0u) << samples[i].ToUtf8();
        }
        EXPECT_EQ(samples.back().ToUtf8(), "https://vornel.taobao.com/");
    }
    EXPECT_EQ(FormSamples(NavFamily::Dot).pictures.size(), 6u);
    // Whole lists are compared, so this fails only if two families have identical pictures in
    // identical order.
    EXPECT_NE(FormSamples(NavFamily::Dot).pictures, FormSamples(NavFamily::Bar).pictures);
    EXPECT_NE(FormSamples(NavFamily::Bar).pictures, FormSamples(NavFamily::Number).pictures);
    EXPECT_NE(NavTemplateSamples(NavFamily::Dot, StoreEdition::Pro), NavTemplateSamples(NavFamily::Dot, StoreEdition::Tmall));
    EXPECT_EQ(NavTemplateSamples(NavFamily::Bar, StoreEdition::Pro), NavTemplateSamples(NavFamily::Bar, StoreEdition::Basic));
}

// A window generating straight after opening: its form samples reach the code unchanged,
// one picture per slide and the shop address in every link.
TEST(NavSamplesTest, FormSamplesReachTheCodeUnchanged) {
    for (const Window& w : kWindows) {
        const NavFormSamples& samples = FormSamples(w.family);
        for (int item = 0; item < 5; ++item) {
            // Combo items 0 to 4 stand for 2 to 6 slides.
            const int n = item + 2;
            navtest::TestForm form;
            form.combos["组合框7"] = item;
            // All six rows are filled whatever the slide count, so that rows beyond it can be
            // shown to stay out of the code.
            for (int k = 1; k <= 6; ++k) {
                form.fields[NavPictureField(k)] = samples.pictures[k - 1].ToUtf8();
                form.fields[NavLinkField(k)] = samples.shopAddress.ToUtf8();
            }
            const Text code = GenerateNavCarousel(w.family, w.edition, form.Values());
            // With item 1, n is 3: pictures 1 to 3 appear once each and 4 to 6 not at all.
            for (int k = 1; k <= 6; ++k) EXPECT_EQ(Count(code, samples.pictures[k - 1]), k <= n ? 1 : 0);
            EXPECT_EQ(Count(code, samples.shopAddress), n);
            // None of the template's own addresses may survive the generation.
            for (const Text& own : NavTemplateSamples(w.family, w.edition)) EXPECT_EQ(Count(code, own), 0);
        }
    }
}

}  // namespace
}  // namespace vornel
