// A seller's round in two windows, from the gallery button to the clipboard: the wave
// carousel from the professional gallery and the spotlight carousel from the Tmall gallery.
// Each opens, measures its opening poster, takes a poster from the image picker and a link
// from the collector's pick file, gets the rest typed, and "生成并复制" puts the code on the
// clipboard; the expected code is the module written out with the form's values.
#include <algorithm>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "support/loopback_server.h"
#include "wave_spotlight_test_support.h"

namespace vornel::wavetest {
namespace {

using test::LoopbackServer;

std::string Record(const std::string& link) {
    return "海报宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

class PosterEndToEndTest : public PosterWindowTest {
protected:
    void SetUp() override {
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight})
            for (StoreEdition e : {StoreEdition::Pro, StoreEdition::Tmall, StoreEdition::Basic})
                EXPECT_EQ(std::count(standIns.begin(), standIns.end(), PosterWindowId(k, e)), 0);
        server.Reply("/sample.bmp", 200, BmpHeader(640, 200), "image/bmp");
        server.Reply("/p1.bmp", 200, BmpHeader(1920, 500), "image/bmp");
        ASSERT_TRUE(server.Start());
        for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight})
            SetPosterOpeningPictureForTests(k, T(server.Url("/sample.bmp")));
    }
    // Opens the window of a gallery button and lets its opening probe end.
    ui::WindowRef FromGallery(int button, const char* id) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        EXPECT_NE(b, nullptr);
        if (b) {
            EXPECT_EQ(b->target, id);
        }
        ui::WindowRef w = gallery::OpenTool(button);
        EXPECT_TRUE(w.IsCreated());
        EXPECT_EQ(w.id(), id);
        Settle();
        EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/sample.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("640"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("200"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(640, 200));
        return w;
    }
    // Poster 1 from the image library, link 1 from the edition's pick file.
    void PickPosterAndLink(const ui::WindowRef& w, const Text& pickFile) {
        ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
        ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=1920|500|" + server.Url("/p1.bmp") + "|海报一\r\n")));
        ASSERT_TRUE(d.Click(w["按钮9"]));
        ui::WindowRef picker = d.Window("ImagePicker");
        ASSERT_TRUE(picker.IsCreated());
        ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 0));
        d.Advance(300);
        EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/p1.bmp")));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
        ASSERT_TRUE(d.Click(w["按钮10"]));
        ASSERT_TRUE(Write(pickFile, T(Record(Link(1)))));
        d.Advance(300);
        EXPECT_EQ(d.Field(w["编辑框9"]), T(Link(1)));
    }
    LoopbackServer server;
};

TEST_F(PosterEndToEndTest, WaveCarouselFromTheProfessionalGallery) {
    ui::WindowRef w = FromGallery(144, "WaveCarouselPro");
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // "3张"
    EXPECT_TRUE(w["编辑框12"].Visible());
    EXPECT_FALSE(w["编辑框14"].Visible());
    PickPosterAndLink(w, ItemPickFile());
    for (int k = 2; k <= 3; ++k) {
        ASSERT_TRUE(d.DoubleClick(w[PosterPictureField(k)]));
        ASSERT_TRUE(d.Type(w[PosterPictureField(k)], Picture(k)));
        ASSERT_TRUE(d.DoubleClick(w[PosterLinkField(k)]));
        ASSERT_TRUE(d.Type(w[PosterLinkField(k)], Link(k)));
    }
    ASSERT_TRUE(d.DoubleClick(w["编辑框7"]));
    ASSERT_TRUE(d.Type(w["编辑框7"], "36"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));  // "-10"
    ASSERT_TRUE(d.Choose(w["组合框4"], 5));  // "6秒"
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));  // "水平轮播"
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));  // "加速度"

    WaveExpected e;
    e.posters = 3;
    e.height = "500";
    e.outer = "490";
    e.top = "top:-10px";
    e.pictures = {server.Url("/p1.bmp"), Picture(2), Picture(3)};
    e.links = {Link(1), Link(2), Link(3)};
    e.leftArrow = FormArrows(PosterCarousel::Wave)[0].ToUtf8();
    e.rightArrow = FormArrows(PosterCarousel::Wave)[1].ToUtf8();
    e.arrowWidth = e.arrowHeight = "36";
    e.interval = "6";
    e.effect = "scrollx";
    e.easing = "backIn";
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), WaveCode(e).ToUtf8());
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
}

TEST_F(PosterEndToEndTest, SpotlightCarouselFromTheTmallGallery) {
    ui::WindowRef w = FromGallery(153, "SpotlightCarouselTmall");
    // The probe replaced the form's "990" by the measured width.
    PickPosterAndLink(w, TmallItemPickFile());
    ASSERT_TRUE(d.Choose(w["组合框5"], 2));  // "4张"
    for (int k = 2; k <= 4; ++k) {
        ASSERT_TRUE(d.DoubleClick(w[PosterPictureField(k)]));
        ASSERT_TRUE(d.Type(w[PosterPictureField(k)], Picture(k)));
        ASSERT_TRUE(d.DoubleClick(w[PosterLinkField(k)]));
        ASSERT_TRUE(d.Type(w[PosterLinkField(k)], Link(k)));
    }
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));  // "本窗口"
    ASSERT_TRUE(d.Choose(w["组合框8"], 2));  // "快"

    SpotExpected e;
    e.edition = StoreEdition::Tmall;
    e.posters = 4;
    e.width = "1920";
    e.height = "500";
    e.outer = "500";
    e.pictures = {server.Url("/p1.bmp"), Picture(2), Picture(3), Picture(4)};
    e.links = {Link(1), Link(2), Link(3), Link(4)};
    e.leftArrow = FormArrows(PosterCarousel::Spotlight)[0].ToUtf8();
    e.rightArrow = FormArrows(PosterCarousel::Spotlight)[1].ToUtf8();
    e.target = "_self";
    e.duration = "0.5";
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), SpotCode(e).ToUtf8());
    EXPECT_EQ(ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

}  // namespace
}  // namespace vornel::wavetest
