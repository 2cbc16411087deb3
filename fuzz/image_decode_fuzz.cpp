// Picture decoding. Input: any bytes. A decoded picture is never larger than the cap and
// holds exactly its pixels; the run's malloc limit catches a buffer that is far too large.
#include "fuzz/fuzz_support.h"
#include "platform/image/image.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DecodedImage img = DecodeImage(fuzz::Whole(data, size));
    if (img.empty()) {
        fuzz::Expect(img.width == 0 && img.height == 0);
        return 0;
    }
    const std::uint64_t pixels = static_cast<std::uint64_t>(img.width) * static_cast<std::uint64_t>(img.height);
    fuzz::Expect(img.width > 0 && img.height > 0 && pixels <= 40'000'000);
    fuzz::Expect(img.rgba.size() == pixels * 4);
    return 0;
}
