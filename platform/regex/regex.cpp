#include "platform/regex/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vornel {

namespace {

// --- GBK -> UTF-8, one code point per GBK character ------------------------------------
//
// The subject is converted here rather than with the general text routines because match
// positions must map back onto the GBK bytes exactly: every GBK character (as the text
// routines delimit it) becomes exactly one code point, so the two texts can be walked side
// by side. A byte that is no GBK character becomes U+FFFD; 0x80 is the euro sign.

bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

std::size_t GbkCharLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    return (IsLead(b) && i + 1 < s.size() && IsTrail(static_cast<unsigned char>(s[i + 1])))
               ? 2
               : 1;
}

std::size_t Utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

// Number of ASCII bytes at the start of p, looking at most `limit` bytes, eight at a time.
std::size_t AsciiRun(const unsigned char* p, std::size_t limit) {
    std::size_t n = 0;
    while (n + 8 <= limit) {
        std::uint64_t word;
        std::memcpy(&word, p + n, 8);
        if (word & 0x8080808080808080ULL) break;
        n += 8;
    }
    while (n < limit && p[n] < 0x80) ++n;
    return n;
}

void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class GbkDecoder {
public:
    GbkDecoder() : cd_(::iconv_open("UTF-8", "GBK")) {}
    ~GbkDecoder() {
        if (ok()) ::iconv_close(cd_);
    }
    GbkDecoder(const GbkDecoder&) = delete;
    GbkDecoder& operator=(const GbkDecoder&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    std::string Decode(std::string_view gbk) {
        std::string out;
        out.reserve(gbk.size() + gbk.size() / 2 + 16);  // UTF-8 is at most 1.5 times as long
        std::size_t i = 0;
        while (i < gbk.size()) {
            const auto b = static_cast<unsigned char>(gbk[i]);
            if (b < 0x80) {
                const std::size_t run =
                    AsciiRun(reinterpret_cast<const unsigned char*>(gbk.data()) + i, gbk.size() - i);
                out.append(gbk.data() + i, run);
                i += run;
            } else if (GbkCharLength(gbk, i) == 2) {
                std::size_t j = i;
                while (j < gbk.size() && GbkCharLength(gbk, j) == 2) j += 2;
                DecodeRun(gbk.substr(i, j - i), out);
                i = j;
            } else {
                AppendCodePoint(out, b == 0x80 ? 0x20AC : 0xFFFD);
                ++i;
            }
        }
        return out;
    }

private:
    // A run of double-byte characters; each gives one BMP code point (at most 3 bytes).
    void DecodeRun(std::string_view run, std::string& out) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(run.data());
        std::size_t inLeft = run.size();
        while (inLeft > 0) {
            const std::size_t start = out.size();
            const std::size_t room = inLeft / 2 * 3;
            out.resize(start + room);
            char* outp = out.data() + start;
            std::size_t outLeft = room;
            const std::size_t rc = ::iconv(cd_, &in, &inLeft, &outp, &outLeft);
            out.resize(start + (room - outLeft));
            if (rc != static_cast<std::size_t>(-1)) break;
            if (errno == EILSEQ || errno == EINVAL) {
                // A code without a character: stands for itself as U+FFFD.
                AppendCodePoint(out, 0xFFFD);
                in += 2;
                inLeft -= 2;
                ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            } else if (errno != E2BIG) {
                break;
            }
        }
    }

    iconv_t cd_;
};

// --- Pattern dialect --------------------------------------------------------------------

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Rewrites an ECMAScript pattern (UTF-8) into PCRE2 syntax with the same meaning:
//   - an escaped letter that has no meaning in the script dialect is that letter
//     ("\Q", "\K", "\e", "\h", ... match the letter itself); "\v" is the vertical tab;
//   - "[" inside a class is a plain character (no POSIX "[:alpha:]" classes);
//   - in multi-line mode "^" and "$" also hold next to a CR, not only next to an LF.
std::string TranslatePattern(std::string_view p, bool multiline) {
    std::string out;
    out.reserve(p.size() + 16);
    bool inClass = false;
    std::size_t i = 0;
    while (i < p.size()) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c == '\\') {
            if (i + 1 >= p.size()) {
                out += '\\';  // a trailing backslash: left for the compiler to refuse
                ++i;
                continue;
            }
            const auto d = static_cast<unsigned char>(p[i + 1]);
            if (IsAsciiLetter(d)) {
                switch (d) {
                    case 'd': case 'D': case 's': case 'S': case 'w': case 'W':
                    case 'f': case 'n': case 'r': case 't': case 'b': case 'x': case 'u':
                        out += '\\';
                        out += static_cast<char>(d);
                        break;
                    case 'B':
                        if (inClass) {
                            out += 'B';
                        } else {
                            out += "\\B";
                        }
                        break;
                    case 'v':
                        out += "\\x0B";
                        break;
                    case 'c':
                        if (i + 2 < p.size() && IsAsciiLetter(static_cast<unsigned char>(p[i + 2]))) {
                            out += "\\c";
                            out += p[i + 2];
                            i += 3;
                            continue;
                        }
                        out += "\\\\c";  // "\c" without a letter is a backslash and a "c"
                        break;
                    default:
                        out += static_cast<char>(d);
                        break;
                }
                i += 2;
                continue;
            }
            // Digits, punctuation and any other character keep their escape.
            const std::size_t len = Utf8CharLength(d);
            out += '\\';
            out.append(p.substr(i + 1, len));
            i += 1 + len;
            continue;
        }
        if (inClass) {
            if (c == ']') {
                inClass = false;
                out += ']';
            } else if (c == '[') {
                out += "\\[";
            } else {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        if (c == '[') {
            inClass = true;
            out += '[';
            ++i;
            if (i < p.size() && p[i] == '^') {
                out += '^';
                ++i;
            }
            continue;
        }
        if (multiline && c == '^') {
            out += "(?:^|(?<=\\r))";
        } else if (multiline && c == '$') {
            out += "(?:$|(?=\\r))";
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

// --- PCRE2 resources --------------------------------------------------------------------

struct CodeDeleter {
    void operator()(pcre2_code* p) const { pcre2_code_free(p); }
};
struct CompileContextDeleter {
    void operator()(pcre2_compile_context* p) const { pcre2_compile_context_free(p); }
};
struct MatchContextDeleter {
    void operator()(pcre2_match_context* p) const { pcre2_match_context_free(p); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* p) const { pcre2_match_data_free(p); }
};
struct JitStackDeleter {
    void operator()(pcre2_jit_stack* p) const { pcre2_jit_stack_free(p); }
};

template <typename T, typename D>
using Owned = std::unique_ptr<T, D>;

constexpr PCRE2_SIZE kJitStackStart = 32 * 1024;
constexpr PCRE2_SIZE kJitStackMax = 4 * 1024 * 1024;
// Steps one search may take before it is given up (a pattern that backtracks without end
// would otherwise hold the caller for hours); far above what a page's patterns need.
constexpr uint32_t kMatchLimit = 50'000'000;

}  // namespace

// The outcome of one Execute. Offsets are 0-based GBK byte offsets into `subject`, one pair
// (start, end) per match and group, -1 for a group that did not take part.
struct RegexMatcher::Result {
    Text pattern;
    Text subject;
    bool ok = false;
    int groups = 0;
    std::vector<int> offsets;

    int count() const {
        return ok ? static_cast<int>(offsets.size() / (2 * static_cast<std::size_t>(groups + 1))) : 0;
    }
    // Offsets of group g (0 = the whole match) of match m (0-based); false when unset.
    bool Span(int m, int g, int& start, int& end) const {
        const std::size_t at = (static_cast<std::size_t>(m) * (groups + 1) + g) * 2;
        start = offsets[at];
        end = offsets[at + 1];
        return start >= 0 && end >= start;
    }
    Text Cut(int start, int end) const {
        return Text(subject.bytes().substr(static_cast<std::size_t>(start),
                                           static_cast<std::size_t>(end - start)));
    }
};

RegexMatcher::RegexMatcher() = default;
RegexMatcher::~RegexMatcher() = default;
RegexMatcher::RegexMatcher(const RegexMatcher& other) = default;
RegexMatcher& RegexMatcher::operator=(const RegexMatcher& other) = default;
RegexMatcher::RegexMatcher(RegexMatcher&& other) noexcept = default;
RegexMatcher& RegexMatcher::operator=(RegexMatcher&& other) noexcept = default;

bool RegexMatcher::Execute(const Text& pattern, const Text& subject, bool caseSensitive,
                           bool multiline, bool global, bool quoteMarker) {
    result_.reset();
    try {
        auto result = std::make_shared<Result>();
        result->pattern = quoteMarker ? ReplaceText(pattern, T("#引号"), Text("\"")) : pattern;
        result->subject = subject;
        result_ = result;  // the pattern is readable even when it does not compile

        GbkDecoder decoder;
        if (!decoder.ok()) return false;
        const std::string utf8Pattern =
            TranslatePattern(decoder.Decode(result->pattern.bytes()), multiline);
        const std::string utf8Subject = decoder.Decode(subject.bytes());

        Owned<pcre2_compile_context, CompileContextDeleter> cctx(pcre2_compile_context_create(nullptr));
        if (!cctx) return false;
        pcre2_set_newline(cctx.get(), PCRE2_NEWLINE_LF);
        uint32_t options = PCRE2_UTF | PCRE2_NO_UTF_CHECK | PCRE2_ALT_BSUX |
                           PCRE2_ALLOW_EMPTY_CLASS | PCRE2_MATCH_UNSET_BACKREF |
                           PCRE2_NEVER_BACKSLASH_C;
        if (!caseSensitive) options |= PCRE2_CASELESS;
        if (multiline) {
            options |= PCRE2_MULTILINE | PCRE2_ALT_CIRCUMFLEX;
        } else {
            options |= PCRE2_DOLLAR_ENDONLY;
        }
        int error = 0;
        PCRE2_SIZE errorOffset = 0;
        Owned<pcre2_code, CodeDeleter> code(pcre2_compile(
            reinterpret_cast<PCRE2_SPTR>(utf8Pattern.data()), utf8Pattern.size(), options, &error,
            &errorOffset, cctx.get()));
        if (!code) return false;
        const bool jit = pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE) == 0;

        uint32_t captures = 0;
        pcre2_pattern_info(code.get(), PCRE2_INFO_CAPTURECOUNT, &captures);
        const int groups = static_cast<int>(captures);

        Owned<pcre2_match_context, MatchContextDeleter> mctx(pcre2_match_context_create(nullptr));
        Owned<pcre2_match_data, MatchDataDeleter> data(
            pcre2_match_data_create_from_pattern(code.get(), nullptr));
        if (!mctx || !data) return false;
        pcre2_set_match_limit(mctx.get(), kMatchLimit);
        Owned<pcre2_jit_stack, JitStackDeleter> stack;
        if (jit) {
            stack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
            if (stack) pcre2_jit_stack_assign(mctx.get(), nullptr, stack.get());
        }

        const auto* subj = reinterpret_cast<PCRE2_SPTR>(utf8Subject.data());
        const PCRE2_SIZE length = utf8Subject.size();
        const std::size_t pairs = static_cast<std::size_t>(groups) + 1;
        std::vector<PCRE2_SIZE> found;  // UTF-8 offsets, PCRE2_UNSET for unset groups
        PCRE2_SIZE start = 0;
        while (start <= length) {
            int rc = pcre2_match(code.get(), subj, length, start, PCRE2_NO_UTF_CHECK, data.get(),
                                 mctx.get());
            if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
                rc = pcre2_match(code.get(), subj, length, start, PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT,
                                 data.get(), mctx.get());
            }
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc <= 0) return false;  // limits exceeded or an internal failure
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data.get());
            for (std::size_t k = 0; k < pairs; ++k) {
                const bool set = static_cast<int>(k) < rc && ov[2 * k] != PCRE2_UNSET;
                found.push_back(set ? ov[2 * k] : PCRE2_UNSET);
                found.push_back(set ? ov[2 * k + 1] : PCRE2_UNSET);
            }
            if (!global) break;
            const PCRE2_SIZE matchStart = ov[0];
            const PCRE2_SIZE matchEnd = ov[1];
            if (matchEnd > start && matchEnd > matchStart) {
                start = matchEnd;
            } else {
                // An empty match: the next search starts one character further on.
                const PCRE2_SIZE at = std::max(start, matchStart);
                if (at >= length) break;
                start = at + Utf8CharLength(subj[at]);
            }
        }

        // Map every UTF-8 offset onto the GBK subject by walking both texts side by side.
        std::vector<PCRE2_SIZE> points;
        points.reserve(found.size());
        for (PCRE2_SIZE v : found) {
            if (v != PCRE2_UNSET) points.push_back(v);
        }
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        std::vector<int> mapped(points.size(), 0);
        {
            const std::string& gbk = subject.bytes();
            std::size_t u = 0, g = 0;
            for (std::size_t k = 0; k < points.size(); ++k) {
                while (u < points[k] && u < length && g < gbk.size()) {
                    if (subj[u] < 0x80) {
                        // ASCII is the same byte in both texts: skip the run at once.
                        const std::size_t run = AsciiRun(subj + u, points[k] - u);
                        u += run;
                        g += run;
                    } else {
                        u += Utf8CharLength(subj[u]);
                        g += GbkCharLength(gbk, g);
                    }
                }
                mapped[k] = static_cast<int>(g);
            }
        }
        result->offsets.reserve(found.size());
        for (PCRE2_SIZE v : found) {
            if (v == PCRE2_UNSET) {
                result->offsets.push_back(-1);
            } else {
                const auto it = std::lower_bound(points.begin(), points.end(), v);
                result->offsets.push_back(mapped[static_cast<std::size_t>(it - points.begin())]);
            }
        }
        result->groups = groups;
        result->ok = true;
        return true;
    } catch (...) {
        // Out of memory: report a failed run rather than let it escape.
        if (result_) {
            auto failed = std::make_shared<Result>();
            failed->pattern = result_->pattern;
            result_ = failed;
        }
        return false;
    }
}

int RegexMatcher::MatchCount() const { return result_ ? result_->count() : 0; }

Text RegexMatcher::MatchText(int index, int* position) const {
    return SubMatchText(index, 0, position);
}

Text RegexMatcher::SubMatchText(int index, int group, int* position) const {
    if (position) *position = -1;
    if (!result_ || index < 1 || index > result_->count() || group < 0 ||
        group > result_->groups) {
        return Text();
    }
    int start = 0, end = 0;
    if (!result_->Span(index - 1, group, start, end)) return Text();
    if (position) *position = start;
    return result_->Cut(start, end);
}

int RegexMatcher::SubMatchCount() const { return MatchCount() > 0 ? result_->groups : 0; }

Text RegexMatcher::Replace(const Text& replacement) const {
    if (!result_ || !result_->ok) return Text();
    const Result& r = *result_;
    const std::string& subject = r.subject.bytes();
    const std::string& rep = replacement.bytes();
    std::string out;
    out.reserve(subject.size());
    std::size_t done = 0;
    for (int m = 0; m < r.count(); ++m) {
        int ms = 0, me = 0;
        if (!r.Span(m, 0, ms, me) || static_cast<std::size_t>(ms) < done) continue;
        out.append(subject, done, static_cast<std::size_t>(ms) - done);
        for (std::size_t i = 0; i < rep.size();) {
            const std::size_t len = GbkCharLength(rep, i);
            if (len == 2 || rep[i] != '$' || i + 1 >= rep.size()) {
                out.append(rep, i, len);
                i += len;
                continue;
            }
            const char n = rep[i + 1];
            if (n == '$') {
                out += '$';
                i += 2;
            } else if (n == '&') {
                out.append(subject, static_cast<std::size_t>(ms), static_cast<std::size_t>(me - ms));
                i += 2;
            } else if (n == '`') {
                out.append(subject, 0, static_cast<std::size_t>(ms));
                i += 2;
            } else if (n == '\'') {
                out.append(subject, static_cast<std::size_t>(me), std::string::npos);
                i += 2;
            } else if (n >= '0' && n <= '9') {
                int group = 0;
                std::size_t used = 0;
                const int one = n - '0';
                if (i + 2 < rep.size() && rep[i + 2] >= '0' && rep[i + 2] <= '9') {
                    const int two = one * 10 + (rep[i + 2] - '0');
                    if (two >= 1 && two <= r.groups) {
                        group = two;
                        used = 3;
                    }
                }
                if (used == 0 && one >= 1 && one <= r.groups) {
                    group = one;
                    used = 2;
                }
                if (used == 0) {
                    out += '$';
                    ++i;
                    continue;
                }
                int gs = 0, ge = 0;
                if (r.Span(m, group, gs, ge)) {
                    out.append(subject, static_cast<std::size_t>(gs), static_cast<std::size_t>(ge - gs));
                }
                i += used;
            } else {
                out += '$';
                ++i;
            }
        }
        done = static_cast<std::size_t>(me);
    }
    out.append(subject, done, std::string::npos);
    return Text(std::move(out));
}

Text RegexMatcher::GetPattern() const { return result_ ? result_->pattern : Text(); }

}  // namespace vornel
