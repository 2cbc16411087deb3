// Encoding decoded pictures: BMP by hand (bmp_writer.cpp), JPEG through libjpeg, PNG through
// libpng, GIF through giflib and TIFF through libtiff, each writing into memory.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include "platform/image/image.h"

namespace vornel {
namespace {

// --- BMP ------------------------------------------------------------------------------------

Bytes EncodeBmp(const DecodedImage& img) {
    // The alpha byte is dropped, not blended: a transparent pixel shows whatever colour it stores.
    // FlattenOnWhite must run first where that matters.
    Bitmap b = CreateBlankBitmap(img.width, img.height, 0);
    if (b.pixels.empty()) return Bytes();
    for (std::size_t i = 0; i < b.pixels.size(); ++i) {
        const std::uint8_t* p = &img.rgba[i * 4];
        // Red goes in the lowest byte, the order in which BitmapFileBytes takes the channels
        // apart.
        b.pixels[i] = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                      (static_cast<std::uint32_t>(p[2]) << 16);
    }
    return BitmapFileBytes(b);
}

// --- JPEG -----------------------------------------------------------------------------------

struct JpegError {
    // Must stay the first member: libjpeg only knows the address of `pub`, and JpegFail casts it
    // back to the whole JpegError to reach `jump`.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires error_exit not to return, and its default would end the process. The jump lands
// in EncodeJpeg's setjmp branch, which returns empty bytes.
[[noreturn]] void JpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void JpegQuiet(j_common_ptr) {}

Bytes EncodeJpeg(const DecodedImage& img) {
    // One row without alpha, reused for each scanline. Created before setjmp, so a jump back does
    // not skip its destructor.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(img.width) * 3);
    jpeg_compress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegFail;
    err.pub.output_message = JpegQuiet;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        return Bytes();
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(img.width);
    cinfo.image_height = static_cast<JDIMENSION>(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, and they set the quality and sampling factors too, so
    // the colour space comes before this call and the adjustments after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    // Colour at full resolution: captures of pages hold sharp edges between colours.
    for (int i = 0; i < cinfo.num_components; ++i) {
        // libjpeg's default for colour stores chroma at half resolution; factors of 1 for each
        // component switch that off.
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so this loop needs no counter of its
    // own.
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint8_t* row = &img.rgba[static_cast<std::size_t>(cinfo.next_scanline) * img.width * 4];
        for (int x = 0; x < img.width; ++x) std::memcpy(&rgb[static_cast<std::size_t>(x) * 3], row + x * 4, 3);
        JSAMPROW rows[1] = {rgb.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The buffer and size are complete only after jpeg_finish_compress. The bytes are copied out
    // because jpeg_mem_dest's buffer came from malloc and stays the caller's to free.
    Bytes out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// --- PNG ------------------------------------------------------------------------------------

void PngWrite(png_structp png, png_bytep data, png_size_t n) {
    // The io pointer is the `out` of EncodePng, registered with png_set_write_fn; libpng hands
    // over the file piece by piece in order.
    static_cast<Bytes*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}
void PngFlush(png_structp) {}
void PngQuiet(png_structp, png_const_charp) {}
[[noreturn]] void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

Bytes EncodePng(const DecodedImage& img) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngQuiet);
    if (!png) return Bytes();
    png_infop info = png_create_info_struct(png);
    // libpng errors raised after this point return here through PngFail. `out` may then hold half
    // a file, so an empty result is returned in its place. The same branch serves a failed info
    // struct.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    png_set_write_fn(png, &out, PngWrite, PngFlush);
    // Eight bits per channel with alpha matches the layout of rgba, so rows are passed on without
    // conversion and transparency is kept.
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < img.height; ++y) {
        png_write_row(png, &img.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) * 4]);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// --- GIF ------------------------------------------------------------------------------------

int GifWrite(GifFileType* gif, const GifByteType* data, int n) {
    static_cast<Bytes*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(n));
    // giflib takes any count other than n as a failed write.
    return n;
}

// The largest side a GIF can state (its sizes are 16-bit fields).
constexpr int kMaxGifSide = 65535;

// The picture's own colours when it has at most 256 of them (so it comes back exactly),
// else giflib's median-cut palette of 256. Nothing for a side the format cannot state.
Bytes EncodeGif(const DecodedImage& img) {
    if (img.width > kMaxGifSide || img.height > kMaxGifSide) return Bytes();
    const std::size_t count = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height);
    std::vector<GifByteType> indices(count);
    std::vector<GifColorType> colours;
    std::map<std::uint32_t, int> seen;
    // Stops as soon as a 257th colour turns up. The indices are then incomplete, and the last one
    // has wrapped from 256 to 0, but the quantizer below rewrites them all. Alpha plays no part in
    // the key.
    for (std::size_t i = 0; i < count && colours.size() <= 256; ++i) {
        const std::uint8_t* p = &img.rgba[i * 4];
        const std::uint32_t key = p[0] | (p[1] << 8) | (p[2] << 16);
        auto [it, added] = seen.emplace(key, static_cast<int>(colours.size()));
        if (added) colours.push_back({p[0], p[1], p[2]});
        indices[i] = static_cast<GifByteType>(it->second);
    }
    int size = 256;
    if (colours.size() > 256) {
        // GifQuantizeBuffer wants each channel as a separate plane, so the interleaved pixels are
        // split.
        std::vector<GifByteType> r(count), g(count), b(count);
        for (std::size_t i = 0; i < count; ++i) {
            r[i] = img.rgba[i * 4];
            g[i] = img.rgba[i * 4 + 1];
            b[i] = img.rgba[i * 4 + 2];
        }
        colours.assign(256, GifColorType{0, 0, 0});
        if (GifQuantizeBuffer(static_cast<unsigned>(img.width), static_cast<unsigned>(img.height), &size, r.data(),
                              g.data(), b.data(), indices.data(), colours.data()) != GIF_OK) {
            return Bytes();
        }
    }
    int bits = 1;
    while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
    // GifMakeMapObject accepts only a power of two, so the palette is filled up with black: 5
    // colours give 3 bits and 8 entries, a single colour 1 bit and 2 entries.
    colours.resize(static_cast<std::size_t>(1) << bits, GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    if (!map) return Bytes();
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &error);
    bool ok = gif != nullptr;
    if (ok) {
        // The image descriptor has no palette of its own, so the frame uses the screen's `map`.
        ok = EGifPutScreenDesc(gif, img.width, img.height, bits, 0, map) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, img.width, img.height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < img.height; ++y) {
            ok = EGifPutLine(gif, &indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width)],
                             img.width) == GIF_OK;
        }
        // The close stands before `ok` in the condition so that it also runs after a failed line;
        // it frees `gif` and writes the trailer.
        ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    }
    // giflib works with its own copy of the map, so this one is freed whether or not the writing
    // succeeded.
    GifFreeMapObject(map);
    return ok ? out : Bytes();
}

// --- TIFF -----------------------------------------------------------------------------------

struct TiffSink {
    // A growing file in memory: `pos` is the file position that TiffSeek moves and TiffWriteProc
    // advances.
    Bytes data;
    toff_t pos = 0;
};

// The file is opened only for writing, so there is nothing to read back.
tsize_t TiffRead(thandle_t, tdata_t, tsize_t) { return 0; }
tsize_t TiffWriteProc(thandle_t h, tdata_t buf, tsize_t n) {
    auto* s = static_cast<TiffSink*>(h);
    const std::size_t end = static_cast<std::size_t>(s->pos) + static_cast<std::size_t>(n);
    // Grows the file only when the write passes its end. libtiff also goes back to patch offsets
    // it wrote earlier, and those writes must overwrite in place; a gap left by a seek is filled
    // with zeros.
    if (s->data.size() < end) s->data.resize(end, '\0');
    std::memcpy(&s->data[static_cast<std::size_t>(s->pos)], buf, static_cast<std::size_t>(n));
    s->pos = end;
    return n;
}
toff_t TiffSeek(thandle_t h, toff_t off, int whence) {
    auto* s = static_cast<TiffSink*>(h);
    const toff_t base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->data.size() : 0;
    s->pos = base + off;
    return s->pos;
}
// The sink lives on EncodeTiff's stack and is read after closing, so nothing is released here.
int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t h) { return static_cast<TiffSink*>(h)->data.size(); }
int TiffMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void TiffUnmap(thandle_t, tdata_t, toff_t) {}

Bytes EncodeTiff(const DecodedImage& img) {
    // These handlers are global to libtiff, not tied to this file. With null nothing is printed,
    // and failures show only in return values.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    TiffSink sink;
    TIFF* tif = TIFFClientOpen("picture", "w", &sink, TiffRead, TiffWriteProc, TiffSeek, TiffClose, TiffSize,
                               TiffMap, TiffUnmap);
    if (!tif) return Bytes();
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(img.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(img.height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    // RGB accounts for three of the four samples; this declares the fourth as alpha that is not
    // multiplied into the colours, as rgba holds it.
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // The whole picture forms a single strip.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(img.height));
    bool ok = true;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(img.width) * 4);
    for (int y = 0; ok && y < img.height; ++y) {
        // TIFFWriteScanline takes a writable buffer, so each row goes through a copy and the const
        // picture is left alone.
        std::memcpy(row.data(), &img.rgba[static_cast<std::size_t>(y) * row.size()], row.size());
        ok = TIFFWriteScanline(tif, row.data(), static_cast<std::uint32_t>(y), 0) == 1;
    }
    // Writes out the pending strip and the directory, so sink.data is a complete file only after
    // this call.
    TIFFClose(tif);
    return ok ? sink.data : Bytes();
}

}  // namespace

Bytes EncodeImage(const DecodedImage& image, ImageFormat format) {
    // The encoders index rgba by width and height without further checks and rely on this exact
    // size: a 2 x 3 picture must have 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return Bytes();
    }
    switch (format) {
        case ImageFormat::kBmp: return EncodeBmp(image);
        case ImageFormat::kJpeg: return EncodeJpeg(image);
        case ImageFormat::kGif: return EncodeGif(image);
        case ImageFormat::kTiff: return EncodeTiff(image);
        case ImageFormat::kPng: return EncodePng(image);
    }
    // Reached only by a value outside the enumeration.
    return Bytes();
}

DecodedImage FlattenOnWhite(const DecodedImage& image) {
    DecodedImage out = image;
    // Goes by the bytes in rgba and not by the sides; a last pixel of fewer than 4 bytes stays as
    // it is.
    for (std::size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        const unsigned a = out.rgba[i + 3];
        // Weighted mean of the colour and white, with 127 added to round to nearest. A value of
        // 100 at alpha 128 gives (12800 + 32385 + 127) / 255 = 177; alpha 255 returns the colour
        // unchanged and alpha 0 gives 255.
        for (int c = 0; c < 3; ++c) out.rgba[i + c] = static_cast<std::uint8_t>((out.rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
        out.rgba[i + 3] = 255;
    }
    return out;
}

}  // namespace vornel
