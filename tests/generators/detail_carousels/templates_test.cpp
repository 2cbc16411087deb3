// The 15 detail and 15 custom-code templates, byte for byte against their element tables,
// and the literals each holds.
#include "carousel_test_support.h"

namespace vornel::carouseltest {
namespace {

// All tables below run over these three editions with 2 to 6 slides each, which makes fifteen
// templates per carousel.
const StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

TEST(DetailTemplates, EveryEditionAndCountIsItsElementTable) {
    for (StoreEdition e : kEditions)
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(DetailTemplate(e, n), T(ExpectedDetailTemplate(e, n))) << DetailTemplateResource(e, n);
}

// Generation replaces every occurrence of a literal, so these counts say how many places one field
// changes. An extra or missing occurrence would change the finished code without any error.
TEST(DetailTemplates, HoldEachLiteralAsOftenAsTheMapExpects) {
    for (StoreEdition e : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            const Text t = DetailTemplate(e, n);
            SCOPED_TRACE(DetailTemplateResource(e, n));
            EXPECT_EQ(Count(t, "1920"), 8);
            EXPECT_EQ(Count(t, "600"), 3);
            // Each slide has two links, and so two targets, two uses of its link word and two
            // dots; only one of the dots has each colour.
            EXPECT_EQ(Count(t, "_blank"), 2 * n);
            EXPECT_EQ(Count(t, "●"), 2 * n);
            EXPECT_EQ(Count(t, "#ffffff"), n);
            EXPECT_EQ(Count(t, "#000000"), n);
            for (const char* once : {"消除缝隙", "top:66px", "时间", "速度", "easeOutStrong", "scrollx"})
                EXPECT_EQ(Count(t, once), 1) << once;
            // Runs to 6 whatever the count, so words of a slide the template should not have are
            // found as well.
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(Count(t, T("ljdz") + ValueToText(k)), k <= n ? 2 : 0) << k;
                // Slides 1 and 2 have no picture words: they hold the sample addresses, which are
                // counted further down.
                if (k >= 3) {
                    EXPECT_EQ(Count(t, T("bjtp") + ValueToText(k)), k <= n ? 1 : 0) << k;
                    EXPECT_EQ(Count(t, T("dctp") + ValueToText(k)), k <= n ? 1 : 0) << k;
                }
            }
            EXPECT_EQ(Count(t, DetailLeftArrow()), 1);
            EXPECT_EQ(Count(t, DetailRightArrow()), 1);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(Count(t, DetailBackPicture(k)), 1);
                EXPECT_EQ(Count(t, DetailTopPicture(k)), 1);
            }
            // The stamp of its column in the classes of rows 2, 5 and both Popups.
            EXPECT_EQ(Count(t, T(DetailStamp(e, n))), 6);
            // The template is a single line, so a file saved again with a line break at its end
            // fails here.
            EXPECT_EQ(Count(t, "\n"), 0);
        }
    }
    EXPECT_EQ(Count(DetailTemplate(StoreEdition::Tmall, 3), "sn-simple-logo UY1708015820"), 1);
    EXPECT_EQ(Count(DetailTemplate(StoreEdition::Basic, 6), "footer-more-trigger UO1708011834"), 1);
    // Counts outside the templates yield empty text, and generation passes that on as an empty
    // result.
    EXPECT_EQ(DetailTemplate(StoreEdition::Pro, 7), Text());
}

// The width stands four times plus once per slide and the height twice plus once per slide, so two
// slides give 6 and 4.
TEST(CodeTemplates, EveryEditionAndCountIsItsElementTableAndTmallIsProfessional) {
    for (StoreEdition e : kEditions) {
        for (int n = 2; n <= 6; ++n) {
            const Text t = CodeTemplate(e, n);
            SCOPED_TRACE(CodeTemplateResource(e, n));
            EXPECT_EQ(t, T(ExpectedCodeTemplate(e, n)));
            EXPECT_EQ(Count(t, "1920"), 4 + n);
            EXPECT_EQ(Count(t, "600"), 2 + n);
            // The template has no link targets of its own; the target option can act only on what
            // the seller's codes bring in.
            EXPECT_EQ(Count(t, "_blank"), 0);
            EXPECT_EQ(Count(t, "箭宽"), 2);
            EXPECT_EQ(Count(t, "箭高"), 2);
            EXPECT_EQ(Count(t, "<li style="), n);
            EXPECT_EQ(Count(t, "ks-switchable-trigger-internal119"), 3);
            for (const char* once : {"消除缝隙", "top:0px", "速度", "easeOutStrong", "scrollx"}) EXPECT_EQ(Count(t, once), 1);
            for (int k = 1; k <= 6; ++k) EXPECT_EQ(Count(t, T("zddm") + ValueToText(k)), k <= n ? 1 : 0);
        }
        // Both editions must give the same text for every count, so a change to one template has
        // to be made in the other too.
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(CodeTemplate(StoreEdition::Tmall, n), CodeTemplate(StoreEdition::Pro, n));
    }
    // Basic: the next Popup is the narrow one for 2, 4 and 6 slides, the previous one for 3, 5.
    const Text two = CodeTemplate(StoreEdition::Basic, 2);
    // "height:0px" without a space marks the previous Popup and "height: 0px" with one marks the
    // next. That is how the width of each can be told apart here.
    EXPECT_EQ(Count(two, "width:990px; height:0px; display:none;"), 1);
    EXPECT_EQ(Count(two, "width:950px; height: 0px; display:none;"), 1);
    EXPECT_EQ(Count(two, "left:-1060px"), 1);
    const Text three = CodeTemplate(StoreEdition::Basic, 3);
    EXPECT_EQ(Count(three, "width:950px; height:0px; display:none;"), 1);
    EXPECT_EQ(Count(three, "width:990px; height: 0px; display:none;"), 1);
}

}  // namespace
}  // namespace vornel::carouseltest
