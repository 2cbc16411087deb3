// A window style for the desktop backend: the colours, fonts, frame and background picture
// that every top-level window (the runtime's windows and the backend's own dialogs) wears.
//
// QtBackend::SetWindowStyle installs one; the windows that exist take it at once and every
// window made later takes it when it is made. What a window's form sets itself (a control's
// font, text or back colour, the window's back colour or picture) stays in front of the
// style. Without a style the windows look as Qt's Fusion style draws them.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>

#include <optional>

class QWidget;

namespace vornel::qt {

struct WindowStyle {
    QPalette palette;                   // every role a window's widgets use
    QFont font;                         // a window's default font
    std::optional<QFont> buttonFont;    // buttons, check and radio boxes without a font of their own
    std::optional<QFont> editFont;      // edit, combo, date and list boxes without a font of their own
    std::optional<QFont> captionFont;   // tab strips
    QColor caption, captionText;        // tool tips and balloon tips
    QColor border;                      // the frame of a window without a title bar or region
    int borderWidth = 0;
    int radius = 0;                     // corner radius of that frame
    QImage background;                  // tiled where a window has no back colour or picture
};

// Which of the style's fonts a widget takes: its kind decides. Null for the window's default.
const QFont* StyleFontFor(const WindowStyle& style, const QWidget* widget);

// Paints the frame of the style inside `rect` (a frameless window's own rectangle).
void PaintStyleFrame(class QPainter& p, const QRect& rect, const WindowStyle& style);

// Styles a dialog of the backend (message box, file or colour dialog) and its children.
void ApplyStyleToDialog(QWidget* dialog, const WindowStyle& style);

}  // namespace vornel::qt
