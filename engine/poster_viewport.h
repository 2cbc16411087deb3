// A poster shown at its real size in a fixed viewport, scrolled by two scroll bars, with a
// layer placed over it in poster pixels: the preview of the poster generators whose areas
// stand on a picture of the poster (the fixed-background poster, the placement editors).
//
// Controls: the viewport, a picture box whose size never changes; the poster, a picture box
// inside it, sized to the module and moved to scroll; the layer, a picture box inside the
// poster; a horizontal and a vertical scroll bar. Picture boxes draw their picture 1:1 from
// their top-left corner, clipped to the box, so the preview is never scaled.
//
// A poster smaller than its viewport gives a scroll maximum below the minimum, set as
// computed (the bar then has nothing to scroll). Sizes and places are kept within
// ±kPosterLimit, so a typed number of any size never reaches the controls whole.
#pragma once

#include <string>

#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace vornel {

inline constexpr int kPosterLimit = 1000000;

struct PosterViewport {
    std::string viewport;
    std::string poster;
    std::string layer;
    std::string horizontal;
    std::string vertical;
    // The module's width and height fields the poster is sized by (SizePosterFromFields).
    std::string widthField;
    std::string heightField;
};

// A number as the preview reads it from a field: its leading whole number (TextToInt, so
// "510.9" reads 510 and a text without a leading number 0), kept within ±kPosterLimit.
int PosterNumber(const Text& text);

// The poster's width or height := `size`; the scroll bar of that direction gets the maximum
// size − the viewport's width or height.
void SetPosterWidth(const ui::WindowRef& window, const PosterViewport& v, int width);
void SetPosterHeight(const ui::WindowRef& window, const PosterViewport& v, int height);

// The poster sized by the numbers of its width and height fields (PosterNumber of each).
void SizePosterFromFields(const ui::WindowRef& window, const PosterViewport& v);

// A scroll bar's position p puts the poster's left (horizontal) or top (vertical) at −p.
void ScrollPoster(const ui::WindowRef& window, const PosterViewport& v, bool horizontal, int position);

// The layer's place and size in poster pixels.
enum class LayerEdge { Left, Top, Width, Height };
void PlaceLayer(const ui::WindowRef& window, const PosterViewport& v, LayerEdge edge, int value);

}  // namespace vornel
