// The yardstick the text benchmarks compare against: copying a text `steps` times, the
// least any chain of `steps` whole-text rewrites must do.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/text/text.h"

namespace vornel::bench {

inline void RunCopyBaseline(benchmark::State& state, const Text& tmpl, int steps) {
    for (auto _ : state) {
        Text g = tmpl;
        for (int i = 0; i < steps; ++i) {
            Text copy = g;
            benchmark::DoNotOptimize(copy.bytes().data());
            benchmark::ClobberMemory();
            g = std::move(copy);
        }
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * steps *
                            static_cast<std::int64_t>(tmpl.size()));
}

}  // namespace vornel::bench
