// The three layer scroll windows: opening, Save / Load / Clear with the family's fields, the
// picks, the tutorial, and a seller's round from the professional gallery to the clipboard.
#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "engine/settings_reader.h"
#include "layer_scroll_code.h"
#include "support/loopback_server.h"

namespace vornel::layertest {
namespace {

using test::BmpHeader;
using test::LoopbackServer;

struct Window {
    const char* id;
    StoreEdition edition;
    const char* savePrefix;
};
const Window kWindows[] = {
    {"LayerScrollPosterPro", StoreEdition::Pro, "专业背景层滚动软件数据"},
    {"LayerScrollPosterTmall", StoreEdition::Tmall, "天猫背景层滚动软件数据"},
    {"LayerScrollPosterBasic", StoreEdition::Basic, "基础背景层滚动软件数据"},
};
const std::vector<std::string> kSaved = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8"};
const std::vector<std::string> kTimers = {"时钟2", "时钟3", "时钟16"};

class LayerScrollWindowsTest : public test::GeneratorWindowTestBase {
protected:
    void SetUp() override {
        server.Reply("/back.bmp", 200, BmpHeader(1920, 601), "image/bmp");
        server.Reply("/other.bmp", 200, BmpHeader(990, 300), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetSampleForTests(poster::layer_scroll::kBackgroundKey, T(server.Url("/back.bmp")));
        RegisterEngineWindows();
        RegisterLayerScrollPosterWindows();
    }
    void TearDown() override { SetSampleForTests(poster::layer_scroll::kBackgroundKey, std::nullopt); }
    static Text SavedFile(const std::string& name) { return SettingsFolder() + T("\\") + T(name); }
    LoopbackServer server;
};

TEST_F(LayerScrollWindowsTest, ThePackageHasNoProblem) {
    const GeneratorFamily family = poster::PosterFamily(poster::layer_scroll::Binding());
    EXPECT_EQ(CheckFamily(family), std::vector<std::string>{});
    EXPECT_EQ(family.windows.size(), 3u);
}

TEST_F(LayerScrollWindowsTest, EachWindowOpensMeasuringItsBackground) {
    for (const Window& e : kWindows) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】背景层滚动"));
        EXPECT_EQ(d.Field(w["编辑框4"]), T(server.Url("/back.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("601"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 601));
        EXPECT_EQ(d.Field(w["编辑框5"]), T(poster::layer_scroll::kStrip));
        EXPECT_EQ(d.Field(w["编辑框6"]), T("160"));
        EXPECT_EQ(d.Field(w["编辑框7"]), T("5"));
        EXPECT_EQ(d.Field(w["编辑框8"]), T("2"));
        EXPECT_EQ(w["组合框3"].CurrentItem(), 0);
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(3, 0));
        d.Close(w);
    }
}

TEST_F(LayerScrollWindowsTest, SaveWritesTheSevenFieldsAndLoadFillsThem) {
    for (const Window& e : kWindows) {
        SCOPED_TRACE(e.id);
        ui::WindowRef w = Open(e.id);
        for (std::size_t i = 0; i < kSaved.size(); ++i) w[kSaved[i]].SetText(T("值" + std::to_string(i + 1)));
        w["编辑框3"].SetText(T("9"));
        SetClockForTests([] { return DateTime{2024, 3, 5, 14, 5, 9}; });
        ASSERT_TRUE(d.Click(w["按钮5"]));
        std::string expected = "[软件数据]\r\n";
        for (std::size_t i = 1; i <= kSaved.size(); ++i) expected += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
        EXPECT_EQ(d.ReadFile(SavedFile(std::string(e.savePrefix) + "2024年3月5日14时5分9秒.ini")), T(expected).bytes());
        d.Close(w);
    }
    EXPECT_EQ(ModalCount(kSavedNotice), 3);

    ui::WindowRef w = Open("LayerScrollPosterBasic");
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_TRUE(d.Window(kSettingsReader).IsCreated());
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟16", 300));
    std::string cache;
    for (int i = 1; i <= 71; ++i) cache += (i == 3 ? server.Url("/other.bmp") : "v" + std::to_string(i)) + "\r\n";
    ASSERT_TRUE(Write(SettingsCacheFile(), cache));
    d.Advance(300);
    for (std::size_t i = 0; i < kSaved.size(); ++i)
        EXPECT_EQ(d.Field(w[kSaved[i]]), i == 2 ? T(server.Url("/other.bmp")) : T("v" + std::to_string(i + 1)))
            << kSaved[i];
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // The background's probe then replaces the loaded size.
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("990"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("300"));
}

TEST_F(LayerScrollWindowsTest, ClearEmptiesTheFieldsAndThePicksFillTheirOwn) {
    ui::WindowRef w = Open("LayerScrollPosterTmall");
    ASSERT_TRUE(d.Click(w["按钮8"]));
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟3", 300));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/strip.png"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://img.example.com/strip.png"));
    EXPECT_EQ(d.Field(w["编辑框4"]), T(server.Url("/back.bmp")));
    ASSERT_TRUE(d.Click(w["按钮4"]));
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟2", 300));
    ASSERT_TRUE(Write(ImagePickFile(), server.Url("/other.bmp")));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("990"));

    ASSERT_TRUE(d.Choose(w["组合框3"], 1));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(3, 0));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    for (int k = 3; k <= 8; ++k) EXPECT_EQ(d.Field(w["编辑框" + std::to_string(k)]), Text()) << k;
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["组合框3"].CurrentItem(), 1);
}

TEST_F(LayerScrollWindowsTest, TutorialOpensTheFamilysPage) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef w = Open("LayerScrollPosterPro");
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(d.OpenedUrls(), std::vector<std::string>{"https://forum.example.com/thread-43-1-1.html"});
}

TEST_F(LayerScrollWindowsTest, ASellersRoundFromTheProfessionalGallery) {
    gallery::RegisterPlaceholderWindows();
    const gallery::CatalogueButton* b = gallery::FindButton(91);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "LayerScrollPosterPro");
    ui::WindowRef w = gallery::OpenTool(91);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "LayerScrollPosterPro");
    Settle();
    // A background from the image library, measured; the rest typed.
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=990|300|" + server.Url("/other.bmp") + "|背景\r\n"));
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ui::WindowRef picker = d.Window("ImagePicker");
    ASSERT_TRUE(picker.IsCreated());
    ASSERT_TRUE(d.DoubleClickRow(picker["超级列表框1"], 0));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("990"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框6"]));
    ASSERT_TRUE(d.Type(w["编辑框6"], "40"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    ASSERT_TRUE(d.Type(w["编辑框8"], "3"));
    ASSERT_TRUE(d.Choose(w["组合框3"], 1));
    ASSERT_TRUE(d.Choose(w["组合框2"], 2));
    ASSERT_TRUE(d.Click(w["按钮1"]));

    LayerCode e = StartCode();
    e.width = "990";
    e.height = "300";
    e.widgetHeight = "290";
    e.background = server.Url("/other.bmp");
    e.top = "40";
    e.speed = "3";
    e.direction = "right";
    e.layersTop = "top:-10px";
    EXPECT_EQ(d.Clipboard().ToUtf8(), Code(e).ToUtf8());
    EXPECT_EQ(ui::FindWindow("ProPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(3, 0));
}

}  // namespace
}  // namespace vornel::layertest
