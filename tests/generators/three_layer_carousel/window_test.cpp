// The three windows: opening and its one probe, the rows shown by the picture count, the 26
// picks on the virtual clock, Save / Load / Clear, the field gestures, Generate and Preview,
// and one round from the gallery button to the clipboard.
#include <algorithm>
#include <string>
#include <vector>

#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/preview.h"
#include "engine/settings_reader.h"
#include "support/loopback_server.h"
#include "three_layer_test_support.h"

namespace vornel::threelayertest {
namespace {

using test::LoopbackServer;

const char* const kIds[] = {"ThreeLayerCarouselPro", "ThreeLayerCarouselTmall", "ThreeLayerCarouselBasic"};

// The 31 fields the gestures and Clear act on, in key order but for "编辑框3" after the sizes.
std::vector<std::string> Fields() {
    std::vector<std::string> out = {"编辑框1", "编辑框2", "编辑框3"};
    for (int n = 5; n <= 32; ++n) out.push_back(Box(n));
    return out;
}
// The 30 saved fields in key order.
std::vector<std::string> Saved() {
    std::vector<std::string> out = {"编辑框1", "编辑框2"};
    for (int n = 5; n <= 32; ++n) out.push_back(Box(n));
    return out;
}

struct Pick {
    std::string button, timer, field;
    bool link;
};
// "按钮4" and "按钮8" for the arrows, then "按钮9".."按钮32" (every fourth a link).
std::vector<Pick> Picks() {
    std::vector<Pick> out = {{"按钮4", "时钟2", "编辑框5", false}, {"按钮8", "时钟3", "编辑框6", false}};
    for (int n = 9; n <= 32; ++n)
        out.push_back({"按钮" + std::to_string(n), "时钟" + std::to_string(n - 5), Box(n), (n - 9) % 4 == 3});
    return out;
}

// The controls of grid row k: four labels, four fields, four buttons.
std::vector<std::string> Row(int k) {
    std::vector<std::string> out;
    for (int c = 0; c < 4; ++c) out.push_back("透明标签" + std::to_string(21 + 4 * (k - 1) + c));
    for (int c = 0; c < 4; ++c) out.push_back(Box(9 + 4 * (k - 1) + c));
    for (int c = 0; c < 4; ++c) out.push_back("按钮" + std::to_string(9 + 4 * (k - 1) + c));
    return out;
}
// Whether each row's twelve controls are all shown (1), all hidden (0) or mixed (-1).
std::vector<int> RowsShown(const ui::WindowRef& w) {
    std::vector<int> out;
    for (int k = 1; k <= 6; ++k) {
        int shown = 0;
        for (const std::string& c : Row(k)) shown += w[c].Visible() ? 1 : 0;
        out.push_back(shown == 12 ? 1 : shown == 0 ? 0 : -1);
    }
    return out;
}

class ThreeLayerTest : public ThreeLayerWindowTest {
protected:
    void SetUp() override {
        server.Reply("/sample.bmp", 200, BmpHeader(1920, 700), "image/bmp");
        server.Reply("/picked.bmp", 200, BmpHeader(1920, 600), "image/bmp");
        ASSERT_TRUE(server.Start());
    }
    int Fetches(const std::string& path) const {
        int n = 0;
        for (const test::RecordedRequest& r : server.Requests()) n += r.path == path;
        return n;
    }
    LoopbackServer server;
};

TEST_F(ThreeLayerTest, OpeningProbesTheSampleOnceAndShowsTwoRows) {
    const std::string sample = server.Url("/sample.bmp");
    SetThreeLayerOpeningPictureForTests(T(sample));
    for (const ThreeLayerWindowInfo& info : ThreeLayerCarouselWindows()) {
        SCOPED_TRACE(info.id);
        const int before = Fetches("/sample.bmp");
        ui::WindowRef w = Open(info.id);
        EXPECT_EQ(w.Self().Text(), T("【Vornel】三层全屏轮播嵌套"));
        // 23 px taller than the form was drawn for: the tab header.
        EXPECT_EQ(w.Self().Height(), info.edition == StoreEdition::Tmall ? 707 : 709);
        // The opening write started exactly one probe: one fetch, its sizes and picture.
        EXPECT_EQ(Fetches("/sample.bmp"), before + 1);
        EXPECT_EQ(d.Field(w["编辑框9"]), T(sample));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("700"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 700));
        // The form's defaults, the rows and the timers.
        const TestForm form;
        for (const auto& [field, text] : form.fields)
            if (field != "编辑框9") {
                EXPECT_EQ(d.Field(w[field]), T(text)) << field;
            }
        for (const auto& [combo, item] : form.combos) EXPECT_EQ(w[combo].CurrentItem(), item) << combo;
        EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 0, 0, 0, 0}));
        EXPECT_EQ(w["颜色选择器1"].Color(), 0xFFFFFFu);  // white and black, as their fields
        EXPECT_EQ(w["颜色选择器2"].Color(), 0u);
        EXPECT_EQ(Periods(w), AllStopped());
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(w["按钮8"].Left(), info.edition == StoreEdition::Tmall ? 484 : info.edition == StoreEdition::Basic ? 485 : 486);
        EXPECT_EQ(w["按钮32"].Left(), info.edition == StoreEdition::Basic ? 500 : 501);
        // Generating at once gives the two-slide golden of the edition.
        ASSERT_TRUE(d.Click(w["按钮1"]));
        Text expected = ReplaceText(Golden("pro_2_default.html"), T(Background(1)), T(sample));
        if (info.edition == StoreEdition::Tmall)
            expected = ReplaceText(ReplaceText(expected, T("width:950px"), T("width:990px")), T("left:-485px"), T("left:-465px"));
        if (info.edition == StoreEdition::Basic) expected = ReplaceText(expected, T("left:-485px"), T("left:-685px"));
        EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(ui::FindWindow(Edition(info.edition).holder)["编辑框1"].Text(), expected);
        // Loading the open window again only brings it forward.
        d.Load(info.id);
        Settle();
        EXPECT_EQ(Fetches("/sample.bmp"), before + 1);
    }
}

TEST_F(ThreeLayerTest, ThePictureCountShowsRowsAndKeepsTexts) {
    ui::WindowRef w = Open("ThreeLayerCarouselPro");
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));  // "6张"
    EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    w["编辑框26"].SetText(T("https://img.example.com/five.png"));
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // "3张"
    EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    ASSERT_TRUE(d.Choose(w["组合框5"], 1));  // the same again
    EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(d.Field(w["编辑框26"]), T("https://img.example.com/five.png"));
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));
    EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(d.Field(w["编辑框26"]), T("https://img.example.com/five.png"));
    // A pick running for row 6 goes on filling its field once the row is hidden.
    ASSERT_TRUE(d.Click(w["按钮29"]));
    ASSERT_TRUE(d.Choose(w["组合框5"], 0));
    EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/six.jpg"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框29"]), T("https://img.example.com/six.jpg"));
    EXPECT_FALSE(w["编辑框29"].Visible());
    EXPECT_EQ(Periods(w), OnlyRunning("时钟24", 1000));
}

TEST_F(ThreeLayerTest, EachPickRunsItsOwnTimerAndFillsItsField) {
    for (const char* id : {"ThreeLayerCarouselPro", "ThreeLayerCarouselTmall"}) {
        ui::WindowRef w = Open(id);
        ASSERT_TRUE(d.Choose(w["组合框5"], 4));  // every row shown
        const StoreEdition edition = std::string(id) == "ThreeLayerCarouselTmall" ? StoreEdition::Tmall : StoreEdition::Pro;
        const Text mine = Edition(edition).itemPickFile;
        const Text other = edition == StoreEdition::Tmall ? ItemPickFile() : TmallItemPickFile();
        for (const Pick& p : Picks()) {
            SCOPED_TRACE(std::string(id) + " " + p.button);
            ASSERT_TRUE(d.Click(w["按钮6"]));  // a waiting settings load, which the pick stops
            ASSERT_TRUE(d.Click(w[p.button]));
            EXPECT_EQ(Periods(w), OnlyRunning(p.timer, 300));
            if (p.link) {
                w[p.field].SetText(T("typed"));
                ASSERT_TRUE(Write(other, Record("https://item.example.com/other")));
                d.Advance(300);
                EXPECT_EQ(d.Field(w[p.field]), T("typed"));
                EXPECT_EQ(d.Field(w["编辑框888"]), T("0"));
                ASSERT_TRUE(Write(mine, Record("https://item.example.com/" + p.field)));
                d.Advance(1000);
                EXPECT_EQ(d.Field(w[p.field]), T("https://item.example.com/" + p.field));
                EXPECT_EQ(d.Field(w["编辑框888"]), T("6"));
            } else {
                d.Advance(300);
                EXPECT_EQ(d.Field(w[p.field]), Text());  // nothing chosen yet
                ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/" + p.field + ".jpg"));
                d.Advance(1000);
                EXPECT_EQ(d.Field(w[p.field]), T("https://img.example.com/" + p.field + ".jpg"));
            }
            EXPECT_EQ(Periods(w), OnlyRunning(p.timer, 1000));
            ASSERT_TRUE(d.DoubleClick(w[p.field]));
            EXPECT_EQ(d.Field(w[p.field]), Text());
            EXPECT_EQ(Periods(w), AllStopped());
        }
        Settle();
        d.Close(w);
        d.ProcessEvents();
    }
}

TEST_F(ThreeLayerTest, SaveWritesThirtyKeysLoadFillsThemAndClearEmptiesThirtyOne) {
    SetClockForTests([] { return DateTime{2019, 10, 5, 14, 3, 15}; });
    ui::WindowRef w = Open("ThreeLayerCarouselPro");
    const std::vector<std::string> saved = Saved();
    ASSERT_EQ(saved.size(), 30u);
    for (std::size_t i = 0; i < saved.size(); ++i) w[saved[i]].SetText(T("值" + std::to_string(i + 1)));
    w["编辑框3"].SetText(T("15"));
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);
    std::string ini = "[软件数据]\r\n";
    for (int i = 1; i <= 30; ++i) ini += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\专业三层全屏轮播嵌套软件数据2019年10月5日14时3分15秒.ini")), T(ini).bytes());

    // Load: the reader's record fills the thirty fields in key order, hidden rows too.
    for (const std::string& f : saved) w[f].SetText(Text());
    ASSERT_TRUE(d.Choose(w["组合框6"], 2));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟28", 300));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("SettingsReader")["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框300"]), T("71"));
    for (std::size_t i = 2; i < saved.size(); ++i) EXPECT_EQ(d.Field(w[saved[i]]), T("值" + std::to_string(i + 1))) << saved[i];
    EXPECT_EQ(d.Field(w["编辑框3"]), T("15"));
    EXPECT_EQ(w["组合框6"].CurrentItem(), 2);
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(Periods(w), OnlyRunning("时钟28", 1000));
    // The loaded background 1 is no address: its probe writes "0" over the loaded sizes.
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));

    // Clear: every polling timer stops, 31 fields empty, the picture file goes.
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/a.jpg"));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    for (const std::string& f : Fields()) EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_FALSE(FileExists(ImagePickFile()));
    EXPECT_EQ(Periods(w), AllStopped());
    EXPECT_EQ(w["时钟1"].Period(), 1);
    EXPECT_EQ(w["组合框6"].CurrentItem(), 2);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_TRUE(w["图片框1"].PictureBytes().empty());
}

TEST_F(ThreeLayerTest, GesturesColoursGapFieldAndTutorial) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef w = Open("ThreeLayerCarouselBasic");
    ASSERT_TRUE(d.Choose(w["组合框5"], 4));  // every row shown
    ASSERT_TRUE(d.Click(w["按钮12"]));  // the link pick of row 1 runs
    for (const std::string& f : Fields()) {
        SCOPED_TRACE(f);
        w[f].SetText(T("abc"));
        for (int state : {0, 3, 5}) {
            w[f].SetSelectionLength(0);
            ASSERT_TRUE(d.PressKey(w[f], 65, state));
            EXPECT_EQ(w[f].SelectionLength(), 0) << state;
        }
        ASSERT_TRUE(d.PressKey(w[f], 65, 1));
        EXPECT_NE(w[f].SelectionLength(), 0);
        ASSERT_TRUE(d.DoubleClick(w[f]));
        EXPECT_EQ(d.Field(w[f]), Text());
        // Only the link field's own double-click stops its pick.
        EXPECT_EQ(w["时钟7"].Period(), f == "编辑框1" || f == "编辑框2" || f == "编辑框3" || std::stoi(f.substr(9)) < 12 ? 300 : 0);
    }
    ASSERT_TRUE(d.PickColor(w["颜色选择器1"], 0xFFFFFF));
    ASSERT_TRUE(d.PickColor(w["颜色选择器2"], 0x053412));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("#FFFFFF"));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("#123405"));
    // The custom gap value shows only while "自定义" is chosen, keeps its text, and hints.
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));
    d.Advance(1);
    EXPECT_TRUE(w["编辑框3"].Visible());
    w["编辑框3"].SetText(T("12"));
    ASSERT_TRUE(d.Click(w["编辑框3"]));
    ASSERT_FALSE(d.backend().balloons().empty());
    EXPECT_EQ(d.backend().balloons().back().text, T("输入对应数值"));
    EXPECT_EQ(d.backend().balloons().back().icon, -1);
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));
    d.Advance(1);
    EXPECT_FALSE(w["编辑框3"].Visible());
    EXPECT_EQ(d.Field(w["编辑框3"]), T("12"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ASSERT_FALSE(d.OpenedUrls().empty());
    EXPECT_EQ(d.OpenedUrls().back(), "https://forum.example.com/thread-50-1-1.html");
}

TEST_F(ThreeLayerTest, GenerateStopsThePollingTimersAndPreviewShowsOnce) {
    ui::WindowRef w = Open("ThreeLayerCarouselTmall");
    ui::WindowRef pro = Open("ThreeLayerCarouselPro");
    ASSERT_TRUE(d.Choose(w["组合框5"], 2));
    ASSERT_TRUE(d.Click(w["按钮21"]));
    d.Advance(300);
    EXPECT_EQ(Periods(w), OnlyRunning("时钟16", 1000));
    ASSERT_TRUE(d.Click(w["按钮1"]));
    EXPECT_EQ(Periods(w), AllStopped());
    EXPECT_EQ(w["时钟1"].Period(), 1);
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    // A Tmall generation does not reach the professional preview.
    ASSERT_TRUE(d.Click(pro["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    EXPECT_TRUE(d.OpenedUrls().empty());
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(d.OpenedUrls().size(), 1u);
    d.ProcessEvents();
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 2);
    EXPECT_EQ(d.OpenedUrls().size(), 1u);
}

TEST_F(ThreeLayerTest, FromTheGalleryButtonToTheClipboard) {
    const std::vector<std::string> standIns = gallery::RegisterPlaceholderWindows();
    for (const char* id : kIds) EXPECT_EQ(std::count(standIns.begin(), standIns.end(), id), 0) << id;
    SetThreeLayerOpeningPictureForTests(T(server.Url("/sample.bmp")));
    const gallery::CatalogueButton* b = gallery::FindButton(132);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "ThreeLayerCarouselPro");
    ui::WindowRef w = gallery::OpenTool(132);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "ThreeLayerCarouselPro");
    Settle();
    EXPECT_EQ(d.Field(w["编辑框2"]), T("700"));

    // Background 1 from the image library: the probe measures it.
    const std::string picked = server.Url("/picked.bmp");
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=1920|600|" + picked + "|背景一\r\n"));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框9"]), T(picked));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("600"));
    // Link 1 from the collector's pick file.
    ASSERT_TRUE(d.Click(w["按钮12"]));
    ASSERT_TRUE(Write(ItemPickFile(), Record("https://item.example.com/1")));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框12"]), T("https://item.example.com/1"));
    ASSERT_TRUE(d.Choose(w["组合框5"], 2));  // "4张"
    EXPECT_EQ(RowsShown(w), (std::vector<int>{1, 1, 1, 1, 0, 0}));

    ASSERT_TRUE(d.Click(w["按钮1"]));
    const Text golden = Golden("pro_4_picked.html");
    ASSERT_EQ(Count(golden, "https://img.example.com/picked-background-1.bmp"), 1);
    const Text expected = ReplaceText(golden, T("https://img.example.com/picked-background-1.bmp"), T(picked));
    EXPECT_EQ(d.Clipboard().ToUtf8(), expected.ToUtf8());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    // Preview once, then the notice that code is to be generated first.
    ASSERT_TRUE(d.Click(w["按钮2"]));
    ASSERT_EQ(d.OpenedUrls().size(), 1u);
    // The page shows the samples still in the code (layers, arrows) from their copies beside it.
    const Text shown = LocaliseSamplePictures(expected, GetSpecialFolder(kTempFolder));
    EXPECT_NE(shown, expected);
    EXPECT_GT(FindText(Text::FromBytes(d.ReadFile(PreviewFilePath())), shown), 0);
    d.ProcessEvents();
    ASSERT_TRUE(d.Click(w["按钮2"]));
    EXPECT_EQ(ModalCount(kGenerateFirstNotice), 1);
    EXPECT_EQ(d.OpenedUrls().size(), 1u);
}

}  // namespace
}  // namespace vornel::threelayertest
