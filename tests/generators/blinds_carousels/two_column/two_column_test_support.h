// Shared pieces of the two-column windows' tests: a data folder and a driver per test, the
// engine's windows and the nine windows registered, counting and a few readers.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/blinds_carousels/two_column/two_column.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/resources.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::twocol {

using namespace vornel::twocolumn;

// Occurrences of a UTF-8 text in a program text.
inline int Count(const Text& text, const std::string& sought) {
    const std::string hay = text.ToUtf8();
    int n = 0;
    for (std::size_t at = hay.find(sought); at != std::string::npos; at = hay.find(sought, at + sought.size())) ++n;
    return n;
}

inline Text Template(TwoColumnKind kind, StoreEdition edition) {
    const Bytes* b = ui::FindResource(TwoColumnTemplateResource(kind, edition));
    return b ? Text(*b) : Text();
}

struct WindowOf {
    const char* id;
    TwoColumnKind kind;
    StoreEdition edition;
};
inline constexpr WindowOf kWindows[] = {
    {"BlindsSliderPro", TwoColumnKind::BlindsSlider, StoreEdition::Pro},
    {"BlindsSliderTmall", TwoColumnKind::BlindsSlider, StoreEdition::Tmall},
    {"BlindsSliderBasic", TwoColumnKind::BlindsSlider, StoreEdition::Basic},
    {"DualVerticalSliderPro", TwoColumnKind::DualSlider, StoreEdition::Pro},
    {"DualVerticalSliderTmall", TwoColumnKind::DualSlider, StoreEdition::Tmall},
    {"DualVerticalSliderBasic", TwoColumnKind::DualSlider, StoreEdition::Basic},
    {"AccordionCarouselPro", TwoColumnKind::Accordion, StoreEdition::Pro},
    {"AccordionCarouselTmall", TwoColumnKind::Accordion, StoreEdition::Tmall},
    {"AccordionCarouselBasic", TwoColumnKind::Accordion, StoreEdition::Basic},
};

// The nine polling timers in order.
inline std::vector<std::string> PollingTimers() {
    std::vector<std::string> names;
    for (int n = 1; n <= 8; ++n) names.push_back("时钟" + std::to_string(n));
    names.push_back("时钟16");
    return names;
}
inline std::vector<int> Periods(const ui::WindowRef& w) {
    std::vector<int> out;
    for (const std::string& t : PollingTimers()) out.push_back(w[t].Period());
    return out;
}

class TwoColumnTest : public ::testing::Test {
protected:
    TwoColumnTest() {
        RegisterEngineWindows();
        RegisterTwoColumnWindows();
    }
    ~TwoColumnTest() override {
        SetClockForTests({});
        SetSettingForTests("MakerSiteAddress", std::nullopt);
    }
    static bool Write(const Text& path, const Text& text) { return WriteFileBytes(path, text.bytes()); }
    // Every probe done and its results on the window.
    void Settle() {
        ASSERT_TRUE(d.JoinWorkers());
        d.ProcessEvents();
    }
    int ModalCount(const std::string& id) {
        int n = 0;
        for (const std::string& m : d.backend().modalLoads()) n += m == id;
        return n;
    }
    // Generates and returns the clipboard.
    Text Generate(const ui::WindowRef& w) {
        EXPECT_TRUE(d.Click(w["按钮1"]));
        return d.Clipboard();
    }

    test::TempDataDir dir;
    headless::Driver d;
};

}  // namespace vornel::twocol
