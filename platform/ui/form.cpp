#include "platform/ui/form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <locale.h>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "platform/text/hex.h"
#include "platform/ui/resources.h"

namespace vornel::ui {
namespace {

// --- The text as JSON -------------------------------------------------------------------
//
// A form is read straight from its text, without a document tree: one pass checks the whole
// text (RFC 8259 JSON in UTF-8, an optional byte order mark before it, nothing after it but
// white space), a second reads the members the loader asks for. An object's members are met
// in the byte order of their names, and of a name given twice the last counts.

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The four hex digits at p as a number, or -1.
int Hex4(const char* p, const char* end) {
    if (end - p < 4) return -1;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const int d = HexDigitValue(p[i]);
        if (d < 0) return -1;
        n = n * 16 + d;
    }
    return n;
}

// The length of the well-formed UTF-8 character at s (at least two bytes), or 0.
int Utf8Length(const unsigned char* s, const unsigned char* end) {
    auto in = [&](std::ptrdiff_t i, unsigned lo, unsigned hi) { return end - s > i && s[i] >= lo && s[i] <= hi; };
    const unsigned c = s[0];
    if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;  // no overlong form, no surrogate
        return in(1, lo, hi) && in(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;  // U+10000..U+10FFFF
        return in(1, lo, hi) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

struct Number {
    enum Type { Signed, Unsigned, Real } type = Signed;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
};

// A number token as JSON readers give it: an integer where it has no fraction or exponent and
// fits 64 bits (signed when negative), else the nearest double.
Number ReadNumber(std::string_view token) {
    Number n;
    if (token.find_first_of(".eE") == std::string_view::npos) {
        const char* first = token.data();
        const char* last = first + token.size();
        if (token[0] == '-') {
            if (std::from_chars(first, last, n.i).ec == std::errc()) return n;
        } else if (std::from_chars(first, last, n.u).ec == std::errc()) {
            n.type = Number::Unsigned;
            return n;
        }
    }
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    n.type = Number::Real;
    n.d = strtod_l(std::string(token).c_str(), nullptr, c);
    return n;
}

std::int64_t NumberAsInt(const Number& n) {
    switch (n.type) {
        case Number::Signed: return n.i;
        case Number::Unsigned: return static_cast<std::int64_t>(n.u);
        case Number::Real: break;
    }
    // Truncated; out of range it gives what the processor's conversion gives, the lowest number.
    if (n.d >= -9223372036854775808.0 && n.d < 9223372036854775808.0) return static_cast<std::int64_t>(n.d);
    return INT64_MIN;
}

// One member of an object: its name and where its value starts.
struct Member {
    std::string_view key;
    const char* value;
};

// Members in the byte order of their names (stable: of a name given twice the later stays
// later), then only the last of each name.
void SortMembers(std::vector<Member>& members) {
    auto before = [](const Member& a, const Member& b) { return a.key < b.key; };
    if (members.size() <= 16) {
        for (std::size_t i = 1; i < members.size(); ++i)
            for (std::size_t j = i; j > 0 && before(members[j], members[j - 1]); --j) std::swap(members[j], members[j - 1]);
    } else {
        std::stable_sort(members.begin(), members.end(), before);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (i + 1 == members.size() || members[i + 1].key != members[i].key) members[kept++] = members[i];
    members.resize(kept);
}

// Reading text that passed the check: every value ends before the text does, so nothing here
// looks at the text's end.
const char* SkipSpace(const char* p) {
    while (IsSpace(*p)) ++p;
    return p;
}

const char* SkipString(const char* p) {
    for (++p;; ++p) {
        if (*p == '"') return p + 1;
        if (*p == '\\') ++p;
    }
}

const char* SkipValue(const char* p) {
    if (*p == '"') return SkipString(p);
    if (*p == '{' || *p == '[') {
        std::size_t depth = 0;
        for (;;) {
            const char c = *p;
            if (c == '"') {
                p = SkipString(p);
                continue;
            }
            ++p;
            if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return p;
        }
    }
    while (!IsSpace(*p) && *p != ',' && *p != '}' && *p != ']') ++p;
    return p;
}

void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The string at p (its opening quote) with its escapes undone; gives the end of the string.
const char* ReadString(const char* p, std::string& out) {
    const char* run = ++p;
    while (*p != '"' && *p != '\\') ++p;
    out.assign(run, p);
    while (*p == '\\') {
        const char e = p[1];
        p += 2;
        switch (e) {
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = static_cast<unsigned>(Hex4(p, p + 4));
                p += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {  // the check saw its low half follow
                    const unsigned low = static_cast<unsigned>(Hex4(p + 2, p + 6));
                    p += 6;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, cp);
                break;
            }
            default: out += e; break;  // " \ /
        }
        run = p;
        while (*p != '"' && *p != '\\') ++p;
        out.append(run, p);
    }
    return p + 1;
}

// A name as it stands in the text where it has no escape, else undone into store.
const char* ReadKey(const char* p, std::string_view& key, std::deque<std::string>& store) {
    const char* q = p + 1;
    while (*q != '"' && *q != '\\') ++q;
    if (*q == '"') {
        key = std::string_view(p + 1, static_cast<std::size_t>(q - p - 1));
        return q + 1;
    }
    const char* end = ReadString(p, store.emplace_back());
    key = store.back();
    return end;
}

// The members of the object at p, sorted as above; gives the end of the object.
const char* ReadMembers(const char* p, std::vector<Member>& members, std::deque<std::string>& store) {
    members.clear();
    p = SkipSpace(p + 1);
    if (*p == '}') return p + 1;
    for (;;) {
        Member m;
        p = SkipSpace(ReadKey(p, m.key, store));
        m.value = SkipSpace(p + 1);  // past the colon
        members.push_back(m);
        p = SkipSpace(SkipValue(m.value));
        if (*p == '}') break;
        p = SkipSpace(p + 1);  // past the comma
    }
    SortMembers(members);
    return p + 1;
}

// Calls f with where each element of the array at p starts. Where f gives where the element
// ends (having read it whole), the element is not walked again.
template <class F>
void ForEachElement(const char* p, F&& f) {
    p = SkipSpace(p + 1);
    if (*p == ']') return;
    for (;;) {
        const char* end = nullptr;
        if constexpr (std::is_same_v<std::invoke_result_t<F&, const char*>, const char*>) end = f(p);
        else f(p);
        p = SkipSpace(end ? end : SkipValue(p));
        if (*p == ']') return;
        p = SkipSpace(p + 1);
    }
}

// The check of the whole text. It notes the root object's members on the way (and how many
// elements a list among them holds), so that the reading does not walk them again.
class Syntax {
public:
    Syntax(std::string_view text, std::deque<std::string>& keys)
        : p_(text.data()), end_(text.data() + text.size()), keys_(keys) {}

    struct RootMember {
        Member member;
        std::size_t elements = 0;
    };

    // Also gives where the text's value starts.
    bool Check(std::vector<RootMember>& root, const char*& value) {
        if (p_ != end_ && static_cast<unsigned char>(*p_) == 0xEF) {  // a byte order mark
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return false;
            p_ += 3;
        }
        // The containers the check is inside ('{' or '['); no recursion, however deep the text.
        std::vector<char> open;
        enum { Value, AfterValue, Key } state = Value;
        Space();
        value = p_;
        for (;;) {
            switch (state) {
                case Value:
                    if (p_ == end_) return false;
                    if (open.size() == 2 && open[0] == '{' && open[1] == '[') ++root.back().elements;
                    state = AfterValue;
                    switch (*p_) {
                        case '{':
                        case '[': {
                            const char close = *p_ == '{' ? '}' : ']';
                            const bool object = *p_ == '{';
                            ++p_;
                            Space();
                            if (p_ != end_ && *p_ == close) {
                                ++p_;
                                break;
                            }
                            open.push_back(object ? '{' : '[');
                            state = object ? Key : Value;
                            break;
                        }
                        case '"':
                            if (!String()) return false;
                            break;
                        case 't':
                            if (!Word("true")) return false;
                            break;
                        case 'f':
                            if (!Word("false")) return false;
                            break;
                        case 'n':
                            if (!Word("null")) return false;
                            break;
                        default:
                            if (!NumberToken()) return false;
                            break;
                    }
                    break;
                case AfterValue:
                    Space();
                    // A zero byte ends the text, as it does for the JSON library.
                    if (open.empty()) return p_ == end_ || *p_ == '\0';
                    if (p_ == end_) return false;
                    if (*p_ == ',') {
                        ++p_;
                        Space();
                        state = open.back() == '{' ? Key : Value;
                    } else if (*p_ == (open.back() == '{' ? '}' : ']')) {
                        ++p_;
                        open.pop_back();
                    } else {
                        return false;
                    }
                    break;
                case Key: {
                    if (p_ == end_ || *p_ != '"') return false;
                    const char* key = p_;
                    if (!String()) return false;
                    Space();
                    if (p_ == end_ || *p_ != ':') return false;
                    ++p_;
                    Space();
                    if (open.size() == 1) {
                        RootMember& m = root.emplace_back();
                        ReadKey(key, m.member.key, keys_);
                        m.member.value = p_;
                    }
                    state = Value;
                    break;
                }
            }
        }
    }

private:
    void Space() {
        while (p_ != end_ && IsSpace(*p_)) ++p_;
    }

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    bool String() {
        const auto* s = reinterpret_cast<const unsigned char*>(p_) + 1;
        const auto* end = reinterpret_cast<const unsigned char*>(end_);
        while (s != end) {
            const unsigned c = *s;
            if (c == '"') {
                p_ = reinterpret_cast<const char*>(s + 1);
                return true;
            }
            if (c == '\\') {
                if (++s == end) return false;
                const char e = static_cast<char>(*s++);
                if (e == 'u') {
                    const char* at = reinterpret_cast<const char*>(s);
                    const int cp = Hex4(at, end_);
                    if (cp < 0 || (cp >= 0xDC00 && cp <= 0xDFFF)) return false;
                    s += 4;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {  // a high half wants its low half
                        const int low = end - s >= 2 && s[0] == '\\' && s[1] == 'u' ? Hex4(at + 6, end_) : -1;
                        if (low < 0xDC00 || low > 0xDFFF) return false;
                        s += 6;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            } else if (c < 0x20) {  // JSON's control characters; DEL stands as it is
                return false;
            } else if (c < 0x80) {
                ++s;
            } else {
                const int n = Utf8Length(s, end);
                if (n == 0) return false;
                s += n;
            }
        }
        return false;
    }

    bool NumberToken() {
        const char* s = p_;
        auto digits = [&] {
            if (s == end_ || !IsDigit(*s)) return false;
            while (s != end_ && IsDigit(*s)) ++s;
            return true;
        };
        if (*s == '-') ++s;
        if (s != end_ && *s == '0') ++s;
        else if (!digits()) return false;
        bool real = false;
        if (s != end_ && *s == '.') {
            ++s;
            if (!digits()) return false;
            real = true;
        }
        if (s != end_ && (*s == 'e' || *s == 'E')) {
            ++s;
            if (s != end_ && (*s == '+' || *s == '-')) ++s;
            if (!digits()) return false;
            real = true;
        }
        const std::string_view token(p_, static_cast<std::size_t>(s - p_));
        p_ = s;
        // A number no double holds is refused; only a fraction, an exponent or a long integer can be one.
        if (real || token.size() > 19) {
            const Number n = ReadNumber(token);
            if (n.type == Number::Real && !std::isfinite(n.d)) return false;
        }
        return true;
    }

    const char* p_;
    const char* end_;
    std::deque<std::string>& keys_;
};

// --- The form ---------------------------------------------------------------------------

// A value in the checked text, by where it starts.
struct J {
    const char* at;
    bool IsString() const { return *at == '"'; }
    bool IsArray() const { return *at == '['; }
    bool IsObject() const { return *at == '{'; }
    bool IsBool() const { return *at == 't' || *at == 'f'; }
    bool IsNumber() const { return *at == '-' || IsDigit(*at); }
    bool AsBool() const { return *at == 't'; }
    std::string String() const {
        std::string s;
        return std::string(View(s));
    }
    // The string as it stands in the text where it has no escape, else undone into scratch.
    std::string_view View(std::string& scratch) const {
        const char* p = at + 1;
        while (*p != '"' && *p != '\\') ++p;
        if (*p == '"') return std::string_view(at + 1, static_cast<std::size_t>(p - at - 1));
        ReadString(at, scratch);
        return scratch;
    }
    Number AsNumber() const { return ReadNumber(std::string_view(at, static_cast<std::size_t>(SkipValue(at) - at))); }
};

const J* FindMember(const std::vector<Member>& members, std::string_view key, J& out) {
    for (const Member& m : members)
        if (m.key == key) {
            out.at = m.value;
            return &out;
        }
    return nullptr;
}

struct Loader {
    Form& form;
    std::deque<std::string> keys{};  // the names that had escapes, undone
    // The patches by the control they change ("" the window), in their order; each control's
    // are taken off once applied.
    std::unordered_map<std::string_view, std::vector<const FormPatch*>> patches{};
    std::deque<std::string> patchTexts{};  // each patch's value as a checked text
    // The numbers of its place that the control being read takes from its patches.
    const char* placeParts[4] = {};
    bool namesOnly = false;  // only kinds, names and the edit boxes' texts (ReadFormNames)

    void Problem(const std::string& where, const std::string& what) {
        form.problems.push_back(where + ": " + what);
    }

    static std::string PropertyName(std::string_view key) {
        std::string p(key);
        if (!p.empty() && p[0] >= 'a' && p[0] <= 'z') p[0] = static_cast<char>(p[0] - 'a' + 'A');
        return p;
    }

    static bool Int(J j, std::int64_t& out) {
        if (j.IsNumber()) {
            out = NumberAsInt(j.AsNumber());
            return true;
        }
        if (j.IsBool()) {
            out = j.AsBool() ? 1 : 0;
            return true;
        }
        return false;
    }

    static bool TextList(J j, ui::TextList& out) {
        if (!j.IsArray()) return false;
        bool ok = true;
        std::string s;
        ForEachElement(j.at, [&](const char* at) {
            if (!ok) return;
            if (*at != '"') {
                ok = false;
                return;
            }
            out.push_back(T(J{at}.View(s)));
        });
        return ok;
    }

    Bytes Picture(const std::string& where, J j) {
        if (!j.IsString()) {
            Problem(where, "a picture must be a resource name");
            return Bytes();
        }
        // The control keeps its own copy; the registry keeps none of an embedded picture.
        std::string scratch;
        const std::string_view name = j.View(scratch);
        const std::string_view bytes = ResourceView(name);
        if (bytes.empty() && !HasResource(name)) {
            Problem(where, "missing picture resource " + std::string(name));
            return Bytes();
        }
        return Bytes(bytes);
    }

    // A JSON value as a property of the type its name stands for.
    bool ToValue(const std::string& where, const std::string& prop, J j, Value& out) {
        std::int64_t n = 0;
        ui::TextList list;
        std::string scratch;
        switch (TypeOfProperty(prop)) {
            case PropType::Text:
                if (j.IsString()) out = T(j.View(scratch));
                else if (Int(j, n)) out = ValueToText(n);
                else break;
                return true;
            case PropType::Int:
                if (!Int(j, n)) break;
                out = n;
                return true;
            case PropType::Bool:
                if (j.IsBool()) out = j.AsBool();
                else if (Int(j, n)) out = n != 0;
                else break;
                return true;
            case PropType::List:
                if (!TextList(j, list)) break;
                out = list;
                return true;
            case PropType::Bytes:
                out = Value::OfBytes(Picture(where, j));
                return true;
            case PropType::Any:
                // Kept as written, so that a property the runtime does not know yet still
                // reaches the backend; reported, since it is more often a typing error.
                Problem(where, "unknown property " + prop);
                if (j.IsString()) out = T(j.View(scratch));
                else if (j.IsBool()) out = j.AsBool();
                else if (Int(j, n)) out = n;
                else if (TextList(j, list)) out = list;
                else return false;
                return true;
        }
        Problem(where, "wrong value for " + prop);
        return false;
    }

    void Place(const std::string& where, J j, Control& c) {
        const char* numbers[4] = {};
        std::size_t count = 0;
        if (j.IsArray())
            ForEachElement(j.at, [&](const char* at) {
                if (count < 4) numbers[count] = at;
                ++count;
            });
        if (count != 4) {
            Problem(where, "place must be [left, top, width, height]");
            return;
        }
        for (std::size_t i = 0; i < 4; ++i)
            if (placeParts[i]) numbers[i] = placeParts[i];
        static const char* kNames[] = {"Left", "Top", "Width", "Height"};
        for (std::size_t i = 0; i < 4; ++i) {
            std::int64_t n = 0;
            if (!Int(J{numbers[i]}, n)) {
                Problem(where, "place must hold numbers");
                return;
            }
            c.Store(kNames[i], n);
        }
    }

    void Columns(const std::string& where, J j, Control& c) {
        if (!j.IsArray()) return Problem(where, "columns must be a list");
        std::vector<Member> members;
        ForEachElement(j.at, [&](const char* at) {
            const J col{at};
            ListColumn lc;
            std::int64_t w = 0;
            J v{nullptr};
            std::vector<const char*> pair;
            if (col.IsArray()) ForEachElement(at, [&pair](const char* e) { pair.push_back(e); });
            if (col.IsString()) {
                lc.caption = T(col.String());
            } else if (pair.size() == 2 && J{pair[0]}.IsString() && Int(J{pair[1]}, w)) {
                lc.caption = T(J{pair[0]}.String());
                lc.width = static_cast<int>(w);
            } else if (col.IsObject() && (ReadMembers(at, members, keys), FindMember(members, "caption", v)) &&
                       v.IsString()) {
                lc.caption = T(v.String());
                if (FindMember(members, "width", v) && Int(v, w)) lc.width = static_cast<int>(w);
            } else {
                Problem(where, "a column is [caption, width]");
                return;
            }
            c.columns.push_back(lc);
        });
    }

    // Properties and structural keys of one control (or of the window).
    void Fill(const std::string& where, const std::vector<Member>& members, Control& c) {
        J hidden{nullptr};
        for (const Member& m : members) {
            const std::string_view key = m.key;
            const J j{m.value};
            if (key == "kind" || key == "name") continue;
            // The names-only reading keeps what gives an edit box its text, by the whole reading's rule.
            if (namesOnly && (c.kind() != Kind::EditBox || (key != "textResource" && PropertyName(key) != "Text")))
                continue;
            if (key == "place") {
                Place(where, j, c);
            } else if (key == "parent") {
                if (j.IsString()) c.parent = j.String();
                else Problem(where, "parent must be a name");
            } else if (key == "page") {
                std::int64_t n = 0;
                if (Int(j, n)) c.page = static_cast<int>(n);
                else Problem(where, "page must be a number");
            } else if (key == "items") {
                if (c.kind() == Kind::Menu) continue;  // made into MenuItem controls
                ui::TextList items;
                if (TextList(j, items)) c.Store("Items", items);
                else Problem(where, "items must be a list of texts");
            } else if (key == "pages") {
                ui::TextList pages;
                if (TextList(j, pages)) {
                    c.Store("Pages", pages);
                    c.hiddenPages.assign(pages.size(), false);
                } else {
                    Problem(where, "pages must be a list of texts");
                }
            } else if (key == "hiddenPages") {
                hidden = j;  // read once "pages" has set the count, whatever the member order
            } else if (key == "columns") {
                Columns(where, j, c);
            } else if (key == "rows") {
                if (!j.IsArray()) continue;
                ForEachElement(j.at, [&](const char* at) {
                    ui::TextList cells;
                    if (TextList(J{at}, cells)) c.rows.push_back(cells);
                    else Problem(where, "a row is a list of texts");
                });
            } else if (key == "current") {
                std::int64_t n = 0;
                if (!Int(j, n)) Problem(where, "current must be a number");
                else c.Store(HasPages(c.kind()) ? "CurrentPage" : "CurrentItem", n);
            } else if (key == "min" || key == "max") {
                std::int64_t n = 0;
                if (Int(j, n)) c.Store(key == "min" ? "Minimum" : "Maximum", n);
                else Problem(where, std::string(key) + " must be a number");
            } else if (key == "picture" || key == "icon") {
                c.Store(PropertyName(key), Value::OfBytes(Picture(where, j)));
            } else if (key == "pictures") {
                if (!j.IsObject()) {
                    Problem(where, "pictures must name normal, hover, pressed, disabled");
                    continue;
                }
                std::vector<Member> slots;
                ReadMembers(j.at, slots, keys);
                for (const Member& s : slots) {
                    if (s.key != "normal" && s.key != "hover" && s.key != "pressed" && s.key != "disabled") {
                        Problem(where, "unknown picture " + std::string(s.key));
                        continue;
                    }
                    c.Store(PropertyName(s.key) + "Picture", Value::OfBytes(Picture(where, J{s.value})));
                }
            } else if (key == "textResource") {
                const Bytes* bytes = j.IsString() ? FindResource(j.String()) : nullptr;
                if (bytes) c.Store(c.kind() == Kind::EditBox ? "Text" : "Caption", Text(*bytes));
                else Problem(where, "missing text resource");
            } else {
                Value v;
                std::string prop = PropertyName(key);
                if (ToValue(where, prop, j, v)) c.Store(prop, std::move(v));
            }
        }
        if (hidden.at && hidden.IsArray())
            ForEachElement(hidden.at, [&](const char* at) {
                std::int64_t n = -1;
                if (Int(J{at}, n) && n >= 0 && n < static_cast<std::int64_t>(c.hiddenPages.size()))
                    c.hiddenPages[n] = true;
                else
                    Problem(where, "hidden page out of range");
            });
    }

    void MenuItems(const std::string& where, const std::vector<Member>& members, const std::string& menu,
                   std::unordered_set<std::string>& names) {
        J items{nullptr};
        if (!FindMember(members, "items", items)) return;
        if (!items.IsArray()) return Problem(where, "items must be a list");
        std::vector<Member> fields;
        ForEachElement(items.at, [&](const char* at) {
            const J item{at};
            std::string name, caption;
            J v{nullptr};
            if (item.IsString()) {
                name = caption = item.String();
            } else if (item.IsObject() && (ReadMembers(at, fields, keys), FindMember(fields, "name", v)) && v.IsString()) {
                name = v.String();
                caption = FindMember(fields, "caption", v) && v.IsString() ? v.String() : name;
            } else {
                Problem(where, "a menu item is a caption or {name, caption}");
                return;
            }
            if (!names.insert(name).second) {
                Problem(where, "duplicate name " + name);
                return;
            }
            Control mi(Kind::MenuItem, name);
            mi.parent = menu;
            mi.Store("Caption", T(caption));
            form.controls.push_back(std::move(mi));
        });
    }

    // Containers must exist, pages must be in range, and no control may contain itself.
    void CheckParents() {
        std::unordered_map<std::string_view, const Control*> byName;
        for (auto& c : form.controls) byName[c.name()] = &c;
        std::unordered_map<const Control*, int> pageCounts;
        for (auto& c : form.controls) {
            if (c.parent.empty()) continue;
            auto it = byName.find(c.parent);
            if (it == byName.end()) {
                Problem(c.name(), "unknown parent " + c.parent);
                c.parent.clear();
                continue;
            }
            const Control* p = it->second;
            if (HasPages(p->kind())) {
                // A tab's page count, read once for all of its children.
                auto [at, added] = pageCounts.try_emplace(p, 0);
                if (added) at->second = static_cast<int>(p->Raw("Pages").AsList().size());
                const int count = at->second;
                if (c.page < 0 || c.page >= count) {
                    Problem(c.name(), "page out of range");
                    c.page = count == 0 ? -1 : 0;
                }
            }
            // Walk up: a cycle would never end.
            const Control* up = p;
            for (std::size_t steps = 0; up && !up->parent.empty(); ++steps) {
                if (up->parent == c.name() || steps > form.controls.size()) {
                    Problem(c.name(), "contains itself");
                    c.parent.clear();
                    break;
                }
                auto next = byName.find(up->parent);
                up = next == byName.end() ? nullptr : next->second;
            }
        }
    }

    // Where the value of a patch starts, in a text of its own that passed the check; null for
    // a value that is no JSON value.
    const char* PatchValue(const FormPatch& patch) {
        std::string& text = patchTexts.emplace_back("[" + patch.value + "]");
        std::vector<Syntax::RootMember> root;
        const char* value = nullptr;
        if (!Syntax(text, keys).Check(root, value)) return nullptr;
        std::vector<const char*> elements;
        ForEachElement(value, [&elements](const char* at) { elements.push_back(at); });
        return elements.size() == 1 ? elements[0] : nullptr;
    }

    // Adds the patches of `control` to its members, after them so that each wins over the
    // member it names, and notes the numbers of the place they give. True when it has any.
    bool Patch(std::string_view control, std::vector<Member>& members) {
        std::fill(std::begin(placeParts), std::end(placeParts), nullptr);
        const auto it = patches.find(control);
        if (it == patches.end()) return false;
        static const std::string_view kParts[] = {"left", "top", "width", "height"};
        for (const FormPatch* patch : it->second) {
            const char* value = PatchValue(*patch);
            if (!value) {
                Problem(control.empty() ? "window" : std::string(control), "unreadable patch of " + patch->key);
                continue;
            }
            const auto part = std::find(std::begin(kParts), std::end(kParts), patch->key);
            if (part != std::end(kParts)) {
                placeParts[part - std::begin(kParts)] = value;
                continue;
            }
            if (patch->key == "place") std::fill(std::begin(placeParts), std::end(placeParts), nullptr);
            members.push_back(Member{patch->key, value});
        }
        patches.erase(it);
        SortMembers(members);
        return true;
    }

    bool Parse(std::string_view text, std::span<const FormPatch> given) {
        for (const FormPatch& patch : given) patches[patch.control].push_back(&patch);
        std::vector<Syntax::RootMember> root;
        const char* value = nullptr;
        if (!Syntax(text, keys).Check(root, value) || *value != '{') {
            Problem("form", "not a JSON object");
            return false;
        }
        std::vector<Member> members;
        for (auto& m : root) members.push_back(m.member);
        SortMembers(members);
        for (auto& m : members)
            if (m.key != "window" && m.key != "controls") Problem("form", "unknown key " + std::string(m.key));
        J window{nullptr}, controls{nullptr};
        std::vector<Member> fields;
        bool hasWindow = FindMember(members, "window", window);
        if (hasWindow && !window.IsObject()) {
            Problem("window", "must be an object");
            hasWindow = false;
        }
        if (hasWindow) ReadMembers(window.at, fields, keys);
        if (Patch("", fields) || hasWindow) Fill("window", fields, form.window);
        if (!FindMember(members, "controls", controls) || !controls.IsArray()) {
            Problem("form", "no controls list");
            return false;
        }
        for (auto& m : root)
            if (m.member.value == controls.at) form.controls.reserve(m.elements);
        std::unordered_set<std::string> names;
        std::size_t index = 0;
        std::string scratch;
        ForEachElement(controls.at, [&](const char* at) -> const char* {
            const std::size_t number = index++;
            auto where = [number] { return "control " + std::to_string(number); };
            if (*at != '{') {
                Problem(where(), "not an object");
                return nullptr;
            }
            const char* end = ReadMembers(at, fields, keys);
            std::optional<Kind> kind;
            J v{nullptr};
            std::string name;
            if (FindMember(fields, "name", v) && v.IsString()) name = v.String();
            if (!patches.empty() && Patch(name, fields)) {
                name.clear();
                if (FindMember(fields, "name", v) && v.IsString()) name = v.String();
            } else {
                std::fill(std::begin(placeParts), std::end(placeParts), nullptr);
            }
            if (FindMember(fields, "kind", v) && v.IsString()) kind = KindFromName(v.View(scratch));
            if (!kind || *kind == Kind::Window || *kind == Kind::MenuItem) {
                Problem(where(), "unknown kind");
                if (!name.empty()) form.leftOut.emplace_back(name, kind);
            } else if (name.empty()) Problem(where(), "no name");
            else if (!names.insert(name).second) Problem(name, "duplicate name");
            else {
                Fill(name, fields, form.controls.emplace_back(*kind, name));
                if (*kind == Kind::Menu) MenuItems(name, fields, name, names);
            }
            return end;
        });
        if (!namesOnly) CheckParents();
        return true;
    }
};

}  // namespace

namespace {

bool Read(std::string_view json, Form& form, std::span<const FormPatch> patches, bool namesOnly) {
    form = Form{};
    Loader loader{form};
    loader.namesOnly = namesOnly;
    try {
        return loader.Parse(json, patches);
    } catch (...) {
        form.problems.push_back("form: unreadable");
        return false;
    }
}

}  // namespace

bool ParseForm(std::string_view json, Form& form, std::span<const FormPatch> patches) {
    return Read(json, form, patches, false);
}

namespace {

struct Readers {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const FormReader>, std::less<>> byName;
};

Readers& readers() {
    static Readers* r = new Readers;  // never destroyed: forms may be loaded during exit
    return *r;
}

// The reader registered under `name`; null when there is none.
std::shared_ptr<const FormReader> FindReader(std::string_view name) {
    Readers& r = readers();
    std::lock_guard lock(r.mutex);
    const auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

}  // namespace

void RegisterFormReader(std::string name, FormReader read) {
    Readers& r = readers();
    std::lock_guard lock(r.mutex);
    r.byName[std::move(name)] = std::make_shared<const FormReader>(std::move(read));
}

bool ReadFormNames(std::string_view json, Form& form) { return Read(json, form, {}, true); }

bool LoadForm(std::string_view name, Form& form) {
    for (std::shared_ptr<const FormReader> read = FindReader(name); read;) {
        const bool loaded = *read ? (*read)(form) : ParseForm({}, form);
        std::shared_ptr<const FormReader> now = FindReader(name);
        if (now == read) return loaded;
        read = std::move(now);  // registered while it read: the new reader reads it
    }
    const Bytes* bytes = FindResource("forms/" + std::string(name) + ".json");
    if (!bytes) {
        form = Form{};
        form.problems.push_back("form: no resource forms/" + std::string(name) + ".json");
        return false;
    }
    return ParseForm(*bytes, form);
}

}  // namespace vornel::ui
