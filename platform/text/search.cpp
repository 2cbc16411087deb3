// Search, replace, split, cuts and ASCII case of GBK text.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text/gbk_scan.h"
#include "platform/text/text.h"

namespace vornel {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The 0-based index where a 1-based start position begins; positions below 1 count as 1.
std::size_t StartIndex(int start) { return start < 1 ? 0 : static_cast<std::size_t>(start) - 1; }

}  // namespace

bool IsLeadByteAt(std::string_view gbk, std::size_t i) {
    return i + 1 < gbk.size() && gbk::IsLead(gbk::ByteAt(gbk, i)) &&
           gbk::IsTrail(gbk::ByteAt(gbk, i + 1));
}

// The search takes `start` as the beginning of a character and steps over whole characters
// from there.
int FindText(const Text& text, const Text& sought, int start, bool ignoreCase) {
    const std::string& s = text.bytes();
    const std::size_t from = StartIndex(start);
    if (from >= s.size()) {
        return -1;
    }
    if (sought.empty()) {
        return static_cast<int>(from + 1);
    }
    std::size_t pos;
    if (ignoreCase) {
        const std::string hay = gbk::FoldAsciiCase(s, from);
        const std::string needle = gbk::FoldAsciiCase(sought.bytes());
        pos = gbk::BoundaryTracker(hay, from).Find(gbk::ByteFinder(needle), from);
    } else {
        pos = gbk::BoundaryTracker(s, from).Find(gbk::ByteFinder(sought.bytes()), from);
    }
    return pos == npos ? -1 : static_cast<int>(pos + 1);
}

namespace {

// Start indices of the occurrences that ReplaceText replaces, left to right, in a list kept
// by the thread (a chain of steps asks for one per step; its room is kept between them).
const std::vector<std::size_t>& ReplacementHits(const std::string& s, const std::string& old,
                                                int start, int count, bool caseSensitive) {
    thread_local std::vector<std::size_t> hits;
    hits.clear();
    const std::size_t from = StartIndex(start);
    if (old.empty() || from >= s.size() || count == 0) {
        return hits;
    }
    std::string foldedText;
    std::string foldedOld;
    std::string_view hay = s;
    std::string_view needle = old;
    if (!caseSensitive) {
        foldedText = gbk::FoldAsciiCase(s, from);
        foldedOld = gbk::FoldAsciiCase(old);
        hay = foldedText;
        needle = foldedOld;
    }
    const gbk::ByteFinder finder(needle);
    gbk::BoundaryTracker tracker(hay, from);
    for (std::size_t hit = tracker.Find(finder, from); hit != npos;
         hit = tracker.Find(finder, hit + needle.size())) {
        hits.push_back(hit);
        if (count > 0 && hits.size() == static_cast<std::size_t>(count)) {
            break;
        }
    }
    return hits;
}

// `s` with the `m` bytes at each of `hits` replaced by `with`, built in a new buffer with at
// least `room` bytes of room.
std::string Replaced(const std::string& s, const std::vector<std::size_t>& hits, std::size_t m,
                     const std::string& with, std::size_t room) {
    std::string out;
    out.reserve(std::max(room, s.size() - hits.size() * m + hits.size() * with.size()));
    std::size_t copied = 0;  // everything before this index of s is in `out`
    for (const std::size_t hit : hits) {
        out.append(s, copied, hit - copied);
        out += with;
        copied = hit + m;
    }
    out.append(s, copied, npos);
    return out;
}

}  // namespace

Text ReplaceText(const Text& text, const Text& old, const Text& replacement, int start,
                 int count, bool caseSensitive) {
    const std::string& s = text.bytes();
    // Every occurrence written over by its own bytes leaves the text as it is.
    if (caseSensitive && old == replacement) {
        return text;
    }
    // The occurrences come first, so that the result is allocated once at its exact size.
    const std::vector<std::size_t>& hits = ReplacementHits(s, old.bytes(), start, count, caseSensitive);
    if (hits.empty()) {
        return text;
    }
    return Text(Replaced(s, hits, old.size(), replacement.bytes(), 0));
}

Text ReplaceText(Text&& text, const Text& old, const Text& replacement, int start, int count,
                 bool caseSensitive) {
    if (&old == &text || &replacement == &text) {
        return ReplaceText(static_cast<const Text&>(text), old, replacement, start, count,
                           caseSensitive);
    }
    std::string& s = text.bytes();
    if (caseSensitive && old == replacement) {
        return std::move(text);
    }
    const std::vector<std::size_t>& hits = ReplacementHits(s, old.bytes(), start, count, caseSensitive);
    if (hits.empty()) {
        return std::move(text);
    }
    const std::size_t n = s.size();
    const std::size_t m = old.size();
    const std::string& with = replacement.bytes();
    const std::size_t w = with.size();
    char* const p = s.data();
    if (w == m) {
        // The same size: only the occurrences are written.
        for (const std::size_t hit : hits) std::memcpy(p + hit, with.data(), w);
    } else if (w < m) {
        // Shrinks: move the pieces forward.
        std::size_t dst = hits.front();
        for (std::size_t k = 0; k < hits.size(); ++k) {
            std::memcpy(p + dst, with.data(), w);
            dst += w;
            const std::size_t src = hits[k] + m;
            const std::size_t end = k + 1 < hits.size() ? hits[k + 1] : n;
            std::memmove(p + dst, p + src, end - src);
            dst += end - src;
        }
        s.resize(dst);
    } else if (const std::size_t grown = n + hits.size() * (w - m); grown > s.capacity()) {
        // Grows past its room: built once in a new buffer with room to spare (twice the
        // old), so that the next steps of a chain grow in place.
        s = Replaced(s, hits, m, with, 2 * s.capacity());
    } else {
        // Grows within its room: make room at the end and move the pieces back, from the
        // last one.
        s.resize(grown);
        char* const q = s.data();
        std::size_t srcEnd = n;
        std::size_t dstEnd = grown;
        for (std::size_t k = hits.size(); k-- > 0;) {
            const std::size_t src = hits[k] + m;
            const std::size_t len = srcEnd - src;
            dstEnd -= len;
            std::memmove(q + dstEnd, q + src, len);
            dstEnd -= w;
            std::memcpy(q + dstEnd, with.data(), w);
            srcEnd = hits[k];
        }
    }
    return std::move(text);
}

std::vector<Text> SplitText(const Text& text, const Text& separator) {
    std::vector<Text> pieces;
    const std::string& s = text.bytes();
    if (s.empty()) {
        return pieces;
    }
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    const std::string& sep = separator.bytes();
    const gbk::ByteFinder finder(sep);
    gbk::BoundaryTracker tracker(s, 0);
    std::size_t begin = 0;
    for (std::size_t hit = tracker.Find(finder, 0); hit != npos;
         hit = tracker.Find(finder, begin)) {
        pieces.emplace_back(s.substr(begin, hit - begin));
        begin = hit + sep.size();
    }
    // What follows the last separator is a piece only when it is not empty.
    if (begin < s.size()) {
        pieces.emplace_back(s.substr(begin));
    }
    return pieces;
}

Text LeftText(const Text& text, int count) {
    if (count <= 0) {
        return Text();
    }
    return Text(text.bytes().substr(0, static_cast<std::size_t>(count)));
}

Text RightText(const Text& text, int count) {
    if (count <= 0) {
        return Text();
    }
    const std::size_t n = text.size();
    const auto c = static_cast<std::size_t>(count);
    return c >= n ? text : Text(text.bytes().substr(n - c));
}

Text MidText(const Text& text, int start, int count) {
    const std::size_t from = StartIndex(start);
    if (from >= text.size() || count == 0) {
        return Text();
    }
    const std::size_t len = count < 0 ? npos : static_cast<std::size_t>(count);
    return Text(text.bytes().substr(from, len));
}

namespace {

Text MapSingleByteLetters(const Text& text, char first, char last, int shift) {
    std::string out = text.bytes();
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t len = gbk::CharLength(out, i);
        if (len == 1 && out[i] >= first && out[i] <= last) {
            out[i] = static_cast<char>(out[i] + shift);
        }
        i += len;
    }
    return Text(std::move(out));
}

// The Unicode blanks beyond ASCII (U+3000 is the one GBK holds).
bool IsWideBlank(std::uint32_t code) {
    return code == 0x85 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
           code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

// The length of the blank that begins at byte `i` (a character's first byte), 0 when none
// does: an ASCII blank, the full-width space, or "&#<decimal code>;" of a wide blank.
std::size_t BlankLengthAt(const std::string& s, std::size_t i) {
    const char c = s[i];
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (s.compare(i, 2, "\xA1\xA1") == 0) return 2;
    if (s.compare(i, 2, "&#") != 0) return 0;
    std::uint32_t code = 0;
    std::size_t j = i + 2;
    for (; j < s.size() && j < i + 9 && s[j] >= '0' && s[j] <= '9'; ++j) code = code * 10 + static_cast<std::uint32_t>(s[j] - '0');
    return j > i + 2 && j < s.size() && s[j] == ';' && IsWideBlank(code) ? j + 1 - i : 0;
}

}  // namespace

Text ToUpperAscii(const Text& text) { return MapSingleByteLetters(text, 'a', 'z', 'A' - 'a'); }

Text ToLowerAscii(const Text& text) { return MapSingleByteLetters(text, 'A', 'Z', 'a' - 'A'); }

std::string_view TrimAsciiBlanks(std::string_view bytes) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = bytes.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return bytes.substr(first, bytes.find_last_not_of(kBlanks) - first + 1);
}

// Trail bytes are never below 0x40, so a space, tab, CR or LF is always a character of its
// own and trimming by bytes cannot cut a double-byte character.
Text TrimAsciiBlanks(const Text& text) { return Text::FromBytes(TrimAsciiBlanks(std::string_view(text.bytes()))); }

Text TrimUnicodeBlanks(const Text& text) {
    const std::string& s = text.bytes();
    std::size_t begin = s.size();  // the first character that is no blank
    std::size_t end = 0;           // one past the last one
    for (std::size_t i = 0; i < s.size();) {
        if (const std::size_t blank = BlankLengthAt(s, i)) {
            i += blank;
            continue;
        }
        const std::size_t len = IsLeadByteAt(s, i) ? 2 : 1;
        begin = std::min(begin, i);
        end = i + len;
        i += len;
    }
    return end > begin ? Text(s.substr(begin, end - begin)) : Text();
}

Text ExtractBetween(const Text& text, const Text& startMarker, const Text& endMarker,
                    int startPos, bool caseSensitive) {
    static const Text quoteWord = T("#引号");
    static const Text quote("\"");
    const Text from = ReplaceText(startMarker, quoteWord, quote);
    const Text to = ReplaceText(endMarker, quoteWord, quote);
    const int p = FindText(text, from, startPos < 1 ? 1 : startPos, !caseSensitive);
    if (p < 0) {
        return Text();
    }
    const int after = p + from.length();
    const int q = FindText(text, to, after, !caseSensitive);
    if (q < 0) {
        return Text();
    }
    return MidText(text, after, q - after);
}

}  // namespace vornel
