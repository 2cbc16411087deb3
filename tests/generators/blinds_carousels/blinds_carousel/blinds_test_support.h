// Shared pieces of the blinds carousel tests: a form made of plain maps, golden files,
// occurrence counts, the code of a form written out from the module's structure, and a
// window fixture (a data folder, a driver, the windows registered, an opening picture that
// fetches nothing).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/blinds_carousels/blinds_carousel/blinds_carousel.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::blindstest {

using namespace vornel::blinds;

inline std::string Picture(int k) { return "https://img.example.com/p" + std::to_string(k) + ".jpg"; }
inline std::string Link(int k) { return "https://item.example.com/" + std::to_string(k); }

// A form as the window would hold it, with short picture and link texts of the test's own:
// picture k Picture(k), link k Link(k), width 1920, height 660, "2张", every combo on its
// form default.
struct TestForm : test::MapForm {
    TestForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "660"}, {"编辑框3", ""}};
        for (int k = 1; k <= 6; ++k) {
            fields["编辑框" + std::to_string(6 + 2 * k)] = Picture(k);
            fields["编辑框" + std::to_string(7 + 2 * k)] = Link(k);
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框4", 3}, {"组合框6", 9}, {"组合框7", 0}};
    }
    TestForm& Pictures(int n) {
        combos["组合框7"] = n - 2;
        return *this;
    }
};

// A golden file of this folder.
inline Text Golden(const std::string& name) { return test::GoldenNextTo(__FILE__, name); }
using test::BmpHeader;
using test::Count;

// What a generation must give, value by value.
struct Expected {
    int pictures = 2;
    std::string maker = "Vornel";
    std::string width = "1920";
    std::string height = "660";       // every height of the module
    std::string outerHeight = "660";  // the outer element
    std::string left = "left:-485";   // element 3's offset
    std::string top = "-0";           // element 3's "top:...px"
    std::vector<std::string> pictureTexts = {Picture(1), Picture(2), Picture(3), Picture(4), Picture(5), Picture(6)};
    std::vector<std::string> linkTexts = {Link(1), Link(2), Link(3), Link(4), Link(5), Link(6)};
    int interval = 4;
    std::string easing = "elasticOut";
    std::string target = "_blank";
};

inline std::string ContentClass(int pictures) {
    static const char* const classes[] = {"vemdox_com2704", "vemdox_com4234", "vemdox_com4746", "vemdox_com5113",
                                          "vemdox_com5418"};
    return classes[pictures - 2];
}

// The code of the module written out from its structure with the values in place.
inline Text ExpectedCode(const Expected& e) {
    const std::string& h = e.height;
    const std::string logo = "J_TWidget footer-more-trigger sn-simple-logo";
    std::string s = "<div data-title=\"本代码由" + e.maker + "自动生成\" style=\"height:" + e.outerHeight + "px;\">";
    s += "<div class=\"" + logo + "\" style=\"left:50%;width:" + e.width + "px;height:" + h +
         "px;right:auto;top:auto;padding:0;border:none;left:auto;z-index:1; background: none; cursor: auto; display: "
         "block;\">";
    s += "<div class=\"" + logo + "\" style=\"" + e.left + "px;width:" + e.width + "px;top:" + e.top +
         "px;border:none;padding:0; background: none; cursor: auto; display: block;\">";
    s += "<div style=\"width:2000px;height:" + h + "px;top:auto;border:none;padding:0;\">";
    const std::string cls = ContentClass(e.pictures);
    const std::string config = "{'hasTriggers':false,'contentCls': '" + cls +
                               "','navCls': 'crazy_ezAVk','duration':1.3,'interval':" + std::to_string(e.interval) +
                               ",'autoplay':true,'triggerType':'mouse','circular':true,'effect': 'scrollx','easing': '" +
                               e.easing + "','autoplay': true,'pauseOnHover':false}";
    for (int k = 0; k < 20; ++k) {
        const std::string position = k == 0 ? "0px 0px" : "-" + std::to_string(100 * k) + "px 0px";
        s += "<div style=\"position:relative;width:100px;display:block;float:left;height:" + h +
             "px;overflow:hidden;background-color:transparent;\">";
        s += "<div class=\"slider-promo J_TWidget\" data-widget-config=\"" + config +
             "\" data-widget-type=\"Slide\" style=\"height:" + h + "px;position:relative;\">";
        s += "<ul class=\"" + cls + "\" style=\"width: 999999px; height: " + h + "px; position: absolute;\">";
        for (int j = 1; j <= e.pictures; ++j) {
            s += "<li class=\"ks-switchable-panel-internal16\" style=\"width: 100px; display: block; height: " + h +
                 "px; float: left; background-image: url(" + e.pictureTexts[j - 1] +
                 "); background-repeat:no-repeat;background-position: " + position + "\">";
            s += "<a href=\"" + e.linkTexts[j - 1] + "\" style=\"width:100px;;display:block;height:" + h +
                 "px;\" target=\"" + e.target + "\"></a></li>";
        }
        s += "</ul></div></div>";
    }
    s += "</div></div></div></div>";
    return T(s);
}

// The thirteen polling timers in the order the window writes them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 2; n <= 13; ++n) names.push_back("时钟" + std::to_string(n));
    names.push_back("时钟16");
    return names;
}
inline std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, PollingTimerNames()); }
inline std::vector<int> OnlyRunning(const std::string& running, int period) {
    return test::OnlyRunningOf(PollingTimerNames(), running, period);
}

class BlindsWindowTest : public test::GeneratorWindowTestBase {
protected:
    BlindsWindowTest() {
        // An empty picture 1 is refused without touching the network.
        SetBlindsOpeningPictureForTests(Text());
        RegisterEngineWindows();
        RegisterBlindsCarouselWindows();
    }
    ~BlindsWindowTest() override { SetBlindsOpeningPictureForTests(std::nullopt); }
};

}  // namespace vornel::blindstest
