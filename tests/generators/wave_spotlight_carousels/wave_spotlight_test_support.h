// Shared pieces of the wave and spotlight carousel tests: forms made of plain maps, the code of
// each carousel written out from the module's structure with the values in place (the
// templates themselves are that code with the literals left in), and a window fixture (a data
// folder, a driver, the windows registered, opening pictures that fetch nothing).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/wave_spotlight_carousels/wave_spotlight.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::wavetest {

using namespace vornel::wavespot;

using test::BmpHeader;
using test::Count;

inline std::string Picture(int k) { return "https://img.example.com/p" + std::to_string(k) + ".jpg"; }
inline std::string Link(int k) { return "https://item.example.com/" + std::to_string(k); }
inline std::string LeftArrow() { return "https://img.example.com/left.png"; }
inline std::string RightArrow() { return "https://img.example.com/right.png"; }

// The edition's row of a table: professional, Tmall, basic.
inline int EditionIndex(StoreEdition e) { return e == StoreEdition::Pro ? 0 : e == StoreEdition::Tmall ? 1 : 2; }

// Picture k and link k in the fields of row k.
inline void FillRows(test::MapForm& form) {
    for (int k = 1; k <= 6; ++k) {
        form.fields["编辑框" + std::to_string(6 + 2 * k)] = Picture(k);
        form.fields["编辑框" + std::to_string(7 + 2 * k)] = Link(k);
    }
}

// --- The wave carousel ----------------------------------------------------------------------

// A form as the wave window holds it, with the test's own short pictures and links, width
// 1920, height 490, arrows 50, "2张" and every combo on its form default.
struct WaveForm : test::MapForm {
    WaveForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "490"}, {"编辑框3", ""}, {"编辑框5", LeftArrow()},
                  {"编辑框6", RightArrow()}, {"编辑框7", "50"}};
        FillRows(*this);
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框4", 3}, {"组合框5", 0}, {"组合框6", 0}, {"组合框7", 3}};
    }
    WaveForm& Posters(int n) {
        combos["组合框5"] = n - 2;
        return *this;
    }
};

// What a wave generation must give, text by text (a template gives its literals).
struct WaveExpected {
    int posters = 2;
    std::string width = "1920";
    std::string height = "490";
    std::string outer = "490";      // the gap box's height
    std::string top = "top:0px";    // what the seven "top:auto" became
    std::string centring = "-960px";
    std::string leftArrow = LeftArrow();
    std::string rightArrow = RightArrow();
    std::string arrowWidth = "50";
    std::string arrowHeight = "50";
    std::vector<std::string> pictures = {Picture(1), Picture(2), Picture(3), Picture(4), Picture(5), Picture(6)};
    std::vector<std::string> links = {Link(1), Link(2), Link(3), Link(4), Link(5), Link(6)};
    std::string target = "_blank";
    std::string interval = "4";
    std::string effect = "scrolly";
    std::string easing = "easeOutStrong";
};

inline std::string WaveStamp(int posters) {
    static const char* const stamps[] = {"1708043741", "1708051828", "1708052005", "1708052441", "1708052625"};
    return stamps[posters - 2];
}

// The wave code written out from the module's structure.
inline Text WaveCode(const WaveExpected& e) {
    static const char* const durations[] = {"0.7", "0.75", "0.8", "0.85", "0.9", "0.95", "1", "1.05",
                                            "1.1", "1.15", "1.2", "1.25", "1.3", "1.35", "1.4", "1.45"};
    const std::string& w = e.width;
    const std::string& h = e.height;
    const std::string stamp = WaveStamp(e.posters);
    const std::string reset =
        "width:auto; padding:0; line-height:inherit; " + e.top + "; left:auto; border:0; background:none; ";
    auto footer = [&](const std::string& own) {
        return "<div class=\"footer-more-trigger most-footer sn-simple-logo\" style=\"" + reset + own + "\"";
    };
    std::string s = "<div style=\"height:" + e.outer + "px;\">";
    s += footer("width:" + w + "px;height:0px;left:50%;" + e.top + "; position:absolute;") + ">";
    s += footer("width:" + w + "px;height:0px;left:" + e.centring + ";" + e.top + "; position:absolute;") + ">";
    s += "<div style=\"position:relative;width:" + w + "px;height:" + h + "px;\">";
    s += footer("padding:0;border:0;width:auto;height:auto;left:0;top:0; position:absolute;") +
         " data-title=\"本代码由Vornel自动生成\">";
    for (int i = 1; i <= 16; ++i) {
        const std::string n = std::to_string(i);
        s += "<div data-widget-type=\"Carousel\" class=\"J_TWidget\" data-widget-config=\"{'effect':'" + e.effect +
             "','easing':'" + e.easing + "','pauseOnHover':false,'contentCls':'vemdox-103-content" + n +
             "','navCls':'vemdox-103-navs" + n + "','prevBtnCls':'vemdox-103-prev" + stamp +
             "','nextBtnCls':'vemdox-103-next" + stamp + "','autoplay':true,'interval':" + e.interval +
             ",'duration':" + durations[i - 1] + "}\">";
    }
    s += "<div style=\" width:" + w + "px; height:" + h + "px; position:relative;\"><ul>";
    for (int i = 1; i <= 16; ++i) {
        const std::string x = i == 1 ? "0px" : "-" + std::to_string(120 * (i - 1)) + "px";
        s += "<li style=\" width:120px; height:" + h + "px; overflow:hidden; float:left;\"><ul class=\"vemdox-103-content" +
             std::to_string(i) + "\">";
        for (int j = 1; j <= e.posters; ++j)
            s += "<li style=\" width:120px; height:" + h + "px;\"><a target=\"" + e.target + "\" href=\"" +
                 e.links[j - 1] + "\" style=\"display:block; height:" + h + "px; margin:0; background:url(" +
                 e.pictures[j - 1] + ") no-repeat " + x + " 0px;\"></a></li>";
        s += "</ul></li>";
    }
    s += "</ul>";
    s += footer("width:" + w + "px; height:0; position:absolute; left:0; top:50%; z-index:9999;") + ">";
    s += footer("width:" + w + "px; height:0; position:absolute; left:0; top:-25px;") + ">";
    s += "<div style=\" width:1000px; height:0; margin:auto; opacity:0.5; "
         "filter:progid:DXImageTransform.Microsoft.Alpha(opacity=50);\">";
    auto arrow = [&](const char* kind, const char* side, const std::string& picture) {
        return "<a class=\"vemdox-103-" + std::string(kind) + stamp + "\" style=\" float:" + side +
               "; width:" + e.arrowWidth + "px; height:" + e.arrowHeight + "px; cursor:pointer; background:url(" +
               picture + ") no-repeat; display:block; margin:0;\"></a>";
    };
    s += arrow("prev", "left", e.leftArrow) + arrow("next", "right", e.rightArrow);
    s += "</div></div></div></div>";
    for (int i = 16; i >= 1; --i) s += "<ul class=\"vemdox-103-navs" + std::to_string(i) + "\" style=\"display:none;\"></ul></div>";
    s += "</div></div></div></div></div><a data-flag=\"from-dpxr\" style=\"display:none;\"></a>";
    return T(s);
}

// The template of a count: the code with every literal in place.
inline WaveExpected WaveTemplateValues(StoreEdition edition, int posters) {
    WaveExpected e;
    e.posters = posters;
    e.outer = "消除缝隙";
    e.top = "top:auto";
    e.centring = edition == StoreEdition::Basic ? "-1060px" : "-960px";
    e.leftArrow = TemplateArrows(PosterCarousel::Wave)[0].ToUtf8();
    e.rightArrow = TemplateArrows(PosterCarousel::Wave)[1].ToUtf8();
    e.arrowWidth = "箭宽";
    e.arrowHeight = "箭高";
    for (int k = 1; k <= 6; ++k) {
        e.pictures[k - 1] = k <= 2 ? TemplatePosters(PosterCarousel::Wave)[k - 1].ToUtf8() : "hbdz" + std::to_string(k);
        e.links[k - 1] = "ljdz" + std::to_string(k);
    }
    e.interval = "时间";
    e.effect = "scrollx";
    return e;
}

// --- The spotlight carousel -----------------------------------------------------------------

// A spotlight form with the test's own texts: width 950, height 377, "2张", form defaults.
struct SpotForm : test::MapForm {
    SpotForm() {
        fields = {{"编辑框1", "950"}, {"编辑框2", "377"}, {"编辑框3", ""}, {"编辑框5", LeftArrow()},
                  {"编辑框6", RightArrow()}};
        FillRows(*this);
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框5", 0}, {"组合框6", 1}, {"组合框7", 3}, {"组合框8", 0}};
    }
    SpotForm& Posters(int n) {
        combos["组合框5"] = n - 2;
        return *this;
    }
};

// The numbers of an edition's templates.
struct SpotNumbers {
    const char* posterWidth;
    const char* strip;
    const char* shift;
    const char* mask;
    const char* prevLeft;
    const char* nextLeft;
    const char* centring;
    std::array<const char*, 5> stamps;  // 2..6 posters
};
inline const SpotNumbers& SpotEdition(StoreEdition e) {
    static const SpotNumbers numbers[] = {
        {"950", "2850", "-465", "485", "1335", "1380", "-960px",
         {"1708103457", "1708104247", "1708104458", "1708104552", "1708104643"}},
        {"990", "2970", "-525", "465", "1355", "1400", "-960px",
         {"1708105656", "1708105611", "1708105534", "1708105410", "1708105233"}},
        {"950", "2850", "-465", "485", "1335", "1380", "-1060px",
         {"1708110702", "1708110622", "1708110541", "1708110459", "1708110318"}},
    };
    return numbers[EditionIndex(e)];
}

struct SpotExpected {
    StoreEdition edition = StoreEdition::Pro;
    int posters = 2;
    std::string width = "950";      // every poster picture
    std::string height = "377";
    std::string outer = "377";
    std::string top = "top:0px";    // what the three "top:0px" became
    std::string leftArrow = LeftArrow();
    std::string rightArrow = RightArrow();
    std::vector<std::string> pictures = {Picture(1), Picture(2), Picture(3), Picture(4), Picture(5), Picture(6)};
    std::vector<std::string> links = {Link(1), Link(2), Link(3), Link(4), Link(5), Link(6)};
    std::string target = "_blank";
    std::string effect = "scrollx";
    std::string easing = "easeOutStrong";
    std::string duration = "1";
};

// The spotlight code written out from the module's structure.
inline Text SpotCode(const SpotExpected& e) {
    const SpotNumbers& n = SpotEdition(e.edition);
    const std::string stamp = n.stamps[e.posters - 2];
    const std::string& h = e.height;
    const std::string footer = "footer-more-trigger most-footer sn-simple-logo";
    std::string s = "<div style=\"height:" + e.outer +
                    "px; font-weight:normal; font-size:12px;\" data-title=\"本代码由Vornel自动生成\">";
    s += "<div class=\"" + footer +
         "\" style=\"width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; background:none; "
         "width:1920px; height:0px; left:50%; top:auto; position:absolute;\">";
    s += "<div class=\"" + footer + "\" style=\"width:auto; padding:0; line-height:inherit; " + e.top +
         "; left:auto; border:0; background:none; width:1920px; height:0px; left:" + n.centring +
         "; top:auto; position:absolute;\">";
    s += "<div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'effect':'" + e.effect +
         "','easing':'" + e.easing + "','duration':'" + e.duration + "','prevBtnCls':'prev" + stamp +
         "','nextBtnCls':'next" + stamp + "','autoplay':true,'contentCls':'cont" + stamp + "','navCls':'navs" + stamp +
         "'}\" style=\"width:1920px; height:" + h + "px; position:relative;\">";
    s += "<div class=\"trigger" + stamp + "\" style=\"width:1920px; height:" + h + "px; overflow:hidden;\">";
    s += "<div style=\"width:" + std::string(n.strip) + "px;height:" + h + "px;left:" + n.shift +
         "px;position:relative;overflow:hidden;\"><ul class=\"cont" + stamp + "\">";
    for (int j = 1; j <= e.posters; ++j) {
        s += "<li style=\"width:" + std::string(n.strip) + "px; height:" + h + "px;\">";
        for (int k : {j, j + 1, j + 2}) {
            const int p = (k - 1) % e.posters + 1;
            s += "<a href=\"" + e.links[p - 1] + "\" target=\"" + e.target +
                 "\" style=\"float:left;text-decoration:none\"><img src=\"" + e.pictures[p - 1] + "\" style=\"width:" +
                 e.width + "px;height:" + h + "px;border:0px;\" alt=\"\"></a>";
        }
        s += "</li>";
    }
    s += "</ul></div></div>";
    auto arrow = [&](const std::string& cls, const char* left, const std::string& picture, const char* text) {
        return "<div class=\"" + footer + " " + cls + "\" style=\"left:" + left +
               "px;top:327px;width:40px;height:40px;cursor:pointer;border:0px;padding:0px;font-size:0px;z-index:60;"
               "position:absolute;background-color:transparent;display:block;\"><span class=\"tmsg_app\" "
               "style=\"display:block;width:100%;height:100%;border:0px;padding:0px;font-size:0px;background-image:url(" +
               picture +
               ");position:static;-webkit-transition:0.5s;transition:0.5s;background-position:50% "
               "50%;background-repeat:no-repeat no-repeat;\">" +
               text + "</span></div>";
    };
    s += arrow("prev" + stamp + " ", n.prevLeft, e.leftArrow, "左箭头");
    s += arrow("next" + stamp, n.nextLeft, e.rightArrow, "右箭头");
    s += "<ul class=\"navs" + stamp +
         "\" style=\"display:none;height:0;line-height:0;font-size:0;overflow:hidden;\"><li "
         "class=\"ks-switchable-trigger-internal119 ks-active\">1</li><li "
         "class=\"ks-switchable-trigger-internal119\">2</li><li class=\"ks-switchable-trigger-internal119\">3</li></ul>";
    auto mask = [&](const std::string& place, const Text& picture, const char* text) {
        return "<span class=\"" + footer + "\" style=\"position:absolute;" + place + e.top + ";width:" + n.mask +
               "px;height:100%;border:0px;padding:0px;font-size:0px;z-index:59;background-image:url(" +
               picture.ToUtf8() +
               ");cursor:inherit;background-color:transparent;display:block;background-position:initial "
               "initial;background-repeat:repeat repeat;\">" +
               text + "</span>";
    };
    s += mask("left:0px;", SpotlightMasks()[0], "左遮罩") + mask("left:auto;right:0px;", SpotlightMasks()[1], "右遮罩");
    s += "</div></div></div></div><a data-flag=\"from-dpxr\" style=\"display:none;\"></a>";
    return T(s);
}

inline SpotExpected SpotTemplateValues(StoreEdition edition, int posters) {
    SpotExpected e;
    e.edition = edition;
    e.posters = posters;
    e.width = SpotEdition(edition).posterWidth;
    e.outer = "消除缝隙";
    e.leftArrow = TemplateArrows(PosterCarousel::Spotlight)[0].ToUtf8();
    e.rightArrow = TemplateArrows(PosterCarousel::Spotlight)[1].ToUtf8();
    for (int k = 1; k <= 6; ++k) {
        e.pictures[k - 1] =
            k <= 3 ? TemplatePosters(PosterCarousel::Spotlight)[k - 1].ToUtf8() : "hbdz" + std::to_string(k);
        e.links[k - 1] = "ljdz" + std::to_string(k);
    }
    e.duration = "速度";
    return e;
}

// --- Windows --------------------------------------------------------------------------------

// The fifteen polling timers in the order the window writes them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 2; n <= 16; ++n) names.push_back("时钟" + std::to_string(n));
    return names;
}
inline std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, PollingTimerNames()); }
inline std::vector<int> OnlyRunning(const std::string& running, int period) {
    return test::OnlyRunningOf(PollingTimerNames(), running, period);
}

class PosterWindowTest : public test::GeneratorWindowTestBase {
protected:
    PosterWindowTest() {
        // An empty poster 1 is refused without touching the network.
        for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight}) SetPosterOpeningPictureForTests(k, Text());
        RegisterEngineWindows();
        RegisterWaveSpotlightWindows();
    }
    ~PosterWindowTest() override {
        for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight})
            SetPosterOpeningPictureForTests(k, std::nullopt);
    }
};

}  // namespace vornel::wavetest
