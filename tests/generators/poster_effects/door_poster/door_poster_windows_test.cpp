// The three door poster windows: opening, the mode combo, the upper picture's probe and the
// code box's probe (also through Load and Clear), the frame's roles with the family's fields,
// and a seller's round in code mode from the Tmall gallery.
#include "app/gallery/catalogue.h"
#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "door_code.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "engine/settings_reader.h"
#include "generators/poster_effects/door_poster/door_poster.h"
#include "support/loopback_server.h"

namespace vornel::doortest {
namespace {

using namespace poster::door_poster;
using test::BmpHeader;
using test::LoopbackServer;

const char* const kWindows[] = {"DoorPosterPro", "DoorPosterTmall", "DoorPosterBasic"};
const std::vector<std::string> kSaved = {"编辑框1", "编辑框2", "编辑框4", "编辑框5",  "编辑框6",
                                         "编辑框7", "编辑框8", "编辑框12", "编辑框9", "编辑框10"};
const std::vector<std::string> kTimers = {"时钟2", "时钟3", "时钟4", "时钟16"};

class DoorPosterWindowsTest : public test::GeneratorWindowTestBase {
protected:
    void SetUp() override {
        server.Reply("/after.bmp", 200, BmpHeader(1920, 860), "image/bmp");
        server.Reply("/upper.bmp", 200, BmpHeader(600, 300), "image/bmp");
        server.Reply("/code.bmp", 200, BmpHeader(1200, 500), "image/bmp");
        ASSERT_TRUE(server.Start());
        SetSampleForTests(kAfterKey, T(server.Url("/after.bmp")));
        RegisterEngineWindows();
        RegisterDoorPosterWindows();
    }
    void TearDown() override { SetSampleForTests(kAfterKey, std::nullopt); }
    std::string CodeWithPicture(const std::string& path) const {
        return "<p><img src=\"" + server.Url(path) + "\" alt=\"门后\"/></p>";
    }
    LoopbackServer server;
};

TEST_F(DoorPosterWindowsTest, ThePackageHasNoProblem) {
    const GeneratorFamily family = Family();
    EXPECT_EQ(CheckFamily(family), std::vector<std::string>{});
    ASSERT_EQ(family.windows.size(), 3u);
    for (const FamilyWindow& w : family.windows) EXPECT_EQ(w.profile->probes.size(), 2u) << w.id;
}

TEST_F(DoorPosterWindowsTest, EachWindowOpensMeasuringItsAfterPictureWithTheStartOptions) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
        EXPECT_EQ(w.Self().Get("Title").AsText(), T("【Vornel】左右上开门特效"));
        EXPECT_EQ(d.Field(w["编辑框9"]), T(server.Url("/after.bmp")));
        EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
        EXPECT_EQ(d.Field(w["编辑框2"]), T("860"));
        EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 860));
        EXPECT_EQ(d.Field(w["编辑框4"]), T(kDoor));
        EXPECT_EQ(d.Field(w["编辑框5"]), T(kUpper));
        EXPECT_EQ(d.Field(w["编辑框6"]), T("780"));
        EXPECT_EQ(d.Field(w["编辑框7"]), T("372"));
        EXPECT_EQ(d.Field(w["编辑框8"]), T("1.2"));
        EXPECT_EQ(d.Field(w["编辑框12"]), T("0.1"));
        EXPECT_EQ(w["组合框3"].CurrentItem(), 1);
        EXPECT_EQ(w["组合框4"].CurrentItem(), 1);
        EXPECT_EQ(w["组合框5"].CurrentItem(), 3);
        EXPECT_EQ(w["组合框6"].CurrentItem(), 0);
        EXPECT_EQ(w["时钟1"].Period(), 1);
        EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(4, 0));
        d.Close(w);
    }
}

TEST_F(DoorPosterWindowsTest, TheModeComboShowsTheAfterPictureOrTheCodeBox) {
    ui::WindowRef w = Open("DoorPosterTmall");
    EXPECT_TRUE(w["编辑框9"].Visible());
    EXPECT_TRUE(w["编辑框10"].Visible());
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    EXPECT_FALSE(w["编辑框9"].Visible());
    EXPECT_TRUE(w["编辑框10"].Visible());
    EXPECT_TRUE(w["按钮9"].Visible());
    EXPECT_EQ(d.Field(w["编辑框9"]), T(server.Url("/after.bmp")));  // hidden, not emptied
    ASSERT_TRUE(d.Choose(w["组合框6"], 0));
    EXPECT_TRUE(w["编辑框9"].Visible());
    EXPECT_FALSE(w["编辑框10"].Visible());
}

TEST_F(DoorPosterWindowsTest, TheUpperPicturesSizeIsMeasuredOnEveryChange) {
    ui::WindowRef w = Open("DoorPosterPro");
    ASSERT_TRUE(d.DoubleClick(w["编辑框5"]));
    ASSERT_TRUE(d.Type(w["编辑框5"], server.Url("/upper.bmp")));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框6"]), T("600"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("300"));
    // Not the module's size, not the picture box.
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1920"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1920, 860));
    // The upper pick fills the field, which is measured again.
    ASSERT_TRUE(d.Click(w["按钮8"]));
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟3", 300));
    ASSERT_TRUE(Write(ImagePickFile(), server.Url("/none.png")));
    d.Advance(300);
    Settle();
    EXPECT_EQ(d.Field(w["编辑框5"]), T(server.Url("/none.png")));
    EXPECT_EQ(d.Field(w["编辑框6"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("0"));
}

// The code box's probe cuts by the markers' positions (see the engine's table) and measures
// the picture into the module size.
TEST_F(DoorPosterWindowsTest, TheCodeBoxsFirstPictureSetsTheModuleSize) {
    ui::WindowRef w = Open("DoorPosterBasic");
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    struct Row {
        const char* code;
        const char* address;
    } rows[] = {
        {"<img src=\"http://a/b.jpg\" alt=\"x\"/>", "http://a/b.jpg"},
        {"<IMG SRC=\"http://a/b.jpg\" ALT=\"x\"/>", "http://a/b.jpg"},
        {"<img src=\"http://a/b.jpg\"  alt=\"x\"/>", "http://a/b.jpg\""},
        {"<img src=\"http://a/b.jpg\"/>", ""},
        {"alt=\"x\" <img src=\"http://a/b.jpg\"/>", ""},
        {"<p>前</p><img src=\"u1\" alt=\"\"/><img src=\"u2\" alt=\"\"/>", "u1"},
        {"", ""},
    };
    for (const Row& r : rows) {
        w["编辑框10"].SetText(T(r.code));
        EXPECT_EQ(d.Field(w["编辑框14"]), T(r.address)) << r.code;
    }
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
    w["编辑框10"].SetText(T(CodeWithPicture("/code.bmp")));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框14"]), T(server.Url("/code.bmp")));
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1200"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), BmpHeader(1200, 500));
}

// The upper picture's probe starts with the write of line 4 and yields to lines 5 and 6.
TEST_F(DoorPosterWindowsTest, LoadKeepsTheRecordsUpperPictureSize) {
    ui::WindowRef w = Open("DoorPosterPro");
    ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    ASSERT_TRUE(d.Click(w["按钮6"]));
    EXPECT_TRUE(d.Window(kSettingsReader).IsCreated());
    EXPECT_EQ(test::PeriodsOf(w, kTimers), test::OnlyRunningOf(kTimers, "时钟16", 300));
    const std::vector<std::string> record = {"1000", "400", "https://img.example.com/door.png", server.Url("/upper.bmp"),
                                             "640",  "320", "2", "0.4", server.Url("/none.jpg"), "<p>无图</p>"};
    std::string cache;
    for (int i = 1; i <= 71; ++i) cache += (i <= 10 ? record[i - 1] : "v" + std::to_string(i)) + "\r\n";
    ASSERT_TRUE(Write(SettingsCacheFile(), cache));
    d.Advance(300);
    Settle();
    for (std::size_t i = 2; i < kSaved.size(); ++i) EXPECT_EQ(d.Field(w[kSaved[i]]), T(record[i])) << kSaved[i];
    EXPECT_EQ(d.Field(w["编辑框6"]), T("640"));
    EXPECT_EQ(d.Field(w["编辑框7"]), T("320"));
    // Neither the after-picture nor the code shows a picture.
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
}

TEST_F(DoorPosterWindowsTest, ClearLeavesTheUpperSizeEmptyAndTheModuleSizeZero) {
    ui::WindowRef w = Open("DoorPosterTmall");
    w["编辑框5"].SetText(T(server.Url("/upper.bmp")));
    w["编辑框10"].SetText(T(CodeWithPicture("/code.bmp")));
    ASSERT_TRUE(d.Click(w["按钮9"]));
    ASSERT_TRUE(Write(ImagePickFile(), "https://img.example.com/x.jpg"));
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    ASSERT_TRUE(d.Click(w["按钮7"]));
    EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(4, 0));
    EXPECT_FALSE(FileExists(ImagePickFile()));
    Settle();
    for (const char* f : {"编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9", "编辑框10",
                          "编辑框12", "编辑框14"})
        EXPECT_EQ(d.Field(w[f]), Text()) << f;
    EXPECT_EQ(d.Field(w["编辑框1"]), T("0"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("0"));
    EXPECT_EQ(w["图片框1"].PictureBytes(), Bytes());
    EXPECT_EQ(w["组合框6"].CurrentItem(), 1);
}

// Save, Load, Clear, the picks, the gestures, the gap hint, the tutorial and the preview of
// each window, from the family's tables (the upper picture's size comes back from a Load and
// stays empty after a Clear: its probe yields to those writes).
class DoorPosterRolesTest : public postertest::PosterWindowTest {
protected:
    DoorPosterRolesTest() : PosterWindowTest(&RegisterDoorPosterWindows) {}
};

TEST_F(DoorPosterRolesTest, EveryWindowPlaysTheFramesRoles) {
    postertest::RoleTable t;
    t.pro = "DoorPosterPro";
    t.tmall = "DoorPosterTmall";
    t.basic = "DoorPosterBasic";
    t.title = "【Vornel】左右上开门特效";
    t.templateBox = "编辑框11";
    t.saved = kSaved;
    t.stem = "左右上开门软件数据";
    t.cleared = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6",
                 "编辑框7", "编辑框8", "编辑框9", "编辑框10", "编辑框12"};
    t.clearKeepsCustomGap = false;
    t.picks = {{"按钮4", "时钟2", "编辑框4", false}, {"按钮8", "时钟3", "编辑框5", false}, {"按钮9", "时钟4", "编辑框9", false}};
    t.textFields = t.cleared;
    t.sizeSource = "编辑框9";
    t.tutorial = "/thread-47-1-1.html";
    t.pollingTimers = kTimers;
    for (StoreEdition e : postertest::kEditions) CheckRoles(t, e);
}

TEST_F(DoorPosterWindowsTest, ASellersRoundInCodeModeFromTheTmallGallery) {
    gallery::RegisterPlaceholderWindows();
    const gallery::CatalogueButton* b = gallery::FindButton(100);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->target, "DoorPosterTmall");
    ui::WindowRef w = gallery::OpenTool(100);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.id(), "DoorPosterTmall");
    Settle();
    ASSERT_TRUE(d.Choose(w["组合框6"], 1));
    const std::string code = CodeWithPicture("/code.bmp") + "<a onclick=\"open()\" target=\"_blank\">看</a>";
    ASSERT_TRUE(d.Type(w["编辑框10"], code));
    Settle();
    EXPECT_EQ(d.Field(w["编辑框1"]), T("1200"));
    EXPECT_EQ(d.Field(w["编辑框2"]), T("500"));
    ASSERT_TRUE(d.DoubleClick(w["编辑框8"]));
    ASSERT_TRUE(d.Type(w["编辑框8"], "2"));
    ASSERT_TRUE(d.Choose(w["组合框3"], 0));  // "经过触发"
    ASSERT_TRUE(d.Choose(w["组合框2"], 1));  // "-20"
    ASSERT_TRUE(d.Click(w["按钮1"]));

    DoorCode e;
    e.stamp = "1708053605";
    e.width = "1200";
    e.height = "500";
    e.gapHeight = "480";
    e.innerTop = e.tops = "top:-20px";
    e.after = "";
    e.content = " " + CodeWithPicture("/code.bmp") + "<a onmouse=\"open()\" target=\"_blank\">看</a> ";
    e.door = kDoor;
    e.upper = kUpper;
    e.duration = "2";
    e.duration4 = "3.5";
    e.delay = "0.1";
    e.trigger = "mouse";
    EXPECT_EQ(d.Clipboard().ToUtf8(), Code(e).ToUtf8());
    EXPECT_EQ(ui::FindWindow("TmallPreviewHolder")["编辑框1"].Text(), d.Clipboard());
    EXPECT_EQ(ModalCount(kGeneratedNotice), 1);
    EXPECT_EQ(test::PeriodsOf(w, kTimers), std::vector<int>(4, 0));
}

}  // namespace
}  // namespace vornel::doortest
