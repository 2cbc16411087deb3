// The fixed-background poster ("全屏固定背景海报", form FixedBackgroundPoster): a full-width
// module whose background picture stays put while the page scrolls, with one floating layer
// of the seller's own HTML (as a rule an image map from the hotspot tool) at a given left,
// top, width and height. Two windows: FixedBackgroundPosterPro serves the professional and
// the Tmall pages (and writes the professional preview holder), FixedBackgroundPosterBasic
// the basic ones; their templates differ in the centring offset only.
//
// The window shows the poster and the layer's picture at their real size in a scrollable
// viewport (engine/poster_viewport.h) and follows the numbers as they are typed. The poster
// picture of "图片地址：" and the layer's picture, the first picture of "浮动内容：", are
// fetched on a worker (the engine's probes), the newest fetch of each winning; the layer's
// picture gives the layer's width and height unless they were written meanwhile.
//
// Generate fills the eight literals in one pass (a background address holding "492" stays
// as typed), then applies the gap rule over the whole text; it stops no timer and has no
// link option. No Preview, Save or Load; "读取" beside the picture address does nothing.
#pragma once

#include <memory>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::placement {

// The samples: the template's background and the picture of the default floating content,
// with the sizes a new window starts with.
struct FixedBackgroundSamples {
    Text background;
    int moduleWidth = 0;
    int moduleHeight = 0;
    Text floating;
    int layerWidth = 0;
    int layerHeight = 0;
    int layerLeft = 0;
    int layerTop = 0;
    Text shop;  // the image map's one area links here
};
const FixedBackgroundSamples& FixedBackgroundSample();
// The default floating content: an image map of the floating picture, four lines.
Text DefaultFloatingContent();

// The floating picture's address in the content: what stands between the first `<img src="`
// (any letter case) and the next `" width`, every space removed; empty when either is missing.
Text FloatingPictureAddress(const Text& content);

std::string FixedBackgroundWindowId(StoreEdition edition);  // Pro (also Tmall), Basic
std::string FixedBackgroundTemplateResource(StoreEdition edition);
Text FixedBackgroundTemplate(StoreEdition edition);
LiteralMap FixedBackgroundLiteralMap();
std::shared_ptr<const GeneratorProfile> FixedBackgroundProfile(StoreEdition edition);
GeneratorFamily FixedBackgroundFamily();

}  // namespace vornel::placement

namespace vornel {

// Registers FixedBackgroundPosterPro, FixedBackgroundPosterBasic, HomeVideoPoster and the
// three countdown posters (CountdownPosterPro, CountdownPosterTmall, CountdownPosterBasic).
void RegisterPlacementPosterWindows();

}  // namespace vornel
