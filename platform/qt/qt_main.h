// Runs the program on the desktop: creates the Qt application and the runtime with the Qt
// backend, calls `start` on the UI thread (it loads the first window), and runs the main loop
// until the last window is gone and the exit routine has run. Returns the process exit code.
#pragma once

#include <functional>

namespace vornel::qt {

int RunWithQtBackend(int argc, char** argv, const std::function<void()>& start);

}  // namespace vornel::qt
