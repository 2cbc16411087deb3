/*
 * Turns a text into runs, each a line with its baseline origin, and measures the pixels those runs
 * ink. Both layouts split at line breaks, place the whole block vertically, then step the baseline
 * down line by line; they differ in the line distance and in wrapping. The ink functions take such
 * a run with the font it was laid out in, since another font would give other places.
 */
#include "platform/qt/qt_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace vornel::qt {

QFont ProgramFont() {
    QFont f(QString::fromLatin1(kProgramFontFamily));
    f.setPixelSize(kProgramFontPixels);
    return f;
}

// Adding 36, half of 72, rounds to the nearest pixel: 10 points give 996 / 72 = 13, and 11 give
// 1092 / 72 = 15.
int PixelsOfPoints(int points) { return (points * 96 + 36) / 72; }

int LinePitch(const QFont& font) {
    // A font set in points reports -1 here, so its size is then taken from the font Qt resolves.
    const int px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return std::max(1, px);
}

namespace {

// The lines of one paragraph as the box breaks them (trailing blanks of a broken line go).
QStringList BreakParagraph(const QFont& font, const QString& paragraph, int width) {
    // An empty paragraph still yields one line, so a blank line keeps its height in the block.
    if (paragraph.isEmpty() || width <= 0) return {paragraph};
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the length is
        // read and the next line created.
        line.setLineWidth(width);
        // The piece includes the blanks at the break; left in, they would shift right-aligned and
        // centred lines. A piece of blanks alone keeps one.
        QString piece = paragraph.mid(line.textStart(), line.textLength());
        while (piece.endsWith(QLatin1Char(' ')) && piece.size() > 1) piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{paragraph} : lines;
}

int StartX(const QFontMetrics& m, const QString& line, const QRect& box, Qt::Alignment alignment) {
    const int advance = m.horizontalAdvance(line);
    // QRect::right() is the last pixel inside, hence the 1: a box from 10, 50 wide, has right()
    // 59, and a line of 20 starts at 40.
    if (alignment & Qt::AlignRight) return box.right() + 1 - advance;
    if (alignment & Qt::AlignHCenter) return box.left() + (box.width() - advance) / 2;
    return box.left();
}

}  // namespace

std::vector<TextRun> LayoutCaption(const QFont& font, const QString& text, const QRect& box,
                                   Qt::Alignment alignment, bool wrap) {
    std::vector<TextRun> runs;
    if (text.isEmpty()) return runs;
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (wrap) lines << BreakParagraph(font, paragraph, box.width());
        else lines << paragraph;
    }
    const int pitch = LinePitch(font);
    // The ink of a CJK line fills its em from about 11/12 above the baseline to a little
    // below it; Latin descenders reach two twelfths down.
    const int above = (pitch * 11 + 6) / 12;
    // At a pitch of 12, `above` is 138 / 12 = 11 and `below` is 1 + 1 = 2, so two lines make a
    // block of 12 + 13 = 25.
    const int below = pitch - above + (pitch + 11) / 12;
    const int block = static_cast<int>(lines.size() - 1) * pitch + above + below;
    int top = box.top();
    if (alignment & Qt::AlignBottom) top = box.bottom() + 1 - block;
    else if (!(alignment & Qt::AlignTop)) top = box.top() + (box.height() - block) / 2;
    const QFontMetrics m(font);
    int baseline = top + above;
    for (const QString& line : lines) {
        runs.push_back({line, QPoint(StartX(m, line, box, alignment), baseline)});
        baseline += pitch;
    }
    return runs;
}

std::vector<TextRun> LayoutLikeDrawText(const QFont& font, const QString& text, const QRect& rect,
                                        Qt::Alignment alignment) {
    std::vector<TextRun> runs;
    if (text.isEmpty()) return runs;
    const QFontMetrics m(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int spacing = m.lineSpacing();
    // No leading follows the last line, so one is taken off.
    const int block = static_cast<int>(lines.size()) * spacing - m.leading();
    int top = rect.top();
    if (alignment & Qt::AlignBottom) top = rect.bottom() + 1 - block;
    else if (alignment & Qt::AlignVCenter) top = rect.top() + (rect.height() - block) / 2;
    int baseline = top + m.ascent();
    for (QString line : lines) {
        line.remove(QLatin1Char('&'));  // mnemonics draw no ampersand
        runs.push_back({line, QPoint(StartX(m, line, rect, alignment), baseline)});
        baseline += spacing;
    }
    return runs;
}

QRect InkOf(const QFont& font, const TextRun& run) {
    if (run.text.trimmed().isEmpty()) return QRect();
    static QHash<QString, QRect> cache;  // ink relative to the origin, by font and text
    const QString key = font.key() + QLatin1Char('\x1f') + run.text;
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const QFontMetrics m(font);
        const int margin = m.height();
        const QSize size(m.horizontalAdvance(run.text) + 2 * margin, 3 * margin);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The baseline lies two margins down, leaving room on every side for glyphs that reach
        // beyond their advance.
        const QPoint origin(margin, 2 * margin);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(origin, run.text);
        }
        // The bounds start inside out, so the first inked pixel sets all four; `right` still at -1
        // means no ink.
        int left = size.width(), right = -1, top = size.height(), bottom = -1;
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                if (qAlpha(row[x]) >= 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        const QRect ink = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom)).translated(-origin);
        it = cache.insert(key, ink);
    }
    return it->isNull() ? QRect() : it->translated(run.origin);
}

std::vector<QRect> WordInksOf(const QFont& font, const TextRun& run) {
    std::vector<QRect> inks;
    const QFontMetrics m(font);
    int start = 0;
    while (start < run.text.size()) {
        while (start < run.text.size() && run.text[start].isSpace()) ++start;
        int end = start;
        while (end < run.text.size() && !run.text[end].isSpace()) ++end;
        if (end > start) {
            // The word's offset is the advance of everything before it, blanks included, so its
            // ink lies where the whole run draws it.
            const TextRun word{run.text.mid(start, end - start),
                               run.origin + QPoint(m.horizontalAdvance(run.text.left(start)), 0)};
            const QRect ink = InkOf(font, word);
            if (!ink.isEmpty()) inks.push_back(ink);
        }
        start = end;
    }
    return inks;
}

}  // namespace vornel::qt
