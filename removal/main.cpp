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
        const std::string why = vornel::removal::InstallRootRefusal(argv[2]);
        if (why.empty()) return 0;
        std::printf("%s\n", why.c_str());
        return 1;
    }
    // `unvornel --install FOLDER VORNEL UNVORNEL ICON`: scripts/install's install step, which
    // writes what the removal reads. Exit 0 when done; else 1 and what failed on stderr.
    if (argc == 6 && std::string_view(argv[1]) == "--install") {
        const std::string failure = vornel::removal::InstallInto(
            argv[2], {{argv[3], std::string(vornel::removal::kMainProgramName), 0755},
                      {argv[4], "unvornel", 0755},
                      {argv[5], std::string(vornel::removal::kIconName), 0644}});
        if (failure.empty()) return 0;
        std::fprintf(stderr, "install: %s: %s\n", argv[2], failure.c_str());
        return 1;
    }
    return vornel::qt::RunWithQtBackend(argc, argv, [] { vornel::removal::StartRemovalProgram(); });
}
