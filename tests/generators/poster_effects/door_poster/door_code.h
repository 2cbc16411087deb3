// The code of the two door families written out from the module's structure, with every value
// a field or an option puts in its place; with the literals in place it is a template. The
// door poster has the upper picture (a fourth carousel and a fourth box), the door effect not.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generators/poster_effects/poster_test_support.h"

namespace vornel::doortest {

struct DoorCode {
    bool upperPicture = true;       // the door poster
    std::string stamp;              // the time stamp of the class names
    std::string width = "1920";
    std::string height;
    std::string gapHeight = "消除缝隙";
    std::string innerLeft = "-960px";
    std::string innerTop = "top:0px";   // the inner wrapper
    std::string tops = "top:0px";       // the frame, the boxes, the trigger area, the pictures
    std::string after;                  // the after layer's picture; empty in code mode
    std::string content;                // the content layer: empty, or " " + code + " "
    std::string door;
    std::string upper;
    std::string upperWidth = "780";
    std::string upperHeight = "372";    // also Carousel 4's view size
    std::string duration = "开门时间";  // Carousels 1 to 3
    std::string duration4 = "计算开门"; // Carousel 4
    std::string delay = "触发时常";
    std::string easing = "easeOutStrong";
    std::string effect = "scrollx";     // Carousels 1 to 3; Carousel 4 reads "scrolly"
    std::string trigger = "click";
};

inline Text Code(const DoorCode& c) {
    const std::string box = "footer-more-trigger sn-simple-logo most-footer zoom-icon";
    const std::string anchor = "sn-simple-logo footer-more-trigger";
    const std::string cls = "vemdox_po_" + c.stamp + "_";
    auto carousel = [&](const std::string& view, int part, const std::string& duration, const std::string& effect) {
        return "<div class=\"J_TWidget\" data-widget-type=\"Carousel\" data-widget-config=\"{'viewSize':[" + view +
               "],'navCls':'vemdox_po_nav','activeTriggerCls':'vemdox_po','circular':true,'easing':'" + c.easing +
               "','autoplay':false,'duration':" + duration + ",'delay':" + c.delay + ",'contentCls':'" + cls +
               std::to_string(part) + "','effect':'" + effect + "','hasTriggers':true,'interval':1,'triggerType':'" +
               c.trigger + "'}\" style=\"height:0;z-index:98;\">";
    };
    auto holder = [&](const std::string& left, bool z) {
        return "<div class=\"" + box + "\" style=\"left:" + left + ";" + c.tops +
               ";width:0px;height:0px;background:none;border:none;padding:0;display:block;overflow:visible;" +
               (z ? "z-index:98;" : "") + "\">";
    };
    auto picture = [&](const std::string& w, const std::string& h, const std::string& address, const std::string& at) {
        return "<li class=\"" + box + "\" style=\"left:0px;" + c.tops + ";width:" + w + "px;height:" + h +
               "px;border:0px;padding:0px;display:block;float:left;background:url(" + address + ")" + at +
               " no-repeat;\"> &nbsp; </li><li> &nbsp; </li></ul></div>";
    };
    std::string s = "<div class=\"vemdox_po\" style=\"height:" + c.gapHeight + "px;\">";
    s += "<div class=\"" + anchor + "\" style=\"padding:0px;left:50%;top:auto;z-index:99;border:none;width: 0;\">";
    s += "<div class=\"" + anchor + "\" style=\"padding:0px;left:" + c.innerLeft + ";" + c.innerTop +
         ";border:none;width: 0;\" data-title=\"本代码由Vornel自动生成\">";
    s += "<div style=\"width:" + c.width + "px;height:" + c.height + "px;background-image:url(" + c.after +
         ");background-attachment:scroll;background-repeat:no-repeat;background-position:top center;\">";
    s += "<div class=\"" + box + "\" style=\"left:0px;" + c.tops + ";width:" + c.width + "px;height:" + c.height +
         "px;background:none;border:none;padding:0;z-index:98;overflow: hidden;\">";
    s += carousel("960", 1, c.duration, c.effect);
    s += "<div style=\"width:" + c.width + "px;height:" + c.height + "px;position: relative;z-index:95;\" align=\"center\">" +
         c.content + "</div>";
    s += carousel("-960", 2, c.duration, c.effect);
    if (c.upperPicture) s += carousel("-" + c.upperHeight, 4, c.duration4, "scrolly");
    s += carousel("-" + c.width, 3, c.duration, c.effect);
    s += holder("0px", false) + "<ul class=\"vemdox_po_nav " + cls + "3\"><li> &nbsp; </li><li class=\"" + box +
         "\" style=\"left:0px;" + c.tops + ";width:" + c.width + "px;height:" + c.height +
         "px;background:none;border:none;padding:0;cursor:pointer;display:block;z-index:99;\"> &nbsp; </li></ul></div>";
    s += holder("0px", true) + "<ul class=\"" + cls + "1\" style=\"width:999999px;\">" +
         picture("960", c.height, c.door, " 0px 0px");
    s += holder("960px", true) + "<ul class=\"" + cls + "2 " + cls + "1\" style=\"width:999999px;\">" +
         picture("960", c.height, c.door, " -960px 0px");
    if (c.upperPicture)
        s += holder("570px", true) + "<ul class=\"" + cls + "4\" style=\"width:999999px;\">" +
             picture(c.upperWidth, c.upperHeight, c.upper, "");
    for (int k = c.upperPicture ? 9 : 8; k > 0; --k) s += "</div>";
    return T(s);
}

// One generation case: how it changes the form that a window opens with and what that changes
// in the code the form generates.
template <class Form>
struct DoorCase {
    const char* name;
    std::function<void(Form&)> form;
    std::function<void(DoorCode&)> code;
    StoreEdition edition = StoreEdition::Pro;
};

// Each case generated from its form in the mode its mode combo shows, against the code that
// `start` gives for that mode with the case's changes.
template <class Form>
void CheckCases(const poster::PosterBinding& binding, const std::vector<DoorCase<Form>>& cases, DoorCode (*start)(int)) {
    for (const DoorCase<Form>& k : cases) {
        Form form;
        k.form(form);
        const int mode = form.combos.at("组合框6");
        DoorCode code = start(mode);
        k.code(code);
        EXPECT_EQ(poster::GeneratePoster(binding, k.edition, form.Values(), mode).ToUtf8(), Code(code).ToUtf8()) << k.name;
    }
}

// The embedded templates of both modes: `literals` for the professional and Tmall windows, the
// same with the inner wrapper at "-1060px" for the basic one.
inline void CheckTemplates(const poster::PosterBinding& binding, DoorCode (*literals)(int)) {
    for (int mode : {0, 1}) {
        const poster::PosterTemplate& tmpl = binding.templates.at(mode);
        DoorCode basic = literals(mode);
        basic.innerLeft = "-1060px";
        const std::string own = Code(literals(mode)).ToUtf8();
        EXPECT_EQ(poster::TemplateText(binding, tmpl, StoreEdition::Pro).ToUtf8(), own) << mode;
        EXPECT_EQ(poster::TemplateText(binding, tmpl, StoreEdition::Tmall).ToUtf8(), own) << mode;
        EXPECT_EQ(poster::TemplateText(binding, tmpl, StoreEdition::Basic).ToUtf8(), Code(basic).ToUtf8()) << mode;
    }
}

}  // namespace vornel::doortest
