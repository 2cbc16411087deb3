// The install rule: which folders can be no install root, by the environment's folders, the
// system folders and the mount table. scripts/install asks it through `unvornel
// --check-root`, and the removal keeps it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;

namespace detail {

fs::path Normal(const fs::path& p) {
    fs::path n = p.lexically_normal();
    if (n.has_filename() || n == n.root_path()) return n;
    return n.parent_path();
}

fs::path RealPath(const fs::path& p) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(p, ec);
    return ec ? Normal(p) : Normal(real);
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdentityOfStat(st);
}

}  // namespace detail

using namespace detail;

namespace {

// The real path of an open file, through /proc.
std::optional<fs::path> RealPathOf(int fd) {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    if (ec || !p.is_absolute()) return std::nullopt;
    return p;
}

// True when the open folder lies on a mount other than its parent's, or is its own parent.
bool IsMountPoint(int folder) {
    const UniqueFd parent(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat a {}, b {};
    if (!parent.ok() || ::fstat(folder, &a) != 0 || ::fstat(parent.get(), &b) != 0) return true;
    if (a.st_dev != b.st_dev || a.st_ino == b.st_ino) return true;
    const std::optional<std::uint64_t> mine = MountIdOf(folder), theirs = MountIdOf(parent.get());
    return !mine || !theirs || *mine != *theirs;
}

// The mount table (/proc/self/mountinfo): each mount's ID and mount point, in order.
std::vector<std::pair<std::uint64_t, fs::path>> MountTable() {
    std::ifstream table("/proc/self/mountinfo");
    std::vector<std::pair<std::uint64_t, fs::path>> mounts;
    std::string line;
    while (std::getline(table, line)) {
        // "ID PARENT MAJOR:MINOR ROOT MOUNT-POINT ...", the mount point with octal escapes.
        std::istringstream fields(line);
        std::uint64_t id = 0;
        std::string parent, device, source, escaped;
        if (!(fields >> id >> parent >> device >> source >> escaped)) continue;
        std::string point;
        const auto octal = [&](std::size_t i) { return i < escaped.size() && escaped[i] >= '0' && escaped[i] <= '7'; };
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
                point += static_cast<char>(((escaped[i + 1] - '0') << 6) | ((escaped[i + 2] - '0') << 3) | (escaped[i + 3] - '0'));
                i += 3;
            } else {
                point += escaped[i];
            }
        }
        mounts.emplace_back(id, point);
    }
    return mounts;
}

}  // namespace

namespace detail {

// A folder bind-mounted elsewhere, or on itself, is a mount of its own although its device
// is the same; nothing when neither statx nor the table tells.
std::optional<std::uint64_t> MountIdOf(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID))
        return sx.stx_mnt_id;
    const std::optional<fs::path> real = RealPathOf(fd);
    return real ? MountInfoId(*real) : std::nullopt;
}

std::string FolderRefusal(int folder, const RefusedFolders& refused) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return "a folder that cannot be read";
    if (const std::string* what = refused.Find(IdentityOfStat(st))) return *what;
    if (IsMountPoint(folder)) return "a mount point";
    return {};
}

}  // namespace detail

std::optional<std::uint64_t> MountInfoId(const fs::path& real) {
    std::optional<std::uint64_t> found;
    std::size_t longest = 0;
    for (const auto& [id, mountPoint] : MountTable()) {
        const std::size_t depth = static_cast<std::size_t>(std::distance(mountPoint.begin(), mountPoint.end()));
        // The deepest mount point that holds the path; of several on one point, the last.
        if (IsWithinFolder(real, mountPoint) && depth >= longest) {
            longest = depth;
            found = id;
        }
    }
    return found;
}

RefusedFolders CollectRefusedFolders() {
    RefusedFolders refused;
    // A folder and every folder that holds it, by identity where they exist, by real path
    // (for one not made yet) in any case.
    const auto withHolders = [&](const fs::path& folder, const std::string& what) {
        if (!folder.is_absolute()) return;
        const fs::path real = RealPath(folder);
        refused.paths.emplace_back(real, what + " " + real.string());
        for (fs::path p = real;; p = p.parent_path()) {
            if (const std::optional<FileIdentity> id = IdentityOf(p)) refused.folders.emplace(*id, what + " " + real.string());
            if (p == p.root_path()) break;
        }
    };
    if (const char* home = std::getenv("HOME"); home && *home == '/') {
        withHolders(Normal(home), std::string(kHomeFolderRefusal));
        withHolders(Normal(home) / ".local" / "bin", "the XDG folder");
    }
    for (XdgBase base : {XdgBase::kData, XdgBase::kConfig, XdgBase::kCache, XdgBase::kState, XdgBase::kRuntime})
        withHolders(XdgBaseFolder(base), "the XDG folder");
    for (int kind : {kDesktopFolder, kProgramsMenuFolder}) withHolders(SpecialFolderPath(kind), "the user folder");
    for (const fs::path& folder : UserFolders()) withHolders(folder, "the user folder");
    withHolders(DataDirectoryPath(), "the data folder");
    // The system folders themselves (what holds them is "/" or one of them).
    for (const char* folder : {"/", "/usr", "/usr/local", "/usr/bin", "/usr/sbin", "/usr/lib", "/usr/share",
                               "/usr/local/bin", "/usr/local/sbin", "/usr/local/lib", "/usr/local/share",
                               "/usr/local/games", "/usr/games", "/opt", "/home", "/etc", "/var", "/var/tmp",
                               "/var/mail", "/var/opt", "/var/local", "/tmp", "/bin", "/sbin", "/lib", "/lib64",
                               "/boot", "/srv", "/root", "/mnt", "/media", "/proc", "/sys", "/dev", "/run"}) {
        const fs::path real = RealPath(folder);
        const std::string what = std::string(kSystemFolderRefusal) + " " + folder;
        if (const std::optional<FileIdentity> id = IdentityOf(real)) refused.folders.emplace(*id, what);
        refused.paths.emplace_back(real, what);
    }
    return refused;
}

std::string RootRefusal(const fs::path& given, bool forInstall) {
    if (!given.is_absolute()) return "a path that is not absolute";
    const fs::path real = RealPath(given);
    if (real == real.root_path()) return "the root folder /";
    const RefusedFolders refused = CollectRefusedFolders();
    if (const UniqueFd folder(::open(real.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)); folder.ok()) {
        if (std::string why = FolderRefusal(folder.get(), refused); !why.empty()) return why;
    }
    // A refused folder not made yet, where the root would hold it.
    for (const auto& [path, what] : refused.paths)
        if (IsWithinFolder(path, real)) return what;
    if (forInstall) {
        for (const auto& [id, point] : MountTable())
            if (IsWithinFolder(point, real)) return "the mount point " + point.string();
    }
    return {};
}

bool IsRefusedRoot(const fs::path& root) { return !RootRefusal(root, false).empty(); }

}  // namespace vornel::removal
