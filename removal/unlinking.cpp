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

namespace {

// A private folder (mode 0700, a fresh name) made in an open folder; gone again when it goes,
// once empty.
class Quarantine {
public:
    explicit Quarantine(int parent) : parent_(::fcntl(parent, F_DUPFD_CLOEXEC, 0)) {}
    Quarantine(const Quarantine&) = delete;
    Quarantine& operator=(const Quarantine&) = delete;
    ~Quarantine() {
        if (!folder_.ok()) return;
        struct stat st {};
        if (::fstatat(parent_.get(), name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            IdentityOfStat(st) == identity_)
            ::unlinkat(parent_.get(), name_.c_str(), AT_REMOVEDIR);  // only when empty
    }

    // Unlinks `name` in the open folder `dir` when it is the regular file `proven`; anything
    // else is put back under its name. True when it was unlinked.
    bool Unlink(int dir, const std::string& name, const FileIdentity& proven) {
        if (!Ready()) return false;
        const std::string held = std::to_string(++count_);
        if (::renameat2(dir, name.c_str(), folder_.get(), held.c_str(), RENAME_NOREPLACE) != 0) return false;
        struct stat st {};
        if (::fstatat(folder_.get(), held.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            IdentityOfStat(st) == proven)
            return ::unlinkat(folder_.get(), held.c_str(), 0) == 0;
        // Not ours: back where it was. Should that name be taken meanwhile, it stays in the
        // folder, which then stays too.
        ::renameat2(folder_.get(), held.c_str(), dir, name.c_str(), RENAME_NOREPLACE);
        return false;
    }

private:
    bool Ready() {
        if (folder_.ok()) return true;
        if (!parent_.ok()) return false;
        static thread_local std::mt19937_64 random{std::random_device{}()};
        for (int attempt = 0; attempt < 16 && !folder_.ok(); ++attempt) {
            name_ = ".vornel-removal-" + std::to_string(random() % 1000000000000ull);
            folder_ = MakePrivateFolder(parent_.get(), name_, true);
        }
        struct stat st {};
        if (!folder_.ok() || ::fstat(folder_.get(), &st) != 0) return false;
        identity_ = IdentityOfStat(st);
        return true;
    }

    UniqueFd parent_, folder_;
    std::string name_;
    FileIdentity identity_;
    int count_ = 0;
};

// The order in which folders go: the deeper first, so a folder's empty subfolders go before
// it; then by name.
bool DeeperFirst(const fs::path& a, const fs::path& b) {
    const auto depthA = std::distance(a.begin(), a.end()), depthB = std::distance(b.begin(), b.end());
    return depthA != depthB ? depthA > depthB : a < b;
}

// Removes the folder `name` in the open folder when it is still the empty folder `proven`.
bool RemoveProvenFolder(int dir, const std::string& name, const FileIdentity& proven) {
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) || IdentityOfStat(st) != proven)
        return false;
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

// The root, by its name in the folder that holds it now, when it is still the one proven and
// empty.
void RemoveRoot(const Installation& install) {
    const UniqueFd parent(::openat(install.rootFd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.ok()) RemoveProvenFolder(parent.get(), install.root.filename().string(), install.rootIdentity);
}

// The folders the install made, deepest first, each only while it is a folder (not a link)
// and empty; never the home folder, a folder holding it, or a system folder.
void RemoveMadeFolders(const Installation& install) {
    std::vector<fs::path> made = install.madeFolders;
    std::sort(made.begin(), made.end(), DeeperFirst);
    for (const fs::path& folder : made) {
        if (folder == install.root) {
            RemoveRoot(install);
            continue;
        }
        const UniqueFd parent(::open(folder.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat st {};
        if (!parent.ok() || ::fstatat(parent.get(), folder.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (const std::string* what = install.refused.Find(IdentityOfStat(st));
            what && (what->starts_with(kHomeFolderRefusal) || what->starts_with(kSystemFolderRefusal)))
            continue;
        RemoveProvenFolder(parent.get(), folder.filename().string(), IdentityOfStat(st));
    }
}

}  // namespace

RemovalCount RemoveListedFiles(const Installation& install, const std::vector<fs::path>& keep) {
    RemovalCount count;
    std::unordered_set<std::string> kept;
    for (const fs::path& file : keep) kept.insert(file.string());
    Quarantine quarantine(install.rootFd.get());
    for (const fs::path& file : install.files) {
        const std::string name = file.string();
        if (kept.contains(name)) continue;
        const auto proven = install.provenFiles.find(name);
        const UniqueFd parent = proven == install.provenFiles.end()
                                    ? UniqueFd()
                                    : OpenInside(install, file.parent_path(), &install.provenFolders, nullptr);
        if (parent.ok() && quarantine.Unlink(parent.get(), file.filename().string(), proven->second))
            ++count.removed;
        else
            ++count.kept;
    }
    RemoveEmptyFolders(install);
    return count;
}

bool UnlinkProvenFile(int dir, const std::string& name, const FileIdentity& proven) {
    Quarantine quarantine(dir);
    return quarantine.Unlink(dir, name, proven);
}

bool RemoveOwnFiles(const Installation& install) {
    const int root = install.rootFd.get();
    {
        Quarantine quarantine(root);
        const std::string own = OwnFileName().string();
        if (const auto it = install.provenFiles.find(own); it != install.provenFiles.end())
            quarantine.Unlink(root, own, it->second);
        quarantine.Unlink(root, std::string(kManifestName), install.manifest);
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
