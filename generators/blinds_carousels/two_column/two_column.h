// The two-column generator windows: the blinds slider ("百叶窗宝贝轮播"), the dual vertical
// slider ("双图垂直滚动") and the accordion ("手风琴轮播"), each in the professional, Tmall and
// basic editions, nine windows on three forms of one shape: a tab page with the groups
// "全局设置", "图片设置" (four rows of a picture and a link field, each with its "读取"
// button and pick timer "时钟1".."时钟8"), "输出配置" (Load "按钮6", Save "按钮5", Tutorial
// "按钮4", Preview "按钮3", Clear "按钮2", Generate "按钮1"), the settings load timer "时钟16"
// and the template box "编辑框26". The window has no behaviour of its own beyond the
// engine's: TwoColumnProfile builds what the three share, each family adds its record,
// gestures, probe, colours, literal map and editions.
//
// Generation, in the order of the steps:
//   blinds slider   "height:400px" -> "height:" + "编辑框2" + "px", the four pictures and links
//                   (sample k -> picture field, "ljdzk" -> link field), the link target, the
//                   stay time over "时间"; the Tmall window stops no polling timer.
//   dual slider     "距顶间距" -> "编辑框3", the four pictures and links, the link target,
//                   "左图时间", "左图速度" (0.5 / 0.7 / 0.3), "右图时间", "右图速度".
//   accordion       "#dddddd" -> border colour, "#ffffff" -> title colour, then per panel
//                   picture, "ljdzk", "btk" and its bar colour; the link target, "时间" and
//                   "速度" (1 / 1.5 / 0.5).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/family.h"

namespace vornel::twocolumn {

enum class TwoColumnKind { BlindsSlider, DualSlider, Accordion };

// The sample picture addresses the templates hold, panel 1 first; generation replaces
// sample k by picture field k.
const std::vector<Text>& TwoColumnTemplateSamples(TwoColumnKind kind);
// The addresses the picture fields hold when a window opens, and the shop address every link
// field holds.
const std::vector<Text>& TwoColumnFieldSamples(TwoColumnKind kind);
Text TwoColumnSampleShop();

// The embedded template of a family and edition ("templates/two_column/<family>_<edition>.html").
std::string TwoColumnTemplateResource(TwoColumnKind kind, StoreEdition edition);

// The profile of a family's window in an edition.
std::shared_ptr<const GeneratorProfile> TwoColumnProfile(TwoColumnKind kind, StoreEdition edition);

// The three packages: BlindsSlider{Pro,Tmall,Basic} on "BlindsSlider",
// DualVerticalSlider{Pro,Tmall,Basic} on "DualVerticalSlider" and
// AccordionCarousel{Pro,Tmall,Basic} on "AccordionCarousel".
GeneratorFamily TwoColumnFamily(TwoColumnKind kind);

// Registers the nine windows.

}  // namespace vornel::twocolumn

namespace vornel {
void RegisterTwoColumnWindows();
}  // namespace vornel
