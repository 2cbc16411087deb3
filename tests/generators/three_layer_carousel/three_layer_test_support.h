// The three-layer carousel tests' form, goldens, timers and window fixture.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/three_layer_carousel/three_layer_carousel.h"
#include "support/generator_test_support.h"
#include "support/text_printer.h"

namespace vornel::threelayertest {

using namespace vornel::threelayer;
using test::BmpHeader;
using test::Count;

// The link that all six slide rows hold when the form opens.
constexpr const char* kShop = "https://vornel.taobao.com/";
constexpr const char* kHost = "https://img.alicdn.com/imgextra/i4/vornel/";
// Rows 3 to 6 take their samples from here; slides 1 and 2 and the arrows use kHost.
constexpr const char* kRowHost = "https://img.alicdn.com/imgextra/i5/vornel/";

// The sample pictures as the form and the templates hold them, written out here.
inline std::string Background(int k) { return std::string(kHost) + "three-layer-bg-" + std::to_string(k) + ".jpg"; }
inline std::string Middle(int k) { return std::string(kHost) + "three-layer-mid-" + std::to_string(k) + ".png"; }
inline std::string Top(int k) { return std::string(kHost) + "three-layer-top-" + std::to_string(k) + ".png"; }
// The layer is spelled "back", "middle" or "front" here, unlike the "bg", "mid" and "top" of the
// first two slides, and the background is a .png too.
inline std::string RowSample(const char* layer, int k) {
    return std::string(kRowHost) + "sample-" + layer + "-" + std::to_string(k) + ".png";
}
inline std::string LeftArrow() { return std::string(kHost) + "three-layer-prev.png"; }
inline std::string RightArrow() { return std::string(kHost) + "three-layer-next.png"; }

inline std::string Box(int n) { return "编辑框" + std::to_string(n); }

// The form of a new window, its probe having measured 1920 x 700.
struct TestForm : test::MapForm {
    TestForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "700"}, {"编辑框3", ""}, {"编辑框5", LeftArrow()},
                  {"编辑框6", RightArrow()}, {"编辑框7", "#ffffff"}, {"编辑框8", "#000000"}};
        // All six rows are filled although two slides are chosen, so a test only has to raise 组合框5
        // to get more.
        for (int k = 1; k <= 6; ++k) {
            const int b = 9 + 4 * (k - 1);
            fields[Box(b)] = k <= 2 ? Background(k) : RowSample("back", k);
            fields[Box(b + 1)] = k <= 2 ? Middle(k) : RowSample("middle", k);
            fields[Box(b + 2)] = k <= 2 ? Top(k) : RowSample("front", k);
            fields[Box(b + 3)] = kShop;
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 3}, {"组合框5", 0}};
        // c takes 6, 9 and 12, the first combo of the background, the middle and the top.
        for (int c = 6; c <= 14; c += 3) {
            combos["组合框" + std::to_string(c)] = 1;      // "水平轮播"
            combos["组合框" + std::to_string(c + 1)] = 3;  // "先快后慢+"
            combos["组合框" + std::to_string(c + 2)] = 0;  // "正常"
        }
    }
    // Items 0 to 4 stand for two to six slides. A missing combo makes at() throw instead of
    // passing for two slides.
    int Slides() const { return combos.at("组合框5") + 2; }
    // Generates without opening a window. Template and map must be asked for the same slide count;
    // the edition picks only the template.
    Text Generate(StoreEdition edition = StoreEdition::Pro) const {
        return ApplyLiteralMap(ThreeLayerTemplate(edition, Slides()), ThreeLayerLiteralMap(Slides()), Values());
    }
};

// __FILE__ is this header's path, so goldens are looked up beside it whichever test file calls.
inline Text Golden(const std::string& name) { return test::GoldenNextTo(__FILE__, name); }

// The 27 polling timers "时钟2".."时钟28" in the order the window writes them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 2; n <= 28; ++n) names.push_back("时钟" + std::to_string(n));
    return names;
}
// Entry 0 is 时钟2 and entry 26 is 时钟28; the expected lists below use the same order.
inline std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, PollingTimerNames()); }
inline std::vector<int> OnlyRunning(const std::string& running, int period) {
    return test::OnlyRunningOf(PollingTimerNames(), running, period);
}
inline const std::vector<int>& AllStopped() {
    // The 27 must match the length of PollingTimerNames, or no comparison with Periods can
    // succeed.
    static const std::vector<int> stopped(27, 0);
    return stopped;
}

// An ItemRecord of the collector with that item link.
inline std::string Record(const std::string& link) {
    // Six lines parted by \r\n with no break after the last; the link is the second.
    return "三层宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

class ThreeLayerWindowTest : public test::GeneratorWindowTestBase {
protected:
    ThreeLayerWindowTest() {
        // An empty opening picture is fetched from nowhere.
        SetThreeLayerOpeningPictureForTests(Text());
        RegisterEngineWindows();
        RegisterThreeLayerCarouselWindows();
    }
    // Withdraws the override, which would otherwise outlive the fixture and reach later tests in
    // the same process.
    ~ThreeLayerWindowTest() override { SetThreeLayerOpeningPictureForTests(std::nullopt); }
};

}  // namespace vornel::threelayertest
