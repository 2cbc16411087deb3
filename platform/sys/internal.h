// Pieces shared by the files of platform/sys; not part of its interface.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace vornel::sys_detail {

// Bytes of the GBK character starting at index i: 2 for a lead byte followed by another
// byte, else 1.
inline std::size_t CharLength(std::string_view gbk, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(gbk[i]);
    return (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) ? 2 : 1;
}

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

// The user's home folder: $HOME, else the password database; empty when unknown.
std::filesystem::path HomeDirectory();

// An environment variable that holds an absolute path, else empty.
std::filesystem::path AbsolutePathFromEnv(const char* name);

}  // namespace vornel::sys_detail
