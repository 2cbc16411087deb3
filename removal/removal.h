// The removal program `unvornel`: it takes an installation of Vornel off this computer.
//
// An installation is a folder (the install root) that scripts/install filled: the programs,
// a manifest "vornel.manifest" naming every file it put there, and the two desktop entries
// "Vornel.desktop" (on the desktop and in the applications menu) whose Exec line points
// into the root. The removal takes away only what that proves to be ours:
//   - a root is removable only when its manifest is sound and names the main program, which
//     is there; "/", the home folder, the XDG folders, the data folder, the system folders
//     (/usr, /opt, ...) and mount points are never roots;
//   - only the files the manifest lists go, reached from the root without following a link
//     and without leaving its mount (a bind mount inside the root is not entered), and then
//     the folders that became empty;
//   - a desktop entry goes only when it is a regular file of ours whose Exec lies in the root.
// The user's data (saved settings, the image library, collected items) is kept in the data
// folder, outside the root, and is never touched.
//
// Three windows: RemovalConfirmWindow asks, RemovalProgressWindow removes and shows a short
// progress bar, RemovalDoneWindow says goodbye; its button removes the program's own file and
// the manifest and ends the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornel::removal {

inline constexpr std::string_view kRemovalConfirmWindow = "RemovalConfirmWindow";
inline constexpr std::string_view kRemovalProgressWindow = "RemovalProgressWindow";
inline constexpr std::string_view kRemovalDoneWindow = "RemovalDoneWindow";

inline constexpr std::string_view kManifestName = "vornel.manifest";
inline constexpr std::string_view kManifestHeader = "vornel-install-manifest 1";
inline constexpr std::string_view kMainProgramName = "vornel";
inline constexpr std::string_view kDesktopEntryName = "Vornel.desktop";

// An install root proven by its manifest: the files listed, relative to the root, in the
// manifest's order.
struct Installation {
    std::filesystem::path root;
    std::vector<std::filesystem::path> files;
};

// True when `root` must never be removed, whatever its manifest says: not an absolute path,
// "/", a mount point (a mount of its own, a folder bind-mounted on itself too), the home
// folder, an XDG folder, the data folder or a folder holding it, or a system folder; the
// folders compared by device and inode as well as by name, so a link leads nowhere else.
bool IsRefusedRoot(const std::filesystem::path& root);

// The ID of the mount that holds a real path (no link in it) by the mount table
// (/proc/self/mountinfo): the mount whose mount point is the deepest folder holding the
// path, the last mounted of several on one point. The mount ID statx gives, where the kernel
// gives none. Nothing when the table cannot be read.
std::optional<std::uint64_t> MountInfoId(const std::filesystem::path& real);

// The manifest's listed files; nullopt when the text is not a manifest (wrong first line, a
// path that is absolute, empty, or holds ".", "..", an empty part, a control character).
std::optional<std::vector<std::filesystem::path>> ParseManifest(std::string_view text);

// The installation at `root`; nullopt when the root is refused, has no sound manifest (a
// regular file, not a link), or the main program is not listed or not a regular file there.
std::optional<Installation> FindInstallation(const std::filesystem::path& root);

struct RemovalCount {
    int removed = 0;   // files (and links) unlinked
    int kept = 0;      // listed entries left: missing, a folder, beyond a link or another mount
};

// Unlinks every listed file but those in `keep` (relative paths), then removes the listed
// files' folders that are empty by then, deepest first (the root stays). Links are unlinked
// themselves, never followed; nothing outside the root is reached.
RemovalCount RemoveListedFiles(const Installation& install, const std::vector<std::filesystem::path>& keep);

// Removes the desktop entry at `entry` when it is a regular file (not a link) owned by this
// user whose Exec line names a program inside `root`. True when it was removed.
bool RemoveDesktopEntry(const std::filesystem::path& entry, const std::filesystem::path& root);

// The last step: the program's own file (when listed), the manifest and the folders that are
// empty then, the root included. True when the root is gone.
bool RemoveOwnFiles(const Installation& install);

// The root the removal works on: the folder of the running program, or what a test set.
std::filesystem::path InstallRoot();
void SetInstallRootForTests(std::optional<std::filesystem::path> root);

// The relative path of the running removal program inside its root (its own file stays
// until the last step).
std::filesystem::path OwnFileName();

void RegisterRemovalWindows();
// Start: the globals (the skin library's module), the exit routine, the skin library mapped,
// then RemovalConfirmWindow as the start window. False when it could not be loaded.
bool StartRemovalProgram();
// Unloads every window: the program ends and its exit routine runs.
void EndRemovalProgram();

}  // namespace vornel::removal
