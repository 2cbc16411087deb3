// The removal of an installation whose list names 100,000 files in 100 folders, side by side
// with a plain unlink of the same files (what `rm` does): the proof, the listed files (each
// moved into the removal's own folder, checked and unlinked there) and the last step,
// against one unlink per file. Both run in each round on fresh files, in turn, which of them
// goes first changing from round to round; the counters are the medians of the rounds, and
// "ratio" is the removal's median over the plain unlink's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sys/sys.h"
#include "removal/removal.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vornel;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 100, kFilesPerFolder = 1000;

// The listed names, relative to the root.
std::vector<std::string> ListedNames() {
    std::vector<std::string> names{"vornel", removal::OwnFileName().string()};
    for (int folder = 0; folder < kFolders; ++folder)
        for (int file = 0; file < kFilesPerFolder; ++file) names.push_back(std::to_string(folder) + "/" + std::to_string(file));
    return names;
}

// An installation at `root` with every listed file and its manifest.
void WriteInstallation(const fs::path& root, const std::vector<std::string>& names) {
    for (int folder = 0; folder < kFolders; ++folder) fs::create_directories(root / std::to_string(folder));
    std::string manifest = std::string(removal::kManifestHeader) + "\n";
    for (const std::string& name : names) {
        std::ofstream(root / name).put('x');
        manifest += name + "\n";
    }
    std::ofstream(root / removal::kManifestName) << manifest;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_RemovalAgainstPlainUnlink(benchmark::State& state) {
    test::TempDataDir dir;
    const fs::path home = dir.root() / "home";
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ResetFoldersForTests();
    const std::vector<std::string> names = ListedNames();
    std::vector<double> removal, plain;
    int round = 0;
    for (auto _ : state) {
        const fs::path root = home / "opt" / "vornel", other = home / "opt" / "plain";
        WriteInstallation(root, names);
        WriteInstallation(other, names);
        ::sync();

        // The two in turn first, so neither gains from the other's warm caches.
        double took = 0, plainTook = 0;
        bool ok = true;
        const auto remove = [&] {
            const Clock::time_point start = Clock::now();
            std::optional<removal::Installation> install = removal::FindInstallation(root);
            ok = install && removal::RemoveListedFiles(*install, {removal::OwnFileName()}).removed ==
                                static_cast<int>(names.size()) - 1;
            if (install) removal::RemoveOwnFiles(*install);
            took = Seconds(Clock::now() - start);
        };
        const auto unlinkAll = [&] {
            const Clock::time_point start = Clock::now();
            for (const std::string& name : names) ::unlink((other / name).c_str());
            plainTook = Seconds(Clock::now() - start);
        };
        if (++round % 2) {
            unlinkAll();
            remove();
        } else {
            remove();
            unlinkAll();
        }
        if (!ok || fs::exists(root)) {
            state.SkipWithError("the removal left files");
            break;
        }
        state.SetIterationTime(took);
        removal.push_back(took);
        plain.push_back(plainTook);
        fs::remove_all(home / "opt");
    }
    const double removalMedian = Median(removal), plainMedian = Median(plain);
    state.counters["removal_s"] = removalMedian;
    state.counters["plain_unlink_s"] = plainMedian;
    state.counters["ratio"] = plainMedian > 0 ? removalMedian / plainMedian : 0;
}
BENCHMARK(BM_RemovalAgainstPlainUnlink)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
