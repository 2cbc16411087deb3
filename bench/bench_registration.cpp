// The program's window registry made at start: RegisterProgramWindows alone (the shell's,
// the engine's and every generator family's windows, the collectors, the downloaders, the
// update windows and the stand-ins), as StartProgram runs it before the main window is
// made. Each iteration registers everything again over the registry of the one before,
// as a second start in one process would.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "platform/ui/ui.h"

namespace {

void BM_RegisterProgramWindows(benchmark::State& state) {
    for (auto _ : state) {
        vornel::app::RegisterProgramWindows();
        benchmark::ClobberMemory();
    }
    state.counters["windows"] = static_cast<double>(vornel::ui::RegisteredWindows().size());
}
BENCHMARK(BM_RegisterProgramWindows)->Unit(benchmark::kMillisecond);

}  // namespace
