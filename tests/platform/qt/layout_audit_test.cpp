// The layout audit itself (platform/qt/qt_audit.h): what it finds and what it lets pass.
#include <set>

#include "platform/qt/qt_audit.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widgets.h"
#include "qt_test_support.h"

namespace vornel::test {
namespace {

const char* kAuditForm = R"({
  "window": {"title": "审查", "place": [40, 40, 500, 300], "titleBar": false},
  "controls": [
    {"kind": "PicBox", "name": "图片框1", "place": [0, 0, 500, 300], "picture": "pictures/demo/white.png"},
    {"kind": "TransLabel", "name": "合适", "place": [10, 10, 120, 14], "caption": "图片链接："},
    {"kind": "TransLabel", "name": "三行", "place": [10, 30, 200, 30], "caption": "第一行\r\n\r\n第三行"},
    {"kind": "TransLabel", "name": "太窄", "place": [10, 70, 40, 16], "caption": "一二三四五"},
    {"kind": "TransLabel", "name": "留空", "place": [10, 90, 300, 16], "caption": "请联系            进行反馈"},
    {"kind": "Button", "name": "按钮1", "place": [48, 88, 66, 20], "caption": "联系"},
    {"kind": "TransLabel", "name": "被盖", "place": [10, 120, 200, 16], "caption": "这一行被盖住了"},
    {"kind": "PicBox", "name": "图片框2", "place": [60, 118, 30, 20], "picture": "pictures/demo/white.png"},
    {"kind": "ComboBox", "name": "组合框1", "place": [10, 150, 60, 20], "items": ["短", "先切换再抖动-"], "current": 0},
    {"kind": "CheckBox", "name": "选择框1", "place": [10, 180, 104, 24], "caption": "不再弹出"},
    {"kind": "Tab", "name": "选择夹1", "place": [250, 150, 200, 100], "pages": ["一", "二"], "headers": false},
    {"kind": "TransLabel", "name": "另一页", "parent": "选择夹1", "page": 1, "place": [0, 0, 20, 10], "caption": "看不见的页"}
  ]
})";

// The other kinds: a one-line label that wraps (a paragraph box may), a group cut by its
// window, a button across its group's top line (a label over the line whose words miss it is
// not), an edit box too narrow for a colour or a number (an address scrolls by design), a
// control out of sight in a tab taller than its window (a hidden one, or a tab with nothing
// there, is not).
const char* kLinesForm = R"({
  "window": {"title": "审查", "place": [40, 40, 500, 300], "titleBar": false},
  "controls": [
    {"kind": "TransLabel", "name": "折行", "place": [10, 10, 40, 24], "caption": "图片链接："},
    {"kind": "TransLabel", "name": "段落", "place": [60, 10, 100, 40], "caption": "这是一段很长的说明文字，本来就要折成几行显示"},
    {"kind": "GroupBox", "name": "分组框1", "place": [10, 60, 200, 80], "caption": "输出配置"},
    {"kind": "Button", "name": "在内", "parent": "分组框1", "place": [80, 30, 60, 20], "caption": "保存"},
    {"kind": "Button", "name": "压线", "parent": "分组框1", "place": [150, 2, 40, 20], "caption": "读取"},
    {"kind": "TransLabel", "name": "线上", "parent": "分组框1", "place": [100, 2, 40, 20], "caption": "  "},
    {"kind": "GroupBox", "name": "分组框2", "place": [300, 200, 250, 150], "caption": "出界"},
    {"kind": "EditBox", "name": "窄颜色", "place": [220, 10, 31, 20], "text": "#ffffff"},
    {"kind": "EditBox", "name": "宽颜色", "place": [220, 40, 50, 20], "text": "#d1d1d1"},
    {"kind": "EditBox", "name": "窄编号", "place": [280, 10, 60, 20], "text": "523148975772"},
    {"kind": "EditBox", "name": "宽编号", "place": [280, 40, 90, 20], "text": "523148975772"},
    {"kind": "EditBox", "name": "地址", "place": [380, 10, 60, 20], "text": "https://vornel.taobao.com/"},
    {"kind": "EditBox", "name": "标题", "place": [380, 40, 40, 20], "text": "夏季新款冰丝阔腿裤"},
    {"kind": "Tab", "name": "长页", "place": [10, 150, 120, 400], "pages": ["长"]},
    {"kind": "Button", "name": "看得见", "parent": "长页", "page": 0, "place": [10, 10, 60, 20], "caption": "保存"},
    {"kind": "Button", "name": "看不见", "parent": "长页", "page": 0, "place": [10, 140, 60, 20], "caption": "读取"},
    {"kind": "EditBox", "name": "藏起来", "parent": "长页", "page": 0, "place": [10, 300, 60, 20], "visible": false}
  ]
})";

class QtLayoutAuditTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        RegisterTestForm("QtAudit", kAuditForm);
        ui::RegisterResource("pictures/demo/white.png", Png(Qt::white, 500, 300));
        RegisterTestWindow("QtAudit", {}, "QtAudit");
        RegisterTestForm("QtAuditLines", kLinesForm);
        RegisterTestWindow("QtAuditLines", {}, "QtAuditLines");
    }
    std::set<std::string> Findings(const ui::WindowRef& w) {
        std::set<std::string> names;
        for (const qt::LayoutFinding& f : qt::AuditWindowLayout(*backend_, w)) {
            names.insert(f.control + (f.coveredBy.empty() ? "" : " by " + f.coveredBy));
            EXPECT_TRUE(f.top > 0 || f.bottom > 0 || f.left > 0 || f.right > 0 || f.coveredWidth * f.coveredHeight > 0 ||
                        !f.problem.empty())
                << f.Describe();
        }
        return names;
    }
};

TEST_F(QtLayoutAuditTest, ItNamesCutAndCoveredTextsAndPassesTheRest) {
    const ui::WindowRef w = Show("QtAudit");
    // Three lines of the program's pitch take 37 pixels; the narrow label cuts at the right;
    // the picture box lies over the label's words; the combo's long item runs past its
    // field. The blanks left for the button, the picture under the labels and the page that
    // is not shown are as the form means them.
    EXPECT_EQ(Findings(w), (std::set<std::string>{"三行", "太窄", "被盖 by 图片框2", "组合框1"}));
    std::string cut;
    for (const qt::LayoutFinding& f : qt::AuditWindowLayout(*backend_, w))
        if (f.control == "三行") cut = f.Describe();
    EXPECT_EQ(cut.rfind("QtAudit | 三行 | ", 0), 0u) << cut;

    // Made large enough, they pass; a page shown in its turn is looked at too.
    w["三行"].Move(10, 30, 200, 40);
    w["太窄"].Move(10, 70, 60, 16);
    w["图片框2"].Move(300, 10, 30, 20);
    w["组合框1"].Move(10, 150, 120, 20);
    Process();
    EXPECT_EQ(Findings(w), std::set<std::string>{});
    w["选择夹1"].Set("CurrentPage", 1);
    Process();
    EXPECT_EQ(Findings(w), std::set<std::string>{"另一页"});
}

TEST_F(QtLayoutAuditTest, ItNamesWrappedLinesAndGroupsCutByTheirWindow) {
    const ui::WindowRef w = Show("QtAuditLines");
    std::set<std::string> described;
    for (const qt::LayoutFinding& f : qt::AuditWindowLayout(*backend_, w)) described.insert(f.control + ": " + f.problem);
    EXPECT_EQ(described, (std::set<std::string>{
                             "折行: wraps onto 2 lines",
                             "分组框2: cut by its container: bottom 50, right 50 px",
                             "压线: across its group's frame: top 5 px",
                             "窄颜色: text wider than the box by 15 px",
                             "窄编号: text wider than the box by 16 px",
                             "看不见: out of sight below its window: 31 px",
                         }));
}

TEST_F(QtLayoutAuditTest, AGroupsTopLineRunsThroughItsTitleAsTheAuditMeasuresIt) {
    const ui::WindowRef w = Show("QtAuditLines");
    auto* group = dynamic_cast<qt::GroupFrame*>(WidgetOf(w["分组框1"]));
    ASSERT_NE(group, nullptr);
    // Half of the 12-pixel title line down; the title's gap from 8 over its four characters.
    EXPECT_EQ(group->FrameRect(), QRect(0, 6, 200, 74));
    EXPECT_EQ(group->TitleRect(), QRect(8, 0, 52, 12));
    QImage drawn(group->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    group->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());  // the frame alone
    auto ink = [&](int x, int y) { return qAlpha(drawn.pixel(x, y)) > 0; };
    EXPECT_TRUE(ink(100, 6));    // the top line
    EXPECT_FALSE(ink(100, 5));
    EXPECT_FALSE(ink(100, 8));
    EXPECT_FALSE(ink(70, 20));   // inside
    EXPECT_TRUE(ink(0, 40));     // the left and bottom lines
    EXPECT_TRUE(ink(100, 79));
    EXPECT_FALSE(ink(9, 6));     // the gap before the title's first character
    EXPECT_TRUE(ink(61, 6));     // and the line again after the gap
}

TEST_F(QtLayoutAuditTest, TheProgramsFontSetsNinePointTextInATwelvePixelLine) {
    const QFont f = qt::ProgramFont();
    EXPECT_EQ(qt::PixelsOfPoints(9), 12);
    EXPECT_EQ(qt::LinePitch(f), 12);
    const QFontMetrics m(f);
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("联")), 12);
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral("a")), 6);
    EXPECT_EQ(m.horizontalAdvance(QStringLiteral(" ")), 6);
    // Lines stand 12 pixels apart and a CJK line's ink stays in its 12 pixels and the next.
    const auto runs = qt::LayoutCaption(f, QStringLiteral("第一行\n第二行"), QRect(0, 0, 100, 26), Qt::AlignLeft | Qt::AlignVCenter, false);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].origin.y() - runs[0].origin.y(), 12);
    const QRect ink = qt::InkOf(f, runs[0]) | qt::InkOf(f, runs[1]);
    EXPECT_GE(ink.top(), 0);
    EXPECT_LE(ink.bottom(), 25);
    EXPECT_LE(ink.height(), 26);
}

// A tab's captions are audited in what its strip shows of each tab: the program's strip
// draws them whole; a caption taller than the strip is cut at the bottom and named.
TEST_F(QtLayoutAuditTest, ATabCaptionCutByItsStripIsAFinding) {
    RegisterTestForm("QtAuditTabs", R"({
      "window": {"title": "审查", "place": [40, 40, 500, 300], "titleBar": false},
      "controls": [
        {"kind": "Tab", "name": "选择夹1", "place": [10, 10, 300, 200], "pages": ["输出配置", "高级选项"]},
        {"kind": "Tab", "name": "选择夹2", "place": [10, 220, 300, 60], "pages": ["大字"]}
      ]})");
    RegisterTestWindow("QtAuditTabs", {}, "QtAuditTabs");
    ui::WindowRef w = Show("QtAuditTabs");
    auto* big = dynamic_cast<qt::TabBox*>(WidgetOf(w["选择夹2"]));
    ASSERT_NE(big, nullptr);
    QFont font = big->bar()->font();
    font.setPixelSize(26);
    big->bar()->setFont(font);
    Process();
    EXPECT_EQ(Findings(w), std::set<std::string>{"选择夹2"});
    bool cutBelow = false;
    for (const qt::LayoutFinding& f : qt::AuditWindowLayout(*backend_, w))
        cutBelow = cutBelow || (f.control == "选择夹2" && f.text == "大字" && f.bottom > 0);
    EXPECT_TRUE(cutBelow);
}

}  // namespace
}  // namespace vornel::test
