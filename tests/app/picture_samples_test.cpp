// The sample pictures of every generator window of the program, as registration finds them:
// every probed opening sample with the size its window's form is made for.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/family.h"
#include "engine/preview.h"
#include "platform/image/image.h"
#include "platform/net/sample_pictures.h"
#include "platform/sys/sys.h"

namespace vornel::app::test {
namespace {

class PictureSamplesTest : public ShellTest {};

TEST_F(PictureSamplesTest, EveryFamilysProbedSamplesAreListedWithTheirSizes) {
    const std::vector<PictureSample> samples = RegisteredPictureSamples();
    std::set<std::string> addresses;
    for (const PictureSample& p : samples) {
        EXPECT_TRUE(p.address.rfind("http", 0) == 0) << p.address;
        EXPECT_GT(p.width, 0) << p.address;
        EXPECT_GT(p.height, 0) << p.address;
        EXPECT_TRUE(addresses.insert(p.address).second) << p.address << " is listed twice";
    }
    EXPECT_GE(samples.size(), 20u);
    // The three-layer carousel's first background, at its form's 1920 x 700.
    EXPECT_THAT(samples, ::testing::Contains(PictureSample{
                             "https://img.alicdn.com/imgextra/i4/vornel/three-layer-bg-1.jpg", 1920, 700}));
}

// Every generator window opens with its sample shown and measured, with no network: a sample
// the window writes when it opens is probed there and then, so its fields hold the sample
// picture's size (the size the window's form is made for) and its picture box shows it; a
// sample that only stands in the form keeps the form's numbers. No probed field reads "0".
TEST_F(PictureSamplesTest, EveryWindowOpensWithItsSamplesShownAndMeasuredOffline) {
    int windowsWithSamples = 0, probedFields = 0;
    for (const std::string& id : RegisteredFamilyWindows()) {
        const std::shared_ptr<const GeneratorProfile> profile = RegisteredFamilyProfile(id);
        ASSERT_NE(profile, nullptr) << id;
        const ui::WindowRef w = ui::LoadWindow(id);
        ASSERT_TRUE(w.IsCreated()) << id;
        ASSERT_TRUE(d().JoinWorkers());
        d().ProcessEvents();
        bool sampled = false;
        for (const ImageSizeProbe& probe : profile->probes) {
            const Text address = w[probe.source].Text();
            const Bytes* picture = FindSamplePicture(address);
            if (!picture || probe.widthField.empty() || probe.heightField.empty()) continue;
            SCOPED_TRACE(id + " " + probe.source);
            EXPECT_NE(w[probe.widthField].Text(), T("0"));
            EXPECT_NE(w[probe.heightField].Text(), T("0"));
            const bool opening = std::any_of(profile->createdWrites.begin(), profile->createdWrites.end(),
                                             [&](const CreatedWrite& write) { return write.field == probe.source; });
            if (!opening) continue;
            const ImageSize size = MeasureImageSize(*picture);
            EXPECT_GT(size.width, 0);
            EXPECT_EQ(w[probe.widthField].Text(), ValueToText(size.width));
            EXPECT_EQ(w[probe.heightField].Text(), ValueToText(size.height));
            if (!probe.pictureBox.empty()) {
                EXPECT_EQ(w[probe.pictureBox].PictureBytes(), *picture);
            }
            sampled = true;
            ++probedFields;
        }
        windowsWithSamples += sampled;
        ui::UnloadWindow(w, true);
        d().ProcessEvents();
    }
    std::printf("%d windows probe a sample as they open (%d fields), none reads \"0\"\n", windowsWithSamples,
                probedFields);
    EXPECT_GE(windowsWithSamples, 20);
}

// The preview page shows the samples from copies beside it; the code keeps their addresses.
TEST_F(PictureSamplesTest, ThePreviewOfTheFullScreenModuleShowsItsSamplePicture) {
    const std::vector<PictureSample> samples = RegisteredPictureSamples();
    ASSERT_FALSE(samples.empty());
    const Text address = Text::FromUtf8(samples.front().address);
    const Text code = LocaliseSamplePictures(T("<img src=\"") + address + T("\">"), GetSpecialFolder(kTempFolder));
    EXPECT_EQ(FindText(code, address), -1);
    EXPECT_EQ(LeftText(code, 25), T("<img src=\"vornel-samples/"));
}

}  // namespace
}  // namespace vornel::app::test
