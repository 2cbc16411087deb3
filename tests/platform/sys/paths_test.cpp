/*
 * Checks how paths in the program's own text form become native paths, and which folders serve for
 * data, file exchange, temporary files, the desktop and the programs menu. The tests steer these
 * choices through environment variables, then compare the returned path and, for folders that get
 * made, the mode bits and what lies on disk. The data folder is process-wide state remembered
 * between calls, so a variable changed with plain setenv shows only after a reset, while tests
 * that change it through ScopedEnv expect the new answer at once. SpecialFolderTest builds on
 * PathsTest by putting a home folder into the same directory tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"
#include "sys_test_util.h"

namespace vornel {
namespace {

namespace fs = std::filesystem;
using test::Gbk;
using test::ModeOf;
using test::NamesIn;
using test::ScopedEnv;
using test::Spit;

class PathsTest : public ::testing::Test {
protected:
    // Being a base class member, it is built before the ScopedEnv members of SpecialFolderTest,
    // which call root() on it, and is destroyed after them, so those variables are put back first.
    test::TempDataDir dir_;
};

// --- NativePath ----------------------------------------------------------------------

TEST_F(PathsTest, NativePathTable) {
    const fs::path ex = ExchangeDirectory();
    // With an empty folder the row for "C:\" would expect the same empty path as the refused rows,
    // and the table could no longer tell them apart.
    ASSERT_FALSE(ex.empty());
    struct Case {
        Text program;
        // An empty path means the text is refused: it climbs out of the folder, is empty, or holds
        // a NUL byte.
        fs::path native;
    };
    // Separators can be told apart only after decoding. In the "/srv/" row the bytes D5 5C 5C 81
    // 5C hold three 5C, but the first and third are second bytes of characters, so just the middle
    // one becomes "/". In "C:\a\..\..\b" the first ".." undoes "a" and the second would leave the
    // folder, hence the refusal. The NUL row passes its length 3, since a plain literal would end
    // at the NUL and test "a" instead.
    const Case cases[] = {
        // Drive paths name files in the exchange folder, whatever the letter and its case.
        {T("C:\\选择图片.txt"), ex / "选择图片.txt"},
        {T("c:\\选择数据宝贝.txt"), ex / "选择数据宝贝.txt"},
        {T("Z:\\sub\\a.txt"), ex / "sub/a.txt"},
        {T("C:/x.txt"), ex / "x.txt"},
        {T("C:\\\\double.txt"), ex / "double.txt"},
        {T("C:\\"), ex},
        // "誠" is D5 5C in GBK: its second byte is not a separator.
        {Gbk("C:\\\xD5\x5C.txt"), ex / "誠.txt"},
        // Nothing climbs out of the exchange folder.
        {T("C:\\..\\etc\\passwd"), fs::path()},
        {T("C:\\a\\..\\..\\b"), fs::path()},
        // Anything else: GBK to UTF-8, then "\" to "/".
        {Gbk("\xD5\x5C.txt"), "誠.txt"},
        {Gbk("/srv/\xD5\x5C\\\x81\x5C.ini"), "/srv/誠/乗.ini"},
        {T("/home/u/.local/share/vornel\\软件配置保存\\专业单张全屏软件数据2021年7月4日9时5分3秒.ini"),
         "/home/u/.local/share/vornel/软件配置保存/专业单张全屏软件数据2021年7月4日9时5分3秒.ini"},
        {GetProgramDirectory() + T("\\图片数据配置\\图片数据保存.ini"), dir_.data() / "图片数据配置/图片数据保存.ini"},
        {GetProgramDirectory() + T("\\店铺宝贝数据\\淘宝宝贝数据.ini"), dir_.data() / "店铺宝贝数据/淘宝宝贝数据.ini"},
        {T("relative\\name"), "relative/name"},
        {T("C:x.txt"), "C:x.txt"},  // no separator after the colon: not a drive path
        {T("1:\\x"), "1:/x"},
        {Text(), fs::path()},
        {Gbk(std::string_view("a\0b", 3)), fs::path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.ToUtf8());
        EXPECT_EQ(NativePath(c.program), c.native);
    }
}

// --- The data folder -----------------------------------------------------------------

TEST(IsWithinFolder, ComparesWholePartsAfterDotsAndTrailingSeparators) {
    struct Case {
        const char* inner;
        const char* outer;
        bool within;
    };
    // A folder lies within itself. A plain prefix test would wrongly accept "/ab" in "/a", and
    // comparing before the dots are resolved would accept "/a/../b", which is really "/b".
    const Case cases[] = {
        {"/a/b", "/a", true},      {"/a", "/a", true},       {"/a/", "/a", true},
        {"/a", "/a/", true},       {"/ab", "/a", false},     {"/a", "/a/b", false},
        {"/a/b/../c", "/a", true}, {"/a/../b", "/a", false}, {"/x", "/", true},
        {"/a/./b", "/a/b", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWithinFolder(c.inner, c.outer), c.within) << c.inner << " in " << c.outer;
}

TEST_F(PathsTest, ProgramDirectoryIsTheDataFolderWithoutTrailingSeparator) {
    EXPECT_EQ(GetProgramDirectory(), Text::FromUtf8(dir_.data().string()));
    // Program paths are formed by appending text that begins with its own backslash, as the table
    // above does with "\图片数据配置\...", so a separator at the end here would be doubled.
    EXPECT_NE(GetProgramDirectory().bytes().back(), '/');
}

TEST_F(PathsTest, DataFolderIsCreatedPrivateWithItsParents) {
    const fs::path wanted = dir_.root() / "new" / "deeper";
    // Two levels are missing, and the value ends in a slash that must not show in the answer. Both
    // new levels have to be 0700, not just the last one.
    ScopedEnv env("VORNEL_DATA_DIR", wanted.string() + "/");
    EXPECT_EQ(GetProgramDirectory(), Text::FromUtf8(wanted.string()));
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(ModeOf(wanted), 0700u);
    EXPECT_EQ(ModeOf(dir_.root() / "new"), 0700u);
}

TEST_F(PathsTest, DataFolderFromXdgDataHomeThenHome) {
    // The program's own variable wins over the XDG and home ones, so it has to be unset before
    // those can be seen at work.
    ScopedEnv noOwn("VORNEL_DATA_DIR", std::nullopt);
    ScopedEnv home("HOME", (dir_.root() / "home").string());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir_.root() / "xdg").string());
        EXPECT_EQ(GetProgramDirectory(), Text::FromUtf8((dir_.root() / "xdg" / "vornel").string()));
        EXPECT_TRUE(fs::is_directory(dir_.root() / "xdg" / "vornel"));
    }
    // A relative XDG_DATA_HOME counts as unset: both rounds must end in the folder below HOME, not
    // in one below the current directory.
    for (std::optional<std::string> xdg : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        ScopedEnv env("XDG_DATA_HOME", xdg);
        const fs::path expected = dir_.root() / "home" / ".local" / "share" / "vornel";
        EXPECT_EQ(GetProgramDirectory(), Text::FromUtf8(expected.string()));
        EXPECT_TRUE(fs::is_directory(expected));
        EXPECT_EQ(ModeOf(expected), 0700u);
    }
}

TEST_F(PathsTest, FoldersAreRememberedUntilReset) {
    const Text before = GetProgramDirectory();
    const fs::path other = dir_.root() / "other";
    ::setenv("VORNEL_DATA_DIR", other.c_str(), 1);
    // The variable already names another folder, yet the remembered answer stands until the reset.
    // Code that changes the environment directly has to call ResetFoldersForTests itself.
    EXPECT_EQ(GetProgramDirectory(), before);
    ResetFoldersForTests();
    EXPECT_EQ(GetProgramDirectory(), Text::FromUtf8(other.string()));
    // TempDataDir puts its own value back at the end of the test.
}

// --- The exchange folder -------------------------------------------------------------

TEST_F(PathsTest, ExchangeFolderIsPrivateInTheRuntimeFolder) {
    EXPECT_EQ(ExchangeDirectory(), dir_.root() / "run" / "vornel");
    EXPECT_EQ(ModeOf(dir_.root() / "run" / "vornel"), 0700u);
}

TEST_F(PathsTest, ExistingExchangeFolderLosesOpenRights) {
    fs::create_directory(dir_.root() / "run" / "vornel");
    // The mode is set explicitly because the one create_directory gives depends on the umask. The
    // folder must then be kept and tightened from 0755 to 0700, not passed over for another.
    ASSERT_EQ(::chmod((dir_.root() / "run" / "vornel").c_str(), 0755), 0);
    EXPECT_EQ(ExchangeDirectory(), dir_.root() / "run" / "vornel");
    EXPECT_EQ(ModeOf(dir_.root() / "run" / "vornel"), 0700u);
}

TEST_F(PathsTest, ExchangeFolderFallsBackInsideTheDataFolder) {
    // Three unusable runtime folders: unset, relative, and absolute but missing. Each must lead to
    // "exchange" in the data folder.
    for (std::optional<std::string> runtime :
         {std::optional<std::string>(), std::optional<std::string>("relative/run"),
          std::optional<std::string>((dir_.root() / "no-such-run").string())}) {
        ScopedEnv env("XDG_RUNTIME_DIR", runtime);
        EXPECT_EQ(ExchangeDirectory(), dir_.data() / "exchange");
        EXPECT_EQ(ModeOf(dir_.data() / "exchange"), 0700u);
    }
}

TEST_F(PathsTest, LinkedExchangeFolderIsNotUsed) {
    fs::create_directory(dir_.root() / "elsewhere");
    fs::create_directory_symlink(dir_.root() / "elsewhere", dir_.root() / "run" / "vornel");
    EXPECT_EQ(ExchangeDirectory(), dir_.data() / "exchange");
    // Writing a file through a drive path shows that file access uses the same fallback folder.
    // The right return value alone would not prove that nothing lands behind the link.
    ASSERT_TRUE(WriteFileBytes(T("C:\\选择图片.txt"), "x"));
    EXPECT_TRUE(NamesIn(dir_.root() / "elsewhere").empty());
    EXPECT_TRUE(fs::exists(dir_.data() / "exchange" / "选择图片.txt"));
}

TEST_F(PathsTest, BothExchangeCandidatesLinkedGivesAFreshFolder) {
    fs::create_directory(dir_.root() / "elsewhere");
    fs::create_directory_symlink(dir_.root() / "elsewhere", dir_.root() / "run" / "vornel");
    fs::create_directory_symlink(dir_.root() / "elsewhere", dir_.data() / "exchange");
    const fs::path ex = ExchangeDirectory();
    // The preferred folder and the fallback are both links here, so a new folder beside the
    // fallback is the remaining choice.
    EXPECT_EQ(ex.parent_path(), dir_.data());
    // rfind with position 0 can match only at the start, so this is a prefix test. The dash
    // matters: the linked folder is named plain "exchange" and cannot pass.
    EXPECT_EQ(ex.filename().string().rfind("exchange-", 0), 0u);
    // symlink_status does not follow links, so a link to a directory fails this check, where
    // is_directory on the path itself would accept it.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(ex)));
    EXPECT_EQ(ModeOf(ex), 0700u);
}

TEST_F(PathsTest, ExchangeFolderOfAnotherUserIsNotUsed) {
    // A folder's owner can change its mode at any time, so tightening the rights is no help when
    // it belongs to someone else; it must be passed over.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const fs::path foreign = dir_.root() / "run" / "vornel";
    fs::create_directory(foreign);
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
    EXPECT_EQ(ExchangeDirectory(), dir_.data() / "exchange");
}

// --- The private temporary folder ----------------------------------------------------

TEST_F(PathsTest, PrivateTempFolder) {
    // The name carries the effective user id, so users sharing one temporary directory get
    // separate folders: id 1000 gives "vornel-1000".
    const fs::path expected = dir_.root() / ("vornel-" + std::to_string(::geteuid()));
    EXPECT_EQ(PrivateTempDirectory(), expected);
    EXPECT_EQ(ModeOf(expected), 0700u);
}

TEST_F(PathsTest, LinkedTempFolderGivesAFreshOne) {
    const std::string stem = "vornel-" + std::to_string(::geteuid());
    fs::create_directory(dir_.root() / "elsewhere");
    fs::create_directory_symlink(dir_.root() / "elsewhere", dir_.root() / stem);
    const fs::path temp = PrivateTempDirectory();
    EXPECT_EQ(temp.parent_path(), dir_.root());
    // The stem is followed by one more dash, so for id 1000 the name must begin "vornel-1000-",
    // which the linked "vornel-1000" does not.
    EXPECT_EQ(temp.filename().string().rfind(stem + "-", 0), 0u);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(temp)));
    EXPECT_EQ(ModeOf(temp), 0700u);
}

TEST_F(PathsTest, InstallDirectoryHoldsThisProgram) {
    const fs::path dir = InstallDirectory();
    EXPECT_TRUE(dir.is_absolute());
    // Ties the test to the name of its own executable: renaming the "test_sys" target means
    // changing this line too.
    EXPECT_TRUE(fs::is_regular_file(dir / "test_sys"));
}

// --- Special folders -----------------------------------------------------------------

class SpecialFolderTest : public PathsTest {
protected:
    fs::path Home() const { return dir_.root() / "home"; }
    // Special folders are returned as text with a "/" at the end, unlike GetProgramDirectory,
    // which has none.
    static Text Folder(const fs::path& p) { return Text::FromUtf8(p.string() + "/"); }

    ScopedEnv home_{"HOME", (dir_.root() / "home").string()};
    // Unset, so that the defaults below HOME apply and the settings of the account running the
    // tests cannot leak in.
    ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv data_{"XDG_DATA_HOME", std::nullopt};
};

TEST_F(SpecialFolderTest, DesktopFromUserDirs) {
    fs::create_directories(Home() / ".config");
    struct Case {
        const char* file;  // nullptr: no user-dirs.dirs
        fs::path expected;
    };
    // The last line for the desktop wins, and a value that cannot be used falls back to "Desktop"
    // in the home folder. A backslash is dropped only before a character the format escapes: the
    // file text a\$b gives a$b and d\\e gives d\e, while \x keeps its backslash. "$HOME" must be
    // followed by "/" or the closing quote, so "$HOMEx/y" is no value.
    const Case cases[] = {
        {nullptr, Home() / "Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", Home() / "桌面"},
        {"# XDG_DESKTOP_DIR=\"$HOME/no\"\nXDG_DOWNLOAD_DIR=\"$HOME/下载\"\n  XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"",
         Home() / "Schreibtisch"},
        {"XDG_DESKTOP_DIR=\"$HOME/one\"\nXDG_DESKTOP_DIR=\"$HOME/two\"\n", Home() / "two"},
        {"XDG_DESKTOP_DIR=\"/srv/desk/\"\n", "/srv/desk"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"\n", Home()},
        {"XDG_DESKTOP_DIR=\"$HOME\"\n", Home()},                          // home as desktop, as GLib and xdg-user-dir read it
        {"XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n", Home() / "a\"b"},
        {"XDG_DESKTOP_DIR=\"desk\"\n", Home() / "Desktop"},          // not a path the format allows
        {"XDG_DESKTOP_DIR=$HOME/unquoted\n", Home() / "Desktop"},
        {"XDG_DESKTOP_DIR=\"$HOME/unclosed\n", Home() / "Desktop"},       // no closing quote: no value
        {"XDG_DESKTOP_DIR=\"$HOME/Desk\r\n", Home() / "Desktop"},          // nor with CRLF
        {"XDG_DESKTOP_DIR=\"$HOME/Desk\"\r\n", Home() / "Desk"},
        {"XDG_DESKTOP_DIR=\"$HOME/D \"q\"\"\n", Home() / "D \"q\""},      // to the last quote of the line
        {"XDG_DESKTOP_DIR=\"$HOME/a\\$b \\`c\\` d\\\\e \\x\"\n", Home() / "a$b `c` d\\e \\x"},  // the writer's escapes
        {"XDG_DESKTOP_DIR=\"$HOMEx/y\"\n", Home() / "Desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(none)");
        std::error_code ec;
        // Clears the previous row's file, or the row without one would read it. No folder reset is
        // needed between rows: the desktop is expected to follow the file on every call.
        fs::remove(Home() / ".config" / "user-dirs.dirs", ec);
        if (c.file) Spit(Home() / ".config" / "user-dirs.dirs", c.file);
        EXPECT_EQ(GetSpecialFolder(kDesktopFolder), Folder(c.expected));
    }
}

TEST_F(SpecialFolderTest, DesktopAsTheDistributionsOwnWriterWritesIt) {
    // xdg-user-dirs-update --set writes the file; the desktop read back is the folder set, the
    // one xdg-user-dir names too. (A name with a quote the writer leaves unescaped: the shell
    // behind xdg-user-dir drops it, GLib keeps it, and so does Vornel.)
    if (std::system("command -v xdg-user-dirs-update >/dev/null 2>&1 && command -v xdg-user-dir >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdg-user-dirs is not installed";
    const fs::path config = Home() / ".config";
    fs::create_directories(config);
    // Wraps text in single quotes for the shell, so "$", backticks and backslashes reach the
    // command unchanged. A single quote has to close the string, stand escaped and open it again:
    // it's becomes 'it'\''s'.
    const auto quoted = [](const std::string& text) {
        std::string out = "'";
        for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    // The last folder is literally named "$HOME". The writer must escape it and the reader must
    // not expand it, as it does at the start of a value.
    for (const fs::path& folder : {Home() / "D \"q\"", Home() / "a$b", Home() / "back\\slash", Home() / "tick`x",
                                   Home() / "桌面 二", Home(), dir_.root() / "elsewhere" / "$HOME"}) {
        SCOPED_TRACE(folder);
        std::error_code ec;
        fs::remove(config / "user-dirs.dirs", ec);
        // Assignments in front of a command hold for that command alone; the closing space
        // separates them from the command name appended later.
        const std::string env = "HOME=" + quoted(Home().string()) + " XDG_CONFIG_HOME=" + quoted(config.string()) + " ";
        ASSERT_EQ(std::system((env + "xdg-user-dirs-update --set DESKTOP " + quoted(folder.string())).c_str()), 0);
        EXPECT_EQ(SpecialFolderPath(kDesktopFolder), folder);
        FILE* pipe = ::popen((env + "xdg-user-dir DESKTOP").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string named;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) named += buffer;
        ::pclose(pipe);
        if (folder.string().find('"') == std::string::npos) {
            // The output ends in a newline, and the home folder may be written with a slash at the
            // end; both are taken off before comparing.
            EXPECT_EQ(WithoutTrailingSeparators(named.substr(0, named.find('\n'))), folder) << "as xdg-user-dir names it";
        }
    }
}

TEST_F(SpecialFolderTest, DesktopFromXdgConfigHome) {
    fs::create_directories(dir_.root() / "cfg");
    Spit(dir_.root() / "cfg" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/from-cfg\"\n");
    ScopedEnv config("XDG_CONFIG_HOME", (dir_.root() / "cfg").string());
    // The raw number, rather than the constant, pins the value that callers pass for the desktop.
    // The file comes from XDG_CONFIG_HOME, but "$HOME" in it still means the home folder.
    EXPECT_EQ(GetSpecialFolder(3), Folder(Home() / "from-cfg"));
}

TEST_F(SpecialFolderTest, DesktopThatGbkCannotNameIsAFailure) {
    fs::create_directories(Home() / ".config");
    Spit(Home() / ".config" / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/\xF0\x9F\x98\x80\"\n");
    // A name that does not fit the text form gives empty text, not a path with replacement
    // characters that would name some other folder.
    EXPECT_EQ(GetSpecialFolder(kDesktopFolder), Text());
    EXPECT_EQ(SpecialFolderPath(kDesktopFolder), Home() / "\xF0\x9F\x98\x80") << "the real path has it";
}

TEST_F(SpecialFolderTest, SystemFoldersKeepTheirRealPaths) {
    // Names that GBK text cannot hold or that hold a backslash: the real folder, not a text.
    struct Case {
        const char* home;
        // Escaped twice, once for C++ and once for the file: the second row's file holds D\\1,
        // which names the folder D\1.
        const char* userDirs;
        fs::path desktop;   // below the home folder
    } cases[] = {
        {"홈", "XDG_DESKTOP_DIR=\"$HOME/바탕 화면\"\n", "바탕 화면"},
        {"a\\b", "XDG_DESKTOP_DIR=\"$HOME/D\\\\1\"\n", "D\\1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        const fs::path home = dir_.root() / "homes" / c.home;
        ScopedEnv variable("HOME", home.string());
        fs::create_directories(home / ".config");
        Spit(home / ".config" / "user-dirs.dirs", c.userDirs);
        EXPECT_EQ(SpecialFolderPath(kDesktopFolder), home / c.desktop);
        EXPECT_EQ(SpecialFolderPath(kProgramsMenuFolder), home / ".local" / "share" / "applications");
    }
    // The data folder named with a backslash: the program's paths in it stay inside it.
    const fs::path data = dir_.root() / "da\\ta";
    ScopedEnv variable("VORNEL_DATA_DIR", data.string());
    ResetFoldersForTests();
    // If every backslash became a separator, "da\ta" would turn into the folder "ta" inside "da".
    // The data folder at the front must therefore be recognized as a whole, and only what follows
    // it converted.
    EXPECT_EQ(NativePath(GetProgramDirectory() + T("\\软件配置保存\\x.ini")), data / "软件配置保存" / "x.ini");
    EXPECT_EQ(NativePath(GetProgramDirectory()), data);
    ResetFoldersForTests();
}

TEST_F(SpecialFolderTest, UserFoldersAreEveryFolderOfUserDirs) {
    // Without the file there are no user folders at all; the "Desktop" default of GetSpecialFolder
    // does not apply here.
    EXPECT_TRUE(UserFolders().empty()) << "no user-dirs.dirs";
    fs::create_directories(Home() / ".config");
    Spit(Home() / ".config" / "user-dirs.dirs",
         "XDG_DESKTOP_DIR=\"$HOME/桌面\"\nXDG_DOCUMENTS_DIR=\"/srv/docs/\"\nXDG_MUSIC_DIR=\"$HOME/one\"\n"
         "XDG_MUSIC_DIR=\"$HOME/two\"\nXDG__DIR=\"/nameless\"\nXDG_VIDEOS_DIR=\"videos\"\nXDG_X_DIR =\"/spaced\"\n");
    // Seven lines give four folders: the second music line replaces the first, the line with no
    // name between the underscores is skipped, and so is the relative videos path. A space before
    // "=" is accepted.
    EXPECT_EQ(UserFolders(), (std::vector<fs::path>{Home() / "桌面", "/srv/docs", Home() / "two", "/spaced"}));
}

TEST_F(SpecialFolderTest, DataDirectoryPathNamesTheFolderWithoutMakingIt) {
    const fs::path own = dir_.root() / "never" / "made";
    {
        ScopedEnv data("VORNEL_DATA_DIR", own.string());
        EXPECT_EQ(DataDirectoryPath(), own);
        // Asked before GetProgramDirectory, which does make the folder. Checking the parent shows
        // that not even the upper level was created.
        EXPECT_FALSE(fs::exists(own.parent_path()));
        EXPECT_EQ(NativePath(GetProgramDirectory()), own) << "the folder the program makes";
        EXPECT_EQ(DataDirectoryPath(), own);
    }
    ScopedEnv data("VORNEL_DATA_DIR", std::nullopt);
    EXPECT_EQ(DataDirectoryPath(), Home() / ".local" / "share" / "vornel");
    ScopedEnv xdg("XDG_DATA_HOME", (dir_.root() / "xdgdata").string());
    EXPECT_EQ(DataDirectoryPath(), dir_.root() / "xdgdata" / "vornel");
    EXPECT_FALSE(fs::exists(dir_.root() / "xdgdata"));
}

TEST_F(SpecialFolderTest, ProgramsMenu) {
    EXPECT_EQ(GetSpecialFolder(kProgramsMenuFolder), Folder(Home() / ".local" / "share" / "applications"));
    ScopedEnv data("XDG_DATA_HOME", (dir_.root() / "xdgdata").string());
    // The menu folder follows XDG_DATA_HOME directly, beside the program's own "vornel" folder and
    // not inside it. The raw 6 pins the number for this kind.
    EXPECT_EQ(GetSpecialFolder(6), Folder(dir_.root() / "xdgdata" / "applications"));
}

TEST_F(SpecialFolderTest, TempFolderIsThePrivateOne) {
    EXPECT_EQ(GetSpecialFolder(kTempFolder),
              Folder(dir_.root() / ("vornel-" + std::to_string(::geteuid()))));
}

TEST_F(SpecialFolderTest, UnknownKindsGiveNothing) {
    // Unsupported numbers, negative ones included, must give empty text, the same answer as a
    // folder that cannot be named.
    for (int kind : {-1, 0, 1, 2, 4, 5, 7, 10, 12, 99}) EXPECT_EQ(GetSpecialFolder(kind), Text()) << kind;
}

}  // namespace
}  // namespace vornel
