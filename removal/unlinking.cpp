// The taking: listed files, desktop entries and folders go only while they are what the
// proof saw. A name is first moved into a folder of the removal's own, checked there and
// unlinked only then, so that a file another program swaps in under that name is never the
// one unlinked.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <unordered_set>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

bool WriteJournal(const Installation& install) {
    const std::string name(kJournalName);
    if (install.journal.empty()) {
        struct stat st {};
        if (::fstatat(install.rootFd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return true;  // not ours: it stays
        if (::unlinkat(install.rootFd.get(), name.c_str(), 0) != 0) return false;
        Step("unlinked " + name);
        return true;
    }
    if (Fails("writing " + name)) return false;
    std::string text;
    for (const std::string& line : install.journal) text += line + "\n";
    return WriteFileInto(install.rootFd.get(), name, text, 0600);
}

bool LeftBehind(const Installation& install) {
    // A private folder the journal still names (a line that is no made folder's).
    return install.incomplete || std::any_of(install.journal.begin(), install.journal.end(), [](const std::string& line) {
               return !line.starts_with("folder\t");
           });
}

namespace {

// What became of a name the removal meant to take.
enum class Taken {
    kTaken,     // held (Hold) or unlinked (Unlink)
    kGone,      // the name was gone already
    kNotOurs,   // another file: put back under its name (or beside it)
    kFailed,    // a call failed: what was there stays (or is held, named in the journal)
};

// A private folder (mode 0700, a fresh name) made in an open folder, named in the
// installation's journal before it is made; gone again when it goes, once empty.
class Quarantine {
public:
    // `parentPath`: the folder's absolute path, or empty for the root.
    Quarantine(Installation& install, int parent, fs::path parentPath)
        : install_(install), parent_(::fcntl(parent, F_DUPFD_CLOEXEC, 0)), parentPath_(std::move(parentPath)) {}
    Quarantine(const Quarantine&) = delete;
    Quarantine& operator=(const Quarantine&) = delete;
    ~Quarantine() { Close(Journal::kWrittenAgain); }

    // Moves `name` of the open folder `dir` in as `held`, not checked yet (Hold and UnlinkHeld
    // check it): kTaken when it moved.
    Taken Move(int dir, const std::string& name, const std::string& held) {
        if (!Ready()) return Taken::kFailed;
        if (Fails("moving ", name) || ::renameat2(dir, name.c_str(), folder_.get(), held.c_str(), RENAME_NOREPLACE) != 0)
            return errno == ENOENT ? Taken::kGone : Taken::kFailed;
        Step("moved");
        return Taken::kTaken;
    }
    // Whether what is held as `held` is this user's regular file `proven`.
    bool HoldsProven(const std::string& held, const FileIdentity& proven) const {
        struct stat st {};
        return ::fstatat(folder_.get(), held.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
               st.st_uid == user_ && IdentityOfStat(st) == proven;
    }
    // Moves `name` of the open folder `dir` in as `held` when it is the regular file `proven`;
    // anything else is put back under its name (or beside it).
    Taken Hold(int dir, const std::string& name, const FileIdentity& proven, const std::string& held) {
        if (const Taken moved = Move(dir, name, held); moved != Taken::kTaken) return moved;
        if (HoldsProven(held, proven)) return Taken::kTaken;
        return PutBack(folder_.get(), held, dir, name) ? Taken::kNotOurs : Taken::kFailed;  // not ours: back
    }

    // A file moved in by Move: its name here, its name in its folder, what the proof saw.
    struct Held {
        std::string held, name;
        FileIdentity proven;
    };
    // Each file of `held` (moved in from the open folder `dir`) unlinked when it is the
    // regular file the proof saw, put back under its name otherwise; what became of each, in
    // order. This folder is read once for all: its entries tell each one's inode and type
    // where the first one's status shows that they are the files' own, as the proof reads a
    // folder; else each one's status is read.
    std::vector<Taken> UnlinkHeld(int dir, const std::vector<Held>& held) {
        std::vector<Taken> taken;
        if (held.empty()) return taken;
        std::unordered_map<std::string, std::pair<std::uint64_t, unsigned char>> entries;
        entries.reserve(held.size());
        ForEachEntry(folder_.get(), [&](const dirent& entry) {
            entries.emplace(entry.d_name, std::pair<std::uint64_t, unsigned char>{entry.d_ino, entry.d_type});
        });
        std::optional<bool> entriesTell;
        for (const Held& h : held) {
            const auto entry = entries.find(h.held);
            bool ours = false;
            if (entry != entries.end()) {
                const FileIdentity fromEntry{identity_.device, entry->second.first};
                if (entriesTell.value_or(false) && entry->second.second == DT_REG) {
                    ours = fromEntry == h.proven;
                } else {
                    ours = HoldsProven(h.held, h.proven);
                    if (!entriesTell && ours) entriesTell = fromEntry == h.proven;
                }
            }
            if (ours)
                taken.push_back(Drop(h.held, dir, h.name) ? Taken::kTaken : Taken::kFailed);
            else
                taken.push_back(PutBack(folder_.get(), h.held, dir, h.name) ? Taken::kNotOurs : Taken::kFailed);
        }
        return taken;
    }
    // Unlinks what is held as `held`; when that fails it goes back to `name` in `dir`.
    bool Drop(const std::string& held, int dir, const std::string& name) {
        if (::unlinkat(folder_.get(), held.c_str(), 0) == 0) {
            Step("unlinked");
            return true;
        }
        Return(held, dir, name);
        return false;
    }
    void Return(const std::string& held, int dir, const std::string& name) { PutBack(folder_.get(), held, dir, name); }

    // Hold, then Drop.
    Taken Unlink(int dir, const std::string& name, const FileIdentity& proven, const std::string& held) {
        const Taken taken = Hold(dir, name, proven, held);
        if (taken != Taken::kTaken) return taken;
        return Drop(held, dir, name) ? Taken::kTaken : Taken::kFailed;
    }

    // Whether closing writes the journal again at once, or leaves that to the caller.
    enum class Journal { kWrittenAgain, kLeftToTheCaller };
    // The folder goes when it is empty, and its line with it (the journal written again as
    // `journal` says). True when it is gone or was never made; else the journal keeps naming it.
    bool Close(Journal journal) {
        if (!folder_.ok()) return true;
        folder_ = UniqueFd();
        struct stat st {};
        if (::fstatat(parent_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
            IdentityOfStat(st) != identity_ || ::unlinkat(parent_.get(), name_.c_str(), AT_REMOVEDIR) != 0)  // only when empty
            return false;
        Step("removed private folder");
        std::erase(install_.journal, line_);
        if (journal == Journal::kWrittenAgain) WriteJournal(install_);
        return true;
    }

private:
    bool Ready() {
        if (folder_.ok()) return true;
        if (!parent_.ok()) return false;
        static thread_local std::mt19937_64 random{std::random_device{}()};
        for (int attempt = 0; attempt < 16; ++attempt) {
            name_ = ".vornel-removal-" + std::to_string(random() % 1000000000000ull);
            // The journal names the folder before it is made, so a run killed later finds it.
            line_ = parentPath_.empty() ? "root\t" + name_ : "entry\t" + name_ + "\t" + parentPath_.string();
            install_.journal.push_back(line_);
            if (!WriteJournal(install_)) {
                std::erase(install_.journal, line_);
                return false;
            }
            if (!Fails("making a private folder")) folder_ = MakeNewPrivateFolder(parent_.get(), name_);
            struct stat st {};
            if (folder_.ok() && ::fstat(folder_.get(), &st) == 0) {
                Step("made private folder");
                identity_ = IdentityOfStat(st);
                return true;
            }
            // Not made: the journal names it no more (a line left there names nothing, which
            // the next run passes over).
            const bool taken = errno == EEXIST;
            folder_ = UniqueFd();
            std::erase(install_.journal, line_);
            WriteJournal(install_);
            if (!taken) return false;
        }
        return false;
    }

    Installation& install_;
    UniqueFd parent_, folder_;
    fs::path parentPath_;
    std::string name_, line_;
    FileIdentity identity_;
    const uid_t user_ = ::geteuid();
};

// The order in which folders go: the deeper first, so a folder's empty subfolders go before
// it; then by name.
bool DeeperFirst(const fs::path& a, const fs::path& b) {
    const auto depthA = std::distance(a.begin(), a.end()), depthB = std::distance(b.begin(), b.end());
    return depthA != depthB ? depthA > depthB : a < b;
}

// Removes the folder `name` in the open folder when it is still the empty folder `proven`
// (born at `birth`, where that is known: a folder made again under the same inode number is
// another folder). It stays when it is another folder or not empty, and for a failed call; a
// made folder that stays for what it holds is the user's from then on, and its mark goes.
enum class FolderRemoval { kRemoved, kStays, kFailed };
FolderRemoval RemoveProvenFolder(int dir, const std::string& name, const FileIdentity& proven,
                                 const std::optional<BirthTime>& birth = std::nullopt) {
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) || IdentityOfStat(st) != proven)
        return FolderRemoval::kStays;
    if (birth && BirthAt(dir, name.c_str()) != birth) return FolderRemoval::kStays;
    if (!Fails("removing folder ", name) && ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0) {  // only when empty
        Step("removed folder");
        return FolderRemoval::kRemoved;
    }
    if (errno == ENOENT) return FolderRemoval::kStays;
    if (errno != ENOTEMPTY && errno != EEXIST) return FolderRemoval::kFailed;
    const UniqueFd folder(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.ok() || ::fstat(folder.get(), &st) != 0 || IdentityOfStat(st) != proven) return FolderRemoval::kStays;
    if (::fremovexattr(folder.get(), kMadeMark) != 0 && errno != ENODATA && errno != ENOTSUP) return FolderRemoval::kFailed;
    return FolderRemoval::kStays;
}

// The proven folders that are empty now, deepest first, so a folder's empty subfolders go
// before it. The root itself stays. Only for a list that records no folders: one that does
// names the folders the install made, and only those go.
void RemoveEmptyFolders(const Installation& install) {
    if (install.recordsFolders) return;
    std::vector<std::pair<fs::path, FileIdentity>> ordered;
    ordered.reserve(install.provenFolders.size());
    for (const auto& [folder, id] : install.provenFolders) ordered.emplace_back(folder, id);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return DeeperFirst(a.first, b.first); });
    for (const auto& [folder, id] : ordered) {
        if (install.refused.Find(id)) continue;
        const UniqueFd parent = OpenProvenInside(install, folder.parent_path(), install.provenFolders);
        if (parent.ok()) RemoveProvenFolder(parent.get(), folder.filename().string(), id);
    }
}

// The root, by its name in the folder that holds it now, when it is still the one proven
// (born at `birth`, where the list records it) and empty.
FolderRemoval RemoveRoot(const Installation& install, const std::optional<BirthTime>& birth) {
    const UniqueFd parent(::openat(install.rootFd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.ok()) return FolderRemoval::kStays;
    return RemoveProvenFolder(parent.get(), install.root.filename().string(), install.rootIdentity, birth);
}

// The folders the install made, deepest first, each only while it is the folder the install
// made (by device and inode, and birth time, where the list records them), on the way to the
// root, the desktop or the menu, reached without a link and not a mount of its own, empty,
// and one the install rule lets a record name (MayBeMadeFolder). Of the install's made
// folders those in `made`. False when one stays for a failed call.
bool RemoveMadeFolders(const Installation& install, std::vector<MadeFolder> made) {
    bool failed = false;
    std::vector<fs::path> bases;
    if (const std::optional<fs::path> real = RealPathOf(install.rootFd.get())) bases.push_back(*real);
    for (const fs::path& entry : install.entries) bases.push_back(RealPath(entry.parent_path()));
    std::unordered_set<std::string> onTheWay;
    for (fs::path p : bases)
        for (;; p = p.parent_path()) {
            onTheWay.insert(p.string());
            if (p == p.root_path()) break;
        }
    std::sort(made.begin(), made.end(), [](const MadeFolder& a, const MadeFolder& b) { return DeeperFirst(a.path, b.path); });
    // A made folder that stays for a failed call keeps its mark for the next run, and so do
    // the made folders that hold it: they stay for it, not for anything of the user's.
    std::vector<fs::path> stayedForAFailure;
    const auto holdsOneThatFailed = [&](const fs::path& folder) {
        return std::any_of(stayedForAFailure.begin(), stayedForAFailure.end(),
                           [&](const fs::path& f) { return IsWithinFolder(f, folder); });
    };
    for (const MadeFolder& folder : made) {
        if (holdsOneThatFailed(folder.path)) {
            stayedForAFailure.push_back(folder.path);
            continue;
        }
        if (folder.identity ? *folder.identity == install.rootIdentity : folder.path == install.root) {
            if (RemoveRoot(install, folder.birth) == FolderRemoval::kFailed) {
                failed = true;
                stayedForAFailure.push_back(folder.path);
            }
            continue;
        }
        if (!onTheWay.contains(folder.path.string())) continue;
        const UniqueFd parent = OpenWithoutLinks(folder.path.parent_path());
        const std::string name = folder.path.filename().string();
        struct stat st {};
        if (!parent.ok() || ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const FileIdentity id = IdentityOfStat(st);
        if (folder.identity && *folder.identity != id) continue;
        // The install rule, by its identity, or by its path when it is made again since the proof.
        if (!MayBeMadeFolder(install.refused, folder.path, id, folder.identity ? MadeProof::kIdentity : MadeProof::kPath))
            continue;
        const UniqueFd self(::openat(parent.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!self.ok() || IsMountPoint(self.get())) continue;
        if (RemoveProvenFolder(parent.get(), name, id, folder.birth) == FolderRemoval::kFailed) {
            failed = true;
            stayedForAFailure.push_back(folder.path);
        }
    }
    return !failed;
}

// The made folders split: those that hold the root (the root among them), and the others.
std::pair<std::vector<MadeFolder>, std::vector<MadeFolder>> ByTheRoot(const Installation& install) {
    std::pair<std::vector<MadeFolder>, std::vector<MadeFolder>> split;
    const std::optional<fs::path> real = RealPathOf(install.rootFd.get());
    if (!install.recordsFolders) {
        // A list from before folders were recorded: the root goes when it is empty.
        split.first.push_back({real.value_or(install.root), install.rootIdentity, std::nullopt});
        return split;
    }
    for (const MadeFolder& folder : install.madeFolders) {
        const bool holdsRoot = folder.identity ? *folder.identity == install.rootIdentity ||
                                                     (real && IsWithinFolder(*real, folder.path))
                                               : folder.path == install.root || (real && IsWithinFolder(*real, folder.path));
        (holdsRoot ? split.first : split.second).push_back(folder);
    }
    return split;
}

// The journal's lines for the made folders that hold the root, each with its identity: those
// the list records one for, and the root (a folder the list names without one is passed
// over, as the removal passes over it where it is a user's, XDG or data folder).
std::vector<std::string> FolderLines(const Installation& install, const std::vector<MadeFolder>& folders) {
    std::vector<std::string> lines;
    for (const MadeFolder& folder : folders) {
        const std::optional<FileIdentity> id =
            folder.identity ? folder.identity : folder.path == install.root ? std::optional(install.rootIdentity) : std::nullopt;
        if (id && folder.path.is_absolute() && !HoldsControlCharacter(folder.path.string()))
            lines.push_back(FolderLine({folder.path, id, folder.birth}));
    }
    return lines;
}

}  // namespace

RemovalCount RemoveListedFiles(Installation& install, const std::vector<fs::path>& keep) {
    RemovalCount count;
    std::unordered_set<std::string> kept;
    for (const fs::path& file : keep) kept.insert(file.string());
    Quarantine quarantine(install, install.rootFd.get(), {});
    // Each folder is opened once for all its files.
    const auto counted = [&](Taken taken) {
        if (taken == Taken::kTaken)
            ++count.removed;
        else
            ++count.kept;
        if (taken == Taken::kFailed) install.incomplete = true;
    };
    // Each folder is opened once for all its files, which are moved in one after another and
    // checked together.
    std::vector<Quarantine::Held> held;
    for (const auto& [folder, indices] : ByFolder(install.files)) {
        UniqueFd parent;
        bool opened = false;
        held.clear();
        for (const std::size_t i : indices) {
            const std::string& name = install.files[i].native();
            if (kept.contains(name)) continue;
            const auto proven = install.provenFiles.find(name);
            if (proven != install.provenFiles.end() && !opened) {
                parent = OpenProvenInside(install, folder, install.provenFolders);
                opened = true;
            }
            if (proven == install.provenFiles.end() || !parent.ok()) {
                counted(Taken::kNotOurs);
                continue;
            }
            std::string as = std::to_string(i), plain = name.substr(name.rfind('/') + 1);  // npos + 1: the whole
            const Taken moved = quarantine.Move(parent.get(), plain, as);
            if (moved == Taken::kTaken)
                held.push_back({std::move(as), std::move(plain), proven->second});
            else
                counted(moved);
        }
        for (const Taken taken : quarantine.UnlinkHeld(parent.get(), held)) counted(taken);
    }
    for (const auto& [name, id] : install.leftovers)
        if (quarantine.Unlink(install.rootFd.get(), name, id, name) == Taken::kFailed) install.incomplete = true;
    RemoveEmptyFolders(install);
    return count;
}

bool UnlinkProvenFile(Installation& install, int dir, const fs::path& dirPath, const std::string& name,
                      const FileIdentity& proven) {
    Quarantine quarantine(install, dir, dirPath);
    const Taken taken = quarantine.Unlink(dir, name, proven, name);
    if (taken == Taken::kFailed) install.incomplete = true;
    return taken == Taken::kTaken;
}

bool detail::PutBack(int from, const std::string& held, int to, const std::string& name) {
    if (::renameat2(from, held.c_str(), to, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    // The name is taken again: beside it under a free one, never left hidden.
    for (int n = 1; n < 1000 && errno == EEXIST; ++n)
        if (::renameat2(from, held.c_str(), to, (name + "." + std::to_string(n)).c_str(), RENAME_NOREPLACE) == 0) return true;
    return false;
}

bool RemoveOwnFiles(Installation& install) {
    const int root = install.rootFd.get();
    // A file, an entry or a held name left for a failed call: all stays for the next run.
    if (LeftBehind(install)) return false;
    RemoveEmptyFolders(install);
    auto [holdingRoot, others] = ByTheRoot(install);
    if (install.leftover) {
        holdingRoot = install.madeFolders;
    } else {
        // The made folders that do not hold the root go while the list still names them, so a
        // run killed meanwhile is finished by the next.
        if (!RemoveMadeFolders(install, others)) {
            install.incomplete = true;
            return false;
        }
        Quarantine quarantine(install, root, {});
        const std::string own = OwnFileName().string(), list(kManifestName);
        // Held, as every listed file, under its place in the list.
        const std::string ownHeld =
            std::to_string(std::find(install.files.begin(), install.files.end(), fs::path(own)) - install.files.begin());
        const auto proven = install.provenFiles.find(own);
        const Taken program = proven == install.provenFiles.end() ? Taken::kGone
                                                                   : quarantine.Hold(root, own, proven->second, ownHeld);
        // Another program there now (an install made meanwhile): that installation stays whole.
        if (program == Taken::kNotOurs || program == Taken::kFailed) {
            if (program == Taken::kFailed) install.incomplete = true;
            return false;
        }
        const Taken manifest = quarantine.Hold(root, list, install.manifest, list);
        if (manifest != Taken::kTaken) {
            if (program == Taken::kTaken) quarantine.Return(ownHeld, root, own);
            if (manifest == Taken::kFailed) install.incomplete = true;
            return false;
        }
        // Both held. The journal takes over the list's record of the folders that hold the
        // root, then both go: the program first, so a run killed between them finds the list.
        for (std::string& line : FolderLines(install, holdingRoot)) install.journal.push_back(std::move(line));
        WriteJournal(install);
        if (program == Taken::kTaken && !quarantine.Drop(ownHeld, root, own)) {
            quarantine.Return(list, root, list);
            install.incomplete = true;
            return false;
        }
        if (!quarantine.Drop(list, root, list)) {
            install.incomplete = true;
            return false;
        }
        if (!quarantine.Close(Quarantine::Journal::kLeftToTheCaller)) return false;  // the journal keeps naming the folder
    }
    // Nothing but the journal is left of ours in the root now: it goes, then the folders.
    const std::vector<std::string> lines = std::move(install.journal);
    install.journal.clear();
    if (!WriteJournal(install)) {
        install.journal = lines;
        return false;
    }
    const bool failed = !RemoveMadeFolders(install, holdingRoot);
    struct stat st {};
    const bool gone = ::fstat(root, &st) == 0 && st.st_nlink == 0;
    // The root stays for a failed call: its journal again, so the next run takes it.
    if (failed && !gone) {
        install.journal = lines;
        WriteJournal(install);
    }
    return gone;
}

}  // namespace vornel::removal
