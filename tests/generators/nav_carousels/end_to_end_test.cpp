// A seller's round in one window of each family, from the gallery button to the clipboard:
// the window opens from the main window's tool gallery, picture 1 comes from the image
// picker or is pasted and measured, the other pictures and links are typed or picked from
// the collector's pick file, the options are chosen, and "生成并复制" puts the code on the
// clipboard. The expected code is the hand-written golden text of the same form, with the
// address of picture 1 at this test's own server (opening and measuring a picture fetches
// it, and tests fetch only from 127.0.0.1).
#include <algorithm>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "nav_test_support.h"
#include "nav_window_test_support.h"
#include "support/loopback_server.h"

namespace vornel::navtest {
namespace {

using test::LoopbackServer;

constexpr const char* kGoldenPicture1 = "https://img.example.com/p1.jpg";

std::string Picture(int k) { return "https://img.example.com/p" + std::to_string(k) + ".jpg"; }
std::string Link(int k) { return "https://item.example.com/" + std::to_string(k); }
// An ItemRecord of the collector with that item link.
std::string Record(const std::string& link) {
    return "轮播宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

class NavEndToEndTest : public NavWindowTest {
protected:
    void SetUp() override {
        // The stand-ins of every other tool; ours were registered first and stay.
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (const NavWindowInfo& w : NavCarouselWindows())
            EXPECT_EQ(std::count(standIns.begin(), standIns.end(), w.id), 0) << w.id;
        server.Reply("/sample.bmp", 200, BmpHeader(640, 200), "image/bmp");
        server.Reply("/p1.bmp", 200, BmpHeader(1921, 600), "image/bmp");
        server.Reply("/bar1.bmp", 200, BmpHeader(950, 500), "image/bmp");
        server.Reply("/number1.bmp", 200, BmpHeader(1200, 600), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetNavOpeningPictureForTests(T(server.Url("/sample.bmp")));
    }

    // Opens the window of a gallery button and checks the opening probe.
    ui::WindowRef OpenFromGallery(int button, const char* id) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        EXPECT_NE(b, nullptr);
        if (!b) return {};
        EXPECT_EQ(b->target, id);
        ui::WindowRef w = gallery::OpenTool(button);
        EXPECT_TRUE(w.IsCreated());
        EXPECT_EQ(w.id(), id);
        EXPECT_EQ(w.Self().Text(), gallery::FindToolWindow(id)->Title());
        Settle();
        EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/sample.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("640"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("200"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(640, 200));
        return w;
    }

    // The user empties a row field with a double-click and types the text.
    void Retype(const ui::WindowRef& w, const std::string& field, const std::string& text) {
        ASSERT_TRUE(d.DoubleClick(w[field]));
        ASSERT_TRUE(d.Type(w[field], text));
        EXPECT_EQ(d.Field(w[field]), T(text));
    }

    // The user takes a link from the collector: "读取", then a click in its list, which
    // writes the pick file.
    void PickLink(const ui::WindowRef& w, int slide, const Text& pickFile) {
        ASSERT_TRUE(d.Click(w[NavLinkButton(slide)]));
        ASSERT_TRUE(Write(pickFile, T(Record(Link(slide)))));
        d.Advance(300);
        EXPECT_EQ(d.Field(w[NavLinkField(slide)]), T(Link(slide)));
    }

    // The generated code, what the holder keeps, and the notice.
    void GenerateAndCompare(const ui::WindowRef& w, const char* golden, const char* holder) {
        const Text expected = ReplaceText(Golden(golden), T(kGoldenPicture1), d.Field(w["编辑框8"]));
        ASSERT_EQ(Count(Golden(golden), kGoldenPicture1), 1);
        const int notices = ModalCount(kGeneratedNotice);
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(ui::FindWindow(holder)["编辑框1"].Text(), expected);
        EXPECT_EQ(ModalCount(kGeneratedNotice), notices + 1);
        EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
        // Generating again from the same form gives the same code.
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(d.Clipboard(), expected);
    }

    LoopbackServer server;
};

TEST_F(NavEndToEndTest, ProfessionalDotCarouselOfFiveSlides) {
    ui::WindowRef w = OpenFromGallery(13, "DotCarouselPro");  // "专业特效" page, "圆点轮播"
    ASSERT_TRUE(w.IsCreated());

    // Picture 1 from the image library: 1921 x 600 once measured.
    const std::string p1 = server.Url("/p1.bmp");
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=1921|600|" + p1 + "|轮播一\r\n")));
    ASSERT_TRUE(d.Click(w[NavPictureButton(1)]));
    ui::WindowRef picker = d.Window("ImagePicker");
    ASSERT_TRUE(picker.IsCreated());
    ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框8"]), T(p1));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1921"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("600"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1921, 600));

    // Link 1 from the collector, the rest typed.
    PickLink(w, 1, ItemPickFile());
    for (int k = 2; k <= 5; ++k) {
        Retype(w, NavPictureField(k), Picture(k));
        Retype(w, NavLinkField(k), Link(k));
    }

    // Five slides and every option away from its default.
    ASSERT_TRUE(d.Choose(w["组合框7"], 3));  // "5张"
    EXPECT_FALSE(w[NavPictureField(6)].Visible());
    ASSERT_TRUE(d.Choose(w["组合框4"], 8));  // "9秒"
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // "慢"
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));  // "本窗口"
    ASSERT_TRUE(d.Choose(w["组合框3"], 2));  // "淡入淡出"
    ASSERT_TRUE(d.Choose(w["组合框6"], 2));  // "先慢后快+"
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));  // "-20"
    ASSERT_TRUE(d.Choose(w["组合框8"], 0));  // "斜纹"
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x563412));
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0xEFCDAB));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("#123456"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#ABCDEF"));

    GenerateAndCompare(w, "dot_pro_5.html", "ProPreviewHolder");
}

TEST_F(NavEndToEndTest, TmallBarCarouselOfFourSlides) {
    ui::WindowRef w = OpenFromGallery(21, "BarCarouselTmall");  // "天猫特效" page, "长方形轮播"
    ASSERT_TRUE(w.IsCreated());

    // Picture 1 pasted over the sample (Ctrl+A, Ctrl+V): 950 x 500.
    const std::string p1 = server.Url("/bar1.bmp");
    ASSERT_TRUE(d.PressKey(w["编辑框8"], 65, 1));
    ASSERT_TRUE(d.Paste(w["编辑框8"], p1));
    EXPECT_EQ(d.Field(w["编辑框8"]), T(p1));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("950"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));

    // Link 2 from the Tmall collector's file, the rest typed.
    for (int k = 2; k <= 4; ++k) Retype(w, NavPictureField(k), Picture(k));
    PickLink(w, 2, TmallItemPickFile());
    for (int k : {1, 3, 4}) Retype(w, NavLinkField(k), Link(k));

    ASSERT_TRUE(d.Choose(w["组合框7"], 2));  // "4张"
    ASSERT_TRUE(d.Choose(w["组合框3"], 1));  // "垂直轮播"
    ASSERT_TRUE(d.Choose(w["组合框6"], 5));  // "先快后面-"

    GenerateAndCompare(w, "bar_tmall_4.html", "TmallPreviewHolder");
}

TEST_F(NavEndToEndTest, BasicNumberCarouselOfTwoSlides) {
    ui::WindowRef w = OpenFromGallery(29, "NumberCarouselBasic");  // "基础特效" page, "数字轮播"
    ASSERT_TRUE(w.IsCreated());

    // Picture 1 pasted (1200 x 600), picture 2 from the image library.
    const std::string p1 = server.Url("/number1.bmp");
    ASSERT_TRUE(d.PressKey(w["编辑框8"], 65, 1));
    ASSERT_TRUE(d.Paste(w["编辑框8"], p1));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1200"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("600"));
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=1200|600|" + p1 + "|一\r\n2=1200|600|" + Picture(2) +
                                           "|二\r\n")));
    ASSERT_TRUE(d.Click(w[NavPictureButton(2)]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 1));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[NavPictureField(2)]), T(Picture(2)));
    PickLink(w, 1, ItemPickFile());
    Retype(w, NavLinkField(2), Link(2));

    // Two slides, a custom gap of 20 and every option away from its default.
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));  // "2张"
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));  // "自定义"
    d.Advance(1);
    ASSERT_TRUE(d.Type(w["编辑框3"], "20"));
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));
    ASSERT_TRUE(d.Choose(w["组合框3"], 2));
    ASSERT_TRUE(d.Choose(w["组合框4"], 0));
    ASSERT_TRUE(d.Choose(w["组合框5"], 2));
    ASSERT_TRUE(d.Choose(w["组合框6"], 2));
    ASSERT_TRUE(d.Choose(w["组合框8"], 0));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x111111));
    // The navigation colour typed in lower case over the selected field.
    w["编辑框4"].SelectAll();
    ASSERT_TRUE(d.Type(w["编辑框4"], "#eeeeee"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#eeeeee"));

    GenerateAndCompare(w, "number_basic_2.html", "BasicPreviewHolder");
}

}  // namespace
}  // namespace vornel::navtest
