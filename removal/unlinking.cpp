// The taking: listed files, desktop entries and folders go only while they are what the
// proof saw. A name is first moved into a folder of the removal's own, checked there and
// unlinked only then, so that a file another program swaps in under that name is never the
// one unlinked.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <unordered_set>

#include "platform/sys/native_files.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

bool WriteJournal(const Installation& install) {
    const std::string name(kJournalName);
    if (install.journal.empty()) {
        struct stat st {};
        if (::fstatat(install.rootFd.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            ::unlinkat(install.rootFd.get(), name.c_str(), 0);
        return true;
    }
    std::string text;
    for (const std::string& line : install.journal) text += line + "\n";
    return WriteFileInto(install.rootFd.get(), name, text, 0600);
}

namespace {

// A private folder (mode 0700, a fresh name) made in an open folder, named in the
// installation's journal before it is made; gone again when it goes, once empty.
class Quarantine {
public:
    // `parentPath`: the folder's absolute path, or empty for the root.
    Quarantine(const Installation& install, int parent, fs::path parentPath)
        : install_(install), parent_(::fcntl(parent, F_DUPFD_CLOEXEC, 0)), parentPath_(std::move(parentPath)) {}
    Quarantine(const Quarantine&) = delete;
    Quarantine& operator=(const Quarantine&) = delete;
    ~Quarantine() {
        if (!folder_.ok()) return;
        struct stat st {};
        if (::fstatat(parent_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            IdentityOfStat(st) == identity_ && ::unlinkat(parent_.get(), name_.c_str(), AT_REMOVEDIR) == 0) {  // only when empty
            std::erase(install_.journal, line_);
            WriteJournal(install_);
        }
    }

    // Unlinks `name` in the open folder `dir` when it is the regular file `proven`, held as
    // `held` meanwhile; anything else is put back under its name (or beside it). True when it
    // was unlinked.
    bool Unlink(int dir, const std::string& name, const FileIdentity& proven, const std::string& held) {
        if (!Ready()) return false;
        if (::renameat2(dir, name.c_str(), folder_.get(), held.c_str(), RENAME_NOREPLACE) != 0) return false;
        Step("moved");
        struct stat st {};
        if (::fstatat(folder_.get(), held.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == user_ && IdentityOfStat(st) == proven && ::unlinkat(folder_.get(), held.c_str(), 0) == 0) {
            Step("unlinked");
            return true;
        }
        PutBack(folder_.get(), held, dir, name);  // not ours: back where it was
        return false;
    }

private:
    bool Ready() {
        if (folder_.ok()) return true;
        if (!parent_.ok()) return false;
        static thread_local std::mt19937_64 random{std::random_device{}()};
        for (int attempt = 0; attempt < 16 && !folder_.ok(); ++attempt) {
            name_ = ".vornel-removal-" + std::to_string(random() % 1000000000000ull);
            // The journal names the folder before it is made, so a run killed later finds it.
            line_ = parentPath_.empty() ? "root\t" + name_ : "entry\t" + name_ + "\t" + parentPath_.string();
            install_.journal.push_back(line_);
            if (!WriteJournal(install_)) return false;
            folder_ = MakePrivateFolder(parent_.get(), name_, true);
        }
        struct stat st {};
        if (!folder_.ok() || ::fstat(folder_.get(), &st) != 0) return false;
        identity_ = IdentityOfStat(st);
        return true;
    }

    const Installation& install_;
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
// another folder).
bool RemoveProvenFolder(int dir, const std::string& name, const FileIdentity& proven,
                        const std::optional<BirthTime>& birth = std::nullopt) {
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) || IdentityOfStat(st) != proven)
        return false;
    if (birth && BirthAt(dir, name.c_str()) != birth) return false;
    return ::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0;  // only when empty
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
        const UniqueFd parent = OpenInside(install, folder.parent_path(), &install.provenFolders, nullptr);
        if (parent.ok()) RemoveProvenFolder(parent.get(), folder.filename().string(), id);
    }
}

// The root, by its name in the folder that holds it now, when it is still the one proven
// (born at `birth`, where the list records it) and empty.
void RemoveRoot(const Installation& install, const std::optional<BirthTime>& birth = std::nullopt) {
    const UniqueFd parent(::openat(install.rootFd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.ok()) RemoveProvenFolder(parent.get(), install.root.filename().string(), install.rootIdentity, birth);
}

// The folders the install made, deepest first, each only while it is the folder the install
// made (by device and inode, and birth time, where the list records them), on the way to the
// root, the desktop or the menu, reached without a link and not a mount of its own, and empty; never the home
// folder, a folder holding it or a system folder, and the user, XDG and data folders only
// when the list records that the install made that very folder.
void RemoveMadeFolders(const Installation& install) {
    std::vector<fs::path> bases;
    if (const std::optional<fs::path> real = RealPathOf(install.rootFd.get())) bases.push_back(*real);
    for (const fs::path& entry : install.entries) bases.push_back(RealPath(entry.parent_path()));
    std::unordered_set<std::string> onTheWay;
    for (fs::path p : bases)
        for (;; p = p.parent_path()) {
            onTheWay.insert(p.string());
            if (p == p.root_path()) break;
        }
    std::vector<MadeFolder> made = install.madeFolders;
    std::sort(made.begin(), made.end(), [](const MadeFolder& a, const MadeFolder& b) { return DeeperFirst(a.path, b.path); });
    for (const MadeFolder& folder : made) {
        if (folder.identity ? *folder.identity == install.rootIdentity : folder.path == install.root) {
            RemoveRoot(install, folder.birth);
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
        // Refused by its identity, or by its path when it is made again since the proof.
        const Refusal* why = install.refused.Find(id);
        for (const auto& [path, refusal] : install.refused.paths)
            if (!why && path == folder.path) why = &refusal;
        if (why && (why->kind == RefusalKind::kHomeFolder || why->kind == RefusalKind::kSystemFolder || !folder.identity))
            continue;
        const UniqueFd self(::openat(parent.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!self.ok() || IsMountPoint(self.get())) continue;
        RemoveProvenFolder(parent.get(), name, id, folder.birth);
    }
}

}  // namespace

RemovalCount RemoveListedFiles(const Installation& install, const std::vector<fs::path>& keep) {
    RemovalCount count;
    std::unordered_set<std::string> kept;
    for (const fs::path& file : keep) kept.insert(file.string());
    Quarantine quarantine(install, install.rootFd.get(), {});
    // Each folder is opened once for all its files.
    for (const auto& [folder, indices] : ByFolder(install.files)) {
        UniqueFd parent;
        bool opened = false;
        for (const std::size_t i : indices) {
            const std::string& name = install.files[i].native();
            if (kept.contains(name)) continue;
            const auto proven = install.provenFiles.find(name);
            if (proven != install.provenFiles.end() && !opened) {
                parent = OpenInside(install, folder, &install.provenFolders, nullptr);
                opened = true;
            }
            if (proven != install.provenFiles.end() && parent.ok() &&
                quarantine.Unlink(parent.get(), name.substr(name.rfind('/') + 1), proven->second, std::to_string(i)))
                ++count.removed;
            else
                ++count.kept;
        }
    }
    for (const auto& [name, id] : install.leftovers) quarantine.Unlink(install.rootFd.get(), name, id, name);
    RemoveEmptyFolders(install);
    return count;
}

bool UnlinkProvenFile(const Installation& install, int dir, const fs::path& dirPath, const std::string& name,
                      const FileIdentity& proven) {
    Quarantine quarantine(install, dir, dirPath);
    return quarantine.Unlink(dir, name, proven, name);
}

bool detail::PutBack(int from, const std::string& held, int to, const std::string& name) {
    if (::renameat2(from, held.c_str(), to, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    // The name is taken again: beside it under a free one, never left hidden.
    for (int n = 1; n < 1000 && errno == EEXIST; ++n)
        if (::renameat2(from, held.c_str(), to, (name + "." + std::to_string(n)).c_str(), RENAME_NOREPLACE) == 0) return true;
    return false;
}

bool RemoveOwnFiles(const Installation& install) {
    const int root = install.rootFd.get();
    {
        Quarantine quarantine(install, root, {});
        const std::string own = OwnFileName().string();
        // Held, as every listed file, under its place in the list.
        const auto proven = install.provenFiles.find(own);
        const auto listed = std::find(install.files.begin(), install.files.end(), fs::path(own));
        if (proven != install.provenFiles.end() && listed != install.files.end())
            quarantine.Unlink(root, own, proven->second, std::to_string(listed - install.files.begin()));
        quarantine.Unlink(root, std::string(kManifestName), install.manifest, std::string(kManifestName));
    }
    RemoveEmptyFolders(install);
    if (install.recordsFolders)
        RemoveMadeFolders(install);
    else
        RemoveRoot(install);
    struct stat st {};
    return ::fstat(root, &st) == 0 && st.st_nlink == 0;
}

}  // namespace vornel::removal
