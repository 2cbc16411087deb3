// The sign search box: each edition's code with the defaults, written out by hand, and the
// chains of its map (the top over the border colour, a button width inside the input width,
// the font size and the Tmall input width over the inner block's height, the Tmall button
// colour over the input colour); the mock following the fields and pickers; the drag of the
// element on the virtual clock with the captions, the outline and the code following it;
// Save, Load and Clear; the gallery's buttons.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/item_module_test_support.h"
#include "generators/sign_search_box/sign_search_box.h"
#include "platform/net/sample_pictures.h"

namespace vornel::itemtest {
namespace {

using namespace sign_search;

class SignSearchBoxTest : public ItemWindowTest {
protected:
    SignSearchBoxTest() : ItemWindowTest(RegisterSignSearchBoxWindows) {}
    struct Place {
        int left, top, width, height;
        friend bool operator==(const Place&, const Place&) = default;
    };
    static Place PlaceOf(const ui::ControlRef& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }
    static std::vector<std::string> Captions(const ui::WindowRef& w) {
        std::vector<std::string> out;
        for (const char* c : {"宽度", "高度", "左", "顶"}) out.push_back(w[c].Text().ToUtf8());
        return out;
    }
};

TEST_F(SignSearchBoxTest, TheDefaultsGiveTheCodeWrittenOutByHandInBothEditions) {
    const std::pair<const char*, const char*> cases[] = {{kProWindow, "pro_defaults.html"}, {kTmallWindow, "tmall_defaults.html"}};
    for (const auto& [id, golden] : cases) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】店招搜索框"));
        d.Advance(100);  // the captions take the element's place
        EXPECT_EQ(Captions(w), (std::vector<std::string>{"194", "34", "508", "56"}));
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), test::GoldenNextTo(__FILE__, golden).ToUtf8());
        EXPECT_EQ(ModalCount(kGeneratedNotice), id == kProWindow ? 1 : 2);
        EXPECT_EQ(w[kSyncTimer].Period(), kSyncPeriod);  // Generate stops no timer
        d.Close(w);
    }
}

TEST_F(SignSearchBoxTest, LaterDigitAndColourStepsRewriteWhatEarlierStepsPutIn) {
    struct Case {
        const char* id;
        std::vector<std::pair<const char*, const char*>> typed;
        std::vector<std::pair<const char*, const char*>> changes;  // over the defaults' code
    };
    const Case cases[] = {
        // The button width's step hits the "40" inside the input width 140: 150.
        {kProWindow, {{"编辑框3", "140"}, {"编辑框4", "50"}}, {{"float:left;width:40px;", "float:left;width:50px;"}}},
        // The font size hits the professional inner block's "height:120px".
        {kProWindow, {{"编辑框6", "14"}}, {{"height:120px;", "height:140px;"}, {"font-size:12px;", "font-size:14px;"}}},
        // The Tmall button colour also takes the input colour that step 8 put in.
        {kTmallWindow, {{"编辑框12", "#ffffff"}}, {{"color:#000000;", "color:#ffffff;"}}},
        // A sign address with "30", "12" and "44" in it takes the height, the font size and the top.
        {kProWindow,
         {{"编辑框1", "http://127.0.0.1:9/s30/44.jpg"}, {"编辑框5", "32"}, {"编辑框6", "13"}},
         {{"https://img.alicdn.com/imgextra/i3/vornel/sign-search-taobao_!!0-sign.jpg", "http://137.0.0.1:9/s32/56.jpg"},
          {"30px", "32px"},
          {"font-size:12px;", "font-size:13px;"},
          {"height:120px;", "height:130px;"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front().second);
        ui::WindowRef w = Open(c.id);
        for (const auto& [field, text] : c.typed) w[field].SetText(T(text));
        d.Advance(100);
        Text expected = test::GoldenNextTo(__FILE__, c.id == kProWindow ? "pro_defaults.html" : "tmall_defaults.html");
        for (const auto& [from, to] : c.changes) expected = ReplaceText(expected, T(from), T(to));
        EXPECT_EQ(Generate(w).ToUtf8(), expected.ToUtf8());
        d.Close(w);
    }
}

// The search word 上新🚄 arrives as "上新&#128644;" (what the desktop's edit box hands over);
// neither the top's "44" nor the left's "647" may rewrite the reference's digits, while the
// border colour still takes the top.
TEST_F(SignSearchBoxTest, AnEmojiInTheSearchWordReachesTheCodeWholeWithTheTopAt56) {
    const char* const input =
        "<input type=\"text\" value=\"上新&#128644;\" class=\"j_sekeyword\" name=\"keyword\" style=\"float:left;"
        "padding-left: 5px;width:150px;height:30px;line-height:30px;border:0px;color:#000000;background:#ffffff;"
        "border-radius:0\">";
    const std::pair<const char*, const char*> cases[] = {{kProWindow, "pro_defaults.html"}, {kTmallWindow, "tmall_defaults.html"}};
    for (const auto& [id, golden] : cases) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        w["编辑框7"].SetText(Text());
        ASSERT_TRUE(d.Type(w["编辑框7"], GbkKeepingReferences("上新🚄")));
        EXPECT_EQ(d.Field(w["编辑框7"]), T("上新&#128644;"));
        d.Advance(100);
        EXPECT_EQ(w["顶"].Text(), T("56"));
        const std::vector<Text> lines = SplitText(test::GoldenNextTo(__FILE__, golden), T("\n"));
        ASSERT_EQ(lines.size(), 12u);
        Text expected;
        for (std::size_t i = 0; i < lines.size(); ++i)
            expected += (i == 5 ? T(input) + T("\r") : lines[i]) + (i + 1 < lines.size() ? T("\n") : Text());
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(Count(code, "border:2px solid #ff0056;"), 1);
        d.Close(w);
    }
}

TEST_F(SignSearchBoxTest, TheMockFollowsTheFieldsAndOnlyThePickersRecolourIt) {
    ui::WindowRef w = Open(kProWindow);
    EXPECT_FALSE(w[kSignBox].PictureBytes().empty());  // the sample sign, drawn by the program
    EXPECT_EQ(PlaceOf(w[kOutline]), (Place{508, 56, 194, 34}));
    w["编辑框3"].SetText(T("100"));
    EXPECT_EQ(PlaceOf(w[kMockInput]), (Place{2, 2, 100, 30}));
    EXPECT_EQ(PlaceOf(w[kMockButton]), (Place{102, 2, 40, 30}));
    EXPECT_EQ(w[kOutline].Width(), 144);
    EXPECT_EQ(w[kElement].Width(), 144);
    w["编辑框4"].SetText(T("60个"));  // the leading number
    EXPECT_EQ(PlaceOf(w[kMockButton]), (Place{102, 2, 60, 30}));
    EXPECT_EQ(w[kOutline].Width(), 164);
    w["编辑框5"].SetText(T("20"));
    EXPECT_EQ(w[kMockInput].Height(), 20);
    EXPECT_EQ(w[kMockButton].Height(), 20);
    EXPECT_EQ(PlaceOf(w[kOutline]), (Place{508, 56, 164, 24}));
    EXPECT_EQ(PlaceOf(w[kElement]), (Place{508, 56, 164, 24}));
    w["编辑框6"].SetText(T("16"));
    EXPECT_EQ(w[kMockInput].Get("FontSize").AsInt(), 16);
    w["编辑框7"].SetText(T("沙发"));
    EXPECT_EQ(w[kMockInput].Text(), T(" 沙发"));
    // Typing a colour leaves the mock; a picker recolours it as well as its field.
    w["编辑框11"].SetText(T("#00ff00"));
    EXPECT_EQ(w[kMockButton].Get("BackColor").AsInt(), 0x4D4CFE);
    const std::pair<const char*, std::pair<const char*, const char*>> pickers[] = {
        {"颜色选择器1", {kMockInput, "BackColor"}}, {"颜色选择器2", {kMockInput, "TextColor"}},
        {"颜色选择器3", {kOutline, "LineColor"}},   {"颜色选择器4", {kMockButton, "BackColor"}},
        {"颜色选择器5", {kMockButton, "TextColor"}}};
    int n = 8;
    for (const auto& [picker, target] : pickers) {
        ASSERT_TRUE(d.PickColor(w[picker], 0x563412));
        EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n++)]), T("#123456")) << picker;
        EXPECT_EQ(w[target.first].Get(target.second).AsInt(), 0x563412) << picker;
    }
    // Emptying the border colour draws the outline black.
    ASSERT_TRUE(d.DoubleClick(w["编辑框10"]));
    EXPECT_EQ(d.Field(w["编辑框10"]), Text());
    EXPECT_EQ(w[kOutline].Get("LineColor").AsInt(), 0);
    // Clear: a 4 x 4 outline and element where they were, no picture, no timer touched.
    ASSERT_TRUE(Write(ImagePickFile(), "x"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(f)]), Text()) << f;
    EXPECT_EQ(PlaceOf(w[kOutline]), (Place{508, 56, 4, 4}));
    EXPECT_EQ(PlaceOf(w[kElement]), (Place{508, 56, 4, 4}));
    EXPECT_TRUE(w[kSignBox].PictureBytes().empty());
    EXPECT_TRUE(FileExists(ImagePickFile()));
    EXPECT_EQ(w[kSyncTimer].Period(), kSyncPeriod);
    const Text code = Generate(w);
    EXPECT_EQ(Count(code, "url() top center"), 1);
    EXPECT_EQ(Count(code, "action=\"/search.htm\""), 1);
    EXPECT_EQ(Count(code, "value=\"\""), 1);
    EXPECT_EQ(Count(code, "left:508px; top:56px;"), 1);
}

TEST_F(SignSearchBoxTest, AScriptedDragMovesTheBoxAndTheCaptionsOutlineAndCodeFollowWithinATick) {
    ui::WindowRef w = Open(kTmallWindow);
    EXPECT_EQ(w[kSignBox].Width(), 990);
    d.Advance(100);
    // The mouse goes left and up in two steps; the sync timer runs during the move.
    ASSERT_TRUE(d.Drag(w[kElement], {{-100, 10, 150}, {-300, -30, 150}}));
    EXPECT_EQ(PlaceOf(w[kElement]), (Place{208, 26, 194, 34}));
    d.Advance(100);
    EXPECT_EQ(Captions(w), (std::vector<std::string>{"194", "34", "208", "26"}));
    EXPECT_EQ(PlaceOf(w[kOutline]), (Place{208, 26, 194, 34}));
    const Text code = Generate(w);
    Text expected = ReplaceText(test::GoldenNextTo(__FILE__, "tmall_defaults.html"), T("left:508px; top:56px;"),
                                T("left:208px; top:26px;"));
    EXPECT_EQ(code.ToUtf8(), ReplaceText(expected, T("#ff0056"), T("#ff0026")).ToUtf8());

    // "读取数据" stops the sync; a drag then reaches the captions only after the next press.
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(w[kSyncTimer].Period(), 0);
    d.Advance(300);
    EXPECT_EQ(w["时钟2"].Period(), 1000);
    w[kElement].Move(100, 20);
    d.Advance(1000);
    EXPECT_EQ(w["左"].Text(), T("208"));
    ASSERT_TRUE(d.Drag(w[kElement], {}));  // a press without a move restarts the sync...
    EXPECT_EQ(w[kSyncTimer].Period(), kSyncPeriod);
    d.Advance(100);
    EXPECT_EQ(w["左"].Text(), T("100"));
    EXPECT_EQ(w[kOutline].Left(), 100);
    d.Advance(900);  // ...until the load timer's next tick stops it again
    EXPECT_EQ(w[kSyncTimer].Period(), 0);
}

TEST_F(SignSearchBoxTest, SaveWritesTwelveKeysAndLoadBringsThemBackThroughTheFieldsReactions) {
    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 7, 9}; });
    ui::WindowRef w = Open(kProWindow);
    w["编辑框3"].SetText(T("120"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(SavedFiles(), std::vector<Text>{T("淘宝店招搜索框2024年3月5日14时7分9秒.ini")});
    EXPECT_EQ(SavedValue(1), FormSign(StoreEdition::Pro));
    EXPECT_EQ(SavedValue(2), SampleShop());
    EXPECT_EQ(SavedValue(3), T("120"));
    EXPECT_EQ(SavedValue(12), T("#000000"));
    EXPECT_EQ(SavedValue(13), T("<none>"));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);

    ui::WindowRef other = Open(kTmallWindow);
    ASSERT_TRUE(d.Click(other["按钮6"]));
    std::vector<std::string> values = {"http://127.0.0.1:9/none.jpg", "https://shop.example.com", "90", "30", "24",
                                       "16", "词", "#111111", "#222222", "", "#444444", "#555555"};
    ASSERT_TRUE(Write(SettingsCacheFile(), Cache(values)));
    d.Advance(300);
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(d.Field(other["编辑框" + std::to_string(f)]), T(values[f - 1])) << f;
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_TRUE(other[kSignBox].PictureBytes().empty());  // no such picture (no network in tests)
    EXPECT_EQ(PlaceOf(other[kOutline]), (Place{508, 56, 124, 28}));
    EXPECT_EQ(other[kMockInput].Text(), T(" 词"));
    EXPECT_EQ(other[kOutline].Get("LineColor").AsInt(), 0);
    EXPECT_EQ(other[kMockButton].Get("BackColor").AsInt(), 0x4D4CFE);  // a load leaves the colours
    // An incomplete cache changes nothing.
    ASSERT_TRUE(Write(SettingsCacheFile(), T("a\r\nb\r\n")));
    d.Advance(1000);
    EXPECT_EQ(d.Field(other["编辑框1"]), T(values[0]));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
}

TEST_F(SignSearchBoxTest, FromTheGalleryButtonsToThePreviewPage) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const auto& [button, id] : std::vector<std::pair<int, const char*>>{{271, kProWindow}, {272, kTmallWindow}, {273, kProWindow}}) {
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0) << id;
        const gallery::CatalogueButton* b = gallery::FindButton(button);
        EXPECT_TRUE(b != nullptr && b->target == id) << button;
    }
    ui::WindowRef w = gallery::OpenTool(272);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), kTmallWindow);
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-240-1-1.html");
    ASSERT_TRUE(d.Click(w["按钮2"]));  // nothing generated yet
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    d.Advance(100);
    ASSERT_TRUE(d.Drag(w[kElement], {{40, 4, 120}}));
    d.Advance(100);
    const Text code = Generate(w);
    EXPECT_EQ(Count(code, "left:548px; top:60px;"), 1);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    const Text page = Text::FromBytes(d.ReadFile(PreviewFilePath()));
    EXPECT_GT(FindText(page, ShownInPreview(code)), 0);
    EXPECT_FALSE(ui::FindWindow(Edition(StoreEdition::Tmall).holder).IsCreated());
}

}  // namespace
}  // namespace vornel::itemtest
