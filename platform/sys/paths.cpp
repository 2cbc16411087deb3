// Path mapping and the program's folders: data, exchange, private temporary, install and
// the shell folders.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/internal.h"
#include "platform/sys/sys.h"

namespace vornel {

namespace fs = std::filesystem;
using sys_detail::ReadNativeFile;
using sys_detail::ReadStatus;

namespace sys_detail {

fs::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home);
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return fs::path(found->pw_dir);
    return {};
}

fs::path AbsolutePathFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return fs::path(value);
}

}  // namespace sys_detail

namespace {

using sys_detail::AbsolutePathFromEnv;
using sys_detail::HomeDirectory;

// "/a/b/" -> "/a/b"; "/" stays.
fs::path WithoutTrailingSeparators(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return fs::path(text);
}

// Creates `dir` and any missing folder above it, each with mode 0700. True when `dir` is a
// folder afterwards.
bool CreateFolders(const fs::path& dir) {
    fs::path prefix;
    for (const fs::path& part : dir) {
        prefix /= part;
        if (prefix == prefix.root_path()) continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            ::chmod(prefix.c_str(), 0700);  // in case the umask took rights away
        } else if (errno != EEXIST) {
            return false;
        }
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes `dir` a private folder of this user: created 0700 when missing; an existing one
// must be a real folder (not a symbolic link) owned by this user, and loses any rights of
// group and others.
bool EnsurePrivateFolder(const fs::path& dir) {
    if (dir.empty()) return false;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ok && (st.st_mode & 07777) != 0700) ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

// A new private folder named `stem` + "-XXXXXX" inside `parent`; empty on failure.
fs::path FreshPrivateFolder(const fs::path& parent, const std::string& stem) {
    std::string pattern = (parent / (stem + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return {};
    return fs::path(pattern);
}

struct FolderCache {
    std::recursive_mutex mutex;
    std::optional<fs::path> data, exchange, temp;
};

FolderCache& Cache() {
    static FolderCache cache;
    return cache;
}

fs::path ComputeTempDirectory() {
    fs::path base = AbsolutePathFromEnv("TMPDIR");
    if (base.empty()) base = "/tmp";
    base = WithoutTrailingSeparators(base.string());
    const std::string stem = "vornel-" + std::to_string(::geteuid());
    const fs::path usual = base / stem;
    if (EnsurePrivateFolder(usual)) return usual;
    // Someone else holds the usual name (or it is a link): take a fresh one.
    return FreshPrivateFolder(base, stem);
}

fs::path TempDirectoryLocked() {
    FolderCache& cache = Cache();
    if (!cache.temp) cache.temp = ComputeTempDirectory();
    return *cache.temp;
}

// The data folder's path; the private temporary folder is made for it when there is no home.
fs::path DataDirectoryName(bool makeTemp) {
    fs::path dir;
    if (const char* own = std::getenv("VORNEL_DATA_DIR"); own && *own) {
        std::error_code ec;
        dir = fs::absolute(fs::path(own), ec);
        if (ec) dir = fs::path(own);
    } else if (fs::path xdg = AbsolutePathFromEnv("XDG_DATA_HOME"); !xdg.empty()) {
        dir = xdg / "vornel";
    } else if (fs::path home = HomeDirectory(); !home.empty()) {
        dir = home / ".local" / "share" / "vornel";
    } else {
        if (!makeTemp) return {};
        fs::path temp = TempDirectoryLocked();
        if (temp.empty()) return {};
        dir = temp / "data";
    }
    return WithoutTrailingSeparators(dir.string());
}

fs::path ComputeDataDirectory() {
    const fs::path dir = DataDirectoryName(true);
    if (dir.empty()) return {};
    CreateFolders(dir);  // a folder that cannot be made shows later as failing file operations
    return dir;
}

fs::path DataDirectoryLocked() {
    FolderCache& cache = Cache();
    if (!cache.data) cache.data = ComputeDataDirectory();
    return *cache.data;
}

fs::path ComputeExchangeDirectory() {
    if (fs::path runtime = AbsolutePathFromEnv("XDG_RUNTIME_DIR"); !runtime.empty()) {
        const fs::path dir = WithoutTrailingSeparators(runtime.string()) / "vornel";
        if (EnsurePrivateFolder(dir)) return dir;
    }
    const fs::path data = DataDirectoryLocked();
    if (data.empty()) return {};
    const fs::path inside = data / "exchange";
    if (EnsurePrivateFolder(inside)) return inside;
    return FreshPrivateFolder(data, "exchange");
}

// The shell-quoted values of the XDG_<NAME>_DIR lines of user-dirs.dirs ("$HOME/Desktop" or
// an absolute path), resolved, by name ("DESKTOP", "DOCUMENTS", ...); a later line of a name
// wins, as when the file is sourced by a shell. Lines without a usable value are left out.
std::vector<std::pair<std::string, fs::path>> ReadUserDirs(const fs::path& home) {
    fs::path config = AbsolutePathFromEnv("XDG_CONFIG_HOME");
    if (config.empty()) {
        if (home.empty()) return {};
        config = home / ".config";
    }
    const auto file = ReadNativeFile(config / "user-dirs.dirs");
    if (file.status != ReadStatus::kOk) return {};
    std::vector<std::pair<std::string, fs::path>> found;
    std::size_t pos = 0;
    const std::string& text = file.bytes;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        const std::size_t equals = line.find('=');
        if (line.substr(0, 4) != "XDG_" || equals == std::string_view::npos || equals <= 8 ||
            line.substr(equals - 4, 4) != "_DIR")
            continue;
        const std::string name(line.substr(4, equals - 8));
        line.remove_prefix(equals + 1);
        if (line.empty() || line.front() != '"') continue;
        std::string value;
        bool closed = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed || value.find('\0') != std::string::npos) continue;
        fs::path folder;
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty()) continue;
            folder = WithoutTrailingSeparators(home.string() + value.substr(5));
        } else if (!value.empty() && value.front() == '/') {
            folder = WithoutTrailingSeparators(value);
        } else {
            continue;
        }
        std::erase_if(found, [&](const auto& entry) { return entry.first == name; });
        found.emplace_back(name, std::move(folder));
    }
    return found;
}

fs::path DesktopFromUserDirs(const fs::path& home) {
    for (const auto& [name, folder] : ReadUserDirs(home))
        if (name == "DESKTOP") return folder;
    return {};
}

// A native folder as program text ending in "/"; empty when the folder's name has
// characters that GBK cannot hold (the text would name another folder).
Text FolderText(const fs::path& dir) {
    if (dir.empty()) return {};
    std::string utf8 = dir.string();
    if (utf8.back() != '/') utf8 += '/';
    Text text = Text::FromUtf8(utf8);
    if (text.ToUtf8() != utf8) return {};
    return text;
}

}  // namespace

fs::path NativePath(const Text& programPath) {
    try {
        const std::string& bytes = programPath.bytes();
        if (bytes.empty() || bytes.find('\0') != std::string::npos) return {};
        const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        const bool drive = bytes.size() >= 3 && isLetter(bytes[0]) && bytes[1] == ':' &&
                           (bytes[2] == '\\' || bytes[2] == '/');
        const Text rest = drive ? Text(bytes.substr(3)) : programPath;
        // Convert first: a GBK trail byte 0x5C is part of its character, not a separator.
        std::string utf8 = rest.ToUtf8();
        if (!rest.empty() && utf8.empty()) return {};
        for (char& c : utf8)
            if (c == '\\') c = '/';
        if (!drive) return fs::path(utf8);

        // A drive path names a file in the exchange folder and never leaves it.
        std::size_t start = utf8.find_first_not_of('/');
        const fs::path relative(start == std::string::npos ? std::string() : utf8.substr(start));
        for (const fs::path& part : relative)
            if (part == "..") return {};
        const fs::path exchange = ExchangeDirectory();
        if (exchange.empty()) return {};
        return relative.empty() ? exchange : exchange / relative;
    } catch (...) {
        return {};
    }
}

Text GetProgramDirectory() {
    try {
        std::lock_guard lock(Cache().mutex);
        const fs::path dir = DataDirectoryLocked();
        return dir.empty() ? Text() : Text::FromUtf8(dir.string());
    } catch (...) {
        return {};
    }
}

fs::path ExchangeDirectory() {
    try {
        std::lock_guard lock(Cache().mutex);
        FolderCache& cache = Cache();
        if (!cache.exchange) cache.exchange = ComputeExchangeDirectory();
        return *cache.exchange;
    } catch (...) {
        return {};
    }
}

fs::path PrivateTempDirectory() {
    try {
        std::lock_guard lock(Cache().mutex);
        return TempDirectoryLocked();
    } catch (...) {
        return {};
    }
}

fs::path DataDirectoryPath() {
    try {
        std::lock_guard lock(Cache().mutex);
        if (Cache().data) return *Cache().data;
        return DataDirectoryName(false);
    } catch (...) {
        return {};
    }
}

std::vector<fs::path> UserFolders() {
    try {
        std::vector<fs::path> folders;
        for (auto& entry : ReadUserDirs(HomeDirectory())) folders.push_back(std::move(entry.second));
        return folders;
    } catch (...) {
        return {};
    }
}

fs::path InstallDirectory() {
    try {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return {};
        return exe.parent_path();
    } catch (...) {
        return {};
    }
}

Text GetSpecialFolder(int kind) {
    try {
        const fs::path home = HomeDirectory();
        switch (kind) {
            case kDesktopFolder: {
                fs::path desktop = DesktopFromUserDirs(home);
                if (desktop.empty() && !home.empty()) desktop = home / "Desktop";
                return FolderText(desktop);
            }
            case kProgramsMenuFolder: {
                fs::path data = AbsolutePathFromEnv("XDG_DATA_HOME");
                if (data.empty()) {
                    if (home.empty()) return {};
                    data = home / ".local" / "share";
                }
                return FolderText(WithoutTrailingSeparators(data.string()) / "applications");
            }
            case kTempFolder:
                return FolderText(PrivateTempDirectory());
            default:
                return {};
        }
    } catch (...) {
        return {};
    }
}

bool IsWithinFolder(const fs::path& inner, const fs::path& outer) {
    // Without a trailing separator, whose empty last part would match nothing.
    const auto normal = [](const fs::path& p) {
        fs::path n = p.lexically_normal();
        return n.has_filename() || n == n.root_path() ? n : n.parent_path();
    };
    const fs::path a = normal(inner), b = normal(outer);
    auto ai = a.begin();
    for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
        if (ai == a.end() || *ai != *bi) return false;
    }
    return true;
}

void ResetFoldersForTests() {
    std::lock_guard lock(Cache().mutex);
    FolderCache& cache = Cache();
    cache.data.reset();
    cache.exchange.reset();
    cache.temp.reset();
}

}  // namespace vornel
