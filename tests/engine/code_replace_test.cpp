// Replacement over code being built: the references that stand for characters GBK lacks stay
// whole in every kind of step, and everything else is replaced as ReplaceText replaces it.
#include <map>

#include "engine/code_replace.h"
#include "engine/option_maps.h"
#include "engine/pipeline.h"
#include "engine_test_support.h"

namespace vornel {
namespace {

TEST(ReplaceInCode, KeepsTheProgramsReferencesWholeAndReplacesTheRestAsReplaceText) {
    struct Case {
        const char* name;
        const char* text;
        const char* old;
        const char* with;
        const char* expected;
        int start = 1;
        int count = -1;
        bool caseSensitive = true;
    } cases[] = {
        {"digits inside a reference", "上新&#128644;", "44", "56", "上新&#128644;"},
        {"digits beside it are replaced", "44&#128644;44", "44", "56", "56&#128644;56"},
        {"the whole reference", "a&#128644;b", "&#128644;", "X", "aXb"},
        {"a match covering it", "a&#128644;b", "a&#128644;", "X", "Xb"},
        {"ending inside", "x&#128644;", "x&#1", "y", "x&#128644;"},
        {"beginning inside", "&#128644;", "8644;", "z", "&#128644;"},
        {"after a match not taken the next one may overlap it", "&#128644;;;", ";;", "|", "&#128644;|"},
        {"a double-byte character before a cut", "中&#128644;中&#12", "中&#1", "y", "中&#128644;y2"},
        {"a character GBK has", "&#20013;", "13", "99", "&#20099;"},
        {"a leading zero", "&#0128293;", "93", "00", "&#0128200;"},
        {"no semicolon", "&#128293", "93", "00", "&#128200"},
        {"a surrogate", "&#55357;", "57", "00", "&#55300;"},
        {"beyond U+10FFFF", "&#1114112;", "12", "00", "&#1114100;"},
        {"hexadecimal", "images/&#x5206;", "5206", "0", "images/&#x0;"},
        {"from a start", "44&#128644;44 44", "44", "56", "44&#128644;56 56", 3},
        {"a count", "&#128644;44 44", "44", "56", "&#128644;56 44", 1, 1},
        {"ignoring case", "&#128644;A4a4", "a4", "-", "&#128644;--", 1, -1, false},
        {"no reference in the text", "640 647", "64", "1", "10 17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceInCode(T(c.text), T(c.old), T(c.with), c.start, c.count, c.caseSensitive), T(c.expected))
            << c.name;
    }
    // A match found from the trail byte of a double-byte character (B0 D6) is none.
    EXPECT_EQ(ReplaceInCode(Text("\xB0\xD6\xD0" "1&#128644;") + T("中1"), T("中1"), T("X")),
              Text("\xB0\xD6\xD0" "1&#128644;X"));
}

TEST(ReplaceInOnePass, KeepsTheProgramsReferencesWhole) {
    // "44" and "647" neither begin nor end inside the reference; the literal covering it is taken.
    EXPECT_EQ(ReplaceInOnePass(T("&#128644;44 647"), {{T("647"), T("9")}, {T("44"), T("56")}}), T("&#128644;56 9"));
    EXPECT_EQ(ReplaceInOnePass(T("a&#128644;b"), {{T("&#128644;"), T("X")}}), T("aXb"));
    EXPECT_EQ(ReplaceInOnePass(T("x&#128644;;"), {{T("x&#12"), T("y")}, {T(";;"), T("|")}}), T("x&#128644;;"));
    EXPECT_EQ(ReplaceInOnePass(T("&#20013;"), {{T("13"), T("99")}}), T("&#20099;"));
}

// Every kind of step keeps a reference typed into an earlier field whole: each literal below
// stands inside "&#128644;" as well as once on its own.
TEST(ReplaceInCode, EveryKindOfStepKeepsAnEarlierFieldsReferenceWhole) {
    std::map<Text, Text> fields = {{T("词"), T("上新&#128644;")}, {T("顶"), T("56")}, {T("高"), T("100")}, {T("自定"), T("5")}};
    std::map<Text, int> combos = {{T("链接"), 0}, {T("缝隙"), 3}, {T("层"), 1}};
    const FormValues form{[&](const Text& f) { return fields[f]; }, [&](const Text& c) { return combos[c]; }};
    OptionMap four;
    four.words = {T("4"), T("9")};
    OptionMap layer;
    layer.words = {std::nullopt, T("8")};
    const LiteralMap steps = {
        FieldStep{T("上新"), T("词")},
        FieldStep{T("44"), T("顶")},
        ComputedStep{T("4;"), [](const FormValues&) { return T("5;"); }},
        FixedStep{T("12"), T("0")},
        OptionStep{T("链接"), four, OptionTarget::Placeholder(T("64"))},
        GapStep{T("缝隙"), T("高"), T("自定"), T("86"), T("top:0px")},
        OptionGroupStep{{{T("层"), layer, T("28")}}},
        OnePassStep{{FixedStep{T("1"), T("one")}}},
    };
    EXPECT_EQ(ApplyLiteralMap(T("<i>上新</i>44|x4;|u12|y64|z86|w28|v1|消除缝隙"), steps, form),
              T("<i>上新&#128644;</i>56|x5;|u0|y4|ztop:-5px|w8|vone|95"));
}

}  // namespace
}  // namespace vornel
