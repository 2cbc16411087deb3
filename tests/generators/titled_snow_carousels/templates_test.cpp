// The embedded templates against the module structure written out with the literals in place,
// their literal counts, the edition differences, and the samples of the forms.
#include <nlohmann/json.hpp>

#include "platform/ui/resources.h"
#include "titled_snow_test_support.h"

namespace vornel::tstest {
namespace {

TitledExpected TitledLiterals(int n, StoreEdition edition) {
    TitledExpected e;
    e.n = n;
    e.offset = edition == StoreEdition::Basic ? "left:-1060px" : "left:-960px";
    e.outer = "消除缝隙";
    e.arrowSize = "箭头宽高";
    e.span = "箭头间距";
    e.arrowTop = "距顶距离";
    for (int k = 1; k <= 6; ++k) {
        e.posters[k - 1] = U(PosterLiterals(PosterCarousel::Titled)[k - 1]);
        e.links[k - 1] = "ljdz" + N(k);
        e.titles[k - 1] = "hbzt" + N(k);
    }
    e.duration = "速度";
    e.interval = "时间";
    if (n == 5) e.titleBox = U(TitleBoxPlaceholder());
    return e;
}

SnowExpected SnowLiterals(int n, StoreEdition edition) {
    SnowExpected e;
    e.n = n;
    e.basic = edition == StoreEdition::Basic;
    e.outer = "消除缝隙";
    e.centringTop = "top:auto";
    e.arrowSize = "箭头宽高";
    for (int k = 1; k <= 6; ++k) {
        e.posters[k - 1] = U(PosterLiterals(PosterCarousel::Snow)[k - 1]);
        e.links[k - 1] = "ljdz" + N(k);
    }
    e.thumbTop = "缩略图";
    e.duration = "速度";
    e.interval = "时间";
    return e;
}

const StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

TEST(PosterTemplates, EveryTemplateIsTheModuleWithItsLiterals) {
    for (StoreEdition edition : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(std::to_string(static_cast<int>(edition)) + " n=" + N(n));
            const Text titled = PosterTemplate(PosterCarousel::Titled, edition, n);
            EXPECT_EQ(U(titled), U(TitledCode(TitledLiterals(n, edition))));
            const Text snow = PosterTemplate(PosterCarousel::Snow, edition, n);
            EXPECT_EQ(U(snow), U(SnowCode(SnowLiterals(n, edition))));
        }
    }
    EXPECT_TRUE(PosterTemplate(PosterCarousel::Titled, StoreEdition::Pro, 1).empty());
    EXPECT_TRUE(PosterTemplate(PosterCarousel::Snow, StoreEdition::Pro, 7).empty());
}

TEST(PosterTemplates, LiteralCountsAndEditionDifferences) {
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const Text t = PosterTemplate(PosterCarousel::Titled, StoreEdition::Pro, n);
        EXPECT_EQ(Count(t, "1920"), 8 + 2 * n);
        EXPECT_EQ(Count(t, "600"), 3 + 2 * n);
        EXPECT_EQ(Count(t, "箭头宽高"), 8);
        EXPECT_EQ(Count(t, "箭头间距"), 1);
        EXPECT_EQ(Count(t, "距顶距离"), 1);
        EXPECT_EQ(Count(t, "#000000"), n);
        EXPECT_EQ(Count(t, "#ffffff"), 1);
        EXPECT_EQ(Count(t, "_blank"), 2 * n);
        EXPECT_EQ(Count(t, "top:0px"), 1);
        EXPECT_EQ(Count(t, "top:-30px"), 1);
        EXPECT_EQ(Count(t, SampleLeftArrow(PosterCarousel::Titled)), 2);
        EXPECT_EQ(Count(t, SampleRightArrow(PosterCarousel::Titled)), 2);
        for (const char* once : {"消除缝隙", "时间", "速度", "scrollx", "easeOutStrong"}) EXPECT_EQ(Count(t, once), 1) << once;
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(Count(t, PosterLiterals(PosterCarousel::Titled)[k - 1]), 1);
            EXPECT_EQ(Count(t, "ljdz" + N(k)), 2);
            EXPECT_EQ(Count(t, "hbzt" + N(k)), 1);
        }
        // The title box: 100 px per poster plus 100; five posters keep theirs out of the height's reach.
        EXPECT_EQ(Count(t, T("width:" + (n == 5 ? U(TitleBoxPlaceholder()) : N(100 * n + 100)) + "px; height:30px")), 1);
        EXPECT_EQ(PosterTemplate(PosterCarousel::Titled, StoreEdition::Tmall, n), t);
        EXPECT_EQ(ReplaceText(PosterTemplate(PosterCarousel::Titled, StoreEdition::Basic, n), T("left:-1060px"),
                              T("left:-960px")),
                  t);

        const Text s = PosterTemplate(PosterCarousel::Snow, StoreEdition::Pro, n);
        EXPECT_EQ(Count(s, "1920"), 11 + 4 * n);
        EXPECT_EQ(Count(s, "600"), 5 + 15 * n);
        EXPECT_EQ(Count(s, "525"), 2);
        EXPECT_EQ(Count(s, "箭头宽高"), 4);
        EXPECT_EQ(Count(s, SnowStyleTemplateMovie()), 5 * n);
        EXPECT_EQ(Count(s, "#ffffff"), n);
        EXPECT_EQ(Count(s, "_blank"), n);
        for (const char* once : {"消除缝隙", "top:auto", "缩略图", "时间", "速度", "scrollx", "easeOutStrong"})
            EXPECT_EQ(Count(s, once), 1) << once;
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(Count(s, PosterLiterals(PosterCarousel::Snow)[k - 1]), 2);
            EXPECT_EQ(Count(s, "ljdz" + N(k)), 1);
        }
        EXPECT_EQ(PosterTemplate(PosterCarousel::Snow, StoreEdition::Tmall, n), s);
        EXPECT_EQ(ReplaceText(ReplaceText(PosterTemplate(PosterCarousel::Snow, StoreEdition::Basic, n), T("left:-1060px"),
                                          T("left:-960px")),
                              T("vemdox" + SnowClass(true, n)), T("vemdox" + SnowClass(false, n))),
                  s);
    }
}

// The form file as embedded.
nlohmann::json Form(const char* name) {
    const Bytes* b = ui::FindResource(std::string("forms/") + name + ".json");
    return b ? nlohmann::json::parse(std::string(b->begin(), b->end())) : nlohmann::json();
}
std::string FormText(const nlohmann::json& form, const std::string& control) {
    for (const auto& c : form["controls"])
        if (c["name"] == control) return c.value("text", "");
    return "<missing>";
}

TEST(PosterTemplates, SamplesAreTheFormsStartValuesAndHoldNoLiteral) {
    const nlohmann::json titled = Form(kTitledCarouselForm);
    const nlohmann::json snow = Form(kSnowCarouselForm);
    ASSERT_FALSE(titled.is_null());
    ASSERT_FALSE(snow.is_null());
    std::vector<Text> samples;
    for (PosterCarousel family : {PosterCarousel::Titled, PosterCarousel::Snow}) {
        const nlohmann::json& form = family == PosterCarousel::Titled ? titled : snow;
        const int posters = family == PosterCarousel::Titled ? 4 : 3;
        EXPECT_EQ(FormText(form, "编辑框4"), U(SampleLeftArrow(family)));
        EXPECT_EQ(FormText(form, "编辑框5"), U(SampleRightArrow(family)));
        samples.push_back(SampleLeftArrow(family));
        samples.push_back(SampleRightArrow(family));
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(FormText(form, PosterAddressField(family, k)),
                      k <= posters ? U(PosterLiterals(family)[k - 1]) : std::string());
            EXPECT_EQ(FormText(form, PosterLinkField(family, k)), U(SampleShopAddress()));
            if (k <= posters) {
                samples.push_back(PosterLiterals(family)[k - 1]);
            } else {
                EXPECT_EQ(PosterLiterals(family)[k - 1], T("hbdz" + N(k)));
            }
        }
        EXPECT_EQ(PosterOpeningPicture(family), PosterLiterals(family).front());
    }
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(FormText(titled, PosterTitleField(k)), U(SampleTitles()[k - 1]));
    samples.push_back(SampleShopAddress());
    samples.push_back(SnowCoverPicture());
    const char* forbidden[] = {"1920", "600", "525", "ljdz", "hbdz", "hbzt", "箭头", "距顶距离", "缩略图", "#ffffff",
                               "#000000", "_blank", "top:", "时间", "速度", "scrollx", "easeOutStrong", "tfscom", ".swf"};
    for (const Text& sample : samples) {
        for (const char* f : forbidden) EXPECT_EQ(Count(sample, f), 0) << U(sample) << " holds " << f;
        for (const Text& other : samples)
            if (&other != &sample && other != sample) {
                EXPECT_EQ(Count(sample, other), 0) << U(sample) << " / " << U(other);
            }
    }
}

}  // namespace
}  // namespace vornel::tstest
