// The program `unvornel`: the removal program on the desktop backend.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/qt/qt_main.h"
#include "removal/removal.h"

int main(int argc, char** argv) {
    // `unvornel --check-root FOLDER`: scripts/install asks whether FOLDER may be an install
    // folder, by the rule the removal keeps. Exit 0 when it may; else 1 and why on stdout.
    if (argc == 3 && std::string_view(argv[1]) == "--check-root") {
        const std::string why = vornel::removal::RootRefusal(argv[2], true);
        if (why.empty()) return 0;
        std::printf("%s\n", why.c_str());
        return 1;
    }
    return vornel::qt::RunWithQtBackend(argc, argv, [] { vornel::removal::StartRemovalProgram(); });
}
