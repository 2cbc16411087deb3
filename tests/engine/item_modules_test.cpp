// What the item-module windows take from the engine: the hover overlay map, the rewrite of a
// field's own text when Generate starts, pick rows whose double-click stops their timer also on
// fields the pick does not fill, and fields worked out from others as their trigger changes.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/option_maps.h"
#include "engine/item_module.h"
#include "engine/standard_form.h"
#include "engine_test_support.h"
#include "support/generator_test_support.h"

namespace vornel::test {
namespace {

TEST(OverlayMap, EveryItemOverTheDarkeningPicture) {
    const OptionMap map = OverlayMap();
    ASSERT_EQ(map.items.size(), 6u);
    EXPECT_EQ(map.label, T("宝贝划过动画："));
    EXPECT_EQ(map.items.front(), T("不显示效果"));
    EXPECT_EQ(map.items.back(), T("阳光泡泡"));
    EXPECT_EQ(map.defaultItem, 0);
    const Text darken = DarkenOverlayPicture();
    ASSERT_FALSE(darken.empty());
    const Text code = T("<div style=\"background:url(") + darken + T(")\"></div><i>") + darken + T("</i>");
    // Item 0 empties every occurrence, item 1 keeps it, items 2..5 write their own picture.
    EXPECT_EQ(ApplyOptionMap(code, map, 0, OverlayTarget()), T("<div style=\"background:url()\"></div><i></i>"));
    EXPECT_EQ(ApplyOptionMap(code, map, 1, OverlayTarget()), code);
    std::vector<Text> seen = {darken};
    for (int item = 2; item <= 5; ++item) {
        SCOPED_TRACE(item);
        const Text picture = OverlayPicture(item);
        ASSERT_FALSE(picture.empty());
        for (const Text& other : seen) EXPECT_NE(picture, other);
        seen.push_back(picture);
        EXPECT_EQ(ApplyOptionMap(code, map, item, OverlayTarget()),
                  T("<div style=\"background:url(") + picture + T(")\"></div><i>") + picture + T("</i>"));
    }
    // Darkening and bubbles are the PNG and a GIF; none selected changes nothing.
    EXPECT_TRUE(darken.ToUtf8().ends_with(".png"));
    for (int item = 2; item <= 5; ++item) EXPECT_TRUE(OverlayPicture(item).ToUtf8().ends_with(".gif"));
    for (int item : {-1, 6, 99}) EXPECT_EQ(ApplyOptionMap(code, map, item, OverlayTarget()), code);
    EXPECT_TRUE(OverlayPicture(0).empty());
    EXPECT_TRUE(OverlayPicture(6).empty());
}

struct RewriteCase {
    const char* text;
    const char* expected;
};

TEST(FieldRewrite, EveryOccurrenceInAnyLetterCaseAndNothingElse) {
    const FieldRewrite rewrite{"编辑框3", T("&w=140&h=140&"), T("&w=100&h=100&")};
    const RewriteCase cases[] = {
        {"//qr.example.com/img?type=cs&w=140&h=140&v=1", "//qr.example.com/img?type=cs&w=100&h=100&v=1"},
        {"//qr.example.com/img?type=cs&W=140&H=140&v=1", "//qr.example.com/img?type=cs&w=100&h=100&v=1"},
        {"//qr.example.com/img?type=cs&w=140&H=140&v=1", "//qr.example.com/img?type=cs&w=100&h=100&v=1"},
        {"a&w=140&h=140&b&W=140&h=140&c", "a&w=100&h=100&b&w=100&h=100&c"},
        // Written as entities, or without the closing "&": not the text, left alone.
        {"a&amp;w=140&amp;h=140&amp;b", "a&amp;w=140&amp;h=140&amp;b"},
        {"//qr.example.com/img?type=cs&w=140&h=140", "//qr.example.com/img?type=cs&w=140&h=140"},
        {"", ""},
        // Rewritten once, the text holds nothing to rewrite again.
        {"x&w=100&h=100&y", "x&w=100&h=100&y"},
        // Double-byte characters are stepped over whole.
        {"二维码&W=140&H=140&图", "二维码&w=100&h=100&图"},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RewriteIgnoringCase(T(c.text), rewrite), T(c.expected));
    }
}

TEST(ItemRows, RowKHoldsSixFieldsFromTwelveAndItsPickTakesTheLinesAsked) {
    EXPECT_EQ(StandardItemRowFields(1),
              (std::vector<std::string>{"编辑框12", "编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17"}));
    EXPECT_EQ(StandardItemField(3, ItemRole::Last), "编辑框29");
    EXPECT_EQ(StandardItemField(2, ItemRole::Title), "编辑框18");
    struct Case {
        int row;
        int lastLine;
        std::vector<std::pair<int, std::string>> lines;
        std::vector<std::string> rowFields;
    };
    const Case cases[] = {
        {1, kItemSales,
         {{1, "编辑框12"}, {2, "编辑框14"}, {3, "编辑框13"}, {4, "编辑框15"}, {5, "编辑框16"}, {6, "编辑框17"}},
         {}},
        // The regular price is the row's but never picked.
        {2, kItemPrice, {{1, "编辑框18"}, {2, "编辑框20"}, {3, "编辑框19"}, {4, "编辑框21"}, {5, "编辑框22"}}, {"编辑框23"}},
        {3, kItemLink, {{1, "编辑框24"}, {2, "编辑框26"}}, {"编辑框25", "编辑框27", "编辑框28", "编辑框29"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const PickButton pick = StandardItemPick(c.row, c.lastLine);
        EXPECT_EQ(pick.button, "按钮" + std::to_string(6 + c.row));
        EXPECT_EQ(pick.timer, "时钟" + std::to_string(c.row));
        EXPECT_EQ(pick.kind, PickKind::Item);
        std::vector<std::pair<int, std::string>> lines;
        for (const ItemLine& l : pick.lines) lines.emplace_back(l.line, l.field);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(pick.rowFields, c.rowFields);
        std::vector<std::string> stopped = pick.StoppedBy();
        std::sort(stopped.begin(), stopped.end());
        std::vector<std::string> row = StandardItemRowFields(c.row);
        std::sort(row.begin(), row.end());
        EXPECT_EQ(stopped, row);
    }
}

TEST(ItemRows, AFormsSampleItemFillsTitlePictureLinkAndIdOfItsRow) {
    const std::vector<ControlPatch> patches = StandardItemSample(2, "标题", "https://img.example.com/p.jpg",
                                                                 "https://item.example.com/?id=7", "7");
    std::vector<std::pair<std::string, std::string>> got;
    for (const ControlPatch& p : patches) {
        EXPECT_EQ(p.key, "text");
        got.emplace_back(p.control, p.value.get<std::string>());
    }
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"编辑框18", "标题"},
                                                                      {"编辑框19", "https://img.example.com/p.jpg"},
                                                                      {"编辑框20", "https://item.example.com/?id=7"},
                                                                      {"编辑框21", "7"}}));
}

TEST(ItemRows, SampleItemsOfATableFillTheirRowsAndTheirStepsRunInRowOrder) {
    const char* const titles[] = {"甲", "乙"};
    const SamplePicture pictures[] = {{"https://img.example.com/a.jpg", 300, 300}, {"https://img.example.com/b.jpg", 300, 300},
                                      {"https://img.example.com/c.jpg", 300, 300}};
    const char* const ids[] = {"11", "22"};
    const std::vector<ItemSample> items = ItemSamplesOf(titles, pictures, ids, "https://item.example.com/?id=");
    ASSERT_EQ(items.size(), 2u);  // the shortest list
    EXPECT_EQ(items[1].link, T("https://item.example.com/?id=22"));
    EXPECT_EQ(items[1].picture, T("https://img.example.com/b.jpg"));
    const std::vector<ControlPatch> patches = StandardItemSamples(items);
    ASSERT_EQ(patches.size(), 8u);
    EXPECT_EQ(patches[4].control, "编辑框18");
    EXPECT_EQ(patches[4].value.get<std::string>(), "乙");
    EXPECT_EQ(patches[7].control, "编辑框21");
    EXPECT_EQ(patches[7].value.get<std::string>(), "22");

    // Row 2's steps: a title holding "价格2" takes the price; the ID is met only inside a link
    // field that holds the sample link.
    const Text code = T("<a href=\"https://item.example.com/?id=22\"><img src=\"https://img.example.com/b.jpg\">乙</a>￥价格2");
    const struct {
        const char* title;
        const char* link;
        const char* expected;
    } cases[] = {
        {"新", "https://shop.example.com/x", "<a href=\"https://shop.example.com/x\"><img src=\"P\">新</a>￥9.90"},
        {"特价价格2", "https://shop.example.com/x", "<a href=\"https://shop.example.com/x\"><img src=\"P\">特价9.90</a>￥9.90"},
        {"新", "https://item.example.com/?id=22", "<a href=\"https://item.example.com/?id=99\"><img src=\"P\">新</a>￥9.90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        MapForm form;
        form.fields = {{"编辑框18", c.title}, {"编辑框19", "P"}, {"编辑框20", c.link}, {"编辑框21", "99"}, {"编辑框22", "9.90"}};
        EXPECT_EQ(ApplyLiteralMap(code, StandardItemSteps(2, items[1]), form.Values()).ToUtf8(), c.expected);
    }
}

// A row with a sale and a regular price: "售价<k>" and "原价<k>" take the price and the last
// field, after the ID; without a last marker the last field stays out of the code.
TEST(ItemRows, ARowsPriceMarkersAreItsOwnAndTheLastFieldTakesOnlyItsMarker) {
    const ItemSample sample{T("甲"), T("P0"), T("https://item.example.com/?id=3"), T("3")};
    const Text code = T("<a href=\"https://item.example.com/?id=3\">甲</a>RMB 售价3 RMB 原价3 价格3");
    MapForm form;
    form.fields = {{"编辑框24", "乙原价3"}, {"编辑框26", "L"}, {"编辑框27", "3"}, {"编辑框28", "9.90"}, {"编辑框29", "12"}};
    const LiteralMap both = StandardItemSteps(3, sample, "售价", "原价");
    ASSERT_EQ(both.size(), 6u);
    // The title's "原价3" is inserted before the regular price's step and takes it too.
    EXPECT_EQ(ApplyLiteralMap(code, both, form.Values()).ToUtf8(), "<a href=\"L\">乙12</a>RMB 9.90 RMB 12 价格3");
    const LiteralMap sale = StandardItemSteps(3, sample, "售价");
    ASSERT_EQ(sale.size(), 5u);
    EXPECT_EQ(ApplyLiteralMap(code, sale, form.Values()).ToUtf8(), "<a href=\"L\">乙原价3</a>RMB 9.90 RMB 原价3 价格3");
}

// An item module's profile from its shape: the output group with Clear second, the template
// box and load timer of the item modules, a pick per row, the gestures on every data field.
TEST(ItemModuleProfile, TheShapeMakesTheWholeProfile) {
    const struct {
        int lastLine;
        std::vector<std::string> clear;
        std::vector<std::string> clearedAs;
        std::size_t gaps;
    } cases[] = {
        {kItemPrice, {}, {"编辑框1", "编辑框12", "编辑框3"}, 0},
        {kItemSales, {"编辑框1", "编辑框3", "编辑框12"}, {"编辑框1", "编辑框3", "编辑框12"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        ItemModuleTable shape{.templateResource = "templates/x/pro.html",
                              .saveStem = T("某模块软件数据"),
                              .tutorialPath = T("/thread-1.html"),
                              .rows = 2,
                              .lastLine = c.lastLine,
                              .fields = {"编辑框1", "编辑框12", "编辑框3"},
                              .clearFields = c.clear,
                              .colorFields = {"编辑框3", "编辑框5"},
                              .literals = {FieldStep{T("甲"), T("编辑框1")}}};
        if (c.gaps) shape.gaps = {GapOption{"时钟10", "组合框3", "编辑框1", "气球提示框1"}};
        const std::shared_ptr<const GeneratorProfile> p = ItemModuleProfile(StoreEdition::Tmall, shape);
        EXPECT_EQ(p->edition, StoreEdition::Tmall);
        ASSERT_EQ(p->modes.size(), 1u);
        const GeneratorMode& m = p->modes[0];
        EXPECT_EQ(m.generateButton, "按钮1");
        EXPECT_EQ(m.clearButton, "按钮2");
        EXPECT_EQ(m.previewButton, "按钮3");
        EXPECT_EQ(m.loadTimer, "时钟16");
        EXPECT_EQ(m.templateBox, "编辑框99");
        EXPECT_EQ(m.templateResources.at("编辑框99"), "templates/x/pro.html");
        EXPECT_EQ(m.steps.size(), 1u);
        EXPECT_EQ(m.saveStem, T("某模块软件数据"));
        EXPECT_EQ(m.saveFields, shape.fields);
        EXPECT_EQ(m.clearFields, c.clearedAs);
        ASSERT_EQ(p->picks.size(), 2u);
        EXPECT_EQ(p->picks[1].button, "按钮8");
        EXPECT_EQ(p->picks[1].lines.size(), static_cast<std::size_t>(c.lastLine));
        EXPECT_EQ(p->doubleClickFields, shape.fields);
        EXPECT_EQ(p->selectAllFields, shape.fields);
        ASSERT_EQ(p->colors.size(), 2u);
        EXPECT_EQ(p->colors[1].picker, "颜色选择器2");
        EXPECT_EQ(p->colors[1].field, "编辑框5");
        EXPECT_EQ(p->gaps.size(), c.gaps);
        EXPECT_EQ(p->tutorialPath, T("/thread-1.html"));
    }
}

void RegisterWith(const std::string& id, const std::function<void(GeneratorProfile&)>& change) {
    auto profile = std::make_shared<GeneratorProfile>(*MakeTestProfile());
    change(*profile);
    std::shared_ptr<const GeneratorProfile> shared = profile;
    ui::RegisterWindow(id, "EngineTestWindow", [shared] { return std::make_unique<TestGeneratorWindow>(shared); });
}

class ItemModulesTest : public EngineTest {};

TEST_F(ItemModulesTest, GenerateRewritesTheFieldAfterTheTimersStopAndTheCodeTakesIt) {
    RegisterWith("TestRewrite", [](GeneratorProfile& p) {
        p.modes[0].fieldRewrites = {FieldRewrite{"编辑框4", T("&w=140&h=140&"), T("&w=90&h=90&")}};
    });
    ui::WindowRef w = d.Load("TestRewrite");
    w["编辑框6"].SetText(T("<img src=\"") + T(kSampleAddress) + T("\">"));
    ASSERT_TRUE(d.Click(w["按钮14"]));  // an item pick runs: Generate stops it first
    int writes = TestGeneratorWindow::imageWrites;
    w["编辑框4"].SetText(T("//qr.example.com/img?id=1&W=140&h=140&x&w=140&H=140&"));
    ++writes;
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(w["时钟6"].Period(), 0);
    const Text rewritten = T("//qr.example.com/img?id=1&w=90&h=90&x&w=90&h=90&");
    EXPECT_EQ(d.Field(w["编辑框4"]), rewritten);
    EXPECT_EQ(TestGeneratorWindow::imageWrites, writes + 1);  // written back: Changed fired
    EXPECT_EQ(d.Clipboard(), T("<img src=\"") + rewritten + T("\">"));
    // A second Generate finds nothing more to rewrite; the field is written all the same.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Field(w["编辑框4"]), rewritten);
    EXPECT_EQ(TestGeneratorWindow::imageWrites, writes + 2);
    // A later Save stores the rewritten text.
    ASSERT_TRUE(d.Click(w["按钮9"]));
    const std::vector<Text> files = ListFolder(SettingsFolder() + T("\\*.*"));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(ReadIniValue(SettingsFolder() + T("\\") + files.front(), T("软件数据"), T("3"), Text()), rewritten);
    d.Close(w);
}

TEST_F(ItemModulesTest, ADoubleClickOnARowFieldThePickDoesNotFillStopsItsTimerOnly) {
    RegisterWith("TestRowFields", [](GeneratorProfile& p) { p.picks[1].rowFields = {"编辑框1"}; });
    ui::WindowRef w = d.Load("TestRowFields");
    w["编辑框1"].SetText(T("1500"));
    w["编辑框2"].SetText(T("900"));
    ASSERT_TRUE(d.Click(w["按钮14"]));
    ASSERT_EQ(w["时钟6"].Period(), 300);
    ASSERT_TRUE(d.DoubleClick(w["编辑框2"]));  // outside the row: the pick runs on
    EXPECT_EQ(d.Field(w["编辑框2"]), Text());
    EXPECT_EQ(w["时钟6"].Period(), 300);
    ASSERT_TRUE(d.DoubleClick(w["编辑框1"]));
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
    EXPECT_EQ(w["时钟6"].Period(), 0);
    // The image pick's timer is not the row's: a double-click on the row field leaves it.
    ASSERT_TRUE(d.Click(w["按钮13"]));
    ASSERT_TRUE(d.DoubleClick(w["编辑框1"]));
    EXPECT_EQ(w["时钟5"].Period(), 300);
    d.Close(w);
}

TEST_F(ItemModulesTest, AReactionWorksItsFieldsOutOnEveryChangeOfItsTriggerOnly) {
    RegisterWith("TestReaction", [](GeneratorProfile& p) {
        // "编辑框5" minus "编辑框2" and their joined texts, on every change of "编辑框5".
        p.reactions = {FieldReaction{"编辑框5", {"编辑框2", "编辑框5"}, {"编辑框8", "编辑框9"}, [](const std::vector<Text>& in) {
                                         return std::vector<Text>{ValueToText(TextToNumber(in[1]) - TextToNumber(in[0])),
                                                                  in[0] + T("|") + in[1]};
                                     }}};
    });
    ui::WindowRef w = d.Load("TestReaction");
    w["编辑框8"].SetText(T("x"));
    w["编辑框9"].SetText(T("x"));
    const struct {
        const char* field;
        const char* text;
        const char* difference;
        const char* joined;
    } steps[] = {
        {"编辑框2", "30", "x", "x"},  // an input that is not the trigger: nothing
        {"编辑框5", "100", "70", "30|100"},
        {"编辑框2", "99.5", "70", "30|100"},
        {"编辑框5", "", "-99.5", "99.5|"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.field + std::string("=") + s.text);
        w[s.field].SetText(T(s.text));
        EXPECT_EQ(d.Field(w["编辑框8"]), T(s.difference));
        EXPECT_EQ(d.Field(w["编辑框9"]), T(s.joined));
    }
    // Typed by the seller, each character works the fields out; a double-click and Clear write
    // the trigger too.
    ASSERT_TRUE(d.Type(w["编辑框5"], "12"));
    EXPECT_EQ(d.Field(w["编辑框9"]), T("99.5|12"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框5"]));
    EXPECT_EQ(d.Field(w["编辑框9"]), T("99.5|"));
    d.Close(w);
}

}  // namespace
}  // namespace vornel::test
