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
#include "platform/ui/form.h"
#include "platform/ui/resources.h"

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
            // A sample written as the window opens is always one the program carries (a poster
            // whose form holds no size takes it from its family's sample table).
            const bool writtenAtOpening =
                std::any_of(profile->createdWrites.begin(), profile->createdWrites.end(),
                            [&](const CreatedWrite& write) { return write.field == probe.source && write.text == address; });
            if (writtenAtOpening && LeftText(address, 4) == T("http")) {
                EXPECT_NE(picture, nullptr) << id << " " << probe.source << " " << address.ToUtf8();
            }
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
    EXPECT_GE(windowsWithSamples, 51);
}

// The poster effects' forms hold no size: their windows open with the sample their table sizes,
// measured, and shown.
TEST_F(PictureSamplesTest, APosterEffectOpensAtItsTemplatesSize) {
    struct Case {
        const char* id;
        const char* width;
        const char* height;
    };
    for (const Case& c : {Case{"MeteorPosterPro", "1920", "625"}, Case{"AlternatingBackgroundPosterTmall", "1920", "650"},
                          Case{"VideoBackgroundPosterBasic", "1920", "830"}, Case{"DoorPosterPro", "1920", "860"}}) {
        SCOPED_TRACE(c.id);
        const ui::WindowRef w = ui::LoadWindow(c.id);
        ASSERT_TRUE(w.IsCreated());
        ASSERT_TRUE(d().JoinWorkers());
        d().ProcessEvents();
        EXPECT_EQ(w["编辑框1"].Text(), T(c.width));
        EXPECT_EQ(w["编辑框2"].Text(), T(c.height));
        EXPECT_FALSE(w["图片框1"].PictureBytes().empty());
        ui::UnloadWindow(w, true);
        d().ProcessEvents();
    }
}

// Every picture address a registered window's form shows (a sample of its family) is one the
// program carries: a family that leaves a sample out of its table fails here.
TEST_F(PictureSamplesTest, EveryPictureAFormShowsIsCarried) {
    const std::vector<std::string> ids = RegisteredFamilyWindows();
    const std::set<std::string> registered(ids.begin(), ids.end());
    int forms = 0, pictures = 0;
    for (const std::string& id : registered) {
        ui::Form form;
        ASSERT_TRUE(ui::LoadForm(ui::RegisteredWindowForm(id), form)) << id;
        ++forms;
        for (const ui::Control& control : form.controls) {
            const ui::Value* value = control.Find("Text");
            if (!value) continue;
            const std::string text = value->AsText().ToUtf8();
            const bool picture = text.rfind("http", 0) == 0 && (text.ends_with(".jpg") || text.ends_with(".png") ||
                                                                 text.ends_with(".gif"));
            if (!picture) continue;
            ++pictures;
            EXPECT_TRUE(IsSamplePicture(Text::FromUtf8(text))) << id << " " << control.name() << " " << text;
        }
    }
    EXPECT_EQ(forms, static_cast<int>(ids.size()));
    EXPECT_GT(pictures, 100);
}

// Samples no probe reads (arrows, falling pictures, layers) are carried at their table's size.
TEST_F(PictureSamplesTest, SamplesNoProbeReadsAreCarriedAtTheirTablesSize) {
    struct Case {
        const char* address;
        int width;
        int height;
    };
    for (const Case& c : {Case{"https://img.alicdn.com/imgextra/i4/vornel/three-layer-next.png", 50, 100},
                          Case{"http://img.alicdn.com/imgextra/i1/vornel/meteor-stone.png", 200, 200},
                          Case{"http://img.alicdn.com/imgextra/i5/vornel/parallax-upper.png", 2280, 578},
                          Case{"https://img.alicdn.com/imgextra/i4/vornel/card-carousel-form-picture-07-q7w2e9r4t6y1u3i8.jpg",
                               180, 180}}) {
        SCOPED_TRACE(c.address);
        const Bytes* picture = FindSamplePicture(T(c.address));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(MeasureImageSize(*picture).width, c.width);
        EXPECT_EQ(MeasureImageSize(*picture).height, c.height);
    }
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
