// The home-page video poster and the placement editor it carries: the templates, the one-pass
// map with the gap, link and autoplay rules after it, the grips, the nudges, a scripted drag
// and resize followed by the captions and the video box, the poster's size and maxima, and a
// round from the gallery to the clipboard.
#include "generators/placement_posters/home_video.h"

#include <array>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/notices.h"
#include "generators/placement_posters/fixed_background.h"
#include "generators/placement_posters/placement_editor.h"
#include "platform/headless/driver.h"
#include "platform/ui/input.h"
#include "support/generator_test_support.h"

namespace vornel::placement {
namespace {

using test::Count;

// Expected holds the values that vary and Code writes them into the whole module, so one
// comparison also catches a change in the markup around them. The plain tests push the values of a
// form through Generate. The window tests drive the controls through d, let simulated time pass,
// and then read the controls or the clipboard. Both sides meet in Defaults, which describes the
// output of DefaultForm and of a newly opened window. The time steps matter: the captions follow
// the element on a tick, and the video box may need one tick more.
constexpr const char* kTemplatePicture = "https://img.alicdn.com/imgextra/i1/vornel/home-video-poster-sample.jpg";
constexpr const char* kTemplateVideo = "http://cloud.video.taobao.com//play/u/20260101/p/2/e/1/t/1/40000001.swf";
constexpr const char* kFieldPicture = "https://img.alicdn.com/imgextra/i2/vornel/home-video-poster.jpg";
constexpr const char* kFieldVideo = "https://cloud.video.taobao.com//play/u/20260101/p/2/e/1/t/1/40000002.swf";
constexpr const char* kFieldLink = "https://vornel.taobao.com/";

// The module written out: gap box, the two centred boxes, the link, the poster, the player.
struct Expected {
    // In the template this is a word, not a number. Generation puts the height plus the gap here,
    // so 600 with a gap of -20 gives 580.
    std::string outer = "消除缝隙";
    std::string width = "1920", height = "550";
    std::string offset = "-960px";
    // The whole declaration is kept as one value. With no gap it stays as it is, so a zero gap
    // appears in the code as -0px.
    std::string top = "top:-0px";
    std::string link = "https://www.taobao.com/", target = "_blank";
    std::string picture = kTemplatePicture;
    std::string playerTop = "147", playerLeft = "715";
    std::string video = kTemplateVideo;
    std::string playerWidth = "498", playerHeight = "310";
};

// The text must match the template byte for byte, odd spacing and repeated declarations included.
// When the template changes on purpose, this has to change with it.
Text Code(const Expected& e) {
    // The two centred boxes share this string. The poster's own div writes the same sizes with a
    // space after the semicolon, so it can't use it.
    const std::string wh = "width:" + e.width + "px;height:" + e.height + "px;";
    return T("<div class=\"rbvemdox\" style=\"height:" + e.outer +
             "px\" data-title=\"本代码由Vornel自动生成\"><div class=\"footer-more-trigger sn-simple-logo\" style=\"" +
             wh + "top:auto;padding:0px;left:50%;border:none;\"><div class=\"footer-more-trigger sn-simple-logo\" style=\"" +
             wh + "padding:0px;border:none;left:" + e.offset + ";" + e.top + ";\"><a href=\"" + e.link +
             "\" target=\"" + e.target + "\"><div data-title=\"本代码由Vornel自动生成\" style=\"width:" + e.width +
             "px; height:" + e.height + "px; background:url(" + e.picture +
             "); background-color:none;overflow:visible;position: relative;repeat-y center 0 ;background-repeat: "
             "no-repeat;\"><div class=\"footer-more-trigger sn-simple-logo\" style=\"position: "
             "absolute;width:0px;height:0px;padding:0px;border:none;border:0;display:block;top:" + e.playerTop +
             "px;left:" + e.playerLeft +
             "px;background: none; cursor: auto; display: block;overflow:visible;\"><embed allowscriptaccess=\"never\" "
             "src=\"https://g.alicdn.com/vornel/player/loader.swf\" type=\"application/x-shockwave-flash\" "
             "height=\"0px\" width=\"0px\" style=\"display: none;\"><embed allowscriptaccess=\"never\" "
             "flashvars=\"scene=taobao_shop\" height=\"" + e.playerHeight + "\" src=\"" + e.video +
             "\" type=\"application/x-shockwave-flash\" width=\"" + e.playerWidth +
             "\" wmode=\"transparent\"></div></div></a></div></div></div>");
}

// What a new window generates (the element at its design rectangle).
Expected Defaults() {
    Expected e;
    // The outer height is the poster height plus the gap, here 784 + 0. A case that changes the
    // height has to change this as well. The offset, top and target keep the template's values.
    e.outer = "784";
    e.height = "784";
    e.link = kFieldLink;
    e.picture = kFieldPicture;
    e.video = kFieldVideo;
    e.playerTop = "120";
    e.playerLeft = "704";
    e.playerWidth = "200";
    e.playerHeight = "192";
    return e;
}

test::MapForm DefaultForm() {
    // The keys are control names. The last four are the captions that show the element's
    // rectangle, so here they stand in for the ticking window. 编辑框3 is the custom gap and stays
    // empty, because only item 3 of 组合框3 is tested with a value in it.
    test::MapForm f;
    f.fields = {{"编辑框1", "1920"},      {"编辑框2", "784"},      {"编辑框3", ""},         {"编辑框4", kFieldPicture},
                {"编辑框5", kFieldLink},  {"编辑框6", kFieldVideo}, {"宽度", "200"},         {"高度", "192"},
                {"左边", "704"},          {"顶边", "120"}};
    // Item 0 means no autoplay, no gap and a new browser window. The edition box, 组合框2, is left
    // out because the edition picks the template and reaches Generate as a separate argument.
    f.combos = {{"组合框1", 0}, {"组合框3", 0}, {"组合框4", 0}};
    return f;
}

Text Generate(const test::MapForm& f, int edition = 0) {
    return ApplyLiteralMap(HomeVideoTemplate(edition), HomeVideoLiteralMap(), f.Values());
}

TEST(HomeVideoTemplates, AreTheModuleWithItsLiteralsAndTheBasicOneDiffersInTheOffset) {
    EXPECT_EQ(HomeVideoTemplate(0), Code(Expected{}));
    // Editions 0 and 1 share one template; only edition 2 has the other offset.
    EXPECT_EQ(HomeVideoTemplate(1), HomeVideoTemplate(0));
    Expected basic;
    basic.offset = "-1060px";
    EXPECT_EQ(HomeVideoTemplate(2), Code(basic));
    // The map finds its places by these literals, so a stray extra occurrence would be replaced
    // too. 1920 and 550 occur three times: in the two centred boxes and in the poster's div.
    const std::pair<const char*, int> counts[] = {{"1920", 3}, {"550", 3}, {"147", 1},      {"715", 1},
                                                  {"498", 1},  {"310", 1}, {"消除缝隙", 1}, {"top:-0px", 1},
                                                  {"_blank", 1}, {"p/2", 1}};
    for (const auto& [literal, n] : counts) EXPECT_EQ(Count(HomeVideoTemplate(0), literal), n) << literal;
}

TEST(HomeVideoGeneration, OnePassThenGapLinkAndAutoplay) {
    EXPECT_EQ(Generate(DefaultForm()), Code(Defaults()));
    Expected basic = Defaults();
    basic.offset = "-1060px";
    EXPECT_EQ(Generate(DefaultForm(), 2), Code(basic));
    struct Case {
        const char* what;
        std::map<std::string, std::string> fields;
        std::map<std::string, int> combos;
        Expected expected;
    };
    Expected gap = Defaults();
    // Item 1 is the fixed gap of -20: 600 - 20 = 580 for the outer height, while the poster itself
    // stays 600 high.
    gap.height = "600", gap.outer = "580", gap.top = "top:-20px";
    Expected autoplay = Defaults();
    // Autoplay turns p/2 into p/1 inside the typed video address; the rest of the address stays.
    autoplay.video = "https://cloud.video.taobao.com//play/u/20260101/p/1/e/1/t/1/40000002.swf";
    Expected self = Defaults();
    self.target = "_self";
    // One pass: the "550" of the height does not hit the width typed before it.
    Expected chained = Defaults();
    // Replacing one literal after another would find 550 inside the typed 1550 and turn it into
    // 1600. The expected width is still 1550.
    chained.width = "1550", chained.height = "600", chained.outer = "600";
    Expected custom = Defaults();
    // The custom gap is typed as a positive 15 and written as -15px, and the outer height becomes
    // 784 - 15 = 769.
    custom.outer = "769", custom.top = "top:-15px";
    Expected addresses = Defaults();
    // The digits in these two addresses equal the template's player top, left, width and height.
    // They must come through untouched although those literals are being replaced elsewhere in the
    // module.
    addresses.picture = "https://img.example.com/147/715.jpg";
    addresses.video = "https://v.example.com/p/498/310.swf";
    const Case cases[] = {
        {"-20 at 600", {{"编辑框2", "600"}}, {{"组合框3", 1}}, gap},
        {"autoplay", {}, {{"组合框1", 1}}, autoplay},
        {"same window", {}, {{"组合框4", 1}}, self},
        {"1550/600", {{"编辑框1", "1550"}, {"编辑框2", "600"}}, {}, chained},
        {"custom 15", {{"编辑框3", "15"}}, {{"组合框3", 3}}, custom},
        {"addresses keep their digits",
         {{"编辑框4", "https://img.example.com/147/715.jpg"}, {"编辑框6", "https://v.example.com/p/498/310.swf"}},
         {},
         addresses},
    };
    for (const Case& c : cases) {
        // A fresh form for each case keeps one case's overrides out of the next.
        test::MapForm f = DefaultForm();
        for (const auto& [k, v] : c.fields) f.fields[k] = v;
        for (const auto& [k, v] : c.combos) f.combos[k] = v;
        EXPECT_EQ(Generate(f), Code(c.expected)) << c.what;
    }
    // "是" without "p/2" changes nothing; "否" never writes "p/2".
    test::MapForm f = DefaultForm();
    f.fields["编辑框6"] = "https://v.example.com/p/1/a.swf";
    f.combos["组合框1"] = 1;
    EXPECT_EQ(Count(Generate(f), "https://v.example.com/p/1/a.swf"), 1);
    f.combos["组合框1"] = 0;
    EXPECT_EQ(Count(Generate(f), "https://v.example.com/p/1/a.swf"), 1);
}

// 中中 is the middle grip of the top edge, not a centre, and so has the top code 12. The eight codes
// equal the Win32 hit-test values for a window's sizing borders, HTLEFT 10 to HTBOTTOMRIGHT 17.
// Any other name, the empty one included, gives 0.
TEST(PlacementGrips, HitCodesInTheOrderOfTheGrips) {
    const std::pair<const char*, int> cases[] = {{"左上", 13}, {"左中", 10}, {"左下", 16}, {"中中", 12}, {"中下", 15},
                                                 {"右上", 14}, {"右中", 11}, {"右下", 17}, {"透明标签1", 0}, {"", 0}};
    for (const auto& [grip, code] : cases) EXPECT_EQ(GripHitCode(grip), code) << grip;
}

// --- The window ---------------------------------------------------------------------------------

class HomeVideoWindowTest : public test::GeneratorWindowTestBase {
protected:
    HomeVideoWindowTest() {
        RegisterEngineWindows();
        RegisterPlacementPosterWindows();
    }
    static std::array<int, 4> Box(const ui::ControlRef& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static std::array<std::int64_t, 2> Maxima(const ui::WindowRef& w) {
        return {w["横向滚动条1"].Get("Maximum").AsInt(), w["纵向滚动条1"].Get("Maximum").AsInt()};
    }
    using Spot = std::array<int, 2>;
    // Every grip's place, or {-1, -1} for a hidden one, in the order of kGrips.
    static std::array<Spot, 8> Grips(const ui::WindowRef& w) {
        std::array<Spot, 8> spots;
        for (std::size_t i = 0; i < kGrips.size(); ++i) {
            const ui::ControlRef g = w[kGrips[i]];
            // The pair -1, -1 marks a hidden grip. A visible grip would read the same if the
            // element stood at 3, 3, so keep the test boxes away from that place.
            spots[i] = g.Visible() ? Spot{g.Left(), g.Top()} : Spot{-1, -1};
        }
        return spots;
    }
};

TEST_F(HomeVideoWindowTest, OpensWithThePosterAtItsSizeAndTheGripsHidden) {
    ui::WindowRef w = Open(kHomeVideoWindow);
    EXPECT_EQ(w.Self().Text(), T("【Vornel】天猫（淘宝）通用首页视频海报代码生成"));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("784"));
    EXPECT_EQ(Box(w["图片框_里面"]), (std::array<int, 4>{0, 0, 1920, 784}));
    // The maxima are the picture's size less 1102 and 400: 1920 - 1102 = 818 and 784 - 400 = 384.
    // They are not held at zero, which is why an empty picture below gives negative values.
    EXPECT_EQ(Maxima(w), (std::array<std::int64_t, 2>{818, 384}));
    EXPECT_EQ(w["超文本浏览框1"].Text(), T(kFieldVideo));
    EXPECT_EQ(w["组合框2"].CurrentItem(), 0);
    EXPECT_EQ(w["组合框1"].CurrentItem(), 0);
    for (const Spot& s : Grips(w)) EXPECT_EQ(s, (Spot{-1, -1}));
    // The captions hold their words until the first tick, then the element's rectangle; the
    // video box follows one tick later at the latest.
    EXPECT_EQ(w["宽度"].Text(), T("宽度"));
    // This first tick fills the captions; the video box is checked only after the second.
    d.Advance(100);
    EXPECT_EQ(w["宽度"].Text(), T("200"));
    EXPECT_EQ(w["顶边"].Text(), T("120"));
    d.Advance(100);
    EXPECT_EQ(Box(w["超文本浏览框1"]), (std::array<int, 4>{704, 120, 200, 192}));
    // A picture of 1920 x 550 gives the maxima 818 and 150; one that fails "0", "0", -1102, -400.
    w["编辑框4"].SetText(T(kTemplatePicture));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框2"]), T("550"));
    EXPECT_EQ(Maxima(w), (std::array<std::int64_t, 2>{818, 150}));
    ASSERT_TRUE(d.DoubleClick(w["编辑框4"]));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(Maxima(w), (std::array<std::int64_t, 2>{-1102, -400}));
    EXPECT_EQ(Box(w["图片框_里面"]), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(HomeVideoWindowTest, GripsStandAroundTheElementAndShortSidesHideTheirMiddleOnes) {
    ui::WindowRef w = Open(kHomeVideoWindow);
    // A drag without steps is just a press and release. It shows the grips and leaves the element
    // where it is.
    ASSERT_TRUE(d.Drag(w["透明标签1"], {}));
    // The record reads window, control and hit code. Code 2 moves the element; a grip passes its
    // own code instead, as 17 for 右下 further down.
    EXPECT_EQ(d.backend().interactiveMoves().back(), std::string(kHomeVideoWindow) + "/透明标签1/2");
    // "左上", "左中", "左下", "中中", "中下", "右上", "右中", "右下".
    EXPECT_EQ(Grips(w), (std::array<Spot, 8>{Spot{700, 116}, Spot{700, 214}, Spot{700, 312}, Spot{802, 116},
                                              Spot{802, 312}, Spot{904, 116}, Spot{904, 214}, Spot{904, 312}}));
    struct Case {
        std::array<int, 4> box;
        std::array<Spot, 8> grips;
    };
    const Spot h{-1, -1};
    const Case cases[] = {
        // 9 high: no left and right middles; 9 wide: no top and bottom middles.
        {{10, 20, 50, 9}, {Spot{6, 16}, h, Spot{6, 29}, Spot{33, 16}, Spot{33, 29}, Spot{60, 16}, h, Spot{60, 29}}},
        {{10, 20, 9, 50}, {Spot{6, 16}, Spot{6, 43}, Spot{6, 70}, h, h, Spot{19, 16}, Spot{19, 43}, Spot{19, 70}}},
        {{10, 20, 9, 9}, {Spot{6, 16}, h, Spot{6, 29}, h, h, Spot{19, 16}, h, Spot{19, 29}}},
        // Top 100, height 15: middles at 105; left 200, width 15: at 205.
        {{200, 100, 15, 15},
         {Spot{196, 96}, Spot{196, 105}, Spot{196, 115}, Spot{205, 96}, Spot{205, 115}, Spot{215, 96}, Spot{215, 105},
          Spot{215, 115}}},
    };
    for (const Case& c : cases) {
        // Move only places the element. The press after it lays the grips out again, so both steps
        // are needed before reading them.
        w["透明标签1"].Move(c.box[0], c.box[1], c.box[2], c.box[3]);
        ASSERT_TRUE(d.Drag(w["透明标签1"], {}));
        EXPECT_EQ(Grips(w), c.grips) << c.box[0] << "," << c.box[1] << " " << c.box[2] << "x" << c.box[3];
    }
}

TEST_F(HomeVideoWindowTest, ArrowKeysNudgeWhileTheGripsShowAndNothingAfterTheyAreHidden) {
    ui::WindowRef w = Open(kHomeVideoWindow);
    const ui::ControlRef e = w["透明标签1"];
    // Before any press the keys do nothing.
    ASSERT_TRUE(d.PressKey(w.Self(), 37));
    EXPECT_EQ(Box(e), (std::array<int, 4>{704, 120, 200, 192}));
    struct Case {
        std::array<int, 4> from;
        int key, state;
        std::array<int, 4> to;
    };
    // Keys 37 to 40 are left, up, right and down. With state 0 they move the element by one pixel,
    // and the left may go below zero. States 2, 3 and 6 share the bit of value 2 and change the
    // size instead: left and up shrink, right and down grow, and a side stops at 0.
    const Case cases[] = {
        {{704, 120, 200, 192}, 37, 0, {703, 120, 200, 192}}, {{704, 120, 200, 192}, 39, 0, {705, 120, 200, 192}},
        {{704, 120, 200, 192}, 38, 0, {704, 119, 200, 192}}, {{704, 120, 200, 192}, 40, 0, {704, 121, 200, 192}},
        {{704, 120, 200, 192}, 37, 2, {704, 120, 199, 192}}, {{704, 120, 200, 192}, 39, 2, {704, 120, 201, 192}},
        {{704, 120, 200, 192}, 38, 2, {704, 120, 200, 191}}, {{704, 120, 200, 192}, 40, 3, {704, 120, 200, 193}},
        {{0, 120, 200, 192}, 37, 0, {-1, 120, 200, 192}},    {{704, 120, 0, 192}, 37, 2, {704, 120, 0, 192}},
        {{704, 120, 200, 0}, 38, 6, {704, 120, 200, 0}},     {{704, 120, 200, 192}, 65, 0, {704, 120, 200, 192}},
    };
    for (const Case& c : cases) {
        e.Move(c.from[0], c.from[1], c.from[2], c.from[3]);
        ASSERT_TRUE(d.Drag(e, {}));
        // An arrow key is used up (swallowed) while the grips show; another key goes on.
        EXPECT_EQ(d.PressKey(w.Self(), c.key, c.state), c.key == 65) << c.key;
        EXPECT_EQ(Box(e), c.to) << c.key << "/" << c.state;
        // The grips must follow each nudge, also when a side is 0 or the left is negative: a left
        // of -1 puts the grip at -5.
        EXPECT_EQ(w["左上"].Left(), c.to[0] - 4);
    }
    // Keys pressed in a button reach the window too; in an edit box they do not.
    e.Move(704, 120, 200, 192);
    ASSERT_TRUE(d.Drag(e, {}));
    EXPECT_FALSE(d.PressKey(w["按钮5"], 39));
    EXPECT_EQ(e.Left(), 705);
    ASSERT_TRUE(d.PressKey(w["编辑框1"], 39));
    EXPECT_EQ(e.Left(), 705);
    // A press on the poster hides the grips; then the keys do nothing.
    e.Move(704, 120, 200, 192);
    ASSERT_TRUE(d.Drag(e, {}));
    ASSERT_TRUE(d.Click(w["图片框_里面"]));
    for (const char* g : kGrips) EXPECT_FALSE(w[g].Visible()) << g;
    ASSERT_TRUE(d.PressKey(w.Self(), 39));
    EXPECT_EQ(Box(e), (std::array<int, 4>{704, 120, 200, 192}));
}

TEST_F(HomeVideoWindowTest, ADragAndAResizeAreFollowedByTheCaptionsAndTheVideoBoxAndReachTheCode) {
    ui::WindowRef w = Open(kHomeVideoWindow);
    const ui::ControlRef e = w["透明标签1"];
    // Moved by (+30, +10) in two steps with 150 ms between: the captions follow meanwhile.
    ASSERT_TRUE(d.Drag(e, {{10, 5, 150}, {30, 10, 150}}));
    EXPECT_EQ(Box(e), (std::array<int, 4>{734, 130, 200, 192}));
    EXPECT_EQ(w["左上"].Left(), 730);
    d.Advance(100);
    EXPECT_EQ(w["左边"].Text(), T("734"));
    EXPECT_EQ(w["顶边"].Text(), T("130"));
    d.Advance(100);
    EXPECT_EQ(Box(w["超文本浏览框1"]), (std::array<int, 4>{734, 130, 200, 192}));
    // Resized from "右下" by (+20, +8); then from "中中" past the bottom: 1 high at least.
    ASSERT_TRUE(d.Drag(w["右下"], {{20, 8, 50}}));
    EXPECT_EQ(d.backend().interactiveMoves().back(), std::string(kHomeVideoWindow) + "/透明标签1/17");
    EXPECT_EQ(Box(e), (std::array<int, 4>{734, 130, 220, 200}));
    EXPECT_EQ(w["右下"].Left(), 954);
    EXPECT_EQ(w["右下"].Top(), 330);
    ASSERT_TRUE(d.Drag(w["中中"], {{0, 500, 50}}));
    // The top edge would go to 130 + 500 = 630, past the bottom at 330. The bottom edge stays
    // fixed, so the element ends 1 high with its top at 329.
    EXPECT_EQ(Box(e), (std::array<int, 4>{734, 329, 220, 1}));
    // Pulling the top up by 199 gives back top 130 and height 200. The tick after it brings the
    // captions up to date before the code is generated.
    ASSERT_TRUE(d.Drag(w["中中"], {{0, -199, 50}}));
    d.Advance(100);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    Expected moved = Defaults();
    moved.playerLeft = "734", moved.playerTop = "130", moved.playerWidth = "220", moved.playerHeight = "200";
    EXPECT_EQ(d.Clipboard(), Code(moved));
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    // No holder is written.
    EXPECT_FALSE(ui::FindWindow("ProPreviewHolder").IsCreated());
}

TEST_F(HomeVideoWindowTest, ScrollingMovesTheVideoBoxAndTheGripsWithThePictureNotTheElement) {
    ui::WindowRef w = Open(kHomeVideoWindow);
    ASSERT_TRUE(d.Drag(w["透明标签1"], {}));
    d.Advance(200);
    ui::input::Scroll(w["横向滚动条1"], 300);
    EXPECT_EQ(w["图片框_里面"].Left(), -300);
    // The element isn't moved by the scroll, while the poster's children shift on the screen with
    // their parent.
    EXPECT_EQ(w["透明标签1"].Left(), 704);
    // Children of the poster keep their numbers, so they stand 300 further left on the screen.
    EXPECT_EQ(w["超文本浏览框1"].Left(), 704);
    EXPECT_EQ(w["左上"].Left(), 700);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    // The code carries the element's own left, 704. The scroll of 300 isn't added, which would
    // have given 1004.
    EXPECT_EQ(Count(d.Clipboard(), "top:120px;left:704px;"), 1);
}

TEST_F(HomeVideoWindowTest, ClearEmptiesTheFiveFieldsAndLeavesZeroSizes) {
    ui::WindowRef w = Open(kHomeVideoWindow);
    ASSERT_TRUE(d.Choose(w["组合框3"], 1));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    for (const char* f : {"编辑框4", "编辑框5", "编辑框6"}) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_EQ(w["超文本浏览框1"].Text(), Text());
    // Clearing resets the text fields only, so the gap chosen before it stays chosen.
    EXPECT_EQ(w["组合框3"].CurrentItem(), 1);
    // "读取" does nothing; "视频中心" opens the material centre's video page.
    ASSERT_TRUE(d.Click(w["按钮13"]));
    EXPECT_FALSE(d.Window("ImagePicker").IsCreated());
    ASSERT_TRUE(d.Click(w["按钮4"]));
    // Calling back() on an empty list is undefined, so the test has to stop here if no address was
    // opened.
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://sucai.wangpu.taobao.com/#/manage/video");
}

TEST_F(HomeVideoWindowTest, FromTheGalleryToTheClipboard) {
    gallery::RegisterPlaceholderWindows();
    // The constructor has already registered the poster windows. Registering them again after the
    // placeholders makes the real windows the last ones registered.
    RegisterPlacementPosterWindows();
    for (int button : {31, 33, 35, 36, 37, 38}) {
        SCOPED_TRACE(button);
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        // An assertion, not an expectation, because the next line reads through the pointer.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->target, kHomeVideoWindow);
    }
    ui::WindowRef w = gallery::OpenTool(31);
    ASSERT_EQ(w.id(), kHomeVideoWindow);
    Settle();
    // Until the first tick the captions hold words, so it has to pass before the code is
    // generated.
    d.Advance(100);
    // Item 2 of 组合框2 selects the basic edition, whose only difference in the code is the offset of
    // -1060px.
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    Expected basic = Defaults();
    basic.offset = "-1060px";
    EXPECT_EQ(d.Clipboard(), Code(basic));
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

}  // namespace
}  // namespace vornel::placement
