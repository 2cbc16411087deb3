// The image-map tool: HotspotTool ("【Vornel】通用热点工具") shows a picture fetched from its
// address on a sprite canvas; over it the seller adds rectangles (areas), drags them, resizes
// them with four edge handles and edits each one's tooltip and link (HotspotContentEditor)
// or deletes it through the canvas's pop-up menu. HotspotCodeWindow receives the image map
// built from the picture and the areas, wraps it for a store edition, copies, saves, opens and
// previews it.
//
// The tool's list "超级列表框1" holds a row per sprite: row 0 the picture's (id, "", ""), then
// one per area in the order added (id, tooltip, link). An area's rectangle is always read from
// its sprite; the picture can be dragged and the areas travel with it, so coordinates, taken
// from the picture's top-left corner, stay the same.
//
// The editor and the code window stay open when the tool is closed; their later writes to it
// change nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/code_edits.h"
#include "platform/text/text.h"
#include "platform/ui/window.h"

namespace vornel::hotspot {

inline constexpr const char* kToolWindow = "HotspotTool";
inline constexpr const char* kEditorWindow = "HotspotContentEditor";
inline constexpr const char* kCodeWindow = "HotspotCodeWindow";

// Colours 0x00BBGGRR; both cyan, so an area shows as a half-transparent cyan square.
inline constexpr std::uint32_t kAreaFillColour = 0xFFFF00;
inline constexpr std::uint32_t kAreaFrameColour = 0xFFFF00;
inline constexpr int kNewAreaSize = 100;
inline constexpr int kAreaTransparency = 50;

// An area's picture: a 24-bit BMP of width x height in the fill colour with a 2-pixel frame.
Bytes MakeAreaPicture(int width, int height, std::uint32_t fill = kAreaFillColour,
                      std::uint32_t frame = kAreaFrameColour);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};
struct Spot {
    int left = 0, top = 0;
    friend bool operator==(const Spot&, const Spot&) = default;
};

// The handles' top-left corners for an area, in the order left-middle, bottom, right, top.
std::array<Spot, 4> HandlePlaces(const Rect& area);
// The held handle (1 left, 2 top, 3 right, 4 bottom) dragged to the point: the area's new
// rectangle. The opposite edge stays; an edge dragged onto or past it stops 1 pixel before.
Rect ResizedArea(const Rect& area, int handle, int x, int y);

// The image map of the open tool's picture and areas; empty when the tool is not open or its
// list has no rows. The map is named "tsmk" and a number drawn from 1 to 90000, or
// `mapNumber` when that is positive.
Text BuildImageMapCode(int mapNumber = 0);
Text BuildImageMapCode(const ui::WindowRef& tool, int mapNumber = 0);

// The two wrappers of the code window, as constant texts.
const Text& TmallHotspotWrapper();
const Text& TaobaoHotspotWrapper();
// What "生成代码" of the code window makes: `edition` is the combo's item (0 Tmall, else the
// professional / basic wrapper); `suffix` the class suffix of the latter (drawn from 10000 to
// 999999 when not positive).
Text WrapImageMap(int edition, const Text& width, const Text& height, const Text& gap, const Text& offset,
                  const Text& content, int suffix = 0);
// A saved code file's name: ".txt" appended unless the name already ends in it (any case).
Text CodeFileName(const Text& chosen);

}  // namespace vornel::hotspot

namespace vornel {

// Registers HotspotTool, HotspotContentEditor and HotspotCodeWindow.
void RegisterHotspotWindows();

}  // namespace vornel
