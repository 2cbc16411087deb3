// How the desktop backend sets text: the program's font and its line, and the layout of a
// caption inside its control's box.
//
// The forms place every text for 9-point characters of the platform's CJK font in a
// 12-pixel line: a full-width character 12 pixels wide, a half-width one 6, lines 12 pixels
// apart. The rule that keeps their places and sizes true here:
// - the family is "Noto Sans Mono CJK SC" (full-width CJK, half-width Latin, like the
//   platform's font), 12 pixels for 9 points; a form's point size becomes pixels at the
//   forms' 96 dots per inch, whatever the screen says;
// - the lines of a caption stand one em apart (12 pixels at 9 points), not at the font's
//   own, taller line spacing, and the ink of a line sits in its em.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace vornel::qt {

inline constexpr const char* kProgramFontFamily = "Noto Sans Mono CJK SC";
inline constexpr int kProgramFontPixels = 12;

// The program's default font.
QFont ProgramFont();
// Points as the forms mean them: 9 points are 12 pixels.
int PixelsOfPoints(int points);
// The distance of two lines of a caption: the font's em.
int LinePitch(const QFont& font);

// One line of a caption as it is drawn: its text and where its baseline starts.
struct TextRun {
    QString text;
    QPoint origin;
};

// The lines of `text` inside `box`, at the program's line pitch, aligned as asked; with
// `wrap`, a line longer than the box breaks where lines may break (between CJK characters,
// after spaces), otherwise it runs on past the right edge. '\n' always starts a line.
std::vector<TextRun> LayoutCaption(const QFont& font, const QString& text, const QRect& box,
                                   Qt::Alignment alignment, bool wrap);
// The lines as QPainter::drawText(rect, flags, text) places them (the toolkit's style draws
// button, check box, combo and group box texts so): the font's own line spacing.
std::vector<TextRun> LayoutLikeDrawText(const QFont& font, const QString& text, const QRect& rect,
                                        Qt::Alignment alignment);

// The pixels a run really inks (rendered, anti-aliased coverage of a quarter or more);
// empty for a run without ink.
QRect InkOf(const QFont& font, const TextRun& run);
// The same, word by word: the blanks between words carry no ink (a form may leave a run of
// blanks in a text for a control that lies there).
std::vector<QRect> WordInksOf(const QFont& font, const TextRun& run);

}  // namespace vornel::qt
