// A seller's whole round in the professional window: open it, pick a picture from the image
// library and a link from the item pick file, choose the options, generate, paste, preview in
// the shop page, save, clear and load the form back.
#include <string>

#include "full_screen_test_support.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"

namespace vornel::test {
namespace {

Bytes Picture(const char* name) {
    const Bytes* b = ui::FindResource(std::string("pictures/") + name);
    return b ? *b : Bytes();
}

class FullScreenEndToEndTest : public FullScreenTest {
protected:
    void SetUp() override {
        sample = Picture("notice_smile.png");      // 50 x 50
        poster = Picture("notice_background.png");  // 350 x 167
        ASSERT_FALSE(sample.empty());
        ASSERT_FALSE(poster.empty());
        server.Reply("/sample.png", 200, sample, "image/png");
        server.Reply("/poster.png", 200, poster, "image/png");
        ASSERT_TRUE(server.Start());
        SetFullScreenSamples(T(server.Url("/sample.png")), T("https://vornel-sample.taobao.com/"));
    }
    Bytes sample, poster;
    LoopbackServer server;
};

TEST_F(FullScreenEndToEndTest, PickGeneratePreviewSaveClearAndLoad) {
    // --- Open: the samples are in the fields and both probes measure the sample picture.
    ui::WindowRef w = d.Load("FullScreenModulePro");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Text(), T("【Vornel】全屏模块代码生成"));
    EXPECT_EQ(w["时钟1"].Period(), 1000);
    EXPECT_EQ(w["时钟4"].Period(), 1000);
    const std::string sampleUrl = server.Url("/sample.png");
    EXPECT_EQ(d.Field(w["编辑框4"]), T(sampleUrl));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://vornel-sample.taobao.com/"));
    EXPECT_EQ(d.Field(w["编辑框11"]), T("<img src=\"" + sampleUrl + "\" alt=\" 全屏海报.jpg\"/>"));
    EXPECT_EQ(d.Field(w["编辑框12"]), T(sampleUrl));
    Settle();
    for (const char* f : {"编辑框1", "编辑框2", "编辑框8", "编辑框9"}) EXPECT_EQ(d.Field(w[f]), T("50")) << f;
    EXPECT_EQ(w["图片框1"].PictureBytes(), sample);
    EXPECT_EQ(w["图片框2"].PictureBytes(), sample);
    EXPECT_EQ(server.Requests().size(), 2u);  // one download per probe

    // --- Pick a picture: the library written by hand, a double-click on its second row.
    const std::string posterUrl = server.Url("/poster.png");
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=50|50|" + sampleUrl + "|笑脸\r\n2=350|167|" + posterUrl +
                                           "|全屏海报\r\n")));
    ASSERT_TRUE(d.Click(w["按钮13"]));
    ui::WindowRef picker = d.Window("ImagePicker");
    ASSERT_TRUE(picker.IsCreated());
    ASSERT_EQ(picker["超级列表框1"].RowCount(), 2);
    ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 1));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框4"]), T(posterUrl));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("350"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("167"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), poster);

    // --- Pick a link: the collector's record written by hand into its pick file.
    ASSERT_TRUE(d.Click(w["按钮14"]));
    EXPECT_EQ(w["时钟5"].Period(), 0);
    const Text pickFile = T("C:\\选择数据宝贝.txt");
    ASSERT_EQ(ItemPickFile(), pickFile);
    ASSERT_TRUE(Write(pickFile, T("全屏海报宝贝\r\nhttps://item.taobao.com/item.htm?id=6021\r\n"
                                  "https://img.alicdn.com/imgextra/i1/vornel/item.jpg\r\n6021\r\n99.00\r\n15")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://item.taobao.com/item.htm?id=6021"));
    EXPECT_EQ(d.Field(w["编辑框888"]), T("6"));

    // --- Options and Generate.
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));  // 本窗口
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));  // -10
    bool noticeShown = false;
    d.WhenModal(kGeneratedNotice, [&](const ui::WindowRef&) {
        noticeShown = true;
        // Pasteable while the notice is up.
        EXPECT_FALSE(d.Clipboard().empty());
    });
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(w["时钟6"].Period(), 0);  // Generate stops the polling timers
    Module m;
    m.wrapperHeight = "157";
    m.width = "350";
    m.height = "167";
    m.top = "top:-10px";
    m.content = LinkedPicture("https://item.taobao.com/item.htm?id=6021", posterUrl, "_self");
    const std::string expected = ModuleLines(m);
    EXPECT_EQ(d.backend().clipboardUtf8(), expected);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().bytes(), T(expected).bytes());

    // --- Preview: the shop page with the module in place of the marker, opened by the shell.
    const Bytes* skeletonBytes = ui::FindResource("pages/preview_pro.html");
    ASSERT_NE(skeletonBytes, nullptr);
    const Text skeleton(*skeletonBytes);
    const Text marker = T("测试测试我是Oruvel");
    const int at = FindText(skeleton, marker);
    ASSERT_GT(at, 0);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    const Text page(d.ReadFile(PreviewFilePath()));
    EXPECT_EQ(page, LeftText(skeleton, at - 1) + T(expected) + MidText(skeleton, at + marker.length()));
    ASSERT_EQ(d.backend().shellOpens().size(), 1u);
    const std::string opened = d.OpenedUrls().back();
    EXPECT_EQ(opened.rfind("file://", 0), 0u);
    EXPECT_NE(opened.find("%E9%A2%84%E8%A7%88.html"), std::string::npos);  // 预览.html
    EXPECT_FALSE(ui::IsCreated("ProPreviewHolder"));
    // A second preview asks for a Generate first.
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    EXPECT_EQ(d.backend().shellOpens().size(), 1u);

    // --- Save at a known time.
    SetClockForTests([] { return DateTime{2021, 3, 5, 14, 7, 0}; });
    ASSERT_TRUE(d.Click(w["按钮9"]));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    const Text saved = SettingsFolder() + T("\\专业单张全屏软件数据2021年3月5日14时7分.ini");
    EXPECT_EQ(d.ReadFile(saved), T("[软件数据]\r\n1=350\r\n2=167\r\n3=" + posterUrl +
                                   "\r\n4=https://item.taobao.com/item.htm?id=6021\r\n").bytes());

    // --- Clear: the mode's fields empty, the image pick file gone, the combos kept.
    w["编辑框3"].SetText(T("12"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    for (const char* f : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5"}) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(w["组合框2"].CurrentItem(), 2);
    Settle();  // the emptied picture field was measured: nothing
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());

    // --- Load through SettingsReader: the fields come back.
    ASSERT_TRUE(d.Click(w["按钮10"]));
    EXPECT_EQ(w["时钟2"].Period(), 300);
    ui::WindowRef reader = d.Window("SettingsReader");
    ASSERT_TRUE(reader.IsCreated());
    ASSERT_EQ(reader["超级列表框1"].RowCount(), 1);
    EXPECT_EQ(reader["超级列表框1"].Cell(0, 1), T("专业单张全屏软件数据2021年3月5日14时7分"));
    ASSERT_TRUE(d.DoubleClickRow(reader["超级列表框1"], 0));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框15"]), T("71"));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("350"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("167"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T(posterUrl));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://item.taobao.com/item.htm?id=6021"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), poster);  // the loaded address was measured again
    EXPECT_FALSE(FileExists(SettingsCacheFile()));

    // The same form generates the same code again.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.backend().clipboardUtf8(), expected);
}

TEST_F(FullScreenEndToEndTest, TheTmallWindowPicksFromTheTmallFileAndSavesUnderItsWord) {
    ui::WindowRef w = d.Load("FullScreenModuleTmall");
    Settle();
    ASSERT_TRUE(d.Click(w["按钮14"]));
    ASSERT_TRUE(Write(T("C:\\选择数据宝贝.txt"), T("淘宝\r\nhttps://item.taobao.com/1\r\np\r\n1\r\n1\r\n1")));
    ASSERT_TRUE(Write(T("C:\\选择数据天猫宝贝.txt"), T("天猫\r\nhttps://detail.tmall.com/2\r\np\r\n2\r\n2\r\n2")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://detail.tmall.com/2"));

    SetClockForTests([] { return DateTime{2021, 7, 4, 9, 5, 3}; });
    ShowSourceMode(w);
    w["编辑框11"].SetText(T("<p>第一行</p>\r\n<p>第二行</p>"));
    Settle();
    w["编辑框8"].SetText(T("990"));
    w["编辑框9"].SetText(T("300"));
    ASSERT_TRUE(d.Click(w["按钮12"]));
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\天猫源码全屏软件数据2021年7月4日9时5分3秒.ini")),
              T("[软件数据]\r\n1=990\r\n2=300\r\n3=<p>第一行</p>\r\n").bytes());
    ui::WindowRef basic = d.Load("FullScreenModuleBasic");
    Settle();
    SetClockForTests([] { return DateTime{2021, 7, 4, 14, 0, 0}; });
    ASSERT_TRUE(d.Click(basic["按钮9"]));
    EXPECT_TRUE(FileExists(SettingsFolder() + T("\\基础单张全屏软件数据2021年7月4日14时.ini")));
}

}  // namespace
}  // namespace vornel::test
