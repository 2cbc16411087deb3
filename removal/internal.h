// Pieces the files of the removal program share; not part of its interface.
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sys/unique_fd.h"
#include "platform/text/control.h"
#include "removal/removal.h"

namespace vornel::removal {

// --- The install rule (install_rule.cpp) -----------------------------------------------------

// The refused folders of this user's environment, user-dirs.dirs read once.
RefusedFolders CollectRefusedFolders();
// RootRefusal against refused folders collected already.
Refusal RootRefusal(const std::filesystem::path& folder, RootUse use, const RefusedFolders& refused);
// Why `root` can be no folder to install into: RootRefusal(root, RootUse::kInstall), a name holding a
// control character, a "%" or bytes that are not UTF-8 (the desktop's launchers neither load
// nor start an entry naming it), or a folder that holds something but no list that reads as
// one (an interrupted install's temporary files, and a removal's journal and private
// folders, aside). No refusal when it can.
Refusal InstallRootRefusal(const std::filesystem::path& root);
// Whether `name` in an install folder is what an interrupted install left: a temporary file
// of the file replacer (ReplaceFileAt).
bool IsInstallLeftover(std::string_view name);

// What a record shows of a folder an install made.
enum class MadeProof {
    kIdentity,   // its device and inode in a list or a journal, or in a plan begun before it was born
    kPath,       // its path alone, in a list from before identities were recorded
    kMark,       // its own mark
    kUndated,    // its identity in a plan, on a file system that tells no birth times
};
// Whether a record may show the folder at `path` (the folder `now` standing there) made by an
// install, by the install rule's refused folders: never the home folder, a folder holding it
// or a system folder; a user, XDG or data folder, or one holding such, only by its identity
// (kIdentity), and one of those folders themselves never by a mark.
bool MayBeMadeFolder(const RefusedFolders& refused, const std::filesystem::path& path,
                     const std::optional<FileIdentity>& now, MadeProof proof);

// The turn of this user's installs and removals, which share the desktop, the menu and the
// folders an install made: an exclusive lock on the home folder (the nearest folder there
// holding it), held until the descriptor closes. One taking it while another holds it waits
// for it, a while (kTurnWaitMilliseconds); `why` then says that another runs, and the
// descriptor is invalid. Invalid too, with `why` empty, where the file system keeps no locks:
// the run goes on without one.
inline constexpr int kTurnWaitMilliseconds = 120000, kTurnPollMilliseconds = 50;
UniqueFd LockInstalls(std::string* why);

// --- The removal's paths (paths.cpp) ---------------------------------------------------------

namespace detail {

// A path without "." and ".." parts and without a trailing separator.
std::filesystem::path Normal(const std::filesystem::path& p);
// A path with its links resolved as far as it exists, the rest as written, in normal form.
std::filesystem::path RealPath(const std::filesystem::path& p);

// The birth time of `name` in the open folder `dir` (of `dir` itself for an empty name), not
// through a link; nothing where the file system keeps none.
std::optional<BirthTime> BirthAt(int dir, const char* name);
// The real path of an open file, through /proc.
std::optional<std::filesystem::path> RealPathOf(int fd);

// The mount table (/proc/self/mountinfo): each mount's ID and mount point, in order.
std::vector<std::pair<std::uint64_t, std::filesystem::path>> MountTable();
// The mount an open file lies on: statx's mount ID, else the one the mount table gives.
std::optional<std::uint64_t> MountIdOf(int fd);
// True when the open folder lies on a mount other than its parent's, or is its own parent.
bool IsMountPoint(int folder);

// Folders below the root by their relative paths, each with its device and inode.
using FolderIdentities = std::unordered_map<std::string, FileIdentity>;
// The folder `relative` below the root, reached part by part from the root's descriptor
// without following a link, without leaving the root's mount and without entering a refused
// folder. An invalid UniqueFd otherwise.
UniqueFd OpenInside(const Installation& install, const std::filesystem::path& relative);
// OpenInside where every folder on the way must be the one `proven` records there.
UniqueFd OpenProvenInside(const Installation& install, const std::filesystem::path& relative,
                          const FolderIdentities& proven);
// OpenInside recording the folders on the way in `seen`; one seen before must be the same.
UniqueFd OpenRecordingInside(const Installation& install, const std::filesystem::path& relative,
                             FolderIdentities& seen);
// Every entry of the open folder but "." and "..", read through a description of its own.
void ForEachEntry(int dir, const std::function<void(const dirent&)>& each);
// The absolute folder `path` opened part by part from "/" without following a link, nor
// through a "." or ".." part.
UniqueFd OpenWithoutLinks(const std::filesystem::path& path);

// The listed files grouped by folder, each folder once, in the order the list first names it:
// (folder, the files' places in the list).
std::vector<std::pair<std::filesystem::path, std::vector<std::size_t>>> ByFolder(
    const std::vector<std::filesystem::path>& files);

// Moves `held` of the open folder `from` back to `name` in the open folder `to`, or beside it
// under a free name ("NAME.1", "NAME.2", ...) when that name is taken. True when it moved.
bool PutBack(int from, const std::string& held, int to, const std::string& name);

// Each regular file of this user in the open folder `dir` that has the shape of the file
// replacer's temporary names, with its text (when it can be read and holds no more than a
// list or an entry of ours may) and its status.
void ForEachTemporaryFile(
    int dir, const std::function<void(const std::string& name, const std::optional<std::string>& text, const struct stat& st)>& each);

// The mark a made folder holding the root (the root among them) carries for as long as it is
// the installation's, a user extended attribute: the folder's own device, inode and birth
// time. A removal killed at the removal of such a folder, once its journal has gone, leaves it
// with nothing else naming it; the mark, which goes with the folder, names it to the next
// install. A copy of the folder that kept the attribute is another folder, and the mark is not
// its own. A made folder the removal leaves (it holds the user's things) loses its mark.
inline constexpr char kMadeMark[] = "user.vornel.made";

// Tells a test's watcher that `step` is done.
void Step(std::string_view step);
// True, with errno ENOSPC, when a test makes the call `call` fail.
bool Fails(std::string_view call);
// Fails for the call `call` followed by `name` ("moving " and a file's name).
bool Fails(std::string_view call, std::string_view name);
// A folder's device, inode and birth time as the list, the journal and the made folder's
// mark write them: "DEVICE<TAB>INODE<TAB>BIRTH" (BIRTH "SECONDS.NANOSECONDS", or "-").
std::string IdentityText(const FileIdentity& identity, const std::optional<BirthTime>& birth);
// A made folder's line, as the list and the journal write it: "folder<TAB>DEVICE<TAB>INODE<TAB>
// BIRTH<TAB>PATH" ("-" for a birth time the file system does not keep). Only for a folder
// with its identity.
std::string FolderLine(const MadeFolder& folder);
// A plan's line for a folder being made: "making<TAB>TEMP<TAB>PATH", or with the folder's
// identity once it is made "making<TAB>DEVICE<TAB>INODE<TAB>BIRTH<TAB>TEMP<TAB>PATH".
std::string MakingLine(const FolderBeingMade& folder);
// Whether a list (or the journal) records made folders with their birth times: then a folder
// line may be FolderLine's, else only the older "folder<TAB>DEVICE<TAB>INODE<TAB>PATH".
enum class Births { kNotRecorded, kRecorded };
// The made folder of a folder line (split at its tabs), in the form `births` allows; nothing
// when it is no such line.
std::optional<MadeFolder> ReadFolderLine(const std::vector<std::string>& fields, Births births);

}  // namespace detail

// Why an open folder is refused: "/", a mount point, or a refused folder (or one holding one).
Refusal FolderRefusal(int folder, const RefusedFolders& refused);

// --- The proof and the removal ---------------------------------------------------------------

// What a removal interrupted at `root` still holds in its private folders (its journal names
// them), put back where it came from, as the proof does first: an install over such a root
// puts back before it decides whether the folder may take it. The folders a finished
// removal's journal still names (it made them, and they hold the root), when the root is
// such a leftover.
std::vector<MadeFolder> PutBackWhatARemovalHeld(const std::filesystem::path& root);

// True when the running program is the installation's own removal program (its listed file
// of that name is the running executable, by device and inode).
bool RunsFromInstallation(const Installation& install);
// The root the removal works on: the folder of the running program, or what a test set.
std::filesystem::path InstallRoot();
// The installation at InstallRoot(), proven also to hold the running program (but when a
// test set the root).
std::optional<Installation> FindOwnInstallation();

// Unlinks the file `name` in the open folder `dir` (at `dirPath`) when it is the regular file
// `proven`: the name is moved into a new private folder made in `dir` (named in the
// installation's journal first), checked there, and put back when it is another file. True
// when it was unlinked.
bool UnlinkProvenFile(Installation& install, int dir, const std::filesystem::path& dirPath,
                      const std::string& name, const FileIdentity& proven);

// Whether the removal left something for the next run: a call failed, or a private folder
// still holds what it could not put back.
bool LeftBehind(const Installation& install);

// Writes the installation's journal lines to its journal in the root; unlinks the journal
// when there are none. False when it cannot be written.
bool WriteJournal(const Installation& install);

// Whether an entry's text names the main program of the root `rootIdentity` by its Exec line.
bool EntryNamesRoot(std::string_view entryText, const FileIdentity& rootIdentity);
// The entries of the root `rootIdentity` that an install left under temporary names in the
// open folder `folder` (killed while putting them in place: the new entry, or the old one
// kept aside): regular files of this user whose Exec line names the root's main program, each
// with its identity as found. The install's clean-up and the removal both take only those, and
// each one only while it is still that file.
std::vector<std::pair<std::string, FileIdentity>> StagedEntries(int folder, const FileIdentity& rootIdentity);
// The text of the desktop entry of an installation at `root`: its Exec names root/vornel as
// DesktopEntryProgram reads it back, whatever bytes the path holds.
std::string DesktopEntryText(const std::filesystem::path& root);

// ReplaceFileAt with the whole of `bytes`, the install's steps told before each rename (for
// the tests that stop a run there). False on failure, with errno telling why.
bool WriteFileInto(int dir, const std::string& name, std::string_view bytes, unsigned mode);

}  // namespace vornel::removal
