// "生成并复制" of the simple recommended items: every edition's three backgrounds with the
// form's defaults against the modules written out by hand; the background, gap, position and
// link tables; the chains of the map; the templates' literals and class stems.
#include <string>
#include <vector>

#include "engine/standard_form.h"
#include "support/item_module_test_support.h"
#include "generators/recommend_items/simple_recommend/simple_recommend.h"

namespace vornel::itemtest {
namespace {

using namespace simple_recommend;

const char* const kBackgroundWords[] = {"default", "picture", "color"};
const char* const kBackgroundPicture = "https://img.alicdn.com/imgextra/i2/vornel/simple-recommend-background_!!0-background.jpg";

class SimpleRecommendGenerationTest : public ItemWindowTest {
protected:
    SimpleRecommendGenerationTest() : ItemWindowTest(RegisterSimpleRecommendWindows) {}
};

TEST_F(SimpleRecommendGenerationTest, EveryEditionsBackgroundsGiveTheModulesWrittenOutByHand) {
    for (const auto& [id, edition] : {std::pair<const char*, StoreEdition>{kProWindow, StoreEdition::Pro},
                                      {kTmallWindow, StoreEdition::Tmall},
                                      {kBasicWindow, StoreEdition::Basic}}) {
        ui::WindowRef w = Open(id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】简约推荐宝贝"));
        for (int b = 0; b < kBackgrounds; ++b) {
            SCOPED_TRACE(std::string(id) + " " + kBackgroundWords[b]);
            ASSERT_TRUE(d.Choose(w[kBackgroundCombo], b));
            const Text code = Generate(w);
            EXPECT_EQ(code.ToUtf8(),
                      test::GoldenNextTo(__FILE__, std::string(EditionWord(edition)) + "_" + kBackgroundWords[b] + ".html").ToUtf8());
            EXPECT_EQ(ui::FindWindow(Edition(edition).holder)["编辑框1"].Text(), code);
        }
        d.Close(w);
    }
}

TEST_F(SimpleRecommendGenerationTest, TheBackgroundFollowsTheComboWhateverTheFieldsHold) {
    ui::WindowRef w = Open(kProWindow);
    w[kPictureField].SetText(T("https://img.example.com/bg.jpg"));
    w[kColorField].SetText(T("#123456"));
    const struct {
        int background;
        const char* picture;
        int position;
        const char* shown;
    } cases[] = {
        {0, "https://img.example.com/bg.jpg", 1, "background:#fff4da\">"},
        {1, "", 0, "background:url() repeat-y center center fixed\">"},
        {1, "", 1, "background:url() repeat top center\">"},
        {1, "https://img.example.com/bg.jpg", 1, "background:url(https://img.example.com/bg.jpg) repeat top center\">"},
        {2, "", 1, "background:#123456\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        w[kPictureField].SetText(T(c.picture));
        // The position combo keeps its item while the background hides it.
        ASSERT_TRUE(d.Choose(w[kBackgroundCombo], 1));
        ASSERT_TRUE(d.Choose(w[kPositionCombo], c.position));
        ASSERT_TRUE(d.Choose(w[kBackgroundCombo], c.background));
        const Text code = Generate(w);
        EXPECT_EQ(Count(code, c.shown), 1);
        EXPECT_EQ(Count(code, "tpdz1"), 0);
        EXPECT_EQ(Count(code, "#ff0000"), 0);
    }
}

TEST_F(SimpleRecommendGenerationTest, TheGapRuleWorksFromTheHiddenHeight) {
    ui::WindowRef w = Open(kProWindow);
    EXPECT_EQ(d.Field(w[kHeightField]), T("850"));
    const struct {
        int item;
        const char* custom;
        const char* height;
        const char* offset;
    } cases[] = {
        {0, "", "850", "top:0px"},       {1, "", "830", "top:-20px"},        {2, "", "840", "top:-10px"},
        {3, "25", "825", "top:-25px"},   {3, "", "850", "top:-px"},           {3, "12.5", "837.5", "top:-12.5px"},
        {3, "abc", "850", "top:-abcpx"}, {0, "25", "850", "top:0px"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + c.custom);
        ASSERT_TRUE(d.Choose(w[kGapCombo], c.item));
        w[kCustomGapField].SetText(T(c.custom));
        const Text code = Generate(w);
        EXPECT_EQ(Count(code, T("class=\"rbvemdox\" style=\"height:") + T(c.height) + T("px\"")), 1);
        EXPECT_EQ(Count(code, T("left:-960px;") + T(c.offset) + T(";\"")), 1);
    }
}

TEST_F(SimpleRecommendGenerationTest, LinksColoursSloganAndTheHoverConfiguration) {
    const Text golden = test::GoldenNextTo(__FILE__, "pro_default.html");
    ui::WindowRef w = Open(kProWindow);
    ASSERT_TRUE(d.Choose(w[kLinkCombo], 1));
    Text code = Generate(w);
    EXPECT_EQ(Count(code, "_self"), 32);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(golden, T("_blank"), T("_self")).ToUtf8());
    ASSERT_TRUE(d.Choose(w[kLinkCombo], 0));
    // A theme colour typed as the title colour's literal takes the title colour's field.
    w["编辑框5"].SetText(T("#ffffff"));
    w["编辑框6"].SetText(T("#0a0b0c"));
    code = Generate(w);
    EXPECT_EQ(Count(code, "#0a0b0c"), 40);
    EXPECT_EQ(code.ToUtf8(), ReplaceText(ReplaceText(golden, T("#9383f0"), T("#0a0b0c")), T("#ffffff"), T("#0a0b0c")).ToUtf8());
    // The price line: one blank, the slogan, the price, one blank.
    w["编辑框5"].SetText(T("#9383f0"));
    w["编辑框6"].SetText(T("#ffffff"));
    EXPECT_EQ(Count(Generate(w), "color:#9383f0;\"> 活动价1420.80 </span>"), 1);
    w["编辑框1"].SetText(Text());
    EXPECT_EQ(Count(Generate(w), "color:#9383f0;\"> 1420.80 </span>"), 1);
    EXPECT_EQ(Count(d.Clipboard(),
                    "{'trigger':'.LLtz6dciF0','triggerType':'mouse','align':{'node':'.LLtz6dciF0','offset':[-5,-5],'points':['br','br']}}"),
              1);
    // A picked colour is upper case and meets no later literal; the sales never show.
    w["编辑框1"].SetText(T("活动价"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0xFFFFFF));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("#FFFFFF"));
    w["编辑框17"].SetText(T("98765"));
    EXPECT_EQ(Generate(w).ToUtf8(), ReplaceText(golden, T("#9383f0"), T("#FFFFFF")).ToUtf8());
}

TEST_F(SimpleRecommendGenerationTest, TheTemplatesHoldTheirLiteralsAndStems) {
    for (StoreEdition edition : kStoreEditions) {
        for (int b = 0; b < kBackgrounds; ++b) {
            const auto background = static_cast<Background>(b);
            SCOPED_TRACE(std::string(EditionWord(edition)) + " " + kBackgroundWords[b]);
            const Text t = Template(edition, background);
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(Count(t, ClassStem(edition, background)), 24);
            for (int k = 0; k < kItems; ++k) {
                const Text cls = T(ClassStem(edition, background)) + ValueToText(k);
                EXPECT_EQ(Count(t, T("<li class=\"") + cls + T("\"")), 1);
                EXPECT_EQ(Count(t, T("'.") + cls + T("'")), 2);
                const ItemSample s = Table(edition).templateItems[k];
                EXPECT_EQ(Count(t, s.link), 4);
                EXPECT_EQ(Count(t, s.id), 4);
                EXPECT_EQ(Count(t, s.picture), 1);
                EXPECT_EQ(Count(t, T(" ") + s.title + T(" ")), 1);
                EXPECT_EQ(Count(t, T(" 活动价价格") + ValueToText(k + 1) + T(" ")), 1);
            }
            EXPECT_EQ(Count(t, "#9383f0"), 32);
            EXPECT_EQ(Count(t, "_blank"), 32);
            for (const char* eight : {"#ffffff", "#fafafa", "活动价", "#ff3d71", " 立即购买 "}) EXPECT_EQ(Count(t, eight), eight[0] == ' ' ? 16 : 8) << eight;
            for (const char* once : {"消除缝隙", "top:-0px", "data-title=\"本代码由Vornel自动生成\"", "height: 10px;adding:55px 0;"})
                EXPECT_EQ(Count(t, once), 1) << once;
            EXPECT_EQ(Count(t, edition == StoreEdition::Basic ? "left:-1060px" : "left:-960px"), 1);
            EXPECT_EQ(Count(t, "tpdz1"), background == Background::Picture ? 1 : 0);
            EXPECT_EQ(Count(t, "repeat-y center center fixed"), background == Background::Picture ? 1 : 0);
            EXPECT_EQ(Count(t, "#ff0000"), background == Background::Color ? 1 : 0);
            EXPECT_EQ(Count(t, "#fff4da"), background == Background::Default ? 1 : 0);
            EXPECT_EQ(Count(t, "\n"), 0);
        }
    }
    // The Tmall custom colour is its default template with the other colour.
    EXPECT_EQ(ReplaceText(Template(StoreEdition::Tmall, Background::Color), T("#ff0000"), T("#fff4da")),
              Template(StoreEdition::Tmall, Background::Default));
}

}  // namespace
}  // namespace vornel::itemtest
