// Starting programs and asking which folders running programs work in.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vornel {

// Starts `program` without waiting, in `folder`, with `arguments` after its own path and
// this process's environment. The new program gets only the standard descriptors 0, 1 and
// 2: every other descriptor of this process is closed in the child before the program
// starts, whether or not it was opened close-on-exec. The process id, 0 when it could not
// be started.
pid_t StartProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& folder);

// True when a running process that this user may inspect has its working folder or its
// executable in `folder` or below it. False for a folder that does not exist.
bool FolderInUse(const std::filesystem::path& folder);

}  // namespace vornel
