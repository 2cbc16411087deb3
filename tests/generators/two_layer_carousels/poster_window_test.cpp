// The poster carousel's three windows: opening and the first background's probe, the slide
// rows shown by the count, Generate leaving the polls running, Save and Load, Clear, the
// picks on the virtual clock, the gestures and colours, and one round from the gallery.
#include <algorithm>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "two_layer_test_support.h"

namespace vornel::twolayertest {
namespace {


std::vector<PickRow> Picks() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int k = 1; k <= 6; ++k)
            for (int j = 0; j < 3; ++j) {
                n.push_back(N("按钮", 6 + 3 * k + j));
                n.push_back(N("时钟", 3 * k + 1 + j));
                n.push_back(N("编辑框", 6 + 3 * k + j));
            }
        return n;
    }();
    std::vector<PickRow> rows = {{"按钮4", "时钟2", "编辑框5", false}, {"按钮8", "时钟3", "编辑框6", false}};
    for (std::size_t i = 0; i < names.size(); i += 3)
        rows.push_back({names[i].c_str(), names[i + 1].c_str(), names[i + 2].c_str(), (i / 3) % 3 == 2});
    return rows;
}

// The controls of slide row k: three labels, three fields, three buttons.
std::vector<std::string> Row(int k) {
    std::vector<std::string> row;
    for (int j = 0; j < 3; ++j) row.push_back(N("透明标签", 15 + 3 * k + j));
    for (int j = 0; j < 3; ++j) row.push_back(N("编辑框", 6 + 3 * k + j));
    for (int j = 0; j < 3; ++j) row.push_back(N("按钮", 6 + 3 * k + j));
    return row;
}

class PosterWindowTest : public TwoLayerWindowTest {
protected:
    PosterWindowTest() : TwoLayerWindowTest(PosterTimers(), {1920, 695}, {1900, 700}) {}
};

TEST_F(PosterWindowTest, OpeningProbesTheFirstBackgroundAndGeneratesFromTheForm) {
    SetTwoLayerOpeningPicturesForTests(T(server.Url("/second.bmp")));
    for (const TwoLayerWindowInfo& info : TwoLayerPosterWindows()) {
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        ExpectOpened(w, PosterForm(), "【Vornel】两层全屏海报轮播", "编辑框9");
        for (int k = 1; k <= 6; ++k)
            for (const std::string& c : Row(k)) EXPECT_TRUE(w[c].Visible()) << c;
        w["编辑框1"].SetText(T("1920"));
        w["编辑框2"].SetText(T("695"));
        ASSERT_TRUE(d.Click(w["按钮1"]));
        const Text code = d.Clipboard();
        if (info.edition == StoreEdition::Pro) {
            EXPECT_EQ(code.ToUtf8(), ReplaceText(Golden("poster_pro_6_default.html"), T(PosterBack(1)),
                                                 T(server.Url("/second.bmp"))).ToUtf8());
        }
        EXPECT_EQ(Count(code, T(server.Url("/second.bmp"))), 1);
        EXPECT_EQ(ui::FindWindow(Edition(info.edition).holder)["编辑框1"].Text(), code);
        d.Close(w);
        Settle();
    }
    SetTwoLayerOpeningPicturesForTests(std::nullopt);
    EXPECT_EQ(CreatedWriteText(TwoLayerPosterProfile(TwoLayerPosterWindows()[0])->createdWrites.at(0)), T(PosterBack(1)));
}

TEST_F(PosterWindowTest, TheCountShowsTheRowsAndChoosesTheTemplate) {
    ui::WindowRef w = Open("TwoLayerPosterCarouselTmall");
    w["编辑框21"].SetText(T("https://img.example.com/five.jpg"));
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // "3张"
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : Row(k)) EXPECT_EQ(w[c].Visible(), k <= 3) << c;
    EXPECT_EQ(d.Field(w["编辑框21"]), T("https://img.example.com/five.jpg"));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Count(d.Clipboard(), "1708055841"), 6);
    EXPECT_EQ(Count(d.Clipboard(), "five"), 0);
    EXPECT_EQ(Count(d.Clipboard(), "width:990px"), 1);
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));  // "6张"
    for (int k = 1; k <= 6; ++k)
        for (const std::string& c : Row(k)) EXPECT_TRUE(w[c].Visible()) << c;
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Count(d.Clipboard(), "https://img.example.com/five.jpg"), 1);
}

TEST_F(PosterWindowTest, GenerateLeavesARunningPickAndLoadGoingOn) {
    ui::WindowRef w = Open("TwoLayerPosterCarouselPro");
    ASSERT_TRUE(d.Click(w["按钮12"]));  // background 2
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/early.jpg"));
    d.Advance(300);
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Count(d.Clipboard(), "https://img.example.com/early.jpg"), 1);
    EXPECT_EQ(Periods(w), OnlyRunning("时钟7", 1000));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/later.jpg"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框12"]), T("https://img.example.com/later.jpg"));
    EXPECT_EQ(Count(d.Clipboard(), "later"), 0);

    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟22", 300));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟22", 300));
    // A pick stops the load.
    ASSERT_TRUE(d.Click(w["按钮26"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟21", 300));
}

TEST_F(PosterWindowTest, SaveWritesTwentyFourKeysAndLoadFillsThemByPosition) {
    SetClockForTests([] { return DateTime{2024, 6, 1, 9, 30, 5}; });
    std::vector<std::string> saved = {"编辑框1", "编辑框2"};
    for (int n = 5; n <= 26; ++n) saved.push_back(N("编辑框", n));
    EXPECT_EQ(TwoLayerPosterProfile(TwoLayerPosterWindows()[2])->modes.at(0).saveFields, saved);
    const char* const words[] = {"专业", "天猫", "基础"};
    for (std::size_t e = 0; e < 3; ++e) {
        const TwoLayerWindowInfo& info = TwoLayerPosterWindows()[e];
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        ASSERT_TRUE(d.Choose(w["组合框5"], 0));  // "2张": every row is saved all the same
        for (std::size_t i = 0; i < saved.size(); ++i) w[saved[i]].SetText(T("值" + std::to_string(i + 1)));
        ASSERT_TRUE(d.Click(w["按钮5"]));
        std::string ini = "[软件数据]\r\n";
        for (int i = 1; i <= 24; ++i) ini += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
        EXPECT_EQ(d.ReadFile(SettingsFolder() + T(std::string("\\") + words[e] + "两层全屏海报轮播软件数据2024年6月1日9时30分5秒.ini")),
                  T(ini).bytes());

        ASSERT_TRUE(d.Click(w["按钮6"]));
        std::string cache;
        for (int i = 1; i <= 71; ++i) cache += "别家" + std::to_string(i) + "\r\n";
        ASSERT_TRUE(Write(SettingsCacheFile(), cache));
        d.Advance(300);
        Settle();
        for (std::size_t i = 2; i < saved.size(); ++i) EXPECT_EQ(d.Field(w[saved[i]]), T("别家" + std::to_string(i + 1))) << saved[i];
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));  // the probe of the loaded first background
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_EQ(Periods(w), OnlyRunning("时钟22", 1000));
        EXPECT_EQ(w["组合框5"].CurrentItem(), 0);
        d.Close(w);
        Settle();
    }
}

TEST_F(PosterWindowTest, ClearEmptiesTheFieldsAndDeletesThePictureFile) {
    ui::WindowRef w = Open("TwoLayerPosterCarouselBasic");
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    w["编辑框3"].SetText(T("15"));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/a.jpg"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    Settle();
    for (int n : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
        EXPECT_EQ(d.Field(w[N("编辑框", n)]), Text()) << n;
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
    EXPECT_EQ(w["组合框2"].CurrentItem(), 3);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(Periods(w), Stopped());
    EXPECT_EQ(w["时钟1"].Period(), 1);
}

TEST_F(PosterWindowTest, EachPickRunsItsOwnTimerAndFillsItsField) {
    const std::vector<PickRow> picks = Picks();
    ASSERT_EQ(picks.size(), 20u);
    for (const TwoLayerWindowInfo& info : TwoLayerPosterWindows()) {
        ui::WindowRef w = Open(info.id);
        CheckPicks(d, w, info.edition, picks, 21);
        EXPECT_EQ(Periods(w), Stopped());
        d.Close(w);
        Settle();
    }
}

TEST_F(PosterWindowTest, GesturesColoursGapFieldAndTutorial) {
    ui::WindowRef w = Open("TwoLayerPosterCarouselTmall");
    ASSERT_TRUE(d.Click(w["按钮14"]));  // link 2's pick runs
    std::vector<int> fields = {1, 2, 3};
    for (int n = 5; n <= 26; ++n) fields.push_back(n);
    ExpectGestures(w, fields, [](int) { return false; }, "时钟9", 14);
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x000000FF));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("#FF0000"));
    EXPECT_EQ(d.Field(w["编辑框8"]), Text());
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0x000A0B0C));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("#0C0B0A"));
    ExpectGapFieldAndTutorial(w, "/thread-49-1-1.html");
}

TEST_F(PosterWindowTest, FromTheGalleryButtonToTheClipboard) {
    SetTwoLayerOpeningPicturesForTests(T(server.Url("/first.bmp")));
    const gallery::CatalogueButton* b = gallery::FindButton(119);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "TwoLayerPosterCarouselBasic");
    ui::WindowRef w = gallery::OpenTool(119);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "TwoLayerPosterCarouselBasic");
    Settle();
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 695));

    // Four slides with every option changed, as a user sets them; slide 1's background
    // comes from the image library, link 4 from the collector.
    ASSERT_TRUE(d.Choose(w["组合框5"], 2));
    const std::pair<const char*, int> combos[] = {{"组合框1", 1}, {"组合框2", 1}, {"组合框3", 1}, {"组合框4", 8},
                                                   {"组合框6", 2}, {"组合框7", 2}, {"组合框8", 2}, {"组合框9", 1},
                                                   {"组合框10", 0}, {"组合框11", 1}};
    for (const auto& [combo, item] : combos) ASSERT_TRUE(d.Choose(w[combo], item)) << combo;
    std::vector<std::pair<std::string, std::string>> typed = {
        {"编辑框5", "https://img.example.com/l.png"}, {"编辑框6", "https://img.example.com/r.png"},
        {"编辑框7", "#000000"}, {"编辑框8", "#ABCDEF"}};
    for (int k = 1; k <= 4; ++k) {
        if (k > 1) typed.push_back({N("编辑框", 6 + 3 * k), N("https://img.example.com/b", k) + ".jpg"});
        typed.push_back({N("编辑框", 7 + 3 * k), N("https://img.example.com/t", k) + ".png"});
        if (k < 4) typed.push_back({N("编辑框", 8 + 3 * k), N("https://item.example.com/", k)});
    }
    for (const auto& [field, text] : typed) {
        ASSERT_TRUE(d.DoubleClick(w[field]));
        ASSERT_TRUE(d.Type(w[field], text));
    }
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=1920|695|https://img.example.com/b1.jpg|一\r\n"));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框9"]), T("https://img.example.com/b1.jpg"));
    ASSERT_TRUE(d.Click(w["按钮20"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record("https://item.example.com/4")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框20"]), T("https://item.example.com/4"));
    Settle();  // the probe of the picked background
    ASSERT_TRUE(d.DoubleClick(w["编辑框1"]));
    ASSERT_TRUE(d.Type(w["编辑框1"], "1900"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框2"]));
    ASSERT_TRUE(d.Type(w["编辑框2"], "700"));

    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(d.Clipboard().ToUtf8(), Golden("poster_basic_4_changed.html").ToUtf8());
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    // The link pick goes on after Generate.
    EXPECT_EQ(Periods(w), OnlyRunning("时钟15", 1000));
}

}  // namespace
}  // namespace vornel::twolayertest
