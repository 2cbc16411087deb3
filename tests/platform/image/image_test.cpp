/*
 * Checks that pictures in several formats are measured and decoded correctly, and that damaged,
 * cut or foreign input gives a 0 by 0 size or an empty picture. The fixtures are built in memory,
 * by libpng and libjpeg or byte by byte, so the expected sizes and colours are known from the
 * arguments that made them. One table of cases drives the size checks; separate tests cover files
 * on disk, use from several threads, and decoded pixels. Pixel checks recompute the fixture's
 * colour formula at each position instead of storing a reference picture.
 */
#include "platform/image/image.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "tiff_ico_fixtures.h"

namespace vornel {
namespace {

// --- Fixtures, made here -------------------------------------------------------------------

// Pixel (x, y) of the PNG fixture.
void PngPixel(int x, int y, unsigned char* px) {
    // Each channel follows a different rule, so swapped channels or axes show up. Pixel (12, 6) is
    // 120, 120, 100, 243. Values wrap beyond x = 25 or y = 12, which does no harm in the 256 x 128
    // fixture because only its size is checked.
    px[0] = static_cast<unsigned char>(x * 10);
    px[1] = static_cast<unsigned char>(y * 20);
    px[2] = 100;
    px[3] = static_cast<unsigned char>(255 - x);
}

// libpng calls this for each piece of output. The io pointer is the Bytes object handed to
// png_set_write_fn, so the pieces are appended in order and that object must outlive the write.
void WriteToString(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

// An RGBA PNG of w x h with the pixels of PngPixel.
Bytes MakePng(int w, int h, bool interlaced = false) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where the structures are freed and
    // empty bytes returned. MeasureFromBytes asserts that a fixture with a real size is not empty,
    // so such a failure is not mistaken for a measuring fault.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    png_set_write_fn(png, &out, WriteToString, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGBA, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Row pointers point into the one pixel buffer, w * 4 bytes apart; for width 13, row 2
        // starts at byte 104. The buffer must not be resized after this.
        rows[static_cast<std::size_t>(y)] = pixels.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) PngPixel(x, y, rows[static_cast<std::size_t>(y)] + x * 4);
    }
    // png_write_png takes the rows from the info structure, so they have to be attached first, and
    // both vectors must live until it returns.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A JPEG of w x h in one colour.
Bytes MakeJpeg(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and enlarges it as
    // needed. The caller owns the result and releases it with free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so in_color_space is set before this call,
    // and the quality is changed after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[static_cast<std::size_t>(x) * 3] = r;
        row[static_cast<std::size_t>(x) * 3 + 1] = g;
        row[static_cast<std::size_t>(x) * 3 + 2] = b;
    }
    // libjpeg advances next_scanline with each row written, so the same row buffer is sent h
    // times.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer pointer and size are final only after jpeg_finish_compress, so the bytes are
    // copied here and freed afterwards.
    Bytes out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

// A 3 x 2 GIF, all six pixels palette entry 1 (blue); entry 0 is red. The LZW codes, with
// a minimum code size of 2, are: clear (4), 1, 6 ("11"), 7 ("111"), end (5); the first four
// in 3 bits, the end in 4, packed from the lowest bit: 0x8C 0x5F.
Bytes MakeGif() {
    // The screen header takes 13 bytes and the palette 6, so the frame starts at byte 19. The
    // cases that cut this picture at 15 and 19 bytes rely on that layout.
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0x80, 0, 0,  // screen 3 x 2, 2 colours
        0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                    // red, blue
        0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0x00,                    // frame at 0,0, 3 x 2
        0x02, 0x02, 0x8C, 0x5F, 0x00,                          // LZW data
        0x3B};
    // The length is passed explicitly because the data contains zero bytes, which would end a C
    // string early.
    return Bytes(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Overwrites n bytes in place, lowest byte first, and never grows the buffer, so at + n must lie
// within it. The value 200 in two bytes becomes C8 00. The damaged cases also use it to patch
// single fields of finished files.
void PutLe(Bytes& b, std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 24-bit BMP of w x h; pixel (x, y) is (x * 40, y * 40, 7). `topDown` stores the rows
// from the top with a negative height.
Bytes MakeBmp(int w, int h, bool topDown = false) {
    // BMP rows are padded to a multiple of 4 bytes: width 6 needs 18 bytes and takes 20, width 4
    // needs 12 and takes 12.
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header. Fields not
    // written below stay zero, among them the compression field, where zero means uncompressed.
    Bytes b(54 + stride * static_cast<std::size_t>(h), '\0');
    b[0] = 'B';
    b[1] = 'M';
    PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    PutLe(b, 10, 54, 4);
    PutLe(b, 14, 40, 4);
    PutLe(b, 18, static_cast<std::uint32_t>(w), 4);
    // A negative height is stored as two's complement, so -3 becomes 0xFFFFFFFD. The top-down case
    // expects it to be measured as 3.
    PutLe(b, 22, static_cast<std::uint32_t>(topDown ? -h : h), 4);
    PutLe(b, 26, 1, 2);
    PutLe(b, 28, 24, 2);
    for (int y = 0; y < h; ++y) {
        // Without topDown the last picture row comes first in the file: for h = 5, row 0 is stored
        // as row 4.
        const int stored = topDown ? y : h - 1 - y;
        char* row = b.data() + 54 + stride * static_cast<std::size_t>(stored);
        for (int x = 0; x < w; ++x) {
            row[x * 3] = 7;                              // blue
            row[x * 3 + 1] = static_cast<char>(y * 40);  // green
            row[x * 3 + 2] = static_cast<char>(x * 40);  // red
        }
    }
    return b;
}

// A BMP with the old 12-byte header (16-bit width and height).
Bytes MakeCoreBmp(int w, int h) {
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    // The pixels follow the 14-byte file header and the 12-byte core header, hence 26. They stay
    // zero, since this fixture is only measured.
    Bytes b(26 + stride * static_cast<std::size_t>(h), '\0');
    b[0] = 'B';
    b[1] = 'M';
    PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    PutLe(b, 10, 26, 4);
    PutLe(b, 14, 12, 4);
    PutLe(b, 18, static_cast<std::uint32_t>(w), 2);
    PutLe(b, 20, static_cast<std::uint32_t>(h), 2);
    PutLe(b, 22, 1, 2);
    PutLe(b, 24, 24, 2);
    return b;
}

// A folder of its own for one test, removed with its contents at the end of the scope. If it
// cannot be created the path is empty, so tests assert on the path before using it.
class TempFolder {
public:
    TempFolder() {
        std::string t = (std::filesystem::temp_directory_path() / "vornel-image-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string's own buffer, so t holds the real
        // name once the call succeeds.
        path_ = ::mkdtemp(t.data()) ? t : std::string();
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& p, const Bytes& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything measures it.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// --- Sizes -------------------------------------------------------------------------------

struct SizeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture. Each fixture is
    // built when its case runs, not when the table is set up.
    Bytes (*make)();
    ImageSize expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class ImageSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizes, MeasureFromBytes) {
    const SizeCase& c = GetParam();
    const Bytes bytes = c.make();
    if (c.expected.width > 0) {
        ASSERT_FALSE(bytes.empty());
    }
    // Width and height are also asked for on their own, so the three routines must agree for every
    // case, including those that give 0.
    EXPECT_EQ(MeasureImageSize(bytes), c.expected);
    EXPECT_EQ(MeasureImageWidth(bytes), c.expected.width);
    EXPECT_EQ(MeasureImageHeight(bytes), c.expected.height);
}

const SizeCase kSizes[] = {
    {"Png", [] { return MakePng(13, 7); }, {13, 7}},
    {"InterlacedPng", [] { return MakePng(6, 11, true); }, {6, 11}},
    {"Jpeg", [] { return MakeJpeg(17, 9, 200, 30, 30); }, {17, 9}},
    {"Gif", [] { return MakeGif(); }, {3, 2}},
    {"Bmp", [] { return MakeBmp(4, 5); }, {4, 5}},
    {"TopDownBmp", [] { return MakeBmp(6, 3, true); }, {6, 3}},
    {"CoreHeaderBmp", [] { return MakeCoreBmp(2, 9); }, {2, 9}},
    {"StripTiffLittleEndian", [] { return test::MakeStripTiff(13, 7, false); }, {13, 7}},
    {"StripTiffBigEndian", [] { return test::MakeStripTiff(9, 4, true); }, {9, 4}},
    {"TiledTiffLittleEndian", [] { return test::MakeTiledTiff(13, 7, false); }, {13, 7}},
    {"TiledTiffBigEndian", [] { return test::MakeTiledTiff(11, 5, true); }, {11, 5}},
    {"IcoOneEntry", [] { return test::MakeIco({test::IcoBitmap(48, 48)}, {{48, 48}}); }, {48, 48}},
    // The largest by pixel count, wherever it stands.
    {"IcoThreeEntries",
     [] {
         // The areas are 256, 960 and 576 pixels. The largest stands in the middle, so taking the
         // first or the last entry would fail.
         return test::MakeIco({test::IcoBitmap(16, 16), test::IcoBitmap(48, 20), test::IcoBitmap(24, 24)},
                              {{16, 16}, {48, 20}, {24, 24}});
     },
     {48, 20}},
    // A PNG entry (its directory writes 256 as 0): the PNG's own header gives the size.
    {"IcoPngEntry",
     [] { return test::MakeIco({test::IcoBitmap(32, 32), MakePng(256, 128)}, {{32, 32}, {0, 128}}); },
     {256, 128}},
    // Nothing to measure: each gives 0 by 0.
    {"Empty", [] { return Bytes(); }, {0, 0}},
    {"HtmlPage", [] { return Bytes("<html><body><h1>404 Not Found</h1></body></html>"); }, {0, 0}},
    {"JpegCutInItsHeader", [] { return MakeJpeg(17, 9, 1, 2, 3).substr(0, 120); }, {0, 0}},
    {"JpegStartOnly", [] { return Bytes("\xFF\xD8\xFF", 3); }, {0, 0}},
    {"PngSignatureOnly", [] { return MakePng(13, 7).substr(0, 8); }, {0, 0}},
    {"PngCutInHeaderChunk", [] { return MakePng(13, 7).substr(0, 20); }, {0, 0}},
    {"PngWithDamagedHeaderChunk",
     [] {
         Bytes b = MakePng(13, 7);
         // Offset 20 follows 8 signature bytes, 4 of chunk length, 4 of chunk type and 4 of width.
         // The flipped bit turns the height 7 into 0x40000007.
         b[20] = static_cast<char>(b[20] ^ 0x40);  // a height byte; the chunk's checksum no longer fits
         return b;
     },
     {0, 0}},
    {"GifWithoutFrame", [] { return MakeGif().substr(0, 19) + Bytes("\x3B"); }, {0, 0}},
    {"GifCutInPalette", [] { return MakeGif().substr(0, 15); }, {0, 0}},
    {"BmpHeaderOnly", [] { return MakeBmp(4, 5).substr(0, 14); }, {0, 0}},
    {"BmpZeroWidth", [] { Bytes b = MakeBmp(4, 5); PutLe(b, 18, 0, 4); return b; }, {0, 0}},
    {"TiffHeaderOnly", [] { return test::MakeStripTiff(13, 7, false).substr(0, 8); }, {0, 0}},
    {"TiffCutInItsDirectory",
     [] { Bytes b = test::MakeStripTiff(13, 7, true); return b.substr(0, b.size() - 60); },
     {0, 0}},
    {"TiffDirectoryBeyondTheEnd",
     [] { Bytes b = test::MakeStripTiff(13, 7, false); PutLe(b, 4, 0x7FFFFFF0, 4); return b; },
     {0, 0}},
    {"TiffWithoutImageLength",
     [] {
         // Tag 257, the height in MakeStripTiff, is left out while the width of 2 is present; a
         // width alone must not give a size.
         return test::TiffWriter(false).File(Bytes(4, '\0'), {{256, 3, 1, 2}, {258, 3, 1, 8}, {259, 3, 1, 1},
                                                              {262, 3, 1, 1}, {273, 4, 1, 8}, {279, 4, 1, 4}});
     },
     {0, 0}},
    {"IcoHeaderOnly", [] { return test::MakeIco({test::IcoBitmap(16, 16)}, {{16, 16}}).substr(0, 6); }, {0, 0}},
    {"IcoCountBeyondItsDirectory",
     [] { Bytes b = test::MakeIco({test::IcoBitmap(16, 16)}, {{16, 16}}); PutLe(b, 4, 200, 2); return b; },
     {0, 0}},
    {"IcoEntryBeyondTheEnd",
     [] {
         Bytes b = test::MakeIco({test::IcoBitmap(16, 16), test::IcoBitmap(8, 8)}, {{16, 16}, {8, 8}});
         // The offset field lies 12 bytes into the second directory entry, after the 6-byte header
         // and the 16-byte first entry. Only 10 bytes remain from the new offset, fewer than a
         // 40-byte bitmap header. The first entry is intact, yet the whole file is expected to
         // give 0 by 0.
         PutLe(b, 6 + 16 + 12, static_cast<std::uint32_t>(b.size()) - 10, 4);  // the second's data
         return b;
     },
     {0, 0}},
    {"IcoBitmapWithZeroWidth",
     [] { Bytes b = test::MakeIco({test::IcoBitmap(16, 16)}, {{16, 16}}); PutLe(b, 22 + 4, 0, 4); return b; },
     {0, 0}},
    {"IcoWithDamagedPngEntry",
     [] {
         Bytes b = test::MakeIco({MakePng(20, 10)}, {{20, 10}});
         // The only picture starts at 22, after the 6-byte header and one 16-byte entry; 20 bytes
         // into it is the PNG's height, as in the case above.
         b[22 + 20] = static_cast<char>(b[22 + 20] ^ 0x40);  // the PNG's height; its checksum no longer fits
         return b;
     },
     {0, 0}},
};

// The name becomes part of the test's name, so GoogleTest requires each to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ImageSizes, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageSize, BytesNamingALocalFileAreNotOpened) {
    TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    const auto file = dir.path() / "picture.png";
    WriteFile(file, MakePng(13, 7));
    // A body that is the path of an existing picture is text, not a picture.
    const Bytes body = file.string();
    EXPECT_EQ(MeasureImageWidth(body), 0);
    EXPECT_EQ(MeasureImageHeight(body), 0);
    // Code that passed the body on as a C string would stop at the zero byte and see the path of
    // an existing picture.
    EXPECT_EQ(MeasureImageWidth(body + std::string(1, '\0') + "tail"), 0);
    // Measuring the file itself is the file routine's work.
    EXPECT_EQ(MeasureImageFileWidth(file), 13);
    EXPECT_EQ(MeasureImageFileHeight(file), 7);
}

TEST(ImageSize, FileRoutineOpensRegularFilesOnly) {
    TempFolder dir;
    ASSERT_FALSE(dir.path().empty());
    WriteFile(dir.path() / "page.html", Bytes("<html></html>"));
    const auto fifo = dir.path() / "pipe";
    // Opening a pipe for reading normally blocks until a writer appears, so a routine that did so
    // would hang here instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto link = dir.path() / "link.gif";
    WriteFile(dir.path() / "real.gif", MakeGif());
    std::filesystem::create_symlink(dir.path() / "real.gif", link);

    EXPECT_EQ(MeasureImageFileSize(dir.path()), ImageSize());               // a folder
    EXPECT_EQ(MeasureImageFileSize(fifo), ImageSize());                     // a pipe: no wait
    EXPECT_EQ(MeasureImageFileSize(dir.path() / "page.html"), ImageSize()); // no picture
    EXPECT_EQ(MeasureImageFileSize(dir.path() / "missing.png"), ImageSize());
    EXPECT_EQ(MeasureImageFileSize("/dev/zero"), ImageSize());              // a device
    EXPECT_EQ(MeasureImageFileSize(link), (ImageSize{3, 2}));               // link to a file
}

TEST(ImageSize, ThreadsMeasureAtOnce) {
    const Bytes png = MakePng(13, 7);
    const Bytes jpeg = MakeJpeg(17, 9, 9, 9, 9);
    // The first 100 bytes end within the tables that libjpeg writes ahead of the frame header, so
    // the size has not yet appeared.
    const Bytes broken = jpeg.substr(0, 100);
    std::vector<std::thread> threads;
    // Each thread counts in its own element, so no lock is needed; the counts are read only after
    // all threads are joined.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (MeasureImageSize(png) != ImageSize{13, 7}) ++wrong[static_cast<std::size_t>(t)];
                if (MeasureImageSize(jpeg) != ImageSize{17, 9}) ++wrong[static_cast<std::size_t>(t)];
                // The broken picture makes the failure path run at the same time as successful
                // measuring in other threads.
                if (MeasureImageSize(broken) != ImageSize{}) ++wrong[static_cast<std::size_t>(t)];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

// --- Decoding ----------------------------------------------------------------------------

std::vector<std::uint8_t> Pixel(const DecodedImage& img, int x, int y) {
    // Rows follow each other without padding, four bytes per pixel: in a picture 17 wide, pixel
    // (8, 4) starts at byte (4 * 17 + 8) * 4 = 304. The caller keeps x and y inside the picture.
    const auto* p = img.rgba.data() + (static_cast<std::size_t>(y) * img.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(DecodeImage, PngPixelsExactly) {
    for (bool interlaced : {false, true}) {
        const DecodedImage img = DecodeImage(MakePng(13, 7, interlaced));
        ASSERT_EQ(img.width, 13);
        ASSERT_EQ(img.height, 7);
        ASSERT_EQ(img.rgba.size(), 13u * 7 * 4);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 13; ++x) {
                unsigned char want[4];
                // PNG is lossless, so the match is exact. Alpha differs from column to column, so
                // colours multiplied by alpha would fail too: red 120 at x = 12 would come out
                // near 114.
                PngPixel(x, y, want);
                EXPECT_EQ(Pixel(img, x, y), (std::vector<std::uint8_t>{want[0], want[1], want[2], want[3]}))
                    << x << "," << y;
            }
        }
    }
}

TEST(DecodeImage, JpegColourWithinTolerance) {
    const DecodedImage img = DecodeImage(MakeJpeg(17, 9, 200, 30, 60));
    ASSERT_EQ(img.width, 17);
    ASSERT_EQ(img.height, 9);
    // The middle pixel is sampled with a tolerance of 6, because JPEG's colour conversion and
    // quantisation change the values slightly. JPEG carries no alpha, so that must be exactly 255.
    const auto p = Pixel(img, 8, 4);
    EXPECT_NEAR(p[0], 200, 6);
    EXPECT_NEAR(p[1], 30, 6);
    EXPECT_NEAR(p[2], 60, 6);
    EXPECT_EQ(p[3], 255);
}

TEST(DecodeImage, GifFrameThroughItsPalette) {
    const DecodedImage img = DecodeImage(MakeGif());
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    for (int y = 0; y < 2; ++y) {
        // Blue proves that index 1 was looked up in the palette; index 0 would give red.
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel(img, x, y), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    }
}

TEST(DecodeImage, BmpRowsBothWays) {
    for (bool topDown : {false, true}) {
        const DecodedImage img = DecodeImage(MakeBmp(4, 5, topDown));
        ASSERT_EQ(img.width, 4);
        ASSERT_EQ(img.height, 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 4; ++x) {
                // The expected colours are the same for both storage orders: (3, 4) is 120, 160,
                // 7, 255 either way. A decoder that ignored the sign of the height would return
                // one of the two upside down.
                EXPECT_EQ(Pixel(img, x, y),
                          (std::vector<std::uint8_t>{static_cast<std::uint8_t>(x * 40),
                                                     static_cast<std::uint8_t>(y * 40), 7, 255}));
            }
        }
    }
}

TEST(DecodeImage, DamagedOrForeignBytesGiveNothing) {
    const Bytes jpeg = MakeJpeg(17, 9, 1, 2, 3);
    const Bytes png = MakePng(13, 7);
    // Several of these still have a whole header. The BMP is cut to 60 of its 114 bytes, leaving 6
    // bytes of pixels, and the PNG loses its 12-byte end chunk and 8 bytes before it. A size that
    // can be read is therefore not enough: a partial picture must not be returned.
    for (const Bytes& b : {Bytes(), Bytes("GIF89a"), Bytes("<html>"), jpeg.substr(0, jpeg.size() / 2),
                           png.substr(0, png.size() - 20), MakeBmp(4, 5).substr(0, 60)}) {
        EXPECT_TRUE(DecodeImage(b).empty());
        EXPECT_EQ(DecodeImage(b).width, 0);
    }
}

}  // namespace
}  // namespace vornel
