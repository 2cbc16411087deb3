// The large-image QR items: each edition's module with the form's defaults against the module
// written out by hand, the templates' literals and widths, the QR size rewrite, the chains of
// the map, picks that never take the regular price, the 25 keys in their order, and the round
// from the gallery buttons "图形按钮234" and "图形按钮235" to the preview page.
#include <algorithm>
#include <string>
#include <vector>

#include "generators/qr_hover_items/qr_big_image/qr_big_image.h"
#include "support/item_window_round.h"

namespace vornel::itemtest {
namespace {

using namespace qr_big_image;

const std::vector<std::string> kTimers = {"时钟1", "时钟2", "时钟16"};

class QrBigImageTest : public ItemWindowTest {
protected:
    QrBigImageTest() : ItemWindowTest(RegisterQrBigImageWindows) {}
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, kTimers); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(kTimers, timer, period); }
};

TEST_F(QrBigImageTest, EachEditionsDefaultsGiveTheModuleWrittenOutByHand) {
    const struct {
        const char* id;
        StoreEdition edition;
        const char* golden;
    } cases[] = {{kProWindow, StoreEdition::Pro, "pro_defaults.html"}, {kTmallWindow, StoreEdition::Tmall, "tmall_defaults.html"}};
    for (const auto& e : cases) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】二维码大图"));
        EXPECT_EQ(d.Field(w[kTitleBarField]), TitleBarSample());
        EXPECT_EQ(d.Field(w[kBuyIconField]), BuyIconSample());
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), test::GoldenNextTo(__FILE__, e.golden).ToUtf8());
        EXPECT_EQ(ui::FindWindow(Edition(e.edition).holder)["编辑框1"].Text(), code);
        d.Close(w);
    }
}

TEST_F(QrBigImageTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsSizes) {
    const struct {
        StoreEdition edition;
        const char* outer;
        const char* li;
        const char* picture;
        const char* box;
        const char* suffix;
        const char* classes[2];
    } cases[] = {
        {StoreEdition::Pro, " width:950px;", " width:460px;", " height:450px;", " width:450px; height:450px;", "_460x460.jpg",
         {"item17091128240", "item17091128241"}},
        {StoreEdition::Tmall, " width:990px;", " width:480px;", " height:470px;", " width:470px; height:470px;", "_480x480.jpg",
         {"item17091229000", "item17091229001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, T("<div style=\"") + T(c.outer)), 1);
        EXPECT_EQ(Count(t, c.li), 2);
        EXPECT_EQ(Count(t, T("display:block;") + T(c.picture)), 2);
        EXPECT_EQ(Count(t, c.box), 4);  // the pop-up box and its empty link, twice
        EXPECT_EQ(Count(t, c.suffix), 2);
        for (const char* cls : c.classes) {
            EXPECT_EQ(Count(t, T("class=\"") + T(cls) + T("\"")), 1);
            EXPECT_EQ(Count(t, T("'.") + T(cls) + T("'")), 2);
        }
        EXPECT_EQ(Count(t, "_blank"), 8);
        const std::vector<ItemSample> items = Table(c.edition).templateItems;
        ASSERT_EQ(items.size(), TemplateQrPictures().size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            const ItemSample& s = items[k];
            EXPECT_EQ(Count(t, s.link), 4);
            EXPECT_EQ(Count(t, s.id), 5);
            EXPECT_EQ(Count(t, TemplateQrPictures()[k]), 1);
            EXPECT_EQ(Count(t, T("> ") + s.title + T("</a>")), 1);
        }
        EXPECT_EQ(Count(t, "&w=90&h=90\""), 2);  // a raw "&" in the QR query
        EXPECT_EQ(Count(t, "&amp;"), 0);
        for (const char* once : {"#cc0f34", "#fafafa", "新品推荐", "#ffffff"}) EXPECT_EQ(Count(t, once), 1);
        for (const char* twice : {"#e3e3e3", "#f5f5f5", "#000000", "#fcfcfc", "#e10001", "#f2f2f2"}) EXPECT_EQ(Count(t, twice), 2);
        EXPECT_EQ(Count(t, TitleBarSample()), 1);
        EXPECT_EQ(Count(t, BuyIconSample()), 2);
        EXPECT_EQ(Count(t, "<a data-flag=\"from-dpxr\" style=\"display:none;\"></a>"), 1);
    }
}

TEST_F(QrBigImageTest, TheQrRewriteAndTheChainsOfTheMap) {
    ui::WindowRef w = Open(kProWindow);
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    w[kQrField].SetText(T("https://qr.example.com/img?&W=140&h=140&id=9"));
    Text code = Generate(w);
    EXPECT_EQ(d.Field(w[kQrField]), T("https://qr.example.com/img?&w=90&h=90&id=9"));
    EXPECT_EQ(Count(code, "src=\"https://qr.example.com/img?&w=90&h=90&id=9\""), 2);
    w[kQrField].SetText(Text());
    EXPECT_EQ(Count(Generate(w), "src=\"\""), 2);
    w[kQrField].SetText(T("https://img.alicdn.com/imgextra/i1/vornel/qr-big-image-shop-code_!!0-qr.jpg_80x80.jpg"));
    // "编辑框4" as "#000000" takes the pop-up bar's colour; as "#fafafa" the title colour.
    w["编辑框10"].SetText(T("#101010"));
    w["编辑框4"].SetText(T("#000000"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "overflow:hidden; background:#101010;\""), 1);
    w["编辑框4"].SetText(T("#fafafa"));
    w["编辑框5"].SetText(T("#202020"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "overflow:hidden; background:#202020;\""), 1);
    EXPECT_EQ(Count(code, " color:#202020; font-weight:bold;"), 1);
    // Item 1's title holding "售价1" and "原价2": the later price steps rewrite them.
    w["编辑框4"].SetText(T("#ffffff"));
    w["编辑框5"].SetText(T("#fafafa"));
    w["编辑框10"].SetText(T("#000000"));
    w["编辑框12"].SetText(T("售价1与原价2"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "> 1420.80与2800</a>"), 1);
    // An item link holding the sample link: the ID step puts the row's ID inside it.
    w["编辑框12"].SetText(T("加厚针织开衫毛衣女 宽松慵懒风外穿秋季新款上衣"));
    w["编辑框20"].SetText(Table(StoreEdition::Pro).templateItems[1].link);
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), golden.ToUtf8());
}

ItemWindowRound Round() {
    const std::vector<std::pair<std::string, std::string>> colors = {
        {"颜色选择器1", "编辑框4"},  {"颜色选择器2", "编辑框5"},  {"颜色选择器3", "编辑框6"},
        {"颜色选择器4", "编辑框7"},  {"颜色选择器5", "编辑框8"},  {"颜色选择器6", "编辑框9"},
        {"颜色选择器7", "编辑框10"}, {"颜色选择器8", "编辑框11"}, {"颜色选择器9", "编辑框25"}};
    return {.registerFamily = RegisterQrBigImageWindows,
            .testFile = __FILE__,
            .timers = kTimers,
            // A pick takes five lines; row 1's regular price leaves row 2's pick running.
            .picks = {{.window = kProWindow,
                       .row = 2,
                       .pickFile = ItemPickFile,
                       .otherPickFile = TmallItemPickFile,
                       .record = {"大图宝贝", "https://item.taobao.com/item.htm?id=4", "https://img.example.com/4.jpg", "4", "399.00", "88"},
                       .lines = 5,
                       .others = {"编辑框17", "编辑框1"},
                       .selectField = "编辑框12",
                       .colors = colors}},
            .save = {.window = kTmallWindow,
                     .loadWindow = kTmallWindow,
                     .when = {2026, 12, 15, 5, 7, 0},
                     .savedName = "天猫二维码大图软件数据2026年12月15日5时7分.ini",
                     .fields = Table(StoreEdition::Tmall).fields,
                     .cleared = Table(StoreEdition::Tmall).clearFields,
                     .choices = {{kLinkCombo, 1}}},
            // The basic edition's page opens the professional window.
            .gallery = {.buttons = {{234, kProWindow}, {235, kProWindow}, {236, kTmallWindow}},
                        .tutorialPath = "/thread-52-1-1.html",
                        .pickButton = "按钮7",
                        .record = {"采集的大衣", "https://item.taobao.com/item.htm?id=812345678901",
                                   "https://img.example.com/coat.jpg_460x460.jpg", "812345678901", "666.00", "12"},
                        .choices = {{kLinkCombo, 1}},
                        .golden = "pro_defaults.html",
                        .replacements = {{"加厚针织开衫毛衣女 宽松慵懒风外穿秋季新款上衣", "采集的大衣"},
                                         {"https://img.alicdn.com/imgextra/i2/vornel/qr-big-image-form-item-1_!!0-item_pic.jpg_460x460.jpg",
                                          "https://img.example.com/coat.jpg_460x460.jpg"},
                                         {"https://item.taobao.com/item.htm?id=569403152486",
                                          "https://item.taobao.com/item.htm?id=812345678901"},
                                         {">1420.80<", ">666.00<"},
                                         {"_blank", "_self"}}}};
}

INSTANTIATE_ITEM_WINDOW_ROUND(QrBigImage, Round());

TEST(QrBigImageFields, TwentyFiveKeysInTheFormsGroupOrder) {
    const std::vector<std::string> order = {"编辑框1", "编辑框2", "编辑框3", "编辑框25", "编辑框30", "编辑框4", "编辑框5",
                                            "编辑框6", "编辑框7", "编辑框8", "编辑框9", "编辑框10", "编辑框11"};
    std::vector<std::string> keys = order;
    for (int n = 12; n <= 23; ++n) keys.push_back("编辑框" + std::to_string(n));
    EXPECT_EQ(Table(StoreEdition::Tmall).fields, keys);
}

TEST_F(QrBigImageTest, NinePickersWriteTheirFieldsAndCtrlAloneSelectsAll) {
    ui::WindowRef w = Open(kProWindow);
    const std::pair<const char*, const char*> pairs[] = {
        {"颜色选择器1", "编辑框4"}, {"颜色选择器2", "编辑框5"}, {"颜色选择器3", "编辑框6"},
        {"颜色选择器4", "编辑框7"}, {"颜色选择器5", "编辑框8"}, {"颜色选择器6", "编辑框9"},
        {"颜色选择器7", "编辑框10"}, {"颜色选择器8", "编辑框11"}, {"颜色选择器9", "编辑框25"}};
    std::uint32_t colour = 0x010203;
    for (const auto& [picker, field] : pairs) {
        ASSERT_TRUE(d.PickColor(w[picker], colour));
        EXPECT_EQ(d.Field(w[field]), ColorToHexText(colour)) << picker;
        colour += 0x111111;
    }
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#030201"));
    for (const std::string& f : Table(StoreEdition::Pro).fields) {
        for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}, {5, false}, {0, false}}) {
            w[f].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[f], 65, state));
            EXPECT_EQ(w[f].SelectionLength() != 0, selects) << f << " " << state;
        }
    }
}

}  // namespace
}  // namespace vornel::itemtest
