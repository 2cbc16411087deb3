// Conversions: GBK <-> UTF-8 and UTF-16, number text, path pieces and the path mapping.
// Input: any bytes, taken as GBK and as UTF-8.
#include "fuzz/fuzz_support.h"

using namespace vornel;

// The same bytes go through every conversion. Calls cast to void have no expected result; they
// only have to return for any input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Whole(data, size);
    const Text gbk(bytes);
    fuzz::Expect(IsValidUtf8(gbk.ToUtf8()));
    fuzz::Expect(IsValidUtf8(GbkToUtf8(gbk)));
    const Text fromUtf8 = Text::FromUtf8(bytes);
    // Only input that is valid UTF-8 without a zero byte is held to giving valid GBK; for the rest
    // the conversion just has to finish.
    if (IsValidUtf8(bytes) && bytes.find('\0') == std::string::npos) fuzz::Expect(IsValidGbk(fromUtf8.bytes()));
    (void)IsValidGbk(bytes);
    const Bytes utf16 = Utf8ToUtf16(bytes);
    // A UTF-16 unit takes two bytes, so an odd size would mean a unit cut in half.
    fuzz::Expect(utf16.size() % 2 == 0);
    (void)Utf16ToGbk(bytes);
    (void)Utf8ToGbk(bytes);
    fuzz::Expect(AnsiToUtf16(gbk).size() % 2 == 0);
    const double number = TextToNumber(gbk);
    (void)ValueToText(number);
    (void)ValueToText(TextToInt(gbk));
    (void)BytesToText(bytes);
    (void)FileNameOfPath(gbk);
    (void)FileNameOfPath(gbk, true);
    (void)ExtensionOfPath(gbk);
    std::uint32_t colour = 0;
    // Up to four bytes, first one highest: 01 02 03 gives 0x010203, and empty input gives 0.
    for (std::size_t i = 0; i < size && i < 4; ++i) colour = colour << 8 | data[i];
    fuzz::Expect(ColorToHexText(colour).size() > 0);
    (void)NativePath(gbk);
    return 0;
}
