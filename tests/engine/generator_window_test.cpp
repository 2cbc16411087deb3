// The generator-window behaviour on the test window: polling timers, picks, loads, saves,
// Clear, field gestures, colours, gap options and Generate.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/notices.h"
#include "engine_test_support.h"

namespace vornel::test {
namespace {

// Plays a user on the window TestPro under a virtual clock and checks what reaches its fields, the
// files, the clipboard and the message boxes. SetUp opens the window before each test; tests that
// need other options open a further window beside it. Picks and loads run through files: a button
// press deletes the old file and arms a timer, the test writes the file in place of the window
// that would deliver it, and the next tick brings it into the fields. The order press, write,
// advance therefore matters. Counters and switches in TestGeneratorWindow are static, so all
// windows of a test share them.
class GeneratorWindowTest : public EngineTest {
protected:
    // The assertion is fatal: without the window GoogleTest skips the test body, which would
    // otherwise work on an empty reference.
    void SetUp() override {
        w = d.Load("TestPro");
        ASSERT_TRUE(w.IsCreated());
    }
    // The periods of the polling timers 时钟5, 时钟6, 时钟2, 时钟3.
    std::vector<int> Polling() const {
        // A period of 0 means stopped. A timer just armed shows 300 and, after its first tick,
        // 1000.
        return {w["时钟5"].Period(), w["时钟6"].Period(), w["时钟2"].Period(), w["时钟3"].Period()};
    }
    ui::WindowRef w;
};

// A table of user steps on the virtual clock and the polling timers' periods after each.
TEST_F(GeneratorWindowTest, AtMostOnePollingTimerRunsThroughPicksLoadsGenerateClearAndDoubleClicks) {
    // The rows run in order on one window, and each expectation builds on the rows before it. A
    // row inserted in the middle shifts the clock and the write count of all that follow.
    struct Row {
        const char* step;
        std::function<void()> act;
        std::vector<int> periods;  // 时钟5 (image), 时钟6 (item), 时钟2 (load 1), 时钟3 (load 2)
        // Grows without a tick as well where the field is emptied by hand: from 3 to 4 at the
        // double-click on 编辑框4, and from 6 to 7 at the final Clear.
        int imageWrites;           // ticks of the image timer so far (each writes 编辑框4)
        std::int64_t now;
    };
    // Returns an action and does not click yet. The inner function copies the control's name, so
    // it can run later, when its row's turn comes.
    auto click = [&](const char* c) { return [this, c] { EXPECT_TRUE(d.Click(w[c])); }; };
    auto advance = [&](std::int64_t ms) { return [this, ms] { d.Advance(ms); }; };
    // Traced from the first press at 0 ms: the timer is armed with 300, ticks at 300 and goes over
    // to 1000, so the next tick comes at 1300. The buttons of the two modes are on different
    // pages, which is why some rows switch the page before they click.
    const Row rows[] = {
        {"opened", [] {}, {0, 0, 0, 0}, 0, 0},
        {"image 读取", click("按钮13"), {300, 0, 0, 0}, 0, 0},
        {"299 ms", advance(299), {300, 0, 0, 0}, 0, 299},
        {"first tick at 300", advance(1), {1000, 0, 0, 0}, 1, 300},
        {"999 ms more", advance(999), {1000, 0, 0, 0}, 1, 1299},
        {"second tick a second later", advance(1), {1000, 0, 0, 0}, 2, 1300},
        {"item 读取 stops the image timer", click("按钮14"), {0, 300, 0, 0}, 2, 1300},
        {"item tick", advance(300), {0, 1000, 0, 0}, 2, 1600},
        {"读取数据 of 单张全屏", click("按钮10"), {0, 0, 300, 0}, 2, 1600},
        {"settings tick", advance(300), {0, 0, 1000, 0}, 2, 1900},
        {"ticks go on after", advance(2000), {0, 0, 1000, 0}, 2, 3900},
        {"读取数据 of 源码全屏", [this] { ShowSourceMode(w); EXPECT_TRUE(d.Click(w["按钮11"])); },
         {0, 0, 0, 300}, 2, 3900},
        {"image 读取 stops the load", [this] { w["选择夹1"].SetCurrentPage(0); EXPECT_TRUE(d.Click(w["按钮13"])); },
         {300, 0, 0, 0}, 2, 3900},
        {"tick", advance(300), {1000, 0, 0, 0}, 3, 4200},
        {"double-click on the item field stops only its own timer", [this] { d.DoubleClick(w["编辑框5"]); },
         {1000, 0, 0, 0}, 3, 4200},
        {"double-click on the image field", [this] { d.DoubleClick(w["编辑框4"]); }, {0, 0, 0, 0}, 4, 4200},
        {"nothing ticks", advance(3000), {0, 0, 0, 0}, 4, 7200},
        {"item 读取", click("按钮14"), {0, 300, 0, 0}, 4, 7200},
        {"item tick", advance(300), {0, 1000, 0, 0}, 4, 7500},
        {"生成并复制 stops all", click("按钮1"), {0, 0, 0, 0}, 4, 7500},
        {"读取数据 of 单张全屏", click("按钮10"), {0, 0, 300, 0}, 4, 7500},
        {"清空数据 of 源码全屏 stops the other mode's timer",
         [this] { ShowSourceMode(w); EXPECT_TRUE(d.Click(w["按钮8"])); }, {0, 0, 0, 0}, 4, 7500},
        {"image 读取 again", [this] { w["选择夹1"].SetCurrentPage(0); EXPECT_TRUE(d.Click(w["按钮13"])); },
         {300, 0, 0, 0}, 4, 7500},
        {"pressing it again while armed changes nothing", click("按钮13"), {300, 0, 0, 0}, 4, 7500},
        {"tick", advance(300), {1000, 0, 0, 0}, 5, 7800},
        {"pressing it while polling arms it again", click("按钮13"), {300, 0, 0, 0}, 5, 7800},
        {"next tick 300 ms later", advance(300), {1000, 0, 0, 0}, 6, 8100},
        {"清空数据 of 单张全屏", click("按钮7"), {0, 0, 0, 0}, 7, 8100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        r.act();
        EXPECT_EQ(Polling(), r.periods);
        int running = 0;
        for (int p : Polling()) running += p != 0;
        // Holds for every row by itself, even if a row's expected periods were entered wrongly.
        EXPECT_LE(running, 1);
        EXPECT_EQ(TestGeneratorWindow::imageWrites, r.imageWrites);
        EXPECT_EQ(d.Now(), r.now);
        // The gap timers are not polling timers: nothing here touches them.
        EXPECT_EQ(w["时钟1"].Period(), 1000);
        EXPECT_EQ(w["时钟4"].Period(), 1000);
    }
}

TEST_F(GeneratorWindowTest, ImagePickDeletesTheFileAndRewritesTheFieldOnEveryTick) {
    // An old address in the field and a stale file on disk: the press must remove the file, and
    // the first tick must then clear the field instead of keeping the old address.
    w["编辑框4"].SetText(T("http://old/1.jpg"));
    ASSERT_TRUE(Write(ImagePickFile(), "http://stale/0.jpg"));
    ASSERT_TRUE(d.Click(w["按钮13"]));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_TRUE(ui::IsCreated("ImagePicker"));
    // No picture chosen yet: the field is emptied at the first tick.
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框4"]), Text());
    ASSERT_TRUE(Write(ImagePickFile(), "http://img/一.jpg"));
    // Typed text does not last, because the tick a second later writes the picked address over it.
    d.Type(w["编辑框4"], "typed");
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框4"]), T("http://img/一.jpg"));
    // Text after a zero byte is not part of the address.
    ASSERT_TRUE(WriteFileBytes(ImagePickFile(), Bytes("http://img/2.jpg\0tail", 21)));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框4"]), T("http://img/2.jpg"));
}

TEST_F(GeneratorWindowTest, APickWithItsOwnStartPeriodFirstReadsAfterThatPeriod) {
    // The last option is the period the pick starts with: the polling period here, in place of the
    // shorter armed one.
    RegisterTestGenerator("TestSlowPick", {StoreEdition::Pro, true, false, false, kPollingPeriod});
    ui::WindowRef slow = d.Load("TestSlowPick");
    ASSERT_TRUE(slow.IsCreated());
    slow["编辑框4"].SetText(T("http://old/1.jpg"));
    // Written before the press and deleted by it. If the file survived, 1.jpg and not the old
    // address could show up later.
    ASSERT_TRUE(Write(ImagePickFile(), "http://img/1.jpg"));
    ASSERT_TRUE(d.Click(slow["按钮14"]));  // another polling timer runs: the pick stops it
    d.Advance(300);
    ASSERT_TRUE(d.Click(slow["按钮13"]));
    EXPECT_EQ(slow["时钟5"].Period(), kPollingPeriod);
    EXPECT_EQ(slow["时钟6"].Period(), 0);
    ASSERT_TRUE(Write(ImagePickFile(), "http://img/2.jpg"));
    // Up to 999 ms after the press the field keeps its old address, although a new file is already
    // there.
    d.Advance(999);
    EXPECT_EQ(d.Field(slow["编辑框4"]), T("http://old/1.jpg"));
    d.Advance(1);
    EXPECT_EQ(d.Field(slow["编辑框4"]), T("http://img/2.jpg"));
    // Pressed again while it polls at that period: the timer keeps its schedule (next tick at
    // 2000 ms after the first press), though the file is deleted.
    d.Advance(400);
    // Pressed 1400 ms after the first press. The timer already has the period it would be given,
    // so its schedule stands and the next read comes at 2000, not at 2400. A pick with the default
    // start is armed afresh instead, because its period goes back from 1000 to 300.
    ASSERT_TRUE(d.Click(slow["按钮13"]));
    ASSERT_TRUE(Write(ImagePickFile(), "http://img/3.jpg"));
    d.Advance(599);
    EXPECT_EQ(d.Field(slow["编辑框4"]), T("http://img/2.jpg"));
    d.Advance(1);
    EXPECT_EQ(d.Field(slow["编辑框4"]), T("http://img/3.jpg"));
    // The default start stays the armed period.
    ASSERT_TRUE(d.Click(w["按钮13"]));
    EXPECT_EQ(w["时钟5"].Period(), kArmedPeriod);
}

TEST_F(GeneratorWindowTest, ItemRecordFillsTheLinkOnlyWithExactlySixPieces) {
    struct Case {
        const char* name;
        // Optional, so that a missing file and an empty one stay separate cases, though both give
        // a count of 0.
        std::optional<const char*> record;  // nullopt: no file
        const char* count;
        const char* link;                   // 编辑框5 afterwards
    };
    // The record is split at CRLF and one empty piece at the end is dropped: five values with a
    // final CRLF count as 5, six as 6. The link is the second piece and is taken at a count of
    // exactly 6.
    const Case cases[] = {
        {"six pieces", "标题\r\nhttps://item.example.com/1\r\nhttps://img/1.jpg\r\n1001\r\n9.90\r\n100", "6",
         "https://item.example.com/1"},
        {"six pieces with a CRLF at the end", "t\r\nlink6\r\np\r\ni\r\n1\r\n2\r\n", "6", "link6"},
        {"empty sales: the trailing empty piece is dropped", "a\r\nb\r\nc\r\nd\r\ne\r\n", "5", "kept"},
        {"a value with a CRLF inside", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng", "7", "kept"},
        {"empty record", "", "0", "kept"},
        {"no file", std::nullopt, "0", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w["编辑框5"].SetText(T("kept"));
        // Deletes the file of the row before and arms the timer again with 300, so the advance
        // below gives exactly one tick for this row.
        ASSERT_TRUE(d.Click(w["按钮14"]));
        EXPECT_FALSE(FileExists(ItemPickFile()));
        if (c.record) {
            ASSERT_TRUE(Write(ItemPickFile(), *c.record));
        }
        d.Advance(300);
        // 编辑框888 receives the number of pieces and 编辑框999 the raw record. Both are written
        // whatever the count is; the link field alone depends on it.
        EXPECT_EQ(d.Field(w["编辑框888"]), T(c.count));
        EXPECT_EQ(d.Field(w["编辑框999"]), T(c.record.value_or("")));
        EXPECT_EQ(d.Field(w["编辑框5"]), T(c.link));
        // The file stays; the next tick takes it again.
        EXPECT_EQ(FileExists(ItemPickFile()), c.record.has_value());
    }
}

TEST_F(GeneratorWindowTest, TmallWindowsReadTheTmallPickFile) {
    ui::WindowRef tmall = d.Load("TestTmall");
    // Placed before the press so that its survival can be checked. Its content has six pieces too,
    // so reading the wrong file would put "taobao" into the link field.
    ASSERT_TRUE(Write(ItemPickFile(), "a\r\ntaobao\r\nc\r\nd\r\ne\r\nf"));
    ASSERT_TRUE(d.Click(tmall["按钮14"]));
    EXPECT_TRUE(FileExists(ItemPickFile()));  // only its own file is deleted
    ASSERT_TRUE(Write(TmallItemPickFile(), "a\r\ntmall\r\nc\r\nd\r\ne\r\nf"));
    d.Advance(300);
    EXPECT_EQ(d.Field(tmall["编辑框5"]), T("tmall"));
    // The collectors are not registered yet: the pick opens nothing and polls all the same.
    EXPECT_FALSE(ui::IsCreated("TmallItemCollector"));
}

// Each value ends in a CRLF, the last one too. As that adds no further value, CacheOf(71) counts
// as 71.
Text CacheOf(int lines) {
    Text cache;
    for (int i = 1; i <= lines; ++i) cache += T("值") + ValueToText(i) + T("\r\n");
    return cache;
}

TEST_F(GeneratorWindowTest, SettingsCacheFillsTheFieldsOnlyWithSeventyOneValues) {
    // The cache file lives in this folder, which has to exist before the test can write into it.
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    // The required count and its two neighbours, so a comparison that accepted "at least" or "at
    // most" would fail.
    for (int lines : {70, 71, 72}) {
        SCOPED_TRACE(lines);
        for (const char* f : {"编辑框1", "编辑框2", "编辑框4", "编辑框5"}) w[f].SetText(T("old"));
        ASSERT_TRUE(Write(SettingsCacheFile(), "stale"));
        ASSERT_TRUE(d.Click(w["按钮10"]));
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_TRUE(ui::IsCreated("SettingsReader"));
        ASSERT_TRUE(Write(SettingsCacheFile(), CacheOf(lines)));
        d.Advance(300);
        // The raw text and the count are written for every count; the fields below are filled at
        // 71 alone.
        EXPECT_EQ(d.Field(w["编辑框14"]), CacheOf(lines));
        EXPECT_EQ(d.Field(w["编辑框15"]), ValueToText(lines));
        const bool filled = lines == 71;
        EXPECT_EQ(d.Field(w["编辑框1"]), filled ? T("值1") : T("old"));
        EXPECT_EQ(d.Field(w["编辑框2"]), filled ? T("值2") : T("old"));
        // The third value goes to 编辑框4: 编辑框3, the custom gap, is not among the saved fields, so
        // the numbering passes over it.
        EXPECT_EQ(d.Field(w["编辑框4"]), filled ? T("值3") : T("old"));
        EXPECT_EQ(d.Field(w["编辑框5"]), filled ? T("值4") : T("old"));
        EXPECT_FALSE(FileExists(SettingsCacheFile()));  // deleted whatever the count
        // The next tick finds nothing and fills nothing.
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框15"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框14"]), Text());
    }
}

TEST_F(GeneratorWindowTest, SaveAtAKnownTimeWritesTheNamedFileByteForByte) {
    // A fixed clock makes the file name predictable. Month, day and minute appear in it without
    // leading zeros, and this edition and mode leave the seconds out.
    SetClockForTests([] { return DateTime{2021, 3, 5, 14, 7, 0}; });
    w["编辑框1"].SetText(T("1920"));
    w["编辑框2"].SetText(T("550"));
    w["编辑框4"].SetText(T("https://img.example.com/海报.jpg"));
    w["编辑框5"].SetText(Text());
    w["编辑框3"].SetText(T("15"));  // the custom gap value is not saved
    // The handler's expectations would go unnoticed if the notice never opened, so the flag proves
    // that it ran.
    bool noticeShown = false;
    // Has to be set up before the click, because the notice opens while the click is being
    // handled. The handler closes it by its button.
    d.WhenModal(kSavedNotice, [&](const ui::WindowRef& n) {
        noticeShown = true;
        EXPECT_EQ(n["透明标签2"].Text(), T("Tessmark已为小主成功保存软件数据"));
        EXPECT_TRUE(d.Click(n["超级按钮2"]));
    });
    ASSERT_TRUE(d.Click(w["按钮9"]));
    EXPECT_TRUE(noticeShown);
    const Text path = SettingsFolder() + T("\\专业单张全屏软件数据2021年3月5日14时7分.ini");
    // Compared as bytes, which fixes the encoding, the CRLF line ends and the numbering. An empty
    // field still gets its line, "4=".
    EXPECT_EQ(d.ReadFile(path), T("[软件数据]\r\n1=1920\r\n2=550\r\n3=https://img.example.com/海报.jpg\r\n4=\r\n").bytes());
    EXPECT_EQ(ListFolder(SettingsFolder() + T("\\*.*")).size(), 1u);
    // Saving leaves the polling timers alone: none was running and none has been started.
    EXPECT_EQ(Polling(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GeneratorWindowTest, TwoSavesInOneSecondWriteOneFileAndTheOtherEditionsUseTheirWords) {
    // This name contains the seconds, so two saves share a file only because the clock stands
    // still. The second one must replace the content, which is why 1=1000 is expected.
    SetClockForTests([] { return DateTime{2021, 7, 4, 9, 5, 3}; });
    ShowSourceMode(w);
    w["编辑框8"].SetText(T("1"));
    w["编辑框9"].SetText(T("2"));
    w["编辑框11"].SetText(T("<p>第一行</p>\r\n<p>第二行</p>"));
    ASSERT_TRUE(d.Click(w["按钮12"]));
    w["编辑框8"].SetText(T("1000"));
    ASSERT_TRUE(d.Click(w["按钮12"]));
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\专业源码全屏软件数据2021年7月4日9时5分3秒.ini")),
              T("[软件数据]\r\n1=1000\r\n2=2\r\n3=<p>第一行</p>\r\n").bytes());

    // The three windows show three degrees of detail: TestBasic stops at the day, TestTmall at the
    // hour, and the source mode above at the second.
    SetClockForTests([] { return DateTime{2021, 7, 4, 0, 0, 0}; });
    ui::WindowRef basic = d.Load("TestBasic");
    ASSERT_TRUE(d.Click(basic["按钮9"]));
    ui::WindowRef tmall = d.Load("TestTmall");
    SetClockForTests([] { return DateTime{2021, 7, 4, 14, 0, 0}; });
    ASSERT_TRUE(d.Click(tmall["按钮9"]));
    // Equality of the vectors also fixes the order in which the folder is listed.
    EXPECT_EQ(ListFolder(SettingsFolder() + T("\\*.*")),
              (std::vector<Text>{T("基础单张全屏软件数据2021年7月4日.ini"), T("天猫单张全屏软件数据2021年7月4日14时.ini"),
                                 T("专业源码全屏软件数据2021年7月4日9时5分3秒.ini")}));
    const std::vector<std::string> modals = ModalLoads();
    // Four saves, four notices: two in source mode and one each from the basic and the Tmall
    // window. The overwriting save is announced like any other.
    EXPECT_EQ(std::count(modals.begin(), modals.end(), kSavedNotice), 4);
}

TEST_F(GeneratorWindowTest, ASaveThatCannotBeWrittenSaysSoInsteadOfTheSavedNotice) {
    // A plain file where the settings folder should be: the folder cannot be made.
    ASSERT_TRUE(Write(SettingsFolder(), "not a folder"));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    // Exactly one box, so the failure is not announced twice, and the last line makes sure that no
    // success notice opens beside it.
    ASSERT_EQ(d.backend().messageBoxes().size(), 1u);
    EXPECT_EQ(d.backend().messageBoxes()[0].request.text, T("软件数据保存失败，请检查程序数据文件夹是否可写"));
    EXPECT_EQ(d.backend().messageBoxes()[0].request.title, T("提示"));
    EXPECT_TRUE(ModalLoads().empty());
}

TEST_F(GeneratorWindowTest, ClearEmptiesItsFieldsAndDeletesOnlyTheImagePickFile) {
    // 编辑框8 belongs to the other mode and is filled to show that Clear keeps to its own.
    for (const char* f : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框8"}) w[f].SetText(T("x"));
    // Clear leaves the combo boxes as they are, so the chosen gap item is still 3 afterwards
    // although the custom value in 编辑框3 is gone.
    w["组合框2"].SetCurrentItem(3);
    ASSERT_TRUE(Write(ImagePickFile(), "a"));
    ASSERT_TRUE(Write(ItemPickFile(), "b"));
    // The result is not checked here; if the folder could not be made, the write below would fail
    // the test.
    MakeDirectory(SettingsFolder());
    ASSERT_TRUE(Write(SettingsCacheFile(), "c"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    for (const char* f : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5"}) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_EQ(d.Field(w["编辑框8"]), T("x"));  // the other mode's field
    EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_TRUE(FileExists(ItemPickFile()));
    EXPECT_TRUE(FileExists(SettingsCacheFile()));
}

TEST_F(GeneratorWindowTest, DoubleClickEmptiesAndCtrlASelectsAllInTheirFieldsOnly) {
    w["编辑框1"].SetText(T("1920"));
    w["编辑框3"].SetText(T("15"));
    w["编辑框20"].SetText(T("#FFFFFF"));
    EXPECT_TRUE(d.DoubleClick(w["编辑框1"]));
    // The gesture itself succeeds on 编辑框3 too; what differs is that the text stays.
    EXPECT_TRUE(d.DoubleClick(w["编辑框3"]));  // no double-click behaviour
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));

    struct Key {
        const char* field;
        int state;
        bool selects;
    };
    // State 1 alone selects. With 1 + 2 or 1 + 4 nothing may happen, so the whole state has to be
    // compared and not just one bit of it.
    const Key keys[] = {{"编辑框3", 1, true}, {"编辑框3", 1 + 2, false}, {"编辑框3", 1 + 4, false},
                        {"编辑框3", 0, false}, {"编辑框20", 1, false}};
    for (const Key& k : keys) {
        SCOPED_TRACE(std::string(k.field) + " state " + std::to_string(k.state));
        // Removes what the previous row selected, which would otherwise look like a result of this
        // one.
        w[k.field].SetSelectionLength(0);
        // The press must come back as handled normally in every row, whether or not it selects.
        EXPECT_TRUE(d.PressKey(w[k.field], 65, k.state));  // never swallowed
        // Selecting all puts the selection over the whole text.
        EXPECT_EQ(w[k.field].SelectionLength(), k.selects ? w[k.field].Text().length() : 0);
    }
}

TEST_F(GeneratorWindowTest, ColourPickerWritesHexIntoItsField) {
    // The colour value keeps red in its lowest byte, so 0x000A0B0C reads as red 0C, green 0B, blue
    // 0A and is written in that order. The second pick confirms it: 0xFF alone is pure red.
    EXPECT_TRUE(d.PickColor(w["颜色选择器1"], 0x000A0B0C));
    EXPECT_EQ(d.Field(w["编辑框20"]), T("#0C0B0A"));
    EXPECT_TRUE(d.PickColor(w["颜色选择器1"], 0x000000FF));
    EXPECT_EQ(d.Field(w["编辑框20"]), T("#FF0000"));
}

TEST_F(GeneratorWindowTest, GapTimerShowsTheCustomBoxOnlyForCustomAndTheHintShowsAtTheCursor) {
    EXPECT_TRUE(w["编辑框3"].Visible());  // until the first tick
    d.Advance(1000);
    EXPECT_FALSE(w["编辑框3"].Visible());
    EXPECT_TRUE(d.Choose(w["组合框2"], 3));
    // Choosing the item does not show the box by itself; the gap timer does that at its next tick,
    // a full second later.
    d.Advance(999);
    EXPECT_FALSE(w["编辑框3"].Visible());
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    // After this call the box is still visible at the next tick, so the window goes on acting as
    // with the custom item.
    w["组合框2"].SetCurrentItem(7);  // no such item: nothing is written
    d.Advance(1000);
    EXPECT_TRUE(w["编辑框3"].Visible());
    for (int item : {0, 1, 2}) {
        w["组合框2"].SetCurrentItem(item);
        // Shown by hand first, so that each round proves the timer hid it and does not just find
        // it hidden from the round before.
        w["编辑框3"].SetVisible(true);
        d.Advance(1000);
        EXPECT_FALSE(w["编辑框3"].Visible()) << item;
    }

    w["组合框2"].SetCurrentItem(3);
    d.Advance(1000);
    // A distinctive position, so the balloon's coordinates can have come from the cursor and not
    // from the box.
    d.backend().SetCursorPos(640, 480);
    EXPECT_TRUE(d.Click(w["编辑框3"]));  // the press reaches the box
    ASSERT_EQ(d.backend().balloons().size(), 1u);
    const auto& b = d.backend().balloons()[0];
    EXPECT_EQ(b.control, "气球提示框1");
    EXPECT_EQ(b.text, T("输入对应数值"));
    EXPECT_EQ(b.x, 640);
    EXPECT_EQ(b.y, 480);
    EXPECT_EQ(b.icon, -1);
}

// The expected text follows from the chain. Width 1550 replaces 1920, then the height step turns
// each 550 into 400, also inside 1550, giving 1400. With a gap of 20 the outer height is 400 - 20
// = 380 and the offset -20px. Item 1 of 组合框1 turns each "_blank" into "_self", including the one
// in the picture's address.
TEST_F(GeneratorWindowTest, GenerateChainsTheStepsAndDeliversToClipboardHolderAndNotice) {
    w["编辑框1"].SetText(T("1550"));  // holds "550": the height step rewrites it
    w["编辑框2"].SetText(T("400"));
    w["编辑框4"].SetText(T("https://img.example.com/x_blank.jpg"));
    w["编辑框5"].SetText(T("https://shop.example.com/"));
    w["组合框1"].SetCurrentItem(1);
    w["组合框2"].SetCurrentItem(1);
    bool noticeShown = false;
    // Set before the click, since the notice opens and closes within it.
    d.WhenModal(kGeneratedNotice, [&](const ui::WindowRef& n) {
        noticeShown = true;
        // The code is pasteable while the notice is open.
        EXPECT_EQ(d.Clipboard(), ui::FindWindow("ProPreviewHolder")["编辑框1"].Text());
        EXPECT_TRUE(d.Click(n["超级按钮2"]));
    });
    ASSERT_TRUE(d.Click(w["按钮1"]));
    const Text expected = T(
        "<div style=\"height:380px\">\r\n<div class=\"m\" style=\"width:1400px;height:400px;left:-50%;top:-20px;\">"
        "<a href=\"https://shop.example.com/\" target=\"_self\"><img src=\"https://img.example.com/x_self.jpg\" />"
        "</a></div>\r\n</div>");
    EXPECT_EQ(d.Clipboard(), expected);
    // The holder window gets the same text as the clipboard, and below it is checked that the
    // other edition's holder is not created.
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(TestGeneratorWindow::generated, 1);
    EXPECT_FALSE(ui::IsCreated("BasicPreviewHolder"));
    // Generate writes no field.
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1550"));
}

TEST_F(GeneratorWindowTest, UserCodeIsInsertedAfterTheSizesAndStillMeetsTheGapRule) {
    ShowSourceMode(w);
    w["编辑框8"].SetText(T("990"));
    w["编辑框9"].SetText(T("300"));
    // Contains the literals of the earlier steps on purpose. They must survive, because this code
    // is inserted after the sizes have been replaced, while the gap rule still changes its -0px to
    // -8px.
    w["编辑框11"].SetText(T("<b style=\"top:-0px\">1920 550 _blank</b>"));
    // Item 3 takes the gap from 编辑框10: with 8, the outer height is 300 - 8 = 292.
    w["组合框3"].SetCurrentItem(3);
    w["编辑框10"].SetText(T("8"));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(d.Clipboard(), T("<div style=\"height:292px\">\r\n<div class=\"m\" style=\"width:990px;height:300px;top:-8px;\">"
                               "<b style=\"top:-8px\">1920 550 _blank</b></div>\r\n</div>"));
}

TEST_F(GeneratorWindowTest, TemplateChosenByACombo) {
    // The fourth option gives the mode a combo that chooses between two templates, each with steps
    // of its own.
    RegisterTestGenerator("TestCombo", {StoreEdition::Pro, true, false, true});
    ui::WindowRef c = d.Load("TestCombo");
    c["编辑框1"].SetText(T("W"));
    c["编辑框2"].SetText(T("H"));
    c["编辑框5"].SetText(T("L"));
    ASSERT_TRUE(d.Click(c["按钮1"]));
    EXPECT_EQ(d.Clipboard(), T("A:W:L"));
    // The second template has no step for the link, so its literal stays in the text although 编辑框5
    // is filled.
    c["组合框9"].SetCurrentItem(1);
    ASSERT_TRUE(d.Click(c["按钮1"]));
    EXPECT_EQ(d.Clipboard(), T("B:H:打开方式地址"));  // the second template's own steps only
}

TEST_F(GeneratorWindowTest, ATemplateKeptInSeveralBoxesIsTheirJoinedText) {
    // A copy again, since the shared profile is const and other windows may be using it.
    auto profile = std::make_shared<GeneratorProfile>(*MakeTestProfile({StoreEdition::Pro, true, false, true}));
    // Item 0: "编辑框30" + "编辑框20" + "编辑框31"; item 1: "编辑框31" alone.
    profile->modes[0].templateJoins = {{"编辑框20", "编辑框31"}};
    std::shared_ptr<const GeneratorProfile> shared = profile;
    // The factory holds a pointer of its own, so the profile lives as long as the registration
    // does.
    ui::RegisterWindow("TestJoined", "EngineTestWindow", [shared] { return std::make_unique<TestGeneratorWindow>(shared); });
    ui::WindowRef c = d.Load("TestJoined");
    c["编辑框1"].SetText(T("W"));
    c["编辑框5"].SetText(T("L"));
    // A literal split by the joint is found in the joined text.
    c["编辑框20"].SetText(T("|19"));
    c["编辑框31"].SetText(T("20|"));
    ASSERT_TRUE(d.Click(c["按钮1"]));
    EXPECT_EQ(d.Clipboard(), T("A:W:L|W|"));
    // Now 编辑框31 stands alone. Half a literal is no literal, so its text comes out unchanged.
    c["组合框9"].SetCurrentItem(1);
    ASSERT_TRUE(d.Click(c["按钮1"]));
    EXPECT_EQ(d.Clipboard(), T("20|"));
}

TEST_F(GeneratorWindowTest, AFailedClipboardIsReportedAndTheHolderStillGetsTheCode) {
    // Known content, so the test can tell that the failed copy left the clipboard as it was.
    d.backend().SetClipboardUtf8("earlier");
    d.backend().SetClipboardFails(true);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.backend().clipboardUtf8(), "earlier");
    // The code must still be reachable somewhere, so the holder is filled even though the copy
    // failed.
    EXPECT_FALSE(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text().empty());
    EXPECT_TRUE(ModalLoads().empty());  // no success notice
    ASSERT_EQ(d.backend().messageBoxes().size(), 1u);
    EXPECT_EQ(d.backend().messageBoxes()[0].request.title, T("提示"));
    EXPECT_GT(FindText(d.backend().messageBoxes()[0].request.text, T("未能复制到剪贴板")), 0);
}

TEST_F(GeneratorWindowTest, AFamilyMayGenerateWithoutStoppingTimersOrRefuseToGenerate) {
    // The second option switches off the stopping of timers at Generate.
    RegisterTestGenerator("TestNoStop", {StoreEdition::Pro, false});
    ui::WindowRef n = d.Load("TestNoStop");
    ASSERT_TRUE(d.Click(n["按钮14"]));
    // Takes the item timer past its first tick, so the period that has to survive Generate is
    // 1000.
    d.Advance(300);
    ASSERT_TRUE(d.Click(n["按钮1"]));
    EXPECT_EQ(n["时钟6"].Period(), 1000);
    EXPECT_EQ(TestGeneratorWindow::generated, 1);

    // Static, so it also applies to the window opened in SetUp, which is the one used from here
    // on.
    TestGeneratorWindow::refuseGenerate = true;
    // Set anew because the successful Generate above has already filled the clipboard.
    d.backend().SetClipboardUtf8("before");
    ASSERT_TRUE(d.Click(w["按钮13"]));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(w["时钟5"].Period(), 0);  // the timers stop before the hook is asked
    EXPECT_EQ(d.backend().clipboardUtf8(), "before");
    // Still the 1 from the first window: a refused run is not counted.
    EXPECT_EQ(TestGeneratorWindow::generated, 1);
}

TEST_F(GeneratorWindowTest, TutorialOpensTheFamilysPageOnTheMakersSite) {
    // Replaces the configured address with a known one, so the opened pages can be compared in
    // full.
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ShowSourceMode(w);
    ASSERT_TRUE(d.Click(w["按钮4"]));
    // Removes the override before the comparison, so a failed expectation cannot leave it behind
    // for other tests.
    SetSettingForTests("MakerSiteAddress", std::nullopt);
    // Each mode has its own tutorial button, and both lead to the same page, hence the same entry
    // twice.
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://forum.example.com/thread-33-1-2.html",
                                                        "https://forum.example.com/thread-33-1-2.html"}));
}

}  // namespace
}  // namespace vornel::test
