// A seller's round in the professional window, from the gallery button to the clipboard:
// the window opens from the main window's tool gallery, "3张" is chosen, picture 1 comes from
// the image picker and is measured, link 1 from the collector's pick file, the rest is typed,
// and "生成并复制" puts the code on the clipboard. The expected code is the module written out
// with the form's values (blinds_test_support.h), the same that gives the hand-written
// 2-picture golden.
#include <algorithm>
#include <string>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "blinds_test_support.h"
#include "support/loopback_server.h"

namespace vornel::blindstest {
namespace {

using test::LoopbackServer;

std::string Record(const std::string& link) {
    return "百叶窗宝贝\r\n" + link + "\r\nhttps://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15";
}

class BlindsEndToEndTest : public BlindsWindowTest {
protected:
    void SetUp() override {
        const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
        for (const BlindsWindowInfo& w : BlindsCarouselWindows())
            EXPECT_EQ(std::count(standIns.begin(), standIns.end(), w.id), 0) << w.id;
        server.Reply("/sample.bmp", 200, BmpHeader(640, 200), "image/bmp");
        server.Reply("/p1.bmp", 200, BmpHeader(1920, 660), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetBlindsOpeningPictureForTests(T(server.Url("/sample.bmp")));
    }
    LoopbackServer server;
};

TEST_F(BlindsEndToEndTest, ProfessionalCarouselOfThreePictures) {
    // The gallery buttons of the three editions open the three windows.
    const std::pair<int, const char*> buttons[] = {{49, "BlindsCarouselPro"},   {50, "BlindsCarouselPro"},
                                                   {51, "BlindsCarouselTmall"}, {52, "BlindsCarouselTmall"},
                                                   {53, "BlindsCarouselBasic"}, {54, "BlindsCarouselBasic"}};
    for (const auto& [button, id] : buttons) {
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->target, id) << button;
    }
    ui::WindowRef w = gallery::OpenTool(49);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "BlindsCarouselPro");
    EXPECT_EQ(w.Self().Text(), T("【Vornel】百叶窗轮播"));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/sample.bmp")));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("640"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("200"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(640, 200));

    ASSERT_TRUE(d.Choose(w["组合框7"], 1));  // "3张"
    EXPECT_FALSE(w[BlindsPictureField(4)].Visible());

    // Picture 1 from the image library: 1920 x 660 once measured.
    const std::string p1 = server.Url("/p1.bmp");
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=1920|660|" + p1 + "|百叶窗一\r\n")));
    ASSERT_TRUE(d.Click(w[BlindsPictureButton(1)]));
    ui::WindowRef picker = d.Window("ImagePicker");
    ASSERT_TRUE(picker.IsCreated());
    ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框8"]), T(p1));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("660"));

    // Link 1 from the collector's pick file, the rest typed over the samples.
    ASSERT_TRUE(d.Click(w[BlindsLinkButton(1)]));
    ASSERT_TRUE(Write(ItemPickFile(), T(Record(Link(1)))));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框9"]), T(Link(1)));
    for (int k = 2; k <= 3; ++k) {
        ASSERT_TRUE(d.DoubleClick(w[BlindsPictureField(k)]));
        ASSERT_TRUE(d.Type(w[BlindsPictureField(k)], Picture(k)));
        ASSERT_TRUE(d.DoubleClick(w[BlindsLinkField(k)]));
        ASSERT_TRUE(d.Type(w[BlindsLinkField(k)], Link(k)));
    }
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));  // "-20"
    ASSERT_TRUE(d.Choose(w["组合框4"], 5));  // "6秒"
    ASSERT_TRUE(d.Choose(w["组合框6"], 7));  // "先切换在抖动+"

    Expected e;
    e.pictures = 3;
    e.pictureTexts[0] = p1;
    e.outerHeight = "640";
    e.top = "-20";
    e.interval = 6;
    e.easing = "bounceOut";
    const Text expected = ExpectedCode(e);
    const int notices = ModalCount(kGeneratedNotice);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
    EXPECT_EQ(ModalCount(kGeneratedNotice), notices + 1);
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
}

}  // namespace
}  // namespace vornel::blindstest
