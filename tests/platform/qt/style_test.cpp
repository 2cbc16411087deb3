// The window style: windows that exist and windows made later wear it, what a form sets
// itself stays in front, frameless windows get its frame, dialogs and tool tips take it, and
// without a style the toolkit's look comes back.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

#include "platform/qt/qt_style.h"
#include "qt_test_support.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

const char* kFramelessForm = R"({
  "window": {"title": "无边框", "place": [60, 60, 300, 200], "titleBar": false},
  "controls": [
    {"kind": "Label", "name": "标签1", "place": [10, 10, 80, 20], "caption": "文字"},
    {"kind": "Label", "name": "标签2", "place": [100, 10, 80, 20], "caption": "自色", "textColor": 255, "backColor": 65280},
    {"kind": "Button", "name": "按钮1", "place": [10, 40, 80, 24], "caption": "按钮"},
    {"kind": "Button", "name": "按钮2", "place": [100, 40, 80, 24], "caption": "大字", "fontSize": 20},
    {"kind": "EditBox", "name": "编辑框1", "place": [10, 80, 120, 22]}
  ]
})";

const char* kTitledForm = R"({
  "window": {"title": "有标题", "place": [400, 60, 200, 120]},
  "controls": [{"kind": "Label", "name": "标签1", "place": [10, 10, 80, 20], "caption": "后来"}]
})";

const QColor kWindow(0xF3, 0xF6, 0xFB), kWindowText(0x1F, 0x2A, 0x37), kBorder(0x24, 0x59, 0xB0);
const QColor kCaption(0x2F, 0x6F, 0xD6), kCaptionText(Qt::white);

std::shared_ptr<const qt::WindowStyle> TestStyle() {
    auto style = std::make_shared<qt::WindowStyle>();
    style->palette = QPalette(QColor(0xE3, 0xEA, 0xF5), kWindow);
    style->palette.setColor(QPalette::WindowText, kWindowText);
    style->font.setPixelSize(15);
    QFont button;
    button.setPixelSize(17);
    style->buttonFont = button;
    QFont edit;
    edit.setPixelSize(13);
    style->editFont = edit;
    style->caption = kCaption;
    style->captionText = kCaptionText;
    style->border = kBorder;
    style->borderWidth = 2;
    return style;
}

class QtStyleTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        RegisterTestForm("StyleFrameless", kFramelessForm);
        RegisterTestForm("StyleTitled", kTitledForm);
        RegisterTestWindow("StyleFrameless", {}, "StyleFrameless");
        RegisterTestWindow("StyleTitled", {}, "StyleTitled");
    }
    TempDataDir dir;
};

TEST_F(QtStyleTest, WindowsThatExistAndLaterOnesWearTheStyle) {
    const ui::WindowRef first = Show("StyleFrameless");
    QWidget* top = Top(first);
    ASSERT_NE(top, nullptr);
    const QColor plainWindow = QApplication::palette().color(QPalette::Window);
    ASSERT_NE(plainWindow, kWindow);
    EXPECT_EQ(PixelOf(top, 150, 150), plainWindow);

    backend_->SetWindowStyle(TestStyle());
    EXPECT_EQ(top->palette().color(QPalette::Window), kWindow);
    EXPECT_EQ(PixelOf(top, 150, 150), kWindow);
    // The frame, two pixels wide, on a window without title bar or region.
    EXPECT_EQ(PixelOf(top, 0, 0), kBorder);
    EXPECT_EQ(PixelOf(top, 1, 100), kBorder);
    EXPECT_EQ(PixelOf(top, 299, 199), kBorder);
    EXPECT_EQ(PixelOf(top, 2, 150), kWindow);

    // Controls inherit the colours and take the fonts of their kind...
    EXPECT_EQ(WidgetOf(first["标签1"])->palette().color(QPalette::WindowText), kWindowText);
    EXPECT_EQ(WidgetOf(first["标签1"])->font().pixelSize(), 15);
    EXPECT_EQ(WidgetOf(first["按钮1"])->font().pixelSize(), 17);
    EXPECT_EQ(WidgetOf(first["编辑框1"])->font().pixelSize(), 13);
    // ...but what the form sets itself stays.
    QWidget* own = WidgetOf(first["标签2"]);
    EXPECT_EQ(own->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(own->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(WidgetOf(first["按钮2"])->font().pixelSize(), 27);  // 20 points at the forms' 96 dpi

    // A window made later, with a title bar: the style, but the window system's frame.
    const ui::WindowRef later = Show("StyleTitled");
    QWidget* laterTop = Top(later);
    ASSERT_NE(laterTop, nullptr);
    EXPECT_EQ(laterTop->palette().color(QPalette::Window), kWindow);
    EXPECT_EQ(WidgetOf(later["标签1"])->font().pixelSize(), 15);
    EXPECT_EQ(PixelOf(laterTop, 0, 0), kWindow);

    // Attaching the same style again changes nothing; no style gives the toolkit's look back.
    backend_->SetWindowStyle(TestStyle());
    EXPECT_EQ(PixelOf(top, 150, 150), kWindow);
    backend_->SetWindowStyle(nullptr);
    for (QWidget* w : {top, laterTop}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), plainWindow);
        EXPECT_EQ(w->font(), QApplication::font());
    }
    EXPECT_EQ(PixelOf(top, 0, 0), plainWindow);
    EXPECT_EQ(WidgetOf(first["按钮1"])->font(), QApplication::font());
    EXPECT_EQ(WidgetOf(first["按钮2"])->font().pixelSize(), 27);
}

TEST_F(QtStyleTest, AWindowWithAShapeOfItsOwnGetsNoFrame) {
    backend_->SetWindowStyle(TestStyle());
    const ui::WindowRef w = Show("StyleFrameless");
    w.Self().Set("Region", ui::Value(Text("0,0,300,200")));
    EXPECT_EQ(PixelOf(Top(w), 0, 0), kWindow);
}

TEST_F(QtStyleTest, ABackgroundPictureIsTiledWhereTheFormGivesNone) {
    auto style = std::make_shared<qt::WindowStyle>(*TestStyle());
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(QColor(200, 10, 10));
    style->background = tile;
    backend_->SetWindowStyle(style);
    const ui::WindowRef w = Show("StyleFrameless");
    EXPECT_EQ(PixelOf(Top(w), 150, 150), QColor(200, 10, 10));
    w.Self().Set("BackColor", ui::Value(std::int64_t{0xFF0000}));  // blue, in the runtime's BGR order
    EXPECT_EQ(PixelOf(Top(w), 150, 150), QColor(0, 0, 255));
}

TEST_F(QtStyleTest, DialogsAndToolTipsTakeTheStyle) {
    const QPalette plainTips = QToolTip::palette();
    backend_->SetWindowStyle(TestStyle());
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), kCaption);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), kCaptionText);

    QMessageBox box;
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    qt::ApplyStyleToDialog(&box, *backend_->windowStyle());
    EXPECT_EQ(box.palette().color(QPalette::Window), kWindow);
    EXPECT_EQ(box.font().pixelSize(), 15);
    EXPECT_EQ(ok->font().pixelSize(), 17);

    backend_->SetWindowStyle(nullptr);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), plainTips.color(QPalette::ToolTipBase));
}

}  // namespace
}  // namespace vornel::test
