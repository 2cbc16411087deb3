// The helpers for the programs' own folders and files: XDG base folders, the running
// program's path, the capped read without following links, the private-folder maker.
#include "platform/sys/native_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "sys_test_util.h"
#include "support/temp_dir.h"

namespace vornel {
namespace {

namespace fs = std::filesystem;
using test::ModeOf;
using test::ScopedEnv;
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
    EXPECT_FALSE(MakePrivateFolder(AT_FDCWD, made, true).ok()) << "a fresh one must be made now";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all);
    EXPECT_TRUE(MakePrivateFolder(AT_FDCWD, open).ok());
    EXPECT_EQ(ModeOf(open), 0700u);
    fs::create_directory_symlink(open, link);
    EXPECT_FALSE(MakePrivateFolder(AT_FDCWD, link).ok());
}

}  // namespace
}  // namespace vornel
