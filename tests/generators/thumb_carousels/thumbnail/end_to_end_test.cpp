// A seller's round in the professional window, from the gallery button to the clipboard:
// picture 1 from the image picker (measured by its probe), link 1 from the collector's pick
// file, the rest typed, "3张", Generate. The expected code is the hand-written golden of the
// same form, with the address of picture 1 at this test's own server.
#include <algorithm>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "support/loopback_server.h"
#include "thumb_test_support.h"

namespace vornel::thumbtest {
namespace {

class ThumbEndToEndTest : public ThumbWindowTest {
protected:
    void SetUp() override {
        // The stand-ins of every other tool; ours were registered first and stay.
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (const char* id : kWindowIds) EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0) << id;
        server.Reply("/sample.bmp", 200, BmpHeader(640, 200), "image/bmp");
        server.Reply("/p1.bmp", 200, BmpHeader(1920, 500), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetThumbnailOpeningPictureForTests(T(server.Url("/sample.bmp")));
    }
    void Retype(const ui::WindowRef& w, const std::string& field, const std::string& text) {
        ASSERT_TRUE(d.DoubleClick(w[field]));
        ASSERT_TRUE(d.Type(w[field], text));
        EXPECT_EQ(d.Field(w[field]), T(text));
    }
    test::LoopbackServer server;
};

TEST_F(ThumbEndToEndTest, GalleryButtonSevenToTheClipboard) {
    const gallery::CatalogueButton* b = gallery::FindButton(7);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ButtonName(), "图形按钮7");
    EXPECT_EQ(b->target, "ThumbnailCarouselPro");
    ui::WindowRef w = gallery::OpenTool(7);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "ThumbnailCarouselPro");
    Settle();
    EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/sample.bmp")));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("640"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("200"));

    // Picture 1 from the image library: 1920 x 500 once measured.
    const std::string p1 = server.Url("/p1.bmp");
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=1920|500|" + p1 + "|轮播一\r\n")));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ui::WindowRef picker = d.Window("ImagePicker");
    ASSERT_TRUE(picker.IsCreated());
    ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框8"]), T(p1));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 500));

    // Link 1 from the collector's pick file; the rest typed over the samples.
    ASSERT_TRUE(d.Click(w["按钮10"]));
    ASSERT_TRUE(Write(ItemPickFile(), "轮播宝贝\r\n" + Link(1) + "\r\nhttps://img.example.com/i.jpg\r\n6021\r\n99.00\r\n15"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框9"]), T(Link(1)));
    for (int k = 2; k <= 3; ++k) {
        Retype(w, ThumbPictureField(k), Picture(k));
        Retype(w, ThumbLinkField(k), Link(k));
    }
    Retype(w, "编辑框6", kLeftArrow);
    Retype(w, "编辑框7", kRightArrow);
    ASSERT_TRUE(d.Choose(w["组合框7"], 1));  // "3张"
    EXPECT_FALSE(w["编辑框14"].Visible());

    const Text golden = Golden("pro_3.html");
    ASSERT_EQ(Count(golden, Picture(1).c_str()), 2);
    const Text expected = ReplaceText(golden, T(Picture(1)), T(p1));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
    // The second gallery button of the edition brings the same window forward.
    EXPECT_TRUE(gallery::OpenTool(8) == w);
}

}  // namespace
}  // namespace vornel::thumbtest
