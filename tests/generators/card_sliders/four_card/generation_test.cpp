// "生成并复制" of the three windows: the golden at the opening values, then the options, the
// chains and the editions against the module built from its description.
#include <functional>

#include "four_card_test_support.h"

namespace vornel::cardtest {
namespace {

TEST_F(FourCardTest, GoldenAtTheOpeningValues) {
    ui::WindowRef w = d.Load("FourCardCarouselPro");
    const Text golden = test::GoldenNextTo(__FILE__, "pro_defaults.html");
    ASSERT_FALSE(golden.empty());
    const Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), golden.ToUtf8());
    EXPECT_EQ(code.ToUtf8(), FourCardCode::Defaults().Build());
    for (const char* s : {"float:right", "'interval':4", "'effect':'scrollx'", "'easing':'easeOutStrong'", "'duration':0.5"})
        EXPECT_EQ(Count(code, s), 1) << s;
    EXPECT_EQ(Count(code, "_blank"), 8);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), code);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

// Each row changes one thing from the opening values.
TEST_F(FourCardTest, OptionsAndFieldsTableDriven) {
    struct Row {
        const char* name;
        std::function<void(headless::Driver&, const ui::WindowRef&)> act;
        std::function<void(FourCardCode&)> expect;
    };
    auto choose = [](const char* combo, int item) {
        return [combo, item](headless::Driver& d, const ui::WindowRef& w) {
            ASSERT_TRUE(d.Choose(w[combo], item));
        };
    };
    auto retype = [](const char* field, const char* text) {
        return [field, text](headless::Driver& d, const ui::WindowRef& w) {
            ASSERT_TRUE(d.DoubleClick(w[field]));
            if (*text) {
                ASSERT_TRUE(d.Type(w[field], text));
            }
        };
    };
    const Row rows[] = {
        {"居右", choose("组合框2", 1), [](FourCardCode& c) { c.side = "left"; }},
        {"本窗口", choose("组合框1", 1), [](FourCardCode& c) { c.target = "_self"; }},
        {"1秒", choose("组合框3", 0), [](FourCardCode& c) { c.interval = "1"; }},
        {"9秒", choose("组合框3", 8), [](FourCardCode& c) { c.interval = "9"; }},
        {"垂直轮播", choose("组合框4", 0), [](FourCardCode& c) { c.effect = "scrolly"; }},
        {"淡入淡出", choose("组合框4", 2), [](FourCardCode& c) { c.effect = "fade"; }},
        {"普通效果", choose("组合框4", 3), [](FourCardCode& c) { c.effect = "none"; }},
        {"加速度", choose("组合框5", 0), [](FourCardCode& c) { c.easing = "backIn"; }},
        {"先慢后快+", choose("组合框5", 2), [](FourCardCode& c) { c.easing = "easeInStrong"; }},
        {"普通滚动", choose("组合框5", 12), [](FourCardCode& c) { c.easing = "easeBoth"; }},
        {"匀速运动", choose("组合框5", 13), [](FourCardCode&) {}},
        {"慢", choose("组合框6", 1), [](FourCardCode& c) { c.duration = "0.7"; }},
        {"快", choose("组合框6", 2), [](FourCardCode& c) { c.duration = "0.3"; }},
        {"border colour", retype("编辑框3", "#123456"), [](FourCardCode& c) { c.border = "#123456"; }},
        // Step 2 hits the borders that step 1 wrote.
        {"border typed as the background literal", retype("编辑框3", "#ffffff"),
         [](FourCardCode& c) { c.border = "#ffffff"; }},
        {"background colour", retype("编辑框4", "#000000"), [](FourCardCode& c) { c.background = "#000000"; }},
        {"empty link 2", retype("编辑框14", ""), [](FourCardCode& c) { c.links[1] = ""; }},
        // A link holding a later row's literal takes that row's link.
        {"link 1 holds ljdz3", retype("编辑框11", "ljdz3"), [](FourCardCode&) {}},
        {"thumbnail 3", retype("编辑框16", "https://img.example.com/t3.jpg"),
         [](FourCardCode& c) { c.thumbs[2] = "https://img.example.com/t3.jpg"; }},
        // The module size fields do not enter the code.
        {"height typed", retype("编辑框2", "500"), [](FourCardCode&) {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ui::WindowRef w = d.Load("FourCardCarouselPro");
        r.act(d, w);
        FourCardCode expected = FourCardCode::Defaults();
        r.expect(expected);
        EXPECT_EQ(Generate(w).ToUtf8(), expected.Build());
        Settle();
        d.Close(w);
    }

    // A background that another step's literal names: with "本窗口" every "_blank" of a field
    // becomes "_self" too, and the border typed "#ffffff" takes the background colour.
    ui::WindowRef w = d.Load("FourCardCarouselPro");
    ASSERT_TRUE(d.DoubleClick(w["编辑框3"]));
    ASSERT_TRUE(d.Type(w["编辑框3"], "#ffffff"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框4"]));
    ASSERT_TRUE(d.Type(w["编辑框4"], "#abcdef"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框20"]));
    ASSERT_TRUE(d.Type(w["编辑框20"], "https://x.example.com/?t=_blank"));
    ASSERT_TRUE(d.Choose(w["组合框1"], 1));
    FourCardCode expected = FourCardCode::Defaults();
    expected.border = expected.background = "#abcdef";
    expected.links[3] = "https://x.example.com/?t=_self";
    expected.target = "_self";
    const Text code = Generate(w);
    EXPECT_EQ(code.ToUtf8(), expected.Build());
    EXPECT_EQ(Count(code, "_self"), 10);
}

TEST_F(FourCardTest, TmallAndBasicEditions) {
    FourCardCode tmall = FourCardCode::Defaults();
    tmall.module = 990;
    tmall.slide = 753;
    const Text t = Generate(d.Load("FourCardCarouselTmall"));
    EXPECT_EQ(t.ToUtf8(), tmall.Build());
    EXPECT_EQ(Count(t, "width:990px"), 1);
    EXPECT_EQ(Count(t, "width:753px"), 9);
    EXPECT_EQ(ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text(), t);

    FourCardCode basic = FourCardCode::Defaults();
    basic.basic = true;
    const std::string b = Generate(d.Load("FourCardCarouselBasic")).ToUtf8();
    EXPECT_EQ(b, basic.Build());
    EXPECT_EQ(b.substr(b.size() - 26), "\r\n</div></div></div></div>");
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text().ToUtf8(), b);
}

TEST_F(FourCardTest, PreviewNeedsAGenerationAndTutorialOpensTheForumPage) {
    SetSettingForTests("MakerSiteAddress", T("https://bbs.vornel.example"));
    ui::WindowRef w = d.Load("FourCardCarouselTmall");
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    EXPECT_FALSE(ui::IsCreated("TmallPreviewHolder"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://bbs.vornel.example/thread-34-1-2.html");
}

}  // namespace
}  // namespace vornel::cardtest
