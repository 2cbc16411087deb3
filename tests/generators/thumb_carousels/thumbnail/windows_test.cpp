// The three windows: their forms and registration, the slide count's rows, the polling
// timers on the virtual clock, the picks, the field gestures, the colour picker, the gap
// timer with its hint, the probe of picture 1, tutorial and preview.
#include <algorithm>

#include "platform/ui/problems.h"
#include "support/loopback_server.h"
#include "thumb_test_support.h"

namespace vornel::thumbtest {
namespace {

using ThumbWindowsTest = ThumbWindowTest;

// The six controls of row k.
std::vector<std::string> Row(int k) {
    return {ThumbPictureLabel(k), ThumbLinkLabel(k), ThumbPictureField(k),
            ThumbLinkField(k),    ThumbPictureButton(k), ThumbLinkButton(k)};
}

TEST_F(ThumbWindowsTest, TheFamilyIsCleanAndEachWindowIsItsEditionsCopyOfTheForm) {
    EXPECT_TRUE(CheckFamily(ThumbnailCarouselFamily()).empty());
    const ThumbnailFormSamples& samples = ThumbnailSamples();
    for (const ThumbnailWindowInfo& info : ThumbnailCarouselWindows()) {
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】缩略图轮播代码生成"));
        const bool tmall = info.edition == StoreEdition::Tmall;
        // On the page, below the tab's 22-px header: (8, 26) and (0, 34) of the tab.
        EXPECT_EQ(w["图片框1"].Left(), tmall ? 0 : 8);
        EXPECT_EQ(w["图片框1"].Top(), tmall ? 12 : 4);
        for (int k = 2; k <= 6; ++k) EXPECT_EQ(d.Field(w[ThumbPictureField(k)]), samples.pictures[k - 1]) << k;
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Field(w[ThumbLinkField(k)]), samples.shopAddress) << k;
        EXPECT_EQ(d.Field(w["编辑框6"]), samples.arrows[0]);
        EXPECT_EQ(d.Field(w["编辑框7"]), samples.arrows[1]);
        EXPECT_EQ(d.Field(w["编辑框4"]), T("1000"));
        EXPECT_EQ(d.Field(w["编辑框5"]), T("60"));
        EXPECT_EQ(d.Field(w["编辑框25"]), T("#ffffff"));
        for (int n = 2; n <= 6; ++n)
            EXPECT_EQ(d.Field(w[ThumbTemplateBox(n)]), ThumbnailTemplate(info.edition, n)) << n;
        // Combos at their initial items.
        const std::pair<const char*, int> combos[] = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0},
                                                      {"组合框4", 3}, {"组合框5", 0}, {"组合框6", 9},
                                                      {"组合框7", 4}, {"组合框9", 0}, {"组合框10", 0}};
        for (const auto& [combo, item] : combos) EXPECT_EQ(w[combo].CurrentItem(), item) << combo;
        EXPECT_EQ(w["组合框6"].ItemText(5), T("先快后面-"));
        EXPECT_EQ(w["组合框6"].ItemText(7), T("先切换在抖动+"));
        // Only the gap timer runs.
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, OpeningWritesTheSixthSampleIntoPictureOneAndItsProbeMeasuresIt) {
    // The profile's own address: a sixth one, apart from the five of rows 2..6.
    SetThumbnailOpeningPictureForTests(std::nullopt);
    const std::vector<Text>& pictures = ThumbnailSamples().pictures;
    EXPECT_EQ(ThumbnailOpeningPicture(), pictures[0]);
    EXPECT_EQ(std::count(pictures.begin() + 1, pictures.end(), pictures[0]), 0);

    test::LoopbackServer server;
    server.Reply("/opening.bmp", 200, BmpHeader(1920, 500), "image/bmp");
    ASSERT_TRUE(server.Start());
    SetThumbnailOpeningPictureForTests(T(server.Url("/opening.bmp")));
    for (const char* id : kWindowIds) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/opening.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 500));
        // An address that cannot be fetched: "0", "0" and an empty picture.
        ASSERT_TRUE(d.Type(w["编辑框8"], "x"));
        Settle();
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, TheSlideCountShowsRowsOneToNAndKeepsTheHiddenTexts) {
    for (const char* id : kWindowIds) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        w["编辑框19"].SetText(T("https://item.example.com/6"));
        ASSERT_TRUE(d.Choose(w["组合框7"], 0));  // "2张"
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : Row(k)) EXPECT_EQ(w[c].Visible(), k <= 2) << c;
        ASSERT_TRUE(d.Choose(w["组合框7"], 2));  // "4张"
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : Row(k)) EXPECT_EQ(w[c].Visible(), k <= 4) << c;
        ASSERT_TRUE(d.Choose(w["组合框7"], 4));  // "6张"
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : Row(k)) EXPECT_TRUE(w[c].Visible()) << c;
        EXPECT_EQ(d.Field(w["编辑框19"]), T("https://item.example.com/6"));
        EXPECT_EQ(d.Field(w["编辑框18"]), ThumbnailSamples().pictures[5]);
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, AHiddenRowsPickGoesOnFillingItsField) {
    ui::WindowRef w = Open("ThumbnailCarouselBasic");
    ASSERT_TRUE(d.Click(w[ThumbPictureButton(6)]));
    ASSERT_TRUE(d.Choose(w["组合框7"], 0));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/late.jpg"));
    d.Advance(300);
    EXPECT_FALSE(w["编辑框18"].Visible());
    EXPECT_EQ(d.Field(w["编辑框18"]), T("https://img.example.com/late.jpg"));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟14", 1000));
}

// The virtual-clock table of the settings load timer "时钟16".
TEST_F(ThumbWindowsTest, OnlyTheProfessionalWindowKeepsItsLoadTimerThroughClearAndGenerate) {
    struct Row {
        const char* id;
        int afterClearOrGenerate;
    };
    const Row rows[] = {{"ThumbnailCarouselPro", 1000}, {"ThumbnailCarouselTmall", 0}, {"ThumbnailCarouselBasic", 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = Open(r.id);
        for (const char* button : {"按钮7", "按钮1"}) {  // Clear, Generate
            SCOPED_TRACE(button);
            ASSERT_TRUE(d.Click(w["按钮6"]));  // "读取数据"
            EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
            d.Advance(300);
            EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
            ASSERT_TRUE(d.Click(w[button]));
            EXPECT_EQ(Periods(w), OnlyRunning("时钟16", r.afterClearOrGenerate));
            EXPECT_EQ(w["时钟1"].Period(), 1);
        }
        // A pick start stops the load in all three; so do Generate and Clear for a pick.
        ASSERT_TRUE(d.Click(w["按钮6"]));
        d.Advance(300);
        ASSERT_TRUE(d.Click(w[ThumbPictureButton(1)]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟4", 300));
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        ASSERT_TRUE(d.Click(w[ThumbLinkButton(3)]));
        d.Advance(300);
        EXPECT_EQ(Periods(w), OnlyRunning("时钟9", 1000));
        ASSERT_TRUE(d.Click(w["按钮7"]));
        EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
        // A load stops a running pick.
        ASSERT_TRUE(d.Click(w["按钮4"]));
        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, TheFourteenPicksUseTheirButtonsTimersAndTheEditionsItemFile) {
    struct Pick {
        std::string button, timer, field;
        bool item;
    };
    std::vector<Pick> picks = {{"按钮4", "时钟2", "编辑框6", false}, {"按钮8", "时钟3", "编辑框7", false}};
    for (int k = 1; k <= 6; ++k) {
        picks.push_back({ThumbPictureButton(k), ThumbPictureTimer(k), ThumbPictureField(k), false});
        picks.push_back({ThumbLinkButton(k), ThumbLinkTimer(k), ThumbLinkField(k), true});
    }
    const std::pair<const char*, Text> windows[] = {{"ThumbnailCarouselPro", ItemPickFile()},
                                                    {"ThumbnailCarouselTmall", TmallItemPickFile()},
                                                    {"ThumbnailCarouselBasic", ItemPickFile()}};
    for (const auto& [id, itemFile] : windows) {
        ui::WindowRef w = Open(id);
        int n = 0;
        for (const Pick& p : picks) {
            SCOPED_TRACE(std::string(id) + " " + p.button);
            const std::string value = "https://example.com/v" + std::to_string(++n);
            ASSERT_TRUE(Write(p.item ? itemFile : ImagePickFile(), "stale"));
            ASSERT_TRUE(d.Click(w[p.button]));
            EXPECT_FALSE(FileExists(p.item ? itemFile : ImagePickFile()));  // deleted before the pick
            EXPECT_EQ(Periods(w), OnlyRunning(p.timer, 300));
            ASSERT_TRUE(Write(p.item ? itemFile : ImagePickFile(),
                              p.item ? "标题\r\n" + value + "\r\npic\r\n1\r\n9.9\r\n3" : value));
            d.Advance(300);
            EXPECT_EQ(d.Field(w[p.field]), T(value));
            EXPECT_EQ(Periods(w), OnlyRunning(p.timer, 1000));
        }
        EXPECT_TRUE(ui::IsCreated("ImagePicker"));
        // A link record of five pieces is ignored; the count box says so.
        ASSERT_TRUE(Write(itemFile, "标题\r\nhttps://item.example.com/x\r\npic\r\n1\r\n9.9"));
        d.Advance(1000);
        EXPECT_EQ(d.Field(w["编辑框888"]), T("5"));
        EXPECT_NE(d.Field(w["编辑框19"]), T("https://item.example.com/x"));
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, DoubleClickAndCtrlAActOnSeventeenFieldsOnly) {
    ui::WindowRef w = Open("ThumbnailCarouselTmall");
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    std::vector<std::string> fields = {"编辑框1", "编辑框2", "编辑框3"};
    for (int n = 6; n <= 19; ++n) fields.push_back("编辑框" + std::to_string(n));
    for (const std::string& f : fields) {
        SCOPED_TRACE(f);
        w[f].SetText(T("文字abc"));
        w[f].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w[f], 65, 3));  // Ctrl+Shift+A
        EXPECT_EQ(w[f].SelectionLength(), 0);
        EXPECT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_NE(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), Text());
    }
    for (const char* f : {"编辑框4", "编辑框5", "编辑框25"}) {
        SCOPED_TRACE(f);
        const Text before = d.Field(w[f]);
        w[f].SetSelectionLength(0);
        EXPECT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_EQ(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), before);
    }
}

TEST_F(ThumbWindowsTest, ADoubleClickStopsOnlyItsOwnFieldsPick) {
    ui::WindowRef w = Open("ThumbnailCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮10"]));  // link 1
    d.Advance(300);
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟5", 1000));
    ASSERT_TRUE(d.DoubleClick(w["编辑框9"]));
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
    ASSERT_TRUE(d.Click(w["按钮8"]));  // right arrow
    ASSERT_TRUE(d.DoubleClick(w["编辑框7"]));
    EXPECT_EQ(Periods(w), std::vector<int>(15, 0));
}

TEST_F(ThumbWindowsTest, TheColourPickerWritesSevenUpperCaseCharacters) {
    const std::pair<std::uint32_t, const char*> colours[] = {
        {0x00FFFFFF, "#FFFFFF"}, {0x000000FF, "#FF0000"}, {0x0000FF00, "#00FF00"}, {0x00FF0000, "#0000FF"},
        {0x000A0B0C, "#0C0B0A"}, {0x00000000, "#000000"}, {0xFF000000, "#000000"},
    };
    for (const char* id : kWindowIds) {
        ui::WindowRef w = Open(id);
        for (const auto& [colour, text] : colours) {
            ASSERT_TRUE(d.PickColor(w["颜色选择器1"], colour));
            EXPECT_EQ(d.Field(w["编辑框25"]), T(text)) << id << " " << colour;
        }
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, TheGapTimerShowsTheCustomValueOnlyForCustomAndItsPressPopsTheHint) {
    ui::WindowRef w = Open("ThumbnailCarouselBasic");
    EXPECT_TRUE(w["编辑框3"].Visible());  // as the form has it, until the first tick
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    EXPECT_FALSE(w["编辑框3"].Visible());
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Type(w["编辑框3"], "15"));
    d.backend().SetCursorPos(300, 200);
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    ASSERT_EQ(d.backend().balloons().size(), 1u);
    EXPECT_EQ(d.backend().balloons()[0].control, "气球提示框1");
    EXPECT_EQ(d.backend().balloons()[0].text, T("输入对应数值"));
    EXPECT_EQ(d.backend().balloons()[0].icon, -1);
    EXPECT_EQ(d.backend().balloons()[0].x, 300);
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
}

TEST_F(ThumbWindowsTest, TutorialOpensTheFamilysPageAndPreviewWantsAGenerationFirst) {
    SetSettingForTests("MakerSiteAddress", T("https://maker.example"));
    for (const char* id : kWindowIds) {
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Click(w["按钮3"]));
        EXPECT_EQ(d.OpenedUrls().back(), "https://maker.example/thread-34-1-2.html");
        const int notices = ModalCount(kGenerateFirstNotice);
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(ModalCount(kGenerateFirstNotice), notices + 1) << id;
        d.Close(w);
        Settle();
    }
}

TEST_F(ThumbWindowsTest, GenerateDeliversToTheEditionsHolderAndAPreviewShowsIt) {
    const std::pair<const char*, const char*> windows[] = {{"ThumbnailCarouselPro", "ProPreviewHolder"},
                                                           {"ThumbnailCarouselTmall", "TmallPreviewHolder"},
                                                           {"ThumbnailCarouselBasic", "BasicPreviewHolder"}};
    for (const auto& [id, holder] : windows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Choose(w["组合框7"], 1));
        const int notices = ModalCount(kGeneratedNotice);
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(ModalCount(kGeneratedNotice), notices + 1);
        const Text code = d.Clipboard();
        EXPECT_EQ(Count(code, "<li style=\"width:"), 3);
        EXPECT_EQ(ui::FindWindow(holder)["编辑框1"].Text(), code);
        const int first = ModalCount(kGenerateFirstNotice);
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(ModalCount(kGenerateFirstNotice), first);
        d.ProcessEvents();
        EXPECT_FALSE(ui::IsCreated(holder));
        d.Close(w);
        Settle();
    }
}

}  // namespace
}  // namespace vornel::thumbtest
