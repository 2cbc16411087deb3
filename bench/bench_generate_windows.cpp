// "生成并复制" of real generator windows on the headless backend: the card carousel at ten
// cards, the eight-card carousel and the blinds carousel, each with the samples it opens with.
//   BM_GenerateWindow              from the click to the code on the clipboard (the template
//                                  read, every step of the window's map, the options, the
//                                  clipboard, the notice window loaded and shown);
//   BM_BuildWindowCode             the code alone, as the click builds it (the window's fields
//                                  read, the template, every step, the options): the same
//                                  window's own CodeOf, with no clipboard and no notice;
//   BM_GenerateWindowCopyBaseline  the window's code copied as many times as the map of its
//                                  chosen template has steps (the map the click runs), the
//                                  least that chain of whole-text steps can cost.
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
    GeneratorFamily (*family)();
};

// The generator window last made for a bench window ("Bench" + its identifier): the family's
// window with its own profile and form, the engine's behaviour (these families have no hook).
GeneratorWindow* g_made = nullptr;

void RegisterBenchWindow(const Window& window) {
    const GeneratorFamily family = window.family();
    for (const FamilyWindow& w : family.windows) {
        if (w.id != window.id) continue;
        ui::RegisterWindow(std::string("Bench") + window.id, FamilyWindowFormName(family, w), [profile = w.profile.get()] {
            auto made = std::make_unique<GeneratorWindow>(profile);
            g_made = made.get();
            return made;
        });
    }
}

// The open window and what its Generate needs.
struct Open {
    test::TempDataDir dir;
    headless::Driver d;
    ui::WindowRef w;
    std::string generate;
    int steps = 0;

    GeneratorWindow* handler = nullptr;

    explicit Open(const Window& window, bool own = false) {
        RegisterEngineWindows();
        RegisterCardCarouselWindows();
        RegisterEightCardWindows();
        RegisterBlindsCarouselWindows();
        g_made = nullptr;
        if (own) RegisterBenchWindow(window);
        w = d.Load(own ? std::string("Bench") + window.id : std::string(window.id));
        handler = g_made;
        d.JoinWorkers();
        d.ProcessEvents();
        if (window.countCombo) d.Choose(w[window.countCombo], w[window.countCombo].ItemCount() - 1);
        if (const auto profile = RegisteredFamilyProfile(window.id); profile && !profile->modes.empty()) {
            const GeneratorMode& mode = profile->modes.front();
            generate = mode.generateButton;
            steps = StepsRun(mode);
        }
    }
    // The steps of the map the click runs: with a template combo, the map of its current
    // template (as CodeOf chooses it), not the first one.
    int StepsRun(const GeneratorMode& mode) {
        const LiteralMap* map = &mode.steps;
        if (!mode.templateCombo.empty()) {
            const int item = w[mode.templateCombo].CurrentItem();
            if (item >= 0 && item < static_cast<int>(mode.stepsByTemplate.size())) map = &mode.stepsByTemplate[item];
        }
        return static_cast<int>(map->size());
    }
    Text Generate() {
        d.Click(w[generate]);
        return d.Clipboard();
    }
};

const Window kWindows[] = {
    {"CardCarouselPro", "组合框1", card::CardCarouselFamily},
    {"EightCardCarouselPro", nullptr, eightcard::EightCardFamily},
    {"BlindsCarouselPro", nullptr, blinds::BlindsCarouselFamily},
};

// Times `code` (one whole code per call), counting its bytes once per step of the map.
template <class Code>
void TimeCode(benchmark::State& state, int steps, Code code) {
    std::int64_t bytes = 0;
    for (auto _ : state) {
        const Text made = code();
        bytes += static_cast<std::int64_t>(made.size()) * steps;
        benchmark::DoNotOptimize(made);
    }
    state.SetBytesProcessed(bytes);
    state.counters["steps"] = steps;
}

void BM_GenerateWindow(benchmark::State& state) {
    const Window& window = kWindows[state.range(0)];
    state.SetLabel(window.id);
    Open open(window);
    if (!open.w.IsCreated() || open.generate.empty() || open.Generate().empty()) {
        state.SkipWithError("the window gives no code");
        return;
    }
    TimeCode(state, open.steps, [&open] { return open.Generate(); });
}
BENCHMARK(BM_GenerateWindow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_BuildWindowCode(benchmark::State& state) {
    const Window& window = kWindows[state.range(0)];
    state.SetLabel(window.id);
    Open open(window, true);
    const GeneratorProfile* profile = open.handler ? &open.handler->profile() : nullptr;
    if (!profile || profile->modes.empty() || open.handler->CodeOf(profile->modes.front()) != open.Generate()) {
        state.SkipWithError("the window's code is not the code its click gives");
        return;
    }
    const GeneratorMode& mode = profile->modes.front();
    TimeCode(state, open.steps, [&open, &mode] { return open.handler->CodeOf(mode); });
}
BENCHMARK(BM_BuildWindowCode)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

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
