// Conversions between the runtime's values and Qt's: program text (GBK) and QString, colours
// 0x00BBGGRR and QColor, Qt keys and virtual-key codes, the window "Region" text and QRegion,
// file-dialog filters, dates, and the byte offsets of edit boxes.
#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <optional>

#include "platform/text/text.h"

namespace vornel::qt {

QString ToQString(const Text& text);
Text FromQString(const QString& text);

// 0x00BBGGRR.
QColor ColorFromBgr(std::int64_t bgr);
std::uint32_t BgrFromColor(const QColor& colour);

// The Windows virtual-key code of a Qt key (letters 65..90, digits 48..57, F1 112 ...,
// Enter 13, Esc 27, arrows 37..40, ...); 0 for a key without one. `keypad` marks keys of the
// numeric keypad (Qt::KeypadModifier), which have codes of their own.
int VirtualKeyOf(int qtKey, bool keypad = false);
// 1 Ctrl + 2 Shift + 4 Alt.
int KeyStateOf(Qt::KeyboardModifiers modifiers);

// The window "Region" property: nothing for "" (no mask); otherwise the union of the
// rectangles "x,y,w,h;..." ("none", pieces that are no rectangle and empty rectangles add
// nothing, so the result may be empty: then nothing of the window shows).
std::optional<QRegion> ParseRegion(const Text& region);

// "文本文件(*.txt)|*.txt|所有文件|*.*" as Qt's name filters
// "文本文件(*.txt);;所有文件 (*.*)"; several patterns "*.jpg;*.png" become "*.jpg *.png".
QString FileDialogFilter(const Text& filter);

// A date text ("2024年1月5日", the time parts may follow) as a date; invalid when it holds
// no valid year, month and day.
QDate DateFromText(const Text& text);
Text TextFromDate(const QDate& date);

// Edit boxes: the program keeps GBK bytes with CRLF line breaks, the widget UTF-16 with LF.
// The widget's text of program text: CRLF and lone CR become LF when `multiLine`; otherwise
// (a single-line box) a reference the program made of a character GBK lacks (KeptReferenceAt:
// "&#128293;") shows as that character, so that what was typed, saved and read back looks as
// it was typed. Multi-line boxes hold code (templates, the seller's own code, generated code)
// and show every reference as it is written.
QString WidgetTextOf(const Text& text, bool multiLine);
// Program text of the widget's text (LF becomes CRLF when `multiLine`); a character GBK
// lacks becomes its numeric character reference (GbkKeepingReferences), so a kept reference
// that a single-line box shows as its character reads back as the same bytes.
Text ProgramTextOf(const QString& text, bool multiLine);
// The byte offset in the program text of the widget position `position`, and back (a byte
// offset inside a character or a CRLF counts as the position after it).
int ByteOffsetOf(const QString& widgetText, int position, bool multiLine);
int PositionOfByte(const QString& widgetText, int byteOffset, bool multiLine);

// Picture-file bytes as an image; a null image when they are no picture.
QImage ImageFromBytes(const Bytes& bytes);

}  // namespace vornel::qt
