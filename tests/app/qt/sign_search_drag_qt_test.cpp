// The shop-sign search box on the desktop backend: a press on the mock's drag element hands it
// to the interactive move, the element follows the real mouse inside the sign picture until
// the release, and at the 100 ms timer's next tick the captions and the outline follow and
// "生成并复制" carries the new place.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest/QTest>

#include "app/globals.h"
#include "engine/notices.h"
#include "program_windows_qt_test.h"

namespace vornel::test {
namespace {

class SignSearchDragQtTest : public ProgramWindowsQtTest {};

TEST_F(SignSearchDragQtTest, TheMockFollowsTheMouseAndTheCodeTakesItsPlace) {
    ui::WindowRef w = Show("SignSearchBoxPro");
    ASSERT_TRUE(w.IsCreated());
    QWidget* element = WidgetOf(w["透明标签1"]);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(w["透明标签1"].Left(), 508);
    QTimer::singleShot(50, [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(-90, 25), element->mapToGlobal(QPointF(-90, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(element, &move);
        QTimer::singleShot(50, [&] { QTest::mouseRelease(element, Qt::LeftButton, Qt::NoModifier, QPoint(-90, 25)); });
    });
    QTest::mousePress(element, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    EXPECT_EQ(w["透明标签1"].Left(), 408);
    EXPECT_EQ(w["透明标签1"].Top(), 76);
    // The timer's next tick copies the place (a loaded machine may hold the tick back).
    RunUntil([&] { return w["左"].Text() == T("408"); }, 5000);
    EXPECT_EQ(w["左"].Text(), T("408"));
    EXPECT_EQ(w["顶"].Text(), T("76"));
    EXPECT_EQ(w["外形框2"].Left(), 408);
    EXPECT_EQ(w["外形框2"].Top(), 76);
    // The notice closes itself once it is up.
    QTimer::singleShot(100, [] { ui::UnloadWindow(kGeneratedNotice, true); });
    QTest::mouseClick(qobject_cast<QWidget*>(WidgetOf(w["按钮1"])), Qt::LeftButton);
    const std::string code = ui::GetClipboardText().ToUtf8();
    EXPECT_NE(code.find("left:408px; top:76px;"), std::string::npos);
    EXPECT_NE(code.find("border:2px solid #ff0076;"), std::string::npos);
}

}  // namespace
}  // namespace vornel::test
