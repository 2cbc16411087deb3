// The light-switch tiles: each edition's module with the form's defaults against the module
// written out by hand, the templates' literals and edition differences, the chains of the map,
// picture and link picks on the virtual clock, the 13 keys in their order through the item
// modules' Save, Load and Clear, and the round from the gallery buttons "图形按钮240" and
// "图形按钮242" to the preview page.
#include <algorithm>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "generators/qr_hover_items/light_switch/light_switch.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace light_switch;

std::vector<std::string> Timers() {
    std::vector<std::string> t;
    for (int k = 1; k <= 12; ++k) t.push_back("时钟" + std::to_string(k));
    t.push_back("时钟16");
    return t;
}

class LightSwitchTest : public ItemWindowTest {
protected:
    LightSwitchTest() : ItemWindowTest(RegisterLightSwitchTilesWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, Timers()); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(Timers(), timer, period); }
};

TEST_F(LightSwitchTest, EachEditionsDefaultsGiveTheModuleWrittenOutByHand) {
    const struct {
        const char* id;
        StoreEdition edition;
        const char* golden;
    } cases[] = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"}, {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"}};
    for (const auto& e : cases) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】开关灯特效"));
        for (int k = 1; k <= kTiles; ++k) {
            EXPECT_EQ(d.Field(w[PictureField(k)]), TemplatePictures()[k - 1]);
            EXPECT_EQ(d.Field(w[LinkField(k)]), SampleShopAddress());
        }
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), test::GoldenNextTo(__FILE__, e.golden).ToUtf8());
        EXPECT_EQ(ui::FindWindow(Edition(e.edition).holder)["编辑框1"].Text(), code);
        ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
        const Text self = Generate(w);
        EXPECT_EQ(Count(self, "_self"), 18);
        EXPECT_EQ(Count(self, "_blank"), 0);
        d.Close(w);
    }
}

TEST_F(LightSwitchTest, TheTemplatesHoldTheirLiteralsLinesAndEditionDifferences) {
    const struct {
        StoreEdition edition;
        const char* layer;
        const char* panel;
        const char* item;
        const char* dark;
        const char* popupAnchor;
    } cases[] = {
        {StoreEdition::Pro, "<div class=\"footer-more\" style=\"padding:0; height:500px; width:950; position:relative;\">",
         "<div class=\"footer-more-panel\" style=\" width:auto;",
         "<li style=\"width:310px; height:245px;float:left;margin-right:10px; margin-bottom:10px;\">", "ma_A",
         "<a target=\"_blank\" href=\"ljdz"},
        {StoreEdition::Tmall,
         "<div class=\"subLogo\" style=\"padding:0;margin:0;border:0;height:505px; width:990; position:relative;\">",
         "<div class=\"subLogo-bd\" style=\" width:auto;",
         "<li style=\"width:310px; height:245px;float:left;margin-right:15px; margin-bottom:15px;\">", "ma_y",
         "<a style=\"padding:0;display:block; width:310px; height:245px;\" target=\"_blank\" href=\"ljdz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, c.layer), 1);
        EXPECT_EQ(Count(t, c.panel), 1);
        EXPECT_EQ(Count(t, c.item), 12);
        EXPECT_EQ(Count(t, c.popupAnchor), 6);
        for (int k = 1; k <= kTiles; ++k) {
            const std::string cls = c.dark + std::to_string(k);
            EXPECT_EQ(Count(t, T("class=\"" + cls + "\"")), 1);
            EXPECT_EQ(Count(t, T("'trigger':'." + cls + "',  \r\n")), 1);
            EXPECT_EQ(Count(t, T("'node':'." + cls + "',  \r\n")), 1);
            EXPECT_EQ(Count(t, T("background:" + std::to_string(k) + ";filter")), 1);
            EXPECT_EQ(Count(t, TemplatePictures()[k - 1]), 2);
            EXPECT_EQ(Count(t, T("href=\"ljdz" + std::to_string(k) + "\"")), 1);
        }
        EXPECT_EQ(Count(t, "_blank"), 18);
        EXPECT_EQ(Count(t, "#0d0d0d"), 6);
        EXPECT_EQ(Count(t, "data-widget-config=\"{\r\n"), 6);
        EXPECT_EQ(Count(t, "\t}\">\r\n"), 6);
        EXPECT_EQ(Count(t, "\r\n"), Count(t, "\n"));  // CRLF line ends only
        EXPECT_TRUE(t.ToUtf8().ends_with("</div>\r\n\r\n\r\n"));
        EXPECT_TRUE(t.ToUtf8().starts_with("<div class=\"KiVell\" data-title=\"本代码由Vornel自动生成\">\r\n\t<div"));
    }
}

TEST_F(LightSwitchTest, LaterStepsRewriteWhatEarlierStepsPutIn) {
    ui::WindowRef w = Open(kProWindow);
    w[kColorField].SetText(T("ljdz4"));
    w[LinkField(4)].SetText(T("https://shop.example.com/four"));
    Text code = Generate(w);
    EXPECT_EQ(Count(code, "background-color:https://shop.example.com/four;"), 6);
    EXPECT_EQ(Count(code, "https://shop.example.com/four"), 7);
    w[kColorField].SetText(T("#0d0d0d"));
    w[PictureField(1)].SetText(TemplatePictures()[1]);
    w[PictureField(2)].SetText(T("https://img.example.com/two.jpg"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "https://img.example.com/two.jpg"), 4);
    EXPECT_EQ(Count(code, TemplatePictures()[1]), 0);
    w[kColorField].SetText(Text());
    EXPECT_EQ(Count(Generate(w), "background-color:; display:block;"), 6);
}

TEST_F(LightSwitchTest, PictureAndLinkPicksOnTheirOwnTimers) {
    ui::WindowRef w = Open(kProWindow);
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/old.jpg"));
    ASSERT_TRUE(d.Click(w["按钮9"]));  // tile 2's picture
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(Periods(w), Only("时钟3", 300));
    d.Advance(300);  // the file is gone: the box empties at the first tick
    EXPECT_EQ(d.Field(w[PictureField(2)]), Text());
    EXPECT_EQ(Periods(w), Only("时钟3", 1000));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/picked.jpg"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[PictureField(2)]), T("https://img.example.com/picked.jpg"));
    // Tile 5's link: line 2 of a complete record; the Tmall file does not reach this window.
    ASSERT_TRUE(d.Click(w["按钮16"]));
    EXPECT_EQ(Periods(w), Only("时钟10", 300));
    ASSERT_TRUE(Write(TmallItemPickFile(), Record({"t", "https://detail.tmall.com/item.htm?id=1", "p", "1", "1", "1"})));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[LinkField(5)]), SampleShopAddress());
    ASSERT_TRUE(Write(ItemPickFile(), Record({"t", "https://item.taobao.com/item.htm?id=5", "p", "5", "5", ""})));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[LinkField(5)]), SampleShopAddress());  // 5 pieces: nothing taken
    ASSERT_TRUE(Write(ItemPickFile(), Record({"t", "https://item.taobao.com/item.htm?id=5", "p", "5", "5", "5"})));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[LinkField(5)]), T("https://item.taobao.com/item.htm?id=5"));
    EXPECT_EQ(d.Field(w[PictureField(2)]), T("https://img.example.com/picked.jpg"));
    ASSERT_TRUE(d.DoubleClick(w[PictureField(5)]));  // not the box being picked
    EXPECT_EQ(Periods(w), Only("时钟10", 1000));
    ASSERT_TRUE(d.DoubleClick(w[LinkField(5)]));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    ASSERT_TRUE(d.Click(w["按钮17"]));
    ASSERT_TRUE(d.Click(w["按钮1"]));  // Generate stops every polling timer
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
}

// The tiles' picks are their own (above): the round's Save, Load and Clear only.
ItemWindowRound Round() {
    return {.registerFamily = RegisterLightSwitchTilesWindows,
            .testFile = __FILE__,
            .timers = Timers(),
            .picks = {},
            .save = {.window = kProWindow,
                     .loadWindow = kProWindow,
                     .when = {2026, 12, 15, 5, 0, 0},
                     .savedName = "专业开关灯软件数据2026年12月15日5时.ini",
                     .fields = Table(StoreEdition::Pro).fields,
                     .cleared = {},
                     .choices = {{kLinkCombo, 1}}},
            .gallery = {}};
}

INSTANTIATE_TEST_SUITE_P(LightSwitchTiles, ItemSaveRoundTest, ::testing::Values(Round()));

TEST(LightSwitchFields, TheColourThenEachTilesPictureAndLink) {
    std::vector<std::string> keys = {"编辑框1"};
    for (int n = 5; n <= 16; ++n) keys.push_back("编辑框" + std::to_string(n));
    EXPECT_EQ(Table(StoreEdition::Pro).fields, keys);
}

TEST_F(LightSwitchTest, FromTheGalleryButtonsToThePreviewPage) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const char* id : {kProWindow, kTmallWindow}) EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0) << id;
    for (const auto& [button, id] : {std::pair<int, const char*>{240, kProWindow}, {242, kProWindow}, {241, kTmallWindow}})
        EXPECT_EQ(gallery::FindButton(button)->target, id) << button;
    ui::WindowRef w = gallery::OpenTool(240);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), kProWindow);
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ASSERT_TRUE(d.Click(w["按钮4"]));  // "使用教程"
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-54-1-1.html");
    ASSERT_TRUE(d.Click(w["按钮8"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record({"t", "https://item.taobao.com/item.htm?id=8", "p", "8", "8", "8"})));
    d.Advance(300);
    const Text code = Generate(w);
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    // Tile 1's pop-up link is the first link of the module.
    const int at = FindText(golden, T("href=\"https://vornel.taobao.com/\""));
    ASSERT_GT(at, 0);
    const Text expected = ReplaceText(golden, T("href=\"https://vornel.taobao.com/\""),
                                      T("href=\"https://item.taobao.com/item.htm?id=8\""), at, 1);
    EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow(Edition(StoreEdition::Pro).holder)["编辑框1"].Text(), code);
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_GT(FindText(Text::FromBytes(d.ReadFile(PreviewFilePath())), ShownInPreview(code)), 0);
    d.Close(w);
    EXPECT_EQ(gallery::OpenTool(242).id(), kProWindow);
}

}  // namespace
}  // namespace vornel::itemtest
