// Rectangle sets: union, exclusive-or, intersection, the normal form and the property text.
#include <gtest/gtest.h>

#include "app/region.h"

namespace vornel::app {
namespace {

TEST(RegionTest, CornersAreOrderedAndEmptyRectanglesVanish) {
    EXPECT_EQ(Region(10, 20, 0, 5).rects(), (std::vector<Rect>{{0, 5, 10, 20}}));
    EXPECT_TRUE(Region(5, 0, 5, 10).empty());
    EXPECT_TRUE(Region(0, 7, 10, 7).empty());
    EXPECT_EQ(Region(0, 7, 10, 7).ToRegionText(100, 100), Text("none"));
}

TEST(RegionTest, UnionOfOverlappingRectanglesIsDisjointAndBanded) {
    // Two overlapping squares: three bands, the middle one a single span.
    const Region u = Region(0, 0, 10, 10).Or(Region(5, 5, 15, 15));
    EXPECT_EQ(u.rects(), (std::vector<Rect>{{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}}));
    EXPECT_EQ(u.Area(), 100 + 100 - 25);
    EXPECT_EQ(u.ToRegionText(20, 20), Text("0,0,10,5;0,5,15,5;5,10,10,5"));
}

TEST(RegionTest, TouchingPiecesJoin) {
    // Side by side and one above the other: one rectangle each time.
    EXPECT_EQ(Region(0, 0, 5, 10).Or(Region(5, 0, 10, 10)), Region(0, 0, 10, 10));
    EXPECT_EQ(Region(0, 0, 10, 4).Or(Region(0, 4, 10, 10)), Region(0, 0, 10, 10));
    // The same pixels built in another order give the same region.
    const Region a = Region(0, 0, 10, 4).Or(Region(0, 4, 10, 10)).Or(Region(20, 0, 30, 10));
    const Region b = Region(20, 0, 30, 10).Or(Region(0, 0, 10, 10));
    EXPECT_EQ(a, b);
}

TEST(RegionTest, ExclusiveOrWithTheWholeWindowLeavesTheRest) {
    const Region full(0, 0, 100, 50);
    EXPECT_EQ(full.Xor(Region(0, 0, 100, 20)).rects(), (std::vector<Rect>{{0, 20, 100, 50}}));
    // A hole in the middle: four pieces around it.
    EXPECT_EQ(full.Xor(Region(40, 10, 60, 30)).ToRegionText(100, 50),
              Text("0,0,100,10;0,10,40,20;60,10,40,20;0,30,100,20"));
    // Outside parts of the other region are kept by XOR, and cut away by the text.
    const Region outside = full.Xor(Region(0, 40, 100, 60));
    EXPECT_TRUE(outside.Contains(50, 55));
    EXPECT_EQ(outside.ToRegionText(100, 50), Text("0,0,100,40"));
    // XOR with itself is empty.
    EXPECT_TRUE(full.Xor(full).empty());
}

TEST(RegionTest, IntersectionAndTextCutToTheWindow) {
    EXPECT_EQ(Region(-5, -5, 10, 10).And(Region(0, 0, 20, 20)), Region(0, 0, 10, 10));
    EXPECT_EQ(Region(0, -50, 400, 350).ToRegionText(400, 300), Text("0,0,400,300"));
    EXPECT_EQ(Region(500, 0, 600, 10).ToRegionText(400, 300), Text("none"));
}

}  // namespace
}  // namespace vornel::app
