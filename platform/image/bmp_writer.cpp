// Bitmaps drawn by the program, written as 24-bit BMP files.
#include <cstdint>

#include "platform/image/image.h"

namespace vornel {
namespace {

// Holds a picture as 0x00BBGGRR pixels, top row first, and turns it into an uncompressed BMP in
// memory. CreateBlankBitmap sizes the pixel array, SetBitmapPixel draws into it, and
// BitmapFileBytes writes the headers and then the rows with the same row * width + x indexing, so
// width, height and pixels must stay in step. The pixel limit also keeps the file's 32-bit sizes
// from overflowing for bitmaps created here.
constexpr std::uint64_t kMaxBitmapPixels = 40'000'000;

// Appends the low `size` bytes of v, lowest first: 54 in 4 bytes becomes 36 00 00 00 in hex.
void PutLe(Bytes& out, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

Bitmap CreateBlankBitmap(int width, int height, std::uint32_t colour) {
    Bitmap b;
    // Multiplied in 64 bits, since two large int sides would overflow. A refused size returns a
    // bitmap without pixels, which EncodeBmp tests for.
    if (width <= 0 || height <= 0 || static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxBitmapPixels)
        return b;
    b.width = width;
    b.height = height;
    b.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour & 0xFFFFFFu);
    return b;
}

void SetBitmapPixel(Bitmap& bitmap, int x, int y, std::uint32_t colour) {
    // Points outside the bitmap are ignored, so drawing may run over its edges.
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
    bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)] =
        colour & 0xFFFFFFu;
}

Bytes BitmapFileBytes(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return Bytes();
    // Rows are padded to a multiple of 4 bytes: width 5 has 15 bytes of colour and a stride of 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(bitmap.width) * 3 + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(bitmap.height);
    Bytes out;
    out.reserve(54 + imageSize);
    out += "BM";
    PutLe(out, 54 + imageSize, 4);  // file size
    PutLe(out, 0, 4);               // reserved
    PutLe(out, 54, 4);              // offset of the pixels
    PutLe(out, 40, 4);              // information header size
    PutLe(out, static_cast<std::uint32_t>(bitmap.width), 4);
    PutLe(out, static_cast<std::uint32_t>(bitmap.height), 4);  // positive: bottom-up
    PutLe(out, 1, 2);                                         // planes
    PutLe(out, 24, 2);                                        // bits per pixel
    PutLe(out, 0, 4);                                         // BI_RGB
    PutLe(out, imageSize, 4);
    PutLe(out, 0, 4);  // horizontal resolution
    PutLe(out, 0, 4);  // vertical resolution
    PutLe(out, 0, 4);  // colours used
    PutLe(out, 0, 4);  // important colours
    // The positive height in the header promises the bottom row first, so the rows are walked
    // backwards.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width);
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t c = bitmap.pixels[row + static_cast<std::size_t>(x)];
            out.push_back(static_cast<char>((c >> 16) & 0xFF));  // blue
            out.push_back(static_cast<char>((c >> 8) & 0xFF));   // green
            out.push_back(static_cast<char>(c & 0xFF));          // red
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(bitmap.width) * 3; pad < stride; ++pad) out.push_back('\0');
    }
    return out;
}

}  // namespace vornel
