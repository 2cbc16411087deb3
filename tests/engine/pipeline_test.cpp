// The generation pipeline on hand-made templates.
#include <map>

#include "engine/option_maps.h"
#include "engine/pipeline.h"
#include "engine_test_support.h"

namespace vornel {
namespace {

struct Form {
    std::map<Text, Text> fields;
    std::map<Text, int> combos;
    FormValues Values() {
        return {[this](const Text& f) { return fields[f]; }, [this](const Text& c) { return combos[c]; }};
    }
};

TEST(PipelineSteps, EachStepRewritesTheWholeTextLeftByTheStepsBefore) {
    Form form{{{T("标题"), T("热卖宝贝价格2")}, {T("价1"), T("10")}, {T("价2"), T("20")}, {T("价10"), T("100")}}, {}};
    // "价格10" must be filled before "价格1", which is its beginning.
    const LiteralMap steps = {
        FieldStep{T("热卖宝贝"), T("标题")},
        FieldStep{T("价格10"), T("价10")},
        FieldStep{T("价格1"), T("价1")},
        FieldStep{T("价格2"), T("价2")},
    };
    EXPECT_EQ(ApplyLiteralMap(T("<h>热卖宝贝</h><i>价格1</i><i>价格2</i><i>价格10</i>"), steps, form.Values()),
              T("<h>热卖宝贝20</h><i>10</i><i>20</i><i>100</i>"));
    // A field holding its own literal is inserted once, not again and again.
    form.fields[T("标题")] = T("热卖宝贝热卖宝贝");
    EXPECT_EQ(ApplyLiteralMap(T("[热卖宝贝]"), {FieldStep{T("热卖宝贝"), T("标题")}}, form.Values()),
              T("[热卖宝贝热卖宝贝]"));
}

TEST(PipelineSteps, ComputedFixedAndCustomSteps) {
    Form form{{{T("W"), T("999")}}, {}};
    const LiteralMap steps = {
        ComputedStep{T("left:-1060"),
                     [](const FormValues& f) { return T("left:-") + ValueToText(TextToNumber(f.field(T("W"))) / 2 + 100) + T("px"); }},
        FixedStep{T("样例"), T("固定")},
        CustomStep{[](const Text& code, const FormValues&) { return code + T("<!--尾-->"); }},
    };
    EXPECT_EQ(ApplyLiteralMap(T("left:-1060;样例"), steps, form.Values()), T("left:-599.5px;固定<!--尾-->"));
    form.fields[T("W")] = Text();
    EXPECT_EQ(ApplyLiteralMap(T("left:-1060;"), steps, form.Values()), T("left:-100px;<!--尾-->"));
}

TEST(PipelineSteps, AnOptionWhoseWordIsTheTemplatesKeepsTheTemplate) {
    Form form{{}, {{T("效果"), 0}, {T("动画"), 9}, {T("时间"), 3}, {T("速度"), 0}}};
    const Text code = T("{&quot;effect&quot;:&quot;scrollx&quot;,'easing':'elasticOut',&quot;interval&quot;:&quot;4&quot;,"
                        "duration&quot;:1.0}");
    const LiteralMap steps = {
        OptionStep{T("效果"), EffectMap(EffectOrder::HorizontalFirst), OptionTarget::Placeholder(T("scrollx"))},
        OptionStep{T("动画"), EasingMap(9), OptionTarget::Fragment(T("'elasticOut'"), T("elasticOut"))},
        OptionStep{T("时间"), IntervalMap(), OptionTarget::Fragment(T("4&quot"), T("4"))},
        OptionStep{T("速度"), SpeedMap(T("1.0"), T("1.5"), T("0.5")), OptionTarget::Fragment(T("duration&quot;:1.0"), T("1.0"))},
    };
    // The default items write the template's own values: nothing changes.
    EXPECT_EQ(ApplyLiteralMap(code, steps, form.Values()), code);
    form.combos = {{T("效果"), 2}, {T("动画"), 2}, {T("时间"), 8}, {T("速度"), 1}};
    EXPECT_EQ(ApplyLiteralMap(code, steps, form.Values()),
              T("{&quot;effect&quot;:&quot;fade&quot;,'easing':'easeInStrong',&quot;interval&quot;:&quot;9&quot;,"
                "duration&quot;:1.5}"));
    // "匀速运动" keeps the template's easing.
    form.combos[T("动画")] = 13;
    EXPECT_NE(FindText(ApplyLiteralMap(code, steps, form.Values()), T("'elasticOut'")), -1);
}

// Members as the layers of a carousel use them: each layer's literal and its own combo.
OptionGroupStep LayerGroup() {
    const OptionMap effects = EffectMap(EffectOrder::VerticalFirst);  // scrolly, scrollx, fade, none
    OptionMap withoutWord = effects;
    withoutWord.words[3] = std::nullopt;
    return OptionGroupStep{{{T("底"), effects, T("scrollx")}, {T("中"), effects, T("scrolly")}, {T("顶"), withoutWord, T("fade")}}};
}

TEST(OptionGroups, OnePassLeftToRightNeverSearchingInsertedWords) {
    struct Case {
        int bottom, middle, top;
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        // The literals exchange their words: sequential steps would give "scrollx x scrollx".
        {0, 1, 2, "scrollx x scrolly", "scrolly x scrollx"},
        {0, 1, 2, "scrollx|scrolly|fade|scrollx", "scrolly|scrollx|fade|scrolly"},
        // A word equal to another member's literal is not taken for it.
        {2, 2, 0, "scrollx,scrolly,fade", "fade,fade,scrolly"},
        // The top's item 3 has no word: its literal stays, and stays whole.
        {1, 0, 3, "scrollx,scrolly,fade", "scrollx,scrolly,fade"},
        // Items outside a map write nothing either.
        {-1, 9, 3, "scrollx,scrolly,fade", "scrollx,scrolly,fade"},
        // Literals adjoining one another and double-byte text around them.
        {2, 2, 0, "轮播scrollxscrollyfade播", "轮播fadefadescrolly播"},
        {0, 0, 0, "", ""},
    };
    const OptionGroupStep group = LayerGroup();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.bottom) + std::to_string(c.middle) + std::to_string(c.top));
        Form form{{}, {{T("底"), c.bottom}, {T("中"), c.middle}, {T("顶"), c.top}}};
        EXPECT_EQ(ApplyLiteralMap(T(c.code), {group}, form.Values()), T(c.expected));
        EXPECT_EQ(ApplyOptionGroup(T(c.code), group.members, {c.bottom, c.middle, c.top}), T(c.expected));
    }
}

TEST(OptionGroups, MatchesWholeCharactersAndTheFirstListedMemberWins) {
    // "\xB5\x5C" is one double-byte character whose trail byte is "\": a literal "\a" must
    // not be found inside it.
    const OptionMap map = LinkTargetRule();  // item 1 writes "_self"
    const std::vector<OptionGroupMember> members = {{T("甲"), map, Text("\\a")}, {T("乙"), map, T("ab")}, {T("丙"), map, T("a")}};
    EXPECT_EQ(ApplyOptionGroup(Text("\xB5\x5C" "a\\a"), members, {1, 1, 1}), Text("\xB5\x5C" "_self_self"));
    // At "ab" the second member wins over the third, which would match there too.
    EXPECT_EQ(ApplyOptionGroup(Text("ab a"), members, {1, 1, 1}), Text("_self _self"));
    // A member without a word keeps its literal whole: the third does not read into it.
    EXPECT_EQ(ApplyOptionGroup(Text("ab a"), {{T("乙"), EasingMap(), T("ab")}, {T("丙"), map, T("a")}}, {13, 1}),
              Text("ab _self"));
    // Fewer items than members: the rest write nothing.
    EXPECT_EQ(ApplyOptionGroup(Text("ab a"), members, {1}), Text("ab a"));
}

// A map of field, fixed and computed steps in one pass: each literal where it stands in the
// template, values never searched again, the first listed step winning at one position.
TEST(OnePassMaps, LiteralsWhereTheyStandInTheTemplateAndInsertedTextNeverSearched) {
    Form form{{{T("宽"), T("1100")}, {T("左"), T("x492")}, {T("图"), T("a/492/184.jpg")}, {T("顶"), T("")}}, {}};
    const OnePassStep pass{{
        FieldStep{T("1100"), T("宽")},
        FieldStep{T("pic.jpg"), T("图")},
        FieldStep{T("492"), T("左")},
        FieldStep{T("184"), T("顶")},
        FixedStep{T("49"), T("[49]")},
        ComputedStep{T("消除"), [](const FormValues& f) { return f.field(T("宽")) + T("!"); }, {T("宽")}},
    }};
    struct Case {
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        // The picture's "492" and "184" and the width's "1100" stay as typed.
        {"w:1100;url(pic.jpg);l:492;t:184;", "w:1100;url(a/492/184.jpg);l:x492;t:;"},
        // "492" is listed before "49": at one position the earlier step wins; "49" elsewhere.
        {"4920 49 消除", "x4920 [49] 1100!"},
        // Double-byte text around the literals is copied whole.
        {"轮播492播184", "轮播x492播"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ApplyLiteralMap(T(c.code), {pass}, form.Values()), T(c.expected));
    }
    // The same steps one after another chain: the width's "1100" is not hit, but the picture's
    // "492" and "184" are.
    LiteralMap chained;
    for (const SubstitutionStep& s : pass.steps) std::visit([&](const auto& m) { chained.push_back(m); }, s);
    EXPECT_EQ(ApplyLiteralMap(T("url(pic.jpg);"), chained, form.Values()), T("url(a/x[49]2/.jpg);"));
}

TEST(OnePassMaps, ReplacementsMatchWholeCharactersAndSkipEmptyLiterals) {
    EXPECT_EQ(ReplaceInOnePass(Text("\xB5\x5C" "a\\a"), {{Text("\\a"), T("X")}, {Text(""), T("never")}}),
              Text("\xB5\x5C" "aX"));
    EXPECT_EQ(ReplaceInOnePass(T("abab"), {}), T("abab"));
    // What a replacement writes may hold any literal, itself included.
    EXPECT_EQ(ReplaceInOnePass(T("ab"), {{T("a"), T("ab")}, {T("b"), T("a")}}), T("aba"));
}

// The group runs among the other steps: later steps still see its words.
TEST(OptionGroups, LaterStepsRewriteTheGroupsWords) {
    Form form{{}, {{T("底"), 0}, {T("中"), 1}, {T("顶"), 2}, {T("link"), 0}}};
    const LiteralMap steps = {LayerGroup(), FixedStep{T("scrollx"), T("X")}};
    EXPECT_EQ(ApplyLiteralMap(T("scrollx/scrolly/fade"), steps, form.Values()), T("scrolly/X/fade"));
}

}  // namespace
}  // namespace vornel
