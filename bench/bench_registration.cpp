// The program's window registry made at start: RegisterProgramWindows alone (the shell's,
// the engine's and every generator family's windows, the collectors, the downloaders, the
// update windows and the stand-ins), as StartProgram runs it before the main window is
// made.
//   BM_RegisterProgramWindows  each iteration registers everything again over the registry
//                              of the one before, as a second start in one process would (so
//                              it also pays for dropping what the one before registered).
//   --once                     one registration in a fresh process, as a start makes it (the
//                              tables made on first use are made inside it): prints its time
//                              and how much the process's resident memory grew by it; then the
//                              same for the completion of the families' registrations that the
//                              first opening of a generator window runs (profiles, checks), and
//                              for the first reading of every generator window's own form.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/program.h"
#include "engine/family.h"
#include "platform/ui/form.h"
#include "platform/ui/resources.h"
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

// The main window's form (with the gallery's controls merged in) read into controls, as its
// loading at start reads it.
void BM_ReadMainWindowForm(benchmark::State& state) {
    vornel::app::RegisterProgramWindows();
    const vornel::Bytes* form = vornel::ui::FindResource("forms/MainWindow.json");
    if (!form) return state.SkipWithError("no main window form");
    std::size_t controls = 0;
    for (auto _ : state) {
        vornel::ui::Form f;
        vornel::ui::ParseForm(*form, f);
        controls = f.controls.size();
        benchmark::DoNotOptimize(f);
    }
    state.counters["controls"] = static_cast<double>(controls);
    state.counters["bytes"] = static_cast<double>(form->size());
}
BENCHMARK(BM_ReadMainWindowForm)->Unit(benchmark::kMillisecond);

// The process's resident memory in KiB (0 where it cannot be read).
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--once") != 0) continue;
        const long before = ResidentKiB();
        const auto start = std::chrono::steady_clock::now();
        vornel::app::RegisterProgramWindows();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        const long after = ResidentKiB();
        std::printf("RegisterProgramWindows once: %.2f ms, %zu windows, resident memory +%.1f MiB\n", took.count(),
                    vornel::ui::RegisteredWindows().size(), static_cast<double>(after - before) / 1024.0);
        const auto completing = std::chrono::steady_clock::now();
        const std::size_t problems = vornel::CompleteFamilyRegistrations().size();
        const std::chrono::duration<double, std::milli> completed = std::chrono::steady_clock::now() - completing;
        const long complete = ResidentKiB();
        std::printf("then the first opening's completion: %.2f ms, %zu problems, resident memory +%.1f MiB\n",
                    completed.count(), problems, static_cast<double>(complete - after) / 1024.0);
        const auto reading = std::chrono::steady_clock::now();
        std::size_t forms = 0;
        for (const std::string& id : vornel::RegisteredFamilyWindows()) {
            vornel::ui::Form form;
            if (vornel::ui::LoadForm(vornel::ui::RegisteredWindowForm(id), form)) ++forms;
        }
        const std::chrono::duration<double, std::milli> read = std::chrono::steady_clock::now() - reading;
        std::printf("then every generator window's own form read as its first opening reads it: %.2f ms, %zu forms, "
                    "resident memory +%.1f MiB\n",
                    read.count(), forms, static_cast<double>(ResidentKiB() - complete) / 1024.0);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
