// The downloaders: the item main-picture downloaders (TaobaoMainImageDownloader,
// TmallMainImageDownloader), the detail-page picture collectors (TaobaoDetailCollector,
// TmallDetailCollector) and the four item video downloaders (Taobao/Tmall x main-picture
// video/detail-page video).
//
// A download takes the pasted item link, fetches the item page, finds the pictures or the
// video between the page's fixed patterns and saves them on the desktop (save.h). It runs on
// a worker, so the window keeps responding; a second "下载数据" while one runs is ignored.
// The window shows its progress (pictures done of all, or the video's bytes of its length
// when known); closing it cancels the download, and nothing half-written is left. When the
// download ends, CollectedNotice says how many files were saved and lists the failures.
//
// The detail collectors show the marketplace's login page in their browser box (its host is
// the setting TaobaoLoginHost or TmallLoginHost); the description is fetched with FetchText,
// which sends the browser's cookies from the shared store. Each time the box begins a
// download, its page is scrolled 230 pixels down and fully to the right.
#pragma once

#include <functional>

#include "collect/page/page_scroller.h"
#include "platform/text/text.h"

namespace vornel::collect {

inline constexpr const char* kTaobaoMainImageDownloader = "TaobaoMainImageDownloader";
inline constexpr const char* kTmallMainImageDownloader = "TmallMainImageDownloader";
inline constexpr const char* kTaobaoDetailCollector = "TaobaoDetailCollector";
inline constexpr const char* kTmallDetailCollector = "TmallDetailCollector";
inline constexpr const char* kTaobaoMainVideoDownloader = "TaobaoMainVideoDownloader";
inline constexpr const char* kTmallMainVideoDownloader = "TmallMainVideoDownloader";
inline constexpr const char* kTaobaoDetailVideoDownloader = "TaobaoDetailVideoDownloader";
inline constexpr const char* kTmallDetailVideoDownloader = "TmallDetailVideoDownloader";

// Registers the eight windows. `scroller` gives the page scroller the detail collectors
// share with the Tmall item collector (the program's global); without one each window has
// its own.
void RegisterDownloaderWindows(std::function<PageScroller*()> scroller = nullptr);

// The video address a window's rule finds: `page` is the item page; `fetch` requests a
// further page (the Taobao main-picture video's traditional-Chinese page).
enum class VideoKind { TaobaoMain, TmallMain, TaobaoDetail, TmallDetail };
Text VideoAddress(VideoKind kind, const Text& page, const std::function<Text(const Text&)>& fetch);

// The folder title a page gives: group 1 of the last match of `pattern` (empty without one).
Text PageTitle(const Text& page, const Text& pattern);
// Group 1 of every match of `pattern` in `page`, each with `prefix` in front.
std::vector<Text> PictureAddresses(const Text& page, const Text& pattern, const Text& prefix);

}  // namespace vornel::collect
