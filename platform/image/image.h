// Picture sizes and decoding: JPEG (libjpeg), PNG (libpng), GIF and BMP (their headers);
// sizes only of TIFF (libtiff) and ICO (the largest entry of its directory); encoding into
// BMP, JPEG, GIF (giflib), TIFF and PNG.
//
// Every routine works on the bytes it is given and keeps no state, so any thread may call
// them at any time. Bytes that hold no picture of these kinds measure 0 by 0 and decode to
// an empty picture; nothing is reported.
//
// Downloaded bytes are only ever measured as a picture: they are never taken for the name
// of a local file. Measuring a file on disk is a routine of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

struct ImageSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// Width and height read from the picture's header; 0 by 0 when the bytes hold no picture.
// One call gives both, so a caller that fetched a picture once measures it once.
ImageSize MeasureImageSize(const Bytes& bytes);
int MeasureImageWidth(const Bytes& bytes);
int MeasureImageHeight(const Bytes& bytes);
// True when the leading bytes name a PNG, JPEG or BMP picture: a format that holds one still
// image (a GIF, a TIFF or an icon may hold several).
bool IsStillPictureFormat(const Bytes& bytes);

// The same for a picture file on disk. Only regular files are opened (no folders, devices
// or pipes); a missing or unreadable file measures 0.
ImageSize MeasureImageFileSize(const std::filesystem::path& path);
int MeasureImageFileWidth(const std::filesystem::path& path);
int MeasureImageFileHeight(const std::filesystem::path& path);

// A decoded picture: width * height pixels of 4 bytes (R, G, B, A), rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool empty() const { return rgba.empty(); }
};

// A sample picture the program draws for itself: width x height pixels of one calm colour
// (chosen by `number`), a darker frame and `lines` of label centred in a block font (letters,
// digits, "-", "." and blanks; other characters are left out), as PNG bytes. Empty for a
// size of 0 or above 8000 pixels a side.
Bytes DrawSamplePicture(int width, int height, const std::vector<std::string>& lines, unsigned number);

// Decodes the whole picture (the first frame of a GIF). Empty when the bytes hold no
// complete JPEG, PNG, GIF or BMP picture or it is larger than 40 million pixels.
DecodedImage DecodeImage(const Bytes& bytes);

// --- Bitmaps the program draws: 24 bits a pixel, colours 0x00BBGGRR ----------------------

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // rows top to bottom
};

// A bitmap of width x height in one colour; an empty one for a size of 0 or less or more
// than 40 million pixels.
Bitmap CreateBlankBitmap(int width, int height, std::uint32_t colour);
// Sets one pixel; a point outside the bitmap is ignored.
void SetBitmapPixel(Bitmap& bitmap, int x, int y, std::uint32_t colour);
// The complete BMP file: the 14-byte file header, the 40-byte information header (BI_RGB,
// the image size filled, resolutions 0), then the rows bottom-up, each padded to 4 bytes.
// Empty bytes for an empty bitmap.
Bytes BitmapFileBytes(const Bitmap& bitmap);

// --- Encoding -----------------------------------------------------------------------------

// The formats by the numbers the page automation gives them.
enum class ImageFormat { kBmp = 1, kJpeg = 2, kGif = 3, kTiff = 4, kPng = 5 };
// The picture as a file of that format: BMP 24 bits (alpha dropped), JPEG (quality 95,
// colour not subsampled, alpha dropped), GIF (the picture's own colours when it has at
// most 256, else a median-cut palette of 256), TIFF (RGBA, LZW) or PNG (RGBA). Empty bytes for an empty or
// inconsistent picture, and for a side the format cannot hold (JPEG over 65,500, GIF over 65,535).
Bytes EncodeImage(const DecodedImage& image, ImageFormat format);
// The picture drawn onto white: every pixel opaque.
DecodedImage FlattenOnWhite(const DecodedImage& image);

}  // namespace vornel
