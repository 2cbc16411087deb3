// The three embedded templates: the literals generation replaces and how often each stands,
// the edition widths, the basic wrapper, and the sample addresses.
#include "four_card_test_support.h"

namespace vornel::cardtest {
namespace {

TEST(FourCardTemplates, LiteralsStandAsOftenAsGenerationExpects) {
    for (const FourCardWindow& win : kFourCardWindows) {
        SCOPED_TRACE(win.id);
        const Text t = FourCardTemplate(win.edition);
        ASSERT_FALSE(t.empty());
        const std::pair<const char*, int> counts[] = {
            {"#f2f2f2", 5}, {"#ffffff", 1}, {"ljdz1", 2}, {"ljdz2", 2}, {"ljdz3", 2}, {"ljdz4", 2}, {"_blank", 8},
            {"方向", 1},    {"时间", 1},    {"速度", 1},  {"scrollx", 1}, {"easeOutStrong", 1}};
        for (const auto& [literal, n] : counts) EXPECT_EQ(Count(t, literal), n) << literal;
        for (const Text& s : FourCardSlideSamples()) EXPECT_EQ(Count(t, s), 1) << s.ToUtf8();
        for (const Text& s : FourCardThumbSamples()) EXPECT_EQ(Count(t, s), 1) << s.ToUtf8();
        EXPECT_EQ(Count(t, "\n"), Count(t, "\r\n"));  // no bare line feed
        EXPECT_EQ(Count(t, "本代码由Vornel自动生成"), win.edition == StoreEdition::Basic ? 2 : 1);
    }
    const Text pro = FourCardTemplate(StoreEdition::Pro);
    const Text tmall = FourCardTemplate(StoreEdition::Tmall);
    EXPECT_EQ(Count(pro, "width:950px;height:335px;"), 1);
    EXPECT_EQ(Count(pro, "width:713px;height:333px;"), 9);  // slide area, four links, four pictures
    EXPECT_EQ(Count(tmall, "width:990px;height:335px;"), 1);
    EXPECT_EQ(Count(tmall, "width:753px;height:333px;"), 9);
    EXPECT_EQ(Count(tmall, "713"), 0);
    EXPECT_EQ(Count(tmall, "width:228px;height:78px;"), 12);  // the navigation column is unchanged
}

TEST(FourCardTemplates, BasicIsTheProfessionalInsideTheWrapper) {
    const std::string pro = FourCardTemplate(StoreEdition::Pro).ToUtf8();
    ASSERT_EQ(pro.substr(pro.size() - 2), "\r\n");
    EXPECT_EQ(FourCardTemplate(StoreEdition::Basic).ToUtf8(),
              "<div style=\"height:333px;\" data-title=\"本代码由Vornel自动生成\">"
              "<div class=\"footer-more-trigger\" style=\"border:none;padding:0;top:-0px;\">"
              "<div class=\"footer-more-trigger\" style=\"left:-188px;top:auto;border:none;padding:0;\">"
              "<div style=\"width:950px;height:333px;background: url() no-repeat fixed center top;overflow:hidden;\">" +
                  pro + "</div></div></div></div>");
}

// No sample address holds a literal of the map or another sample; the templates' samples are
// not the fields' opening addresses.
TEST(FourCardTemplates, SamplesHoldNoLiteral) {
    const char* const literals[] = {"#f2f2f2", "#ffffff", "ljdz", "_blank", "方向", "时间", "速度", "scrollx",
                                    "easeOutStrong"};
    std::vector<Text> all = FourCardSlideSamples();
    for (const auto* list : {&FourCardThumbSamples(), &FourCardSlideFieldSamples(), &FourCardThumbFieldSamples()})
        all.insert(all.end(), list->begin(), list->end());
    all.push_back(FourCardSampleShop());
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const char* l : literals) EXPECT_EQ(Count(all[i], l), 0) << all[i].ToUtf8() << " holds " << l;
        for (std::size_t j = 0; j < all.size(); ++j)
            if (i != j) {
                EXPECT_EQ(Count(all[i], all[j]), 0) << all[i].ToUtf8();
            }
    }
}

}  // namespace
}  // namespace vornel::cardtest
