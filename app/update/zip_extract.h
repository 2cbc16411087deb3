// The ZIP service of the updater: extraction of an archive held in memory (the verified
// package bytes, so that what is unpacked is exactly what was checked) into a folder.
//
// Every entry is checked before anything is written; one unsafe entry refuses the whole
// archive. Refused: empty names, absolute names, drive letters and any ":", back-slashes,
// empty, "." and ".." segments, control characters, names that are neither UTF-8 nor (without
// the archive's UTF-8 flag) GBK, duplicate names, symbolic links and other
// special files (by their Unix attributes), encrypted entries, compression other than
// stored and deflated, too many entries or too many bytes. While writing, each entry's
// size and CRC must match the archive's directory. Files are created new, mode 0600, never
// through a symbolic link; folders 0700.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel::update {

struct ZipLimits {
    std::size_t maxEntries = 10000;
    std::uint64_t maxTotalBytes = 2ULL * 1024 * 1024 * 1024;
    std::uint64_t maxEntryBytes = 1024ULL * 1024 * 1024;
};

// The entry's path below the target folder (UTF-8, "/"-separated, a trailing "/" kept for
// a folder entry), or nothing when the name is unsafe.
std::optional<std::string> SafeEntryPath(std::string_view name, bool utf8Flag);

// Extracts every entry of `archive` into `target` (an existing folder). `progress` gets the
// percentage extracted (by bytes, or by entries for an archive of empty files) after each
// entry; 100 comes only after the last entry was written and checked. `written` receives
// the relative paths of the files written. 1 on success, -1 on failure (a missing, broken or
// unsafe archive; nothing is written for an unsafe one, and a failure part-way leaves
// what was written for the caller to remove).
int ExtractZip(const Bytes& archive, const std::filesystem::path& target,
               const std::function<void(int percent)>& progress = {}, std::vector<std::string>* written = nullptr,
               const ZipLimits& limits = {});

}  // namespace vornel::update
