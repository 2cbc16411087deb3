// "生成并复制" of the wide-screen four items: each edition's module with the form's defaults,
// checked against the module written out by hand; the gap table from the hidden height; the
// link targets; the chains of the map (a colour or a price marker that a later step meets);
// the template's literals.
#include <string>
#include <vector>

#include "engine/standard_form.h"
#include "generators/buynow_wide_lists/wide_four_items/wide_four_items.h"
#include "support/item_module_test_support.h"

namespace vornel::itemtest {
namespace {

using namespace wide_four_items;

class WideFourItemsGenerationTest : public ItemWindowTest {
protected:
    WideFourItemsGenerationTest() : ItemWindowTest(RegisterWideFourItemsWindows) {}
};

TEST_F(WideFourItemsGenerationTest, TheGapRuleWorksFromTheHiddenHeightAndTheLinkTargetOnTop) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    const struct {
        int item;
        const char* custom;
        const char* height;
        const char* top;
    } cases[] = {
        {0, "", "574", "top:0px"},        {1, "", "554", "top:-20px"},       {2, "", "564", "top:-10px"},
        {3, "30", "544", "top:-30px"},    {3, "12.5", "561.5", "top:-12.5px"}, {3, "-5", "579", "top:--5px"},
        {3, "", "574", "top:-px"},        {3, "abc", "574", "top:-abcpx"},
    };
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(d.Field(w[kHeightField]), T("574"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + c.custom);
        ASSERT_TRUE(d.Choose(w[kGapCombo], c.item));
        w[kCustomGapField].SetText(T(c.custom));
        Text expected = ReplaceText(golden, T("<div style=\"height:574px;\" data-title"),
                                    T("<div style=\"height:") + T(c.height) + T("px;\" data-title"));
        expected = ReplaceText(expected, T("top:0px"), T(c.top));
        EXPECT_EQ(Generate(w).ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(Count(d.Clipboard(), c.top), 2);
    }
    ASSERT_TRUE(d.Choose(w[kGapCombo], 0));
    ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
    w["编辑框18"].SetText(T("新品_blank"));
    const Text code = Generate(w);
    EXPECT_EQ(Count(code, "_self"), 5);
    EXPECT_EQ(Count(code, "_blank"), 0);
}

TEST_F(WideFourItemsGenerationTest, AFieldHoldingALaterLiteralTakesThatLaterField) {
    // The later step's field, given a text of its own, stands where the typed text went in.
    const LaterLiteralCase cases[] = {
        {"编辑框2", "#fafafa", "编辑框3", "margin:auto; background:%\">", 1},
        {"编辑框12", "价格1", "编辑框16", "overflow:hidden;\">%</p>", 1},
    };
    for (const LaterLiteralCase& c : cases) ExpectLaterFieldTakesOver(kProWindow, c);
    // A picked colour is written in upper case; "#613009" has no letter and meets the title
    // colour's literal.
    {
        ui::WindowRef w = Open(kProWindow);
        ASSERT_TRUE(d.PickColor(w["颜色选择器4"], 0x093061));
        EXPECT_EQ(d.Field(w["编辑框5"]), T("#613009"));
        w["编辑框6"].SetText(T("LATER"));
        EXPECT_EQ(Count(Generate(w), "font-size:18px;color:LATER;\">"), 4);
        d.Close(w);
    }
    // Item 2's title holding "价格1" keeps it: that step ran before the title went in.
    ui::WindowRef w = Open(kProWindow);
    w["编辑框18"].SetText(T("价格1"));
    EXPECT_EQ(Count(Generate(w), "overflow:hidden;\">价格1</p>"), 1);
    // The sales and an ID alone leave the code as it was.
    w["编辑框18"].SetText(T("亚麻窗帘 遮光客厅卧室成品帘 雾蓝"));
    w["编辑框23"].SetText(T("999"));
    w["编辑框21"].SetText(T("700000000002"));
    EXPECT_EQ(Generate(w).ToUtf8(), test::GoldenNextTo(__FILE__, "pro_defaults.html").ToUtf8());
}

TEST_F(WideFourItemsGenerationTest, TheTemplatesHoldTheirLiterals) {
    for (StoreEdition edition : kStoreEditions) {
        SCOPED_TRACE(EditionWord(edition));
        const Text t = ItemModuleTemplate(Table(edition));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(Count(t, "#ffffff"), 1);
        for (const char* four : {"#fafafa", "#cccccc", "#61310a", "#613009", "_blank", "_460x460.jpg", "height:460px"})
            EXPECT_EQ(Count(t, four), 4) << four;
        EXPECT_EQ(Count(t, "消除缝隙"), 1);
        EXPECT_EQ(Count(t, "top:auto"), 2);
        EXPECT_EQ(Count(t, "height:574px;"), 1);
        EXPECT_EQ(Count(t, "data-title=\"本代码由Vornel自动生成\""), 1);
        EXPECT_EQ(Count(t, edition == StoreEdition::Basic ? "left:-1060px" : "left:-960px"), 1);
        for (int k = 1; k <= kItems; ++k) EXPECT_EQ(Count(t, T("￥价格") + ValueToText(k) + T("</p>")), 1);
        for (const ItemSample& s : Table(StoreEdition::Pro).templateItems) {
            EXPECT_EQ(Count(t, s.id), 1);
            EXPECT_EQ(Count(t, T("href=\" ") + s.link + T("\"")), 1);
            EXPECT_EQ(Count(t, s.picture), 1);
            EXPECT_EQ(Count(t, T(">") + s.title + T("</p>")), 1);
        }
        EXPECT_EQ(Count(t, "\n"), 0);
    }
}

}  // namespace
}  // namespace vornel::itemtest
