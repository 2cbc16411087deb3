// The fixed-background poster: its templates, the one-pass map with the gap rule after it,
// the real-size preview from start-up to Clear, the floating picture taken from the content,
// and a round from the gallery to the clipboard and the holder.
#include "generators/placement_posters/fixed_background.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/notices.h"
#include "platform/headless/driver.h"
#include "platform/net/sample_pictures.h"
#include "platform/ui/input.h"
#include "support/generator_test_support.h"
#include "support/text_printer.h"

namespace vornel::placement {
namespace {

using test::Count;

// The module written out: the gap box, the centred pair of boxes, the link, the fixed
// background and the floating span.
struct Expected {
    std::string outer = "消除缝隙";
    std::string width = "1920";
    std::string height = "3400";
    std::string offset = "-960px";
    std::string top = "top:-0px";
    std::string background = FixedBackgroundSample().background.ToUtf8();
    std::string layerWidth = "1100", layerHeight = "2920", left = "492", top2 = "184";
    std::string content = "浮动层内容";
};

Text Code(const Expected& e) {
    const std::string wh = "width:" + e.width + "px;height:" + e.height + "px;";
    return T(
        "<div class=\"vrnl\" style=\"height:" + e.outer +
        "px\" data-title=\"本代码由Vornel自动生成\"><div class=\"footer-more-trigger sn-simple-logo\" style=\"" + wh +
        "top:auto;padding:0px;left:50%;border:none;\"><div class=\"footer-more-trigger sn-simple-logo\" style=\"" + wh +
        "padding:0px;border:none;left:" + e.offset + ";" + e.top +
        ";\"><a href=\"\" target=\"_blank\"><div data-title=\"本代码由Vornel自动生成\" style=\"height:" + e.height +
        "px;width:" + e.width + "px; background-image:url(" + e.background +
        ");background-attachment:fixed;background-repeat: no-repeat;background-position: center;position: "
        "relative;\"><span class=\"footer-more-trigger sn-simple-logo\" style=\"height:" +
        e.layerHeight + "px;width:" + e.layerWidth + "px;left:" + e.left + "px;top:" + e.top2 +
        "px;padding:0px;border:none;border:0;\">" + e.content + "</span></div></a></div></div></div>");
}

// What a new window generates.
Expected Defaults(StoreEdition edition) {
    Expected e;
    e.outer = "2500";
    e.height = "2500";
    e.offset = edition == StoreEdition::Basic ? "-1060px" : "-960px";
    e.layerWidth = "900";
    e.layerHeight = "2390";
    e.left = "510";
    e.top2 = "100";
    e.content = DefaultFloatingContent().ToUtf8();
    return e;
}

TEST(FixedBackgroundTemplates, AreTheModuleWithItsLiteralsAndDifferInTheOffsetOnly) {
    for (StoreEdition edition : {StoreEdition::Pro, StoreEdition::Basic}) {
        Expected e;
        e.offset = edition == StoreEdition::Basic ? "-1060px" : "-960px";
        const Text code = FixedBackgroundTemplate(edition);
        EXPECT_EQ(code, Code(e));
        const std::pair<Text, int> counts[] = {
            {T("1920"), 3},    {T("3400"), 3},       {FixedBackgroundSample().background, 1},
            {T("1100"), 1},    {T("2920"), 1},       {T("492"), 1},
            {T("184"), 1},     {T("浮动层内容"), 1}, {T("消除缝隙"), 1},
            {T("top:-0px"), 1}};
        for (const auto& [literal, n] : counts) EXPECT_EQ(Count(code, literal), n) << literal.ToUtf8();
    }
    // The samples hold no literal of the map.
    const FixedBackgroundSamples& s = FixedBackgroundSample();
    for (const Text& a : {s.background, s.floating})
        for (const char* l : {"1920", "3400", "1100", "2920", "492", "184", "消除缝隙", "top:-0px"})
            EXPECT_EQ(Count(a, l), 0) << l;
}

TEST(FixedBackgroundContent, TheFloatingPictureIsWhatStandsBetweenSrcAndWidth) {
    const std::pair<const char*, const char*> cases[] = {
        {"<img src=\"https://a.example.com/x.png\" width=\"9\">", "https://a.example.com/x.png"},
        {"<IMG SRC=\"https://a.example.com/x.png\" WIDTH=\"9\">", "https://a.example.com/x.png"},
        {"<img src=\"https://a.example.com/x.png\" alt=\"图\" width=\"9\">", "https://a.example.com/x.png\"alt=\"图"},
        {"<img src=\"https://a.example.com/x.png\">", ""},
        {"<p>no picture</p> width", ""},
        {"<img src=\" https://a.example.com/my poster.png \" width=\"9\">", "https://a.example.com/myposter.png"},
        {"<img src=\"https://a.example.com/1.png\" width=\"1\"><img src=\"https://a.example.com/2.png\" width=\"2\">",
         "https://a.example.com/1.png"},
        {"", ""},
    };
    for (const auto& [content, address] : cases) EXPECT_EQ(FloatingPictureAddress(T(content)), T(address)) << content;
    EXPECT_EQ(FloatingPictureAddress(DefaultFloatingContent()), FixedBackgroundSample().floating);
}

test::MapForm DefaultForm() {
    test::MapForm f;
    f.fields = {{"编辑框1", "1920"},
                {"编辑框2", "2500"},
                {"编辑框3", ""},
                {"编辑框4", FixedBackgroundSample().background.ToUtf8()},
                {"编辑框5", DefaultFloatingContent().ToUtf8()},
                {"编辑框6", "900"},
                {"编辑框7", "2390"},
                {"编辑框8", "510"},
                {"编辑框9", "100"}};
    f.combos = {{"组合框2", 0}};
    return f;
}

Text Generate(const test::MapForm& f, StoreEdition edition = StoreEdition::Pro) {
    return ApplyLiteralMap(FixedBackgroundTemplate(edition), FixedBackgroundLiteralMap(), f.Values());
}

TEST(FixedBackgroundGeneration, GapTableAtHeight2500) {
    struct Case {
        int item;
        const char* custom;
        const char* outer;
        const char* top;
    };
    const Case cases[] = {{0, "", "2500", "top:-0px"},
                          {1, "", "2480", "top:-20px"},
                          {2, "", "2490", "top:-10px"},
                          {3, "15", "2485", "top:-15px"},
                          {3, "", "2500", "top:-px"}};
    for (const Case& c : cases) {
        test::MapForm f = DefaultForm();
        f.combos["组合框2"] = c.item;
        f.fields["编辑框3"] = c.custom;
        Expected e = Defaults(StoreEdition::Pro);
        e.outer = c.outer;
        e.top = c.top;
        EXPECT_EQ(Generate(f), Code(e)) << c.item << c.custom;
    }
    // "默认" with an empty height gives an empty height; "-20" gives -20.
    test::MapForm f = DefaultForm();
    f.fields["编辑框2"] = "";
    EXPECT_EQ(Count(Generate(f), "style=\"height:px\""), 1);
    f.combos["组合框2"] = 1;
    EXPECT_EQ(Count(Generate(f), "style=\"height:-20px\""), 1);
}

// One pass: values that hold another literal come out as typed; the gap rule, after it, also
// moves a "top:-0px" in the seller's content.
TEST(FixedBackgroundGeneration, OnePassThenTheGapRuleOverEverything) {
    test::MapForm f = DefaultForm();
    f.fields["编辑框4"] = "https://img.example.com/492/184/1100.jpg";
    f.fields["编辑框7"] = "1492";
    f.fields["编辑框8"] = "510.9";
    f.fields["编辑框5"] = "<div style=\"top:-0px\">1920 3400 492</div>";
    f.combos["组合框2"] = 1;
    Expected e = Defaults(StoreEdition::Pro);
    e.background = "https://img.example.com/492/184/1100.jpg";
    e.layerHeight = "1492";
    e.left = "510.9";
    e.content = "<div style=\"top:-20px\">1920 3400 492</div>";
    e.outer = "2480";
    e.top = "top:-20px";
    EXPECT_EQ(Generate(f), Code(e));
    // Every field empty, "默认": every literal empty, "top:-0px" kept.
    test::MapForm empty;
    empty.combos = {{"组合框2", 0}};
    Expected none{"", "", "", "-960px", "top:-0px", "", "", "", "", "", ""};
    EXPECT_EQ(Generate(empty), Code(none));
}

// --- The window ---------------------------------------------------------------------------------

class FixedBackgroundWindowTest : public test::GeneratorWindowTestBase {
protected:
    FixedBackgroundWindowTest() {
        RegisterEngineWindows();
        RegisterPlacementPosterWindows();
    }
    static std::array<int, 4> Box(const ui::ControlRef& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static std::array<std::int64_t, 2> Maxima(const ui::WindowRef& w) {
        return {w["横向滚动条1"].Get("Maximum").AsInt(), w["纵向滚动条1"].Get("Maximum").AsInt()};
    }
};

TEST_F(FixedBackgroundWindowTest, StartUpShowsThePosterAndTheLayerAtTheirRealSize) {
    ui::WindowRef w = d.Load("FixedBackgroundPosterPro");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Text(), T("【Vornel】全屏固定背景海报"));
    EXPECT_EQ(Maxima(w), (std::array<std::int64_t, 2>{818, 2100}));
    EXPECT_EQ(Box(w["图片框_里面"]), (std::array<int, 4>{0, 0, 1920, 2500}));
    EXPECT_EQ(Box(w["浮动图片"]), (std::array<int, 4>{510, 100, 900, 2390}));
    EXPECT_EQ(Box(w["图片框_外面"]), (std::array<int, 4>{8, 8, 1102, 400}));
    EXPECT_EQ(d.Field(w["编辑框5"]), DefaultFloatingContent());
    EXPECT_EQ(w["时钟1"].Period(), 1000);
    Settle();
    // Both pictures are the program's own, shown at their size; the content was not written,
    // so the numbers stay the start's.
    const FixedBackgroundSamples& s = FixedBackgroundSample();
    ASSERT_NE(FindSamplePicture(s.background), nullptr);
    EXPECT_EQ(w["图片框_里面"].PictureBytes(), *FindSamplePicture(s.background));
    EXPECT_EQ(w["浮动图片"].PictureBytes(), *FindSamplePicture(s.floating));
    EXPECT_EQ(d.Field(w["编辑框6"]), T("900"));
    EXPECT_EQ(d.Field(w["编辑框10"]), Text());  // the content's address box stays empty
    // The custom gap box shows until the first tick, a second after the start.
    EXPECT_TRUE(w["编辑框3"].Visible());
    d.Advance(1000);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1000);
    EXPECT_TRUE(w["编辑框3"].Visible());
}

TEST_F(FixedBackgroundWindowTest, TheNumbersMoveThePreviewAndTheBarsScrollIt) {
    ui::WindowRef w = Open("FixedBackgroundPosterPro");
    w["编辑框8"].SetText(T("510.9"));
    EXPECT_EQ(w["浮动图片"].Left(), 510);
    w["编辑框1"].SetText(T("800"));
    w["编辑框2"].SetText(T("300"));
    EXPECT_EQ(Maxima(w), (std::array<std::int64_t, 2>{-302, -100}));
    w["编辑框1"].SetText(T("1920"));
    w["编辑框2"].SetText(T("2500"));
    ui::input::Scroll(w["横向滚动条1"], 300);
    ui::input::Scroll(w["纵向滚动条1"], 1200);
    EXPECT_EQ(w["图片框_里面"].Left(), -300);
    EXPECT_EQ(w["图片框_里面"].Top(), -1200);
    // The code takes the text as typed.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Count(d.Clipboard(), "left:510.9px;"), 1);
    // Generate stops no timer; "读取" does nothing.
    EXPECT_EQ(w["时钟1"].Period(), 1000);
    const Text before = d.Field(w["编辑框4"]);
    ASSERT_TRUE(d.Click(w["按钮13"]));
    EXPECT_EQ(d.Field(w["编辑框4"]), before);
    EXPECT_FALSE(d.Window("ImagePicker").IsCreated());
}

TEST_F(FixedBackgroundWindowTest, NewContentMeasuresItsPictureAndAPictureThatFailsGivesZero) {
    ui::WindowRef w = Open("FixedBackgroundPosterPro");
    const FixedBackgroundSamples& s = FixedBackgroundSample();
    // The sample background as the layer's picture: measured 1920 x 2500.
    w["编辑框5"].SetText(T("<img src=\"") + s.background + T("\" width=\"1\">"));
    EXPECT_EQ(d.Field(w["编辑框10"]), s.background);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框6"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("2500"));
    EXPECT_EQ(Box(w["浮动图片"]), (std::array<int, 4>{510, 100, 1920, 2500}));
    // An alt before the width makes the address fail: "0" and a 0 x 0 box.
    w["编辑框5"].SetText(T("<IMG SRC=\"") + s.floating + T("\" alt=\"a\" width=\"1\">"));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框6"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("0"));
    EXPECT_EQ(Box(w["浮动图片"]), (std::array<int, 4>{510, 100, 0, 0}));
    EXPECT_TRUE(w["浮动图片"].PictureBytes().empty());
    // Upper case and spaces: the address found, its spaces taken out.
    Text spaced = ReplaceText(s.floating, T("fixed-"), T("fixed- "));
    w["编辑框5"].SetText(T("<IMG SRC=\"") + spaced + T("\" WIDTH=\"1\">"));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框10"]), s.floating);
    EXPECT_EQ(d.Field(w["编辑框6"]), T("900"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("2390"));
    // An address naming a picture file on this machine is no address: nothing is read from it.
    const std::filesystem::path local = std::filesystem::temp_directory_path() / "vornel-fixed-background-local.bmp";
    {
        std::ofstream out(local, std::ios::binary);
        const Bytes bmp = test::BmpHeader(640, 480);
        out.write(bmp.data(), static_cast<std::streamsize>(bmp.size()));
    }
    w["编辑框5"].SetText(T("<img src=\"" + local.string() + "\" width=\"1\">"));
    Settle();
    std::filesystem::remove(local);
    EXPECT_EQ(d.Field(w["编辑框6"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("0"));
}

TEST_F(FixedBackgroundWindowTest, ClearEmptiesEveryFieldAndLeavesThePreviewAtZero) {
    ui::WindowRef w = Open("FixedBackgroundPosterPro");
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    Settle();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n)]), Text()) << n;
    EXPECT_EQ(Maxima(w), (std::array<std::int64_t, 2>{-1102, -400}));
    EXPECT_EQ(Box(w["图片框_里面"]), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Box(w["浮动图片"]), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(w["图片框_里面"].PictureBytes().empty());
    EXPECT_TRUE(w["浮动图片"].PictureBytes().empty());
    EXPECT_EQ(w["组合框2"].CurrentItem(), 2);
    EXPECT_EQ(w["时钟1"].Period(), 1000);
    // Generate with every field empty and "-10".
    ASSERT_TRUE(d.Click(w["按钮1"]));
    Expected none{"-10", "", "", "-960px", "top:-10px", "", "", "", "", "", ""};
    EXPECT_EQ(d.Clipboard(), Code(none));
}

TEST_F(FixedBackgroundWindowTest, FromTheGalleryToTheClipboardAndTheEditionsHolder) {
    gallery::RegisterPlaceholderWindows();
    RegisterPlacementPosterWindows();
    struct Case {
        int button;
        const char* id;
        StoreEdition edition;
        const char* holder;
    };
    for (const Case& c : {Case{277, "FixedBackgroundPosterPro", StoreEdition::Pro, "ProPreviewHolder"},
                          Case{279, "FixedBackgroundPosterPro", StoreEdition::Pro, "ProPreviewHolder"},
                          Case{281, "FixedBackgroundPosterBasic", StoreEdition::Basic, "BasicPreviewHolder"}}) {
        SCOPED_TRACE(c.button);
        const gallery::CatalogueButton* b = gallery::FindButton(c.button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->target, c.id);
        ui::WindowRef w = gallery::OpenTool(c.button);
        ASSERT_EQ(w.id(), c.id);
        Settle();
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(d.Clipboard(), Code(Defaults(c.edition)));
        EXPECT_EQ(ui::FindWindow(c.holder)["编辑框1"].Text(), Code(Defaults(c.edition)));
        // "热点工具" opens the hotspot tool.
        ASSERT_TRUE(d.Click(w["按钮3"]));
        EXPECT_TRUE(d.Window("HotspotTool").IsCreated());
        d.Close(d.Window("HotspotTool"));
        d.Close(w);
    }
    EXPECT_EQ(ModalCount(kGeneratedNotice), 3);
}

}  // namespace
}  // namespace vornel::placement
