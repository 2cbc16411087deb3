#include "engine/code_replace.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace vornel {

KeptReferences::KeptReferences(std::string_view text) {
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
    // The last reference that begins before `at`.
    auto it = std::upper_bound(spans_.begin(), spans_.end(), at, [](std::size_t x, const Span& s) { return x <= s.begin; });
    if (it == spans_.begin()) return false;
    --it;
    return at > it->begin && at < it->end;
}

std::size_t KeptReferences::EndOfOneAt(std::size_t at) const {
    auto it = std::lower_bound(spans_.begin(), spans_.end(), at, [](const Span& s, std::size_t x) { return s.begin < x; });
    return it != spans_.end() && it->begin == at ? it->end : at;
}

bool CanCutReference(std::string_view literal) {
    if (literal.empty()) return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char first = literal.front(), last = literal.back();
    return first == '#' || first == ';' || digit(first) || last == '&' || last == '#' || digit(last);
}

Text ReplaceInCode(Text code, const Text& old, const Text& replacement, int start, int count, bool caseSensitive) {
    if (!CanCutReference(old.bytes()) || count == 0) {
        return ReplaceText(std::move(code), old, replacement, start, count, caseSensitive);
    }
    const KeptReferences references(code.bytes());
    if (references.empty()) return ReplaceText(std::move(code), old, replacement, start, count, caseSensitive);
    const std::string& s = code.bytes();
    const std::size_t m = old.size();
    std::string out;
    std::size_t copied = 0;  // everything before this index of s is in `out`
    int taken = 0;
    for (int from = std::max(start, 1); count < 0 || taken < count;) {
        const int at = FindText(code, old, from, !caseSensitive);
        if (at < 0) break;
        const std::size_t begin = static_cast<std::size_t>(at) - 1, end = begin + m;
        if (references.Cuts(begin) || references.Cuts(end)) {
            from = at + (IsLeadByteAt(s, begin) ? 2 : 1);
            continue;
        }
        out.append(s, copied, begin - copied);
        out += replacement.bytes();
        copied = end;
        ++taken;
        from = static_cast<int>(end) + 1;
    }
    if (taken == 0) return code;
    out.append(s, copied, std::string::npos);
    return Text(std::move(out));
}

}  // namespace vornel
