// The six windows: how each opens, the poster count, the gestures and the gap hint, picks,
// Save / Load / Clear, the tutorial and preview, and Generate from a window as it opens.
#include "engine/preview.h"
#include "engine/settings_reader.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"
#include "wave_spotlight_test_support.h"

namespace vornel::wavetest {
namespace {

using test::LoopbackServer;

// Each row holds what one window must show, written as constants so that the program's tables are
// not compared with themselves. The holder is the window whose 编辑框1 receives the generated code.
// It goes by edition, so the wave and the spotlight window of one edition share it.
struct Window {
    const char* id;
    PosterCarousel kind;
    StoreEdition edition;
    const char* holder;
    const char* savePrefix;
    int height;
    const char* width;  // "模块宽度：" in the form
};

// Written down from the editions tables.
const Window kWindows[] = {
    {"WaveCarouselPro", PosterCarousel::Wave, StoreEdition::Pro, "ProPreviewHolder", "专业波动全屏海报软件数据", 621, "1920"},
    {"WaveCarouselTmall", PosterCarousel::Wave, StoreEdition::Tmall, "TmallPreviewHolder", "天猫波动全屏海报软件数据", 623, "1920"},
    {"WaveCarouselBasic", PosterCarousel::Wave, StoreEdition::Basic, "BasicPreviewHolder", "基础波动全屏海报软件数据", 623, "1920"},
    {"SpotlightCarouselPro", PosterCarousel::Spotlight, StoreEdition::Pro, "ProPreviewHolder", "专业聚光全屏海报轮播软件数据", 630, "950"},
    {"SpotlightCarouselTmall", PosterCarousel::Spotlight, StoreEdition::Tmall, "TmallPreviewHolder", "天猫聚光全屏海报轮播软件数据", 630, "990"},
    {"SpotlightCarouselBasic", PosterCarousel::Spotlight, StoreEdition::Basic, "BasicPreviewHolder", "基础聚光全屏海报轮播软件数据", 630, "950"},
};

bool IsWave(const Window& w) { return w.kind == PosterCarousel::Wave; }

// Gives the listed numbers first, then those from "from" to "to", both included: Names({1, 2}, 8,
// 10) is 编辑框1, 编辑框2, 编辑框8, 编辑框9, 编辑框10. With the default "to" of -1 the second loop adds nothing.
std::vector<std::string> Names(std::initializer_list<int> numbers, int from = 0, int to = -1) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back("编辑框" + std::to_string(n));
    for (int n = from; n <= to; ++n) out.push_back("编辑框" + std::to_string(n));
    return out;
}
// The saved fields in key order.
std::vector<std::string> Saved(const Window& w) {
    // The order matters, since a field's key in the saved file is its place in this list: 编辑框8 is
    // key 6 for the wave and key 5 for the spotlight, whose list skips 编辑框7. That makes 17 and 16
    // keys. 编辑框3 is not saved.
    return IsWave(w) ? Names({1, 2, 5, 6, 7}, 8, 19) : Names({1, 2, 5, 6}, 8, 19);
}
// The fields a user can type into: what Clear empties and the gestures reach.
std::vector<std::string> Typed(const Window& w) {
    // Adds 编辑框3 to the saved fields and, for the spotlight, drops 编辑框1, which is disabled there.
    return IsWave(w) ? Names({1, 2, 3, 5, 6, 7}, 8, 19) : Names({2, 3, 5, 6}, 8, 19);
}

// The labels, fields and buttons that appear and vanish together as row k. The fields run in pairs
// from 编辑框8, the picture at 6 + 2k and the link at 7 + 2k, so row 3 has 编辑框12 and 编辑框13.
std::vector<std::string> RowControls(int k) {
    return {PosterPictureLabel(k), PosterLinkLabel(k),     PosterPictureField(k),
            PosterLinkField(k),    PosterPictureButton(k), PosterLinkButton(k)};
}

// A missing resource comes back as empty text. A caller has to rule that out before comparing, or
// a missing template would match an empty field.
Text Resource(const std::string& name) {
    const Bytes* b = ui::FindResource(name);
    return b ? Text::FromBytes(*b) : Text();
}

class PosterWindowsTest : public PosterWindowTest {
protected:
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
};

TEST_F(PosterWindowsTest, ThePackagesHaveNoProblem) {
    for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight}) {
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print the problems found.
        EXPECT_EQ(CheckFamily(PosterCarouselFamily(k)), std::vector<std::string>{});
        EXPECT_EQ(PosterCarouselFamily(k).windows.size(), 3u);
    }
}

TEST_F(PosterWindowsTest, EachWindowOpensWithItsFormTemplatesAndSamples) {
    for (const Window& e : kWindows) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(w.IsCreated());
        const std::string title = IsWave(e) ? "波动全屏海报轮播" : "聚光全屏海报轮播";
        EXPECT_EQ(w.Self().Text(), T("【Vornel】" + title));
        EXPECT_EQ(w.Self().Width(), 579);
        EXPECT_EQ(w.Self().Height(), e.height);
        EXPECT_EQ(w["选择夹1"].Get("Pages").AsList(), ui::TextList{T(title)});
        // The name is 25 + n, so templates 2 to 6 sit in the hidden boxes 编辑框27 to 编辑框31.
        for (int n = 2; n <= 6; ++n) {
            const std::string box = "编辑框" + std::to_string(25 + n);
            const Text expected = Resource(PosterTemplateResource(e.kind, e.edition, n));
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(d.Field(w[box]), expected) << n;
            EXPECT_FALSE(w[box].Visible());
        }
        // Rows 1 and 2 shown, 3..6 hidden; poster 1 written at opening (here empty).
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : RowControls(k)) EXPECT_EQ(w[c].Visible(), k <= 2) << c;
        EXPECT_EQ(d.Field(w["编辑框8"]), Text());
        const std::vector<Text>& posters = FormPosters(e.kind);
        // Starts at 2 because poster 1 was overwritten at opening. Poster k is posters[k - 1], and
        // the size check keeps the index in range: rows beyond the form's list must be empty.
        for (int k = 2; k <= 6; ++k) {
            const Text expected = k <= static_cast<int>(posters.size()) ? posters[k - 1] : Text();
            EXPECT_EQ(d.Field(w[PosterPictureField(k)]), expected) << k;
        }
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(d.Field(w[PosterLinkField(k)]), PosterShopAddress()) << k;
            EXPECT_EQ(w[PosterPictureLabel(k)].Text(), T("海报地址" + std::to_string(k) + "："));
            EXPECT_EQ(w[PosterLinkLabel(k)].Text(), T("链接" + std::to_string(k) + "："));
            EXPECT_EQ(w[PosterPictureButton(k)].Text(), T("读取"));
            EXPECT_EQ(w[PosterLinkButton(k)].Text(), T("读取"));
        }
        EXPECT_EQ(d.Field(w["编辑框5"]), FormArrows(e.kind)[0]);
        EXPECT_EQ(d.Field(w["编辑框6"]), FormArrows(e.kind)[1]);
        // Compares the chosen item's text rather than its index, so a list with the right index
        // but shifted items fails too.
        auto item = [&](const char* combo) { return w[combo].ItemText(w[combo].CurrentItem()).ToUtf8(); };
        EXPECT_EQ(item("组合框1"), "新窗口");
        EXPECT_EQ(item("组合框2"), "默认");
        EXPECT_EQ(item("组合框5"), "2张");
        EXPECT_EQ(item("组合框6"), IsWave(e) ? "垂直轮播" : "水平轮播");
        EXPECT_EQ(item("组合框7"), "先快后慢+");
        if (IsWave(e)) {
            EXPECT_EQ(item("组合框4"), "4秒");
            EXPECT_EQ(d.Field(w["编辑框7"]), T("50"));
        } else {
            EXPECT_EQ(item("组合框8"), "正常");
            EXPECT_FALSE(w["编辑框1"].Enabled());
        }
        // 时钟1 shows and hides the gap field and is not among the fifteen timers that Periods
        // reports, which is why those can all be 0 while it runs.
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        // The probe of the empty poster 1: "0" and "0", no picture.
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
        // One tick of 时钟1 with the gap combo on "默认" must leave the custom gap field hidden.
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());
        d.Close(w);
    }
    for (PosterCarousel k : {PosterCarousel::Wave, PosterCarousel::Spotlight}) {
        // Passing nullopt takes away the picture set for the tests, and the opening picture falls
        // back to the form's first poster.
        SetPosterOpeningPictureForTests(k, std::nullopt);
        EXPECT_EQ(PosterOpeningPicture(k), FormPosters(k).front());
    }
}

TEST_F(PosterWindowsTest, TheFormStartValuesBeforeTheProbe) {
    // The form's own texts of the size fields, before the opening probe writes.
    for (const Window& e : kWindows) {
        // Load is used in place of Open so that the size fields can be read before the probe
        // replaces them. Settle then lets the probe finish before the window closes.
        ui::WindowRef w = d.Load(e.id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(d.Field(w["编辑框1"]), T(e.width)) << e.id;
        EXPECT_EQ(d.Field(w["编辑框2"]), T(IsWave(e) ? "490" : "377")) << e.id;
        Settle();
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, TheCountShowsRowsOneToNAndKeepsTheRest) {
    for (const char* id : {"WaveCarouselTmall", "SpotlightCarouselBasic"}) {
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Choose(w["组合框5"], 4));  // "6张"
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : RowControls(k)) EXPECT_TRUE(w[c].Visible()) << c;
        // 编辑框19 is the link of row 6. It gets a text other than its start value, so the check at
        // the end can tell a kept text from a default filled in again.
        w["编辑框19"].SetText(T("https://item.example.com/six"));
        ASSERT_TRUE(d.Click(w[PosterLinkButton(5)]));  // a running timer of a row about to hide
        ASSERT_TRUE(d.Choose(w["组合框5"], 1));        // "3张"
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : RowControls(k)) EXPECT_EQ(w[c].Visible(), k <= 3) << c;
        // 时钟13 is the link timer of row 5, which is now hidden: hiding a row does not stop its
        // pick.
        EXPECT_EQ(w["时钟13"].Period(), 300);
        ASSERT_TRUE(d.Choose(w["组合框5"], 4));
        EXPECT_EQ(d.Field(w["编辑框19"]), T("https://item.example.com/six"));
        EXPECT_TRUE(w["编辑框19"].Visible());
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, SaveNamesItsFileByEditionAndWritesKeysInOrder) {
    for (const Window& e : kWindows) {
        ui::WindowRef w = Open(e.id);
        const std::vector<std::string> saved = Saved(e);
        ASSERT_EQ(saved.size(), IsWave(e) ? 17u : 16u);
        // Each field gets its own value, numbered by its place in the list and not by its control,
        // so a swapped or skipped key changes the file. 编辑框5 comes third and gets 值3.
        for (std::size_t i = 0; i < saved.size(); ++i) w[saved[i]].SetText(T("值" + std::to_string(i + 1)));
        // The custom gap is typed in but must not reach the file, and the byte comparison below
        // would show it.
        w["编辑框3"].SetText(T("9"));
        // A fixed clock makes the file name predictable. Its one-digit parts also show that month,
        // day, minute and second are written without a leading zero.
        SetClockForTests([] { return DateTime{2024, 3, 5, 14, 5, 9}; });
        ASSERT_TRUE(d.Click(w["按钮5"]));
        std::string expected = "[软件数据]\r\n";
        for (std::size_t i = 1; i <= saved.size(); ++i) expected += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
        EXPECT_EQ(d.ReadFile(SavedFile(std::string(e.savePrefix) + "2024年3月5日14时5分9秒.ini")), T(expected).bytes())
            << e.id;
        d.Close(w);
    }
    EXPECT_EQ(ModalCount(kSavedNotice), 6);
}

TEST_F(PosterWindowsTest, LoadFillsTheSavedFieldsFromASeventyOnePieceCache) {
    for (const Window& e : {kWindows[2], kWindows[4]}) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(MakeDirectory(SettingsFolder()));
        ASSERT_TRUE(d.Click(w["按钮6"]));
        // The timer of Load waits 300 ms before its first look and 1000 ms between later ones, so
        // the test moves the time by these steps.
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
        EXPECT_TRUE(d.Window(kSettingsReader).IsCreated());
        std::string cache;
        // Builds the lines v1 to v71, with an empty one at the key of 编辑框8: key 6 for the wave,
        // key 5 for the spotlight. With poster 1 empty the probe has no picture to measure.
        for (int i = 1; i <= 71; ++i) cache += (i == 6 && IsWave(e)) || (i == 5 && !IsWave(e)) ? "\r\n" : "v" + std::to_string(i) + "\r\n";
        // The extra line makes 72 pieces, which must be refused: 编辑框300 shows the count, the
        // fields keep their texts and the file is deleted. That is why the cache is written again
        // before the next tick.
        ASSERT_TRUE(Write(SettingsCacheFile(), cache + "extra\r\n"));
        d.Advance(300);
        EXPECT_EQ(d.Field(w["编辑框300"]), T("72"));
        EXPECT_EQ(d.Field(w["编辑框9"]), PosterShopAddress());
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(1000);
        const std::vector<std::string> saved = Saved(e);
        // Poster 1's key is empty; the others fill their fields (the sizes until the probe).
        for (std::size_t i = 3; i <= saved.size(); ++i) {
            // Key i belongs to saved[i - 1], so key 3 puts v3 in 编辑框5.
            const Text expected = saved[i - 1] == "编辑框8" ? Text() : T("v" + std::to_string(i));
            EXPECT_EQ(d.Field(w[saved[i - 1]]), expected) << saved[i - 1];
        }
        EXPECT_EQ(d.Field(w["编辑框3"]), Text());
        // The timer goes on polling after a successful load.
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
        Settle();
        // The probe of the now empty poster 1 has replaced the loaded width v1.
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, ClearEmptiesTheTypedFields) {
    for (const Window& e : {kWindows[0], kWindows[3]}) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        for (const std::string& f : Typed(e)) w[f].SetText(T("x"));
        // Set outside the loop because the spotlight's width is not a typed field. 1234 is neither
        // the form's start value nor the probe's "0", so the later checks can tell which step
        // wrote last.
        w["编辑框1"].SetText(T("1234"));
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        ASSERT_TRUE(d.Choose(w["组合框5"], 2));
        // Of the two pick files Clear deletes the image one and leaves the item one. The pick
        // started below gives Clear a running timer to stop.
        ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        ASSERT_TRUE(Write(ItemPickFile(), "kept"));
        ASSERT_TRUE(d.Click(w[PosterPictureButton(2)]));
        ASSERT_TRUE(d.Click(w["按钮7"]));
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        EXPECT_FALSE(FileExists(ImagePickFile()));
        EXPECT_TRUE(FileExists(ItemPickFile()));
        for (const std::string& f : Typed(e))
            if (f != "编辑框1" && f != "编辑框2") {
                EXPECT_EQ(d.Field(w[f]), Text()) << f;
            }
        // The wave's Clear empties the width; the spotlight's leaves it to the probe.
        EXPECT_EQ(d.Field(w["编辑框1"]), IsWave(e) ? Text() : T("1234"));
        // Emptying poster 1 has set off the probe, which writes "0" to both size fields once it is
        // done. Before this point their texts are not final.
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        // Clear does not reset the combos. Item 2 of the count means four posters, so 编辑框14, the
        // picture field of row 4, stays shown.
        EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
        EXPECT_EQ(w["组合框5"].CurrentItem(), 2);
        EXPECT_TRUE(w["编辑框14"].Visible());
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, GesturesOnTheTypedFieldsAndTheGapHint) {
    for (const Window& e : {kWindows[1], kWindows[5]}) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(d.Choose(w["组合框5"], 4));
        // Starts 时钟8, the picture timer of row 3, so that the loop can see which double-click
        // stops it. The one on 编辑框12 does, while the one on 编辑框13 in the same row does not.
        ASSERT_TRUE(d.Click(w[PosterPictureButton(3)]));
        for (const std::string& f : Typed(e)) {
            w[f].SetText(T("abc"));
            // The selection is set to 0 before each key press, so that one left from an earlier
            // step cannot decide the check. Key 65 selects the text with 1 and selects nothing
            // with 3.
            w[f].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[f], 65, 1));
            EXPECT_NE(w[f].SelectionLength(), 0) << f;
            w[f].SetSelectionLength(0);
            d.PressKey(w[f], 65, 3);
            EXPECT_EQ(w[f].SelectionLength(), 0) << f;
            ASSERT_TRUE(d.DoubleClick(w[f]));
            EXPECT_EQ(d.Field(w[f]), Text()) << f;
            // Only the field's own pick timer stops.
            EXPECT_EQ(w["时钟8"].Period(), f == "编辑框12" ? 0 : 300) << f;
            if (f == "编辑框12") {
                // The double-click stopped this timer. Without a new start the fields after 编辑框12
                // would find 0 where 300 is expected.
                ASSERT_TRUE(d.Click(w[PosterPictureButton(3)]));
            }
        }
        if (!IsWave(e)) {
            // The spotlight's width takes no gesture.
            Settle();
            // After Settle the width holds the probe's "0", so finding the same text below means
            // that the double-click emptied nothing.
            w["编辑框1"].SetSelectionLength(0);
            d.PressKey(w["编辑框1"], 65, 1);
            EXPECT_EQ(w["编辑框1"].SelectionLength(), 0);
            d.DoubleClick(w["编辑框1"]);
            EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        }
        // "自定义" shows the custom gap field within a tick, and a press pops the hint.
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        d.Advance(1);
        EXPECT_TRUE(w["编辑框3"].Visible());
        w["编辑框3"].SetText(T("12"));
        d.backend().SetCursorPos(300, 200);
        // Counting first shows that the press pops exactly one balloon. Its x must be that of the
        // cursor set above.
        const std::size_t before = d.backend().balloons().size();
        ASSERT_TRUE(d.Click(w["编辑框3"]));
        ASSERT_EQ(d.backend().balloons().size(), before + 1);
        EXPECT_EQ(d.backend().balloons().back().control, "气球提示框1");
        EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
        EXPECT_EQ(d.backend().balloons().back().x, 300);
        EXPECT_EQ(d.backend().balloons().back().icon, -1);
        // Leaving "自定义" hides the field at the next tick but keeps the 12 typed into it.
        ASSERT_TRUE(d.Choose(w["组合框2"], 1));
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());
        EXPECT_EQ(d.Field(w["编辑框3"]), T("12"));
        Settle();
        d.Close(w);
    }
}

TEST_F(PosterWindowsTest, PicksPollTheirFilesAndStopEachOther) {
    ui::WindowRef w = Open("SpotlightCarouselTmall");
    // The left arrow: empty 300 ms after "读取", then the picked address.
    ASSERT_TRUE(d.Click(w["按钮4"]));
    EXPECT_TRUE(d.Window("ImagePicker").IsCreated());
    EXPECT_EQ(Periods(w), OnlyRunning("时钟2", 300));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框5"]), Text());
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/arrow.png"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://img.example.com/arrow.png"));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟2", 1000));
    // The link of row 2 from the Tmall collector's file: only a six-line record counts.
    ASSERT_TRUE(d.Click(w[PosterLinkButton(2)]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟7", 300));
    // A complete record in the other item file, which this Tmall window must ignore.
    ASSERT_TRUE(Write(ItemPickFile(), "t\r\nhttps://item.taobao.com/2\r\np\r\n2\r\n1.00\r\n3"));
    // Five lines, as the closing line break adds no piece: 编辑框888 shows 5 and the link keeps its
    // start value. The sixth line written further down completes the record, and its second line
    // becomes the link.
    ASSERT_TRUE(Write(TmallItemPickFile(), "t\r\nhttps://detail.tmall.com/2\r\np\r\n2\r\n1.00\r\n"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框888"]), T("5"));
    EXPECT_EQ(d.Field(w["编辑框11"]), PosterShopAddress());
    ASSERT_TRUE(Write(TmallItemPickFile(), "t\r\nhttps://detail.tmall.com/2\r\np\r\n2\r\n1.00\r\n3"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框11"]), T("https://detail.tmall.com/2"));
    // Each pick button runs its own timer alone, in the order of the fields.
    const std::pair<const char*, const char*> arrows[] = {{"按钮4", "时钟2"}, {"按钮8", "时钟3"}};
    for (const auto& [button, timer] : arrows) {
        ASSERT_TRUE(d.Click(w[button]));
        EXPECT_EQ(Periods(w), OnlyRunning(timer, 300));
    }
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));  // "6张": every row's buttons shown
    // Each click has to start its own timer and stop the one before. The picture and link timers
    // alternate, from 时钟4 for the first picture to 时钟15 for the sixth link.
    for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(d.Click(w[PosterPictureButton(k)]));
        EXPECT_EQ(Periods(w), OnlyRunning(PosterPictureTimer(k), 300)) << k;
        ASSERT_TRUE(d.Click(w[PosterLinkButton(k)]));
        EXPECT_EQ(Periods(w), OnlyRunning(PosterLinkTimer(k), 300)) << k;
    }
    // Generate stops them all and leaves the gap timer.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
    EXPECT_EQ(w["时钟1"].Period(), 1);
    Settle();
}

TEST_F(PosterWindowsTest, TutorialAndPreviewByEdition) {
    // The tutorial address is this setting followed by a page that depends on the kind: thread 52
    // for the wave, 54 for the spotlight.
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef wave = Open("WaveCarouselBasic");
    ui::WindowRef spot = Open("SpotlightCarouselBasic");
    ASSERT_TRUE(d.Click(wave["按钮3"]));
    ASSERT_TRUE(d.Click(spot["按钮3"]));
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://forum.example.com/thread-52-1-1.html",
                                                         "https://forum.example.com/thread-54-1-1.html"}));
    // With nothing generated yet, the preview gives the notice and opens no page, so the count of
    // opened addresses is still two when the real preview adds the third.
    ASSERT_TRUE(d.Click(spot["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    // The wave's generation is what the basic preview shows, in either window.
    ASSERT_TRUE(d.Click(wave["按钮1"]));
    const Text code = d.Clipboard();
    // Both basic windows use this holder, which is how the spotlight's preview comes to show the
    // wave's code.
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text(), code);
    ASSERT_TRUE(d.Click(spot["按钮2"]));
    ASSERT_EQ(d.OpenedUrls().size(), 3u);
    // The page shows the samples in the code from their copies beside it.
    EXPECT_GT(FindText(Text::FromBytes(d.ReadFile(PreviewFilePath())),
                       LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder))),
              0);
    // Once the page has opened and the events have run, the code is used up: the next preview asks
    // for a generation again, even in the window that made it.
    d.ProcessEvents();
    ASSERT_TRUE(d.Click(wave["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

// Generate in a window as it opens: the opening picture measured, every other field and combo
// at its start value.
class PosterStartTest : public PosterWindowTest {
protected:
    // The addresses must be set before a test opens its window, because the probe measures the
    // picture at opening. Headers alone are served, which is enough to give a size.
    void SetUp() override {
        server.Reply("/wave.bmp", 200, BmpHeader(1920, 490), "image/bmp");
        server.Reply("/spot.bmp", 200, BmpHeader(950, 377), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetPosterOpeningPictureForTests(PosterCarousel::Wave, T(server.Url("/wave.bmp")));
        SetPosterOpeningPictureForTests(PosterCarousel::Spotlight, T(server.Url("/spot.bmp")));
    }
    LoopbackServer server;
};

TEST_F(PosterStartTest, WaveProfessionalTwoPostersAtStart) {
    ui::WindowRef w = Open("WaveCarouselPro");
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("490"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 490));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    WaveExpected e;
    // Poster 1 is the served picture written at opening, poster 2 still the form's own sample.
    e.pictures = {server.Url("/wave.bmp"), FormPosters(PosterCarousel::Wave)[1].ToUtf8()};
    e.links.assign(2, PosterShopAddress().ToUtf8());
    e.leftArrow = FormArrows(PosterCarousel::Wave)[0].ToUtf8();
    e.rightArrow = FormArrows(PosterCarousel::Wave)[1].ToUtf8();
    const Text code = d.Clipboard();
    EXPECT_EQ(code.ToUtf8(), WaveCode(e).ToUtf8());
    // FindText gives 1 for a match at the very start, so the code must open with this div, its
    // height taken from the measured 490.
    EXPECT_EQ(FindText(code, T("<div style=\"height:490px;\">")), 1);
    EXPECT_EQ(Count(code, "top:0px"), 7);
    // The counts are written by hand, so they hold even if WaveCode and the generator shared a
    // mistake. The values come from the start items: "4秒" gives 4, "垂直轮播" scrolly, "先快后慢+"
    // easeOutStrong and "新窗口" _blank.
    EXPECT_EQ(Count(code, "'interval':4,"), 16);
    EXPECT_EQ(Count(code, "'effect':'scrolly'"), 16);
    EXPECT_EQ(Count(code, "'easing':'easeOutStrong'"), 16);
    EXPECT_EQ(Count(code, "target=\"_blank\""), 32);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), code);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
}

TEST_F(PosterStartTest, SpotlightProfessionalTwoPostersAtStart) {
    ui::WindowRef w = Open("SpotlightCarouselPro");
    EXPECT_EQ(d.Field(w["编辑框1"]), T("950"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("377"));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    SpotExpected e;
    e.pictures = {server.Url("/spot.bmp"), FormPosters(PosterCarousel::Spotlight)[1].ToUtf8()};
    e.links.assign(2, PosterShopAddress().ToUtf8());
    e.leftArrow = FormArrows(PosterCarousel::Spotlight)[0].ToUtf8();
    e.rightArrow = FormArrows(PosterCarousel::Spotlight)[1].ToUtf8();
    const Text code = d.Clipboard();
    EXPECT_EQ(code.ToUtf8(), SpotCode(e).ToUtf8());
    // Slides (1, 2, 1) and (2, 1, 2).
    const Text p1 = T(e.pictures[0]), p2 = T(e.pictures[1]);
    // Walks through the two slides end to end. Each search starts one past the last match, so the
    // same match cannot count twice, and a picture missing or out of order fails the comparison.
    int at = 0;
    for (const Text* p : {&p1, &p2, &p1, &p2, &p1, &p2}) {
        const int next = FindText(code, *p, at + 1);
        EXPECT_GT(next, at);
        at = next;
    }
    EXPECT_EQ(Count(code, "top:0px"), 3);
    EXPECT_EQ(Count(code, "'duration':'1'"), 1);
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), code);
}

}  // namespace
}  // namespace vornel::wavetest
