// Character structure of GBK bytes, shared by the text routines.
//
// A double-byte character is a lead byte 0x81..0xFE followed by a trail byte 0x40..0xFE
// other than 0x7F. Every other byte is a character of its own: ASCII, 0x80 (the euro sign
// of code page 936), 0xFF, and a lead byte that has no valid trail byte after it. Taking a
// broken lead byte alone keeps a damaged text from hiding the ASCII character after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornel::gbk {

inline bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
inline bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

inline unsigned char ByteAt(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]);
}

// Length (1 or 2) of the character that begins at index i; i must be inside s.
inline std::size_t CharLength(std::string_view s, std::size_t i) {
    return (IsLead(ByteAt(s, i)) && i + 1 < s.size() && IsTrail(ByteAt(s, i + 1))) ? 2 : 1;
}

// Finds a byte string (not empty) anywhere in a text, without regard to characters.
// Candidates are filtered on two of the needle's bytes, the two that are least common in
// the program's texts (HTML and Chinese), sixty-four positions at a time where AVX2 exists
// (sixteen with SSE2), and checked by the needle's first and last word before its middle.
class ByteFinder {
public:
    explicit ByteFinder(std::string_view needle);

    // Index of the first occurrence at or after `from`, or npos.
    std::size_t Find(std::string_view hay, std::size_t from) const;

    std::size_t size() const { return needle_.size(); }

    // True when the needle stands at `at`, which has at least size() bytes after it.
    bool MatchesAt(const char* at) const;

private:
    std::string_view needle_;
    std::size_t rare1_ = 0;  // offsets of the two filter bytes in the needle
    std::size_t rare2_ = 0;
    // The needle's first and last bytes as one word each (8, 4 or 2 bytes, the widest that
    // fits), compared before anything else at a candidate.
    std::uint64_t head_ = 0;
    std::uint64_t tail_ = 0;
};

// Tells which byte positions of a text begin a character, for positions that only ever
// grow. It remembers the last position known to begin one and looks back from a new
// position only as far as that: a byte outside the lead range always ends a character,
// and a run of lead-range bytes pairs up from its start. The total work over one pass is
// linear in the text, and in ASCII-rich text it is a single byte per question.
class BoundaryTracker {
public:
    // `origin` is taken to begin a character (the start of the scanned part).
    BoundaryTracker(std::string_view text, std::size_t origin) : text_(text), known_(origin) {}

    // True when `pos` (>= every position asked before, and >= origin) begins a character.
    bool IsBoundary(std::size_t pos) {
        if (pos <= known_) {
            return pos == known_;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(text_.data());
        std::size_t k = pos;
        while (k > known_ && IsLead(p[k - 1])) {
            --k;
        }
        const bool boundary =
            ((pos - k) % 2 == 0) || pos >= text_.size() || !IsTrail(p[pos]);
        // When pos is a trail byte, the character after it begins at pos + 1.
        known_ = boundary ? pos : pos + 1;
        return boundary;
    }

    // Index of the first occurrence of the finder's needle at or after `from` that begins
    // on a character, or npos. `from` must not lie before the last position asked about.
    std::size_t Find(const ByteFinder& finder, std::size_t from) {
        for (;;) {
            const std::size_t c = finder.Find(text_, from);
            if (c == std::string_view::npos || IsBoundary(c)) {
                return c;
            }
            from = c + 1;
        }
    }

private:
    std::string_view text_;
    std::size_t known_;
};

// A copy of s with the single-byte ASCII letters from `origin` on turned to lower case;
// trail bytes that look like letters stay as they are, so byte positions and the
// character structure are unchanged.
inline std::string FoldAsciiCase(std::string_view s, std::size_t origin = 0) {
    std::string out(s);
    for (std::size_t i = origin; i < out.size();) {
        const std::size_t len = CharLength(out, i);
        if (len == 1 && out[i] >= 'A' && out[i] <= 'Z') {
            out[i] = static_cast<char>(out[i] - 'A' + 'a');
        }
        i += len;
    }
    return out;
}

}  // namespace vornel::gbk
