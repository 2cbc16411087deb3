// Pieces shared by the files of platform/sys; not part of its interface.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/text.h"

namespace vornel::sys_detail {

// The lock file that INI writers of one folder share across processes. Folder listings
// leave it out.
inline constexpr std::string_view kIniLockName = ".vornel-ini.lock";

// Outcome of reading a whole file: missing is not an error (it reads as empty), anything
// else that stops the read is.
enum class ReadStatus { kOk, kMissing, kError };
struct ReadResult {
    ReadStatus status = ReadStatus::kError;
    Bytes bytes;
};
ReadResult ReadNativeFile(const std::filesystem::path& path);

// The value of a key when the file, section and key exist (an empty value included);
// nullopt otherwise or for names that cannot be keys.
std::optional<Text> LookupIniValue(const Text& file, const Text& section, const Text& key);

// How much of a value reads back: at most the profile functions' cap, or all of it.
enum class ValueLength { kCapped, kWhole };
// The key lines of the first section named `section` in an INI text, in file order (a name
// may come more than once), each value as it reads back.
std::vector<std::pair<std::string, Text>> ParseIniSection(std::string_view text, std::string_view section,
                                                          ValueLength length = ValueLength::kCapped);
// A name as names are compared: ASCII letters folded to lower case.
std::string FoldName(std::string_view name);

// An environment variable that holds an absolute path, else empty.
std::filesystem::path AbsolutePathFromEnv(const char* name);

}  // namespace vornel::sys_detail
