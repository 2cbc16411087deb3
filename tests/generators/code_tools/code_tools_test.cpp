// The four code tools driven like a user: the slice replacer's counts (upper-case tags and
// extensions counted and replaced, .gif and .png neither, a blank line counted, a final line
// break not), its separator picture and second run; the sign wrapper and its CSS table with the
// chains of its steps; the outline remover (every area tag once, the notice before the
// clipboard, the confirmation of clearing); the video embed with the ids taken from the address.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "generators/code_tools/code_tools.h"
#include "support/item_module_test_support.h"
#include "platform/ui/input.h"

namespace vornel::itemtest {
namespace {

using namespace code_tools;

class CodeToolsTest : public ItemWindowTest {
protected:
    CodeToolsTest() : ItemWindowTest(RegisterCodeToolWindows) {}
    const std::vector<headless::HeadlessBackend::MessageBoxRecord>& Boxes() { return d.backend().messageBoxes(); }
};

const char* const kSliced =
    "<img src=\"images/shop_01.jpg\" width=\"750\" alt=\"\">\r\n"
    "<IMG SRC=\"images/shop_02.JPG\" width=\"750\" alt=\"\">\r\n"
    "<img src=\"images/shop_03.gif\" alt=\"\"><img src=\"images/shop_04.png\" alt=\"\">";
const char* const kCodes = "<img src=\"https://img.alicdn.com/i1/TB1.jpg\" />\r\n<IMG SRC=\"https://img.alicdn.com/i1/TB2.JPG\" />";

TEST_F(CodeToolsTest, TheSliceReplacerCountsAndReplacesOnlyJpegPicturesAndChecksTheLineCountFirst) {
    struct Case {
        const char* codes;
        const char* lines;  // the line count the tool finds
        bool replaced;
    };
    const Case cases[] = {
        {kCodes, "2", true},
        {"<img src=\"https://img.alicdn.com/i1/TB1.jpg\" />\r\n<img src=\"https://img.alicdn.com/i1/TB2.jpg\" />\r\n", "2", true},
        {"<img src=\"https://img.alicdn.com/i1/TB1.jpg\" />", "1", false},
        {"<img src=\"https://img.alicdn.com/i1/TB1.jpg\" />\r\n\r\n<img src=\"x.jpg\" />", "3", false},
    };
    const std::string expected =
        "<img style=\"display:block;\" src=\"https://img.alicdn.com/i1/TB1.jpg\" width=\"750\" >\r\n"
        "<IMG SRC=\"https://img.alicdn.com/i1/TB2.JPG\" width=\"750\" >\r\n"
        "<img style=\"display:block;\" src=\"images/shop_03.gif\" ><img style=\"display:block;\" src=\"images/shop_04.png\" >";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        ui::WindowRef w = Open(kSliceImageReplacer);
        EXPECT_EQ(w.Self().Text(), T("切片批量换图"));
        d.backend().SetClipboardUtf8("before");
        w["编辑框1"].SetText(T(kSliced));
        w["编辑框2"].SetText(T(c.codes));
        const std::size_t boxes = Boxes().size();
        ASSERT_TRUE(d.Click(w["按钮2"]));
        if (c.replaced) {
            EXPECT_EQ(d.Field(w["编辑框1"]).ToUtf8(), expected);
            EXPECT_EQ(d.Clipboard().ToUtf8(), expected);
            EXPECT_EQ(Boxes().size(), boxes);
        } else {
            EXPECT_EQ(d.Field(w["编辑框1"]).ToUtf8(), kSliced);
            EXPECT_EQ(d.Clipboard().ToUtf8(), "before");
            ASSERT_EQ(Boxes().size(), boxes + 1);
            EXPECT_EQ(Boxes().back().request.text, T("替换的图片数量不一致，请核对在生成"));
            EXPECT_EQ(Boxes().back().request.title, T("信息："));
            EXPECT_EQ(d.Field(w["编辑框3"]), T(c.lines));
            EXPECT_EQ(d.Field(w["编辑框4"]), T("2"));
        }
        d.Close(w);
    }
    EXPECT_EQ(ModalCount(kGeneratedNotice), 2);
}

// Each picture takes the address of its own line, in the order of the pictures: a path that
// begins a later one, a path standing twice and a path inside the addresses change nothing of
// that.
TEST_F(CodeToolsTest, TheSliceReplacerGivesEachPictureTheAddressOfItsOwnLine) {
    struct Case {
        const char* name;
        std::vector<std::string> paths;      // of the pictures, in order
        std::vector<std::string> addresses;  // of the lines, in order ("" for a line without markers)
    };
    std::vector<std::string> twelve, twelveAddresses, within;
    for (int k = 1; k <= 12; ++k) {
        twelve.push_back("images/x_" + std::to_string(k));
        twelveAddresses.push_back("https://img.alicdn.com/i1/TB" + std::to_string(k));
        within.push_back("https://img.alicdn.com/images/s/images/s_" + std::to_string(k));
    }
    std::vector<std::string> reversed(twelve.rbegin(), twelve.rend());
    const Case cases[] = {
        {"x_1 to x_12", twelve, twelveAddresses},
        {"x_12 to x_1", reversed, twelveAddresses},
        {"a path standing twice", {"images/a", "images/b", "images/a"}, {"https://img.alicdn.com/i1/A", "https://img.alicdn.com/i1/B", "https://img.alicdn.com/i1/C"}},
        {"the path inside each address", std::vector<std::string>(12, "images/s"), within},
        {"a line without markers", {"images/x_1", "images/x_10"}, {"", "https://img.alicdn.com/i1/TB10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string sliced, codes, expected;
        for (std::size_t k = 0; k < c.paths.size(); ++k) {
            sliced += "<img src=\"" + c.paths[k] + ".jpg\" width=\"750\" alt=\"\"><br>\r\n";
            if (k > 0) codes += "\r\n";
            codes += c.addresses[k].empty() ? std::string("picture") : "<img src=\"" + c.addresses[k] + ".jpg\" />";
            expected += "<img style=\"display:block;\" src=\"" + c.addresses[k] + ".jpg\" width=\"750\" ><br>\r\n";
        }
        ui::WindowRef w = Open(kSliceImageReplacer);
        w["编辑框1"].SetText(T(sliced));
        w["编辑框2"].SetText(T(codes));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(d.Field(w["编辑框1"]).ToUtf8(), expected);
        EXPECT_EQ(d.Clipboard().ToUtf8(), expected);
        EXPECT_EQ(d.Field(w["编辑框4"]), ValueToText(static_cast<int>(c.paths.size())));
        d.Close(w);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CodeToolsTest, TheSliceReplacersSeparatorSecondRunClearAndConversion) {
    ui::WindowRef w = Open(kSliceImageReplacer);
    // The separator's whole local path becomes its address; another ";.gif" stays converted.
    w["编辑框1"].SetText(T("<img src=\"images/&#x5206;&#x9694;&#x7b26;.gif\">\r\n<img src=\"images/x;.gif\">\r\n"
                           "<img src=\"images/a.jpg\" alt=\"\">"));
    w["编辑框5"].SetText(T("https://img.alicdn.com/i1/sep.gif"));
    ASSERT_TRUE(d.Click(w["选择框1"]));
    w["编辑框2"].SetText(T("<img src=\"https://img.alicdn.com/i1/A.jpg\" />"));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    const Text once = T("<img style=\"display:block;\" src=\"https://img.alicdn.com/i1/sep.gif\">\r\n"
                        "<img style=\"display:block;\" src=\"images/x.分隔符\">\r\n"
                        "<img style=\"display:block;\" src=\"https://img.alicdn.com/i1/A.jpg\" >");
    EXPECT_EQ(d.Clipboard().ToUtf8(), once.ToUtf8());
    // A second run finds no "<img src=" any more: the same text, no comparison.
    ASSERT_TRUE(d.Click(w["选择框1"]));
    w["编辑框2"].SetText(T("a\r\nb\r\nc"));
    d.backend().SetClipboardUtf8("");
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), once.ToUtf8());
    EXPECT_TRUE(Boxes().empty());
    // Clear empties the five boxes and unticks the separator.
    ASSERT_TRUE(d.Click(w["选择框1"]));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    for (const char* f : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5"}) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_FALSE(w["选择框1"].Checked());
    EXPECT_EQ(d.Field(w["编辑框6"]), T("alt=\"\""));
    // Ticking the conversion converts pasted UTF-8 at once; program text stays as it is.
    const std::string utf8 = "<p>店招</p>";
    w["编辑框1"].SetText(Text(utf8));
    ASSERT_TRUE(d.Click(w["选择框2"]));
    EXPECT_EQ(d.Field(w["编辑框1"]), T(utf8));
    ASSERT_TRUE(d.Click(w["选择框2"]));
    w["编辑框1"].SetText(Text(utf8));
    EXPECT_EQ(d.Field(w["编辑框1"]), Text(utf8));  // unticked: nothing
    ASSERT_TRUE(d.Click(w["选择框2"]));
    ASSERT_TRUE(d.Click(w["选择框2"]));
    ASSERT_TRUE(d.Click(w["选择框2"]));
    EXPECT_EQ(d.Field(w["编辑框1"]), T(utf8));
}

TEST_F(CodeToolsTest, TheSignWrapperAndTheNavigationRuleStepByStep) {
    const std::string rule =
        "div.skin-box-bd{position:relative;top:-120px;left:-500px;width:1450px;height:30px;padding-top:120px;"
        "line-height:150px;background:#000000 url() no-repeat;padding-left:500px;}";
    struct Case {
        std::vector<std::pair<const char*, const char*>> typed;
        const char* radio;
        std::vector<std::pair<const char*, const char*>> changes;  // over the defaults' rule
    };
    const Case cases[] = {
        {{}, nullptr, {}},
        // The navigation offset also rewrites the background offset that holds "500".
        {{{"编辑框4", "300"}}, nullptr, {{"left:-500px", "left:-300px"}, {"padding-left:500px", "padding-left:300px"}}},
        {{{"编辑框3", "450"}, {"编辑框4", "300"}}, nullptr, {{"left:-500px", "left:-450px"}, {"padding-left:500px", "padding-left:300px"}}},
        // The navigation height rewrites the "30" inside the inserted sign height 130: 140.
        {{{"编辑框1", "130"}, {"编辑框2", "40"}}, nullptr,
         {{"top:-120px", "top:-140px"}, {"padding-top:120px", "padding-top:140px"}, {"height:30px", "height:40px"}}},
        {{{"编辑框6", "https://img.alicdn.com/i4/head.jpg"}, {"编辑框7", "#123456"}}, "单选框2",
         {{"url()", "url(https://img.alicdn.com/i4/head.jpg)"}, {"#000000", "#123456"}, {"no-repeat", "repeat-x"}}},
        {{}, "单选框3", {{"no-repeat", "repeat-y"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes.empty() ? "defaults" : c.changes.front().second);
        ui::WindowRef w = Open(kBasicSignFullScreen);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】基础店招全屏"));
        for (const auto& [field, text] : c.typed) w[field].SetText(T(text));
        if (c.radio) {
            ASSERT_TRUE(d.Click(w[c.radio]));
        }
        ASSERT_TRUE(d.Click(w["按钮1"]));
        Text expected = T(rule);
        for (const auto& [from, to] : c.changes) expected = ReplaceText(expected, T(from), T(to));
        EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
        d.Close(w);
    }
    ui::WindowRef w = Open(kBasicSignFullScreen);
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), "<div style=\"position:relative;z-index:10;\">\r\n\r\n</div>");
    w["编辑框5"].SetText(T("<img src=\"https://img.alicdn.com/i4/sign.jpg\">"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(),
              "<div style=\"position:relative;z-index:10;\">\r\n<img src=\"https://img.alicdn.com/i4/sign.jpg\">\r\n</div>");
    EXPECT_EQ(ModalCount(kGeneratedNotice), 8);
    ASSERT_TRUE(d.PickColor(w["颜色选择器4"], 0x563412));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("#123456"));
    gallery::RegisterPlaceholderWindows();  // the hotspot tool's stand-in
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_TRUE(ui::FindWindow("HotspotTool").IsCreated());
}

TEST_F(CodeToolsTest, TheOutlineRemoverStylesEveryAreaOnceAndCopiesAfterTheNotice) {
    ui::WindowRef w = Open(kHotspotOutlineRemover);
    EXPECT_EQ(w.Self().Text(), T("【Vornel】去热点边框"));
    // Empty code: only the message.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back().request.text, T("请输入切片内容"));
    EXPECT_EQ(ModalCount(kGeneratedNotice), 0);

    const std::string map = "<map name=\"m1\"><area shape=\"rect\" href=\"a\"><area href=\"b\" shape=\"circle\"></map>";
    const std::string styled = "<map name=\"m1\"><area style=\"outline:none;\" shape=\"rect\" href=\"a\">"
                               "<area style=\"outline:none;\" href=\"b\" shape=\"circle\"></map>";
    w["编辑框1"].SetText(T(map));
    d.backend().SetClipboardUtf8("before");
    std::string atNotice;
    d.WhenModal(kGeneratedNotice, [&](const ui::WindowRef& notice) {
        atNotice = d.Clipboard().ToUtf8();
        notice.Unload(true);
    });
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(atNotice, "before");  // the clipboard changes only once the notice is closed
    EXPECT_EQ(d.Field(w["编辑框1"]).ToUtf8(), styled);
    EXPECT_EQ(d.Clipboard().ToUtf8(), styled);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), styled);  // a second run adds nothing
    // Clearing asks first: No keeps the code, Yes empties it.
    d.AnswerMessageBox(ui::kIdNo);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Boxes().back().request.text, T("是否清空代码？"));
    EXPECT_EQ(Boxes().back().request.title, T("提示"));
    EXPECT_EQ(Boxes().back().request.flags & 0xF, ui::kMbYesNo);
    EXPECT_EQ(d.Field(w["编辑框1"]).ToUtf8(), styled);
    d.AnswerMessageBox(ui::kIdYes);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
    // The conversion of pasted UTF-8.
    w["编辑框1"].SetText(Text(map + "热点"));
    ASSERT_TRUE(d.Click(w["选择框1"]));
    EXPECT_EQ(d.Field(w["编辑框1"]), T(map + "热点"));
}

TEST_F(CodeToolsTest, TheVideoInserterTakesTheIdsFromTheAddressAndTheSizesFromItsFields) {
    const std::string loader = "<embed src=\"https://g.alicdn.com/player/ugc/tb_ugc_bytes_core_player_loader.swf?\" height=\"0px\" "
                               "width=\"0px\" allowscriptaccess=\"never\" type=\"application/x-shockwave-flash\">";
    const auto player = [](const std::string& path, const std::string& h, const std::string& width) {
        return "<embed src=\"http://cloud.video.taobao.com//play/u/" + path + ".swf\" height=\"" + h + "\" width=\"" + width +
               "\" allowscriptaccess=\"never\" type=\"application/x-shockwave-flash\">";
    };
    struct Case {
        const char* address;
        const char* width;
        const char* height;
        bool autoplay;
        std::string code;
    };
    const Case cases[] = {
        {"https://cloud.video.taobao.com/play/u/2206512345/p/1/e/6/t/1/300123456.mp4", "790", "400", true,
         player("2206512345/p/1/e/1/t/1/300123456", "400", "790")},
        {"https://cloud.video.taobao.com/play/u/2206512345/p/1/e/6/t/1/300123456.mp4", "", "", false,
         player("2206512345/p/2/e/1/t/1/300123456", "", "")},
        // Another path form: no video id.
        {"https://cloud.video.taobao.com/play/u/88/p/1/e/6/300.mp4", "750", "600", false, player("88/p/2/e/1/t/1/", "600", "750")},
        // An id holding "750" takes the width, which is written after the ids.
        {"https://cloud.video.taobao.com/play/u/175012/p/1/e/6/t/1/97501.mp4", "800", "450", false,
         player("180012/p/2/e/1/t/1/98001", "450", "800")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ui::WindowRef w = Open(kDetailVideoInserter);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】详情页加视频"));
        w["编辑框1"].SetText(T(c.address));
        w["编辑框2"].SetText(T(c.width));
        w["编辑框3"].SetText(T(c.height));
        if (c.autoplay) {
            ASSERT_TRUE(d.Click(w["选择框1"]));
        }
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(d.Clipboard().ToUtf8(), loader + c.code);
        d.Close(w);
    }
    // The ids follow the address at once; the video space and the tutorial open their pages.
    ui::WindowRef w = Open(kDetailVideoInserter);
    w["编辑框1"].SetText(T("https://cloud.video.taobao.com/play/u/42/p/1/e/6/t/1/7.mp4"));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("42"));
    EXPECT_EQ(d.Field(w["编辑框6"]), T("7"));
    ASSERT_TRUE(ui::input::MouseDown(w["透明标签4"], 1, 1));
    EXPECT_EQ(d.OpenedUrls().back(), "https://v.taobao.com/seller/video/manage.htm#/pc");
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-58-1-1.html");
}

TEST_F(CodeToolsTest, EveryGalleryButtonOfTheFourToolsOpensItsWindow) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    const std::pair<int, const char*> buttons[] = {
        {243, kSliceImageReplacer},    {246, kSliceImageReplacer},    {249, kSliceImageReplacer},
        {252, kBasicSignFullScreen},   {253, kDetailVideoInserter},   {255, kDetailVideoInserter},
        {256, kDetailVideoInserter},   {254, kHotspotOutlineRemover}, {257, kHotspotOutlineRemover},
        {258, kHotspotOutlineRemover}};
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    const std::pair<const char*, std::pair<const char*, const char*>> tutorials[] = {
        {kSliceImageReplacer, {"按钮3", "/thread-55-1-1.html"}},
        {kBasicSignFullScreen, {"按钮2", "/thread-109-1-1.html"}},
        {kHotspotOutlineRemover, {"按钮3", "/thread-59-1-1.html"}},
        {kDetailVideoInserter, {"按钮2", "/thread-58-1-1.html"}}};
    for (const auto& [button, id] : buttons) {
        SCOPED_TRACE(button);
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0);
        ui::WindowRef w = gallery::OpenTool(button);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.id(), id);
        for (const auto& [tool, tutorial] : tutorials) {
            if (std::string(tool) != id) continue;
            ASSERT_TRUE(d.Click(w[tutorial.first]));
            EXPECT_EQ(d.OpenedUrls().back(), std::string("https://forum.example.com") + tutorial.second);
        }
        d.Close(w);
    }
}

}  // namespace
}  // namespace vornel::itemtest
