// A stand-in for a copy of the program in the updater's tests: the updated program that an
// installer starts (or execs) from the install folder as its last step, or an older copy
// that runs on while an installer replaces its file. It tries its own update on the test's
// staging folder, once the test says so, writes what came of it, and runs on until the test
// lets it end:
//   started_program STAGING ADDRESS RESULT GO DONE [own|install]
// At its start it writes its process id to RESULT.pid; RESULT gets "started" when the update
// went ahead, else the window's message (UTF-8), and RESULT.batch the batch file's text it
// would write. GO and DONE are files the test makes; each wait gives up after half a minute.
// With "own" it takes its folder and file name from its own executable, as the program
// does; else they are the current folder and "vornel". With "install" it does as with "own"
// and runs the whole update, to the installer's start (the settings file of the data folder
// gives the key and the certificates): RESULT gets "installed" when the installer was started.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "app/update/update.h"

namespace {

namespace fs = std::filesystem;

void WriteWhole(const fs::path& file, const std::string& text) {
    {
        std::ofstream out(fs::path(file).concat(".part"));
        out << text;
    }
    fs::rename(fs::path(file).concat(".part"), file);
}

void WaitForFile(const fs::path& file) {
    for (int i = 0; i < 3000 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 7 ? argv[6] : "";
    if (argc != 6 && !(argc == 7 && (mode == "own" || mode == "install"))) return 2;
    using namespace vornel;
    update::UpdateEnvironment env;
    if (mode.empty()) {
        env.programFolder = fs::current_path();
        env.programFileName = Text("vornel");
    }
    env.staging = argv[1];
    env.endOwnProcess = [] {};
    env.runBatch = [](const fs::path&) { return true; };
    update::SetUpdateEnvironmentForTests(env);
    WriteWhole(fs::path(argv[3]).concat(".pid"), std::to_string(::getpid()));
    WaitForFile(argv[4]);
    std::string result;
    {
        update::UpdateSession session;
        if (!session.StartUpdateDownload(Text(argv[2]), {})) {
            result = update::FailureText(session.status()).ToUtf8();
        } else if (mode != "install") {
            result = "started";
        } else if (!session.download().WaitForEnd(std::chrono::seconds(30))) {
            result = "the download did not end";
        } else {
            const update::UpdateStatus status = session.FinishUpdate();
            result = status == update::UpdateStatus::Installed ? "installed" : update::FailureText(status).ToUtf8();
        }
        session.download().StopDownload();
    }
    WriteWhole(fs::path(argv[3]).concat(".batch"),
               update::UpdateBatchText(update::CurrentUpdateEnvironment().programFileName).bytes());
    WriteWhole(argv[3], result);
    WaitForFile(argv[5]);
    return 0;
}
