// Shared pieces of the titled and snowfall carousel tests: forms made of plain maps, the code
// of a module written out from its structure with the values in place (not by replacing
// literals), golden files, and a window fixture (a data folder, a driver, the windows
// registered, opening pictures that fetch nothing).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/titled_snow_carousels/titled_snow_carousels.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::tstest {

using namespace vornel::titledsnow;

using test::BmpHeader;
using test::Count;
inline int Count(const Text& text, const std::string& sought) { return test::Count(text, T(sought)); }

inline Text Golden(const std::string& name) { return test::GoldenNextTo(__FILE__, name); }

inline std::string N(int k) { return std::to_string(k); }
inline std::string U(const Text& t) { return t.ToUtf8(); }

// Test values of our own for posters and links.
inline std::string Poster(int k) { return "https://img.example.com/poster" + N(k) + ".jpg"; }
inline std::string Link(int k) { return "https://item.example.com/" + N(k); }

// The titled form as it opens: the form's samples, "4张" and every combo on its start item.
struct TitledForm : test::MapForm {
    TitledForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "600"}, {"编辑框3", ""},
                  {"编辑框4", U(SampleLeftArrow(PosterCarousel::Titled))},
                  {"编辑框5", U(SampleRightArrow(PosterCarousel::Titled))},
                  {"编辑框6", "60"}, {"编辑框7", "950"}, {"编辑框8", "50%"},
                  {"编辑框9", "#000000"}, {"编辑框10", "#ffffff"}};
        for (int k = 1; k <= 6; ++k) {
            fields["编辑框" + N(8 + 3 * k)] = k <= 4 ? U(PosterLiterals(PosterCarousel::Titled)[k - 1]) : "";
            fields["编辑框" + N(9 + 3 * k)] = U(SampleShopAddress());
            fields["编辑框" + N(10 + 3 * k)] = U(SampleTitles()[k - 1]);
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框4", 3}, {"组合框5", 2},
                  {"组合框6", 1}, {"组合框7", 3}, {"组合框8", 0}};
    }
};

// The snowfall form as it opens: the form's samples, "3张", every combo on its start item.
struct SnowForm : test::MapForm {
    SnowForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "600"}, {"编辑框3", ""},
                  {"编辑框4", U(SampleLeftArrow(PosterCarousel::Snow))},
                  {"编辑框5", U(SampleRightArrow(PosterCarousel::Snow))},
                  {"编辑框6", "60"}, {"编辑框7", "1000"}, {"编辑框20", "#ffffff"}};
        for (int k = 1; k <= 6; ++k) {
            fields["编辑框" + N(6 + 2 * k)] = k <= 3 ? U(PosterLiterals(PosterCarousel::Snow)[k - 1]) : "";
            fields["编辑框" + N(7 + 2 * k)] = U(SampleShopAddress());
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 3}, {"组合框5", 1},
                  {"组合框6", 1}, {"组合框7", 3}, {"组合框8", 0}};
    }
};

// --- The titled module, element by element -----------------------------------------------------
struct TitledExpected {
    int n = 4;
    std::string offset = "left:-960px";
    std::string width = "1920", height = "600", outer = "600", top = "top:0px";
    std::string leftArrow, rightArrow, arrowSize = "60", span = "950", arrowTop = "50%";
    std::string titleColor = "#000000", barColor = "#ffffff";
    std::vector<std::string> posters, links, titles;
    std::string target = "_blank", effect = "scrollx", easing = "easeOutStrong", duration = "0.7", interval = "4";
    std::string titleBox;  // empty: 100 px per poster plus 100
    TitledExpected() {
        leftArrow = U(SampleLeftArrow(PosterCarousel::Titled));
        rightArrow = U(SampleRightArrow(PosterCarousel::Titled));
        for (int k = 1; k <= 6; ++k) {
            posters.push_back(k <= 4 ? U(PosterLiterals(PosterCarousel::Titled)[k - 1]) : "");
            links.push_back(U(SampleShopAddress()));
            titles.push_back(U(SampleTitles()[k - 1]));
        }
    }
};

inline const char* TitledClass(int n) {
    static const char* const c[] = {"3044", "2302", "3736", "4059", "4504"};
    return c[n - 2];
}

inline Text TitledCode(const TitledExpected& e) {
    const std::string c = TitledClass(e.n);
    const std::string reset =
        "<div class=\"footer-more-trigger most-footer sn-simple-logo\" style=\"width:auto; padding:0; "
        "line-height:inherit; top:auto; left:auto; border:0; background:none;";
    const std::string& w = e.width;
    const std::string& h = e.height;
    std::string s = "<div style=\"height:" + e.outer + "px;font-weight:normal; font-size:12px;\" data-title=\"本代码由Vornel自动生成\">";
    s += reset + "width:" + w + "px;height:0px;left:50%;top:auto;border:none;padding:0;margin:0;line-height:none; position:absolute;\">";
    s += reset + "width:" + w + "px;height:0px;" + e.offset + ";" + e.top +
         ";border:none;padding:0;margin:0;line-height:none; position:absolute;\">";
    s += "<div style=\"position:relative;width:" + w + "px;height:" + h + "px;\">";
    s += reset + "padding:0;border:0;width:auto;height:auto;line-height:none;margin:0;left:0;top:0; position:absolute;\">";
    s += "<div class=\"J_TWidget\" data-widget-type=\"Carousel\" style=\"width:" + w + "px; height:" + h +
         "px; position:relative;\" data-widget-config=\"{'effect':'" + e.effect + "','easing':'" + e.easing +
         "','duration':" + e.duration + ",'interval':" + e.interval + ",'triggerType':'mouse','prevBtnCls':'prev" + c +
         "','nextBtnCls':'next" + c + "','autoplay':true,'contentCls':'cont" + c + "','navCls':'navs" + c + "'}\">";
    s += "<div style=\"width:" + w + "px; height:" + h + "px; overflow:hidden;\"><ul class=\"cont" + c + "\">";
    for (int k = 1; k <= e.n; ++k)
        s += "<li style=\"width:" + w + "px; height:" + h + "px; overflow:hidden;\"><a href=\"" + e.links[k - 1] +
             "\" target=\"" + e.target + "\" style=\"width:" + w + "px; height:" + h +
             "px; display:block; display:block; background:url(" + e.posters[k - 1] +
             ") no-repeat scroll center center;\"></a></li>";
    s += "</ul></div>";
    s += reset + "width:" + w + "px; height:0; position:absolute; left:0; top:" + e.arrowTop +
         "; padding:0; border:0; line-height:inherit; z-index:98;\">";
    s += reset + "width:" + w + "px; height:0; position:absolute; left:0; top:-30px; padding:0; border:0; line-height:inherit; z-index:99;\">";
    s += "<div style=\"width:" + e.span + "px; height:0; margin:auto;\">";
    const std::string& a = e.arrowSize;
    auto faint = [&](const std::string& side, const std::string& fl, const std::string& pic) {
        return "<div class=\"" + side + "-popup" + c + "\" style=\"width:" + a + "px; height:" + a +
               "px; cursor:pointer; float:" + fl + "; background:url(" + pic +
               ") no-repeat; display:block; opacity:0.4; filter:progid:DXImageTransform.Microsoft.Alpha(opacity=40);\"></div>";
    };
    auto popup = [&](const std::string& side, const std::string& pic) {
        return "<div class=\"J_TWidget " + side + c + "\" style=\"display:none;\" aria-disabled=\"false\" "
               "data-widget-type=\"Popup\" data-widget-config=\"{'trigger':'." + side + "-popup" + c +
               "','align':{'node':'." + side + "-popup" + c + "','offset':[0,0],'points':['tl','tl']}}\"><div style=\"width:" +
               a + "px; height:" + a + "px; cursor:pointer; background:url(" + pic +
               ") no-repeat; opacity:1; filter:progid:DXImageTransform.Microsoft.Alpha(opacity=100);\"></div></div>";
    };
    s += faint("prev", "left", e.leftArrow) + faint("next", "right", e.rightArrow) + popup("prev", e.leftArrow) +
         popup("next", e.rightArrow);
    s += "</div></div></div>";
    const std::string box = e.titleBox.empty() ? N(100 * e.n + 100) : e.titleBox;
    s += "<div style=\"width:" + w + "px; height:30px;background:" + e.barColor + ";\"><div style=\"width:" + box +
         "px; height:30px; overflow:hidden; margin:auto\"><ul class=\"navs" + c + "\">";
    for (int k = 1; k <= e.n; ++k)
        s += "<li style=\"float:left; margin-left:10px; _display:inline; overflow:hidden; width:90px; margin:5px 10px;\">"
             "<a style=\"color:" + e.titleColor + "; font-size:14px; text-decoration:none;\" href=\"" + e.links[k - 1] +
             "\" target=\"" + e.target + "\">" + e.titles[k - 1] + "</a></li>";
    s += "</ul></div></div>";
    s += "</div></div></div></div></div></div>";
    s += "<div style=\"height:30px\"></div><a data-flag=\"from-dpxr\" style=\"display:none;\"></a>";
    return T(s);
}

// --- The snowfall module, element by element ---------------------------------------------------
struct SnowExpected {
    int n = 3;
    bool basic = false;
    std::string width = "1920", height = "600", outer = "600", centringTop = "top:0px";
    std::string leftArrow, rightArrow, arrowSize = "60", offset = "525";
    std::vector<std::string> posters, links;
    std::string thumbTop = "550", border = "#ffffff", target = "_blank", movie;
    std::string effect = "scrollx", easing = "easeOutStrong", duration = "1", interval = "4";
    SnowExpected() {
        leftArrow = U(SampleLeftArrow(PosterCarousel::Snow));
        rightArrow = U(SampleRightArrow(PosterCarousel::Snow));
        for (int k = 1; k <= 6; ++k) {
            posters.push_back(k <= 3 ? U(PosterLiterals(PosterCarousel::Snow)[k - 1]) : "");
            links.push_back(U(SampleShopAddress()));
        }
        movie = "https://img.alicdn.com/tfscom/T1lmk2Fk8bXXXtxVjX.swf";
    }
};

inline std::string SnowClass(bool basic, int n) {
    static const char* const pro[] = {"5831", "0717", "0954", "1833", "2037"};
    static const char* const bas[] = {"5712", "5528", "5348", "5133", "4857"};
    return (basic ? bas : pro)[n - 2];
}

inline Text SnowCode(const SnowExpected& e) {
    const std::string c = SnowClass(e.basic, e.n);
    const std::string logo = "footer-more-trigger sn-simple-logo";
    const std::string& w = e.width;
    const std::string& h = e.height;
    std::string s = "<div class=\"J_TWidget\" data-widget-config=\"{'effect':'fade', 'circular':true ,'contentCls':'vemdox" +
                    c + "'}\" data-widget-type=\"Tabs\" style=\"height:" + e.outer +
                    "px;overflow:hidden;\" data-title=\"本代码由Vornel自动生成\">";
    s += "<div class=\"vemdox" + c + "\" style=\"height:" + h + "px;\">";
    s += "<div class=\"" + logo + "\" style=\"width:" + w + "px;height:" + h + "px;" + e.centringTop +
         ";padding:0px;left:50%;border:none;\">";
    s += "<div class=\"" + logo + "\" style=\"width:" + w + "px;height:" + h + "px;padding:0px;border:none;" +
         (e.basic ? "left:-1060px" : "left:-960px") + ";top:0px;\">";
    s += "<div data-widget-config=\"{'effect':'" + e.effect + "','easing':'" + e.easing + "','interval':" + e.interval +
         ",'duration':" + e.duration +
         ",'contentCls':'taobaovemdox','navCls':'www-vemdox-com','prevBtnCls':'prev','nextBtnCls':'next','viewSize':[" + w +
         "],'circular':true,'autoplay':true}\" data-widget-type=\"Carousel\" class=\"J_TWidget\">";
    auto arrow = [&](const std::string& side, const std::string& offset, const std::string& pic) {
        return "<div class=\"J_TWidget " + side + "\" data-widget-config=\"{'trigger':'.niubi" + w +
               "','align':{'node':'.niubi" + w + "','offset':[" + offset +
               ",0],'points':['cc','cc']}}\" data-widget-type=\"Popup\" style=\"display:none;\"><div class=\"" + side +
               "\"><img src=\"" + pic + "\" width=\"" + e.arrowSize + "\" height=\"" + e.arrowSize + "\"></div></div>";
    };
    s += arrow("prev", "-" + e.offset, e.leftArrow) + arrow("next", e.offset, e.rightArrow);
    s += "<div style=\"height:" + h + "px;width:" + w + "px;overflow:hidden;padding:0px;margin:0px;\" class=\"niubi" + w + "\">";
    s += "<ul class=\"taobaovemdox\" style=\"height:" + h + "px;width:" + w + "px;padding:0px;margin:0px;\">";
    for (int k = 1; k <= e.n; ++k) {
        s += "<li style=\"width:" + w + "px;height:" + h + "px;padding:0px;margin:0px;\">";
        s += "<div class=\"crazy01\" style=\"z-index:1;position:relative;width:" + w + "px;height:" + h +
             "px;background:url(" + e.posters[k - 1] + ");\">";
        s += "<div class=\"" + logo + "\" style=\"z-index:20;width:" + w + "px;height:" + h +
             "px;padding:0px;border:none;display:block;\"><a href=\"" + e.links[k - 1] + "\" target=\"" + e.target +
             "\"><img src=\"" + U(SnowCoverPicture()) + "\" width=\"" + w + "\" height=\"" + h + "\"/></a></div>";
        s += "<div class=\"" + logo + "\" style=\"width:1923px;height:" + h +
             "px;padding:0px;border:none;display:block;top:0px;z-index:10;overflow:hidden;\"><ul class=\"user-crzysj\">";
        for (int i = 0; i < 5; ++i)
            s += "<li style=\"width:384px;height:" + h +
                 "px;float:left;\"><embed allowScriptAccess=\"never\" flashvars=\"scene=taobao_shop\" height=\"" + h +
                 "\" src=\"" + e.movie + "\" type=\"application/x-shockwave-flash\" width=\"475\" wmode=\"transparent\"></embed></li>";
        s += "</ul></div></div></li>";
    }
    s += "</ul></div>";
    s += "<div class=\"" + logo + "\" style=\"padding:0px;border:none;left:50%;;z-index:30;\">";
    s += "<div class=\"" + logo + "\" style=\"width:" + w + "px;height:50px;padding:0px;border:none;left:-960px;top:" +
         e.thumbTop + "px;\">";
    s += "<ul class=\"www-vemdox-com\" style=\"width:950px;height:45px;margin:0 auto;text-align:center;opacity:true;\">";
    for (int k = 1; k <= e.n; ++k)
        s += "<li style=\"display:inline;margin:0 5px;cursor:pointer;line-height:45px;\"><img src=\"" + e.posters[k - 1] +
             "\" width=\"115px\" height=\"36px\" border=\"0px\" style=\"vertical-align:middle;margin:5px 0;border:solid 1px " +
             e.border + ";\"/></li>";
    s += "</ul></div></div>";
    s += "</div></div></div></div>";
    s += "<ul class=\"ks-switchable-nav\" style=\"display:none;\"></ul></div>";
    return T(s);
}

// The fifteen polling timers in the order the windows write them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 2; n <= 16; ++n) names.push_back("时钟" + N(n));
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
        SetPosterOpeningPictureForTests(PosterCarousel::Titled, Text());
        SetPosterOpeningPictureForTests(PosterCarousel::Snow, Text());
        RegisterEngineWindows();
        RegisterTitledSnowCarouselWindows();
    }
    ~PosterWindowTest() override {
        SetPosterOpeningPictureForTests(PosterCarousel::Titled, std::nullopt);
        SetPosterOpeningPictureForTests(PosterCarousel::Snow, std::nullopt);
    }
};

}  // namespace vornel::tstest
