// TIFF and ICO files put together byte by byte, so that the measuring code is checked
// against files it did not write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel::test {

// --- TIFF ----------------------------------------------------------------------------------

struct TiffEntry {
    std::uint16_t tag;
    std::uint16_t type;  // 3 SHORT, 4 LONG
    std::uint32_t count;
    std::uint32_t value;  // the value itself (count 1) or the offset of the values
};

class TiffWriter {
public:
    explicit TiffWriter(bool bigEndian) : big_(bigEndian) {}
    void Put16(Bytes& b, std::uint32_t v) const {
        if (big_) {
            b += static_cast<char>((v >> 8) & 0xFF);
            b += static_cast<char>(v & 0xFF);
        } else {
            b += static_cast<char>(v & 0xFF);
            b += static_cast<char>((v >> 8) & 0xFF);
        }
    }
    void Put32(Bytes& b, std::uint32_t v) const {
        if (big_) {
            Put16(b, v >> 16);
            Put16(b, v & 0xFFFF);
        } else {
            Put16(b, v & 0xFFFF);
            Put16(b, v >> 16);
        }
    }
    // The header, `pixels` (the picture's data) at offset 8, then the directory; an entry
    // count other than the real one when `claimedCount` is given.
    Bytes File(const Bytes& pixels, const std::vector<TiffEntry>& entries, long claimedCount = -1) const {
        Bytes b = big_ ? Bytes("MM\0*", 4) : Bytes("II*\0", 4);
        Put32(b, static_cast<std::uint32_t>(8 + pixels.size()));
        b += pixels;
        Put16(b, static_cast<std::uint32_t>(claimedCount >= 0 ? claimedCount : static_cast<long>(entries.size())));
        for (const TiffEntry& e : entries) {
            Put16(b, e.tag);
            Put16(b, e.type);
            Put32(b, e.count);
            // A SHORT value sits in the first two bytes of the value field.
            if (e.type == 3 && e.count == 1) {
                Put16(b, e.value);
                Put16(b, 0);
            } else {
                Put32(b, e.value);
            }
        }
        Put32(b, 0);  // no next directory
        return b;
    }

private:
    bool big_;
};

// A grey 8-bit TIFF of w x h in one strip (pixels at offset 8).
inline Bytes MakeStripTiff(int w, int h, bool bigEndian) {
    const auto n = static_cast<std::uint32_t>(w * h);
    return TiffWriter(bigEndian).File(Bytes(n, '\x80'), {
        {256, 4, 1, static_cast<std::uint32_t>(w)},  // ImageWidth
        {257, 3, 1, static_cast<std::uint32_t>(h)},  // ImageLength
        {258, 3, 1, 8},                              // BitsPerSample
        {259, 3, 1, 1},                              // Compression: none
        {262, 3, 1, 1},                              // Photometric: black is zero
        {273, 4, 1, 8},                              // StripOffsets
        {277, 3, 1, 1},                              // SamplesPerPixel
        {278, 3, 1, static_cast<std::uint32_t>(h)},  // RowsPerStrip
        {279, 4, 1, n},                              // StripByteCounts
    });
}

// The same picture in one 16 x 16 tile.
inline Bytes MakeTiledTiff(int w, int h, bool bigEndian) {
    return TiffWriter(bigEndian).File(Bytes(256, '\x40'), {
        {256, 3, 1, static_cast<std::uint32_t>(w)},
        {257, 3, 1, static_cast<std::uint32_t>(h)},
        {258, 3, 1, 8},
        {259, 3, 1, 1},
        {262, 3, 1, 1},
        {277, 3, 1, 1},
        {322, 3, 1, 16},   // TileWidth
        {323, 3, 1, 16},   // TileLength
        {324, 4, 1, 8},    // TileOffsets
        {325, 4, 1, 256},  // TileByteCounts
    });
}

// --- ICO -----------------------------------------------------------------------------------

inline void PutLe(Bytes& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// An icon's 32-bit bitmap of w x h: the header (height twice, for the mask), the colour rows
// and the mask rows.
inline Bytes IcoBitmap(int w, int h) {
    Bytes b;
    PutLe(b, 40, 4);
    PutLe(b, static_cast<std::uint32_t>(w), 4);
    PutLe(b, static_cast<std::uint32_t>(h * 2), 4);
    PutLe(b, 1, 2);   // planes
    PutLe(b, 32, 2);  // bits per pixel
    for (int i = 0; i < 6; ++i) PutLe(b, 0, 4);
    b += Bytes(static_cast<std::size_t>(w) * h * 4, '\x7F');
    b += Bytes(static_cast<std::size_t>((w + 31) / 32 * 4) * h, '\0');
    return b;
}

// An icon file of the given entry pictures; `sizes` are what the directory says of each
// (0 standing for 256, as icon directories write it).
inline Bytes MakeIco(const std::vector<Bytes>& images, const std::vector<std::pair<int, int>>& sizes) {
    Bytes b;
    PutLe(b, 0, 2);
    PutLe(b, 1, 2);
    PutLe(b, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        b += static_cast<char>(sizes[i].first % 256);
        b += static_cast<char>(sizes[i].second % 256);
        b += '\0';  // colours
        b += '\0';
        PutLe(b, 1, 2);
        PutLe(b, 32, 2);
        PutLe(b, static_cast<std::uint32_t>(images[i].size()), 4);
        PutLe(b, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images) b += image;
    return b;
}

}  // namespace vornel::test
