// The regular-expression matcher the collectors cut page text with.
//
// The dialect and the options are those of the script engine's RegExp object: ECMAScript
// syntax (groups, classes, greedy and lazy quantifiers), "." matching every character but
// a line feed, "^" and "$" at line starts and ends only in multi-line mode (a line ends at
// CR or LF), case folded when asked, matches found left to right without overlap, and an
// empty match moving the next search on by one character.
//
// Texts are GBK; the matcher works on UTF-8 inside (PCRE2, JIT-compiled where the machine
// allows) and hands back the subject's own bytes. Match and group numbers count from 1;
// positions are 0-based byte offsets into the GBK subject. Nothing throws: a bad pattern
// or a failed match makes Execute return false and every reading empty or 0.
//
// A matcher keeps the patterns it has compiled (JIT-compiled where the machine allows), by
// pattern and options, so running a pattern again costs only the match. The subject is
// converted once per Execute; the offsets of the matches become GBK offsets only for what is
// read.
//
// One matcher is for one thread at a time. Copies share the results of the last Execute
// (which never change), so copying is cheap; a copy compiles its own patterns.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/text/text.h"

namespace vornel {

class RegexMatcher {
public:
    RegexMatcher();
    ~RegexMatcher();
    RegexMatcher(const RegexMatcher& other);
    RegexMatcher& operator=(const RegexMatcher& other);
    RegexMatcher(RegexMatcher&& other) noexcept;
    RegexMatcher& operator=(RegexMatcher&& other) noexcept;

    // Runs `pattern` over `subject` and keeps every match (only the first unless `global`).
    // With `quoteMarker` every "#引号" in the pattern stands for a double quote first.
    // True when the pattern compiled and matching ran to the end, also when nothing
    // matched; false for an invalid pattern or a match that ran out of its limits. A new
    // Execute discards the previous matches.
    bool Execute(const Text& pattern, const Text& subject, bool caseSensitive = false,
                 bool multiline = true, bool global = true, bool quoteMarker = false);

    // Number of matches of the last Execute; 0 before the first and after a failure.
    int MatchCount() const;

    // Text of match `index` (from 1); empty when out of range. `position`, when given,
    // receives the match's 0-based byte offset in the subject, -1 when out of range.
    Text MatchText(int index, int* position = nullptr) const;

    // Text of group `group` (from 1) of match `index` (from 1); empty when either is out of
    // range or the group took no part in the match. `position` as for MatchText (-1 for a
    // group that did not take part).
    Text SubMatchText(int index, int group, int* position = nullptr) const;

    // Number of groups of the first match (the pattern's group count); 0 without a match.
    int SubMatchCount() const;

    // The subject with the matches of the last Execute replaced (all of them when it was
    // global). In `replacement`, "$1".."$99" stand for a group, "$&" for the match, "$`"
    // and "$'" for the text before and after it, "$$" for "$". Empty text when there was no
    // Execute or it failed.
    Text Replace(const Text& replacement) const;

    // The pattern of the last Execute as it was compiled (after the quote marker); empty
    // before the first Execute.
    Text GetPattern() const;

private:
    struct Result;
    struct Engine;
    // Where the last reading of the result stopped (UTF-8 and GBK offsets), so that reading
    // the matches in order maps each offset from the one before.
    struct Cursor {
        std::size_t utf8 = 0, gbk = 0;
    };
    std::shared_ptr<Result> result_;  // never changed while another matcher shares it
    std::unique_ptr<Engine> engine_;
    mutable Cursor cursor_;
};

}  // namespace vornel
