// The fifteen templates: what each holds for its slide count, how the editions differ, and
// the samples of the form and the templates.
#include <string>
#include <vector>

#include "three_layer_test_support.h"

namespace vornel::threelayertest {
namespace {

// One stamp per slide count, from two to six slides, looked up with n - 2.
const char* const kStamps[] = {"1708042025", "1708045857", "1708050518", "1708052515", "1708052749"};

// The counts matter because generation replaces a literal wherever it stands. A literal belonging
// to one layer must occur once, or that layer's choice would also change something else.
TEST(ThreeLayerTemplates, EachSlideCountHoldsItsLiteralsAndLists) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic}) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(ThreeLayerTemplateResource(edition, n));
            const Text t = ThreeLayerTemplate(edition, n);
            // Stops here on a missing template, before the counts below report a failure for
            // nearly every literal.
            ASSERT_FALSE(t.empty());
            const std::string stamp = kStamps[n - 2];
            EXPECT_EQ(ThreeLayerStamp(n), T(stamp));
            // Entries with n grow with the slides: at n = 6 there are 18 link targets, 12 dots and
            // 30 list items. The zero entries for \r, \n and \t keep the template on a single
            // line.
            const std::pair<std::string, int> counts[] = {
                {"1920", 12}, {"700", 5}, {"_blank", 3 * n}, {"●", 2 * n}, {"#ffffff", n}, {"#000000", n},
                {"时间", 3}, {"速度", 1}, {"0.6", 1}, {"1.5", 1}, {"消除缝隙", 1}, {"top:0px", 1},
                {"scrollx", 1}, {"scrolly", 1}, {"fade", 1}, {"easeOutStrong", 1}, {"easeInStrong", 1}, {"bounceIn", 1},
                {"UY" + stamp, 3}, {"UO" + stamp, 3}, {"<li", 5 * n}, {"class=\"hidden\"", 1},
                {"<li class=\"hidden\" style=\"display:inline-block;", 1}, {"\r", 0}, {"\n", 0}, {"\t", 0},
                {"本代码由Vornel自动生成", 1},
            };
            for (const auto& [text, count] : counts) EXPECT_EQ(Count(t, T(text)), count) << text;
            // Runs to 6 whatever n is, so markers of slides beyond the count are proved absent.
            // For n = 3, ljdz1 to ljdz3 stand three times each and ljdz4 not at all. Slides 1 and
            // 2 have no picture markers because they hold sample pictures instead.
            for (int k = 1; k <= 6; ++k) {
                const std::string s = std::to_string(k);
                EXPECT_EQ(Count(t, T("ljdz" + s)), k <= n ? 3 : 0) << k;
                for (const char* marker : {"bjtp", "zctp", "dctp"})
                    EXPECT_EQ(Count(t, T(marker + s)), k >= 3 && k <= n ? 1 : 0) << marker << k;
            }
            for (const std::string& sample : {Background(1), Middle(1), Top(1), Background(2), Middle(2), Top(2),
                                              LeftArrow(), RightArrow()})
                EXPECT_EQ(Count(t, T(sample)), 1) << sample;
            // Each of the five lists holds n items.
            for (const char* list : {"liangceng0\">", "liangceng1\">", "liangceng2\">", "liangcengNav\"", "ma_nb\""}) {
                const int at = FindText(t, T(list));
                ASSERT_GT(at, 0) << list;
                // The search starts at the list's own mark, so it ends at that list's closing tag
                // and not at an earlier one.
                const int end = FindText(t, T("</ul>"), at);
                EXPECT_EQ(Count(MidText(t, at, end - at), T("<li")), n) << list;
            }
        }
    }
}

TEST(ThreeLayerTemplates, TheEditionsDifferOnlyInTheBoxWidthAndTheLayerOffset) {
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const Text pro = ThreeLayerTemplate(StoreEdition::Pro, n);
        // The literals must be unique in the professional template; otherwise the replacements
        // below would touch other places and the comparison would mean less.
        EXPECT_EQ(Count(pro, "width:950px"), 1);
        EXPECT_EQ(Count(pro, "left:-485px"), 1);
        // The offset centres a 1920 wide layer on the box: (1920 - 950) / 2 = 485 and (1920 - 990)
        // / 2 = 465. The basic edition keeps the 950 box and moves the layer 200 further left.
        EXPECT_EQ(ReplaceText(ReplaceText(pro, T("width:950px"), T("width:990px")), T("left:-485px"), T("left:-465px")),
                  ThreeLayerTemplate(StoreEdition::Tmall, n));
        EXPECT_EQ(ReplaceText(pro, T("left:-485px"), T("left:-685px")), ThreeLayerTemplate(StoreEdition::Basic, n));
    }
}

// The samples are ours and reach the code only where they stand: none holds a literal that
// generation replaces, nor another sample.
TEST(ThreeLayerSamples, HoldNoLiteralAndNoOtherSample) {
    // Two arrows, the shop link and six slides of three pictures make the 21 samples asserted
    // below.
    std::vector<Text> samples = {ThreeLayerArrowPicture(false), ThreeLayerArrowPicture(true), ThreeLayerShopSample()};
    for (int k = 1; k <= 6; ++k)
        for (Layer layer : {Layer::Background, Layer::Middle, Layer::Top})
            samples.push_back(k <= 2 ? ThreeLayerTemplatePicture(k, layer) : ThreeLayerRowSample(k, layer));
    ASSERT_EQ(samples.size(), 21u);
    // "scroll" and "ease" are shortened on purpose to cover several literals at once. A sample
    // address containing, say, "700" would be rewritten by the height's step.
    const char* const literals[] = {"1920", "700", "0.6", "1.5", "fade", "scroll", "bounceIn", "ease", "ljdz",
                                    "bjtp", "zctp", "dctp", "#ffffff", "#000000", "_blank", "●", "时间", "速度",
                                    "消除缝隙", "top:0px"};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i].ToUtf8());
        for (const char* literal : literals) EXPECT_EQ(FindText(samples[i], T(literal)), -1) << literal;
        // A sample that is part of another would let one field's replacement change the other
        // field's picture as well.
        for (std::size_t j = 0; j < samples.size(); ++j)
            if (j != i) {
                EXPECT_EQ(FindText(samples[i], samples[j]), -1) << samples[j].ToUtf8();
            }
    }
    // The code's own samples are the ones written out in these tests.
    EXPECT_EQ(ThreeLayerTemplatePicture(1, Layer::Background), T(Background(1)));
    EXPECT_EQ(ThreeLayerTemplatePicture(2, Layer::Top), T(Top(2)));
    EXPECT_EQ(ThreeLayerArrowPicture(false), T(LeftArrow()));
    EXPECT_EQ(ThreeLayerRowSample(5, Layer::Middle), T(RowSample("middle", 5)));
}

}  // namespace
}  // namespace vornel::threelayertest
