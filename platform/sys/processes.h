// Starting programs and asking which folders running programs work in.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/file_identity.h"

namespace vornel {

// Starts `program` without waiting, in `folder`, with `arguments` after its own path and
// this process's environment, as the leader of a process group of its own (whose id is its
// process id): the processes it starts stay in that group unless they leave it. The new
// program gets only the standard descriptors 0, 1 and 2: every other descriptor of this
// process is closed in the child before the program starts, whether or not it was opened
// close-on-exec. The process id, 0 when it could not be started.
pid_t StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& folder);


// The file this program was started from, by the name it was started under, and its folder
// (the install folder): read once while the process starts, before main runs, and kept, so
// that a copy whose file an installer later renames or moves (into its package folder, say)
// still knows its program and folder as they were. The name is what /proc/self/exe named
// then, without the " (deleted)" the kernel appends once the file has been removed or
// replaced there; a file that truly bears such a name and is the one running keeps it.
// Empty when unknown.
std::filesystem::path OwnProgramFile();

// A process told apart from a later one that is given the same id: its id and the start time
// the system gave it (clock ticks after boot, field 22 of /proc/<pid>/stat).
struct ProcessIdentity {
    pid_t pid = 0;
    std::uint64_t startTime = 0;
    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

// The identity of process `pid` while it runs, of any user; nothing when there is no such
// process or it has ended (one that has exited but not been waited for counts as ended).
std::optional<ProcessIdentity> RunningProcess(pid_t pid);
// The identity of process `pid` while the system still knows it: running, or ended and not
// yet waited for (a child of this process that has exited); nothing otherwise.
std::optional<ProcessIdentity> KnownProcess(pid_t pid);
// Whether the process `identity` names still runs: that id, started at that time.
bool ProcessRunning(const ProcessIdentity& identity);

// Whether the process group that `leader` led still has a running process at work: the
// leader itself, or, once it has ended, any process of the group its id names (unless that id
// now names a later process). Ended processes not yet waited for do not count, and neither do
// the processes running one of the executables `apartFrom` (by device and inode, as
// /proc/<pid>/exe names the file each runs; the leader too, once it has exec'd one of them)
// nor what such a process started: they are that program's, not the group's work. A process
// whose executable cannot be read is at work.
bool ProcessGroupRunning(const ProcessIdentity& leader, const std::vector<FileIdentity>& apartFrom = {});

// True when a running process that this user may inspect has its working folder or its
// executable in `folder` or below it, unless it runs one of the executables `apartFrom`.
// False for a folder that does not exist.
bool FolderInUse(const std::filesystem::path& folder, const std::vector<FileIdentity>& apartFrom = {});
// The largest process id the system can give (the kernel's limit on 64-bit systems).
inline constexpr long long kMaxProcessId = 4 * 1024 * 1024;

}  // namespace vornel
