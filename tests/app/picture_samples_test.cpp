// The sample pictures of every generator window of the program, as registration finds them:
// every probed opening sample with the size its window's form is made for.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/family.h"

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

}  // namespace
}  // namespace vornel::app::test
