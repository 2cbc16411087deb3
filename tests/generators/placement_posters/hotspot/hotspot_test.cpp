// The hotspot tool: the canvas model (ids, rows, hits), the handles and the resize, picture
// drags, the status texts and deletes, the area editor, the image map and its wrappers, the
// code window's buttons, and a round from the gallery to the fixed-background poster.
#include "generators/placement_posters/hotspot/hotspot.h"

#include <array>
#include <string>
#include <vector>

#include "app/gallery/open_tool.h"
#include "app/gallery/placeholder.h"
#include "engine/engine.h"
#include "engine/preview.h"
#include "generators/placement_posters/fixed_background.h"
#include "generators/placement_posters/hotspot/sample_table.h"
#include "platform/headless/driver.h"
#include "platform/image/image.h"
#include "platform/net/sample_pictures.h"
#include "support/hex_bytes.h"
#include "platform/sys/sys.h"
#include "platform/ui/input.h"
#include "support/generator_test_support.h"
#include "support/loopback_server.h"

namespace vornel::hotspot {
namespace {

namespace input = ui::input;

TEST(AreaPicture, IsAFramedBitmapWrittenByHand) {
    const std::uint32_t red = 0x0000FF, green = 0x00FF00;
    const std::string header2 =
        "42 4D 46 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 02 00 00 00 02 00 00 00 01 00 18 00"
        " 00 00 00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    // 2 x 2: every pixel lies in the frame.
    EXPECT_EQ(MakeAreaPicture(2, 2, red, green), test::HexBytes(header2 + " 00 FF 00 00 FF 00 00 00  00 FF 00 00 FF 00 00 00"));
    const std::string header5 =
        "42 4D 86 00 00 00 00 00 00 00 36 00 00 00 28 00 00 00 05 00 00 00 05 00 00 00 01 00 18 00"
        " 00 00 00 00 50 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    const std::string frameRow = " 00 FF 00 00 FF 00 00 FF 00 00 FF 00 00 FF 00 00";
    const std::string middleRow = " 00 FF 00 00 FF 00 00 00 FF 00 FF 00 00 FF 00 00";
    // 5 x 5: the frame is two pixels wide, so only the centre keeps the fill.
    EXPECT_EQ(MakeAreaPicture(5, 5, red, green), test::HexBytes(header5 + frameRow + frameRow + middleRow + frameRow + frameRow));
    EXPECT_EQ(MeasureImageSize(MakeAreaPicture(100, 100)), (ImageSize{100, 100}));
}

TEST(AreaGeometry, HandlesAndResizes) {
    // left-middle, bottom, right, top
    EXPECT_EQ(HandlePlaces({100, 100, 100, 100}), (std::array<Spot, 4>{{{95, 150}, {150, 202}, {202, 152}, {150, 98}}}));
    const std::array<Spot, 4> tall = HandlePlaces({100, 10, 101, 101});
    EXPECT_EQ(tall[0].top, 60);
    EXPECT_EQ(tall[2].top, 62);
    EXPECT_EQ(tall[1].left, 150);  // 100 + 101 / 2, truncated
    struct Case {
        int handle, x, y;
        Rect expected;
    };
    const Case cases[] = {
        {1, 80, 0, {80, 100, 120, 100}},  {2, 0, 90, {100, 90, 100, 110}},  {3, 250, 0, {100, 100, 150, 100}},
        {4, 0, 130, {100, 100, 100, 30}}, {1, 250, 0, {199, 100, 1, 100}},  {2, 0, 400, {100, 199, 100, 1}},
        {3, 20, 0, {100, 100, 1, 100}},   {4, 0, 100, {100, 100, 100, 1}},  {0, 5, 5, {100, 100, 100, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizedArea({100, 100, 100, 100}, c.handle, c.x, c.y), c.expected) << c.handle << " " << c.x;
}

Text Tmall(const std::string& total, const std::string& w, const std::string& h, const std::string& gap,
           const std::string& offset, const std::string& content) {
    return T("<div class=\"J_TWidget\" data-widget-config=\"{'effect': 'fade', 'circular': true "
             ",'contentCls':'lumlum140606000635'}\" data-widget-type=\"Tabs\" style=\"height:" + total +
             "px;overflow:hidden;\">\r\n<div class=\"lumlum140606000635\" style=\"height:" + total +
             "px;\">\r\n<div class=\"sn-simple-logo\" style=\"width:" + w + "px;height:" + h +
             "px;top:auto;padding:0px;border:none;left:50%;\">\r\n<div class=\"sn-simple-logo\" style=\"width:" + w +
             "px;height:" + h + "px;padding:0px;border:none;left:" + offset + "px;top:" + gap +
             "px;\">\r\n<div class=\"footer-more-trigger\" style=\"left:" + offset +
             "px;top:auto;border:none;padding:0;\">\r\n" + content + "\r\n</div>\r\n</div>\r\n</div>");
}

Text Taobao(const std::string& suffix, const std::string& total, const std::string& w, const std::string& h,
            const std::string& gap, const std::string& offset, const std::string& content) {
    return T(" <!-- 本代码由Tessmark热点生成器自动生成 --><div class=\"J_TWidget\" data-widget-config=\"{'navCls':"
             "'hidden-nav','effect': 'fade', 'circular': true ,'contentCls':'lumlum_" + suffix +
             "'}\" data-widget-type=\"Tabs\"><div class=\"lumlum_" + suffix + "\" style=\"height:" + total +
             "px\"><div class=\"\" style=\"height:" + h + "px;width:" + w + "px;left:" + offset + "px;top:" + gap +
             "px;\">" + content +
             "</div><ul class=\"hidden-nav\" style=\"display:none;height:0;line-height:0;font-size:0;overflow:"
             "hidden;\"><li class=\"ks-active\"></li></ul></div></div><a name=\"sgmb\"></a>");
}

TEST(HotspotWrappers, FillTheirPlaceholdersOnce) {
    EXPECT_EQ(TmallHotspotWrapper(), Tmall("总高", "宽度", "高度", "距顶", "偏移", "lumlumqqmark"));
    EXPECT_EQ(TaobaoHotspotWrapper(), Taobao("标识", "总高", "宽度", "高度", "距顶", "偏移", "lumlumqqmark"));
    EXPECT_EQ(WrapImageMap(0, T("750"), T("600"), T("-20"), T("-960"), T("MAP")),
              Tmall("580", "750", "600", "-20", "-960", "MAP"));
    EXPECT_EQ(WrapImageMap(1, T("750"), T("600"), T("5"), T("-485"), T("MAP"), 12345),
              Taobao("12345", "605", "750", "600", "5", "-485", "MAP"));
    // Nothing is checked: an empty gap counts 0 and goes in as typed.
    EXPECT_EQ(WrapImageMap(2, T("x"), T(""), T(""), T("-685"), T(""), 10000),
              Taobao("10000", "0", "x", "", "", "-685", ""));
    // A sum beyond whole numbers is written as a decimal, not overflowed.
    EXPECT_EQ(WrapImageMap(0, T("1"), T("9223372036854775807"), T("9223372036854775807"), T("0"), T("")),
              Tmall(ValueToText(2 * 9223372036854775807.0).ToUtf8(), "1", "9223372036854775807", "9223372036854775807",
                    "0", ""));
    // A drawn suffix: one number from 10000 to 999999, in the config and in box 2 alike.
    for (int i = 0; i < 20; ++i) {
        const Text code = WrapImageMap(1, T("1"), T("1"), T("0"), T("-485"), T(""));
        const Text a = ExtractBetween(code, T("'contentCls':'lumlum_"), T("'"));
        const Text b = ExtractBetween(code, T("<div class=#引号lumlum_"), T("#引号"));
        EXPECT_EQ(a, b);
        EXPECT_GE(TextToInt(a), 10000);
        EXPECT_LE(TextToInt(a), 999999);
        EXPECT_EQ(code, Taobao(a.ToUtf8(), "1", "1", "1", "0", "-485", ""));
    }
}

TEST(HotspotCode, OutlineRemovalAndFileNames) {
    const Text map = T("<map name=\"m\">\r\n  <area shape=\"rect\" coords=\"1,2,3,4\">\r\n  <area shape=\"rect\">\r\n</map>");
    const Text once = RemoveAreaOutlines(map);
    EXPECT_EQ(once, T("<map name=\"m\">\r\n  <area style=\"outline:none;\" shape=\"rect\" coords=\"1,2,3,4\">\r\n"
                      "  <area style=\"outline:none;\" shape=\"rect\">\r\n</map>"));
    EXPECT_EQ(RemoveAreaOutlines(once), once);
    EXPECT_EQ(RemoveAreaOutlines(T("<AREA SHAPE=\"rect\">")), T("<AREA SHAPE=\"rect\">"));
    const std::pair<const char*, const char*> names[] = {
        {"code", "code.txt"}, {"code.txt", "code.txt"}, {"CODE.TXT", "CODE.TXT"}, {"a.txt.bak", "a.txt.bak.txt"},
        {"txt", "txt.txt"},   {"", ".txt"}};
    for (const auto& [chosen, saved] : names) EXPECT_EQ(CodeFileName(T(chosen)), T(saved)) << chosen;
}

class HotspotToolTest : public test::GeneratorWindowTestBase {
protected:
    void SetUp() override {
        server.Reply("/p.png", 200, DrawSamplePicture(750, 1000, {"P"}, 1), "image/png");
        server.Reply("/small.png", 200, DrawSamplePicture(300, 200, {"S"}, 2), "image/png");
        server.Reply("/page.png", 200, "<html>no picture</html>", "image/png");
        ASSERT_TRUE(server.Start());
        // Sprites measure their pictures as the program does.
        ui::SetPictureSizeReader([](const Bytes& bytes, int& width, int& height) {
            const ImageSize size = MeasureImageSize(bytes);
            width = size.width;
            height = size.height;
            return size.width > 0 && size.height > 0;
        });
        RegisterEngineWindows();
        RegisterHotspotWindows();
    }
    void TearDown() override { ui::SetPictureSizeReader(nullptr); }
    Text Url(const char* path = "/p.png") const { return T(server.Url(path)); }
    ui::WindowRef OpenTool() { return d.Load(kToolWindow); }
    void LoadPicture(const ui::WindowRef& w, const Text& address) {
        w["编辑框1"].SetText(address);
        Settle();
    }
    // A press and release of the left button at a point of the canvas.
    void Press(const ui::WindowRef& w, int x, int y) {
        ASSERT_TRUE(input::CanvasPress(w["动画框1"], x, y));
        ASSERT_TRUE(input::CanvasRelease(w["动画框1"], x, y));
    }
    void Drag(const ui::WindowRef& w, int x, int y, int toX, int toY) {
        ASSERT_TRUE(input::CanvasPress(w["动画框1"], x, y));
        ASSERT_TRUE(input::CanvasMove(w["动画框1"], toX, toY));
        ASSERT_TRUE(input::CanvasRelease(w["动画框1"], toX, toY));
    }
    // Holds a handle, moves over the canvas to the point and releases there.
    void PullHandle(const ui::WindowRef& w, const char* handle, int x, int y) {
        ASSERT_TRUE(input::MouseDown(w[handle], 2, 2));
        ASSERT_TRUE(input::CanvasMove(w["动画框1"], x, y));
        ASSERT_TRUE(input::CanvasRelease(w["动画框1"], x, y));
    }
    static Rect Sprite(const ui::WindowRef& w, int id) {
        const ui::ControlRef c = w["动画框1"];
        return {c.SpriteLeft(id), c.SpriteTop(id), c.SpriteWidth(id), c.SpriteHeight(id)};
    }
    static std::vector<std::vector<std::string>> Rows(const ui::WindowRef& w) {
        std::vector<std::vector<std::string>> rows;
        const ui::ControlRef list = w["超级列表框1"];
        for (int i = 0; i < list.RowCount(); ++i)
            rows.push_back({list.Cell(i, 0).ToUtf8(), list.Cell(i, 1).ToUtf8(), list.Cell(i, 2).ToUtf8()});
        return rows;
    }
    static std::string Status(const ui::WindowRef& w) { return w["标签_提示"].Text().ToUtf8(); }
    static Spot Place(const ui::WindowRef& w, const char* handle) { return {w[handle].Left(), w[handle].Top()}; }
    using Table = std::vector<std::vector<std::string>>;
    test::LoopbackServer server;
};

TEST_F(HotspotToolTest, OpensLaidOutAndEmpty) {
    ui::WindowRef w = OpenTool();
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Text(), T("【Vornel】通用热点工具"));
    EXPECT_EQ(w.Self().Width(), 1000);
    EXPECT_EQ(w.Self().Height(), 680);
    EXPECT_EQ(w["动画框1"].Width(), 996);
    EXPECT_EQ(w["动画框1"].Height(), 624);
    EXPECT_EQ(w["标签_提示"].Top(), 656);
    EXPECT_EQ(w["标签_提示"].Width(), 990);
    EXPECT_EQ(Status(w), "欢迎使用Tessmark热点生成器");
    EXPECT_EQ(w["选择夹1"].CurrentPage(), 0);
    EXPECT_EQ(w["超级列表框1"].RowCount(), 0);
    EXPECT_EQ(w["动画框1"].SpriteCount(), 0);
    EXPECT_EQ(BuildImageMapCode(w, 1), Text());
    // The sample picture is the program's own, for trying the tool offline.
    const Bytes* sample = FindSamplePicture(T(samples::kPicture.address));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(MeasureImageSize(*sample), (ImageSize{750, 1000}));
    LoadPicture(w, T(samples::kPicture.address));
    EXPECT_EQ(Status(w), "图片载入完成....宽度为：750；高度为：1000 PX");
}

TEST_F(HotspotToolTest, IdsRowsAndHits) {
    ui::WindowRef w = OpenTool();
    w["编辑框1"].SetText(Url());
    EXPECT_EQ(Status(w), "正在载入图片，请稍候...");
    Settle();
    EXPECT_EQ(Status(w), "图片载入完成....宽度为：750；高度为：1000 PX");
    EXPECT_EQ(d.Field(w["编辑框_宽度"]), T("750"));
    EXPECT_EQ(d.Field(w["编辑框_高度"]), T("1000"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    EXPECT_EQ(Rows(w), (Table{{"1", "", ""}, {"2", "", "#"}, {"3", "", "#"}}));
    EXPECT_EQ(Sprite(w, 3), (Rect{100, 100, 100, 100}));
    EXPECT_EQ(w["动画框1"].PictureBytes(), Bytes());
    // No handles until an area is pressed; the overlapping areas hit the later one.
    for (const char* h : {"标签左中", "标签上中", "标签右中", "标签下中"}) EXPECT_FALSE(w[h].Visible()) << h;
    Press(w, 150, 150);
    EXPECT_EQ(Status(w), "当前热区坐标：左= 100 px；顶= 100 px；右= 200 px；底= 200 px；链接地址：#");
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 400, 400));
    ASSERT_TRUE(input::CanvasMove(w["动画框1"], 410, 400));
    ASSERT_TRUE(input::CanvasRelease(w["动画框1"], 410, 400));
    EXPECT_EQ(Sprite(w, 1).left, 10);  // the press hit the picture
    Drag(w, 160, 150, 170, 150);
    EXPECT_EQ(Sprite(w, 3).left, 120);
    EXPECT_EQ(Sprite(w, 2).left, 110);  // moved with the picture, not by the drag
    // A second load: picture id 4, row 0 "4", the areas gone.
    LoadPicture(w, Url("/small.png"));
    EXPECT_EQ(Rows(w), (Table{{"4", "", ""}}));
    EXPECT_EQ(w["动画框1"].SpriteCount(), 1);
    EXPECT_EQ(Sprite(w, 4), (Rect{0, 0, 300, 200}));
    // Reopened, the canvas counts from 1 again.
    d.Close(w);
    w = OpenTool();
    LoadPicture(w, Url());
    EXPECT_EQ(Rows(w), (Table{{"1", "", ""}}));
}

TEST_F(HotspotToolTest, OverlappingLoadsEndWithTheNewestPicture) {
    ui::WindowRef w = OpenTool();
    w["编辑框1"].SetText(Url());
    w["编辑框1"].SetText(Url("/small.png"));
    Settle();
    EXPECT_EQ(w["动画框1"].SpriteCount(), 1);
    EXPECT_EQ(w["超级列表框1"].RowCount(), 1);
    EXPECT_EQ(d.Field(w["编辑框_宽度"]), T("300"));
    // A failed fetch, bytes that are no picture, an empty address: an empty picture sprite,
    // "0" sizes, row 0, and a status that says the picture could not be read.
    int id = 2;
    for (const Text& address : {T(server.Url("/missing.png")), T(server.Url("/page.png")), Text()}) {
        SCOPED_TRACE(address.ToUtf8());
        LoadPicture(w, address);
        EXPECT_EQ(Status(w), "图片载入失败，无法读取这张图片。");
        EXPECT_EQ(Rows(w), (Table{{ValueToText(id).ToUtf8(), "", ""}}));
        EXPECT_EQ(Sprite(w, id), (Rect{0, 0, 0, 0}));
        EXPECT_EQ(d.Field(w["编辑框_宽度"]), T("0"));
        EXPECT_EQ(w["动画框1"].SpriteCount(), 1);
        ++id;
    }
    // A picture read again keeps the message that gives its size.
    LoadPicture(w, Url("/small.png"));
    EXPECT_EQ(Status(w), "图片载入完成....宽度为：300；高度为：200 PX");
}

TEST_F(HotspotToolTest, HandlesFollowThePressedArea) {
    ui::WindowRef w = OpenTool();
    LoadPicture(w, Url());
    ASSERT_TRUE(d.Click(w["按钮3"]));
    Press(w, 150, 150);
    EXPECT_EQ(Place(w, "标签左中"), (Spot{95, 150}));
    EXPECT_EQ(Place(w, "标签下中"), (Spot{150, 202}));
    EXPECT_EQ(Place(w, "标签右中"), (Spot{202, 152}));
    EXPECT_EQ(Place(w, "标签上中"), (Spot{150, 98}));
    for (const char* h : {"标签左中", "标签上中", "标签右中", "标签下中"}) EXPECT_TRUE(w[h].Visible()) << h;
    // Up to top 10, then the bottom edge down to 111: 101 high.
    Drag(w, 150, 150, 150, 60);
    EXPECT_EQ(Sprite(w, 2), (Rect{100, 10, 100, 100}));
    PullHandle(w, "标签下中", 150, 111);
    EXPECT_EQ(Sprite(w, 2), (Rect{100, 10, 100, 101}));
    EXPECT_EQ(Place(w, "标签左中").top, 60);
    EXPECT_EQ(Place(w, "标签右中").top, 62);
    // At canvas left 3 the left handle (3 - 5) is hidden.
    Drag(w, 150, 50, 53, 50);
    EXPECT_EQ(Sprite(w, 2).left, 3);
    EXPECT_FALSE(w["标签左中"].Visible());
    EXPECT_TRUE(w["标签右中"].Visible());
    // A press on the picture leaves the handles; its drag hides them.
    Press(w, 500, 500);
    EXPECT_TRUE(w["标签右中"].Visible());
    Drag(w, 500, 500, 501, 500);
    EXPECT_FALSE(w["标签右中"].Visible());
}

TEST_F(HotspotToolTest, EachHandleResizesFromItsEdge) {
    ui::WindowRef w = OpenTool();
    struct Case {
        const char* handle;
        int x, y;
        Rect expected;
    };
    const Case cases[] = {
        {"标签左中", 80, 150, {80, 100, 120, 100}},   {"标签上中", 150, 90, {100, 90, 100, 110}},
        {"标签右中", 250, 150, {100, 100, 150, 100}}, {"标签下中", 150, 130, {100, 100, 100, 30}},
        {"标签左中", 400, 150, {199, 100, 1, 100}},   {"标签下中", 150, 20, {100, 100, 100, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        LoadPicture(w, Url());
        ASSERT_TRUE(d.Click(w["按钮3"]));
        const int id = w["动画框1"].SpriteCount() == 2 ? static_cast<int>(TextToInt(w["超级列表框1"].Cell(1, 0))) : 0;
        Press(w, 150, 150);
        PullHandle(w, c.handle, c.x, c.y);
        EXPECT_EQ(Sprite(w, id), c.expected);
    }
    // With the picture current, a held handle changes nothing.
    LoadPicture(w, Url());
    ASSERT_TRUE(d.Click(w["按钮3"]));
    Press(w, 150, 150);
    Press(w, 500, 500);
    const int area = static_cast<int>(TextToInt(w["超级列表框1"].Cell(1, 0)));
    PullHandle(w, "标签右中", 300, 150);
    EXPECT_EQ(Sprite(w, area), (Rect{100, 100, 100, 100}));
}

TEST_F(HotspotToolTest, APictureDragCarriesTheAreasAndKeepsTheirCoordinates) {
    ui::WindowRef w = OpenTool();
    LoadPicture(w, Url());
    ASSERT_TRUE(d.Click(w["按钮3"]));
    const Text before = BuildImageMapCode(w, 7);
    Drag(w, 500, 500, 510, 520);
    EXPECT_EQ(Sprite(w, 1), (Rect{10, 20, 750, 1000}));
    EXPECT_EQ(Sprite(w, 2), (Rect{110, 120, 100, 100}));
    EXPECT_EQ(Status(w), "背景图尺寸：750×1000 PX； 距左：10 PX； 距顶：20 PX；共绘制了：1 个热点区");
    EXPECT_EQ(BuildImageMapCode(w, 7), before);
    Press(w, 150, 150);
    EXPECT_EQ(Status(w), "当前热区坐标：左= 100 px；顶= 100 px；右= 200 px；底= 200 px；链接地址：#");
    // An area dragged left of the picture gets a negative left.
    Drag(w, 150, 150, 40, 150);
    EXPECT_EQ(Status(w), "当前热区坐标：左= -10 px；顶= 100 px；右= 90 px；底= 200 px；链接地址：#");
}

TEST_F(HotspotToolTest, StatusTextsAndDeletes) {
    ui::WindowRef w = OpenTool();
    // No picture: areas are added, pressed, never moved.
    ASSERT_TRUE(d.Click(w["按钮3"]));
    Drag(w, 150, 150, 300, 300);
    EXPECT_EQ(Status(w), "点击左上角 背景设置 添加背景图片");
    EXPECT_EQ(Sprite(w, 1).left, 100);
    LoadPicture(w, Url());
    // Right after a load the picture is current.
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_EQ(Status(w), "删除失败，没有选中要操作的热点区");
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 3
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 4
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 5
    // A press on empty canvas: the area text for no sprite; a delete then does nothing.
    Press(w, 900, 300);
    EXPECT_EQ(Status(w), "当前热区坐标：左= 0 px；顶= 0 px；右= 0 px；底= 0 px；链接地址：");
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_EQ(Status(w), "当前热区坐标：左= 0 px；顶= 0 px；右= 0 px；底= 0 px；链接地址：");
    EXPECT_EQ(w["超级列表框1"].RowCount(), 4);
    // The right-button menu opens over an area only.
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 150, 150, input::kRight));
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 900, 300, input::kRight));
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 500, 500, input::kRight));
    EXPECT_EQ(d.backend().menus().size(), 1u);
    // Delete area 4, moved aside first: the rows below move up.
    Drag(w, 150, 150, 450, 150);
    Press(w, 150, 150);  // now 4 is the topmost there
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_EQ(Status(w), "选中的热点区已删除");
    EXPECT_EQ(Rows(w), (Table{{"2", "", ""}, {"3", "", "#"}, {"5", "", "#"}}));
    EXPECT_EQ(w["动画框1"].SpriteCount(), 3);
    for (const char* h : {"标签左中", "标签上中", "标签右中", "标签下中"}) EXPECT_FALSE(w[h].Visible()) << h;
    // A second delete finds no row.
    w["标签_提示"].SetText(T("-"));
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_EQ(Status(w), "-");
    EXPECT_EQ(w["超级列表框1"].RowCount(), 3);
}

TEST_F(HotspotToolTest, TheEditorEditsTheAreaItWasOpenedFor) {
    ui::WindowRef w = OpenTool();
    LoadPicture(w, Url());
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 2
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    ui::WindowRef e = d.Window(kEditorWindow);
    ASSERT_TRUE(e.IsCreated());
    EXPECT_EQ(e.Self().Text(), T("【Vornel】热点内容编辑"));
    EXPECT_EQ(d.Field(e["编辑框_提示文字"]), T("输入提示文字"));
    EXPECT_EQ(d.Field(e["编辑框_链接地址"]), T("#"));
    EXPECT_EQ(d.Field(e["编辑框_表项值"]), T("1"));
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    EXPECT_FALSE(d.Window(kEditorWindow).IsCreated());
    EXPECT_EQ(Status(w), "选中热区内容修改完成");
    EXPECT_EQ(Rows(w)[1], (std::vector<std::string>{"2", "输入提示文字", "#"}));
    // A tooltip already set is shown; typed texts are stored as they stand.
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    e = d.Window(kEditorWindow);
    EXPECT_EQ(d.Field(e["编辑框_提示文字"]), T("输入提示文字"));
    e["编辑框_提示文字"].SetText(T(" 商品 "));
    e["编辑框_链接地址"].SetText(Text());
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    EXPECT_EQ(Rows(w)[1], (std::vector<std::string>{"2", " 商品 ", ""}));
    // Opened for area 3, which is deleted before the confirm: nothing is written, no message.
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 3
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    e = d.Window(kEditorWindow);
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    e["编辑框_链接地址"].SetText(T("https://shop.example.com/"));
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    EXPECT_EQ(Status(w), "选中的热点区已删除");
    EXPECT_EQ(Rows(w), (Table{{"1", "", ""}, {"2", " 商品 ", ""}}));
    // Opened on the picture: nothing found, nothing written.
    LoadPicture(w, Url());
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    e = d.Window(kEditorWindow);
    EXPECT_EQ(d.Field(e["编辑框_链接地址"]), T("#"));
    EXPECT_EQ(d.Field(e["编辑框_表项值"]), Text());
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    EXPECT_EQ(Rows(w), (Table{{"4", "", ""}}));
    EXPECT_EQ(Status(w), "图片载入完成....宽度为：750；高度为：1000 PX");
    // The tool closed while the editor is open: its confirm changes nothing and closes it.
    ASSERT_TRUE(d.Click(w["按钮3"]));
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    d.Close(w);
    e = d.Window(kEditorWindow);
    ASSERT_TRUE(e.IsCreated());
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    EXPECT_FALSE(d.Window(kEditorWindow).IsCreated());
}

// The right button makes the area under the pointer the current one before its menu opens,
// so "内容" and "删除" act on that area, whichever was pressed or added last.
TEST_F(HotspotToolTest, TheMenuActsOnTheAreaUnderTheRightPress) {
    ui::WindowRef w = OpenTool();
    LoadPicture(w, Url());
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 2
    ASSERT_TRUE(d.Click(w["按钮3"]));  // 3, over 2 and current
    Drag(w, 150, 150, 450, 150);       // 3 aside
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 150, 150, input::kRight));
    EXPECT_EQ(d.backend().menus().size(), 1u);
    EXPECT_EQ(Status(w), "当前热区坐标：左= 100 px；顶= 100 px；右= 200 px；底= 200 px；链接地址：#");
    EXPECT_EQ(Place(w, "标签左中"), (Spot{95, 150}));  // the handles stand around area 2
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    ui::WindowRef e = d.Window(kEditorWindow);
    ASSERT_TRUE(e.IsCreated());
    EXPECT_EQ(d.Field(e["编辑框_表项值"]), T("1"));
    e["编辑框_链接地址"].SetText(T("https://shop.example.com/2"));
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    EXPECT_EQ(Rows(w), (Table{{"1", "", ""}, {"2", "输入提示文字", "https://shop.example.com/2"}, {"3", "", "#"}}));
    // Area 3, pressed last with the left button, then area 2 under the right one: 2 goes.
    Press(w, 450, 150);
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 150, 150, input::kRight));
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_EQ(Status(w), "选中的热点区已删除");
    EXPECT_EQ(Rows(w), (Table{{"1", "", ""}, {"3", "", "#"}}));
    // Over the picture the right button changes nothing and opens no menu.
    Press(w, 450, 150);
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 700, 700, input::kRight));
    EXPECT_EQ(d.backend().menus().size(), 2u);
    ASSERT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_EQ(Rows(w), (Table{{"1", "", ""}}));
}

TEST_F(HotspotToolTest, TheImageMapOfThePictureAndItsAreas) {
    ui::WindowRef w = OpenTool();
    LoadPicture(w, Url());
    EXPECT_EQ(BuildImageMapCode(w, 5),
              T("<img src=\"" + server.Url("/p.png") +
                "\" width=\"750\" height=\"1000\" usemap=\"#tsmk5\" border=\"0\">\r\n<map name=\"tsmk5\">\r\n</map>"));
    ASSERT_TRUE(d.Click(w["按钮3"]));
    Drag(w, 150, 150, 170, 130);          // to 120, 80
    Press(w, 150, 150);
    PullHandle(w, "标签右中", 320, 130);  // 200 wide
    PullHandle(w, "标签下中", 150, 180);  // 100 high
    EXPECT_EQ(Sprite(w, 2), (Rect{120, 80, 200, 100}));
    const std::string img = "<img src=\"" + server.Url("/p.png") +
                            "\" width=\"750\" height=\"1000\" usemap=\"#tsmk12345\" border=\"0\">";
    EXPECT_EQ(BuildImageMapCode(w, 12345),
              T(img + "\r\n<map name=\"tsmk12345\">\r\n"
                      "  <area shape=\"rect\" coords=\"120,80,320,180\" href=\"#\" target=\"_blank\" alt=\"\">\r\n</map>"));
    // A link holding "提示" receives the tooltip there, and the alt keeps the word.
    w["超级列表框1"].SetCell(1, 1, T("T"));
    w["超级列表框1"].SetCell(1, 2, T("https://a.example.com/?q=提示"));
    EXPECT_EQ(BuildImageMapCode(w, 12345),
              T(img + "\r\n<map name=\"tsmk12345\">\r\n  <area shape=\"rect\" coords=\"120,80,320,180\" "
                      "href=\"https://a.example.com/?q=T\" target=\"_blank\" alt=\"提示\">\r\n</map>"));
    // A drawn name: "tsmk" and 1 to 90000, the same twice.
    const Text code = BuildImageMapCode(w);
    const Text name = ExtractBetween(code, T("usemap=#引号#tsmk"), T("#引号"));
    EXPECT_GE(TextToInt(name), 1);
    EXPECT_LE(TextToInt(name), 90000);
    EXPECT_GT(FindText(code, T("<map name=\"tsmk") + name + T("\">")), 0);
}

class HotspotCodeWindowTest : public HotspotToolTest {
protected:
    // The tool with the picture and one area at 100, 100, and its code window.
    ui::WindowRef OpenCode() {
        tool = OpenTool();
        LoadPicture(tool, Url());
        EXPECT_TRUE(d.Click(tool["按钮3"]));
        EXPECT_TRUE(d.Click(tool["按钮4"]));
        return d.Window(kCodeWindow);
    }
    ui::WindowRef tool;
};

TEST_F(HotspotCodeWindowTest, GenerateWrapsForTheChosenEdition) {
    ui::WindowRef c = OpenCode();
    ASSERT_TRUE(c.IsCreated());
    EXPECT_EQ(c.Self().Text(), T("【Vornel】热点代码生成"));
    EXPECT_EQ(c["组合框1"].CurrentItem(), 1);
    EXPECT_EQ(d.Field(c["编辑框_偏移"]), T("-485"));
    EXPECT_EQ(d.Field(c["编辑框_宽度"]), T("750"));
    EXPECT_EQ(d.Field(c["编辑框_高度"]), T("1000"));
    const Text map = d.Field(c["编辑框_源码"]);
    EXPECT_GT(FindText(map, T("coords=\"100,100,200,200\"")), 0);
    const std::pair<int, const char*> offsets[] = {{0, "-960"}, {2, "-685"}, {1, "-485"}, {0, "-960"}};
    for (const auto& [item, offset] : offsets) {
        ASSERT_TRUE(d.Choose(c["组合框1"], item));
        EXPECT_EQ(d.Field(c["编辑框_偏移"]), T(offset));
    }
    c["编辑框_高度"].SetText(T("600"));
    c["编辑框_上间距"].SetText(T("-20"));
    ASSERT_TRUE(d.Click(c["按钮2"]));
    const Text wrapped = Tmall("580", "750", "600", "-20", "-960", map.ToUtf8());
    EXPECT_EQ(d.Field(c["编辑框_源码"]), wrapped);
    EXPECT_EQ(d.Clipboard(), wrapped);
    // Twice: wrapped again; rebuilt: the bare map with a new name.
    ASSERT_TRUE(d.Click(c["按钮2"]));
    EXPECT_EQ(d.Field(c["编辑框_源码"]), Tmall("580", "750", "600", "-20", "-960", wrapped.ToUtf8()));
    ASSERT_TRUE(d.Click(c["按钮7"]));
    const Text rebuilt = d.Field(c["编辑框_源码"]);
    const auto unnamed = [](const Text& code) {
        return ReplaceText(code, T("tsmk") + ExtractBetween(code, T("#tsmk"), T("#引号")), T("tsmkN"));
    };
    EXPECT_EQ(unnamed(rebuilt), unnamed(map));
    EXPECT_NE(unnamed(map), map);
    // Outline removal, copy.
    ASSERT_TRUE(d.Click(c["按钮8"]));
    EXPECT_EQ(d.Field(c["编辑框_源码"]), RemoveAreaOutlines(rebuilt));
    ASSERT_TRUE(d.Click(c["按钮4"]));
    EXPECT_EQ(d.Clipboard(), RemoveAreaOutlines(rebuilt));
    // The tool closed: a rebuild keeps the code; the window stays.
    d.Close(tool);
    ASSERT_TRUE(d.Click(c["按钮7"]));
    EXPECT_EQ(d.Field(c["编辑框_源码"]), RemoveAreaOutlines(rebuilt));
}

TEST_F(HotspotCodeWindowTest, SaveOpenAndPreview) {
    ui::WindowRef c = OpenCode();
    const Text folder = GetSpecialFolder(kTempFolder);
    ASSERT_FALSE(folder.empty());
    c["编辑框_源码"].SetText(T("<map>甲</map>"));
    const std::pair<const char*, const char*> saves[] = {{"code", "code.txt"}, {"code.txt", "code.txt"}};
    for (const auto& [chosen, saved] : saves) {
        DeleteFile(folder + T(saved));
        d.AnswerFileDialog(folder + T(chosen));
        ASSERT_TRUE(d.Click(c["按钮5"]));
        EXPECT_EQ(ReadFileBytes(folder + T(saved)), T("<map>甲</map>").bytes()) << chosen;
        EXPECT_FALSE(FileExists(folder + T("code.txt.txt")));
    }
    // The dialog offers the last name confirmed.
    EXPECT_EQ(c["通用对话框1"].FileName(), folder + T("code.txt"));
    // Cancelled: nothing changes. Opened: the file's text. A missing file: a message, the box kept.
    d.AnswerFileDialog(std::nullopt);
    ASSERT_TRUE(d.Click(c["按钮6"]));
    EXPECT_EQ(d.Field(c["编辑框_源码"]), T("<map>甲</map>"));
    ASSERT_TRUE(WriteFileBytes(folder + T("other.txt"), T("<map>乙</map>").bytes()));
    d.AnswerFileDialog(folder + T("other.txt"));
    ASSERT_TRUE(d.Click(c["按钮6"]));
    EXPECT_EQ(d.Field(c["编辑框_源码"]), T("<map>乙</map>"));
    d.AnswerMessageBox(1);
    d.AnswerFileDialog(folder + T("missing.txt"));
    ASSERT_TRUE(d.Click(c["按钮6"]));
    EXPECT_EQ(d.Field(c["编辑框_源码"]), T("<map>乙</map>"));
    // A save that cannot be written is reported.
    const std::size_t boxes = d.backend().messageBoxes().size();
    d.AnswerMessageBox(1);
    d.AnswerFileDialog(folder + T("no-such-folder\\code"));
    ASSERT_TRUE(d.Click(c["按钮5"]));
    EXPECT_EQ(d.backend().messageBoxes().size(), boxes + 1);
    // The preview: the professional page with the code box's text, whatever the edition.
    ASSERT_TRUE(d.Choose(c["组合框1"], 0));
    ASSERT_TRUE(d.Click(c["按钮3"]));
    const Text page = Text(ReadFileBytes(PreviewFilePath()));
    EXPECT_GT(FindText(page, T("<map>乙</map>")), 0);
    EXPECT_EQ(FindText(page, T("测试测试我是Oruvel")), -1);
    EXPECT_EQ(page, ReplaceText(d.Field(c["编辑框28"]) + d.Field(c["编辑框27"]), T("测试测试我是Oruvel"),
                                T("<map>乙</map>")));
    EXPECT_FALSE(d.OpenedUrls().empty());
}

TEST_F(HotspotToolTest, FromTheGalleryToTheFixedBackgroundPoster) {
    gallery::RegisterPlaceholderWindows();
    RegisterHotspotWindows();
    RegisterPlacementPosterWindows();
    for (int button : {266, 267, 265}) {
        ui::WindowRef w = gallery::OpenTool(button);
        EXPECT_EQ(w.id(), kToolWindow) << button;
        if (button != 265) d.Close(w);
    }
    ui::WindowRef w = d.Window(kToolWindow);
    ASSERT_TRUE(w.IsCreated());
    LoadPicture(w, Url());
    ASSERT_TRUE(d.Click(w["按钮3"]));
    Drag(w, 150, 150, 170, 130);
    ASSERT_TRUE(input::CanvasPress(w["动画框1"], 150, 150, input::kRight));
    ASSERT_TRUE(d.ChooseMenuItem(w["内容"]));
    ui::WindowRef e = d.Window(kEditorWindow);
    e["编辑框_提示文字"].SetText(T("新品"));
    e["编辑框_链接地址"].SetText(T("https://shop.example.com/item"));
    ASSERT_TRUE(d.Click(e["按钮1"]));
    d.ProcessEvents();
    ASSERT_TRUE(d.Click(w["按钮4"]));
    ui::WindowRef c = d.Window(kCodeWindow);
    const Text map = d.Field(c["编辑框_源码"]);
    EXPECT_GT(FindText(map, T("  <area shape=\"rect\" coords=\"120,80,220,180\" href=\"https://shop.example.com/item\" "
                              "target=\"_blank\" alt=\"新品\">")),
              0);
    ASSERT_TRUE(d.Click(c["按钮2"]));
    ASSERT_TRUE(d.Click(c["按钮4"]));
    EXPECT_EQ(d.Clipboard(), d.Field(c["编辑框_源码"]));
    EXPECT_GT(FindText(d.Clipboard(), map), 0);
    // Pasted into the fixed-background poster, the map's picture gives the layer its size.
    ui::WindowRef poster = Open("FixedBackgroundPosterPro");
    ui::ControlRef content = poster["编辑框5"];
    content.SetText(Text());
    ASSERT_TRUE(d.Paste(content, d.Clipboard()));
    Settle();
    EXPECT_EQ(d.Field(poster["编辑框6"]), T("750"));
    EXPECT_EQ(d.Field(poster["编辑框7"]), T("1000"));
}

}  // namespace
}  // namespace vornel::hotspot
