// The eight-card carousel's tests: the fixture, its windows and field names, and the module
// built here from its description, line by line, for any field and option values.
#pragma once

#include <string>
#include <vector>

#include "../card_slider_test_support.h"
#include "generators/card_sliders/eight_card/eight_card.h"

namespace vornel::cardtest {

using namespace vornel::eightcard;

using EightCardTest = CardWindowTest<&RegisterEightCardWindows>;

inline std::vector<std::string> EightCardTimers() { return Timers(33, 33); }
inline Text EightCardTemplate(StoreEdition edition) { return Embedded(EightCardTemplateResource(edition)); }
inline std::string Box(int n) { return "编辑框" + std::to_string(n); }

struct EightCard {
    std::string large, small, hidden, link, title, price;
};

struct EightCardCode {
    std::string titleColour = "#000000";
    std::string border = "#ffffff";
    std::string background = "#ececec";
    std::string target = "_blank";
    std::string interval = "4";
    std::string easing = "easeOutStrong";
    std::vector<EightCard> cards;  // 1..8
    bool basic = false;

    static EightCardCode Defaults() {
        static const char* const prices[] = {"38", "42", "49", "50", "55", "63", "70", "88"};
        EightCardCode c;
        for (int k = 0; k < 8; ++k)
            c.cards.push_back(EightCard{EightCardLargeFieldSamples()[k].ToUtf8(), EightCardSmallSamples()[k].ToUtf8(),
                                        EightCardHiddenSamples()[k].ToUtf8(), EightCardSampleShop().ToUtf8(), "Vornel",
                                        prices[k]});
        return c;
    }

    // The 132 lines, without their CRLF.
    std::vector<std::string> BuildLines() const {
        std::vector<std::string> l;
        std::string first = "<div class=\"sns-waper\" data-type=\"slide\" style=\"width:950px;height:483px;\">";
        if (basic)
            first = "<div style=\"height:483px;\" data-title=\"本代码由Vornel自动生成\">"
                    "<div class=\"footer-more-trigger\" style=\"border:none;padding:0;top:-0px;\">"
                    "<div class=\"footer-more-trigger\" style=\"left:-188px;top:auto;border:none;padding:0;\">"
                    "<div style=\"width:950px;height:483px;background: url() no-repeat fixed center top;overflow:hidden;\">" +
                    first;
        l.push_back(first);
        l.push_back("<div class=\"J_TWidget\" data-widget-config=\"{'effect':'scrollx','easing':'" + easing +
                    "','duration':0.5,'interval':'" + interval +
                    "','navCls':'zui-slide-nav','contentCls':'zui-slide-con','autoplay':true}\" data-widget-type=\"Slide\" "
                    "data-title=\"本代码由Vornel自动生成\">");
        l.push_back("<div style=\"position:relative;overflow:hidden;width:288px;height:481px;border:solid 1px " + border +
                    ";text-align:center;float:left;\">");
        l.push_back("<div class=\"zui-slide-con\" style=\"margin-left:0px;margin-top:0px;margin-bottom:0px;margin-right:0px;\">");
        for (const EightCard& c : cards) {
            l.push_back("<div class=\"con-item\" style=\"display:block;width:288px;height:421px;\">");
            l.push_back("<div style=\"width:288px;height:421px;\">");
            l.push_back("<a href=\"" + c.link + "\" target=\"" + target + "\"><img height=\"421\" src=\"" + c.large +
                        "\" width=\"288\" /></a></div>");
            l.push_back("<div style=\"padding-top:5px;width:288px;height:55px;background:" + background + ";\">");
            l.push_back("<font color=\"" + titleColour + "\">" + c.title + "</font>");
            l.push_back("<div style=\"margin-top:20px;margin-left:160px;font-size:12px;color:" + titleColour + ";\">");
            l.push_back("RMB：" + c.price + " </div>");
            l.push_back("</div>");
            l.push_back("</div>");
        }
        l.insert(l.end(), {"</div>", "</div>", "", ""});
        l.push_back("<div class=\"zui-slide-nav\" data-widget-config=\"{'t':'left','a':'left','o':'o','l':'middle','tx':0,"
                    "'ty':0}\" style=\"width:660px;height:483px;float:left;\">");
        const std::string stem = basic ? "tulvan_1504337680937_" : "tulvan_1504324247318_";
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const EightCard& c = cards[k];
            const std::string cls = stem + std::to_string(k + 1);
            const std::string borders = "border-right:solid 1px " + border + ";border-top:solid 1px " + border + ";" +
                                        (k >= 4 ? "border-bottom:solid 1px " + border + ";" : "");
            l.push_back("<div class=\"" + cls + "\" style=\"width:164px;height:240px;float:left;" + borders +
                        "background:url(" + c.small + ");\">");
            l.push_back("<div class=\"J_TWidget hidden\" data-widget-config=\"{'trigger':'." + cls + "','align':{'node':'." +
                        cls + "','offset':[0,0],'points':['cc','cc']}}\" data-widget-type=\"Popup\">");
            l.push_back("<div style=\"width:164px;height:240px;" + borders + "\">");
            l.push_back("<a href=\"" + c.link + "\" target=\"" + target + "\"><img height=\"240\" src=\"" + c.hidden +
                        "\" width=\"164\" /></a></div>");
            l.push_back("</div>");
            l.push_back("</div>");
        }
        l.insert(l.end(), {"</div>", "</div>", "</div>"});
        return l;
    }
    std::string Build() const {
        std::string s;
        for (const std::string& line : BuildLines()) s += line + "\r\n";
        return basic ? s + "</div></div></div></div>" : s;
    }
};

}  // namespace vornel::cardtest
