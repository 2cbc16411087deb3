// "生成并复制": the code of a window's fields for the chosen count, checked against the module
// written out with the fields' texts; the map's order and its chains; the easing words.
#include <algorithm>
#include <string>
#include <vector>

#include "card_test_support.h"

namespace vornel::cardtest {
namespace {

class CardGenerationTest : public CardWindowTest {
protected:
    Text Generate(const ui::WindowRef& w) {
        EXPECT_TRUE(d.Click(w[card::kGenerateButton]));
        return d.Clipboard();
    }
};

TEST_F(CardGenerationTest, ANewWindowGivesItsEditionsFiveCardsWithTheFieldDefaults) {
    for (const EditionCase& e : kEditions) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        const Text code = Generate(w);
        EXPECT_EQ(code.ToUtf8(), Module(e.edition, Stamp(e.edition, 5), FieldValues(w, 5)).ToUtf8());
        EXPECT_EQ(Count(code, "热卖宝贝"), 1);
        EXPECT_EQ(Count(code, "#666666"), 6);
        EXPECT_EQ(Count(code, "#fe0000"), 5);
        EXPECT_EQ(Count(code, "#ffffff"), 8);
        EXPECT_EQ(Count(code, "#f1f1f1"), 7);
        EXPECT_EQ(Count(code, "'easing':'easeOutStrong'"), 1);
        EXPECT_EQ(Count(code, "https://vornel.taobao.com/"), 10);
        EXPECT_EQ(ui::FindWindow(Edition(e.edition).holder)[kHolderCodeBox].Text(), code);
        d.Close(w);
    }
}

TEST_F(CardGenerationTest, TheFormsItemTextsAreOtherValuesThanTheSamplesAndHoldNoLiteral) {
    ui::WindowRef w = Open("CardCarouselPro");
    std::vector<Text> literals = {T("热卖宝贝"), T("easeOutStrong"), T("价格")};
    for (const Text& c : CardColorLiterals()) literals.push_back(c);
    for (const CardSample& s : CardTemplateSamples())
        for (const Text& v : {s.title, s.picture, s.link, s.id}) literals.push_back(v);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        for (int r = 0; r < 6; ++r) {
            const Text text = d.Field(w[CardItemField(k, static_cast<CardRole>(r))]);
            for (const Text& l : literals) EXPECT_EQ(Count(text, l), 0) << text.ToUtf8() << " holds " << l.ToUtf8();
        }
        const std::string title = d.Field(w[CardItemField(k, CardRole::Title)]).ToUtf8();
        const auto characters = std::count_if(title.begin(), title.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_TRUE(characters == 29 || characters == 30) << title;
        const std::string picture = d.Field(w[CardItemField(k, CardRole::Picture)]).ToUtf8();
        EXPECT_EQ(picture.size(), 92u);
        EXPECT_TRUE(picture.ends_with(".jpg"));
        EXPECT_EQ(d.Field(w[CardItemField(k, CardRole::Link)]), T("https://vornel.taobao.com/"));
        const int id = d.Field(w[CardItemField(k, CardRole::Id)]).length();
        EXPECT_TRUE(id == 11 || id == 12);
    }
}

TEST_F(CardGenerationTest, TenCardsTakeTheirOwnItemsAndCardTenItsPriceBeforePriceOne) {
    ui::WindowRef w = Open("CardCarouselPro");
    for (int k = 1; k <= 10; ++k) w[CardItemField(k, CardRole::Price)].SetText(T("￥" + std::to_string(k) + "0.5"));
    ASSERT_TRUE(d.Choose(w[card::kCountCombo], 5));
    const Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), Module(StoreEdition::Pro, Stamp(StoreEdition::Pro, 10), FieldValues(w, 10)).ToUtf8());
    EXPECT_EQ(Count(code, "<span> ￥100.5 </span>"), 1);  // card 10 from "编辑框70"
    EXPECT_EQ(Count(code, "<span> ￥10.5 </span>"), 1);   // card 1 from "编辑框16"
    // "6张": items 7..10 do not reach the code, whatever they hold.
    ASSERT_TRUE(d.Choose(w[card::kCountCombo], 1));
    const Text six = Generate(w);
    EXPECT_EQ(six.ToUtf8(), Module(StoreEdition::Pro, Stamp(StoreEdition::Pro, 6), FieldValues(w, 6)).ToUtf8());
    EXPECT_EQ(Count(six, d.Field(w["编辑框48"])), 0);
}

TEST_F(CardGenerationTest, LaterRowsRewriteWhatEarlierRowsPutIn) {
    ui::WindowRef w = Open("CardCarouselPro");
    const Text plain = Generate(w);
    // 模块背景色 typed as "#ff0000": the band ends as 箭头划动色.
    w["编辑框2"].SetText(T("#ff0000"));
    w["编辑框10"].SetText(T("#123456"));
    EXPECT_EQ(Count(Generate(w), "background:none;margin:0;background:#123456;"), 1);
    // 66 66 66 picked for 模块背景色: the band takes 模块标题色.
    w["编辑框10"].SetText(T("#ff0000"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x666666));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("#666666"));
    w["编辑框4"].SetText(T("#abcdef"));
    EXPECT_EQ(Count(Generate(w), "margin:0;background:#abcdef;"), 1);
    w["编辑框2"].SetText(T("#ffffff"));
    w["编辑框4"].SetText(T("#666666"));
    EXPECT_EQ(Generate(w), plain);
    // An id changed alone changes nothing.
    w[CardItemField(2, CardRole::Id)].SetText(T("999999999999"));
    EXPECT_EQ(Generate(w), plain);
    // Item 2's sample link in its link field: both links of card 2 take the id field's text.
    w[CardItemField(2, CardRole::Link)].SetText(CardTemplateSamples()[1].link);
    const Text chained = Generate(w);
    EXPECT_EQ(Count(chained, "https://item.taobao.com/item.htm?id=999999999999"), 2);
    // A title beginning with its own literal goes in once.
    w["编辑框1"].SetText(T("热卖宝贝推荐"));
    EXPECT_EQ(Count(Generate(w), "> 热卖宝贝推荐 <"), 1);
    // An empty price leaves the two spaces.
    w[CardItemField(3, CardRole::Price)].SetText(Text());
    EXPECT_EQ(Count(Generate(w), "<span>  </span>"), 1);
}

TEST_F(CardGenerationTest, TheEasingComboWritesTheSharedWords) {
    const char* const words[] = {"backIn",  "easeBothStrong", "easeInStrong", "easeOutStrong", "easeIn",
                                 "easeOut", "bounceIn",       "bounceOut",    "elasticIn",     "elasticOut",
                                 "bounceBoth", "backOut",     "easeBoth",     "easeOutStrong"};
    ui::WindowRef w = Open("CardCarouselTmall");
    for (int e = 0; e < 14; ++e) {
        ASSERT_TRUE(d.Choose(w[card::kEasingCombo], e));
        EXPECT_EQ(Count(Generate(w), T(std::string("'easing':'") + words[e] + "'")), 1) << e;
    }
    EXPECT_EQ(CardLiteralMap(5).size(), 37u);   // 36 rows and the easing
    EXPECT_EQ(CardLiteralMap(10).size(), 62u);  // 61 rows and the easing
    EXPECT_TRUE(CardLiteralMap(4).empty());
    EXPECT_TRUE(CardLiteralMap(11).empty());
}

}  // namespace
}  // namespace vornel::cardtest
