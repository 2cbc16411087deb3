// "生成并复制" of the hot-sale list: each edition's module with the form's defaults, checked
// against the module written out by hand; the overlay and link choices; the chains of the map
// (a colour typed as a later step's literal, a module title holding the tag literal); Clear's module;
// the templates' literals and the Tmall edition's widths.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/hotsale_lists/hotsale_list/hotsale_list.h"
#include "support/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace hotsale_list;

class HotSaleListGenerationTest : public ItemWindowTest {
protected:
    HotSaleListGenerationTest() : ItemWindowTest(RegisterHotSaleListWindows) {}
};

TEST_F(HotSaleListGenerationTest, TheSeventhPickerStartsOnItsFieldsColour) {
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(w["颜色选择器7"].Color(), 0xFAFAFFu);  // the picker starts on #fffafa
    EXPECT_EQ(d.Field(w["编辑框10"]), T("#242424"));
}

TEST_F(HotSaleListGenerationTest, AFieldHoldingALaterLiteralTakesThatLaterField) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    // The later step's field, given a text of its own, stands where the typed text went in.
    const LaterLiteralCase cases[] = {
        {"编辑框4", "#ff0000", "编辑框5", "text-align: center;background:%;\"><ul>", 1},
        {"编辑框1", "SHOP HOT", "编辑框3", "<b>%</b></div>", 1},
        {"编辑框12", "原价1", "编辑框17", "target=\"_blank\">%</a></div>", 1},
        {"编辑框16", "售价2", "编辑框22", "color: #242424;\">RMB %</b>", 2},  // items 1 and 2
    };
    for (const LaterLiteralCase& c : cases) ExpectLaterFieldTakesOver(kProWindow, c);
    // An item title goes in after the tag step: its "SHOP HOT" stays as typed.
    ui::WindowRef w = Open(kProWindow);
    w["编辑框12"].SetText(T("SHOP HOT 爆款"));
    w["编辑框3"].SetText(T("热卖"));
    Text code = Generate(w);
    Text expected = ReplaceText(golden, T("商务休闲西装 修身单排扣 藏青"), T("SHOP HOT 爆款"));
    EXPECT_EQ(code.ToUtf8(), ReplaceText(expected, T(">SHOP HOT<"), T(">热卖<")).ToUtf8());
    // A picked red is written in upper case and meets no literal.
    w["编辑框12"].SetText(T("商务休闲西装 修身单排扣 藏青"));
    w["编辑框3"].SetText(T("SHOP HOT"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#FF0000"));
    w["编辑框5"].SetText(T("#123456"));
    code = Generate(w);
    expected = ReplaceText(golden, T("background:#f0f0f0;"), T("background:#FF0000;"));
    EXPECT_EQ(code.ToUtf8(), ReplaceText(expected, T("#ff0000"), T("#123456")).ToUtf8());
    // An ID alone changes nothing; it changes the code only inside what its link field put in.
    w["编辑框4"].SetText(T("#f0f0f0"));
    w["编辑框5"].SetText(T("#ff0000"));
    w["编辑框21"].SetText(T("700000000002"));
    EXPECT_EQ(Generate(w).ToUtf8(), golden.ToUtf8());
    w["编辑框20"].SetText(Table(StoreEdition::Pro).templateItems[1].link);
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=622537140892"),
                                         T("https://item.taobao.com/item.htm?id=700000000002"))
                                 .ToUtf8());
}

TEST_F(HotSaleListGenerationTest, AfterClearTheModuleKeepsOnlyItsFixedTexts) {
    ui::WindowRef w = Open(kBasicWindow);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    const Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), test::GoldenNextTo(__FILE__, "basic_cleared.html").ToUtf8());
    // Every literal of the map is gone: "RMB " alone, empty colours, titles and tags.
    EXPECT_EQ(Count(code, "\">RMB </b><strike style=\"padding: 0 5px;color: ;\">RMB </strike>"), 6);
    EXPECT_EQ(Count(code, "background:;"), 7);  // the list block and the six cards
    EXPECT_EQ(Count(code, "font-weight: bold;\"></span>"), 6);
}

TEST_F(HotSaleListGenerationTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsSizes) {
    struct SizeCase {
        StoreEdition edition;
        const char* row;
        const char* card;
        const char* stem;
    };
    const SizeCase cases[] = {
        {StoreEdition::Pro, "width:960px", "310px", "list_xtBcrdI"},
        {StoreEdition::Tmall, "width:1000px", "323px", "list_x7FFT4g"},
        {StoreEdition::Basic, "width:960px", "310px", "list_xNbchbG"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, c.row), 1);
        // Per card: li, picture link, overlay, overlay link; the text block and its three lines stay 300px.
        EXPECT_EQ(Count(t, T("width:") + T(c.card)), 24);
        EXPECT_EQ(Count(t, T("width: 300px")), 24);
        EXPECT_EQ(Count(t, " height:360px;"), 18);
        for (int n = 0; n < 6; ++n) {
            const Text cls = T(c.stem) + ValueToText(n);
            EXPECT_EQ(Count(t, T("class=\"") + cls + T("\"")), 1);
            EXPECT_EQ(Count(t, T("'.") + cls + T("'")), 2);
            EXPECT_EQ(Count(t, T("RMB 售价") + ValueToText(n + 1) + T("</b>")), 1);
            EXPECT_EQ(Count(t, T("RMB 原价") + ValueToText(n + 1) + T("</strike>")), 1);
        }
        EXPECT_EQ(Count(t, T(c.stem) + T("6")), 0);
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            EXPECT_EQ(Count(t, s.id), 2);
            EXPECT_EQ(Count(t, s.link), 2);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(">") + s.title + T("</a>")), 1);
        }
        EXPECT_EQ(Count(t, "_blank"), 18);
        EXPECT_EQ(Count(t, "_self"), 0);
        EXPECT_EQ(Count(t, DarkenOverlayPicture()), 6);
        EXPECT_EQ(Count(t, "margin: 5px 4px 5px 3px;; width:"), 6);
        for (const char* once : {"DESIGNER BRAND", "热卖明星款 入店必买", "#f0f0f0", "#000000", "#fafafa", "<a name=\"sgmb\"></a>"})
            EXPECT_EQ(Count(t, once), 1) << once;
        EXPECT_EQ(Count(t, "data-title=\"本代码由Vornel自动生成\""), 2);
        EXPECT_EQ(Count(t, "#ff0000"), 7);
        for (const char* six : {"SHOP HOT", "#ffffff", "#292929", "#242424", "#140101"}) EXPECT_EQ(Count(t, six), 6) << six;
        EXPECT_EQ(Count(t, "\n"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
