#include <gtest/gtest.h>

#include "engine/option_maps.h"
#include "engine/pipeline.h"

#include <map>

namespace vornel {
namespace {

// A wrapper and an inner layer as the full-screen templates carry them.
const char* kGapCode = "<div style=\"height:消除缝隙px\"><div style=\"top:-0px;\"></div></div>";

struct GapCase {
    int item;
    const char* height;
    const char* custom;
    const char* expected;
};

TEST(GapRule, EveryItemWithHeightAndCustomValues) {
    const GapCase cases[] = {
        {0, "600", "", "<div style=\"height:600px\"><div style=\"top:-0px;\"></div></div>"},
        {1, "600", "", "<div style=\"height:580px\"><div style=\"top:-20px;\"></div></div>"},
        {2, "600", "", "<div style=\"height:590px\"><div style=\"top:-10px;\"></div></div>"},
        {3, "600", "35", "<div style=\"height:565px\"><div style=\"top:-35px;\"></div></div>"},
        {3, "600", "", "<div style=\"height:600px\"><div style=\"top:-px;\"></div></div>"},
        {3, "600", "abc", "<div style=\"height:600px\"><div style=\"top:-abcpx;\"></div></div>"},
        {3, "600", "-5", "<div style=\"height:605px\"><div style=\"top:--5px;\"></div></div>"},
        {1, "", "", "<div style=\"height:-20px\"><div style=\"top:-20px;\"></div></div>"},
        {1, "abc", "", "<div style=\"height:-20px\"><div style=\"top:-20px;\"></div></div>"},
        {0, "600px", "", "<div style=\"height:600pxpx\"><div style=\"top:-0px;\"></div></div>"},
        {2, "600px", "", "<div style=\"height:590px\"><div style=\"top:-10px;\"></div></div>"},
        {3, "550", "15", "<div style=\"height:535px\"><div style=\"top:-15px;\"></div></div>"},
        {3, "550.5", "0.25", "<div style=\"height:550.25px\"><div style=\"top:-0.25px;\"></div></div>"},
        // An index outside the combo leaves both literals in place.
        {4, "600", "", "<div style=\"height:消除缝隙px\"><div style=\"top:-0px;\"></div></div>"},
        {-1, "600", "", "<div style=\"height:消除缝隙px\"><div style=\"top:-0px;\"></div></div>"},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " H=" + c.height + " C=" + c.custom);
        EXPECT_EQ(ApplyGapRule(T(kGapCode), c.item, T(c.height), T(c.custom), T("top:-0px"), T("top:-0px")),
                  T(c.expected));
    }
}

// The two values the rule writes, taken by a map that fills its literals in one pass: on a
// template where neither value holds the other literal, the pass gives what the rule gives.
TEST(GapRule, ItsTwoValuesFillAOnePassMapAsTheRuleWould) {
    const char* cases[][4] = {
        // item, H, C, height, offset
        {"0", "600", "", "600"}, {"1", "600", "", "580"}, {"2", "600px", "", "590"},
        {"3", "600", "35", "565"}, {"3", "600", "", "600"}, {"1", "abc", "", "-20"},
    };
    const char* offsets[] = {"top:-0px", "top:-20px", "top:-10px", "top:-35px", "top:-px", "top:-20px"};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const int item = std::stoi(cases[k][0]);
        SCOPED_TRACE(k);
        const std::optional<GapValues> v = GapRuleValues(item, T(cases[k][1]), T(cases[k][2]), T("top:-0px"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->height, T(cases[k][3]));
        EXPECT_EQ(v->offset, T(offsets[k]));
        EXPECT_EQ(ReplaceInOnePass(T(kGapCode), {{T("消除缝隙"), v->height}, {T("top:-0px"), v->offset}}),
                  ApplyGapRule(T(kGapCode), item, T(cases[k][1]), T(cases[k][2]), T("top:-0px"), T("top:-0px")));
    }
    EXPECT_FALSE(GapRuleValues(4, T("600"), T(""), T("top:-0px")));
    EXPECT_FALSE(GapRuleValues(-1, T("600"), T(""), T("top:-0px")));
    // The rule itself runs in two replacements: a custom value holding "消除缝隙" ... is kept
    // apart only by the pass.
    const Text custom = T("消除缝隙");
    const std::optional<GapValues> v = GapRuleValues(3, T("600"), custom, T("top:-0px"));
    EXPECT_EQ(ReplaceInOnePass(T("h:消除缝隙;top:-0px"), {{T("消除缝隙"), v->height}, {T("top:-0px"), v->offset}}),
              T("h:600;top:-消除缝隙px"));
}

TEST(GapRule, ZeroWordOfTheFamilyReplacesItsGapLiteral) {
    EXPECT_EQ(ApplyGapRule(T("h:消除缝隙;top:auto"), 0, T("300"), T(""), T("top:auto"), T("top:0px")),
              T("h:300;top:0px"));
    EXPECT_EQ(ApplyGapRule(T("h:消除缝隙;top:66px"), 1, T("300"), T(""), T("top:66px"), T("top:0px")),
              T("h:280;top:-20px"));
}

TEST(OptionMaps, WordsForEveryItem) {
    const Text fragment = T("x 'elasticOut' y 'elasticOut'");
    const OptionTarget easing = OptionTarget::Fragment(T("'elasticOut'"), T("elasticOut"));
    const OptionMap map = EasingMap();
    const char* words[] = {"backIn",     "easeBothStrong", "easeInStrong", "easeOutStrong", "easeIn",
                           "easeOut",    "bounceIn",       "bounceOut",    "elasticIn",     "elasticOut",
                           "bounceBoth", "backOut",        "easeBoth"};
    for (int i = 0; i < 13; ++i) {
        std::string w = std::string("'") + words[i] + "'";
        EXPECT_EQ(ApplyOptionMap(fragment, map, i, easing), T("x " + w + " y " + w)) << i;
    }
    // "匀速运动" and indices outside the list keep the template's word.
    EXPECT_EQ(ApplyOptionMap(fragment, map, 13, easing), fragment);
    EXPECT_EQ(ApplyOptionMap(fragment, map, 14, easing), fragment);
    EXPECT_EQ(map.items[2], T("先慢后快+"));
    EXPECT_EQ(map.defaultItem, 3);
    EXPECT_EQ(EasingMap(3, true).items[5], T("先快后面-"));
    EXPECT_EQ(EasingMap(3, true).items[7], T("先切换在抖动+"));
}

TEST(OptionMaps, IntervalSpeedEffectAndLinkTarget) {
    const OptionMap interval = IntervalMap();
    EXPECT_EQ(ApplyOptionMap(T("{'interval':4}"), interval, 8,
                             OptionTarget::Fragment(T("'interval':4"), T("4"))),
              T("{'interval':9}"));
    EXPECT_EQ(ApplyOptionMap(T("时间/时间"), interval, 8, OptionTarget::Placeholder(T("时间"))), T("9/9"));
    EXPECT_EQ(ApplyOptionMap(T("时间"), interval, interval.defaultItem, OptionTarget::Placeholder(T("时间"))),
              T("4"));

    const OptionMap speed = SpeedMap(0.5, 0.7, 0.3);
    const OptionTarget duration = OptionTarget::Fragment(T("duration&quot;:1.0"), T("1.0"));
    EXPECT_EQ(ApplyOptionMap(T("a duration&quot;:1.0 b"), speed, 1, duration), T("a duration&quot;:0.7 b"));
    EXPECT_EQ(ApplyOptionMap(T("速度"), speed, 2, OptionTarget::Placeholder(T("速度"))), T("0.3"));

    EXPECT_EQ(ApplyOptionMap(T("scrollx"), EffectMap(EffectOrder::VerticalFirst), 0,
                             OptionTarget::Placeholder(T("scrollx"))),
              T("scrolly"));
    EXPECT_EQ(EffectMap(EffectOrder::VerticalFirst).defaultItem, 1);
    EXPECT_EQ(EffectMap(EffectOrder::HorizontalFirst).defaultItem, 0);

    const Text links = T("<a href=\"http://x/_blank\" target=\"_blank\">");
    EXPECT_EQ(ApplyOptionMap(links, LinkTargetRule(), 0, LinkTargetTarget()), links);
    EXPECT_EQ(ApplyOptionMap(links, LinkTargetRule(), 1, LinkTargetTarget()),
              T("<a href=\"http://x/_self\" target=\"_self\">"));
}

TEST(Pipeline, LaterStepsRewriteWhatEarlierStepsInserted) {
    std::map<Text, Text> fields = {{T("W"), T("1550")}, {T("H"), T("400")}, {T("L"), T("a_blank")}};
    std::map<Text, int> combos = {{T("link"), 1}, {T("gap"), 1}};
    FormValues form{[&](const Text& f) { return fields[f]; }, [&](const Text& c) { return combos[c]; }};
    const LiteralMap steps = {
        FieldStep{T("1920"), T("W")},
        FieldStep{T("550"), T("H")},
        ComputedStep{T("OFFSET"), [](const FormValues& f) { return ValueToText(TextToNumber(f.field(T("W"))) / 2); }},
        FieldStep{T("LINK"), T("L")},
        OptionStep{T("link"), LinkTargetRule(), LinkTargetTarget()},
        GapStep{T("gap"), T("H"), T("C")},
    };
    // "1550" holds "550", so the height step rewrites the inserted width: 1400.
    EXPECT_EQ(ApplyLiteralMap(T("w:1920;h:550;o:OFFSET;LINK _blank;height:消除缝隙;top:-0px"), steps, form),
              T("w:1400;h:400;o:775;a_self _self;height:380;top:-20px"));
}

}  // namespace
}  // namespace vornel
