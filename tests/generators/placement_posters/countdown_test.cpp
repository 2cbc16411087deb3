// The countdown posters: the templates of each edition, the one-pass map per unit set with
// the font word after it, the full-width wrapper with the gap rule, the end time and the
// spinners, the editor's unit visibility, alignment, font size and colour, and a round from
// the gallery to the clipboard and the edition's holder.
#include "generators/placement_posters/countdown.h"

#include <array>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/notices.h"
#include "engine/preview.h"
#include "generators/placement_posters/fixed_background.h"
#include "generators/placement_posters/placement_editor.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/input.h"
#include "support/generator_test_support.h"

namespace vornel::placement {
namespace {

using test::Count;

constexpr const char* kTemplatePicture = "https://img.alicdn.com/imgextra/i4/vornel/countdown-sample.jpg";
constexpr const char* kFieldPicture = "https://img.alicdn.com/imgextra/i4/vornel/countdown-poster.jpg";

// One unit's numbers as they stand in the code.
struct Unit {
    std::string left, top, width, height;
};
struct Expected {
    bool basic = false;
    std::string font = "字体大小", face = "微软雅黑", colour = "字体颜色", width = "海报宽", height = "海报高";
    std::string picture = kTemplatePicture;
    std::string end = "2016-12-31 00:00:00";
    std::string lineHeight = "51";
    std::vector<Unit> units = {{"66", "240", "48", "51"}, {"126", "211", "39", "46"}, {"701", "863", "27", "33"},
                               {"左边", "520", "15", "67"}};
};

const char* const kUnitClasses[] = {"tian", "shi", "fen", "miao"};

Text Countdown(const Expected& e, int n) {
    std::string first = std::string("<div") + (e.basic ? "   " : " ") +
                        "data-title=\"本代码由Vornel自动生成\"  style=\"font:" + e.font + "px/100% " + e.face +
                        ";color:" + e.colour + ";width:" + e.width + "px;font-size:" + e.font + "px;height:" + e.height +
                        "px;position:relative;background:url(" + e.picture +
                        ") no-repeat;\" class=\"TWidgst17404fomlekr J_TWidget\" data-widget-type=\"Countdown\" "
                        "data-widget-config=\"{ &quot;endTime&quot;:&quot;" + e.end +
                        "&quot;, &quot;interval&quot;:1000,&quot;timeRunCls&quot;:&quot;.ks-countdown-run&quot;,"
                        "&quot;timeUnitCls&quot;:{&quot;d&quot;:&quot;.tian&quot;,&quot;h&quot;:&quot;.shi&quot;,"
                        "&quot;m&quot;:&quot;.fen&quot;,&quot;s&quot;:&quot;.miao&quot;,&quot;i&quot;:&quot;.ii&quot;},"
                        "&quot;minDigit&quot;:2,&quot;timeEndCls&quot;:&quot;.ks-countdown-end&quot;}\">";
    if (!e.basic) first = "<a href=\"https://www.taobao.com/\" target=\"_blank\">" + first + "</a>";
    std::string code = first;
    for (int i = 0; i < n; ++i) {
        const Unit& u = e.units[static_cast<std::size_t>(i)];
        code += "\r\n<div class=\"" + std::string(i == 0 ? "TWidgst17404fomlekr  " : " ") +
                "freeze-layer footer-more-trigger tad_help_link sn-simple-logo footer-more most-footer \" "
                "style=\"position: relative;   position: absolute;width:0px;height:0px; left:" + u.left + "px;top:" +
                u.top + "px;background: none; cursor: auto; display: block;margin:0px;padding:0px;border:0px;"
                "overflow:visible;\">\r\n<div class=\"" + kUnitClasses[i] +
                "\" style=\" background: none; cursor: auto; display: block;color:" + e.colour + ";line-height:" +
                e.lineHeight + "px;text-align:center;width:" + u.width + "px;height:" + u.height +
                "px;margin:0px;padding:0px;border:0px;\"></div></div>";
    }
    return T(code + "\r\n</div>");
}

struct Wrap {
    bool basic = false;
    std::string outer = "消除缝隙", width = "1920", height = "550", top = "top:-0px", code = "源码";
};

Text Wrapper(const Wrap& w) {
    return T("<div style=\"height:" + w.outer + "px\">\r\n     <div data-title=\"本代码由Vornel自动生成\"   "
             "class=\"TWidgst17404fomlekr footer-more-trigger  sn-simple-logo most-footer  qelbin_qpdm\" "
             "style=\"z-index: 1;width:" + w.width + "px;height:" + w.height +
             "px;padding:0;left:50%;top:auto;border:0px solid red;background:none;\">\r\n          "
             "<div class=\"TWidgst17404fomlekr footer-more-trigger  sn-simple-logo most-footer\" style=\"width:" +
             w.width + "px;height:" + w.height + "px;padding:0;" + (w.basic ? "left:-1060px" : "left:-50%") + ";" +
             w.top + ";border:0px solid red;background:none;overflow:hidden;\">\r\n               "
             "<div style=\"width:" + w.width + "px;margin:0 auto;background: url() no-repeat top center fixed;\">") +
           (w.code == "源码" ? T("源码") : T(w.code)) + T("</div>\r\n          </div>\r\n     </div>\r\n</div>");
}

TEST(CountdownTemplates, OneToFourUnitsAndTheWrapperPerEdition) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic}) {
        SCOPED_TRACE(static_cast<int>(edition));
        Expected e;
        e.basic = edition == StoreEdition::Basic;
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(CountdownTemplate(edition, n), Countdown(e, n)) << n;
        Wrap w;
        w.basic = e.basic;
        EXPECT_EQ(CountdownTemplate(edition, 0), Wrapper(w));
        EXPECT_EQ(Count(CountdownTemplate(edition, 1), "\r\n"), 3);
        EXPECT_EQ(Count(CountdownTemplate(edition, 4), "\r\n"), 9);
        EXPECT_EQ(Count(CountdownTemplate(edition, 4), "51"), 5);
    }
    EXPECT_EQ(CountdownTemplate(StoreEdition::Tmall, 3), CountdownTemplate(StoreEdition::Pro, 3));
}

// The captions of the units at the editor's start: 60 x 57 at 24, 85, 146, 208 and top 40.
test::MapForm DefaultForm() {
    test::MapForm f;
    f.fields = {{"编辑框1", "1920"}, {"编辑框2", "550"}, {"编辑框3", ""},        {"编辑框4", kFieldPicture},
                {"编辑框6", "36"},   {"编辑框7", "2017-1-15 00:00:00"},         {"编辑框25", "#000000"}};
    const char* lefts[] = {"24", "85", "146", "208"};
    for (int i = 0; i < 4; ++i) {
        const CountdownUnit& u = kCountdownUnits[static_cast<std::size_t>(i)];
        f.fields[u.width] = "60";
        f.fields[u.height] = "57";
        f.fields[u.left] = lefts[i];
        f.fields[u.top] = "40";
    }
    f.combos = {{"组合框2", 0}, {"组合框4", 0}, {"组合框5", 0}, {"组合框6", 0}};
    return f;
}

Expected Filled(bool basic = false) {
    Expected e;
    e.basic = basic;
    e.font = "36", e.colour = "#000000", e.width = "1920", e.height = "550";
    e.picture = kFieldPicture;
    e.end = "2017-1-15 00:00:00";
    e.lineHeight = "57";
    e.units = {{"24", "40", "60", "57"}, {"85", "40", "60", "57"}, {"146", "40", "60", "57"}, {"208", "40", "60", "57"}};
    return e;
}

Text Generate(const test::MapForm& f, StoreEdition edition = StoreEdition::Pro) {
    const int item = f.combos.at("组合框6");
    return ApplyLiteralMap(CountdownTemplate(edition, item + 1), CountdownLiteralMap(item), f.Values());
}

TEST(CountdownGeneration, OnePassPerUnitSetThenTheFont) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic}) {
        const bool basic = edition == StoreEdition::Basic;
        test::MapForm f = DefaultForm();
        EXPECT_EQ(Generate(f, edition), Countdown(Filled(basic), 1));
        // Four units: the day 15 of the end date and the digits of an address stay as typed.
        f.combos["组合框6"] = 3;
        EXPECT_EQ(Generate(f, edition), Countdown(Filled(basic), 4));
    }
    test::MapForm f = DefaultForm();
    const Text one = Generate(f);
    EXPECT_EQ(Count(one, "left:24px;top:40px;"), 1);
    EXPECT_EQ(Count(one, "width:60px;height:57px;"), 1);
    EXPECT_EQ(Count(one, "line-height:57px;"), 1);
    f.combos["组合框6"] = 3;
    EXPECT_EQ(Count(Generate(f), "line-height:57px;"), 4);
    EXPECT_EQ(Count(Generate(f), "2017-1-15 00:00:00"), 1);
    // "宋体"; a font size of 48 and an address holding "66" and "15".
    f.combos["组合框4"] = 1;
    f.fields["编辑框6"] = "48";
    f.fields["编辑框4"] = "https://img.example.com/66/15.jpg";
    Expected e = Filled();
    e.face = "宋体", e.font = "48", e.picture = "https://img.example.com/66/15.jpg";
    EXPECT_EQ(Generate(f), Countdown(e, 4));
    EXPECT_EQ(Count(Generate(f), "font:48px/100% 宋体;"), 1);
}

TEST(CountdownGeneration, TheWrapperTakesTheCodeTheSizeAndTheGap) {
    const Text code = T("<div>550 1920 消除缝隙 top:-0px</div>");
    struct Case {
        int gap;
        const char* height;
        const char* custom;
        const char* outer;
        const char* top;
    };
    const Case cases[] = {{0, "550", "", "550", "top:-0px"}, {1, "550", "", "530", "top:-20px"},
                          {2, "550", "", "540", "top:-10px"}, {3, "550", "", "550", "top:-px"},
                          {3, "550", "50", "500", "top:-50px"}};
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic}) {
        for (const Case& c : cases) {
            test::MapForm f = DefaultForm();
            f.combos["组合框2"] = c.gap;
            f.fields["编辑框2"] = c.height;
            f.fields["编辑框3"] = c.custom;
            Wrap w;
            w.basic = edition == StoreEdition::Basic;
            w.outer = c.outer, w.height = c.height, w.top = c.top;
            // The code goes in as it is: its literals are not searched again.
            w.code = code.ToUtf8();
            EXPECT_EQ(CountdownWrapped(CountdownTemplate(edition, 0), code, f.Values()), Wrapper(w)) << c.gap << c.custom;
        }
    }
}

TEST(CountdownEditor, EndTimeAndSpinners) {
    EXPECT_EQ(CountdownEndText(T("2017年1月5日"), T("05"), T("30"), T("00")), T("2017-1-5 05:30:00"));
    EXPECT_EQ(CountdownEndText(T("2017年1月15日"), T("9"), T(""), T("00")), T("2017-1-15 9::00"));
    struct Case {
        const char* field;
        int direction;
        bool hour;
        const char* next;
        const char* message;
    };
    const Case cases[] = {
        {"05", 1, true, "06", ""},   {"23", 1, true, "24", ""},
        {"24", 1, true, "24", "时间最大不能大于24小于1"},
        {"00", -1, true, "00", "时间最大不能大于24小于0"},
        {"9", 1, true, "10", ""},    {"abc", 1, true, "01", ""},
        {"59", 1, false, "60", ""},  {"60", 1, false, "60", ""},
        {"00", -1, false, "00", ""}, {"10", -1, false, "09", ""},
    };
    for (const Case& c : cases) {
        Text message;
        EXPECT_EQ(CountdownSpinStep(T(c.field), c.direction, c.hour, &message), T(c.next)) << c.field;
        EXPECT_EQ(message, T(c.message)) << c.field;
    }
}

// --- The window ---------------------------------------------------------------------------------

class CountdownWindowTest : public test::GeneratorWindowTestBase {
protected:
    CountdownWindowTest() {
        SetClockForTests([] { return DateTime{2017, 1, 15, 10, 20, 30}; });
        RegisterEngineWindows();
        RegisterPlacementPosterWindows();
    }
    static std::array<int, 4> Box(const ui::ControlRef& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static std::array<bool, 4> Shown(const ui::WindowRef& w) {
        std::array<bool, 4> shown{};
        for (std::size_t i = 0; i < 4; ++i) shown[i] = w[kCountdownUnits[i].label].Visible();
        return shown;
    }
};

TEST_F(CountdownWindowTest, OpensWithThePosterTheFirstUnitAndItsCaptions) {
    ui::WindowRef w = Open("CountdownPosterPro");
    EXPECT_EQ(w.Self().Text(), T("【Vornel】倒计时海报"));
    EXPECT_EQ(w.Self().Height(), 580);
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("550"));
    EXPECT_EQ(w["横向滚动条1"].Get("Maximum").AsInt(), 818);
    EXPECT_EQ(w["纵向滚动条1"].Get("Maximum").AsInt(), 150);
    EXPECT_EQ(d.Field(w["编辑框7"]), Text());
    EXPECT_EQ(Shown(w), (std::array<bool, 4>{false, false, false, false}));
    d.Advance(100);
    EXPECT_EQ(Shown(w), (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(Box(w["透明标签15"]), (std::array<int, 4>{24, 40, 60, 57}));
    for (const auto& [caption, text] : {std::pair{"宽度", "60"}, {"高度", "57"}, {"左边", "24"}, {"顶边", "40"},
                                        {"左边3", "208"}})
        EXPECT_EQ(w[caption].Text(), T(text)) << caption;
    // Unit sets: all four, then only the first again.
    ASSERT_TRUE(d.Choose(w["组合框6"], 3));
    d.Advance(100);
    EXPECT_EQ(Shown(w), (std::array<bool, 4>{true, true, true, true}));
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    d.Advance(100);
    EXPECT_EQ(Shown(w), (std::array<bool, 4>{true, true, false, false}));
    for (const char* id : {"CountdownPosterBasic", "CountdownPosterTmall"}) {
        ui::WindowRef other = Open(id);
        EXPECT_EQ(other.Self().Height(), std::string(id) == "CountdownPosterBasic" ? 581 : 578);
    }
}

TEST_F(CountdownWindowTest, AlignmentFontSizeColourAndADrag) {
    ui::WindowRef w = Open("CountdownPosterPro");
    ASSERT_TRUE(d.Choose(w["组合框6"], 2));
    d.Advance(100);
    w["透明标签17"].SetTop(90);
    w["透明标签18"].SetTop(95);
    w["透明标签19"].SetTop(99);
    ASSERT_TRUE(d.Drag(w["透明标签18"], {{5, 5, 100}}));
    EXPECT_EQ(Box(w["透明标签18"]), (std::array<int, 4>{151, 100, 60, 57}));
    EXPECT_TRUE(w["左上"].Visible());
    EXPECT_EQ(w["左上"].Left(), 147);
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(w["透明标签17"].Top(), 40);
    EXPECT_EQ(w["透明标签18"].Top(), 40);
    EXPECT_EQ(w["透明标签19"].Top(), 99);
    EXPECT_EQ(w["透明标签18"].Left(), 151);
    for (const char* g : kGrips) EXPECT_FALSE(w[g].Visible()) << g;
    // Keys nudge only while the grips show.
    ASSERT_TRUE(d.PressKey(w.Self(), 39));
    EXPECT_EQ(w["透明标签18"].Left(), 151);
    // Font size 48: 48-point labels of 68 x 68.
    w["编辑框6"].SetText(T("48"));
    for (const CountdownUnit& u : kCountdownUnits) {
        EXPECT_EQ(w[u.label].Get("FontSize").AsInt(), 48) << u.label;
        EXPECT_EQ(w[u.label].Width(), 68);
        EXPECT_EQ(w[u.label].Height(), 68);
    }
    // A size of any length is kept within bounds; none gives 0 and sides of 20.
    w["编辑框6"].SetText(T("99999999999999999999"));
    EXPECT_EQ(w["透明标签15"].Width(), 1000020);
    w["编辑框6"].SetText(T("大"));
    EXPECT_EQ(w["透明标签15"].Width(), 20);
    w["编辑框6"].SetText(T("48"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("#FF0000"));
    for (const CountdownUnit& u : kCountdownUnits) EXPECT_EQ(w[u.label].Get("TextColor").AsInt(), 0x0000FF);
    d.Advance(100);
    EXPECT_EQ(w["左边2"].Text(), T("151"));
    EXPECT_EQ(w["宽度2"].Text(), T("68"));
}

TEST_F(CountdownWindowTest, TheEndTimeIsTakenAtGenerateAndSpinnersAskWhenOutOfBounds) {
    ui::WindowRef w = Open("CountdownPosterPro");
    d.Advance(100);
    // Never touched: today at the time fields.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Count(d.Clipboard(), "&quot;endTime&quot;:&quot;2017-1-15 00:00:00&quot;"), 1);
    ASSERT_TRUE(ui::input::PickDate(w["日期框1"], T("2017年1月5日")));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("2017-1-5 00:00:00"));
    w["高度5"].SetText(T("05"));
    w["高度6"].SetText(T("30"));
    // A time changed after the date is not lost.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Count(d.Clipboard(), "2017-1-5 05:30:00"), 1);
    w["高度5"].SetText(T("24"));
    ASSERT_TRUE(ui::input::PressSpin(w["调节器1"], 1));
    EXPECT_EQ(d.Field(w["高度5"]), T("24"));
    ASSERT_FALSE(d.backend().messageBoxes().empty());
    EXPECT_EQ(d.backend().messageBoxes().back().request.title, T("温馨提示"));
    EXPECT_EQ(d.backend().messageBoxes().back().request.text, T("时间最大不能大于24小于1"));
    // Generate stops no timer and wrote the professional holder.
    EXPECT_EQ(w["时钟3"].Period(), 100);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    // Clear empties the five fields; the sizes come back as "0" from the empty address.
    ASSERT_TRUE(d.Click(w["按钮5"]));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框4"]), Text());
    EXPECT_EQ(w["横向滚动条1"].Get("Maximum").AsInt(), -1102);
}

TEST_F(CountdownWindowTest, FromTheGalleryToTheClipboardAndAPreviewElsewhere) {
    gallery::RegisterPlaceholderWindows();
    RegisterPlacementPosterWindows();
    struct Case {
        int button;
        const char* id;
        const char* holder;
    };
    for (const Case& c : {Case{79, "CountdownPosterPro", "ProPreviewHolder"}, Case{81, "CountdownPosterPro", ""},
                          Case{83, "CountdownPosterBasic", ""}, Case{84, "CountdownPosterBasic", ""},
                          Case{80, "CountdownPosterTmall", ""}, Case{82, "CountdownPosterTmall", ""}}) {
        const gallery::CatalogueButton* b = gallery::FindButton(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        EXPECT_EQ(b->target, c.id) << c.button;
    }
    ui::WindowRef w = gallery::OpenTool(79);
    ASSERT_EQ(w.id(), "CountdownPosterPro");
    Settle();
    d.Advance(100);
    ASSERT_TRUE(d.Choose(w["组合框6"], 3));
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));
    d.Advance(100);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    Expected e = Filled();
    e.end = "2017-1-15 00:00:00";
    Wrap wrap;
    wrap.outer = "530", wrap.top = "top:-20px";
    wrap.code = Countdown(e, 4).ToUtf8();
    EXPECT_EQ(d.Clipboard(), Wrapper(wrap));
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    // A Preview in any professional window (the engine's Preview of the edition) shows it.
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), Wrapper(wrap));
    ShowEditionPreview(StoreEdition::Pro);
    const Text page = Text::FromBytes(d.ReadFile(PreviewFilePath()));
    EXPECT_GT(FindText(page, LocaliseSamplePictures(Wrapper(wrap), GetSpecialFolder(kTempFolder))), 0);
    EXPECT_FALSE(ui::FindWindow("ProPreviewHolder").IsCreated());
}

}  // namespace
}  // namespace vornel::placement
