#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace vornel::qt {
namespace {

// A titled window's frame seen last; before any, a usual title bar and thin borders.
std::optional<QMargins>& SeenFrame() {
    static std::optional<QMargins> seen;
    return seen;
}
constexpr QMargins kUsualFrame(4, 28, 4, 4);

int FitAxis(int at, int size, int start, int length, bool centred) {
    if (size >= length) return start;  // larger than the area: its caption edge at the area's edge
    if (centred) return start + (length - size) / 2;
    return std::clamp(at, start, start + length - size);
}

}  // namespace

QPoint FitIntoArea(const QRect& frame, const QRect& area, bool centred) {
    if (area.isEmpty()) return frame.topLeft();
    return {FitAxis(frame.left(), frame.width(), area.left(), area.width(), centred),
            FitAxis(frame.top(), frame.height(), area.top(), area.height(), centred)};
}

QRect AvailableAreaFor(const QRect& frame) {
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameOf(QWidget* top) {
    if (top->windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect inner = top->geometry();
    const QRect outer = top->frameGeometry();
    const QMargins own(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
    if (!own.isNull()) {
        SeenFrame() = own;
        return own;
    }
    return SeenFrame().value_or(kUsualFrame);
}

bool PlaceOnScreen(QWidget* top, bool centred) {
    top->winId();  // a native window, whose frame some window systems know before it shows
    const QMargins frame = FrameOf(top);
    // pos() is the frame's corner; the size is the inside's.
    const QRect outer(top->pos(), top->size().grownBy(frame));
    const QPoint to = FitIntoArea(outer, AvailableAreaFor(outer), centred);
    if (to == top->pos()) return false;
    top->move(to);
    return true;
}

}  // namespace vornel::qt
