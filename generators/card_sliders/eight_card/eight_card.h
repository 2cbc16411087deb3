// The eight-card carousel ("八图卡盘轮播"): a slide module of eight product cards, each a large
// picture with title and price on the left and a tile with a small picture and a pop-up
// hidden picture on the right, in the professional and basic editions, two windows on the
// form "EightCardCarousel".
//
// The window: four disabled size fields "编辑框1".."4" (measured from card 1's pictures),
// link mode "组合框1", stay time "组合框2", easing "组合框3", the title, border and background
// colours "编辑框5".."7" with their pickers, and for card k (1..8) the fields
// "编辑框(6k+2)".."(6k+7)": large, small and hidden picture, link, title and price. Each
// picture has its "读取" button "按钮(4k+3)".."(4k+5)" and pick timer "时钟(4k-3)".."(4k-1)";
// the card's item button "按钮(4k+6)" and timer "时钟4k" take title, link and price from one
// item record (lines 1, 2 and 5). "时钟33" takes a settings record, "编辑框99" holds the
// template.
//
// Generation, in the order of the steps: the three colours, then per card its large, small
// and hidden sample, "ljdzk", "btk" and "价格k"; then the link target, "时间" and the easing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/family.h"

namespace vornel::eightcard {

// The sample addresses the templates hold, card 1 first. The small and hidden picture fields
// open with these too; the large picture fields open with EightCardLargeFieldSamples.
const std::vector<Text>& EightCardLargeSamples();
const std::vector<Text>& EightCardSmallSamples();
const std::vector<Text>& EightCardHiddenSamples();
const std::vector<Text>& EightCardLargeFieldSamples();
Text EightCardSampleShop();

// The embedded template of an edition ("templates/eight_card/eight_card_<edition>.html").
std::string EightCardTemplateResource(StoreEdition edition);

std::shared_ptr<const GeneratorProfile> EightCardProfile(StoreEdition edition);

// EightCardCarousel{Pro,Basic} on "EightCardCarousel".
GeneratorFamily EightCardFamily();

}  // namespace vornel::eightcard

namespace vornel {
void RegisterEightCardWindows();
}  // namespace vornel
