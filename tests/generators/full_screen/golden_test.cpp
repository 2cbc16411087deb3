// Generated code, byte for byte, for every edition and mode: widths, heights, the basic
// edition's offset, each gap item, the link target, and literals inside the seller's own
// texts. The expected modules are written out by hand (full_screen_test_support.h).
#include <string>
#include <vector>

#include "full_screen_test_support.h"
#include "support/loopback_server.h"

namespace vornel::test {
namespace {

struct SingleCase {
    const char* name;
    // The form
    std::string width, height, picture, link;
    int linkItem, gapItem;
    std::string custom;
    // The module
    std::string wrapper, widths, heights, basicOffset, top, content;
};

struct SourceCase {
    const char* name;
    std::string width, height, code;
    int gapItem;
    std::string custom;
    std::string wrapper, widths, heights, basicOffset, top, content;
};

class FullScreenGoldenTest : public FullScreenTest {
protected:
    // Picture addresses on a loopback port nothing listens on: their probes fail at once
    // without leaving the machine.
    const std::string pictures = "http://127.0.0.1:" + std::to_string(UnusedPort());

    std::string Expected(const WindowOfEdition& win, const std::string& wrapper, const std::string& widths,
                         const std::string& heights, const std::string& basicOffset, const std::string& top,
                         const std::string& content) const {
        Module m;
        m.wrapperHeight = wrapper;
        m.width = widths;
        m.height = heights;
        m.offset = win.edition == StoreEdition::Basic ? basicOffset : "left:-50%;";
        m.top = top;
        m.content = content;
        return ModuleLines(m);
    }
    // The generated code as it reached the clipboard (UTF-8 there) and the holder (GBK).
    void ExpectDelivered(const WindowOfEdition& win, const std::string& expected) {
        EXPECT_EQ(d.backend().clipboardUtf8(), expected);
        EXPECT_EQ(ui::FindWindow(win.holder)["编辑框1"].Text().bytes(), T(expected).bytes());
    }
};

TEST_F(FullScreenGoldenTest, SinglePictureModeInEveryEdition) {
    const std::string p = pictures;
    const std::string shop = "https://vornel-test.taobao.com/";
    const std::string tricky = "https://vornel-test.taobao.com/?a=消除缝隙&b=top:-0px&c=1920&d=left:-1060";
    const std::vector<SingleCase> cases = {
        {"template sizes", "1920", "550", p + "/poster.jpg", shop, 0, 0, "",
         "550", "1920", "550", "left:-1060px;", "top:-0px", LinkedPicture(shop, p + "/poster.jpg")},
        {"1550 wide: the height step rewrites the 550 inside the width; -20", "1550", "400", p + "/a.jpg", shop, 0, 1, "",
         "380", "1400", "400", "left:-875px;", "top:-20px", LinkedPicture(shop, p + "/a.jpg")},
        {"1000 wide; -10", "1000", "600", p + "/b.jpg", shop, 0, 2, "",
         "590", "1000", "600", "left:-600px;", "top:-10px", LinkedPicture(shop, p + "/b.jpg")},
        {"999 wide; custom 15", "999", "550", p + "/c.jpg", shop, 0, 3, "15",
         "535", "999", "550", "left:-599.5px;", "top:-15px", LinkedPicture(shop, p + "/c.jpg")},
        {"everything empty; custom without a value", "", "", "", "", 0, 3, "",
         "0", "", "", "left:-100px;", "top:-px", LinkedPicture("", "")},
        {"本窗口 also changes _blank inside the addresses", "1920", "550", p + "/x_blank.jpg", shop + "?from=_blank", 1, 0, "",
         "550", "1920", "550", "left:-1060px;", "top:-0px",
         LinkedPicture(shop + "?from=_self", p + "/x_self.jpg", "_self")},
        {"默认 inserts the height as typed", "1920", "550px", p + "/d.jpg", shop, 0, 0, "",
         "550px", "1920", "550px", "left:-1060px;", "top:-0px", LinkedPicture(shop, p + "/d.jpg")},
        {"-20 reads the number from 550px", "1920", "550px", p + "/d.jpg", shop, 0, 1, "",
         "530", "1920", "550px", "left:-1060px;", "top:-20px", LinkedPicture(shop, p + "/d.jpg")},
        {"custom abc", "1920", "600", p + "/e.jpg", shop, 0, 3, "abc",
         "600", "1920", "600", "left:-1060px;", "top:-abcpx", LinkedPicture(shop, p + "/e.jpg")},
        {"custom -5", "1920", "600", p + "/e.jpg", shop, 0, 3, "-5",
         "605", "1920", "600", "left:-1060px;", "top:--5px", LinkedPicture(shop, p + "/e.jpg")},
        {"-20 with an empty height", "1920", "", p + "/f.jpg", shop, 0, 1, "",
         "-20", "1920", "", "left:-1060px;", "top:-20px", LinkedPicture(shop, p + "/f.jpg")},
        // The link goes in after the sizes and the offset, before the gap rule: its 1920 and
        // left:-1060 stay, its 消除缝隙 and top:-0px are rewritten. The picture goes in before
        // the link, so the link's literal inside the picture address becomes the link.
        {"literals inside the typed link and picture", "750", "300", p + "/550/打开方式地址.jpg", tricky, 0, 2, "",
         "290", "750", "300", "left:-475px;", "top:-10px",
         LinkedPicture("https://vornel-test.taobao.com/?a=290&b=top:-10px&c=1920&d=left:-1060",
                       p + "/550/https://vornel-test.taobao.com/?a=290&b=top:-10px&c=1920&d=left:-1060.jpg")},
    };
    for (const WindowOfEdition& win : kWindows) {
        ui::WindowRef w = d.Load(win.id);
        ASSERT_TRUE(w.IsCreated());
        for (const SingleCase& c : cases) {
            SCOPED_TRACE(std::string(win.id) + ": " + c.name);
            // The picture's probe writes the size fields: let it end before they are typed.
            w["编辑框4"].SetText(T(c.picture));
            Settle();
            w["编辑框1"].SetText(T(c.width));
            w["编辑框2"].SetText(T(c.height));
            w["编辑框5"].SetText(T(c.link));
            w["编辑框3"].SetText(T(c.custom));
            w["组合框1"].SetCurrentItem(c.linkItem);
            w["组合框2"].SetCurrentItem(c.gapItem);
            ASSERT_TRUE(d.Click(w["按钮1"]));
            ExpectDelivered(win, Expected(win, c.wrapper, c.widths, c.heights, c.basicOffset, c.top, c.content));
            // Generate writes no field.
            EXPECT_EQ(d.Field(w["编辑框1"]), T(c.width));
            EXPECT_EQ(d.Field(w["编辑框4"]), T(c.picture));
        }
    }
}

TEST_F(FullScreenGoldenTest, SourceCodeModeInEveryEdition) {
    const std::string p = pictures;
    const std::string img = "<img src=\"" + p + "/p.jpg\" alt=\" 海报\"/>";
    const std::vector<SourceCase> cases = {
        {"template sizes", "1920", "550", img, 0, "",
         "550", "1920", "550", "left:-1060px;", "top:-0px", img},
        {"1550 wide; -20", "1550", "400", "<p>模块</p>", 1, "",
         "380", "1400", "400", "left:-875px;", "top:-20px", "<p>模块</p>"},
        // The code goes in after the sizes: its 1920, 550 and left:-1060 stay, and "源码"
        // comes in with it; there is no link step; the gap rule rewrites its top:-0px and
        // 消除缝隙.
        {"literals inside the code; -10", "1000", "600",
         "<div style=\"top:-0px;width:1920px;height:550px\"><a href=\"打开方式地址\" target=\"_blank\">消除缝隙 源码 left:-1060</a></div>",
         2, "", "590", "1000", "600", "left:-600px;", "top:-10px",
         "<div style=\"top:-10px;width:1920px;height:550px\"><a href=\"打开方式地址\" target=\"_blank\">590 源码 left:-1060</a></div>"},
        {"999 wide; custom 35; code of two lines", "999", "550", "<p>一</p>\r\n<p>二</p>", 3, "35",
         "515", "999", "550", "left:-599.5px;", "top:-35px", "<p>一</p>\r\n<p>二</p>"},
        {"everything empty", "", "", "", 0, "",
         "", "", "", "left:-100px;", "top:-0px", ""},
    };
    for (const WindowOfEdition& win : kWindows) {
        ui::WindowRef w = d.Load(win.id);
        ShowSourceMode(w);
        for (const SourceCase& c : cases) {
            SCOPED_TRACE(std::string(win.id) + ": " + c.name);
            w["编辑框11"].SetText(T(c.code));
            Settle();
            w["编辑框8"].SetText(T(c.width));
            w["编辑框9"].SetText(T(c.height));
            w["编辑框10"].SetText(T(c.custom));
            w["组合框3"].SetCurrentItem(c.gapItem);
            ASSERT_TRUE(d.Click(w["按钮6"]));
            ExpectDelivered(win, Expected(win, c.wrapper, c.widths, c.heights, c.basicOffset, c.top, c.content));
        }
    }
}

TEST_F(FullScreenGoldenTest, TheModesAndEditionsGenerateFromTheirOwnFields) {
    // Each mode reads only its own fields and options.
    ui::WindowRef w = d.Load("FullScreenModuleBasic");
    w["编辑框4"].SetText(Text());
    w["编辑框11"].SetText(T("<b>源</b>"));
    Settle();
    w["编辑框1"].SetText(T("800"));
    w["编辑框2"].SetText(T("200"));
    w["编辑框5"].SetText(T("https://vornel-test.taobao.com/"));
    w["组合框1"].SetCurrentItem(1);
    w["组合框2"].SetCurrentItem(1);
    w["编辑框8"].SetText(T("1200"));
    w["编辑框9"].SetText(T("300"));
    w["组合框3"].SetCurrentItem(2);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    const WindowOfEdition& basic = kWindows[1];
    ExpectDelivered(basic, Expected(basic, "180", "800", "200", "left:-500px;", "top:-20px",
                                    LinkedPicture("https://vornel-test.taobao.com/", "", "_self")));
    ShowSourceMode(w);
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ExpectDelivered(basic, Expected(basic, "290", "1200", "300", "left:-700px;", "top:-10px", "<b>源</b>"));
}

}  // namespace
}  // namespace vornel::test
