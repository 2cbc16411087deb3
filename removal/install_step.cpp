// The install step of scripts/install (`unvornel --install`): its phases, read, plan, write,
// rename and record, and the one way back on a failure, as removal/removal.h's opening tells
// the contract.
#include <fcntl.h>
#include <sys/file.h>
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

// Whether the folder `now` is the one recorded: the same device and inode, and the same birth
// time where the record has one.
bool IsTheFolder(const std::optional<MadeFolder>& now, const std::optional<FileIdentity>& identity,
                 const std::optional<BirthTime>& birth) {
    return now && identity && now->identity == identity && (!birth || now->birth == birth);
}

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
    if (!IsTheFolder(now, made.identity, made.birth) || HoldsItsOwnMark(fd.get(), *now)) return;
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

// A file an earlier run left under a temporary name: its name, identity and text, and when
// it was made (where the file system tells).
struct TemporaryFile {
    std::string name;
    FileIdentity identity;
    std::optional<std::string> text;
    std::optional<BirthTime> born;
};
// ForEachTemporaryFile in the folder at `folder`, reached without a link.
void ForEachTemporaryFileIn(const fs::path& folder, const std::function<void(const TemporaryFile&)>& each) {
    const UniqueFd dir = OpenWithoutLinks(folder);
    if (dir.ok())
        ForEachTemporaryFile(dir.get(), [&](const std::string& name, const std::optional<std::string>& text, const struct stat& st) {
            each({name, IdentityOfStat(st), text, BirthAt(dir.get(), name.c_str())});
        });
}

// A list an earlier run left under a temporary name, read as far as its last whole line (a
// plan grows line by line).
std::optional<Manifest> TemporaryList(const TemporaryFile& file) {
    if (!file.text) return std::nullopt;
    const std::size_t end = file.text->rfind('\n');
    return ParseManifest(std::string_view(*file.text).substr(0, end == std::string::npos ? 0 : end + 1));
}

// Unlinks `name` in the folder at `folder` (reached without a link) when it is still the file
// `identity`: an earlier run's file, not one put there since.
void UnlinkIfStill(const fs::path& folder, const std::string& name, const FileIdentity& identity) {
    const UniqueFd dir = OpenWithoutLinks(folder);
    struct stat st {};
    if (dir.ok() && ::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        IdentityOfStat(st) == identity)
        ::unlinkat(dir.get(), name.c_str(), 0);
}

// A new file of this run, by where it stands.
enum class Placement {
    kStaged,        // written whole at `temp` beside `name`
    kPlaced,        // at `name`, where there was none
    kOldKeptAside,  // at `name`, the old file of that name kept at `aside`
};
struct NewFile {
    int dir = -1;
    fs::path folder;
    std::string name, temp, aside;
    Placement placement = Placement::kStaged;
};

class InstallRun {
public:
    InstallRun(const fs::path& given, const std::vector<InstallFile>& files, std::vector<std::string>* notes)
        : given_(given), files_(files), notes_(notes) {}

    std::string Run() {
        std::string why;
        lock_ = LockInstalls(&why);
        if (!why.empty()) return why;
        why = Read();
        if (why.empty()) {
            Plan();
            why = Write();
        }
        if (why.empty()) why = Rename();
        // Each file went into place through the folder held open: that folder must still be
        // the one at the root's path.
        if (RootWentAway()) why = FolderWentAway();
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

    // What earlier runs here recorded, source by source, with what they left to clear away
    // once this run is done.
    void ReadRecords() {
        refused_ = CollectRefusedFolders();
        ReadHeldAndMarkedFolders();
        ReadList();
        ReadTemporaryListsInTheRoot();
        ReadPlansOnTheWay();
        ReadStagedEntries();
    }

    // A finished removal's leftover: the folders its journal names are this run's to record;
    // so are the folders on the way to the root that carry their own mark (a removal killed at
    // their removal left them, empty, after its journal).
    void ReadHeldAndMarkedFolders() {
        Manifest held;
        held.recordsFolders = held.recordsEntries = true;
        held.madeFolders = heldFolders_;
        Take(held);
        for (fs::path folder = root_; folder != folder.root_path(); folder = folder.parent_path())
            if (std::optional<MadeFolder> marked = MarkedFolder(folder);
                marked && MayBeMadeFolder(refused_, folder, marked->identity, MadeProof::kMark))
                AddMadeFolder(*marked);
    }

    // The list in the root.
    void ReadList() {
        if (const std::optional<std::string> text = ReadFileNoFollow(AT_FDCWD, root_ / kManifestName, kMaxManifestBytes))
            if (const std::optional<Manifest> list = ParseManifest(*text)) Take(*list);
    }

    // The temporary files an interrupted install left in the root, to clear away; the lists
    // among them (its plan, its list not yet in place).
    void ReadTemporaryListsInTheRoot() {
        ForEachTemporaryFileIn(root_, [&](const TemporaryFile& file) {
            leftovers_.push_back({root_, file.name, file.identity});
            if (const std::optional<Manifest> list = TemporaryList(file)) Take(*list, file.born);
        });
    }

    // Whether a list under a temporary name is a plan of this root's: it names the root among
    // the folders it was about to make.
    bool IsPlanOfThisRoot(const Manifest& list) const {
        return std::any_of(list.beingMade.begin(), list.beingMade.end(), [&](const FolderBeingMade& f) { return f.path == root_; }) ||
               std::find(list.planned.begin(), list.planned.end(), root_) != list.planned.end();
    }

    // The plans of this root that an install interrupted while the root was missing left on
    // the way to it, to clear away once taken over.
    void ReadPlansOnTheWay() {
        for (fs::path folder = root_.parent_path();; folder = folder.parent_path()) {
            ForEachTemporaryFileIn(folder, [&](const TemporaryFile& file) {
                const std::optional<Manifest> list = TemporaryList(file);
                if (!list || !IsPlanOfThisRoot(*list)) return;
                leftovers_.push_back({folder, file.name, file.identity});
                Take(*list, file.born);
            });
            if (folder == folder.root_path()) break;
        }
    }

    // This root's entries an interrupted install left under temporary names on the desktop
    // and in the menu, to clear away.
    void ReadStagedEntries() {
        const std::optional<FileIdentity> root = IdentityOfFile(root_);
        if (!root) return;
        for (const fs::path& folder : {desktop_, menu_})
            if (const UniqueFd dir = OpenWithoutLinks(folder); dir.ok())
                for (const auto& [name, identity] : StagedEntries(dir.get(), *root)) leftovers_.push_back({folder, name, identity});
    }

    // A record of a made folder as this run takes it, or nothing. One of a list under a
    // temporary name (`plan`: born then, where the file system tells) counts only while that
    // folder stands at its path, born since the list was begun: a plan is begun before any
    // folder it names is made. A folder a list from before identities were recorded names is
    // taken as it stands now. None the install rule keeps from being made.
    std::optional<MadeFolder> Proven(const MadeFolder& record, const std::optional<std::optional<BirthTime>>& plan) const {
        if (!record.identity) {
            const std::optional<MadeFolder> now = FolderAsItIs(record.path);
            if (!now || !MayBeMadeFolder(refused_, record.path, now->identity, MadeProof::kPath)) return std::nullopt;
            return now;
        }
        MadeProof proof = MadeProof::kIdentity;
        if (plan) {
            const std::optional<MadeFolder> now = FolderAsItIs(record.path);
            if (!IsTheFolder(now, record.identity, record.birth)) return std::nullopt;
            if (!*plan || !now->birth) proof = MadeProof::kUndated;
            else if (std::pair(now->birth->seconds, now->birth->nanoseconds) < std::pair((*plan)->seconds, (*plan)->nanoseconds))
                return std::nullopt;
        }
        if (!MayBeMadeFolder(refused_, record.path, record.identity, proof)) return std::nullopt;
        return record;
    }

    // Every record of a folder is kept: one made again by a later run (the user deleted the
    // first) has a record of its own beside the first one's.
    void AddMadeFolder(const MadeFolder& folder) {
        if (std::none_of(record_.madeFolders.begin(), record_.madeFolders.end(), [&](const MadeFolder& f) {
                return f.path == folder.path && f.identity == folder.identity && f.birth == folder.birth;
            }))
            record_.madeFolders.push_back(folder);
    }

    // An earlier record handed on (`plan` for a list under a temporary name, with its birth):
    // one made before folders were recorded made its root (or took an empty folder, which it
    // would remove as well); one made before entries were recorded hands on none (this run
    // writes its own). Of a plan's folders being made (the last line of each, as a plan grows),
    // those that stand at their paths as recorded were made; one left at its temporary name
    // goes.
    void Take(Manifest list, std::optional<std::optional<BirthTime>> plan = std::nullopt) {
        if (!list.recordsFolders) list.madeFolders.push_back({root_, std::nullopt, std::nullopt});
        if (!list.recordsEntries) list.entries.clear();
        for (std::size_t i = 0; i < list.beingMade.size(); ++i) {
            const FolderBeingMade& folder = list.beingMade[i];
            if (std::any_of(list.beingMade.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.beingMade.end(),
                            [&](const FolderBeingMade& later) { return later.temp == folder.temp; }))
                continue;
            if (IsTheFolder(FolderAsItIs(folder.path), folder.identity, folder.birth))
                list.madeFolders.push_back({folder.path, folder.identity, folder.birth});
            else
                leftFolders_.push_back(folder);
        }
        for (const fs::path& file : list.files)
            if (std::find(record_.files.begin(), record_.files.end(), file) == record_.files.end()) record_.files.push_back(file);
        for (const fs::path& entry : list.entries)
            if (std::find(record_.entries.begin(), record_.entries.end(), entry) == record_.entries.end())
                record_.entries.push_back(entry);
        for (const MadeFolder& folder : list.madeFolders)
            if (const std::optional<MadeFolder> proven = Proven(folder, plan)) AddMadeFolder(*proven);
    }

    // --- Plan: the folders missing on the way to the root, the desktop and the menu, each
    // with the temporary name it is made under.
    void Plan() {
        for (const fs::path& folder : {root_, desktop_, menu_}) {
            fs::path prefix;
            bool missing = false;
            for (const fs::path& part : folder) {
                prefix /= part;
                if (prefix == prefix.root_path()) continue;
                struct stat st {};
                missing = missing || (::lstat(prefix.c_str(), &st) != 0 && errno == ENOENT);
                if (missing && std::none_of(toMake_.begin(), toMake_.end(), [&](const FolderBeingMade& f) { return f.path == prefix; }))
                    toMake_.push_back({prefix, TemporaryFileName(), std::nullopt, std::nullopt});
            }
            if (folder == root_) rootChain_ = toMake_.size();
        }
    }

    // The list's text: everything this run is about to write, what earlier runs recorded, the
    // folders made, and (in the plan) the folders being made.
    std::string ListText(const std::vector<FolderBeingMade>& beingMade = {}) const {
        std::string text = std::string(kManifestHeaderWithBirths) + "\n";
        std::unordered_set<std::string> listed;
        const auto line = [&](const std::string& l) {
            if (listed.insert(l).second) text += l + "\n";
        };
        for (const InstallFile& file : files_) line(file.name);
        for (const fs::path& file : record_.files) line(file.string());
        for (const auto& [folder, name] : entries_) line("entry\t" + (folder / name).string());
        for (const fs::path& entry : record_.entries) line("entry\t" + entry.string());
        for (const std::vector<MadeFolder>* folders : {&record_.madeFolders, &made_})
            for (const MadeFolder& folder : *folders)
                if (folder.identity) line(FolderLine(folder));
        for (const FolderBeingMade& folder : beingMade) line(MakingLine(folder));
        return text;
    }

    std::string Stage(int dir, const fs::path& folder, const std::string& name, std::string_view bytes, unsigned mode,
                      NewFile* file) {
        const std::string temp = StageFileAt(dir, name, mode, [&](int fd) { return WriteAll(fd, bytes); });
        if (temp.empty()) return "cannot write " + (folder / name).string() + ": " + SystemWords();
        *file = NewFile{dir, folder, name, temp, {}, Placement::kStaged};
        return {};
    }

    // The plan, under a temporary name of its own (in the root, or where the first folder goes
    // while the root is missing): begun whole before the first folder is made, then grown by
    // each line it does not hold yet, so it stays the file begun before its folders were born.
    std::string WritePlan() {
        const std::string text = ListText({toMake_.begin() + static_cast<std::ptrdiff_t>(done_), toMake_.end()});
        std::string more;
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            const std::string line = text.substr(start, end - start);
            if (planLines_.insert(line).second) more += line + "\n";
        }
        const auto failed = [&] {
            return (plan_.empty() ? "cannot write a plan in " + planFolder_.string() : "cannot write the plan " + (planFolder_ / plan_).string()) +
                   ": " + SystemWords();
        };
        if (!planFd_.ok()) {
            plan_ = StageFileAt(planDir_.get(), TemporaryFileName(), 0644, [&](int fd) { return WriteAll(fd, more); });
            if (plan_.empty()) return failed();
            ::fsync(planDir_.get());
            planFd_ = UniqueFd(::openat(planDir_.get(), plan_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
            return planFd_.ok() ? std::string() : failed();
        }
        if (!WriteAll(planFd_.get(), more) || ::fdatasync(planFd_.get()) != 0) return failed();
        return {};
    }

    // The plan unlinked, while its name is still the file this run wrote.
    void UnlinkPlan() {
        struct stat own {}, there {};
        if (planFd_.ok() && ::fstat(planFd_.get(), &own) == 0 &&
            ::fstatat(planDir_.get(), plan_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && IdentityOfStat(own) == IdentityOfStat(there))
            ::unlinkat(planDir_.get(), plan_.c_str(), 0);
    }

    // Whether the root this run opened is gone from its path (deleted, or moved elsewhere).
    bool RootWentAway() const {
        struct stat held {}, now {};
        if (!rootFd_.ok()) return false;
        return ::fstat(rootFd_.get(), &held) != 0 || held.st_nlink == 0 || ::lstat(root_.c_str(), &now) != 0 ||
               IdentityOfStat(now) != IdentityOfStat(held);
    }
    std::string FolderWentAway() const {
        return "the folder " + root_.string() + " was deleted or moved while Vornel was being installed into it; run the install again";
    }

    // One folder of the plan, made under its temporary name, its identity recorded in the
    // plan, then renamed into place: no folder ever stands at a planned path that the plan
    // does not name. Taken by someone else meanwhile, the path is not this run's.
    std::string MakeFolder(FolderBeingMade& folder) {
        const std::string words = "cannot make the folder " + folder.path.string() + ": ";
        const UniqueFd parent(::open(folder.path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!parent.ok() || ::mkdirat(parent.get(), folder.temp.c_str(), 0755) != 0) return words + SystemWords();
        inTheMaking_ = &folder;
        struct stat st {};
        if (::fstatat(parent.get(), folder.temp.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return words + SystemWords();
        folder.identity = IdentityOfStat(st);
        folder.birth = BirthAt(parent.get(), folder.temp.c_str());
        if (std::string why = WritePlan(); !why.empty()) return why;
        const std::string name = folder.path.filename().string();
        if (::renameat2(parent.get(), folder.temp.c_str(), parent.get(), name.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EEXIST) return words + SystemWords();
            ::unlinkat(parent.get(), folder.temp.c_str(), AT_REMOVEDIR);  // someone else's folder stands there
        } else {
            made_.push_back({folder.path, folder.identity, folder.birth});
        }
        inTheMaking_ = nullptr;
        return {};
    }

    // --- Write: the plan naming the folders to make, the folders, every new file.
    std::string Write() {
        if (!toMake_.empty()) {
            // Before the first folder is made: in the root, or where the first one goes.
            planFolder_ = rootChain_ > 0 ? toMake_.front().path.parent_path() : root_;
            planDir_ = UniqueFd(::open(planFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!planDir_.ok()) return "cannot open " + planFolder_.string() + ": " + SystemWords();
            if (std::string why = WritePlan(); !why.empty()) return why;
        }
        for (; done_ < toMake_.size(); ++done_) {
            if (std::string why = MakeFolder(toMake_[done_]); !why.empty()) return why;
            // The plan goes into the root once the root stands.
            if (done_ + 1 == rootChain_ && planFolder_ != root_)
                if (std::string why = MovePlanIntoRoot(); !why.empty()) return why;
        }
        rootFd_ = UniqueFd(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat rootInfo {};
        if (!rootFd_.ok() && errno == ENOENT) return FolderWentAway();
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
        return Stage(rootFd_.get(), root_, std::string(kManifestName), ListText(), 0644, &newFiles_[0]);
    }

    // The plan, from where it was written into the root, once the root stands.
    std::string MovePlanIntoRoot() {
        UniqueFd root(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!root.ok() || ::renameat2(planDir_.get(), plan_.c_str(), root.get(), plan_.c_str(), RENAME_NOREPLACE) != 0)
            return "cannot move the plan " + (planFolder_ / plan_).string() + " into " + root_.string() + ": " + SystemWords();
        planDir_ = std::move(root);
        planFolder_ = root_;
        return {};
    }

    // --- Rename: each new file into place, the list first; an old file of that name is kept
    // aside under the new one's temporary name, in one step.
    std::string Rename() {
        for (NewFile& file : newFiles_) {
            Step("renaming " + file.name);
            if (!PlaceFile(file)) return "cannot write " + (file.folder / file.name).string() + ": " + SystemWords();
        }
        for (const int dir : {rootFd_.get(), folders_.empty() ? -1 : folders_.front().get(),
                              folders_.size() < 2 ? -1 : folders_.back().get()})
            if (dir >= 0) ::fsync(dir);
        return {};
    }

    static bool PlaceFile(NewFile& file) {
        struct stat st {};
        if (::fstatat(file.dir, file.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT ||
                ::renameat2(file.dir, file.temp.c_str(), file.dir, file.name.c_str(), RENAME_NOREPLACE) != 0)
                return false;
            file.placement = Placement::kPlaced;
            return true;
        }
        if (!S_ISREG(st.st_mode)) {
            errno = EEXIST;
            return false;
        }
        if (::renameat2(file.dir, file.temp.c_str(), file.dir, file.name.c_str(), RENAME_EXCHANGE) == 0) {
            file.aside = file.temp;
        } else {
            if (errno != EINVAL) return false;
            // A file system without the exchange: the old file kept by a second name first.
            std::string aside = TemporaryFileName();
            if (::linkat(file.dir, file.name.c_str(), file.dir, aside.c_str(), 0) != 0) return false;
            if (::renameat(file.dir, file.temp.c_str(), file.dir, file.name.c_str()) != 0) {
                const int saved = errno;
                ::unlinkat(file.dir, aside.c_str(), 0);
                errno = saved;
                return false;
            }
            file.aside = std::move(aside);
        }
        file.placement = Placement::kOldKeptAside;
        return true;
    }

    // --- Record: what was kept aside, and what earlier runs left, goes; each made folder
    // holding the root that the list records, still that folder, carries the mark.
    void Record() {
        for (const NewFile& file : newFiles_)
            if (file.placement == Placement::kOldKeptAside) ::unlinkat(file.dir, file.aside.c_str(), 0);
        UnlinkPlan();
        for (const Leftover& file : leftovers_) UnlinkIfStill(file.folder, file.name, file.identity);
        for (const FolderBeingMade& folder : leftFolders_)
            if (IsOnTheWay(folder.path)) RemoveLeftFolder(folder);
        for (const std::vector<MadeFolder>* folders : {&record_.madeFolders, &made_})
            for (const MadeFolder& folder : *folders)
                if (folder.identity && IsWithinFolder(root_, folder.path) &&
                    MayBeMadeFolder(refused_, folder.path, folder.identity, MadeProof::kMark))
                    MarkMadeFolder(folder);
        ::fsync(rootFd_.get());
    }

    // Whether `path` is a folder this run makes or may have made: the root, the desktop, the
    // menu or a folder on the way to one of them.
    bool IsOnTheWay(const fs::path& path) const {
        return IsWithinFolder(root_, path) || IsWithinFolder(desktop_, path) || IsWithinFolder(menu_, path);
    }

    // A folder an interrupted run left at its temporary name: removed when it is still the one
    // it recorded there (any of this user's, when it had recorded none yet) and empty, reached
    // without a link.
    static void RemoveLeftFolder(const FolderBeingMade& folder) {
        const UniqueFd parent = OpenWithoutLinks(folder.path.parent_path());
        struct stat st {};
        if (!parent.ok() || ::fstatat(parent.get(), folder.temp.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            return;
        if (folder.identity && !IsTheFolder(MadeFolder{folder.path, IdentityOfStat(st), BirthAt(parent.get(), folder.temp.c_str())},
                                            folder.identity, folder.birth))
            return;
        ::unlinkat(parent.get(), folder.temp.c_str(), AT_REMOVEDIR);  // only when empty
    }

    // The one way back: each rename undone (the old file back under its name, a new name
    // unlinked), last first; the temporary files and the plan removed; the folders this run
    // made removed, deepest first, each while it is the one made and empty.
    void TakeBack() {
        const int saved = errno;
        for (auto it = newFiles_.rbegin(); it != newFiles_.rend(); ++it) {
            if (it->dir < 0) continue;
            switch (it->placement) {
                case Placement::kStaged: ::unlinkat(it->dir, it->temp.c_str(), 0); break;
                case Placement::kPlaced: ::unlinkat(it->dir, it->name.c_str(), 0); break;
                case Placement::kOldKeptAside: ::renameat(it->dir, it->aside.c_str(), it->dir, it->name.c_str()); break;
            }
        }
        UnlinkPlan();
        if (inTheMaking_) RemoveLeftFolder(*inTheMaking_);
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            if (IsTheFolder(FolderAsItIs(it->path), it->identity, it->birth)) ::rmdir(it->path.c_str());
        errno = saved;
    }

    const fs::path given_;
    const std::vector<InstallFile>& files_;
    std::vector<std::string>* notes_;
    UniqueFd lock_;
    fs::path root_, desktop_, menu_;
    std::vector<std::string> contents_;
    Manifest record_;
    std::vector<MadeFolder> heldFolders_;   // what a finished removal's journal names
    struct Leftover {
        fs::path folder;
        std::string name;
        FileIdentity identity;   // as this run found it
    };
    std::vector<Leftover> leftovers_;
    RefusedFolders refused_;
    std::vector<FolderBeingMade> leftFolders_;   // an interrupted run's, at their temporary names
    std::vector<FolderBeingMade> toMake_;
    std::size_t rootChain_ = 0;       // the first toMake_ are those on the way to the root
    std::size_t done_ = 0;            // the toMake_ done
    FolderBeingMade* inTheMaking_ = nullptr;   // one standing at its temporary name
    std::vector<MadeFolder> made_;
    fs::path planFolder_;
    std::string plan_;                // the plan's name, in planDir_
    std::unordered_set<std::string> planLines_;   // the lines the plan holds
    UniqueFd planDir_, planFd_, rootFd_;
    std::vector<UniqueFd> folders_;   // the entries' folders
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
