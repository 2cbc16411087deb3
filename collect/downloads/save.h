// Saving what the downloaders fetch onto the desktop, safely.
//
// Names: the item folder comes from the page title (SafeFolderName), a picture's extension
// from the last four bytes of its address (SafeExtension); every folder and file is reached
// from the desktop folder one name at a time without following a link, so nothing lands
// outside it. A file is written to a temporary name beside its final one and renamed only
// when the whole body of a 2xx response has arrived and is not empty; a failed or cancelled
// fetch leaves no file and never replaces an earlier one. Only http and https addresses are
// fetched (also on redirects). Safe on a worker thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel::collect {

// The folder name a title gives, UTF-8: "*", "/" and "\" removed from the GBK title (as
// whole characters), converted to UTF-8 with bytes that are no GBK character replaced,
// NUL and control characters removed, cut to at most 255 bytes at a character boundary; a
// name of dots only becomes empty. An empty name means "no item folder".
std::string SafeFolderName(const Text& title);
// The last four bytes of an address as a file-name ending (UTF-8); empty when they hold
// "/", "\" or NUL (or a control character).
std::string SafeExtension(const Text& address);
// "http://" or "https://", ASCII case ignored.
bool IsWebAddress(const Text& address);

// The desktop folder (the XDG user dirs; see SpecialFolderPath) as its real path.
std::filesystem::path DesktopPath();

// What a save reports while it runs: files done so far of all, or for one file the bytes
// received of the announced length (0 when unknown). Returning false cancels.
struct SaveProgress {
    std::function<bool(int done, int total)> files;
    std::function<bool(std::int64_t received, std::int64_t total)> bytes;
};

struct SaveReport {
    int saved = 0;
    std::vector<Text> failed;  // the addresses not saved, in list order
    bool cancelled = false;
};

// SavePictureList: the pictures of `addresses` into desktop/<title folder>/<word>/ as
// word + k + extension (k from 1, in list order). The folders are made even for an empty
// list; when the list has pictures and none is saved, the folders this save made are removed
// again while they are empty. `word` is "宝贝主图", "宝贝颜色图" or "宝贝详情页" (GBK).
SaveReport SavePictureList(const Text& title, const Text& word, const std::vector<Text>& addresses,
                           const SaveProgress& progress = {});
// One video into the desktop folder under `fileName` (GBK: "主图视频.mp4", "详情页视频.mp4").
SaveReport SaveVideo(const Text& address, const Text& fileName, const SaveProgress& progress = {});

}  // namespace vornel::collect
