// A small interpreter for the update's batch file, so that no command shell is started.
//
// It knows exactly the commands the batch holds, with the switches the system's commands
// take; a command with a switch it does not take does nothing, as the system's command does
// after its error message:
//   @...                 the line is not echoed (nothing is echoed anyway)
//   echo off | on        echo state; "echo <text>" prints nowhere
//   rem ..., :: ...      comments
//   taskkill /im <name> | /pid <n> [/f] [/t]
//                        ends only this program's own process: a name equal to the
//                        program's file name (ignoring ASCII case) or this process's id
//                        calls the end-own-process routine; any other process is left alone
//   del | erase [/f] [/q] <name>...
//                        deletes files of the batch file's own folder by plain name (no
//                        folders, no wildcards, no paths); a missing file is no error
// Anything else is an unknown command and does nothing. "%0" stands for the batch file's
// name as it was started, "%%" for "%". Lines end in CR LF or LF; the file is read whole
// before the first line runs, so a batch may delete itself.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel::update {

struct BatchContext {
    Text programFileName;                    // for taskkill /im
    std::function<void()> endOwnProcess;     // taskkill of our own process
};

// Runs the batch file at `file` (its folder is the folder the commands work in, its file
// name is %0). False when the file cannot be read (missing, a link, not a regular file).
// `trace` receives one line per command: what it did ("deleted update.zip",
// "taskkill: invalid switch /frem", ...).
bool RunBatchFile(const std::filesystem::path& file, const BatchContext& context,
                  std::vector<std::string>* trace = nullptr);

}  // namespace vornel::update
