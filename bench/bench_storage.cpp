// The program's stored data at sizes a long-used copy reaches:
//   - the image library opened and one row deleted, at 1,000 to 4,000 rows (both should
//     grow linearly with the rows: the file is read once and written once);
//   - a save of 71 fields, key by key and as one section;
//   - GetSetting on a 10 MB settings file: the first read, and every call after it, which
//     reads no file (the "file reads" counter stays 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vornel;

// A library file of `rows` rows, as the picker writes it.
void WriteLibrary(int rows) {
    MakeDirectory(ImageLibraryFolder());
    std::string text = T("[图片数据]\r\n").bytes();
    const std::string name = T("图片").bytes();
    for (int r = 1; r <= rows; ++r)
        text += std::to_string(r) + "=750|" + std::to_string(r) + "|https://img.example.com/shop/" +
                std::to_string(r) + ".jpg|" + name + std::to_string(r) + "\r\n";
    WriteFileBytes(ImageLibraryFile(), text);
}

void BM_ImageLibraryOpen(benchmark::State& state) {
    test::TempDataDir dir;
    headless::Driver d;
    RegisterEngineWindows();
    const int rows = static_cast<int>(state.range(0));
    WriteLibrary(rows);
    for (auto _ : state) {
        ui::WindowRef w = d.Load("ImagePicker");
        if (w["超级列表框1"].RowCount() != rows) state.SkipWithError("rows missing");
        ui::UnloadWindow(w, true);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ImageLibraryOpen)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ImageLibraryDeleteRow(benchmark::State& state) {
    test::TempDataDir dir;
    headless::Driver d;
    RegisterEngineWindows();
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        WriteLibrary(rows);
        ui::WindowRef w = d.Load("ImagePicker");
        d.ClickRow(w["超级列表框1"], 1);
        state.ResumeTiming();
        d.Click(w["按钮2"]);
        state.PauseTiming();
        if (w["超级列表框1"].RowCount() != rows - 1) state.SkipWithError("row not deleted");
        ui::UnloadWindow(w, true);
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ImageLibraryDeleteRow)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(30)->Unit(benchmark::kMillisecond)->Complexity();

// A save of 71 fields into a new saved-settings file: key by key (one synced write each),
// and as one section (one synced write).
void BM_SaveSeventyOneKeys(benchmark::State& state) {
    test::TempDataDir dir;
    const bool whole = state.range(0) == 1;
    MakeDirectory(SettingsFolder());
    int n = 0;
    for (auto _ : state) {
        const Text path = SettingsFolder() + T("\\save") + ValueToText(++n) + T(".ini");
        std::vector<std::pair<Text, Text>> entries;
        for (int k = 1; k <= kSettingsRecordValues; ++k) entries.emplace_back(ValueToText(k), T("http://img/") + ValueToText(k));
        if (whole) {
            WriteIniSection(path, SavedSettingsSection(), entries);
        } else {
            for (const auto& [key, value] : entries) WriteIniValue(path, SavedSettingsSection(), key, value);
        }
    }
    state.SetLabel(whole ? "one section" : "key by key");
}
BENCHMARK(BM_SaveSeventyOneKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// About 10 MB of settings, the one asked for last.
void WriteLargeSettings() {
    std::string text = "[notes]\r\n";
    for (int i = 0; text.size() < 10 * 1024 * 1024; ++i)
        text += "note" + std::to_string(i) + "=" + std::string(100, 'x') + "\r\n";
    text += "[settings]\r\nHttpConnectTimeoutSeconds=7\r\n";
    WriteFileBytes(GetProgramDirectory() + T("\\settings.ini"), text);
}

void BM_GetSettingFirstRead(benchmark::State& state) {
    test::TempDataDir dir;
    WriteLargeSettings();
    for (auto _ : state) {
        state.PauseTiming();
        // Touch the file so that the next call reads it again.
        const Text file = GetProgramDirectory() + T("\\settings.ini");
        WriteFileBytes(file, ReadFileBytes(file));
        state.ResumeTiming();
        benchmark::DoNotOptimize(GetSetting("HttpConnectTimeoutSeconds"));
    }
}
BENCHMARK(BM_GetSettingFirstRead)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GetSettingAfterFirstRead(benchmark::State& state) {
    test::TempDataDir dir;
    WriteLargeSettings();
    // A file changed just now is read again until it has settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (GetSetting("HttpConnectTimeoutSeconds") != T("7")) state.SkipWithError("setting not read");
    const std::size_t before = SettingsFileReadsForTests();
    for (auto _ : state) benchmark::DoNotOptimize(GetSetting("HttpConnectTimeoutSeconds"));
    state.counters["file reads"] = static_cast<double>(SettingsFileReadsForTests() - before);
}
BENCHMARK(BM_GetSettingAfterFirstRead)->Unit(benchmark::kMicrosecond);

}  // namespace
