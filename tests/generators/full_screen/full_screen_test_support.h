// Shared pieces of the full-screen module generator's tests: a data folder and a driver per
// test, the engine's windows and the three generator windows registered, samples that fetch
// nothing from the network, and the module's seven lines written out by hand.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "engine/preview.h"
#include "generators/full_screen/full_screen.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::test {

using namespace vornel::full_screen;

// The generated module: seven lines joined by CRLF, five more blanks per level. The slots
// are what the generator writes in place of the template's sample values; the defaults are
// the template's own.
struct Module {
    std::string wrapperHeight = "消除缝隙";  // the wrapper's "height:...px"
    std::string width = "1920";              // the three widths
    std::string height = "550";              // the two heights
    std::string offset = "left:-50%;";       // the inner layer's horizontal offset
    std::string top = "top:-0px";            // the inner layer's gap offset
    std::string content;                     // what line 4's div holds
};

// Line 4's content in mode "单张全屏".
inline std::string LinkedPicture(const std::string& link, const std::string& picture,
                                 const std::string& target = "_blank") {
    return "<a href=\"" + link + "\" target=\"" + target + "\"><img src=\"" + picture + "\" /></a>";
}

inline std::string ModuleLines(const Module& m) {
    return "<div style=\"height:" + m.wrapperHeight + "px\">\r\n"
           "     <div data-title=\"本代码由Vornel自动生成\"   class=\"TWidgst17404fomlekr footer-more-trigger  "
           "sn-simple-logo most-footer  qelbin_qpdm\" style=\"z-index: 1;width:" + m.width + "px;height:" + m.height +
           "px;padding:0;left:50%;top:auto;border:0px solid red;background:none;\">\r\n"
           "          <div class=\"TWidgst17404fomlekr footer-more-trigger  sn-simple-logo most-footer\" style=\"width:" +
           m.width + "px;height:" + m.height + "px;padding:0;" + m.offset + m.top +
           ";border:0px solid red;background:none;overflow:hidden;\">\r\n"
           "               <div style=\"width:" + m.width +
           "px;margin:0 auto;background: url() no-repeat top center fixed;\">" + m.content + "</div>\r\n"
           "          </div>\r\n"
           "     </div>\r\n"
           "</div>";
}

inline constexpr const char* kSamplePicture =
    "https://img.alicdn.com/imgextra/i3/vornel/sample-fullscreen-poster.jpg";

struct WindowOfEdition {
    const char* id;
    StoreEdition edition;
    const char* holder;
};
inline constexpr WindowOfEdition kWindows[] = {
    {"FullScreenModulePro", StoreEdition::Pro, "ProPreviewHolder"},
    {"FullScreenModuleBasic", StoreEdition::Basic, "BasicPreviewHolder"},
    {"FullScreenModuleTmall", StoreEdition::Tmall, "TmallPreviewHolder"},
};

class FullScreenTest : public ::testing::Test {
protected:
    FullScreenTest() {
        // Opening a window measures its samples: empty ones fetch nothing.
        SetFullScreenSamples(Text(), T("https://vornel-sample.taobao.com/"));
        RegisterEngineWindows();
        RegisterFullScreenWindows();
    }
    ~FullScreenTest() override {
        SetFullScreenSamplesForTests(std::nullopt);
        SetClockForTests({});
        SetSettingForTests("MakerSiteAddress", std::nullopt);
    }
    static void SetFullScreenSamples(Text picture, Text shop) {
        SetFullScreenSamplesForTests(FullScreenSamples{std::move(picture), std::move(shop)});
    }

    static bool Write(const Text& path, const Text& text) { return WriteFileBytes(path, text.bytes()); }
    static void ShowSingleMode(const ui::WindowRef& w) { w["选择夹1"].SetCurrentPage(0); }
    static void ShowSourceMode(const ui::WindowRef& w) { w["选择夹1"].SetCurrentPage(1); }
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

    TempDataDir dir;
    headless::Driver d;
};

}  // namespace vornel::test
