// A seller's round in two windows, from the gallery button to the clipboard, against goldens
// written out from the templates' element tables with the round's values ("{picture1}" and
// "{code1}" stand for the addresses of this test's own server).
#include <algorithm>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "carousel_test_support.h"
#include "support/loopback_server.h"

namespace vornel::carouseltest {
namespace {

using test::BmpHeader;
using test::LoopbackServer;

// Drives real windows through the user driver and serves the opening pictures from a loopback
// server, so the size probe has something to download without leaving the machine.
class CarouselEndToEndTest : public CarouselWindowTest {
protected:
    void SetUp() override {
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (const auto& windows : {DetailCarouselWindows(), CodeCarouselWindows()})
            for (const CarouselWindowInfo& w : windows)
                EXPECT_EQ(std::count(standIns.begin(), standIns.end(), w.id), 0) << w.id;
        server.Reply("/back1.bmp", 200, BmpHeader(1920, 600), "image/bmp");
        server.Reply("/slide1.bmp", 200, BmpHeader(1920, 600), "image/bmp");
        ASSERT_TRUE(server.Start());
    }
    // Reads the golden file beside this source and puts the run's value in place of its marker.
    // The server's address is known only once it has started, so it cannot be written into the
    // golden itself.
    Text Golden(const char* name, const char* placeholder, const Text& value) const {
        return ReplaceText(test::GoldenNextTo(__FILE__, name), T(placeholder), value);
    }
    LoopbackServer server;
};

TEST_F(CarouselEndToEndTest, DetailCarouselProOfThreeSlides) {
    const Text picture1 = T(server.Url("/back1.bmp"));
    // The sample must be set before the tool opens, because opening fills picture 1 from it and
    // measures that picture. The 1920 and 600 expected below come from the served bitmap header.
    SetSampleForTests(kDetailOpeningSample, picture1);
    ASSERT_EQ(gallery::FindButton(133)->target, "DetailCarouselPro");
    ui::WindowRef w = gallery::OpenTool(133);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "DetailCarouselPro");
    Settle();
    EXPECT_EQ(d.Field(w["编辑框9"]), picture1);
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("600"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 600));

    // The item index is the slide count minus two, so item 1 gives three slides and row 3 becomes
    // visible and can take input.
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // "3张"
    ASSERT_TRUE(w[DetailBackField(3)].Visible());
    // Link 1 from the collector's pick file, slide 3 from the picker and by typing.
    ASSERT_TRUE(d.Click(w[DetailLinkButton(1)]));
    // The record has one value per line, and the link is the second one. The file is written after
    // the click, and 300 ms is the wait before the first read.
    ASSERT_TRUE(Write(ItemPickFile(), "细节宝贝\r\nhttps://item.taobao.com/item.htm?id=6021\r\n"
                                      "https://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[DetailLinkField(1)]), T("https://item.taobao.com/item.htm?id=6021"));
    ASSERT_TRUE(d.Click(w[DetailBackButton(3)]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.alicdn.com/imgextra/i7/vornel/back-3.jpg"));
    d.Advance(300);
    ASSERT_TRUE(d.Type(w[DetailTopField(3)], "https://img.alicdn.com/imgextra/i7/vornel/top-3.jpg"));
    // The link field opens with the shop address in it. The double-click empties it, so the typed
    // address does not join the old text; the third slide's picture field starts empty and needs
    // no such step.
    ASSERT_TRUE(d.DoubleClick(w[DetailLinkField(3)]));
    ASSERT_TRUE(d.Type(w[DetailLinkField(3)], "https://vornel.taobao.com/p3.htm"));
    ASSERT_TRUE(d.Choose(w["组合框3"], 1));  // "方形风格"
    ASSERT_TRUE(d.Choose(w["组合框4"], 5));  // "6秒"

    // Taken before the click, so that the check below counts just the notice of this generation.
    const int notices = ModalCount(kGeneratedNotice);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    const Text expected = Golden("detail_pro_end_to_end.html", "{picture1}", picture1);
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
    EXPECT_EQ(ModalCount(kGeneratedNotice), notices + 1);
    // The pick for background 3 was still polling after its first read. Generating has to stop it,
    // or a later pick could change the field behind the finished code.
    EXPECT_EQ(w[DetailBackTimer(3)].Period(), 0);
}

TEST_F(CarouselEndToEndTest, CustomCodeCarouselTmallOfTwoSlides) {
    // The sample is a whole img tag rather than an address. The window cuts the src out of it into
    // "编辑框14" and measures that picture.
    const Text code1 = T("<img src=\"" + server.Url("/slide1.bmp") + "\" alt=\" 波动1.jpg\"/>");
    SetSampleForTests(kCodeOpeningSample, code1);
    ASSERT_EQ(gallery::FindButton(148)->target, "CustomCodeCarouselTmall");
    ui::WindowRef w = gallery::OpenTool(148);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "CustomCodeCarouselTmall");
    Settle();
    EXPECT_EQ(d.Field(w["编辑框8"]), code1);
    EXPECT_EQ(d.Field(w["编辑框14"]), T(server.Url("/slide1.bmp")));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("600"));

    // This window opens on six slides, so item 0 hides rows 3 to 6; their sample codes must not
    // reach the result.
    ASSERT_TRUE(d.Choose(w["组合框5"], 0));  // "2张"
    EXPECT_FALSE(w[CodeField(3)].Visible());
    ASSERT_TRUE(d.DoubleClick(w[CodeField(2)]));
    ASSERT_TRUE(d.Paste(w[CodeField(2)], "<a href=\"https://vornel.taobao.com/\" target=\"_blank\"><img "
                                         "src=\"https://img.alicdn.com/imgextra/i7/vornel/slide-2.jpg\"/></a>"));
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));  // "本窗口"
    ASSERT_TRUE(d.Choose(w["组合框8"], 2));  // "快"

    ASSERT_TRUE(d.Click(w["按钮1"]));
    // The marker stands for the complete tag of slide 1, so the golden also checks that the
    // seller's code is inserted unchanged.
    const Text expected = Golden("code_tmall_end_to_end.html", "{code1}", code1);
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text(), expected);
}

}  // namespace
}  // namespace vornel::carouseltest
