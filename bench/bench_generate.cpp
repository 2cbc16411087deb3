// A Generate as the engine runs it: ApplyLiteralMap over a 64 KB template with 50 steps
// (field literals, a computed value, the shared option maps and the gap rule), each over
// the whole current text. The baseline copies the same bytes 50 times, the least any chain
// of 50 whole-text steps can cost.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/copy_baseline.h"
#include "engine/option_maps.h"
#include "engine/pipeline.h"

namespace {

using namespace vornel;

constexpr int kSteps = 50;
constexpr int kFieldSteps = kSteps - 6;  // + computed, four option maps, gap rule
constexpr std::size_t kTextSize = 64 * 1024;

std::string TwoDigits(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return buf;
}

Text Literal(int i) { return T("样例图片地址" + TwoDigits(i) + "号"); }
Text FieldName(int i) { return T("编辑框" + std::to_string(i)); }

// About 64 KB of carousel markup: every field literal stands several times, and the widget
// configuration carries the option maps' fragments.
Text MakeTemplate() {
    const Text head = T("<div style=\"height:消除缝隙px\"><div class=\"J_TWidget\" data-widget-type=\"Carousel\" "
                        "data-widget-config=\"{&quot;effect&quot;:&quot;scrollx&quot;,&quot;easing&quot;:&quot;"
                        "elasticOut&quot;,&quot;interval&quot;:&quot;4&quot;,&quot;duration&quot;:1.0}\" "
                        "style=\"width:1920px;left:-485px;top:-0px;\">\r\n");
    const Text line = T("<li><a href=\"链接\" target=\"_blank\"><img src=\"");
    const Text end = T("\" data-title=\"本代码由Vornel自动生成\"/></a></li>\r\n");
    Text text = head;
    int k = 0;
    while (text.size() < kTextSize) {
        text += line + Literal(k % kFieldSteps + 1) + end;
        ++k;
    }
    text.bytes().resize(kTextSize);
    return text;
}

LiteralMap MakeSteps() {
    LiteralMap steps;
    steps.push_back(ComputedStep{T("left:-485"), [](const FormValues& f) {
                                     return T("left:-") + ValueToText((TextToNumber(f.field(T("宽度"))) - 950) / 2);
                                 }});
    for (int i = 1; i <= kFieldSteps; ++i) steps.push_back(FieldStep{Literal(i), FieldName(i)});
    steps.push_back(OptionStep{T("组合框4"), IntervalMap(), OptionTarget::Fragment(T("4&quot"), T("4"))});
    steps.push_back(OptionStep{T("组合框5"), SpeedMap(T("1.0"), T("1.5"), T("0.5")),
                               OptionTarget::Fragment(T("duration&quot;:1.0"), T("1.0"))});
    steps.push_back(OptionStep{T("组合框1"), LinkTargetRule(), LinkTargetTarget()});
    steps.push_back(OptionStep{T("组合框6"), EasingMap(9), OptionTarget::Placeholder(T("elasticOut"))});
    steps.push_back(GapStep{T("组合框2"), T("高度"), T("自定义")});
    return steps;
}

struct Form {
    std::map<Text, Text> fields;
    std::map<Text, int> combos;
    Form() {
        fields[T("宽度")] = T("1920");
        fields[T("高度")] = T("500");
        for (int i = 1; i <= kFieldSteps; ++i)
            fields[FieldName(i)] = T("https://img.alicdn.com/imgextra/i" + TwoDigits(i) + "/宝贝图片.jpg");
        combos = {{T("组合框4"), 8}, {T("组合框5"), 1}, {T("组合框1"), 1}, {T("组合框6"), 2}, {T("组合框2"), 1}};
    }
    FormValues Values() const {
        return {[this](const Text& f) {
                    auto it = fields.find(f);
                    return it == fields.end() ? Text() : it->second;
                },
                [this](const Text& c) {
                    auto it = combos.find(c);
                    return it == combos.end() ? 0 : it->second;
                }};
    }
};

void BM_Generate(benchmark::State& state) {
    const Text tmpl = MakeTemplate();
    const LiteralMap steps = MakeSteps();
    const Form form;
    const FormValues values = form.Values();
    for (auto _ : state) {
        Text code = ApplyLiteralMap(tmpl, steps, values);
        benchmark::DoNotOptimize(code);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSteps *
                            static_cast<std::int64_t>(kTextSize));
}
BENCHMARK(BM_Generate);

void BM_CopyBaseline(benchmark::State& state) {
    vornel::bench::RunCopyBaseline(state, MakeTemplate(), kSteps);
}
BENCHMARK(BM_CopyBaseline);

}  // namespace
