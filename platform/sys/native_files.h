// Native folders and files for the programs' own use (the removal program, the install step,
// the updater): the XDG base folders, the running program's path, a capped read that follows
// no link, and one maker of private folders.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/unique_fd.h"

namespace vornel {

// "/a/b/" -> "/a/b"; "/" stays.
std::filesystem::path WithoutTrailingSeparators(std::string text);

// Writes every byte to `fd`, again after an interrupted write; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// The user's home folder: $HOME, else the password database; empty when unknown.
std::filesystem::path HomeFolder();

enum class XdgBase { kData, kConfig, kCache, kState, kRuntime };
// An XDG base folder: its variable (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
// XDG_STATE_HOME, XDG_RUNTIME_DIR) when it holds an absolute path, else the default below the
// home folder (.local/share, .config, .cache, .local/state; the runtime folder has none).
// Without a trailing separator; empty when unknown. A relative value counts as unset.
std::filesystem::path XdgBaseFolder(XdgBase base);

// The running program's file, as the kernel names it; empty when unknown.
std::filesystem::path RunningProgramPath();

// The whole of the regular file `name` (relative to the open folder `dir`, or AT_FDCWD),
// opened without following a link and without waiting on a FIFO; nullopt when it is no
// regular file, cannot be read or holds more than `cap` bytes. `info` gets its status.
std::optional<std::string> ReadFileNoFollow(int dir, const std::filesystem::path& name, std::size_t cap,
                                            struct stat* info = nullptr);

// The private folder `name` in the open folder `dir` (or AT_FDCWD): made with mode 0700 when
// missing (with `fresh`, it must be made now), never a link, owned by this user, and left
// with mode 0700. Opened; an invalid UniqueFd otherwise.
UniqueFd MakePrivateFolder(int dir, const std::filesystem::path& name, bool fresh = false);

}  // namespace vornel
