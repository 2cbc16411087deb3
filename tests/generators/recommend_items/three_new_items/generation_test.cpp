// "生成并复制" of the three new items: each edition's module with the form's defaults, checked
// against the module written out by hand; the overlay and link choices; the chains of the map
// (a colour or price typed as a later step's literal); the templates' literals and the Tmall
// edition's half-pixel widths.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "support/item_module_test_support.h"
#include "generators/recommend_items/three_new_items/three_new_items.h"

namespace vornel::itemtest {
namespace {

using namespace three_new_items;

class ThreeNewItemsGenerationTest : public ItemWindowTest {
protected:
    ThreeNewItemsGenerationTest() : ItemWindowTest(RegisterThreeNewItemsWindows) {}
};

TEST_F(ThreeNewItemsGenerationTest, AFieldHoldingALaterLiteralTakesThatLaterField) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    // The later step's field, given a text of its own, stands where the typed text went in.
    const LaterLiteralCase cases[] = {
        {"编辑框4", "#ff0000", "编辑框5", "text-align: center;background:%;\"><ul>", 1},
        {"编辑框6", "#ffffff", "编辑框8", "overflow:hidden;color:%;font-family", 1},
        {"编辑框16", "价格2", "编辑框22", "font-weight: 700;\">￥%</span>", 2},  // items 1 and 2
    };
    for (const LaterLiteralCase& c : cases) ExpectLaterFieldTakesOver(kProWindow, c);
    // Black picked for the row background ends as the title bar's text colour; a picked red is
    // written in upper case and meets no literal.
    ui::WindowRef w = Open(kProWindow);
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x000000));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#000000"));
    w["编辑框6"].SetText(T("#123456"));
    Text code = Generate(w);
    EXPECT_EQ(Count(code, "text-align: center;background:#123456;\"><ul>"), 1);
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#FF0000"));
    w["编辑框6"].SetText(T("#000000"));
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("background:#f0f0f0;"), T("background:#FF0000;")).ToUtf8());
    // The sales never show; an ID changes the code only inside what its link field put in.
    w["编辑框4"].SetText(T("#f0f0f0"));
    w["编辑框17"].SetText(T("99999"));
    w["编辑框20"].SetText(Table(StoreEdition::Pro).templateItems[1].link);
    w["编辑框21"].SetText(T("700000000002"));
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=685640217750"),
                                         T("https://item.taobao.com/item.htm?id=700000000002"))
                                 .ToUtf8());
}

TEST_F(ThreeNewItemsGenerationTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsSizes) {
    struct SizeCase {
        StoreEdition edition;
        const char* row;
        const char* width;
        const char* height;
        const char* stem;
        const char* picture;
    };
    const SizeCase cases[] = {
        {StoreEdition::Pro, "width:960px", "311px", "height:311px", "list_xoDBsbg", "_315x315.jpg"},
        {StoreEdition::Tmall, "width:1000px", "324.5px", "height:324px", "list_xPj28Mx", "_336x336.jpg"},
        {StoreEdition::Basic, "width:960px", "311px", "height:311px", "list_xnXEhCh", "_315x315.jpg"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, c.row), 1);
        // li, picture, pop-up layer, pop-up link; text box, title line, price line.
        EXPECT_EQ(Count(t, T("width:") + T(c.width)), 12);
        EXPECT_EQ(Count(t, T("width: ") + T(c.width)), 9);
        EXPECT_EQ(Count(t, c.height), 9);
        EXPECT_EQ(Count(t, "311px"), c.edition == StoreEdition::Tmall ? 0 : 30);
        for (int n = 0; n < 3; ++n) {
            const Text cls = T(c.stem) + ValueToText(n);
            EXPECT_EQ(Count(t, T("class=\"") + cls + T("\"")), 1);
            EXPECT_EQ(Count(t, T("'.") + cls + T("'")), 2);
        }
        EXPECT_EQ(Count(t, c.picture), 3);
        for (const ItemSample& s : Table(c.edition).templateItems) {
            EXPECT_EQ(Count(t, s.id), 3);
            EXPECT_EQ(Count(t, s.link), 3);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(">") + s.title + T("</a>")), 1);
        }
        EXPECT_EQ(Count(t, "_blank"), 12);
        EXPECT_EQ(Count(t, DarkenOverlayPicture()), 3);
        EXPECT_EQ(Count(t, "margin: 3px 4px 3px 2px;; width:"), 3);
        for (const char* once : {"热销新品发布", "NEW ITEMS RECOMMEND", "#f0f0f0", "#000000", "#696969", "价格1",
                                 "价格2", "价格3", "data-title=\"本代码由Vornel自动生成\"", "<a name=\"sgmb\"></a>"})
            EXPECT_EQ(Count(t, once), 1) << once;
        for (const char* thrice : {"#ff0000", "#ffffff", "#292929", "#fffafa", "#140101"}) EXPECT_EQ(Count(t, thrice), 3) << thrice;
        EXPECT_EQ(Count(t, "\n"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
