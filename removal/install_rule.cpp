// The install rule: which folders can be no install root, by the environment's folders, the
// system folders and the mount table, and which folder the install may fill. scripts/install
// asks it through `unvornel --check-root`, and the removal keeps it.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;
using namespace detail;

namespace {

// Why a folder's name can stand in no entry of ours: a control character, which no list line
// may hold, and what the desktop's launchers reject in an entry's Exec and Icon (GLib checks
// the path before it unescapes "%%", and a value that is not UTF-8 is invalid).
Refusal NameRefusal(const std::string& name) {
    if (HoldsControlCharacter(name)) return {RefusalKind::kBadName, "a name holding a control character"};
    if (name.find('%') != std::string::npos) return {RefusalKind::kBadName, "a name holding a \"%\""};
    if (!IsValidUtf8(name)) return {RefusalKind::kBadName, "a name holding bytes that are not UTF-8"};
    return {};
}

}  // namespace

Refusal FolderRefusal(int folder, const RefusedFolders& refused) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return {RefusalKind::kUnreadable, "a folder that cannot be read"};
    if (const Refusal* what = refused.Find(IdentityOfStat(st))) return *what;
    if (IsMountPoint(folder)) return {RefusalKind::kMountPoint, "a mount point"};
    return {};
}

RefusedFolders CollectRefusedFolders() {
    RefusedFolders refused;
    // A folder and every folder that holds it, by identity where they exist, by real path
    // (for one not made yet) in any case.
    const auto withHolders = [&](const fs::path& folder, RefusalKind kind, const std::string& what) {
        if (!folder.is_absolute()) return;
        const fs::path real = RealPath(folder);
        const Refusal refusal{kind, what + " " + real.string()};
        refused.paths.emplace_back(real, refusal);
        if (const std::optional<FileIdentity> id = IdentityOfFile(real)) refused.named.insert(*id);
        for (fs::path p = real;; p = p.parent_path()) {
            if (const std::optional<FileIdentity> id = IdentityOfFile(p)) refused.folders.emplace(*id, refusal);
            if (p == p.root_path()) break;
        }
    };
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        withHolders(Normal(home), RefusalKind::kHomeFolder, "the home folder");
        withHolders(Normal(home) / ".local" / "bin", RefusalKind::kXdgFolder, "the XDG folder");
    }
    for (XdgBase base : {XdgBase::kData, XdgBase::kConfig, XdgBase::kCache, XdgBase::kState, XdgBase::kRuntime})
        withHolders(XdgBaseFolder(base), RefusalKind::kXdgFolder, "the XDG folder");
    const std::vector<fs::path> userFolders = UserFolders(&refused.desktop);  // user-dirs.dirs read once
    for (const fs::path& folder : {refused.desktop, SpecialFolderPath(kProgramsMenuFolder)})
        withHolders(folder, RefusalKind::kUserFolder, "the user folder");
    for (const fs::path& folder : userFolders) withHolders(folder, RefusalKind::kUserFolder, "the user folder");
    withHolders(DataDirectoryPath(), RefusalKind::kDataFolder, "the data folder");
    // The system folders themselves (what holds them is "/" or one of them).
    for (const char* folder : {"/", "/usr", "/usr/local", "/usr/bin", "/usr/sbin", "/usr/lib", "/usr/share",
                               "/usr/local/bin", "/usr/local/sbin", "/usr/local/lib", "/usr/local/share",
                               "/usr/local/games", "/usr/games", "/opt", "/home", "/etc", "/var", "/var/tmp",
                               "/var/mail", "/var/opt", "/var/local", "/tmp", "/bin", "/sbin", "/lib", "/lib64",
                               "/boot", "/srv", "/root", "/mnt", "/media", "/proc", "/sys", "/dev", "/run"}) {
        const fs::path real = RealPath(folder);
        const Refusal refusal{RefusalKind::kSystemFolder, std::string("the system folder ") + folder};
        if (const std::optional<FileIdentity> id = IdentityOfFile(real)) {
            refused.folders.emplace(*id, refusal);
            refused.named.insert(*id);
        }
        refused.paths.emplace_back(real, refusal);
    }
    return refused;
}

bool MayBeMadeFolder(const RefusedFolders& refused, const fs::path& path, const std::optional<FileIdentity>& now,
                     MadeProof proof) {
    const Refusal* why = now ? refused.Find(*now) : nullptr;
    bool named = now && refused.named.contains(*now);
    for (const auto& [refusedPath, refusal] : refused.paths) {
        if (refusedPath != path) continue;
        if (!why) why = &refusal;
        named = true;
    }
    if (!why) return true;
    if (why->kind == RefusalKind::kHomeFolder || why->kind == RefusalKind::kSystemFolder) return false;
    switch (proof) {
        case MadeProof::kIdentity: return true;
        case MadeProof::kMark: return !named;
        case MadeProof::kPath:
        case MadeProof::kUndated: return false;
    }
    return false;
}

UniqueFd LockInstalls(std::string* why) {
    for (fs::path folder = HomeFolder(); !folder.empty(); folder = folder.parent_path()) {
        UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd.ok()) {
            if (folder == folder.root_path()) break;
            continue;
        }
        for (int waited = 0; ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0; waited += kTurnPollMilliseconds) {
            // A file system that keeps no locks: the run goes on without one.
            if (errno != EWOULDBLOCK && errno != EINTR) return UniqueFd();
            if (waited >= kTurnWaitMilliseconds) {
                *why = "another install or removal of Vornel is running at the same time; run this again once it is done";
                return UniqueFd();
            }
            ::usleep(kTurnPollMilliseconds * 1000);
        }
        return fd;
    }
    return UniqueFd();
}

Refusal RootRefusal(const fs::path& given, RootUse use, const RefusedFolders& refused) {
    if (!given.is_absolute()) return {RefusalKind::kNotAbsolute, "a path that is not absolute"};
    const fs::path real = RealPath(given);
    if (real == real.root_path()) return {RefusalKind::kRootFolder, "the root folder /"};
    if (const UniqueFd folder(::open(real.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)); folder.ok()) {
        if (Refusal why = FolderRefusal(folder.get(), refused)) return why;
    }
    // A refused folder not made yet, where the root would hold it.
    for (const auto& [path, what] : refused.paths)
        if (IsWithinFolder(path, real)) return what;
    if (use == RootUse::kInstall) {
        for (const auto& [id, point] : MountTable())
            if (IsWithinFolder(point, real)) return {RefusalKind::kHoldsMountPoint, "the mount point " + point.string()};
    }
    return {};
}

Refusal RootRefusal(const fs::path& given, RootUse use) {
    return RootRefusal(given, use, CollectRefusedFolders());
}

bool IsRefusedRoot(const fs::path& root) { return static_cast<bool>(RootRefusal(root, RootUse::kRemoval)); }

bool IsInstallLeftover(std::string_view name) { return IsTemporaryFileName(name); }

Refusal InstallRootRefusal(const fs::path& root) {
    if (Refusal why = NameRefusal(root.string())) return why;
    if (Refusal why = NameRefusal(RealPath(root).string())) return why;
    if (Refusal why = RootRefusal(root, RootUse::kInstall)) return why;
    // A folder that holds something: an installation (a list that reads as one), or what an
    // interrupted install of ours left (its temporary files), or what a finished or
    // interrupted removal left (its journal and its private folders), and nothing else.
    const UniqueFd folder(::open(RealPath(root).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok()) return {};
    bool manifest = false, foreign = false;
    ForEachEntry(folder.get(), [&](const dirent& entry) {
        const std::string_view name = entry.d_name;
        struct stat st {};
        const bool mine = ::fstatat(folder.get(), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_uid == ::geteuid();
        if (name == kManifestName) {
            struct stat info {};
            const std::optional<std::string> text = ReadFileNoFollow(folder.get(), kManifestName, kMaxManifestBytes, &info);
            manifest = text && info.st_uid == ::geteuid() && ParseManifest(*text);
            foreign = foreign || !manifest;
        } else if (!(mine && S_ISREG(st.st_mode) && (IsInstallLeftover(name) || name == kJournalName)) &&
                   !(mine && S_ISDIR(st.st_mode) && name.starts_with(".vornel-removal-"))) {
            foreign = true;
        }
    });
    if (foreign && !manifest)
        return {RefusalKind::kNotEmpty, "a folder that is not empty and holds no Vornel installation"};
    return {};
}

}  // namespace vornel::removal
