// GIF and BMP, read by hand, and the decoding entry point.

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/image/codecs.h"

namespace vornel::image_detail {

namespace {

// Skips a run of GIF sub-blocks; `pos` ends after the terminating empty block. With
// `collect` the blocks' contents are appended to it. False when the data ends first.
bool SkipSubBlocks(const unsigned char* p, std::size_t n, std::size_t& pos, std::string* collect) {
    while (pos < n) {
        const std::size_t size = p[pos++];
        if (size == 0) return true;
        // A block running past the end is dropped whole; the blocks collected before it remain in
        // `collect`, which ParseGif uses for frames cut short.
        if (size > n - pos) return false;
        if (collect) collect->append(reinterpret_cast<const char*>(p + pos), size);
        pos += size;
    }
    return false;
}

// Decodes GIF LZW data into palette indices, handing each to `emit` (which returns false
// to stop) until `count` indices were given. Nothing is kept but the code table, so the
// memory used does not depend on what the data expands to.
template <typename Emit>
void DecodeLzw(const std::string& data, int minCodeSize, std::uint64_t count, Emit emit) {
    std::uint64_t given = 0;
    // Codes below `clear` are colours, then come the two control codes, and table entries start at
    // clear + 2. With minCodeSize 2 that is 0-3, 4, 5 and 6 onwards, read 3 bits at a time at
    // first.
    const int clear = 1 << minCodeSize;
    const int eoi = clear + 1;
    // Entry c stands for the string of prefix[c] followed by the byte suffix[c]. Following the
    // prefixes yields a string back to front, hence the stack.
    std::array<std::uint16_t, 4096> prefix{};
    std::array<std::uint8_t, 4096> suffix{};
    std::array<std::uint8_t, 4097> stack{};
    for (int i = 0; i < clear; ++i) suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    int prev = -1;
    int firstOfPrev = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t at = 0;
    while (given < count) {
        // Codes are packed from the lowest bit up. At most 11 bits are left when a byte is added,
        // so `bits` never holds more than 19.
        while (bitCount < codeSize && at < data.size()) {
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[at++])) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeSize) break;
        const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            // Old table entries need no erasing: with `next` reset, a code above it is rejected
            // until the entries have been written anew.
            codeSize = minCodeSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        }
        if (code == eoi) break;
        if (prev < 0) {
            if (code >= clear) break;  // the first code after a clear must be a colour
            // The first code after a clear has no predecessor to extend, so it adds no table
            // entry.
            ++given;
            if (!emit(static_cast<std::uint8_t>(code))) return;
            prev = code;
            firstOfPrev = code;
            continue;
        }
        if (code > next) break;  // a code that does not exist yet: damaged data
        std::size_t sp = 0;
        int cur = code;
        // The code names the entry about to be made, which must be the previous string plus its
        // own first index. With minCodeSize 2 the codes 4, 1, 6 show it: 1 is emitted, then 6
        // equals `next`, so the stack gets 1 and the walk starts at 1, giving 1 1 1 in all.
        if (code == next) {
            stack[sp++] = static_cast<std::uint8_t>(firstOfPrev);
            cur = prev;
        }
        while (cur >= clear) {
            // The limit on sp keeps one slot free for the root colour pushed after the loop.
            if (cur == clear || cur == eoi || cur >= next || sp >= stack.size() - 1) return;
            stack[sp++] = suffix[static_cast<std::size_t>(cur)];
            cur = prefix[static_cast<std::size_t>(cur)];
        }
        stack[sp++] = static_cast<std::uint8_t>(cur);
        const int first = cur;
        // Popping restores the order of the string; `count` may end it midway.
        while (sp > 0 && given < count) {
            ++given;
            if (!emit(stack[--sp])) return;
        }
        // A full table stays as it is, with 12-bit codes, until the next clear.
        if (next < 4096) {
            prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(prev);
            suffix[static_cast<std::size_t>(next)] = static_cast<std::uint8_t>(first);
            ++next;
            // The width grows once the next entry no longer fits: at 3 bits, storing entry 7 makes
            // `next` 8, and the following code is read with 4 bits.
            if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        prev = code;
        firstOfPrev = first;
    }
}

struct Channel {
    // `shift` is the lowest set bit of the mask and `width` the length of the run of ones from
    // there: 0x07E0 gives 5 and 6. Width 0 means the picture lacks the channel.
    std::uint32_t mask = 0;
    int shift = 0;
    int width = 0;
};

Channel MakeChannel(std::uint32_t mask) {
    Channel c;
    c.mask = mask;
    // Without this return the search for the lowest set bit would find none and shift past 31.
    if (mask == 0) return c;
    while (((mask >> c.shift) & 1u) == 0) ++c.shift;
    while (c.shift + c.width < 32 && ((mask >> (c.shift + c.width)) & 1u)) ++c.width;
    return c;
}

std::uint8_t Extract(const Channel& c, std::uint32_t v, std::uint8_t absent) {
    if (c.width == 0) return absent;
    const std::uint32_t x = (v & c.mask) >> c.shift;
    const std::uint32_t max = c.width >= 32 ? 0xFFFFFFFFu : ((1u << c.width) - 1);
    // Scales to 0-255 with rounding: 16 of 31 gives (4080 + 15) / 31 = 132, and 31 gives 255. The
    // product needs 64 bits for wide masks.
    return static_cast<std::uint8_t>((static_cast<std::uint64_t>(x) * 255 + max / 2) / max);
}

}  // namespace

bool ParseGif(const Bytes& bytes, GifLayout& g, bool withData) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // 13 bytes are the signature and the screen descriptor, which the fixed offsets below read.
    if (n < 13 || DetectKind(bytes) != Kind::kGif) return false;
    g.screenWidth = static_cast<int>(Le16(p + 6));
    g.screenHeight = static_cast<int>(Le16(p + 8));
    std::size_t pos = 13;
    if (p[10] & 0x80) {
        const std::size_t entries = std::size_t{1} << ((p[10] & 7) + 1);
        if (entries * 3 > n - pos) return false;
        // Points into `bytes` and is not copied, so the layout must not outlive them. A frame's
        // own palette replaces it further down.
        g.palette = p + pos;
        g.paletteSize = static_cast<int>(entries);
        pos += entries * 3;
    }
    while (pos < n) {
        const unsigned char block = p[pos++];
        if (block == 0x21) {
            if (pos >= n) return false;
            const unsigned char label = p[pos++];
            // The graphic control block: its flags tell whether the colour index in its fourth
            // content byte is transparent. `pos` stays put, as SkipSubBlocks passes over the block
            // afterwards. If several precede the frame, the last one counts.
            if (label == 0xF9 && pos + 5 <= n && p[pos] == 4) {
                g.transparent = (p[pos + 1] & 1) ? p[pos + 4] : -1;
            }
            if (!SkipSubBlocks(p, n, pos, nullptr)) return false;
        } else if (block == 0x2C) {
            // Nine bytes of descriptor and at least the code size byte after it.
            if (n - pos < 10) return false;
            g.left = static_cast<int>(Le16(p + pos));
            g.top = static_cast<int>(Le16(p + pos + 2));
            g.width = static_cast<int>(Le16(p + pos + 4));
            g.height = static_cast<int>(Le16(p + pos + 6));
            const unsigned char flags = p[pos + 8];
            pos += 9;
            g.interlaced = (flags & 0x40) != 0;
            if (flags & 0x80) {
                const std::size_t entries = std::size_t{1} << ((flags & 7) + 1);
                if (entries * 3 > n - pos) return false;
                g.palette = p + pos;
                g.paletteSize = static_cast<int>(entries);
                pos += entries * 3;
            }
            if (pos >= n) return false;
            g.minCodeSize = p[pos++];
            // Keeps `clear` at 256 or below, so that colours fit the byte-sized tables of
            // DecodeLzw.
            if (g.minCodeSize < 1 || g.minCodeSize > 8) return false;
            // A screen side of 0 is replaced by the far edge of the frame: left 10 and width 20
            // give 30.
            if (g.screenWidth == 0) g.screenWidth = g.left + g.width;
            if (g.screenHeight == 0) g.screenHeight = g.top + g.height;
            if (g.screenWidth == 0 || g.screenHeight == 0) return false;
            if (withData) {
                SkipSubBlocks(p, n, pos, &g.data);  // a frame cut short keeps what it has
                if (g.data.empty()) return false;
            }
            return true;
        } else {
            return false;  // the trailer, or no GIF block at all, before any frame
        }
    }
    return false;
}

bool DecodeGif(const Bytes& bytes, DecodedImage& out) {
    GifLayout g;
    if (!ParseGif(bytes, g, true)) return false;
    const auto cw = static_cast<std::size_t>(g.screenWidth);
    const auto ch = static_cast<std::size_t>(g.screenHeight);
    const auto fw = static_cast<std::size_t>(g.width);
    const auto fh = static_cast<std::size_t>(g.height);
    // The frame is bounded like the picture: its indices are as many as its pixels, however
    // small the screen it is drawn on.
    if (static_cast<std::uint64_t>(cw) * ch > kMaxDecodedPixels) return false;
    // Also bounds the work of DecodeLzw, whose count is this product.
    if (static_cast<std::uint64_t>(fw) * fh > kMaxDecodedPixels) return false;
    out.width = g.screenWidth;
    out.height = g.screenHeight;
    // Starts fully transparent; pixels that the frame does not cover, or whose data is missing,
    // stay so.
    out.rgba.assign(cw * ch * 4, 0);
    // Row order of an interlaced frame: every 8th row from 0, every 8th from 4, every 4th
    // from 2, every 2nd from 1.
    std::vector<std::size_t> rowOf(fh);
    if (g.interlaced) {
        static const std::size_t starts[] = {0, 4, 2, 1};
        static const std::size_t steps[] = {8, 8, 4, 2};
        std::size_t r = 0;
        // For 10 rows the passes give 0 8, then 4, then 2 6, then 1 3 5 7 9. Each row appears
        // once, so r ends at fh.
        for (int pass = 0; pass < 4; ++pass) {
            for (std::size_t y = starts[pass]; y < fh; y += steps[pass]) rowOf[r++] = y;
        }
    } else {
        for (std::size_t y = 0; y < fh; ++y) rowOf[y] = y;
    }
    const auto left = static_cast<std::size_t>(g.left);
    const auto top = static_cast<std::size_t>(g.top);
    // Past this many rows of a plain frame nothing more lands on the screen.
    const std::size_t visibleRows = top >= ch ? 0 : std::min(fh, ch - top);
    // The frame lies wholly off the screen, which is still a valid, transparent picture. An
    // interlaced frame is not cut short, since a row near its top may come late in the data.
    if (!g.interlaced && (visibleRows == 0 || left >= cw)) return true;
    std::size_t x = 0, r = 0;
    DecodeLzw(g.data, g.minCodeSize, static_cast<std::uint64_t>(fw) * fh, [&](std::uint8_t index) {
        const std::size_t px = left + x;
        const std::size_t py = top + rowOf[r];
        // Indices off the screen are consumed but not drawn, to keep x and r in step with the
        // data. `transparent` is -1 when there is none and then matches no index.
        if (px < cw && py < ch && index != g.transparent) {
            std::uint8_t* dst = out.rgba.data() + (py * cw + px) * 4;
            // An index beyond the palette leaves the pixel black, yet opaque.
            if (index < g.paletteSize) std::memcpy(dst, g.palette + index * 3, 3);
            dst[3] = 255;
        }
        if (++x == fw) {
            x = 0;
            ++r;
            if (!g.interlaced && r >= visibleRows) return false;
        }
        return true;
    });
    return true;
}

bool DecodeBmp(const Bytes& bytes, DecodedImage& out) {
    BmpLayout b;
    if (!ReadBmpHeader(bytes, b)) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    const std::size_t w = static_cast<std::size_t>(b.width);
    const std::size_t h = static_cast<std::size_t>(b.height);
    if (static_cast<std::uint64_t>(w) * h > kMaxDecodedPixels) return false;
    const int bits = b.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const bool fields = b.compression == 3;
    // Compression 3 means that channel masks are given, which is accepted for 16 and 32 bits only;
    // run-length and other packed forms fail.
    if (b.compression != 0 && !(fields && (bits == 16 || bits == 32))) return false;

    // Palette for up to 8 bits per pixel.
    std::vector<std::array<std::uint8_t, 3>> palette;
    if (bits <= 8) {
        // The old 12-byte header goes with 3-byte palette entries, later ones with 4. Both store
        // blue first.
        const std::size_t entrySize = b.dibSize == 12 ? 3 : 4;
        std::size_t count = std::size_t{1} << bits;
        if (b.dibSize >= 40 && n >= 50) {
            // The header's count of colours used; 0 stands for the full palette, and a larger
            // value than the depth allows is ignored.
            const std::uint32_t used = Le32(p + 46);
            if (used != 0 && used < count) count = used;
        }
        const std::size_t at = 14 + b.dibSize;
        for (std::size_t i = 0; i < count && at + (i + 1) * entrySize <= n; ++i) {
            const unsigned char* e = p + at + i * entrySize;
            palette.push_back({e[2], e[1], e[0]});
        }
    }
    Channel red, green, blue, alpha;
    if (fields) {
        // The masks sit at 54 whether they belong to a longer header or follow one of 40 bytes (14
        // + 40).
        const std::size_t at = b.dibSize >= 52 ? 54 : 14 + b.dibSize;
        if (at + 12 > n) return false;
        red = MakeChannel(Le32(p + at));
        green = MakeChannel(Le32(p + at + 4));
        blue = MakeChannel(Le32(p + at + 8));
        // Only headers of 56 bytes or more have an alpha mask. Otherwise `alpha` keeps width 0 and
        // Extract answers 255, opaque.
        if (b.dibSize >= 56 && n >= 70) alpha = MakeChannel(Le32(p + 66));
    } else if (bits == 16) {
        // Without masks 16-bit pixels are 5-5-5, and the top bit is ignored.
        red = MakeChannel(0x7C00);
        green = MakeChannel(0x03E0);
        blue = MakeChannel(0x001F);
    }

    // Rows are padded to 32 bits: 3 pixels of 24 bits are 72 bits, so (72 + 31) / 32 * 4 = 12
    // bytes.
    const std::size_t stride = (w * static_cast<std::size_t>(bits) + 31) / 32 * 4;
    // Covers every row read below, so the loops need no checks on src. Subtracting after the first
    // test avoids wrapping below zero.
    if (b.dataOffset > n || stride * h > n - b.dataOffset) return false;
    out.width = b.width;
    out.height = b.height;
    out.rgba.assign(w * h * 4, 0);
    for (std::size_t row = 0; row < h; ++row) {
        const unsigned char* src = p + b.dataOffset + row * stride;
        const std::size_t y = b.topDown ? row : h - 1 - row;
        std::uint8_t* dst = out.rgba.data() + y * w * 4;
        for (std::size_t x = 0; x < w; ++x, dst += 4) {
            dst[3] = 255;
            if (bits <= 8) {
                const std::size_t bit = x * static_cast<std::size_t>(bits);
                const unsigned byte = src[bit / 8];
                // The leftmost pixel is in the highest bits. With 4 bits, x = 3 is bit 12: byte 1,
                // shifted by 8 - 4 - 4 = 0, the low half.
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index < palette.size()) std::memcpy(dst, palette[index].data(), 3);
            } else if (bits == 24) {
                dst[0] = src[x * 3 + 2];
                dst[1] = src[x * 3 + 1];
                dst[2] = src[x * 3];
            } else if (bits == 32 && !fields) {
                // The fourth byte is not taken as alpha here; the pixel stays opaque.
                dst[0] = src[x * 4 + 2];
                dst[1] = src[x * 4 + 1];
                dst[2] = src[x * 4];
            } else {
                const std::uint32_t v = bits == 16 ? Le16(src + x * 2) : Le32(src + x * 4);
                dst[0] = Extract(red, v, 0);
                dst[1] = Extract(green, v, 0);
                dst[2] = Extract(blue, v, 0);
                dst[3] = Extract(alpha, v, 255);
            }
        }
    }
    return true;
}

}  // namespace vornel::image_detail

namespace vornel {

DecodedImage DecodeImage(const Bytes& bytes) {
    using namespace image_detail;
    DecodedImage out;
    bool ok = false;
    try {
        switch (DetectKind(bytes)) {
            case Kind::kJpeg: ok = DecodeJpeg(bytes, out); break;
            case Kind::kPng: ok = DecodePng(bytes, out); break;
            case Kind::kGif: ok = DecodeGif(bytes, out); break;
            case Kind::kBmp: ok = DecodeBmp(bytes, out); break;
            // These kinds are recognised but not decoded, so they give an empty picture like
            // unknown bytes.
            case Kind::kTiff:
            case Kind::kIco:
            case Kind::kNone: break;
        }
    } catch (...) {
        // Exceptions, such as a failed allocation of the pixels, become an ordinary failure.
        ok = false;
    }
    // A decoder may have filled part of `out` before failing, so a fresh empty picture is
    // returned.
    if (!ok || out.width <= 0 || out.height <= 0) return DecodedImage();
    return out;
}

}  // namespace vornel
