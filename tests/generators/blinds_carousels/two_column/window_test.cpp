// The nine windows: their forms by edition, the saved records, the polling timers on the
// virtual clock, the field gestures, the colour pickers and a round from the gallery.
#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "support/loopback_server.h"
#include "two_column_test_support.h"

namespace vornel::twocol {
namespace {

class TwoColumnWindowTest : public TwoColumnTest {
protected:
    static void At(const DateTime& when) {
        SetClockForTests([when] { return when; });
    }
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
};

TEST_F(TwoColumnWindowTest, EveryWindowOpensWithItsEditionsValues) {
    struct Row {
        const char* id;
        const char* title;
        const char* width;
        int pictureGroupTop;
    };
    const Row rows[] = {
        {"BlindsSliderPro", "【Vornel】百叶窗宝贝轮播", "950", 91},
        {"BlindsSliderTmall", "【Vornel】百叶窗宝贝轮播", "990", 91},
        {"BlindsSliderBasic", "【Vornel】百叶窗宝贝轮播", "950", 92},
        {"DualVerticalSliderPro", "【Vornel】双图垂直滚动", "470", 153},
        {"DualVerticalSliderTmall", "【Vornel】双图垂直滚动", "490", 154},
        {"DualVerticalSliderBasic", "【Vornel】双图垂直滚动", "470", 154},
        {"AccordionCarouselPro", "【Vornel】手风琴轮播", "825", 153},
        {"AccordionCarouselTmall", "【Vornel】手风琴轮播", "825", 153},
        {"AccordionCarouselBasic", "【Vornel】手风琴轮播", "825", 153},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = d.Load(r.id);
        ASSERT_TRUE(w.IsCreated());
        EXPECT_EQ(w.Self().Text(), T(r.title));
        EXPECT_EQ(d.Field(w["编辑框1"]), T(r.width));
        EXPECT_FALSE(w["编辑框1"].Get("Enabled").AsBool());
        EXPECT_EQ(w["分组框4"].Top(), r.pictureGroupTop);
        EXPECT_EQ(Periods(w), std::vector<int>(9, 0));
        EXPECT_FALSE(d.Field(w["编辑框26"]).empty());
        d.Close(w);
    }
}

// Keys "1".."N" in the record's order, read back from the file.
TEST_F(TwoColumnWindowTest, SaveNamesItsFileAndWritesTheRecordInOrder) {
    struct Row {
        const char* id;
        std::vector<std::string> record;  // written down from the settings records
        const char* file;
    };
    const Row rows[] = {
        {"BlindsSliderPro",
         {"编辑框1", "编辑框2", "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13", "编辑框14", "编辑框15", "编辑框16"},
         "专业百叶窗宝贝轮播软件数据2018年3月9日14时5分7秒.ini"},
        {"DualVerticalSliderTmall",
         {"编辑框1", "编辑框2", "编辑框3", "编辑框9", "编辑框10", "编辑框11", "编辑框12", "编辑框13", "编辑框14", "编辑框15",
          "编辑框16"},
         "天猫双垂直滚动软件数据2018年3月9日14时5分7秒.ini"},
        {"AccordionCarouselBasic",
         {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9", "编辑框10",
          "编辑框11", "编辑框12", "编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17", "编辑框18", "编辑框19", "编辑框20"},
         "基础手风琴轮播软件数据2018年3月9日14时5分7秒.ini"},
    };
    At(DateTime{2018, 3, 9, 14, 5, 7});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = d.Load(r.id);
        std::string expected = "[软件数据]\r\n";
        for (std::size_t k = 0; k < r.record.size(); ++k) {
            // Picture addresses that fetch nothing when the probe measures them.
            const std::string value = "http://127.0.0.1:9/" + std::to_string(k + 1);
            w[r.record[k]].SetText(T(value));
            expected += std::to_string(k + 1) + "=" + value + "\r\n";
        }
        Settle();
        // The probe measured "0" into the size fields: the file holds what the fields hold.
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string was = std::to_string(k + 1) + "=http://127.0.0.1:9/" + std::to_string(k + 1);
            const std::string now = std::to_string(k + 1) + "=" + d.Field(w[r.record[k]]).ToUtf8();
            expected.replace(expected.find(was), was.size(), now);
        }
        ASSERT_TRUE(d.Click(w["按钮5"]));
        EXPECT_EQ(Text(d.ReadFile(SavedFile(r.file))).ToUtf8(), expected);
        d.Close(w);
    }
    At(DateTime{2018, 3, 9, 14, 0, 0});
    ui::WindowRef w = d.Load("BlindsSliderPro");
    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_TRUE(FileExists(SavedFile("专业百叶窗宝贝轮播软件数据2018年3月9日14时.ini")));
    EXPECT_EQ(ModalCount(kSavedNotice), 4);
}

TEST_F(TwoColumnWindowTest, LoadFillsTheRecordFromA71LineCacheOnly) {
    ui::WindowRef w = d.Load("AccordionCarouselPro");
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    for (int lines : {70, 72, 71}) {
        SCOPED_TRACE(lines);
        std::string cache;
        for (int k = 1; k <= lines; ++k) cache += "v" + std::to_string(k) + "\r\n";
        ASSERT_TRUE(d.Click(w["按钮6"]));
        ASSERT_TRUE(Write(SettingsCacheFile(), T(cache)));
        d.Advance(300);
        EXPECT_FALSE(FileExists(SettingsCacheFile()));
        EXPECT_EQ(d.Field(w["编辑框20"]), lines == 71 ? T("v20") : T("#e06900"));
        EXPECT_EQ(d.Field(w["编辑框7"]), lines == 71 ? T("v7") : T("Vornel"));
    }
    // The professional accordion measures nothing: the sizes stay as loaded.
    EXPECT_EQ(d.Field(w["编辑框1"]), T("v1"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("v2"));
}

// A pick polling, then "生成并复制", then "读取数据" polling, then "清空数据": only the Tmall
// blinds slider leaves the timers running through Generate.
TEST_F(TwoColumnWindowTest, GenerateStopsThePollingTimersButInTheTmallBlindsSlider) {
    for (const WindowOf& win : kWindows) {
        SCOPED_TRACE(win.id);
        ui::WindowRef w = d.Load(win.id);
        const bool keeps = std::string(win.id) == "BlindsSliderTmall";
        ASSERT_TRUE(d.Click(w["按钮8"]));  // the link pick of row 1
        d.Advance(300);
        EXPECT_EQ(Periods(w), (std::vector<int>{0, 1000, 0, 0, 0, 0, 0, 0, 0}));
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(Periods(w), keeps ? (std::vector<int>{0, 1000, 0, 0, 0, 0, 0, 0, 0}) : std::vector<int>(9, 0));
        ASSERT_TRUE(d.Click(w["按钮6"]));
        EXPECT_EQ(Periods(w), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 300}));
        ASSERT_TRUE(d.Click(w["按钮1"]));
        EXPECT_EQ(Periods(w)[8], keeps ? 300 : 0);
        ASSERT_TRUE(d.Click(w["按钮2"]));
        EXPECT_EQ(Periods(w), std::vector<int>(9, 0));
        Settle();
        d.Close(w);
    }
}

TEST_F(TwoColumnWindowTest, DoubleClickAndCtrlAOnTheirFieldsOnly) {
    struct Row {
        const char* id;
        std::vector<std::string> gesture;  // emptied by a double-click; Ctrl+A selects all
    };
    const Row rows[] = {
        {"BlindsSliderPro", {"编辑框2", "编辑框10", "编辑框11", "编辑框16"}},
        {"DualVerticalSliderBasic", {"编辑框2", "编辑框3", "编辑框12", "编辑框15"}},
        {"AccordionCarouselTmall", {"编辑框3", "编辑框4", "编辑框7", "编辑框8", "编辑框18", "编辑框20"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ui::WindowRef w = d.Load(r.id);
        for (const std::string& f : r.gesture) {
            ASSERT_FALSE(d.Field(w[f]).empty()) << f;
            w[f].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[f], 65, 1));
            EXPECT_EQ(w[f].SelectionLength(), static_cast<int>(d.Field(w[f]).length())) << f;
            w[f].SetSelectionLength(0);
            EXPECT_TRUE(d.PressKey(w[f], 65, 3));  // Ctrl+Shift+A
            EXPECT_EQ(w[f].SelectionLength(), 0) << f;
            ASSERT_TRUE(d.DoubleClick(w[f]));
            EXPECT_EQ(d.Field(w[f]), Text()) << f;
        }
        // "编辑框1" is disabled: it takes no keys.
        w["编辑框1"].SetSelectionLength(0);
        EXPECT_FALSE(d.PressKey(w["编辑框1"], 65, 1));
        EXPECT_EQ(w["编辑框1"].SelectionLength(), 0);
        EXPECT_FALSE(d.Field(w["编辑框1"]).empty());
        d.Close(w);
    }
    // A double-click on a link field stops its own timer only.
    ui::WindowRef w = d.Load("BlindsSliderPro");
    ASSERT_TRUE(d.Click(w["按钮7"]));
    ASSERT_TRUE(d.DoubleClick(w["编辑框10"]));
    EXPECT_EQ(w["时钟1"].Period(), 300);
    ASSERT_TRUE(d.DoubleClick(w["编辑框9"]));
    EXPECT_EQ(w["时钟1"].Period(), 0);
    Settle();
}

TEST_F(TwoColumnWindowTest, AccordionColourPickersWriteTheirFields) {
    ui::WindowRef w = d.Load("AccordionCarouselPro");
    EXPECT_EQ(w["颜色选择器3"].Color(), 0xCC99FFu);  // starts at its field's "#ff99cc"
    const std::pair<const char*, const char*> pairs[] = {{"颜色选择器1", "编辑框3"}, {"颜色选择器2", "编辑框4"},
                                                        {"颜色选择器3", "编辑框8"}, {"颜色选择器4", "编辑框12"},
                                                        {"颜色选择器5", "编辑框16"}, {"颜色选择器6", "编辑框20"}};
    for (const auto& [picker, field] : pairs) {
        ASSERT_TRUE(d.PickColor(w[picker], 0x563412));
        EXPECT_EQ(d.Field(w[field]), T("#123456")) << picker;
    }
    ASSERT_TRUE(d.PickColor(w["颜色选择器3"], 0xCC99FF));
    EXPECT_EQ(d.Field(w["编辑框8"]), T("#FF99CC"));
}

// From the gallery button to the clipboard: picture 1 from the image library, link 1 from the
// collector's pick file, the other links typed, then "生成并复制". The expected code is the
// code of the opening values with picture 1 and every link exchanged.
TEST_F(TwoColumnWindowTest, ARoundFromTheGalleryOfEachFamily) {
    gallery::RegisterPlaceholderWindows();
    struct Row {
        int button;
        const char* id;
        TwoColumnKind kind;
        std::vector<std::string> links;  // rows 1..4
    };
    const Row rows[] = {
        {190, "BlindsSliderPro", TwoColumnKind::BlindsSlider, {"编辑框10", "编辑框12", "编辑框14", "编辑框16"}},
        {187, "DualVerticalSliderPro", TwoColumnKind::DualSlider, {"编辑框10", "编辑框12", "编辑框14", "编辑框16"}},
        {195, "AccordionCarouselPro", TwoColumnKind::Accordion, {"编辑框6", "编辑框10", "编辑框14", "编辑框18"}},
    };
    // The picked picture is served here (350 x 167), so the probe measures it.
    test::LoopbackServer server;
    server.Reply("/picked.png", 200, *ui::FindResource("pictures/notice_background.png"), "image/png");
    ASSERT_TRUE(server.Start());
    const std::string picture = server.Url("/picked.png");
    const std::string link = "https://item.example.com/7";
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), T("[图片数据]\r\n1=950|400|" + picture + "|海报\r\n")));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ASSERT_EQ(gallery::FindButton(r.button)->target, r.id);
        ui::WindowRef w = gallery::OpenTool(r.button);
        ASSERT_EQ(w.id(), r.id);
        const Text opening = Generate(w);
        ASSERT_TRUE(d.Click(w["按钮7"]));
        ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
        d.Advance(300);
        ASSERT_TRUE(d.Click(w["按钮8"]));
        ASSERT_TRUE(Write(ItemPickFile(), T("宝贝\r\n" + link + "\r\nhttps://img.example.com/i.jpg\r\n1\r\n9.9\r\n3")));
        d.Advance(300);
        EXPECT_EQ(d.Field(w[r.links[0]]), T(link));
        for (std::size_t k = 1; k < 4; ++k) {
            ASSERT_TRUE(d.DoubleClick(w[r.links[k]]));
            ASSERT_TRUE(d.Type(w[r.links[k]], link));
        }
        Settle();
        const bool probed = r.kind != TwoColumnKind::Accordion;  // the professional accordion measures nothing
        EXPECT_EQ(d.Field(w["编辑框1"]), probed ? T("350") : T("825"));
        EXPECT_EQ(d.Field(w["编辑框2"]), probed ? T("167") : T("400"));
        Text expected = ReplaceText(ReplaceText(opening, TwoColumnFieldSamples(r.kind)[0], T(picture)),
                                    TwoColumnSampleShop(), T(link));
        // Only the blinds slider writes the measured height into its code.
        if (r.kind == TwoColumnKind::BlindsSlider) expected = ReplaceText(expected, T("height:400px"), T("height:167px"));
        EXPECT_EQ(Generate(w).ToUtf8(), expected.ToUtf8());
        EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), expected);
        Settle();
        d.Close(w);
    }
}

}  // namespace
}  // namespace vornel::twocol
