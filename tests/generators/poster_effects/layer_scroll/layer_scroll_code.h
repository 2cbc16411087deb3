// The layer scroll's code written out from the module's structure, with every value that a
// field or an option puts in its place; with the literals in place it is the template.
#pragma once

#include <string>

#include "generators/poster_effects/layer_scroll/layer_scroll.h"
#include "generators/poster_effects/poster_test_support.h"

namespace vornel::layertest {

struct LayerCode {
    std::string width = "950";           // the widget, the layer box and the content box
    std::string height = "150";          // the content box
    std::string widgetHeight = "消除缝隙";
    std::string background = poster::layer_scroll::kBackground;
    std::string strip = poster::layer_scroll::kStrip;
    std::string top = "160";
    std::string left = "5";
    std::string speed = "滚动速度";
    std::string direction = "左";
    std::string layersTop = "top:0px";   // both layers
    std::string scrollingLeft = "-525px";
};

inline Text Code(const LayerCode& c) {
    const std::string layer = "<div class=\"footer-more-trigger sn-simple-logo\" style=\"width:2000px;height:601px;"
                              "padding:0px;border:none;display:block;" + c.layersTop + ";left:";
    std::string s = "<div class=\"J_TWidget\" data-widget-type=\"Tabs\" data-widget-config=\"{'effect': 'fade',"
                    "'circular': true ,'contentCls':'vemdo0513','navCls':'none','autoplay':'false'}\" "
                    "data-title=\"本代码由Vornel自动生成\" style=\"width:" + c.width + "px;height:" + c.widgetHeight + "px;\">";
    s += "<div class=\"vemdo0513\"><div class=\"crazydc\" style=\"height:601px;width:" + c.width + "px;\">";
    s += layer + c.scrollingLeft + ";z-index:15;overflow:hidden;\">";
    s += "<marquee behavior=\"scroll\" direction=\"" + c.direction + "\" scrollamount=\"" + c.speed +
         "\" style=\"height:100%;width:100%;\">";
    s += "<div style=\"height:601px;width:999999px;position:relative;left:-1920px;\"><div style=\"background:url(" +
         c.strip + ") scroll center top;width:9999999px;height:999999px;\">&nbsp;</div></div></marquee></div>";
    s += layer + "-525px;z-index:9;overflow:hidden;background:url(" + c.background + ") top center no-repeat;\">&nbsp;</div>";
    s += "<div class=\"footer-more-trigger sn-simple-logo\" style=\"width:" + c.width + "px;height:" + c.height +
         "px;padding:0px;border:none;display:block;top:" + c.top + "px;left:" + c.left +
         "px;z-index:26;overflow:hidden;\"></div></div></div></div></div>";
    return T(s);
}

// The form as a window opens (before its probe answers), every combo on its first item.
struct LayerForm : test::MapForm {
    LayerForm() {
        fields = {{"编辑框1", "950"}, {"编辑框2", "150"}, {"编辑框3", ""}, {"编辑框4", poster::layer_scroll::kBackground},
                  {"编辑框5", poster::layer_scroll::kStrip}, {"编辑框6", "160"}, {"编辑框7", "5"}, {"编辑框8", "2"}};
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}};
    }
};

// What a generation from LayerForm gives, before the cases change it.
inline LayerCode StartCode() {
    LayerCode c;
    c.widgetHeight = "150";
    c.speed = "2";
    c.direction = "left";
    return c;
}

}  // namespace vornel::layertest
