// Files, INI profiles, folders, path mapping, settings and the clock.
//
// The program speaks Windows-style paths in GBK ("C:\选择图片.txt",
// GetProgramDirectory() + "\软件配置保存\x.ini"). NativePath() is the one place where they
// become paths of this machine:
//   - a drive path ("C:\name") names a file in the per-user exchange folder;
//   - a path in the data folder (GetProgramDirectory() + "\...") lies in the data folder's
//     real path, whatever that folder's name holds; only the rest is mapped;
//   - anything else is converted GBK -> UTF-8 first, then every "\" becomes "/".
// The folders of the system (desktop, menu, home, data folder) are kept as real paths where
// the program names them as folders (SpecialFolderPath, DataDirectoryPath), never passed
// through GBK text.
// GetProgramDirectory() is the per-user data folder, which holds what the program keeps
// "next to itself"; the install folder stays read-only.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

// --- Paths and folders -----------------------------------------------------------------

std::filesystem::path NativePath(const Text& programPath);
// True when `inner` is `outer` or lies below it, part by part, both taken without "." and
// ".." parts (lexically: links are not resolved here).
bool IsWithinFolder(const std::filesystem::path& inner, const std::filesystem::path& outer);

// The per-user data folder (VORNEL_DATA_DIR, else $XDG_DATA_HOME/vornel, else
// ~/.local/share/vornel), created 0700 on first use, as GBK text without a trailing
// separator.
Text GetProgramDirectory();
// The data folder's path as GetProgramDirectory() names it, made or not, for those that must
// not make it (the removal program); empty when there is no home folder and none is set.
std::filesystem::path DataDirectoryPath();
// The folder holding the exchange files ($XDG_RUNTIME_DIR/vornel, falling back to
// "<data folder>/exchange"), mode 0700, owner checked.
std::filesystem::path ExchangeDirectory();
// A private temporary folder of this user (mode 0700) for the preview page.
std::filesystem::path PrivateTempDirectory();
// The folder the running executable was in when the program started (the read-only install
// folder).
std::filesystem::path InstallDirectory();

enum SpecialFolder { kDesktopFolder = 3, kProgramsMenuFolder = 6, kTempFolder = 11 };
// A shell folder's real path (no trailing separator): the desktop of user-dirs.dirs, else
// ~/Desktop; the applications menu in the XDG data folder; the private temporary folder.
// Empty on failure.
std::filesystem::path SpecialFolderPath(int kind);
// The same as program text ending in a separator; empty when the name has characters that
// GBK cannot hold (the text would name another folder).
Text GetSpecialFolder(int kind);

// Every folder the XDG user folders file (user-dirs.dirs) names: desktop, documents,
// downloads, ...; `desktop` gets the desktop as SpecialFolderPath gives it, from the same
// reading of the file.
std::vector<std::filesystem::path> UserFolders(std::filesystem::path* desktop = nullptr);

// Forgets the cached folders so that a test can point VORNEL_DATA_DIR elsewhere.
void ResetFoldersForTests();

// --- Files -------------------------------------------------------------------------------

// The whole file; empty for a missing or unreadable file (also for a folder).
Bytes ReadFileBytes(const Text& path);
// Writes the whole file: created 0600, written to a temporary name in the same folder and
// renamed over the target; a symbolic link at the target is never followed. False on
// failure.
bool WriteFileBytes(const Text& path, const Bytes& bytes);
bool DeleteFile(const Text& path);
// True for an existing file or folder.
bool FileExists(const Text& path);
bool IsDirectory(const Text& path);
// Creates one folder (its parent must exist); true when it exists afterwards.
bool MakeDirectory(const Text& path);
// The file names (not folders) matching a pattern such as "...\软件配置保存\*.*" or
// "...\*.ini", sorted by name, as GBK text. Empty for a missing folder.
std::vector<Text> ListFolder(const Text& pattern);

// --- INI profiles, as the Windows profile functions behave --------------------------------
// A value reads back up to its first zero byte. Names the reader could not find again (a
// lead byte at the end of a section name would pair with the "]" after it) are refused on
// write. Writers of one file take turns, also across processes (an advisory lock on a
// lock file in the file's folder).

// The value of `key` in `section`, up to its first line break and at most 10,239 bytes;
// `defaultValue` when the file, section or key is missing. Names match ignoring ASCII case.
Text ReadIniValue(const Text& file, const Text& section, const Text& key,
                  const Text& defaultValue = Text());
// Writes (or replaces in place) one key. A new key goes at the end of its section, a new
// section at the end of the file. Only the value's first line is written. The file is
// created when missing, never its folder. False on failure.
bool WriteIniValue(const Text& file, const Text& section, const Text& key, const Text& value);
// Removes one key; true when the file could be written (also when the key was absent).
bool RemoveIniEntry(const Text& file, const Text& section, const Text& key);
// A whole section in one read: its keys in file order (the first of a name only), each
// value as ReadIniValue gives it. Empty when the file or section is missing.
std::vector<std::pair<Text, Text>> ReadIniSection(const Text& file, const Text& section);
// The same with every value whole, up to its first line break: what WriteIniValue wrote
// reads back as it was, however long (for the program's own saved settings).
std::vector<std::pair<Text, Text>> ReadIniSectionWhole(const Text& file, const Text& section);
// Replaces a section's keys in one write: the section (created at the end of the file when
// missing) then holds exactly `entries`, in that order, each up to its value's first line
// break; the header keeps its spelling and the rest of the file stays byte for byte. False
// when a name cannot be a key or the file cannot be written (the file is then unchanged).
bool WriteIniSection(const Text& file, const Text& section, const std::vector<std::pair<Text, Text>>& entries);

// The names of the file's sections in file order (the first of a name only); empty when the
// file is missing.
std::vector<Text> ListIniSections(const Text& file);
// Removes a section with all its keys (every section of that name); true when the file
// could be written (also when there was no such section).
bool RemoveIniSection(const Text& file, const Text& section);

// --- Settings: addresses and limits left to us -------------------------------------------

// Built-in defaults, overridden by "<data folder>/settings.ini", section "settings", key =
// the setting's name. Unknown names give an empty text. The file is read once and again
// only when it changed.
Text GetSetting(const std::string& name);
// How many times the settings file was read so far (for tests and benchmarks).
std::size_t SettingsFileReadsForTests();
// For tests: sets (or with nullopt, forgets) an override that wins over file and default.
void SetSettingForTests(const std::string& name, std::optional<Text> value);

// --- Clock -------------------------------------------------------------------------------

// Local time, whole seconds.
DateTime GetCurrentDateTime();
// For tests: a clock to use instead of the system's; an empty function restores it.
void SetClockForTests(std::function<DateTime()> clock);

}  // namespace vornel
