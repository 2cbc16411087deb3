// Windows on the screen: inside its available area, the main kind centred; dialogs of their
// owner with a close button only; dates and calendars in the program's locale.
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "platform/qt/qt_screen.h"
#include "qt_test_support.h"

namespace vornel::test {
namespace {

TEST(QtScreen, AWindowIsMovedJustIntoTheAreaAndALargerOneStartsAtItsEdge) {
    const QRect area(0, 30, 1366, 738);  // a panel of 30 pixels at the top
    struct Case {
        QRect frame;
        bool centred;
        QPoint expected;
    } cases[] = {
        {{100, 100, 400, 300}, false, {100, 100}},    // fits: stays
        {{300, 60, 583, 737}, false, {300, 31}},      // too low: moved up just enough
        {{1200, 500, 400, 300}, false, {966, 468}},   // off the right and the bottom
        {{-50, 0, 400, 300}, false, {0, 30}},         // above and left of the area
        {{100, 100, 1400, 300}, false, {0, 100}},     // wider than the area: at its left edge
        {{100, 100, 400, 900}, false, {100, 30}},     // taller: at its top, caption first
        {{510, 240, 900, 600}, true, {233, 99}},      // centred
        {{510, 240, 1500, 600}, true, {0, 99}},       // centred where it fits
    };
    for (const Case& c : cases)
        EXPECT_EQ(qt::FitIntoArea(c.frame, area, c.centred), c.expected)
            << c.frame.x() << "," << c.frame.y() << " " << c.frame.width() << "x" << c.frame.height();
}

class QtScreenTest : public QtTest {
protected:
    ui::WindowRef ShowForm(const std::string& id, const std::string& window) {
        RegisterTestForm(id, R"({"window": )" + window + R"(, "controls": []})");
        RegisterTestWindow(id, {}, id);
        ui::WindowRef w = Show(id);
        Process();
        return w;
    }
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(QtScreenTest, AWindowOpensInsideTheScreenAndTheModelKnowsWhere) {
    const QRect area = Area();
    // Below and right of the screen: moved in, frame and all.
    const std::string place = "[" + std::to_string(area.right() - 100) + ", " + std::to_string(area.bottom() - 50) +
                              ", 300, 200]";
    ui::WindowRef low = ShowForm("QtScreenLow", R"({"title": "低", "place": )" + place + "}");
    QWidget* top = Top(low);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(area.contains(top->frameGeometry()));
    EXPECT_EQ(low.Self().Left(), top->pos().x());
    EXPECT_EQ(low.Self().Top(), top->pos().y());
    EXPECT_EQ(top->frameGeometry().right(), area.right());
    EXPECT_EQ(top->frameGeometry().bottom(), area.bottom());
    // Larger than the screen: at its top left, where its caption is.
    ui::WindowRef large = ShowForm("QtScreenLarge", R"({"title": "大", "place": [40, 40, 3000, 2000]})");
    EXPECT_EQ(Top(large)->pos(), area.topLeft());
    EXPECT_EQ(large.Self().Left(), area.left());
    EXPECT_EQ(large.Self().Top(), area.top());
    // Asked to be centred (and without a frame): centred on the area.
    ui::WindowRef main = ShowForm("QtScreenCentred", R"({"title": "中", "place": [0, 0, 300, 200], "titleBar": false, "centred": true})");
    EXPECT_EQ(Top(main)->frameGeometry().center(), area.center());
    // Moved later by the program, a window goes where it is told.
    main.Self().SetLeft(5);
    EXPECT_EQ(Top(main)->pos().x(), 5);
}

TEST_F(QtScreenTest, ADialogFormIsADialogOfTheWindowActiveWhenItOpensWithACloseButtonOnly) {
    ui::WindowRef owner = ShowForm("QtScreenOwner", R"({"title": "生成器", "place": [40, 40, 400, 300]})");
    ASSERT_TRUE(owner.IsCreated());
    ui::WindowRef dialog = ShowForm("QtScreenDialog", R"({"title": "读取器", "place": [60, 60, 300, 200], "dialog": true})");
    QWidget* top = Top(dialog);
    ASSERT_NE(top, nullptr);
    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(top->windowHandle(), nullptr);
    EXPECT_EQ(top->windowHandle()->transientParent(), Top(owner)->windowHandle());
    EXPECT_EQ(runtime_->Resolve(dialog)->dialogOwner(), "QtScreenOwner");
    // Not modal: the owner takes input meanwhile.
    EXPECT_FALSE(runtime_->Resolve(owner)->modalBlocked());
}

TEST_F(QtScreenTest, DatesAndCalendarsAreChineseAndTheDateBoxShowsTheWholeDate) {
    EXPECT_EQ(QLocale().name().toStdString(), "zh_CN");
    RegisterTestForm("QtScreenDate", R"({"window": {"title": "日期", "place": [40, 40, 300, 200]},
        "controls": [{"kind": "DatePicker", "name": "日期框1", "place": [68, 78, 100, 22]}]})");
    RegisterTestWindow("QtScreenDate", {}, "QtScreenDate");
    ui::WindowRef w = Show("QtScreenDate");
    w["日期框1"].Set("Date", T("2026年12月28日"));
    Process();
    auto* box = As<QDateEdit>(w["日期框1"]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->locale().name().toStdString(), "zh_CN");
    auto* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), "2026/12/28");
    // The whole date fits what the box leaves for it beside its arrow.
    EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()), edit->width() - 4);
    QCalendarWidget* calendar = box->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->locale().name().toStdString(), "zh_CN");
    EXPECT_EQ(calendar->locale().monthName(12).toStdString(), "十二月");
    EXPECT_EQ(calendar->locale().dayName(1, QLocale::ShortFormat).toStdString(), "周一");
}


// A date box near the screen's bottom: its calendar opens above it, whole (every row of the
// month drawn inside the pop-up), inside the screen and clear of the box.
TEST_F(QtScreenTest, TheCalendarOfADateBoxNearTheBottomOpensWholeOnTheScreen) {
    const QRect area = Area();
    const std::string place = "[40, " + std::to_string(area.bottom() - 160) + ", 300, 120]";
    RegisterTestForm("QtScreenLowDate", R"({"window": {"title": "日期", "place": )" + place + R"(},
        "controls": [{"kind": "DatePicker", "name": "日期框1", "place": [68, 78, 100, 22], "date": "2026年12月28日"}]})");
    RegisterTestWindow("QtScreenLowDate", {}, "QtScreenLowDate");
    ui::WindowRef w = Show("QtScreenLowDate");
    Process();
    auto* box = As<QDateEdit>(w["日期框1"]);
    ASSERT_NE(box, nullptr);
    // The arrow, as a user presses it.
    const QPointF arrow(box->width() - 6, box->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, box->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    Process();
    QCalendarWidget* calendar = box->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    QWidget* popup = calendar->window();
    ASSERT_TRUE(popup->isVisible());
    const QRect shown = popup->frameGeometry();
    const QRect field(box->mapToGlobal(QPoint(0, 0)), box->size());
    EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_FALSE(shown.intersects(field)) << "the calendar lies over its date box: " << shown.bottom() - field.top() + 1 << " px";
    // Every row of days inside what the pop-up shows.
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    const QRect inPopup(days->viewport()->mapTo(popup, QPoint(0, 0)), days->viewport()->size());
    const int rows = days->model()->rowCount();
    ASSERT_GE(rows, 7);  // the day names and six weeks
    for (int row = 0; row < rows; ++row) {
        const QRect cell = days->visualRect(days->model()->index(row, 0));
        const QRect r(days->viewport()->mapTo(popup, cell.topLeft()), cell.size());
        EXPECT_TRUE(inPopup.contains(r) && popup->rect().contains(r)) << "row " << row << " cut: " << r.y() << "+"
                                                                      << r.height() << " of " << inPopup.height();
    }
    popup->close();
}

}  // namespace
}  // namespace vornel::test
