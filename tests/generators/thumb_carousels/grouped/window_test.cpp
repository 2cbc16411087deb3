// The three windows: opening and the first-picture display, the form's fields, Save and
// Load, Clear, the picks on the virtual clock, the gestures, and one round from the gallery.
#include <algorithm>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "grouped_test_support.h"
#include "support/loopback_server.h"

namespace vornel::groupedtest {
namespace {

using test::LoopbackServer;

// The thirty saved fields in key order.
const char* const kSaved[] = {
    "编辑框25", "编辑框34", "编辑框35", "编辑框36", "编辑框39", "编辑框40", "编辑框37", "编辑框38", "编辑框6",  "编辑框7",
    "编辑框8",  "编辑框1",  "编辑框28", "编辑框9",  "编辑框10", "编辑框2",  "编辑框29", "编辑框11", "编辑框12", "编辑框4",
    "编辑框30", "编辑框13", "编辑框14", "编辑框5",  "编辑框31", "编辑框15", "编辑框16", "编辑框26", "编辑框32", "编辑框17"};
// What Clear empties, in order.
const char* const kCleared[] = {
    "编辑框1",  "编辑框2",  "编辑框3",  "编辑框4",  "编辑框5",  "编辑框6",  "编辑框7",  "编辑框26",
    "编辑框8",  "编辑框10", "编辑框12", "编辑框14", "编辑框16", "编辑框28", "编辑框29", "编辑框30",
    "编辑框31", "编辑框32", "编辑框9",  "编辑框11", "编辑框13", "编辑框15", "编辑框17", "编辑框25",
    "编辑框34", "编辑框35", "编辑框36", "编辑框37", "编辑框38", "编辑框39", "编辑框40"};
// A double-click leaves these eight as they are, while it empties the other text fields the
// gestures test goes through.
const char* const kColourFields[] = {"编辑框25", "编辑框34", "编辑框35", "编辑框36",
                                     "编辑框37", "编辑框38", "编辑框39", "编辑框40"};

// Timer n fills field n + 4, from 时钟2 with 编辑框6 up to 时钟13 with 编辑框17. The first two rows are the
// arrows, then pictures and links alternate.
const PickRow kPicks[] = {
    {"按钮4", "时钟2", "编辑框6", false},    {"按钮8", "时钟3", "编辑框7", false},    {"按钮9", "时钟4", "编辑框8", false},
    {"按钮10", "时钟5", "编辑框9", true},    {"按钮11", "时钟6", "编辑框10", false},  {"按钮12", "时钟7", "编辑框11", true},
    {"按钮13", "时钟8", "编辑框12", false},  {"按钮14", "时钟9", "编辑框13", true},   {"按钮15", "时钟10", "编辑框14", false},
    {"按钮16", "时钟11", "编辑框15", true},  {"按钮17", "时钟12", "编辑框16", false}, {"按钮18", "时钟13", "编辑框17", true},
};

class GroupedTest : public GroupedWindowTest {
protected:
    void SetUp() override {
        server.Reply("/first.bmp", 200, BmpHeader(1000, 505), "image/bmp");
        // The heights differ by one so that the bytes on display tell which of the two addresses
        // was loaded.
        server.Reply("/second.bmp", 200, BmpHeader(1000, 504), "image/bmp");
        ASSERT_TRUE(server.Start());
    }
    LoopbackServer server;
};

TEST_F(GroupedTest, OpeningShowsTheFirstPictureAndTheFormsDefaults) {
    // The address has to be set before a window opens, because the window writes it into 编辑框8
    // while it is created. Open then waits for the workers, so the picture is already there when
    // the display is checked.
    SetGroupedOpeningPictureForTests(T(server.Url("/first.bmp")));
    for (const GroupedWindowInfo& info : GroupedCarouselWindows()) {
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】分组轮播海报代码生成"));
        EXPECT_EQ(w.Self().Height(), info.edition == StoreEdition::Pro ? 624 : 622);  // 24 px taller than the forms were drawn for: the tab header
        EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/first.bmp")));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1000, 505));
        TestForm form;
        if (info.edition == StoreEdition::Basic) {
            form.fields["编辑框6"] = Arrow("left", "b");
            form.fields["编辑框7"] = Arrow("right", "b");
        }
        // 编辑框8 is left out because it holds the server's address instead of the form's Picture(1),
        // and it was compared above.
        for (const auto& [f, text] : form.fields)
            if (f != "编辑框8") {
                EXPECT_EQ(d.Field(w[f]), T(text)) << f;
            }
        for (const auto& [combo, item] : form.combos) EXPECT_EQ(w[combo].CurrentItem(), item) << combo;
        EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
        // The gap field's visibility is read only after the virtual clock has moved on by 1, here
        // and after each choice in the gestures test.
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());
        // Generate from the opened form.
        ASSERT_TRUE(d.Click(w["按钮1"]));
        const Text code = d.Clipboard();
        EXPECT_EQ(Count(code, server.Url("/first.bmp")), 1);
        EXPECT_EQ(Count(code, form.fields["编辑框6"]), 1);
        if (info.edition == StoreEdition::Pro) {
            // The golden was made with Picture(1), so that one address is swapped before the whole
            // code is compared. The other two editions are checked by counts here.
            EXPECT_EQ(code, ReplaceText(Golden("pro_default.html"), T(Picture(1)), T(server.Url("/first.bmp"))));
        }
        EXPECT_EQ(ui::FindWindow(Edition(info.edition).holder)["编辑框1"].Text(), code);
    }
    // Without the override the profile must write the same address that TestForm and the goldens
    // use for picture 1.
    SetGroupedOpeningPictureForTests(std::nullopt);
    EXPECT_EQ(CreatedWriteText(GroupedCarouselProfile(GroupedCarouselWindows()[0])->createdWrites.at(0)), T(Picture(1)));
}

TEST_F(GroupedTest, AnEmojiTypedIntoATitleReachesTheCodeAndThePreview) {
    ui::WindowRef w = Open("GroupedCarouselPro");
    // What the desktop's edit box hands the program for the typed text.
    w["编辑框1"].SetText(Text());
    // The flame is U+1F525, which is 128293 in decimal, and it arrives as the reference
    // "&#128293;". The code has to carry that reference unchanged in both places of the title.
    ASSERT_TRUE(d.Type(w["编辑框1"], GbkKeepingReferences("新品　上市🔥")));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    const Text code = d.Clipboard();
    EXPECT_EQ(Count(code, T("normal;\">新品　上市&#128293;</h5>")), 2) << code.ToUtf8();
    EXPECT_EQ(ui::FindWindow(Edition(StoreEdition::Pro).holder)["编辑框1"].Text(), code);
}

TEST_F(GroupedTest, TheDisplayFollowsTheNewestAddress) {
    ui::WindowRef w = Open("GroupedCarouselPro");
    ASSERT_TRUE(d.Type(w["编辑框8"], server.Url("/first.bmp")));
    // The second address is set before the first one's load has been waited for. Whichever answer
    // arrives last, the display must end with the second picture.
    w["编辑框8"].SetText(T(server.Url("/second.bmp")));
    Settle();
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1000, 504));
    // No size fields are written.
    EXPECT_EQ(d.Field(w["编辑框1"]), T("智能手机"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("本周冠军"));
    // Emptying the address must also empty the display, not leave the last picture standing.
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    Settle();
    EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
}

TEST_F(GroupedTest, SaveWritesThirtyKeysAndLoadFillsThemByPosition) {
    // The file name is built from the clock, so the time is fixed. Month, day, hour and second are
    // single digits here to show that the name has no leading zeros.
    SetClockForTests([] { return DateTime{2024, 6, 1, 9, 30, 5}; });
    ui::WindowRef w = Open("GroupedCarouselBasic");
    for (int i = 0; i < 30; ++i) w[kSaved[i]].SetText(T("值" + std::to_string(i + 1)));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    std::string ini = "[软件数据]\r\n";
    for (int i = 1; i <= 30; ++i) ini += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\基础分组轮播软件数据2024年6月1日9时30分5秒.ini")), T(ini).bytes());
    EXPECT_EQ(GroupedCarouselProfile(GroupedCarouselWindows()[2])->modes.at(0).saveFields,
              std::vector<std::string>(std::begin(kSaved), std::end(kSaved)));

    ASSERT_TRUE(d.Click(w["按钮6"]));
    // Load only starts waiting: 时钟16 looks for the cache file after 300 and, once it has run,
    // every 1000.
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
    std::string cache;
    for (int i = 1; i <= 71; ++i) cache += "别家" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Write(SettingsCacheFile(), cache));
    d.Advance(300);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(d.Field(w[kSaved[i]]), T("别家" + std::to_string(i + 1))) << kSaved[i];
    // The cache file is used up by the load, so the next tick does not fill the form a second
    // time.
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
    // A pick stops the load.
    ASSERT_TRUE(d.Click(w["按钮9"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟4", 300));
}

TEST_F(GroupedTest, ClearEmptiesThirtyOneFieldsAndDeletesThePictureFile) {
    EXPECT_EQ(GroupedCarouselProfile(GroupedCarouselWindows()[1])->modes.at(0).clearFields,
              std::vector<std::string>(std::begin(kCleared), std::end(kCleared)));
    ui::WindowRef w = Open("GroupedCarouselTmall");
    // Both combos are moved off item 0 and a load is left waiting, so the checks below can tell
    // what Clear resets from what it keeps.
    ASSERT_TRUE(d.Choose(w["组合框10"], 1));
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    w["编辑框3"].SetText(T("15"));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/a.jpg"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    for (const char* f : kCleared) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    // The height and both combo choices survive Clear, as they are not among the cleared fields.
    EXPECT_EQ(d.Field(w["编辑框18"]), T("507"));
    EXPECT_EQ(w["组合框10"].CurrentItem(), 1);
    EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    // 时钟1 is not one of the polling timers, so it has to keep running when Clear stops those.
    EXPECT_EQ(w["时钟1"].Period(), 1);
}

TEST_F(GroupedTest, EachPickRunsItsOwnTimerAndFillsItsField) {
    for (const GroupedWindowInfo& info : GroupedCarouselWindows()) {
        ui::WindowRef w = Open(info.id);
        CheckPicks(d, w, info.edition, kPicks, kLastPickTimer);
        // Each window is closed and its events are run before the next one opens, so that its
        // timers do not share the clock with the next window's picks.
        d.Close(w);
        d.ProcessEvents();
        Settle();
    }
}

TEST_F(GroupedTest, GesturesColoursGapFieldAndTutorial) {
    // The tutorial button at the end builds its address from this setting; the base fixture resets
    // it afterwards.
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef w = Open("GroupedCarouselPro");
    const auto profile = GroupedCarouselProfile(GroupedCarouselWindows()[0]);
    const std::vector<std::string>& dbl = profile->doubleClickFields;
    // The loop below goes through 31 fields, and without the eight colour fields 23 are left.
    EXPECT_EQ(dbl.size(), 23u);
    ASSERT_TRUE(d.Click(w["按钮9"]));  // picture 1's pick runs
    bool posterEmptied = false;  // the pick stops once its own field is emptied
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 25, 26, 28, 29, 30, 31, 32, 34, 35, 36,
                  37, 38, 39, 40}) {
        const std::string f = "编辑框" + std::to_string(n);
        SCOPED_TRACE(f);
        const bool colour = std::find(std::begin(kColourFields), std::end(kColourFields), f) != std::end(kColourFields);
        EXPECT_EQ(std::count(dbl.begin(), dbl.end(), f), colour ? 0 : 1);
        w[f].SetText(T("abc"));
        // The selection is cleared first, so that a length other than 0 can only come from the key
        // press that follows.
        w[f].SetSelectionLength(0);
        // Ctrl+Alt+A must not count as Ctrl+A, the next press, which selects the text.
        ASSERT_TRUE(d.PressKey(w[f], 65, 5));  // Ctrl+Alt+A
        EXPECT_EQ(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_NE(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), colour ? T("abc") : Text());
        posterEmptied = posterEmptied || f == "编辑框8";
        // The clock stands still in this loop, so the pick keeps its first period of 300.
        // Double-clicks on fields 1 to 7 must not stop it; the one on 编辑框8 does, and it stays
        // stopped.
        EXPECT_EQ(w["时钟4"].Period(), posterEmptied ? 0 : 300);
    }
    // The eight pickers, each into its own field.
    const std::pair<const char*, const char*> pickers[] = {
        {"颜色选择器1", "编辑框25"}, {"颜色选择器2", "编辑框34"}, {"颜色选择器3", "编辑框35"}, {"颜色选择器4", "编辑框36"},
        {"颜色选择器5", "编辑框37"}, {"颜色选择器6", "编辑框38"}, {"颜色选择器7", "编辑框39"}, {"颜色选择器8", "编辑框40"}};
    // The picker's number has red in its lowest byte, so 0x000000FF becomes "#FF0000" and
    // 0x000A0B0C becomes "#0C0B0A".
    std::uint32_t colour = 0x000000FF;
    for (const auto& [picker, field] : pickers) {
        // All eight fields get the same text before each pick, so a picker that writes into a
        // second field is noticed.
        for (const char* f : kColourFields) w[f].SetText(T("same"));
        ASSERT_TRUE(d.PickColor(w[picker], colour));
        for (const char* f : kColourFields) EXPECT_EQ(d.Field(w[f]), T(f == std::string(field) ? "#FF0000" : "same")) << picker;
    }
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x000A0B0C));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("#0C0B0A"));
    // Black is the number 0 and still has to give all six digits.
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("#000000"));
    // The custom gap value and its hint.
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    ASSERT_FALSE(d.backend().balloons().empty());
    EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 0));
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-236-1-1.html");
}

TEST_F(GroupedTest, FromTheGalleryButtonToTheClipboard) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const GroupedWindowInfo& info : GroupedCarouselWindows())
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), info.id), 0) << info.id;
    SetGroupedOpeningPictureForTests(T(server.Url("/first.bmp")));
    const gallery::CatalogueButton* b = gallery::FindButton(44);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "GroupedCarouselTmall");
    ui::WindowRef w = gallery::OpenTool(44);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "GroupedCarouselTmall");
    // OpenTool does not wait for the workers as Open does, so the picture load is waited for here.
    Settle();
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1000, 505));

    // Picture 3 from the image library, link 1 from the Tmall collector, arrows hidden.
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=1000|505|https://img.example.com/group-3.jpg|三\r\n"));
    ASSERT_TRUE(d.Click(w["按钮13"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    // The first look at the pick file comes after 300, so the choice is not in the field before
    // the clock has moved.
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框12"]), T("https://img.example.com/group-3.jpg"));
    ASSERT_TRUE(d.Click(w["按钮10"]));
    // The record goes into the Tmall pick file because each edition reads its own; a record in the
    // other file would leave the link as it was.
    ASSERT_TRUE(Write(TmallItemPickFile(), Record("https://item.example.com/1")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框9"]), T("https://item.example.com/1"));
    ASSERT_TRUE(d.Choose(w["组合框10"], 1));  // "隐藏"

    ASSERT_TRUE(d.Click(w["按钮1"]));
    // The golden already holds the picked picture 3 and link 1, so only the opening picture's
    // address has to be swapped.
    const Text expected =
        ReplaceText(Golden("tmall_plain_picked.html"), T(Picture(1)), T(server.Url("/first.bmp")));
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text(), expected);
    // The link pick was still polling when its field was filled, so the zeros show that it has
    // stopped by the time the code is out.
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
}

}  // namespace
}  // namespace vornel::groupedtest
