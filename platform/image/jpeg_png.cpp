// JPEG and PNG through libjpeg and libpng.
//
// Both libraries report errors by jumping back (longjmp) to the routine that set up the
// error handler. The routines below keep only plain data in their own frame between the
// setjmp and the end of the library calls; the decoded pixels go into the caller's object.

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "platform/image/codecs.h"

namespace vornel::image_detail {

namespace {

// --- libjpeg ------------------------------------------------------------------------------

struct JpegError {
    // This has to stay the first member: libjpeg holds a pointer to this part alone, and
    // JpegErrorExit casts that pointer back to the whole JpegError to reach the jump buffer.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return. The 1 makes the setjmp in ReadJpegHeader or
// DecodeJpeg yield non-zero, which takes their clean-up branch.
[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

void JpegOutputMessage(j_common_ptr) {}

// Warnings are silent, except that data cut short counts as an error: the library would
// otherwise make up an end of picture and carry on.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    // A negative level marks a warning, zero and above a trace message. The library has stored
    // msg_code before it calls this.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JpegErrorExit(cinfo);
}

void SetUpJpegErrors(jpeg_decompress_struct& cinfo, JpegError& err) {
    // jpeg_std_error fills the whole table with the defaults, so our own handlers must be set
    // after it or they would be overwritten.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = JpegErrorExit;
    err.pub.output_message = JpegOutputMessage;
    err.pub.emit_message = JpegEmitMessage;
}

// --- libpng -------------------------------------------------------------------------------

struct PngSource {
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with what is left, rather than adding n to pos, cannot wrap, because pos never
    // passes size. png_error does not return, so the copy below runs only with n bytes at hand.
    if (src->size - src->pos < n) png_error(png, "cut short");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

// libpng forbids an error handler to return. The jump lands in the setjmp on png_jmpbuf of the
// routine that is running; the message is dropped.
[[noreturn]] void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

}  // namespace

bool ReadJpegHeader(const Bytes& bytes, ImageSize& size) {
    jpeg_decompress_struct cinfo;
    // Zeroed so that jpeg_destroy_decompress finds a null memory manager, and does nothing, if the
    // jump comes before jpeg_create_decompress has built one.
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegError err;
    SetUpJpegErrors(cinfo, err);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // This call can already report an error, so both the handlers and the setjmp have to be in
    // place before it.
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // TRUE makes a stream that holds tables but no image an error, which arrives through the jump
    // and not as a return value.
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        size.width = static_cast<int>(cinfo.image_width);
        size.height = static_cast<int>(cinfo.image_height);
    }
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

bool DecodeJpeg(const Bytes& bytes, DecodedImage& out) {
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    JpegError err;
    SetUpJpegErrors(cinfo, err);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        out = DecodedImage();
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // The limit is tested, in 64 bits, before memory for the pixels is taken, so a tiny file that
    // claims a huge picture is turned away cheaply.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        static_cast<std::uint64_t>(cinfo.image_width) * cinfo.image_height > kMaxDecodedPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg turns YCCK into CMYK but has no conversion from CMYK to RGB, so four-ink pictures
    // are fetched as CMYK and converted in the row loop.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int w = static_cast<int>(cinfo.output_width);
    const int h = static_cast<int>(cinfo.output_height);
    const int comps = cinfo.output_components;
    // The pixels are written straight into the caller's object; the row buffer comes from
    // the library's own pool and goes with jpeg_destroy_decompress.
    out.width = w;
    out.height = h;
    // An exception leaving here would skip jpeg_destroy_decompress and leak the library's memory,
    // so a failed allocation becomes a plain false.
    try {
        out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        out = DecodedImage();
        return false;
    }
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                static_cast<JDIMENSION>(w * comps), 1);
    // Files with an Adobe marker store their inks inverted, 255 meaning no ink. The loop works on
    // that form and flips the samples of the others.
    const bool inverted = cmyk && cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
        const int y = static_cast<int>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, row, 1);
        std::uint8_t* dst = out.rgba.data() + static_cast<std::size_t>(y) * w * 4;
        const JSAMPLE* src = row[0];
        for (int x = 0; x < w; ++x, dst += 4, src += comps) {
            if (cmyk) {
                int c = src[0], m = src[1], yy = src[2], k = src[3];
                if (!inverted) {
                    c = 255 - c;
                    m = 255 - m;
                    yy = 255 - yy;
                    k = 255 - k;
                }
                // With 255 for no ink, each colour is its ink's value scaled by black's. Unmarked
                // samples C 55 and K 127 flip to 200 and 128, so red is 200 * 128 / 255 = 100.
                dst[0] = static_cast<std::uint8_t>(c * k / 255);
                dst[1] = static_cast<std::uint8_t>(m * k / 255);
                dst[2] = static_cast<std::uint8_t>(yy * k / 255);
            } else {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
            }
            dst[3] = 255;
        }
    }
    // Reads on to the end marker, so data that stops after the last row still raises the
    // end-of-data warning and takes the failure branch, which empties out.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool ReadPngHeader(const Bytes& bytes, ImageSize& size) {
    return ReadPngHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), size);
}

// Works on a bare range of bytes so that it also serves a PNG lying inside an ICO file.
bool ReadPngHeader(const unsigned char* data, std::size_t n, ImageSize& size) {
    PngSource src{data, n, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // PngRead gets src back through png_get_io_ptr, so src must live as long as png does.
    png_set_read_fn(png, &src, PngRead);
    // Reads the chunks up to the first image data; no pixels are unpacked.
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    size.width = static_cast<int>(w);
    size.height = static_cast<int>(h);
    return true;
}

bool DecodePng(const Bytes& bytes, DecodedImage& out) {
    PngSource src{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Row pointers live in memory of libpng's own, freed with the read struct.
    png_bytep* volatile rows = nullptr;
    // rows is assigned after this setjmp, so without volatile its value after a jump would be
    // indeterminate. Null here means that the table was not made yet or is already freed.
    if (setjmp(png_jmpbuf(png))) {
        if (rows) png_free(png, rows);
        png_destroy_read_struct(&png, &info, nullptr);
        out = DecodedImage();
        return false;
    }
    png_set_read_fn(png, &src, PngRead);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || static_cast<std::uint64_t>(w) * h > kMaxDecodedPixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // These requests bring every colour type to 8-bit RGBA: palettes, low-depth grey and
    // transparency chunks are expanded, 16-bit samples cut to 8, grey tripled, and an alpha of 255
    // added where there is none. They must precede png_read_update_info, which works out the
    // resulting row size.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart; a longer row would run into the next
    // one and, at the end, past the buffer.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "layout");
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    try {
        out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        out = DecodedImage();
        return false;
    }
    rows = static_cast<png_bytepp>(png_malloc(png, sizeof(png_bytep) * h));
    // The rows point straight into out.rgba, so the vector must not be resized until
    // png_read_image is done.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.rgba.data() + static_cast<std::size_t>(y) * w * 4;
    png_read_image(png, const_cast<png_bytepp>(rows));
    // Reads the chunks after the pixels up to the closing one, so a file cut short there fails as
    // well.
    png_read_end(png, nullptr);
    png_free(png, rows);
    // Cleared so that the clean-up branch could not free the table a second time.
    rows = nullptr;
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace vornel::image_detail
