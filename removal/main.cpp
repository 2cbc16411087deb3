// The program `unvornel`: the removal program on the desktop backend.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/qt_main.h"
#include "removal/internal.h"

int main(int argc, char** argv) {
    // `unvornel --check-root FOLDER`: scripts/install asks whether FOLDER may be an install
    // folder, by the rule the removal keeps. Exit 0 when it may; else 1 and why on stdout.
    if (argc == 3 && std::string_view(argv[1]) == "--check-root") {
        const vornel::removal::Refusal why = vornel::removal::InstallRootRefusal(argv[2]);
        if (!why) return 0;
        std::printf("%s\n", why.words.c_str());
        return 1;
    }
    // `unvornel --install FOLDER VORNEL UNVORNEL ICON`: scripts/install's install step, which
    // writes what the removal reads. Exit 0 when done; else 1 and what failed on stderr. A
    // file of the user's that it keeps is named on stdout.
    if (argc == 6 && std::string_view(argv[1]) == "--install") {
        std::vector<std::string> notes;
        const std::string failure = vornel::removal::InstallInto(
            argv[2], {{argv[3], std::string(vornel::removal::kMainProgramName), 0755},
                      {argv[4], "unvornel", 0755},
                      {argv[5], std::string(vornel::removal::kIconName), 0644}}, &notes);
        for (const std::string& note : notes) std::printf("install: %s\n", note.c_str());
        if (failure.empty()) return 0;
        std::fprintf(stderr, "install: %s: %s\n", argv[2], failure.c_str());
        return 1;
    }
    return vornel::qt::RunWithQtBackend(argc, argv, [] { vornel::removal::StartRemovalProgram(); });
}
