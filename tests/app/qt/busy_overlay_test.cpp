// The busy overlay's animation, as the desktop backend decodes it: 380 x 250, 250 frames
// of 40 ms, repeating.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "platform/ui/resources.h"

namespace vornel::test {
namespace {

TEST(BusyOverlayPicture, IsA250FrameAnimationOf40MsFrames) {
    const Bytes* gif = ui::FindResource("pictures/collect/busy.gif");
    ASSERT_NE(gif, nullptr);
    QByteArray bytes(gif->data(), static_cast<qsizetype>(gif->size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    ASSERT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.size(), QSize(380, 250));
    EXPECT_EQ(reader.loopCount(), -1);  // for ever
    int frames = 0;
    QImage first, middle;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        EXPECT_EQ(reader.nextImageDelay(), 40) << frames;
        if (frames == 0) first = frame;
        if (frames == 12) middle = frame;
        ++frames;
    }
    EXPECT_EQ(frames, 250);
    ASSERT_FALSE(middle.isNull());
    EXPECT_NE(first, middle);  // it moves
}

}  // namespace
}  // namespace vornel::test
