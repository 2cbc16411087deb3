// The three windows as they open, the picture count, the gap field, the field gestures,
// picks, Save / Load / Clear, the tutorial, the preview and Generate from the window.
#include <set>

#include "blinds_test_support.h"
#include "engine/preview.h"
#include "engine/settings_reader.h"
#include "platform/ui/resources.h"

namespace vornel::blindstest {
namespace {

// What differs between the three windows: the preview holder, the prefix of the saved file and
// some measures. Basic is 10px lower than the other two, with a tab 8px lower, and Pro has its
// pick buttons 3px further right.
struct Edition {
    const char* id;
    StoreEdition edition;
    const char* holder;
    const char* savePrefix;
    int windowHeight;
    int tabHeight;
    int pictureButtonLeft;
    int linkButtonLeft;
};

// Written down from the editions table.
const Edition kEditions[] = {
    {"BlindsCarouselPro", StoreEdition::Pro, "ProPreviewHolder", "专业百叶窗轮播软件数据", 575, 541, 219, 486},
    {"BlindsCarouselTmall", StoreEdition::Tmall, "TmallPreviewHolder", "天猫百叶窗轮播软件数据", 575, 541, 216, 483},
    {"BlindsCarouselBasic", StoreEdition::Basic, "BasicPreviewHolder", "基础百叶窗轮播软件数据", 565, 533, 216, 483},
};

// The fourteen saved fields in key order.
const char* const kSaved[] = {"编辑框1",  "编辑框2",  "编辑框8",  "编辑框9",  "编辑框10", "编辑框11", "编辑框12",
                              "编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框18", "编辑框19"};

// The six controls that appear and disappear together when the picture count changes.
std::vector<std::string> RowControls(int k) {
    return {BlindsPictureLabel(k), BlindsLinkLabel(k),  BlindsPictureField(k),
            BlindsLinkField(k),    BlindsPictureButton(k), BlindsLinkButton(k)};
}

// A missing resource comes back as an empty text, which the caller has to reject; otherwise an
// empty box would match it.
Text Resource(const std::string& name) {
    const Bytes* b = ui::FindResource(name);
    return b ? Text::FromBytes(*b) : Text();
}

class BlindsWindowsTest : public BlindsWindowTest {
protected:
    // Takes back a clock fixed by a test, so that its date does not reach the tests that run
    // later.
    ~BlindsWindowsTest() override { SetClockForTests({}); }
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
};

// The family check returns a list of problems, so an empty list is the good result, and a failure
// prints what was found.
TEST_F(BlindsWindowsTest, ThePackageHasNoProblem) {
    EXPECT_EQ(CheckFamily(BlindsCarouselFamily()), std::vector<std::string>{});
    ASSERT_EQ(BlindsCarouselWindows().size(), 3u);
}

TEST_F(BlindsWindowsTest, EachWindowOpensWithItsFormTemplatesAndSamples) {
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.id);
        // The three editions are opened one at a time; each window is closed at the end of its
        // round.
        ui::WindowRef w = Open(e.id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T("【Vornel】百叶窗轮播"));
        EXPECT_EQ(w.Self().Width(), 569);
        EXPECT_EQ(w.Self().Height(), e.windowHeight);
        EXPECT_EQ(w["选择夹1"].Height(), e.tabHeight);
        EXPECT_EQ(w["选择夹1"].Get("Pages").AsList(), ui::TextList{T("百叶窗轮播")});
        // Each template stands whole in the first box of its group.
        const char* groups[][3] = {{"编辑框20", "", ""},
                                   {"编辑框21", "编辑框22", ""},
                                   {"编辑框23", "编辑框24", ""},
                                   {"编辑框5", "编辑框4", ""},
                                   {"编辑框6", "编辑框7", "编辑框25"}};
        for (int n = 2; n <= 6; ++n) {
            // The expected text comes from the resource itself and not from BlindsTemplate(), so
            // the box is compared with the file the edition should load.
            const Text expected = Resource(BlindsTemplateResource(e.edition, n));
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(d.Field(w[groups[n - 2][0]]), expected) << n;
            for (int b = 1; b < 3; ++b) {
                // Empty strings only fill up the rows of the table; their first character is the
                // terminator, so such cells are skipped.
                if (*groups[n - 2][b]) {
                    EXPECT_EQ(d.Field(w[groups[n - 2][b]]), Text()) << groups[n - 2][b];
                }
            }
            for (const char* box : groups[n - 2]) {
                if (*box) {
                    // The boxes are storage for the template and must not be seen, whichever count
                    // is chosen.
                    EXPECT_FALSE(w[box].Visible()) << box;
                }
            }
        }
        // Rows 2..6 and every link from the form; picture 1 written at opening (here empty).
        EXPECT_EQ(d.Field(w["编辑框8"]), Text());
        // Rows count from 1 and the samples from 0, so row 2 shows BlindsFormPictures()[1].
        for (int k = 2; k <= 6; ++k) EXPECT_EQ(d.Field(w[BlindsPictureField(k)]), BlindsFormPictures()[k - 1]) << k;
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(d.Field(w[BlindsLinkField(k)]), BlindsShopAddress()) << k;
            EXPECT_EQ(w[BlindsPictureLabel(k)].Text(), T("图片" + std::to_string(k) + "："));
            EXPECT_EQ(w[BlindsLinkLabel(k)].Text(), T("链接" + std::to_string(k) + "："));
            EXPECT_EQ(w[BlindsPictureButton(k)].Text(), T("读取"));
            EXPECT_EQ(w[BlindsPictureButton(k)].Left(), e.pictureButtonLeft);
            EXPECT_EQ(w[BlindsLinkButton(k)].Left(), e.linkButtonLeft);
            EXPECT_TRUE(w[BlindsLinkField(k)].Visible());
        }
        // Six pictures is the opening choice, which is why the link fields of all six rows are
        // expected to be visible here.
        EXPECT_EQ(w["组合框7"].ItemText(w["组合框7"].CurrentItem()), T("6张"));
        EXPECT_EQ(w["组合框4"].ItemText(w["组合框4"].CurrentItem()), T("4秒"));
        EXPECT_EQ(w["组合框6"].ItemText(w["组合框6"].CurrentItem()), T("先切换再抖动-"));
        EXPECT_EQ(w["组合框1"].ItemText(w["组合框1"].CurrentItem()), T("新窗口"));
        EXPECT_EQ(w["组合框2"].ItemText(w["组合框2"].CurrentItem()), T("默认"));
        // 时钟1 runs from the start, because it keeps the custom gap field in step with 组合框2.
        EXPECT_EQ(w["时钟1"].Period(), 1);
        // Thirteen zeros stand for the six picture timers, the six link timers and the one of
        // Load: nothing polls before a button is clicked.
        EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
        // The probe of the empty picture 1: "0" and "0", no picture.
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
        // One tick of 时钟1 is enough to hide the custom gap field, as the gap stands at "默认".
        d.Advance(1);
        EXPECT_FALSE(w["编辑框3"].Visible());
        d.Close(w);
    }
    // Without an override the opening picture falls back to the first form picture. This comes
    // last because the checks above rely on picture 1 being empty.
    SetBlindsOpeningPictureForTests(std::nullopt);
    EXPECT_EQ(BlindsOpeningPicture(), BlindsFormPictures()[0]);
}

TEST_F(BlindsWindowsTest, TheCountShowsRowsOneToNAndKeepsTheRest) {
    ui::WindowRef w = Open("BlindsCarouselTmall");
    // Row k has its picture in 编辑框(6 + 2k) and its link in 编辑框(7 + 2k), so this is the link of row
    // 3, which the choice of two pictures hides.
    w["编辑框13"].SetText(T("https://item.example.com/three"));
    ASSERT_TRUE(d.Click(w[BlindsLinkButton(4)]));  // a running timer of a row about to hide
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));        // "2张"
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : RowControls(k)) EXPECT_EQ(w[c].Visible(), k <= 2) << c;
    // Hiding row 4 does not stop its link timer; it still has the period that the click gave it.
    EXPECT_EQ(w["时钟11"].Period(), 300);
    // The list begins at two pictures, so index i stands for i + 2.
    ASSERT_TRUE(d.Choose(w["组合框7"], 2));  // "4张"
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : RowControls(k)) EXPECT_EQ(w[c].Visible(), k <= 4) << c;
    // Row 3 was hidden and shown again. Its typed link and its sample picture must both have come
    // through unchanged.
    EXPECT_EQ(d.Field(w["编辑框13"]), T("https://item.example.com/three"));
    EXPECT_EQ(d.Field(w["编辑框12"]), BlindsFormPictures()[2]);
    // The width field belongs to no row, so the count leaves it visible.
    EXPECT_TRUE(w["编辑框1"].Visible());
    // Save still writes the fourteen keys.
    SetClockForTests([] { return DateTime{2025, 6, 1, 9, 30, 0}; });
    ASSERT_TRUE(d.Click(w["按钮18"]));
    // With the seconds at zero the name ends at the minutes: 9:30:00 gives 9时30分, while 14:05:09
    // in the next test gives 14时5分9秒. Month, day and hour have no leading zeros.
    const Text file = SavedFile("天猫百叶窗轮播软件数据2025年6月1日9时30分.ini");
    // The fields of the hidden rows 5 and 6 are saved like the others, so the keys do not depend
    // on the count.
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(ReadIniValue(file, T("软件数据"), ValueToText(k), T("missing")), d.Field(w[kSaved[k - 1]])) << k;
    // The default comes back, which shows that the file ends at key 14.
    EXPECT_EQ(ReadIniValue(file, T("软件数据"), T("15"), T("missing")), T("missing"));
}

TEST_F(BlindsWindowsTest, SaveNamesItsFileByEditionAndWritesKeysInOrder) {
    for (const Edition& e : kEditions) {
        ui::WindowRef w = Open(e.id);
        // This also writes picture 1, which starts the size probe. Save is clicked before the
        // probe can answer; a Settle() in between would replace the width and height values.
        for (int i = 0; i < 14; ++i) w[kSaved[i]].SetText(T("值" + std::to_string(i + 1)));
        SetClockForTests([] { return DateTime{2024, 3, 5, 14, 5, 9}; });
        ASSERT_TRUE(d.Click(w["按钮18"]));
        // The bytes are compared as a whole, so the section line, the CRLF endings and the order
        // of the keys are all fixed here.
        std::string expected = "[软件数据]\r\n";
        for (int i = 1; i <= 14; ++i) expected += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
        EXPECT_EQ(d.ReadFile(SavedFile(std::string(e.savePrefix) + "2024年3月5日14时5分9秒.ini")), T(expected).bytes())
            << e.id;
        d.Close(w);
    }
    // One notice for each of the three editions, counted over the whole test.
    EXPECT_EQ(ModalCount(kSavedNotice), 3);
}

TEST_F(BlindsWindowsTest, LoadTakesOnlyASeventyOnePieceCache) {
    ui::WindowRef w = Open("BlindsCarouselBasic");
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    ASSERT_TRUE(d.Click(w["按钮17"]));
    // Load starts its own timer with a short first wait; after the first tick it goes on at 1000
    // ms.
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
    EXPECT_TRUE(d.Window(kSettingsReader).IsCreated());
    // Builds a cache of the given number of lines, the third of them empty. The CRLF after the
    // last line adds no piece, so cache(70) counts as 70.
    auto cache = [](int lines) {
        std::string s;
        for (int i = 1; i <= lines; ++i) s += (i == 3 ? std::string() : "v" + std::to_string(i)) + "\r\n";
        return s;
    };
    // One piece too few and one too many, the two neighbours of 71.
    for (int lines : {70, 72}) {
        ASSERT_TRUE(Write(SettingsCacheFile(), cache(lines)));
        // The first file meets the 300 ms wait, the second the 1000 ms period that follows it.
        d.Advance(lines == 70 ? 300 : 1000);
        EXPECT_EQ(d.Field(w["编辑框300"]), ValueToText(lines));
        // A cache of the wrong length leaves the fields alone: the link of row 1 still holds the
        // form's address.
        EXPECT_EQ(d.Field(w["编辑框9"]), BlindsShopAddress()) << lines;
        // The file is removed even when it is refused, so the next tick does not count it again.
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
    }
    ASSERT_TRUE(Write(SettingsCacheFile(), cache(71)));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框300"]), T("71"));
    // The raw text is kept in 编辑框200, and the number of its pieces in 编辑框300.
    EXPECT_EQ(d.Field(w["编辑框200"]), T(cache(71)));
    // Pieces 4..14 stay; the width and height (pieces 1 and 2) are soon replaced by the probe
    // that the write of picture 1 (piece 3, empty) starts.
    for (int i = 4; i <= 14; ++i) {
        // Piece i goes to the field that Save writes under key i: piece 4 to 编辑框9, piece 14 to
        // 编辑框19. Pieces 15 to 71 belong to none of the fourteen fields.
        EXPECT_EQ(d.Field(w[kSaved[i - 1]]), T("v" + std::to_string(i))) << kSaved[i - 1];
    }
    EXPECT_EQ(d.Field(w["编辑框8"]), Text());
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // A successful load does not end the polling.
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
}

TEST_F(BlindsWindowsTest, ClearEmptiesTheFourteenFieldsAndTheProbeLeavesZeros) {
    ui::WindowRef w = Open("BlindsCarouselPro");
    // A width that is neither empty nor "0", so the zero found later can only come from Clear and
    // the probe.
    w["编辑框1"].SetText(T("1920"));
    w["编辑框3"].SetText(T("7"));
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    ASSERT_TRUE(d.Choose(w["组合框7"], 1));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    // Starts a pick, so that Clear has a running timer to stop.
    ASSERT_TRUE(d.Click(w[BlindsPictureButton(2)]));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    // The timers are stopped and the pick file is gone, so no late pick can fill a field that was
    // just emptied.
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    Settle();
    for (const char* f : kSaved) {
        // Emptying picture 1 starts the probe, which finds no picture and writes "0" into the
        // width and the height. The other twelve fields stay empty.
        const bool size = std::string(f) == "编辑框1" || std::string(f) == "编辑框2";
        EXPECT_EQ(d.Field(w[f]), size ? T("0") : Text()) << f;
    }
    // The gap is not among the saved fields, so its text and its choice stay, as does the picture
    // count.
    EXPECT_EQ(d.Field(w["编辑框3"]), T("7"));
    EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
    EXPECT_EQ(w["组合框7"].CurrentItem(), 1);
    EXPECT_EQ(w["时钟1"].Period(), 1);
}

TEST_F(BlindsWindowsTest, PicksPollTheirFilesAndStopEachOther) {
    ui::WindowRef w = Open("BlindsCarouselTmall");
    // The picture of row 3: empty 300 ms after "读取", then the picked address.
    ASSERT_TRUE(d.Click(w[BlindsPictureButton(3)]));
    EXPECT_TRUE(d.Window("ImagePicker").IsCreated());
    // The timer of picture k is 时钟(k + 1), and the one of link k is 时钟(k + 7).
    EXPECT_EQ(Periods(w), OnlyRunning("时钟4", 300));
    d.Advance(300);
    // With no pick file present, the first tick empties the sample address that stood in the
    // field.
    EXPECT_EQ(d.Field(w["编辑框12"]), Text());
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/row3.jpg"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框12"]), T("https://img.example.com/row3.jpg"));
    // A double-click empties the field and stops its timer.
    ASSERT_TRUE(d.DoubleClick(w["编辑框12"]));
    EXPECT_EQ(d.Field(w["编辑框12"]), Text());
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    // The link of row 6 from the Tmall collector's file: only a six-line record counts.
    ASSERT_TRUE(Write(TmallItemPickFile(), "stale"));
    ASSERT_TRUE(d.Click(w[BlindsLinkButton(6)]));
    // The click removes a leftover file, so an earlier pick cannot be taken for the new one.
    EXPECT_FALSE(FileExists(TmallItemPickFile()));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟13", 300));
    ASSERT_TRUE(Write(TmallItemPickFile(), "标题\r\nhttps://detail.tmall.com/x\r\npic\r\n1\r\n2.00\r\n"));
    d.Advance(300);
    // The text ends with a line break after the fifth piece, and the empty rest is not counted.
    // 编辑框888 shows the count, and the link keeps its old address.
    EXPECT_EQ(d.Field(w["编辑框888"]), T("5"));
    EXPECT_EQ(d.Field(w["编辑框19"]), BlindsShopAddress());
    ASSERT_TRUE(Write(TmallItemPickFile(), "标题\r\nhttps://detail.tmall.com/x\r\npic\r\n1\r\n2.00\r\n8"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框888"]), T("6"));
    // The second piece of the record is the address; the other five do not reach the field.
    EXPECT_EQ(d.Field(w["编辑框19"]), T("https://detail.tmall.com/x"));
    // The timer goes on after a hit, so a further pick for the same row would be taken as well.
    EXPECT_EQ(Periods(w), OnlyRunning("时钟13", 1000));
    // Each pick button stops the others.
    for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(d.Click(w[BlindsPictureButton(k)]));
        // Only one of the thirteen timers may run, since the picture picks share one file and so
        // do the link picks; two running timers would fill two rows.
        EXPECT_EQ(Periods(w), OnlyRunning(BlindsPictureTimer(k), 300)) << k;
        ASSERT_TRUE(d.Click(w[BlindsLinkButton(k)]));
        EXPECT_EQ(Periods(w), OnlyRunning(BlindsLinkTimer(k), 300)) << k;
    }
    // Generate stops them all and leaves the gap timer.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    // If Generate stopped this one too, a later choice of "自定义" would no longer show the gap
    // field.
    EXPECT_EQ(w["时钟1"].Period(), 1);
    Settle();
}

TEST_F(BlindsWindowsTest, TheProfessionalAndBasicLinkPicksReadTheTaobaoFile) {
    for (const char* id : {"BlindsCarouselPro", "BlindsCarouselBasic"}) {
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Click(w[BlindsLinkButton(2)]));
        // Both collectors' files are written after the click, and both are complete. The field
        // shows which one the edition reads.
        ASSERT_TRUE(Write(ItemPickFile(), "t\r\nhttps://item.taobao.com/2\r\np\r\n2\r\n1.00\r\n3"));
        ASSERT_TRUE(Write(TmallItemPickFile(), "t\r\nhttps://detail.tmall.com/2\r\np\r\n2\r\n1.00\r\n3"));
        d.Advance(300);
        EXPECT_EQ(d.Field(w["编辑框11"]), T("https://item.taobao.com/2")) << id;
        d.Close(w);
    }
}

TEST_F(BlindsWindowsTest, GesturesOnTheSixteenFieldsAndTheGapHint) {
    ui::WindowRef w = Open("BlindsCarouselBasic");
    // The width, the height and the custom gap, then the twelve picture and link fields 编辑框8 to
    // 编辑框19.
    std::vector<std::string> fields = {"编辑框1", "编辑框2", "编辑框3"};
    for (int n = 8; n <= 19; ++n) fields.push_back("编辑框" + std::to_string(n));
    for (const std::string& f : fields) {
        w[f].SetText(T("abc"));
        // The selection is cleared before each key press, so what is found afterwards was made by
        // that press.
        w[f].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_NE(w[f].SelectionLength(), 0) << f;
        w[f].SetSelectionLength(0);
        // The same key with modifier value 3 must leave the selection alone, so the handler has to
        // compare the whole value and not one bit of it.
        d.PressKey(w[f], 65, 3);
        EXPECT_EQ(w[f].SelectionLength(), 0) << f;
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), Text()) << f;
    }
    // "自定义" shows the custom gap field within a tick; "-10" hides it and keeps its text.
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    w["编辑框3"].SetText(T("12"));
    d.backend().SetCursorPos(300, 200);
    // Balloons are compared with the number present before, so earlier ones do not matter.
    const std::size_t before = d.backend().balloons().size();
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    ASSERT_EQ(d.backend().balloons().size(), before + 1);
    EXPECT_EQ(d.backend().balloons().back().control, "气球提示框1");
    EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
    // The hint appears at the cursor position set above, not at a place derived from the field.
    EXPECT_EQ(d.backend().balloons().back().x, 300);
    EXPECT_EQ(d.backend().balloons().back().y, 200);
    EXPECT_EQ(d.backend().balloons().back().icon, -1);
    // A click on a neighbouring field shows no hint; it belongs to the gap field alone.
    ASSERT_TRUE(d.Click(w["编辑框2"]));
    EXPECT_EQ(d.backend().balloons().size(), before + 1);
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    // The field is only hidden, so the typed gap is there again when "自定义" is chosen next time.
    EXPECT_EQ(d.Field(w["编辑框3"]), T("12"));
    Settle();
}

TEST_F(BlindsWindowsTest, TutorialAndPreviewByEdition) {
    // The tutorial address is put together from this setting and a fixed thread path, the same for
    // both editions.
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef pro = Open("BlindsCarouselPro");
    ui::WindowRef tmall = Open("BlindsCarouselTmall");
    ASSERT_TRUE(d.Click(tmall["按钮3"]));
    ASSERT_TRUE(d.Click(pro["按钮3"]));
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://forum.example.com/thread-234-1-1.html",
                                                         "https://forum.example.com/thread-234-1-1.html"}));
    // A professional generation does not reach the Tmall preview.
    ASSERT_TRUE(d.Click(pro["按钮1"]));
    ASSERT_TRUE(d.Click(tmall["按钮2"]));
    // Each edition previews from its own holder, so the Tmall window still asks for a generation
    // after Pro has made one.
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    ASSERT_TRUE(d.Click(tmall["按钮1"]));
    const Text code = d.Clipboard();
    ASSERT_TRUE(d.Click(tmall["按钮2"]));
    // Two tutorial pages and now the preview; the refused preview opened nothing.
    ASSERT_EQ(d.OpenedUrls().size(), 3u);
    // The page shows the samples in the code from their copies beside it.
    EXPECT_GT(FindText(Text::FromBytes(d.ReadFile(PreviewFilePath())),
                       LocaliseSamplePictures(code, GetSpecialFolder(kTempFolder))),
              0);
    d.ProcessEvents();
    ASSERT_TRUE(d.Click(tmall["按钮2"]));
    // Once the pending events have run, the code is used up for the preview, and another one needs
    // a new generation.
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 2);
}

// The window generates from its own boxes, joined by group, for every count.
TEST_F(BlindsWindowsTest, GenerateFromTheWindowUsesTheJoinedBoxes) {
    for (const Edition& e : kEditions) {
        ui::WindowRef w = Open(e.id);
        for (int k = 1; k <= 6; ++k) {
            w[BlindsPictureField(k)].SetText(T(Picture(k)));
            w[BlindsLinkField(k)].SetText(T(Link(k)));
        }
        // The same numbers as the template's literals, so the expected code keeps the original
        // size.
        w["编辑框1"].SetText(T("1920"));
        w["编辑框2"].SetText(T("660"));
        for (int n = 2; n <= 6; ++n) {
            ASSERT_TRUE(d.Choose(w["组合框7"], n - 2));
            // The text moved across the boxes of its group gives the same code.
            const std::vector<std::string> boxes = BlindsTemplateBoxes(n);
            // Two pictures have a single box, so there is nothing to divide.
            if (boxes.size() > 1) {
                // Right after opening, the first box holds the whole template and the others are
                // empty.
                const Text whole = d.Field(w[boxes[0]]);
                w[boxes[0]].SetText(LeftText(whole, 1000));
                // MidText counts from 1: the first box keeps characters 1 to 1000, and the second
                // takes the rest from 1001 on. The third box of six pictures stays empty.
                w[boxes[1]].SetText(MidText(whole, 1001, whole.size() - 1000));
            }
            ASSERT_TRUE(d.Click(w["按钮1"]));
            Expected x;
            x.pictures = n;
            x.maker = BlindsWatermarkMaker(e.edition, n).ToUtf8();
            // The shift depends on the edition and not on the count. Pro keeps the template's own
            // -485, while the other two replace it.
            x.left = e.edition == StoreEdition::Pro ? "left:-485" : e.edition == StoreEdition::Tmall ? "left:-465" : "left:-685";
            EXPECT_EQ(d.Clipboard(), ExpectedCode(x)) << e.id << " " << n;
            // The preview holder must receive exactly what went to the clipboard.
            EXPECT_EQ(ui::FindWindow(e.holder)["编辑框1"].Text(), d.Clipboard());
        }
        d.Close(w);
    }
}

}  // namespace
}  // namespace vornel::blindstest
