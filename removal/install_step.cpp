// The install step of scripts/install (`unvornel --install`), in its phases: read (what a
// removal held put back, the rule, the sources, what earlier runs recorded), plan (the folders
// to make), write (a list naming the folders about to be made, the folders, then every new
// file under a temporary name of its own, the list that names it all among them), rename
// (each into place, the list first, an old file kept aside at the new one's temporary name),
// and record (what was kept aside goes, with what earlier runs left, and the made folders
// holding the root are marked). A failure anywhere
// takes the same one way back: the renames undone, the temporary files removed, the folders
// this run made removed; what was there before stays as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_set>
#include <utility>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

namespace {

constexpr std::size_t kMaxInstalledFileBytes = std::size_t{1} << 31;

std::string SystemWords() { return std::strerror(errno); }

// The folder at `path` as it is now (not through a link): its identity and birth time.
std::optional<MadeFolder> FolderAsItIs(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return MadeFolder{path, IdentityOfStat(st), BirthAt(AT_FDCWD, path.c_str())};
}

// The mark a made folder holding the root (the root among them) carries for as long as it
// lives, a user extended attribute: the folder's own device, inode and birth time. A removal
// killed at the removal of such a folder, once its journal has gone, leaves it with nothing
// else naming it; the mark, which goes with the folder, names it to the next install. A copy
// of the folder that kept the attribute is another folder, and the mark is not its own.
constexpr char kMadeMark[] = "user.vornel.made";

// The folder at `path` (not through a link) opened, when it is one of this user's, with what
// it is now.
std::pair<UniqueFd, std::optional<MadeFolder>> OwnFolder(const fs::path& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid()) return {UniqueFd(), std::nullopt};
    std::optional<MadeFolder> now = MadeFolder{path, IdentityOfStat(st), BirthAt(fd.get(), "")};
    return {std::move(fd), std::move(now)};
}

bool HoldsItsOwnMark(int fd, const MadeFolder& now) {
    char mark[128];
    const ssize_t n = ::fgetxattr(fd, kMadeMark, mark, sizeof mark);
    return n >= 0 && std::string_view(mark, static_cast<std::size_t>(n)) == IdentityText(*now.identity, now.birth);
}

// The folder at `path` as it is now, when it carries the mark naming itself.
std::optional<MadeFolder> MarkedFolder(const fs::path& path) {
    const auto [fd, now] = OwnFolder(path);
    return now && HoldsItsOwnMark(fd.get(), *now) ? now : std::nullopt;
}

// Marks the made folder while it is the one recorded (nothing where the file system keeps
// no user attributes: its record is then the list's and the journal's only).
void MarkMadeFolder(const MadeFolder& made) {
    const auto [fd, now] = OwnFolder(made.path);
    if (!now || now->identity != made.identity || (made.birth && now->birth != made.birth) || HoldsItsOwnMark(fd.get(), *now))
        return;
    const std::string mark = IdentityText(*now->identity, now->birth);
    ::fsetxattr(fd.get(), kMadeMark, mark.data(), mark.size(), 0);
}

// The name of this installation's entry in `folder`: "Vornel.desktop" unless it holds a file
// that is not this installation's own entry, then the first free (or own) "Vornel-N.desktop".
// Empty when there is none.
std::string EntryName(const fs::path& folder, const FileIdentity& root, std::vector<std::string>* notes) {
    const UniqueFd dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int n = 1; dir.ok() && n < 100; ++n) {
        const std::string name = n == 1 ? std::string(kDesktopEntryName) : "Vornel-" + std::to_string(n) + ".desktop";
        struct stat st {};
        if (::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return name;
        const std::optional<std::string> text = ReadFileNoFollow(dir.get(), name, kMaxEntryBytes, &st);
        if (text && st.st_uid == ::geteuid() && EntryNamesRoot(*text, root)) return name;
        if (notes) notes->push_back("kept " + (folder / name).string() + ", which is not this installation's entry");
    }
    if (notes) notes->push_back("wrote no entry in " + folder.string() + ": no free name");
    return {};
}

// Each regular file of this user in `folder` that has the shape of the file replacer's
// temporary names, with its text (when it can be read and holds no more than a list or an
// entry of ours may).
void ForEachTemporaryFile(const fs::path& folder,
                          const std::function<void(const std::string& name, const std::optional<std::string>& text)>& each) {
    const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.ok()) return;
    ForEachEntry(dir.get(), [&](const dirent& entry) {
        if (!IsInstallLeftover(entry.d_name)) return;
        struct stat st {};
        if (::fstatat(dir.get(), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            return;
        each(entry.d_name, ReadFileNoFollow(dir.get(), entry.d_name, std::max(kMaxManifestBytes, kMaxEntryBytes)));
    });
}

// A new file of this run: written under `temp` beside `name`, then put in place; an old file
// of that name is kept aside (`old`) until the run is done.
struct NewFile {
    int dir = -1;
    fs::path folder;
    std::string name, temp, old;
    bool placed = false;
};

class InstallRun {
public:
    InstallRun(const fs::path& given, const std::vector<InstallFile>& files, std::vector<std::string>* notes)
        : given_(given), files_(files), notes_(notes) {}

    std::string Run() {
        std::string why = Read();
        if (why.empty()) {
            Plan();
            why = Write();
        }
        if (why.empty()) why = Rename();
        if (!why.empty()) {
            TakeBack();
            return why;
        }
        Record();
        return {};
    }

private:
    // --- Read: nothing is written but what a removal held, put back.
    std::string Read() {
        // A removal interrupted here gets back what it held first (the list among it), so
        // that the rule sees the installation and the files written now take their names.
        if (::access((given_ / kJournalName).c_str(), F_OK) == 0) heldFolders_ = PutBackWhatARemovalHeld(given_);
        if (const Refusal why = InstallRootRefusal(given_)) return "cannot be an install folder: it is " + why.words;
        root_ = RealPath(given_);
        desktop_ = RealPath(SpecialFolderPath(kDesktopFolder));
        menu_ = RealPath(SpecialFolderPath(kProgramsMenuFolder));
        for (const fs::path& folder : {desktop_, menu_}) {
            if (folder.empty()) return "cannot find the desktop and the menu folders";
            if (HoldsControlCharacter(folder.string()))
                return "the folder " + folder.string() + " has a control character in its name";
        }
        // Every source is read before anything is written.
        for (const InstallFile& file : files_) {
            errno = 0;
            const std::optional<std::string> bytes = ReadFileNoFollow(AT_FDCWD, file.source, kMaxInstalledFileBytes);
            if (!bytes) return "cannot read " + file.source.string() + ": " + (errno ? SystemWords() : "not a regular file");
            contents_.push_back(*bytes);
        }
        ReadRecords();
        return {};
    }

    // What earlier runs here recorded: the list, the lists an interrupted install left in
    // the root under temporary names, and one it left on the way to a root it was about to
    // make; with what they left to clear away once this run is done (the temporary files in
    // the root, that list, and entries of this root under temporary names).
    void ReadRecords() {
        // A finished removal's leftover: the folders its journal names are this run's to record;
        // so are the folders on the way to the root that carry their own mark (a removal
        // killed at their removal left them, empty, after its journal).
        Manifest held;
        held.recordsFolders = held.recordsEntries = true;
        held.madeFolders = heldFolders_;
        for (fs::path folder = root_; folder != folder.root_path(); folder = folder.parent_path())
            if (std::optional<MadeFolder> marked = MarkedFolder(folder)) held.madeFolders.push_back(std::move(*marked));
        Take(held);
        if (const std::optional<std::string> text = ReadFileNoFollow(AT_FDCWD, root_ / kManifestName, kMaxManifestBytes))
            if (const std::optional<Manifest> list = ParseManifest(*text)) Take(*list);
        ForEachTemporaryFile(root_, [&](const std::string& name, const std::optional<std::string>& text) {
            leftovers_.emplace_back(root_, name);
            if (const std::optional<Manifest> list = text ? ParseManifest(*text) : std::nullopt) Take(*list);
        });
        for (fs::path folder = root_.parent_path();; folder = folder.parent_path()) {
            ForEachTemporaryFile(folder, [&](const std::string& name, const std::optional<std::string>& text) {
                const std::optional<Manifest> list = text ? ParseManifest(*text) : std::nullopt;
                if (!list || std::none_of(list->madeFolders.begin(), list->madeFolders.end(),
                                          [&](const MadeFolder& f) { return f.path == root_; }))
                    return;
                leftovers_.emplace_back(folder, name);
                Take(*list);
            });
            if (folder == folder.root_path()) break;
        }
        // A folder recorded without its identity (by an older list, or as about to be made)
        // is taken as it is now, when it is there.
        std::vector<MadeFolder> made;
        for (const MadeFolder& folder : record_.madeFolders) {
            std::optional<MadeFolder> now = folder.identity ? folder : FolderAsItIs(folder.path);
            if (now && std::none_of(made.begin(), made.end(), [&](const MadeFolder& f) {
                    return f.path == now->path && f.identity == now->identity && f.birth == now->birth;
                }))
                made.push_back(*now);
        }
        record_.madeFolders = std::move(made);
        if (const std::optional<FileIdentity> root = IdentityOfFile(root_)) {
            for (const fs::path& folder : {desktop_, menu_})
                ForEachTemporaryFile(folder, [&](const std::string& name, const std::optional<std::string>& text) {
                    if (text && EntryNamesRoot(*text, *root)) leftovers_.emplace_back(folder, name);
                });
        }
    }

    // An earlier record handed on: one made before folders were recorded made its root (or
    // took an empty folder, which it would remove as well); one made before entries were
    // recorded hands on none (this run writes its own).
    void Take(Manifest list) {
        if (!list.recordsFolders) list.madeFolders.push_back({root_, std::nullopt, std::nullopt});
        if (!list.recordsEntries) list.entries.clear();
        for (const fs::path& file : list.files)
            if (std::find(record_.files.begin(), record_.files.end(), file) == record_.files.end()) record_.files.push_back(file);
        for (const fs::path& entry : list.entries)
            if (std::find(record_.entries.begin(), record_.entries.end(), entry) == record_.entries.end())
                record_.entries.push_back(entry);
        // Every record of a folder is kept: one made again by a later run (the user deleted
        // the first) has a record of its own beside the first one's.
        for (const MadeFolder& folder : list.madeFolders)
            if (std::none_of(record_.madeFolders.begin(), record_.madeFolders.end(), [&](const MadeFolder& f) {
                    return f.path == folder.path && f.identity == folder.identity && f.birth == folder.birth;
                }))
                record_.madeFolders.push_back(folder);
    }

    // --- Plan: the folders missing on the way to the root, the desktop and the menu.
    void Plan() {
        for (const fs::path& folder : {root_, desktop_, menu_}) {
            fs::path prefix;
            bool missing = false;
            for (const fs::path& part : folder) {
                prefix /= part;
                if (prefix == prefix.root_path()) continue;
                struct stat st {};
                missing = missing || (::lstat(prefix.c_str(), &st) != 0 && errno == ENOENT);
                if (missing && std::find(toMake_.begin(), toMake_.end(), prefix) == toMake_.end()) toMake_.push_back(prefix);
            }
            if (folder == root_) rootChain_ = toMake_.size();
        }
    }

    // The list's text: everything this run is about to write, what earlier runs recorded, and
    // the folders made (with their identities) or about to be made.
    std::string ListText(const std::vector<MadeFolder>& folders) const {
        std::string text = std::string(kManifestHeaderWithBirths) + "\n";
        std::unordered_set<std::string> listed;
        const auto line = [&](const std::string& l) {
            if (listed.insert(l).second) text += l + "\n";
        };
        for (const InstallFile& file : files_) line(file.name);
        for (const fs::path& file : record_.files) line(file.string());
        for (const auto& [folder, name] : entries_) line("entry\t" + (folder / name).string());
        for (const fs::path& entry : record_.entries) line("entry\t" + entry.string());
        for (const MadeFolder& folder : record_.madeFolders) line(FolderLine(folder));
        for (const MadeFolder& folder : folders) line(FolderLine(folder));
        return text;
    }

    std::string Stage(int dir, const fs::path& folder, const std::string& name, std::string_view bytes, unsigned mode,
                      NewFile* file) {
        const std::string temp = StageFileAt(dir, name, mode, [&](int fd) { return WriteAll(fd, bytes); });
        if (temp.empty()) return "cannot write " + (folder / name).string() + ": " + SystemWords();
        *file = NewFile{dir, folder, name, temp, {}, false};
        return {};
    }

    // --- Write: the list naming the folders about to be made, the folders, every new file.
    std::string Write() {
        if (!toMake_.empty()) {
            // Before the first folder is made: in the root, or where the first one goes.
            const fs::path at = rootChain_ > 0 ? toMake_.front().parent_path() : root_;
            std::vector<MadeFolder> planned;
            for (const fs::path& folder : toMake_) planned.push_back({folder, std::nullopt, std::nullopt});
            intentDir_ = UniqueFd(::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!intentDir_.ok()) return "cannot open " + at.string() + ": " + SystemWords();
            if (std::string why = Stage(intentDir_.get(), at, std::string(kManifestName), ListText(planned), 0644, &intent_);
                !why.empty())
                return why;
        }
        for (std::size_t i = 0; i < toMake_.size(); ++i) {
            if (i == rootChain_ && rootChain_ > 0)
                if (std::string why = MoveIntentIntoRoot(); !why.empty()) return why;
            if (::mkdir(toMake_[i].c_str(), 0755) != 0) {
                if (errno == EEXIST) continue;  // made by someone else meanwhile: not ours
                return "cannot make the folder " + toMake_[i].string() + ": " + SystemWords();
            }
            const std::optional<MadeFolder> made = FolderAsItIs(toMake_[i]);
            if (!made) return "cannot make the folder " + toMake_[i].string() + ": " + SystemWords();
            made_.push_back(*made);
        }
        if (rootChain_ == toMake_.size() && rootChain_ > 0)
            if (std::string why = MoveIntentIntoRoot(); !why.empty()) return why;
        rootFd_ = UniqueFd(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat rootInfo {};
        if (!rootFd_.ok() || ::fstat(rootFd_.get(), &rootInfo) != 0) return "cannot open " + root_.string() + ": " + SystemWords();
        for (const fs::path& folder : {desktop_, menu_})
            if (std::string name = EntryName(folder, IdentityOfStat(rootInfo), notes_); !name.empty())
                entries_.emplace_back(folder, std::move(name));

        newFiles_.resize(1 + files_.size() + entries_.size());  // the list first
        for (std::size_t i = 0; i < files_.size(); ++i)
            if (std::string why = Stage(rootFd_.get(), root_, files_[i].name, contents_[i], files_[i].mode, &newFiles_[1 + i]);
                !why.empty())
                return why;
        const std::string text = DesktopEntryText(root_);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto& [folder, name] = entries_[i];
            folders_.emplace_back(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!folders_.back().ok()) return "cannot write " + (folder / name).string() + ": " + SystemWords();
            if (std::string why = Stage(folders_.back().get(), folder, name, text, 0755, &newFiles_[1 + files_.size() + i]);
                !why.empty())
                return why;
        }
        return Stage(rootFd_.get(), root_, std::string(kManifestName), ListText(made_), 0644, &newFiles_[0]);
    }

    // The list of the folders about to be made, from where it was written into the root,
    // once the root is made.
    std::string MoveIntentIntoRoot() {
        UniqueFd root(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!root.ok() || ::renameat2(intentDir_.get(), intent_.temp.c_str(), root.get(), intent_.temp.c_str(), RENAME_NOREPLACE) != 0)
            return "cannot write " + (root_ / kManifestName).string() + ": " + SystemWords();
        intentDir_ = std::move(root);
        intent_.dir = intentDir_.get();
        intent_.folder = root_;
        return {};
    }

    // --- Rename: each new file into place, the list first; an old file of that name is kept
    // aside under the new one's temporary name, in one step.
    std::string Rename() {
        for (NewFile& file : newFiles_) {
            Step("renaming " + file.name);
            struct stat st {};
            bool done = false;
            if (::fstatat(file.dir, file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (!S_ISREG(st.st_mode)) {
                    errno = EEXIST;
                } else if (::renameat2(file.dir, file.temp.c_str(), file.dir, file.name.c_str(), RENAME_EXCHANGE) == 0) {
                    file.old = std::exchange(file.temp, {});
                    done = true;
                } else if (errno == EINVAL) {
                    // A file system without the exchange: the old file kept by a second name.
                    std::string aside = TemporaryFileName();
                    if (::linkat(file.dir, file.name.c_str(), file.dir, aside.c_str(), 0) == 0) {
                        if (::renameat(file.dir, file.temp.c_str(), file.dir, file.name.c_str()) == 0) {
                            file.temp.clear();
                            done = true;
                        }
                        file.old = std::move(aside);
                    }
                }
            } else if (errno == ENOENT &&
                       ::renameat2(file.dir, file.temp.c_str(), file.dir, file.name.c_str(), RENAME_NOREPLACE) == 0) {
                file.temp.clear();
                file.placed = true;
                done = true;
            }
            if (!done) return "cannot write " + (file.folder / file.name).string() + ": " + SystemWords();
        }
        for (const int dir : {rootFd_.get(), folders_.empty() ? -1 : folders_.front().get(),
                              folders_.size() < 2 ? -1 : folders_.back().get()})
            if (dir >= 0) ::fsync(dir);
        return {};
    }

    // --- Record: what was kept aside, and what earlier runs left, goes; each made folder
    // holding the root that the list records, still that folder, carries the mark.
    void Record() {
        for (const NewFile& file : newFiles_)
            if (!file.old.empty()) ::unlinkat(file.dir, file.old.c_str(), 0);
        if (!intent_.temp.empty()) ::unlinkat(intent_.dir, intent_.temp.c_str(), 0);
        for (const auto& [folder, name] : leftovers_) {
            const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (dir.ok()) ::unlinkat(dir.get(), name.c_str(), 0);
        }
        for (const std::vector<MadeFolder>* folders : {&record_.madeFolders, &made_})
            for (const MadeFolder& folder : *folders)
                if (folder.identity && IsWithinFolder(root_, folder.path)) MarkMadeFolder(folder);
        ::fsync(rootFd_.get());
    }

    // The one way back: each rename undone (the old file back under its name, a new name
    // unlinked), last first; the temporary files removed; the folders this run made removed,
    // deepest first, each while it is the one made and empty.
    void TakeBack() {
        const int saved = errno;
        for (auto it = newFiles_.rbegin(); it != newFiles_.rend(); ++it) {
            if (it->dir < 0) continue;
            if (!it->old.empty() && it->temp.empty())
                ::renameat(it->dir, it->old.c_str(), it->dir, it->name.c_str());
            else if (!it->old.empty())
                ::unlinkat(it->dir, it->old.c_str(), 0);  // a second name of the old file
            else if (it->placed)
                ::unlinkat(it->dir, it->name.c_str(), 0);
            if (!it->temp.empty()) ::unlinkat(it->dir, it->temp.c_str(), 0);
        }
        if (!intent_.temp.empty()) ::unlinkat(intent_.dir, intent_.temp.c_str(), 0);
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
            if (const std::optional<MadeFolder> now = FolderAsItIs(it->path);
                now && now->identity == it->identity && now->birth == it->birth)
                ::rmdir(it->path.c_str());
        }
        errno = saved;
    }

    const fs::path given_;
    const std::vector<InstallFile>& files_;
    std::vector<std::string>* notes_;
    fs::path root_, desktop_, menu_;
    std::vector<std::string> contents_;
    Manifest record_;
    std::vector<MadeFolder> heldFolders_;   // what a finished removal's journal names
    std::vector<std::pair<fs::path, std::string>> leftovers_;   // folder, name
    std::vector<fs::path> toMake_;
    std::size_t rootChain_ = 0;       // the first toMake_ are those on the way to the root
    std::vector<MadeFolder> made_;
    UniqueFd intentDir_, rootFd_;
    std::vector<UniqueFd> folders_;   // the entries' folders
    NewFile intent_;                  // the list of the folders about to be made
    std::vector<std::pair<fs::path, std::string>> entries_;     // folder, name
    std::vector<NewFile> newFiles_;   // the list, the files, the entries
};

}  // namespace

bool WriteFileInto(int dir, const std::string& name, std::string_view bytes, unsigned mode) {
    return ReplaceFileAt(dir, name, mode, [&](int fd) {
        if (!WriteAll(fd, bytes)) return false;
        Step("renaming " + name);
        return true;
    });
}

std::string InstallInto(const fs::path& given, const std::vector<InstallFile>& files, std::vector<std::string>* notes) {
    return InstallRun(given, files, notes).Run();
}

}  // namespace vornel::removal
