// Encoding: every format's output decodes back to the picture it was given (JPEG within its
// loss), and what cannot be a picture gives no bytes.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/image/image.h"
#include "support/pictures.h"

namespace vornel {
namespace {

using test::DecodeTiff;
using test::Distance;

// 6 x 5 pixels of five colours, the last column half transparent.
DecodedImage Sample() {
    DecodedImage img;
    img.width = 6;
    img.height = 5;
    const std::uint8_t colours[5][3] = {{255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {250, 250, 250}, {10, 20, 30}};
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            // Makes blocks of 2 x 2 pixels. The sum runs from 0 to 4, so each colour appears; the
            // last needs x of 4 or 5 with y = 4, where 2 + 2 = 4.
            const auto& c = colours[(x / 2 + y / 2) % 5];
            img.rgba.insert(img.rgba.end(), {c[0], c[1], c[2], static_cast<std::uint8_t>(x == 5 ? 128 : 255)});
        }
    }
    return img;
}

TEST(EncodeImage, EachFormatDecodesBackToThePicture) {
    const DecodedImage img = Sample();
    struct Case {
        ImageFormat format;
        const char* magic;
        int tolerance;
        bool alpha;  // the format keeps transparency
    };
    // The tolerance is the largest Distance allowed. JPEG gets 16 for its loss, while GIF can be
    // exact because five colours fit its palette.
    const Case cases[] = {{ImageFormat::kBmp, "BM", 0, false},
                          {ImageFormat::kJpeg, "\xff\xd8\xff", 16, false},
                          {ImageFormat::kGif, "GIF8", 0, false},
                          {ImageFormat::kTiff, "II*", 0, true},
                          {ImageFormat::kPng, "\x89PNG", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        const Bytes bytes = EncodeImage(img, c.format);
        ASSERT_FALSE(bytes.empty());
        // The length comes from strlen, so a magic must not contain a zero byte. For TIFF the
        // comparison therefore ends at the asterisk.
        EXPECT_EQ(bytes.substr(0, std::strlen(c.magic)), c.magic);
        const DecodedImage back = c.format == ImageFormat::kTiff ? DecodeTiff(bytes) : DecodeImage(bytes);
        EXPECT_LE(Distance(back, img, c.alpha), c.tolerance);
    }
}

TEST(EncodeImage, AGifOfManyColoursGetsAPaletteOf256) {
    DecodedImage img;
    img.width = 64;
    img.height = 16;
    // All 1024 pixels differ: green changes every four pixels, and within those four blue does.
    // Pixel 300 is red 2100 mod 256 = 52, green 75, blue 255 - 44 = 211. A palette of 256 has to
    // merge some.
    for (int i = 0; i < img.width * img.height; ++i) {
        img.rgba.insert(img.rgba.end(), {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i / 4),
                                         static_cast<std::uint8_t>(255 - i % 256), 255});
    }
    const DecodedImage back = DecodeImage(EncodeImage(img, ImageFormat::kGif));
    ASSERT_EQ(back.width, 64);
    EXPECT_LE(Distance(back, img, false), 64) << "near, not exact";
}

TEST(EncodeImage, NoPictureGivesNoBytes) {
    DecodedImage bad = Sample();
    // Leaves 119 bytes where 6 x 5 x 4 = 120 are needed, so the sizes no longer match the pixels.
    bad.rgba.pop_back();
    EXPECT_TRUE(EncodeImage(bad, ImageFormat::kPng).empty());
    EXPECT_TRUE(EncodeImage(DecodedImage(), ImageFormat::kBmp).empty());
    EXPECT_TRUE(EncodeImage(Sample(), static_cast<ImageFormat>(9)).empty());
}

TEST(EncodeImage, ASideTheFormatCannotHoldGivesNoBytes) {
    struct Case {
        ImageFormat format;
        int width, height;
        bool encoded;
    };
    // GIF stores a side in 16 bits, so 65535 is the last that fits. Both width and height are
    // tried, and the short other side keeps the buffers small: 2 x 65535 x 4 is 524,280 bytes.
    const Case cases[] = {{ImageFormat::kGif, 2, 65535, true},  {ImageFormat::kGif, 2, 66000, false},
                          {ImageFormat::kGif, 66000, 2, false}, {ImageFormat::kGif, 65536, 1, false},
                          {ImageFormat::kJpeg, 2, 65500, true}, {ImageFormat::kJpeg, 2, 66000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        DecodedImage img;
        img.width = c.width;
        img.height = c.height;
        img.rgba.assign(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4, 200);
        const Bytes bytes = EncodeImage(img, c.format);
        ASSERT_EQ(!bytes.empty(), c.encoded);
        if (!c.encoded) continue;
        // Reading the size back shows that the side was stored whole. Cut to 16 bits, 66000 would
        // come back as 464.
        const ImageSize size = MeasureImageSize(bytes);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(FlattenOnWhite, MakesEveryPixelOpaqueOverWhite) {
    DecodedImage img;
    img.width = 2;
    img.height = 1;
    // The first pixel is fully transparent black and must turn white. The second is already opaque
    // and must keep its colour.
    img.rgba = {0, 0, 0, 0, 200, 100, 0, 255};
    EXPECT_EQ(FlattenOnWhite(img).rgba, std::vector<std::uint8_t>({255, 255, 255, 255, 200, 100, 0, 255}));
}

}  // namespace
}  // namespace vornel
