// What the removal may take away, and the taking.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_set>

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

// A path with its links resolved as far as it exists, the rest as written.
fs::path RealPath(const fs::path& p) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(p, ec);
    return ec ? Normal(p) : Normal(real);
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

FileIdentity IdentityOfStat(const struct stat& st) {
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// A folder's device and inode, links followed.
std::optional<FileIdentity> IdentityOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdentityOfStat(st);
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

// Why an open folder is refused: "/", a mount point, or a refused folder (or one holding one).
std::string FolderRefusal(int folder, const RefusedFolders& refused) {
    struct stat st {};
    if (::fstat(folder, &st) != 0) return "a folder that cannot be read";
    if (const std::string* what = refused.Find(IdentityOfStat(st))) return *what;
    if (IsMountPoint(folder)) return "a mount point";
    return {};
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

// The folder `relative` below the root, reached part by part from the root's descriptor
// without following a link, without leaving the root's mount and without entering a refused
// folder. With `expect`, every folder on the way must be the one recorded there; with
// `record`, the folders on the way are recorded. An invalid UniqueFd otherwise.
UniqueFd OpenInside(const Installation& install, const fs::path& relative,
                    const std::unordered_map<std::string, FileIdentity>* expect,
                    std::unordered_map<std::string, FileIdentity>* record) {
    UniqueFd dir(::fcntl(install.rootFd.get(), F_DUPFD_CLOEXEC, 0));
    fs::path prefix;
    for (const fs::path& part : relative) {
        prefix /= part;
        UniqueFd next = OpenFolderAt(dir.get(), part.c_str());
        struct stat st {};
        if (!next.ok() || ::fstat(next.get(), &st) != 0 || MountIdOf(next.get()) != install.mount) return UniqueFd();
        const FileIdentity id = IdentityOfStat(st);
        if (install.refused.Find(id)) return UniqueFd();
        if (expect) {
            const auto it = expect->find(prefix.string());
            if (it == expect->end() || it->second != id) return UniqueFd();
        }
        if (record) {
            const auto [it, fresh] = record->emplace(prefix.string(), id);
            if (!fresh && it->second != id) return UniqueFd();
        }
        dir = std::move(next);
    }
    return dir;
}

// The regular file `name` in the open folder, as it stands now (not through a link).
std::optional<FileIdentity> RegularFileAt(int dir, const char* name) {
    struct stat st {};
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    return IdentityOfStat(st);
}

// Reads a small regular file of this user opened without following a link; its identity.
std::optional<FileIdentity> ReadSmallFileAt(int dir, const char* name, std::string& out, std::size_t cap) {
    UniqueFd fd(::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return std::nullopt;
    out.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) return std::nullopt;
        if (n == 0) return IdentityOfStat(st);
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > cap) return std::nullopt;
    }
}

// Unlinks `name` in the open folder when it is still the file (or, `folder`, the empty
// folder) `proven`.
bool UnlinkProven(int dir, const std::string& name, const FileIdentity& proven, bool folder) {
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if ((folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode)) || IdentityOfStat(st) != proven) return false;
    return ::unlinkat(dir, name.c_str(), folder ? AT_REMOVEDIR : 0) == 0;  // a folder only when empty
}

}  // namespace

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
        const fs::path h = Normal(home);
        withHolders(h, "the home folder");
        withHolders(EnvFolder("XDG_DATA_HOME", h / ".local" / "share"), "the XDG folder");
        withHolders(EnvFolder("XDG_CONFIG_HOME", h / ".config"), "the XDG folder");
        withHolders(EnvFolder("XDG_CACHE_HOME", h / ".cache"), "the XDG folder");
        withHolders(EnvFolder("XDG_STATE_HOME", h / ".local" / "state"), "the XDG folder");
        withHolders(h / ".local" / "bin", "the XDG folder");
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        withHolders(Normal(runtime), "the XDG folder");
    for (int kind : {kDesktopFolder, kProgramsMenuFolder}) {
        const Text folder = GetSpecialFolder(kind);
        if (!folder.empty()) withHolders(Normal(NativePath(folder)), "the user folder");
    }
    for (const fs::path& folder : UserFolders()) withHolders(folder, "the user folder");
    withHolders(DataDirectoryPath(), "the data folder");
    // The system folders themselves (what holds them is "/" or one of them).
    for (const char* folder : {"/", "/usr", "/usr/local", "/usr/bin", "/usr/sbin", "/usr/lib", "/usr/share",
                               "/usr/local/bin", "/usr/local/lib", "/usr/local/share", "/opt", "/home", "/etc",
                               "/var", "/var/tmp", "/tmp", "/bin", "/sbin", "/lib", "/lib64", "/boot", "/srv",
                               "/root", "/mnt", "/media", "/proc", "/sys", "/dev", "/run"}) {
        const fs::path real = RealPath(folder);
        if (const std::optional<FileIdentity> id = IdentityOf(real))
            refused.folders.emplace(*id, std::string("the system folder ") + folder);
        refused.paths.emplace_back(real, std::string("the system folder ") + folder);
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
    Installation install;
    install.root = Normal(given);
    install.refused = CollectRefusedFolders();
    // The root is opened once; the proof and every later step work from this descriptor.
    install.rootFd = UniqueFd(::open(install.root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!install.rootFd.ok() || ::fstat(install.rootFd.get(), &st) != 0 || st.st_uid != ::geteuid()) return std::nullopt;
    install.rootIdentity = IdentityOfStat(st);
    if (!FolderRefusal(install.rootFd.get(), install.refused).empty()) return std::nullopt;
    const std::optional<std::uint64_t> mount = MountIdOf(install.rootFd.get());
    if (!mount) return std::nullopt;
    install.mount = *mount;

    std::string text;
    const std::optional<FileIdentity> manifest =
        ReadSmallFileAt(install.rootFd.get(), std::string(kManifestName).c_str(), text, 1 << 20);
    if (!manifest) return std::nullopt;
    install.manifest = *manifest;
    auto files = ParseManifest(text);
    if (!files) return std::nullopt;
    install.files = std::move(*files);
    // The walk: every listed regular file there now, and the folders on its way.
    for (const fs::path& file : install.files) {
        const UniqueFd parent = OpenInside(install, file.parent_path(), nullptr, &install.provenFolders);
        if (!parent.ok()) continue;
        if (const std::optional<FileIdentity> id = RegularFileAt(parent.get(), file.filename().c_str()))
            install.provenFiles.emplace(file.string(), *id);
    }
    if (!install.provenFiles.contains(std::string(kMainProgramName))) return std::nullopt;
    return install;
}

bool RunsFromInstallation(const Installation& install) {
    const auto own = install.provenFiles.find(OwnFileName().string());
    const std::optional<FileIdentity> running = IdentityOf("/proc/self/exe");
    return own != install.provenFiles.end() && running && own->second == *running;
}

namespace {

// The proven folders that are empty now, deepest first, so a folder's empty subfolders go
// before it. The root itself stays.
void RemoveEmptyFolders(const Installation& install) {
    std::vector<std::pair<fs::path, FileIdentity>> ordered;
    ordered.reserve(install.provenFolders.size());
    for (const auto& [folder, id] : install.provenFolders) ordered.emplace_back(folder, id);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        const auto depthA = std::distance(a.first.begin(), a.first.end()), depthB = std::distance(b.first.begin(), b.first.end());
        return depthA != depthB ? depthA > depthB : a.first < b.first;
    });
    for (const auto& [folder, id] : ordered) {
        if (install.refused.Find(id)) continue;
        const UniqueFd parent = OpenInside(install, folder.parent_path(), &install.provenFolders, nullptr);
        if (parent.ok()) UnlinkProven(parent.get(), folder.filename().string(), id, true);
    }
}

}  // namespace

RemovalCount RemoveListedFiles(const Installation& install, const std::vector<fs::path>& keep) {
    RemovalCount count;
    std::unordered_set<std::string> kept;
    for (const fs::path& file : keep) kept.insert(file.string());
    for (const fs::path& file : install.files) {
        const std::string name = file.string();
        if (kept.contains(name)) continue;
        const auto proven = install.provenFiles.find(name);
        const UniqueFd parent = proven == install.provenFiles.end()
                                    ? UniqueFd()
                                    : OpenInside(install, file.parent_path(), &install.provenFolders, nullptr);
        if (parent.ok() && UnlinkProven(parent.get(), file.filename().string(), proven->second, false))
            ++count.removed;
        else
            ++count.kept;
    }
    RemoveEmptyFolders(install);
    return count;
}

std::optional<std::string> DesktopEntryProgram(std::string_view text) {
    bool inEntryGroup = false;
    std::string value;
    bool found = false;
    for (std::size_t pos = 0; pos <= text.size() && !found;) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inEntryGroup || equals == std::string_view::npos) continue;
        std::string_view key = line.substr(0, equals);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        if (key != "Exec") continue;
        std::string_view raw = line.substr(equals + 1);
        while (!raw.empty() && (raw.front() == ' ' || raw.front() == '\t')) raw.remove_prefix(1);
        // The escapes of a string value come first.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\' || i + 1 == raw.size()) {
                value += raw[i];
                continue;
            }
            switch (raw[++i]) {
                case 's': value += ' '; break;
                case 'n': value += '\n'; break;
                case 't': value += '\t'; break;
                case 'r': value += '\r'; break;
                case '\\': value += '\\'; break;
                default: value += '\\'; value += raw[i];
            }
        }
        found = true;
    }
    if (!found) return std::nullopt;
    // Then the program: one quoted argument ("\"", "`", "$" and "\" escaped inside) or the
    // first word.
    std::string program;
    if (!value.empty() && value.front() == '"') {
        std::size_t i = 1;
        for (; i < value.size() && value[i] != '"'; ++i) {
            if (value[i] == '\\') {
                if (i + 1 == value.size() || std::string_view("\"`$\\").find(value[i + 1]) == std::string_view::npos)
                    return std::nullopt;
                ++i;
            }
            program += value[i];
        }
        if (i == value.size()) return std::nullopt;  // no closing quote
    } else {
        program = value.substr(0, value.find_first_of(" \t"));
    }
    // Then the field codes: "%%" is a "%"; no other code belongs in the program's name.
    std::string plain;
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (program[i] != '%') {
            plain += program[i];
        } else if (i + 1 < program.size() && program[i + 1] == '%') {
            plain += '%';
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (plain.empty()) return std::nullopt;
    return plain;
}

bool RemoveDesktopEntry(const fs::path& entry, const Installation& install) {
    const UniqueFd folder(::open(entry.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.ok()) return false;
    const std::string name = entry.filename().string();
    std::string text;
    const std::optional<FileIdentity> id = ReadSmallFileAt(folder.get(), name.c_str(), text, 64 * 1024);
    if (!id) return false;
    const std::optional<std::string> program = DesktopEntryProgram(text);
    if (!program) return false;
    const fs::path p(*program);
    // Exactly this root's own main program: the name "vornel" in the root itself, however the
    // folder is spelt (a link, "..").
    if (!p.is_absolute() || p.filename() != kMainProgramName) return false;
    if (IdentityOf(p.parent_path()) != install.rootIdentity) return false;
    return UnlinkProven(folder.get(), name, *id, false);
}

bool RemoveOwnFiles(const Installation& install) {
    const int root = install.rootFd.get();
    const std::string own = OwnFileName().string();
    if (const auto it = install.provenFiles.find(own); it != install.provenFiles.end())
        UnlinkProven(root, own, it->second, false);
    UnlinkProven(root, std::string(kManifestName), install.manifest, false);
    RemoveEmptyFolders(install);
    // The root itself, by its name in the folder that holds it now, when it is still the one
    // proven and empty.
    const UniqueFd parent(::openat(root, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.ok()) UnlinkProven(parent.get(), install.root.filename().string(), install.rootIdentity, true);
    struct stat st {};
    return ::fstat(root, &st) == 0 && st.st_nlink == 0;
}

fs::path InstallRoot() {
    if (RootOverride()) return *RootOverride();
    return InstallDirectory();
}

void SetInstallRootForTests(std::optional<fs::path> root) { RootOverride() = std::move(root); }

std::optional<Installation> FindOwnInstallation() {
    std::optional<Installation> install = FindInstallation(InstallRoot());
    if (install && !RootOverride() && !RunsFromInstallation(*install)) return std::nullopt;
    return install;
}

fs::path OwnFileName() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("unvornel") : self.filename();
}

}  // namespace vornel::removal
