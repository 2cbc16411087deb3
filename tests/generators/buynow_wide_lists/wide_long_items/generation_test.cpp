// "生成并复制" of the wide-screen long-image items: each edition's module with the form's
// defaults, checked against the module written out by hand; the gap table from the hidden
// height; the link targets; the panel colour that the text colour's step meets; the template's
// literals.
#include <string>
#include <vector>

#include "engine/standard_form.h"
#include "generators/buynow_wide_lists/wide_long_items/wide_long_items.h"
#include "support/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace wide_long_items;

class WideLongItemsGenerationTest : public ItemWindowTest {
protected:
    WideLongItemsGenerationTest() : ItemWindowTest(RegisterWideLongItemsWindows) {}
};

TEST_F(WideLongItemsGenerationTest, TheGapRuleWorksFromTheHiddenHeightAndTheLinkTargetOnTop) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    const struct {
        int item;
        const char* custom;
        // The hidden height less the gap: 914 - 2.5 gives 911.5. An empty or non-numeric custom
        // text counts as zero here and leaves 914.
        const char* height;
        // Built from the custom text as typed, not from its number, so "abc" gives "-abcpx" and an
        // empty box gives "-px".
        const char* top;
    } cases[] = {
        {0, "", "914", "top:0px"},     {1, "", "894", "top:-20px"},      {2, "", "904", "top:-10px"},
        {3, "30", "884", "top:-30px"}, {3, "", "914", "top:-px"},        {3, "abc", "914", "top:-abcpx"},
        {3, "2.5", "911.5", "top:-2.5px"},
    };
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(d.Field(w[kHeightField]), T("914"));
    // One window serves all cases, so a Generate that wrote its result back into the hidden height
    // would fail from the third case on: after 894 the next gap of 10 must still give 904.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + c.custom);
        ASSERT_TRUE(d.Choose(w[kGapCombo], c.item));
        w[kCustomGapField].SetText(T(c.custom));
        // The longer anchor is needed because "height:914px;" stands twice in the page and only
        // the outer one follows the gap.
        Text expected = ReplaceText(golden, T("<div style=\"height:914px;\"><div class"),
                                    T("<div style=\"height:") + T(c.height) + T("px;\"><div class"));
        expected = ReplaceText(expected, T("top:0px"), T(c.top));
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(Count(code, c.top), 2);
        // With no gap taken off, the outer and inner heights are both 914, hence two matches. The
        // std::string makes this a comparison of text instead of pointers.
        EXPECT_EQ(Count(code, T("height:") + T(c.height) + T("px;")), std::string(c.height) == "914" ? 2 : 1);
    }
    ASSERT_TRUE(d.Choose(w[kGapCombo], 0));
    ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
    w["编辑框14"].SetText(T("https://shop.example.com/?t=_blank"));
    const Text code = Generate(w);
    // The template has 16 link targets, two for each of eight items. The typed link stands in the
    // code twice and brings two more "_blank", so 18 are switched: this step also reaches text
    // typed by the user.
    EXPECT_EQ(Count(code, "_self"), 18);
    EXPECT_EQ(Count(code, "_blank"), 0);
}

TEST_F(WideLongItemsGenerationTest, APanelColourOfTheTextColoursLiteralTakesTheTextColour) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    ui::WindowRef w = Open(kProWindow);
    // Gives the panel the very literal that the later text colour step looks for, so that step
    // recolours the panel too and both end as "#336699".
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x000000));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("#000000"));
    w["编辑框3"].SetText(T("#336699"));
    Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(ReplaceText(golden, T("#000000"), T("#336699")), T("#ffffff"), T("#336699")).ToUtf8());
    // The ID and sales fields alone leave the code as it was; the ID reaches the code only
    // inside an inserted sample link.
    w["编辑框2"].SetText(T("#ffffff"));
    // Back to the form's defaults, or the comparison with the golden page below could not hold.
    w["编辑框3"].SetText(T("#000000"));
    w["编辑框27"].SetText(T("700000000003"));
    w["编辑框29"].SetText(T("999"));
    EXPECT_EQ(Generate(w).ToUtf8(), golden.ToUtf8());
    // 编辑框26 is the link of item 3 and 编辑框27 its ID. The typed sample link brings the sample ID
    // back into the code, where the ID step finds it and puts in 700000000003.
    w["编辑框26"].SetText(Table(StoreEdition::Pro).templateItems[2].link);
    code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("https://item.taobao.com/item.htm?id=631284736291"),
                                         T("https://item.taobao.com/item.htm?id=700000000003"))
                                 .ToUtf8());
}

TEST_F(WideLongItemsGenerationTest, TheTemplatesHoldTheirLiterals) {
    for (StoreEdition edition : kStoreEditions) {
        SCOPED_TRACE(EditionWord(edition));
        const Text t = ItemModuleTemplate(Table(edition));
        // An empty template would pass the checks below that expect a count of zero.
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, "#ffffff"), 1);
        EXPECT_EQ(Count(t, "#000000"), 8);
        EXPECT_EQ(Count(t, "_blank"), 16);
        EXPECT_EQ(Count(t, "消除缝隙"), 1);
        EXPECT_EQ(Count(t, "top:auto"), 2);
        EXPECT_EQ(Count(t, "display:inline-block; *display:inline; *zoom:1; height:914px;"), 1);
        EXPECT_EQ(Count(t, "width:1200px; margin:auto;"), 1);
        EXPECT_EQ(Count(t, "font-family:YouYuan"), 8);
        EXPECT_EQ(Count(t, "margin:0 0 12px 12px"), 8);
        EXPECT_EQ(Count(t, "width:285px; height:400px;"), 8);
        EXPECT_EQ(Count(t, "data-title"), 0);
        EXPECT_EQ(Count(t, "<a data-flag=\"from-dpxr\" style=\"display:none;\"></a>"), 1);
        EXPECT_EQ(Count(t, edition == StoreEdition::Basic ? "left:-1060px" : "left:-960px"), 1);
        for (int k = 1; k <= kItems; ++k) EXPECT_EQ(Count(t, T("</span>价格") + ValueToText(k) + T("</span>")), 1);
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            // The ID occurs twice because the link that contains it does; it has no place of its
            // own outside the links.
            EXPECT_EQ(Count(t, s.id), 2);
            EXPECT_EQ(Count(t, T("href=\" ") + s.link + T("\"")), 2);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(">") + s.title + T("</span>")), 1);
        }
        EXPECT_EQ(Count(t, "\n"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
