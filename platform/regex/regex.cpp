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

#include "platform/text/gbk_scan.h"

namespace vornel {

namespace {

// --- GBK -> UTF-8, one code point per GBK character ------------------------------------
//
// The subject is converted here rather than with the general text routines because match
// positions must map back onto the GBK bytes exactly: every GBK character (as the text
// routines delimit it) becomes exactly one code point, so the two texts can be walked side
// by side. A byte that is no GBK character becomes U+FFFD; 0x80 is the euro sign.

using gbk::CharLength;
using gbk::IsLead;
using gbk::IsTrail;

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

// The code point of every double-byte GBK character (lead 0x81-0xFE, trail 0x40-0xFE but
// 0x7F), 0 for a code without a character; made once with iconv, then a table look-up.
class GbkTable {
public:
    static const GbkTable& Get() {
        static const GbkTable table;
        return table;
    }
    bool ok() const { return ok_; }
    char16_t At(unsigned char lead, unsigned char trail) const {
        return codes_[static_cast<std::size_t>(lead - 0x81) * 191 + (trail - 0x40)];
    }

private:
    GbkTable() : codes_(126 * 191, 0) {
        iconv_t cd = ::iconv_open("UTF-16LE", "GBK");
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                if (!IsTrail(static_cast<unsigned char>(trail))) continue;
                char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                unsigned char out[4] = {};
                char* inp = in;
                char* outp = reinterpret_cast<char*>(out);
                std::size_t inLeft = 2, outLeft = sizeof out;
                ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
                const std::size_t rc = ::iconv(cd, &inp, &inLeft, &outp, &outLeft);
                // One character of the basic plane, or none.
                if (rc == static_cast<std::size_t>(-1) || inLeft != 0 || sizeof out - outLeft != 2) continue;
                codes_[(lead - 0x81) * 191 + (trail - 0x40)] = static_cast<char16_t>(out[0] | (out[1] << 8));
            }
        }
        ::iconv_close(cd);
        ok_ = true;
    }
    std::vector<char16_t> codes_;
    bool ok_ = false;
};

// A GBK text as UTF-8, with the places where the two texts line up: every GBK character (as
// the text routines delimit it) becomes exactly one code point, so the texts can be walked
// side by side from any mark. A byte that is no GBK character becomes U+FFFD; 0x80 is the
// euro sign.
struct DecodedText {
    std::string utf8;
    // (UTF-8 offset, GBK offset) of a character boundary at least every kMarkStep bytes.
    std::vector<std::pair<std::size_t, std::size_t>> marks;
};

constexpr std::size_t kMarkStep = 1024;

bool DecodeGbk(std::string_view gbk, DecodedText& out) {
    const GbkTable& table = GbkTable::Get();
    if (!table.ok()) return false;
    out.marks.clear();
    out.marks.reserve(gbk.size() / kMarkStep + 1);
    // At most three UTF-8 bytes per GBK byte (a stray byte becomes U+FFFD); written in place.
    out.utf8.resize(gbk.size() * 3);
    auto* o = reinterpret_cast<unsigned char*>(out.utf8.data());
    const auto* o0 = o;
    const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
    const std::size_t n = gbk.size();
    auto put = [&o](char32_t cp) {
        if (cp < 0x800) {
            *o++ = static_cast<unsigned char>(0xC0 | (cp >> 6));
            *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        } else {
            *o++ = static_cast<unsigned char>(0xE0 | (cp >> 12));
            *o++ = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            *o++ = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        }
    };
    std::size_t i = 0, nextMark = 0;
    while (i < n) {
        if (i >= nextMark) {
            out.marks.emplace_back(static_cast<std::size_t>(o - o0), i);
            nextMark = i + kMarkStep;
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            const std::size_t run = AsciiRun(p + i, std::min(n, nextMark) - i);
            std::memcpy(o, p + i, run);
            o += run;
            i += run;
        } else if (i + 1 < n && IsLead(b) && IsTrail(p[i + 1])) {
            const char16_t cp = table.At(b, p[i + 1]);
            put(cp ? cp : 0xFFFD);
            i += 2;
        } else {
            put(b == 0x80 ? 0x20AC : 0xFFFD);
            ++i;
        }
    }
    out.utf8.resize(static_cast<std::size_t>(o - o0));
    return true;
}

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
// Compiled patterns a matcher keeps: a collector's matcher runs a handful in turn.
constexpr std::size_t kKeptPatterns = 16;

}  // namespace

// What a matcher keeps between its Execute calls: its compiled (and JIT-compiled) patterns
// by pattern and options, with their match data, and one match context and JIT stack.
struct RegexMatcher::Engine {
    struct Compiled {
        std::string key;
        Owned<pcre2_code, CodeDeleter> code;
        Owned<pcre2_match_data, MatchDataDeleter> data;
        int groups = 0;
    };
    std::vector<std::unique_ptr<Compiled>> kept;  // the most recently used last
    Owned<pcre2_compile_context, CompileContextDeleter> compileContext;
    Owned<pcre2_match_context, MatchContextDeleter> matchContext;
    Owned<pcre2_jit_stack, JitStackDeleter> jitStack;

    bool Ready() {
        if (!compileContext) {
            compileContext.reset(pcre2_compile_context_create(nullptr));
            if (!compileContext) return false;
            pcre2_set_newline(compileContext.get(), PCRE2_NEWLINE_LF);
        }
        if (!matchContext) {
            matchContext.reset(pcre2_match_context_create(nullptr));
            if (!matchContext) return false;
            pcre2_set_match_limit(matchContext.get(), kMatchLimit);
            jitStack.reset(pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr));
            if (jitStack) pcre2_jit_stack_assign(matchContext.get(), nullptr, jitStack.get());
        }
        return true;
    }

    // The pattern (GBK, after the quote marker) compiled with these options; null when it
    // does not compile.
    Compiled* Find(const Text& pattern, bool caseSensitive, bool multiline) {
        std::string key = pattern.bytes();
        key += '\0';
        key += static_cast<char>('0' + (caseSensitive ? 1 : 0) + (multiline ? 2 : 0));
        for (std::size_t k = kept.size(); k-- > 0;) {
            if (kept[k]->key != key) continue;
            std::rotate(kept.begin() + static_cast<std::ptrdiff_t>(k), kept.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                        kept.end());
            return kept.back().get();
        }
        if (!Ready()) return nullptr;
        DecodedText decoded;
        if (!DecodeGbk(pattern.bytes(), decoded)) return nullptr;
        const std::string utf8Pattern = TranslatePattern(decoded.utf8, multiline);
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
        auto c = std::make_unique<Compiled>();
        c->code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8Pattern.data()), utf8Pattern.size(), options,
                                    &error, &errorOffset, compileContext.get()));
        if (!c->code) return nullptr;
        pcre2_jit_compile(c->code.get(), PCRE2_JIT_COMPLETE);  // without JIT the interpreter runs
        uint32_t captures = 0;
        pcre2_pattern_info(c->code.get(), PCRE2_INFO_CAPTURECOUNT, &captures);
        c->groups = static_cast<int>(captures);
        c->data.reset(pcre2_match_data_create_from_pattern(c->code.get(), nullptr));
        if (!c->data) return nullptr;
        c->key = std::move(key);
        if (kept.size() >= kKeptPatterns) kept.erase(kept.begin());
        kept.push_back(std::move(c));
        return kept.back().get();
    }
};

// The outcome of one Execute: the subject, its UTF-8 form and the UTF-8 offsets PCRE2 gave,
// one pair (start, end) per match and group, PCRE2_UNSET for a group that did not take part.
// Offsets become GBK byte offsets only when a text or position is read.
struct RegexMatcher::Result {
    Text pattern;
    Text subject;
    DecodedText decoded;
    bool ok = false;
    int groups = 0;
    std::vector<PCRE2_SIZE> found;

    int count() const {
        return ok ? static_cast<int>(found.size() / (2 * static_cast<std::size_t>(groups + 1))) : 0;
    }

    // The GBK offset of UTF-8 offset u (a character boundary), walking from the nearest
    // mark or from where the last reading of this result stopped, whichever is closer.
    std::size_t Map(PCRE2_SIZE u, Cursor& cursor) const {
        const std::string& gbk = subject.bytes();
        const std::string& utf8 = decoded.utf8;
        if (decoded.marks.empty()) return 0;
        auto it = std::upper_bound(decoded.marks.begin(), decoded.marks.end(), u,
                                   [](PCRE2_SIZE v, const auto& mark) { return v < mark.first; });
        if (it != decoded.marks.begin()) --it;
        std::size_t uu = it->first, g = it->second;
        if (cursor.utf8 <= u && cursor.utf8 > uu) {
            uu = cursor.utf8;
            g = cursor.gbk;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
        while (uu < u && uu < utf8.size() && g < gbk.size()) {
            if (p[uu] < 0x80) {
                // ASCII is the same byte in both texts: skip the run at once.
                const std::size_t run = AsciiRun(p + uu, u - uu);
                uu += run;
                g += run;
            } else {
                uu += Utf8CharLength(p[uu]);
                g += CharLength(gbk, g);
            }
        }
        cursor.utf8 = uu;
        cursor.gbk = g;
        return g;
    }
    // GBK offsets of group g (0 = the whole match) of match m (0-based); false when unset.
    bool Span(int m, int g, int& start, int& end, Cursor& cursor) const {
        const std::size_t at = (static_cast<std::size_t>(m) * (groups + 1) + g) * 2;
        if (found[at] == PCRE2_UNSET || found[at + 1] < found[at]) return false;
        start = static_cast<int>(Map(found[at], cursor));
        end = static_cast<int>(Map(found[at + 1], cursor));
        return true;
    }
    Text Cut(int start, int end) const {
        return Text(subject.bytes().substr(static_cast<std::size_t>(start),
                                           static_cast<std::size_t>(end - start)));
    }
};

RegexMatcher::RegexMatcher() = default;
RegexMatcher::~RegexMatcher() = default;
// A copy shares the last result; it compiles its own patterns when it runs one.
RegexMatcher::RegexMatcher(const RegexMatcher& other) : result_(other.result_) {}
RegexMatcher& RegexMatcher::operator=(const RegexMatcher& other) {
    if (this != &other) {
        result_ = other.result_;
        cursor_ = Cursor();
    }
    return *this;
}
RegexMatcher::RegexMatcher(RegexMatcher&& other) noexcept = default;
RegexMatcher& RegexMatcher::operator=(RegexMatcher&& other) noexcept = default;

bool RegexMatcher::Execute(const Text& pattern, const Text& subject, bool caseSensitive,
                           bool multiline, bool global, bool quoteMarker) {
    cursor_ = Cursor();
    // A result nobody else holds lends its buffers to the next one (a page's worth of
    // subject, its UTF-8 form and the offsets), which spares allocating them afresh.
    std::shared_ptr<Result> result;
    if (result_ && result_.use_count() == 1) {
        result = std::move(result_);
        result->ok = false;
        result->groups = 0;
        result->found.clear();
    }
    result_.reset();
    try {
        if (!result) result = std::make_shared<Result>();
        result->pattern = quoteMarker ? ReplaceText(pattern, T("#引号"), Text("\"")) : pattern;
        result_ = result;  // the pattern is readable even when it does not compile

        if (!engine_) engine_ = std::make_unique<Engine>();
        Engine::Compiled* compiled = engine_->Find(result->pattern, caseSensitive, multiline);
        if (!compiled) return false;
        result->subject = subject;  // reuses the buffer it has
        if (!DecodeGbk(subject.bytes(), result->decoded)) return false;

        pcre2_code* code = compiled->code.get();
        pcre2_match_data* data = compiled->data.get();
        pcre2_match_context* mctx = engine_->matchContext.get();
        const int groups = compiled->groups;
        const std::string& utf8 = result->decoded.utf8;
        const auto* subj = reinterpret_cast<PCRE2_SPTR>(utf8.data());
        const PCRE2_SIZE length = utf8.size();
        const std::size_t pairs = static_cast<std::size_t>(groups) + 1;
        std::vector<PCRE2_SIZE>& found = result->found;
        PCRE2_SIZE start = 0;
        while (start <= length) {
            int rc = pcre2_match(code, subj, length, start, PCRE2_NO_UTF_CHECK, data, mctx);
            if (rc == PCRE2_ERROR_JIT_STACKLIMIT) {
                rc = pcre2_match(code, subj, length, start, PCRE2_NO_UTF_CHECK | PCRE2_NO_JIT, data, mctx);
            }
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc <= 0) {
                found.clear();
                return false;  // limits exceeded or an internal failure
            }
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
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
    if (!result_->Span(index - 1, group, start, end, cursor_)) return Text();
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
        if (!r.Span(m, 0, ms, me, cursor_) || static_cast<std::size_t>(ms) < done) continue;
        out.append(subject, done, static_cast<std::size_t>(ms) - done);
        for (std::size_t i = 0; i < rep.size();) {
            const std::size_t len = CharLength(rep, i);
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
                if (r.Span(m, group, gs, ge, cursor_)) {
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
