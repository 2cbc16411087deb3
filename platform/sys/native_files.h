// Native folders and files for the programs' own use (the removal program, the install step,
// the updater, the downloads): the XDG base folders, the running program's path, the one read
// and write loop, a capped read that follows no link, the one file replacer, and the makers
// of private and fresh folders.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sys/unique_fd.h"

namespace vornel {

// "/a/b/" -> "/a/b"; "/" stays.
std::filesystem::path WithoutTrailingSeparators(std::string text);

// Writes every byte to `fd`, again after an interrupted write; false on an error.
bool WriteAll(int fd, std::string_view bytes);

// Reads `fd` to its end, again after an interrupted read (room for `expected` bytes made
// first); nullopt on an error or once more than `cap` bytes came.
std::optional<std::string> ReadAll(int fd, std::size_t cap = SIZE_MAX, std::size_t expected = 0);

// The user's home folder: $HOME, else the password database; empty when unknown.
std::filesystem::path HomeFolder();

enum class XdgBase { kData, kConfig, kCache, kState, kRuntime };
// An XDG base folder: its variable (XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
// XDG_STATE_HOME, XDG_RUNTIME_DIR) when it holds an absolute path, else the default below the
// home folder (.local/share, .config, .cache, .local/state; the runtime folder has none).
// Without a trailing separator; empty when unknown. A relative value counts as unset.
std::filesystem::path XdgBaseFolder(XdgBase base);

// The running program's file, as the kernel named it when the program started (the kernel's
// name follows a later rename or move); empty when unknown.
std::filesystem::path RunningProgramPath();

// The whole of the regular file `name` (relative to the open folder `dir`, or AT_FDCWD),
// opened without following a link and without waiting on a FIFO; nullopt when it is no
// regular file, cannot be read or holds more than `cap` bytes. `info` gets its status.
std::optional<std::string> ReadFileNoFollow(int dir, const std::filesystem::path& name, std::size_t cap,
                                            struct stat* info = nullptr);

// The private folder `name` in the open folder `dir` (or AT_FDCWD): made with mode 0700 when
// missing, never a link, owned by this user, and left with mode 0700. Opened; an invalid
// UniqueFd otherwise.
UniqueFd MakePrivateFolder(int dir, const std::filesystem::path& name);
// MakePrivateFolder for a folder that must be made now: a name that is taken fails.
UniqueFd MakeNewPrivateFolder(int dir, const std::filesystem::path& name);

// A new folder in `parent` named `prefix` and six random characters, made with mode 0700
// (never one that was there before); empty on failure.
std::filesystem::path MakeFreshFolder(const std::filesystem::path& parent, std::string_view prefix);

// The temporary files of ReplaceFileAt start with this; folder listings leave them out.
inline constexpr std::string_view kTemporaryFilePrefix = ".vornel-tmp-";
// kTemporaryFilePrefix and ten random letters and digits.
std::string TemporaryFileName();
// Whether `name` has the shape of TemporaryFileName's names.
bool IsTemporaryFileName(std::string_view name);

// The mode a file of ReplaceFileAt gets: exactly `bits` (a plain mode: the program's own
// files, whatever the umask), or `bits` less the umask, as any program's new file gets it (a
// download, which the user's umask 077 keeps private).
struct FileMode {
    enum class Rule { kExact, kLessUmask };
    FileMode(unsigned exact) : bits(exact) {}  // not explicit: a plain mode is an exact one
    static FileMode LessUmask(unsigned bits) {
        FileMode mode(bits);
        mode.rule = Rule::kLessUmask;
        return mode;
    }
    unsigned bits;
    Rule rule = Rule::kExact;
};

// Replaces the file `name` (a plain name) in the open folder `dir` (or AT_FDCWD) whole:
// `write` fills a new file beside it, which gets `mode`, is flushed to the disk and appears
// under a temporary name (StageFileAt; a name never follows a link, and another is tried
// while one is taken), then is renamed over `name`; the folder is flushed after. Anything but
// a regular file at `name` (a link, a folder, a device) is left alone and nothing is written
// (errno EEXIST). When any step fails, `write` returning false included, the temporary file
// is removed, `name` stays as it was and errno tells the failed step's reason.
// `temporaryName` gives the name of each attempt.
bool ReplaceFileAt(int dir, const std::string& name, FileMode mode, const std::function<bool(int fd)>& write,
                   const std::function<std::string()>& temporaryName = TemporaryFileName);
// The same with the whole of `bytes`.
bool ReplaceFileAt(int dir, const std::string& name, std::string_view bytes, FileMode mode);

// The first half of ReplaceFileAt, for a caller that puts several files in place together:
// `write` fills a new file beside `name` (which must be missing or a regular file), which gets
// `mode` and is flushed to the disk and only then appears, whole, under a temporary name (an
// unnamed file linked there where the file system makes one; else a temporary file made
// under that name, private until it is written). Gives that name; `name` itself is not
// touched. Empty on a failure, with nothing left and errno telling why.
std::string StageFileAt(int dir, const std::string& name, FileMode mode, const std::function<bool(int fd)>& write,
                        const std::function<std::string()>& temporaryName = TemporaryFileName);

}  // namespace vornel
