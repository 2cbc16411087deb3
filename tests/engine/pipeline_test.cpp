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

}  // namespace
}  // namespace vornel
