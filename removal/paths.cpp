// The removal's paths: normal and real paths, identities, the mount table, and the walks
// that reach a folder without following a link.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "removal/internal.h"

namespace vornel::removal {
namespace fs = std::filesystem;

namespace {

std::function<void(std::string_view)>& Watcher() {
    static std::function<void(std::string_view)> watcher;
    return watcher;
}

std::function<bool(std::string_view)>& Failures() {
    static std::function<bool(std::string_view)> fails;
    return fails;
}

}  // namespace

void SetStepWatcherForTests(std::function<void(std::string_view)> watcher) { Watcher() = std::move(watcher); }
void SetFailuresForTests(std::function<bool(std::string_view)> fails) { Failures() = std::move(fails); }

namespace detail {

void Step(std::string_view step) {
    if (Watcher()) Watcher()(step);
}

bool Fails(std::string_view call) {
    if (!Failures() || !Failures()(call)) return false;
    errno = ENOSPC;
    return true;
}

bool Fails(std::string_view call, std::string_view name) {
    // The call's words are made only for a test that asks.
    return Failures() && Fails(std::string(call) + std::string(name));
}

std::optional<fs::path> RealPathOf(int fd) {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    if (ec || !p.is_absolute()) return std::nullopt;
    return p;
}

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

std::optional<BirthTime> BirthAt(int dir, const char* name) {
    struct statx sx {};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name ? 0 : AT_EMPTY_PATH);
    if (::statx(dir, name, flags, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME)) return std::nullopt;
    return BirthTime{sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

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

// A folder bind-mounted elsewhere, or on itself, is a mount of its own although its device
// is the same; nothing when neither statx nor the table tells.
std::optional<std::uint64_t> MountIdOf(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID))
        return sx.stx_mnt_id;
    const std::optional<fs::path> real = RealPathOf(fd);
    return real ? MountInfoId(*real) : std::nullopt;
}

bool IsMountPoint(int folder) {
    const UniqueFd parent(::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat a {}, b {};
    if (!parent.ok() || ::fstat(folder, &a) != 0 || ::fstat(parent.get(), &b) != 0) return true;
    if (a.st_dev != b.st_dev || a.st_ino == b.st_ino) return true;
    const std::optional<std::uint64_t> mine = MountIdOf(folder), theirs = MountIdOf(parent.get());
    return !mine || !theirs || *mine != *theirs;
}

namespace {

// The walk of OpenInside, each folder on the way also given to `accept` (its path below the
// root, its identity), which may refuse it.
template <typename Accept>
UniqueFd WalkInside(const Installation& install, const fs::path& relative, Accept accept) {
    UniqueFd dir(::fcntl(install.rootFd.get(), F_DUPFD_CLOEXEC, 0));
    fs::path prefix;
    for (const fs::path& part : relative) {
        prefix /= part;
        UniqueFd next = OpenFolderAt(dir.get(), part.c_str());
        struct stat st {};
        if (!next.ok() || ::fstat(next.get(), &st) != 0 || MountIdOf(next.get()) != install.mount) return UniqueFd();
        const FileIdentity id = IdentityOfStat(st);
        if (install.refused.Find(id) || !accept(prefix.string(), id)) return UniqueFd();
        dir = std::move(next);
    }
    return dir;
}

}  // namespace

UniqueFd OpenInside(const Installation& install, const fs::path& relative) {
    return WalkInside(install, relative, [](const std::string&, const FileIdentity&) { return true; });
}

UniqueFd OpenProvenInside(const Installation& install, const fs::path& relative, const FolderIdentities& proven) {
    return WalkInside(install, relative, [&](const std::string& path, const FileIdentity& id) {
        const auto it = proven.find(path);
        return it != proven.end() && it->second == id;
    });
}

UniqueFd OpenRecordingInside(const Installation& install, const fs::path& relative, FolderIdentities& seen) {
    return WalkInside(install, relative, [&](const std::string& path, const FileIdentity& id) {
        const auto [it, fresh] = seen.emplace(path, id);
        return fresh || it->second == id;
    });
}

void ForEachEntry(int dir, const std::function<void(const dirent&)>& each) {
    // A description of its own, so no other reader's place in the folder moves.
    const int own = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = own < 0 ? nullptr : ::fdopendir(own);
    if (!listing) {
        if (own >= 0) ::close(own);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") each(*entry);
    }
    ::closedir(listing);
}

void ForEachTemporaryFile(
    int dir, const std::function<void(const std::string& name, const std::optional<std::string>& text, const struct stat& st)>& each) {
    ForEachEntry(dir, [&](const dirent& entry) {
        if (!IsInstallLeftover(entry.d_name)) return;
        struct stat st {};
        if (::fstatat(dir, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            return;
        struct stat read {};
        const std::optional<std::string> text = ReadFileNoFollow(dir, entry.d_name, std::max(kMaxManifestBytes, kMaxEntryBytes), &read);
        each(entry.d_name, text, text ? read : st);
    });
}

UniqueFd OpenWithoutLinks(const fs::path& path) {
    if (!path.is_absolute()) return UniqueFd();
    UniqueFd dir(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const fs::path& part : path.relative_path()) {
        if (!dir.ok()) break;
        if (part.empty() || part == "." || part == "..") return UniqueFd();
        dir = UniqueFd(::openat(dir.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return dir;
}

}  // namespace detail

std::optional<std::uint64_t> MountInfoId(const fs::path& real) {
    std::optional<std::uint64_t> found;
    std::size_t longest = 0;
    for (const auto& [id, mountPoint] : detail::MountTable()) {
        const std::size_t depth = static_cast<std::size_t>(std::distance(mountPoint.begin(), mountPoint.end()));
        // The deepest mount point that holds the path; of several on one point, the last.
        if (IsWithinFolder(real, mountPoint) && depth >= longest) {
            longest = depth;
            found = id;
        }
    }
    return found;
}

}  // namespace vornel::removal
