// A seller's round from the gallery button to the clipboard: the titled professional window
// from button 163 and the snowfall basic window from button 174. Poster 1 comes from the image
// picker and is measured, link 1 from the collector's pick file, the rest is typed or chosen,
// and "生成并复制" puts the module on the clipboard and into the edition's holder.
#include <algorithm>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "support/loopback_server.h"
#include "titled_snow_test_support.h"

namespace vornel::tstest {
namespace {

using test::LoopbackServer;

std::string Record(const std::string& link) {
    return "轮播宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

class PosterEndToEndTest : public PosterWindowTest {
protected:
    void SetUp() override {
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (const PosterWindowInfo& w : PosterCarouselWindows())
            EXPECT_EQ(std::count(standIns.begin(), standIns.end(), w.id), 0) << w.id;
        server.Reply("/sample.bmp", 200, BmpHeader(640, 200), "image/bmp");
        server.Reply("/p1.bmp", 200, BmpHeader(1920, 500), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetPosterOpeningPictureForTests(PosterCarousel::Titled, T(server.Url("/sample.bmp")));
        SetPosterOpeningPictureForTests(PosterCarousel::Snow, T(server.Url("/sample.bmp")));
    }
    // Opens the window of a gallery button and checks the probe of its opening picture.
    ui::WindowRef OpenFromGallery(int button, const char* id, const std::string& addressField) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        EXPECT_NE(b, nullptr);
        if (b) {
            EXPECT_EQ(b->target, id);
        }
        ui::WindowRef w = gallery::OpenTool(button);
        EXPECT_TRUE(w.IsCreated());
        EXPECT_EQ(w.id(), id);
        Settle();
        EXPECT_EQ(d.Field(w[addressField]), T(server.Url("/sample.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("640"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("200"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(640, 200));
        return w;
    }
    // Poster 1 from the image library (1920 x 500 once measured), link 1 from the pick file.
    void PickPosterAndLink(const ui::WindowRef& w, PosterCarousel family, const Text& itemFile) {
        const std::string p1 = server.Url("/p1.bmp");
        ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
        ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=1920|500|" + p1 + "|海报一\r\n")));
        ASSERT_TRUE(d.Click(w[PosterAddressButton(1)]));
        ui::WindowRef picker = d.Window("ImagePicker");
        ASSERT_TRUE(picker.IsCreated());
        ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 0));
        d.Advance(300);
        EXPECT_EQ(d.Field(w[PosterAddressField(family, 1)]), T(p1));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
        ASSERT_TRUE(d.Click(w[PosterLinkButton(1)]));
        ASSERT_TRUE(Write(itemFile, T(Record(Link(1)))));
        d.Advance(300);
        EXPECT_EQ(d.Field(w[PosterLinkField(family, 1)]), T(Link(1)));
    }
    LoopbackServer server;
};

TEST_F(PosterEndToEndTest, TitledProfessionalFromButton163) {
    ui::WindowRef w = OpenFromGallery(163, "TitledCarouselPro", "编辑框11");
    PickPosterAndLink(w, PosterCarousel::Titled, ItemPickFile());
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // "3张"
    for (int k = 2; k <= 3; ++k) {
        ASSERT_TRUE(d.DoubleClick(w[PosterAddressField(PosterCarousel::Titled, k)]));
        ASSERT_TRUE(d.Type(w[PosterAddressField(PosterCarousel::Titled, k)], Poster(k)));
        ASSERT_TRUE(d.DoubleClick(w[PosterLinkField(PosterCarousel::Titled, k)]));
        ASSERT_TRUE(d.Type(w[PosterLinkField(PosterCarousel::Titled, k)], Link(k)));
    }
    ASSERT_TRUE(d.DoubleClick(w[PosterTitleField(3)]));
    ASSERT_TRUE(d.Type(w[PosterTitleField(3)], "新品"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));  // "-20"
    ASSERT_TRUE(d.Choose(w["组合框8"], 1));  // "慢"

    TitledExpected e;
    e.n = 3;
    e.height = "500";
    e.outer = "480";
    e.top = "top:-20px";
    e.posters = {server.Url("/p1.bmp"), Poster(2), Poster(3), "", "", ""};
    e.links = {Link(1), Link(2), Link(3), "", "", ""};
    e.titles[2] = "新品";
    e.duration = "0.9";
    const Text expected = TitledCode(e);
    const int notices = ModalCount(kGeneratedNotice);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(U(d.Clipboard()), U(expected));
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
    EXPECT_EQ(ModalCount(kGeneratedNotice), notices + 1);
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
}

TEST_F(PosterEndToEndTest, SnowfallBasicFromButton174) {
    ui::WindowRef w = OpenFromGallery(174, "SnowCarouselBasic", "编辑框8");
    PickPosterAndLink(w, PosterCarousel::Snow, ItemPickFile());
    ASSERT_TRUE(d.Choose(w["组合框5"], 0));  // "2张"
    ASSERT_TRUE(d.DoubleClick(w["编辑框10"]));
    ASSERT_TRUE(d.Type(w["编辑框10"], Poster(2)));
    ASSERT_TRUE(d.DoubleClick(w["编辑框7"]));
    ASSERT_TRUE(d.Type(w["编辑框7"], "900"));
    ASSERT_TRUE(d.Choose(w["组合框3"], 7));  // "萤火虫"
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));  // "本窗口"

    SnowExpected e;
    e.n = 2;
    e.basic = true;
    e.height = "500";
    e.outer = "500";
    e.offset = "475";
    e.thumbTop = "450";
    e.posters = {server.Url("/p1.bmp"), Poster(2), "", "", "", ""};
    e.links = {Link(1), U(SampleShopAddress()), "", "", "", ""};
    e.target = "_self";
    e.movie = "https://img.alicdn.com/tfscom/T1elFJFBlEXXXtxVjX.swf";
    const Text expected = SnowCode(e);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(U(d.Clipboard()), U(expected));
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text(), expected);
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
}

}  // namespace
}  // namespace vornel::tstest
