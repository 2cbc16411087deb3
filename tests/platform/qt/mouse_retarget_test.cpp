// A window whose form asks for it: after a left press on one of its labels, the moves and the
// release reach the control under the pointer (a canvas takes them with no sprite pressed),
// not the label that Qt keeps the mouse for.
#include <QLabel>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <string>

#include "qt_test_support.h"

namespace vornel::test {
namespace {

const char* kRetargetForm = R"({
  "window": {"title": "转发", "place": [60, 60, 300, 240], "titleBar": false, "retargetsMouse": true},
  "controls": [
    {"kind": "CartoonBox", "name": "动画框1", "place": [0, 0, 300, 240]},
    {"kind": "Label", "name": "标签1", "place": [40, 40, 8, 8], "caption": "", "backColor": 255}
  ]
})";

class QtMouseRetargetTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        RegisterTestForm("QtRetarget", kRetargetForm);
        RegisterTestWindow("QtRetarget", [this](TestHandler& h) {
            for (ui::Ev ev : {ui::Ev::LeftButtonDown, ui::Ev::LeftButtonUp, ui::Ev::MouseMoved}) {
                for (const char* name : {"动画框1", "标签1"}) {
                    h.On(name, ev, [this, name, ev](const ui::Event& e) {
                        std::string entry = std::string(name) + "." + std::string(ui::EventName(ev));
                        if (ev != ui::Ev::LeftButtonDown) entry += "@" + std::to_string(e.x) + "," + std::to_string(e.y);
                        if (ev == ui::Ev::MouseMoved && std::string(name) == "动画框1") entry += "#" + std::to_string(e.sprite);
                        log.Add(entry);
                    });
                }
            }
        }, "QtRetarget");
        w = Show("QtRetarget");
        ASSERT_TRUE(w.IsCreated());
    }
    // What Qt sends the pressed label while it keeps the mouse: a move or the release at a
    // point of the canvas, in the label's coordinates.
    static void SendToLabel(QWidget* label, QWidget* canvas, QEvent::Type type, QPoint atCanvas) {
        const QPointF global = canvas->mapToGlobal(QPointF(atCanvas));
        const QPointF local = label->mapFromGlobal(global);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, local, local, global, button, held, Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    }
    EventLog log;
    ui::WindowRef w;
};

TEST_F(QtMouseRetargetTest, MovesAndTheReleaseAfterALabelPressGoToTheControlUnderThePointer) {
    QWidget* label = WidgetOf(w["标签1"]);
    QWidget* canvas = WidgetOf(w["动画框1"]);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(canvas, nullptr);
    w["动画框1"].CreateSprite(100, 100);  // no sprite is pressed all the same
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    SendToLabel(label, canvas, QEvent::MouseMove, QPoint(150, 120));
    SendToLabel(label, canvas, QEvent::MouseButtonRelease, QPoint(160, 130));
    Process();
    EXPECT_EQ(log.Joined(), "标签1.LeftButtonDown 动画框1.MouseMoved@150,120#0 动画框1.LeftButtonUp@160,130");
    // Released, the label holds nothing: a later move over it is its own.
    log.entries.clear();
    SendToLabel(label, canvas, QEvent::MouseMove, QPoint(150, 120));
    Process();
    EXPECT_EQ(log.Joined().find("动画框1"), std::string::npos) << log.Joined();
    // A window that does not ask keeps the gesture with the label.
    log.entries.clear();
    w.Self().Set("RetargetsMouse", false);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    SendToLabel(label, canvas, QEvent::MouseMove, QPoint(150, 120));
    SendToLabel(label, canvas, QEvent::MouseButtonRelease, QPoint(160, 130));
    Process();
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.front(), "标签1.LeftButtonDown");
    EXPECT_EQ(log.Joined().find("动画框1.MouseMoved"), std::string::npos) << log.Joined();
}

}  // namespace
}  // namespace vornel::test
