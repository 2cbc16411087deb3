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
#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"

namespace vornel {

namespace fs = std::filesystem;
using sys_detail::ReadNativeFile;
using sys_detail::ReadStatus;

namespace sys_detail {

fs::path AbsolutePathFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return {};
    return fs::path(value);
}

}  // namespace sys_detail

namespace {

using sys_detail::AbsolutePathFromEnv;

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

// Makes `dir` a private folder of this user (see MakePrivateFolder).
bool EnsurePrivateFolder(const fs::path& dir) { return MakePrivateFolder(AT_FDCWD, dir).ok(); }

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
    return MakeFreshFolder(base, stem + "-");
}

fs::path TempDirectoryLocked() {
    FolderCache& cache = Cache();
    if (!cache.temp) cache.temp = ComputeTempDirectory();
    return *cache.temp;
}

// What the data folder's path is when there is no home: the private temporary folder's "data"
// (the temporary folder made for it), or none.
enum class WithoutHome { kInTheTemporaryFolder, kNone };

// The data folder's path.
fs::path DataDirectoryName(WithoutHome withoutHome) {
    fs::path dir;
    if (const char* own = std::getenv("VORNEL_DATA_DIR"); own && *own) {
        std::error_code ec;
        dir = fs::absolute(fs::path(own), ec);
        if (ec) dir = fs::path(own);
    } else if (fs::path data = XdgBaseFolder(XdgBase::kData); !data.empty()) {
        dir = data / "vornel";
    } else {
        if (withoutHome == WithoutHome::kNone) return {};
        fs::path temp = TempDirectoryLocked();
        if (temp.empty()) return {};
        dir = temp / "data";
    }
    return WithoutTrailingSeparators(dir.string());
}

fs::path ComputeDataDirectory() {
    const fs::path dir = DataDirectoryName(WithoutHome::kInTheTemporaryFolder);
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
    if (fs::path runtime = XdgBaseFolder(XdgBase::kRuntime); !runtime.empty()) {
        const fs::path dir = runtime / "vornel";
        if (EnsurePrivateFolder(dir)) return dir;
    }
    const fs::path data = DataDirectoryLocked();
    if (data.empty()) return {};
    const fs::path inside = data / "exchange";
    if (EnsurePrivateFolder(inside)) return inside;
    return MakeFreshFolder(data, "exchange-");
}

// The folders of user-dirs.dirs by name ("DESKTOP", "DOCUMENTS", ...), read as the
// desktop's own tools read the file (GLib's user folders, xdg-user-dir): a line is cut at
// its line feed and at a NUL; blanks may stand before the name and around "="; the value
// opens with a quote followed by "$HOME" (then "/" or the end of the value) or "/", and runs
// to the last quote of the line; a line without a closing quote is passed over. "$HOME"
// alone is the home folder. The escapes the file's writer (xdg-user-dirs-update) writes,
// "\\", "\$", "\`" and "\"", are undone; any other backslash stays. Any other line (a
// comment, an unquoted or relative value, an empty one, "$HOMEx") is passed over, and a
// later line of a name wins.
std::vector<std::pair<std::string, fs::path>> ReadUserDirs(const fs::path& home) {
    const fs::path config = XdgBaseFolder(XdgBase::kConfig);
    if (config.empty()) return {};
    const auto file = ReadNativeFile(config / "user-dirs.dirs");
    if (file.status != ReadStatus::kOk) return {};
    std::vector<std::pair<std::string, fs::path>> found;
    const std::string& text = file.bytes;
    const auto skipBlanks = [](std::string_view& s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    };
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        line = line.substr(0, line.find('\0'));
        skipBlanks(line);
        if (line.substr(0, 4) != "XDG_") continue;
        const std::size_t keyEnd = line.find_first_of(" \t=");
        if (keyEnd == std::string_view::npos || keyEnd <= 8 || line.substr(keyEnd - 4, 4) != "_DIR") continue;
        const std::string name(line.substr(4, keyEnd - 8));
        line.remove_prefix(keyEnd);
        skipBlanks(line);
        if (line.empty() || line.front() != '=') continue;
        line.remove_prefix(1);
        skipBlanks(line);
        if (line.empty() || line.front() != '"') continue;
        line.remove_prefix(1);
        const std::size_t close = line.rfind('"');
        if (close == std::string_view::npos) continue;
        line = line.substr(0, close);
        std::string value;
        if (line.substr(0, 5) == "$HOME" && (line.size() == 5 || line[5] == '/')) {
            if (home.empty()) continue;
            value = home.string();
            line.remove_prefix(5);
        } else if (line.empty() || line.front() != '/') {
            continue;
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && std::string_view("\\$`\"").find(line[i + 1]) != std::string_view::npos)
                ++i;
            value += line[i];
        }
        std::erase_if(found, [&](const auto& entry) { return entry.first == name; });
        found.emplace_back(name, WithoutTrailingSeparators(std::move(value)));
    }
    return found;
}

// The desktop among the folders of user-dirs.dirs, else ~/Desktop.
fs::path DesktopOf(const std::vector<std::pair<std::string, fs::path>>& userDirs, const fs::path& home) {
    for (const auto& [name, folder] : userDirs)
        if (name == "DESKTOP") return folder;
    return home.empty() ? fs::path() : home / "Desktop";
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
        // The data folder as GetProgramDirectory() names it is its real path, whatever its
        // name holds (a backslash, a character GBK lacks); only the rest is mapped.
        fs::path data;
        std::size_t skip = drive ? 3 : 0;
        if (!drive) {
            std::lock_guard lock(Cache().mutex);
            if (Cache().data && !Cache().data->empty()) {
                const std::string prefix = Text::FromUtf8(Cache().data->string()).bytes();
                if (bytes.compare(0, prefix.size(), prefix) == 0 &&
                    (bytes.size() == prefix.size() || bytes[prefix.size()] == '\\' || bytes[prefix.size()] == '/')) {
                    data = *Cache().data;
                    skip = prefix.size();
                }
            }
        }
        const Text rest = skip ? Text(bytes.substr(skip)) : programPath;
        // Convert first: a GBK trail byte 0x5C is part of its character, not a separator.
        std::string utf8 = rest.ToUtf8();
        if (!rest.empty() && utf8.empty()) return {};
        for (char& c : utf8)
            if (c == '\\') c = '/';
        if (!data.empty()) {
            const std::size_t start = utf8.find_first_not_of('/');
            return start == std::string::npos ? data : data / utf8.substr(start);
        }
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
        return DataDirectoryName(WithoutHome::kNone);
    } catch (...) {
        return {};
    }
}

std::vector<fs::path> UserFolders(fs::path* desktop) {
    try {
        const fs::path home = HomeFolder();
        const auto userDirs = ReadUserDirs(home);
        if (desktop) *desktop = DesktopOf(userDirs, home);
        std::vector<fs::path> folders;
        for (const auto& entry : userDirs) folders.push_back(entry.second);
        return folders;
    } catch (...) {
        return {};
    }
}

fs::path InstallDirectory() {
    try {
        return RunningProgramPath().parent_path();
    } catch (...) {
        return {};
    }
}

fs::path SpecialFolderPath(int kind) {
    try {
        switch (kind) {
            case kDesktopFolder: {
                const fs::path home = HomeFolder();
                return DesktopOf(ReadUserDirs(home), home);
            }
            case kProgramsMenuFolder: {
                const fs::path data = XdgBaseFolder(XdgBase::kData);
                return data.empty() ? fs::path() : data / "applications";
            }
            case kTempFolder:
                return PrivateTempDirectory();
            default:
                return {};
        }
    } catch (...) {
        return {};
    }
}

Text GetSpecialFolder(int kind) {
    try {
        return FolderText(SpecialFolderPath(kind));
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
