// The demonstration window driven like a user: the pick protocol on its timer, the gap
// timer, the size probe on a worker, generating to the clipboard.
#include <gtest/gtest.h>

#include "demo_window.h"
#include "support/temp_dir.h"
#include "ui_test_support.h"

namespace vornel::test {
namespace {

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDemoWindows();
        w = d.Load("DemoWindow");
        ASSERT_TRUE(w.IsCreated());
    }
    TempDataDir dir;
    headless::Driver d;
    ui::WindowRef w;
};

TEST_F(DemoTest, OpensWithTheFormsValues) {
    EXPECT_EQ(w.Self().Text(), T("【Vornel】演示窗口"));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("https://img.example.com/sample.jpg"));
    EXPECT_EQ(w["组合框1"].Text(), T("默认"));
    EXPECT_FALSE(w["编辑框3"].Visible());
    EXPECT_TRUE(w["高级选择夹1"].PageHidden(2));  // hidden by Created
    EXPECT_EQ(w["时钟1"].Period(), 0);
    EXPECT_EQ(w["时钟2"].Period(), 1000);
}

TEST_F(DemoTest, PickTimerFillsTheFieldThreeHundredMsAfterReadThenEverySecond) {
    ASSERT_TRUE(WriteFileBytes(DemoWindow::PickFile(), Bytes("old")));
    EXPECT_TRUE(d.Click(w["按钮2"]));  // deletes the exchange file, starts 时钟1
    EXPECT_FALSE(FileExists(DemoWindow::PickFile()));
    ASSERT_TRUE(WriteFileBytes(DemoWindow::PickFile(), T("https://img.example.com/一.jpg").bytes()));
    d.Advance(299);
    EXPECT_EQ(d.Field(w["编辑框1"]), T("https://img.example.com/sample.jpg"));
    d.Advance(1);
    EXPECT_EQ(d.Field(w["编辑框1"]), T("https://img.example.com/一.jpg"));
    ASSERT_TRUE(WriteFileBytes(DemoWindow::PickFile(), Bytes("https://img.example.com/2.jpg")));
    EXPECT_EQ(d.ReadFile(DemoWindow::PickFile()), "https://img.example.com/2.jpg");
    d.Advance(999);
    EXPECT_EQ(d.Field(w["编辑框1"]), T("https://img.example.com/一.jpg"));
    d.Advance(1);
    EXPECT_EQ(d.Field(w["编辑框1"]), T("https://img.example.com/2.jpg"));
    // A double-click empties the field and stops the timer.
    EXPECT_TRUE(d.DoubleClick(w["编辑框1"]));
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
    EXPECT_EQ(w["时钟1"].Period(), 0);
    d.Advance(3000);
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
}

TEST_F(DemoTest, EveryChangeStartsTheProbeOnAWorker) {
    d.Type(w["编辑框1"], "x");
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_EQ(d.Field(w["编辑框2"]), T("35"));
    w["编辑框1"].SetText(Text());
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
}

TEST_F(DemoTest, ProbeOfAClosedWindowTouchesNothing) {
    w["编辑框1"].SetText(T("abc"));  // a probe starts
    d.Close(w);
    EXPECT_TRUE(d.JoinWorkers());
    EXPECT_FALSE(w.IsCreated());
    EXPECT_EQ(d.Field(w["编辑框2"]), Text());
}

TEST_F(DemoTest, GapFieldFollowsTheComboAtTheNextTick) {
    EXPECT_TRUE(d.Choose(w["组合框1"], 3));
    EXPECT_FALSE(w["编辑框3"].Visible());
    d.Advance(1000);
    EXPECT_TRUE(w["编辑框3"].Visible());
    EXPECT_TRUE(d.Choose(w["组合框1"], 1));
    d.Advance(1000);
    EXPECT_FALSE(w["编辑框3"].Visible());
}

TEST_F(DemoTest, CtrlASelectsTheWholeAddress) {
    EXPECT_TRUE(d.PressKey(w["编辑框1"], 'A', 1));
    EXPECT_EQ(w["编辑框1"].SelectionStart(), 0);
    EXPECT_EQ(w["编辑框1"].SelectionLength(), 34);
    d.Type(w["编辑框1"], "b");  // typing replaces the selection
    EXPECT_EQ(d.Field(w["编辑框1"]), T("b"));
    EXPECT_TRUE(d.PressKey(w["编辑框1"], 'A', 3));  // Ctrl+Shift+A selects nothing
    EXPECT_EQ(w["编辑框1"].SelectionLength(), 0);
}

TEST_F(DemoTest, GenerateCopiesTheTemplateWithTheFieldAndStopsPolling) {
    d.Click(w["按钮2"]);
    d.Type(w["编辑框1"], "!");
    EXPECT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(w["时钟1"].Period(), 0);
    EXPECT_EQ(d.Clipboard(),
              T("<div class=\"J_TWidget\">\r\n<img src=\"https://img.example.com/sample.jpg!\"/>\r\n</div>"));
}

TEST_F(DemoTest, ColourPickerWritesItsHexText) {
    EXPECT_TRUE(d.PickColor(w["颜色选择器1"], 0x00CC99FF));  // red FF, green 99, blue CC
    EXPECT_EQ(d.Field(w["编辑框2"]), T("#FF99CC"));
    w["颜色选择器1"].SetColor(0);  // a code write fires nothing
    EXPECT_EQ(d.Field(w["编辑框2"]), T("#FF99CC"));
}

}  // namespace
}  // namespace vornel::test
