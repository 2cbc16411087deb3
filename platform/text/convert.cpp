// Conversions between GBK, UTF-8 and UTF-16 over glibc's iconv (UTF-8 and GBK through its
// tables, below).
//
// glibc's "GBK" is code page 936 as far as the program needs it (0x80 is the euro sign).
// Each thread keeps its own open descriptors, so converting a short literal costs one
// iconv call and no iconv_open. Nothing that arrives here makes a conversion fail as a
// whole: a byte sequence that is not valid in the source encoding becomes U+FFFD (or "?"
// in GBK), a character that GBK lacks becomes "?".
#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/text/gbk_scan.h"
#include "platform/text/gbk_tables.h"
#include "platform/text/text.h"

namespace vornel {

namespace {

enum Direction { kUtf8ToGbk, kGbkToUtf8, kUtf8ToUtf16, kUtf16ToGbk, kGbkToUtf16, kDirections };

constexpr const char* kTo[kDirections] = {"GBK", "UTF-8", "UTF-16LE", "GBK", "UTF-16LE"};
constexpr const char* kFrom[kDirections] = {"UTF-8", "GBK", "UTF-8", "UTF-16LE", "GBK"};

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);

struct Descriptors {
    std::array<iconv_t, kDirections> cd;
    Descriptors() { cd.fill(kNoDescriptor); }
    ~Descriptors() {
        for (iconv_t d : cd) {
            if (d != kNoDescriptor) {
                iconv_close(d);
            }
        }
    }
    Descriptors(const Descriptors&) = delete;
    Descriptors& operator=(const Descriptors&) = delete;
};

iconv_t Descriptor(Direction dir) {
    thread_local Descriptors all;
    iconv_t& cd = all.cd[dir];
    if (cd == kNoDescriptor) {
        cd = iconv_open(kTo[dir], kFrom[dir]);
    }
    return cd;
}

// The UTF-8 sequence at index i: its length, or, when it is not valid, the length of its
// longest valid beginning (at least 1), which is what one replacement character stands for.
struct Utf8Step {
    std::size_t length;
    bool valid;
};

Utf8Step StepUtf8(std::string_view s, std::size_t i) {
    const unsigned char b = gbk::ByteAt(s, i);
    if (b < 0x80) {
        return {1, true};
    }
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
    } else if (b == 0xE0) {
        need = 2, lo = 0xA0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
        need = 2;
    } else if (b == 0xED) {
        need = 2, hi = 0x9F;  // no surrogates
    } else if (b == 0xF0) {
        need = 3, lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
        need = 3;
    } else if (b == 0xF4) {
        need = 3, hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) {
            return {k, false};
        }
        const unsigned char c = gbk::ByteAt(s, i + k);
        if (c < lo || c > hi) {
            return {k, false};
        }
        lo = 0x80, hi = 0xBF;
    }
    return {need + 1, true};
}

std::size_t SkipUtf8(std::string_view s, std::size_t i) { return StepUtf8(s, i).length; }

std::size_t SkipGbk(std::string_view s, std::size_t i) { return gbk::CharLength(s, i); }

std::uint16_t UnitAt(std::string_view s, std::size_t i) {
    return static_cast<std::uint16_t>(gbk::ByteAt(s, i) | (gbk::ByteAt(s, i + 1) << 8));
}

// A surrogate pair is one character; a lone surrogate is one unit.
std::size_t SkipUtf16(std::string_view s, std::size_t i) {
    if (i + 1 >= s.size()) {
        return 1;
    }
    const std::uint16_t u = UnitAt(s, i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
        const std::uint16_t v = UnitAt(s, i + 2);
        if (v >= 0xDC00 && v <= 0xDFFF) {
            return 4;
        }
    }
    return 2;
}

using SkipFn = std::size_t (*)(std::string_view, std::size_t);
// What stands in the output for the rejected piece in[pos, pos + n); empty: the fixed
// replacement.
using StandInFn = std::string (*)(std::string_view in, std::size_t pos, std::size_t n);

// Converts all of `in`; what iconv rejects (invalid or unmappable) is skipped as `skip`
// measures it and stands in the output as `replacement` (or as `standIn` says). `clean`
// turns false when that happened at least once.
std::string Convert(Direction dir, std::string_view in, SkipFn skip,
                    std::string_view replacement, bool* clean = nullptr, StandInFn standIn = nullptr) {
    std::string out;
    if (in.empty()) {
        return out;
    }
    const iconv_t cd = Descriptor(dir);
    if (cd == kNoDescriptor) {
        if (clean) {
            *clean = false;
        }
        return out;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 2 + 16);
    char* ip = const_cast<char*>(in.data());
    std::size_t il = in.size();
    std::size_t used = 0;
    while (il > 0) {
        char* op = out.data() + used;
        std::size_t ol = out.size() - used;
        const std::size_t r = iconv(cd, &ip, &il, &op, &ol);
        const int err = errno;
        used = static_cast<std::size_t>(op - out.data());
        if (r != static_cast<std::size_t>(-1)) {
            break;
        }
        if (err == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        if (clean) {
            *clean = false;
        }
        if (err != EILSEQ && err != EINVAL) {
            break;
        }
        const auto pos = static_cast<std::size_t>(ip - in.data());
        const std::size_t n = std::clamp<std::size_t>(skip(in, pos), 1, il);
        ip += n;
        il -= n;
        const std::string made = standIn ? standIn(in, pos, n) : std::string();
        const std::string_view piece = made.empty() ? replacement : std::string_view(made);
        if (out.size() - used < piece.size()) {
            out.resize(out.size() * 2 + piece.size());
        }
        std::memcpy(out.data() + used, piece.data(), piece.size());
        used += piece.size();
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::string_view kUtf8Replacement = "\xEF\xBF\xBD";
constexpr std::string_view kUtf16Replacement = "\xFD\xFF";

// A base character followed by a combining mark, composed into the one character GBK
// holds for the pair (pinyin vowels, kana with voicing marks and the like).
struct Composition {
    std::uint16_t base, mark, composed;
};
constexpr Composition kCompositions[] = {
    {0x003C, 0x0338, 0x226E}, {0x003D, 0x0338, 0x2260}, {0x003E, 0x0338, 0x226F},
    {0x0061, 0x0300, 0x00E0}, {0x0061, 0x0301, 0x00E1}, {0x0061, 0x0304, 0x0101},
    {0x0061, 0x030C, 0x01CE}, {0x0065, 0x0300, 0x00E8}, {0x0065, 0x0301, 0x00E9},
    {0x0065, 0x0302, 0x00EA}, {0x0065, 0x0304, 0x0113}, {0x0065, 0x030C, 0x011B},
    {0x0069, 0x0300, 0x00EC}, {0x0069, 0x0301, 0x00ED}, {0x0069, 0x0304, 0x012B},
    {0x0069, 0x030C, 0x01D0}, {0x006E, 0x0301, 0x0144}, {0x006E, 0x030C, 0x0148},
    {0x006F, 0x0300, 0x00F2}, {0x006F, 0x0301, 0x00F3}, {0x006F, 0x0304, 0x014D},
    {0x006F, 0x030C, 0x01D2}, {0x0075, 0x0300, 0x00F9}, {0x0075, 0x0301, 0x00FA},
    {0x0075, 0x0304, 0x016B}, {0x0075, 0x0308, 0x00FC}, {0x0075, 0x030C, 0x01D4},
    {0x00FC, 0x0300, 0x01DC}, {0x00FC, 0x0301, 0x01D8}, {0x00FC, 0x0304, 0x01D6},
    {0x00FC, 0x030C, 0x01DA}, {0x0415, 0x0308, 0x0401}, {0x0418, 0x0306, 0x0419},
    {0x0435, 0x0308, 0x0451}, {0x0438, 0x0306, 0x0439}, {0x304B, 0x3099, 0x304C},
    {0x304D, 0x3099, 0x304E}, {0x304F, 0x3099, 0x3050}, {0x3051, 0x3099, 0x3052},
    {0x3053, 0x3099, 0x3054}, {0x3055, 0x3099, 0x3056}, {0x3057, 0x3099, 0x3058},
    {0x3059, 0x3099, 0x305A}, {0x305B, 0x3099, 0x305C}, {0x305D, 0x3099, 0x305E},
    {0x305F, 0x3099, 0x3060}, {0x3061, 0x3099, 0x3062}, {0x3064, 0x3099, 0x3065},
    {0x3066, 0x3099, 0x3067}, {0x3068, 0x3099, 0x3069}, {0x306F, 0x3099, 0x3070},
    {0x306F, 0x309A, 0x3071}, {0x3072, 0x3099, 0x3073}, {0x3072, 0x309A, 0x3074},
    {0x3075, 0x3099, 0x3076}, {0x3075, 0x309A, 0x3077}, {0x3078, 0x3099, 0x3079},
    {0x3078, 0x309A, 0x307A}, {0x307B, 0x3099, 0x307C}, {0x307B, 0x309A, 0x307D},
    {0x309D, 0x3099, 0x309E}, {0x30A6, 0x3099, 0x30F4}, {0x30AB, 0x3099, 0x30AC},
    {0x30AD, 0x3099, 0x30AE}, {0x30AF, 0x3099, 0x30B0}, {0x30B1, 0x3099, 0x30B2},
    {0x30B3, 0x3099, 0x30B4}, {0x30B5, 0x3099, 0x30B6}, {0x30B7, 0x3099, 0x30B8},
    {0x30B9, 0x3099, 0x30BA}, {0x30BB, 0x3099, 0x30BC}, {0x30BD, 0x3099, 0x30BE},
    {0x30BF, 0x3099, 0x30C0}, {0x30C1, 0x3099, 0x30C2}, {0x30C4, 0x3099, 0x30C5},
    {0x30C6, 0x3099, 0x30C7}, {0x30C8, 0x3099, 0x30C9}, {0x30CF, 0x3099, 0x30D0},
    {0x30CF, 0x309A, 0x30D1}, {0x30D2, 0x3099, 0x30D3}, {0x30D2, 0x309A, 0x30D4},
    {0x30D5, 0x3099, 0x30D6}, {0x30D5, 0x309A, 0x30D7}, {0x30D8, 0x3099, 0x30D9},
    {0x30D8, 0x309A, 0x30DA}, {0x30DB, 0x3099, 0x30DC}, {0x30DB, 0x309A, 0x30DD},
    {0x30FD, 0x3099, 0x30FE},
};

bool IsComposingMark(std::uint16_t u) {
    switch (u) {
        case 0x0300: case 0x0301: case 0x0302: case 0x0304: case 0x0306:
        case 0x0308: case 0x030C: case 0x0338: case 0x3099: case 0x309A:
            return true;
        default:
            return false;
    }
}

// 0 when the pair has no composed form.
std::uint16_t Compose(std::uint16_t base, std::uint16_t mark) {
    const auto* end = std::end(kCompositions);
    const auto* it = std::lower_bound(
        std::begin(kCompositions), end, Composition{base, mark, 0},
        [](const Composition& a, const Composition& b) {
            return a.base != b.base ? a.base < b.base : a.mark < b.mark;
        });
    return (it != end && it->base == base && it->mark == mark) ? it->composed : 0;
}

// `units` holds whole little-endian code units; composes the pairs in place.
void ComposeMarks(std::string& units) {
    const std::size_t n = units.size() / 2;
    bool any = false;
    for (std::size_t k = 1; k < n && !any; ++k) {
        any = IsComposingMark(UnitAt(units, 2 * k));
    }
    if (!any) {
        return;
    }
    std::string out;
    out.reserve(units.size());
    bool haveLast = false;
    std::uint16_t last = 0;
    auto put = [&out](std::uint16_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint16_t u = UnitAt(units, 2 * k);
        if (haveLast && IsComposingMark(u)) {
            if (const std::uint16_t c = Compose(last, u)) {
                last = c;  // may compose again with a further mark (u + ¨ + ¯)
                continue;
            }
        }
        if (haveLast) {
            put(last);
        }
        last = u;
        haveLast = true;
    }
    if (haveLast) {
        put(last);
    }
    units = std::move(out);
}

// The code point of the valid UTF-8 sequence in[pos, pos + n).
std::uint32_t CodePointAt(std::string_view in, std::size_t pos, std::size_t n) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(gbk::ByteAt(in, pos + k)); };
    switch (n) {
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default: return b(0);
    }
}

// The conversions between UTF-8 and GBK go through the tables while every character is one
// they hold (nearly always), and through iconv as a whole otherwise: the tables are iconv's own
// answers, so both ways give the same bytes.

// The ASCII bytes from `i` on, copied; returns where they end.
std::size_t CopyAscii(std::string_view in, std::size_t i, std::string& out) {
    std::size_t end = i;
    for (std::uint64_t word = 0; end + 8 <= in.size(); end += 8) {
        std::memcpy(&word, in.data() + end, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    while (end < in.size() && static_cast<unsigned char>(in[end]) < 0x80) ++end;
    out.append(in.data() + i, end - i);
    return end;
}

// False where a sequence is invalid or GBK lacks a character (`out` is then of no use).
bool TableUtf8ToGbk(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size());
    std::size_t i = 0;
    while ((i = CopyAscii(in, i, out)) < in.size()) {
        const Utf8Step step = StepUtf8(in, i);
        if (!step.valid || step.length > 3) return false;
        const std::uint16_t code = gbk::tables::kToGbk[CodePointAt(in, i, step.length)];
        if (code == 0) return false;
        if (code >= 0x100) out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        i += step.length;
    }
    return true;
}

// False where a byte or code is not one GBK holds.
bool TableGbkToUtf8(std::string_view in, std::string& out) {
    out.clear();
    out.reserve(in.size() + in.size() / 2);
    std::size_t i = 0;
    while ((i = CopyAscii(in, i, out)) < in.size()) {
        const unsigned char lead = gbk::ByteAt(in, i);
        std::uint32_t cp = 0;
        if (lead == 0x80) {
            cp = gbk::tables::kFromSingle80;
            i += 1;
        } else if (lead >= gbk::tables::kFirstLead && lead <= 0xFE && i + 1 < in.size()) {
            const unsigned char trail = gbk::ByteAt(in, i + 1);
            if (trail >= gbk::tables::kFirstTrail && trail <= 0xFE)
                cp = gbk::tables::kFromDouble[(lead - gbk::tables::kFirstLead) * gbk::tables::kTrails +
                                              (trail - gbk::tables::kFirstTrail)];
            i += 2;
        }
        if (cp == 0) return false;
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return true;
}

}  // namespace

Text Text::FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) {
        return Text(std::string(utf8));
    }
    std::string gbk;
    if (TableUtf8ToGbk(utf8, gbk)) return Text(std::move(gbk));
    return Text(Convert(kUtf8ToGbk, utf8, SkipUtf8, "?"));
}

namespace {

// A character GBK lacks as its numeric character reference; an invalid sequence as "?".
std::string ReferenceOf(std::string_view in, std::size_t pos, std::size_t n) {
    const Utf8Step step = StepUtf8(in, pos);
    if (!step.valid || step.length != n) return std::string();
    return "&#" + std::to_string(CodePointAt(in, pos, n)) + ";";
}

}  // namespace

Text GbkKeepingReferences(std::string_view utf8) {
    if (IsAscii(utf8)) {
        return Text(std::string(utf8));
    }
    std::string gbk;
    if (TableUtf8ToGbk(utf8, gbk)) return Text(std::move(gbk));
    return Text(Convert(kUtf8ToGbk, utf8, SkipUtf8, "?", nullptr, ReferenceOf));
}

KeptReference KeptReferenceAt(std::string_view gbk, std::size_t i) {
    if (i + 3 >= gbk.size() || gbk[i] != '&' || gbk[i + 1] != '#' || gbk[i + 2] < '1' || gbk[i + 2] > '9') return {};
    // U+10FFFF has seven digits.
    std::uint32_t code = 0;
    std::size_t end = i + 2;
    for (; end < gbk.size() && end < i + 10 && gbk[end] >= '0' && gbk[end] <= '9'; ++end)
        code = code * 10 + static_cast<std::uint32_t>(gbk[end] - '0');
    if (end >= gbk.size() || gbk[end] != ';' || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    // GBK holds all of ASCII and nothing beyond the BMP.
    const bool lacked = code >= 0x10000 || (code >= 0x80 && gbk::tables::kToGbk[code] == 0);
    if (!lacked) return {};
    return {end + 1 - i, static_cast<char32_t>(code)};
}

std::string Text::ToUtf8() const {
    if (IsAscii(bytes_)) {
        return bytes_;
    }
    std::string utf8;
    if (TableGbkToUtf8(bytes_, utf8)) return utf8;
    return Convert(kGbkToUtf8, bytes_, SkipGbk, kUtf8Replacement);
}

std::string GbkToUtf8(const Text& text) { return text.ToUtf8(); }

Bytes Utf8ToUtf16(const Bytes& utf8) {
    return Convert(kUtf8ToUtf16, utf8, SkipUtf8, kUtf16Replacement);
}

Text Utf16ToGbk(const Bytes& utf16) {
    std::string units = utf16.substr(0, utf16.size() & ~std::size_t{1});
    for (std::size_t i = 0; i < units.size(); i += 2) {
        if (units[i] == '\0' && units[i + 1] == '\0') {
            units.resize(i);
            break;
        }
    }
    ComposeMarks(units);
    return Text(Convert(kUtf16ToGbk, units, SkipUtf16, "?"));
}

Text Utf8ToGbk(const Bytes& utf8) { return Utf16ToGbk(Utf8ToUtf16(utf8)); }

Bytes AnsiToUtf16(const Text& text) {
    const std::string_view s(text.c_str());  // the text ends at its first zero byte
    if (s.empty()) {
        return Bytes();
    }
    Bytes out = Convert(kGbkToUtf16, s, SkipGbk, kUtf16Replacement);
    out.append(2, '\0');
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Step step = StepUtf8(bytes, i);
        if (!step.valid) {
            return false;
        }
        i += step.length;
    }
    return true;
}

bool IsValidGbk(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return true;
    }
    bool clean = true;
    Convert(kGbkToUtf16, bytes, SkipGbk, kUtf16Replacement, &clean);
    return clean;
}

}  // namespace vornel
