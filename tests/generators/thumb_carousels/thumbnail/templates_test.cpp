// The embedded templates against the element list: literal counts, template numbers, the
// editions' differences, the layout of one line, and sample addresses that hold no literal.
#include <set>

#include "thumb_test_support.h"

namespace vornel::thumbtest {
namespace {

const char* const kNumbers[] = {"2649", "4338", "4756", "5202", "5610"};  // N = 2..6

// Every literal generation replaces; no sample address may hold one.
const char* const kLiterals[] = {"1920", "500", "450", "525", "#ffffff", "_blank", "display:block", "scrollx",
                                 "top:0px", "链接", "'interval':4", "'duration':1.0,'", "'elasticOut'",
                                 "width=60 height=60", "消除缝隙"};

TEST(ThumbnailTemplates, HoldEachLiteralAsOftenAsTheLayoutHasIt) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic}) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(ThumbnailTemplateResource(edition, n) + " " + std::to_string(n));
            const Text t = ThumbnailTemplate(edition, n);
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(Count(t, "1920"), 12 + 2 * n);
            EXPECT_EQ(Count(t, "500"), 5 + 2 * n);
            EXPECT_EQ(Count(t, "#ffffff"), n);
            EXPECT_EQ(Count(t, "_blank"), n);
            EXPECT_EQ(Count(t, "450"), 1);
            EXPECT_EQ(Count(t, "525"), 2);
            EXPECT_EQ(Count(t, "width=60 height=60"), 2);
            for (const char* once : {"display:block", "scrollx", "消除缝隙", "top:0px", "'interval':4",
                                     "'duration':1.0,'", "'elasticOut'"})
                EXPECT_EQ(Count(t, once), 1) << once;
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(Count(t, T("链接") + ValueToText(k)), k <= n ? 1 : 0) << k;
                EXPECT_EQ(Count(t, ThumbnailTemplateSlides()[k - 1]), k <= n ? 2 : 0) << k;
            }
            EXPECT_EQ(Count(t, ThumbnailTemplateArrows()[0]), 1);
            EXPECT_EQ(Count(t, ThumbnailTemplateArrows()[1]), 1);
            // One line; a blank stands between two tags only before each thumbnail picture.
            EXPECT_EQ(Count(t, "\r"), 0);
            EXPECT_EQ(Count(t, "\n"), 0);
            EXPECT_EQ(Count(t, "> <"), n);
            EXPECT_EQ(Count(t, "\"> <img src="), n);
            EXPECT_EQ(Count(t, "<li"), 2 * n);
            EXPECT_EQ(Count(t, "<div"), Count(t, "</div>"));
            EXPECT_EQ(Count(t, "<ul"), Count(t, "</ul>"));
        }
    }
}

TEST(ThumbnailTemplates, CarryTheirNumberInTheTabsContentAndTheViewportThatBothPopupsName) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic}) {
        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(ThumbnailTemplateResource(edition, n));
            const std::string s = edition == StoreEdition::Basic && n == 2 ? "1336" : kNumbers[n - 2];
            const Text t = ThumbnailTemplate(edition, n);
            EXPECT_EQ(Count(t, "'contentCls':'vemdox" + s + "'}\" data-widget-type=\"Tabs\""), 1);
            EXPECT_EQ(Count(t, "<div class=\"vemdox" + s + "\" style=\"height:500px;\">"), 1);
            EXPECT_EQ(Count(t, "class=\"niubi" + s + "1920\"><ul class=\"taobaovemdox\""), 1);
            EXPECT_EQ(Count(t, "{'trigger':'.niubi" + s + "1920','align':{'node':'.niubi" + s + "1920','offset':[-525,0]"), 1);
            EXPECT_EQ(Count(t, "{'trigger':'.niubi" + s + "1920','align':{'node':'.niubi" + s + "1920','offset':[525,0]"), 1);
            EXPECT_EQ(Count(t, "niubi" + s + "1920"), 5);
        }
    }
}

TEST(ThumbnailTemplates, TmallHoldsTheProfessionalTextsAndBasicMovesOnlyTheInnerBox) {
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const Text pro = ThumbnailTemplate(StoreEdition::Pro, n);
        EXPECT_EQ(ThumbnailTemplate(StoreEdition::Tmall, n), pro);
        const Text basic = ThumbnailTemplate(StoreEdition::Basic, n);
        EXPECT_EQ(Count(pro, "left:-960px"), 2);
        EXPECT_EQ(Count(basic, "left:-960px;top:450px"), 1);  // the strip stays
        EXPECT_EQ(Count(basic, "border:none;left:-1060px;top:0px;\">"), 1);
        Text expected = ReplaceText(pro, T("left:-960px;top:0px;"), T("left:-1060px;top:0px;"));
        if (n == 2) expected = ReplaceText(expected, T("2649"), T("1336"));  // our 2-slide template
        EXPECT_EQ(basic, expected);
    }
    EXPECT_TRUE(ThumbnailTemplate(StoreEdition::Pro, 1).empty());
    EXPECT_TRUE(ThumbnailTemplate(StoreEdition::Basic, 7).empty());
}

TEST(ThumbnailSamples, AreDistinctAndHoldNoLiteralOfTheMap) {
    std::vector<Text> all = ThumbnailTemplateSlides();
    for (const Text& a : ThumbnailTemplateArrows()) all.push_back(a);
    const ThumbnailFormSamples& form = ThumbnailSamples();
    for (const Text& p : form.pictures) all.push_back(p);
    for (const Text& a : form.arrows) all.push_back(a);
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(std::set<Text>(all.begin(), all.end()).size(), all.size());
    all.push_back(form.shopAddress);
    for (const Text& address : all) {
        SCOPED_TRACE(address.ToUtf8());
        EXPECT_EQ(FindText(address, T("https://img.alicdn.com/imgextra/")) == 1 ||
                      address == T("https://vornel.taobao.com/"),
                  true);
        for (const char* literal : kLiterals) EXPECT_LT(FindText(address, T(literal)), 1) << literal;
        // Nor does any template number, so a width or height step cannot reach into them.
        for (const char* s : kNumbers) EXPECT_LT(FindText(address, T(s)), 1) << s;
    }
}

}  // namespace
}  // namespace vornel::thumbtest
