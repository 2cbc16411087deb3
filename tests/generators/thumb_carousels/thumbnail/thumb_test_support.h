// Shared pieces of the thumbnail carousel tests: a form made of plain maps, golden files,
// occurrence counts, and a fixture with a data folder, a driver and the windows registered.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/thumb_carousels/thumbnail/thumbnail_carousel.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::thumbtest {

using namespace vornel::thumb;

inline std::string Picture(int k) { return "https://img.example.com/p" + std::to_string(k) + ".jpg"; }
inline std::string Link(int k) { return "https://item.example.com/" + std::to_string(k); }
inline constexpr const char* kLeftArrow = "https://img.example.com/left.png";
inline constexpr const char* kRightArrow = "https://img.example.com/right.png";

// A form with the test's own short addresses: picture k Picture(k), link k Link(k), the two
// arrows, W 1920, H 500, D 1000, A 60, "#ffffff", "6张" and every combo on its form default.
struct TestForm {
    std::map<std::string, std::string> fields;
    std::map<std::string, int> combos;

    TestForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "500"},     {"编辑框3", ""},
                  {"编辑框4", "1000"}, {"编辑框5", "60"},      {"编辑框6", kLeftArrow},
                  {"编辑框7", kRightArrow}, {"编辑框25", "#ffffff"}};
        for (int k = 1; k <= 6; ++k) {
            fields["编辑框" + std::to_string(6 + 2 * k)] = Picture(k);
            fields["编辑框" + std::to_string(7 + 2 * k)] = Link(k);
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 3}, {"组合框5", 0},
                  {"组合框6", 9}, {"组合框7", 4}, {"组合框9", 0}, {"组合框10", 0}};
    }

    FormValues Values() const {
        return FormValues{
            [this](const Text& name) {
                auto it = fields.find(name.ToUtf8());
                return it == fields.end() ? Text() : T(it->second);
            },
            [this](const Text& name) {
                auto it = combos.find(name.ToUtf8());
                return it == combos.end() ? -1 : it->second;
            }};
    }
};

// The code of `slides` slides of an edition's template for `form`.
inline Text Generate(StoreEdition edition, int slides, const TestForm& form) {
    return GenerateThumbnailCarousel(slides, ThumbnailTemplate(edition, slides), form.Values());
}

// A golden file of this folder, UTF-8 as written, converted to program text.
inline Text Golden(const std::string& name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return T(s.str());
}

// Non-overlapping occurrences of `sought`, whole characters only.
inline int Count(const Text& text, const Text& sought) {
    if (sought.empty()) return 0;
    int count = 0;
    for (int at = FindText(text, sought); at > 0; at = FindText(text, sought, at + sought.length())) ++count;
    return count;
}
inline int Count(const Text& text, const char* sought) { return Count(text, T(sought)); }
inline int Count(const Text& text, const std::string& sought) { return Count(text, T(sought)); }

// The fifteen polling timers in the order the window writes them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 2; n <= 16; ++n) names.push_back("时钟" + std::to_string(n));
    return names;
}
inline std::vector<int> Periods(const ui::WindowRef& w) {
    std::vector<int> out;
    for (const std::string& t : PollingTimerNames()) out.push_back(w[t].Period());
    return out;
}
inline std::vector<int> OnlyRunning(const std::string& running, int period) {
    std::vector<int> out;
    for (const std::string& t : PollingTimerNames()) out.push_back(t == running ? period : 0);
    return out;
}

using test::BmpHeader;  // tests/support/generator_test_support.h

inline const char* const kWindowIds[] = {"ThumbnailCarouselPro", "ThumbnailCarouselTmall", "ThumbnailCarouselBasic"};

class ThumbWindowTest : public ::testing::Test {
protected:
    ThumbWindowTest() {
        // An empty picture 1 is refused without touching the network.
        SetThumbnailOpeningPictureForTests(Text());
        RegisterEngineWindows();
        RegisterThumbnailCarouselWindows();
    }
    ~ThumbWindowTest() override {
        SetThumbnailOpeningPictureForTests(std::nullopt);
        SetClockForTests({});
        SetSettingForTests("MakerSiteAddress", std::nullopt);
    }

    static bool Write(const Text& path, const Text& text) { return WriteFileBytes(path, text.bytes()); }
    static bool Write(const Text& path, const std::string& utf8) { return Write(path, T(utf8)); }
    void Settle() {
        ASSERT_TRUE(d.JoinWorkers());
        d.ProcessEvents();
    }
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

    test::TempDataDir dir;
    headless::Driver d;
};

}  // namespace vornel::thumbtest
