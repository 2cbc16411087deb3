// A file told apart from every other: the device it lies on and its inode.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace vornel {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
struct FileIdentityHash {
    std::size_t operator()(const FileIdentity& id) const noexcept {
        return std::hash<std::uint64_t>()(id.device) ^ (std::hash<std::uint64_t>()(id.inode) * 0x9E3779B97F4A7C15ull);
    }
};

// The identity of the file a status describes.
inline FileIdentity IdentityOfStat(const struct stat& st) {
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// The identity of the file `path` names (links followed); nothing when it cannot be read.
std::optional<FileIdentity> IdentityOfFile(const std::filesystem::path& path);

}  // namespace vornel
