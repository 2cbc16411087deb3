// ReplaceText as a generator uses it: a chain of literal replacements over a code
// template, each step over the whole current text. The baseline copies the same bytes
// as many times, the least any chain of whole-text steps can cost.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/copy_baseline.h"
#include "platform/text/text.h"

namespace {

using vornel::T;
using vornel::Text;

constexpr int kSteps = 40;
constexpr std::size_t kTextSize = 64 * 1024;

std::string TwoDigits(int i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", i);
    return buf;
}

Text Literal(int i) { return T("替换标记" + TwoDigits(i) + "号"); }

Text Value(int i) {
    return T("https://img.example.com/imgextra/i" + TwoDigits(i) + "/宝贝图片_" + TwoDigits(i) +
             ".jpg");
}

// About 64 KB of markup with Chinese text in which every literal occurs several times;
// the lines also carry double-byte characters whose trail byte is 0x5C or 0x7C.
Text MakeTemplate() {
    const Text line = T("<div class=\"item\" data-title=\"本代码由Vornel自动生成\">乗昞亅弢 店铺宝贝描述 ");
    const Text end = T("</div>\r\n");
    Text text;
    int k = 0;
    while (text.size() < kTextSize) {
        text += line + Literal(k % kSteps + 1) + end;
        ++k;
    }
    text.bytes().resize(kTextSize);
    return text;
}

void BM_ReplaceChain(benchmark::State& state) {
    const Text tmpl = MakeTemplate();
    std::vector<Text> olds, news;
    for (int i = 1; i <= kSteps; ++i) {
        olds.push_back(Literal(i));
        news.push_back(Value(i));
    }
    for (auto _ : state) {
        Text g = tmpl;
        for (int i = 0; i < kSteps; ++i) {
            g = vornel::ReplaceText(g, olds[i], news[i]);
        }
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSteps *
                            static_cast<std::int64_t>(kTextSize));
}
BENCHMARK(BM_ReplaceChain);

// The same chain written g = ReplaceText(std::move(g), ...), which reuses the buffer.
void BM_ReplaceChainMoved(benchmark::State& state) {
    const Text tmpl = MakeTemplate();
    std::vector<Text> olds, news;
    for (int i = 1; i <= kSteps; ++i) {
        olds.push_back(Literal(i));
        news.push_back(Value(i));
    }
    for (auto _ : state) {
        Text g = tmpl;
        for (int i = 0; i < kSteps; ++i) {
            g = vornel::ReplaceText(std::move(g), olds[i], news[i]);
        }
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSteps *
                            static_cast<std::int64_t>(kTextSize));
}
BENCHMARK(BM_ReplaceChainMoved);

void BM_CopyBaseline(benchmark::State& state) {
    vornel::bench::RunCopyBaseline(state, MakeTemplate(), kSteps);
}
BENCHMARK(BM_CopyBaseline);

// Source literals become text at run time: T() of a short Chinese literal and of an
// ASCII one.
void BM_LiteralToText(benchmark::State& state) {
    for (auto _ : state) {
        Text a = T("生成并复制");
        Text b = T("<area");
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_LiteralToText);

}  // namespace
