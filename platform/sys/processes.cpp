// Processes on Linux: posix_spawn for starting, /proc for the folders in use.
#include "platform/sys/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"

extern char** environ;

namespace vornel {

namespace fs = std::filesystem;

// /proc/<pid>/stat is a line of about 300 bytes.
constexpr std::size_t kMaxProcStatBytes = 4096;

pid_t StartProcess(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder) {
    try {
        std::vector<std::string> args{program.string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        if (posix_spawn_file_actions_init(&actions) != 0) return 0;
        posix_spawnattr_t attributes;
        if (posix_spawnattr_init(&attributes) != 0) {
            posix_spawn_file_actions_destroy(&actions);
            return 0;
        }
        pid_t pid = 0;
        // Descriptors of this process (sockets, pipes, shared memory, watches) stay here.
        const bool ok = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
                        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP) == 0 &&
                        posix_spawnattr_setpgroup(&attributes, 0) == 0 &&
                        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ) == 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        return ok ? pid : 0;
    } catch (...) {
        return 0;
    }
}

namespace {

// The program's file as the process started from it (RunningProgramPath, read then too).
fs::path ProgramFileAtStart() {
    try {
        const fs::path exe = RunningProgramPath();
        constexpr std::string_view kGone = " (deleted)";
        const std::string& name = exe.native();
        if (name.size() <= kGone.size() || !name.ends_with(kGone)) return exe;
        const std::optional<FileIdentity> running = IdentityOfFile("/proc/self/exe");
        if (running && IdentityOfFile(exe) == running) return exe;
        return fs::path(name.substr(0, name.size() - kGone.size()));
    } catch (...) {
        return {};
    }
}

const fs::path& OwnProgramFileAtStart() {
    static const fs::path file = ProgramFileAtStart();
    return file;
}
[[maybe_unused]] const bool kOwnProgramRead = !OwnProgramFileAtStart().empty();

}  // namespace

fs::path OwnProgramFile() { return OwnProgramFileAtStart(); }

bool FolderInUse(const fs::path& folder, const std::vector<FileIdentity>& apartFrom) {
    try {
        std::error_code ec;
        const fs::path real = fs::canonical(folder, ec);
        if (ec) return false;
        for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
            bool inside = false;
            for (const char* link : {"cwd", "exe"}) {
                std::error_code e;
                const fs::path target = fs::read_symlink(it->path() / link, e);
                inside = inside || (!e && IsWithinFolder(target, real));
            }
            if (!inside) continue;
            const std::optional<FileIdentity> exe = apartFrom.empty() ? std::nullopt : IdentityOfFile(it->path() / "exe");
            if (!exe || std::find(apartFrom.begin(), apartFrom.end(), *exe) == apartFrom.end()) return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

namespace {

// What /proc/<pid>/stat tells of a process that has not ended.
struct ProcessStat {
    pid_t parent = 0;             // field 4
    pid_t group = 0;              // field 5
    std::uint64_t startTime = 0;  // field 22
};

// Which processes ReadProcessStat reads: running ones only, or also one that has ended and
// is not yet waited for (a zombie).
enum class Ended { kNone, kNotWaitedFor };

std::optional<ProcessStat> ReadProcessStat(pid_t pid, Ended ended = Ended::kNone) {
    if (pid <= 0) return std::nullopt;
    const std::optional<std::string> text =
        ReadFileNoFollow(AT_FDCWD, "/proc/" + std::to_string(pid) + "/stat", kMaxProcStatBytes);
    if (!text) return std::nullopt;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so the fields
    // are counted after its last ")".
    const std::string_view stat(*text);
    const std::size_t close = stat.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view rest = stat.substr(close + 1);
    auto next = [&rest]() {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        const std::size_t end = std::min(rest.find(' '), rest.size());
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(end);
        return field;
    };
    const auto number = [](std::string_view field, auto& value) {
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        return ec == std::errc() && end == field.data() + field.size() && !field.empty();
    };
    const std::string_view state = next();  // field 3
    if (state.empty() || (ended == Ended::kNone && (state == "Z" || state == "X" || state == "x"))) return std::nullopt;
    ProcessStat s;
    if (!number(next(), s.parent)) return std::nullopt;  // field 4
    if (!number(next(), s.group)) return std::nullopt;   // field 5
    for (int field = 6; field < 22; ++field) next();
    if (!number(next(), s.startTime)) return std::nullopt;  // field 22
    return s;
}

}  // namespace

std::optional<ProcessIdentity> RunningProcess(pid_t pid) {
    const std::optional<ProcessStat> stat = ReadProcessStat(pid);
    if (!stat) return std::nullopt;
    return ProcessIdentity{pid, stat->startTime};
}

std::optional<ProcessIdentity> KnownProcess(pid_t pid) {
    const std::optional<ProcessStat> stat = ReadProcessStat(pid, Ended::kNotWaitedFor);
    if (!stat) return std::nullopt;
    return ProcessIdentity{pid, stat->startTime};
}

bool ProcessRunning(const ProcessIdentity& identity) {
    const std::optional<ProcessIdentity> now = RunningProcess(identity.pid);
    return now && *now == identity;
}

bool ProcessGroupRunning(const ProcessIdentity& leader, const std::vector<FileIdentity>& apartFrom) {
    if (leader.pid <= 0) return false;
    // While the group has a process, the system gives its id to no new process: a process of
    // that id started at another time means the group has gone.
    const std::optional<ProcessIdentity> leaderNow = RunningProcess(leader.pid);
    if (leaderNow && *leaderNow != leader) return false;
    try {
        // One look at every running process: its parent, group, start and whether it runs
        // one of the executables set apart.
        struct Seen {
            ProcessStat stat;
            bool apart = false;
        };
        std::map<pid_t, Seen> seen;
        std::error_code ec;
        for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
            pid_t pid = 0;
            const std::string name = it->path().filename().string();
            const auto [last, e] = std::from_chars(name.data(), name.data() + name.size(), pid);
            if (e != std::errc() || last != name.data() + name.size()) continue;
            const std::optional<ProcessStat> stat = ReadProcessStat(pid);
            if (!stat) continue;
            Seen s{*stat, false};
            if (!apartFrom.empty()) {
                const std::optional<FileIdentity> exe = IdentityOfFile(it->path() / "exe");
                s.apart = exe && std::find(apartFrom.begin(), apartFrom.end(), *exe) != apartFrom.end();
            }
            seen.emplace(pid, s);
        }
        // A process set apart, or started by one (through any number of steps; a parent
        // always started before its child, so a reused id breaks the line).
        const auto setApart = [&seen](pid_t pid) {
            for (int step = 0; step < 4096 && pid > 1; ++step) {
                const auto found = seen.find(pid);
                if (found == seen.end()) return false;
                if (found->second.apart) return true;
                const auto parent = seen.find(found->second.stat.parent);
                if (parent == seen.end() || parent->second.stat.startTime > found->second.stat.startTime) return false;
                pid = found->second.stat.parent;
            }
            return false;
        };
        for (const auto& [pid, s] : seen) {
            const bool member = s.stat.group == leader.pid || (pid == leader.pid && leaderNow);
            if (member && !setApart(pid)) return true;
        }
    } catch (...) {
    }
    return false;
}

}  // namespace vornel
