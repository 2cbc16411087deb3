// Bitmaps the program draws, written as 24-bit BMP files: checked byte for byte against
// files written out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/image/image.h"
#include "support/hex_bytes.h"

namespace vornel {
namespace {

TEST(BitmapFile, TwoByTwoWithOnePixelSetIsItsHeadersAndPaddedBottomUpRows) {
    Bitmap b = CreateBlankBitmap(2, 2, 0x0000FF);  // red
    SetBitmapPixel(b, 1, 0, 0xFF0000);             // blue, top right
    SetBitmapPixel(b, 2, 0, 0x00FF00);             // outside: ignored
    SetBitmapPixel(b, -1, 1, 0x00FF00);
    SetBitmapPixel(b, 0, 2, 0x00FF00);
    const Bytes expected = test::HexBytes(
        "42 4D 46 00 00 00 00 00 00 00 36 00 00 00"              // file header: 70 bytes, pixels at 54
        " 28 00 00 00 02 00 00 00 02 00 00 00 01 00 18 00"       // 40, 2 x 2, 1 plane, 24 bits
        " 00 00 00 00 10 00 00 00 00 00 00 00 00 00 00 00"       // BI_RGB, 16 bytes, resolutions 0
        " 00 00 00 00 00 00 00 00"                               // colours used, important
        " 00 00 FF 00 00 FF 00 00"                               // bottom row: red red, 2 padding
        " 00 00 FF FF 00 00 00 00");                             // top row: red blue, 2 padding
    EXPECT_EQ(BitmapFileBytes(b), expected);
    EXPECT_EQ(MeasureImageSize(BitmapFileBytes(b)), (ImageSize{2, 2}));
}

TEST(BitmapFile, EmptyOrAbsurdSizesGiveNoFile) {
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 3}, std::pair{100000, 100000}}) {
        Bitmap b = CreateBlankBitmap(w, h, 0);
        EXPECT_TRUE(b.pixels.empty());
        SetBitmapPixel(b, 0, 0, 1);  // harmless
        EXPECT_EQ(BitmapFileBytes(b), Bytes());
    }
}

TEST(BitmapFile, DecodesToItsPixels) {
    Bitmap b = CreateBlankBitmap(3, 2, 0x336699);
    SetBitmapPixel(b, 2, 1, 0x010203);
    const DecodedImage img = DecodeImage(BitmapFileBytes(b));
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    // Top-left: red 0x99, green 0x66, blue 0x33; bottom-right: red 3, green 2, blue 1.
    EXPECT_EQ(img.rgba[0], 0x99);
    EXPECT_EQ(img.rgba[1], 0x66);
    EXPECT_EQ(img.rgba[2], 0x33);
    const std::size_t last = (1 * 3 + 2) * 4;
    EXPECT_EQ(img.rgba[last], 3);
    EXPECT_EQ(img.rgba[last + 1], 2);
    EXPECT_EQ(img.rgba[last + 2], 1);
}

}  // namespace
}  // namespace vornel
