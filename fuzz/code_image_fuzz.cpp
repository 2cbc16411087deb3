// CutCodeImageAddress over a piece of the user's code: the cut is a byte cut inside the code,
// of the length the rule gives (or empty).
#include "fuzz/fuzz_support.h"

#include "engine/probe.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text code = Text::FromBytes(fuzz::Whole(data, size));
    const Text cut = CutCodeImageAddress(code);
    const int p = FindText(code, T("<img src="), 1, true);
    const int a = FindText(code, T("alt="), 1, true);
    const int length = a - (p + 12);
    if (length <= 0 || p + 10 > code.length()) {
        fuzz::Expect(cut.empty());
    } else {
        fuzz::Expect(cut.bytes() == code.bytes().substr(static_cast<std::size_t>(p + 9), static_cast<std::size_t>(length)));
    }
    return 0;
}
