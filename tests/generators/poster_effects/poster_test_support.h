// What the poster family tests share: the expected code of each family built here from its
// element table with the values of a case (apart from the family's own template files and
// steps), the hand-written table of each family's window roles, one check of those roles on
// a window, and a window-test fixture whose opening writes fetch nothing.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "engine/edition.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "generators/poster_effects/poster_frame.h"
#include "support/generator_test_support.h"
#include "support/loopback_server.h"
#include "support/text_printer.h"

namespace vornel::postertest {

using test::Count;
using test::MapForm;
using Attrs = std::vector<std::pair<std::string, std::string>>;

inline constexpr StoreEdition kEditions[] = {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic};

// A start tag with its attributes in order; `selfClosing` ends it with "/>".
inline std::string Tag(const std::string& name, const Attrs& attrs = {}, bool selfClosing = false) {
    std::string out = "<" + name;
    for (const auto& [k, v] : attrs) out += " " + k + "=\"" + v + "\"";
    return out + (selfClosing ? "/>" : ">");
}

inline const std::string kMark = "本代码由Vornel自动生成";
inline const std::string kClasses = "footer-more-trigger sn-simple-logo";
inline const std::string kSwapped = "sn-simple-logo footer-more-trigger";
inline std::string Shift(StoreEdition e) { return e == StoreEdition::Basic ? "left:-1060px" : "left:-960px"; }

// The values a case puts into a family's code; each starts as the template's own literal, so
// that a default-constructed case gives the template itself.
struct Common {
    std::string width = "1920";
    std::string wrapper = "消除缝隙";  // the gap wrapper's height
    std::string target = "_blank";
};

// --- Alternating background ---------------------------------------------------------------
struct AlternatingCase : Common {
    std::string height = "650";
    std::string gap = "top:-0px";
    std::string background = "https://img.alicdn.com/imgextra/i1/vornel/alternate-scene.jpg";
    std::string poster = "https://img.alicdn.com/imgextra/i1/vornel/alternate-float.png";
    std::string link = "链接";
};
inline std::string AlternatingCode(StoreEdition e, const AlternatingCase& c) {
    const std::vector<std::string> parts = {
        Tag("div", {{"data-title", kMark}, {"style", "height:" + c.wrapper + "px;"}}),
        Tag("div", {{"class", kClasses},
                    {"style", "left:50%;width:" + c.width + "px;height:" + c.height +
                                  "px;right:auto;top:auto;padding:0;border:none;z-index:1;"}}),
        Tag("div", {{"class", kClasses}, {"style", Shift(e) + ";" + c.gap + ";border:none;padding:0;"}}),
        Tag("div", {{"style", "height:" + c.height + "px;width:" + c.width + "px;background:url(" + c.background +
                                  ");background-repeat:no-repeat;background-position:center;background-attachment:fixed;"}}),
        Tag("a", {{"href", c.link}, {"target", c.target}}),
        Tag("img", {{"src", c.poster}, {"border", "0"}}, true),
        "</a>", "</div>", "</div>", "</div>", "</div>"};
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// --- Meteor fall ------------------------------------------------------------------------------
struct MeteorCase : Common {
    std::string height = "625";
    std::string gap = "top:auto";
    std::string tileOffset = "1920";
    std::string fallHeight = "3520";
    std::string speed = "35";
    std::string angle = "40";
    std::string background = "https://img.alicdn.com/imgextra/i1/vornel/meteor-sky.jpg";
    std::string falling = "http://img.alicdn.com/imgextra/i1/vornel/meteor-stone.png";
    std::string link = "链接地址";
};
inline std::string MeteorCode(StoreEdition e, const MeteorCase& c) {
    std::string rotate;
    for (const char* p : {"", "-ms-", "-moz-", "-webkit-", "-o-"}) rotate += std::string(p) + "transform:rotate(" + c.angle + "deg);";
    std::string t = Tag("div", {{"class", "vemdox"}, {"style", "height:" + c.wrapper + "px;"}});
    t += Tag("div", {{"class", kSwapped}, {"style", "padding:0px;left:50%;" + c.gap + ";z-index:99;border:none;"}});
    t += Tag("div", {{"class", kSwapped},
                     {"style", "padding:0px;" + Shift(e) + ";" + c.gap + ";border:none;overflow: hidden;width:" + c.width +
                                   "px;height:" + c.height + "px;"}});
    t += Tag("div", {{"style", "width:" + c.width + "px;height:" + c.height + "px;background: url(" + c.background +
                                   ") no-repeat scroll center top;overflow:hidden;z-index:1;"},
                     {"data-title", kMark}});
    t += Tag("div", {{"class", kSwapped},
                     {"style", "width: 3957px;height: " + c.fallHeight +
                                   "px;top: -150%;padding: 0;left:-1152px;z-index:10;margin:0;overflow:hidden;"
                                   "tpadding:0px;border:none;" + rotate + " "}});
    t += Tag("marquee", {{"direction", "down"}, {"scrollamount", c.speed}, {"scrolldelay", "0"},
                         {"style", "width:100%;height:100%;"}});
    t += Tag("div", {{"style", "background:url(" + c.falling + ") scroll center top;width:9999999px;height:999999px;left:-" +
                                   c.tileOffset + "px;"}});
    t += "&nbsp;</div></marquee></div>";
    t += Tag("div", {{"class", kSwapped},
                     {"style", "width:" + c.width + "px;height:" + c.height +
                                   "px;top:0;left:0px;z-index:11;margin:0;padding:0px;border:none;"}});
    t += Tag("a", {{"href", c.link}, {"style", "display:block;height:" + c.height + "px;width:" + c.width + "px;"},
                   {"target", c.target}});
    return t + "&nbsp;</a></div></div></div></div></div>";
}

// --- Video background -------------------------------------------------------------------------
struct VideoCase : Common {
    std::string height = "830";
    std::string gap = "top:0px";
    std::string overlay = "https://img.alicdn.com/imgextra/i3/vornel/video-cover.png";
    std::string video = "https://cloud.video.taobao.com/play/u/vornel/p/1/e/1/t/1/71024486.swf";
    std::string link = "new arrival";
};
inline std::string VideoCode(StoreEdition e, const VideoCase& c) {
    const std::string w = "width:" + c.width + "px;";
    std::string t = Tag("div", {{"style", "height:" + c.wrapper + "px;"}, {"data-title", kMark}});
    t += Tag("div", {{"class", kClasses}, {"style", w + "height:" + c.height + "px;padding:0px;border:0;left:50%;top:auto;"}});
    t += Tag("div", {{"class", kClasses},
                     {"style", w + "height:" + c.height + "px;padding:0px;border:0;" + Shift(e) + ";top:0;z-index:2;"}});
    t += Tag("div", {{"style", "position:relative;overflow:hidden;" + w + "height:" + c.height +
                                   "px;margin-left:0px;line-height:normal;left:0px;"}});
    t += Tag("div", {{"class", kClasses},
                     {"style", "padding:0;border:0;" + c.gap + ";left:0px;" + w + "height:" + c.height +
                                   "px;overflow:visible;z-index:9;"}});
    t += Tag("div", {{"style", "position:relative;overflow:hidden;" + w + "height:1130px;line-height:normal;"}});
    t += Tag("div", {{"class", kClasses}, {"style", w + "height:1130px;padding:0;border:0;top:-9px;left:0px;z-index:9;"}});
    t += Tag("embed", {{"allowscriptaccess", "never"}, {"flashvars", "scene=taobao_shop"}, {"width", c.width},
                       {"height", "1130"}, {"src", c.video}, {"type", "application/x-shockwave-flash"},
                       {"wmode", "transparent"}});
    t += "</div></div></div>";
    t += Tag("a", {{"class", kClasses}, {"target", c.target}, {"href", c.link},
                   {"style", "background:url(" + c.overlay + ") 50% 50% no-repeat;outline:none;display:block;" + w +
                                 "height:" + c.height + "px;padding:0;border:0;" + c.gap + ";left:0px;z-index:10;"}});
    return t + "</a></div></div></div></div>";
}

// --- Snowfall -----------------------------------------------------------------------------------
struct SnowCase : Common {
    std::string height = "600";
    std::string gap = "top:auto";
    std::string background = "https://img.alicdn.com/imgextra/i4/vornel/snow-poster.jpg";
    std::string movie = "https://img.alicdn.com/tfscom/T1lmk2Fk8bXXXtxVjX.swf";
    std::string link = "ljdz1";
};
inline std::string SnowCode(StoreEdition e, const SnowCase& c) {
    auto cell = [&c](const std::string& left, const std::string& top, const std::string& width, const std::string& height) {
        return Tag("div", {{"class", kClasses + " wd_self_abs WD_htmlWidget"},
                           {"style", "padding:0;border:0;width:auto;height:auto;line-height:inherit;margin:0;left:" + left +
                                         ";top:" + top + ";width:" + width + ";height:" + height + ";overflow:hidden;"}}) +
               Tag("embed", {{"allowScriptAccess", "never"}, {"flashvars", "scene=taobao_shop"}, {"height", "700"},
                             {"src", c.movie}, {"type", "application/x-shockwave-flash"}, {"width", "500"},
                             {"wmode", "transparent"}}) +
               " </embed> </div>";
    };
    const std::string h = c.height + "px";
    const std::string layer = "border:none;padding:0;margin:0;line-height:1.5;";
    std::string t = Tag("div", {{"class", "panelsdiv"}, {"style", "height:" + c.wrapper + "px;"}});
    t += Tag("div", {{"class", kSwapped}, {"style", "width:" + c.width + "px;height:0px;left:50%;" + c.gap + ";" + layer}});
    t += Tag("div", {{"class", kSwapped}, {"style", "width:" + c.width + "px;height:0px;" + Shift(e) + ";" + c.gap + ";" + layer}});
    t += Tag("table", {{"border", "0"}, {"cellpadding", "0"}, {"cellspacing", "0"}, {"align", "center"}});
    t += "<tbody><tr><td> ";
    t += Tag("div", {{"class", "wd_self_rel"}, {"data-title", kMark},
                     {"style", "position:relative;width:" + c.width + "px;height:" + h +
                                   ";background-color:transparent;background-repeat:no-repeat;background-image:url(" +
                                   c.background + ");background-attachment:scroll;background-position:center top;"}});
    t += cell("0px", "0px", "489px", h) + "</div>";
    t += cell("484px", "-2px", "500px", h) + cell("982px", "0px", "500px", h) + cell("1483px", "-1px", "438px", "704px");
    t += Tag("div", {{"class", kClasses + " wd_self_abs WD_imgElement"},
                     {"style", "padding:0;border:0;width:auto;height:auto;line-height:inherit;margin:0;left:0px;top:0px;"}});
    t += Tag("a", {{"href", c.link}, {"target", c.target}});
    t += Tag("img", {{"src", "https://img.alicdn.com/imgextra/i4/vornel/snow-click.png"}, {"width", c.width}, {"height", "700"}},
             true);
    return t + "</a></div> </td></tr></tbody></table></div></div></div>";
}

// --- Parallax -----------------------------------------------------------------------------------
struct ParallaxCase : Common {
    std::string height = "578";
    std::string gap = "top:auto";
    std::string background = "http://img.alicdn.com/imgextra/i5/vornel/parallax-scene.jpg";
    std::string layers[3] = {"http://img.alicdn.com/imgextra/i5/vornel/parallax-lower.png",
                             "http://img.alicdn.com/imgextra/i5/vornel/parallax-middle.png",
                             "http://img.alicdn.com/imgextra/i5/vornel/parallax-upper.png"};
    std::string link = "ljdz1";
};
inline std::string ParallaxConfig(int layer) {
    static const char* views[] = {"0.5", "1", "1.5"};
    return "{'circular':true,'prevBtnCls':'byFG','nextBtnCls':'Bnext','autoplay':true,'triggerType':'mouse',"
           "'effect':'scrollx','contentCls':'fenceng" + std::to_string(layer) + "','navCls':'vbufdrddr','viewSize':[" +
           views[layer] + "],'activeTriggerCls':'act','autoplay':false,'delay':0}";
}
inline std::string ParallaxCode(StoreEdition e, const ParallaxCase& c) {
    static const char* offsets[] = {"-150px", "-100px", "-50px"};
    std::string t = Tag("div", {{"class", "vemdox"}, {"style", "height:" + c.wrapper + "px;"}});
    t += Tag("div", {{"class", kSwapped}, {"style", "padding:0px;left:50%;" + c.gap + ";z-index:99;border:none;"}});
    t += Tag("div", {{"class", kSwapped}, {"style", "padding:0px;" + Shift(e) + ";" + c.gap + ";border:none;"}});
    t += Tag("div", {{"style", "width:" + c.width + "px;height:" + c.height + "px;background:url(" + c.background +
                                   ") no-repeat top left;overflow:hidden;z-index:1;"},
                     {"data-title", kMark}});
    for (int k = 0; k < 3; ++k)
        t += Tag("div", {{"class", "J_TWidget"}, {"data-widget-type", "Carousel"}, {"data-widget-config", ParallaxConfig(k)}});
    for (int k = 0; k < 3; ++k) {
        t += Tag("div", {{"class", "con fenceng" + std::to_string(k)}}) + "<span>";
        t += Tag("span", {{"class", kSwapped},
                          {"style", "padding:0;border:none;top:0;left:" + std::string(offsets[k]) +
                                        ";margin-left:0px;width:2280px;height:" + c.height +
                                        "px;z-index:1;background:url(" + c.layers[k] + ") no-repeat top center"}});
        t += "&nbsp;</span><span></div>";
    }
    t += Tag("a", {{"class", kSwapped + " vbufdrddr"},
                   {"style", "padding:0;border:none;width:" + c.width + "px;height:" + c.height +
                                 "px;top:0;left:0;z-index:98;margin:0;"},
                   {"href", c.link}, {"target", c.target}});
    for (int k = 0; k < 191; ++k) t += Tag("b", {{"style", "width:10px;height:100%;float:left;display:block;"}}) + "</b>";
    t += "</a>";
    for (int k = 0; k < 7; ++k) t += "</div>";
    return t;
}

// --- Flip ---------------------------------------------------------------------------------------
struct FlipCase : Common {
    std::string height = "600";
    std::string gap = "top:0px";
    std::string normal = "https://img.alicdn.com/imgextra/i6/vornel/flip-front.jpg";
    std::string flip = "https://img.alicdn.com/imgextra/i6/vornel/flip-back.jpg";
    std::string link = "ljdz1";
};
inline std::string FlipCode(StoreEdition e, const FlipCase& c) {
    const bool basic = e == StoreEdition::Basic;
    const std::string cls = basic ? "pelmox20170805104151" : "pelmox20170802171829";
    const std::string br = basic ? "\r\n" : "\n";
    const std::string w = c.width + "px";
    const std::string h = c.height + "px";
    std::string t = Tag("div", {{"style", "height:" + c.wrapper + "px;"}});
    t += br + Tag("div", {{"class", kClasses}, {"style", "left:50%;top:auto;border:none;padding:0;"}});
    t += br + Tag("div", {{"class", kClasses}, {"style", Shift(e) + ";" + c.gap + ";border:none;padding:0;"}});
    t += br + Tag("a", {{"class", cls}, {"href", c.link}, {"style", "width:" + w + ";height:" + h + ";display:block;"}});
    t += br + Tag("img", {{"src", c.normal}, {"width", w}, {"height", h}, {"border", "0"}}) + "</a>";
    t += br + Tag("div", {{"class", "J_TWidget"}, {"data-widget-type", "Popup"}, {"style", "display:none;"},
                          {"data-widget-config", "{'trigger':'." + cls + "','align':{'node':'." + cls +
                                                     "','offset':[0,0],'points':['cc','cc']}}"}});
    t += br + Tag("a", {{"href", c.link}, {"target", c.target}});
    t += br + Tag("img", {{"src", c.flip}, {"width", w}, {"height", h}}) + "</a></div></div></div></div>";
    return t;
}

// --- Window roles, by hand from each family's tables --------------------------------------------
struct PickRow {
    const char* button;
    const char* timer;
    const char* field;
    bool link;
};

struct RoleTable {
    std::string pro, tmall, basic;   // the window identifiers
    std::string title;               // the window's title
    std::string templateBox;
    std::vector<std::string> saved;  // the fields of keys "1".."N"
    std::string stem;                // between the edition word and the date
    std::vector<std::string> cleared;
    bool clearKeepsCustomGap = true;
    std::vector<PickRow> picks;
    std::vector<std::string> textFields;  // double-click and Ctrl+A
    std::string sizeSource;
    std::string tutorial;
    std::vector<std::string> pollingTimers;  // the PickTimers, then "时钟16"
};

inline const std::string& IdOf(const RoleTable& t, StoreEdition e) {
    return e == StoreEdition::Pro ? t.pro : e == StoreEdition::Tmall ? t.tmall : t.basic;
}

inline std::string Record(const std::string& link) {
    return "标题\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

class PosterWindowTest : public test::GeneratorWindowTestBase {
protected:
    // Every opening write puts the empty text in place of its sample: opening fetches nothing.
    explicit PosterWindowTest(void (*registerFamily)()) {
        SetSampleForTests("*", Text());
        RegisterEngineWindows();
        registerFamily();
    }
    ~PosterWindowTest() override {
        SetSampleForTests("*", std::nullopt);
        if (!openingKey_.empty()) SetSampleForTests(openingKey_, std::nullopt);
    }

    // Opens the window of gallery button `button` (which opens `id`), its opening sample `key`
    // a W x H picture of this test's server (kept in `opening`), and lets the probe answer.
    ui::WindowRef OpenFromGallery(int button, const std::string& id, const char* key, int width, int height) {
        server_.Reply("/opening.bmp", 200, test::BmpHeader(width, height), "image/bmp");
        EXPECT_TRUE(server_.Start());
        opening = T(server_.Url("/opening.bmp"));
        openingKey_ = key;
        SetSampleForTests(key, opening);
        EXPECT_EQ(gallery::FindButton(button)->target, id);
        ui::WindowRef w = gallery::OpenTool(button);
        EXPECT_TRUE(w.IsCreated());
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T(std::to_string(width)));
        EXPECT_EQ(d.Field(w["编辑框2"]), T(std::to_string(height)));
        EXPECT_EQ(w["图片框1"].PictureBytes(), test::BmpHeader(width, height));
        return w;
    }
    // After a Generate: the clipboard holds `expected`, so does the edition's holder, and the
    // notice was shown once.
    void ExpectDelivered(StoreEdition e, const std::string& expected) {
        EXPECT_EQ(d.Clipboard().ToUtf8(), expected);
        EXPECT_EQ(ui::FindWindow(Edition(e).holder)["编辑框1"].Text(), d.Clipboard());
        EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    }
    Text opening;

    std::vector<int> Periods(const ui::WindowRef& w, const RoleTable& t) const { return test::PeriodsOf(w, t.pollingTimers); }
    std::vector<int> OnlyRunning(const RoleTable& t, const std::string& timer, int period) const {
        return test::OnlyRunningOf(t.pollingTimers, timer, period);
    }

    // Save, Load, Clear, every pick, the gestures, the gap field and its hint, and the
    // tutorial of the window of `e`, as the family's role table says.
    void CheckRoles(const RoleTable& t, StoreEdition e) {
        SCOPED_TRACE(IdOf(t, e));
        SetClockForTests([] { return DateTime{2026, 3, 4, 5, 6, 7}; });
        SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
        ui::WindowRef w = Open(IdOf(t, e).c_str());
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T(t.title));
        EXPECT_EQ(Periods(w, t), std::vector<int>(t.pollingTimers.size(), 0));
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_FALSE(w[t.templateBox].Visible());

        // Save: keys "1".."N" in order; Load fills the same fields from a 71-line record.
        for (std::size_t k = 0; k < t.saved.size(); ++k) w[t.saved[k]].SetText(T("值" + std::to_string(k + 1)));
        w["编辑框3"].SetText(T("15"));
        const int savedNotices = ModalCount(kSavedNotice);
        ASSERT_TRUE(d.Click(w["按钮5"]));
        std::string ini = "[软件数据]\r\n";
        for (std::size_t k = 1; k <= t.saved.size(); ++k) ini += std::to_string(k) + "=值" + std::to_string(k) + "\r\n";
        EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\") + Edition(e).saveWord + T(t.stem) +
                             T("2026年3月4日5时6分7秒.ini")),
                  T(ini).bytes());
        EXPECT_EQ(ModalCount(kSavedNotice), savedNotices + 1);
        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_EQ(Periods(w, t), OnlyRunning(t, "时钟16", 300));
        std::string cache;
        for (int k = 1; k <= 71; ++k) cache += "载" + std::to_string(k) + "\r\n";
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(300);
        Settle();
        for (std::size_t k = 0; k < t.saved.size(); ++k) {
            if (t.saved[k] == "编辑框1" || t.saved[k] == "编辑框2") continue;  // the probe's answer follows
            EXPECT_EQ(d.Field(w[t.saved[k]]), T("载" + std::to_string(k + 1))) << t.saved[k];
        }
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_EQ(Periods(w, t), OnlyRunning(t, "时钟16", 1000));

        // Clear: its fields emptied, the sizes "0" once the probe of the emptied source ended.
        ASSERT_TRUE(Write(ImagePickFile(), "http://127.0.0.1:9/vornel/x.jpg"));
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        ASSERT_TRUE(d.Click(w["按钮7"]));
        Settle();
        for (const std::string& f : t.cleared)
            if (f != "编辑框1" && f != "编辑框2") {
                EXPECT_EQ(d.Field(w[f]), Text()) << f;
            }
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框3"]), t.clearKeepsCustomGap ? T("15") : Text());
        EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
        EXPECT_FALSE(FileExists(ImagePickFile()));
        EXPECT_EQ(Periods(w, t), std::vector<int>(t.pollingTimers.size(), 0));
        d.Advance(1);
        EXPECT_TRUE(w["编辑框3"].Visible());
        ASSERT_TRUE(d.Click(w["编辑框3"]));
        ASSERT_FALSE(d.backend().balloons().empty());
        EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
        ASSERT_TRUE(d.Choose(w["组合框2"], 1));
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());

        // Every pick: its own timer at 300 then 1000, the others stopped; a picture field
        // takes the picture file, a link field line 2 of a record in the edition's own file.
        const Text mine = Edition(e).itemPickFile;
        const Text other = e == StoreEdition::Tmall ? ItemPickFile() : TmallItemPickFile();
        for (const PickRow& p : t.picks) {
            SCOPED_TRACE(p.button);
            ASSERT_TRUE(d.Click(w["按钮6"]));
            ASSERT_TRUE(d.Click(w[p.button]));
            EXPECT_EQ(Periods(w, t), OnlyRunning(t, p.timer, 300));
            d.Advance(299);
            if (p.link) {
                w[p.field].SetText(T("typed"));
                ASSERT_TRUE(Write(other, Record("https://item.taobao.com/item.htm?id=1")));
                d.Advance(1);
                EXPECT_EQ(d.Field(w[p.field]), T("typed"));
                ASSERT_TRUE(Write(mine, Record("https://item.taobao.com/item.htm?id=2")));
                d.Advance(1000);
                EXPECT_EQ(d.Field(w[p.field]), T("https://item.taobao.com/item.htm?id=2"));
            } else {
                d.Advance(1);
                EXPECT_EQ(d.Field(w[p.field]), Text());
                // A loopback address nobody serves: a probed field's fetch fails at once and
                // nothing leaves the machine.
                const std::string picked = std::string("http://127.0.0.1:9/vornel/") + p.timer + ".jpg";
                ASSERT_TRUE(Write(ImagePickFile(), picked));
                d.Advance(1000);
                EXPECT_EQ(d.Field(w[p.field]), T(picked));
            }
            EXPECT_EQ(Periods(w, t), OnlyRunning(t, p.timer, 1000));
            ASSERT_TRUE(d.DoubleClick(w[p.field]));
            EXPECT_EQ(d.Field(w[p.field]), Text());
            EXPECT_EQ(Periods(w, t), std::vector<int>(t.pollingTimers.size(), 0));
        }
        Settle();

        // Gestures on every visible field (the custom gap box shown): Ctrl+A (not with Shift)
        // selects all, a double-click empties.
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        d.Advance(1);
        for (const std::string& f : t.textFields) {
            SCOPED_TRACE(f);
            w[f].SetText(T("abc"));
            w[f].SetSelectionLength(0);
            ASSERT_TRUE(d.PressKey(w[f], 65, 3));
            EXPECT_EQ(w[f].SelectionLength(), 0);
            ASSERT_TRUE(d.PressKey(w[f], 65, 1));
            EXPECT_NE(w[f].SelectionLength(), 0);
            ASSERT_TRUE(d.DoubleClick(w[f]));
            EXPECT_EQ(d.Field(w[f]), Text());
        }
        Settle();

        // Tutorial, then Preview: the first shows the code, a second one asks for a Generate.
        ASSERT_TRUE(d.Click(w["按钮3"]));
        ASSERT_FALSE(d.OpenedUrls().empty());
        EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com" + t.tutorial);
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(ui::FindWindow(Edition(e).holder)["编辑框1"].Text(), d.Clipboard());
        const int firsts = ModalCount(kGenerateFirstNotice);
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(ModalCount(kGenerateFirstNotice), firsts);
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(ModalCount(kGenerateFirstNotice), firsts + 1);
        d.Close(w);
        d.ProcessEvents();
        SetClockForTests({});
    }

private:
    test::LoopbackServer server_;
    std::string openingKey_;
};

// No sample of a family holds a literal of its map or another of its samples.
inline void CheckSamples(const std::vector<std::string>& samples, const std::vector<std::string>& literals) {
    for (const std::string& s : samples) {
        SCOPED_TRACE(s);
        for (const std::string& l : literals) EXPECT_EQ(Count(T(s), T(l)), 0) << l;
        for (const std::string& o : samples)
            if (&o != &s) {
                EXPECT_EQ(Count(T(s), T(o)), 0) << o;
            }
    }
}

// The literals every family's code knows besides its own.
inline std::vector<std::string> FrameLiterals() {
    return {"1920", "650", "625", "830", "600", "578", "35", "40deg", "ljdz1", "链接", "链接地址", "new arrival",
            "_blank", "top:", "消除缝隙", "/tfscom/"};
}

}  // namespace vornel::postertest
