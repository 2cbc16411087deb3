// Picture sizes from the headers of JPEG, PNG, GIF, BMP, TIFF and ICO pictures.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/image/codecs.h"
#include "platform/image/image.h"

namespace vornel {

namespace {

constexpr std::size_t kMaxFileBytes = 64u * 1024 * 1024;

// A picture file's bytes (at most the first kMaxFileBytes, which hold its header), or
// nothing for anything but a readable regular file.
bool ReadRegularFile(const std::filesystem::path& path, Bytes& out) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one; the type is not known until the fstat below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    // Asked of the open descriptor and not of the path, so the answer concerns the very file that
    // is read even if the path is replaced meanwhile.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        try {
            const std::size_t want =
                std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaxFileBytes);
            out.resize(want);
            std::size_t got = 0;
            // read may deliver less than asked, so it is repeated. An interrupted call is retried;
            // an end of file or another error stops the loop and keeps what has arrived.
            while (got < want) {
                const ssize_t n = ::read(fd, out.data() + got, want - got);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
            // Drops the zero bytes left by the first resize when the file gave less than its
            // stated size.
            out.resize(got);
        } catch (...) {
            // Caught here so that the descriptor is still closed when the buffer cannot be
            // allocated.
            ok = false;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

namespace image_detail {

std::uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const unsigned char* p) {
    // The bytes are widened before shifting: a top byte of 0x80 or more shifted by 24 as an int
    // would reach the sign bit. The bytes 10 27 00 00 (hex) give 0x2710 = 10000.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Each test checks the length before it looks at the bytes, so empty or very short input falls
// through to kNone.
Kind DetectKind(const Bytes& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return Kind::kJpeg;
    if (n >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return Kind::kPng;
    if (n >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) {
        return Kind::kGif;
    }
    if (n >= 2 && p[0] == 'B' && p[1] == 'M') return Kind::kBmp;
    // Both byte orders, each with the version number 42 ('*') of classic TIFF or 43 ('+') of
    // BigTIFF.
    if (n >= 4 && (std::memcmp(p, "II*\0", 4) == 0 || std::memcmp(p, "MM\0*", 4) == 0 ||
                   std::memcmp(p, "II+\0", 4) == 0 || std::memcmp(p, "MM\0+", 4) == 0)) {
        return Kind::kTiff;
    }
    if (n >= 4 && std::memcmp(p, "\0\0\1\0", 4) == 0) return Kind::kIco;
    return Kind::kNone;
}

bool ReadGifHeader(const Bytes& bytes, ImageSize& size) {
    GifLayout layout;
    if (!ParseGif(bytes, layout, false)) return false;
    size = {layout.screenWidth, layout.screenHeight};
    return true;
}

bool ReadBmpHeader(const Bytes& bytes, BmpLayout& layout) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    // 26 bytes are the 14-byte file header plus the smallest information header of 12, enough for
    // the fields of that old form.
    if (n < 26 || p[0] != 'B' || p[1] != 'M') return false;
    const std::uint32_t dib = Le32(p + 14);
    layout.dataOffset = Le32(p + 10);
    layout.dibSize = dib;
    std::int64_t w = 0, h = 0;
    if (dib == 12) {
        // The 12-byte header stores its sides as unsigned 16-bit numbers, so such a bitmap cannot
        // be top-down.
        w = Le16(p + 18);
        h = Le16(p + 20);
        layout.bitCount = static_cast<int>(Le16(p + 24));
        layout.compression = 0;
    } else if (dib >= 16 && dib <= 124) {
        // The bit count ends at byte 30, beyond the 26 bytes checked so far.
        if (n < 14 + 16) return false;
        w = static_cast<std::int32_t>(Le32(p + 18));
        h = static_cast<std::int32_t>(Le32(p + 22));
        layout.bitCount = static_cast<int>(Le16(p + 28));
        // The compression field exists only from a header size of 20 on; without it the rows count
        // as uncompressed (0).
        layout.compression = (dib >= 20 && n >= 34) ? Le32(p + 30) : 0;
    } else {
        return false;
    }
    // A negative height means rows stored top first: -480 gives topDown and a height of 480. In 64
    // bits even -2147483648 can be negated, and the check below then refuses it as above INT_MAX.
    layout.topDown = h < 0;
    if (h < 0) h = -h;
    if (w <= 0 || h <= 0 || w > INT_MAX || h > INT_MAX) return false;
    layout.width = static_cast<int>(w);
    layout.height = static_cast<int>(h);
    return true;
}

}  // namespace image_detail

bool IsStillPictureFormat(const Bytes& bytes) {
    const image_detail::Kind kind = image_detail::DetectKind(bytes);
    return kind == image_detail::Kind::kPng || kind == image_detail::Kind::kJpeg || kind == image_detail::Kind::kBmp;
}

ImageSize MeasureImageSize(const Bytes& bytes) {
    using namespace image_detail;
    ImageSize size;
    bool ok = false;
    try {
        switch (DetectKind(bytes)) {
            case Kind::kJpeg: ok = ReadJpegHeader(bytes, size); break;
            case Kind::kPng: ok = ReadPngHeader(bytes, size); break;
            case Kind::kGif: ok = ReadGifHeader(bytes, size); break;
            case Kind::kBmp: {
                BmpLayout layout;
                ok = ReadBmpHeader(bytes, layout);
                size = {layout.width, layout.height};
                break;
            }
            case Kind::kTiff: ok = ReadTiffHeader(bytes, size); break;
            case Kind::kIco: ok = ReadIcoHeader(bytes, size); break;
            case Kind::kNone: break;
        }
    } catch (...) {
        ok = false;
    }
    // A reader that failed may have left part of a size behind, so the result is reset to 0 by 0
    // as a whole.
    if (!ok || size.width <= 0 || size.height <= 0) return ImageSize();
    return size;
}

int MeasureImageWidth(const Bytes& bytes) { return MeasureImageSize(bytes).width; }
int MeasureImageHeight(const Bytes& bytes) { return MeasureImageSize(bytes).height; }

ImageSize MeasureImageFileSize(const std::filesystem::path& path) {
    Bytes bytes;
    if (!ReadRegularFile(path, bytes)) return ImageSize();
    return MeasureImageSize(bytes);
}

int MeasureImageFileWidth(const std::filesystem::path& path) {
    return MeasureImageFileSize(path).width;
}
int MeasureImageFileHeight(const std::filesystem::path& path) {
    return MeasureImageFileSize(path).height;
}

}  // namespace vornel
