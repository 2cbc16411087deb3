// Pieces the files of the removal program share; not part of its interface.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/sys/unique_fd.h"
#include "platform/text/control.h"
#include "removal/removal.h"

namespace vornel::removal::detail {

// A path without "." and ".." parts and without a trailing separator.
std::filesystem::path Normal(const std::filesystem::path& p);
// A path with its links resolved as far as it exists, the rest as written.
std::filesystem::path RealPath(const std::filesystem::path& p);

// Whether a name holds a control character (below 0x20, or DEL), which no list line, entry
// or install folder of ours may hold.
inline bool HoldsControlCharacter(std::string_view name) {
    return vornel::HoldsControlCharacter(name);
}

inline FileIdentity IdentityOfStat(const struct stat& st) {
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}
// A folder's or file's device and inode, links followed.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// The mount an open file lies on: statx's mount ID, else the one the mount table gives.
std::optional<std::uint64_t> MountIdOf(int fd);
// Why an open folder is refused: "/", a mount point, or a refused folder (or one holding one).
std::string FolderRefusal(int folder, const RefusedFolders& refused);

// The folder `relative` below the root, reached part by part from the root's descriptor
// without following a link, without leaving the root's mount and without entering a refused
// folder. With `expect`, every folder on the way must be the one recorded there; with
// `record`, the folders on the way are recorded. An invalid UniqueFd otherwise.
UniqueFd OpenInside(const Installation& install, const std::filesystem::path& relative,
                    const std::unordered_map<std::string, FileIdentity>* expect,
                    std::unordered_map<std::string, FileIdentity>* record);

}  // namespace vornel::removal::detail
