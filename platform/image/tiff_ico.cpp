// Picture sizes of TIFF files (libtiff over the bytes in memory) and of ICO files (their
// directory, read here).
#include <tiffio.h>

#include <cstdarg>
#include <cstring>

#include "platform/image/codecs.h"

namespace vornel::image_detail {

namespace {

// --- TIFF: libtiff reads from the bytes through these procedures --------------------------

struct TiffSource {
    const unsigned char* data;
    std::size_t size;
    std::uint64_t at;
};

tmsize_t TiffRead(thandle_t h, void* buffer, tmsize_t n) {
    auto* src = static_cast<TiffSource*>(h);
    if (n <= 0 || src->at >= src->size) return 0;
    const std::uint64_t left = src->size - src->at;
    const std::uint64_t want = static_cast<std::uint64_t>(n) < left ? static_cast<std::uint64_t>(n) : left;
    std::memcpy(buffer, src->data + src->at, static_cast<std::size_t>(want));
    src->at += want;
    return static_cast<tmsize_t>(want);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t TiffSeek(thandle_t h, toff_t offset, int whence) {
    auto* src = static_cast<TiffSource*>(h);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) base = src->at;
    else if (whence == SEEK_END) base = src->size;
    else if (whence != SEEK_SET) return static_cast<toff_t>(-1);
    // A position past the end is allowed (reads there give nothing); one that wraps is not.
    if (offset > UINT64_MAX - base) return static_cast<toff_t>(-1);
    src->at = base + offset;
    return src->at;
}

int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t h) { return static_cast<TiffSource*>(h)->size; }
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

// Errors and warnings of a damaged file are not printed: the file simply has no size.
int TiffQuiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

bool ReadTiffHeader(const Bytes& bytes, ImageSize& size) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return false;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxTiffAllocation));
    TIFFOpenOptionsSetErrorHandlerExtR(options, TiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, TiffQuiet, nullptr);
    TiffSource src{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    // "r": read; "m": no memory mapping; "O": strip and tile tables are read when asked for,
    // which measuring never does.
    TIFF* tif = TIFFClientOpenExt("picture", "rmO", &src, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                  TiffMap, TiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tif) return false;
    std::uint32_t w = 0, h = 0;
    const bool ok = TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) == 1 && TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h) == 1;
    TIFFClose(tif);
    if (!ok || w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    size = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// --- ICO -------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kIcoHeader = 6;
constexpr std::size_t kIcoEntry = 16;
constexpr std::size_t kDibHeader = 40;  // BITMAPINFOHEADER, the least an icon's bitmap has

// The picture of one entry: n bytes at data.
bool ReadIcoEntry(const unsigned char* data, std::size_t n, ImageSize& size) {
    if (n >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) return ReadPngHeader(data, n, size);
    if (n < kDibHeader || Le32(data) < kDibHeader || Le32(data) > n) return false;
    const auto w = static_cast<std::int32_t>(Le32(data + 4));
    const auto h = static_cast<std::int32_t>(Le32(data + 8));  // the colour rows and the mask's
    if (w <= 0 || h < 2) return false;
    size = {w, h / 2};
    return true;
}

}  // namespace

bool ReadIcoHeader(const Bytes& bytes, ImageSize& size) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n < kIcoHeader || Le16(p) != 0 || Le16(p + 2) != 1) return false;
    const std::size_t count = Le16(p + 4);
    if (count == 0 || count > (n - kIcoHeader) / kIcoEntry) return false;
    ImageSize best;
    std::uint64_t bestPixels = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* e = p + kIcoHeader + i * kIcoEntry;
        const std::size_t length = Le32(e + 8);
        const std::size_t offset = Le32(e + 12);
        if (offset > n || length > n - offset) return false;
        ImageSize entry;
        if (!ReadIcoEntry(p + offset, length, entry)) return false;
        const std::uint64_t pixels = static_cast<std::uint64_t>(entry.width) * static_cast<std::uint64_t>(entry.height);
        if (pixels > bestPixels) {
            bestPixels = pixels;
            best = entry;
        }
    }
    size = best;
    return true;
}

}  // namespace vornel::image_detail
