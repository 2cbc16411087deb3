// The three windows: opening and the poster probe, the form's fields, Save and Load, Clear,
// the picks on the virtual clock, the gestures, and one round from the gallery button.
#include <algorithm>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "big_thumbnail_test_support.h"
#include "engine/settings_reader.h"
#include "support/loopback_server.h"

namespace vornel::bigthumbtest {
namespace {

using test::LoopbackServer;

// The thirteen saved fields in key order.
const char* const kSaved[] = {"编辑框1", "编辑框2",  "编辑框25", "编辑框4",  "编辑框8",  "编辑框5", "编辑框9",
                              "编辑框10", "编辑框6", "编辑框11", "编辑框12", "编辑框7", "编辑框13"};
// What Clear empties, in order.
const char* const kCleared[] = {"编辑框1", "编辑框2", "编辑框8",  "编辑框10", "编辑框12", "编辑框5",
                                "编辑框6", "编辑框7", "编辑框9", "编辑框11", "编辑框13"};

// Numbered row by row: poster, thumbnail, link.
const PickRow kPicks[] = {
    {"按钮4", "时钟2", "编辑框8", false},   {"按钮8", "时钟3", "编辑框5", false},   {"按钮9", "时钟4", "编辑框9", true},
    {"按钮10", "时钟5", "编辑框10", false}, {"按钮11", "时钟6", "编辑框6", false}, {"按钮12", "时钟7", "编辑框11", true},
    {"按钮13", "时钟8", "编辑框12", false}, {"按钮14", "时钟9", "编辑框7", false}, {"按钮15", "时钟10", "编辑框13", true},
};


class BigThumbnailTest : public BigThumbnailWindowTest {
protected:
    void SetUp() override {
        server.Reply("/poster.bmp", 200, BmpHeader(1920, 620), "image/bmp");
        server.Reply("/other.bmp", 200, BmpHeader(1500, 480), "image/bmp");
        ASSERT_TRUE(server.Start());
    }
    LoopbackServer server;
};

TEST_F(BigThumbnailTest, OpeningShowsTheSamplePosterAndItsSize) {
    SetBigThumbnailOpeningPosterForTests(T(server.Url("/poster.bmp")));
    for (const BigThumbnailWindowInfo& info : BigThumbnailWindows()) {
        SCOPED_TRACE(info.id);
        ui::WindowRef w = Open(info.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】大缩略图海报轮播"));
        EXPECT_EQ(w.Self().Height(), info.edition == StoreEdition::Tmall ? 572 : 575);  // 23 px taller than the forms were drawn for: the tab header
        EXPECT_EQ(d.Field(w["编辑框8"]), T(server.Url("/poster.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("620"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 620));
        // The form's defaults.
        const TestForm form;
        for (const char* f : {"编辑框10", "编辑框12", "编辑框5", "编辑框6", "编辑框7", "编辑框9", "编辑框11", "编辑框13",
                              "编辑框25", "编辑框4", "编辑框3"})
            EXPECT_EQ(d.Field(w[f]), T(form.fields.at(f))) << f;
        for (const auto& [combo, item] : form.combos) EXPECT_EQ(w[combo].CurrentItem(), item) << combo;
        EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
        EXPECT_EQ(w["时钟1"].Period(), 1);
        // Generating from the opened form gives the golden of its edition.
        ASSERT_TRUE(d.Click(w["按钮1"]));
        const Text expected = ReplaceText(ReplaceText(Golden("pro_default.html"), T(Poster(1)), T(server.Url("/poster.bmp"))),
                                          T("left:-485px"), BigThumbnailStageOffset(info.edition));
        EXPECT_EQ(d.Clipboard(), expected);
        EXPECT_EQ(ui::FindWindow(Edition(info.edition).holder)["编辑框1"].Text(), expected);
    }
    SetBigThumbnailOpeningPosterForTests(std::nullopt);
    EXPECT_EQ(CreatedWriteText(BigThumbnailProfile(BigThumbnailWindows()[0])->createdWrites.at(0)), T(Poster(1)));
}

TEST_F(BigThumbnailTest, SaveWritesThirteenKeysAndLoadFillsThemByPosition) {
    SetClockForTests([] { return DateTime{2024, 6, 1, 9, 30, 0}; });
    ui::WindowRef w = Open("BigThumbnailCarouselTmall");
    for (int i = 0; i < 13; ++i) w[kSaved[i]].SetText(T("值" + std::to_string(i + 1)));
    w["编辑框3"].SetText(T("15"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    std::string ini = "[软件数据]\r\n";
    for (int i = 1; i <= 13; ++i) ini += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\天猫大缩略图软件数据2024年6月1日9时30分.ini")), T(ini).bytes());

    // A 71-line record of another family fills the thirteen fields with its first values.
    for (const char* f : kSaved) w[f].SetText(Text());
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 300));
    std::string cache;
    for (int i = 1; i <= 71; ++i) cache += "别家" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Write(SettingsCacheFile(), cache));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框300"]), T("71"));
    // The size fields come first; poster 1's probe may already have replaced them.
    for (int i = 2; i < 13; ++i) EXPECT_EQ(d.Field(w[kSaved[i]]), T("别家" + std::to_string(i + 1))) << kSaved[i];
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // Poster 1 was loaded: its probe then measures it ("0": it is no address).
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
    // A record that is not 71 lines fills nothing.
    ASSERT_TRUE(Write(SettingsCacheFile(), "a\r\nb"));
    d.Advance(1000);
    EXPECT_EQ(d.Field(w["编辑框300"]), T("2"));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("别家3"));
    // Generate stops the load.
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
}

TEST_F(BigThumbnailTest, ClearEmptiesElevenFieldsAndLeavesTheColours) {
    const auto profile = BigThumbnailProfile(BigThumbnailWindows()[2]);
    const GeneratorMode& mode = profile->modes.at(0);
    EXPECT_EQ(mode.clearFields, std::vector<std::string>(std::begin(kCleared), std::end(kCleared)));
    EXPECT_EQ(mode.saveFields, std::vector<std::string>(std::begin(kSaved), std::end(kSaved)));

    ui::WindowRef w = Open("BigThumbnailCarouselBasic");
    for (const char* f : kSaved) w[f].SetText(T("x"));
    w["编辑框3"].SetText(T("15"));
    ASSERT_TRUE(d.Choose(w["组合框6"], 2));
    ASSERT_TRUE(d.Click(w["按钮8"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/a.jpg"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    for (const char* f : kCleared) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_EQ(d.Field(w["编辑框25"]), T("x"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("x"));
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
    EXPECT_EQ(w["组合框6"].CurrentItem(), 2);
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
    EXPECT_EQ(w["时钟1"].Period(), 1);
    // The emptied poster's probe writes "0" and clears the picture.
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
}

TEST_F(BigThumbnailTest, EachPickRunsItsOwnTimerAndFillsItsField) {
    for (const BigThumbnailWindowInfo& info : BigThumbnailWindows()) {
        ui::WindowRef w = Open(info.id);
        CheckPicks(d, w, info.edition, kPicks, kLastPickTimer);
        d.Close(w);
        d.ProcessEvents();
        Settle();
    }
}

TEST_F(BigThumbnailTest, GesturesColoursGapFieldAndTutorial) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef w = Open("BigThumbnailCarouselPro");
    // Double-click and Ctrl+A on "编辑框1".."编辑框13" and "编辑框25".
    std::vector<std::string> boxes;
    for (int n = 1; n <= 13; ++n) boxes.push_back("编辑框" + std::to_string(n));
    boxes.push_back("编辑框25");
    ASSERT_TRUE(d.Click(w["按钮4"]));  // the poster pick runs
    bool posterEmptied = false;  // the pick stops once its own field is emptied
    for (const std::string& f : boxes) {
        SCOPED_TRACE(f);
        w[f].SetText(T("abc"));
        w[f].SetSelectionLength(0);
        ASSERT_TRUE(d.PressKey(w[f], 65, 3));  // Ctrl+Shift+A
        EXPECT_EQ(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_NE(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), Text());
        // Only the poster's own double-click stops its pick.
        posterEmptied = posterEmptied || f == "编辑框8";
        EXPECT_EQ(w["时钟2"].Period(), posterEmptied ? 0 : 300);
    }
    // The colour pickers write "#RRGGBB"; typing does not flow back.
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0x0000FF));
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0x0A0B0C));
    EXPECT_EQ(d.Field(w["编辑框25"]), T("#FF0000"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T("#0C0B0A"));
    // The custom gap value shows only while "自定义" is chosen, with its hint.
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    ASSERT_FALSE(d.backend().balloons().empty());
    EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
    EXPECT_EQ(d.backend().balloons().back().icon, -1);
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-38-1-2.html");
}

TEST_F(BigThumbnailTest, FromTheGalleryButtonToTheClipboard) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const BigThumbnailWindowInfo& info : BigThumbnailWindows())
        EXPECT_EQ(std::count(standIns.begin(), standIns.end(), info.id), 0) << info.id;
    SetBigThumbnailOpeningPosterForTests(T(server.Url("/poster.bmp")));
    const gallery::CatalogueButton* b = gallery::FindButton(56);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "BigThumbnailCarouselPro");
    ui::WindowRef w = gallery::OpenTool(56);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "BigThumbnailCarouselPro");
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));

    // Poster 1 from the image library: the probe measures it.
    const std::string p1 = server.Url("/other.bmp");
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=1500|480|" + p1 + "|海报一\r\n"));
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框8"]), T(p1));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1500"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("480"));
    // Link 2 from the collector.
    ASSERT_TRUE(d.Click(w["按钮12"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record("https://item.example.com/2")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框11"]), T("https://item.example.com/2"));
    ASSERT_TRUE(d.Choose(w["组合框8"], 1));  // "手动"

    ASSERT_TRUE(d.Click(w["按钮1"]));
    // By hand: the opened golden with the poster, its size and the link put in, and no autoplay.
    Text expected = Golden("pro_default.html");
    expected = ReplaceText(expected, T("1920"), T("1500"));
    expected = ReplaceText(expected, T("620"), T("480"));
    expected = ReplaceText(expected, T(Poster(1)), T(p1));
    expected = ReplaceText(expected, T("<a target=\"_blank\" href=\"https://vornel.taobao.com/\"><img src=\"" + Poster(2)),
                           T("<a target=\"_blank\" href=\"https://item.example.com/2\"><img src=\"" + Poster(2)));
    expected = ReplaceText(expected, T("'autoplay':true"), T("'autoplay':false"));
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(Count(d.Clipboard(), "https://item.example.com/2"), 1);
    EXPECT_EQ(Periods(w), std::vector<int>(10, 0));
}

}  // namespace
}  // namespace vornel::bigthumbtest
