// The three windows: their forms by edition, the pick pairs on the virtual clock, the saved
// record, loading and clearing, the field gestures and colour pickers, and a round from the
// gallery button to the clipboard.
#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "four_card_test_support.h"
#include "support/loopback_server.h"

namespace vornel::cardtest {
namespace {

const std::vector<std::string> kRecord = {"编辑框1",  "编辑框2",  "编辑框3",  "编辑框4",  "编辑框9",  "编辑框10",
                                          "编辑框11", "编辑框12", "编辑框13", "编辑框14", "编辑框15", "编辑框16",
                                          "编辑框17", "编辑框18", "编辑框19", "编辑框20"};

TEST_F(FourCardTest, EveryWindowOpensWithItsEditionsValues) {
    struct Row {
        const char* id;
        StoreEdition edition;
        const char* width;
        int effectsTop, picturesTop, outputTop, tabHeight;
        const char* hint;
    };
    const Row rows[] = {
        {"FourCardCarouselPro", StoreEdition::Pro, "713", 90, 176, 343, 520, "轮播图（713×333）  缩略图（228×78）"},
        {"FourCardCarouselTmall", StoreEdition::Tmall, "753", 88, 175, 342, 656, "轮播图（753×333）  缩略图（228×78）"},
        {"FourCardCarouselBasic", StoreEdition::Basic, "713", 90, 177, 344, 656, "轮播图（713×333）  缩略图（228×78）"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = d.Load(r.id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T("【Vornel】四图卡盘轮播"));
        EXPECT_EQ(w.Self().Width(), 579);
        EXPECT_EQ(w.Self().Height(), 440);
        EXPECT_EQ(d.Field(w["编辑框1"]), T(r.width));
        EXPECT_FALSE(w["编辑框1"].Get("Enabled").AsBool());
        EXPECT_EQ(d.Field(w["编辑框2"]), T("333"));
        EXPECT_EQ(d.Field(w["编辑框3"]), T("#f2f2f2"));
        EXPECT_EQ(d.Field(w["编辑框4"]), T("#ffffff"));
        EXPECT_EQ(w["颜色选择器1"].Color(), 0xF2F2F2u);
        EXPECT_EQ(w["颜色选择器2"].Color(), 0u);
        EXPECT_EQ(w["分组框5"].Top(), r.effectsTop);
        EXPECT_EQ(w["分组框4"].Top(), r.picturesTop);
        EXPECT_EQ(w["分组框3"].Top(), r.outputTop);
        EXPECT_EQ(w["选择夹1"].Height(), r.tabHeight);
        EXPECT_EQ(w["透明标签5"].Text(), T(r.hint));
        const std::pair<const char*, int> combos[] = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 3},
                                                      {"组合框4", 1}, {"组合框5", 3}, {"组合框6", 0}};
        for (const auto& [combo, item] : combos) EXPECT_EQ(w[combo].CurrentItem(), item) << combo;
        EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), std::vector<int>(13, 0));
        EXPECT_EQ(d.Field(w["编辑框26"]), FourCardTemplate(r.edition));
        EXPECT_FALSE(d.Field(w["编辑框26"]).empty());
        d.Close(w);
    }
}

// Each of the twelve pick buttons, then its first tick: only its own timer runs, armed, then
// polling. A picture pick writes the file's text at every tick; a link pick takes line 2 of a
// six-line record.
TEST_F(FourCardTest, EachPickRunsOnlyItsOwnTimer) {
    for (const FourCardWindow& win : kFourCardWindows) {
        SCOPED_TRACE(win.id);
        ui::WindowRef w = d.Load(win.id);
        const Text itemFile = win.edition == StoreEdition::Tmall ? TmallItemPickFile() : ItemPickFile();
        const Text otherItemFile = win.edition == StoreEdition::Tmall ? ItemPickFile() : TmallItemPickFile();
        for (int n = 1; n <= 12; ++n) {
            const std::string button = "按钮" + std::to_string(n + 6);
            const std::string timer = "时钟" + std::to_string(n);
            const std::string field = "编辑框" + std::to_string(n + 8);
            SCOPED_TRACE(button);
            const bool link = n % 3 == 0;
            ASSERT_TRUE(Write(link ? itemFile : ImagePickFile(), "stale"));
            ASSERT_TRUE(d.Click(w[button]));
            EXPECT_FALSE(FileExists(link ? itemFile : ImagePickFile()));
            EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), test::OnlyRunningOf(FourCardTimers(), timer, 300));
            const std::string value = "https://x.example.com/" + std::to_string(n);
            if (link) {
                ASSERT_TRUE(Write(otherItemFile, "t\r\nhttps://wrong.example.com/\r\np\r\n1\r\n2\r\n3"));
                ASSERT_TRUE(Write(itemFile, "t\r\n" + value + "\r\np\r\n1\r\n2\r\n3"));
            } else {
                ASSERT_TRUE(Write(ImagePickFile(), value));
            }
            d.Advance(300);
            EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), test::OnlyRunningOf(FourCardTimers(), timer, 1000));
            EXPECT_EQ(d.Field(w[field]), T(value));
        }
        Settle();
        d.Close(w);
    }
}

TEST_F(FourCardTest, LinkPickTakesOnlySixPieceRecords) {
    ui::WindowRef w = d.Load("FourCardCarouselBasic");
    ASSERT_TRUE(d.Click(w["按钮15"]));  // link 3, "时钟9"
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框888"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框17"]), FourCardSampleShop());
    const std::pair<const char*, const char*> records[] = {
        {"t\r\nhttps://a.example.com/\r\np\r\n1\r\n2\r\n", "5"},  // the sales count empty
        {"\r\nhttps://b.example.com/\r\np\r\n1\r\n2\r\n3\r\n", "6"},  // empty title, one more CRLF
        {"t\r\nhttps://c.example.com/\r\np\r\n1\r\n2\r\n3\r\n4", "7"},
    };
    for (const auto& [record, count] : records) {
        ASSERT_TRUE(Write(ItemPickFile(), record));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框999"]), T(record));
        EXPECT_EQ(d.Field(w["编辑框888"]), T(count));
        EXPECT_EQ(d.Field(w["编辑框17"]), T(std::string(count) == "7" || std::string(count) == "6"
                                                ? "https://b.example.com/"
                                                : FourCardSampleShop().ToUtf8()));
    }
}

TEST_F(FourCardTest, SaveWritesSixteenKeysIntoOneFile) {
    At(DateTime{2024, 3, 5, 14, 7, 9});
    ui::WindowRef w = d.Load("FourCardCarouselTmall");
    // Addresses that fetch nothing when the probe of "编辑框9" measures them.
    for (std::size_t k = 0; k < kRecord.size(); ++k)
        w[kRecord[k]].SetText(T("http://127.0.0.1:9/" + std::to_string(k + 1)));
    Settle();
    std::string expected = "[软件数据]\r\n";
    for (std::size_t k = 0; k < kRecord.size(); ++k) expected += std::to_string(k + 1) + "=" + d.Field(w[kRecord[k]]).ToUtf8() + "\r\n";
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the probe's failed measure
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(Text(d.ReadFile(SavedFile("天猫四图卡盘轮播软件数据2024年3月5日14时7分9秒.ini"))).ToUtf8(), expected);
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    At(DateTime{2024, 3, 5, 14, 0, 0});
    ASSERT_TRUE(d.Click(d.Load("FourCardCarouselPro")["按钮5"]));
    EXPECT_TRUE(FileExists(SavedFile("专业四图卡盘轮播软件数据2024年3月5日14时.ini")));
    ASSERT_TRUE(d.Click(d.Load("FourCardCarouselBasic")["按钮5"]));
    EXPECT_TRUE(FileExists(SavedFile("基础四图卡盘轮播软件数据2024年3月5日14时.ini")));
}

TEST_F(FourCardTest, LoadTakesA71PieceRecordAndStopsThePicks) {
    ui::WindowRef w = d.Load("FourCardCarouselPro");
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    ASSERT_TRUE(d.Click(w["按钮8"]));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), test::OnlyRunningOf(FourCardTimers(), "时钟16", 300));
    for (int pieces : {70, 72, 71}) {
        SCOPED_TRACE(pieces);
        std::string cache;
        for (int k = 1; k <= pieces; ++k) cache += (k == 5 ? "http://127.0.0.1:9/p" : "v" + std::to_string(k)) + "\r\n";
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(pieces == 70 ? 300 : 1000);
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_EQ(d.Field(w["编辑框300"]), T(std::to_string(pieces)));
        EXPECT_EQ(d.Field(w["编辑框20"]), pieces == 71 ? T("v16") : FourCardSampleShop());
        EXPECT_EQ(d.Field(w["编辑框3"]), pieces == 71 ? T("v3") : T("#f2f2f2"));
    }
    EXPECT_EQ(d.Field(w["编辑框9"]), T("http://127.0.0.1:9/p"));
    EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), test::OnlyRunningOf(FourCardTimers(), "时钟16", 1000));
    // The probe of the loaded picture replaces the loaded sizes.
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    // A pick stops the load.
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(w["时钟16"].Period(), 0);
    Settle();
}

TEST_F(FourCardTest, ClearEmptiesTheRecordAndDeletesThePickFileInProOnly) {
    for (const FourCardWindow& win : kFourCardWindows) {
        SCOPED_TRACE(win.id);
        ui::WindowRef w = d.Load(win.id);
        ASSERT_TRUE(Write(ImagePickFile(), "https://x.example.com/p.jpg"));
        ASSERT_TRUE(d.Click(w["按钮9"]));
        ASSERT_TRUE(d.Choose(w["组合框4"], 2));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), std::vector<int>(13, 0));
        EXPECT_EQ(FileExists(ImagePickFile()), win.edition != StoreEdition::Pro);
        Settle();
        for (const std::string& f : kRecord)
            EXPECT_EQ(d.Field(w[f]), f == "编辑框1" || f == "编辑框2" ? T("0") : Text()) << f;
        EXPECT_EQ(w["组合框4"].CurrentItem(), 2);
        EXPECT_FALSE(d.Field(w["编辑框26"]).empty());
        d.Close(w);
    }
}

TEST_F(FourCardTest, GesturesAndColourPickers) {
    ui::WindowRef w = d.Load("FourCardCarouselPro");
    for (std::size_t k = 1; k < kRecord.size(); ++k) {
        const std::string& f = kRecord[k];
        SCOPED_TRACE(f);
        ASSERT_FALSE(d.Field(w[f]).empty());
        w[f].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_EQ(w[f].SelectionLength(), static_cast<int>(d.Field(w[f]).length()));
        for (int state : {3, 4, 0}) {
            w[f].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[f], 65, state));
            EXPECT_EQ(w[f].SelectionLength(), 0) << state;
        }
    }
    // A double-click empties its field and stops that field's timer only.
    ASSERT_TRUE(d.Click(w["按钮11"]));  // thumbnail 2, "时钟5"
    ASSERT_TRUE(d.DoubleClick(w["编辑框12"]));
    EXPECT_EQ(w["时钟5"].Period(), 300);
    ASSERT_TRUE(d.DoubleClick(w["编辑框13"]));
    EXPECT_EQ(d.Field(w["编辑框13"]), Text());
    EXPECT_EQ(w["时钟5"].Period(), 0);
    for (const char* f : {"编辑框2", "编辑框4", "编辑框9"}) {
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), Text()) << f;
    }
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the emptied slide picture measured nothing
    EXPECT_FALSE(d.DoubleClick(w["编辑框1"]));  // disabled: no gesture
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));

    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x563412));
    EXPECT_EQ(d.Field(w["编辑框3"]), T("#123456"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0xFFFFFF));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#FFFFFF"));
    ASSERT_TRUE(d.Type(w["编辑框3"], "0"));
    EXPECT_EQ(w["颜色选择器1"].Color(), 0x563412u);
}

// From the gallery button to the clipboard: slide 1 from the image library (served here, so
// the probe measures it), link 1 from the collector's pick file, then "生成并复制".
TEST_F(FourCardTest, ARoundFromTheGallery) {
    test::LoopbackServer server;
    server.Reply("/picked.png", 200, *ui::FindResource("pictures/notice_background.png"), "image/png");
    ASSERT_TRUE(server.Start());
    const std::string picture = server.Url("/picked.png");
    const std::string link = "https://item.example.com/7";
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=713|333|" + picture + "|海报\r\n"));

    ASSERT_EQ(gallery::FindButton(182)->target, "FourCardCarouselPro");
    ui::WindowRef w = gallery::OpenTool(182);
    ASSERT_EQ(w.id(), "FourCardCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮7"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(ItemPickFile(), "宝贝\r\n" + link + "\r\nhttps://img.example.com/i.jpg\r\n1\r\n9.9\r\n3"));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("350"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("167"));
    FourCardCode expected = FourCardCode::Defaults();
    expected.slides[0] = picture;
    expected.links[0] = link;
    EXPECT_EQ(Generate(w).ToUtf8(), expected.Build());
    EXPECT_EQ(test::PeriodsOf(w, FourCardTimers()), std::vector<int>(13, 0));
    Settle();
}

}  // namespace
}  // namespace vornel::cardtest
