// Pictures that ask for far more memory than their size suggests: each decodes to the
// empty picture quickly, without a large allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "platform/image/image.h"

// The largest single request made through operator new in this program, so that a test
// can tell that a decoder never asked for a big buffer.
namespace {
std::atomic<std::size_t> largestRequest{0};
}

void* operator new(std::size_t n) {
    std::size_t seen = largestRequest.load(std::memory_order_relaxed);
    while (n > seen && !largestRequest.compare_exchange_weak(seen, n, std::memory_order_relaxed)) {
    }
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

}  // namespace
}  // namespace vornel
