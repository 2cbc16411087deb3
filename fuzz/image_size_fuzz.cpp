// Picture sizes read from the headers (JPEG, PNG, GIF, BMP, TIFF, ICO). Input: any bytes.
#include "fuzz/fuzz_support.h"
#include "platform/image/image.h"

using namespace vornel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes = fuzz::Whole(data, size);
    const ImageSize s = MeasureImageSize(bytes);
    fuzz::Expect(s.width >= 0 && s.height >= 0);
    fuzz::Expect(MeasureImageWidth(bytes) == s.width && MeasureImageHeight(bytes) == s.height);
    return 0;
}
