// The shop item collectors: TaobaoItemCollector ("【Vornel】淘宝宝贝采集") and
// TmallItemCollector ("【Vornel】天猫宝贝采集"), with the busy overlay of the Tmall walk.
//
// A collector shows a shop's search pages in its browser box, cuts every item out of the
// page HTML into its list (ID, item ID, link, title, picture address, price, sales), and a
// click on a row writes that item as an ItemRecord into the edition's item pick file, from
// which the generator window that opened the collector takes it (its item PickTimer).
//
//   Taobao  the walk over the result pages runs on a worker thread; its control accesses
//           go through the runtime (reads answered by the UI thread, writes posted in
//           order). The list is saved to "店铺宝贝数据\淘宝宝贝数据.ini" at the end of a walk.
//           A double-click on a row writes the item link alone to ItemLinkFile.
//   Tmall   the walk runs on the UI thread inside its button's handler, every wait
//           processing events; each page is scrolled down in 25 steps and back up in 20
//           before it is read, under BusyOverlay, and CollectedNotice ends it. "手动采集"
//           reads one item from an item page; "保存数据" saves the list; a double-click on a
//           cell edits it in place.
//
// Both: one walk at a time per window (a second "自动采集" while one runs is ignored, and so
// is the Tmall "手动采集"); closing the window ends its walk at the next step, writing
// nothing more and saving nothing. The item link and the picture address reach the pick
// file only as http(s) addresses without quotes, angle brackets or line breaks (they end
// up in attributes of generated pages); any other value of those two is written empty. The
// other four values reach it with '<', '>' and '"' escaped (PickFileText); the list and the
// saved rows keep them as the page gave them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "collect/page/page_document.h"
#include "collect/page/page_scroller.h"
#include "engine/item_record.h"
#include "platform/regex/regex.h"
#include "platform/ui/ui.h"

namespace vornel::collect {

inline constexpr const char* kTaobaoItemCollector = "TaobaoItemCollector";
inline constexpr const char* kTmallItemCollector = "TmallItemCollector";
inline constexpr const char* kBusyOverlay = "BusyOverlay";

// The objects a collector works with: its page document, its four matchers (A page count,
// item IDs and the manual collection; B pictures; C prices; D sales) and, for Tmall, the
// page scroller. A null pointer: the window uses an object of its own.
struct CollectorObjects {
    PageDocument* document = nullptr;
    std::array<RegexMatcher*, 4> matchers{};
    PageScroller* scroller = nullptr;
};
using CollectorObjectsSource = std::function<CollectorObjects(bool tmall)>;

// Registers the two collectors and BusyOverlay. `source` gives each collector its objects
// when its window is created (the program's globals); without one each window has its own.
void RegisterItemCollectorWindows(CollectorObjectsSource source = nullptr);

// --- Files ------------------------------------------------------------------------------
// "C:\选择宝贝.txt": the link of the row double-clicked in the Taobao collector.
Text ItemLinkFile();
// GetProgramDirectory() + "\店铺宝贝数据" and its two INI files, section "宝贝数据".
Text CollectedItemsFolder();
Text TaobaoCollectedItemsFile();
Text TmallCollectedItemsFile();
Text CollectedItemsSection();

// --- Search-page addresses (the shop address is entered without a trailing "/") ----------
// The address the Taobao browser goes to when the shop address changes, and that of result
// page `page` of its walk; the tracking value, time stamp and module id are settings.
Text TaobaoShopAddress(const Text& shop);
Text TaobaoResultPageAddress(const Text& shop, int page);
Text TmallShopAddress(const Text& shop);
Text TmallResultPageAddress(const Text& shop, int page);

// --- Rows and records -------------------------------------------------------------------
// Whether an address may go into a pick file: "http://" or "https://" (ASCII case ignored)
// and none of '"', '<', '>', CR, LF.
bool IsSafeItemAddress(const Text& address);
// A value taken from page text (title, item ID, price, sales) as a pick file holds it: '<',
// '>' and '"' written as "&lt;", "&gt;" and "&quot;", so that it can never open a tag or
// leave an attribute of the generated code; '&' stays, keeping the page's own entities, so
// the shop shows the same characters as the item page (and a second pass changes nothing).
Text PickFileText(const Text& value);
// The item record of six values (engine/item_record.h): the page-text values through
// PickFileText, a link or picture that is not a safe address written empty.
Text ItemRecordText(const ItemRecord& values);
// Every occurrence of each suffix removed from `address`, one suffix after the other.
Text WithoutSuffixes(Text address, const std::vector<Text>& suffixes);
// The first row after `from` (wrapping to the first row, `from` included) with a cell that
// contains `sought`, ASCII case ignored; -1 when none.
int FindListRow(const ui::ControlRef& list, const Text& sought, int from);
// Loads a CollectedItemsFile into the list: keys "1", "2", ... until the first empty one;
// rows whose value splits into six pieces at "|".
void LoadCollectedItems(const ui::ControlRef& list, const Text& file);
// Saves every row (key = column 0, value = columns 1..6 joined by "|") into the file,
// keeping the keys it does not overwrite; a key that appears twice keeps its last row.
// False when the file could not be written. Any thread.
bool SaveCollectedItems(const ui::ControlRef& list, const Text& file);

}  // namespace vornel::collect
