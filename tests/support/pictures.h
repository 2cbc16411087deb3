// Pictures compared in tests: TIFF decoded through libtiff (the rows as stored), and the
// largest difference of a colour channel between two pictures.
#pragma once

#include <tiffio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/image/image.h"

namespace vornel::test {

inline DecodedImage DecodeTiff(const Bytes& bytes) {
    struct Source {
        const Bytes* data;
        toff_t pos = 0;
    } src{&bytes};
    const auto read = [](thandle_t h, tdata_t buf, tsize_t n) -> tsize_t {
        auto* s = static_cast<Source*>(h);
        const toff_t left = s->data->size() > s->pos ? s->data->size() - s->pos : 0;
        const tsize_t take = static_cast<tsize_t>(std::min<toff_t>(left, static_cast<toff_t>(n)));
        std::memcpy(buf, s->data->data() + s->pos, static_cast<std::size_t>(take));
        s->pos += static_cast<toff_t>(take);
        return take;
    };
    const auto write = [](thandle_t, tdata_t, tsize_t) -> tsize_t { return 0; };
    const auto seek = [](thandle_t h, toff_t off, int whence) -> toff_t {
        auto* s = static_cast<Source*>(h);
        s->pos = (whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->data->size() : 0) + off;
        return s->pos;
    };
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t h) -> toff_t { return static_cast<Source*>(h)->data->size(); };
    const auto map = [](thandle_t, tdata_t*, toff_t*) { return 0; };
    const auto unmap = [](thandle_t, tdata_t, toff_t) {};
    DecodedImage out;
    TIFF* tif = TIFFClientOpen("t", "r", &src, read, write, seek, close, size, map, unmap);
    if (!tif) return out;
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    std::uint16_t samples = 0, bits = 0;
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    // The rows as stored (RGBA, 8 bits a sample), not premultiplied as libtiff's RGBA reader gives them.
    if (samples == 4 && bits == 8 && static_cast<std::size_t>(TIFFScanlineSize(tif)) == w * 4u) {
        out.width = static_cast<int>(w);
        out.height = static_cast<int>(h);
        out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
        for (std::uint32_t y = 0; y < h; ++y) {
            if (TIFFReadScanline(tif, &out.rgba[static_cast<std::size_t>(y) * w * 4], y, 0) != 1) out = DecodedImage();
            if (out.empty()) break;
        }
    }
    TIFFClose(tif);
    return out;
}

// The largest difference of a channel (alpha too when asked); 255 for another size.
inline int Distance(const DecodedImage& a, const DecodedImage& b, bool alpha) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return 255;
    int most = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        if (alpha || i % 4 != 3) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    }
    return most;
}

}  // namespace vornel::test
