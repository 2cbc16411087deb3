#include "platform/qt/qt_convert.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace vornel::qt {

QString ToQString(const Text& text) { return QString::fromStdString(text.ToUtf8()); }

Text FromQString(const QString& text) { return Text::FromUtf8(text.toStdString()); }

QColor ColorFromBgr(std::int64_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t BgrFromColor(const QColor& c) {
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

int VirtualKeyOf(int key, bool keypad) {
    if (keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return 0x60 + (key - Qt::Key_0);
        switch (key) {
            case Qt::Key_Asterisk: return 0x6A;
            case Qt::Key_Plus: return 0x6B;
            case Qt::Key_Minus: return 0x6D;
            case Qt::Key_Period: case Qt::Key_Comma: return 0x6E;
            case Qt::Key_Slash: return 0x6F;
            default: break;  // arrows, Enter, ... of the keypad: as the main keys
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
    struct Pair {
        int qt, vk;
    };
    static const Pair kKeys[] = {
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09}, {Qt::Key_Backtab, 0x09},
        {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D}, {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12}, {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, 0x14}, {Qt::Key_Escape, 0x1B}, {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24}, {Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28}, {Qt::Key_Print, 0x2C},
        {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, 0x2E}, {Qt::Key_Meta, 0x5B},
        {Qt::Key_Menu, 0x5D}, {Qt::Key_NumLock, 0x90}, {Qt::Key_ScrollLock, 0x91},
        // Shifted digits keep their digit's key.
        {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'},
        {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'},
        {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
        {Qt::Key_ParenLeft, '9'},
        // Punctuation of a US keyboard, plain and shifted.
        {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Equal, 0xBB},
        {Qt::Key_Plus, 0xBB}, {Qt::Key_Comma, 0xBC}, {Qt::Key_Less, 0xBC},
        {Qt::Key_Minus, 0xBD}, {Qt::Key_Underscore, 0xBD}, {Qt::Key_Period, 0xBE},
        {Qt::Key_Greater, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
        {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
        {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC},
        {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
        {Qt::Key_QuoteDbl, 0xDE},
    };
    for (const Pair& p : kKeys)
        if (p.qt == key) return p.vk;
    return 0;
}

int KeyStateOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ControlModifier ? 1 : 0) | (m & Qt::ShiftModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

std::optional<QRegion> ParseRegion(const Text& text) {
    const std::string& s = text.bytes();
    if (s.empty()) return std::nullopt;
    QRegion region;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(';', start);
        if (end == std::string::npos) end = s.size();
        const std::string piece = s.substr(start, end - start);
        long v[4];
        int count = 0;
        std::size_t i = 0;
        bool ok = !piece.empty();
        while (ok && count < 4) {
            std::size_t j = i;
            if (j < piece.size() && piece[j] == '-') ++j;
            const std::size_t digits = j;
            long n = 0;
            while (j < piece.size() && piece[j] >= '0' && piece[j] <= '9' && n < 1000000) n = n * 10 + (piece[j++] - '0');
            if (j == digits) {
                ok = false;
                break;
            }
            v[count++] = piece[i] == '-' ? -n : n;
            i = j;
            if (count < 4) {
                if (i >= piece.size() || piece[i] != ',') ok = false;
                ++i;
            } else if (i != piece.size()) {
                ok = false;
            }
        }
        if (ok && v[2] > 0 && v[3] > 0)
            region += QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
        start = end + 1;
    }
    return region;
}

QString FileDialogFilter(const Text& filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        const QString raw = parts[i + 1].trimmed();
        QStringList patterns = raw.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        if (patterns.isEmpty()) continue;
        const QString joined = patterns.join(QLatin1Char(' '));
        // A description that already ends with its patterns in brackets keeps them there.
        const QString tail = QLatin1Char('(') + raw + QLatin1Char(')');
        if (desc.endsWith(tail)) out << desc.left(desc.size() - tail.size()) + QLatin1Char('(') + joined + QLatin1Char(')');
        else if (desc.endsWith(QLatin1Char('(') + joined + QLatin1Char(')'))) out << desc;
        else out << (desc.isEmpty() ? joined : desc) + QStringLiteral(" (") + joined + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QDate DateFromText(const Text& text) {
    std::vector<int> numbers;
    const std::string& s = text.bytes();
    for (std::size_t i = 0; i < s.size() && numbers.size() < 3;) {
        if (s[i] < '0' || s[i] > '9') {
            ++i;
            continue;
        }
        long n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (n < 100000) n = n * 10 + (s[i] - '0');
            ++i;
        }
        numbers.push_back(static_cast<int>(n));
    }
    if (numbers.size() < 3) return QDate();
    return QDate(numbers[0], numbers[1], numbers[2]);
}

Text TextFromDate(const QDate& date) {
    if (!date.isValid()) return Text();
    DateTime when;
    when.year = date.year();
    when.month = date.month();
    when.day = date.day();
    return DateTimeToText(when);
}

namespace {

// A single-line box's text: every reference the program made of a character GBK lacks shows
// as that character, the rest as it is. "&" is never part of a double-byte character, so the
// pieces between the references convert as they would within the whole.
QString WithKeptCharacters(const Text& text) {
    const std::string& s = text.bytes();
    QString out;
    std::size_t done = 0;
    for (std::size_t i = s.find('&'); i != std::string::npos; i = s.find('&', i)) {
        const KeptReference r = KeptReferenceAt(s, i);
        if (r.length == 0) {
            ++i;
            continue;
        }
        out += ToQString(Text(s.substr(done, i - done)));
        out += QString::fromUcs4(&r.code, 1);
        i += r.length;
        done = i;
    }
    if (done == 0) return ToQString(text);
    out += ToQString(Text(s.substr(done)));
    return out;
}

}  // namespace

QString WidgetTextOf(const Text& text, bool multiLine) {
    if (!multiLine) return WithKeptCharacters(text);
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

Text ProgramTextOf(const QString& text, bool multiLine) {
    if (!multiLine) return GbkKeepingReferences(text.toStdString());
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return GbkKeepingReferences(s.toStdString());
}

namespace {

// The length of the reference "&#<code>;" at `byte` of the program text, 0 when none is there.
int ReferenceLengthAt(const std::string& bytes, int byte, char32_t code) {
    const std::string reference = "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
    return bytes.compare(static_cast<std::size_t>(byte), reference.size(), reference) == 0
               ? static_cast<int>(reference.size())
               : 0;
}

// Walks the widget text and its program text side by side, one character at a time (every
// character becomes one GBK character, its numeric reference when GBK lacks it, or "?"),
// until `stop` says so; gives the position and the byte offset reached. A widget character
// beyond ASCII never gives "&" in GBK, so a reference in the program text at its place is
// that character's.
template <class Stop>
std::pair<int, int> Walk(const QString& widgetText, bool multiLine, Stop stop) {
    const Text program = ProgramTextOf(widgetText, multiLine);
    const std::string& bytes = program.bytes();
    int pos = 0, byte = 0;
    while (pos < widgetText.size() && byte < static_cast<int>(bytes.size()) && !stop(pos, byte)) {
        const QChar ch = widgetText[pos];
        int units = 1;
        if (ch.isHighSurrogate() && pos + 1 < widgetText.size() && widgetText[pos + 1].isLowSurrogate()) units = 2;
        int size = 1;
        const char32_t code = units == 2 ? QChar::surrogateToUcs4(ch, widgetText[pos + 1]) : ch.unicode();
        const int reference = code >= 0x80 ? ReferenceLengthAt(bytes, byte, code) : 0;
        if (multiLine && ch == QLatin1Char('\n')) size = 2;
        else if (reference > 0) size = reference;
        else if (IsLeadByteAt(bytes, static_cast<std::size_t>(byte))) size = 2;
        pos += units;
        byte += size;
    }
    return {pos, std::min(byte, static_cast<int>(bytes.size()))};
}

}  // namespace

int ByteOffsetOf(const QString& widgetText, int position, bool multiLine) {
    return Walk(widgetText, multiLine, [&](int pos, int) { return pos >= position; }).second;
}

int PositionOfByte(const QString& widgetText, int byteOffset, bool multiLine) {
    return Walk(widgetText, multiLine, [&](int, int byte) { return byte >= byteOffset; }).first;
}

QImage ImageFromBytes(const Bytes& bytes) {
    QImage image;
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        return QImage();
    return image;
}

}  // namespace vornel::qt
