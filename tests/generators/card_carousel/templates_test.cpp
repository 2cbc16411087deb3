// The eighteen stored templates: each is the module written out from its element tables with
// the sample values and its own time stamp; what holds for every count and edition.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "card_test_support.h"

namespace vornel::cardtest {
namespace {

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TEST(CardTemplates, EachStoredTemplateIsItsRecompositionByteForByte) {
    for (const EditionCase& e : kEditions) {
        for (int n = 5; n <= 10; ++n) {
            const Text stored = CardTemplate(e.edition, n);
            ASSERT_FALSE(stored.empty()) << e.id << " " << n;
            EXPECT_EQ(stored.ToUtf8(), Module(e.edition, Stamp(e.edition, n), TemplateValues(n)).ToUtf8())
                << e.id << " " << n;
            EXPECT_EQ(Count(stored, T("\r")) + Count(stored, T("\n")), 0);
        }
    }
}

TEST(CardTemplates, CardOneOfTheProFiveItemTemplate) {
    const CardSample& s = CardTemplateSamples()[0];
    const std::string card1 =
        "<li style=\"float:left;width:230px;height:312px;background:#d6d6d6;border:1px solid #f1f1f1;text-align:center;\">"
        "<div style=\"width:180px;height:180px;overflow:hidden;padding:25px;\"><a href=\"L1\" target=\"_blank\" "
        "style=\"outline:none;\"><img style=\"border:0px;width:180px;height:180px;\" src=\"P1\" /></a></div><p "
        "style=\"font-size:14px;height:28px;overflow:hidden;line-height:30px;padding:0 8px;\"><a href=\"L1\" "
        "target=\"_blank\" style=\"color:#525252;display:block;\"> T1 </a></p><p "
        "style=\"font-size:14px;color:#b80000;padding:10px;\"> ￥ <span> 价格1 </span></p></li>";
    const std::string expected =
        ReplaceAll(ReplaceAll(ReplaceAll(card1, "L1", s.link.ToUtf8()), "P1", s.picture.ToUtf8()), "T1", s.title.ToUtf8());
    const std::string stored = CardTemplate(StoreEdition::Pro, 5).ToUtf8();
    const std::string list = "<ul class=\"vemdos-126-contents1708072444\">";
    ASSERT_NE(stored.find(list + expected), std::string::npos);
    // Cards 2-5 and 7-10 add the margin after the height; 1 and 6 do not.
    const std::string ten = CardTemplate(StoreEdition::Pro, 10).ToUtf8();
    const std::string li = "<li style=\"float:left;width:230px;height:312px;";
    EXPECT_EQ(Count(T(ten), T(li + "background:")), 2);
    EXPECT_EQ(Count(T(ten), T(li + "margin-left:10px;background:")), 8);
}

TEST(CardTemplates, FewerItemsAreTheTenItemTextWithoutTheLaterCardsButForTheStamp) {
    for (const EditionCase& e : kEditions) {
        const std::string ten = CardTemplate(e.edition, 10).ToUtf8();
        for (int n = 5; n <= 9; ++n) {
            std::string expected = ten;
            const std::size_t from = expected.find("<li style=", expected.find(CardTemplateSamples()[n - 1].title.ToUtf8()));
            const std::size_t to = expected.find("</ul>", from);
            ASSERT_NE(from, std::string::npos);
            expected.erase(from, to - from);
            expected = ReplaceAll(expected, Stamp(e.edition, 10), Stamp(e.edition, n));
            EXPECT_EQ(CardTemplate(e.edition, n).ToUtf8(), expected) << e.id << " " << n;
        }
    }
}

TEST(CardTemplates, EachStampStandsInTwelvePlacesAndNoTwoTemplatesShareOne) {
    std::set<std::string> stamps;
    for (const EditionCase& e : kEditions) {
        for (int n = 5; n <= 10; ++n) {
            const Text t = CardTemplate(e.edition, n);
            const std::string stamp = Stamp(e.edition, n);
            stamps.insert(stamp);
            EXPECT_EQ(Count(t, T(stamp)), 12) << e.id << " " << n;
            for (const char* stem : {"vemdos-126-contents", "vemdos-127-contents", "vemdos-128-contents"})
                EXPECT_EQ(Count(t, T(stem + stamp)), 2) << stem;
            EXPECT_EQ(Count(t, T("vemdots" + stamp)), 3);
            EXPECT_EQ(Count(t, T("vemdos" + stamp)), 3);
        }
    }
    EXPECT_EQ(stamps.size(), 18u);
}

TEST(CardTemplates, EveryLiteralStandsAsOftenAsTheMapCounts) {
    for (const EditionCase& e : kEditions) {
        for (int n = 5; n <= 10; ++n) {
            SCOPED_TRACE(std::string(e.id) + " " + std::to_string(n));
            const Text t = CardTemplate(e.edition, n);
            EXPECT_EQ(Count(t, "热卖宝贝"), 1);
            EXPECT_EQ(Count(t, "#ffffff"), 1);
            EXPECT_EQ(Count(t, "#f1f1f1"), n + 2);
            EXPECT_EQ(Count(t, "#666666"), 1);
            for (const char* c : {"#525252", "#b80000", "#d6d6d6"}) EXPECT_EQ(Count(t, c), n) << c;
            for (const char* c : {"#bfbfbf", "#0066ff", "#ff0000", "#ffcc00"}) EXPECT_EQ(Count(t, c), 2) << c;
            EXPECT_EQ(Count(t, "easeOutStrong"), 1);
            for (int k = 1; k <= 10; ++k) {
                const CardSample& s = CardTemplateSamples()[k - 1];
                const int held = k <= n ? 1 : 0;
                EXPECT_EQ(Count(t, s.title), held) << k;
                EXPECT_EQ(Count(t, s.picture), held) << k;
                EXPECT_EQ(Count(t, s.link), 2 * held) << k;
                EXPECT_EQ(Count(t, s.id), 2 * held) << k;
                const int prices = k == 1 && n == 10 ? 2 : held;
                EXPECT_EQ(Count(t, T("价格") + ValueToText(k)), prices) << k;
            }
            // Once the links are gone, no id is left: each stood only inside its link.
            Text without = t;
            for (const CardSample& s : CardTemplateSamples()) without = ReplaceText(without, s.link, Text());
            for (const CardSample& s : CardTemplateSamples()) EXPECT_EQ(Count(without, s.id), 0);
        }
    }
    EXPECT_EQ(Count(CardTemplate(StoreEdition::Tmall, 7), "width:990px"), 2);
    EXPECT_EQ(Count(CardTemplate(StoreEdition::Tmall, 7), "left:-125px"), 1);
    EXPECT_EQ(Count(CardTemplate(StoreEdition::Basic, 7), "width:950px"), 2);
    EXPECT_EQ(Count(CardTemplate(StoreEdition::Basic, 7), "left:-325px"), 1);
}

TEST(CardTemplates, SamplesHaveTheirFormsAndHoldNoOtherLiteral) {
    std::vector<Text> literals = {T("热卖宝贝"), T("easeOutStrong"), T("价格")};
    for (const Text& c : CardColorLiterals()) literals.push_back(c);
    const auto& samples = CardTemplateSamples();
    ASSERT_EQ(samples.size(), 10u);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const CardSample& s = samples[k];
        const std::u32string title = [&] {
            std::u32string out;
            for (unsigned char c : s.title.ToUtf8()) if ((c & 0xC0) != 0x80) out.push_back(c);
            return out;
        }();
        EXPECT_GE(title.size(), 28u);
        EXPECT_LE(title.size(), 32u);
        EXPECT_EQ(s.id.length(), 12);
        EXPECT_EQ(s.link, T("https://item.taobao.com/item.htm?id=") + s.id);
        EXPECT_EQ(FindText(s.picture, T("https://img.alicdn.com/bao/uploaded/i4/")), 1);
        EXPECT_TRUE(s.picture.ToUtf8().ends_with("_!!0-item_pic.jpg_180x180.jpg"));
        const std::vector<Text> own = {s.title, s.picture, s.link};
        for (const Text& value : own) {
            for (const Text& l : literals) EXPECT_EQ(Count(value, l), 0) << value.ToUtf8();
            for (std::size_t j = 0; j < samples.size(); ++j) {
                if (j == k) continue;
                for (const Text& other : {samples[j].title, samples[j].picture, samples[j].link, samples[j].id})
                    EXPECT_EQ(Count(value, other), 0) << value.ToUtf8() << " holds " << other.ToUtf8();
            }
        }
        EXPECT_EQ(Count(s.title, s.id) + Count(s.picture, s.id), 0);
    }
}

}  // namespace
}  // namespace vornel::cardtest
