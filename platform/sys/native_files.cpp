// Native folders and files for the programs' own use (see native_files.h).
#include "platform/sys/native_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vornel {

namespace fs = std::filesystem;

fs::path WithoutTrailingSeparators(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return fs::path(text);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return WithoutTrailingSeparators(home);
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return WithoutTrailingSeparators(found->pw_dir);
    return {};
}

fs::path XdgBaseFolder(XdgBase base) {
    struct Base {
        const char* variable;
        const char* underHome;  // nullptr: no default
    };
    static constexpr Base kBases[] = {{"XDG_DATA_HOME", ".local/share"},
                                      {"XDG_CONFIG_HOME", ".config"},
                                      {"XDG_CACHE_HOME", ".cache"},
                                      {"XDG_STATE_HOME", ".local/state"},
                                      {"XDG_RUNTIME_DIR", nullptr}};
    const Base& b = kBases[static_cast<int>(base)];
    if (const char* value = std::getenv(b.variable); value && value[0] == '/') return WithoutTrailingSeparators(value);
    if (!b.underHome) return {};
    const fs::path home = HomeFolder();
    return home.empty() ? fs::path() : home / b.underHome;
}

fs::path RunningProgramPath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

std::optional<std::string> ReadFileNoFollow(int dir, const fs::path& name, std::size_t cap, struct stat* info) {
    const UniqueFd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > cap)
        return std::nullopt;
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > cap) return std::nullopt;
    }
    if (info) *info = st;
    return out;
}

UniqueFd MakePrivateFolder(int dir, const fs::path& name, bool fresh) {
    if (name.empty()) return UniqueFd();
    if (::mkdirat(dir, name.c_str(), 0700) != 0 && (fresh || errno != EEXIST)) return UniqueFd();
    UniqueFd folder(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder.ok() || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return UniqueFd();
    if ((st.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0) return UniqueFd();
    return folder;
}

}  // namespace vornel
