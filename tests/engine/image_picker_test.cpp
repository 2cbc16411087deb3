// ImagePicker and its library file: loading, adding, deleting with renumbering, finding,
// showing and picking.
#include "engine/image_picker.h"
#include "engine_test_support.h"
#include "platform/image/tiff_ico_fixtures.h"
#include "platform/ui/resources.h"
#include "support/loopback_server.h"

namespace vornel::test {
namespace {

// An unknown name yields empty Bytes instead of a failure, so a name passed here has to match a
// file under the "pictures/" resources.
Bytes Picture(const char* name) {
    const Bytes* b = ui::FindResource(std::string("pictures/") + name);
    return b ? *b : Bytes();
}

// Fixture that drives the picker window through its controls while a loopback server supplies the
// pictures. A test writes the library file first and opens the window after that, because the list
// is filled from the file at load. It then compares both the visible rows and the exact file text,
// since each change to the list is written back. The window in w is shared by Rows, Ids and Add,
// so Open comes before them.
class ImagePickerTest : public EngineTest {
protected:
    void SetUp() override {
        server.Reply("/smile.png", 200, Picture("notice_smile.png"), "image/png");        // 50 x 50
        server.Reply("/band.png", 200, Picture("notice_background.png"), "image/png");    // 350 x 167
        server.Reply("/page.html", 200, "<html>no picture</html>", "text/html");
        server.Reply("/tiled.tif", 200, MakeTiledTiff(11, 5, true), "image/tiff");
        // The icon holds two sizes with the small one first, so the 48|48 expected later shows
        // that measuring does not simply take the first entry.
        server.Reply("/tray.ico", 200, MakeIco({IcoBitmap(16, 16), IcoBitmap(48, 48)}, {{16, 16}, {48, 48}}),
                     "image/x-icon");
        ASSERT_TRUE(server.Start());
    }
    std::string Url(const char* path) const { return server.Url(path); }
    // Writes a library file by hand.
    void Library(const char* text) {
        // The folder has to exist before the file can be written. This step must also succeed when
        // the folder is already there, because the delete test calls Library once per case.
        ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
        ASSERT_TRUE(Write(ImageLibraryFile(), text));
    }
    Text LibraryText() const { return Text(d.ReadFile(ImageLibraryFile())); }
    // Replaces w with the newly loaded window. After d.Close(w), calling it again is how a test
    // checks what the next start reads from the file.
    ui::WindowRef Open() { return w = d.Load("ImagePicker"); }
    // Copies every cell as text, so a result taken before a delete can still be compared after the
    // window is closed. The columns are key, width, height, address and name.
    std::vector<std::vector<Text>> Rows() const {
        std::vector<std::vector<Text>> rows;
        const ui::ControlRef list = w["超级列表框1"];
        for (int r = 0; r < list.RowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < 5; ++c) rows.back().push_back(list.Cell(r, c));
        }
        return rows;
    }
    std::vector<Text> Ids() const {
        std::vector<Text> ids;
        for (const auto& r : Rows()) ids.push_back(r[0]);
        return ids;
    }
    // The callers read the list and the file straight after this returns, so fetching, measuring
    // and saving have to be finished within the click. A failed ASSERT here leaves only this
    // helper, not the calling test.
    void Add(const std::string& address, const char* name) {
        w["编辑框1"].SetText(T(address));
        w["编辑框3"].SetText(T(name));
        ASSERT_TRUE(d.Click(w["按钮1"]));
    }

    LoopbackServer server;
    ui::WindowRef w;
};

// A value must split into exactly four pieces to be listed: key 2 loses its empty last piece and
// has three, key 3 has five. A skipped value does not end the loading, but the missing key 5 does,
// so key 6 is never reached. The second row still shows key 4, since loading does not renumber.
TEST_F(ImagePickerTest, OpensWithItsFormAndListsValidEntriesUntilTheFirstMissingKey) {
    Library("[图片数据]\r\n"
            "1=50|50|http://a/1.jpg|第一\r\n"
            "2=10|20|http://a/2.jpg|\r\n"          // empty name: skipped
            "3=1|2|http://a/3|x.jpg|三\r\n"        // "|" in the address: skipped
            "4=7|8|http://a/4.jpg|第四\r\n"
            "6=9|9|http://a/6.jpg|never read\r\n");
    Open();
    EXPECT_EQ(w.Self().Text(), T("【Vornel】图片选择器"));
    EXPECT_EQ(w.Self().Width(), 536);
    EXPECT_EQ(w["超级列表框1"].ColumnCount(), 5);
    EXPECT_EQ(Rows(), (std::vector<std::vector<Text>>{{T("1"), T("50"), T("50"), T("http://a/1.jpg"), T("第一")},
                                                      {T("4"), T("7"), T("8"), T("http://a/4.jpg"), T("第四")}}));
}

TEST_F(ImagePickerTest, AddingToAnEmptyLibraryMakesTheFolderAndMeasuresThePicture) {
    Open();
    // Opening alone creates nothing on disk; the folder appears with the first added picture.
    EXPECT_FALSE(FileExists(ImageLibraryFolder()));
    Add(Url("/smile.png"), "笑脸");
    Add(Url("/band.png"), "横幅");
    Add(Url("/page.html"), "不是图片");
    // An address that delivers no picture is still added, with 0|0 as its size.
    EXPECT_EQ(LibraryText(), T("[图片数据]\r\n1=50|50|" + Url("/smile.png") + "|笑脸\r\n2=350|167|" + Url("/band.png") +
                               "|横幅\r\n3=0|0|" + Url("/page.html") + "|不是图片\r\n"));
    EXPECT_EQ(Ids(), (std::vector<Text>{T("1"), T("2"), T("3")}));
    // One fetch per added picture.
    EXPECT_EQ(server.Requests().size(), 3u);
    // Neither box is cleared.
    EXPECT_EQ(d.Field(w["编辑框3"]), T("不是图片"));
}

TEST_F(ImagePickerTest, TiffAndIconPicturesAreMeasuredLikeTheOthers) {
    Open();
    Add(Url("/tiled.tif"), "分块");
    Add(Url("/tray.ico"), "图标");
    EXPECT_EQ(LibraryText(), T("[图片数据]\r\n1=11|5|" + Url("/tiled.tif") + "|分块\r\n2=48|48|" + Url("/tray.ico") +
                               "|图标\r\n"));
}

TEST_F(ImagePickerTest, RowsThatWouldNotReadBackAreRefusedWithAReason) {
    Open();
    struct Case {
        std::string address;
        const char* name;
    };
    // Joined with "|", these would read back as three, five and five pieces, and the loader would
    // skip them. The refusal comes before any download, which is why the server must have seen no
    // request at the end.
    const Case cases[] = {{Url("/smile.png"), ""}, {Url("/smile.png") + "|2", "名"}, {Url("/smile.png"), "甲|乙"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address + " / " + c.name);
        const std::size_t boxes = d.backend().messageBoxes().size();
        Add(c.address, c.name);
        ASSERT_EQ(d.backend().messageBoxes().size(), boxes + 1);
        EXPECT_FALSE(d.backend().messageBoxes().back().request.text.empty());
    }
    EXPECT_EQ(w["超级列表框1"].RowCount(), 0);
    EXPECT_FALSE(FileExists(ImageLibraryFile()));
    EXPECT_TRUE(server.Requests().empty());
    // A "|" that is only the trail byte of a double-byte character is no separator: 弢 is 8F 7C.
    Add(Url("/smile.png"), "\xE5\xBC\xA2");
    EXPECT_EQ(w["超级列表框1"].RowCount(), 1);
}

// The file is rewritten from the listed rows, not appended to. The unlisted key 2 therefore
// disappears, old key 3 becomes 2 and the new picture gets 3.
TEST_F(ImagePickerTest, AddAfterASkippedEntryRenumbersEveryRow) {
    Library("[图片数据]\r\n1=1|1|http://a/1|一\r\n2=2|2|http://a/2|\r\n3=3|3|http://a/3|三\r\n");
    Open();
    EXPECT_EQ(Ids(), (std::vector<Text>{T("1"), T("3")}));
    Add(Url("/smile.png"), "新");
    EXPECT_EQ(Ids(), (std::vector<Text>{T("1"), T("2"), T("3")}));
    EXPECT_EQ(LibraryText(), T("[图片数据]\r\n1=1|1|http://a/1|一\r\n2=3|3|http://a/3|三\r\n3=50|50|" + Url("/smile.png") +
                               "|新\r\n"));
}

TEST_F(ImagePickerTest, DeletingRowTwoOfFiveLeavesKeysOneToFour) {
    Library("[图片数据]\r\n1=1|1|http://a/1|一\r\n2=2|2|http://a/2|二\r\n3=3|3|http://a/3|三\r\n"
            "4=4|4|http://a/4|四\r\n5=5|5|http://a/5|五\r\n");
    Open();
    ASSERT_TRUE(d.Click(w["按钮2"]));  // no row selected: nothing changes
    EXPECT_EQ(w["超级列表框1"].RowCount(), 5);
    // Rows count from zero while keys count from one, so row 1 is the entry with key 2.
    ASSERT_TRUE(d.ClickRow(w["超级列表框1"], 1));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(Ids(), (std::vector<Text>{T("1"), T("2"), T("3"), T("4")}));
    EXPECT_EQ(LibraryText(), T("[图片数据]\r\n1=1|1|http://a/1|一\r\n2=3|3|http://a/3|三\r\n3=4|4|http://a/4|四\r\n"
                               "4=5|5|http://a/5|五\r\n"));
    // The next start lists the same four rows.
    d.Close(w);
    Open();
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows()[1][4], T("三"));
}

// Two rows are listed but the file's keys run to 3. Clearing only as many keys as there are rows
// would remove 1 and 2 and leave old key 3 behind, to be stored beside the new key 1.
TEST_F(ImagePickerTest, DeletingAfterASkippedEntryLeavesNoStaleKeyBehind) {
    Library("[图片数据]\r\n1=1|1|http://a/1|一\r\n2=2|2|http://a/2|\r\n3=3|3|http://a/3|三\r\n");
    Open();
    ASSERT_TRUE(d.ClickRow(w["超级列表框1"], 0));
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(LibraryText(), T("[图片数据]\r\n1=3|3|http://a/3|三\r\n"));
}

// Values that split into four pieces only thanks to a trailing "|" (an empty name followed
// by one more separator) would be rewritten as three pieces by the next write: they are
// not listed, so deleting one row never changes or drops another, now or at the next start.
TEST_F(ImagePickerTest, ADeleteNeverChangesAnotherRowWhateverTheStoredValues) {
    struct Case {
        const char* stored;  // key 2's value, between "1=1|1|http://a/1|一" and "3=3|3|http://a/3|三"
        bool listed;
    };
    const Case cases[] = {
        {"||||", false},           // four empty pieces, one dropped at the end
        {"2|2|http://a/2||", false},
        {"2|2|http://a/2|二|", true},  // the last "|" is dropped: four pieces, a name
        {"|||名|", true},
        {"2|2|http://a/2|二", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case starts from a freshly written file, as the previous case's delete has
        // renumbered the keys.
        Library((std::string("[图片数据]\r\n1=1|1|http://a/1|一\r\n2=") + c.stored + "\r\n3=3|3|http://a/3|三\r\n").c_str());
        Open();
        const std::vector<std::vector<Text>> before = Rows();
        ASSERT_EQ(before.size(), c.listed ? 3u : 2u);
        ASSERT_TRUE(d.ClickRow(w["超级列表框1"], 0));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        // Closing and opening again makes the comparison cover what was stored, not just what the
        // list still showed.
        d.Close(w);
        Open();
        std::vector<std::vector<Text>> after = Rows();
        ASSERT_EQ(after.size(), before.size() - 1);
        for (std::size_t r = 0; r < after.size(); ++r) {
            EXPECT_EQ(after[r][0], ValueToText(static_cast<std::int64_t>(r + 1)));
            // Row 0 was deleted, so the new row r is the old row r + 1. Column 0 is left out here
            // because its key is renumbered; the other four must be unchanged.
            for (int col = 1; col < 5; ++col) EXPECT_EQ(after[r][col], before[r + 1][col]) << r << " " << col;
        }
        d.Close(w);
    }
}

// The search looks at names and addresses: "APPLE" matches row 0 by name and row 3 by address. It
// starts below the selected row, so from 0 it reaches 3, from 3 it wraps to 0, and with nothing
// selected (-1) it starts at the top.
TEST_F(ImagePickerTest, FindWrapsAroundAndReportsNoMatch) {
    Library("[图片数据]\r\n1=1|1|http://a/red.jpg|Apple\r\n2=2|2|http://a/2.jpg|香蕉\r\n"
            "3=3|3|http://a/3.jpg|苹果\r\n4=4|4|http://a/apple.jpg|四\r\n");
    Open();
    const ui::ControlRef list = w["超级列表框1"];
    w["编辑框2"].SetText(T("APPLE"));  // case is ignored
    struct Step {
        int before;
        int after;
    };
    for (const Step& s : {Step{-1, 0}, Step{0, 3}, Step{3, 0}, Step{1, 3}}) {
        list.SetCurrentItem(s.before);
        ASSERT_TRUE(d.Click(w["按钮3"]));
        EXPECT_EQ(list.CurrentItem(), s.after) << s.before;
    }
    // The only match is the selected row: it is selected again.
    w["编辑框2"].SetText(T("苹果"));
    // From row 2 the search passes 3, 0 and 1 before it comes back to 2, so the starting row is
    // tested last and no message appears.
    list.SetCurrentItem(2);
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(list.CurrentItem(), 2);
    EXPECT_TRUE(d.backend().messageBoxes().empty());
    // No match: the message, and the selection stays.
    w["编辑框2"].SetText(T("梨"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(list.CurrentItem(), 2);
    ASSERT_EQ(d.backend().messageBoxes().size(), 1u);
    EXPECT_EQ(d.backend().messageBoxes()[0].request.text, T("没有你要查找的内容"));
    EXPECT_EQ(d.backend().messageBoxes()[0].request.title, T("信息："));
    // An empty text moves to the next row, wrapping after the last.
    w["编辑框2"].SetText(Text());
    // Empty text matches any row, so from row 3, the last of four, the next match is row 0.
    list.SetCurrentItem(3);
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(list.CurrentItem(), 0);
}

TEST_F(ImagePickerTest, ClickShowsThePictureAndDoubleClickWritesThePickFile) {
    Library(("[图片数据]\r\n1=50|50|" + Url("/smile.png") + "|笑脸\r\n2=0|0|http://图片/二.jpg|二\r\n").c_str());
    Open();
    ASSERT_TRUE(d.ClickRow(w["超级列表框1"], 0));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Picture("notice_smile.png"));
    ASSERT_TRUE(d.DoubleClickRow(w["超级列表框1"], 1));
    // The pick file holds the bare address bytes, with no key, size, name or line end.
    EXPECT_EQ(d.ReadFile(ImagePickFile()), T("http://图片/二.jpg").bytes());
    EXPECT_TRUE(w.IsCreated());  // the picker stays open
    // A double-click outside the rows (-1) empties the pick file but does not remove it. The
    // existence check below tells the two apart.
    ASSERT_TRUE(d.DoubleClickRow(w["超级列表框1"], -1));
    EXPECT_TRUE(FileExists(ImagePickFile()));
    EXPECT_EQ(d.ReadFile(ImagePickFile()), Bytes());
    ASSERT_TRUE(d.ClickRow(w["超级列表框1"], -1));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
}

// The two windows meet through the pick file: the double-click writes the address, and the
// generator takes it over as time advances. Until a pick is made, its field stays empty.
TEST_F(ImagePickerTest, APickReachesTheGeneratorWindowThatWaitsForIt) {
    Library("[图片数据]\r\n1=50|50|http://a/海报.jpg|海报\r\n");
    ui::WindowRef g = d.Load("TestPro");
    ASSERT_TRUE(d.Click(g["按钮13"]));
    w = d.Window("ImagePicker");
    ASSERT_TRUE(w.IsCreated());
    d.Advance(300);
    EXPECT_EQ(d.Field(g["编辑框4"]), Text());
    ASSERT_TRUE(d.DoubleClickRow(w["超级列表框1"], 0));
    d.Advance(1000);
    EXPECT_EQ(d.Field(g["编辑框4"]), T("http://a/海报.jpg"));
    // A second 读取 only brings the open picker forward: the list is not read again.
    w["超级列表框1"].SetCell(0, 4, T("改过"));
    ASSERT_TRUE(d.Click(g["按钮13"]));
    EXPECT_EQ(w["超级列表框1"].Cell(0, 4), T("改过"));
}

TEST_F(ImagePickerTest, CtrlAInTheAddressBoxOnKeyUp) {
    Open();
    w["编辑框1"].SetText(T("http://a/1.jpg"));
    // Removes any selection first, so a selection found later can only come from the key press.
    w["编辑框1"].SetSelectionLength(0);
    // The modifier value must match exactly: 1 selects the whole text, while 1 + 2 leaves it
    // unselected.
    ASSERT_TRUE(d.PressKey(w["编辑框1"], 65, 1 + 2));
    EXPECT_EQ(w["编辑框1"].SelectionLength(), 0);
    ASSERT_TRUE(d.PressKey(w["编辑框1"], 65, 1));
    EXPECT_EQ(w["编辑框1"].SelectionStart(), 0);
    EXPECT_EQ(w["编辑框1"].SelectionLength(), T("http://a/1.jpg").length());
}

}  // namespace
}  // namespace vornel::test
