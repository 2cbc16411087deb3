// Shared pieces of the detail and custom-code carousel tests: the templates as their element
// tables describe them (built here tag by tag, apart from the family's own files), a form of
// the windows' defaults, and a window-test fixture whose opening writes fetch nothing.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/detail_carousels/detail_carousels.h"
#include "support/generator_test_support.h"
#include "support/text_printer.h"

namespace vornel {

using namespace vornel::carousel;
inline void PrintTo(const CarouselWindowInfo& w, std::ostream* os) { *os << w.id; }
}  // namespace vornel

namespace vornel::carouseltest {

using test::Count;
using test::MapForm;

// A start tag with its attributes in order.
inline std::string Tag(const std::string& name, const std::vector<std::pair<std::string, std::string>>& attrs = {}) {
    std::string out = "<" + name;
    for (const auto& [k, v] : attrs) out += " " + k + "=\"" + v + "\"";
    return out + ">";
}

inline const char* kSampleHost = "https://img.alicdn.com/imgextra/";

// --- The detail carousel's template, row by row of its element table ------------------------
inline std::string DetailStamp(StoreEdition e, int n) {
    static const char* proAndBasic[] = {"1708123036", "1708124154", "1708011543", "1708011709", "1708011834"};
    static const char* tmall[] = {"1708014842", "1708015820", "1708020159", "1708020525", "1708020709"};
    return (e == StoreEdition::Tmall ? tmall : proAndBasic)[n - 2];
}

inline std::string ExpectedDetailTemplate(StoreEdition e, int n) {
    const bool tmall = e == StoreEdition::Tmall;
    const std::string hook = tmall ? "sn-simple-logo" : "footer-more-trigger";
    const std::string item = tmall ? "subLogo" : "footer-more";
    const std::string panel = tmall ? "subLogo-bd" : "footer-more-panel";
    const std::string box = tmall ? "width:990px" : "width:950px";
    const std::string shift = tmall ? "left:-465px" : e == StoreEdition::Basic ? "left:-685px" : "left:-485px";
    const std::string s = DetailStamp(e, n);
    const std::string host = kSampleHost;
    const std::string dot = "display:inline-block;*display:inline;*zoom:1;background:none;margin:0 5px;cursor:pointer;"
                            "padding-top:0;line-height:1.4;font-size:25px;color:";
    std::string t = Tag("div", {{"style", "height:消除缝隙px;"}, {"data-title", "本代码由Vornel自动生成"}});
    t += Tag("div", {{"class", hook + " UY" + s},
                     {"style", "left:auto;right:auto;" + box +
                                   ";height:600px;top:auto;padding:0;border:none;z-index:1;background:none; "}});
    t += Tag("div", {{"class", hook}, {"style", shift + ";top:66px;height:600px;width:1920px;border:none;padding:0;"}});
    t += Tag("div", {{"class", "J_TWidget"},
                     {"data-widget-type", "Carousel"},
                     {"data-widget-config",
                      "{'circular':true,'prevBtnCls':'Zprev','nextBtnCls':'Znext','triggerType':'mouse','interval':时间,"
                      "'easing':'easeOutStrong','effect':'scrollx','viewSize':[1920],'contentCls':'liangceng0',"
                      "'navCls':'liangcengNav','duration':速度,'activeTriggerCls':'hidden','autoplay':true}"}});
    t += Tag("div", {{"class", hook + " UO" + s},
                     {"style", "top:0;left:0;height:600px;width:1920px;overflow:hidden;padding:0px;margin:0px;border:0;"
                               "background:none;z-index:90"}});
    t += Tag("ul", {{"class", "liangceng0"}});
    for (int k = 1; k <= n; ++k) {
        const std::string back = k == 1 ? host + "i2/vornel/detail-back-1.jpg"
                                 : k == 2 ? host + "i2/vornel/detail-back-2.jpg"
                                          : "bjtp" + std::to_string(k);
        const std::string top = k == 1 ? host + "i2/vornel/detail-top-1.jpg"
                                : k == 2 ? host + "i2/vornel/detail-top-2.jpg"
                                         : "dctp" + std::to_string(k);
        const std::string link = "ljdz" + std::to_string(k);
        t += Tag("li", {{"class", item},
                        {"style", "padding:0px;float:none;top:0px;display:block;margin:0px;z-index:66;width:auto;"
                                  "height:auto;background:none;border:none;border-radius:0;"}});
        t += Tag("a", {{"href", link}, {"target", "_blank"}, {"style", "display:block;height:auto;width:auto;background:none;"}});
        t += Tag("img", {{"src", back}}) + "</a>";
        t += Tag("a", {{"href", link},
                       {"target", "_blank"},
                       {"class", panel},
                       {"style", "right:auto;bottom:auto;border:none;width:auto;background:transparent;padding:0;"
                                 "height:auto;left:0;top:0;;width:auto;background:none;z-index:67;border-radius:0;"}});
        t += Tag("img", {{"src", top}}) + "</a></li>";
    }
    t += "</ul></div>";
    t += Tag("div", {{"class", hook},
                     {"style", "z-index:99999;width:1920px;height:45px;left:auto;top:auto;bottom:0;padding:0px;"
                               "border:none;background:none; display:block;"}});
    t += Tag("div", {{"class", hook},
                     {"style", "z-index:99;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
                               "background:none;"}});
    t += Tag("ul", {{"class", "liangcengNav"},
                    {"style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#fff;"}});
    for (int k = 1; k <= n; ++k) {
        if (k == 1)
            t += Tag("li", {{"class", "hidden"}, {"style", dot + "#ffffff"}});
        else
            t += Tag("li", {{"style", dot + "#ffffff"}});
        t += " ● </li>";
    }
    t += "</ul></div>";
    t += Tag("div", {{"class", hook},
                     {"style", "z-index:98;width:1920px;height:45px;padding:0px;border:none;left:auto;top:auto;"
                               "background:none;"}});
    t += Tag("ul", {{"class", "ma_nb"},
                    {"style", "width:1920px;height:45px;margin:0 auto;text-align: center;border:none;color:#333;"}});
    for (int k = 1; k <= n; ++k) t += Tag("li", {{"style", dot + "#000000"}}) + " ● </li>";
    t += "</ul></div></div>";
    t += Tag("div", {{"class", "J_TWidget Zprev"},
                     {"data-widget-config", "{'trigger':'.UO" + s + "','triggerType':'mouse','align':{'node':'.UY" + s +
                                                "','offset':[-100,0],'points':['cl','cr']}}"},
                     {"data-widget-type", "Popup"},
                     {"style", "display:none;"}});
    t += Tag("div", {{"class", "Zprev"}, {"style", "cursor:pointer;"}}) +
         Tag("img", {{"src", host + "i1/vornel/detail-arrow-left.png"}}) + "</div></div>";
    t += Tag("div", {{"class", "J_TWidget Znext"},
                     {"data-widget-config", "{'trigger':'.UO" + s + "','triggerType':'mouse','align':{'node':'.UY" + s +
                                                "','offset':[100,0],'points':['cr','cl']}}"},
                     {"data-widget-type", "Popup"},
                     {"style", "display:none;"}});
    t += Tag("div", {{"class", "Znext"}, {"style", "cursor:pointer;"}}) +
         Tag("img", {{"src", host + "i1/vornel/detail-arrow-right.png"}}) + "</div></div>";
    return t + "</div></div></div></div>";
}

// --- The custom-code carousel's template, element by element -------------------------------
inline std::string CodeStamp(int n) {
    static const char* stamps[] = {"1708023204", "1708033042", "1708034117", "1708034605", "1708034802"};
    return stamps[n - 2];
}

inline std::string ExpectedCodeTemplate(StoreEdition e, int n) {
    const bool basic = e == StoreEdition::Basic;
    const std::string ts = CodeStamp(n);
    const std::string host = kSampleHost;
    const std::string layer = "footer-more-trigger most-footer sn-simple-logo";
    const std::string layerStyle = "width:auto; padding:0; line-height:inherit; top:auto; left:auto; border:0; "
                                   "background:none; width:1920px; height:0px; ";
    const std::string popupConfig = "{'trigger':'.trigger" + ts + "','align':{'node':'.trigger" + ts +
                                    "','offset':[0,-41.5],'points':['cc','cc']}}";
    const std::string prevWidth = basic && n % 2 == 1 ? "950" : "990";
    const std::string nextWidth = basic && n % 2 == 0 ? "950" : "990";
    std::string t = Tag("div", {{"style", "height:消除缝隙px; font-weight:normal; font-size:12px;"},
                                {"data-title", "本代码由Vornel自动生成"}});
    t += Tag("div", {{"class", layer}, {"style", layerStyle + "left:50%; top:auto; position:absolute;"}});
    t += Tag("div", {{"class", layer},
                     {"style", layerStyle + (basic ? "left:-1060px" : "left:-960px") + "; top:0px; position:absolute;"}});
    t += Tag("div", {{"class", "J_TWidget"},
                     {"data-widget-type", "Carousel"},
                     {"data-widget-config", "{'effect':'scrollx','easing':'easeOutStrong','duration':'速度','prevBtnCls':'prev" +
                                                ts + "','nextBtnCls':'next" + ts + "','autoplay':true,'contentCls':'cont" +
                                                ts + "','navCls':'navs" + ts + "'}"},
                     {"style", "width:1920px; height:600px; position:relative;"}});
    t += Tag("div", {{"class", "trigger" + ts}, {"style", "width:1920px; height:600px; overflow:hidden;"}});
    t += Tag("ul", {{"class", "cont" + ts}});
    for (int k = 1; k <= n; ++k)
        t += Tag("li", {{"style", "width:1920px; height:600px;"}}) + " zddm" + std::to_string(k) + " </li>";
    t += "</ul></div>";
    t += Tag("div", {{"class", "J_TWidget prev" + ts},
                     {"data-widget-type", "Popup"},
                     {"aria-disabled", "false"},
                     {"style", "width:" + prevWidth + "px; height:0px; display:none;"},
                     {"data-widget-config", popupConfig}});
    t += Tag("div", {{"style", " float:left; width:箭宽px; height:箭高px; cursor:pointer; background:url(" + host +
                                   "i5/vornel/code-arrow-left.png) no-repeat;"}}) +
         "</div></div>";
    t += Tag("div", {{"class", "J_TWidget next" + ts},
                     {"data-widget-type", "Popup"},
                     {"aria-disabled", "false"},
                     {"style", "width:" + nextWidth + "px; height: 0px; display:none;"},
                     {"data-widget-config", popupConfig}});
    t += Tag("div", {{"style", " float:right; width:箭宽px; height:箭高px; cursor:pointer; background:url(" + host +
                                   "i5/vornel/code-arrow-right.png) no-repeat"}}) +
         "</div></div>";
    t += Tag("ul", {{"class", "navs" + ts}, {"style", "display:none;height:0;line-height:0;font-size:0;overflow:hidden;"}});
    t += Tag("li", {{"class", "ks-switchable-trigger-internal119 ks-active"}}) + "1</li>";
    t += Tag("li", {{"class", "ks-switchable-trigger-internal119"}}) + "2</li>";
    t += Tag("li", {{"class", "ks-switchable-trigger-internal119"}}) + "3</li>";
    t += "</ul></div></div></div></div>";
    return t + Tag("a", {{"data-flag", "from-dpxr"}, {"style", "display:none;"}}) + "</a>";
}

// Every occurrence of each `from` replaced by its `to`, in order.
inline Text Replaced(const std::string& text, const std::vector<std::pair<std::string, std::string>>& edits) {
    Text t = T(text);
    for (const auto& [from, to] : edits) t = ReplaceText(t, T(from), T(to));
    return t;
}

// The detail window's defaults as a form: every field as the form shows it, every combo on its
// opening item.
inline MapForm DetailDefaults(StoreEdition e, int countItem = 0) {
    MapForm f;
    f.fields = {{"编辑框1", "1920"}, {"编辑框2", "600"}, {"编辑框3", ""},
                {"编辑框5", DetailLeftArrow().ToUtf8()}, {"编辑框6", DetailRightArrow().ToUtf8()},
                {"编辑框7", "#ffffff"}, {"编辑框8", "#000000"}};
    for (int k = 1; k <= 2; ++k) {
        f.fields[DetailBackField(k)] = DetailBackPicture(k).ToUtf8();
        f.fields[DetailTopField(k)] = DetailTopPicture(k).ToUtf8();
    }
    for (int k = 1; k <= 6; ++k) f.fields[DetailLinkField(k)] = CarouselShopAddress().ToUtf8();
    f.combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", e == StoreEdition::Pro ? 4 : 3},
                {"组合框5", countItem}, {"组合框6", 1}, {"组合框7", 3}, {"组合框8", 0}};
    return f;
}

inline MapForm CodeDefaults(int countItem = 4) {
    MapForm f;
    f.fields = {{"编辑框1", "1920"}, {"编辑框2", "600"}, {"编辑框3", ""}, {"编辑框4", "30"}, {"编辑框5", "62"},
                {"编辑框6", CodeLeftArrow().ToUtf8()}, {"编辑框7", CodeRightArrow().ToUtf8()}};
    for (int k = 1; k <= 6; ++k) f.fields[CodeField(k)] = CodeSample(k).ToUtf8();
    f.combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框5", countItem}, {"组合框6", 1}, {"组合框7", 3}, {"组合框8", 0}};
    return f;
}

// Window tests: the engine's windows and the six carousel windows registered; the opening
// writes put the empty text in place of the samples, so that opening fetches nothing.
class CarouselWindowTest : public test::GeneratorWindowTestBase {
protected:
    CarouselWindowTest() {
        SetSampleForTests(kDetailOpeningSample, Text());
        SetSampleForTests(kCodeOpeningSample, Text());
        RegisterEngineWindows();
        RegisterDetailCarouselWindows();
    }
    ~CarouselWindowTest() override {
        SetSampleForTests(kDetailOpeningSample, std::nullopt);
        SetSampleForTests(kCodeOpeningSample, std::nullopt);
    }
};

}  // namespace vornel::carouseltest
