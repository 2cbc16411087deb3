// The three door effect windows: opening, the mode combo, Save on "按钮8" and the after-picture
// pick on "按钮5", Load, Clear by edition, the code box's probe, the tutorial, and a seller's
// round from the basic gallery.
#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/settings_reader.h"
#include "generators/poster_effects/door_effect/door_effect.h"
#include "generators/poster_effects/door_poster/door_code.h"
#include "support/loopback_server.h"

namespace vornel::doortest {
namespace {

using namespace poster::door_effect;
using test::BmpHeader;
using test::LoopbackServer;

const char* const kWindows[] = {"DoorEffectPro", "DoorEffectTmall", "DoorEffectBasic"};
const std::vector<std::string> kSaved = {"编辑框1", "编辑框2", "编辑框4", "编辑框5", "编辑框8", "编辑框9", "编辑框10"};
const std::vector<std::string> kTimers = {"时钟2", "时钟3", "时钟16"};

class DoorEffectWindowsTest : public test::GeneratorWindowTestBase {
protected:
    void SetUp() override {
        server.Reply("/door.bmp", 200, BmpHeader(1920, 600), "image/bmp");
        server.Reply("/code.bmp", 200, BmpHeader(1200, 500), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetSampleForTests(kDoorKey, T(server.Url("/door.bmp")));
        RegisterEngineWindows();
        RegisterDoorEffectWindows();
    }
    void TearDown() override { SetSampleForTests(kDoorKey, std::nullopt); }
    LoopbackServer server;
};

TEST_F(DoorEffectWindowsTest, ThePackageHasNoProblem) {
    const GeneratorFamily family = Family();
    EXPECT_EQ(CheckFamily(family), std::vector<std::string>{});
    EXPECT_EQ(family.windows.size(), 3u);
}

TEST_F(DoorEffectWindowsTest, EachWindowOpensMeasuringItsDoorWithTheStartOptions) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】开门特效"));
        EXPECT_EQ(d.Field(w["编辑框4"]), T(server.Url("/door.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("600"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 600));
        EXPECT_EQ(d.Field(w["编辑框5"]), T(kSecureAfter));
        EXPECT_EQ(d.Field(w["编辑框8"]), T("1.2"));
        EXPECT_EQ(d.Field(w["编辑框9"]), T("0.1"));
        EXPECT_EQ(w["组合框3"].CurrentItem(), 1);
        EXPECT_EQ(w["组合框4"].CurrentItem(), 1);
        EXPECT_EQ(w["组合框5"].CurrentItem(), 3);
        EXPECT_EQ(w["组合框6"].CurrentItem(), 0);
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(3, 0));
        d.Close(w);
    }
}

TEST_F(DoorEffectWindowsTest, TheModeComboShowsTheAfterPictureOrTheCodeBox) {
    ui::WindowRef w = Open("DoorEffectPro");
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    EXPECT_FALSE(w["编辑框5"].Visible());
    EXPECT_TRUE(w["编辑框10"].Visible());
    EXPECT_TRUE(w["按钮5"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框6"], 0));
    EXPECT_TRUE(w["编辑框5"].Visible());
    EXPECT_FALSE(w["编辑框10"].Visible());
}

TEST_F(DoorEffectWindowsTest, SaveIsButtonEightAndButtonFivePicksTheAfterPicture) {
    ui::WindowRef w = Open("DoorEffectTmall");
    for (std::size_t i = 0; i < kSaved.size(); ++i) w[kSaved[i]].SetText(T("值" + std::to_string(i + 1)));
    SetClockForTests([] { return DateTime{2024, 3, 5, 14, 5, 9}; });
    ASSERT_TRUE(d.Click(w["按钮8"]));
    std::string expected = "[软件数据]\r\n";
    for (std::size_t i = 1; i <= kSaved.size(); ++i) expected += std::to_string(i) + "=值" + std::to_string(i) + "\r\n";
    EXPECT_EQ(d.ReadFile(SettingsFolder() + T("\\天猫开门软件数据2024年3月5日14时5分9秒.ini")), T(expected).bytes());
    EXPECT_EQ(ModalCount(kSavedNotice), 1);

    ASSERT_TRUE(d.Click(w["按钮5"]));
    EXPECT_TRUE(d.Window("ImagePicker").IsCreated());
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟3", 300));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/after.jpg"));
    d.Advance(300);
    EXPECT_EQ(d.Field(w["编辑框5"]), T("https://img.example.com/after.jpg"));
    EXPECT_EQ(ModalCount(kSavedNotice), 1);

    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟16", 300));
    std::string cache;
    for (int i = 1; i <= 71; ++i) cache += (i == 3 ? server.Url("/missing.bmp") : "v" + std::to_string(i)) + "\r\n";
    ASSERT_TRUE(Write(SettingsCacheFile(), cache));
    d.Advance(300);
    for (std::size_t i = 2; i < kSaved.size(); ++i)
        EXPECT_EQ(d.Field(w[kSaved[i]]), i == 2 ? T(server.Url("/missing.bmp")) : T("v" + std::to_string(i + 1)))
            << kSaved[i];
    // Neither the door nor the code "v7" shows a picture: both probes answer "0".
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
}

TEST_F(DoorEffectWindowsTest, ClearDeletesThePickFileOutsideTheProfessionalEdition) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        w["编辑框10"].SetText(T("<img src=\"" + server.Url("/code.bmp") + "\" alt=\"x\"/>"));
        ASSERT_TRUE(d.Click(w["按钮4"]));
        ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
        ASSERT_TRUE(d.Click(w["按钮7"]));
        EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(3, 0));
        EXPECT_EQ(FileExists(ImagePickFile()), std::string(id) == "DoorEffectPro");
        Settle();
        for (const char* f : {"编辑框3", "编辑框4", "编辑框5", "编辑框8", "编辑框9", "编辑框10", "编辑框14"})
            EXPECT_EQ(d.Field(w[f]), Text()) << f;
        EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
        d.Close(w);
    }
}

TEST_F(DoorEffectWindowsTest, TheCodeBoxsFirstPictureSetsTheModuleSize) {
    ui::WindowRef w = Open("DoorEffectBasic");
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    w["编辑框10"].SetText(T("<P><IMG SRC=\"" + server.Url("/code.bmp") + "\" ALT=\"门\"></P>"));
    EXPECT_EQ(d.Field(w["编辑框14"]), T(server.Url("/code.bmp")));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1200"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1200, 500));
    w["编辑框10"].SetText(T("<p>无图</p>"));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框14"]), Text());
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
}

TEST_F(DoorEffectWindowsTest, TutorialOpensTheFamilysPage) {
    SetSettingForTests("MakerSiteAddress", T("https://forum.example.com"));
    ui::WindowRef w = Open("DoorEffectPro");
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(d.OpenedUrls(), std::vector<std::string>{"https://forum.example.com/thread-58-1-1.html"});
}

TEST_F(DoorEffectWindowsTest, ASellersRoundFromTheBasicGallery) {
    gallery::RegisterPlaceholderWindows();
    const gallery::CatalogueButton* b = gallery::FindButton(179);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "DoorEffectBasic");
    ui::WindowRef w = gallery::OpenTool(179);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "DoorEffectBasic");
    Settle();
    ASSERT_TRUE(MakeDirectory(ImageLibraryFolder()));
    ASSERT_TRUE(Write(ImageLibraryFile(), "[图片数据]\r\n1=1200|500|" + server.Url("/code.bmp") + "|门\r\n"));
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ASSERT_TRUE(d.DoubleClickRow(d.Window("ImagePicker")["超级列表框1"], 0));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1200"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框5"]));
    ASSERT_TRUE(d.Type(w["编辑框5"], "https://img.example.com/behind.jpg"));
    ASSERT_TRUE(d.Choose(w["组合框4"], 0));  // "向上拉开"
    ASSERT_TRUE(d.Choose(w["组合框5"], 0));  // "加速度"
    ASSERT_TRUE(d.Choose(w["组合框2"], 3));  // "自定义"
    d.Advance(1);
    ASSERT_TRUE(d.Type(w["编辑框3"], "8"));
    ASSERT_TRUE(d.Click(w["按钮1"]));

    DoorCode e;
    e.upperPicture = false;
    e.stamp = "1708024059";
    e.width = "1200";
    e.height = "500";
    e.gapHeight = "492";
    e.innerLeft = "-1060px";
    e.innerTop = "top:-8px";
    e.after = "https://img.example.com/behind.jpg";
    e.door = server.Url("/code.bmp");
    e.duration = "1.2";
    e.delay = "0.1";
    e.effect = "scrolly";
    e.easing = "backIn";
    EXPECT_EQ(d.Clipboard().ToUtf8(), Code(e).ToUtf8());
    EXPECT_EQ(ui::FindWindow("BasicPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(3, 0));
}

}  // namespace
}  // namespace vornel::doortest
