// The three layer scroll windows: opening, the frame's roles with the family's fields, and a
// seller's round from the professional gallery to the clipboard.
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

const char* const kWindows[] = {"LayerScrollPosterPro", "LayerScrollPosterTmall", "LayerScrollPosterBasic"};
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
    LoopbackServer server;
};

TEST_F(LayerScrollWindowsTest, ThePackageHasNoProblem) {
    const GeneratorFamily family = poster::PosterFamily(poster::layer_scroll::Binding());
    EXPECT_EQ(CheckFamily(family), std::vector<std::string>{});
    EXPECT_EQ(family.windows.size(), 3u);
}

TEST_F(LayerScrollWindowsTest, EachWindowOpensMeasuringItsBackground) {
    for (const char* id : kWindows) {
        SCOPED_TRACE(id);
        ui::WindowRef w = Open(id);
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

// Save, Load, Clear, the picks, the gestures, the gap hint, the tutorial and the preview of
// each window, from the family's tables.
class LayerScrollRolesTest : public postertest::PosterWindowTest {
protected:
    LayerScrollRolesTest() : PosterWindowTest(&RegisterLayerScrollPosterWindows) {}
};

TEST_F(LayerScrollRolesTest, EveryWindowPlaysTheFramesRoles) {
    postertest::RoleTable t;
    t.pro = "LayerScrollPosterPro";
    t.tmall = "LayerScrollPosterTmall";
    t.basic = "LayerScrollPosterBasic";
    t.title = "【Vornel】背景层滚动";
    t.templateBox = "编辑框11";
    t.saved = kSaved;
    t.stem = "背景层滚动软件数据";
    t.cleared = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8"};
    t.clearKeepsCustomGap = false;
    t.picks = {{"按钮4", "时钟2", "编辑框4", false}, {"按钮8", "时钟3", "编辑框5", false}};
    t.textFields = t.cleared;
    t.sizeSource = "编辑框4";
    t.tutorial = "/thread-43-1-1.html";
    t.pollingTimers = kTimers;
    for (StoreEdition e : postertest::kEditions) CheckRoles(t, e);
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
