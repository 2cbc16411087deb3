#include "engine/code_replace.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vornel {

KeptReferences::KeptReferences(std::string_view text) : text_(text) {
    const char* const data = text.data();
    const std::size_t n = text.size();
    // A reference begins with "&", a byte that is never part of a double-byte character.
    for (std::size_t i = 0; i < n;) {
        const void* amp = std::memchr(data + i, '&', n - i);
        if (!amp) break;
        i = static_cast<std::size_t>(static_cast<const char*>(amp) - data);
        const KeptReference r = KeptReferenceAt(text, i);
        if (r.length == 0) {
            ++i;
            continue;
        }
        spans_.push_back({i, i + r.length});
        i += r.length;
    }
}

bool KeptReferences::Cuts(std::size_t at) const {
    // Inside a reference the byte before is "&", "#" or a digit and the byte at it "#", a digit
    // or ";": most places are told by their bytes alone.
    if (spans_.empty() || at == 0 || at >= text_.size()) return false;
    const char before = text_[at - 1], after = text_[at];
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!(before == '&' || before == '#' || digit(before)) || !(after == '#' || after == ';' || digit(after))) return false;
    // The last reference that begins before `at`.
    auto it = std::upper_bound(spans_.begin(), spans_.end(), at, [](std::size_t x, const Span& s) { return x <= s.begin; });
    if (it == spans_.begin()) return false;
    --it;
    return at > it->begin && at < it->end;
}

std::size_t KeptReferences::EndOfOneAt(std::size_t at) const {
    if (spans_.empty() || at >= text_.size() || text_[at] != '&') return at;
    auto it = std::lower_bound(spans_.begin(), spans_.end(), at, [](const Span& s, std::size_t x) { return s.begin < x; });
    return it != spans_.end() && it->begin == at ? it->end : at;
}

bool CanCutReference(std::string_view literal) {
    if (literal.empty()) return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char first = literal.front(), last = literal.back();
    return first == '#' || first == ';' || digit(first) || last == '&' || last == '#' || digit(last);
}

namespace {

// The next occurrence of `old` at or after `from` that begins on a character, or npos.
// `boundary` is a character's beginning at or before the occurrences sought, moved on as
// they are found (positions only grow, so the whole walk is one pass over the text).
class Occurrences {
public:
    Occurrences(const Text& text, const Text& old, std::size_t from, bool caseSensitive)
        : text_(text), old_(old), boundary_(from), caseSensitive_(caseSensitive) {}

    std::size_t Find(std::size_t from) {
        const std::string_view s = text_.bytes();
        if (!caseSensitive_) {
            // Rare (the image map's placeholders): the text routine folds and steps itself.
            const int at = FindText(text_, old_, static_cast<int>(from) + 1, true);
            return at < 0 ? std::string_view::npos : static_cast<std::size_t>(at) - 1;
        }
        const auto ascii = [&](std::size_t i) { return static_cast<unsigned char>(s[i]) < 0x40; };
        for (std::size_t hit = s.find(old_.bytes(), from); hit != std::string_view::npos;
             hit = s.find(old_.bytes(), hit + 1)) {
            // A byte below 0x40 is never a trail byte: it is a character of its own, and so is
            // what begins after it.
            if (ascii(hit) || (hit > 0 && ascii(hit - 1))) boundary_ = std::max(boundary_, hit);
            while (boundary_ < hit) boundary_ += IsLeadByteAt(s, boundary_) ? 2 : 1;
            if (boundary_ == hit) return hit;  // else it begins inside a double-byte character
        }
        return std::string_view::npos;
    }
    // The search goes on from `at`, a character's beginning.
    void Resume(std::size_t at) { boundary_ = std::max(boundary_, at); }

private:
    const Text& text_;
    const Text& old_;
    std::size_t boundary_;
    bool caseSensitive_;
};

}  // namespace

Text ReplaceInCode(Text code, const Text& old, const Text& replacement, int start, int count, bool caseSensitive) {
    if (!CanCutReference(old.bytes()) || count == 0) {
        return ReplaceText(std::move(code), old, replacement, start, count, caseSensitive);
    }
    const KeptReferences references(code.bytes());
    if (references.empty()) return ReplaceText(std::move(code), old, replacement, start, count, caseSensitive);
    const std::string& s = code.bytes();
    if (start <= 1 && count < 0 && caseSensitive && old.bytes().find('&') == std::string::npos) {
        // A literal without "&" never covers a reference, so every match it may take lies
        // between two of them: the pieces between are replaced as ReplaceText replaces them
        // (each begins on a character, after a ";" or at the start).
        std::string out;
        out.reserve(s.size());
        std::size_t done = 0;
        for (const KeptReferences::Span& r : references.spans()) {
            out += ReplaceText(Text(s.substr(done, r.begin - done)), old, replacement).bytes();
            out.append(s, r.begin, r.end - r.begin);
            done = r.end;
        }
        out += ReplaceText(Text(s.substr(done)), old, replacement).bytes();
        return Text(std::move(out));
    }
    const std::size_t m = old.size();
    std::string out;
    std::size_t copied = 0;  // everything before this index of s is in `out`
    int taken = 0;
    const std::size_t first = start < 1 ? 0 : static_cast<std::size_t>(start) - 1;
    Occurrences occurrences(code, old, first, caseSensitive);
    for (std::size_t from = first; from < s.size() && (count < 0 || taken < count);) {
        const std::size_t begin = occurrences.Find(from);
        if (begin == std::string_view::npos) break;
        const std::size_t end = begin + m;
        if (references.Cuts(begin) || references.Cuts(end)) {
            from = begin + (IsLeadByteAt(s, begin) ? 2 : 1);
            occurrences.Resume(from);
            continue;
        }
        out.append(s, copied, begin - copied);
        out += replacement.bytes();
        copied = end;
        ++taken;
        from = end;
        occurrences.Resume(from);
    }
    if (taken == 0) return code;
    out.append(s, copied, std::string::npos);
    return Text(std::move(out));
}

}  // namespace vornel
