// The text routines: search, replace, split, cuts, case and trimming over GBK bytes.
// Input: text, sought, replacement (parts separated by a line "|").
#include "fuzz/fuzz_support.h"
#include "platform/text/gbk_scan.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::Parts(data, size, 3);
    const Text text(parts[0]), sought(parts[1]), replacement(parts[2]);
    // The three numbers come from the lengths of the parts, so the input needs no extra fields:
    // start runs from -1 to 5 and count from -1 to 3, which takes in negative and zero arguments.
    const int start = static_cast<int>(parts[2].size() % 7) - 1;
    const int count = static_cast<int>(parts[1].size() % 5) - 1;
    for (bool ignoreCase : {false, true}) {
        const int at = FindText(text, sought, start, ignoreCase);
        // Positions count from 1 and -1 means not found; a result of 0 fails here.
        fuzz::Expect(at == -1 || (at >= 1 && static_cast<std::size_t>(at) <= text.size() + 1));
        // The byte comparison needs at - 1 because bytes() counts from 0. It is left out when case
        // is ignored, since a match may then differ in its bytes.
        if (at > 0 && !ignoreCase && !sought.empty())
            fuzz::Expect(text.bytes().compare(static_cast<std::size_t>(at - 1), sought.size(), sought.bytes()) == 0);
        const Text replaced = ReplaceText(text, sought, replacement, start, count, !ignoreCase);
        // A second run on a fresh copy must give the same text.
        fuzz::Expect(replaced == ReplaceText(Text(text), sought, replacement, start, count, !ignoreCase));
    }
    if (!sought.empty()) {
        // The byte finder agrees with a plain search.
        const gbk::ByteFinder finder(sought.bytes());
        // Both sides give npos when nothing is found, so absence is compared too.
        fuzz::Expect(finder.Find(text.bytes(), 0) == text.bytes().find(sought.bytes()));
        gbk::BoundaryTracker tracker(text.bytes(), 0);
        const std::size_t onBoundary = tracker.Find(finder, 0);
        fuzz::Expect(onBoundary == std::string::npos || onBoundary < text.size());
    }
    for (const Text& piece : SplitText(text, sought)) fuzz::Expect(piece.size() <= text.size());
    fuzz::Expect(LeftText(text, count + 3).size() <= text.size());
    fuzz::Expect(RightText(text, count + 3).size() <= text.size());
    // The start passed is 0 to 6, with a length that may be -1.
    fuzz::Expect(MidText(text, start + 1, count).size() <= text.size());
    fuzz::Expect(ToUpperAscii(text).size() == text.size());
    fuzz::Expect(ToLowerAscii(text).size() == text.size());
    fuzz::Expect(gbk::FoldAsciiCase(text.bytes()).size() == text.size());
    fuzz::Expect(TrimAsciiBlanks(text).size() <= text.size());
    fuzz::Expect(ExtractBetween(text, sought, replacement, start, count > 0).size() <= text.size());
    return 0;
}
