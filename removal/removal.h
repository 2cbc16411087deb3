// The removal program `unvornel`: it takes an installation of Vornel off this computer. This
// comment is the install and removal contract in the code (the README tells it to the user);
// install_step.cpp and the rest of removal/ keep to it.
//
// The install (scripts/install through `unvornel --install`, InstallInto), taking turns with
// this user's other installs and removals (LockInstalls), in phases:
//   - read: what an interrupted removal held put back, the rule (InstallRootRefusal), every
//     source, and what earlier runs recorded (the list, the lists and plans an interrupted
//     install left under temporary names, the folders on the way to the root carrying their
//     own mark);
//   - plan: the folders missing on the way to the root, the desktop and the menu;
//   - write: a plan (a list under a temporary name, in the root or, while that is missing,
//     where the first folder goes) naming each folder to make with the temporary name it is
//     made under; each folder made under that name, its device, inode and birth time recorded
//     in the plan, then renamed into place, so no folder stands at a planned path that the
//     plan does not name (one someone else made there meanwhile is not the install's); then
//     each new file whole under a temporary name beside its name (never through a link): the
//     programs, the icon, the entries "Vornel.desktop" (under a free "Vornel-N.desktop" beside
//     a file of that name not of this installation, which stays) and the list "vornel.manifest",
//     naming every file put into the root, the entries and every folder the install made, with
//     its identity;
//   - rename: each into place, the list first, an old file of the name kept aside;
//   - record: what was kept aside and what earlier runs left goes, and each made folder
//     holding the root, while it is that folder, is marked (kMadeMark).
// A failure anywhere undoes every rename and removes what this run wrote and made: what was
// there stays as it was. An interrupted run leaves its plan, its list and new files under
// temporary names; the next install takes over the folders they prove made and clears the
// rest (a folder left at its temporary name only on the way to the root, the desktop or the
// menu, reached without a link). A folder is taken as made only when a record proves it (its
// identity in a list or a finished removal's journal, or in a plan begun before the folder
// was born, its own mark), and only as the install rule lets a record name it
// (MayBeMadeFolder); a "planned" line counts as nothing. A root deleted or moved while the
// install runs is told as such.
//
// The removal takes away only what that proves to be ours, in its turn with the installs (the
// proof and the removal in one, the last step in another):
//   - a root is removable only when its manifest is sound and names the main program (which
//     an interrupted removal may have taken already); "/", mount points, the home folder, the
//     XDG and user folders, the data folder, every folder holding one of them, and the system
//     folders (/usr, /opt, ...) are never roots (the same rule refuses them to
//     scripts/install);
//   - the root is opened once and every later step works from that descriptor; only the files
//     the manifest lists go, when they are still the files the proof saw, reached without
//     following a link, without leaving the root's mount (a bind mount inside the root is
//     not entered) and without entering a refused folder, and then the folders that became
//     empty;
//   - a desktop entry goes only when the list names it as "Vornel.desktop" or
//     "Vornel-N.desktop" in the desktop or menu folder (a list from before entries were
//     recorded: "Vornel.desktop" there), reached without a link, and it is a regular file of
//     ours whose Exec names this root's own main program; so do this installation's own
//     entries an interrupted install left under temporary names in those folders;
//   - a file or entry is moved into a folder of the removal's own before it is checked and
//     unlinked, so a file swapped in under its name is put back (beside it under a free name
//     when the name is taken again), never unlinked; the removal's journal
//     "vornel.removing" names those folders first (only in the root or in an entry's folder),
//     so a run that was killed is finished by the next, which puts back what they still
//     hold; while a call failed and left a file, the list and the removal program stay;
//   - a folder goes only when the install made that very folder (its device and inode, and
//     its birth time where the list records one), on the way to the root, the desktop or
//     the menu, with no link on the way to it, itself no mount point, and empty (a list
//     from before folders were recorded: the listed files' folders left empty and the
//     root, as then); one it leaves for what it holds is the user's from then on and loses
//     its mark.
// The user's data (saved settings, the image library, collected items) is kept in the data
// folder, outside the root, and is never touched.
//
// Three windows: RemovalConfirmWindow asks, RemovalProgressWindow removes and shows a short
// progress bar, RemovalDoneWindow says goodbye; closing it, by its button or any other way,
// removes the program's own file and the manifest and ends the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/sys/file_identity.h"
#include "platform/sys/unique_fd.h"

namespace vornel::removal {

inline constexpr std::string_view kRemovalConfirmWindow = "RemovalConfirmWindow";
inline constexpr std::string_view kRemovalProgressWindow = "RemovalProgressWindow";
inline constexpr std::string_view kRemovalDoneWindow = "RemovalDoneWindow";

inline constexpr std::string_view kManifestName = "vornel.manifest";
inline constexpr std::string_view kManifestHeader = "vornel-install-manifest 1";
// A list that records folders: its absolute lines are the folders the install made.
inline constexpr std::string_view kManifestHeaderWithFolders = "vornel-install-manifest 2";
// A list that records the entries written and each made folder's device and inode, in lines
// "entry<TAB>PATH" and "folder<TAB>DEVICE<TAB>INODE<TAB>PATH" (no name of ours holds a tab);
// every other line is a file.
inline constexpr std::string_view kManifestHeaderWithIdentities = "vornel-install-manifest 3";
// A list that records beside a made folder's device and inode its birth time where the file
// system keeps one, in lines "folder<TAB>DEVICE<TAB>INODE<TAB>BIRTH<TAB>PATH" (BIRTH
// "SECONDS.NANOSECONDS", or "-" where none is kept; a line without it keeps the rule of
// device and inode). An install's plan (a list under a temporary name) also names the folders
// it is making: "making<TAB>TEMP<TAB>PATH" before one is made, "making<TAB>DEVICE<TAB>INODE<TAB>
// BIRTH<TAB>TEMP<TAB>PATH" once it stands at TEMP; a line "planned<TAB>PATH" of an older plan
// counts as nothing.
inline constexpr std::string_view kManifestHeaderWithBirths = "vornel-install-manifest 4";
// The removal's journal in the root: the private folders it makes, named before they are made.
inline constexpr std::string_view kJournalName = "vornel.removing";
inline constexpr std::string_view kMainProgramName = "vornel";
inline constexpr std::string_view kIconName = "vornel.png";
inline constexpr std::string_view kDesktopEntryName = "Vornel.desktop";
inline constexpr std::size_t kMaxManifestBytes = std::size_t{1} << 20;
// Far more than any entry of ours holds, its translations included.
inline constexpr std::size_t kMaxEntryBytes = std::size_t{16} << 20;

// A file's device and inode.
using vornel::FileIdentity;
using vornel::FileIdentityHash;

// Why a folder can be no install root (or no folder to install into), by kind, beside the words
// that say it.
enum class RefusalKind {
    kNone,
    kNotAbsolute,
    kRootFolder,        // "/"
    kHomeFolder,        // the home folder or a folder holding it
    kSystemFolder,      // /usr, /opt, ...
    kXdgFolder,         // an XDG base folder (or ~/.local/bin) or a folder holding one
    kUserFolder,        // a folder of user-dirs.dirs, the desktop or the menu, or a folder holding one
    kDataFolder,        // the data folder or a folder holding it
    kMountPoint,
    kHoldsMountPoint,
    kUnreadable,
    kBadName,           // a control character, a "%", or bytes that are not UTF-8
    kNotEmpty,          // holds something but no Vornel installation
};
struct Refusal {
    RefusalKind kind = RefusalKind::kNone;
    std::string words;
    explicit operator bool() const { return kind != RefusalKind::kNone; }
};

// The folders no installation may be or hold, as this user's environment names them: by
// device and inode ("/", the home folder, the XDG base folders, the user folders of
// user-dirs.dirs, the programs menu, the data folder, every folder holding one of these, and
// the system folders), and by their real paths for those not made yet, each with its refusal.
struct RefusedFolders {
    std::unordered_map<FileIdentity, Refusal, FileIdentityHash> folders;
    std::vector<std::pair<std::filesystem::path, Refusal>> paths;
    // The folders the environment names themselves (not those holding one), by device and inode.
    std::unordered_set<FileIdentity, FileIdentityHash> named;
    std::filesystem::path desktop;   // as SpecialFolderPath gives it, from the same reading
    const Refusal* Find(const FileIdentity& id) const {
        const auto it = folders.find(id);
        return it == folders.end() ? nullptr : &it->second;
    }
};

// What a root is asked for: the removal, or an install (which also refuses a folder holding a
// mount point).
enum class RootUse { kRemoval, kInstall };

// Why `folder` can be no install root; no refusal when it can. Refused are: a path that is not
// absolute, "/", a mount point (a mount of its own, a folder bind-mounted on itself too), and
// a refused folder (see RefusedFolders) or a folder holding one, however a link names
// either. For an install (RootUse::kInstall) also a folder that holds a mount point. The one rule
// of both scripts/install (through `unvornel --check-root FOLDER`) and the removal.
Refusal RootRefusal(const std::filesystem::path& folder, RootUse use);
// True when `root` must never be removed, whatever its manifest says: RootRefusal(root, RootUse::kRemoval).
bool IsRefusedRoot(const std::filesystem::path& root);

// The ID of the mount that holds a real path (no link in it) by the mount table
// (/proc/self/mountinfo): the mount whose mount point is the deepest folder holding the
// path, the last mounted of several on one point. The mount ID statx gives, where the kernel
// gives none. Nothing when the table cannot be read.
std::optional<std::uint64_t> MountInfoId(const std::filesystem::path& real);

// When a file was made (statx's birth time), which tells a folder made again apart from the
// one made before it even where the file system gives the new one the same inode number.
struct BirthTime {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    friend bool operator==(const BirthTime&, const BirthTime&) = default;
};

// A folder the install made: its path in normal form and, in a list that records them, its
// device and inode, and its birth time where the file system keeps one. Without an identity:
// a folder of a list from before identities were recorded.
struct MadeFolder {
    std::filesystem::path path;
    std::optional<FileIdentity> identity;
    std::optional<BirthTime> birth;
};
// A folder an install was making when it wrote its plan: made under the temporary name `temp`
// beside `path`, its identity recorded once it was made, then renamed to `path`. It counts as
// made only while the folder at `path` is the one recorded; an empty folder left at `temp` is
// the install's own.
struct FolderBeingMade {
    std::filesystem::path path;
    std::string temp;
    std::optional<FileIdentity> identity;
    std::optional<BirthTime> birth;
};
struct Manifest {
    std::vector<std::filesystem::path> files;        // relative to the root, in order
    std::vector<MadeFolder> madeFolders;
    std::vector<std::filesystem::path> entries;      // absolute
    std::vector<FolderBeingMade> beingMade;          // an install's plan: its folders in the making
    std::vector<std::filesystem::path> planned;      // an older plan's folders about to be made: nothing
    bool recordsFolders = false;                     // false: a list from before folders were recorded
    bool recordsEntries = false;                     // false: "Vornel.desktop" on the desktop and in the menu
};
// The manifest's listed files, entries and made folders; nullopt when the text is not a
// manifest (wrong first line, a file path that is absolute, a path that is empty or holds
// ".", "..", an empty part, a control character, a line of a kind it does not know).
std::optional<Manifest> ParseManifest(std::string_view text);

// An install root proven by its manifest, held open from the proof to the end: every later
// step works from `rootFd`, never by the root's path again, and takes away only what the
// proof saw (the same device and inode).
struct Installation {
    std::filesystem::path root;                 // as given, for the record
    std::vector<std::filesystem::path> files;   // listed, relative to the root, in the manifest's order
    std::vector<MadeFolder> madeFolders;        // the folders the install made
    std::vector<std::filesystem::path> entries; // the desktop entries it wrote
    bool recordsFolders = false;
    UniqueFd rootFd;                            // opened once, O_DIRECTORY | O_NOFOLLOW
    FileIdentity rootIdentity;
    std::uint64_t mount = 0;                    // the root's mount
    FileIdentity manifest;                      // the list file read
    // The listed regular files found at the proof, and the folders on their way, by relative
    // path; a listed name beyond a link, another mount or a refused folder is in neither.
    std::unordered_map<std::string, FileIdentity> provenFiles;
    std::unordered_map<std::string, FileIdentity> provenFolders;
    // Leftovers of an interrupted install in the root: the file replacer's temporary files,
    // regular files of this user, by name.
    std::unordered_map<std::string, FileIdentity> leftovers;
    RefusedFolders refused;
    // The journal's lines: the removal's private folders, named before they are made, and in
    // the last step the made folders that hold the root (the list's record of them, carried
    // over for the moments after the list is gone).
    std::vector<std::string> journal;
    // A call of the removal failed (a move, the journal's write, a private folder): a listed
    // file or entry it meant to take stays, and so do the list and the removal program, for the
    // next run to finish the work.
    bool incomplete = false;
    // No list, only the removal's own journal and private folders (and the file replacer's
    // temporary files): what a removal killed after its list had gone left. Its made folders
    // are the journal's.
    bool leftover = false;
};

// The installation at `root`; nullopt when the root is refused, is no folder of this user,
// has no sound manifest (a regular file, not a link), or the main program is not listed.
// What a removal that was interrupted left in its private folders (named by its journal) is
// put back first, so that this proof and the removal take it as they take the rest. A root
// that holds only the removal's own journal and private folders is a finished removal's
// leftover (`leftover`). Only the list's entries named "Vornel.desktop" or "Vornel-N.desktop"
// in the desktop or menu folder count; a journal line names only a private folder in the
// root or in one of those entries' folders.
std::optional<Installation> FindInstallation(const std::filesystem::path& root);

struct RemovalCount {
    int removed = 0;   // files unlinked
    int kept = 0;      // listed entries left: missing, a link, a folder, beyond a link, another
                       // mount or a refused folder, or no more the file the proof saw
};

// Unlinks every listed file but those in `keep` (relative paths), then, for a list that
// records no folders, removes the listed files' folders that are empty by then, deepest
// first (the root stays). A file goes only when it is still the regular file the proof saw,
// reached from the root's descriptor part by part through the folders the proof saw, and
// checked in a folder of the removal's own in the root; no link is followed, nothing outside
// the root is reached, and no refused folder is entered or removed.
RemovalCount RemoveListedFiles(Installation& install, const std::vector<std::filesystem::path>& keep);

// Removes the desktop entry at `entry` (one the list names) when it is a regular file (not a
// link, in a folder reached without a link) owned by this user whose Exec line, read by the Desktop Entry rules, names exactly this installation's
// main program: a file "vornel" in the root's own folder (by device and inode, through any
// link). True when it was removed.
bool RemoveDesktopEntry(const std::filesystem::path& entry, Installation& install);

// Removes this installation's own entries that an install left under temporary names in the
// folders of its entries (killed while putting them in place: the new entry, or the old one
// kept aside): regular files of this user, reached without a link, whose Exec line names this
// installation's main program as RemoveDesktopEntry reads it. Gives how many went.
int RemoveStagedEntries(Installation& install);

// The program text of an entry's Exec line (the first in its "[Desktop Entry]" group), read by
// the Desktop Entry rules: string escapes, then the quoting of an argument, then "%%";
// nullopt when there is none or it is malformed.
std::optional<std::string> DesktopEntryProgram(std::string_view entryText);

// The last step, only when the removal left nothing behind (no failed call, no private folder
// still holding something): the folders the install made away from the root that are empty;
// then the program's own file and the manifest, both held before either goes, each only when
// it is the file the proof saw (the journal takes over the list's record of the made folders
// that hold the root); then the journal, then those folders, the root first, when empty (for
// a list that records no folders: the proven folders that are empty, then the root when it
// is empty). For a leftover: the journal, then the folders it names. True when the root is
// gone.
bool RemoveOwnFiles(Installation& install);

struct InstallFile {
    std::filesystem::path source;
    std::string name;   // in the root
    unsigned mode;
};
// The install step into `root`, as this header's opening tells it; `notes` gets a line for
// each file of the user's it keeps beside its entry's name. Empty when done, else what failed
// with the system's words.
std::string InstallInto(const std::filesystem::path& root, const std::vector<InstallFile>& files,
                        std::vector<std::string>* notes = nullptr);

void SetInstallRootForTests(std::optional<std::filesystem::path> root);
// Asked before each call a test may make fail ("writing vornel.removing", "making a private
// folder", "moving NAME"); when it answers true the call fails with ENOSPC. Nothing when unset.
void SetFailuresForTests(std::function<bool(std::string_view)> fails);
// Called with the name of each step a test may interrupt ("moved", "unlinked", "renaming
// NAME"); nothing when unset.
void SetStepWatcherForTests(std::function<void(std::string_view)> watcher);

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
