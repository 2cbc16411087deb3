// Generation: hand-written goldens of the three editions, and the rules of the LiteralMap and
// the option maps on the opened form (gap, layers, speeds, colours, chained replacements).
#include <map>
#include <string>

#include "three_layer_test_support.h"

namespace vornel::threelayertest {
namespace {

// The opened form with some fields and combos changed.
TestForm With(std::map<std::string, std::string> fields, std::map<std::string, int> combos = {}) {
    TestForm form;
    // A name listed here replaces the opened value and all others keep theirs. Operator[] adds a
    // key that does not exist yet, so a misspelt name raises no error and the real field stays as
    // opened.
    for (auto& [k, v] : fields) form.fields[k] = v;
    for (auto& [k, v] : combos) form.combos[k] = v;
    return form;
}

TEST(ThreeLayerGeneration, ProfessionalTwoSlidesAsOpened) {
    EXPECT_EQ(TestForm().Generate(StoreEdition::Pro).ToUtf8(), Golden("pro_2_default.html").ToUtf8());
}

// Item 1 of 组合框5 means three slides, because the count is the item index plus two.
TEST(ThreeLayerGeneration, TmallThreeSlidesAsOpened) {
    EXPECT_EQ(With({}, {{"组合框5", 1}}).Generate(StoreEdition::Tmall).ToUtf8(), Golden("tmall_3_default.html").ToUtf8());
}

// Six slides on the basic edition with each combo moved off its opened item, so a map step that is
// skipped or crosses layers shows up as a difference from the golden.
TEST(ThreeLayerGeneration, BasicSixSlidesWithEveryOptionChanged) {
    std::map<std::string, std::string> fields = {
        {"编辑框1", "1200"}, {"编辑框2", "650"}, {"编辑框3", "15"},
        {"编辑框5", "https://img.example.com/arrow-l.png"}, {"编辑框6", "https://img.example.com/arrow-r.png"},
        {"编辑框7", "#123456"}, {"编辑框8", "#654321"}};
    for (int k = 1; k <= 6; ++k) {
        // Each slide owns four boxes in the order background, middle, top, link: slide 1 has 9 to
        // 12, slide 2 has 13 to 16, slide 6 has 29 to 32.
        const int b = 9 + 4 * (k - 1);
        fields[Box(b)] = "https://img.example.com/b" + std::to_string(k) + ".jpg";
        fields[Box(b + 1)] = "https://img.example.com/m" + std::to_string(k) + ".png";
        fields[Box(b + 2)] = "https://img.example.com/t" + std::to_string(k) + ".png";
        fields[Box(b + 3)] = "https://item.example.com/" + std::to_string(k);
    }
    const TestForm form = With(fields, {{"组合框1", 1},  // "本窗口"
                                        {"组合框2", 3},  // "自定义"
                                        {"组合框3", 1},  // "方形风格"
                                        {"组合框4", 8},  // "9秒"
                                        {"组合框5", 4},  // "6张"
                                        {"组合框6", 0},  {"组合框7", 2},  {"组合框8", 1},    // 垂直轮播, 先慢后快+, 慢
                                        {"组合框9", 2},  {"组合框10", 6}, {"组合框11", 2},   // 淡入淡出, 先抖动再切换+, 快
                                        {"组合框12", 3}, {"组合框13", 11}, {"组合框14", 2}}); // 普通效果, 超过返回, 快
    EXPECT_EQ(form.Generate(StoreEdition::Basic).ToUtf8(), Golden("basic_6_changed.html").ToUtf8());
}

// The wrapper's height and the full-width layer's offset.
struct GapCase {
    // Item of 组合框2: 0 keeps the height, 1 takes 20 off, 2 takes 10 off, 3 takes off the number in
    // 编辑框3.
    int item;
    const char* height;
    const char* custom;
    const char* wrapper;  // what "消除缝隙" became
    const char* offset;   // what "top:0px" became
};

// The wrapper is calculated while the offset is pasted as text. Item 3 with "-15" gives 700 + 15 =
// 715 for the wrapper but "top:--15px" for the layer. Item 1 reads "700px" by its leading number,
// 680, and an empty height as 0, hence -20. Item 0 calculates nothing and copies the typed text,
// "700px" included.
TEST(ThreeLayerGeneration, GapRuleOnTheWrapperAndTheFullWidthLayer) {
    const GapCase cases[] = {
        {0, "700", "", "700", "top:0px"},      {1, "700", "", "680", "top:-20px"},
        {2, "700", "", "690", "top:-10px"},    {3, "700", "15", "685", "top:-15px"},
        {3, "700", "", "700", "top:-px"},      {3, "700", "-15", "715", "top:--15px"},
        {0, "700px", "", "700px", "top:0px"},  {1, "700px", "", "680", "top:-20px"},
        {1, "", "", "-20", "top:-20px"},       {0, "", "", "", "top:0px"},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " H=" + c.height + " C=" + c.custom);
        const Text code = With({{"编辑框2", c.height}, {"编辑框3", c.custom}}, {{"组合框2", c.item}}).Generate();
        // FindText gives a position, so this pins the wrapper to its place near the start of the
        // code, unlike the count below.
        EXPECT_EQ(FindText(code, T(std::string("<div style=\"height:") + c.wrapper + "px;\" data-title=")), 1);
        // The layer keeps the typed height even when the wrapper shrinks: with item 1 and "700"
        // the wrapper is 680 and the layer still 700. The -485px is the professional edition's
        // offset, the default of Generate.
        EXPECT_EQ(Count(code, T(std::string("left:-485px;") + c.offset + ";height:" + c.height + "px;")), 1);
    }
}

struct LayerCase {
    const char* name;
    // Changes over the opened form. Combos 6 to 8 set the background's effect, easing and speed, 9
    // to 11 the middle's, 12 to 14 the top's.
    std::map<std::string, int> combos;
    // Expected values by layer, here and in the two arrays below: 0 background, 1 middle, 2 top.
    const char* effects[3];
    const char* easings[3];
    const char* durations[3];
};

TEST(ThreeLayerGeneration, EachLayerKeepsItsOwnChoice) {
    const LayerCase cases[] = {
        {"as opened", {}, {"scrollx", "scrollx", "scrollx"}, {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"1", "1", "1.2"}},
        {"background 垂直轮播", {{"组合框6", 0}}, {"scrolly", "scrollx", "scrollx"}, {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"1", "1", "1.2"}},
        {"background 淡入淡出, top 垂直轮播", {{"组合框6", 2}, {"组合框12", 0}}, {"fade", "scrollx", "scrolly"},
         {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"1", "1", "1.2"}},
        {"middle 淡入淡出, top 普通效果", {{"组合框9", 2}, {"组合框12", 3}}, {"scrollx", "fade", "none"},
         {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"1", "1", "1.2"}},
        {"匀速运动 on all three", {{"组合框7", 13}, {"组合框10", 13}, {"组合框13", 13}}, {"scrollx", "scrollx", "scrollx"},
         {"easeOutStrong", "easeInStrong", "bounceIn"}, {"1", "1", "1.2"}},
        // "先慢后快+" writes "easeInStrong", the middle's literal, and keeps it.
        {"background 先慢后快+", {{"组合框7", 2}}, {"scrollx", "scrollx", "scrollx"},
         {"easeInStrong", "easeOutStrong", "easeOutStrong"}, {"1", "1", "1.2"}},
        {"background 先抖动再切换+, middle 匀速运动", {{"组合框7", 6}, {"组合框10", 13}}, {"scrollx", "scrollx", "scrollx"},
         {"bounceIn", "easeInStrong", "easeOutStrong"}, {"1", "1", "1.2"}},
        {"middle 先抖动再切换+, top 加速度", {{"组合框10", 6}, {"组合框13", 0}}, {"scrollx", "scrollx", "scrollx"},
         {"easeOutStrong", "bounceIn", "backIn"}, {"1", "1", "1.2"}},
        {"middle 快, top 慢", {{"组合框11", 2}, {"组合框14", 1}}, {"scrollx", "scrollx", "scrollx"},
         {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"1", "0.6", "1.5"}},
        {"background 慢, middle 慢, top 快", {{"组合框8", 1}, {"组合框11", 1}, {"组合框14", 2}}, {"scrollx", "scrollx", "scrollx"},
         {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"1.3", "1.4", "0.7"}},
        {"background 快", {{"组合框8", 2}}, {"scrollx", "scrollx", "scrollx"},
         {"easeOutStrong", "easeOutStrong", "easeOutStrong"}, {"0.5", "1", "1.2"}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Text code = With({}, c.combos).Generate();
        for (int layer = 0; layer < 3; ++layer) {
            // The layer number in contentCls ties the easing, effect and duration to one layer, so
            // values swapped between two layers fail even if each occurs somewhere in the code.
            const std::string config = std::string("'easing':'") + c.easings[layer] + "','effect':'" + c.effects[layer] +
                                       "','viewSize':[1920],'contentCls':'liangceng" + std::to_string(layer) +
                                       "','navCls':'liangcengNav','duration':" + c.durations[layer] + ",";
            EXPECT_EQ(Count(code, T(config)), 1) << config;
        }
    }
}

TEST(ThreeLayerGeneration, LinkTargetDotShapeAndInterval) {
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // 编辑框16 is slide 2's link. Item 0 of 组合框4 is one second, since the interval is the item
        // index plus one.
        const Text code = With({{"编辑框16", "https://item.example.com/_blank"}},
                               {{"组合框5", n - 2}, {"组合框1", 1}, {"组合框3", 1}, {"组合框4", 0}})
                              .Generate();
        EXPECT_EQ(Count(code, "_blank"), 0);
        // Each slide has one link per layer, so six slides give 18. The typed address does not add
        // to this count because its "_self" does not follow target=".
        EXPECT_EQ(Count(code, "target=\"_self\""), 3 * n);
        EXPECT_EQ(Count(code, "https://item.example.com/_self"), 3);  // a typed "_blank" too
        // Two lists carry the dots, so every slide has two.
        EXPECT_EQ(Count(code, ">  ■ </li>"), 2 * n);
        EXPECT_EQ(Count(code, "●"), 0);
        EXPECT_EQ(Count(code, "'interval':1,"), 3);
    }
    const Text opened = TestForm().Generate();
    EXPECT_EQ(Count(opened, ">  ● </li>"), 4);
    EXPECT_EQ(Count(opened, "'interval':4,"), 3);
}

TEST(ThreeLayerGeneration, LaterStepsRewriteWhatEarlierStepsInserted) {
    // "1700" holds the height's literal "700": the width becomes "1500" in all twelve places.
    Text code = With({{"编辑框1", "1700"}, {"编辑框2", "500"}}).Generate();
    // Step by step: 1920 becomes 1700, then the height's step turns the "700" inside it into
    // "500", leaving 1500. Twelve is the number of "1920" literals in the template.
    EXPECT_EQ(Count(code, "1500"), 12);
    EXPECT_EQ(Count(code, "1700"), 0);
    EXPECT_EQ(Count(code, "height:500px;"), 6);  // the centred box, the layer, the wrapper
    // A dot colour of "#000000" is taken by the hover colour's step: both rows.
    code = With({{"编辑框7", "#000000"}, {"编辑框8", "#ABCDEF"}}, {{"组合框5", 2}}).Generate();
    // Four slides have four dots of each colour. The first colour step writes #000000 into its
    // row, and the next step then takes both rows, 4 + 4 = 8.
    EXPECT_EQ(Count(code, "font-size:25px;color:#ABCDEF\""), 8);
    EXPECT_EQ(Count(code, "#000000"), 0);
    // The bare speed literals also hit numbers that earlier steps wrote: "0.6" of the middle
    // layer in the heights and the gap height, "1.5" of the top layer likewise.
    code = With({{"编辑框2", "700.6"}}, {{"组合框2", 1}}).Generate();
    // In "700.6" the last three characters are "0.6", which the middle layer's normal speed
    // replaces with "1", giving 701. The wrapper is worked out before that, 700.6 - 20 = 680.6,
    // and turns into 681 the same way.
    EXPECT_EQ(Count(code, "height:701px;"), 5);
    EXPECT_EQ(FindText(code, T("<div style=\"height:681px;\"")), 1);
    code = With({{"编辑框2", "701.5"}}, {{"组合框2", 2}}).Generate();
    // Here "1.5" becomes the top layer's normal "1.2": 701.5 gives 701.2, and the wrapper's 701.5
    // - 10 = 691.5 gives 691.2.
    EXPECT_EQ(Count(code, "height:701.2px;"), 5);
    EXPECT_EQ(FindText(code, T("<div style=\"height:691.2px;\"")), 1);
    // Slide 1's background set to slide 2's sample is replaced with it by slide 2's step.
    code = With({{"编辑框9", Background(2)}, {"编辑框13", "https://img.example.com/b2.jpg"}}).Generate();
    EXPECT_EQ(Count(code, "https://img.example.com/b2.jpg"), 2);
}

TEST(ThreeLayerGeneration, EmptyFieldsDeleteTheirLiterals) {
    TestForm form;
    // Only the values are emptied; the keys stay, so each field still exists for the map to read.
    for (auto& [k, v] : form.fields) v.clear();
    form.combos["组合框5"] = 4;
    Text code = form.Generate();
    EXPECT_EQ(FindText(code, T("<div style=\"height:px;\" data-title=")), 1);
    // Six slides with three layers each make 18 links, all with neither address nor picture.
    EXPECT_EQ(Count(code, "<a href=\"\" target=\"_blank\"><img src=\"\"></a>"), 18);
    for (const char* gone : {"1920", "700", "ljdz", "bjtp", "zctp", "dctp", "#ffffff", "#000000", "vornel/"})
        EXPECT_EQ(Count(code, gone), 0) << gone;
    // With a gap chosen the empty height counts as 0, so the wrapper changes from "px" to "-20px".
    form.combos["组合框2"] = 1;
    code = form.Generate();
    EXPECT_EQ(FindText(code, T("<div style=\"height:-20px;\" data-title=")), 1);
    // Rows beyond the count are not read.
    form = TestForm();
    // 编辑框17 is slide 3's background, and the fresh form has two slides.
    form.fields["编辑框17"] = "https://img.example.com/unread.jpg";
    EXPECT_EQ(Count(form.Generate(), "unread"), 0);
}

}  // namespace
}  // namespace vornel::threelayertest
