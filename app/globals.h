// The program's global objects and records, shared by the handlers of several windows.
//
// InitGlobals creates them in the order of the members below (their declaration order) and
// FreeGlobals destroys them in the same order. They live from the start of the program to
// its exit routine; GlobalObjects() is null before and after. UI thread only.
//
// The skin module and the update windows' tasks and downloads belong to their subsystems,
// which keep them for the whole run (skin::SkinModule(), update::SessionFor): the globals
// point at them, and freeing the globals in order unloads the skin library and stops the
// downloads. The page documents and the page scroller are the item collectors'
// (collect/page); each collector uses only the instances reserved to it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/tween.h"
#include "app/update/download.h"
#include "collect/page/page_document.h"
#include "collect/page/page_scroller.h"
#include "platform/regex/regex.h"
#include "platform/skin/memory_module.h"

namespace vornel::app {

// A point: two 32-bit integers, both 0 at the start.
struct PointRecord {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// A list view hit test: point x, point y, flags, item, sub-item; all 0 at the start.
struct ListHitTestRecord {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t flags = 0;
    std::int32_t item = 0;
    std::int32_t subItem = 0;
};

using collect::PageDocument;
using collect::PageScroller;

struct Globals {
    std::unique_ptr<PointRecord> hotspotPoint;                           //  1 HotspotTool
    std::unique_ptr<PageDocument> tmallItemDocument;                     //  2 TmallItemCollector
    std::unique_ptr<RegexMatcher> tmallItemMatcher;                      //  3 TmallItemCollector
    std::unique_ptr<PageScroller> pageScroller;                          //  4 the item and detail collectors
    std::array<std::unique_ptr<RegexMatcher>, 3> tmallItemMatchers;      //  5-7 TmallItemCollector
    std::unique_ptr<ListHitTestRecord> tmallListHitTest;                 //  8 TmallItemCollector
    skin::MemoryModule* skinModule = nullptr;                            //  9 the skin loader
    std::unique_ptr<PageDocument> taobaoItemDocument;                    // 10 TaobaoItemCollector
    std::array<std::unique_ptr<RegexMatcher>, 4> taobaoItemMatchers;     // 11-14 TaobaoItemCollector
    std::unique_ptr<RegexMatcher> sliceImageMatcher;                     // 15 SliceImageReplacer
    std::unique_ptr<RegexMatcher> taobaoDetailMatcher;                   // 16 TaobaoDetailCollector
    std::unique_ptr<RegexMatcher> tmallMainImageMatcher;                 // 17 TmallMainImageDownloader
    std::unique_ptr<RegexMatcher> taobaoMainImageMatcher;                // 18 TaobaoMainImageDownloader
    const update::TaskParam* systemUpdateTask = nullptr;                 // 19 SystemUpdateWindow
    std::unique_ptr<Tween> updatePromptTween;                            // 20 UpdatePromptWindow
    const update::TaskParam* updatePromptTask = nullptr;                 // 21 UpdatePromptWindow
    update::Download* updatePromptDownload = nullptr;                    // 22 UpdatePromptWindow
    std::unique_ptr<RegexMatcher> tmallDetailMatcher;                    // 23 TmallDetailCollector
    std::unique_ptr<Tween> systemUpdateTween;                            // 24 SystemUpdateWindow
    update::Download* systemUpdateDownload = nullptr;                    // 25 SystemUpdateWindow
};

// Creates every global (again only after FreeGlobals) and empties the module state of the
// shell (the last reveal).
void InitGlobals();
// Destroys every global in declaration order: the skin library is unloaded, a running
// Tween's timer stops, the update downloads stop. Harmless when there is nothing to free.
void FreeGlobals();
// The globals; null outside InitGlobals .. FreeGlobals.
Globals* GlobalObjects();

}  // namespace vornel::app
