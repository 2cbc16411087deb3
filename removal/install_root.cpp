// What the removal may take away, and the taking.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/sys/sys.h"
#include "platform/sys/unique_fd.h"
#include "removal/removal.h"

namespace vornel::removal {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& RootOverride() {
    static std::optional<fs::path> root;
    return root;
}

// A path without "." and ".." parts and without a trailing separator.
fs::path Normal(const fs::path& p) {
    fs::path n = p.lexically_normal();
    if (n.has_filename() || n == n.root_path()) return n;
    return n.parent_path();
}

fs::path EnvFolder(const char* name, const fs::path& fallback) {
    const char* v = std::getenv(name);
    if (v && *v == '/') return Normal(v);
    return fallback;
}

// True when `inner` is `outer` or lies below it, part by part.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    const fs::path a = Normal(inner), b = Normal(outer);
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
        if (ai == a.end() || *ai != *bi) return false;
    }
    return true;
}

// The real path of an open file, through /proc.
std::optional<fs::path> RealPathOf(int fd) {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
    if (ec || !p.is_absolute()) return std::nullopt;
    return p;
}

// The mount an open file lies on (a folder bind-mounted elsewhere, or on itself, is a mount
// of its own although its device is the same): statx's mount ID, else the one the mount
// table gives; nothing when neither tells.
std::optional<std::uint64_t> MountIdOf(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 && (sx.stx_mask & STATX_MNT_ID))
        return sx.stx_mnt_id;
    const std::optional<fs::path> real = RealPathOf(fd);
    return real ? MountInfoId(*real) : std::nullopt;
}

// A file's device and inode, links followed.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> IdentityOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return Identity{st.st_dev, st.st_ino};
}

// True when the folder lies on a mount other than its parent's, or is its own parent.
bool IsMountPoint(const fs::path& folder) {
    const UniqueFd self(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!self.ok()) return false;  // nothing there (or no folder) to be a mount point
    const std::optional<fs::path> real = RealPathOf(self.get());
    if (!real) return true;
    const UniqueFd parent(::open(real->parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat a {}, b {};
    if (!parent.ok() || ::fstat(self.get(), &a) != 0 || ::fstat(parent.get(), &b) != 0) return true;
    if (a.st_dev != b.st_dev || a.st_ino == b.st_ino) return true;
    const std::optional<std::uint64_t> mine = MountIdOf(self.get()), theirs = MountIdOf(parent.get());
    return !mine || !theirs || *mine != *theirs;
}

// The folder holding `relative`'s last part, reached from the root part by part without
// following a link and without leaving the root's mount; an invalid UniqueFd otherwise.
UniqueFd OpenParent(const UniqueFd& root, std::uint64_t mount, const fs::path& relative) {
    UniqueFd dir(::fcntl(root.get(), F_DUPFD_CLOEXEC, 0));
    const fs::path parent = relative.parent_path();
    for (const fs::path& part : parent) {
        UniqueFd next = OpenFolderAt(dir.get(), part.c_str());
        if (!next.ok() || MountIdOf(next.get()) != mount) return UniqueFd();
        dir = std::move(next);
    }
    return dir;
}

bool ReadSmallFile(const fs::path& path, std::string& out, std::size_t cap) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return false;
    out.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) return false;
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > cap) return false;
    }
}

bool IsOwnRegularFile(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

}  // namespace

std::optional<std::uint64_t> MountInfoId(const fs::path& real) {
    std::ifstream table("/proc/self/mountinfo");
    std::optional<std::uint64_t> found;
    std::size_t longest = 0;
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
        const fs::path mountPoint(point);
        const std::size_t depth = static_cast<std::size_t>(std::distance(mountPoint.begin(), mountPoint.end()));
        // The deepest mount point that holds the path; of several on one point, the last.
        if (IsWithin(real, mountPoint) && depth >= longest) {
            longest = depth;
            found = id;
        }
    }
    return found;
}

bool IsRefusedRoot(const fs::path& given) {
    if (!given.is_absolute()) return true;
    const fs::path root = Normal(given);
    if (root == root.root_path()) return true;
    if (IsMountPoint(root)) return true;
    std::vector<fs::path> refused = {"/usr", "/usr/local", "/opt", "/home", "/etc", "/var", "/tmp", "/bin",
                                     "/sbin", "/lib", "/boot", "/srv", "/root", "/mnt", "/media"};
    const char* home = std::getenv("HOME");
    if (home && *home == '/') {
        const fs::path h = Normal(home);
        refused.push_back(h);
        refused.push_back(h / ".local");
        refused.push_back(EnvFolder("XDG_DATA_HOME", h / ".local" / "share"));
        refused.push_back(EnvFolder("XDG_CONFIG_HOME", h / ".config"));
        refused.push_back(EnvFolder("XDG_CACHE_HOME", h / ".cache"));
        refused.push_back(EnvFolder("XDG_STATE_HOME", h / ".local" / "state"));
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/') refused.push_back(Normal(runtime));
    for (int kind : {kDesktopFolder, kProgramsMenuFolder}) {
        const Text folder = GetSpecialFolder(kind);
        if (!folder.empty()) refused.push_back(Normal(NativePath(folder)));
    }
    // The data folder, and every folder that holds it: the user's data is not ours to take.
    const fs::path data = Normal(NativePath(GetProgramDirectory()));
    if (!data.empty() && IsWithin(data, root)) return true;
    if (std::find(refused.begin(), refused.end(), root) != refused.end()) return true;
    // The same folders reached another way (a link in either path): by device and inode.
    const std::optional<Identity> self = IdentityOf(root);
    if (!self) return false;
    for (const fs::path& folder : refused) {
        if (IdentityOf(folder) == self) return true;
    }
    std::error_code ec;
    const fs::path realData = data.empty() ? fs::path() : fs::weakly_canonical(data, ec);
    if (!ec) {
        for (fs::path p = realData; !p.empty(); p = p.parent_path()) {
            if (IdentityOf(p) == self) return true;
            if (p == p.root_path()) break;
        }
    }
    return false;
}

std::optional<std::vector<fs::path>> ParseManifest(std::string_view text) {
    std::vector<fs::path> files;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kManifestHeader) return std::nullopt;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.front() == '/' || line.back() == '/') return std::nullopt;
        for (const unsigned char ch : line)
            if (ch < 0x20 || ch == 0x7F) return std::nullopt;
        const fs::path p(line);
        for (const fs::path& part : p)
            if (part.empty() || part == "." || part == "..") return std::nullopt;
        if (line.find("//") != std::string::npos) return std::nullopt;
        files.push_back(p);
    }
    return files;
}

std::optional<Installation> FindInstallation(const fs::path& given) {
    if (IsRefusedRoot(given)) return std::nullopt;
    const fs::path root = Normal(given);
    struct stat st {};
    if (::lstat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
    const fs::path manifest = root / kManifestName;
    std::string text;
    if (!IsOwnRegularFile(manifest) || !ReadSmallFile(manifest, text, 1 << 20)) return std::nullopt;
    auto files = ParseManifest(text);
    if (!files) return std::nullopt;
    const bool listsMain = std::find(files->begin(), files->end(), fs::path(kMainProgramName)) != files->end();
    if (!listsMain || !IsOwnRegularFile(root / kMainProgramName)) return std::nullopt;
    return Installation{root, std::move(*files)};
}

namespace {

struct OpenRoot {
    UniqueFd fd;
    std::uint64_t mount = 0;
};

std::optional<OpenRoot> OpenInstallRoot(const fs::path& root) {
    OpenRoot r{UniqueFd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))};
    if (!r.fd.ok()) return std::nullopt;
    const std::optional<std::uint64_t> mount = MountIdOf(r.fd.get());
    if (!mount) return std::nullopt;
    r.mount = *mount;
    return r;
}

// The folders of the listed files that are empty now, deepest first, so a folder's empty
// subfolders go before it. The root itself stays.
void RemoveEmptyFolders(const OpenRoot& root, const std::vector<fs::path>& files) {
    std::set<fs::path> folders;
    for (const fs::path& file : files)
        for (fs::path p = file.parent_path(); !p.empty(); p = p.parent_path()) folders.insert(p);
    std::vector<fs::path> ordered(folders.begin(), folders.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const fs::path& folder : ordered) {
        const UniqueFd parent = OpenParent(root.fd, root.mount, folder);
        if (parent.ok()) ::unlinkat(parent.get(), folder.filename().c_str(), AT_REMOVEDIR);  // fails unless empty
    }
}

}  // namespace

RemovalCount RemoveListedFiles(const Installation& install, const std::vector<fs::path>& keep) {
    RemovalCount count;
    const std::optional<OpenRoot> root = OpenInstallRoot(install.root);
    if (!root) {
        count.kept = static_cast<int>(install.files.size());
        return count;
    }
    for (const fs::path& file : install.files) {
        if (std::find(keep.begin(), keep.end(), file) != keep.end()) continue;
        const UniqueFd parent = OpenParent(root->fd, root->mount, file);
        struct stat st {};
        const std::string name = file.filename().string();
        if (!parent.ok() || ::fstatat(parent.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            S_ISDIR(st.st_mode) || ::unlinkat(parent.get(), name.c_str(), 0) != 0) {
            ++count.kept;
            continue;
        }
        ++count.removed;
    }
    RemoveEmptyFolders(*root, install.files);
    return count;
}

bool RemoveDesktopEntry(const fs::path& entry, const fs::path& root) {
    if (!IsOwnRegularFile(entry)) return false;
    std::string text;
    if (!ReadSmallFile(entry, text, 64 * 1024)) return false;
    std::istringstream in(text);
    std::string line;
    bool ours = false;
    while (std::getline(in, line)) {
        if (line.rfind("Exec=", 0) != 0) continue;
        std::string program = line.substr(5);
        if (!program.empty() && program.front() == '"') {
            const std::size_t end = program.find('"', 1);
            program = end == std::string::npos ? std::string() : program.substr(1, end - 1);
        } else {
            program = program.substr(0, program.find(' '));
        }
        const fs::path p(program);
        ours = p.is_absolute() && Normal(p) != Normal(root) && IsWithin(p, root);
        break;
    }
    return ours && ::unlink(entry.c_str()) == 0;
}

bool RemoveOwnFiles(const Installation& install) {
    const fs::path own = OwnFileName();
    std::vector<fs::path> keep = install.files;
    keep.erase(std::remove(keep.begin(), keep.end(), own), keep.end());
    RemoveListedFiles(install, keep);  // the program's own file alone, if listed
    if (const std::optional<OpenRoot> root = OpenInstallRoot(install.root)) {
        ::unlinkat(root->fd.get(), std::string(kManifestName).c_str(), 0);
        RemoveEmptyFolders(*root, install.files);
    }
    return ::rmdir(install.root.c_str()) == 0 || errno == ENOENT;
}

fs::path InstallRoot() {
    if (RootOverride()) return *RootOverride();
    return InstallDirectory();
}

void SetInstallRootForTests(std::optional<fs::path> root) { RootOverride() = std::move(root); }

fs::path OwnFileName() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("unvornel") : self.filename();
}

}  // namespace vornel::removal
