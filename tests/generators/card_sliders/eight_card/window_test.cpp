// The two windows: their forms, the 32 pick pairs on the virtual clock, the item record, the
// saved record, loading and clearing with the size probes, the gestures and colour pickers,
// and a round from the gallery button to the clipboard.
#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "eight_card_test_support.h"
#include "support/loopback_server.h"

namespace vornel::cardtest {
namespace {

const char* const kWindows[] = {"EightCardCarouselPro", "EightCardCarouselBasic"};

TEST_F(EightCardTest, BothWindowsOpenWithTheFormsValues) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = d.Load(id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T("【Vornel】八图卡盘轮播"));
        EXPECT_EQ(w.Self().Width(), 915);
        EXPECT_EQ(w.Self().Height(), 500);
        EXPECT_EQ(w["选择夹1"].Height(), std::string(id) == "EightCardCarouselPro" ? 520 : 608);
        const char* const sizes[] = {"228", "421", "164", "240"};
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(d.Field(w[Box(n)]), T(sizes[n - 1]));
            EXPECT_FALSE(w[Box(n)].Get("Enabled").AsBool());
        }
        EXPECT_EQ(d.Field(w["编辑框5"]), T("#000000"));
        EXPECT_EQ(d.Field(w["编辑框6"]), T("#ffffff"));
        EXPECT_EQ(d.Field(w["编辑框7"]), T("#ececec"));
        EXPECT_EQ(w["颜色选择器1"].Color(), 0u);
        EXPECT_EQ(w["颜色选择器2"].Color(), 0xFFFFFFu);
        EXPECT_EQ(w["颜色选择器3"].Color(), 0xECECECu);
        const EightCardCode defaults = EightCardCode::Defaults();
        for (int k = 1; k <= 8; ++k) {
            const EightCard& c = defaults.cards[k - 1];
            const std::string texts[] = {c.large, c.small, c.hidden, c.link, c.title, c.price};
            for (int role = 0; role < 6; ++role) EXPECT_EQ(d.Field(w[Box(6 * k + 2 + role)]), T(texts[role])) << k;
        }
        EXPECT_EQ(w["组合框1"].CurrentItem(), 0);
        EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
        EXPECT_EQ(w["组合框3"].CurrentItem(), 3);
        EXPECT_EQ(test::PeriodsOf(w, EightCardTimers()), std::vector<int>(33, 0));
        EXPECT_EQ(d.Field(w["编辑框99"]), EightCardTemplate(std::string(id) == "EightCardCarouselPro" ? StoreEdition::Pro
                                                                                                       : StoreEdition::Basic));
        d.Close(w);
    }
}

// Every pick button and its first tick, in both windows: only its own timer runs.
TEST_F(EightCardTest, EachPickRunsOnlyItsOwnTimer) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = d.Load(id);
        ASSERT_TRUE(d.Click(w["按钮6"]));  // a settings load waiting: every pick stops it
        for (int k = 1; k <= 8; ++k) {
            for (int role = 0; role < 4; ++role) {
                const std::string button = "按钮" + std::to_string(4 * k + 3 + role);
                const std::string timer = "时钟" + std::to_string(4 * k - 3 + role);
                SCOPED_TRACE(button);
                const bool item = role == 3;
                ASSERT_TRUE(d.Click(w[button]));
                EXPECT_FALSE(FileExists(item ? ItemPickFile() : ImagePickFile()));
                EXPECT_EQ(test::PeriodsOf(w, EightCardTimers()), test::OnlyRunningOf(EightCardTimers(), timer, 300));
                const std::string value = "https://x.example.com/" + std::to_string(k) + "/" + std::to_string(role);
                ASSERT_TRUE(Write(item ? ItemPickFile() : ImagePickFile(),
                                  item ? "t" + value + "\r\n" + value + "\r\np\r\n1\r\n9.9\r\n3" : value));
                d.Advance(300);
                EXPECT_EQ(test::PeriodsOf(w, EightCardTimers()), test::OnlyRunningOf(EightCardTimers(), timer, 1000));
                if (item) {
                    EXPECT_EQ(d.Field(w[Box(6 * k + 5)]), T(value));
                    EXPECT_EQ(d.Field(w[Box(6 * k + 6)]), T("t" + value));
                    EXPECT_EQ(d.Field(w[Box(6 * k + 7)]), T("9.9"));
                } else {
                    EXPECT_EQ(d.Field(w[Box(6 * k + 2 + role)]), T(value));
                }
            }
        }
        Settle();
        d.Close(w);
    }
}

TEST_F(EightCardTest, ItemPickTakesTitleLinkAndPriceOfSixPieceRecords) {
    ui::WindowRef w = d.Load("EightCardCarouselBasic");
    ASSERT_TRUE(d.Click(w["按钮18"]));  // card 3, "时钟12"
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框888"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框24"]), T("Vornel"));
    struct Row {
        const char* record;
        const char* count;
        const char* title;
        const char* link;
        const char* price;
    };
    const Row rows[] = {
        {"宝贝甲\r\nhttps://a.example.com/\r\nhttps://img.example.com/a.jpg\r\n11\r\n19.9\r\n7", "6", "宝贝甲",
         "https://a.example.com/", "19.9"},
        {"宝贝乙\r\nhttps://b.example.com/\r\np\r\n12\r\n29\r\n", "5", "宝贝甲", "https://a.example.com/", "19.9"},
        {"宝贝丙\r\nhttps://c.example.com/\r\np\r\n13\r\n\r\n8", "6", "宝贝丙", "https://c.example.com/", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        ASSERT_TRUE(Write(ItemPickFile(), r.record));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框999"]), T(r.record));
        EXPECT_EQ(d.Field(w["编辑框888"]), T(r.count));
        EXPECT_EQ(d.Field(w["编辑框24"]), T(r.title));
        EXPECT_EQ(d.Field(w["编辑框23"]), T(r.link));
        EXPECT_EQ(d.Field(w["编辑框25"]), T(r.price));
    }
    // The card's pictures are not taken from the record.
    EXPECT_EQ(d.Field(w["编辑框20"]), EightCardLargeFieldSamples()[2]);
    // A double-click on the title empties it alone and stops the card's item timer.
    ASSERT_TRUE(d.DoubleClick(w["编辑框24"]));
    EXPECT_EQ(d.Field(w["编辑框24"]), Text());
    EXPECT_EQ(d.Field(w["编辑框25"]), Text());
    EXPECT_EQ(d.Field(w["编辑框23"]), T("https://c.example.com/"));
    EXPECT_EQ(w["时钟12"].Period(), 0);
}

TEST_F(EightCardTest, SaveWrites55KeysNamedByTheirBoxes) {
    At(DateTime{2024, 3, 5, 14, 7, 9});
    ui::WindowRef w = d.Load("EightCardCarouselPro");
    for (int n = 5; n <= 55; ++n) w[Box(n)].SetText(T("http://127.0.0.1:9/" + std::to_string(n)));
    Settle();
    std::string expected = "[软件数据]\r\n";
    for (int n = 1; n <= 55; ++n) expected += std::to_string(n) + "=" + d.Field(w[Box(n)]).ToUtf8() + "\r\n";
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(d.Field(w[Box(n)]), T("0")) << n;  // both probes measured nothing
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(Text(d.ReadFile(SavedFile("专业八图卡盘轮播数据2024年3月5日14时7分9秒.ini"))).ToUtf8(), expected);
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    ASSERT_TRUE(d.Click(d.Load("EightCardCarouselBasic")["按钮5"]));
    EXPECT_TRUE(FileExists(SavedFile("基础八图卡盘轮播数据2024年3月5日14时7分9秒.ini")));
}

TEST_F(EightCardTest, LoadFillsThe55FieldsFromA71PieceRecord) {
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = d.Load(id);
        const bool pro = std::string(id) == "EightCardCarouselPro";
        ASSERT_TRUE(d.Click(w["按钮8"]));
        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_EQ(test::PeriodsOf(w, EightCardTimers()), test::OnlyRunningOf(EightCardTimers(), "时钟33", 300));
        for (int pieces : {72, 71}) {
            std::string cache;
            for (int k = 1; k <= pieces; ++k)
                cache += (k == 8 || k == 9 ? "http://127.0.0.1:9/" + std::to_string(k) : "v" + std::to_string(k)) + "\r\n";
            ASSERT_TRUE(Write(SettingsCacheFile(), cache));
            d.Advance(pieces == 72 ? 300 : 1000);
            EXPECT_FALSE(FileExists(SettingsCacheFile()));
            EXPECT_EQ(d.Field(w["编辑框55"]), pieces == 71 ? T("v55") : T("88"));
        }
        Settle();
        // The probes replace the sizes they serve: the basic window measures only the small picture.
        EXPECT_EQ(d.Field(w["编辑框1"]), pro ? T("0") : T("v1"));
        EXPECT_EQ(d.Field(w["编辑框2"]), pro ? T("0") : T("v2"));
        EXPECT_EQ(d.Field(w["编辑框3"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框4"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框5"]), T("v5"));
        d.Close(w);
    }
}

TEST_F(EightCardTest, ClearEmptiesEveryFieldAndTheProbesWriteTheirZeros) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = d.Load(id);
        const bool pro = std::string(id) == "EightCardCarouselPro";
        ASSERT_TRUE(Write(ImagePickFile(), "https://x.example.com/p.jpg"));
        ASSERT_TRUE(d.Click(w["按钮38"]));
        ASSERT_TRUE(d.Choose(w["组合框3"], 5));
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(test::PeriodsOf(w, EightCardTimers()), std::vector<int>(33, 0));
        EXPECT_EQ(FileExists(ImagePickFile()), !pro);
        Settle();
        for (int n = 1; n <= 55; ++n) {
            const bool measured = n == 3 || n == 4 || (pro && n <= 2);
            EXPECT_EQ(d.Field(w[Box(n)]), measured ? T("0") : Text()) << n;
        }
        EXPECT_EQ(w["组合框3"].CurrentItem(), 5);
        EXPECT_EQ(w["颜色选择器3"].Color(), 0xECECECu);
        d.Close(w);
    }
}

TEST_F(EightCardTest, GesturesAndColourPickers) {
    ui::WindowRef w = d.Load("EightCardCarouselPro");
    for (int n = 5; n <= 55; ++n) {
        const ui::ControlRef f = w[Box(n)];
        f.SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(f, 65, 1));
        EXPECT_EQ(f.SelectionLength(), static_cast<int>(d.Field(f).length())) << n;
        f.SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(f, 65, 5));  // Ctrl+Alt+A
        EXPECT_EQ(f.SelectionLength(), 0) << n;
    }
    EXPECT_FALSE(d.PressKey(w["编辑框3"], 65, 1));  // disabled
    // Each field's double-click stops its own pick timer: a picture's, or its card's item timer.
    for (int n = 8; n <= 55; ++n) {
        const int k = (n - 2) / 6, role = (n - 2) % 6;
        const std::string button = "按钮" + std::to_string(4 * k + 3 + std::min(role, 3));
        const std::string timer = "时钟" + std::to_string(4 * k - 3 + std::min(role, 3));
        ASSERT_TRUE(d.Click(w[button]));
        ASSERT_TRUE(d.DoubleClick(w[Box(n)]));
        EXPECT_EQ(d.Field(w[Box(n)]), Text()) << n;
        EXPECT_EQ(w[timer].Period(), 0) << n;
    }
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ASSERT_TRUE(d.DoubleClick(w["编辑框6"]));
    EXPECT_EQ(d.Field(w["编辑框6"]), Text());
    EXPECT_EQ(w["时钟33"].Period(), 300);
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0xFFFFFF));
    EXPECT_EQ(d.Field(w["编辑框6"]), T("#FFFFFF"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x563412));
    EXPECT_EQ(d.Field(w["编辑框5"]), T("#123456"));
    ASSERT_TRUE(d.PickColor(w["颜色选择器3"], 0x0000FF));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("#FF0000"));
    Settle();
}

// The basic window measures the small picture of card 1 and not its large one.
TEST_F(EightCardTest, ProbesOfCardOne) {
    test::LoopbackServer server;
    server.Reply("/small.bmp", 200, test::BmpHeader(164, 240), "image/bmp");
    server.Reply("/large.bmp", 200, test::BmpHeader(288, 421), "image/bmp");
    ASSERT_TRUE(server.Start());
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = d.Load(id);
        const bool pro = std::string(id) == "EightCardCarouselPro";
        w["编辑框8"].SetText(T(server.Url("/large.bmp")));
        w["编辑框9"].SetText(T(server.Url("/small.bmp")));
        w["编辑框10"].SetText(T(server.Url("/large.bmp")));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), pro ? T("288") : T("228"));  // the basic window keeps its form value
        EXPECT_EQ(d.Field(w["编辑框2"]), T("421"));
        EXPECT_EQ(d.Field(w["编辑框3"]), T("164"));
        EXPECT_EQ(d.Field(w["编辑框4"]), T("240"));
        d.Close(w);
    }
}

// From the gallery button to the clipboard: a small picture from the image library and card
// 4's item from the collector's pick file, then "生成并复制".
TEST_F(EightCardTest, ARoundFromTheGallery) {
    const std::string picture = "https://img.example.com/picked-small.jpg";
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=164|240|" + picture + "|小图\r\n"));
    ASSERT_EQ(gallery::FindButton(206)->target, "EightCardCarouselBasic");
    ui::WindowRef w = gallery::OpenTool(206);
    ASSERT_EQ(w.id(), "EightCardCarouselBasic");
    ASSERT_TRUE(d.Click(w["按钮20"]));  // card 4's small picture
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    ASSERT_TRUE(d.Click(w["按钮22"]));  // card 4's item
    ASSERT_TRUE(Write(ItemPickFile(), "连衣裙\r\nhttps://item.example.com/4\r\nhttps://img.example.com/i.jpg\r\n4\r\n128\r\n9"));
    d.Advance(300);
    EightCardCode expected = EightCardCode::Defaults();
    expected.basic = true;
    expected.cards[3].small = picture;
    expected.cards[3].title = "连衣裙";
    expected.cards[3].link = "https://item.example.com/4";
    expected.cards[3].price = "128";
    EXPECT_EQ(Generate(w).ToUtf8(), expected.Build());
    EXPECT_EQ(test::PeriodsOf(w, EightCardTimers()), std::vector<int>(33, 0));
    Settle();
}

}  // namespace
}  // namespace vornel::cardtest
