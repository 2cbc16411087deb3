// Picture and link picking of the six rows, the polling timers, the size probe of picture 1
// and Clear.
#include "nav_window_test_support.h"
#include "support/loopback_server.h"

namespace vornel::navtest {
namespace {

using test::LoopbackServer;

class NavPicksTest : public NavWindowTest {
protected:
    void SetUp() override {
        server.Reply("/wide.bmp", 200, BmpHeader(1920, 500), "image/bmp");
        server.Reply("/small.bmp", 200, BmpHeader(790, 300), "image/bmp");
        ASSERT_TRUE(server.Start());
    }
    LoopbackServer server;
};

// Every "读取" button runs its own timer at 300 and stops the twelve others and the load; each
// tick sets its own timer to 1000 and stops the rest again.
TEST_F(NavPicksTest, EachPickButtonRunsOnlyItsOwnTimer) {
    ui::WindowRef w = Open("DotCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮6"]));  // a settings load waits
    for (int k = 1; k <= 6; ++k) {
        for (bool link : {false, true}) {
            const std::string button = link ? NavLinkButton(k) : NavPictureButton(k);
            const std::string timer = link ? NavLinkTimer(k) : NavPictureTimer(k);
            SCOPED_TRACE(button);
            ASSERT_TRUE(d.Click(w[button]));
            EXPECT_EQ(Periods(w), OnlyRunning(timer, 300));
            d.Advance(299);
            EXPECT_EQ(Periods(w), OnlyRunning(timer, 300));
            d.Advance(1);
            EXPECT_EQ(Periods(w), OnlyRunning(timer, 1000));
            // Pressed again while polling: armed again.
            ASSERT_TRUE(d.Click(w[button]));
            EXPECT_EQ(Periods(w), OnlyRunning(timer, 300));
            d.Advance(300);
            EXPECT_EQ(Periods(w), OnlyRunning(timer, 1000));
            EXPECT_EQ(w["时钟1"].Period(), 1);
        }
    }
    // "读取数据" stops the picks.
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
}

TEST_F(NavPicksTest, APicturePickRewritesItsFieldEverySecond) {
    ui::WindowRef w = Open("BarCarouselPro");
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/stale.jpg"));
    ASSERT_TRUE(d.Click(w[NavPictureButton(3)]));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_TRUE(ui::IsCreated("ImagePicker"));
    // Nothing picked yet: emptied at the first tick.
    d.Advance(300);
    EXPECT_EQ(d.Field(w[NavPictureField(3)]), Text());
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/三.jpg"));
    d.Advance(999);
    EXPECT_EQ(d.Field(w[NavPictureField(3)]), Text());
    d.Advance(1);
    EXPECT_EQ(d.Field(w[NavPictureField(3)]), T("https://img.example.com/三.jpg"));
    // Typing is overwritten at the next tick.
    ASSERT_TRUE(d.Type(w[NavPictureField(3)], "x"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w[NavPictureField(3)]), T("https://img.example.com/三.jpg"));
    // Another row's pick stops it: row 3 keeps its text, row 2 is emptied 300 ms later.
    ASSERT_TRUE(d.Click(w[NavPictureButton(2)]));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[NavPictureField(3)]), T("https://img.example.com/三.jpg"));
    EXPECT_EQ(d.Field(w[NavPictureField(2)]), Text());
    // Rows 2..6 start no probe.
    Settle();
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(NavPicksTest, AHiddenRowsPickKeepsWritingItsField) {
    ui::WindowRef w = Open("NumberCarouselBasic");
    ASSERT_TRUE(d.Click(w[NavPictureButton(5)]));
    ASSERT_TRUE(d.Choose(w["组合框7"], 1));  // "3张": row 5 hidden
    EXPECT_FALSE(w[NavPictureField(5)].Visible());
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/5.jpg"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w[NavPictureField(5)]), T("https://img.example.com/5.jpg"));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟10", 1000));
}

TEST_F(NavPicksTest, PictureOneIsMeasuredIntoTheSizeFieldsAndThePictureBox) {
    SetNavOpeningPictureForTests(T(server.Url("/small.bmp")));
    ui::WindowRef w = Open("DotCarouselTmall");
    EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/small.bmp")));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("790"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("300"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(790, 300));
    // A pick for slide 1: every tick writes the field and measures it again.
    ASSERT_TRUE(d.Click(w[NavPictureButton(1)]));
    ASSERT_TRUE(Write(ImagePickFile(), T(server.Url("/wide.bmp"))));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 500));
    const std::size_t requests = server.Requests().size();
    d.Advance(1000);
    Settle();
    EXPECT_EQ(server.Requests().size(), requests + 1);
    // An address that is no picture: "0" twice and an empty picture box.
    ASSERT_TRUE(Write(ImagePickFile(), T(server.Url("/missing.jpg"))));
    d.Advance(1000);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
}

TEST_F(NavPicksTest, TheNewestAddressOfPictureOneWins) {
    ui::WindowRef w = Open("BarCarouselBasic");
    for (int round = 0; round < 3; ++round) {
        w["编辑框8"].SetText(T(server.Url("/wide.bmp")));
        w["编辑框8"].SetText(T(server.Url("/small.bmp")));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("790"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("300"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(790, 300));
    }
}

struct LinkCase {
    const char* name;
    std::optional<const char*> record;  // nullopt: no file
    const char* count;                  // "编辑框888"
    const char* link;                   // the link field afterwards
};

TEST_F(NavPicksTest, ALinkPickTakesTheSecondValueOfASixPieceRecord) {
    const LinkCase cases[] = {
        {"six values", "标题\r\nhttps://item.taobao.com/item.htm?id=1\r\nhttps://img/1.jpg\r\n1\r\n9.90\r\n100", "6",
         "https://item.taobao.com/item.htm?id=1"},
        {"six values and a final CRLF", "t\r\n  link with blanks \r\np\r\ni\r\n1\r\n2\r\n", "6", "  link with blanks "},
        {"empty link", "t\r\n\r\np\r\ni\r\n1\r\n2", "6", ""},
        {"empty sales count", "t\r\nlink\r\np\r\ni\r\n1\r\n", "5", "kept"},
        {"six empty values", "\r\n\r\n\r\n\r\n\r\n", "5", "kept"},
        {"seven values", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng", "7", "kept"},
        {"no file", std::nullopt, "0", "kept"},
    };
    ui::WindowRef w = Open("NumberCarouselPro");
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        w[NavLinkField(4)].SetText(T("kept"));
        ASSERT_TRUE(Write(ItemPickFile(), "an earlier pick"));
        ASSERT_TRUE(d.Click(w[NavLinkButton(4)]));
        EXPECT_FALSE(FileExists(ItemPickFile()));
        if (c.record) {
            ASSERT_TRUE(Write(ItemPickFile(), *c.record));
        }
        d.Advance(300);
        EXPECT_EQ(d.Field(w["编辑框999"]), T(c.record.value_or("")));
        EXPECT_EQ(d.Field(w["编辑框888"]), T(c.count));
        EXPECT_EQ(d.Field(w[NavLinkField(4)]), T(c.link));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟9", 1000));
    }
    // Bytes after a zero byte are not read.
    ASSERT_TRUE(WriteFileBytes(ItemPickFile(), Bytes("t\r\nzero\r\np\r\ni\r\n1\r\n2\0\r\nx", 23)));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框888"]), T("6"));
    EXPECT_EQ(d.Field(w[NavLinkField(4)]), T("zero"));
}

TEST_F(NavPicksTest, EachEditionPollsItsOwnCollectorsFile) {
    struct Row {
        const char* id;
        bool tmall;
    };
    const Row rows[] = {{"DotCarouselPro", false}, {"BarCarouselBasic", false}, {"NumberCarouselTmall", true},
                        {"DotCarouselTmall", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = Open(r.id);
        ASSERT_TRUE(Write(ItemPickFile(), "t\r\ntaobao\r\np\r\ni\r\n1\r\n2"));
        ASSERT_TRUE(Write(TmallItemPickFile(), "t\r\ntmall\r\np\r\ni\r\n1\r\n2"));
        ASSERT_TRUE(d.Click(w[NavLinkButton(1)]));
        // Only its own file is deleted; the record comes after the press.
        EXPECT_EQ(FileExists(ItemPickFile()), r.tmall);
        EXPECT_EQ(FileExists(TmallItemPickFile()), !r.tmall);
        ASSERT_TRUE(Write(r.tmall ? TmallItemPickFile() : ItemPickFile(),
                          r.tmall ? "t\r\ntmall\r\np\r\ni\r\n1\r\n2" : "t\r\ntaobao\r\np\r\ni\r\n1\r\n2"));
        d.Advance(300);
        EXPECT_EQ(d.Field(w[NavLinkField(1)]), T(r.tmall ? "tmall" : "taobao"));
        d.Close(w);
    }
}

TEST_F(NavPicksTest, ClearDuringARunningPickStopsItAndEmptiesTheFourteenFields) {
    ui::WindowRef w = Open("DotCarouselBasic");
    // Options, colours, custom gap and slide count that Clear must keep.
    ASSERT_TRUE(d.Choose(w["组合框7"], 2));
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    ASSERT_TRUE(d.Choose(w["组合框6"], 4));
    d.Advance(1);
    ASSERT_TRUE(d.Type(w["编辑框3"], "12"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    w["编辑框1"].SetText(T("1920"));
    w["编辑框2"].SetText(T("500"));
    // A picture pick of row 3 polls and has taken an address.
    ASSERT_TRUE(d.Click(w[NavPictureButton(3)]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/3.jpg"));
    d.Advance(300);
    ASSERT_EQ(d.Field(w[NavPictureField(3)]), T("https://img.example.com/3.jpg"));
    ASSERT_EQ(Periods(w), OnlyRunning("时钟6", 1000));
    ASSERT_TRUE(Write(ItemPickFile(), "item"));
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    ASSERT_TRUE(Write(SettingsCacheFile(), "cache"));

    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(Periods(w), std::vector<int>(13, 0));
    EXPECT_EQ(w["时钟1"].Period(), 1);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_TRUE(FileExists(ItemPickFile()));
    EXPECT_TRUE(FileExists(SettingsCacheFile()));
    EXPECT_TRUE(ui::IsCreated("ImagePicker"));  // the picker stays open
    EXPECT_EQ(d.Field(w["编辑框1"]), Text());
    EXPECT_EQ(d.Field(w["编辑框2"]), Text());
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(d.Field(w[NavPictureField(k)]), Text()) << k;
        EXPECT_EQ(d.Field(w[NavLinkField(k)]), Text()) << k;
    }
    // Kept.
    EXPECT_EQ(w["组合框7"].CurrentItem(), 2);
    EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
    EXPECT_EQ(w["组合框6"].CurrentItem(), 4);
    EXPECT_EQ(d.Field(w["编辑框3"]), T("12"));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("#FF0000"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#ffffff"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(w[NavPictureField(k)].Visible(), k <= 4) << k;
    EXPECT_FALSE(d.Field(w["编辑框20"]).empty());
    // A picture chosen now does not reach row 3, and the emptied picture 1 is measured as "0".
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/later.jpg"));
    d.Advance(2000);
    Settle();
    EXPECT_EQ(d.Field(w[NavPictureField(3)]), Text());
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    // Clear with nothing to delete is fine too.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_FALSE(FileExists(ImagePickFile()));
}

}  // namespace
}  // namespace vornel::navtest
