// Window regions as sets of rectangles: what part of a window shows.
//
// A Region is a union of rectangles kept in one normal form: disjoint rectangles sorted by
// top, then left, cut into horizontal bands where each band holds maximal spans and two
// touching bands with the same spans are one. So two regions covering the same pixels are
// equal (==), whatever the operations that built them.
//
// The window runtime takes a region as the window's "Region" property (Text): "" for no
// mask (the whole window shows), "none" for nothing, otherwise "x,y,w,h;x,y,w,h;..." in
// window coordinates; ToRegionText gives that form.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/text.h"

namespace vornel::app {

// The rectangle covering columns left .. right - 1 and rows top .. bottom - 1.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    // The rectangle between two corners given in any order.
    static Rect Between(int x1, int y1, int x2, int y2);
    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class Region {
public:
    Region() = default;
    // One rectangle (corners ordered); an empty rectangle gives the empty region.
    explicit Region(const Rect& r);
    Region(int x1, int y1, int x2, int y2) : Region(Rect::Between(x1, y1, x2, y2)) {}

    // Union, exclusive-or and intersection of two regions.
    Region Or(const Region& other) const;
    Region Xor(const Region& other) const;
    Region And(const Region& other) const;

    bool empty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    bool Contains(int x, int y) const;
    std::int64_t Area() const;

    // The "Region" property text of the region cut to a window of width x height:
    // "x,y,w,h;..." in the normal order, "none" when nothing of the window remains.
    Text ToRegionText(int width, int height) const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    std::vector<Rect> rects_;
};

}  // namespace vornel::app
