// The helpers for the programs' own folders and files: XDG base folders, the running
// program's path, the capped read without following links, the private and fresh folder
// makers, the file replacer.
#include "platform/sys/native_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "sys_test_util.h"
#include "support/temp_dir.h"

namespace vornel {
namespace {

namespace fs = std::filesystem;
using test::ModeOf;
using test::NamesIn;
using test::ScopedEnv;
using test::Slurp;
using test::Spit;

TEST(XdgBaseFolder, TakesAnAbsoluteValueElseTheDefaultBelowHome) {
    ScopedEnv home("HOME", "/h/u");
    struct Case {
        XdgBase base;
        const char* variable;
        std::optional<std::string> value;
        fs::path expected;
    } cases[] = {
        {XdgBase::kData, "XDG_DATA_HOME", std::nullopt, "/h/u/.local/share"},
        {XdgBase::kData, "XDG_DATA_HOME", "/d/", "/d"},
        {XdgBase::kData, "XDG_DATA_HOME", "share", "/h/u/.local/share"},   // relative: unset
        {XdgBase::kConfig, "XDG_CONFIG_HOME", std::nullopt, "/h/u/.config"},
        {XdgBase::kCache, "XDG_CACHE_HOME", "", "/h/u/.cache"},
        {XdgBase::kState, "XDG_STATE_HOME", "/s", "/s"},
        {XdgBase::kRuntime, "XDG_RUNTIME_DIR", std::nullopt, ""},
        {XdgBase::kRuntime, "XDG_RUNTIME_DIR", "/run/user/1", "/run/user/1"},
    };
    for (const Case& c : cases) {
        ScopedEnv variable(c.variable, c.value);
        EXPECT_EQ(XdgBaseFolder(c.base), c.expected) << c.variable << " " << c.value.value_or("(unset)");
    }
}

TEST(RunningProgramPath, IsThisTestProgram) {
    const fs::path self = RunningProgramPath();
    EXPECT_TRUE(self.is_absolute());
    EXPECT_EQ(self.filename(), "test_sys");
}

TEST(ReadFileNoFollow, ReadsARegularFileUpToItsCapOnly) {
    test::TempDataDir dir;
    Spit(dir.root() / "file", "12345");
    fs::create_symlink(dir.root() / "file", dir.root() / "link");
    ::mkfifo((dir.root() / "fifo").c_str(), 0600);
    struct stat st {};
    EXPECT_EQ(ReadFileNoFollow(AT_FDCWD, dir.root() / "file", 5, &st), "12345");
    EXPECT_EQ(st.st_size, 5);
    EXPECT_EQ(ReadFileNoFollow(AT_FDCWD, dir.root() / "file", 4), std::nullopt);
    EXPECT_EQ(ReadFileNoFollow(AT_FDCWD, dir.root() / "link", 5), std::nullopt);
    EXPECT_EQ(ReadFileNoFollow(AT_FDCWD, dir.root() / "fifo", 5), std::nullopt);
    EXPECT_EQ(ReadFileNoFollow(AT_FDCWD, dir.root(), 5), std::nullopt);
}

TEST(MakePrivateFolder, MakesOrTakesARealFolderOfMode0700) {
    test::TempDataDir dir;
    const fs::path made = dir.root() / "made", open = dir.root() / "open", link = dir.root() / "link";
    EXPECT_TRUE(MakePrivateFolder(AT_FDCWD, made).ok());
    EXPECT_EQ(ModeOf(made), 0700u);
    EXPECT_FALSE(MakeNewPrivateFolder(AT_FDCWD, made).ok()) << "a fresh one must be made now";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all);
    EXPECT_TRUE(MakePrivateFolder(AT_FDCWD, open).ok());
    EXPECT_EQ(ModeOf(open), 0700u);
    fs::create_directory_symlink(open, link);
    EXPECT_FALSE(MakePrivateFolder(AT_FDCWD, link).ok());
}

TEST(MakeFreshFolder, MakesANewFolderOfMode0700EachTime) {
    test::TempDataDir dir;
    const fs::path a = MakeFreshFolder(dir.root(), "run-"), b = MakeFreshFolder(dir.root(), "run-");
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), dir.root());
    EXPECT_EQ(a.filename().string().substr(0, 4), "run-");
    EXPECT_EQ(a.filename().string().size(), 10u);
    EXPECT_EQ(ModeOf(a), 0700u);
    EXPECT_TRUE(fs::is_directory(b));
    EXPECT_TRUE(MakeFreshFolder(dir.root() / "missing", "run-").empty());
}

TEST(TemporaryFileName, NamesTheReplacersTemporaryFilesAndNothingElse) {
    for (int i = 0; i < 100; ++i) {
        const std::string name = TemporaryFileName();
        EXPECT_TRUE(IsTemporaryFileName(name)) << name;
    }
    for (const char* name : {".vornel-tmp-", ".vornel-tmp-abc", ".vornel-tmp-0123456789x", ".vornel-tmp-ABCDEFGHIJ",
                             "vornel-tmp-0123456789", "vornel.tmp", "vornel.manifest.tmp1", ".vornel-tmp-01234/6789"})
        EXPECT_FALSE(IsTemporaryFileName(name)) << name;
}

// The file replacer's cases. Each starts from a folder holding "victim" (a file outside the
// replacement that no step may touch); `setup` adds what the case finds, the temporary names
// are taken in turn from `temporaryNames` (the replacer's own random ones when there are
// none), and `write` fills the temporary file. With `fileSizeLimit` the replacement runs in a
// child process that may write no file larger than that: the write fails as on a full disk.
struct ReplaceCase {
    const char* what;
    std::function<void(const fs::path&)> setup;
    std::vector<std::string> temporaryNames;
    std::string name;
    std::string bytes;                 // what the replacement writes
    bool failingWrite = false;         // the writer gives up after writing
    rlim_t fileSizeLimit = 0;
    bool replaced;
    std::optional<std::string> after;  // the regular file at `name` afterwards, if any
    std::set<std::string> namesAfter;  // every name in the folder afterwards
};

constexpr char kVictim[] = "victim's own bytes";
const std::string kOld(5000, 'o');

// The folder "folder" in `temp`, holding the file "victim" and what `setup` puts there.
fs::path CaseFolder(const test::TempDataDir& temp, const std::function<void(const fs::path&)>& setup) {
    const fs::path d = temp.root() / "folder";
    fs::create_directory(d);
    Spit(d / "victim", kVictim);
    if (setup) setup(d);
    return d;
}

// The temporary names a case gives, in turn (the last one again and again), or, when it gives
// none, the replacer's own.
std::function<std::string()> TemporaryNames(const std::vector<std::string>& given) {
    if (given.empty()) return TemporaryFileName;
    return [given, next = std::size_t{0}]() mutable { return given[std::min(next++, given.size() - 1)]; };
}

bool Replace(int dir, const ReplaceCase& c) {
    return ReplaceFileAt(dir, c.name, 0640, [&](int fd) { return WriteAll(fd, c.bytes) && !c.failingWrite; },
                         TemporaryNames(c.temporaryNames));
}

// Replace() in a child process that may write no file beyond `limit` bytes (the write then
// fails with EFBIG, as one fails with ENOSPC on a full disk).
bool ReplaceWithFileSizeLimit(int dir, const ReplaceCase& c) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        ::_exit(Replace(dir, c) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) {
        ADD_FAILURE() << "the child process did not run";
        return true;
    }
    return WEXITSTATUS(status) == 0;
}

TEST(ReplaceFileAt, ReplacesWholeThroughANewFileOrLeavesTheOldOneAsItWas) {
    const auto old = [](const fs::path& d) { Spit(d / "file", kOld); };
    const auto linkTo = [](const char* at, const char* target) {
        return [=](const fs::path& d) { fs::create_symlink(d / target, d / at); };
    };
    const std::string big(64 * 1024, 'n');
    const ReplaceCase cases[] = {
        {"a new file", nullptr, {}, "file", "new", false, 0, true, "new", {"file", "victim"}},
        {"an existing file replaced whole", old, {}, "file", "new", false, 0, true, "new", {"file", "victim"}},
        {"an empty file", old, {}, "file", "", false, 0, true, "", {"file", "victim"}},
        {"a link at the temporary name, followed by no write",
         [&](const fs::path& d) { old(d); fs::create_symlink(d / "victim", d / ".vornel-tmp-a"); },
         {".vornel-tmp-a", ".vornel-tmp-b"}, "file", "new", false, 0, true, "new", {".vornel-tmp-a", "file", "victim"}},
        {"a dangling link at the temporary name makes nothing at its target",
         linkTo(".vornel-tmp-a", "made-through-link"), {".vornel-tmp-a", ".vornel-tmp-b"}, "file", "new", false, 0, true,
         "new", {".vornel-tmp-a", "file", "victim"}},
        {"a file at the temporary name stays as it was",
         [&](const fs::path& d) { Spit(d / ".vornel-tmp-a", kVictim); },
         {".vornel-tmp-a", ".vornel-tmp-b"}, "file", "new", false, 0, true, "new", {".vornel-tmp-a", "file", "victim"}},
        {"every temporary name taken", [&](const fs::path& d) { old(d); Spit(d / ".vornel-tmp-a", kVictim); },
         {".vornel-tmp-a"}, "file", "new", false, 0, false, kOld, {".vornel-tmp-a", "file", "victim"}},
        {"a link at the name is no file to replace", linkTo("file", "victim"), {}, "file", "new", false, 0, false,
         std::nullopt, {"file", "victim"}},
        {"a folder at the name", [](const fs::path& d) { fs::create_directory(d / "file"); }, {}, "file", "new", false,
         0, false, std::nullopt, {"file", "victim"}},
        {"a write that fails leaves the old file", old, {}, "file", "new", true, 0, false, kOld, {"file", "victim"}},
        {"a full disk leaves the old file", old, {}, "file", big, false, 16 * 1024, false, kOld, {"file", "victim"}},
        {"a full disk and no file before", nullptr, {}, "file", big, false, 16 * 1024, false, std::nullopt, {"victim"}},
        {"a file the disk still holds", old, {}, "file", "new", false, 16 * 1024, true, "new", {"file", "victim"}},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDataDir temp;
        const fs::path d = CaseFolder(temp, c.setup);
        // Another name of the old file: a replacement makes a new file, never rewrites it.
        const bool hadOld = fs::is_regular_file(fs::symlink_status(d / "file"));
        if (hadOld) fs::create_hard_link(d / "file", temp.root() / "old");
        const UniqueFd dir(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(dir.ok());

        EXPECT_EQ(c.fileSizeLimit ? ReplaceWithFileSizeLimit(dir.get(), c) : Replace(dir.get(), c), c.replaced);

        const bool isFile = fs::is_regular_file(fs::symlink_status(d / "file"));
        EXPECT_EQ(isFile ? std::optional<std::string>(Slurp(d / "file")) : std::nullopt, c.after);
        if (c.replaced) {
            EXPECT_EQ(ModeOf(d / "file"), 0640u);
        }
        if (hadOld) {
            EXPECT_EQ(Slurp(temp.root() / "old"), kOld);
        }
        EXPECT_EQ(Slurp(d / "victim"), kVictim);
        if (fs::is_regular_file(fs::symlink_status(d / ".vornel-tmp-a"))) {
            EXPECT_EQ(Slurp(d / ".vornel-tmp-a"), kVictim);
        }
        EXPECT_EQ(NamesIn(d), c.namesAfter);
    }
}

// An exact mode (the install's files) is the file's whatever the umask, and the file stays
// private until it is written; a mode less the umask (a download) is the one a new file gets.
TEST(ReplaceFileAt, AnExactModeIgnoresTheUmaskAndAModeLessTheUmaskFollowsIt) {
    const struct {
        FileMode mode;
        mode_t umask;
        unsigned whileWritten;
        unsigned after;
    } cases[] = {
        {0640, 077, 0600, 0640},
        {0755, 022, 0600, 0755},
        {FileMode::LessUmask(0644), 077, 0600, 0600},
        {FileMode::LessUmask(0644), 022, 0644, 0644},
        {FileMode::LessUmask(0644), 027, 0640, 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode 0" << std::oct << c.mode.bits << ", umask 0" << c.umask);
        test::TempDataDir temp;
        const UniqueFd dir(::open(temp.root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(dir.ok());
        unsigned whileWritten = 0;
        const mode_t before = ::umask(c.umask);
        const bool replaced = ReplaceFileAt(dir.get(), "file", c.mode, [&](int fd) {
            struct stat st {};
            if (::fstat(fd, &st) == 0) whileWritten = st.st_mode & 07777;
            return WriteAll(fd, "bytes");
        });
        ::umask(before);
        ASSERT_TRUE(replaced);
        EXPECT_EQ(whileWritten, c.whileWritten);
        EXPECT_EQ(ModeOf(temp.root() / "file"), c.after);
    }
}

// --- Staging: a new file written whole under a temporary name, its name not touched ---------

TEST(StageFileAt, WritesANewFileWholeUnderATemporaryNameOrLeavesNothing) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> setup;
        std::vector<std::string> temporaryNames;   // empty: the real ones
        bool failingWrite;
        bool staged;
        std::set<std::string> namesAfter;          // but the staged file's
    };
    const Case cases[] = {
        {"a new name", nullptr, {}, false, true, {"victim"}},
        {"beside an old file, which stays", [](const fs::path& d) { Spit(d / "file", kOld); }, {}, false, true,
         {"file", "victim"}},
        {"a link at the temporary name is passed over", [](const fs::path& d) { fs::create_symlink(d / "victim", d / ".vornel-tmp-a"); },
         {".vornel-tmp-a", ".vornel-tmp-b"}, false, true, {".vornel-tmp-a", "victim"}},
        {"a link at the name is no file to replace", [](const fs::path& d) { fs::create_symlink(d / "victim", d / "file"); },
         {}, false, false, {"file", "victim"}},
        {"a write that fails leaves nothing", nullptr, {}, true, false, {"victim"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDataDir temp;
        const fs::path d = CaseFolder(temp, c.setup);
        const UniqueFd dir(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(dir.ok());
        const std::string staged = StageFileAt(dir.get(), "file", 0640, [&](int fd) { return WriteAll(fd, "new") && !c.failingWrite; },
                                               TemporaryNames(c.temporaryNames));
        EXPECT_EQ(!staged.empty(), c.staged);
        std::set<std::string> after = NamesIn(d);
        if (!staged.empty()) {
            EXPECT_TRUE(IsTemporaryFileName(staged) || staged == ".vornel-tmp-b") << staged;
            EXPECT_EQ(Slurp(d / staged), "new");
            EXPECT_EQ(ModeOf(d / staged), 0640u);
            after.erase(staged);
        }
        EXPECT_EQ(after, c.namesAfter);
        EXPECT_EQ(Slurp(d / "victim"), kVictim);
        if (fs::is_regular_file(fs::symlink_status(d / "file"))) {
            EXPECT_EQ(Slurp(d / "file"), kOld);
        }
    }
}

}  // namespace
}  // namespace vornel
