// The four code tools on the window runtime. Every replacement but the slice replacer's
// picture addresses is over the whole current text, case-sensitive, so later steps also
// rewrite what earlier ones put in: in the sign wrapper's CSS a navigation height of 40 turns
// the "30" inside an inserted sign height of 130 into 140, and a navigation offset rewrites a
// background offset that holds "500"; in the video code the width step rewrites a "750"
// inside the ids.
#include "generators/code_tools/code_tools.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/addresses.h"
#include "engine/code_edits.h"
#include "engine/code_replace.h"
#include "engine/family.h"
#include "engine/notices.h"
#include "platform/regex/regex.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {
namespace code_tools {
namespace {

constexpr const char* kSiteSetting = "MakerSiteAddress";
constexpr const char* kHotspotTool = "HotspotTool";

void ShowGeneratedNotice() { ui::LoadWindow(kGeneratedNotice, true); }

// --- SliceImageReplacer -------------------------------------------------------------------
// "编辑框1" the sliced HTML (and the result), "编辑框2" the picture-space codes, "选择框1" with
// "编辑框5" the separator picture, "选择框2" the conversion; hidden: the two counts "编辑框3"
// and "编辑框4", the attribute removed "编辑框6" and the picture opening "编辑框7".
class SliceImageReplacerWindow : public ui::WindowHandler {
public:
    void Bind() override {
        On("按钮2", ui::Ev::Clicked, [this] { Generate(); });
        On("按钮1", ui::Ev::Clicked, [this] {
            for (const char* f : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5"}) SetField(f, Text());
            Ctl("选择框1").SetChecked(false);
        });
        On("按钮3", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), kSiteSetting, T("/thread-55-1-1.html")); });
        On("选择框2", ui::Ev::Clicked, [this] { ConvertFieldWhenTicked(Ctl("选择框2"), Ctl("编辑框1")); });
    }

private:
    // The one matcher of this tool, for the whole run.
    static RegexMatcher& Matcher() {
        static RegexMatcher matcher;
        return matcher;
    }

    void Replace(const Text& old, const Text& replacement) { SetField("编辑框1", ReplaceInCode(Field("编辑框1"), old, replacement)); }

    void Generate() {
        if (Ctl("选择框1").Checked()) {
            Replace(T(";.gif"), T(".分隔符"));
            Replace(T("images/&#x5206;&#x9694;&#x7b26.分隔符"), Field("编辑框5"));
        }
        const std::vector<Text> lines = SplitText(Field("编辑框2"), T("\r\n"));
        const Text sliced = Field("编辑框1");
        RegexMatcher& m = Matcher();
        m.Execute(T("<img src=\"(.*?).jpg\""), sliced);  // a failure leaves no match
        const int matches = m.MatchCount();
        if (matches > 0) {
            SetField("编辑框3", ValueToText(static_cast<int>(lines.size())));
            SetField("编辑框4", ValueToText(matches));
            if (Field("编辑框3") != Field("编辑框4")) {
                ui::ShowMessageBox(window(), T("替换的图片数量不一致，请核对在生成"));
                return;
            }
            SetField("编辑框1", WithAddresses(sliced, m, lines));
            // The attribute removal and the block opening run once per picture.
            for (int i = 1; i <= matches; ++i) {
                Replace(Field("编辑框6"), Text());
                Replace(T("<img src="), Field("编辑框7"));
            }
        }
        ui::SetClipboardText(Field("编辑框1"));
        ShowGeneratedNotice();
    }

    // The sliced code with the path of picture i, where it stands, replaced by the address of
    // line i (empty for a line without the picture-space markers), in one pass: a path that
    // begins a later one ("images/x_1", "images/x_10"), a path standing twice and a path inside
    // an address each leave the other pictures their own addresses.
    static Text WithAddresses(const Text& sliced, const RegexMatcher& m, const std::vector<Text>& lines) {
        std::string out;
        std::size_t done = 0;
        for (int i = 1; i <= m.MatchCount(); ++i) {
            int at = -1;
            const Text path = m.SubMatchText(i, 1, &at);
            if (at < 0) continue;
            out.append(sliced.bytes(), done, static_cast<std::size_t>(at) - done);
            out += ExtractBetween(lines[i - 1], T("<img src=\""), T(".jpg\" />")).bytes();
            done = static_cast<std::size_t>(at) + path.bytes().size();
        }
        out.append(sliced.bytes(), done);
        return Text(std::move(out));
    }
};

// --- BasicSignFullScreen ------------------------------------------------------------------
// "编辑框1" sign height, "编辑框2" navigation height, "编辑框3" background offset, "编辑框4"
// navigation offset, "编辑框5" the sign code with "选择框1", "编辑框7" the header colour with
// "颜色选择器4", "编辑框6" the header picture, "单选框1".."单选框3" its repeat; hidden: the sign
// wrapper "编辑框11" and the navigation rule "编辑框12".
class BasicSignFullScreenWindow : public ui::WindowHandler {
public:
    void Bind() override {
        On("按钮7", ui::Ev::Clicked, [this] {
            Deliver(ReplaceInCode(Field("编辑框11"), T("要被替换的店招"), Field("编辑框5")));
        });
        On("按钮1", ui::Ev::Clicked, [this] { Deliver(NavigationCode()); });
        On("按钮3", ui::Ev::Clicked, [] { ui::LoadWindow(kHotspotTool, false); });
        On("按钮2", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), kSiteSetting, T("/thread-109-1-1.html")); });
        On("选择框1", ui::Ev::Clicked, [this] { ConvertFieldWhenTicked(Ctl("选择框1"), Ctl("编辑框5")); });
        On("颜色选择器4", ui::Ev::Changed, [this] { SetField("编辑框7", ColorToHexText(Ctl("颜色选择器4").Color())); });
    }

private:
    static void Deliver(const Text& code) {
        ui::SetClipboardText(code);
        ShowGeneratedNotice();
    }

    Text NavigationCode() const {
        Text g = Field("编辑框12");
        g = ReplaceInCode(std::move(g), T("#e1310b"), Field("编辑框7"));
        g = ReplaceInCode(std::move(g), T("120"), Field("编辑框1"));
        g = ReplaceInCode(std::move(g), T("30"), Field("编辑框2"));
        g = ReplaceInCode(std::move(g), T("400"), Field("编辑框3"));
        g = ReplaceInCode(std::move(g), T("500"), Field("编辑框4"));
        g = ReplaceInCode(std::move(g), T("https://assets.alicdn.com/s.gif"), Field("编辑框6"));
        const char* const repeats[] = {"no-repeat", "repeat-x", "repeat-y"};
        for (int n = 0; n < 3; ++n)
            if (Ctl("单选框" + std::to_string(n + 1)).Checked()) return ReplaceInCode(std::move(g), T("no-repeat"), T(repeats[n]));
        return g;
    }
};

// --- HotspotOutlineRemover ----------------------------------------------------------------
// "编辑框1" the code, "选择框1" its conversion; hidden: the styled area opening "编辑框2".
class HotspotOutlineRemoverWindow : public ui::WindowHandler {
public:
    void Bind() override {
        On("按钮1", ui::Ev::Clicked, [this] {
            if (Field("编辑框1").empty()) {
                ui::ShowMessageBox(window(), T("请输入切片内容"));
                return;
            }
            SetField("编辑框1", RemoveAreaOutlines(Field("编辑框1"), Field("编辑框2")));
            // The code reaches the clipboard once the notice has been closed.
            ShowGeneratedNotice();
            ui::SetClipboardText(Field("编辑框1"));
        });
        On("按钮2", ui::Ev::Clicked, [this] {
            if (ui::ShowMessageBox(window(), T("是否清空代码？"), ui::kMbYesNo, T("提示")) == ui::kIdYes)
                SetField("编辑框1", Text());
        });
        On("按钮3", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), kSiteSetting, T("/thread-59-1-1.html")); });
        On("选择框1", ui::Ev::Clicked, [this] { ConvertFieldWhenTicked(Ctl("选择框1"), Ctl("编辑框1")); });
    }
};

// --- DetailVideoInserter ------------------------------------------------------------------
// "编辑框1" the video address, "编辑框2" width and "编辑框3" height, "选择框1" auto-play;
// hidden: the player code "编辑框4", the user id "编辑框5" and the video id "编辑框6".
class DetailVideoInserterWindow : public ui::WindowHandler {
public:
    void Bind() override {
        SetField("编辑框4", PlayerTemplate());
        On("编辑框1", ui::Ev::Changed, [this] {
            SetField("编辑框5", ExtractBetween(Field("编辑框1"), T("u/"), T("/p")));
            SetField("编辑框6", ExtractBetween(Field("编辑框1"), T("t/1/"), T(".")));
        });
        On("按钮1", ui::Ev::Clicked, [this] {
            Text g = Field("编辑框4");
            g = ReplaceInCode(std::move(g), T("600"), Field("编辑框3"));
            g = ReplaceInCode(std::move(g), T("spdm"), Field("编辑框5"));
            g = ReplaceInCode(std::move(g), T("quid"), Field("编辑框6"));
            g = ReplaceInCode(std::move(g), T("750"), Field("编辑框2"));
            g = ReplaceInCode(std::move(g), T("bf"), T(Ctl("选择框1").Checked() ? "1" : "2"));
            ui::SetClipboardText(g);
            ShowGeneratedNotice();
        });
        On("按钮2", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), kSiteSetting, T("/thread-58-1-1.html")); });
        On("透明标签4", ui::Ev::LeftButtonDown,
           [this] { OpenSettingAddress(window(), "SellerVideoHost", T("/seller/video/manage.htm#/pc")); });
    }
};

}  // namespace

Text PlayerTemplate() {
    const Text flash = T("\" allowscriptaccess=\"never\" type=\"application/x-shockwave-flash\">");
    return T("<embed src=\"") + GetSetting("VideoPlayerLoaderHost") +
           T("/player/ugc/tb_ugc_bytes_core_player_loader.swf?\" height=\"0px\" width=\"0px") + flash +
           T("<embed src=\"") + GetSetting("VideoPlayerHost") +
           T("//play/u/spdm/p/bf/e/1/t/1/quid.swf\" height=\"600\" width=\"750") + flash;
}

}  // namespace code_tools

void RegisterCodeToolWindows() {
    using namespace code_tools;
    RegisterFamilyTool(kSliceImageReplacer, kSliceImageReplacer, [] { return std::make_unique<SliceImageReplacerWindow>(); });
    RegisterFamilyTool(kBasicSignFullScreen, kBasicSignFullScreen, [] { return std::make_unique<BasicSignFullScreenWindow>(); });
    RegisterFamilyTool(kHotspotOutlineRemover, kHotspotOutlineRemover,
                       [] { return std::make_unique<HotspotOutlineRemoverWindow>(); });
    RegisterFamilyTool(kDetailVideoInserter, kDetailVideoInserter, [] { return std::make_unique<DetailVideoInserterWindow>(); });
}

}  // namespace vornel
