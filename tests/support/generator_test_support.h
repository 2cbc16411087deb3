// Small helpers that the generator family tests share: occurrence counts in program text,
// golden files next to a test, a form made of plain maps, the polling timers of a window, a
// picture header that the size probes can measure, and a window-test fixture (a data
// folder, a driver and a few readers).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/pipeline.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "support/temp_dir.h"

namespace vornel::test {

// Non-overlapping occurrences of `sought`, whole characters only.
inline int Count(const Text& text, const Text& sought) {
    if (sought.empty()) return 0;
    int count = 0;
    for (int at = FindText(text, sought); at > 0; at = FindText(text, sought, at + sought.length())) ++count;
    return count;
}
inline int Count(const Text& text, const char* sought) { return Count(text, T(sought)); }

// The file `name` in the folder "golden" next to `testFile` (pass __FILE__), UTF-8 as
// written, converted to program text.
inline Text GoldenNextTo(const char* testFile, const std::string& name) {
    const auto path = std::filesystem::path(testFile).parent_path() / "golden" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return T(s.str());
}

// A form as a window would hold it, made of two maps and read at the moment a step asks, as
// the window does: a missing field reads empty, a missing combo -1.
struct MapForm {
    std::map<std::string, std::string> fields;
    std::map<std::string, int> combos;

    FormValues Values() const {
        return FormValues{[this](const Text& name) {
                              auto it = fields.find(name.ToUtf8());
                              return it == fields.end() ? Text() : T(it->second);
                          },
                          [this](const Text& name) {
                              auto it = combos.find(name.ToUtf8());
                              return it == combos.end() ? -1 : it->second;
                          }};
    }
};

// The periods of `timers`; OnlyRunning: what they read when only `running` runs with `period`.
inline std::vector<int> PeriodsOf(const ui::WindowRef& w, const std::vector<std::string>& timers) {
    std::vector<int> out;
    for (const std::string& t : timers) out.push_back(w[t].Period());
    return out;
}
inline std::vector<int> OnlyRunningOf(const std::vector<std::string>& timers, const std::string& running, int period) {
    std::vector<int> out;
    for (const std::string& t : timers) out.push_back(t == running ? period : 0);
    return out;
}

// The first 54 bytes of a 24-bit BMP of that size: enough for its size to be measured.
inline Bytes BmpHeader(int width, int height) {
    Bytes b(54, '\0');
    auto le32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    le32(2, 54);
    le32(10, 54);
    le32(14, 40);
    le32(18, static_cast<std::uint32_t>(width));
    le32(22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    return b;
}

// A test of generator windows: a data folder and a driver per test; the clock and the maker's
// site address go back to their defaults afterwards.
class GeneratorWindowTestBase : public ::testing::Test {
protected:
    ~GeneratorWindowTestBase() override {
        SetClockForTests({});
        SetSettingForTests("MakerSiteAddress", std::nullopt);
    }

    static bool Write(const Text& path, const Text& text) { return WriteFileBytes(path, text.bytes()); }
    static bool Write(const Text& path, const std::string& utf8) { return Write(path, T(utf8)); }
    static bool Write(const Text& path, const char* utf8) { return Write(path, T(utf8)); }
    // Every probe done and its results on the window.
    void Settle() {
        ASSERT_TRUE(d.JoinWorkers());
        d.ProcessEvents();
    }
    // Opens a window and lets the probe of its opening picture end.
    ui::WindowRef Open(const char* id) {
        ui::WindowRef w = d.Load(id);
        EXPECT_TRUE(w.IsCreated()) << id;
        Settle();
        return w;
    }
    int ModalCount(const std::string& id) {
        int n = 0;
        for (const std::string& m : d.backend().modalLoads()) n += m == id;
        return n;
    }

    TempDataDir dir;
    headless::Driver d;
};

}  // namespace vornel::test
