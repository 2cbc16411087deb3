// The four-card carousel's tests: the fixture, its windows, and the module built here from
// its description, element by element, for any field and option values.
#pragma once

#include <string>
#include <vector>

#include "../card_slider_test_support.h"
#include "generators/card_sliders/four_card/four_card.h"

namespace vornel::cardtest {

using namespace vornel::fourcard;

using FourCardTest = CardWindowTest<&RegisterFourCardWindows>;

struct FourCardWindow {
    const char* id;
    StoreEdition edition;
};
inline constexpr FourCardWindow kFourCardWindows[] = {{"FourCardCarouselPro", StoreEdition::Pro},
                                                      {"FourCardCarouselTmall", StoreEdition::Tmall},
                                                      {"FourCardCarouselBasic", StoreEdition::Basic}};

// The thirteen polling timers: "时钟1".."时钟12", "时钟16".
inline std::vector<std::string> FourCardTimers() { return Timers(12, 16); }

inline Text FourCardTemplate(StoreEdition edition) { return Embedded(FourCardTemplateResource(edition)); }

// What the generated module holds.
struct FourCardCode {
    int module = 950;
    int slide = 713;
    std::string border = "#f2f2f2";
    std::string background = "#ffffff";
    std::string side = "right";
    std::string interval = "4";
    std::string effect = "scrollx";
    std::string easing = "easeOutStrong";
    std::string duration = "0.5";
    std::string target = "_blank";
    std::vector<std::string> slides, thumbs, links;  // rows 1..4
    bool basic = false;

    // Every field at its opening value.
    static FourCardCode Defaults() {
        FourCardCode c;
        for (int k = 0; k < 4; ++k) {
            c.slides.push_back(FourCardSlideFieldSamples()[k].ToUtf8());
            c.thumbs.push_back(FourCardThumbFieldSamples()[k].ToUtf8());
            c.links.push_back(FourCardSampleShop().ToUtf8());
        }
        return c;
    }

    std::string Build() const {
        const std::string size = "width:" + std::to_string(slide) + "px;height:333px;";
        std::string s = "<div class=\"J_TWidget\" data-widget-config=\"{'effect':'" + effect + "','easing':'" + easing +
                        "','interval':" + interval + ",'duration':" + duration +
                        ",'autoplay':true,'circular':true}\" data-widget-type=\"Tabs\" style=\"width:" +
                        std::to_string(module) + "px;height:335px;overflow:hidden;float:left;background-color:" +
                        background + ";\" data-title=\"本代码由Vornel自动生成\">\r\n";
        s += "<div style=\"" + size + "overflow:hidden;margin-left:5px;float:" + side + ";border: 1px solid " + border +
             ";\">\r\n<div class=\"ks-switchable-content\">\r\n";
        for (int k = 0; k < 4; ++k)
            s += std::string("<div style=\"display:") + (k == 0 ? "block" : "none") + ";\">\r\n<a href=\"" + links[k] +
                 "\" style=\"display:block;" + size + "\" target=\"" + target + "\"><img src=\"" + slides[k] +
                 "\" style=\"" + size + "\" /></a>\r\n</div>\r\n";
        s += "</div>\r\n</div>\r\n<div style=\"width:230px;height:335px;overflow:hidden;float:left;margin-left:0px;\">\r\n"
             "<div class=\"ks-switchable-nav\">\r\n";
        for (int k = 0; k < 4; ++k)
            s += std::string("<div style=\"width:228px;height:78px;") + (k == 0 ? "" : "margin-top:5px;") +
                 "float:left;border: 1px solid " + border + ";\">\r\n<a href=\"" + links[k] +
                 "\" style=\"display:block;width:228px;height:78px;\" target=\"" + target + "\"><img src=\"" +
                 thumbs[k] + "\" style=\"width:228px;height:78px;\" /></a>\r\n</div>\r\n";
        s += "</div>\r\n</div>\r\n</div>\r\n";
        if (!basic) return s;
        return "<div style=\"height:333px;\" data-title=\"本代码由Vornel自动生成\">"
               "<div class=\"footer-more-trigger\" style=\"border:none;padding:0;top:-0px;\">"
               "<div class=\"footer-more-trigger\" style=\"left:-188px;top:auto;border:none;padding:0;\">"
               "<div style=\"width:950px;height:333px;background: url() no-repeat fixed center top;overflow:hidden;\">" +
               s + "</div></div></div></div>";
    }
};

}  // namespace vornel::cardtest
