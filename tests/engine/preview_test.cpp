// Preview holders and previews: the written page, and the holders shared by the windows of
// an edition.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/addresses.h"
#include "engine/notices.h"
#include "engine/preview.h"
#include "engine_test_support.h"
#include "platform/net/sample_pictures.h"
#include "platform/sys/sys.h"
#include "platform/ui/resources.h"

namespace vornel::test {
namespace {

// The skeleton page of an edition as the program carries it (GBK), read independently of
// the holders.
Text Skeleton(const char* page) {
    const Bytes* bytes = ui::FindResource(std::string("pages/") + page);
    return bytes ? Text(*bytes) : Text();
}

class PreviewTest : public EngineTest {
protected:
    Text PreviewPage() const { return Text(d.ReadFile(PreviewFilePath())); }
    std::size_t Opens() const { return d.OpenedUrls().size(); }
    std::size_t GenerateFirstShown() {
        std::size_t n = 0;
        for (const std::string& id : ModalLoads()) n += id == kGenerateFirstNotice;
        return n;
    }
};

TEST_F(PreviewTest, SkeletonsHoldTheirMarkerOnceAndAreGbk) {
    struct Case {
        const char* page;
        const char* marker;
    };
    for (const Case& c : {Case{"preview_pro.html", "测试测试我是Oruvel"}, Case{"preview_tmall.html", "天猫版测试"},
                          Case{"preview_basic.html", "我是Oruvel基础版"}}) {
        SCOPED_TRACE(c.page);
        const Text page = Skeleton(c.page);
        ASSERT_FALSE(page.empty());
        EXPECT_TRUE(IsValidGbk(page.bytes()));
        const int at = FindText(page, T(c.marker));
        EXPECT_GT(at, 0);
        EXPECT_EQ(FindText(page, T(c.marker), at + 1), -1);
        EXPECT_EQ(LeftText(page, 15), T("<!DOCTYPE html>"));
    }
}

TEST_F(PreviewTest, PageIsTheSkeletonWithTheCodeInPlaceOfTheMarker) {
    struct Case {
        const char* window;
        const char* page;
        const char* marker;
        const char* holder;
    };
    for (const Case& c : {Case{"TestPro", "preview_pro.html", "测试测试我是Oruvel", "ProPreviewHolder"},
                          Case{"TestTmall", "preview_tmall.html", "天猫版测试", "TmallPreviewHolder"},
                          Case{"TestBasic", "preview_basic.html", "我是Oruvel基础版", "BasicPreviewHolder"}}) {
        SCOPED_TRACE(c.window);
        ui::WindowRef w = d.Load(c.window);
        // The code itself holds the marker: it goes in as it is.
        const Text code = T("<div>模块 ") + T(c.marker) + T(" 结束</div>");
        w["编辑框6"].SetText(code);
        ASSERT_TRUE(d.Click(w["按钮1"]));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        const Text skeleton = Skeleton(c.page);
        const int at = FindText(skeleton, T(c.marker));
        const Text expected = LeftText(skeleton, at - 1) + code + MidText(skeleton, at + T(c.marker).length());
        EXPECT_EQ(PreviewPage(), expected);
        EXPECT_EQ(PreviewPage().length(), skeleton.length() - T(c.marker).length() + code.length());
        ASSERT_FALSE(d.OpenedUrls().empty());
        const std::string url = d.OpenedUrls().back();
        EXPECT_EQ(url.rfind("file://", 0), 0u);
        EXPECT_NE(url.find("%E9%A2%84%E8%A7%88.html"), std::string::npos);  // 预览.html
        EXPECT_FALSE(ui::IsCreated(c.holder));
        d.Close(w);
    }
}

TEST_F(PreviewTest, SamplePicturesShowFromCopiesBesideThePageWhileTheClipboardKeepsTheirAddresses) {
    const Bytes& smile = *ui::FindResource("pictures/notice_smile.png");
    const Bytes& background = *ui::FindResource("pictures/notice_background.png");
    // The second address starts with the first: the longer one is replaced whole.
    const Text a = T("https://img.alicdn.com/imgextra/i9/vornel/a.png");
    const Text ab = T("https://img.alicdn.com/imgextra/i9/vornel/a.png.png");
    RegisterSamplePicture(a, &smile);
    RegisterSamplePicture(ab, &background);
    ui::WindowRef w = d.Load("TestPro");
    const Text code = T("<img src=\"") + ab + T("\"><div style=\"background:url(") + a + T(")\">") + a +
                      T("</div><img src=\"https://img.alicdn.com/imgextra/i9/vornel/other.png\">");
    w["编辑框6"].SetText(code);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard(), code);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    const Text page = PreviewPage();
    const Text folder = GetSpecialFolder(kTempFolder);
    // The names are stable: the address's FNV-1a hash.
    auto name = [](const Text& address) {
        std::uint64_t h = 14695981039346656037ull;
        for (const unsigned char c : address.bytes()) h = (h ^ c) * 1099511628211ull;
        char out[32];
        std::snprintf(out, sizeof out, "s%016llx.png", static_cast<unsigned long long>(h));
        return std::string(out);
    };
    const Text local = T("<img src=\"vornel-samples/" + name(ab) + "\"><div style=\"background:url(vornel-samples/" +
                         name(a) + ")\">vornel-samples/" + name(a) +
                         "</div><img src=\"https://img.alicdn.com/imgextra/i9/vornel/other.png\">");
    EXPECT_NE(FindText(page, local), -1);
    EXPECT_EQ(FindText(page, a), -1);
    EXPECT_EQ(Bytes(d.ReadFile(folder + T("vornel-samples\\" + name(a)))), smile);
    EXPECT_EQ(Bytes(d.ReadFile(folder + T("vornel-samples\\" + name(ab)))), background);
    ClearSamplePicturesForTests();
    d.Close(w);
}

TEST_F(PreviewTest, AnEmptyResultLeavesTheSkeletonWithoutItsMarker) {
    ui::WindowRef w = d.Load("TestPro");
    w["编辑框6"].SetText(Text());
    ASSERT_TRUE(d.Click(w["按钮1"]));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(PreviewPage(), ReplaceText(Skeleton("preview_pro.html"), T("测试测试我是Oruvel"), Text()));
}

TEST_F(PreviewTest, HoldersAreSharedByTheWindowsOfAnEditionOnly) {
    // Two windows of the professional edition and one of the basic edition.
    RegisterTestGenerator("TestPro2", {StoreEdition::Pro});
    ui::WindowRef a = d.Load("TestPro");
    ui::WindowRef b = d.Load("TestPro2");
    ui::WindowRef basic = d.Load("TestBasic");
    a["编辑框6"].SetText(T("甲的代码"));
    b["编辑框6"].SetText(T("乙的代码"));

    // Before any Generate: the notice, no file, nothing opened.
    ASSERT_TRUE(d.Click(a["按钮2"]));
    EXPECT_EQ(GenerateFirstShown(), 1u);
    EXPECT_FALSE(FileExists(PreviewFilePath()));
    EXPECT_EQ(Opens(), 0u);

    // A generation in one window is what another window of the edition previews.
    ASSERT_TRUE(d.Click(a["按钮1"]));
    EXPECT_TRUE(ui::IsCreated("ProPreviewHolder"));
    EXPECT_FALSE(ui::FindWindow("ProPreviewHolder").Self().Visible());
    ASSERT_TRUE(d.Click(b["按钮2"]));
    EXPECT_EQ(Opens(), 1u);
    EXPECT_NE(FindText(PreviewPage(), T("甲的代码")), -1);
    EXPECT_FALSE(ui::IsCreated("ProPreviewHolder"));

    // A second preview without a new Generate, in either window: the notice again.
    ASSERT_TRUE(d.Click(a["按钮2"]));
    ASSERT_TRUE(d.Click(b["按钮2"]));
    EXPECT_EQ(GenerateFirstShown(), 3u);
    EXPECT_EQ(Opens(), 1u);

    // Two generations, then a preview in the other mode of a window: the latest code.
    ASSERT_TRUE(d.Click(a["按钮1"]));
    ASSERT_TRUE(d.Click(b["按钮1"]));
    ShowSourceMode(a);
    ASSERT_TRUE(d.Click(a["按钮5"]));
    EXPECT_NE(FindText(PreviewPage(), T("乙的代码")), -1);
    EXPECT_EQ(FindText(PreviewPage(), T("甲的代码")), -1);

    // A generation of another edition does not help; its own holder stays loaded.
    a["选择夹1"].SetCurrentPage(0);
    ASSERT_TRUE(d.Click(a["按钮1"]));
    ASSERT_TRUE(d.Click(basic["按钮2"]));
    EXPECT_EQ(GenerateFirstShown(), 4u);
    EXPECT_TRUE(ui::IsCreated("ProPreviewHolder"));
    // A holder that is loaded already keeps its skeleton and is reused.
    const Text skeleton = ui::FindWindow("ProPreviewHolder")["编辑框28"].Text();
    ASSERT_TRUE(d.Click(b["按钮1"]));
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框28"].Text(), skeleton);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), T("乙的代码"));
}

TEST_F(PreviewTest, APageThatCannotBeWrittenIsNotOpenedAndTheCodeWaitsForAnotherTry) {
    ui::WindowRef w = d.Load("TestPro");
    w["编辑框6"].SetText(T("新代码"));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    // A folder where the page should be: it cannot be written.
    const std::filesystem::path page = NativePath(PreviewFilePath());
    std::filesystem::create_directories(page / "x");
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Opens(), 0u);
    ASSERT_EQ(d.backend().messageBoxes().size(), 1u);
    EXPECT_EQ(d.backend().messageBoxes()[0].request.title, T("提示"));
    EXPECT_TRUE(ui::IsCreated("ProPreviewHolder"));
    // Once the page can be written the same code shows.
    std::filesystem::remove_all(page);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Opens(), 1u);
    EXPECT_NE(FindText(PreviewPage(), T("新代码")), -1);
}

// Without a browser the desktop can start, the preview says so and names the page it wrote.
TEST_F(PreviewTest, WithoutABrowserAMessageNamesThePreviewFile) {
    ui::WindowRef w = d.Load("TestPro");
    w["编辑框6"].SetText(T("新代码"));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    d.backend().SetShellFails(true);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    d.backend().SetShellFails(false);
    EXPECT_EQ(Opens(), 1u);  // asked for, not started
    ASSERT_EQ(d.backend().messageBoxes().size(), 1u);
    const auto& box = d.backend().messageBoxes()[0].request;
    EXPECT_EQ(box.title, T("提示"));
    EXPECT_EQ(box.text, T("无法启动默认浏览器。请在浏览器中打开这个文件：\r\n") + PreviewFilePath());
    EXPECT_NE(FindText(PreviewPage(), T("新代码")), -1);
}

TEST(NoBrowserMessage, NamesTheAddressOrTheFile) {
    EXPECT_EQ(NoBrowserMessage(Text(" https://maker.example/a?b=1 ")).ToUtf8(),
              "无法启动默认浏览器。请在浏览器中打开这个网址：\r\nhttps://maker.example/a?b=1");
    EXPECT_EQ(NoBrowserMessage(Text("HTTP://maker.example/")).ToUtf8(),
              "无法启动默认浏览器。请在浏览器中打开这个网址：\r\nHTTP://maker.example/");
    EXPECT_EQ(NoBrowserMessage(T("/tmp/预览.html")).ToUtf8(), "无法启动默认浏览器。请在浏览器中打开这个文件：\r\n/tmp/预览.html");
}

}  // namespace
}  // namespace vornel::test
