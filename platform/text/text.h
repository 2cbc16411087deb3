// The program's text: GBK (code page 936) bytes.
//
// Lengths and positions count bytes and start at 1. Search, replace and split step over
// whole double-byte characters; left, right and middle cuts are plain byte cuts; ignoring
// case folds ASCII letters only. Text never mixes with UTF-8 by accident: a UTF-8 string
// becomes Text only through T() / Text::FromUtf8 and goes back only through ToUtf8().
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/control.h"

namespace vornel {

// Raw bytes that may hold zero bytes (file contents, HTTP bodies, pictures).
using Bytes = std::string;

class Text {
public:
    Text() = default;
    // Takes GBK bytes as they are.
    explicit Text(std::string gbk) : bytes_(std::move(gbk)) {}
    explicit Text(const char* gbk) : bytes_(gbk ? gbk : "") {}
    static Text FromBytes(std::string_view gbk) { return Text(std::string(gbk)); }
    // Converts UTF-8 (source literals, widget text, file names) to GBK; characters GBK
    // lacks become "?".
    static Text FromUtf8(std::string_view utf8);

    std::string ToUtf8() const;

    const std::string& bytes() const { return bytes_; }
    std::string& bytes() { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    std::size_t size() const { return bytes_.size(); }
    int length() const { return static_cast<int>(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }

    Text& operator+=(const Text& other) {
        bytes_ += other.bytes_;
        return *this;
    }
    friend Text operator+(Text a, const Text& b) { return a += b; }
    friend bool operator==(const Text& a, const Text& b) = default;
    friend std::strong_ordering operator<=>(const Text& a, const Text& b) {
        return a.bytes_.compare(b.bytes_) <=> 0;
    }

private:
    std::string bytes_;
};

// A UTF-8 source literal as program text: T("生成并复制").
inline Text T(std::string_view utf8) { return Text::FromUtf8(utf8); }

// --- Character structure -------------------------------------------------------------

// True when the byte at index i (0-based) begins a double-byte GBK character, that is a
// lead byte 0x81..0xFE followed by a trail byte 0x40..0xFE other than 0x7F. A lead byte
// without a valid trail byte after it (damaged text) counts as a character of its own.
bool IsLeadByteAt(std::string_view gbk, std::size_t i);

// --- Search, replace, split ------------------------------------------------------------

// 1-based byte position of the first occurrence of `sought` at or after `start`, or -1.
// An empty `sought` gives `start` (1 by default) for a non-empty text.
int FindText(const Text& text, const Text& sought, int start = 1, bool ignoreCase = false);

// Replaces occurrences of `old` from `start`, all of them unless `count` >= 0, left to
// right, never re-scanning inserted text. An empty `old` leaves the text unchanged.
Text ReplaceText(const Text& text, const Text& old, const Text& replacement, int start = 1,
                 int count = -1, bool caseSensitive = true);
// The same for a text the caller gives up, as in g = ReplaceText(std::move(g), a, b): its
// buffer is reused, so a chain of steps over a large text hardly allocates.
Text ReplaceText(Text&& text, const Text& old, const Text& replacement, int start = 1,
                 int count = -1, bool caseSensitive = true);

// The pieces between separators; empty inner pieces remain, one trailing empty piece is
// dropped; an empty text gives no piece. An empty separator gives the whole text.
std::vector<Text> SplitText(const Text& text, const Text& separator);

// Byte cuts.
Text LeftText(const Text& text, int count);
Text RightText(const Text& text, int count);
Text MidText(const Text& text, int start, int count = -1);

Text ToUpperAscii(const Text& text);
Text ToLowerAscii(const Text& text);
// Drops the ASCII blanks around bytes or a text: spaces, tabs, CR and LF.
std::string_view TrimAsciiBlanks(std::string_view bytes);
Text TrimAsciiBlanks(const Text& text);
// Removes every Unicode blank (White_Space) around the text, stepping over whole characters:
// the ASCII ones (space, tab, LF, VT, FF, CR), the full-width space (GBK A1 A1), and the
// blanks GBK lacks (U+00A0, U+2002, ...) as the numeric references "&#160;" that stand for
// them in program text from an edit box (GbkKeepingReferences). Inside, nothing changes.
Text TrimUnicodeBlanks(const Text& text);

// --- Numbers and dates -----------------------------------------------------------------

// The leading decimal number after full-width characters are folded to ASCII
// ("６００px" -> 600, "-5" -> -5, "abc" -> 0). Leading spaces are skipped.
double TextToNumber(const Text& text);
std::int64_t TextToInt(const Text& text);

// Up to 13 significant digits, no trailing zeros: 599.5 -> "599.5", 1060 -> "1060".
Text ValueToText(double value);
Text ValueToText(std::int64_t value);
// `value` rounded to `decimals` places, half away from zero, and written with at least that
// many: 0 gives "0.0" (one place); otherwise |value| x 10^decimals + 0.000000000001 is split
// into its whole part and its fraction (floor, on doubles), the whole part goes up by one when
// the fraction is 0.5 or more, the result is divided back and given the sign of `value`,
// written as ValueToText writes it, and "." with `decimals` zeros is appended when that text
// has no decimal point (nor an exponent) (8 -> "8.0", 9.95 -> "10.0", -2.25 -> "-2.3"). No thousands
// separators. A value that is no number at all counts as 0.
Text FormatNumber(double value, int decimals = 1);
inline Text ValueToText(int value) { return ValueToText(static_cast<std::int64_t>(value)); }
// The text form of bytes: everything up to the first zero byte.
Text BytesToText(const Bytes& bytes);

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};
// "%d年%d月%d日" then "%d时%d分%d秒" down to the last non-zero part.
Text DateTimeToText(const DateTime& when);

// --- Random numbers --------------------------------------------------------------------

// A number drawn evenly from low to high, both included (high below low: low). The source
// is the program's one generator, seeded from the clock at start; any thread may draw.
std::int64_t RandomNumber(std::int64_t low, std::int64_t high);
// Restarts the source with a fixed seed, so that tests draw a known sequence.
void SeedRandomNumbers(std::uint64_t seed);

// --- Extraction and conversions --------------------------------------------------------

// The text between the first `startMarker` at or after `startPos` and the first
// `endMarker` after it; "#引号" in a marker stands for a double quote. Case is ignored
// unless `caseSensitive`. Empty when either marker is missing.
Text ExtractBetween(const Text& text, const Text& startMarker, const Text& endMarker,
                    int startPos = 1, bool caseSensitive = false);

Bytes Utf8ToUtf16(const Bytes& utf8);       // little-endian code units, no terminator
Text Utf16ToGbk(const Bytes& utf16);        // up to the first zero character
Text Utf8ToGbk(const Bytes& utf8);          // Utf16ToGbk(Utf8ToUtf16(bytes))
Bytes AnsiToUtf16(const Text& text);        // with a terminating zero unit; empty -> empty
std::string GbkToUtf8(const Text& text);
// What the user typed, as program text: every character GBK lacks (an emoji, a character
// outside the BMP) becomes its HTML numeric character reference ("&#128293;"), which a shop
// page shows as the character, so nothing typed is lost on the way to the code; invalid
// UTF-8 becomes "?" as in Text::FromUtf8.
Text GbkKeepingReferences(std::string_view utf8);
// The reference GbkKeepingReferences writes for a character GBK lacks, where one begins at
// index i of `gbk`: "&#", the code point in decimal without leading zeros, ";", for a Unicode
// scalar value (no surrogate, at most U+10FFFF) that GBK has no code for. `length` counts its
// bytes, 0 when no such reference begins there ("&#20013;" for 中, which GBK has, "&#0128293;"
// and "&#128293" are none).
struct KeptReference {
    std::size_t length = 0;
    char32_t code = 0;
};
KeptReference KeptReferenceAt(std::string_view gbk, std::size_t i);
bool IsValidUtf8(std::string_view bytes);
bool IsValidGbk(std::string_view bytes);

// "#RRGGBB" from a 0x00BBGGRR colour.
Text ColorToHexText(std::uint32_t colour);

// The file-name part after the last "\" or "/" (double-byte aware); without the flag,
// minus its extension.
Text FileNameOfPath(const Text& path, bool withExtension = false);
// The extension of the file name including its dot; empty when it has none.
Text ExtensionOfPath(const Text& path);

}  // namespace vornel
