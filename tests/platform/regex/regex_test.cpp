#include "platform/regex/regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornel {
namespace {

// Texts in these tests are written in UTF-8 and become GBK through T(); "\r", "\n" and
// other escapes are plain ASCII and stay as they are.

struct MatchCase {
    const char* name;
    const char* pattern;
    const char* subject;
    bool caseSensitive;
    bool multiline;
    bool global;
    std::vector<std::string> matches;  // expected match texts, UTF-8
};

class RegexTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RegexTable, FindsTheExpectedMatches) {
    const MatchCase& c = GetParam();
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T(c.pattern), T(c.subject), c.caseSensitive, c.multiline, c.global));
    ASSERT_EQ(m.MatchCount(), static_cast<int>(c.matches.size()));
    for (std::size_t i = 0; i < c.matches.size(); ++i) {
        EXPECT_EQ(m.MatchText(static_cast<int>(i) + 1), T(c.matches[i])) << "match " << i + 1;
    }
}

const MatchCase kCases[] = {
    {"CaseIgnoredByDefault", R"(<span class="page-info">1/(.*?)</span>)",
     R"(<SPAN class="page-info">1/5</SPAN>)", false, true, true,
     {R"(<SPAN class="page-info">1/5</SPAN>)"}},
    {"CaseKeptWhenAsked", "abc", "ABC abc", true, true, true, {"abc"}},
    {"DotStopsAtLineFeedOfCrLf", "a.*?b", "a\r\nb", false, true, true, {}},
    {"DotStopsAtLineFeed", "a.+", "ax\nay", false, true, true, {"ax", "ay"}},
    {"DotTakesLoneCarriageReturn", "a.b", "a\rb", false, true, true, {"a\rb"}},
    {"LinesMultiLine", R"(^\w+$)", "one\r\ntwo\nthree", false, true, true, {"one", "two", "three"}},
    {"CaretAfterCarriageReturn", "^b", "a\rb", false, true, true, {"b"}},
    {"LinesNotMultiLine", R"(^\w+$)", "one\r\ntwo", false, false, true, {}},
    {"WholeSubjectNotMultiLine", R"(^\w+$)", "one", false, false, true, {"one"}},
    {"DollarAtVeryEndOnly", "b$", "ab\n", false, false, true, {}},
    {"CaretAtEndAfterLastLineFeed", "^", "a\n", false, true, true, {"", ""}},
    {"GlobalTakesAll", R"(\d+)", "a1b22c333", false, true, true, {"1", "22", "333"}},
    {"NotGlobalTakesFirst", R"(\d+)", "a1b22c333", false, true, false, {"1"}},
    {"EmptyMatchStepsOn", "a*", "baac", false, true, true, {"", "aa", "", ""}},
    {"EmptyPatternEveryPosition", "", "ab", false, true, true, {"", "", ""}},
    {"LazyQuantifier", "<b>.*?</b>", "<b>1</b><b>2</b>", false, true, true, {"<b>1</b>", "<b>2</b>"}},
    {"ChineseInPatternAndSubject", R"(价格：(\d+)元)", "商品价格：599元，运费价格：10元", false, true,
     true, {"价格：599元", "价格：10元"}},
    {"ChineseClass", "[甲乙]+", "丙甲乙甲丁乙", false, true, true, {"甲乙甲", "乙"}},
    {"BackslashIsNoTrailByte", R"(\\)", "誠\\", false, true, true, {"\\"}},
    {"BarIsNoTrailByte", R"(\|)", "亅|", false, true, true, {"|"}},
    {"UnknownEscapeIsTheLetter", R"(a\Qb\K)", "aQbK", false, true, true, {"aQbK"}},
    {"BracketInsideClassIsPlain", "[[:a]+", "x[:a]", false, true, true, {"[:a"}},
    {"VerticalTabEscape", R"(a\vb)", "a\vb", false, true, true, {"a\vb"}},
    {"HexAndUnicodeEscapes", R"(\x41\u4E2D)", "A中", false, true, true, {"A中"}},
    {"EmptyClassMatchesNothing", "a[]", "a]", false, true, true, {}},
    {"NegatedEmptyClassMatchesAnything", "a[^]b", "a\nb", false, true, true, {"a\nb"}},
    {"UnsetBackreferenceMatchesEmpty", R"((x)?\1y)", "y", false, true, true, {"y"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RegexTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegexMatcher, GroupsCountFromOneAndUnsetGroupsAreEmpty) {
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T(R"((\w+)=(\d+)?)"), T("a=1 b=")));
    ASSERT_EQ(m.MatchCount(), 2);
    EXPECT_EQ(m.SubMatchCount(), 2);
    EXPECT_EQ(m.SubMatchText(1, 1), T("a"));
    EXPECT_EQ(m.SubMatchText(1, 2), T("1"));
    EXPECT_EQ(m.SubMatchText(2, 1), T("b"));
    EXPECT_EQ(m.SubMatchText(2, 2), Text());
    int pos = 7;
    EXPECT_EQ(m.SubMatchText(2, 2, &pos), Text());
    EXPECT_EQ(pos, -1);
}

TEST(RegexMatcher, OutOfRangeGivesEmptyText) {
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T("(a)(b)"), T("ab ab")));
    ASSERT_EQ(m.MatchCount(), 2);
    EXPECT_EQ(m.SubMatchText(3, 1), Text());
    EXPECT_EQ(m.SubMatchText(0, 1), Text());
    EXPECT_EQ(m.SubMatchText(1, 3), Text());
    EXPECT_EQ(m.SubMatchText(1, 0), T("ab"));
    EXPECT_EQ(m.MatchText(3), Text());
    EXPECT_EQ(m.MatchText(-1), Text());
}

TEST(RegexMatcher, NoMatchIsSuccessWithoutMatches) {
    RegexMatcher m;
    EXPECT_TRUE(m.Execute(T("(x+)"), T("abc")));
    EXPECT_EQ(m.MatchCount(), 0);
    EXPECT_EQ(m.SubMatchText(1, 1), Text());
    EXPECT_EQ(m.SubMatchCount(), 0);
}

TEST(RegexMatcher, InvalidPatternFails) {
    for (const char* bad : {"(", "a)", "[a", "a{2,1}", "*a", "\\"}) {
        RegexMatcher m;
        EXPECT_FALSE(m.Execute(T(bad), T("a(b)c"))) << bad;
        EXPECT_EQ(m.MatchCount(), 0) << bad;
        EXPECT_EQ(m.MatchText(1), Text()) << bad;
        EXPECT_EQ(m.Replace(T("x")), Text()) << bad;
    }
}

TEST(RegexMatcher, NewExecuteDiscardsOldMatches) {
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T("a"), T("aaa")));
    EXPECT_EQ(m.MatchCount(), 3);
    EXPECT_FALSE(m.Execute(T("("), T("aaa")));
    EXPECT_EQ(m.MatchCount(), 0);
    ASSERT_TRUE(m.Execute(T("b"), T("abab")));
    EXPECT_EQ(m.MatchCount(), 2);
}

TEST(RegexMatcher, QuoteMarkerOnlyWhenAsked) {
    const Text subject = T(R"(<a href="x">#引号</a>)");
    RegexMatcher literal;
    ASSERT_TRUE(literal.Execute(T("#引号"), subject));
    ASSERT_EQ(literal.MatchCount(), 1);
    EXPECT_EQ(literal.MatchText(1), T("#引号"));
    EXPECT_EQ(literal.GetPattern(), T("#引号"));

    RegexMatcher quoted;
    ASSERT_TRUE(quoted.Execute(T("href=#引号(.*?)#引号"), subject, false, true, true, true));
    ASSERT_EQ(quoted.MatchCount(), 1);
    EXPECT_EQ(quoted.SubMatchText(1, 1), T("x"));
    EXPECT_EQ(quoted.GetPattern(), T("href=\"(.*?)\""));
}

TEST(RegexMatcher, PositionsAreGbkByteOffsets) {
    RegexMatcher m;
    // "商品" is 4 bytes; then "价格：599元，运费" is 4 + 2 + 3 + 2 + 2 + 4 = 17 bytes.
    ASSERT_TRUE(m.Execute(T(R"(价格：(\d+))"), T("商品价格：599元，运费价格：10元")));
    ASSERT_EQ(m.MatchCount(), 2);
    int pos = -5;
    EXPECT_EQ(m.MatchText(1, &pos), T("价格：599"));
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(m.MatchText(2, &pos), T("价格：10"));
    EXPECT_EQ(pos, 21);
    EXPECT_EQ(m.SubMatchText(2, 1, &pos), T("10"));
    EXPECT_EQ(pos, 27);
    EXPECT_EQ(m.MatchText(9, &pos), Text());
    EXPECT_EQ(pos, -1);
}

TEST(RegexMatcher, BytesThatAreNoGbkKeepTheirPlace) {
    // 0xFF is no GBK character; 0x81 before "1" is a lead byte without a trail byte.
    const Text subject(std::string("\xFF" "abc\x81" "1abc"));
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T("abc"), subject));
    ASSERT_EQ(m.MatchCount(), 2);
    int pos = 0;
    EXPECT_EQ(m.MatchText(1, &pos), Text("abc"));
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(m.MatchText(2, &pos), Text("abc"));
    EXPECT_EQ(pos, 6);
}

TEST(RegexMatcher, MatchTextIsTheSubjectsOwnBytes) {
    const Text subject(std::string("<i>\xD5\x5C\x81\x40</i>"));  // 誠丂
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T("<i>(.*)</i>"), subject));
    ASSERT_EQ(m.MatchCount(), 1);
    EXPECT_EQ(m.SubMatchText(1, 1).bytes(), std::string("\xD5\x5C\x81\x40"));
}

TEST(RegexMatcher, CopiesShareTheLastResult) {
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T(R"((\d))"), T("1 2")));
    RegexMatcher copy(m);
    ASSERT_TRUE(m.Execute(T("x"), T("y")));
    EXPECT_EQ(m.MatchCount(), 0);
    ASSERT_EQ(copy.MatchCount(), 2);
    EXPECT_EQ(copy.SubMatchText(2, 1), T("2"));
}

struct ReplaceCase {
    const char* pattern;
    const char* subject;
    bool global;
    const char* replacement;
    const char* expected;
};

class RegexReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(RegexReplace, ReplacesMatches) {
    const ReplaceCase& c = GetParam();
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T(c.pattern), T(c.subject), false, true, c.global));
    EXPECT_EQ(m.Replace(T(c.replacement)), T(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegexReplace,
    ::testing::Values(ReplaceCase{R"((\d+))", "a1b22", true, "[$1]", "a[1]b[22]"},
                      ReplaceCase{R"((\d+))", "a1b22", false, "[$1]", "a[1]b22"},
                      ReplaceCase{"b", "abc", true, "<$`|$&|$'>", "a<a|b|c>c"},
                      ReplaceCase{"b", "abc", true, "$$1$0$9", "a$1$0$9c"},
                      ReplaceCase{"x*", "ab", true, "-", "-a-b-"},
                      ReplaceCase{"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "abcdefghijk", true, "$11$10$1",
                                  "kja"},
                      ReplaceCase{"(a)", "a", true, "$12", "a2"},
                      ReplaceCase{"价", "单价：价", true, "元$&", "单元价：元价"},
                      ReplaceCase{"q", "abc", true, "z", "abc"}));

TEST(RegexMatcher, ReplaceBeforeExecuteIsEmpty) {
    RegexMatcher m;
    EXPECT_EQ(m.Replace(T("x")), Text());
    EXPECT_EQ(m.GetPattern(), Text());
    EXPECT_EQ(m.MatchCount(), 0);
}

TEST(RegexMatcher, ShopItemsFromAPage) {
    const Text page = T(
        "<div class=\"item\" data-id=\"101\"><a class=\"title\">红色连衣裙</a>"
        "<span class=\"price\">￥199.00</span></div>\r\n"
        "<DIV CLASS=\"item\" DATA-ID=\"102\"><A CLASS=\"title\">Blue 衬衫</A>"
        "<SPAN CLASS=\"price\">￥59.50</SPAN></DIV>\r\n");
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T(R"re(data-id="(\d+)"><a class="title">(.*?)</a><span class="price">￥([\d.]+)</span>)re"),
                          page));
    ASSERT_EQ(m.MatchCount(), 2);
    EXPECT_EQ(m.SubMatchText(1, 1), T("101"));
    EXPECT_EQ(m.SubMatchText(1, 2), T("红色连衣裙"));
    EXPECT_EQ(m.SubMatchText(1, 3), T("199.00"));
    EXPECT_EQ(m.SubMatchText(2, 1), T("102"));
    EXPECT_EQ(m.SubMatchText(2, 2), T("Blue 衬衫"));
    EXPECT_EQ(m.SubMatchText(2, 3), T("59.50"));
}

TEST(RegexMatcher, RunawayPatternFailsInsteadOfHanging) {
    // Nested quantifiers over a long subject that cannot match: the match limit stops it.
    RegexMatcher m;
    const Text subject(std::string(40, 'a') + "!");
    EXPECT_FALSE(m.Execute(T("^(a|a)*$"), subject, false, false));
    EXPECT_EQ(m.MatchCount(), 0);
}

}  // namespace
}  // namespace vornel

namespace vornel {
namespace {

// A matcher keeps its compiled patterns by pattern and options: running a pattern again,
// with other options, or after many others, matches as a fresh matcher would.
TEST(RegexMatcher, KeptPatternsAnswerForTheirOwnOptions) {
    const Text subject = T("ABC abc\nb");
    RegexMatcher m;
    struct Run {
        const char* pattern;
        bool caseSensitive, multiline;
        int count;
    };
    const Run runs[] = {{"abc", true, true, 1}, {"abc", false, true, 2}, {"abc", true, true, 1},
                        {"^b", false, true, 1},  {"^b", false, false, 0}, {"^b", false, true, 1}};
    for (const Run& r : runs) {
        ASSERT_TRUE(m.Execute(T(r.pattern), subject, r.caseSensitive, r.multiline));
        EXPECT_EQ(m.MatchCount(), r.count) << r.pattern << " " << r.caseSensitive << r.multiline;
    }
    // More patterns than a matcher keeps, then the first one again.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(m.Execute(Text("x" + std::to_string(i)), subject));
    ASSERT_TRUE(m.Execute(T("abc"), subject, true));
    EXPECT_EQ(m.MatchCount(), 1);
    EXPECT_EQ(m.MatchText(1), T("abc"));
    // A pattern that does not compile is not kept as if it did.
    EXPECT_FALSE(m.Execute(T("("), subject));
    EXPECT_FALSE(m.Execute(T("("), subject));
    EXPECT_EQ(m.MatchCount(), 0);
}

// Offsets are mapped when read, in any order, also far apart in a long subject.
TEST(RegexMatcher, MatchesReadInAnyOrderKeepTheirPlaces) {
    std::string subject;
    std::vector<int> starts;
    for (int i = 0; i < 300; ++i) {
        subject += T("价格").bytes() + std::string(static_cast<std::size_t>(i % 50), 'x');
        starts.push_back(static_cast<int>(subject.size()));
        subject += "<" + std::to_string(i) + ">";
    }
    RegexMatcher m;
    ASSERT_TRUE(m.Execute(T(R"(<(\d+)>)"), Text(subject)));
    ASSERT_EQ(m.MatchCount(), 300);
    for (int i : {299, 0, 150, 151, 7, 298, 1}) {
        int pos = -1;
        EXPECT_EQ(m.MatchText(i + 1, &pos), Text("<" + std::to_string(i) + ">"));
        EXPECT_EQ(pos, starts[static_cast<std::size_t>(i)]);
        EXPECT_EQ(m.SubMatchText(i + 1, 1, &pos), Text(std::to_string(i)));
        EXPECT_EQ(pos, starts[static_cast<std::size_t>(i)] + 1);
    }
}

}  // namespace
}  // namespace vornel
