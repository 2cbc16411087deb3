// "生成并复制" of the buy-now list: each edition's module with the form's defaults, checked
// against the module written out by hand; the overlay and link choices; the chains of the map
// (a colour typed as a later step's literal, a marker in a title); the templates' literals and
// the Tmall edition's widths.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/buynow_wide_lists/buynow_list/buynow_list.h"
#include "support/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace buynow_list;

class BuyNowListGenerationTest : public ItemWindowTest {
protected:
    BuyNowListGenerationTest() : ItemWindowTest(RegisterBuyNowListWindows) {}
};

// Each row's sale and list price as the window opens.
const std::pair<const char*, const char*> kDefaultPrices[] = {
    {"1420.80", "1500"}, {"2580.00", "2800"}, {"1120.00", "1300"}, {"1480.00", "1600"},
    {"320.00", "400"},   {"1200.00", "1350"}, {"358.00", "450"},
};

TEST_F(BuyNowListGenerationTest, EveryEditionOpensWithEachRowsPricesAndGeneratesThemWhereTheyBelong) {
    for (const char* id : {kProWindow, kTmallWindow, kBasicWindow}) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        for (int k = 1; k <= 7; ++k) {
            const auto& [sale, list] = kDefaultPrices[k - 1];
            EXPECT_EQ(d.Field(w[NumberedField(16 + 6 * (k - 1))]), T(sale)) << k;
            EXPECT_EQ(d.Field(w[NumberedField(17 + 6 * (k - 1))]), T(list)) << k;
        }
        // Untouched, the cards show the rows' prices in row order, each once.
        const Text code = Generate(w);
        int at = 0;
        for (const auto& [sale, list] : kDefaultPrices) {
            const Text prices = T("color: #242424;\">RMB ") + T(sale) +
                                T("</b><strike style=\"padding: 0 5px;color: #140101;\">RMB ") + T(list) + T("</strike>");
            EXPECT_EQ(Count(code, prices), 1) << sale;
            const int next = FindText(code, prices);
            EXPECT_GT(next, at) << sale;
            at = next;
        }
        d.Close(w);
    }
}

TEST_F(BuyNowListGenerationTest, TheSeventhPickerStartsOnItsFieldsColour) {
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(w["颜色选择器7"].Color(), 0xFAFAFFu);  // the picker starts on #fffafa
    EXPECT_EQ(d.Field(w["编辑框10"]), T("#242424"));
}

TEST_F(BuyNowListGenerationTest, AFieldHoldingALaterLiteralTakesThatLaterField) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    // The later step's field, given a text of its own, stands where the typed text went in.
    const LaterLiteralCase cases[] = {
        {"编辑框4", "#ff0000", "编辑框5", "text-align: center;background:%;\"><ul>", 1},
        {"编辑框1", "#000000", "编辑框6", "<b>%</b></div>", 1},
        {"编辑框12", "原价1", "编辑框17", "target=\"_blank\">%</a></div>", 1},
        {"编辑框16", "售价2", "编辑框22", "color: #242424;\">RMB %</b>", 2},  // items 1 and 2
    };
    for (const LaterLiteralCase& c : cases) ExpectLaterFieldTakesOver(kProWindow, c);
    // A picked red is written in upper case and meets no literal.
    ui::WindowRef w = Open(kProWindow);
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#FF0000"));
    w["编辑框5"].SetText(T("#123456"));
    Text code = Generate(w);
    Text expected = ReplaceText(golden, T("background:#f0f0f0;"), T("background:#FF0000;"));
    EXPECT_EQ(code.ToUtf8(), ReplaceText(expected, T("#ff0000"), T("#123456")).ToUtf8());
    // An ID alone changes nothing; it changes the code only inside what its link field put in.
    w["编辑框4"].SetText(T("#f0f0f0"));
    w["编辑框5"].SetText(T("#ff0000"));
    w["编辑框21"].SetText(T("700000000002"));
    EXPECT_EQ(Generate(w).ToUtf8(), golden.ToUtf8());
    w["编辑框20"].SetText(Table(StoreEdition::Pro).templateItems[1].link);
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=623658042393"),
                                         T("https://item.taobao.com/item.htm?id=700000000002"))
                                 .ToUtf8());
    // Empty prices leave "RMB " alone.
    w["编辑框16"].SetText(Text());
    w["编辑框17"].SetText(Text());
    EXPECT_EQ(Count(Generate(w), "RMB </b><strike style=\"padding: 0 5px;color: #140101;\">RMB </strike>"), 1);
}

TEST_F(BuyNowListGenerationTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsSizes) {
    struct SizeCase {
        StoreEdition edition;
        const char* row;
        const char* wide;
        const char* narrow;
        const char* stem;
    };
    const SizeCase cases[] = {
        {StoreEdition::Pro, "width:960px", "311px", "231px", "list_xPC5wym"},
        {StoreEdition::Tmall, "width:1000px", "324.5px", "241px", "list_x5DyAVl"},
        {StoreEdition::Basic, "width:960px", "311px", "231px", "list_xdzeS0P"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, c.row), 1);
        // Per card: li, picture link, overlay, overlay link; info div, title, price, button rows.
        EXPECT_EQ(Count(t, T("width:") + T(c.wide)), 12);
        EXPECT_EQ(Count(t, T("width: ") + T(c.wide)), 12);
        EXPECT_EQ(Count(t, T("width:") + T(c.narrow)), 16);
        EXPECT_EQ(Count(t, T("width: ") + T(c.narrow)), 16);
        EXPECT_EQ(Count(t, "height:350px"), 9);
        EXPECT_EQ(Count(t, "height:360px"), 12);
        EXPECT_EQ(Count(t, "324px"), 0);
        EXPECT_EQ(Count(t, "325px"), 0);
        for (int n = 0; n < 7; ++n) {
            const Text cls = T(c.stem) + ValueToText(n);
            EXPECT_EQ(Count(t, T("class=\"") + cls + T("\"")), 1);
            EXPECT_EQ(Count(t, T("'.") + cls + T("'")), 2);
            EXPECT_EQ(Count(t, T("售价") + ValueToText(n + 1)), 1);
            EXPECT_EQ(Count(t, T("RMB 原价") + ValueToText(n + 1) + T("</strike>")), 1);
        }
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            EXPECT_EQ(Count(t, s.id), 3);
            EXPECT_EQ(Count(t, s.link), 3);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(">") + s.title + T("</a>")), 1);
        }
        EXPECT_EQ(Count(t, "_blank"), 28);
        EXPECT_EQ(Count(t, DarkenOverlayPicture()), 7);
        EXPECT_EQ(Count(t, "margin: 3px 4px 3px 2px;; width:"), 3);
        EXPECT_EQ(Count(t, "margin: 5px 4px 5px 3px;; width:"), 4);
        for (const char* once : {"DESIGNER BRAND", "热卖单品 销量最高", "#f0f0f0", "#000000", "#fafafa",
                                 "data-title=\"本代码由Vornel自动生成\"", "<a name=\"sgmb\"></a>"})
            EXPECT_EQ(Count(t, once), 1) << once;
        EXPECT_EQ(Count(t, "#ff0000"), 8);
        for (const char* seven : {"#ffffff", "#292929", "#242424", "#140101", "立即购买"}) EXPECT_EQ(Count(t, seven), 7) << seven;
        EXPECT_EQ(Count(t, "\n"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
