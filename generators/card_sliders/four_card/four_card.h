// The four-card carousel ("四图卡盘轮播"): a tabs module of four large slides beside a column of
// four thumbnail triggers, in the professional, Tmall and basic editions, three windows on the
// form "FourCardCarousel".
//
// The window: module size "编辑框1" (disabled, measured) and "编辑框2", link mode "组合框1",
// navigation side "组合框2", stay time, effect, easing and speed "组合框3".."6", border and
// background colours "编辑框3"/"编辑框4" with their pickers, and four rows of a slide picture,
// a thumbnail and a link ("编辑框9".."20"), each with its "读取" button ("按钮7".."18") and
// pick timer ("时钟1".."12"); "时钟16" takes a settings record, "编辑框26" holds the template.
//
// Generation, in the order of the steps: "#f2f2f2" -> border colour, "#ffffff" -> background
// colour, then per row slide sample k, thumbnail sample k and "ljdzk"; then the link target,
// "方向" ("居左" -> "right", "居右" -> "left"), "时间", the effect over "scrollx", the easing
// over "easeOutStrong" and "速度" (0.5 / 0.7 / 0.3).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/family.h"

namespace vornel::fourcard {

// The slide and thumbnail sample addresses the templates hold, row 1 first.
const std::vector<Text>& FourCardSlideSamples();
const std::vector<Text>& FourCardThumbSamples();
// What the slide and thumbnail fields hold when a window opens, and the shop address of every
// link field.
const std::vector<Text>& FourCardSlideFieldSamples();
const std::vector<Text>& FourCardThumbFieldSamples();
Text FourCardSampleShop();

// The embedded template of an edition ("templates/four_card/four_card_<edition>.html").
std::string FourCardTemplateResource(StoreEdition edition);

// The navigation side: "居左" writes "right" over "方向" (the slides float right), "居右" "left".
const OptionMap& FourCardSideMap();

std::shared_ptr<const GeneratorProfile> FourCardProfile(StoreEdition edition);

// FourCardCarousel{Pro,Tmall,Basic} on "FourCardCarousel".
GeneratorFamily FourCardFamily();

}  // namespace vornel::fourcard

namespace vornel {
void RegisterFourCardWindows();
}  // namespace vornel
