// Native folders and files for the programs' own use (see native_files.h).
#include "platform/sys/native_files.h"
#include "platform/sys/file_identity.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <random>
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

std::optional<std::string> ReadAll(int fd, std::size_t cap, std::size_t expected) {
    std::string out;
    out.reserve(std::min(expected, cap));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return out;
        if (static_cast<std::size_t>(n) > cap - out.size()) return std::nullopt;
        out.append(buffer, static_cast<std::size_t>(n));
    }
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

namespace {

// The kernel's name for this program's file as it was when the process started. The kernel's
// name follows the file when it is renamed or moved (an installer moving the running program
// aside or into its package folder), so it is read once, before main runs, and kept.
const fs::path& ProgramPathAtStart() {
    static const fs::path path = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::path() : exe;
    }();
    return path;
}
[[maybe_unused]] const bool kProgramPathRead = !ProgramPathAtStart().empty();

}  // namespace

fs::path RunningProgramPath() { return ProgramPathAtStart(); }

std::optional<std::string> ReadFileNoFollow(int dir, const fs::path& name, std::size_t cap, struct stat* info) {
    const UniqueFd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > cap)
        return std::nullopt;
    std::optional<std::string> out = ReadAll(fd.get(), cap, static_cast<std::size_t>(st.st_size));
    if (out && info) *info = st;
    return out;
}

namespace {

// The private folder `name`, made just now or, when `taken` allows it, found there.
enum class TakenName { kFails, kIsTheFolder };
UniqueFd OpenPrivateFolder(int dir, const fs::path& name, TakenName taken) {
    if (name.empty()) return UniqueFd();
    if (::mkdirat(dir, name.c_str(), 0700) != 0 && (taken == TakenName::kFails || errno != EEXIST)) return UniqueFd();
    UniqueFd folder(::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!folder.ok() || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return UniqueFd();
    if ((st.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0) return UniqueFd();
    return folder;
}

}  // namespace

UniqueFd MakePrivateFolder(int dir, const fs::path& name) { return OpenPrivateFolder(dir, name, TakenName::kIsTheFolder); }

UniqueFd MakeNewPrivateFolder(int dir, const fs::path& name) { return OpenPrivateFolder(dir, name, TakenName::kFails); }

std::optional<FileIdentity> IdentityOfFile(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdentityOfStat(st);
}

fs::path MakeFreshFolder(const fs::path& parent, std::string_view prefix) {
    std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return {};
    return fs::path(pattern);
}

std::string TemporaryFileName() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name(kTemporaryFilePrefix);
    for (int i = 0; i < 10; ++i) name += kDigits[random() % 36];
    return name;
}

bool IsTemporaryFileName(std::string_view name) {
    if (!name.starts_with(kTemporaryFilePrefix) || name.size() != kTemporaryFilePrefix.size() + 10) return false;
    return std::all_of(name.begin() + kTemporaryFilePrefix.size(), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

std::string StageFileAt(int dir, const std::string& name, FileMode mode, const std::function<bool(int fd)>& write,
                        const std::function<std::string()>& temporaryName) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) {
            errno = EEXIST;
            return {};
        }
    } else if (errno != ENOENT) {
        return {};
    }
    // A mode less the umask is the one the kernel gives the new file; an exact one is set
    // once the bytes are in, the file private until then. The bytes reach the disk before a
    // name points at them, so a power loss leaves the old file or the new one, never an empty
    // one.
    const bool exact = mode.rule == FileMode::Rule::kExact;
    const mode_t created = exact ? 0600 : static_cast<mode_t>(mode.bits);
    const auto filled = [&](int fd) {
        try {
            return write(fd) && (!exact || ::fchmod(fd, static_cast<mode_t>(mode.bits)) == 0) && ::fsync(fd) == 0;
        } catch (...) {
            return false;
        }
    };
    // An unnamed file, named once it is whole: an interrupted run leaves nothing half written.
    if (const UniqueFd unnamed(::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, created)); unnamed.ok()) {
        if (!filled(unnamed.get())) return {};
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::string temp = temporaryName();
            if (::linkat(AT_FDCWD, self.c_str(), dir, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return temp;
            if (errno != EEXIST) break;
        }
        if (errno != ENOENT) return {};  // no /proc to name it by: made the other way
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return {};
    }
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporaryName();
        fd = ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, created);
        if (fd < 0 && errno != EEXIST) return {};
    }
    if (fd < 0) return {};
    const bool ok = filled(fd);
    if (::close(fd) != 0 || !ok) {
        const int saved = errno;
        ::unlinkat(dir, temp.c_str(), 0);
        errno = saved;
        return {};
    }
    return temp;
}

bool ReplaceFileAt(int dir, const std::string& name, FileMode mode, const std::function<bool(int fd)>& write,
                   const std::function<std::string()>& temporaryName) {
    const std::string temp = StageFileAt(dir, name, mode, write, temporaryName);
    if (temp.empty()) return false;
    // rename() replaces the name itself, so a link put there meanwhile is not followed.
    if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) {
        const int saved = errno;
        ::unlinkat(dir, temp.c_str(), 0);
        errno = saved;
        return false;
    }
    // And the folder, so that the rename itself is kept.
    if (dir == AT_FDCWD) {
        const UniqueFd here(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (here.ok()) ::fsync(here.get());
    } else {
        ::fsync(dir);
    }
    return true;
}

bool ReplaceFileAt(int dir, const std::string& name, std::string_view bytes, FileMode mode) {
    return ReplaceFileAt(dir, name, mode, [bytes](int fd) { return WriteAll(fd, bytes); });
}

}  // namespace vornel
