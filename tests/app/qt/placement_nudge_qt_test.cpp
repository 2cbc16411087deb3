// The placement editors on the desktop backend: after a press on an area and with the focus on
// "生成并复制", every press of an arrow key nudges the area; no key goes on to move the focus
// or into a field.
#include <QApplication>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/ui/input.h"
#include "program_windows_qt_test.h"

namespace vornel::test {
namespace {

struct Editor {
    const char* window;
    const char* element;
    const char* unitCombo;  // the countdown's choice of units, which shows the first unit
    bool browser = false;   // the window carries a browser box
};

class PlacementNudgeQtTest : public ProgramWindowsQtTest, public ::testing::WithParamInterface<Editor> {};

TEST_P(PlacementNudgeQtTest, FivePressesOfAnArrowMoveTheAreaFivePixels) {
#if defined(__SANITIZE_ADDRESS__)
    // Chromium's engine does not run under AddressSanitizer.
    if (GetParam().browser) GTEST_SKIP() << "a browser box in a sanitizer build";
#endif
    ui::WindowRef w = Show(GetParam().window);
    ASSERT_TRUE(w.IsCreated());
    QWidget* top = Top(w);
    ASSERT_NE(top, nullptr);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    const ui::ControlRef element = w[GetParam().element];
    if (GetParam().unitCombo) {
        ASSERT_TRUE(ui::input::ChooseItem(w[GetParam().unitCombo], 3));
    }
    // The window's timer shows the units chosen.
    ASSERT_TRUE(RunUntil([&] { return element.Visible(); }, 5000));
    // A press on the area (the interactive move lasts until the release) selects it.
    QWidget* area = WidgetOf(element);
    ASSERT_NE(area, nullptr);
    QTimer::singleShot(50, [area] { QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); });
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Process();
    ASSERT_TRUE(w["左上"].Visible());
    const int left = element.Left(), top0 = element.Top();
    const Text address = w["编辑框4"].Text();
    // The focus on "生成并复制", as after its click; each key goes where the focus is.
    QWidget* button = WidgetOf(w["按钮1"]);
    ASSERT_NE(button, nullptr);
    button->setFocus();
    Process();
    ASSERT_EQ(QApplication::focusWidget(), button);
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        Process();
    }
    EXPECT_EQ(element.Left(), left + 5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    Process();
    EXPECT_EQ(element.Top(), top0 + 1);
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(w["编辑框4"].Text(), address);
    EXPECT_EQ(w["左上"].Left(), element.Left() - 4);
}

INSTANTIATE_TEST_SUITE_P(Editors, PlacementNudgeQtTest,
                         ::testing::Values(Editor{"CountdownPosterPro", "透明标签15", "组合框6"},
                                           Editor{"HomeVideoPoster", "透明标签1", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace vornel::test
