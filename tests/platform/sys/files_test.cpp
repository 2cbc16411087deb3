#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "platform/sys/sys.h"
#include "sys_test_util.h"

namespace vornel {
namespace {

namespace fs = std::filesystem;
using test::Gbk;
using test::ModeOf;
using test::NamesIn;
using test::Slurp;
using test::Spit;

class FilesTest : public ::testing::Test {
protected:
    Text File(const char* utf8Name) const { return GetProgramDirectory() + T("\\") + T(utf8Name); }
    fs::path Native(const char* utf8Name) const { return dir_.data() / utf8Name; }

    test::TempDataDir dir_;
};

TEST_F(FilesTest, WriteThenReadKeepsEveryByte) {
    const Bytes bytes("GBK \xD6\xD0\xCE\xC4\0zero\r\nend", 18);
    ASSERT_TRUE(WriteFileBytes(File("软件缓存数据.txt"), bytes));
    EXPECT_EQ(Slurp(Native("软件缓存数据.txt")), bytes);
    EXPECT_EQ(ReadFileBytes(File("软件缓存数据.txt")), bytes);
    // Written again: replaced whole, not appended to.
    ASSERT_TRUE(WriteFileBytes(File("软件缓存数据.txt"), "short"));
    EXPECT_EQ(ReadFileBytes(File("软件缓存数据.txt")), "short");
    ASSERT_TRUE(WriteFileBytes(File("软件缓存数据.txt"), ""));
    EXPECT_TRUE(fs::exists(Native("软件缓存数据.txt")));
    EXPECT_EQ(ReadFileBytes(File("软件缓存数据.txt")), "");
}

TEST_F(FilesTest, WhatCannotBeReadReadsEmpty) {
    EXPECT_EQ(ReadFileBytes(File("missing.txt")), "");
    EXPECT_EQ(ReadFileBytes(File("missing\\deeper.txt")), "");
    fs::create_directory(Native("folder"));
    EXPECT_EQ(ReadFileBytes(File("folder")), "");
    // A named pipe without a writer would block a plain open.
    ASSERT_EQ(::mkfifo(Native("pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes(File("pipe")), "");
    EXPECT_EQ(ReadFileBytes(Text()), "");
    EXPECT_EQ(ReadFileBytes(Gbk(std::string_view("a\0b", 3))), "");
}

TEST_F(FilesTest, FilesAreCreatedPrivate) {
    ASSERT_TRUE(WriteFileBytes(File("new.txt"), "x"));
    EXPECT_EQ(ModeOf(Native("new.txt")), 0600u);
    Spit(Native("open.txt"), "old");
    ASSERT_EQ(::chmod(Native("open.txt").c_str(), 0644), 0);
    ASSERT_TRUE(WriteFileBytes(File("open.txt"), "new"));
    EXPECT_EQ(ModeOf(Native("open.txt")), 0600u);
    EXPECT_EQ(Slurp(Native("open.txt")), "new");
}

TEST_F(FilesTest, WritingLeavesNoTemporaryFile) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(WriteFileBytes(File("a.txt"), std::string(1000 * i, 'a')));
    EXPECT_FALSE(WriteFileBytes(File("nofolder\\a.txt"), "x"));
    EXPECT_EQ(NamesIn(dir_.data()), (std::set<std::string>{"a.txt"}));
}

TEST_F(FilesTest, SymbolicLinkIsNeverWrittenThrough) {
    Spit(Native("real.txt"), "original");
    fs::create_symlink(Native("real.txt"), Native("link.txt"));
    EXPECT_FALSE(WriteFileBytes(File("link.txt"), "attack"));
    EXPECT_EQ(Slurp(Native("real.txt")), "original");
    EXPECT_TRUE(fs::is_symlink(Native("link.txt")));
    // A dangling link does not create its target either.
    fs::create_symlink(Native("target.txt"), Native("dangling.txt"));
    EXPECT_FALSE(WriteFileBytes(File("dangling.txt"), "attack"));
    EXPECT_FALSE(fs::exists(Native("target.txt")));
    EXPECT_EQ(NamesIn(dir_.data()), (std::set<std::string>{"real.txt", "link.txt", "dangling.txt"}));
}

TEST_F(FilesTest, WriteFailures) {
    EXPECT_FALSE(WriteFileBytes(File("missing\\a.txt"), "x"));
    EXPECT_FALSE(fs::exists(Native("missing")));
    fs::create_directory(Native("folder"));
    EXPECT_FALSE(WriteFileBytes(File("folder"), "x"));
    EXPECT_TRUE(fs::is_directory(Native("folder")));
    EXPECT_FALSE(WriteFileBytes(Text(), "x"));
    EXPECT_FALSE(WriteFileBytes(Gbk(std::string_view("a\0b", 3)), "x"));
    EXPECT_FALSE(WriteFileBytes(GetProgramDirectory() + T("\\"), "x"));
}

TEST_F(FilesTest, DrivePathsLiveInTheExchangeFolder) {
    ASSERT_TRUE(WriteFileBytes(T("C:\\选择图片.txt"), "http://p/1.png"));
    EXPECT_EQ(Slurp(ExchangeDirectory() / "选择图片.txt"), "http://p/1.png");
    EXPECT_EQ(ReadFileBytes(T("c:\\选择图片.txt")), "http://p/1.png");
    EXPECT_TRUE(FileExists(T("C:\\选择图片.txt")));
    EXPECT_TRUE(DeleteFile(T("C:\\选择图片.txt")));
    EXPECT_FALSE(FileExists(T("C:\\选择图片.txt")));
}

TEST_F(FilesTest, Delete) {
    Spit(Native("a.txt"), "x");
    EXPECT_TRUE(DeleteFile(File("a.txt")));
    EXPECT_FALSE(fs::exists(Native("a.txt")));
    EXPECT_FALSE(DeleteFile(File("a.txt")));
    fs::create_directory(Native("folder"));
    EXPECT_FALSE(DeleteFile(File("folder")));
    EXPECT_TRUE(fs::is_directory(Native("folder")));
    Spit(Native("real.txt"), "x");
    fs::create_symlink(Native("real.txt"), Native("link.txt"));
    EXPECT_TRUE(DeleteFile(File("link.txt")));  // the link goes, its target stays
    EXPECT_TRUE(fs::exists(Native("real.txt")));
    EXPECT_FALSE(DeleteFile(Gbk(std::string_view("a\0b", 3))));
}

TEST_F(FilesTest, ExistsAndIsDirectory) {
    Spit(Native("file.txt"), "x");
    fs::create_directory(Native("folder"));
    struct Case {
        Text path;
        bool exists, directory;
    };
    const Case cases[] = {
        {File("file.txt"), true, false},
        {File("folder"), true, true},
        {File("missing"), false, false},
        {GetProgramDirectory(), true, true},
        {Text(), false, false},
        {Gbk(std::string_view("\0", 1)), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.bytes());
        EXPECT_EQ(FileExists(c.path), c.exists);
        EXPECT_EQ(IsDirectory(c.path), c.directory);
    }
}

TEST_F(FilesTest, MakeDirectoryMakesOneLevel) {
    EXPECT_TRUE(MakeDirectory(File("软件配置保存")));
    EXPECT_TRUE(fs::is_directory(Native("软件配置保存")));
    EXPECT_EQ(ModeOf(Native("软件配置保存")), 0700u);
    EXPECT_TRUE(MakeDirectory(File("软件配置保存")));  // already there
    EXPECT_FALSE(MakeDirectory(File("a\\b")));
    EXPECT_FALSE(fs::exists(Native("a")));
    Spit(Native("file"), "x");
    EXPECT_FALSE(MakeDirectory(File("file")));
    EXPECT_FALSE(MakeDirectory(Text()));
}

class ListFolderTest : public FilesTest {
protected:
    void SetUp() override {
        fs::create_directory(Native("软件配置保存"));
        for (const char* name : {"b.ini", "a.txt", "C.INI", "誠.ini", "专业单张全屏软件数据2021年7月4日9时5分3秒.ini", "noext"})
            Spit(Native("软件配置保存") / name, "x");
        fs::create_directory(Native("软件配置保存") / "sub.ini");
    }
    Text Pattern(const char* utf8Mask) const { return File("软件配置保存") + T("\\") + T(utf8Mask); }
    static std::vector<Text> Names(std::initializer_list<const char*> utf8) {
        std::vector<Text> names;
        for (const char* n : utf8) names.push_back(T(n));
        return names;
    }
};

TEST_F(ListFolderTest, AllFilesSortedByTheirGbkBytes) {
    // "C" 0x43 < "a" 0x61 < "b" 0x62 < "n" 0x6E < "誠" 0xD55C < "专" 0xD7A8.
    EXPECT_EQ(ListFolder(Pattern("*.*")),
              Names({"C.INI", "a.txt", "b.ini", "noext", "誠.ini", "专业单张全屏软件数据2021年7月4日9时5分3秒.ini"}));
    EXPECT_EQ(ListFolder(Pattern("*")), ListFolder(Pattern("*.*")));
}

TEST_F(ListFolderTest, SuffixAndOtherPatterns) {
    EXPECT_EQ(ListFolder(Pattern("*.ini")),
              Names({"C.INI", "b.ini", "誠.ini", "专业单张全屏软件数据2021年7月4日9时5分3秒.ini"}));
    EXPECT_EQ(ListFolder(Pattern("?.ini")), Names({"C.INI", "b.ini", "誠.ini"}));
    EXPECT_EQ(ListFolder(Pattern("专业*")), Names({"专业单张全屏软件数据2021年7月4日9时5分3秒.ini"}));
    EXPECT_EQ(ListFolder(Pattern("*.TXT")), Names({"a.txt"}));
    EXPECT_EQ(ListFolder(Pattern("*.png")), Names({}));
}

TEST_F(ListFolderTest, LeavesOutNamesTheProgramCannotReach) {
    const fs::path folder = Native("软件配置保存");
    Spit(folder / "emoji\xF0\x9F\x98\x80.ini", "x");  // no GBK form
    Spit(folder / "back\\slash.ini", "x");
    Spit(folder / ".vornel-tmp-abcdef", "x");      // a write in progress
    EXPECT_EQ(ListFolder(Pattern("*.ini")),
              Names({"C.INI", "b.ini", "誠.ini", "专业单张全屏软件数据2021年7月4日9时5分3秒.ini"}));
}

TEST_F(ListFolderTest, MissingOrUnusableFolderListsNothing) {
    EXPECT_TRUE(ListFolder(File("missing\\*.*")).empty());
    EXPECT_TRUE(ListFolder(File("软件配置保存\\a.txt\\*.*")).empty());
    EXPECT_TRUE(ListFolder(File("软件配置保存\\")).empty());
    EXPECT_TRUE(ListFolder(Text()).empty());
    EXPECT_TRUE(ListFolder(Gbk(std::string_view("\0*.*", 4))).empty());
}

TEST_F(ListFolderTest, UnreadableFolderListsNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder rights do not bind root";
    ASSERT_EQ(::chmod(Native("软件配置保存").c_str(), 0), 0);
    EXPECT_TRUE(ListFolder(Pattern("*.*")).empty());
}

TEST_F(ListFolderTest, DriveFolder) {
    ASSERT_TRUE(WriteFileBytes(T("C:\\选择数据宝贝.txt"), "x"));
    ASSERT_TRUE(WriteFileBytes(T("C:\\选择图片.txt"), "x"));
    EXPECT_EQ(ListFolder(T("C:\\*.txt")), Names({"选择数据宝贝.txt", "选择图片.txt"}));
}

}  // namespace
}  // namespace vornel
