// Shared pieces of the navigation carousel window tests: a data folder and a driver per
// test, the engine's windows and the nine windows registered, an opening picture that
// fetches nothing, and a few readers.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/nav_carousels/nav_windows.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel {

using namespace vornel::nav;
inline void PrintTo(const NavWindowInfo& w, std::ostream* os) { *os << w.id; }
}  // namespace vornel

namespace vornel::navtest {

// The thirteen polling timers in the order the window writes them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 2; n <= 13; ++n) names.push_back("时钟" + std::to_string(n));
    names.push_back("时钟16");
    return names;
}

// Their periods; `running` names the one expected to run with `period`, all others 0.
inline std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, PollingTimerNames()); }
inline std::vector<int> OnlyRunning(const std::string& running, int period) {
    return test::OnlyRunningOf(PollingTimerNames(), running, period);
}

using test::BmpHeader;

class NavWindowTest : public test::GeneratorWindowTestBase {
protected:
    NavWindowTest() {
        // An empty picture 1 is refused without touching the network.
        SetNavOpeningPictureForTests(Text());
        RegisterEngineWindows();
        RegisterNavCarouselWindows();
    }
    ~NavWindowTest() override { SetNavOpeningPictureForTests(std::nullopt); }
};

}  // namespace vornel::navtest
