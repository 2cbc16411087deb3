// The literal map's replacements, the option group's pass and the one-pass map. Input: the code, then up to
// three literals and their words, cut at "\n|\n"; the parts are taken as GBK and used only
// when they read back the same through UTF-8. Both are checked against the same steps run
// over the UTF-8 form, where a byte search cannot begin inside a character: a GBK step
// that split a double-byte character would differ.
#include "fuzz/fuzz_support.h"

#include "engine/pipeline.h"

using namespace vornel;

namespace {

std::string ReplaceAll(const std::string& text, const std::string& old, const std::string& word) {
    if (old.empty()) return text;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(old, from)) != std::string::npos; from = at + old.size()) {
        out.append(text, from, at - from);
        out += word;
    }
    return out + text.substr(from);
}

// The option group's pass over UTF-8: literals are tried at every character start.
std::string GroupPass(const std::string& text, const std::vector<std::string>& literals,
                      const std::vector<std::string>& words) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (std::size_t k = 0; k < literals.size() && !matched; ++k) {
            if (literals[k].empty() || text.compare(i, literals[k].size(), literals[k]) != 0) continue;
            out += words[k];
            i += literals[k].size();
            matched = true;
        }
        if (matched) continue;
        std::size_t width = 1;
        while (i + width < text.size() && (static_cast<unsigned char>(text[i + width]) & 0xC0) == 0x80) ++width;
        out.append(text, i, width);
        i += width;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts = fuzz::Parts(data, size, 7);
    std::vector<Text> gbk;
    std::vector<std::string> utf8;
    for (const std::string& p : parts) {
        const Text t = Text::FromBytes(p);
        const std::string u = t.ToUtf8();
        if (Text::FromUtf8(u).bytes() != p) return 0;  // no text the program could hold
        gbk.push_back(t);
        utf8.push_back(u);
    }
    const FormValues form{[](const Text&) { return Text(); }, [](const Text&) { return 1; }};

    // Fixed steps one after the other, each over the whole text the one before produced.
    LiteralMap steps;
    std::string expected = utf8[0];
    for (std::size_t k = 1; k + 1 < parts.size(); k += 2) {
        steps.push_back(FixedStep{gbk[k], gbk[k + 1]});
        expected = ReplaceAll(expected, utf8[k], utf8[k + 1]);
        // A chain of short literals grows its text geometrically: past a few megabytes the
        // input says nothing more, and holding it would only exhaust memory.
        if (expected.size() > (std::size_t{4} << 20)) return 0;
    }
    fuzz::Expect(ApplyLiteralMap(gbk[0], steps, form).ToUtf8() == expected);

    // The same literals as one option group, item 1 of each member writing its word.
    OptionGroupStep group;
    std::vector<std::string> literals, words;
    for (std::size_t k = 1; k + 1 < parts.size(); k += 2) {
        OptionMap map;
        map.items = {T("a"), T("b")};
        map.words = {std::nullopt, gbk[k + 1]};
        group.members.push_back(OptionGroupMember{T("组合框") + ValueToText(static_cast<std::int64_t>(k)), map, gbk[k]});
        literals.push_back(utf8[k]);
        words.push_back(utf8[k + 1]);
    }
    fuzz::Expect(ApplyLiteralMap(gbk[0], LiteralMap{group}, form).ToUtf8() == GroupPass(utf8[0], literals, words));

    // The same literals and words as fixed steps of a one-pass map: the group's pass again.
    OnePassStep pass;
    for (std::size_t k = 1; k + 1 < parts.size(); k += 2) pass.steps.push_back(FixedStep{gbk[k], gbk[k + 1]});
    fuzz::Expect(ApplyLiteralMap(gbk[0], LiteralMap{pass}, form).ToUtf8() == GroupPass(utf8[0], literals, words));
    return 0;
}
