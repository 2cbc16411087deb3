// Pictures that ask for far more memory than their size suggests: each decodes to the
// empty picture (or measures 0) quickly, without a large allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "platform/image/image.h"
#include "tiff_ico_fixtures.h"

// The largest single request made through operator new in this program, so that a test
// can tell that a decoder never asked for a big buffer.
namespace {
std::atomic<std::size_t> largestRequest{0};

void Note(std::size_t n) {
    std::size_t seen = largestRequest.load(std::memory_order_relaxed);
    while (n > seen && !largestRequest.compare_exchange_weak(seen, n, std::memory_order_relaxed)) {
    }
}
}  // namespace

// C libraries (libtiff) allocate with malloc: its requests are noted too, on glibc's own
// allocator. A sanitizer build keeps the sanitizer's allocator, so there only the requests
// made through operator new are seen.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNEL_SANITIZED_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORNEL_SANITIZED_ALLOCATOR 1
#endif
#if !defined(VORNEL_SANITIZED_ALLOCATOR) && defined(__GLIBC__)
#define VORNEL_MALLOC_NOTED 1
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t n) {
    Note(n);
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    if (n && count > SIZE_MAX / n) Note(SIZE_MAX);
    else Note(count * n);
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    Note(n);
    return __libc_realloc(p, n);
}
}
#endif

void* operator new(std::size_t n) {
    Note(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The pair is malloc and free on purpose; GCC's check of matching calls does not know that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace vornel {
namespace {

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(VORNEL_TEST_FIXTURES) + "/damaged/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutLe16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

constexpr std::size_t kSmall = 1 << 20;  // far below any picture buffer of these frames

TEST(DecodeImageBombs, FramesBeyondTheCapGiveTheEmptyPicture) {
    const Bytes tiny = Fixture("gif-frame-65535x65535-on-1x1-screen.gif");
    const Bytes bomb = Fixture("gif-lzw-bomb-64k.gif");
    ASSERT_EQ(tiny.size(), 29u);
    ASSERT_GT(bomb.size(), 60000u);
    ASSERT_LE(bomb.size(), 65536u);
    for (const Bytes* b : {&tiny, &bomb}) {
        largestRequest = 0;
        const DecodedImage img = DecodeImage(*b);
        EXPECT_TRUE(img.empty());
        EXPECT_EQ(img.width, 0);
        EXPECT_EQ(img.height, 0);
        EXPECT_LT(largestRequest.load(), kSmall);
    }
}

TEST(DecodeImageBombs, FrameWithinTheCapOnATinyScreenDecodesOnlyWhatShows) {
    // The bomb's data in a 6000 x 6000 frame (36 million pixels, within the cap) on the
    // 1 x 1 screen: the screen's one pixel is drawn, nothing larger is kept.
    Bytes b = Fixture("gif-lzw-bomb-64k.gif");
    ASSERT_EQ(b[19], '\x2C');
    PutLe16(b, 24, 6000);
    PutLe16(b, 26, 6000);
    largestRequest = 0;
    const DecodedImage img = DecodeImage(b);
    ASSERT_EQ(img.width, 1);
    ASSERT_EQ(img.height, 1);
    // Palette entry 0 is black.
    EXPECT_EQ(std::vector<std::uint8_t>(img.rgba.begin(), img.rgba.end()), (std::vector<std::uint8_t>{0, 0, 0, 255}));
    EXPECT_LT(largestRequest.load(), kSmall);
}

// Headers that claim more than their bytes hold: a TIFF directory of 65,535 entries and an
// icon directory of 65,535 entries (both damaged: 0), a TIFF tag whose two gigabytes of
// values lie past the end (the tag is dropped, the picture keeps its size). None asks for a
// big block.
TEST(MeasureImageBombs, ClaimsBeyondTheBytesAskForNoBigBlock) {
    const test::TiffWriter tiff(false);
    const std::vector<test::TiffEntry> picture = {{256, 3, 1, 13}, {257, 3, 1, 7},  {258, 3, 1, 8},
                                                  {259, 3, 1, 1},  {262, 3, 1, 1},  {273, 4, 1, 8},
                                                  {278, 3, 1, 7},  {279, 4, 1, 91}};
    std::vector<test::TiffEntry> described = picture;
    described.insert(described.begin() + 5, {270, 2, 0x7FFFFF00u, 8});  // ImageDescription
    Bytes icons = test::MakeIco({test::IcoBitmap(16, 16)}, {{16, 16}});
    icons[4] = icons[5] = '\xFF';
    const struct {
        const char* name;
        Bytes bytes;
        ImageSize expected;
    } cases[] = {
        {"tiff directory count", tiff.File(Bytes(91, '\0'), picture, 0xFFFF), {}},
        {"tiff tag beyond the end", tiff.File(Bytes(91, '\0'), described), {13, 7}},
        {"ico directory count", icons, {}},
    };
    for (const auto& c : cases) {
        largestRequest = 0;
        EXPECT_EQ(MeasureImageSize(c.bytes), c.expected) << c.name;
        EXPECT_LT(largestRequest.load(), kSmall) << c.name;
    }
}

}  // namespace
}  // namespace vornel
