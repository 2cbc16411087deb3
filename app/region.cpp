#include "app/region.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vornel::app {
namespace {

enum class Op { Or, Xor, And };

using Span = std::pair<int, int>;  // [first, second)

// The spans of the rectangles that cover the whole band [y0, y1), merged and sorted.
std::vector<Span> SpansOfBand(const std::vector<Rect>& rects, int y0, int y1) {
    std::vector<Span> spans;
    for (const Rect& r : rects)
        if (r.top <= y0 && r.bottom >= y1) spans.emplace_back(r.left, r.right);
    std::sort(spans.begin(), spans.end());
    std::vector<Span> merged;
    for (const Span& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

bool Inside(const std::vector<Span>& spans, int x0, int x1) {
    for (const Span& s : spans)
        if (s.first <= x0 && s.second >= x1) return true;
    return false;
}

// The spans of one band after the operation, maximal and sorted.
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, Op op) {
    std::vector<int> xs;
    for (const Span& s : a) xs.insert(xs.end(), {s.first, s.second});
    for (const Span& s : b) xs.insert(xs.end(), {s.first, s.second});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Span> out;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const bool inA = Inside(a, xs[i], xs[i + 1]);
        const bool inB = Inside(b, xs[i], xs[i + 1]);
        const bool in = op == Op::Or ? (inA || inB) : op == Op::Xor ? (inA != inB) : (inA && inB);
        if (!in) continue;
        if (!out.empty() && out.back().second == xs[i])
            out.back().second = xs[i + 1];
        else
            out.emplace_back(xs[i], xs[i + 1]);
    }
    return out;
}

// Cuts both rectangle sets into bands at every top and bottom edge, combines each band, and
// joins touching bands with the same spans: the normal form described in region.h.
std::vector<Rect> Combine(const std::vector<Rect>& a, const std::vector<Rect>& b, Op op) {
    std::vector<int> ys;
    for (const Rect& r : a) ys.insert(ys.end(), {r.top, r.bottom});
    for (const Rect& r : b) ys.insert(ys.end(), {r.top, r.bottom});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    struct Band {
        int top, bottom;
        std::vector<Span> spans;
    };
    std::vector<Band> bands;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        std::vector<Span> spans =
            CombineSpans(SpansOfBand(a, ys[i], ys[i + 1]), SpansOfBand(b, ys[i], ys[i + 1]), op);
        if (spans.empty()) continue;
        if (!bands.empty() && bands.back().bottom == ys[i] && bands.back().spans == spans)
            bands.back().bottom = ys[i + 1];
        else
            bands.push_back(Band{ys[i], ys[i + 1], std::move(spans)});
    }
    std::vector<Rect> out;
    for (const Band& band : bands)
        for (const Span& s : band.spans) out.push_back(Rect{s.first, band.top, s.second, band.bottom});
    return out;
}

}  // namespace

Rect Rect::Between(int x1, int y1, int x2, int y2) {
    return Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Region::Region(const Rect& r) {
    Rect ordered = Rect::Between(r.left, r.top, r.right, r.bottom);
    if (!ordered.empty()) rects_.push_back(ordered);
}

Region Region::Or(const Region& other) const {
    Region result;
    result.rects_ = Combine(rects_, other.rects_, Op::Or);
    return result;
}

Region Region::Xor(const Region& other) const {
    Region result;
    result.rects_ = Combine(rects_, other.rects_, Op::Xor);
    return result;
}

Region Region::And(const Region& other) const {
    Region result;
    result.rects_ = Combine(rects_, other.rects_, Op::And);
    return result;
}

bool Region::Contains(int x, int y) const {
    for (const Rect& r : rects_)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

std::int64_t Region::Area() const {
    std::int64_t area = 0;
    for (const Rect& r : rects_) area += static_cast<std::int64_t>(r.width()) * r.height();
    return area;
}

Text Region::ToRegionText(int width, int height) const {
    const Region shown = And(Region(Rect{0, 0, width, height}));
    if (shown.empty()) return Text("none");
    std::string out;
    for (const Rect& r : shown.rects_) {
        if (!out.empty()) out += ';';
        out += std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.width()) + ',' +
               std::to_string(r.height());
    }
    return Text(std::move(out));
}

}  // namespace vornel::app
