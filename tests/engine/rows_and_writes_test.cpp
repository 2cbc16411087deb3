// Three things of a profile that families share: rows shown by a count combo, fields written
// when the window opens, and polling timers that Generate and Clear leave running.
#include <memory>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace vornel::test {
namespace {

void RegisterWith(const std::string& id, const std::function<void(GeneratorProfile&)>& change) {
    auto profile = std::make_shared<GeneratorProfile>(*MakeTestProfile());
    change(*profile);
    std::shared_ptr<const GeneratorProfile> shared = profile;
    ui::RegisterWindow(id, "EngineTestWindow", [shared] { return std::make_unique<TestGeneratorWindow>(shared); });
}

class RowsAndWritesTest : public EngineTest {};

TEST_F(RowsAndWritesTest, ACountComboShowsRowsOneToNAndLeavesTheRestAsTheyAre) {
    RegisterWith("TestRows", [](GeneratorProfile& p) {
        // "甲" (item 0) shows two rows, "乙" three.
        p.countRows.push_back(CountRows{"组合框9", 2, {{"编辑框4", "按钮13"}, {"编辑框5", "按钮14"}, {"编辑框8", "编辑框9"}}});
        // Items 0 and 1 stand for 5 and 6 rows of two: out of range, nothing changes.
        p.countRows.push_back(CountRows{"组合框1", 5, {{"编辑框1"}, {"编辑框2"}}});
    });
    ui::WindowRef w = d.Load("TestRows");
    ASSERT_TRUE(w.IsCreated());
    auto shown = [&w](std::initializer_list<const char*> names) {
        std::vector<bool> out;
        for (const char* n : names) out.push_back(w[n].Visible());
        return out;
    };
    const auto rows = {"编辑框4", "按钮13", "编辑框5", "按钮14", "编辑框8", "编辑框9"};
    w["编辑框8"].SetText(T("https://img.example.com/third.jpg"));
    ASSERT_TRUE(d.Click(w["按钮13"]));  // the image pick of row 1: its timer runs on while hidden

    ASSERT_TRUE(d.Choose(w["组合框9"], 0));
    EXPECT_EQ(shown(rows), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("https://img.example.com/third.jpg"));
    EXPECT_EQ(w["时钟5"].Period(), 300);
    ASSERT_TRUE(d.Choose(w["组合框9"], 1));
    EXPECT_EQ(shown(rows), (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("https://img.example.com/third.jpg"));

    ASSERT_TRUE(d.Choose(w["组合框1"], 1));
    EXPECT_EQ(shown({"编辑框1", "编辑框2"}), (std::vector<bool>{true, true}));
}

TEST_F(RowsAndWritesTest, OpeningWritesItsFieldsInOrderEachFiringChanged) {
    RegisterWith("TestWrites", [](GeneratorProfile& p) {
        p.createdWrites = {CreatedWrite{"编辑框4", T("https://img.example.com/a.jpg"), "test.sample"},
                           CreatedWrite{"编辑框5", T("https://shop.example.com/"), ""}};
    });
    ui::WindowRef w = d.Load("TestWrites");
    EXPECT_EQ(d.Field(w["编辑框4"]), T("https://img.example.com/a.jpg"));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://shop.example.com/"));
    EXPECT_EQ(TestGeneratorWindow::imageWrites, 1);
    d.Close(w);

    SetSampleForTests("test.sample", T("http://127.0.0.1:9/b.jpg"));
    w = d.Load("TestWrites");
    EXPECT_EQ(d.Field(w["编辑框4"]), T("http://127.0.0.1:9/b.jpg"));
    d.Close(w);
    SetSampleForTests("test.sample", std::nullopt);
    w = d.Load("TestWrites");
    EXPECT_EQ(d.Field(w["编辑框4"]), T("https://img.example.com/a.jpg"));
}

TEST_F(RowsAndWritesTest, GenerateAndClearLeaveAKeptTimerRunningAndPicksStillStopIt) {
    RegisterWith("TestKept", [](GeneratorProfile& p) { p.keptTimers = {"时钟2"}; });
    ui::WindowRef w = d.Load("TestKept");
    ASSERT_TRUE(d.Click(w["按钮10"]));  // 读取数据 of 单张全屏 arms 时钟2
    d.Advance(300);
    EXPECT_EQ(w["时钟2"].Period(), 1000);
    ASSERT_TRUE(d.Click(w["按钮1"]));  // 生成并复制
    EXPECT_EQ(w["时钟2"].Period(), 1000);
    ASSERT_TRUE(d.Click(w["按钮7"]));  // 清空数据
    EXPECT_EQ(w["时钟2"].Period(), 1000);
    ASSERT_TRUE(d.Click(w["按钮14"]));  // an item pick stops it
    EXPECT_EQ(w["时钟2"].Period(), 0);
    EXPECT_EQ(w["时钟6"].Period(), 300);
    ASSERT_TRUE(d.Click(w["按钮1"]));  // the pick timer is not kept
    EXPECT_EQ(w["时钟6"].Period(), 0);
}

}  // namespace
}  // namespace vornel::test
