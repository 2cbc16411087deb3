// "生成并复制" of the two windows against the module built from its description: the opening
// values, the options, the chains and the basic edition.
#include "eight_card_test_support.h"

namespace vornel::cardtest {
namespace {

TEST_F(EightCardTest, OpeningValuesGiveTheTemplateWithTheirFields) {
    ui::WindowRef w = d.Load("EightCardCarouselPro");
    const Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), EightCardCode::Defaults().Build());
    EXPECT_EQ(Count(code, "'interval':'4'"), 1);
    EXPECT_EQ(Count(code, "<font color=\"#000000\">Vornel</font>"), 8);
    EXPECT_EQ(Count(code, "RMB：38 </div>"), 1);
    EXPECT_EQ(Count(code, "RMB：88 </div>"), 1);
    EXPECT_EQ(Count(code, "_blank"), 16);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), code);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    // Only the large pictures, the links, the titles and the prices differ from the template.
    Text fromTemplate = EightCardTemplate(StoreEdition::Pro);
    for (int k = 0; k < 8; ++k) {
        fromTemplate = ReplaceText(fromTemplate, EightCardLargeSamples()[k], EightCardLargeFieldSamples()[k]);
        fromTemplate = ReplaceText(fromTemplate, T("ljdz" + std::to_string(k + 1)), EightCardSampleShop());
        fromTemplate = ReplaceText(fromTemplate, T("bt" + std::to_string(k + 1)), T("Vornel"));
        fromTemplate = ReplaceText(fromTemplate, T("价格" + std::to_string(k + 1)),
                                   d.Field(w[Box(6 * (k + 1) + 7)]));
    }
    EXPECT_EQ(code, ReplaceText(fromTemplate, T("时间"), T("4")));
}

TEST_F(EightCardTest, OptionsChainsAndEmptyFields) {
    ui::WindowRef w = d.Load("EightCardCarouselPro");
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));
    ASSERT_TRUE(d.Choose(w["组合框2"], 8));
    ASSERT_TRUE(d.Choose(w["组合框3"], 2));
    EightCardCode expected = EightCardCode::Defaults();
    expected.target = "_self";
    expected.interval = "9";
    expected.easing = "easeInStrong";
    // The title colour typed as the border literal ends up as the border colour; an empty
    // title, link, price and small picture; a title holding card 5's price literal, a link
    // holding card 8's link literal.
    const std::pair<int, const char*> typed[] = {{5, "#ffffff"}, {6, "#222222"}, {18, ""}, {17, ""}, {19, ""},
                                                 {15, ""},        {12, "特价价格5"}, {11, "ljdz8"}};
    for (const auto& [box, text] : typed) {
        ASSERT_TRUE(d.DoubleClick(w[Box(box)]));
        if (*text) {
            ASSERT_TRUE(d.Type(w[Box(box)], text));
        }
    }
    expected.titleColour = expected.border = "#222222";
    expected.cards[1].title = expected.cards[1].link = expected.cards[1].price = expected.cards[1].small = "";
    expected.cards[0].title = "特价55";
    expected.cards[0].link = EightCardSampleShop().ToUtf8();
    const Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), expected.Build());
    EXPECT_EQ(Count(code, "RMB： </div>"), 1);
    EXPECT_EQ(Count(code, "<font color=\"#222222\"></font>"), 1);
    EXPECT_EQ(Count(code, "background:url();"), 1);
    EXPECT_EQ(Count(code, "_self"), 16);

    // "匀速运动" leaves the easing literal; the colour picker's upper case is not a literal.
    ASSERT_TRUE(d.Choose(w["组合框3"], 13));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0xFFFFFF));
    expected.easing = "easeOutStrong";
    expected.titleColour = "#FFFFFF";
    EXPECT_EQ(Generate(w).ToUtf8(), expected.Build());
}

TEST_F(EightCardTest, BasicEdition) {
    EightCardCode expected = EightCardCode::Defaults();
    expected.basic = true;
    const std::string code = Generate(d.Load("EightCardCarouselBasic")).ToUtf8();
    EXPECT_EQ(code, expected.Build());
    EXPECT_EQ(code.substr(code.size() - 26), "\r\n</div></div></div></div>");
    EXPECT_EQ(code.substr(0, code.find("\r\n")), expected.BuildLines()[0]);
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text().ToUtf8(), code);
    EXPECT_FALSE(ui::IsCreated("ProPreviewHolder"));
}

}  // namespace
}  // namespace vornel::cardtest
