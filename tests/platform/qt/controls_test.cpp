// Each kind of control on its Qt widget: pictures, tabs, lists, ranges, pickers, check and
// radio boxes, shapes, sprites, multi-line and limited edit boxes, containers, window moves,
// the close box and modal windows.
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeWidget>

#include <cstdlib>
#include <set>

#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_widgets.h"
#include "platform/ui/demo_window.h"
#include "qt_test_support.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

// The form most tests here load. Colours are numbers with red in the lowest byte: 255 is red,
// 65280 green and 16711680 blue. Pages count from 0, so page 1 is the second one, and a child's
// place is relative to its parent. The string is raw, so the \r\n in the edit box text is an
// escape for the JSON reader.
const char* kControlsForm = R"({
  "window": {"title": "控件", "place": [50, 50, 600, 500], "titleBar": false},
  "controls": [
    {"kind": "PicBtn", "name": "图形按钮1", "place": [10, 10, 20, 20]},
    {"kind": "PicBox", "name": "图片框1", "place": [40, 10, 30, 30]},
    {"kind": "Tab", "name": "选择夹1", "place": [10, 50, 200, 100], "pages": ["一", "二"], "headers": false},
    {"kind": "Label", "name": "标签1", "parent": "选择夹1", "page": 1, "place": [5, 5, 60, 20], "caption": "第二页"},
    {"kind": "Label", "name": "标签2", "place": [300, 10, 80, 20], "caption": "拖动", "textColor": 255, "backColor": 65280},
    {"kind": "ListView", "name": "超级列表框1", "place": [10, 160, 300, 120],
     "columns": [["ID", 40], ["名称", 100]], "rows": [["1", "甲"], ["2", "乙"], ["3", "丙"]]},
    {"kind": "HScrollBar", "name": "横向滚动条1", "place": [10, 290, 200, 16], "max": 50},
    {"kind": "Spin", "name": "调节器1", "place": [220, 290, 16, 24]},
    {"kind": "DatePicker", "name": "日期框1", "place": [250, 290, 140, 22], "date": "2024年1月5日"},
    {"kind": "CheckBox", "name": "选择框1", "place": [10, 320, 100, 20], "caption": "选中"},
    {"kind": "RadioBox", "name": "单选框1", "place": [120, 320, 80, 20], "caption": "甲", "checked": true},
    {"kind": "RadioBox", "name": "单选框2", "place": [200, 320, 80, 20], "caption": "乙"},
    {"kind": "ColorPicker", "name": "颜色选择器1", "place": [300, 320, 60, 20]},
    {"kind": "ShapeBox", "name": "外形框1", "place": [400, 320, 50, 50], "lineColor": 255, "fillColor": 16711680},
    {"kind": "CartoonBox", "name": "动画框1", "place": [400, 50, 150, 150]},
    {"kind": "EditBox", "name": "编辑框1", "place": [10, 380, 200, 60], "multiLine": true, "text": "第一行\r\n第二行"},
    {"kind": "EditBox", "name": "编辑框2", "place": [220, 380, 100, 20], "maxLength": 4},
    {"kind": "GroupBox", "name": "分组框1", "place": [330, 380, 150, 80], "caption": "分组"},
    {"kind": "Button", "name": "按钮1", "parent": "分组框1", "place": [10, 30, 60, 24], "caption": "里面"},
    {"kind": "ProcessBar", "name": "进度条1", "place": [10, 450, 200, 16], "position": 30}
  ]
})";

// Loads the form above into a real window and writes the events of its controls to one log. Tests
// act either on the Qt widget, as the user would, or on the control, as the program would, and
// then check the other side. The log also shows whether an event fired, since user actions raise
// events and program writes should not.
class QtControlsTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        RegisterDemoWindows();
        RegisterTestForm("QtControls", kControlsForm);
        RegisterTestWindow("QtControls", [this](TestHandler& h) {
            // Each of the nine names is hooked to all six events, also those its kind is not
            // expected to raise. A test that compares the whole log therefore notices a stray
            // event as well as a missing one.
            for (const char* name : {"超级列表框1", "横向滚动条1", "调节器1", "日期框1", "选择框1", "单选框2", "颜色选择器1", "动画框1",
                                     "标签2"}) {
                for (ui::Ev ev : {ui::Ev::Clicked, ui::Ev::DoubleClicked, ui::Ev::PositionChanged, ui::Ev::Pressed,
                                  ui::Ev::Changed, ui::Ev::SpriteLeftDown}) {
                    h.On(name, ev, [this, name, ev](const ui::Event& e) {
                        std::string entry = std::string(name) + "." + std::string(ui::EventName(ev));
                        // These two events are told apart by a number: the direction for a spin
                        // control, giving "Pressed1" or "Pressed-1", and the sprite's number for a
                        // canvas.
                        if (ev == ui::Ev::Pressed) entry += std::to_string(e.arg1);
                        if (ev == ui::Ev::SpriteLeftDown) entry += std::to_string(e.sprite);
                        log.Add(entry);
                    });
                }
            }
            h.OnWindow(ui::Ev::Moved, [this] { log.Add("moved"); });
            h.OnWindow(ui::Ev::Destroying, [this] { log.Add("destroying"); });
        }, "QtControls");
        w = Show("QtControls");
        ASSERT_TRUE(w.IsCreated());
        log.entries.clear();  // the Moved of the load
    }
    TempDataDir dir;
    EventLog log;
    ui::WindowRef w;
};

TEST_F(QtControlsTest, APictureButtonShowsItsFourPictures) {
    ui::ControlRef b = w["图形按钮1"];
    b.SetPicture(Png(Qt::red), ui::Picture::Normal);
    b.SetPicture(Png(Qt::green), ui::Picture::Hover);
    b.SetPicture(Png(Qt::blue), ui::Picture::Pressed);
    b.SetPicture(Png(Qt::gray), ui::Picture::Disabled);
    auto* button = As<qt::PicButton>(b);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(PixelOf(button, 5, 5), QColor(Qt::red));
    // The real pointer is not moved, so the enter event is sent by hand; without it the button
    // would not take its hover state.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->shown(), qt::PicButton::kHover);
    EXPECT_EQ(PixelOf(button, 5, 5), QColor(Qt::green));
    // The press wins over the hover state, which is still on: blue shows, not green.
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(button->shown(), qt::PicButton::kPressed);
    EXPECT_EQ(PixelOf(button, 5, 5), QColor(Qt::blue));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    b.SetEnabled(false);
    EXPECT_EQ(PixelOf(button, 5, 5), QColor(Qt::gray));
    // Marking a button current: its disabled picture as the normal one.
    b.SetEnabled(true);
    // The button still counts as hovered from the enter event above. Without this leave event the
    // green hover picture would hide the new normal picture that is checked next.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    b.SetPicture(b.PictureBytes(ui::Picture::Disabled), ui::Picture::Normal);
    EXPECT_EQ(PixelOf(button, 5, 5), QColor(Qt::gray));
}

TEST_F(QtControlsTest, APictureBoxDrawsItsBytesAndSurvivesDamagedOnes) {
    ui::ControlRef p = w["图片框1"];
    p.SetPicture(Png(Qt::red, 10, 10));
    QWidget* box = WidgetOf(p);
    EXPECT_EQ(PixelOf(box, 5, 5), QColor(Qt::red));
    // The bytes begin with a valid PNG signature, so they pass for a PNG and fail only when
    // decoded. The length leaves out the literal's closing zero byte.
    static const char kDamaged[] = "\x89PNG\r\n\x1a\n garbage";
    p.SetPicture(Bytes(kDamaged, sizeof kDamaged - 1));
    // A picture that cannot be decoded clears the box: the red one before it must not stay, and
    // empty bytes afterwards give the same result.
    EXPECT_NE(PixelOf(box, 5, 5), QColor(Qt::red));
    p.SetPicture(Bytes());
    EXPECT_NE(PixelOf(box, 5, 5), QColor(Qt::red));
}

// The shared picture cache keeps no picture's bytes, counts every byte it keeps against its
// budget and lets the least recently used pictures go first: sixty distinct 20 MB pictures
// of one pixel, and large pictures whose pixels fill the budget, leave it within bounds.
TEST_F(QtControlsTest, ThePictureCacheStaysWithinItsBudget) {
    ui::ControlRef p = w["图片框1"];
    QWidget* box = WidgetOf(p);
    // The cache as earlier tests of this process left it is set aside: the counts below are
    // this test's own.
    const qt::PictureCacheSetAside fresh;
    // Counted after the cache was set aside, so the bound on the number of pictures below is
    // relative to what this test started with.
    const int before = qt::PictureCacheNow().pictures;
    const Bytes pixel = Png(Qt::red, 1, 1);
    for (int k = 0; k < 60; ++k) {
        Bytes big = pixel;
        // The filler byte is k, so the sixty pictures differ in their bytes and none can be served
        // from another's cache entry, though they all decode to the same red pixel.
        big.append(20 * 1024 * 1024, static_cast<char>(k));  // after the end chunk: still one pixel
        p.SetPicture(big);
        EXPECT_EQ(PixelOf(box, 0, 0), QColor(Qt::red)) << k;
        const qt::PictureCacheState now = qt::PictureCacheNow();
        ASSERT_LE(now.bytes, now.budget) << k;
        // A kilobyte per picture leaves room for a key and one pixel only. Were the encoded bytes
        // kept, a single entry would already take 20 MB and fail here.
        ASSERT_LE(now.bytes, now.pictures * 1024) << k;  // keys and one pixel each, no bytes
    }
    std::vector<Bytes> large;
    for (int k = 0; k < 10; ++k) large.push_back(Png(QColor(k * 20, 0, 0), 2000, 2000));  // 16 MB of pixels each
    for (const Bytes& b : large) {
        p.SetPicture(b);
        (void)PixelOf(box, 0, 0);
        const qt::PictureCacheState now = qt::PictureCacheNow();
        ASSERT_LE(now.bytes, now.budget);
        // With nothing dropped, the sixty small and ten large pictures would bring the count to
        // before + 70. A limit of before + 66 can hold only if some were let go.
        ASSERT_LE(now.pictures, before + 6 + 60);
    }
    // The most recently used pictures are still there; the oldest large one is gone.
    const int decodes = qt::DecodedPictureCount();
    // Drawing after each change makes the box need the pixels. Pictures 9 and 8 were used last, so
    // neither may cost a new decode.
    p.SetPicture(large[9]);
    (void)PixelOf(box, 0, 0);
    p.SetPicture(large[8]);
    (void)PixelOf(box, 0, 0);
    EXPECT_EQ(qt::DecodedPictureCount(), decodes);
    p.SetPicture(large[0]);
    EXPECT_EQ(PixelOf(box, 0, 0), QColor(0, 0, 0));
    // Picture 0 was the first large one in and so the first large one out: showing it again costs
    // exactly one decode, and its colour, 0 times 20, is black.
    EXPECT_EQ(qt::DecodedPictureCount(), decodes + 1);
    p.SetPicture(Bytes());
}

// Still pictures (PNG, JPEG, BMP) are decoded once into the shared cache; an animated GIF
// plays its frames from its own reader and is not decoded into the cache as a still.
TEST_F(QtControlsTest, StillPicturesGoToTheCacheAndAnAnimatedGifPlays) {
    ui::ControlRef p = w["图片框1"];
    QWidget* box = WidgetOf(p);
    auto encoded = [](QColor colour, const char* format) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The image writer needs an open device; the finished file then lies in the byte array
        // behind the buffer.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return Bytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    const std::pair<Bytes, QColor> stills[] = {{Png(QColor(1, 2, 3), 8, 8), QColor(1, 2, 3)},
                                               {encoded(QColor(0, 0, 255), "JPEG"), QColor(0, 0, 255)},
                                               {encoded(QColor(4, 5, 6), "BMP"), QColor(4, 5, 6)}};
    for (const auto& [bytes, colour] : stills) {
        const int decodes = qt::DecodedPictureCount();
        p.SetPicture(bytes);
        const QColor shown = PixelOf(box, 1, 1);
        // JPEG is lossy, so the red and blue differences may add up to 8. PNG and BMP keep colours
        // exactly and pass with 0.
        EXPECT_LE(std::abs(shown.blue() - colour.blue()) + std::abs(shown.red() - colour.red()), 8) << bytes.substr(0, 4);
        EXPECT_EQ(qt::DecodedPictureCount(), decodes + 1) << bytes.substr(0, 4);
    }
    // Two frames of one pixel each, red then green, 10 ms apart, looping.
    static const unsigned char kGif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0,
        0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        0x21, 0xF9, 4, 0, 1, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
        0x21, 0xF9, 4, 0, 1, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,
        0x3B};
    // Taken again after the stills, so the comparison at the end concerns the GIF alone.
    const int decodes = qt::DecodedPictureCount();
    p.SetPicture(Bytes(reinterpret_cast<const char*>(kGif), sizeof kGif));
    std::set<QRgb> seen;
    // Samples the pixel until both colours have been seen, for at most 200 rounds of 5 ms, about a
    // second. Frames last 10 ms, so waiting for a set moment could miss one on a slow machine.
    for (int i = 0; i < 200 && seen.size() < 2; ++i) {
        seen.insert(PixelOf(box, 0, 0).rgb());
        QTest::qWait(5);
    }
    EXPECT_TRUE(seen.count(QColor(Qt::red).rgb()));
    EXPECT_TRUE(seen.count(QColor(Qt::green).rgb()));
    EXPECT_EQ(qt::DecodedPictureCount(), decodes);
    p.SetPicture(Bytes());
}

// A picture box inside another at a negative offset: its picture is drawn 1:1 from its own
// top-left corner and the outer box shows the part that falls inside it.
TEST_F(QtControlsTest, ANestedPictureBoxAtANegativeOffsetIsDrawnWholeAndClipped) {
    RegisterTestForm("QtNested", R"({"window": {"title": "视图", "place": [50, 50, 100, 100], "titleBar": false},
      "controls": [{"kind": "PicBox", "name": "图片框3", "place": [20, 10, 30, 30]},
                   {"kind": "PicBox", "name": "图片框2", "place": [-10, -5, 0, 0], "parent": "图片框3"}]})");
    RegisterTestWindow("QtNested", [](TestHandler&) {}, "QtNested");
    const ui::WindowRef nested = Show("QtNested");
    ASSERT_TRUE(nested.IsCreated());
    ui::ControlRef inner = nested["图片框2"];
    // The form gives this box no size, so it gets one here, as a program may do at run time. It is
    // much larger than the 12 by 12 picture, so a picture scaled to its box would show blue at the
    // point tested last.
    inner.SetWidth(50);
    inner.SetHeight(50);
    inner.SetPicture(Png(Qt::blue, 12, 12));  // smaller than its box: never scaled
    QWidget* outer = WidgetOf(nested["图片框3"]);
    EXPECT_EQ(WidgetOf(inner)->parentWidget(), outer);
    // The negative offset is kept as it is, not moved to 0; the outer box does the clipping, as
    // the parent widget.
    EXPECT_EQ(WidgetOf(inner)->geometry(), QRect(-10, -5, 50, 50));
    EXPECT_EQ(PixelOf(outer, 0, 0), QColor(Qt::blue));    // the picture's pixel (10, 5)
    EXPECT_EQ(PixelOf(outer, 1, 6), QColor(Qt::blue));    // (11, 11), its last pixel
    EXPECT_NE(PixelOf(outer, 2, 7), QColor(Qt::blue));    // beyond the picture
    inner.SetWidth(-5);  // taken as 0
    EXPECT_EQ(WidgetOf(inner)->width(), 0);
}

TEST_F(QtControlsTest, AHeaderlessTabShowsOnlyItsCurrentPage) {
    auto* tab = As<qt::TabBox>(w["选择夹1"]);
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->bar()->isVisible());
    QWidget* label = WidgetOf(w["标签1"]);
    // The label belongs to the page's widget rather than to the tab box, so it shows and hides
    // with its page and needs no handling of its own.
    EXPECT_EQ(label->parentWidget(), tab->page(1));
    EXPECT_FALSE(label->isVisible());
    w["选择夹1"].SetCurrentPage(1);
    EXPECT_EQ(tab->current(), 1);
    EXPECT_TRUE(label->isVisible());
    // Without headers a page starts at the tab box's own corner: 10 + 5 across and 50 + 5 down.
    EXPECT_EQ(label->mapTo(Top(w), QPoint(0, 0)), QPoint(15, 55));  // page coordinates
    w["选择夹1"].SetCurrentPage(0);
    EXPECT_FALSE(label->isVisible());
}

TEST_F(QtControlsTest, ATabStripClickChoosesAPageAndHiddenPagesHaveNoTab) {
    EventLog pages;
    RegisterTestWindow("QtTabs", [&](TestHandler& h) {
        h.OnWindow(ui::Ev::Created, [&h] { h.Ctl("高级选择夹1").SetPageHidden(2, true); });
        // The handler finds the window by name, because it is registered before the window exists.
        // It reads the current page from the control, so the log also proves that the control was
        // up to date when the event fired.
        h.On("选择夹1", ui::Ev::PageChanged, [&] { pages.Add("page" + std::to_string(ui::FindWindow("QtTabs")["选择夹1"].CurrentPage())); });
    });
    ui::WindowRef demo = Show("QtTabs");
    auto* tab = As<qt::TabBox>(demo["选择夹1"]);
    ASSERT_TRUE(tab->bar()->isVisible());
    EXPECT_EQ(tab->bar()->tabText(1).toStdString(), "输出");
    // The click goes to the strip itself, at the centre of the second tab, so Qt's own hit test
    // picks the page.
    QTest::mouseClick(tab->bar(), Qt::LeftButton, Qt::NoModifier, tab->bar()->tabRect(1).center());
    EXPECT_EQ(pages.Joined(), "page1");
    EXPECT_TRUE(WidgetOf(demo["标签1"])->isVisible());
    auto* paged = As<qt::TabBox>(demo["高级选择夹1"]);
    // Hiding a page only makes its tab invisible. The tab keeps its index, so page numbers and tab
    // numbers stay the same.
    EXPECT_TRUE(paged->bar()->isTabVisible(1));
    EXPECT_FALSE(paged->bar()->isTabVisible(2));
    // Writing the page fires nothing.
    demo["选择夹1"].SetCurrentPage(0);
    EXPECT_EQ(tab->bar()->currentIndex(), 0);
    // The log is still the single entry from the click: a page set by the program moves the strip
    // without raising PageChanged.
    EXPECT_EQ(pages.Joined(), "page1");
}

// A tab box lying over earlier controls takes the mouse only on its strip and on the controls
// of the page it shows: a click on its empty page reaches the edit box and the button under
// it, with headers or without, and follows the page's controls as they show, hide and move.
TEST_F(QtControlsTest, AClickOnATabsEmptyPageReachesTheControlUnderIt) {
    for (const bool headers : {false, true}) {
        SCOPED_TRACE(headers ? "headers" : "headerless");
        const std::string id = headers ? "QtTabOverHeaders" : "QtTabOver";
        // The tab box comes after the edit box and the button in the form, so it lies above them,
        // and its 300 by 180 area covers both. Page 0 has a picture box and page 1 a button, so
        // each page has a control of its own to hit.
        RegisterTestForm(id, std::string(R"({"window": {"title": "叠放", "place": [50, 50, 300, 200]},
          "controls": [{"kind": "EditBox", "name": "编辑框1", "place": [10, 150, 120, 20]},
                       {"kind": "Button", "name": "按钮1", "place": [140, 150, 60, 20], "caption": "解析"},
                       {"kind": "Tab", "name": "选择夹1", "place": [0, 0, 300, 180], "pages": ["甲", "乙"], "headers": )") +
                             (headers ? "true" : "false") + R"(},
                       {"kind": "PicBox", "name": "图片框1", "place": [10, 10, 100, 60], "parent": "选择夹1", "page": 0},
                       {"kind": "Button", "name": "按钮2", "place": [10, 10, 60, 20], "parent": "选择夹1", "page": 1}]})");
        EventLog clicks;
        RegisterTestWindow(id, [&](TestHandler& h) { h.On("按钮1", ui::Ev::Clicked, [&] { clicks.Add("按钮1"); }); }, id);
        const ui::WindowRef over = Show(id);
        Process();
        QWidget* top = Top(over);
        // Gives a control's centre in window coordinates, the ones childAt takes.
        auto at = [&](const char* name) {
            QWidget* w = WidgetOf(over[name]);
            return w->mapTo(top, w->rect().center());
        };
        // A control may be built from inner widgets, so a hit on a descendant counts as a hit on
        // the control.
        auto hits = [&](const char* name, QPoint p) {
            QWidget* w = WidgetOf(over[name]);
            QWidget* hit = top->childAt(p);
            return hit == w || (hit && w->isAncestorOf(hit));
        };
        EXPECT_TRUE(hits("编辑框1", at("编辑框1")));
        EXPECT_TRUE(hits("按钮1", at("按钮1")));
        EXPECT_TRUE(hits("图片框1", at("图片框1")));  // the page's own control
        // The user's click reaches the button and the field takes typing.
        QTest::mouseClick(top->childAt(at("按钮1")), Qt::LeftButton);
        EXPECT_EQ(clicks.Joined(), "按钮1");
        // The target is whatever lies at that point, not the edit box by name, so a tab box that
        // took the mouse would get this click.
        QTest::mouseClick(top->childAt(at("编辑框1")), Qt::LeftButton);
        // The keys go to the widget that has the focus, so the text arrives only if the click
        // before gave the focus to the edit box.
        QTest::keyClicks(QApplication::focusWidget(), "https://v");
        EXPECT_EQ(over["编辑框1"].Text(), T("https://v"));
        // A control of the page moved over the button takes the mouse there; hidden, it does not.
        over["图片框1"].Move(130, 130, 100, 40);
        Process();
        // Without headers the picture box now covers x from 130 to 230 and y from 130 to 170, and
        // the button's centre (170, 160) falls inside it.
        EXPECT_TRUE(hits("图片框1", at("按钮1")));
        over["图片框1"].SetVisible(false);
        Process();
        // The button has not moved; hiding the control above it is enough to give it the mouse
        // back.
        EXPECT_TRUE(hits("按钮1", at("按钮1")));
        // Another page's controls count once it shows.
        over["选择夹1"].SetCurrentPage(1);
        Process();
        EXPECT_TRUE(hits("按钮2", at("按钮2")));
        EXPECT_TRUE(hits("编辑框1", at("编辑框1")));
        if (headers) {
            auto* tab = As<qt::TabBox>(over["选择夹1"]);
            const QPoint strip = tab->bar()->mapTo(top, tab->bar()->tabRect(0).center());
            // The strip is part of the tab box that must keep the mouse, otherwise pages could no
            // longer be chosen by clicking.
            EXPECT_EQ(top->childAt(strip), tab->bar());
        }
        // The click handler refers to this round's log, so the window has to go before the round
        // ends.
        ui::UnloadWindow(over, true);
        Process();
    }
}

TEST_F(QtControlsTest, AListShowsItsRowsAndAClickOnARowMakesItCurrent) {
    auto* tree = As<QTreeWidget>(w["超级列表框1"]);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->headerItem()->text(1).toStdString(), "名称");
    EXPECT_EQ(tree->columnWidth(0), 40);
    EXPECT_EQ(tree->topLevelItem(1)->text(1).toStdString(), "乙");
    // Item rectangles are in the viewport's coordinates, so the click has to go to the viewport
    // and not to the tree widget, whose origin lies above the header.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(tree->topLevelItem(2)).center());
    EXPECT_EQ(w["超级列表框1"].CurrentItem(), 2);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2));
    EXPECT_EQ(log.Joined(), "超级列表框1.Clicked");
    // A double-click: the first click, then the second press as a double-click.
    const QPoint first = tree->visualItemRect(tree->topLevelItem(0)).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(w["超级列表框1"].CurrentItem(), 0);
    // The log is not cleared between the steps: the first entry is the click on row 2, the other
    // two belong to the double-click on row 0.
    EXPECT_EQ(log.Joined(), "超级列表框1.Clicked 超级列表框1.Clicked 超级列表框1.DoubleClicked");
    // The keyboard moves the current row without a click.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(w["超级列表框1"].CurrentItem(), 1);
    // Program changes show.
    const int row = w["超级列表框1"].InsertRow();
    // InsertRow returns the new row's number. With three rows present and nothing said about the
    // place, the row goes to the end as number 3, and the current row stays where the keyboard put
    // it.
    w["超级列表框1"].SetCell(row, 1, T("丁"));
    EXPECT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(3)->text(1).toStdString(), "丁");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
    w["超级列表框1"].ClearRows();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

// A list may give its last column the width the others leave and cut the texts too long for
// their cells in the middle (a long name keeps its beginning and its end); other lists keep
// their widths and cut at the end.
TEST(QtListColumns, TheLastColumnFillsTheListAndLongTextsAreCutInTheMiddle) {
    // A plain test rather than one on the fixture, so it sets up the application, backend and
    // runtime itself.
    QtApp();
    auto backend = std::make_unique<qt::QtBackend>();
    // The runtime takes ownership of the backend on the next line, so this plain pointer is the
    // only way left to reach it, and it is valid only as long as the runtime lives.
    qt::QtBackend* b = backend.get();
    ui::Runtime runtime(std::move(backend));
    const std::string name = "专业宽屏长图软件数据2026年12月28日15时30分12秒";
    RegisterTestForm("QtWideList", R"({"window": {"title": "列表", "place": [50, 50, 500, 300]}, "controls": [)"
                                   R"({"kind": "ListView", "name": "甲", "place": [2, 2, 472, 120], "columns": [["序号", 100], ["关键字", 300]],)"
                                   R"( "stretchLastColumn": true, "elideMiddle": true, "rows": [["1", ")" + name + R"("]]},)"
                                   R"({"kind": "ListView", "name": "乙", "place": [2, 130, 472, 120], "columns": [["序号", 100], ["关键字", 300]],)"
                                   R"( "rows": [["1", ")" + name + R"("]]}]})");
    RegisterTestWindow("QtWideList", {}, "QtWideList");
    const ui::WindowRef w = ui::LoadWindow("QtWideList");
    // Column widths depend on the viewport's final size, which is settled only once the window is
    // really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b->TopWidget(w)));
    auto* wide = dynamic_cast<QTreeWidget*>(b->ControlWidget(w["甲"]));
    auto* plain = dynamic_cast<QTreeWidget*>(b->ControlWidget(w["乙"]));
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(wide->columnWidth(0), 100);
    // The last column gets what remains of the viewport after the first one's 100, which is more
    // than the 300 the form asks for.
    EXPECT_EQ(wide->columnWidth(0) + wide->columnWidth(1), wide->viewport()->width());
    EXPECT_GT(wide->columnWidth(1), 300);
    EXPECT_EQ(wide->textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(plain->columnWidth(1), 300);
    EXPECT_EQ(plain->textElideMode(), Qt::ElideRight);
    // The column follows the list, never narrower than its own width.
    w["甲"].SetWidth(600);
    QCoreApplication::processEvents();
    EXPECT_EQ(wide->columnWidth(0) + wide->columnWidth(1), wide->viewport()->width());
    w["甲"].SetWidth(300);
    QCoreApplication::processEvents();
    // A list 300 wide leaves less than 200 beside the first column. The last column then goes back
    // to its 300 from the form and the list has to scroll.
    EXPECT_EQ(wide->columnWidth(1), 300);
    runtime.UnloadWindow(w, true);
    // Widgets removed with deleteLater wait for an event loop, and none runs after this point, so
    // their deletion is carried out here while the backend still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list's geometry is the tree widget's own: a point on a cell hits its row and column,
// a row's position is where it is drawn (client coordinates of the list, header included),
// and a double-click carries that point.
TEST_F(QtControlsTest, AListHitTestAndItemPositionFollowTheDrawnRows) {
    auto* tree = As<QTreeWidget>(w["超级列表框1"]);
    ASSERT_NE(tree, nullptr);
    const ui::ControlRef list = w["超级列表框1"];
    const QRect cell = tree->visualRect(tree->model()->index(2, 1));
    // The cell's rectangle is in viewport coordinates, while HitTest takes points from the list's
    // own corner, header included. Without the mapping the point would be too high by the header's
    // height.
    const QPoint inList = tree->viewport()->mapTo(tree, cell.center());
    EXPECT_EQ(list.HitTest(inList.x(), inList.y()), (ui::ListHit{2, 1}));
    const QPoint rowTop = tree->viewport()->mapTo(tree, tree->visualItemRect(tree->topLevelItem(2)).topLeft());
    EXPECT_EQ(list.ItemPosition(2), (ui::Point{rowTop.x(), rowTop.y()}));
    EXPECT_GT(rowTop.y(), tree->header()->height() - 1);  // below the header
    // Half the header's height is a point on the header: it belongs to no row, and the result is
    // the default hit.
    EXPECT_EQ(list.HitTest(inList.x(), tree->header()->height() / 2), ui::ListHit{});
    const QPoint below = tree->viewport()->mapTo(tree, QPoint(cell.center().x(), tree->viewport()->height() - 2));
    // Two pixels above the viewport's bottom edge lies below the three rows, so it hits nothing
    // although the column is a valid one.
    EXPECT_EQ(list.HitTest(below.x(), below.y()), ui::ListHit{});
    list.LockRedraw();
    // The lock has to reach the widget itself: Qt stops painting while updates are off, so many
    // row changes can be made without flicker.
    EXPECT_FALSE(tree->updatesEnabled());
    list.UnlockRedraw();
    EXPECT_TRUE(tree->updatesEnabled());
}

TEST_F(QtControlsTest, RangesFollowTheUserAndTheProgram) {
    auto* bar = As<QScrollBar>(w["横向滚动条1"]);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 50);
    // Moves the bar the way a click on its arrow does, so the change counts as the user's and
    // raises PositionChanged; the step is 1.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w["横向滚动条1"].Position(), 1);
    EXPECT_EQ(log.Joined(), "横向滚动条1.PositionChanged");
    // A position past the end is limited to the maximum, and the control and the widget must agree
    // on the limited value, 50.
    w["横向滚动条1"].SetPosition(999);
    EXPECT_EQ(w["横向滚动条1"].Position(), 50);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(log.Joined(), "横向滚动条1.PositionChanged");  // writing fires nothing
    EXPECT_EQ(As<QProgressBar>(w["进度条1"])->value(), 30);
    w["进度条1"].SetPosition(80);
    EXPECT_EQ(As<QProgressBar>(w["进度条1"])->value(), 80);
    // A maximum below the minimum is kept as written and leaves the bar nothing to scroll.
    w["横向滚动条1"].Set("Maximum", std::int64_t{-302});
    EXPECT_EQ(w["横向滚动条1"].Get("Maximum").AsInt(), -302);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 0);
    w["横向滚动条1"].Set("Maximum", std::int64_t{818});
    // A usable range enables the bar again. The enabled state set by the program is a second
    // condition, checked below.
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 818);
    w["横向滚动条1"].SetEnabled(false);
    EXPECT_FALSE(bar->isEnabled());
    w["横向滚动条1"].SetEnabled(true);
    EXPECT_TRUE(bar->isEnabled());
}

TEST_F(QtControlsTest, SpinArrowsRaisePressedUpAndDown) {
    QList<QToolButton*> arrows = WidgetOf(w["调节器1"])->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* arrow : arrows)
        QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The widget creates its up arrow first, so the order of the children gives 1 and then -1. The
    // direction is carried by the event's first argument, not by two different events.
    EXPECT_EQ(log.Joined(), "调节器1.Pressed1 调节器1.Pressed-1");
}

TEST_F(QtControlsTest, TheDatePickerShowsAndTakesDates) {
    auto* date = As<QDateEdit>(w["日期框1"]);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate(2024, 1, 5));
    date->setDate(QDate(2024, 2, 3));  // as the calendar does for the user
    // The control's text is the date in Chinese form, without leading zeros: February 3 gives
    // 2月3日.
    EXPECT_EQ(w["日期框1"].Text(), T("2024年2月3日"));
    EXPECT_EQ(log.Joined(), "日期框1.Changed");
    w["日期框1"].SetText(T("2025年12月24日"));
    EXPECT_EQ(date->date(), QDate(2025, 12, 24));
    // Still one entry: the date written by the program reached the widget without raising Changed.
    EXPECT_EQ(log.Joined(), "日期框1.Changed");
}

TEST_F(QtControlsTest, CheckAndRadioBoxesFollowTheModel) {
    auto* check = As<QCheckBox>(w["选择框1"]);
    const QPoint box(5, 10);  // on the box itself
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_TRUE(w["选择框1"].Checked());
    EXPECT_TRUE(check->isChecked());
    auto* one = As<QRadioButton>(w["单选框1"]);
    auto* two = As<QRadioButton>(w["单选框2"]);
    EXPECT_TRUE(one->isChecked());
    // The two radio boxes have the same parent, so choosing the second clears the first, both in
    // the model and on the widgets.
    QTest::mouseClick(two, Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_TRUE(w["单选框2"].Checked());
    EXPECT_FALSE(w["单选框1"].Checked());
    EXPECT_TRUE(two->isChecked());
    EXPECT_FALSE(one->isChecked());
    QTest::mouseClick(two, Qt::LeftButton, Qt::NoModifier, box);  // a chosen radio box stays chosen
    EXPECT_TRUE(two->isChecked());
    // The third entry is the click on a box already chosen: nothing changes, but the click is
    // still reported. The box that lost its mark reports nothing.
    EXPECT_EQ(log.Joined(), "选择框1.Clicked 单选框2.Clicked 单选框2.Clicked");
    w["选择框1"].SetChecked(false);
    EXPECT_FALSE(check->isChecked());
}

TEST_F(QtControlsTest, TheColourPickerAsksTheColourDialog) {
    auto* swatch = As<qt::ColorSwatch>(w["颜色选择器1"]);
    ASSERT_NE(swatch, nullptr);
    // The click below does not return while the colour dialog is open, because the dialog runs its
    // own event loop. Whatever answers the dialog must therefore be started before the click, and
    // a timer still fires inside that loop.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up yet on the first ticks; the timer then simply tries again 5 ms
        // later.
        if (!d) return;
        // Stopped before the dialog is answered, so that no further tick can act on it. The timer
        // has no parent and so deletes itself.
        poll->stop();
        poll->deleteLater();
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    });
    poll->start();
    QTest::mouseClick(swatch, Qt::LeftButton);
    // The control keeps red in the lowest byte: red 1, green 2 and blue 3 make 0x030201, not
    // 0x010203.
    EXPECT_EQ(w["颜色选择器1"].Color(), 0x030201u);
    EXPECT_EQ(swatch->color(), QColor(1, 2, 3));
    EXPECT_EQ(log.Joined(), "颜色选择器1.Changed");
}

// The colour dialog is a dialog of the program while it is open: work that waits for the
// program's dialogs to close (a late update window) runs once it has closed, not under it.
TEST_F(QtControlsTest, WorkWaitingForTheProgramsDialogsRunsOnceTheColourDialogHasClosed) {
    auto* swatch = As<qt::ColorSwatch>(w["颜色选择器1"]);
    ASSERT_NE(swatch, nullptr);
    ui::Runtime* rt = ui::Runtime::Current();
    ASSERT_NE(rt, nullptr);
    // Starts at a value no count can have, so a dialog that never opened cannot pass for one that
    // was counted.
    int dialogsWhileOpen = -1;
    // The first flag starts as true, so the check below fails if the delayed step never ran,
    // rather than passing by default.
    bool ranWhileOpen = true, ran = false;
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        poll->stop();
        poll->deleteLater();
        dialogsWhileOpen = rt->OpenDialogs();
        // Asked for while the dialog is open, so the work has to be kept for later. Run at once,
        // it would set the flag before the delayed step reads it.
        rt->WhenNoDialog([&] { ran = true; });
        // Its chance to run, with the dialog still open.
        QTimer::singleShot(100, d, [&, d] {
            ranWhileOpen = ran;
            // The dialog is closed only after the flag was read, so a run caused by the closing is
            // not mistaken for one under the open dialog.
            d->reject();
        });
    });
    poll->start();
    QTest::mouseClick(swatch, Qt::LeftButton);
    EXPECT_EQ(dialogsWhileOpen, 1);
    EXPECT_FALSE(ranWhileOpen);
    // The work may be run by the event loop shortly after the dialog closes, not within the click,
    // so the loop gets up to a hundred rounds to reach it.
    for (int i = 0; i < 100 && !ran; ++i) Process();
    EXPECT_TRUE(ran);
    EXPECT_EQ(rt->OpenDialogs(), 0);
}

TEST_F(QtControlsTest, ColoursShapesAndContainers) {
    auto* label = As<QLabel>(w["标签2"]);
    // The form's 255 is pure red because red is the lowest byte; read in Qt's own order it would
    // come out blue.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(PixelOf(label, 1, 1), QColor(0, 255, 0));
    QWidget* shape = WidgetOf(w["外形框1"]);
    EXPECT_EQ(PixelOf(shape, 25, 25), QColor(0, 0, 255));
    // The middle of the shape shows the fill and its left edge the line colour, so the outline is
    // drawn inside the control's own rectangle.
    EXPECT_EQ(PixelOf(shape, 0, 25), QColor(255, 0, 0));
    QWidget* inner = WidgetOf(w["按钮1"]);
    EXPECT_EQ(inner->parentWidget(), WidgetOf(w["分组框1"]));
    // The place in the form counts from the group box's corner, with the caption's strip included,
    // and is handed to Qt unchanged.
    EXPECT_EQ(inner->geometry(), QRect(10, 30, 60, 24));
    EXPECT_EQ(As<QGroupBox>(w["分组框1"])->title().toStdString(), "分组");
    EXPECT_TRUE(Top(w)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(Top(Show("DemoWindow"))->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(QtControlsTest, SpritesAreDrawnAndPressedOnTheCanvas) {
    // The reader is shared beyond this test, so the last line takes it out again. It returns false
    // for bytes that give no image, in which case both sizes are 0.
    ui::SetPictureSizeReader([](const Bytes& bytes, int& width, int& height) {
        const QImage image = qt::ImageFromBytes(bytes);
        width = image.width();
        height = image.height();
        return !image.isNull();
    });
    ui::ControlRef canvas = w["动画框1"];
    const int a = canvas.CreateSprite(10, 10);
    const int b = canvas.CreateSprite(20, 20);
    EXPECT_TRUE(canvas.SetSpritePicture(a, Png(Qt::red, 30, 30)));
    EXPECT_TRUE(canvas.SetSpritePicture(b, Png(Qt::blue, 30, 30)));
    QWidget* widget = WidgetOf(canvas);
    // Only the first sprite covers (15, 15). The point (25, 25) lies in both, which span 10 to 40
    // and 20 to 50, and there the one created later wins.
    EXPECT_EQ(PixelOf(widget, 15, 15), QColor(Qt::red));
    EXPECT_EQ(PixelOf(widget, 25, 25), QColor(Qt::blue));  // the later sprite lies above
    canvas.SetSpriteTransparency(b, 100);
    // At a transparency of 100 the upper sprite is not drawn at all, so the red one below it shows
    // through with its full colour.
    EXPECT_EQ(PixelOf(widget, 25, 25), QColor(Qt::red));
    canvas.MoveSprite(a, 100, 100);
    EXPECT_NE(PixelOf(widget, 15, 15), QColor(Qt::red));
    // The moved sprite now covers 100 to 130 both ways, so the press must find it at its new place
    // and report its number.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(105, 105));
    EXPECT_EQ(log.Joined(), "动画框1.SpriteLeftDown" + std::to_string(a));
    ui::SetPictureSizeReader(nullptr);
}

TEST_F(QtControlsTest, AMultiLineBoxKeepsCrLfAndALimitedBoxRefusesMore) {
    auto* multi = As<QPlainTextEdit>(w["编辑框1"]);
    ASSERT_NE(multi, nullptr);
    // Qt separates lines with \n alone, while the control's text uses \r\n; the adapter converts
    // both ways, so the widget's text must never be compared directly with the control's.
    EXPECT_EQ(multi->toPlainText().toStdString(), "第一行\n第二行");
    multi->setFocus();
    multi->moveCursor(QTextCursor::End);
    QTest::keyClick(multi, Qt::Key_Return);
    QTest::keyClicks(multi, "x");
    EXPECT_EQ(w["编辑框1"].Text(), T("第一行\r\n第二行\r\nx"));
    // The caret counts in the control's text, not the widget's: UTF-8 bytes, with two for each
    // line break. Here that is 9 + 2 + 9 + 2 + 1 = 23, while Qt's own position would be 9.
    EXPECT_EQ(w["编辑框1"].SelectionStart(), T("第一行\r\n第二行\r\nx").length());
    auto* limited = As<QLineEdit>(w["编辑框2"]);
    // Five keys against a limit of four: the last one is refused by the widget, so the widget and
    // the control both hold "abcd".
    QTest::keyClicks(limited, "abcde");
    EXPECT_EQ(w["编辑框2"].Text(), Text("abcd"));
    EXPECT_EQ(limited->text().toStdString(), "abcd");
}

TEST_F(QtControlsTest, A100000CharacterPasteIsKeptWholeAndAWrittenTextShowsItsStart) {
    const ui::WindowRef demo = Show("DemoWindow");
    auto* edit = As<QLineEdit>(demo["编辑框2"]);
    ASSERT_NE(edit, nullptr);
    QString pasted;
    while (pasted.size() < 100000) pasted += QStringLiteral("图片ab");
    // The loop adds four characters at a time and reaches 100000 exactly; the cut keeps the length
    // right should the piece change.
    pasted.truncate(100000);
    QGuiApplication::clipboard()->setText(pasted);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // A QLineEdit takes 32767 characters unless told otherwise, so a whole paste shows that the
    // limit was raised for a box without a maximum length.
    EXPECT_EQ(edit->text().size(), 100000);
    EXPECT_EQ(demo["编辑框2"].Text(), qt::FromQString(pasted));
    EXPECT_EQ(demo["编辑框2"].Text().length(), 150000);  // 25,000 times "图片ab", 6 bytes each
    // An address the program writes shows its beginning, wherever the caret was.
    const Text address = T("https://shop.example.com/") + Text(std::string(400, 'x'));
    demo["编辑框2"].SetText(address);
    // Qt leaves the caret at the end after setting a text, which would show the address's tail;
    // the caret has to be put back to 0.
    EXPECT_EQ(edit->cursorPosition(), 0);
    // Scrolled to the start, not to the tail: the caret stands at the left edge.
    EXPECT_LT(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
}

TEST_F(QtControlsTest, APressOnAPassiveControlDragsTheWindowWhenItMovesByDragging) {
    RegisterTestForm("QtDrag", R"({"window": {"place": [50, 50, 200, 100], "titleBar": false, "moveByDrag": true},
        "controls": [{"kind": "Label", "name": "标签1", "place": [10, 10, 80, 20], "caption": "拖动"},
                     {"kind": "Button", "name": "按钮1", "place": [100, 10, 80, 20], "caption": "按钮"}]})");
    EventLog events;
    RegisterTestWindow("QtDrag", [&](TestHandler& h) {
        h.OnWindow(ui::Ev::Moved, [&] { events.Add("moved"); });
        h.On("标签1", ui::Ev::LeftButtonDown, [&] { events.Add("label down"); });
        h.On("按钮1", ui::Ev::Clicked, [&] { events.Add("clicked"); });
    }, "QtDrag");
    ui::WindowRef drag = Show("QtDrag");
    // Loading the window reports a Moved of its own, which would otherwise come before the one
    // from the drag.
    events.entries.clear();
    QWidget* top = Top(drag);
    ASSERT_EQ(top->pos(), QPoint(50, 50));
    QWidget* label = WidgetOf(drag["标签1"]);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Built by hand because the event has to say that the left button is held during the move; the
    // button that caused the event is none, as for any move.
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), label->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(25, 15));
    // The pointer went from (5, 5) to (25, 15), so the window moves from 50 to 70 across and from
    // 50 to 60 down. The control and the widget must both say so.
    EXPECT_EQ(drag.Self().Left(), 70);
    EXPECT_EQ(drag.Self().Top(), 60);
    EXPECT_EQ(top->pos(), QPoint(70, 60));
    EXPECT_EQ(events.Joined(), "moved");  // the label itself saw no press
    // A button is no handle to drag by.
    QTest::mouseClick(As<QPushButton>(drag["按钮1"]), Qt::LeftButton);
    // A button needs its presses for itself: its click is reported and the window stays where the
    // drag left it.
    EXPECT_EQ(events.Joined(), "moved clicked");
    EXPECT_EQ(top->pos(), QPoint(70, 60));
}

// A handler's interactive resize returns when the button is released, the control having
// followed the mouse, while timers went on.
TEST_F(QtControlsTest, AnInteractiveResizeReturnsAtTheReleaseWhileTimersGoOn) {
    RegisterTestForm("QtResize", R"({"window": {"place": [50, 50, 300, 200]},
        "controls": [{"kind": "TransLabel", "name": "透明标签1", "place": [10, 10, 40, 30]},
                     {"kind": "Label", "name": "右下", "place": [60, 50, 4, 4], "cursor": "sizeNWSE"},
                     {"kind": "Label", "name": "中中", "place": [70, 50, 4, 4], "cursor": "sizeNS"},
                     {"kind": "Timer", "name": "时钟1", "period": 10}]})");
    EventLog events;
    int ticks = 0;
    RegisterTestWindow("QtResize", [&](TestHandler& h) {
        h.On("时钟1", ui::Ev::Tick, [&] { ++ticks; });
        h.On("透明标签1", ui::Ev::LeftButtonDown, [&] {
            events.Add("down");
            // Blocks inside the handler until the button is released, so "returned" is logged only
            // then. Events are still served meanwhile, which lets the move, the release and the
            // timer ticks arrive.
            ui::GetEventSource().StartInteractiveMove(17);
            events.Add("returned");
        });
    }, "QtResize");
    ui::WindowRef win = Show("QtResize");
    QWidget* label = WidgetOf(win["透明标签1"]);
    ASSERT_NE(label, nullptr);
    // The mouse steps are queued before the press, because the press does not return until the
    // resize is over. The release is started from within the move's step, so the two cannot change
    // places.
    QTimer::singleShot(50, [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), label->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &move);
        events.Add("moved");
        QTimer::singleShot(50, [&] {
            QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(25, 15));
            events.Add("released");
        });
    });
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // "released" comes before "returned": the release is handled inside the handler's wait, and
    // the wait ends only after that step has finished.
    EXPECT_EQ(events.Joined(), "down moved released returned");
    EXPECT_GT(ticks, 0);
    // The mouse moved by 20 and 10, so 40 by 30 becomes 60 by 40. The left edge stays at 10, since
    // this mode moves the right and bottom edges only.
    EXPECT_EQ(win["透明标签1"].Width(), 60);
    EXPECT_EQ(win["透明标签1"].Height(), 40);
    EXPECT_EQ(win["透明标签1"].Left(), 10);
    // The grips' pointers come from the form.
    EXPECT_EQ(WidgetOf(win["右下"])->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(WidgetOf(win["中中"])->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(QtControlsTest, TheCloseBoxDestroysTheWindow) {
    // The widget deletes itself after closing, so a plain pointer would dangle; this one turns
    // null when the widget goes.
    QPointer<QWidget> top = Top(w);
    top->close();
    EXPECT_FALSE(w.IsCreated());
    EXPECT_EQ(log.Joined(), "destroying");
    // Holds whether the widget is already gone or only hidden and waiting for its deletion, which
    // the next line carries out.
    EXPECT_FALSE(top && top->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

TEST_F(QtControlsTest, AModalWindowHoldsTheOthersInputWhileTimersGoOn) {
    ui::WindowRef demo = Show("QtTabs");
    int clicks = 0;
    RegisterTestWindow("QtTabs", [&](TestHandler& h) { h.On("按钮1", ui::Ev::Clicked, [&] { ++clicks; }); });
    // The click handler was registered after the first load, so the window is unloaded and shown
    // again to get it. The button is looked up afterwards, since the first window's widget does
    // not outlive its window.
    ui::UnloadWindow(demo, true);
    demo = Show("QtTabs");
    auto* button = As<QPushButton>(demo["按钮1"]);
    int ticks = 0;
    RegisterTestWindow("QtModal", [&](TestHandler& h) {
        h.OnWindow(ui::Ev::Created, [&h] { h.Timer("时钟1").SetPeriod(10); });
        // Loading a window as modal does not return until it is unloaded, so both the refused
        // click and the closing have to come from its own timer. Without the third tick's unload
        // the test would hang.
        h.On("时钟1", ui::Ev::Tick, [&, button] {
            if (++ticks == 1) QTest::mouseClick(button, Qt::LeftButton);  // refused: a modal window is open
            if (ticks == 3) ui::UnloadWindow("QtModal");
        });
    });
    ui::LoadWindow("QtModal", true);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(clicks, 0);
    // The same click after the modal window has closed is counted, which proves that the zero
    // above came from the modal window and not from a button without a handler.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtControlsTest, AComboChoiceByTheUserRaisesSelectedAndAWriteDoesNot) {
    EventLog chosen;
    RegisterTestWindow("QtTabs", [&](TestHandler& h) {
        // Logs the text the field holds at the moment of the event, so the entry also proves that
        // the control was updated before its handler ran.
        h.On("组合框1", ui::Ev::Selected, [&h, &chosen] { chosen.Add(h.Field("组合框1").ToUtf8()); });
    });
    ui::WindowRef demo = Show("QtTabs");
    auto* combo = As<QComboBox>(demo["组合框1"]);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText().toStdString(), "默认");
    // The key moves the choice from item 0 to item 1 without opening the list, and it counts as a
    // choice by the user.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(demo["组合框1"].CurrentItem(), 1);
    EXPECT_EQ(chosen.Joined(), "-20");
    demo["组合框1"].SetCurrentItem(3);
    EXPECT_EQ(combo->currentIndex(), 3);
    // The log still holds the one entry: the choice written by the program moves the widget but
    // raises no Selected.
    EXPECT_EQ(chosen.Joined(), "-20");
    demo["组合框1"].AddItem(T("新的"));
    EXPECT_EQ(combo->count(), 5);
    // The new item goes after the four from the form, as number 4, so the numbers of the others do
    // not shift.
    EXPECT_EQ(combo->itemText(4).toStdString(), "新的");
}

}  // namespace
}  // namespace vornel::test
