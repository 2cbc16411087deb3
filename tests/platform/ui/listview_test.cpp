// List view commands, combo items and canvas sprites.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "ui_test_support.h"

namespace vornel::test {
namespace {

using headless::Driver;
using ui::Ev;

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestWindow("Lists", [this](TestHandler& h) {
            h.On("超级列表框1", Ev::Clicked, [this, &h] { log.Add("clicked " + std::to_string(h.Ctl("超级列表框1").CurrentItem())); });
            h.On("超级列表框1", Ev::DoubleClicked, [this, &h] { log.Add("double " + std::to_string(h.Ctl("超级列表框1").CurrentItem())); });
        });
        w = d.Load("Lists");
        list = w["超级列表框1"];
    }
    void Fill(int rows) {
        for (int r = 0; r < rows; ++r) {
            int at = list.InsertRow();
            list.SetCell(at, 0, ValueToText(r + 1));
        }
    }
    std::string Column0() {
        std::string s;
        for (int r = 0; r < list.RowCount(); ++r) s += list.Cell(r, 0).ToUtf8() + ",";
        return s;
    }
    EventLog log;
    Driver d;
    ui::WindowRef w;
    ui::ControlRef list;
};

// A row appended in one piece holds what InsertRow and SetCell for each cell give, in the
// same order (a later write to a column wins, a column out of range is passed over); a
// worker's row is posted without waiting for the UI thread, and lands with its other writes.
TEST_F(ListTest, ARowAppendedInOnePieceIsTheRowOfSingleWrites) {
    const std::vector<std::pair<int, Text>> cells = {{1, T("宝贝")}, {0, T("1")}, {1, T("标题")}, {9, T("x")}, {2, T("价")}};
    const int single = list.InsertRow();
    for (const auto& [column, text] : cells) list.SetCell(single, column, text);
    list.AppendRow(cells);  // on the UI thread: at once
    ASSERT_EQ(list.RowCount(), 2);

    std::promise<void> posted;
    std::future<void> done = posted.get_future();
    ASSERT_TRUE(ui::StartThread([this, cells, &posted] {
        list.AppendRow(cells);
        w["编辑框1"].SetText(T("after the row"));
        posted.set_value();
    }));
    // The worker gets through while the UI thread handles nothing.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_TRUE(d.JoinWorkers());
    d.ProcessEvents();
    ASSERT_EQ(list.RowCount(), 3);
    for (int column = 0; column < list.ColumnCount(); ++column) {
        EXPECT_EQ(list.Cell(1, column), list.Cell(0, column)) << column;
        EXPECT_EQ(list.Cell(2, column), list.Cell(0, column)) << column;
    }
    EXPECT_EQ(list.Cell(0, 1), T("标题"));
    EXPECT_EQ(list.Cell(0, 2), T("价"));
    EXPECT_EQ(w["编辑框1"].Text(), T("after the row"));
}

// Without a drawn list the model's geometry answers: a header band, rows of equal height,
// columns in their widths; a point on the header, below the last row or right of the last
// column hits nothing. A double-click at a point carries it to the handler.
TEST_F(ListTest, HitTestAndItemPositionUseTheModelGeometry) {
    Fill(3);
    const int widths = list.ColumnWidth(0) + list.ColumnWidth(1) + list.ColumnWidth(2);
    const int rowY = ui::kListHeaderHeight + 2 * ui::kListRowHeight;  // the top of row 2
    EXPECT_EQ(list.HitTest(list.ColumnWidth(0) + 1, rowY), (ui::ListHit{2, 1}));
    EXPECT_EQ(list.HitTest(0, rowY + ui::kListRowHeight - 1), (ui::ListHit{2, 0}));
    EXPECT_EQ(list.HitTest(5, ui::kListHeaderHeight - 1), ui::ListHit{});
    EXPECT_EQ(list.HitTest(5, rowY + ui::kListRowHeight), ui::ListHit{});
    EXPECT_EQ(list.HitTest(widths, rowY), ui::ListHit{});
    EXPECT_EQ(list.ItemPosition(2), (ui::Point{0, rowY}));
    EXPECT_EQ(list.ItemPosition(3), ui::Point{});
    int x = -1, y = -1;
    RegisterTestWindow("ListsAt", [&](TestHandler& h) {
        h.On("超级列表框1", Ev::DoubleClicked, [&](const ui::Event& e) { x = e.x, y = e.y; });
    });
    const ui::WindowRef at = d.Load("ListsAt");
    at["超级列表框1"].InsertRow();
    ASSERT_TRUE(d.DoubleClickListAt(at["超级列表框1"], 7, ui::kListHeaderHeight + 3));
    EXPECT_EQ(at["超级列表框1"].CurrentItem(), 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, ui::kListHeaderHeight + 3);
    ASSERT_TRUE(d.DoubleClickListAt(at["超级列表框1"], 7, ui::kListHeaderHeight + ui::kListRowHeight + 3));
    EXPECT_EQ(at["超级列表框1"].CurrentItem(), -1);
    EXPECT_FALSE(list.RedrawLocked());
    list.LockRedraw();
    EXPECT_TRUE(list.RedrawLocked());
    list.UnlockRedraw();
    EXPECT_FALSE(list.RedrawLocked());
}

TEST_F(ListTest, InsertAppendsOrPlacesRows) {
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.ColumnWidth(2), 200);
    EXPECT_EQ(list.ColumnWidth(5), 0);
    Fill(3);
    EXPECT_EQ(Column0(), "1,2,3,");
    EXPECT_EQ(list.InsertRow(1), 1);
    list.SetCell(1, 0, T("new"));
    EXPECT_EQ(list.InsertRow(99), 4);  // out of range: appended
    EXPECT_EQ(Column0(), "1,new,2,3,,");
    EXPECT_EQ(list.Get("RowCount").AsInt(), 5);
}

TEST_F(ListTest, CellsOutsideTheListReadEmptyAndRefuseWrites) {
    Fill(2);
    struct Case {
        int row, column;
        bool writes;
    };
    const Case cases[] = {{0, 0, true}, {1, 2, true}, {2, 0, false}, {-1, 0, false}, {0, -1, false}, {0, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        EXPECT_EQ(list.SetCell(c.row, c.column, T("v")), c.writes);
        EXPECT_EQ(list.Cell(c.row, c.column), c.writes ? T("v") : Text());
    }
}

TEST_F(ListTest, DeletingRowsKeepsTheCurrentRowOnItsEntry) {
    struct Case {
        int current, deleted;
        bool ok;
        int currentAfter;
        const char* rows;
    };
    const Case cases[] = {
        {2, 0, true, 1, "2,3,4,5,"},  // rows above move up
        {2, 2, true, -1, "1,2,4,5,"}, // the current row itself: none
        {2, 4, true, 2, "1,2,3,4,"},
        {-1, 1, true, -1, "1,3,4,5,"},
        {1, 5, false, 1, "1,2,3,4,5,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.deleted));
        list.ClearRows();
        Fill(5);
        list.SetCurrentItem(c.current);
        EXPECT_EQ(list.DeleteRow(c.deleted), c.ok);
        EXPECT_EQ(list.CurrentItem(), c.currentAfter);
        EXPECT_EQ(Column0(), c.rows);
    }
}

TEST_F(ListTest, ClearAndColumns) {
    Fill(3);
    list.SetCurrentItem(1);
    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.CurrentItem(), -1);
    EXPECT_EQ(list.AddColumn(T("图片名称"), 100), 3);
    EXPECT_EQ(list.ColumnCount(), 4);
    Fill(1);
    EXPECT_TRUE(list.SetCell(0, 3, T("名字")));
}

TEST_F(ListTest, ClickingRowsMakesThemCurrentThenRaisesTheEvent) {
    Fill(3);
    EXPECT_TRUE(d.ClickRow(list, 2));
    EXPECT_TRUE(d.ClickRow(list, -1));  // empty space
    EXPECT_TRUE(d.DoubleClickRow(list, 1));
    EXPECT_TRUE(d.DoubleClickRow(list, 7));
    EXPECT_EQ(log.Joined(), "clicked 2 clicked -1 double 1 double -1");
}

TEST_F(ListTest, ComboItems) {
    ui::ControlRef combo = w["组合框1"];
    EXPECT_EQ(combo.ItemCount(), 4);
    EXPECT_EQ(combo.ItemText(3), T("自定义"));
    EXPECT_EQ(combo.ItemText(4), Text());
    combo.SetCurrentItem(3);
    combo.SetItems({T("5张"), T("6张")});  // the current item no longer exists
    EXPECT_EQ(combo.CurrentItem(), -1);
    EXPECT_EQ(combo.Text(), Text());
    combo.AddItem(T("7张"));
    EXPECT_EQ(combo.ItemCount(), 3);
    combo.SetCurrentItem(2);
    EXPECT_EQ(combo.Text(), T("7张"));
}

// Pictures are "WxH" texts here; the program installs the real decoder.
bool FakeSize(const Bytes& b, int& w, int& h) { return std::sscanf(b.c_str(), "%dx%d", &w, &h) == 2; }

TEST(Canvas, SpritesAndTheirPressesAndMoves) {
    ui::SetPictureSizeReader(FakeSize);
    RegisterTestForm("CanvasForm", R"({"controls": [{"kind": "CartoonBox", "name": "动画框1", "place": [0, 0, 800, 600]}]})");
    EventLog log;
    RegisterTestWindow("Canvas", [&](TestHandler& h) {
        auto add = [&log](std::string name) {
            return [&log, name](const ui::Event& e) {
                log.Add(name + "(" + std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.sprite) + ")");
            };
        };
        h.On("动画框1", Ev::LeftButtonDown, add("down"));
        h.On("动画框1", Ev::SpriteLeftDown, add("sprite"));
        h.On("动画框1", Ev::SpriteRightDown, add("right"));
        h.On("动画框1", Ev::MouseMoved, add("move"));
        h.On("动画框1", Ev::LeftButtonUp, add("up"));
    }, "CanvasForm");
    Driver d;
    ui::WindowRef w = d.Load("Canvas");
    ui::ControlRef canvas = w["动画框1"];
    int picture = canvas.CreateSprite(0, 0);
    EXPECT_TRUE(canvas.SetSpritePicture(picture, Bytes("400x300")));
    int area = canvas.CreateSprite(100, 100);
    EXPECT_TRUE(canvas.SetSpritePicture(area, Bytes("100x100")));
    EXPECT_TRUE(canvas.SetSpriteTransparency(area, 50));
    EXPECT_EQ(picture, 1);
    EXPECT_EQ(area, 2);
    EXPECT_EQ(canvas.SpriteWidth(picture), 400);
    EXPECT_EQ(canvas.SpriteHeight(area), 100);

    ui::input::CanvasPress(canvas, 150, 150);  // the area lies above the picture
    ui::input::CanvasMove(canvas, 160, 170);
    ui::input::CanvasRelease(canvas, 160, 170);
    ui::input::CanvasMove(canvas, 5, 5);
    ui::input::CanvasPress(canvas, 700, 500);  // no sprite
    ui::input::CanvasMove(canvas, 701, 501);
    ui::input::CanvasRelease(canvas, 701, 501);
    ui::input::CanvasPress(canvas, 10, 10, ui::input::kRight);
    EXPECT_EQ(log.Joined(),
              "down(150,150,0) sprite(150,150,2) move(160,170,2) up(160,170,0) move(5,5,0) "
              "down(700,500,0) sprite(700,500,0) move(701,501,-1) up(701,501,0) right(10,10,1)");

    EXPECT_TRUE(canvas.MoveSprite(area, -20, 30));
    EXPECT_EQ(canvas.SpriteLeft(area), -20);
    EXPECT_EQ(canvas.SpriteTop(area), 30);
    EXPECT_FALSE(canvas.SetSpritePicture(area, Bytes("not a picture")));
    EXPECT_EQ(canvas.SpriteWidth(area), 0);  // bytes that are no picture leave none
    EXPECT_TRUE(canvas.DestroySprite(area));
    EXPECT_FALSE(canvas.MoveSprite(area, 0, 0));
    canvas.DestroyAllSprites();
    EXPECT_EQ(canvas.CreateSprite(0, 0), 3);  // ids are never given again
    EXPECT_EQ(canvas.SpriteLeft(99), 0);
    ui::SetPictureSizeReader(nullptr);
}

}  // namespace
}  // namespace vornel::test
