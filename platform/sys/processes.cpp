// Processes on Linux: posix_spawn for starting, /proc for the folders in use.
#include "platform/sys/processes.h"

#include <spawn.h>

#include <cctype>
#include <string_view>
#include <system_error>

#include "platform/sys/sys.h"

extern char** environ;

namespace vornel {

namespace fs = std::filesystem;

pid_t StartProcess(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& folder) {
    try {
        std::vector<std::string> args{program.string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        if (posix_spawn_file_actions_init(&actions) != 0) return 0;
        pid_t pid = 0;
        // Descriptors of this process (sockets, pipes, shared memory, watches) stay here.
        const bool ok = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
                        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return ok ? pid : 0;
    } catch (...) {
        return 0;
    }
}

bool FolderInUse(const fs::path& folder) {
    try {
        std::error_code ec;
        const fs::path real = fs::canonical(folder, ec);
        if (ec) return false;
        for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
            for (const char* link : {"cwd", "exe"}) {
                std::error_code e;
                const fs::path target = fs::read_symlink(it->path() / link, e);
                if (!e && IsWithinFolder(target, real)) return true;
            }
        }
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace vornel
