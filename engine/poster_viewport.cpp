/*
 * Sizes, scrolls and overlays the poster preview by setting control properties directly. The
 * functions hold no state: the controls named in PosterViewport carry it, and each number passes
 * through one limit before it reaches them.
 */
#include "engine/poster_viewport.h"

#include <algorithm>

namespace vornel {
namespace {

// Clamps in 64 bits before narrowing, so 5000000000 becomes 1000000 instead of wrapping. The range
// is symmetric, so negating a result cannot overflow.
int Limited(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, -kPosterLimit, kPosterLimit)); }

}  // namespace

int PosterNumber(const Text& text) { return Limited(TextToInt(text)); }

void SetPosterWidth(const ui::WindowRef& window, const PosterViewport& v, int width) {
    window[v.poster].SetWidth(Limited(width));
    // A poster 1920 wide in a viewport 950 wide gives 970, the position at which its right edge
    // meets the viewport's; one 600 wide gives -350.
    window[v.horizontal].Set("Maximum", static_cast<std::int64_t>(Limited(width) - window[v.viewport].Width()));
}

void SetPosterHeight(const ui::WindowRef& window, const PosterViewport& v, int height) {
    window[v.poster].SetHeight(Limited(height));
    window[v.vertical].Set("Maximum", static_cast<std::int64_t>(Limited(height) - window[v.viewport].Height()));
}

void SizePosterFromFields(const ui::WindowRef& window, const PosterViewport& v) {
    SetPosterWidth(window, v, PosterNumber(window[v.widthField].Text()));
    SetPosterHeight(window, v, PosterNumber(window[v.heightField].Text()));
}

void ScrollPoster(const ui::WindowRef& window, const PosterViewport& v, bool horizontal, int position) {
    if (horizontal)
        window[v.poster].SetLeft(-Limited(position));
    else
        window[v.poster].SetTop(-Limited(position));
}

void PlaceLayer(const ui::WindowRef& window, const PosterViewport& v, LayerEdge edge, int value) {
    const ui::ControlRef layer = window[v.layer];
    const int n = Limited(value);
    switch (edge) {
        case LayerEdge::Left:
            layer.SetLeft(n);
            break;
        case LayerEdge::Top:
            layer.SetTop(n);
            break;
        case LayerEdge::Width:
            layer.SetWidth(n);
            break;
        case LayerEdge::Height:
            layer.SetHeight(n);
            break;
    }
}

}  // namespace vornel
