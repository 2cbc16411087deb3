#include "platform/ui/interactive_move.h"

#include <gtest/gtest.h>

namespace vornel::ui {
namespace {

TEST(InteractiveMove, EachHitCodeDragsItsBorderOrCornerAndNothingShrinksBelowOne) {
    const MoveRect start{100, 50, 40, 30};
    const struct {
        int hit, dx, dy;
        MoveRect to;
    } cases[] = {
        {2, 30, 10, {130, 60, 40, 30}},   {2, -200, -100, {-100, -50, 40, 30}},
        {10, 5, 9, {105, 50, 35, 30}},    {11, 5, 9, {100, 50, 45, 30}},
        {12, 5, 9, {100, 59, 40, 21}},    {13, -5, -9, {95, 41, 45, 39}},
        {14, 5, -9, {100, 41, 45, 39}},   {15, 5, 9, {100, 50, 40, 39}},
        {16, -5, 9, {95, 50, 45, 39}},    {17, 20, 8, {100, 50, 60, 38}},
        {10, 100, 0, {139, 50, 1, 30}},   {11, -100, 0, {100, 50, 1, 30}},
        {12, 0, 100, {100, 79, 40, 1}},   {17, -100, -100, {100, 50, 1, 1}},
        {0, 30, 10, start},               {1, 30, 10, start},
        {9, 30, 10, start},               {18, 30, 10, start},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InteractiveMoveRect(start, c.hit, c.dx, c.dy), c.to) << c.hit << " " << c.dx << "," << c.dy;
        EXPECT_EQ(IsInteractiveMoveCode(c.hit), c.hit == 2 || (c.hit >= 10 && c.hit <= 17)) << c.hit;
    }
}

}  // namespace
}  // namespace vornel::ui
