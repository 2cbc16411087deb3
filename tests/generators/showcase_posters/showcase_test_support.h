// Shared pieces of the stage carousel and running-image poster tests: each module's code
// written out from its structure with the values in place (a template is that code with its
// literals left in), and a window fixture.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/showcase_posters/showcase_posters.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::showtest {

using namespace vornel::showcase;
using test::Count;

// Gives an edition's position in kEditions and in StageOffset's table: Pro 0, Tmall 1 and, as the
// fallback, 2 for Basic. The two lists and this function must keep the same order, or code is
// compared with another edition's offset. A new edition would fall to 2 until it gets a case here.
inline int EditionIndex(StoreEdition e) { return e == StoreEdition::Pro ? 0 : e == StoreEdition::Tmall ? 1 : 2; }
inline constexpr std::array<StoreEdition, 3> kEditions{StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

// --- The stage carousel -----------------------------------------------------------------------

struct StageExpected {
    // The initial values are the literals of the Pro template, so a test sets only what differs.
    // The offset brings its own unit, while outer, width and height have "px" added by StageCode.
    // It centres the 1920-px layer on the 950-px page box: (950 - 1920) / 2 = -485.
    std::string offset = "-485px";  // the background layer's left
    std::string outer = "消除缝隙";
    std::string width = "1920";
    std::string height = "868";
    // A whole CSS declaration, not a number. StageCode writes it twice, so a test that sets
    // "top:-20px" shifts the layer and the middle column together.
    std::string top = "top:0px";  // the background layer and column C
    std::string background = StageSample().background.ToUtf8();
    std::string leftArrow = StageSample().leftArrow.ToUtf8();
    std::string rightArrow = StageSample().rightArrow.ToUtf8();
    std::string shadow = StageSample().shadow.ToUtf8();
    // Slides and links are paired by index: StageCode puts links[k] on the picture slides[k], so
    // both lists must keep five entries in the same order.
    std::vector<std::string> slides = {StageSample().slides[0].ToUtf8(), StageSample().slides[1].ToUtf8(),
                                       StageSample().slides[2].ToUtf8(), StageSample().slides[3].ToUtf8(),
                                       StageSample().slides[4].ToUtf8()};
    std::vector<std::string> links = {"ljdz1", "ljdz2", "ljdz3", "ljdz4", "ljdz5"};
    std::string target = "_blank";
    std::string interval = "时间";
    std::string effect = "scrollx";
    std::string easing = "easeOutStrong";
    std::string duration = "速度";
};

inline const char* StageOffset(StoreEdition e) {
    // Indexed by EditionIndex. RunningTemplateValues reads this table too, so a changed entry
    // moves the expected layer of both modules.
    static const char* const offsets[] = {"-485px", "-465px", "-685px"};
    return offsets[EditionIndex(e)];
}

// The module: an outer box, the 950-px page box, the background layer holding five nested
// carousels; the innermost holds the stage (five columns), the two arrow pop-ups and its
// navigation list, each outer one its inner carousel and its own list.
inline Text StageCode(const StageExpected& e) {
    // Carousel n finds its column and its navigation list through the number in rbkwtd<n> and
    // rbkwtdNav<n>. Everything else is the same for all five, so they get equal timing and
    // movement. Interval and duration are written without quotes: the template shows the bare word
    // there, a generated module a number such as 4.
    auto config = [&](int n) {
        const std::string d = std::to_string(n);
        return "{'effect':'" + e.effect + "','easing':'" + e.easing +
               "','circular':true,'prevBtnCls':'Mprev','nextBtnCls':'Mnext','autoplay':true,'triggerType':'mouse',"
               "'interval':" +
               e.interval + ",'contentCls':'rbkwtd" + d + "','navCls':'rbkwtdNav" + d + "','duration':" + e.duration +
               ",'activeTriggerCls':'hidden'}";
    };
    struct Column {
        std::string style;
        int height;
        const char* shadowAt;  // null: no shadow overlay
    };
    // The columns are 270 px wide and meet edge to edge in the 1200-px stage. The first three
    // start at -75, 195 and 465; the last two are placed from the right, where 1200 - 195 - 270
    // gives 735 and 1200 + 75 - 270 gives 1005. Spacing, semicolons and property order all count,
    // because the tests compare the complete text.
    const Column columns[] = {
        {"margin:0px;padding:0px;left:-75px;top:60px;width:270px;height:392px;overflow:hidden;z-index:4;background:"
         "none;border:none;",
         392, "201px 0"},
        {"margin:0px;width:270px;height:452px;left:195px;top:24px;background:none;padding:0;overflow:hidden;z-index:5;"
         "border:none;",
         452, "201px 0"},
        {"margin:0px;padding:0px;left:465px;" + e.top +
             ";z-index:99;width:270px;height:500px;overflow:hidden;background:none;border:none;",
         500, nullptr},
        {"margin:0px;width:270px;height:452px;;left:auto;right:195px;top:24px;background:none;padding:0;overflow:"
         "hidden;z-index:5;border:none;",
         452, "-69px 0"},
        {"margin:0px;padding:0px;left:auto;right:-75px;top:60px;width:270px;height:392px;overflow:hidden;z-index:4;"
         "background:none;border:none;",
         392, "-69px 0"},
    };
    std::string stage =
        "<div class=\"footer-more-trigger UP1708113624 UO1708113624\" "
        "style=\"padding:0;left:360px;top:auto;bottom:65px;"
        "height:500px;background-color:transparent;padding:0;border:0;margin:0;width:1200px;\">";
    for (int c = 0; c < 5; ++c) {
        const std::string h = std::to_string(columns[c].height);
        stage += "<div class=\"footer-more-trigger\" style=\"" + columns[c].style + "\">";
        // The middle column has no overlay, so the shadow address appears four times in the
        // module, not five.
        if (columns[c].shadowAt)
            stage +=
                "<div class=\"footer-more-trigger\" style=\"margin:0px;padding:0px;left:0;top:0;width:270px;height:" +
                h + "px;z-index:99;background:url(" + e.shadow + ") repeat-y " + columns[c].shadowAt +
                " rgba(0,0,0,0.3);border:none;\"></div>";
        stage += "<ul class=\"rbkwtd" + std::to_string(c) + "\">";
        for (int j = 0; j < 5; ++j) {
            // The remainder wraps the list: column 3 runs through indexes 3, 4, 0, 1, 2. At any
            // one step j the five columns therefore show five different slides, and every column
            // holds all five once, which is why each picture and link occurs five times.
            const int k = (c + j) % 5;  // column c starts at slide c + 1
            stage += "<li><a style=\"margin:0px;width:270px;height:" + h + "px;display:block;background:url(" +
                     e.slides[k] + ") no-repeat center center;padding:0;\" href=\"" + e.links[k] + "\" target=\"" +
                     e.target + "\"> &nbsp; </a></li>";
        }
        stage += "</ul></div>";
    }
    stage += "</div>";
    // The pop-up is triggered by class UO1708113624, carried by both the background layer and the
    // stage, but aligned to UP1708113624, carried by the stage alone. The class passed in is
    // written on the widget and again on the inner div, and must match prevBtnCls or nextBtnCls in
    // config.
    auto popup = [](const std::string& cls, const std::string& points, const std::string& picture) {
        return "<div class=\"J_TWidget " + cls +
               "\" "
               "data-widget-config=\"{'trigger':'.UO1708113624','triggerType':'mouse','align':{'node':'.UP1708113624',"
               "'offset':[0,0],'points':" +
               points + "}}\" data-widget-type=\"Popup\" style=\"display:none;\"><div class=\"" + cls +
               "\" style=\"font-size:100px;cursor:pointer;\"><img src=\"" + picture + "\"></div></div>";
    };
    // The arrows go into the innermost content so that they end up inside all five carousels,
    // whose configurations all name the same two button classes.
    std::string inner = stage + popup("Mprev", "['cl','cr']", e.leftArrow) +
                        popup("Mnext", "['cr','cl']", e.rightArrow) +
                        "<ul class=\"rbkwtdNav4\" style=\"display:none;\"></ul>";
    // Wraps from the inside out, so the loop must run downwards: carousel 4 encloses the stage and
    // carousel 0 ends up outermost.
    for (int n = 4; n >= 0; --n) {
        inner = "<div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"" + config(n) + "\">" +
                inner + "</div>";
        // The list added after carousel n belongs to carousel n - 1, which encloses both on the
        // next turn. Nothing is added after carousel 0; with list 4 already placed beside the
        // arrows, that makes five lists.
        if (n > 0) inner += "<ul class=\"rbkwtdNav" + std::to_string(n - 1) + "\" style=\"display:none;\"></ul>";
    }
    return T("<div class=\"Rbkwtd\" data-title=\"本代码由Vornel自动生成\" style=\"height:" + e.outer +
             "px;\"><div class=\"footer-more-trigger\" style=\"left:auto;right:auto;width:950px;height:" + e.height +
             "px;top:auto;padding:0;border:none;z-index:1;background:none; \"><div class=\"footer-more-trigger "
             "UO1708113624\" style=\"left:" +
             e.offset + ";" + e.top + ";height:" + e.height + "px;width:" + e.width +
             "px;border:none;padding:0;background:url(" + e.background + "); \">" + inner + "</div></div></div>");
}

// What the window's defaults give: the sample pictures and shop address, the shadow of the
// shadow field, "默认", "4秒", "水平轮播", "先快后慢+", "正常".
inline StageExpected StageDefaults(StoreEdition edition) {
    // Starts from the template literals and replaces those the window fills with something else.
    // The fields left alone, such as target, effect, easing and top, have the same value in a
    // template and in the default output.
    StageExpected e;
    e.offset = StageOffset(edition);
    e.outer = "868";
    e.shadow = StageSample().shadowField.ToUtf8();
    for (std::string& l : e.links) l = StageSample().shop.ToUtf8();
    e.interval = "4";
    e.duration = "1";
    return e;
}

// --- The running-image poster -----------------------------------------------------------------

struct Band {
    // All text, because in a template these hold placeholder words instead of numbers. The top is
    // written without a unit; RunningCode adds "px".
    std::string top, direction, speed, link, picture;
};

struct RunningExpected {
    // This width includes its unit, unlike the width further down, to which RunningCode adds "px".
    std::string boxWidth = "950px";
    std::string offset = "-485px";
    std::string outer = "消除缝隙";
    std::string width = "1920";
    std::string height = "565";
    std::string top = "top:0px";
    std::string poster = RunningSample().poster.ToUtf8();
    std::string posterLink = "tzdz1";
    std::string target = "_blank";
    // The two players' addresses. An empty string does not drop the player: RunningCode still
    // writes the embed, with an empty src.
    std::array<std::string, 2> fireworks = {TemplateFireworksAddress(1).ToUtf8(), TemplateFireworksAddress(2).ToUtf8()};
    std::array<Band, 3> bands = {
        Band{"距顶距离1", "方向设置1", "奔跑速度1", "ljdz1", RunningSample().bands[0].ToUtf8()},
        Band{"距顶距离2", "方向设置2", "奔跑速度2", "ljdz2", RunningSample().bands[1].ToUtf8()},
        Band{"距顶距离3", "方向设置3", "奔跑速度3", "ljdz3", RunningSample().bands[2].ToUtf8()}};
};

inline RunningExpected RunningTemplateValues(StoreEdition edition) {
    RunningExpected e;
    // Box width and offset belong together, since the offset centres the 1920-px layer: (950 -
    // 1920) / 2 = -485 for Pro and (990 - 1920) / 2 = -465 for Tmall.
    e.boxWidth = edition == StoreEdition::Tmall ? "990px" : "950px";
    e.offset = StageOffset(edition);  // the same three offsets
    return e;
}

inline Text RunningCode(const RunningExpected& e) {
    const std::string layer = "freeze-layer footer-more-trigger tad_help_link sn-simple-logo footer-more most-footer";
    // Only the surrounding div takes the given width; the embedded player stays 250 px wide in
    // both calls. The place argument must end with a semicolon, because z-index follows it
    // directly.
    auto fireworks = [&](const char* width, const char* place, const std::string& src) {
        return "<div class=\"" + layer + "\" style=\"width:" + width +
               ";height:260px;padding:0px;border:none;border:0;display:block;" + place +
               "z-index:1;background:none;cursor:auto;display:block;\"><embed allownetworking=\"all\" "
               "allowscriptaccess=\"never\" flashvars=\"scene=taobao_shop\" height=\"260\" src=\"" +
               src +
               "\" type=\"application/x-shockwave-flash\" width=\"250\" wmode=\"transparent\" "
               "style=\"z-index:55;border:0;\"></embed></div>";
    };
    // Fixed per band and not part of RunningExpected. Each height is written twice, in the div's
    // style and on the marquee, and the two must agree.
    const int heights[] = {227, 60, 159};
    std::string bands;
    for (int k = 0; k < 3; ++k) {
        const Band& b = e.bands[k];
        const std::string h = std::to_string(heights[k]);
        // The z-index rises with the band, 70, 71, 72, so a later band lies over an earlier one
        // where they overlap.
        bands += "<div class=\"" + layer + "\" style=\"width:" + e.width + "px;height:" + h +
                 "px;padding:0px;border:none;border:0;display:block;top:" + b.top +
                 "px;left:9px;z-index:" + std::to_string(70 + k) +
                 ";overflow:hidden;background:none;cursor:auto;display:block;color:#FFFF00;\">"
                 "<marquee direction=\"" +
                 b.direction + "\" scrollamount=\"" + b.speed + "\" height=\"" + h + "\" width=\"" + e.width +
                 "\" behavior=\"scroll\"><a href=\"" + b.link + "\" target=\"" + e.target + "\"><img src=\"" +
                 b.picture + "\" alt=\"\"/></a></marquee></div>";
    }
    // Shared by the layer, the poster's wrapper and the div with the poster picture, which keeps
    // the three the same size.
    const std::string wh = "width:" + e.width + "px;height:" + e.height + "px;";
    return T(
        "<div data-title=\"本代码由Vornel自动生成\" style=\"height:" + e.outer +
        "px;border:none;\"><div class=\"J_TWidget freeze-layer footer-more-trigger sn-simple-logo\" "
        "style=\"background:none;cursor:auto;display:block;border:none;z-index:30;margin:0;padding:0;left:auto;"
        "top:auto;right:auto;width:" +
        e.boxWidth + ";height:" + e.height +
        "px;\"><div class=\"crazy_kuangCfVUN clearfix freeze-layer footer-more-trigger sn-simple-logo\" "
        "style=\"z-index:30;" +
        wh + "margin:0;padding:0;border:none;left:" + e.offset + ";" + e.top +
        ";right:auto;overflow:hidden;background:none;cursor:auto;display:block;\"><div class=\"crazy_contentCfVUN\" "
        "style=\"z-index:30;\">" +
        fireworks("350px", "top:9px;left:573px;", e.fireworks[0]) +
        fireworks("250px", "top:177px;left:1119px;", e.fireworks[1]) + "<div style=\"" + wh +
        "display:block;\"><a href=\"" + e.posterLink + "\" target=\"" + e.target + "\"><div style=\"" + wh +
        "background:url(" + e.poster + ");overflow:hidden;position:relative;\">" + bands +
        "</div></a></div></div></div></div></div><a data-flag=\"from-dpxr\" style=\"display:none;\"></a>");
}

// The window's defaults: the samples, tops 11, 300, 389, directions right, left, left,
// speeds 20, 8, 5, the shop address on every link, "默认", fireworks on.
inline RunningExpected RunningDefaults(StoreEdition edition) {
    // Begins with the template values because box width and offset depend on the edition and stay
    // as they are in generated code.
    RunningExpected e = RunningTemplateValues(edition);
    e.outer = "565";
    const std::string shop = RunningSample().shop.ToUtf8();
    e.posterLink = shop;
    // With the band heights 227, 60 and 159 these tops give the ranges 11-238, 300-360 and
    // 389-548, so the bands neither overlap nor leave the 565-px poster.
    const char* tops[] = {"11", "300", "389"};
    const char* directions[] = {"right", "left", "left"};
    const char* speeds[] = {"20", "8", "5"};
    for (int k = 0; k < 3; ++k) {
        e.bands[k].top = tops[k];
        e.bands[k].direction = directions[k];
        e.bands[k].speed = speeds[k];
        e.bands[k].link = shop;
    }
    return e;
}

// --- Windows ----------------------------------------------------------------------------------

class ShowcaseWindowTest : public test::GeneratorWindowTestBase {
protected:
    // googletest constructs the fixture before calling SetUp, so the real windows are registered
    // by the time a derived SetUp adds the gallery's placeholders.
    ShowcaseWindowTest() {
        RegisterEngineWindows();
        RegisterShowcasePosterWindows();
    }
};

}  // namespace vornel::showtest
