// Pieces shared by the files of platform/image; not part of its interface.
#pragma once

#include <cstdint>
#include <string>

#include "platform/image/image.h"

namespace vornel::image_detail {

// Largest picture DecodeImage produces.
constexpr std::uint64_t kMaxDecodedPixels = 40'000'000;

enum class Kind { kNone, kJpeg, kPng, kGif, kBmp, kTiff, kIco };
Kind DetectKind(const Bytes& bytes);

std::uint32_t Le16(const unsigned char* p);
std::uint32_t Le32(const unsigned char* p);

// libjpeg and libpng, each within its own error handler (they jump back on any error and
// print nothing). A picture cut short fails.
bool ReadJpegHeader(const Bytes& bytes, ImageSize& size);
bool ReadPngHeader(const Bytes& bytes, ImageSize& size);
// The same over n bytes at data (a PNG inside another file).
bool ReadPngHeader(const unsigned char* data, std::size_t n, ImageSize& size);
bool DecodeJpeg(const Bytes& bytes, DecodedImage& out);
bool DecodePng(const Bytes& bytes, DecodedImage& out);

// A GIF up to its first frame.
struct GifLayout {
    int screenWidth = 0;
    int screenHeight = 0;
    const unsigned char* palette = nullptr;  // 3 bytes per entry
    int paletteSize = 0;
    int transparent = -1;
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    int minCodeSize = 0;
    std::string data;  // the frame's LZW data, sub-blocks joined (when asked for)
};
// False when the bytes hold no GIF with at least one frame.
bool ParseGif(const Bytes& bytes, GifLayout& layout, bool withData);
bool ReadGifHeader(const Bytes& bytes, ImageSize& size);
bool DecodeGif(const Bytes& bytes, DecodedImage& out);

struct BmpLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t dataOffset = 0;
    std::uint32_t dibSize = 0;
};
bool ReadBmpHeader(const Bytes& bytes, BmpLayout& layout);
bool DecodeBmp(const Bytes& bytes, DecodedImage& out);

// TIFF (either byte order, classic or BigTIFF, strips or tiles): the first image's size, read
// with libtiff, which allocates no single block larger than kMaxTiffAllocation and prints
// nothing.
constexpr std::size_t kMaxTiffAllocation = 512 * 1024;
bool ReadTiffHeader(const Bytes& bytes, ImageSize& size);

// ICO: the size of its largest entry (by pixel count; the first of equals), each entry a PNG
// or a bitmap whose height counts its mask too. The directory and every entry must lie
// within the bytes and hold a readable header, else the file has no size.
bool ReadIcoHeader(const Bytes& bytes, ImageSize& size);

}  // namespace vornel::image_detail
