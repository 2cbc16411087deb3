// Fonts by widget kind, the frame painting and dialogs for the window style.
#include "platform/qt/qt_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace vornel::qt {

// The pointer leads into `style` itself, so it holds only while that style lives and its font
// stays set. Null comes back both for a kind not listed here and for a listed kind whose font the
// style leaves out.
const QFont* StyleFontFor(const WindowStyle& style, const QWidget* w) {
    auto pick = [](const std::optional<QFont>& f) { return f ? &*f : nullptr; };
    if (qobject_cast<const QAbstractButton*>(w)) return pick(style.buttonFont);
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return pick(style.editFont);
    if (qobject_cast<const QTabBar*>(w)) return pick(style.captionFont);
    return nullptr;
}

void PaintStyleFrame(QPainter& p, const QRect& rect, const WindowStyle& style) {
    if (style.borderWidth <= 0 || !style.border.isValid() || rect.isEmpty()) return;
    const qreal half = style.borderWidth / 2.0;
    // A pen paints half its width to either side of the path, so the path moves in by that half to
    // keep the stroke inside `rect`: width 3 moves it 1.5 and covers 0 to 3.
    const QRectF r = QRectF(rect).adjusted(half, half, -half, -half);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, style.radius > 0);
    QPen pen(style.border, style.borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (style.radius > 0) p.drawRoundedRect(r, style.radius, style.radius);
    else p.drawRect(r);
    p.restore();
}

void ApplyStyleToDialog(QWidget* dialog, const WindowStyle& style) {
    if (!dialog) return;
    dialog->setPalette(style.palette);
    dialog->setFont(style.font);
    // The search goes through all depths, but finds only children that exist by now, so the dialog
    // must be built first. Children without a font here inherit the dialog's.
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (const QFont* f = StyleFontFor(style, child)) child->setFont(*f);
}

}  // namespace vornel::qt
