// What the window tests of the two wide-screen item modules share: the gap timer with its hint,
// a row's pick of six lines and the gestures that stop it, and Save in one window of a family
// loaded back in another, then Clear.
#pragma once

#include <string>
#include <vector>

#include "generators/qr_hover_items/item_module_test_support.h"

namespace vornel::itemtest {

// A wide-screen family's window data as the tests see it.
struct WideFamily {
    int rows;                                // item rows, timers "时钟1".."时钟<rows>"
    int colors;                              // "颜色选择器1".. into "编辑框2"..
    std::vector<std::string> fields;         // the data fields in key order
    std::vector<std::string> cleared;        // the order Clear empties them in
    const char* height;                      // the hidden "编辑框777"
};

class WideItemsWindowTest : public ItemWindowTest {
protected:
    WideItemsWindowTest(void (*registerFamily)(), WideFamily family) : ItemWindowTest(registerFamily), f_(std::move(family)) {
        for (int k = 1; k <= f_.rows; ++k) timers_.push_back("时钟" + std::to_string(k));
        timers_.push_back("时钟16");
    }
    std::vector<int> Periods(const ui::WindowRef& w) { return test::PeriodsOf(w, timers_); }
    std::vector<int> Only(const std::string& timer, int period) { return test::OnlyRunningOf(timers_, timer, period); }
    std::vector<int> None() { return std::vector<int>(timers_.size(), 0); }

    // Row `row` picks a six-line record from `pickFile`: the link (line 2) goes into the third
    // box; double-clicks on `others` (fields of other rows, style fields) leave its timer
    // running, one on its sales box stops it. Ctrl alone with A selects `selectField` whole;
    // the colour pickers fill their fields; Generate stops a pick, never the gap timer.
    void ExpectRowPickAndGestures(const ui::WindowRef& w, int row, const Text& pickFile,
                                  const std::vector<std::string>& others, const std::string& selectField) {
        EXPECT_EQ(Periods(w), None());
        EXPECT_EQ(w["时钟10"].Period(), 1);
        const std::string timer = "时钟" + std::to_string(row);
        ASSERT_TRUE(d.Click(w["按钮" + std::to_string(6 + row)]));
        EXPECT_EQ(Periods(w), Only(timer, 300));
        const std::vector<std::string> record = {"采集宝贝", "https://item.taobao.com/item.htm?id=9", "https://img.example.com/9.jpg",
                                                 "9", "99.00", "91"};
        ASSERT_TRUE(Write(pickFile, Record(record)));
        d.Advance(300);
        EXPECT_EQ(Periods(w), Only(timer, 1000));
        const int order[] = {0, 2, 1, 3, 4, 5};
        const int first = 12 + 6 * (row - 1);
        for (int j = 0; j < 6; ++j) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(first + j)]), T(record[order[j]])) << j;
        for (const std::string& other : others) {
            ASSERT_TRUE(d.DoubleClick(w[other]));
            EXPECT_EQ(d.Field(w[other]), Text());
            EXPECT_EQ(Periods(w), Only(timer, 1000)) << other;
        }
        ASSERT_TRUE(d.DoubleClick(w["编辑框" + std::to_string(first + 5)]));
        EXPECT_EQ(Periods(w), None());
        for (const auto& [state, selects] : {std::pair<int, bool>{1, true}, {3, false}, {5, false}}) {
            w[selectField].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[selectField], 65, state));
            EXPECT_EQ(w[selectField].SelectionLength() != 0, selects) << state;
        }
        for (int n = 1; n <= f_.colors; ++n) {
            ASSERT_TRUE(d.PickColor(w["颜色选择器" + std::to_string(n)], 0x563412));
            EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n + 1)]), T("#123456")) << n;
        }
        ASSERT_TRUE(d.Click(w["按钮7"]));
        Generate(w);
        EXPECT_EQ(Periods(w), None());
        EXPECT_EQ(w["时钟10"].Period(), 1);
    }

    // "自定义" shows the custom gap box within a tick; a press on it pops the hint and goes on
    // to the box; another item hides it and keeps its text.
    void ExpectGapTimerAndHint(const ui::WindowRef& w) {
        d.Advance(1);
        EXPECT_FALSE(w["编辑框1"].Visible());
        ASSERT_TRUE(d.Choose(w["组合框3"], 3));
        d.Advance(1);
        EXPECT_TRUE(w["编辑框1"].Visible());
        EXPECT_TRUE(d.Click(w["编辑框1"]));
        ASSERT_FALSE(d.backend().balloons().empty());
        EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
        EXPECT_TRUE(d.Type(w["编辑框1"], "15"));
        ASSERT_TRUE(d.Choose(w["组合框3"], 2));
        d.Advance(1);
        EXPECT_FALSE(w["编辑框1"].Visible());
        EXPECT_EQ(d.Field(w["编辑框1"]), T("15"));
    }

    // Save in `from` writes the fields as keys 1..N of `savedName`; Load in `to` brings them
    // all back through the settings reader, leaving its combos; Clear then empties them in
    // order, keeps the hidden height and deletes the picture pick file. Returns `to`.
    ui::WindowRef ExpectSaveThenLoadElsewhereThenClear(const char* from, const char* to, const char* savedName) {
        ui::WindowRef w = Open(from);
        for (std::size_t k = 0; k < f_.fields.size(); ++k) w[f_.fields[k]].SetText(T("值" + std::to_string(k + 1)));
        EXPECT_TRUE(d.Click(w["按钮5"]));
        EXPECT_EQ(SavedFiles(), std::vector<Text>{T(savedName)});
        const int keys = static_cast<int>(f_.fields.size());
        for (int key = 1; key <= keys; ++key) EXPECT_EQ(SavedValue(key), T("值" + std::to_string(key))) << key;
        EXPECT_EQ(SavedValue(keys + 1), T("<none>"));
        EXPECT_EQ(ModalCount(kSavedNotice), 1);

        ui::WindowRef other = Open(to);
        EXPECT_TRUE(d.Choose(other["组合框3"], 3));
        EXPECT_TRUE(d.Choose(other["组合框1"], 1));
        EXPECT_TRUE(d.Click(other["按钮6"]));
        EXPECT_EQ(Periods(other), Only("时钟16", 300));
        std::vector<std::string> values;
        for (int key = 1; key <= kSettingsRecordValues; ++key)
            values.push_back(
                ReadIniValue(SettingsFolder() + T("\\") + T(savedName), T("软件数据"), ValueToText(key), Text()).ToUtf8());
        EXPECT_TRUE(Write(SettingsCacheFile(), Cache(values)));
        d.Advance(300);
        for (std::size_t k = 0; k < f_.fields.size(); ++k)
            EXPECT_EQ(d.Field(other[f_.fields[k]]), T("值" + std::to_string(k + 1))) << f_.fields[k];
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_EQ(other["组合框3"].CurrentItem(), 3);
        EXPECT_EQ(other["组合框1"].CurrentItem(), 1);
        EXPECT_EQ(Periods(other), Only("时钟16", 1000));

        EXPECT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        EXPECT_TRUE(d.Click(other["按钮2"]));
        EXPECT_EQ(Periods(other), None());
        EXPECT_EQ(other["时钟10"].Period(), 1);
        for (const std::string& field : f_.cleared) EXPECT_EQ(d.Field(other[field]), Text()) << field;
        EXPECT_EQ(d.Field(other["编辑框777"]), T(f_.height));
        EXPECT_FALSE(FileExists(ImagePickFile()));
        EXPECT_EQ(other["组合框3"].CurrentItem(), 3);
        return other;
    }

private:
    WideFamily f_;
    std::vector<std::string> timers_;
};

}  // namespace vornel::itemtest
