// Starting programs with only the standard descriptors, and the folders running programs
// work in.
#include "platform/sys/processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/fd_listing.h"
#include "sys_test_util.h"

namespace vornel {
namespace {

namespace fs = std::filesystem;

int WaitForExit(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StartProcess, TheProgramGetsOnlyTheStandardDescriptorsInItsFolder) {
    test::TempDataDir dir;
    // Descriptors of this process, inheritable and close-on-exec.
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const int file = ::open((dir.root() / "open.txt").c_str(), O_RDWR | O_CREAT, 0600);
    const int closing = ::open((dir.root() / "cloexec.txt").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    ASSERT_GE(closing, 0);
    const fs::path out = dir.root() / "fds.txt";
    const pid_t pid = StartProcess("/bin/sh", {"-c", "pwd > cwd.txt; exec ls -l /proc/self/fd > \"$0\"", out.string()},
                                   dir.root());
    ::close(p[0]);
    ::close(p[1]);
    ::close(file);
    ::close(closing);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(WaitForExit(pid), 0);
    const std::string listing = test::Slurp(out);
    EXPECT_EQ(test::ListedDescriptors(listing), (std::vector<int>{0, 1, 2})) << listing;
    EXPECT_EQ(test::Slurp(dir.root() / "cwd.txt"), dir.root().string() + "\n");
}

TEST(StartProcess, AProgramThatCannotStartGivesZero) {
    test::TempDataDir dir;
    EXPECT_EQ(StartProcess(dir.root() / "missing", {}, dir.root()), 0);
    EXPECT_EQ(StartProcess("/bin/true", {}, dir.root() / "no folder"), 0);
}

TEST(FolderInUse, AProcessWorkingInAFolderOrBelowItUsesIt) {
    test::TempDataDir dir;
    const fs::path work = dir.root() / "run" / "package" / "sub";
    fs::create_directories(work);
    fs::create_directories(dir.root() / "run" / "pack");
    fs::create_directories(dir.root() / "other");
    EXPECT_FALSE(FolderInUse(dir.root() / "run"));
    const pid_t pid = StartProcess("/bin/sleep", {"60"}, work);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(FolderInUse(work));
    EXPECT_TRUE(FolderInUse(dir.root() / "run" / "package"));
    EXPECT_TRUE(FolderInUse(dir.root() / "run"));
    // A folder whose name begins like it, another folder, a missing one.
    EXPECT_FALSE(FolderInUse(dir.root() / "run" / "pack"));
    EXPECT_FALSE(FolderInUse(dir.root() / "other"));
    EXPECT_FALSE(FolderInUse(dir.root() / "missing"));
    // Through a link to it too.
    fs::create_directory_symlink(dir.root() / "run", dir.root() / "link");
    EXPECT_TRUE(FolderInUse(dir.root() / "link" / "package"));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_FALSE(FolderInUse(work));
}

TEST(RunningProcess, TellsARunningProcessFromAnEndedOneAndFromALaterOneOfTheSameId) {
    const std::optional<ProcessIdentity> self = RunningProcess(::getpid());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->pid, ::getpid());
    EXPECT_GT(self->startTime, 0u);
    EXPECT_TRUE(ProcessRunning(*self));
    EXPECT_FALSE(ProcessRunning(ProcessIdentity{self->pid, self->startTime + 1}));
    EXPECT_FALSE(RunningProcess(0));
    EXPECT_FALSE(RunningProcess(-1));

    // A child started after this process: a later start time; once it has exited (not yet
    // waited for) it counts as ended.
    test::TempDataDir dir;
    const pid_t child = StartProcess("/bin/sh", {"-c", "exec sleep 60"}, dir.root());
    ASSERT_GT(child, 0);
    const std::optional<ProcessIdentity> running = RunningProcess(child);
    ASSERT_TRUE(running);
    EXPECT_GE(running->startTime, self->startTime);
    EXPECT_TRUE(ProcessRunning(*running));
    ::kill(child, SIGKILL);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(RunningProcess(child));
    EXPECT_FALSE(ProcessRunning(*running));
    EXPECT_EQ(KnownProcess(child), running);  // the system still knows it until it is waited for
    EXPECT_EQ(WaitForExit(child), -1);
    EXPECT_FALSE(KnownProcess(child));
}

// A started program leads a process group of its own, which lives on in a process it
// started after the program itself has ended; an ended process not yet waited for counts
// as ended.
TEST(ProcessGroupRunning, TheGroupLivesWhileAnyOfItsProcessesRuns) {
    test::TempDataDir dir;
    const std::filesystem::path go = dir.root() / "go";
    const std::filesystem::path ready = dir.root() / "ready";
    const pid_t leader = StartProcess("/bin/sh",
                                      {"-c", "(i=0; while [ ! -e '" + go.string() + "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done) "
                                             "</dev/null >/dev/null 2>&1 & touch '" + ready.string() + "'; exec sleep 60"},
                                      dir.root());
    ASSERT_GT(leader, 0);
    for (int i = 0; i < 20000 && !std::filesystem::exists(ready); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(std::filesystem::exists(ready));
    EXPECT_EQ(::getpgid(leader), leader);
    EXPECT_NE(::getpgid(leader), ::getpgrp());
    const std::optional<ProcessIdentity> identity = RunningProcess(leader);
    ASSERT_TRUE(identity);
    EXPECT_TRUE(ProcessGroupRunning(*identity));
    // Another process of that id (a later start time) is not that group.
    EXPECT_FALSE(ProcessGroupRunning(ProcessIdentity{leader, identity->startTime + 1}));
    ::kill(leader, SIGKILL);
    EXPECT_EQ(WaitForExit(leader), -1);  // killed
    EXPECT_FALSE(RunningProcess(leader));
    EXPECT_TRUE(ProcessGroupRunning(*identity));  // its worker runs on
    std::ofstream(go).put('\n');
    bool ended = false;
    for (int i = 0; i < 20000 && !ended; ++i) {
        ended = !ProcessGroupRunning(*identity);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(ProcessGroupRunning(ProcessIdentity{0, 0}));
}

// A group whose leader has become a program set apart (exec), and what that program starts,
// is no work of the group's; a process the leader started before, now on its own, is.
TEST(ProcessGroupRunning, AProgramSetApartAndWhatItStartsDoNotCount) {
    test::TempDataDir dir;
    const std::filesystem::path program = dir.root() / "program", go = dir.root() / "go", work = dir.root() / "work.sh";
    std::filesystem::copy_file("/bin/sh", program);
    const std::optional<FileIdentity> programFile = IdentityOfFile(program);
    ASSERT_TRUE(programFile);
    // Works until the test lets it end (or half a minute has passed).
    std::ofstream(work) << "i=0; while [ ! -e '" << go.string() << "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n";
    for (const bool worker : {false, true}) {
        SCOPED_TRACE(worker ? "with a worker of its own" : "the program alone");
        std::filesystem::remove(go);
        const std::filesystem::path ready = dir.root() / (worker ? "ready-worker" : "ready");
        // The program starts a child (a plain sh) that works; the worker is on its own.
        const std::string run = "exec '" + program.string() + "' -c \"/bin/sh '" + work.string() + "' & touch '" +
                                ready.string() + "'; wait\"";
        const std::string lone = "(/bin/sh '" + work.string() + "' </dev/null >/dev/null 2>&1 &); ";
        const pid_t leader = StartProcess("/bin/sh", {"-c", (worker ? lone : std::string()) + run}, dir.root());
        ASSERT_GT(leader, 0);
        for (int i = 0; i < 20000 && !std::filesystem::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(std::filesystem::exists(ready));
        const std::optional<ProcessIdentity> identity = RunningProcess(leader);
        ASSERT_TRUE(identity);
        EXPECT_TRUE(ProcessGroupRunning(*identity));
        EXPECT_EQ(ProcessGroupRunning(*identity, {*programFile}), worker);
        std::ofstream(go).put('\n');
        EXPECT_EQ(WaitForExit(leader), 0);
        for (int i = 0; i < 20000 && ProcessGroupRunning(*identity); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
}  // namespace
}  // namespace vornel
