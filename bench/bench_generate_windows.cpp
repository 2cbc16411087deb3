// "生成并复制" of real generator windows on the headless backend, from the click to the code on
// the clipboard (the template read, every step of the window's map, the options, the
// clipboard, the notice): the card carousel at ten cards, the eight-card carousel and the
// blinds carousel, each with the samples it opens with. Each has its copy baseline: the
// window's code copied as many times as its map has steps, the least that chain of
// whole-text steps can cost.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/copy_baseline.h"
#include "engine/engine.h"
#include "engine/family.h"
#include "engine/generator_window.h"
#include "generators/blinds_carousels/blinds_carousel/blinds_carousel.h"
#include "generators/card_carousel/card_carousel.h"
#include "generators/card_sliders/eight_card/eight_card.h"
#include "platform/headless/driver.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vornel;

struct Window {
    const char* id;
    const char* countCombo;  // chosen at its last item when given
};

// The open window and what its Generate needs.
struct Open {
    test::TempDataDir dir;
    headless::Driver d;
    ui::WindowRef w;
    std::string generate;
    int steps = 0;

    explicit Open(const Window& window) {
        RegisterEngineWindows();
        RegisterCardCarouselWindows();
        RegisterEightCardWindows();
        RegisterBlindsCarouselWindows();
        w = d.Load(window.id);
        d.JoinWorkers();
        d.ProcessEvents();
        if (window.countCombo) d.Choose(w[window.countCombo], w[window.countCombo].ItemCount() - 1);
        if (const auto profile = RegisteredFamilyProfile(window.id); profile && !profile->modes.empty()) {
            const GeneratorMode& mode = profile->modes.front();
            generate = mode.generateButton;
            steps = static_cast<int>(mode.steps.empty() && !mode.stepsByTemplate.empty() ? mode.stepsByTemplate.front().size()
                                                                                          : mode.steps.size());
        }
    }
    Text Generate() {
        d.Click(w[generate]);
        return d.Clipboard();
    }
};

const Window kWindows[] = {
    {"CardCarouselPro", "组合框1"},
    {"EightCardCarouselPro", nullptr},
    {"BlindsCarouselPro", nullptr},
};

void BM_GenerateWindow(benchmark::State& state) {
    const Window& window = kWindows[state.range(0)];
    state.SetLabel(window.id);
    Open open(window);
    if (!open.w.IsCreated() || open.generate.empty() || open.Generate().empty()) {
        state.SkipWithError("the window gives no code");
        return;
    }
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const Text code = open.Generate();
        bytes += static_cast<std::int64_t>(code.size()) * open.steps;
        benchmark::DoNotOptimize(code);
    }
    state.SetBytesProcessed(bytes);
    state.counters["steps"] = open.steps;
}
BENCHMARK(BM_GenerateWindow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_GenerateWindowCopyBaseline(benchmark::State& state) {
    const Window& window = kWindows[state.range(0)];
    state.SetLabel(window.id);
    Open open(window);
    const Text code = open.generate.empty() ? Text() : open.Generate();
    if (code.empty()) {
        state.SkipWithError("the window gives no code");
        return;
    }
    vornel::bench::RunCopyBaseline(state, code, open.steps);
}
BENCHMARK(BM_GenerateWindowCopyBaseline)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
