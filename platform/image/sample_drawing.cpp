// The sample pictures the program draws for itself: a flat colour of the sample's own, a
// darker frame and a label in a small block font, encoded as PNG.
#include <png.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <vector>

#include "platform/image/image.h"

namespace vornel {
namespace {

// 5 x 7 block letters: seven rows of five bits, the leftmost pixel the high bit.
struct Glyph {
    char ch;
    std::array<std::uint8_t, 7> rows;
};
// The first row of 'A', 0x0E, is 01110 in binary: the three middle pixels are set and the outer
// two are blank.
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

const Glyph* GlyphOf(char ch) {
    // Small letters share the capitals' glyphs. The cast matters because toupper is undefined for
    // negative values, which a plain char above 127 may have.
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const Glyph& g : kGlyphs)
        if (g.ch == up) return &g;
    return nullptr;
}

// Calm, clearly different colours; a sample takes one by its number.
constexpr std::array<std::array<std::uint8_t, 3>, 10> kColours = {{
    {0x3B, 0x6E, 0xA8}, {0xC0, 0x5A, 0x4A}, {0x4E, 0x9A, 0x6B}, {0x8A, 0x63, 0xB0}, {0xD0, 0x8C, 0x2E},
    {0x2F, 0x8F, 0x9D}, {0xB2, 0x4C, 0x7A}, {0x6B, 0x7A, 0x3A}, {0x5A, 0x5F, 0x9E}, {0x9C, 0x6B, 0x4A},
}};

}  // namespace

Bytes DrawSamplePicture(int width, int height, const std::vector<std::string>& lines, unsigned number) {
    constexpr int kMaxSide = 8000;
    // The limit also keeps the arithmetic below small: the largest picture takes 8000 * 8000 * 3 =
    // 192,000,000 bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return Bytes();
    // Numbers beyond the table wrap round: with ten colours, 12 takes the same one as 2.
    const auto& base = kColours[number % kColours.size()];
    std::array<std::uint8_t, 3> dark{}, light{};
    for (int k = 0; k < 3; ++k) {
        // Dark is three fifths of the base; light goes five sixths of the way to white. A base
        // value of 59 gives 59 * 3 / 5 = 35 and 255 - 196 / 6 = 223.
        dark[k] = static_cast<std::uint8_t>(base[k] * 3 / 5);
        light[k] = static_cast<std::uint8_t>(255 - (255 - base[k]) / 6);
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> px(stride * static_cast<std::size_t>(height));
    // Paints a rectangle cut to the picture's edges, so callers may pass one that sticks out; one
    // wholly outside leaves the loops empty. Later calls cover earlier ones, which is why the
    // background goes first, then the frame, then the label.
    auto fill = [&](int x, int y, int w, int h, const std::array<std::uint8_t, 3>& c) {
        const int x0 = std::max(0, x), y0 = std::max(0, y);
        const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
        for (int yy = y0; yy < y1; ++yy)
            for (int xx = x0; xx < x1; ++xx)
                std::copy(c.begin(), c.end(), px.begin() + static_cast<std::ptrdiff_t>(yy * stride + xx * 3));
    };
    fill(0, 0, width, height, base);
    // A sixtieth of the shorter side, but at least one pixel: 600 x 300 gets a frame 5 pixels
    // thick.
    const int border = std::max(1, std::min(width, height) / 60);
    fill(0, 0, width, border, dark);
    fill(0, height - border, width, border, dark);
    fill(0, 0, border, height, dark);
    fill(width - border, 0, border, height, dark);

    // The label, centred, as large as fits (at most a sixtieth of the height per pixel).
    int widest = 0;
    // A character takes five columns and a blank one, and the last blank is not counted: 8
    // characters are 47 wide. An empty line comes to -1 and so cannot raise the 0.
    for (const std::string& line : lines) widest = std::max(widest, static_cast<int>(line.size()) * 6 - 1);
    // Seven rows a line and two between lines: two lines make 16. No lines at all give -2.
    const int rows = static_cast<int>(lines.size()) * 9 - 2;
    // Keeps both divisors below above zero when there are no lines or all of them are empty.
    if (widest > 0 && rows > 0) {
        // The smallest of three limits: the width, the height and the sixtieth. For 600 x 300 and
        // one line of 8 characters they are 580 / 47 = 12, 280 / 7 = 40 and 5, so a font pixel
        // becomes 5 x 5.
        const int scale = std::min({(width - 4 * border) / widest, (height - 4 * border) / rows, std::max(1, height / 60)});
        // A scale of 0 means that the label does not fit even at one pixel per dot; the picture is
        // then made without it.
        if (scale >= 1) {
            const int top = (height - rows * scale) / 2;
            for (std::size_t n = 0; n < lines.size(); ++n) {
                const std::string& line = lines[n];
                // Each line is centred by its own length: 8 characters at scale 5 are 235 wide, so
                // in 600 they start at 182.
                const int left = (width - (static_cast<int>(line.size()) * 6 - 1) * scale) / 2;
                const int y = top + static_cast<int>(n) * 9 * scale;
                for (std::size_t k = 0; k < line.size(); ++k) {
                    const Glyph* g = GlyphOf(line[k]);
                    // The place of a letter follows from its index k, so a character without a
                    // glyph still leaves a gap of one cell.
                    if (!g) continue;
                    // Column 0 is tested with 0x10, the highest of the five bits, and column 4
                    // with 0x01; a set bit is painted as a square of scale x scale.
                    for (int row = 0; row < 7; ++row)
                        for (int col = 0; col < 5; ++col)
                            if (g->rows[row] & (0x10 >> col))
                                fill(left + (static_cast<int>(k) * 6 + col) * scale, y + row * scale, scale, scale, light);
                }
            }
        }
    }

    // libpng's simplified interface requires the structure to be zeroed before version and the
    // other fields are set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer this call stores no picture but puts the number of bytes needed into
    // size; the second call then writes into a buffer of that length.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), static_cast<png_int_32>(stride), nullptr))
        return Bytes();
    Bytes out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), static_cast<png_int_32>(stride), nullptr))
        return Bytes();
    // The second call sets size to the bytes it really wrote, and the result is trimmed to that.
    out.resize(size);
    return out;
}

}  // namespace vornel
