#include <gtest/gtest.h>

#include "nav_test_support.h"

namespace vornel {

using namespace vornel::nav;
namespace {

using navtest::Count;

const NavFamily kClassicFamilies[] = {NavFamily::Dot, NavFamily::Bar, NavFamily::Number};

struct Suffixes {
    NavFamily family;
    const char* bySlides[5];
};
const Suffixes kSuffixes[] = {
    {NavFamily::Dot, {"3615", "2350", "3019", "3120", "3247"}},
    {NavFamily::Bar, {"5157", "5614", "5756", "5953", "0122"}},
    {NavFamily::Number, {"4102", "4359", "4601", "4728", "4844"}},
};

TEST(NavTemplatesTest, EveryTemplateIsEmbedded) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic, StoreEdition::Tmall}) {
        for (NavFamily family : kClassicFamilies) {
            for (int n = 2; n <= 6; ++n) EXPECT_FALSE(NavTemplate(family, edition, n).empty()) << n;
        }
    }
    EXPECT_EQ(NavTemplateResource(NavFamily::Dot, StoreEdition::Basic, 2), "templates/nav_carousels/dot_2.html");
    EXPECT_EQ(NavTemplateResource(NavFamily::Dot, StoreEdition::Tmall, 6), "templates/nav_carousels/dot_tmall_6.html");
    EXPECT_EQ(NavTemplateResource(NavFamily::Number, StoreEdition::Tmall, 3), "templates/nav_carousels/number_3.html");
    EXPECT_TRUE(NavTemplateResource(NavFamily::Bar, StoreEdition::Pro, 7).empty());
    EXPECT_TRUE(NavTemplate(NavFamily::Bar, StoreEdition::Pro, 1).empty());
}

TEST(NavTemplatesTest, EditionsShareTheirFamilysTexts) {
    for (int n = 2; n <= 6; ++n) {
        EXPECT_EQ(NavTemplate(NavFamily::Dot, StoreEdition::Pro, n), NavTemplate(NavFamily::Dot, StoreEdition::Basic, n));
        EXPECT_NE(NavTemplate(NavFamily::Dot, StoreEdition::Pro, n), NavTemplate(NavFamily::Dot, StoreEdition::Tmall, n));
        for (NavFamily family : {NavFamily::Bar, NavFamily::Number}) {
            EXPECT_EQ(NavTemplate(family, StoreEdition::Pro, n), NavTemplate(family, StoreEdition::Basic, n));
            EXPECT_EQ(NavTemplate(family, StoreEdition::Pro, n), NavTemplate(family, StoreEdition::Tmall, n));
        }
    }
}

TEST(NavTemplatesTest, TemplatesAreGbkWithTheirOnlyLineBreakInTheFifthDotWatermark) {
    for (NavFamily family : kClassicFamilies) {
        for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall}) {
            for (int n = 2; n <= 6; ++n) {
                const Text t = NavTemplate(family, edition, n);
                const bool crlf = family == NavFamily::Dot && edition == StoreEdition::Pro && n == 5;
                EXPECT_EQ(Count(t, "\n"), crlf ? 1 : 0);
                EXPECT_EQ(Count(t, "\r"), crlf ? 1 : 0);
                EXPECT_EQ(Count(t, "data-title=\"本代码由Vornel自动生成\r\n\""), crlf ? 1 : 0);
                // The dot is the GBK pair A1 F1, not UTF-8.
                if (family == NavFamily::Dot) {
                    EXPECT_EQ(Count(t, Text("\xA1\xF1")), edition == StoreEdition::Tmall ? 2 * n : n);
                }
                EXPECT_EQ(t.bytes().find("\xE2\x97\x8F"), std::string::npos);
                const bool tmallDot = family == NavFamily::Dot && edition == StoreEdition::Tmall;
                const std::string start = tmallDot ? "<div class=\"\" data-title=" : "<div class=\"J_TWidget\" data-widget-config=";
                EXPECT_EQ(t.bytes().rfind(start, 0), 0u);
                const std::string end = tmallDot ? "</ul></div></div></div></div></div></div>" : "</div> </div><a name=\"sgmb\"></a>";
                ASSERT_GE(t.size(), end.size());
                EXPECT_EQ(t.bytes().substr(t.size() - end.size()), end);
            }
        }
    }
}

// Occurrences in the n-slide template, as the family's literal table gives them.
TEST(NavTemplatesTest, ClassicLiteralCounts) {
    for (NavFamily family : kClassicFamilies) {
        const char* height = family == NavFamily::Number ? "860" : "500";
        for (int n = 2; n <= 6; ++n) {
            const Text t = NavTemplate(family, StoreEdition::Pro, n);
            SCOPED_TRACE(NavTemplateResource(family, StoreEdition::Pro, n));
            EXPECT_EQ(Count(t, "1920"), 2 * n + 3);
            EXPECT_EQ(Count(t, height), 2 * n + 2);
            EXPECT_EQ(Count(t, family == NavFamily::Number ? "500" : "860"), 0);
            EXPECT_EQ(Count(t, "left:-485"), 1);
            EXPECT_EQ(Count(t, "_blank"), n);
            EXPECT_EQ(Count(t, "duration&quot;:1.0"), 1);
            EXPECT_EQ(Count(t, "scrollx"), 1);
            EXPECT_EQ(Count(t, "elasticOut"), 1);
            EXPECT_EQ(Count(t, "top:auto"), 1);
            EXPECT_EQ(Count(t, "消除缝隙"), 1);
            EXPECT_EQ(Count(t, "height:消除缝隙px"), 1);
            EXPECT_EQ(Count(t, "&quot;interval&quot;:&quot;4&quot;"), 1);
            EXPECT_EQ(Count(t, NavTemplateTurnPicture(family, StoreEdition::Pro)), 2);
            if (family == NavFamily::Dot) {
                EXPECT_EQ(Count(t, "background:#FF0808"), 2);
                EXPECT_EQ(Count(t, "#FF0808"), 2);
                EXPECT_EQ(Count(t, "color:#000000"), 1);
                EXPECT_EQ(Count(t, "#000000"), 1);
            } else {
                EXPECT_EQ(Count(t, "background:#FF0000"), 2);
                EXPECT_EQ(Count(t, "background:#000000"), n);
                EXPECT_EQ(Count(t, "color:#000000"), 1);  // the navigation list, not replaced
            }
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(Count(t, NavTemplateSamples(family, StoreEdition::Pro)[k - 1]), k <= n ? 1 : 0) << k;
                EXPECT_EQ(Count(t, T("链接" + std::to_string(k))), k <= n ? 1 : 0) << k;
            }
            EXPECT_EQ(Count(t, "<li class=\"ks-active\">1</li>"), 1);
            EXPECT_EQ(Count(t, "<li"), 2 * n + 1);
        }
    }
}

TEST(NavTemplatesTest, StayLiteralMeetsOnlySuffixesEndingInFour) {
    for (const Suffixes& s : kSuffixes) {
        for (int n = 2; n <= 6; ++n) {
            const Text t = NavTemplate(s.family, StoreEdition::Pro, n);
            const std::string suffix = s.bySlides[n - 2];
            SCOPED_TRACE(NavTemplateResource(s.family, StoreEdition::Pro, n));
            EXPECT_EQ(Count(t, T(suffix)), 7);
            EXPECT_EQ(Count(t, T("bnav_" + suffix)), 2);
            EXPECT_EQ(Count(t, T("popup_" + suffix)), 5);
            const bool endsInFour = suffix.back() == '4';
            EXPECT_EQ(endsInFour, (s.family == NavFamily::Bar && n == 3) || (s.family == NavFamily::Number && n == 6));
            EXPECT_EQ(Count(t, "4&quot"), endsInFour ? 6 : 1);
        }
    }
}

TEST(NavTemplatesTest, NavigationItems) {
    for (int n = 2; n <= 6; ++n) {
        const Text number = NavTemplate(NavFamily::Number, StoreEdition::Pro, n);
        // The cells read "01" to "0n", in this order, and the list ends after the last.
        int at = 0;
        for (int k = 1; k <= n; ++k) {
            const int next = FindText(number, T("background:#000000\">0" + std::to_string(k) + "</li>"));
            EXPECT_GT(next, at) << k;
            at = next;
        }
        EXPECT_EQ(Count(number, T("background:#000000\">0" + std::to_string(n) + "</li></ul>")), 1);
        EXPECT_EQ(Count(number, T("\">0" + std::to_string(n + 1) + "</li>")), 0);
        EXPECT_EQ(Count(number, "class=\"STYLE1\""), n);
        EXPECT_EQ(Count(number, "color: #FFFFFF;"), n);
        EXPECT_EQ(Count(NavTemplate(NavFamily::Bar, StoreEdition::Pro, n), "background:#000000\"></li>"), n);
        EXPECT_EQ(Count(NavTemplate(NavFamily::Dot, StoreEdition::Pro, n), "line-height:20px;\">●</li>"), n);
    }
}

TEST(NavTemplatesTest, TmallDotLiteralCounts) {
    const char* viewports[] = {"XH", "SG", "WK", "AW", "VU"};
    const char* stamps[] = {"1515289777", "1515289679", "1515289578", "1515289454", "1515288840"};
    const char* marks[] = {"Tessmark自动生成", "Vornel自动生成", "Vornel自动生成", "Vornel自动生成",
                           "本代码由Vornel自动生成"};
    for (int n = 2; n <= 6; ++n) {
        const Text t = NavTemplate(NavFamily::Dot, StoreEdition::Tmall, n);
        SCOPED_TRACE(n);
        EXPECT_EQ(Count(t, "1920"), 9);
        EXPECT_EQ(Count(t, "500"), 3);
        EXPECT_EQ(Count(t, "interval&quot;:4"), 1);
        EXPECT_EQ(Count(t, "duration&quot;:1"), 1);
        EXPECT_EQ(Count(t, "_blank"), n);
        EXPECT_EQ(Count(t, "scrollx"), 1);
        EXPECT_EQ(Count(t, "easeBoth"), 1);
        EXPECT_EQ(Count(t, "top:-0px"), 1);
        EXPECT_EQ(Count(t, "消除缝隙"), 2);
        EXPECT_EQ(Count(t, "#000000"), n);
        EXPECT_EQ(Count(t, "#ff0000"), n);
        EXPECT_EQ(Count(t, "class=\"hidden\""), 1);
        EXPECT_EQ(Count(t, "left:-485"), 0);
        EXPECT_EQ(Count(t, T(std::string("class=\"") + viewports[n - 2] + "\"")), 1);
        EXPECT_EQ(Count(t, T(std::string("&quot;.") + viewports[n - 2] + "&quot;")), 4);
        EXPECT_EQ(Count(t, T(std::string("data-title=\"") + marks[n - 2] + "\" data-time=\"" + stamps[n - 2] + "\"")), 1);
        for (const Text& arrow : TmallDotArrowPictures()) EXPECT_EQ(Count(t, arrow), 1);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(Count(t, NavTemplateSamples(NavFamily::Dot, StoreEdition::Tmall)[k - 1]), k <= n ? 1 : 0);
            EXPECT_EQ(Count(t, T("链接" + std::to_string(k))), k <= n ? 1 : 0);
        }
    }
}

// The width and height literals in the generated code, counted by what replaced them.
TEST(NavTemplatesTest, GeneratedWidthAndHeightCounts) {
    for (NavFamily family : kClassicFamilies) {
        for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic, StoreEdition::Tmall}) {
            const bool tmallDot = family == NavFamily::Dot && edition == StoreEdition::Tmall;
            for (int item = 0; item < 5; ++item) {
                const int n = item + 2;
                navtest::TestForm form;
                form.combos["组合框7"] = item;
                form.fields["编辑框1"] = "1234";
                form.fields["编辑框2"] = "321";
                const Text code = GenerateNavCarousel(family, edition, form.Values());
                EXPECT_EQ(Count(code, "1234"), tmallDot ? 9 : 2 * n + 3);
                // The heights, plus the wrapper height the gap rule writes ("默认": H itself).
                EXPECT_EQ(Count(code, "321"), tmallDot ? 3 + 2 : 2 * n + 2 + 1);
                EXPECT_EQ(Count(code, "1920"), 0);
            }
        }
    }
}

TEST(NavTemplatesTest, ControlNames) {
    EXPECT_EQ(NavPictureField(1), "编辑框8");
    EXPECT_EQ(NavLinkField(1), "编辑框9");
    EXPECT_EQ(NavPictureField(6), "编辑框18");
    EXPECT_EQ(NavLinkField(6), "编辑框19");
    EXPECT_EQ(NavTemplateBox(2), "编辑框20");
    EXPECT_EQ(NavTemplateBox(6), "编辑框24");
    EXPECT_EQ(NavSlideCount(0), 2);
    EXPECT_EQ(NavSlideCount(4), 6);
    EXPECT_EQ(NavSlideCount(5), 0);
    EXPECT_EQ(NavSlideCount(-1), 0);
    EXPECT_EQ(NavLiteralMaps(NavFamily::Bar, StoreEdition::Pro).size(), 5u);
}

}  // namespace
}  // namespace vornel
