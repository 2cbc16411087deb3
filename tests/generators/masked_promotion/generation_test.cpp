// "生成并复制" of the masked promotion: each edition's module with the form's defaults, checked
// against the module written out by hand, over every hover overlay and both link targets; the
// chains of the map (the hot-word tag inside the module title, a title colour of "#000000",
// a typed text holding a later step's literal); Clear's module; the templates' literals and
// the editions' widths and classes.
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/standard_form.h"
#include "generators/masked_promotion/masked_promotion.h"
#include "support/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace masked_promotion;

struct EditionCase {
    const char* id;
    StoreEdition edition;
    const char* block;  // the outer block's width
    const char* item;   // the item, tile, bar and overlay width
    const char* bar;    // the title/price bar's width
    const char* stem;   // the item classes without their last digit
};
const EditionCase kEditionCases[] = {
    {kProWindow, StoreEdition::Pro, "950px", "310px", "250px", "vemdox61709022903"},
    {kTmallWindow, StoreEdition::Tmall, "990px", "323px", "263px", "vemdox61709014249"},
    {kBasicWindow, StoreEdition::Basic, "750px", "243px", "183px", "vemdox61709024408"},
};

// The professional module of the defaults, written out by hand; another edition's is the same
// with its own widths and classes.
Text Golden(const EditionCase& e) {
    Text g = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    g = ReplaceText(g, T("width:950px;"), T("width:") + T(e.block) + T(";"));
    g = ReplaceText(g, T("width:310px;"), T("width:") + T(e.item) + T(";"));
    g = ReplaceText(g, T("width:250px;"), T("width:") + T(e.bar) + T(";"));
    return ReplaceText(g, T("vemdox61709022903"), T(e.stem));
}

class MaskedPromotionGenerationTest : public ItemWindowTest {
protected:
    MaskedPromotionGenerationTest() : ItemWindowTest(RegisterMaskedPromotionWindows) {}
};

TEST_F(MaskedPromotionGenerationTest, EveryEditionOverEveryOverlayAndLinkTargetGivesTheModuleWrittenOutByHand) {
    for (const EditionCase& e : kEditionCases) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】带遮罩宝贝推广"));
        const Text golden = Golden(e);
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), golden.ToUtf8());
        EXPECT_EQ(ui::FindWindow(Edition(e.edition).holder)["编辑框1"].Text(), code);
        // Index 0: the six widgets stay, with an empty overlay address; the sales go nowhere.
        EXPECT_EQ(Count(code, "data-widget-type=\"Popup\""), 6);
        EXPECT_EQ(Count(code, "background:url()\""), 6);
        EXPECT_EQ(Count(code, "_blank"), 12);
        // The sales fields never reach the code.
        for (int k = 1; k <= kItems; ++k) w[StandardItemField(k, ItemRole::Last)].SetText(T("销量标记"));
        EXPECT_EQ(Generate(w).ToUtf8(), golden.ToUtf8());
        ExpectOverlayAndLinkChoices(w, golden, kOverlayCombo, kLinkCombo);
        d.Close(w);
    }
}

TEST_F(MaskedPromotionGenerationTest, LaterStepsRewriteWhatEarlierStepsPutIn) {
    const Text golden = Golden(kEditionCases[0]);
    ui::WindowRef w = Open(kProWindow);
    // Step 2 after step 1: the tag text replaces the "新品" of the module title.
    w["编辑框1"].SetText(T("新品の推荐"));
    w["编辑框2"].SetText(T("热卖"));
    Text expected = ReplaceText(golden, T("新品"), T("热卖"));
    EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(expected, T("爆款の推荐"), T("热卖の推荐")).ToUtf8());
    w["编辑框1"].SetText(T("爆款の推荐"));
    w["编辑框2"].SetText(T("新品"));
    // A title colour of "#000000" (typed or picked black) ends as the price bars' background.
    for (bool picked : {false, true}) {
        SCOPED_TRACE(picked);
        if (picked) {
            ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x000000));
        } else {
            w["编辑框4"].SetText(T("#000000"));
        }
        EXPECT_EQ(d.Field(w["编辑框4"]), T("#000000"));
        w["编辑框8"].SetText(T("#123456"));
        expected = ReplaceText(golden, T("#000000"), T("#123456"));
        EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(expected, T("color:#030303;"), T("color:#123456;")).ToUtf8());
    }
    // A picked colour with letters comes out in upper case and meets no later literal.
    w["编辑框8"].SetText(T("#000000"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0xFAFAFA));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#FAFAFA"));
    w["编辑框10"].SetText(T("#0f0f0f"));
    expected = ReplaceText(golden, T("#fafafa"), T("#0f0f0f"));
    EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(expected, T("color:#030303;"), T("color:#FAFAFA;")).ToUtf8());
}

TEST_F(MaskedPromotionGenerationTest, TheStepOrderIsPinnedByTypedTextsHoldingLaterLiterals) {
    // A field typed as a later step's literal takes that later field's text.
    const LaterLiteralCase cases[] = {
        {"编辑框1", "#f5f5f5", "编辑框6", "color:#030303;\">%</span></h3>", 1},
        {"编辑框5", "#71c6b5", "编辑框9", "margin:auto; background:%;", 1},
        {"编辑框10", "价格3", "编辑框28", "height:46px;color:%;width:60px;", 6},
        {"编辑框12", "价格1", "编辑框16", "padding-right:10px\">  %</span>", 1},
        {"编辑框13", "价格6", "编辑框46", "position:relative; background:url(%) no-repeat", 1},
    };
    for (const LaterLiteralCase& c : cases) ExpectLaterFieldTakesOver(kProWindow, c);
    // An item title goes in after the colour steps: its colour text stays as typed.
    const Text golden = Golden(kEditionCases[0]);
    ui::WindowRef w = Open(kProWindow);
    w["编辑框12"].SetText(T("#fafafa 沙发"));
    w["编辑框10"].SetText(T("#0f0f0f"));
    Text expected = ReplaceText(golden, T("#fafafa"), T("#0f0f0f"));
    EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(expected, T("现代简约真皮沙发 头层牛皮 深灰"), T("#fafafa 沙发")).ToUtf8());
    // An ID alone changes nothing; it changes the code only inside what its link field put in.
    w["编辑框12"].SetText(T("现代简约真皮沙发 头层牛皮 深灰"));
    w["编辑框10"].SetText(T("#fafafa"));
    w["编辑框21"].SetText(T("700000000002"));
    EXPECT_EQ(Generate(w).ToUtf8(), golden.ToUtf8());
    w["编辑框20"].SetText(Table(StoreEdition::Pro).templateItems[1].link);
    EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=692384051627"),
                                                T("https://item.taobao.com/item.htm?id=700000000002"))
                                        .ToUtf8());
}

TEST_F(MaskedPromotionGenerationTest, AfterClearTheModuleKeepsOnlyItsFixedTexts) {
    ui::WindowRef w = Open(kBasicWindow);
    ASSERT_TRUE(d.Click(w["按钮2"]));
    const Text code = Generate(w);
    EXPECT_EQ(Count(code, "font-weight:bold;\">￥ </span>"), 6);
    EXPECT_EQ(Count(code, "<a class=\"vemdox617090244080\" href=\"\" target=\"_blank\""), 1);
    EXPECT_EQ(Count(code, "position:relative; background:url() no-repeat center center;"), 6);
    EXPECT_EQ(Count(code, "padding-right:10px\">  </span>"), 6);
    EXPECT_EQ(Count(code, "color:;"), 19);       // title, hot-word tags, item titles, prices
    EXPECT_EQ(Count(code, "background:;"), 14);  // block, band, tags, bars
    EXPECT_EQ(Count(code, "<span style=\"background:#FFF; padding:0 10px;color:;\"></span>"), 1);
    for (const Text& literal : {T("新品"), T("#71c6b5"), T("爆款の推荐"), T("价格")}) EXPECT_EQ(Count(code, literal), 0);
    EXPECT_EQ(Count(code, "RECOMMEND GOODS"), 1);
}

TEST_F(MaskedPromotionGenerationTest, TheTemplatesHoldTheirLiteralsAndTheirEditionsSizes) {
    ASSERT_EQ(ItemModuleSteps(Table(StoreEdition::Pro)).size(), 41u);  // 39 literal steps, the link target and the overlay
    for (const EditionCase& c : kEditionCases) {
        SCOPED_TRACE(EditionWord(c.edition));
        const Text t = ItemModuleTemplate(Table(c.edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, T("width:") + T(c.block) + T(";")), 1);
        EXPECT_EQ(Count(t, T("width:") + T(c.item) + T(";")), 24);  // li, tile, information bar, overlay
        EXPECT_EQ(Count(t, T("width:") + T(c.bar) + T(";")), 6);
        EXPECT_EQ(Count(t, "height:409px;"), 6);
        for (int n = 0; n < 6; ++n) {
            const Text cls = T(c.stem) + ValueToText(n);
            EXPECT_EQ(Count(t, T("class=\"") + cls + T("\"")), 1);
            EXPECT_EQ(Count(t, T("'.") + cls + T("'")), 2);
            EXPECT_EQ(Count(t, T("￥ 价格") + ValueToText(n + 1) + T("</span>")), 1);
        }
        EXPECT_EQ(Count(t, T(c.stem) + T("6")), 0);
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            EXPECT_EQ(Count(t, s.id), 2);
            EXPECT_EQ(Count(t, s.link), 2);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T("  ") + s.title + T("</span>")), 1);
        }
        EXPECT_EQ(Count(t, "_blank"), 12);
        EXPECT_EQ(Count(t, DarkenOverlayPicture()), 6);
        for (const char* once : {"爆款の推荐", "#030303", "#ffffff", "data-title=\"本代码由Vornel自动生成\"",
                                 "\r\n<a data-flag=\"from-dpxr\" style=\"display:none;\"></a>"})
            EXPECT_EQ(Count(t, once), 1) << once;
        EXPECT_EQ(Count(t, "#71c6b5"), 7);
        for (const char* six : {"新品", "#f5f5f5", "#faf5f5", "#000000", "#fafafa", "margin:0  0 5px 5px;"})
            EXPECT_EQ(Count(t, six), 6) << six;
        EXPECT_EQ(Count(t, "\r\n"), 96);
        EXPECT_EQ(Count(t, "\n"), 96);
        EXPECT_EQ(t.ToUtf8().back(), '>');  // no final line break
    }
}

}  // namespace
}  // namespace vornel::itemtest
