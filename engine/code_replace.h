// Replacement over code being built. What a seller types that GBK cannot hold reaches program
// text as its numeric reference ("🚄" as "&#128644;", GbkKeepingReferences), and generation
// runs digit literals ("44", "647") over the whole text: left alone they would rewrite the
// reference's digits and so the character ("&#128656;", another one). Every replacement that
// builds code therefore leaves those references whole: a match that would begin or end strictly
// inside one is not taken, and everything else (the chains of a literal hitting what an earlier
// step put in, digits typed as digits) is replaced as ReplaceText replaces it. The references
// kept whole are exactly the ones the program makes: "&#" + the decimal code point without
// leading zeros + ";" of a character GBK lacks (KeptReferenceAt). A match that covers a whole
// reference is taken.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

// The kept references standing in a text, each as its byte range [begin, end), in order.
class KeptReferences {
public:
    struct Span {
        std::size_t begin, end;
    };
    explicit KeptReferences(std::string_view text);
    const std::vector<Span>& spans() const { return spans_; }
    bool empty() const { return spans_.empty(); }
    // True when the byte boundary before index `at` lies strictly inside a reference (after
    // its first byte, before its last one ends).
    bool Cuts(std::size_t at) const;
    // The end of the reference that begins at `at`; `at` itself when none begins there.
    std::size_t EndOfOneAt(std::size_t at) const;

private:
    std::string_view text_;
    std::vector<Span> spans_;
};

// False when `literal` can neither begin nor end strictly inside a reference (its first byte
// is no "#", digit or ";" and its last no "&", "#" or digit): then it replaces as ReplaceText.
bool CanCutReference(std::string_view literal);

// ReplaceText (the same start, count and case rule) that takes no match beginning or ending
// strictly inside a kept reference of `code`; after a match not taken the search goes on from
// the next character.
Text ReplaceInCode(Text code, const Text& old, const Text& replacement, int start = 1, int count = -1,
                   bool caseSensitive = true);

}  // namespace vornel
