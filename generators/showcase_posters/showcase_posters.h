// Two full-width poster modules for the top of a shop's home page, each in the professional,
// Tmall and basic editions, run by the generator engine:
//
//   - The stage carousel ("全屏展台轮播", form StageCarousel): five linked slides in five
//     columns of staggered height over a background picture, a shadow picture over the four
//     outer columns, two arrows shown while the mouse is over the module. Five nested
//     carousels, one per column, advance together.
//   - The running-image poster ("全屏海报+奔跑图", form RunningImagePoster): a linked poster
//     with three bands of linked pictures running sideways over it (marquees) and two
//     fireworks movies on top.
//
// Each window's Generate replaces the template's literals field by field, in the order of its
// map, each over the whole text so far (a later literal also hits an earlier value: a width
// "1868" meets the stage's "868"), then applies its options.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::showcase {

// --- The stage carousel -----------------------------------------------------------------------

// The template's sample pictures and the address its link fields show. Each is our own,
// differs from the others and holds no literal of the map ("1920", "868", "ljdz", ...).
struct StageSamples {
    Text background;
    Text leftArrow;
    Text rightArrow;
    Text shadow;               // the template's shadow picture
    std::vector<Text> slides;  // slides 1..5
    Text shop;                 // every link field
    Text shadowField;          // what "投影图片：" shows: the shadow on another image host
};
const StageSamples& StageSample();

std::string StageWindowId(StoreEdition edition);  // StageCarouselPro / Tmall / Basic
std::string StageTemplateResource(StoreEdition edition);
Text StageTemplate(StoreEdition edition);
// The 16 field steps, the link target, the gap rule on "top:0px", then interval, effect,
// easing and speed ("1", "1.3", "0.5").
LiteralMap StageLiteralMap();
std::shared_ptr<const GeneratorProfile> StageProfile(StoreEdition edition);
GeneratorFamily StageFamily();
// The address a new window writes into "背景图片："; tests point it elsewhere (nullopt: ours).
void SetStageOpeningPictureForTests(std::optional<Text> address);

// --- The running-image poster -----------------------------------------------------------------

struct RunningSamples {
    Text poster;
    std::vector<Text> bands;  // bands 1..3
    Text shop;                // the poster's and every band's link field
};
const RunningSamples& RunningSample();

// The fireworks movie of layer 1 or 2: the marketplace's player movie with the address of a
// fireworks movie as its one query value. The hosts are the settings "FireworksPlayerHost"
// and "FireworksMovieHost"; the template holds the address under the sample table's hosts,
// which an empty setting keeps.
Text FireworksAddress(int layer);
Text TemplateFireworksAddress(int layer);

std::string RunningWindowId(StoreEdition edition);  // RunningImagePosterPro / Tmall / Basic
std::string RunningTemplateResource(StoreEdition edition);
Text RunningTemplate(StoreEdition edition);
// The 16 field steps, the link target, the gap rule on "top:0px", the fireworks rule on
// "是否放烟花：" and the three directions.
LiteralMap RunningLiteralMap();
std::shared_ptr<const GeneratorProfile> RunningProfile(StoreEdition edition);
GeneratorFamily RunningFamily();
void SetRunningOpeningPictureForTests(std::optional<Text> address);

}  // namespace vornel::showcase

namespace vornel {

// Registers the six windows.
void RegisterShowcasePosterWindows();

}  // namespace vornel
