// Double-click, Ctrl+A, the gap hint and the colour pickers of the nine windows.
#include "nav_window_test_support.h"

namespace vornel::navtest {
namespace {

using NavFieldAidsTest = NavWindowTest;

struct DoubleClickRow {
    const char* id;
    bool size;       // "编辑框1" and "编辑框2" are emptied
    bool customGap;  // "编辑框3" is emptied
};

// Written down from the window table of the field aids.
const DoubleClickRow kDoubleClick[] = {
    {"DotCarouselPro", true, true},       {"DotCarouselBasic", true, true},
    {"DotCarouselTmall", true, true},     {"BarCarouselPro", false, false},
    {"BarCarouselBasic", true, true},     {"BarCarouselTmall", false, false},
    {"NumberCarouselPro", true, false},   {"NumberCarouselBasic", false, false},
    {"NumberCarouselTmall", false, false},
};

TEST_F(NavFieldAidsTest, DoubleClickEmptiesTheRowFieldsEverywhereAndTheSizeAndGapFieldsInSomeWindows) {
    for (const DoubleClickRow& r : kDoubleClick) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = Open(r.id);
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        d.Advance(1);  // the gap timer shows the custom value field
        w["编辑框1"].SetText(T("1920"));
        w["编辑框2"].SetText(T("500"));
        w["编辑框3"].SetText(T("15"));
        const std::size_t balloons = d.backend().balloons().size();
        // The double-click is taken in every case: a field without the handler keeps its text.
        ASSERT_TRUE(d.DoubleClick(w["编辑框1"]));
        ASSERT_TRUE(d.DoubleClick(w["编辑框2"]));
        ASSERT_TRUE(d.DoubleClick(w["编辑框3"]));
        EXPECT_EQ(d.Field(w["编辑框1"]), r.size ? Text() : T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), r.size ? Text() : T("500"));
        EXPECT_EQ(d.Field(w["编辑框3"]), r.customGap ? Text() : T("15"));
        // Every window: the twelve row fields.
        for (int k = 2; k <= 6; ++k) {
            ASSERT_FALSE(d.Field(w[NavPictureField(k)]).empty());
            ASSERT_TRUE(d.DoubleClick(w[NavPictureField(k)]));
            EXPECT_EQ(d.Field(w[NavPictureField(k)]), Text()) << k;
        }
        for (int k = 1; k <= 6; ++k) {
            ASSERT_TRUE(d.DoubleClick(w[NavLinkField(k)]));
            EXPECT_EQ(d.Field(w[NavLinkField(k)]), Text()) << k;
        }
        // The double-click on the gap field popped the hint once, at its press.
        EXPECT_EQ(d.backend().balloons().size(), balloons + 1);
        d.Close(w);
        Settle();
    }
}

TEST_F(NavFieldAidsTest, DoubleClickingPictureOneProbesTheEmptyAddress) {
    ui::WindowRef w = Open("DotCarouselPro");
    w["编辑框1"].SetText(T("1920"));
    w["编辑框2"].SetText(T("500"));
    w["编辑框8"].SetText(T("https://img.example.com/p1.jpg"));  // not fetched: superseded at once
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    EXPECT_EQ(d.Field(w["编辑框8"]), Text());
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
}

TEST_F(NavFieldAidsTest, DoubleClickStopsOnlyTheFieldsOwnPickTimer) {
    ui::WindowRef w = Open("BarCarouselTmall");
    const Text pickFile = TmallItemPickFile();
    // Row 2's link pick polls.
    ASSERT_TRUE(d.Click(w[NavLinkButton(2)]));
    d.Advance(300);
    ASSERT_EQ(Periods(w), OnlyRunning("时钟5", 1000));
    // A double-click on another field leaves that timer alone.
    ASSERT_TRUE(d.DoubleClick(w[NavPictureField(4)]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟5", 1000));
    ASSERT_TRUE(Write(pickFile, "标题\r\nhttps://item.example.com/2\r\np\r\n2\r\n9.9\r\n1"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[NavLinkField(2)]), T("https://item.example.com/2"));
    // Its own field: emptied, and the timer stops, so a later record does not come in.
    ASSERT_TRUE(d.DoubleClick(w[NavLinkField(2)]));
    EXPECT_EQ(d.Field(w[NavLinkField(2)]), Text());
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    ASSERT_TRUE(Write(pickFile, "标题\r\nhttps://item.example.com/22\r\np\r\n2\r\n9.9\r\n1"));
    d.Advance(3000);
    EXPECT_EQ(d.Field(w[NavLinkField(2)]), Text());
}

TEST_F(NavFieldAidsTest, DoubleClickDuringASettingsLoadLeavesTheLoadRunning) {
    ui::WindowRef w = Open("NumberCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ASSERT_TRUE(d.DoubleClick(w["编辑框1"]));
    ASSERT_TRUE(d.DoubleClick(w[NavLinkField(6)]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
}

TEST_F(NavFieldAidsTest, CtrlASelectsTheWholeTextOfTheFifteenFields) {
    ui::WindowRef w = Open("DotCarouselTmall");
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    std::vector<std::string> fields = {"编辑框1", "编辑框2", "编辑框3"};
    for (int n = 8; n <= 19; ++n) fields.push_back("编辑框" + std::to_string(n));
    struct Key {
        int state;
        bool selects;
    };
    const Key keys[] = {{1, true}, {3, false}, {5, false}, {0, false}, {7, false}};
    for (const std::string& f : fields) {
        w[f].SetText(T("文字abc"));
        for (const Key& k : keys) {
            SCOPED_TRACE(f + " state " + std::to_string(k.state));
            w[f].SetSelectionLength(0);
            // The key always goes on to the edit box.
            EXPECT_TRUE(d.PressKey(w[f], 65, k.state));
            EXPECT_EQ(w[f].SelectionLength() != 0, k.selects);
        }
        w[f].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w[f], 66, 1));  // Ctrl+B
        EXPECT_EQ(w[f].SelectionLength(), 0);
    }
    // The colour fields have no handler of their own.
    for (const char* f : {"编辑框25", "编辑框4"}) {
        w[f].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_EQ(w[f].SelectionLength(), 0) << f;
    }
}

TEST_F(NavFieldAidsTest, ALeftPressOnTheCustomGapFieldPopsTheHintAtTheCursor) {
    ui::WindowRef w = Open("NumberCarouselBasic");
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    d.backend().SetCursorPos(640, 410);
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    d.backend().SetCursorPos(700, 420);
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    const auto& balloons = d.backend().balloons();
    ASSERT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloons[0].window, "NumberCarouselBasic");
    EXPECT_EQ(balloons[0].control, "气球提示框1");
    EXPECT_EQ(balloons[0].text, T("输入对应数值"));
    EXPECT_EQ(balloons[0].icon, -1);
    EXPECT_EQ(balloons[0].x, 640);
    EXPECT_EQ(balloons[0].y, 410);
    EXPECT_EQ(balloons[1].x, 700);
    EXPECT_EQ(balloons[1].y, 420);
    // Other fields pop nothing.
    ASSERT_TRUE(d.Click(w["编辑框1"]));
    EXPECT_EQ(d.backend().balloons().size(), 2u);
}

TEST_F(NavFieldAidsTest, TheColourPickersWriteTheirFields) {
    struct Pick {
        const char* picker;
        std::uint32_t colour;  // 0x00BBGGRR
        const char* field;
        const char* text;
    };
    const Pick picks[] = {
        {"颜色选择器1", 0x0000FF, "编辑框25", "#FF0000"}, {"颜色选择器2", 0xFFFFFF, "编辑框4", "#FFFFFF"},
        {"颜色选择器1", 0x563412, "编辑框25", "#123456"}, {"颜色选择器2", 0x000000, "编辑框4", "#000000"},
        {"颜色选择器2", 0x0A0B0C, "编辑框4", "#0C0B0A"},
    };
    for (const char* id : {"DotCarouselPro", "BarCarouselBasic", "NumberCarouselTmall"}) {
        ui::WindowRef w = Open(id);
        for (const Pick& p : picks) {
            ASSERT_TRUE(d.PickColor(w[p.picker], p.colour));
            EXPECT_EQ(d.Field(w[p.field]), T(p.text)) << id << " " << p.picker;
        }
        d.Close(w);
    }
}

}  // namespace
}  // namespace vornel::navtest
