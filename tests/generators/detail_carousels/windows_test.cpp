// The six windows on the engine: opening, rows by count, picks and their timers, the probes,
// field gestures, Save, Load and Clear.
#include "carousel_test_support.h"
#include "support/loopback_server.h"

namespace vornel::carouseltest {
namespace {

using test::BmpHeader;
using test::LoopbackServer;

// Timers 2 to 22, twenty-one in all. Timer 1 is left out because it shows and hides the gap field
// and keeps running at 1 ms, so it would spoil the checks that all polling is idle.
std::vector<std::string> DetailPollingTimers() {
    std::vector<std::string> names;
    for (int n = 2; n <= 22; ++n) names.push_back("时钟" + std::to_string(n));
    return names;
}
// In this order: the left arrow pick, the right arrow pick and the load. The period lists in the
// tests below follow it.
const std::vector<std::string> kCodePollingTimers = {"时钟2", "时钟3", "时钟16"};

// Shared by both kinds of window, since their load works the same way and only the order of the
// saved fields differs.
class SettingsWindowTest : public CarouselWindowTest {
protected:
    // "读取数据" and a 71-value record "r1".."r71": the saved fields take it in key order, and
    // the probe of the loaded picture 1 ("r7", no picture) then replaces the loaded size.
    void LoadsRecordInKeyOrder(const ui::WindowRef& w, const std::vector<std::string>& order) {
        // The click starts the polling and the file is written afterwards, as the first read comes
        // 300 ms later.
        ASSERT_TRUE(d.Click(w["按钮6"]));
        std::string record;
        // The record is longer than either window needs. Surplus values must be ignored, and since
        // each value carries its own number, a shifted field shows at once.
        for (int k = 1; k <= 71; ++k) record += "r" + std::to_string(k) + "\r\n";
        ASSERT_TRUE(Write(SettingsCacheFile(), record));
        d.Advance(300);
        Settle();
        // Loading first puts "r1" and "r2" here. Field seven of both orders feeds the picture,
        // "r7" cannot be measured, and the probe writes "0" over both sizes.
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        // Starts at 2 because width and height were just checked. Field i holds value i + 1, so
        // the third field must be "r3".
        for (std::size_t i = 2; i < order.size(); ++i)
            EXPECT_EQ(d.Field(w[order[i]]), T("r") + ValueToText(static_cast<std::int64_t>(i + 1))) << order[i];
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
    }
};
// Empty classes that give each kind of window its own suite name while sharing the fixture.
class DetailWindowTest : public SettingsWindowTest {};
class CodeWindowTest : public SettingsWindowTest {};

TEST_F(DetailWindowTest, OpensOnTwoSlidesWithItsEditionsIntervalAndSamples) {
    // Combo items in the order in which the windows are listed. An item is the seconds minus one,
    // so these are 5, 4 and 4 seconds.
    const int intervals[] = {4, 3, 3};
    int i = 0;
    for (const CarouselWindowInfo& info : DetailCarouselWindows()) {
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】细节全屏轮播"));
        EXPECT_EQ(w["组合框4"].CurrentItem(), intervals[i++]);
        EXPECT_EQ(w["组合框5"].CurrentItem(), 0);
        for (int k = 1; k <= 6; ++k) {
            for (const std::string& c : DetailRowLabels(k)) EXPECT_EQ(w[c].Visible(), k <= 2) << c;
            EXPECT_EQ(w[DetailBackButton(k)].Visible(), k <= 2);
            EXPECT_EQ(w[DetailLinkField(k)].Visible(), k <= 2);
            // Checked for all six rows: hidden rows are filled with the shop address too, so it is
            // there when the count is raised.
            EXPECT_EQ(d.Field(w[DetailLinkField(k)]), CarouselShopAddress());
        }
        EXPECT_EQ(d.Field(w["编辑框5"]), DetailLeftArrow());
        EXPECT_EQ(d.Field(w["编辑框13"]), DetailTopPicture(2));
        EXPECT_EQ(test::PeriodsOf(w, DetailPollingTimers()), std::vector<int>(21, 0));
        // One tick of the 1 ms gap timer. The field follows the combo at the next tick rather than
        // at the choice itself, so time has to advance before each visibility check.
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());  // the gap timer hides the custom value
        ASSERT_TRUE(d.Choose(w["组合框2"], 3));
        d.Advance(1);
        EXPECT_TRUE(w["编辑框3"].Visible());
        d.Close(w);
    }
    ui::WindowRef tmall = Open("DetailCarouselTmall");
    EXPECT_EQ(tmall.Self().Height(), 678);
}

TEST_F(DetailWindowTest, OpeningMeasuresBackgroundOneAndTheCountShowsRows) {
    LoopbackServer server;
    server.Reply("/back.bmp", 200, BmpHeader(1600, 450), "image/bmp");
    ASSERT_TRUE(server.Start());
    // Has to come before opening, because the window measures picture 1 while it opens.
    SetSampleForTests(kDetailOpeningSample, T(server.Url("/back.bmp")));
    ui::WindowRef w = Open("DetailCarouselBasic");
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1600"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("450"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1600, 450));
    // Row 5 is hidden at this point. Its text must survive rows being shown and hidden, as the
    // count changes visibility and not content.
    w[DetailBackField(5)].SetText(T("kept"));
    // Goes to five rows, up to six and back down to two, so both showing and hiding are tried.
    // Visible rows are the item plus two.
    for (int item : {3, 4, 0}) {
        ASSERT_TRUE(d.Choose(w["组合框5"], item));
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(w[DetailTopButton(k)].Visible(), k <= item + 2) << item << " " << k;
    }
    EXPECT_EQ(d.Field(w[DetailBackField(5)]), T("kept"));
    // Emptying picture 1 measures nothing: "0" and an empty picture box.
    ASSERT_TRUE(d.DoubleClick(w["编辑框9"]));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
}

TEST_F(DetailWindowTest, PicksRunOneTimerAtATimeAndLinksTakeLineTwo) {
    ui::WindowRef w = Open("DetailCarouselTmall");
    const std::vector<std::string> timers = DetailPollingTimers();
    ASSERT_TRUE(d.Choose(w["组合框5"], 2));  // "4张": row 4 takes input
    // A file left over from an earlier pick. The click must delete it, otherwise the first read
    // would take the old address as the new pick.
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.alicdn.com/imgextra/i7/vornel/p.jpg"));
    ASSERT_TRUE(d.Click(w[DetailTopButton(4)]));
    // The first read comes after 300 ms. Once an address has been taken the timer goes on at 1000
    // ms, so a second pick in the same collector still arrives.
    EXPECT_EQ(test::PeriodsOf(w, timers), test::OnlyRunningOf(timers, DetailTopTimer(4), 300));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.alicdn.com/imgextra/i7/vornel/p.jpg"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[DetailTopField(4)]), T("https://img.alicdn.com/imgextra/i7/vornel/p.jpg"));
    EXPECT_EQ(test::PeriodsOf(w, timers), test::OnlyRunningOf(timers, DetailTopTimer(4), 1000));
    // The Tmall window's link picks read the Tmall pick file.
    ASSERT_TRUE(d.Click(w[DetailLinkButton(2)]));
    // Six lines as the collector writes them; only the second, the link, goes into the field.
    ASSERT_TRUE(Write(Edition(StoreEdition::Tmall).itemPickFile, "标题\r\nhttps://detail.tmall.com/item.htm?id=9\r\np\r\n9\r\n1\r\n2"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[DetailLinkField(2)]), T("https://detail.tmall.com/item.htm?id=9"));
    // Starting the link pick also stopped the picture pick of row 4. Two running picks would
    // compete for the pick files.
    EXPECT_EQ(test::PeriodsOf(w, timers), test::OnlyRunningOf(timers, DetailLinkTimer(2), 1000));
    // A double-click empties the field and stops its own timer only.
    ASSERT_TRUE(d.DoubleClick(w[DetailLinkField(2)]));
    EXPECT_EQ(d.Field(w[DetailLinkField(2)]), Text());
    EXPECT_EQ(test::PeriodsOf(w, timers), std::vector<int>(21, 0));
    // Generate stops a running pick; the gap timer runs on.
    ASSERT_TRUE(d.Click(w[DetailBackButton(4)]));
    // Registered before the click, because the notice opens during it and the click does not
    // finish until the notice is closed.
    d.WhenModal(kGeneratedNotice, [](const ui::WindowRef& n) { ui::UnloadWindow(n, true); });
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(test::PeriodsOf(w, timers), std::vector<int>(21, 0));
    EXPECT_EQ(w["时钟1"].Period(), 1);
}

TEST_F(DetailWindowTest, SaveNamesItsFileByTheSecondAndWritesTwentyFourKeys) {
    ui::WindowRef w = Open("DetailCarouselPro");
    d.WhenModal(kSavedNotice, [](const ui::WindowRef& n) { ui::UnloadWindow(n, true); });
    // At exactly 15:00:00 the name ends at the hour, as minutes and seconds of zero are left out.
    // The later save at 15:30:07 has both.
    SetClockForTests([] { return DateTime{2017, 8, 12, 15, 0, 0}; });
    // The position in this list is the key in the file. Six fields come first and then 9 to 26,
    // eighteen more, which makes 24. The gap field is absent, so it is neither saved nor loaded.
    std::vector<std::string> order = {"编辑框1", "编辑框2", "编辑框5", "编辑框6", "编辑框7", "编辑框8"};
    for (int n = 9; n <= 26; ++n) order.push_back("编辑框" + std::to_string(n));
    for (std::size_t i = 0; i < order.size(); ++i) w[order[i]].SetText(T("v") + ValueToText(static_cast<std::int64_t>(i + 1)));
    w["编辑框3"].SetText(T("15"));  // not saved
    ASSERT_TRUE(d.Click(w["按钮5"]));
    std::string expected = "[软件数据]\r\n";
    // Each key must hold the value of the same number, so two fields swapped in the saved order
    // would show up here.
    for (int k = 1; k <= 24; ++k) expected += std::to_string(k) + "=v" + std::to_string(k) + "\r\n";
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\专业细节全屏轮播软件数据2017年8月12日15时.ini")), T(expected).bytes());
    SetClockForTests([] { return DateTime{2017, 8, 12, 15, 30, 7}; });
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_TRUE(FileExists(SettingsFolder() + T("\\专业细节全屏轮播软件数据2017年8月12日15时30分7秒.ini")));
    // Load fills the 24 fields in key order from a 71-value record.
    LoadsRecordInKeyOrder(w, order);
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // The load timer goes on polling after it has read a record, now once a second, until
    // something stops it.
    EXPECT_EQ(w["时钟22"].Period(), 1000);
    // Clear empties the 25 fields, stops the polling and deletes the image pick file.
    ASSERT_TRUE(Write(ImagePickFile(), "x"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    // Checked before the probe has run: emptying picture 1 starts a measurement that soon writes
    // "0" into width and height, and these two would then no longer be empty.
    for (const std::string& f : order) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_EQ(d.Field(w["编辑框3"]), Text());
    EXPECT_EQ(w["时钟22"].Period(), 0);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the probe of the empty picture 1
}

TEST_F(DetailWindowTest, ColoursCtrlAAndTheTutorial) {
    ui::WindowRef w = Open("DetailCarouselPro");
    // The picker's value has red in its lowest byte, the reverse of the web notation, so 0x0000FF
    // has to come out as "#FF0000". White reads the same both ways and would not reveal a missing
    // swap.
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("#FF0000"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0xFFFFFF));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("#FFFFFF"));
    // Cleared first, so that the full length found below can only come from the key press. Key 65
    // with shift state 1 is Ctrl+A.
    w["编辑框14"].SetSelectionLength(0);
    EXPECT_TRUE(d.PressKey(w["编辑框14"], 65, 1));
    EXPECT_EQ(w["编辑框14"].SelectionLength(), static_cast<int>(CarouselShopAddress().size()));
    SetSettingForTests("MakerSiteAddress", T("https://vornel.example"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    // The address is the maker's site from the setting joined with the page of this tool; the
    // custom-code windows open another page.
    EXPECT_EQ(d.OpenedUrls().back(), "https://vornel.example/thread-51-1-1.html");
}

// --- Custom-code windows ---------------------------------------------------------------------

TEST_F(CodeWindowTest, OpensOnSixSlidesAndCopiesTheSampleCodeOfSlideOne) {
    for (const CarouselWindowInfo& info : CodeCarouselWindows()) {
        SCOPED_TRACE(info.id);
        // Opening writes slide 1's sample code (the text of "编辑框15") into "编辑框8"; the
        // fixture puts the empty text in its place, so nothing is fetched.
        const auto profile = CodeCarouselProfile(info);
        // The test reads the write from the profile because the open window can no longer show it:
        // the fixture has replaced its text.
        const std::vector<CreatedWrite>& writes = profile->createdWrites;
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].field, "编辑框8");
        EXPECT_EQ(writes[0].text, CodeSample(1));
        ui::WindowRef w = Open(info.id);
        EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】自定义代码轮播"));
        EXPECT_EQ(d.Field(w["编辑框15"]), CodeSample(1));
        EXPECT_EQ(d.Field(w["编辑框8"]), Text());
        EXPECT_EQ(d.Field(w["编辑框14"]), Text());
        EXPECT_EQ(d.Field(w["编辑框11"]), CodeSample(4));
        EXPECT_EQ(w["组合框5"].CurrentItem(), 4);
        for (int k = 1; k <= 6; ++k) EXPECT_TRUE(w[CodeField(k)].Visible());
        // Item 1 is three slides. The label and the field of a row have to change together.
        ASSERT_TRUE(d.Choose(w["组合框5"], 1));
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(w[CodeField(k)].Visible(), k <= 3);
            EXPECT_EQ(w[CodeLabel(k)].Visible(), k <= 3);
        }
        // Back to six slides: the code of slide 6 was hidden meanwhile and must still be there.
        ASSERT_TRUE(d.Choose(w["组合框5"], 4));
        EXPECT_EQ(d.Field(w["编辑框13"]), CodeSample(6));
        EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{0, 0, 0}));
        SetSettingForTests("MakerSiteAddress", T("https://vornel.example"));
        ASSERT_TRUE(d.Click(w["按钮3"]));
        EXPECT_EQ(d.OpenedUrls().back(), "https://vornel.example/thread-53-1-1.html");
        d.Close(w);
    }
}

TEST_F(CodeWindowTest, TheCodeOfSlideOneSetsTheModuleSize) {
    LoopbackServer server;
    server.Reply("/s1.bmp", 200, BmpHeader(1500, 520), "image/bmp");
    ASSERT_TRUE(server.Start());
    ui::WindowRef w = Open("CustomCodeCarouselPro");
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the empty opening code
    // Capital tag and attribute names, which show that the address is found without regard to
    // case.
    const Text code = T("<IMG SRC=\"" + server.Url("/s1.bmp") + "\" ALT=\" 波动1.jpg\"/>");
    ASSERT_TRUE(d.Paste(w["编辑框8"], code));
    Settle();
    // Pasting sets off a chain: the address is cut into "编辑框14", that address is fetched, and the
    // header of the picture fills both sizes.
    EXPECT_EQ(d.Field(w["编辑框14"]), T(server.Url("/s1.bmp")));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1500"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("520"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1500, 520));
    // The same chain runs for an empty code: the address becomes empty, the sizes become "0" and
    // the picture is dropped.
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框14"]), Text());
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
}

// The two arrows differ on purpose in this test: the left pick starts at 300 ms and the right one
// at 1000 ms. Giving both the same start would break it.
TEST_F(CodeWindowTest, ArrowPicksStartAtTheirOwnPeriods) {
    ui::WindowRef w = Open("CustomCodeCarouselBasic");
    const std::string left = "https://img.alicdn.com/imgextra/i7/vornel/left.png";
    const std::string right = "https://img.alicdn.com/imgextra/i7/vornel/right.png";
    // Left: first read after 300 ms, then every second.
    ASSERT_TRUE(d.Click(w["按钮4"]));
    EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{300, 0, 0}));
    ASSERT_TRUE(Write(ImagePickFile(), left));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框6"]), T(left));
    EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{1000, 0, 0}));
    // Right: nothing for a second, then the file; the left arrow keeps its last address.
    ASSERT_TRUE(d.Click(w["按钮8"]));
    // Starting the right pick stops the left one. Both read the same file, so the left arrow would
    // otherwise take the address meant for the right.
    EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{0, 1000, 0}));
    ASSERT_TRUE(Write(ImagePickFile(), right));
    // One millisecond short of the first tick, so the file is there but has not been read.
    d.Advance(999);
    EXPECT_EQ(d.Field(w["编辑框7"]), CodeRightArrow());
    d.Advance(1);
    EXPECT_EQ(d.Field(w["编辑框7"]), T(right));
    EXPECT_EQ(d.Field(w["编辑框6"]), T(left));
    // Pressed again while at 1000 ms: the schedule is kept (next tick 1000 ms after the last).
    d.Advance(600);
    ASSERT_TRUE(d.Click(w["按钮8"]));
    ASSERT_TRUE(Write(ImagePickFile(), left));
    // 600 ms had passed before the click, so 399 more make 999 since the last tick, and one more
    // reaches it. Had the click restarted the timer, the next read would come 600 ms later.
    d.Advance(399);
    EXPECT_EQ(d.Field(w["编辑框7"]), T(right));
    d.Advance(1);
    EXPECT_EQ(d.Field(w["编辑框7"]), T(left));
    // A double-click on the right arrow empties it and stops its timer only.
    ASSERT_TRUE(d.DoubleClick(w["编辑框7"]));
    EXPECT_EQ(d.Field(w["编辑框7"]), Text());
    EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{0, 0, 0}));
    // Load stops the arrow picks.
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    // The left arrow was running at 300 ms; now only the load timer runs, at its own first wait of
    // 300 ms.
    EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{0, 0, 300}));
}

TEST_F(CodeWindowTest, SaveWritesTwelveKeysAndMultiLineCodesComeBackAsTheirFirstLine) {
    ui::WindowRef w = Open("CustomCodeCarouselTmall");
    d.WhenModal(kSavedNotice, [](const ui::WindowRef& n) { ui::UnloadWindow(n, true); });
    SetClockForTests([] { return DateTime{2017, 8, 12, 15, 30, 7}; });
    // The position gives the key, and it is not the field's number: key 3 is "编辑框6" and key 8 is
    // "编辑框9". Files already saved depend on this order.
    const std::vector<std::string> order = {"编辑框1", "编辑框2", "编辑框6", "编辑框4",  "编辑框7",  "编辑框5",
                                            "编辑框8", "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13"};
    for (std::size_t i = 0; i < order.size(); ++i) w[order[i]].SetText(T("v") + ValueToText(static_cast<std::int64_t>(i + 1)));
    // A code whose further lines look like a key and a section.
    w["编辑框9"].SetText(T("<p>第一行</p>\r\n9=x\r\n[y]"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    const Text file = SettingsFolder() + T("\\天猫自定义轮播软件数据2017年8月12日15时30分7秒.ini");
    std::string expected = "[软件数据]\r\n";
    // Key 8 keeps the first line alone; the rest of that code is not in the file and cannot come
    // back on loading.
    for (int k = 1; k <= 12; ++k) expected += std::to_string(k) + "=" + (k == 8 ? "<p>第一行</p>" : "v" + std::to_string(k)) + "\r\n";
    EXPECT_EQ(d.ReadFile(file), T(expected).bytes());
    // Reading key 9 must give the value of its own field, not the "x" from the code above.
    EXPECT_EQ(ReadIniValue(file, T("软件数据"), T("9")), T("v9"));
    // Load: keys 1..12 into the twelve fields in the saved order.
    LoadsRecordInKeyOrder(w, order);
    // Clear: the thirteen fields, every polling timer, the image pick file.
    ASSERT_TRUE(Write(ImagePickFile(), "x"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    // The twelve saved fields and the gap field "编辑框3". Read before settling, as the probe of the
    // emptied code then puts "0" into the size.
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(n)]), Text()) << n;
    EXPECT_EQ(test::PeriodsOf(w, kCodePollingTimers), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    // Clear stops the picks and the load but not the gap timer, which must go on showing and
    // hiding its field.
    EXPECT_EQ(w["时钟1"].Period(), 1);
}

}  // namespace
}  // namespace vornel::carouseltest
