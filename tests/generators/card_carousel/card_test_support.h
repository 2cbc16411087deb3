// Shared pieces of the card carousel tests: the module written out from its element tables
// with any values in place (the templates are this with the sample values, a generation
// with the fields' texts), the time stamps of the eighteen templates, and a window fixture
// (a data folder, a driver, the windows registered).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/card_carousel/card_carousel.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/generator_test_support.h"
#include "support/temp_dir.h"
#include "support/text_printer.h"

namespace vornel::cardtest {

using namespace vornel::card;

using test::Count;

// The ten-digit stamp of an edition's template for n items.
inline std::string Stamp(StoreEdition edition, int items) {
    static const char* const pro[] = {"1708072444", "1708060832", "1708014514", "1708021755", "1708023129", "1708024753"};
    static const char* const tmall[] = {"1708045532", "1708012556", "1708021253", "1708022646", "1708023837", "1708025030"};
    static const char* const basic[] = {"1708055118", "1708014208", "1708021534", "1708022802", "1708024002", "1708025213"};
    const char* const* table = edition == StoreEdition::Tmall ? tmall : edition == StoreEdition::Basic ? basic : pro;
    return table[items - 5];
}

struct CardValues {
    std::string title, picture, link, price;
};

// What stands in the module where a template has its literals.
struct ModuleValues {
    std::string moduleTitle = "热卖宝贝";
    std::string band = "#ffffff";        // element 5's last background
    std::string border = "#f1f1f1";      // arrow buttons and cards
    std::string titleColor = "#666666";  // the module title
    std::string cardTitle = "#525252";
    std::string cardPrice = "#b80000";
    std::string cardBack = "#d6d6d6";
    std::string arrow = "#bfbfbf";
    std::string arrowBack = "#0066ff";
    std::string hover = "#ff0000";
    std::string hoverBack = "#ffcc00";
    std::string easing = "easeOutStrong";
    std::vector<CardValues> cards;  // card 1 first, n of them
};

// The template's own values: the samples of every card and "价格" + k.
inline ModuleValues TemplateValues(int items) {
    ModuleValues v;
    for (int k = 1; k <= items; ++k) {
        const CardSample& s = CardTemplateSamples()[k - 1];
        v.cards.push_back({s.title.ToUtf8(), s.picture.ToUtf8(), s.link.ToUtf8(), "价格" + std::to_string(k)});
    }
    return v;
}

inline std::string Card(int k, const CardValues& c, const ModuleValues& v) {
    const std::string margin = (k == 1 || k == 6) ? "" : "margin-left:10px;";
    return "<li style=\"float:left;width:230px;height:312px;" + margin + "background:" + v.cardBack +
           ";border:1px solid " + v.border + ";text-align:center;\">" +
           "<div style=\"width:180px;height:180px;overflow:hidden;padding:25px;\"><a href=\"" + c.link +
           "\" target=\"_blank\" style=\"outline:none;\"><img style=\"border:0px;width:180px;height:180px;\" src=\"" +
           c.picture + "\" /></a></div>" +
           "<p style=\"font-size:14px;height:28px;overflow:hidden;line-height:30px;padding:0 8px;\"><a href=\"" + c.link +
           "\" target=\"_blank\" style=\"color:" + v.cardTitle + ";display:block;\"> " + c.title + " </a></p>" +
           "<p style=\"font-size:14px;color:" + v.cardPrice + ";padding:10px;\"> ￥ <span> " + c.price +
           " </span></p></li>";
}

// The module of an edition with the stamp of its n-item template, element by element.
inline Text Module(StoreEdition edition, const std::string& stamp, const ModuleValues& v) {
    const std::string outer = edition == StoreEdition::Tmall ? "width:990px" : "width:950px";
    const std::string left = edition == StoreEdition::Basic ? "left:-325px" : "left:-125px";
    const std::string& t = stamp;
    std::string s = "<div class=\"vemdox\" data-title=\"本代码由Vornel自动生成\">";
    s += "<div class=\"J_TWidget\" data-widget-config=\"{'navCls':'hidden-nav','effect':'fade','circular':true,"
         "'contentCls':'pos_abs0'}\" data-widget-type=\"Tabs\">";
    s += "<div class=\"J_TWidget pos_abs0\" style=\"" + outer +
         ";height:354px;margin:0 auto;\" data-widget-config=\"{'navCls':'hidden-nav','effect':'fade','circular':true,"
         "'contentCls':'pos_abs1'}\" data-widget-type=\"Tabs\">";
    s += "<div class=\"footer-more-trigger sn-simple-logo pos_abs1\" style=\"" + outer +
         ";height:354px;line-height:1;border:none;padding:0;background:none;top:auto;left:auto;margin:0;\">";
    s += "<div class=\"J_TWidget footer-more-trigger sn-simple-logo\" style=\"width:1200px;height:354px;" + left +
         ";line-height:1;border:0px;top:0;padding:0;background:none;margin:0;background:" + v.band +
         ";\" data-widget-config=\"{'contentCls':'vemdos-126-contents" + t +
         "','navCls':'bg_na','duration':1,'interval':4,'autoplay':true,'triggerType':'mouse','circular':true,"
         "'effect':'scrollx','easing':'" + v.easing + "','prevBtnCls':'vemdos-127-contents" + t +
         "','nextBtnCls':'vemdos-128-contents" + t +
         "','steps':'5','viewSize':[1200],'activeTriggerCls':'hidden'}\" data-widget-type=\"Carousel\">";
    s += "<div style=\"font-size:20px;overflow:hidden;height:40px;padding:0 5px;\">";
    s += "<p style=\"float:left;color:" + v.titleColor + ";margin-top:10px;\"> " + v.moduleTitle + " </p>";
    s += "<p class=\"vemdots" + t + "\" style=\"float:right;width:34px;height:22px;border:1px solid " + v.border +
         ";margin-top:9px; cursor:pointer;text-align:center;font-size:14px;line-height:22px;font-weight:bolder;color:" +
         v.arrow + ";background:" + v.arrowBack + ";\"> → </p>";
    s += "<p class=\"vemdos" + t + "\" style=\"float:right;width:34px;height:22px;border:1px solid " + v.border +
         ";border-right:0px;margin-top:9px;cursor:pointer;text-align:center;font-size:14px;line-height:22px;"
         "font-weight:bolder;color:" + v.arrow + ";background:" + v.arrowBack + ";\"> ← </p>";
    s += "</div>";
    const auto popup = [](const std::string& trigger) {
        return "<div class=\"J_TWidget\" style=\"display:none;\" data-widget-type=\"Popup\" data-widget-config=\"{'trigger':'." +
               trigger + "','triggerType':'mouse','align':{'node':'." + trigger +
               "','offset':[0,0],'points':['cc','cc']}}\">";
    };
    s += popup("vemdots" + t);
    s += "<p class=\"vemdos-128-contents" + t +
         "\" style=\"width:35px;height:24px;text-align:center;font-size:14px;line-height:24px;color:" + v.hover +
         ";cursor: pointer;background:" + v.hoverBack + ";\"> → </p></div>";
    s += popup("vemdos" + t);
    s += "<p class=\"vemdos-127-contents" + t +
         "\" style=\"width:35px;height:24px;cursor:pointer;text-align:center;font-size:14px;line-height:24px;color:" +
         v.hover + ";background:" + v.hoverBack + ";\"> ← </p></div>";
    s += "<div style=\"height:314px;overflow:hidden;\"><ul class=\"vemdos-126-contents" + t + "\">";
    for (std::size_t k = 1; k <= v.cards.size(); ++k) s += Card(static_cast<int>(k), v.cards[k - 1], v);
    s += "</ul><ul class=\"bg_na\" style=\"display:none;\"><li></li></ul></div>";  // 15, 16 in 14
    s += "</div></div>";                                                            // 5, 4
    s += "<ul class=\"hidden-nav\" style=\"display:none;\"><li></li></ul></div>";    // 18 in 3
    s += "<ul class=\"hidden-nav\" style=\"display:none;\"><li></li></ul></div>";    // 20 in 2
    s += "</div>";                                                                  // 1
    return T(s);
}

// The module a window's fields give for n items, as the Part's map reads them.
inline ModuleValues FieldValues(const ui::WindowRef& w, int items) {
    const auto f = [&w](int n) { return w["编辑框" + std::to_string(n)].Text().ToUtf8(); };
    ModuleValues v;
    v.moduleTitle = f(1);
    v.band = f(2);
    v.border = f(3);
    v.titleColor = f(4);
    v.cardTitle = f(5);
    v.cardPrice = f(6);
    v.cardBack = f(7);
    v.arrow = f(8);
    v.arrowBack = f(9);
    v.hover = f(10);
    v.hoverBack = f(11);
    for (int k = 1; k <= items; ++k) {
        const int b = 12 + 6 * (k - 1);
        v.cards.push_back({f(b), f(b + 1), f(b + 2), f(b + 4)});
    }
    return v;
}

// The eleven polling timers in the order the window writes them.
inline std::vector<std::string> PollingTimerNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 11; ++n) names.push_back("时钟" + std::to_string(n));
    return names;
}
inline std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, PollingTimerNames()); }
inline std::vector<int> OnlyRunning(const std::string& running, int period) {
    return test::OnlyRunningOf(PollingTimerNames(), running, period);
}

struct EditionCase {
    const char* id;
    StoreEdition edition;
};
inline const EditionCase kEditions[] = {
    {"CardCarouselPro", StoreEdition::Pro},
    {"CardCarouselTmall", StoreEdition::Tmall},
    {"CardCarouselBasic", StoreEdition::Basic},
};

class CardWindowTest : public test::GeneratorWindowTestBase {
protected:
    CardWindowTest() {
        RegisterEngineWindows();
        RegisterCardCarouselWindows();
    }
};

}  // namespace vornel::cardtest
