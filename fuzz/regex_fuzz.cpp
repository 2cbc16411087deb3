// The regular-expression matcher over GBK text. Input: one byte of flags, then pattern,
// subject and replacement (parts separated by a line "|").
#include "fuzz/fuzz_support.h"
#include "platform/regex/regex.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const auto parts = fuzz::Parts(data + 1, size - 1, 3);
    RegexMatcher m;
    if (!m.Execute(Text(parts[0]), Text(parts[1]), flags & 1, flags & 2, flags & 4, flags & 8)) return 0;
    const int matches = m.MatchCount();
    fuzz::Expect(matches >= 0);
    for (int i = 0; i < matches && i < 64; ++i) {
        int pos = 0;
        const Text match = m.MatchText(i, &pos);
        fuzz::Expect(match.size() <= parts[1].size());
        for (int g = 0; g <= m.SubMatchCount() && g < 16; ++g) (void)m.SubMatchText(i, g, &pos);
    }
    (void)m.Replace(Text(parts[2]));
    (void)m.GetPattern();
    RegexMatcher copy = m;
    fuzz::Expect(copy.MatchCount() == matches);
    return 0;
}
