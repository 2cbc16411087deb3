// Byte-string search used by the text routines.
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/text/control.h"
#include "platform/text/gbk_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VORNEL_HAVE_AVX2_PATH 1
#endif

namespace vornel::gbk {

namespace {

// A rough commonness of a byte in the program's texts: HTML and CSS with Chinese captions
// in GBK. Lower is rarer. Only the order matters.
constexpr int CommonnessOf(unsigned char b) {
    if (b >= 'a' && b <= 'z') {
        return 9;
    }
    switch (b) {
        case ' ': case '"': case '<': case '>': case '/': case '=': case ':': case ';':
        case '.': case '-': case '_': case '\r': case '\n': case '\t':
            return 9;
        default:
            break;
    }
    if (b >= 0xA1 && b <= 0xFE) {
        return 7;  // lead and trail bytes of the common characters
    }
    if (b >= '0' && b <= '9') {
        return 6;
    }
    if (b >= 'A' && b <= 'Z') {
        return 5;
    }
    if (b < 0x80 && !IsControlCharacter(b)) {
        return 5;  // other punctuation
    }
    if (b >= 0x81 && b <= 0xA0) {
        return 3;  // bytes of the rarer extension characters
    }
    return 1;  // control bytes, 0x7F, 0x80, 0xFF
}

// The same as a table: a searcher is made for every literal of every step.
constexpr std::array<unsigned char, 256> kCommonness = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(CommonnessOf(static_cast<unsigned char>(b)));
    return table;
}();

int Commonness(unsigned char b) { return kCommonness[b]; }

// A word of `width` bytes (8, 4 or 2) read from `at`; the same bytes give the same word.
inline std::uint64_t WordAt(const char* at, std::size_t width) {
    if (width == 8) {
        std::uint64_t w;
        std::memcpy(&w, at, 8);
        return w;
    }
    if (width == 4) {
        std::uint32_t w;
        std::memcpy(&w, at, 4);
        return w;
    }
    std::uint16_t w;
    std::memcpy(&w, at, 2);
    return w;
}

// The widest word that fits in a needle of m >= 2 bytes.
inline std::size_t WordWidth(std::size_t m) { return m >= 8 ? 8 : m >= 4 ? 4 : 2; }

#if defined(VORNEL_HAVE_AVX2_PATH)
// Sixty-four candidate starts at a time, from `i` while a whole block fits before
// `lastStart`: the first block with a start where both filter bytes match, its starts as
// the bits of `mask`, or npos when no block has one; `i` is left at the first start of that
// block, or at the first start not scanned. Every load stays inside the text: a block's
// last start is at most lastStart and both offsets are below the needle's size. The loop
// calls nothing, so its vectors stay in registers; a block without a candidate (nearly all
// of them) costs four loads, four compares and one test.
__attribute__((target("avx2"), noinline)) std::size_t NextCandidatesAvx2(const char* p, std::size_t& i,
                                                                         std::size_t lastStart, std::size_t r1,
                                                                         std::size_t r2, char c1, char c2,
                                                                         std::uint64_t& mask) {
    const __m256i v1 = _mm256_set1_epi8(c1);
    const __m256i v2 = _mm256_set1_epi8(c2);
    const char* const a = p + r1;
    const char* const b = p + r2;
    for (; i + 63 <= lastStart; i += 64) {
        const __m256i e0 = _mm256_and_si256(
            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i)), v1),
            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i)), v2));
        const __m256i e1 = _mm256_and_si256(
            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i + 32)), v1),
            _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i + 32)), v2));
        const __m256i any = _mm256_or_si256(e0, e1);
        if (!_mm256_testz_si256(any, any)) {
            mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(e0)) |
                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(e1))) << 32;
            return i;
        }
    }
    return std::string_view::npos;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

ByteFinder::ByteFinder(std::string_view needle) : needle_(needle) {
    const std::size_t m = needle.size();
    if (m < 2) {
        return;
    }
    // The rarest byte and the next rarest at another offset, in one pass from the end: the
    // later byte wins ties for the first pick since literals tend to differ at their end
    // ("图片1", "图片2"), the earlier for the second. Both among the last 32 bytes: a longer
    // literal is found by its end as well, and a searcher made for every step stays cheap.
    const std::size_t lo = m > 32 ? m - 32 : 0;
    std::size_t best = m - 1, second = m - 2;
    int bestRank = Commonness(ByteAt(needle, best)), secondRank = Commonness(ByteAt(needle, second));
    if (secondRank < bestRank) {
        std::swap(best, second);
        std::swap(bestRank, secondRank);
    }
    for (std::size_t i = m - 2; i-- > lo;) {
        const int rank = Commonness(ByteAt(needle, i));
        if (rank < bestRank) {
            second = best, secondRank = bestRank;
            best = i, bestRank = rank;
        } else if (rank <= secondRank) {
            second = i, secondRank = rank;
        }
    }
    rare1_ = best;
    rare2_ = second;
    const std::size_t width = WordWidth(m);
    head_ = WordAt(needle.data(), width);
    tail_ = WordAt(needle.data() + m - width, width);
}

bool ByteFinder::MatchesAt(const char* at) const {
    // The first and the last word cover a needle of up to 16 bytes; the middle of a longer
    // one is compared only where both agree.
    const std::size_t m = needle_.size();
    const std::size_t width = WordWidth(m);
    if (WordAt(at, width) != head_ || WordAt(at + m - width, width) != tail_) return false;
    return m <= 2 * width || std::memcmp(at + width, needle_.data() + width, m - 2 * width) == 0;
}

std::size_t ByteFinder::Find(std::string_view hay, std::size_t from) const {
    constexpr std::size_t npos = std::string_view::npos;
    const std::size_t n = hay.size();
    const std::size_t m = needle_.size();
    if (m == 0 || from >= n || n - from < m) {
        return npos;
    }
    const char* p = hay.data();
    if (m == 1) {
        const void* hit = std::memchr(p + from, needle_[0], n - from);
        return hit == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(hit) - p);
    }
    const char c1 = needle_[rare1_];
    const char c2 = needle_[rare2_];
    const std::size_t lastStart = n - m;  // the last index where the needle fits
    std::size_t i = from;
#if defined(VORNEL_HAVE_AVX2_PATH)
    if (HasAvx2()) {
        std::uint64_t mask = 0;
        while (NextCandidatesAvx2(p, i, lastStart, rare1_, rare2_, c1, c2, mask) != npos) {
            for (; mask != 0; mask &= mask - 1) {
                const std::size_t c = i + static_cast<std::size_t>(__builtin_ctzll(mask));
                if (MatchesAt(p + c)) return c;
            }
            i += 64;
        }
    }
#endif
#if defined(__SSE2__)
    // Sixteen candidate starts at a time. Every load stays inside the text: a block's last
    // start is at most lastStart and both offsets are below m. The scan itself calls
    // nothing, so its vectors stay in registers; candidates are checked outside it.
    if (lastStart - i >= 15) {
        const __m128i v1 = _mm_set1_epi8(c1);
        const __m128i v2 = _mm_set1_epi8(c2);
        const char* const a = p + rare1_;
        const char* const b = p + rare2_;
        const std::size_t lastBlock = lastStart - 15;
        while (i <= lastBlock) {
            unsigned mask = 0;
            for (; i <= lastBlock; i += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
                const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
                mask = static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, v1), _mm_cmpeq_epi8(y, v2))));
                if (mask != 0) {
                    break;
                }
            }
            for (; mask != 0; mask &= mask - 1) {
                const std::size_t c = i + static_cast<std::size_t>(__builtin_ctz(mask));
                if (MatchesAt(p + c)) {
                    return c;
                }
            }
            if (i <= lastBlock) {
                i += 16;
            }
        }
    }
#endif
    for (; i <= lastStart; ++i) {
        if (p[i + rare1_] == c1 && p[i + rare2_] == c2 && MatchesAt(p + i)) {
            return i;
        }
    }
    return npos;
}

}  // namespace vornel::gbk
