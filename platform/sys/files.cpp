// Whole-file reading and writing, deletion, folders and folder listing.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/internal.h"
#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "platform/text/gbk_scan.h"

namespace vornel {

namespace fs = std::filesystem;
using gbk::CharLength;

namespace {

// The characters of a GBK text, one or two bytes each.
std::vector<std::string_view> Characters(std::string_view gbk) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = CharLength(gbk, i);
        chars.push_back(gbk.substr(i, n));
        i += n;
    }
    return chars;
}

bool SameCharacter(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() == 1) {
        const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return fold(a[0]) == fold(b[0]);
    }
    return a == b;
}

// A file-name pattern with "*" (any run of characters) and "?" (one character), matched
// character by character and ignoring the case of ASCII letters, as the shell's file search
// does. "*.*" matches every name, also one without a dot.
bool MatchesPattern(std::string_view name, std::string_view mask) {
    if (mask == "*.*" || mask == "*") return true;
    const auto n = Characters(name);
    const auto m = Characters(mask);
    std::size_t i = 0, j = 0, starJ = std::string_view::npos, starI = 0;
    while (i < n.size()) {
        if (j < m.size() && m[j] == "*") {
            starJ = j++;
            starI = i;
        } else if (j < m.size() && (m[j] == "?" || SameCharacter(m[j], n[i]))) {
            ++i;
            ++j;
        } else if (starJ != std::string_view::npos) {
            j = starJ + 1;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (j < m.size() && m[j] == "*") ++j;
    return j == m.size();
}

}  // namespace

namespace sys_detail {

ReadResult ReadNativeFile(const fs::path& path) {
    ReadResult result;
    if (path.empty()) return result;
    // Non-blocking so that a named pipe in the way cannot hang the caller.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) result.status = ReadStatus::kMissing;
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    try {
        std::optional<std::string> bytes = ReadAll(fd, SIZE_MAX, static_cast<std::size_t>(st.st_size));
        ::close(fd);
        if (!bytes) return result;
        result.status = ReadStatus::kOk;
        result.bytes = std::move(*bytes);
    } catch (...) {
        ::close(fd);
        result = ReadResult();
    }
    return result;
}

}  // namespace sys_detail

Bytes ReadFileBytes(const Text& path) {
    try {
        auto result = sys_detail::ReadNativeFile(NativePath(path));
        return result.status == sys_detail::ReadStatus::kOk ? std::move(result.bytes) : Bytes();
    } catch (...) {
        return {};
    }
}

bool WriteFileBytes(const Text& path, const Bytes& bytes) {
    try {
        const fs::path target = NativePath(path);
        if (target.empty() || !target.has_filename()) return false;
        fs::path folder = target.parent_path();
        if (folder.empty()) folder = ".";
        const UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        return dir.ok() && ReplaceFileAt(dir.get(), target.filename().string(), bytes, 0600);
    } catch (...) {
        return false;
    }
}

bool DeleteFile(const Text& path) {
    try {
        const fs::path target = NativePath(path);
        if (target.empty()) return false;
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
        return ::unlink(target.c_str()) == 0;
    } catch (...) {
        return false;
    }
}

bool FileExists(const Text& path) {
    try {
        const fs::path target = NativePath(path);
        struct stat st {};
        return !target.empty() && ::stat(target.c_str(), &st) == 0;
    } catch (...) {
        return false;
    }
}

bool IsDirectory(const Text& path) {
    try {
        const fs::path target = NativePath(path);
        struct stat st {};
        return !target.empty() && ::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    } catch (...) {
        return false;
    }
}

bool MakeDirectory(const Text& path) {
    try {
        const fs::path target = NativePath(path);
        if (target.empty()) return false;
        if (::mkdir(target.c_str(), 0700) == 0) return true;
        struct stat st {};
        return errno == EEXIST && ::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    } catch (...) {
        return false;
    }
}

std::vector<Text> ListFolder(const Text& pattern) {
    try {
        const std::string& bytes = pattern.bytes();
        if (bytes.empty() || bytes.find('\0') != std::string::npos) return {};
        // The last separator that is a character of its own (not a GBK trail byte).
        std::size_t cut = std::string::npos;
        for (std::size_t i = 0; i < bytes.size(); i += CharLength(bytes, i))
            if (bytes[i] == '\\' || bytes[i] == '/') cut = i;
        const std::string mask = cut == std::string::npos ? bytes : bytes.substr(cut + 1);
        if (mask.empty()) return {};
        // The folder keeps its separator, so that "C:\*.*" still reads as a drive path.
        const fs::path folder =
            cut == std::string::npos ? fs::path(".") : NativePath(Text(bytes.substr(0, cut + 1)));
        if (folder.empty()) return {};

        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return {};
        std::vector<Text> names;
        try {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name == "." || name == ".." || name.rfind(kTemporaryFilePrefix, 0) == 0 ||
                    name == sys_detail::kIniLockName)
                    continue;
                // Only names that the program's paths can reach again: GBK-representable
                // and without a backslash (which the path mapping turns into a separator).
                if (name.find('\\') != std::string::npos) continue;
                Text text = Text::FromUtf8(name);
                if (text.empty() || text.ToUtf8() != name) continue;
                struct stat st {};
                if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
                    continue;
                if (!MatchesPattern(text.bytes(), mask)) continue;
                names.push_back(std::move(text));
            }
        } catch (...) {
            ::closedir(dir);
            return {};
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    } catch (...) {
        return {};
    }
}

}  // namespace vornel
