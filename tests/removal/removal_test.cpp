// The removal program: what it may remove, and its three windows on the virtual clock.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <functional>
#include <chrono>
#include <mutex>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"
#include "removal/removal.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {
namespace fs = std::filesystem;
using removal::Installation;

void WriteTextFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string DesktopEntry(const fs::path& program) {
    return "[Desktop Entry]\nType=Application\nName=Vornel\nExec=\"" + program.string() + "\"\nIcon=vornel\n";
}

// `count` translated names, as an entry that grew over the years holds them.
std::string ManyNames(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += "Name[x" + std::to_string(i) + "]=Vornel " + std::to_string(i) + "\n";
    return lines;
}

// A home folder of its own with an installation in it, as scripts/install leaves one: the
// two programs, a nested data file, the manifest and both desktop entries.
class RemovalTest : public ::testing::Test {
protected:
    RemovalTest() {
        for (const char* name : kVariables) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            if (std::string_view(name) != "HOME") ::unsetenv(name);
        }
        home = dir.root() / "home";
        ::setenv("HOME", home.c_str(), 1);
        ResetFoldersForTests();
        root = home / ".local" / "opt" / "vornel";
        desktopEntry = home / "Desktop" / "Vornel.desktop";
        menuEntry = home / ".local" / "share" / "applications" / "Vornel.desktop";
        WriteTextFile(root / "vornel", "main program");
        WriteTextFile(root / removal::OwnFileName(), "removal program");
        WriteTextFile(root / "share" / "doc" / "README", "readme");
        WriteTextFile(root / "vornel.manifest", std::string(removal::kManifestHeader) + "\nvornel\n" +
                                                    removal::OwnFileName().string() + "\nshare/doc/README\n");
        WriteTextFile(desktopEntry, DesktopEntry(root / "vornel"));
        WriteTextFile(menuEntry, DesktopEntry(root / "vornel"));
        WriteTextFile(dir.data() / "软件配置保存" / "saved.ini", "[软件数据]\n1=x\n");
        removal::SetInstallRootForTests(root);
        removal::RegisterRemovalWindows();
    }
    ~RemovalTest() override {
        removal::SetInstallRootForTests(std::nullopt);
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
        ResetFoldersForTests();
    }

    // An empty home, its listing, and the installation the install step makes in it.
    void InstallIntoAnEmptyHome(std::vector<std::pair<std::string, std::string>>& before);
    // 狠心卸载, then the clock until the farewell.
    // (The words lie over the button in a label, on a window that moves by dragging: a
    // click on them is the button's.)
    ui::WindowRef RemoveAndWait() {
        ui::WindowRef confirm = d.Load(removal::kRemovalConfirmWindow);
        EXPECT_TRUE(d.Click(confirm["透明标签4"]));
        d.Advance(2100);
        return ui::FindWindow(removal::kRemovalDoneWindow);
    }

    // RemoveAndWait, then the farewell's button: the whole removal.
    void RemoveToTheEnd() {
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
    }
    // An empty home folder, and its listing.
    std::vector<std::pair<std::string, std::string>> EmptyHome();

    // "狠心卸载" in the confirmation, then Esc on the progress window half a second in; the
    // confirmation stays loaded. Gives the progress window.
    ui::WindowRef EscDuringTheRemoval(ui::WindowRef& confirm) {
        confirm = d.Load(removal::kRemovalConfirmWindow);
        EXPECT_TRUE(d.Click(confirm["狠心卸载"]));
        ui::WindowRef progress = ui::FindWindow(removal::kRemovalProgressWindow);
        d.Advance(500);
        d.PressKey(progress.Self(), 27);
        d.ProcessEvents();
        return progress;
    }

    // An installation at `at` as scripts/install leaves one, its manifest naming `listed` too.
    static void WriteInstallation(const fs::path& at, const std::vector<std::string>& listed = {}) {
        WriteTextFile(at / "vornel", "main program");
        WriteTextFile(at / removal::OwnFileName(), "removal program");
        std::string manifest = std::string(removal::kManifestHeader) + "\nvornel\n" + removal::OwnFileName().string() + "\n";
        for (const std::string& file : listed) {
            WriteTextFile(at / file, "listed");
            manifest += file + "\n";
        }
        WriteTextFile(at / "vornel.manifest", manifest);
    }

    // Every file and folder below `folder` (links not followed), relative, sorted.
    static std::vector<std::string> Tree(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(entry.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A file written anew under its name (a new inode), as install and mv do.
    static void Replace(const fs::path& path, const std::string& text) {
        WriteTextFile(path.string() + ".new", text);
        fs::rename(path.string() + ".new", path);
    }

    static constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                                 "XDG_STATE_HOME"};
    TempDataDir dir;
    headless::Driver d;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
    fs::path home, root, desktopEntry, menuEntry;
};

TEST_F(RemovalTest, AnInstallationGoesWholeWithItsEntriesAndTheDataStays) {
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    // Until the last button the program's own file and the manifest stay.
    EXPECT_FALSE(fs::exists(root / "vornel"));
    EXPECT_FALSE(fs::exists(root / "share"));
    EXPECT_TRUE(fs::exists(root / removal::OwnFileName()));
    EXPECT_FALSE(fs::exists(desktopEntry));
    EXPECT_FALSE(fs::exists(menuEntry));
    EXPECT_EQ(done["透明标签4"].Get("Caption").AsText(), GetProgramDirectory());
    ASSERT_TRUE(d.Click(done["透明标签5"]));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(root.parent_path()));  // ~/.local/opt is not ours
    EXPECT_TRUE(fs::exists(dir.data() / "软件配置保存" / "saved.ini"));
    EXPECT_TRUE(ui::Runtime::Current()->LoadedWindows().empty());
}

TEST_F(RemovalTest, OnlyListedFilesGoAndNoLinkIsFollowed) {
    // A link inside the root to a folder outside, an unlisted file, and a listed path whose
    // folder is a planted link: the link's target survives, the root stays for what is left.
    const fs::path outside = dir.root() / "outside";
    WriteTextFile(outside / "README", "someone else's");
    fs::remove_all(root / "share");
    fs::create_symlink(outside, root / "share");
    fs::create_symlink(outside, root / "link-to-outside");
    WriteTextFile(root / "notes.txt", "not listed");
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_TRUE(fs::exists(outside / "README"));
    EXPECT_TRUE(fs::is_symlink(root / "link-to-outside"));
    EXPECT_TRUE(fs::exists(root / "notes.txt"));
    EXPECT_FALSE(fs::exists(root / "vornel"));
    EXPECT_FALSE(fs::exists(root / "vornel.manifest"));
}

TEST_F(RemovalTest, WithoutASoundManifestNothingIsDeleted) {
    struct Case {
        const char* name;
        std::optional<std::string> manifest;  // nullopt: no manifest at all
    };
    const std::string header(removal::kManifestHeader);
    for (const Case& c : {Case{"none", std::nullopt}, Case{"wrong header", "manifest\nvornel\n"},
                          Case{"main program not listed", header + "\nshare/doc/README\n"},
                          Case{"escapes the root", header + "\nvornel\n../../.bashrc\n"}}) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "vornel.manifest");
        if (c.manifest) WriteTextFile(root / "vornel.manifest", *c.manifest);
        ui::WindowRef confirm = d.Load(removal::kRemovalConfirmWindow);
        const std::size_t boxes = d.backend().messageBoxes().size();
        ASSERT_TRUE(d.Click(confirm["狠心卸载"]));
        d.Advance(3000);
        EXPECT_EQ(d.backend().messageBoxes().size(), boxes + 1);
        EXPECT_FALSE(ui::IsCreated(removal::kRemovalProgressWindow));
        EXPECT_TRUE(fs::exists(root / "vornel"));
        EXPECT_TRUE(fs::exists(root / "share" / "doc" / "README"));
        EXPECT_TRUE(fs::exists(desktopEntry));
        d.Close(confirm);
    }
}

TEST_F(RemovalTest, KeepUsingEndsTheProgramAndLeavesEverything) {
    ui::WindowRef confirm = d.Load(removal::kRemovalConfirmWindow);
    ASSERT_TRUE(d.Click(confirm["透明标签5"]));
    EXPECT_TRUE(ui::Runtime::Current()->LoadedWindows().empty());
    EXPECT_TRUE(fs::exists(root / "vornel"));
    EXPECT_TRUE(fs::exists(root / "vornel.manifest"));
    EXPECT_TRUE(fs::exists(desktopEntry));
    EXPECT_TRUE(fs::exists(menuEntry));
}

TEST_F(RemovalTest, TheBarStepsEveryTenthOfASecondAndTheFarewellComesAtTwoPointOne) {
    ui::WindowRef confirm = d.Load(removal::kRemovalConfirmWindow);
    ASSERT_TRUE(d.Click(confirm["狠心卸载"]));
    EXPECT_FALSE(confirm.Self().Visible());
    EXPECT_TRUE(confirm.IsCreated());
    ui::WindowRef progress = ui::FindWindow(removal::kRemovalProgressWindow);
    ASSERT_TRUE(progress.IsCreated());
    EXPECT_EQ(progress["进度条1"].Get("Position").AsInt(), 0);
    for (int tick = 1; tick <= 20; ++tick) {
        d.Advance(100);
        EXPECT_EQ(progress["进度条1"].Get("Position").AsInt(), 5 * tick) << tick;
        EXPECT_FALSE(ui::IsCreated(removal::kRemovalDoneWindow)) << tick;
    }
    d.Advance(100);
    EXPECT_TRUE(ui::IsCreated(removal::kRemovalDoneWindow));
    EXPECT_FALSE(progress.Self().Visible());
    EXPECT_EQ(progress["透明标签1"].Get("Caption").AsText(), T("卸载完成√"));
    // Closed some other way, the farewell does its last step all the same, and the program ends.
    d.Close(ui::FindWindow(removal::kRemovalDoneWindow));
    d.Advance(100);
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(ui::Runtime::Current()->LoadedWindows().empty());
}

TEST_F(RemovalTest, EscClosesOnlyTheProgressWindowAndTheFarewellFollows) {
    ui::WindowRef confirm;
    ui::WindowRef progress = EscDuringTheRemoval(confirm);
    EXPECT_FALSE(progress.IsCreated());
    EXPECT_TRUE(confirm.IsCreated());
    EXPECT_TRUE(ui::IsCreated(removal::kRemovalDoneWindow));
    // Esc means nothing to the other two.
    d.PressKey(confirm.Self(), 27);
    d.ProcessEvents();
    EXPECT_TRUE(confirm.IsCreated());
}

TEST_F(RemovalTest, RefusedRootsAreNeverRemovable) {
    for (const fs::path& p : {fs::path("/"), fs::path("relative/vornel"), home, home / ".local" / "share",
                              home / ".config", home / "Desktop", fs::path("/usr"), fs::path("/opt"),
                              fs::path("/usr/"), fs::path("/proc"), dir.data(), dir.data().parent_path()}) {
        EXPECT_TRUE(removal::IsRefusedRoot(p)) << p;
    }
    EXPECT_FALSE(removal::IsRefusedRoot(root));
    EXPECT_FALSE(removal::IsRefusedRoot(root / "."));  // the same folder
    // A refused root is no installation, whatever its manifest says.
    WriteTextFile(home / "vornel", "x");
    WriteTextFile(home / "vornel.manifest", std::string(removal::kManifestHeader) + "\nvornel\n");
    EXPECT_FALSE(removal::FindInstallation(home));
    EXPECT_TRUE(removal::FindInstallation(root));
}

// A mount for one test, taken away when the object goes.
class TestMount {
public:
    TestMount(const char* source, const fs::path& onto, const char* type, unsigned long flags, const std::string& data)
        : onto_(onto) {
        if (::mount(source, onto.c_str(), type, flags, data.empty() ? nullptr : data.c_str()) != 0) error_ = errno;
    }
    ~TestMount() {
        if (error_ == 0) ::umount2(onto_.c_str(), MNT_DETACH);
    }
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;
    // The test host lets no one mount (a container, a user without the right).
    bool Forbidden() const { return error_ == EPERM || error_ == EACCES; }
    std::string Error() const { return error_ == 0 ? std::string() : std::strerror(error_); }

protected:
    fs::path onto_;
    int error_ = 0;
};

// A bind mount of `from` onto `onto`.
class BindMount : public TestMount {
public:
    BindMount(const fs::path& from, const fs::path& onto) : TestMount(from.c_str(), onto, nullptr, MS_BIND, {}) {}
};

// The statx mount ID of a path, or 0.
std::uint64_t StatxMountId(const fs::path& path) {
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_MNT_ID, &sx) != 0 || !(sx.stx_mask & STATX_MNT_ID)) return 0;
    return sx.stx_mnt_id;
}

TEST_F(RemovalTest, AFolderBindMountedInsideTheRootIsNotEntered) {
    // Someone else's folder mounted over the root's "share": the same device, another mount.
    const fs::path outside = dir.root() / "outside";
    WriteTextFile(outside / "doc" / "README", "someone else's");
    const BindMount bind(outside, root / "share");
    if (bind.Forbidden()) GTEST_SKIP() << "this host forbids mounts: " << bind.Error();
    ASSERT_EQ(bind.Error(), "");
    std::optional<Installation> install = removal::FindInstallation(root);
    ASSERT_TRUE(install);
    const removal::RemovalCount count = removal::RemoveListedFiles(*install, {});
    EXPECT_EQ(count.removed, 2);
    EXPECT_EQ(count.kept, 1);
    EXPECT_TRUE(fs::exists(outside / "doc" / "README"));
    EXPECT_FALSE(fs::exists(root / "vornel"));
    // The mount table tells the same mounts apart as statx does.
    ASSERT_NE(StatxMountId(root), 0u);
    EXPECT_NE(StatxMountId(root / "share"), StatxMountId(root));
    EXPECT_EQ(removal::MountInfoId(fs::canonical(root / "share")), StatxMountId(root / "share"));
    EXPECT_EQ(removal::MountInfoId(fs::canonical(root)), StatxMountId(root));
}

TEST_F(RemovalTest, AFolderBindMountedOnItselfIsAMountPoint) {
    const BindMount bind(root, root);
    if (bind.Forbidden()) GTEST_SKIP() << "this host forbids mounts: " << bind.Error();
    ASSERT_EQ(bind.Error(), "");
    EXPECT_TRUE(removal::IsRefusedRoot(root));
    EXPECT_FALSE(removal::FindInstallation(root));
    EXPECT_FALSE(removal::IsRefusedRoot(root / "share")) << "a folder inside it is none";
    EXPECT_EQ(removal::MountInfoId(fs::canonical(root)), StatxMountId(root));
}

TEST_F(RemovalTest, FoldersReachedThroughALinkAreTheSameFolders) {
    // The variable names a link; the root is given as the real folder, which holds the user's
    // data (".local/share/vornel/settings.ini" under the real home).
    struct Case {
        const char* variable;
        const char* real;    // the folder the link points to, under the test's folder
        const char* root;    // the root given, under the test's folder
    };
    const Case cases[] = {
        {"HOME", "real-home", "real-home"},
        {"XDG_CONFIG_HOME", "real-config", "real-config"},
        {"XDG_DATA_HOME", "real-share", "real-share"},
        {"VORNEL_DATA_DIR", "real/data", "real"},
    };
    const std::optional<std::string> data = std::getenv("VORNEL_DATA_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        const fs::path real = dir.root() / c.real, given = dir.root() / c.root;
        const fs::path link = dir.root() / (std::string(c.variable) + "-link");
        WriteTextFile(given / "vornel", "main program");
        WriteTextFile(given / ".local" / "share" / "vornel" / "settings.ini", "[x]\n");
        WriteTextFile(given / "vornel.manifest", std::string(removal::kManifestHeader) +
                                                     "\nvornel\n.local/share/vornel/settings.ini\n");
        fs::create_directories(real);
        fs::create_symlink(fs::path(c.real).parent_path().empty() ? real : real.parent_path(), link);
        const fs::path named = fs::path(c.real).parent_path().empty() ? link : link / fs::path(c.real).filename();
        ::setenv(c.variable, named.c_str(), 1);
        ResetFoldersForTests();
        EXPECT_TRUE(removal::IsRefusedRoot(given));
        EXPECT_FALSE(removal::FindInstallation(given));
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("VORNEL_DATA_DIR", data->c_str(), 1);
        ResetFoldersForTests();
        EXPECT_FALSE(removal::IsRefusedRoot(given)) << "by its real name it is no refused folder";
    }
}

TEST(ParseManifest, TakesPlainRelativePathsOnly) {
    const std::string h(removal::kManifestHeader);
    struct Case {
        std::string text;
        bool sound;
        std::size_t files;
    } cases[] = {
        {h + "\nvornel\nunvornel\nshare/a b\n", true, 3},
        {h + "\n\nvornel\n\n", true, 1},
        {h + "\n", true, 0},
        {"", false, 0},
        {h + " \nvornel\n", false, 0},
        {h + "\n/etc/passwd\n", false, 0},
        {h + "\na/../../b\n", false, 0},
        {h + "\n./vornel\n", false, 0},
        {h + "\na//b\n", false, 0},
        {h + "\nshare/\n", false, 0},
        {h + "\nbad\tname\n", false, 0},
    };
    for (const Case& c : cases) {
        const auto manifest = removal::ParseManifest(c.text);
        EXPECT_EQ(manifest.has_value(), c.sound) << c.text;
        if (manifest) {
            EXPECT_EQ(manifest->files.size(), c.files) << c.text;
        }
    }
}

TEST_F(RemovalTest, ADesktopEntryGoesOnlyWhenItIsOurFilePointingIntoTheRoot) {
    const fs::path folder = home / "entries";
    struct Case {
        const char* name;
        std::string text;
        bool link;
        bool removed;
    } cases[] = {
        {"ours", DesktopEntry(root / "vornel"), false, true},
        {"unquoted", "[Desktop Entry]\nExec=" + (root / "vornel").string() + " %U\n", false, true},
        {"another program", DesktopEntry("/usr/bin/other"), false, false},
        {"a sibling folder", DesktopEntry(root.string() + "-old/vornel"), false, false},
        {"the root itself", DesktopEntry(root), false, false},
        {"no Exec line", "[Desktop Entry]\nName=Vornel\n", false, false},
        {"a link to our entry", DesktopEntry(root / "vornel"), true, false},
        {"ours, grown past 64 KiB", DesktopEntry(root / "vornel") + ManyNames(3000), false, true},
    };
    std::optional<Installation> install = removal::FindInstallation(root);
    ASSERT_TRUE(install);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = folder / "target.desktop";
        const fs::path entry = folder / "Vornel.desktop";
        fs::remove_all(folder);
        WriteTextFile(target, c.text);
        if (c.link)
            fs::create_symlink(target, entry);
        else
            fs::rename(target, entry);
        EXPECT_EQ(removal::RemoveDesktopEntry(entry, *install), c.removed);
        EXPECT_EQ(fs::exists(entry) || fs::is_symlink(entry), !c.removed);
        if (c.link) {
            EXPECT_TRUE(fs::exists(target));
        }
    }
}

TEST_F(RemovalTest, ARootHoldingTheHomeAUserFolderOrTheDataFolderIsRefused) {
    // The install folder holds a folder that is not ours, the list names a file in it: the
    // removal takes nothing, neither the file nor the folder that held it.
    const fs::path outer = dir.root() / "outer";
    struct Case {
        const char* name;
        const char* inside;      // the refused folder, inside the install folder
        const char* variable;    // what names it
        std::string value;
        bool userDirs;           // named by user-dirs.dirs rather than by the variable
    } cases[] = {
        {"the home folder", "home", "HOME", (outer / "home").string(), false},
        {"the desktop of user-dirs", "desk", "XDG_DESKTOP_DIR", (outer / "desk").string(), true},
        {"the documents of user-dirs", "docs", "XDG_DOCUMENTS_DIR", (outer / "docs").string(), true},
        {"the config folder", "config", "XDG_CONFIG_HOME", (outer / "config").string(), false},
        {"the data folder", "data", "VORNEL_DATA_DIR", (outer / "data").string(), false},
    };
    const std::string data = dir.data().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(outer);
        WriteInstallation(outer, {std::string(c.inside) + "/.bashrc"});
        if (c.userDirs)
            WriteTextFile(home / ".config" / "user-dirs.dirs", std::string(c.variable) + "=\"" + c.value + "\"\n");
        else
            ::setenv(c.variable, c.value.c_str(), 1);
        ResetFoldersForTests();
        removal::SetInstallRootForTests(outer);
        ui::WindowRef confirm = d.Load(removal::kRemovalConfirmWindow);
        const std::size_t boxes = d.backend().messageBoxes().size();
        ASSERT_TRUE(d.Click(confirm["狠心卸载"]));
        d.Advance(3000);
        EXPECT_EQ(d.backend().messageBoxes().size(), boxes + 1);
        EXPECT_TRUE(fs::exists(outer / c.inside / ".bashrc"));
        EXPECT_TRUE(fs::exists(outer / "vornel"));
        removal::EndRemovalProgram();  // whatever it showed
        fs::remove(home / ".config" / "user-dirs.dirs");
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("VORNEL_DATA_DIR", data.c_str(), 1);
        ResetFoldersForTests();
    }
}

TEST_F(RemovalTest, ASwapDuringTheRunRemovesNothingOutside) {
    // While the removal runs, the root's parent, the root or a folder inside is swapped again
    // and again with a link to a decoy holding the same names. The root was proven before;
    // nothing of the decoy goes.
    const fs::path decoy = dir.root() / "decoy";
    struct Case {
        const char* name;
        fs::path swapped;   // swapped with a link to `target`
        fs::path target;
    } cases[] = {
        {"the parent", root.parent_path(), decoy},
        {"the root", root, decoy / "vornel"},
        {"a folder inside", root / "share", decoy / "vornel" / "share"},
    };
    for (const Case& c : cases) {
        const fs::path moved = c.swapped.string() + ".real";
        for (int run = 0; run < 20; ++run) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(run));
            fs::remove_all(decoy);
            fs::remove_all(root);
            WriteInstallation(decoy / "vornel", {"share/doc/README"});
            WriteInstallation(root, {"share/doc/README"});
            const std::vector<std::string> before = Tree(decoy);
            std::optional<Installation> install = removal::FindInstallation(root);
            ASSERT_TRUE(install);
            std::atomic<bool> stop{false};
            std::thread swapper([&] {
                while (!stop) {
                    if (::rename(c.swapped.c_str(), moved.c_str()) != 0) continue;
                    ::symlink(c.target.c_str(), c.swapped.c_str());
                    ::unlink(c.swapped.c_str());
                    ::rename(moved.c_str(), c.swapped.c_str());
                }
            });
            removal::RemoveListedFiles(*install, {removal::OwnFileName()});
            removal::RemoveOwnFiles(*install);
            stop = true;
            swapper.join();
            EXPECT_EQ(Tree(decoy), before);
            EXPECT_FALSE(fs::exists(root / "vornel")) << "the real root's files go";
        }
    }
}

TEST_F(RemovalTest, AHundredThousandListedNamesAllGo) {
    // The names in a hundred folders, the list under its 1 MiB cap. The files are empty, so
    // that they take no room on the disk beside their names.
    std::vector<std::string> listed;
    for (int folder = 0; folder < 100; ++folder) {
        fs::create_directories(root / std::to_string(folder));
        for (int file = 0; file < 1000; ++file) listed.push_back(std::to_string(folder) + "/" + std::to_string(file));
    }
    std::string manifest = std::string(removal::kManifestHeader) + "\nvornel\n" + removal::OwnFileName().string() + "\n";
    for (const std::string& name : listed) {
        std::ofstream{root / name};
        manifest += name + "\n";
    }
    ASSERT_LT(manifest.size(), 1u << 20);
    WriteTextFile(root / "vornel.manifest", manifest);
    fs::remove_all(root / "share");
    std::optional<Installation> install = removal::FindInstallation(root);
    ASSERT_TRUE(install);
    const removal::RemovalCount count = removal::RemoveListedFiles(*install, {removal::OwnFileName()});
    EXPECT_EQ(count.removed, 100001);
    EXPECT_EQ(count.kept, 0);
    EXPECT_EQ(Tree(root), (std::vector<std::string>{removal::OwnFileName().string(), "vornel.manifest"}));
    removal::RemoveOwnFiles(*install);
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(RemovalTest, AnInstallationMadeWhileTheLastWindowIsOpenStaysWhole) {
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    // scripts/install again into the same folder: every file written anew.
    Replace(root / "vornel", "new main program");
    Replace(root / removal::OwnFileName(), "new removal program");
    Replace(root / "vornel.manifest", std::string(removal::kManifestHeader) + "\nvornel\n" +
                                          removal::OwnFileName().string() + "\n");
    WriteTextFile(desktopEntry, DesktopEntry(root / "vornel"));
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_EQ(Tree(root), (std::vector<std::string>{removal::OwnFileName().string(), "vornel", "vornel.manifest"}));
    EXPECT_TRUE(fs::exists(desktopEntry));
    EXPECT_TRUE(removal::FindInstallation(root)) << "the new installation can be removed";
}

TEST_F(RemovalTest, OnlyEntriesNamingThisRootsOwnProgramGoThroughLinksAndQuotingToo) {
    struct Case {
        const char* name;
        fs::path root;            // where the installation lies
        std::string exec;         // the Exec line's value
        bool removed;
    };
    const fs::path odd = home / "a \"q\" $HOME 100%";
    const fs::path link = dir.root() / "link-to-root";
    const Case cases[] = {
        // Written last by a second installation in <root>/b: that one's, not ours.
        {"a nested installation's", root, "\"" + (root / "b" / "vornel").string() + "\"", false},
        // The folder reached through a link.
        {"through a link", root, "\"" + (link / "vornel").string() + "\"", true},
        // Quoted by the Desktop Entry rules, as scripts/install writes it.
        {"an odd folder name", odd, "\"" + home.string() + "/a \\\\\"q\\\\\" \\\\$HOME 100%%/vornel\"", true},
        {"the odd name unescaped", odd, "\"" + (odd / "vornel").string() + "\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root);
        fs::remove_all(odd);
        fs::remove(link);
        WriteInstallation(c.root);
        WriteInstallation(root / "b");
        fs::create_symlink(root, link);
        const std::string entry = "[Desktop Entry]\nType=Application\nName=Vornel\nExec=" + c.exec + "\n";
        WriteTextFile(desktopEntry, entry);
        WriteTextFile(menuEntry, entry);
        removal::SetInstallRootForTests(c.root);
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        EXPECT_EQ(fs::exists(desktopEntry), !c.removed);
        EXPECT_EQ(fs::exists(menuEntry), !c.removed);
        EXPECT_TRUE(fs::exists(root / "b" / "vornel"));
        d.Click(done["卸载完毕"]);
    }
}

TEST_F(RemovalTest, TheRemovalMakesNoDataFolder) {
    // A user who never started Vornel: the last window names the folder, which stays unmade.
    const fs::path never = dir.root() / "never-started" / "vornel";
    ::setenv("VORNEL_DATA_DIR", never.c_str(), 1);
    ResetFoldersForTests();
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    EXPECT_EQ(done["透明标签4"].Get("Caption").AsText(), Text::FromUtf8(never.string()));
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_FALSE(fs::exists(root));
    EXPECT_FALSE(fs::exists(never.parent_path()));
}

TEST_F(RemovalTest, TheInstallRefusesWhatTheRemovalRefuses) {
    // scripts/install asks `unvornel --check-root`, which answers by this rule.
    WriteTextFile(home / ".config" / "user-dirs.dirs",
                  "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/work/docs\"\n");
    fs::create_directories(home / "work" / "docs");
    fs::create_symlink(home / "Desktop", home / "desk-link");
    struct Case {
        fs::path folder;
        std::string why;   // a part of the reason; empty: accepted
    };
    const Case cases[] = {
        {home / "Desktop", "the user folder"},
        {home / "desk-link", "the user folder"},
        {home / "work", "the user folder"},              // holds the documents folder
        {home / "work" / "docs", "the user folder"},
        {dir.data(), "the data folder"},
        {dir.data().parent_path(), "the home folder"},   // holds the home folder (and the data)
        {home / ".local", "the XDG folder"},
        {home, "the home folder"},
        {"/", "the root folder"},
        {"/usr/local/../", "the system folder /usr"},
        {"relative", "not absolute"},
        {root, ""},
        {home / "new" / "deeper", ""},
        {home / "Desktop" / "vornel", ""},               // a folder of its own inside one is fine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string why = removal::RootRefusal(c.folder, removal::RootUse::kInstall).words;
        if (c.why.empty()) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            EXPECT_TRUE(removal::IsRefusedRoot(c.folder)) << "the removal refuses it as well";
        }
    }
    // The data folder by its default name, not made yet: refused, and still not made.
    ::unsetenv("VORNEL_DATA_DIR");
    ResetFoldersForTests();
    const fs::path data = home / ".local" / "share" / "vornel";
    EXPECT_NE(removal::RootRefusal(data, removal::RootUse::kInstall).words.find("the data folder"), std::string::npos);
    EXPECT_NE(removal::RootRefusal(data / "..", removal::RootUse::kInstall).words, "");
    EXPECT_FALSE(fs::exists(data));
    ::setenv("VORNEL_DATA_DIR", dir.data().c_str(), 1);
    ResetFoldersForTests();
}

TEST_F(RemovalTest, UnvornelAnswersTheInstallsQuestion) {
#ifndef VORNEL_UNVORNEL
    GTEST_SKIP() << "this build makes no unvornel";
#else
    // scripts/install runs `unvornel --check-root FOLDER`: 0 for a folder it may fill, else 1
    // and the reason on the one line it prints.
    fs::create_directories(home / "Desktop");
    struct Case {
        fs::path folder;
        int status;
        std::string output;
    } cases[] = {
        {root, 0, ""},
        {home / "Desktop", 1, "the user folder " + (home / "Desktop").string() + "\n"},
        {dir.data() / "..", 1, "the home folder " + home.string() + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string command = std::string("'") + VORNEL_UNVORNEL + "' --check-root '" + c.folder.string() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = ::pclose(pipe);
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        EXPECT_EQ(output, c.output);
    }
#endif
}

TEST_F(RemovalTest, TheInstallRefusesAFolderHoldingAMountPoint) {
    const fs::path target = dir.root() / "target";
    const fs::path elsewhere = dir.root() / "elsewhere";
    fs::create_directories(target / "inner");
    fs::create_directories(elsewhere);
    EXPECT_EQ(removal::RootRefusal(target, removal::RootUse::kInstall).words, "");
    const BindMount bind(elsewhere, target / "inner");
    if (bind.Forbidden()) GTEST_SKIP() << "this host forbids mounts: " << bind.Error();
    ASSERT_EQ(bind.Error(), "");
    EXPECT_NE(removal::RootRefusal(target, removal::RootUse::kInstall).words.find("the mount point"), std::string::npos);
    EXPECT_NE(removal::RootRefusal(target / "inner", removal::RootUse::kInstall).words.find("a mount point"), std::string::npos);
    // The removal does not enter it, so for the removal the folder holding it is no refused root.
    EXPECT_EQ(removal::RootRefusal(target, removal::RootUse::kRemoval).words, "");
}

TEST(DesktopEntryProgram, ReadsExecByTheDesktopEntryRules) {
    struct Case {
        std::string text;
        std::optional<std::string> program;
    } cases[] = {
        {"[Desktop Entry]\nExec=\"/opt/v/vornel\"\n", "/opt/v/vornel"},
        {"[Desktop Entry]\nExec=/opt/v/vornel %U\n", "/opt/v/vornel"},
        {"[Desktop Entry]\nExec = \"/opt/v/vornel\" --x\r\n", "/opt/v/vornel"},
        // Quoting inside string escapes: \\" is a quote, \\$ a dollar, \\\\ a backslash.
        {"[Desktop Entry]\nExec=\"/a \\\\\"q\\\\\" \\\\$HOME \\\\` 100%%/b\\\\\\\\c/vornel\"\n", "/a \"q\" $HOME ` 100%/b\\c/vornel"},
        {"[Desktop Entry]\nExec=\"/a\\sb/vornel\"\n", "/a b/vornel"},
        {"[Desktop Entry]\nExec=/a\\sb/vornel\n", "/a"},  // an unquoted blank ends the program
        // The first Exec of the entry's own group counts; an action's does not.
        {"[Desktop Action x]\nExec=/other\n[Desktop Entry]\nExec=/opt/v/vornel\nExec=/second\n", "/opt/v/vornel"},
        {"[Desktop Entry]\nName=x\n", std::nullopt},
        {"Exec=/opt/v/vornel\n", std::nullopt},
        {"[Desktop Entry]\nExec=\"/opt/v/vornel\n", std::nullopt},          // never closed
        {"[Desktop Entry]\nExec=\"/opt/v%f/vornel\"\n", std::nullopt},      // a field code in the name
        {"[Desktop Entry]\nExec=\"/opt/\\\\x/vornel\"\n", std::nullopt}, // no such escape
        {"[Desktop Entry]\nExec=\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(removal::DesktopEntryProgram(c.text), c.program) << c.text;
}


// --- A name swapped while the removal runs ----------------------------------------------------

TEST_F(RemovalTest, ANameSwappedWithAUsersFileNeverLosesIt) {
    // Another program of the user keeps exchanging the listed files, and the desktop entry,
    // with the user's files beside them: whatever the removal takes, every user file stays.
    constexpr int kPairs = 8;
    const fs::path desktop = desktopEntry.parent_path();
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        fs::remove_all(root);
        std::vector<std::string> listed;
        for (int i = 0; i < kPairs; ++i) {
            listed.push_back("f" + std::to_string(i));
            WriteTextFile(root / ("u" + std::to_string(i)), "user " + std::to_string(i));
        }
        WriteInstallation(root, listed);
        WriteTextFile(desktopEntry, DesktopEntry(root / "vornel"));
        WriteTextFile(desktop / "notes.desktop", "user entry");
        std::optional<Installation> install = removal::FindInstallation(root);
        ASSERT_TRUE(install);
        std::atomic<bool> stop{false};
        std::atomic<int> rounds{0};
        std::thread exchanger([&] {
            for (; !stop; ++rounds) {
                for (int i = 0; i < kPairs; ++i)
                    ::renameat2(AT_FDCWD, (root / listed[i]).c_str(), AT_FDCWD, (root / ("u" + std::to_string(i))).c_str(),
                                RENAME_EXCHANGE);
                ::renameat2(AT_FDCWD, desktopEntry.c_str(), AT_FDCWD, (desktop / "notes.desktop").c_str(), RENAME_EXCHANGE);
            }
        });
        while (rounds < 2) std::this_thread::yield();  // the exchanges are under way
        removal::RemoveListedFiles(*install, {removal::OwnFileName()});
        removal::RemoveDesktopEntry(desktopEntry, *install);
        stop = true;
        exchanger.join();
        std::vector<std::string> users;
        for (const fs::path& folder : {root, desktop})
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_regular_file()) continue;
                std::ifstream in(entry.path());
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (text.starts_with("user")) users.push_back(text);
            }
        EXPECT_EQ(users.size(), static_cast<std::size_t>(kPairs + 1));
        for (const std::string& name : Tree(root)) EXPECT_EQ(name.find(".vornel-removal-"), std::string::npos) << name;
        fs::remove(desktop / "notes.desktop");
        fs::remove(desktopEntry);
    }
}

// --- The install step -------------------------------------------------------------------------

// What scripts/install hands to the install step: three small files in place of the programs.
std::vector<removal::InstallFile> InstallFiles(const fs::path& folder) {
    WriteTextFile(folder / "vornel", "main program");
    WriteTextFile(folder / "unvornel", "removal program");
    WriteTextFile(folder / "icon.png", "icon");
    return {{folder / "vornel", "vornel", 0755}, {folder / "unvornel", removal::OwnFileName().string(), 0755},
            {folder / "icon.png", "vornel.png", 0644}};
}

// Every file and folder below `folder` with its content ("/" for a folder).
std::vector<std::pair<std::string, std::string>> Contents(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string text = "/";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        out.emplace_back(fs::relative(entry.path(), folder).string(), text);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<std::string, std::string>> RemovalTest::EmptyHome() {
    fs::remove_all(home);
    fs::create_directories(home);
    return Contents(home);
}

void RemovalTest::InstallIntoAnEmptyHome(std::vector<std::pair<std::string, std::string>>& before) {
    before = EmptyHome();
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
}

TEST_F(RemovalTest, TheEntriesTheInstallWritesAreTheOnesTheRemovalTakesAndHomeStaysAsItWas) {
    // user-dirs.dirs as users and their tools leave it; where the desktop is by the format;
    // odd home, desktop and install folder names. After the install and the removal the home
    // folder is as it was before: no entry left behind, no folder made and left.
    struct Case {
        const char* name;
        std::string homeName;
        std::string userDirs;      // empty: no user-dirs.dirs
        std::string desktop;       // below the home folder
        std::string rootName = ".local/opt/vornel";
        std::optional<std::string> dataHome = std::nullopt;  // XDG_DATA_HOME
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"no user-dirs.dirs", "h", "", "Desktop"},
        {"a trailing comment", "h", "XDG_DESKTOP_DIR=\"$HOME/D1\"  # my desktop\n", "D1"},
        {"CRLF", "h", "XDG_DESKTOP_DIR=\"$HOME/D1\"\r\nXDG_MUSIC_DIR=\"$HOME/M\"\r\n", "D1"},
        {"an escaped quote", "h", "XDG_DESKTOP_DIR=\"$HOME/D\\\"1\"\n", "D\"1"},
        {"an indented line, blanks around =", "h", "  \tXDG_DESKTOP_DIR = \"$HOME/D1\"\n", "D1"},
        {"an unquoted value", "h", "XDG_DESKTOP_DIR=$HOME/D1\n", "Desktop"},
        {"a later empty value", "h", "XDG_DESKTOP_DIR=\"$HOME/D1\"\nXDG_DESKTOP_DIR=\"\"\n", "D1"},
        {"$HOMEx", "h", "XDG_DESKTOP_DIR=\"$HOMEx/D1\"\n", "Desktop"},
        {"a comment", "h", "# XDG_DESKTOP_DIR=\"$HOME/D1\"\n", "Desktop"},
        {"a NUL", "h", "XDG_DESKTOP_DIR=\"$HOME/D1\0x\"\n"s, "Desktop"},  // no closing quote before it
        {"the home itself", "h", "XDG_DESKTOP_DIR=\"$HOME/\"\n", ""},
        {"a home holding &", "a&b", "XDG_DESKTOP_DIR=\"$HOME/D1\"\n", "D1"},
        {"a relative XDG_DATA_HOME", "h", "", "Desktop", ".local/opt/vornel", "share"},
        {"XDG_DATA_HOME spelt with \".\"", "h", "", "Desktop", ".local/opt/vornel", "~/./data"},
        {"a desktop spelt with \"..\"", "h", "XDG_DESKTOP_DIR=\"$HOME/Desk/../top\"\n", "top"},
        {"\"$HOME\" alone", "h", "XDG_DESKTOP_DIR=\"$HOME\"\n", ""},
        {"a quoted desktop as xdg-user-dirs-update writes it", "h", "XDG_DESKTOP_DIR=\"$HOME/D \"q\"\"\n", "D \"q\""},
        {"an unclosed quote and CRLF", "h", "XDG_DESKTOP_DIR=\"$HOME/Desk\r\n", "Desktop"},
        {"a Korean desktop", "h", "XDG_DESKTOP_DIR=\"$HOME/바탕 화면\"\n", "바탕 화면"},
        {"a Korean home", "홈", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "Desktop"},
        {"backslashes", "a\\b", "XDG_DESKTOP_DIR=\"$HOME/D\\\\1\"\n", "D\\1"},
        {"an install folder of odd characters", "h", "", "Desktop", "opt/a \"q\" $HOME `x` \\ 100"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home = dir.root() / "homes" / std::to_string(++n) / c.homeName;
        ::setenv("HOME", home.c_str(), 1);
        if (c.dataHome)
            ::setenv("XDG_DATA_HOME",
                     (c.dataHome->starts_with("~/") ? home.string() + c.dataHome->substr(1) : *c.dataHome).c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        ResetFoldersForTests();
        fs::create_directories(home);
        if (!c.userDirs.empty()) WriteTextFile(home / ".config" / "user-dirs.dirs", c.userDirs);
        const auto before = Contents(home);
        const fs::path at = home / c.rootName;
        ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
        const fs::path desktop = c.desktop.empty() ? home : home / c.desktop;
        EXPECT_TRUE(fs::is_regular_file(desktop / "Vornel.desktop"));
        EXPECT_TRUE(fs::is_regular_file(SpecialFolderPath(kProgramsMenuFolder) / "Vornel.desktop"));
        EXPECT_EQ(fs::weakly_canonical(SpecialFolderPath(kDesktopFolder)), desktop) << "where the downloaders save";
        removal::SetInstallRootForTests(at);
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
}

TEST_F(RemovalTest, OnlyTheFoldersTheInstallMadeGo) {
    // The user's empty folder given to the install, and the desktop and menu folders there
    // before, stay; so does an older installation's root when it is upgraded and removed.
    fs::remove_all(home);
    fs::create_directories(home / "Projects");
    fs::create_directories(home / "Desktop");
    const auto before = Contents(home);
    ASSERT_EQ(removal::InstallInto(home / "Projects", InstallFiles(dir.root() / "sources")), "");
    removal::SetInstallRootForTests(home / "Projects");
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_EQ(Contents(home), before);
    // The empty system folders are no install folder (nor what holds one).
    for (const char* folder : {"/usr/local/sbin", "/usr/local/games", "/usr/games", "/var/mail", "/var/opt", "/var/local"}) {
        EXPECT_NE(removal::RootRefusal(folder, removal::RootUse::kInstall).words.find("the system folder"), std::string::npos) << folder;
    }
}

TEST_F(RemovalTest, TheInstallWritesThroughNoLinkAtItsTemporaryNames) {
    // Links of the temporary files' shape planted beside the installed files (the upgrade of
    // an installation): the files the links point to stay as they were, the links are no
    // leftover of the install, and the installation can be removed.
    const fs::path desktop = home / "Desktop", menu = home / ".local" / "share" / "applications";
    fs::remove_all(home);
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    const fs::path planted[] = {root / ".vornel-tmp-0000000001", root / ".vornel-tmp-0000000002",
                                desktop / ".vornel-tmp-0000000003", menu / ".vornel-tmp-0000000004"};
    int n = 0;
    for (const fs::path& link : planted) {
        const fs::path target = home / "Documents" / (std::to_string(++n) + ".txt");
        WriteTextFile(target, "the user's " + std::to_string(n));
        fs::create_symlink(target, link);
    }
    const auto documents = Contents(home / "Documents");
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    EXPECT_EQ(Contents(home / "Documents"), documents);
    for (const fs::path& link : planted) EXPECT_TRUE(fs::is_symlink(link)) << link;
    std::optional<Installation> install = removal::FindInstallation(root);
    ASSERT_TRUE(install);
    EXPECT_EQ(install->files.size(), 3u);
    EXPECT_TRUE(install->leftovers.empty());
    EXPECT_TRUE(removal::RemoveDesktopEntry(desktop / "Vornel.desktop", *install));
}

TEST_F(RemovalTest, TheInstallTellsARefusedFolderBeforeTheMainProgramIsBuilt) {
#if !defined(VORNEL_UNVORNEL) || !defined(VORNEL_SOURCE_DIR)
    GTEST_SKIP() << "this build makes no unvornel";
#else
    // scripts/install with a stand-in build step that records what it was asked to build
    // and hands over the removal program of this build (also as the main program).
    const fs::path build = dir.root() / "build", log = dir.root() / "build.log", step = dir.root() / "build-step";
    WriteTextFile(step, "#!/bin/sh\necho \"$VORNEL_BUILD_TARGETS\" >> '" + log.string() +
                            "'\nmkdir -p \"$1/removal\" \"$1/app\"\ncp '" VORNEL_UNVORNEL "' \"$1/removal/unvornel\"\n"
                            "case \" $VORNEL_BUILD_TARGETS \" in *\" vornel \"*) cp '" VORNEL_UNVORNEL "' \"$1/app/vornel\";; esac\n");
    fs::permissions(step, fs::perms::owner_all);
    fs::remove_all(home);
    fs::create_directories(home / "Desktop");
    struct Case {
        fs::path folder;
        int status;
        std::string built;
    } cases[] = {
        {home / "Desktop", 1, "unvornel\n"},
        {home / "apps" / "vornel", 0, "unvornel\nvornel unvornel\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        fs::remove(log);
        fs::remove_all(build);
        const std::string command = "VORNEL_INSTALL_BUILD='" + step.string() + "' VORNEL_INSTALL_BUILD_DIR='" +
                                    build.string() + "' '" VORNEL_SOURCE_DIR "/scripts/install' '" + c.folder.string() +
                                    "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        std::ifstream in(log);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.built);
        EXPECT_EQ(fs::exists(c.folder / "vornel.manifest"), c.status == 0);
        EXPECT_EQ(fs::exists(home / "Desktop" / "Vornel.desktop"), c.status == 0);
    }
#endif
}

// --- The user's entries, interrupted runs, edited lists ----------------------------------------

std::string TextOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `run` in a child process killed (SIGKILL) at the `count`th step `step` it reaches, or
// at its end when `step` is empty. True when the child died so.
bool KilledAt(const std::string& step, int count, const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        removal::SetStepWatcherForTests([&](std::string_view s) {
            if (s == step && ++seen == count) ::raise(SIGKILL);
        });
        run();
        if (step.empty()) ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(RemovalTest, AUsersOwnVornelDesktopIsKeptThroughInstallAndRemoval) {
    // A hand-made launcher of that name on the desktop, in the menu or in both: kept, said so,
    // and this installation's entry written beside it under a free name that the removal takes.
    const std::string users = "[Desktop Entry]\nType=Application\nName=My own\nExec=/usr/bin/true\n";
    const fs::path desktop = home / "Desktop", menu = home / ".local" / "share" / "applications";
    struct Case {
        const char* name;
        std::vector<fs::path> users;   // folders holding the user's Vornel.desktop
    } cases[] = {{"on the desktop", {desktop}}, {"in the menu", {menu}}, {"in both", {desktop, menu}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home);
        fs::create_directories(desktop);
        for (const fs::path& folder : c.users) WriteTextFile(folder / "Vornel.desktop", users);
        const auto before = Contents(home);
        std::vector<std::string> notes;
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources"), &notes), "");
        EXPECT_EQ(notes.size(), c.users.size());
        for (const fs::path& folder : {desktop, menu}) {
            const bool user = std::find(c.users.begin(), c.users.end(), folder) != c.users.end();
            const fs::path ours = folder / (user ? "Vornel-2.desktop" : "Vornel.desktop");
            EXPECT_EQ(removal::DesktopEntryProgram(TextOf(ours)), (root / "vornel").string()) << ours;
            if (user) {
                EXPECT_EQ(TextOf(folder / "Vornel.desktop"), users);
                const std::string kept = (folder / "Vornel.desktop").string();
                EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                                        [&](const std::string& note) { return note.find(kept) != std::string::npos; }))
                    << "the install says it kept " << kept;
            }
        }
        // Installed again (an upgrade): the same names, nothing more.
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
        EXPECT_FALSE(fs::exists(desktop / "Vornel-3.desktop"));
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
    // A second installation keeps the first one's entries, and each removal takes its own.
    fs::remove_all(home);
    fs::create_directories(desktop);
    const auto before = Contents(home);
    const fs::path second = home / "other" / "vornel";
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    const std::string first = TextOf(desktop / "Vornel.desktop");
    ASSERT_EQ(removal::InstallInto(second, InstallFiles(dir.root() / "sources")), "");
    EXPECT_EQ(TextOf(desktop / "Vornel.desktop"), first);
    EXPECT_EQ(removal::DesktopEntryProgram(TextOf(menu / "Vornel-2.desktop")), (second / "vornel").string());
    removal::SetInstallRootForTests(second);
    ASSERT_TRUE(d.Click(RemoveAndWait()["卸载完毕"]));
    EXPECT_EQ(TextOf(desktop / "Vornel.desktop"), first);
    EXPECT_FALSE(fs::exists(desktop / "Vornel-2.desktop"));
    removal::SetInstallRootForTests(root);
    ASSERT_TRUE(d.Click(RemoveAndWait()["卸载完毕"]));
    EXPECT_EQ(Contents(home), before);
}

TEST_F(RemovalTest, AKilledRemovalIsFinishedByTheNextRun) {
    // A removal killed at a point of its run (SIGKILL, as a crash or a logout ends it): the
    // next run takes what is left, the removal's own private folders and what they hold too.
    struct Case {
        const char* name;
        std::string step;   // empty: once the farewell is shown
        int count;
        bool heldOnDesktop;
        bool installedOver = false;   // installed again before the next run
    } cases[] = {
        {"after its first unlink", "unlinked", 1, false},
        {"after the desktop entry moved", "moved", 3, true},
        {"during the farewell", "", 0, false},
        {"holding a file, then installed over", "moved", 2, false, true},
    };
    const fs::path desktop = home / "Desktop";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> before;
        ASSERT_NO_FATAL_FAILURE(InstallIntoAnEmptyHome(before));
        ASSERT_TRUE(KilledAt(c.step, c.count, [&] { RemoveAndWait(); }));
        EXPECT_FALSE(fs::exists(root / "vornel"));
        bool held = false;
        for (const auto& entry : fs::directory_iterator(desktop))
            held = held || entry.path().filename().string().starts_with(".vornel-removal-");
        EXPECT_EQ(held, c.heldOnDesktop);
        if (c.installedOver) {
            ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
        }
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated()) << "the next run finds the installation";
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
}

TEST_F(RemovalTest, EscThenTheWindowManagerClosingTheFarewellEndsWithTheLastStepDone) {
    ui::WindowRef confirm;
    EscDuringTheRemoval(confirm);
    ui::WindowRef done = ui::FindWindow(removal::kRemovalDoneWindow);
    ASSERT_TRUE(done.IsCreated());
    d.Close(done);
    d.Advance(3000);
    EXPECT_TRUE(ui::Runtime::Current()->LoadedWindows().empty()) << "no program without a window";
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(RemovalTest, AFailedOrInterruptedInstallIsInstalledOverAndRemoved) {
    const fs::path sources = dir.root() / "sources";
    enum class Failure { kFullDisk, kFifoIcon, kMissingMainProgram, kKilledAtTheListsRename };
    struct Case {
        const char* name;
        Failure failure;
        std::string why;   // a part of what the install says
    } cases[] = {
        {"a full disk", Failure::kFullDisk, "cannot write " + (root / "vornel.png").string() + ": File too large"},
        {"an icon that is a FIFO", Failure::kFifoIcon, "cannot read " + (sources / "icon.png").string()},
        {"a missing main program", Failure::kMissingMainProgram, "No such file or directory"},
        {"interrupted at the list's rename", Failure::kKilledAtTheListsRename, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home);
        fs::create_directories(home);
        const auto before = Contents(home);
        std::vector<removal::InstallFile> files = InstallFiles(sources);
        std::string why;
        switch (c.failure) {
            case Failure::kFullDisk: {
                // The disk fills up at the icon: a file may grow to 32 KiB, the icon has 64.
                WriteTextFile(sources / "icon.png", std::string(64 << 10, 'x'));
                struct rlimit saved {};
                ::getrlimit(RLIMIT_FSIZE, &saved);
                const struct rlimit small{32 << 10, saved.rlim_max};
                const auto handler = std::signal(SIGXFSZ, SIG_IGN);
                ::setrlimit(RLIMIT_FSIZE, &small);
                why = removal::InstallInto(root, files);
                ::setrlimit(RLIMIT_FSIZE, &saved);
                std::signal(SIGXFSZ, handler);
                break;
            }
            case Failure::kFifoIcon:
                fs::remove(sources / "icon.png");
                ASSERT_EQ(::mkfifo((sources / "icon.png").c_str(), 0600), 0);
                why = removal::InstallInto(root, files);
                break;
            case Failure::kMissingMainProgram:
                fs::remove(sources / "vornel");
                why = removal::InstallInto(root, files);
                break;
            case Failure::kKilledAtTheListsRename:
                ASSERT_TRUE(KilledAt("renaming vornel.manifest", 1, [&] { removal::InstallInto(root, files); }));
                break;
        }
        if (!c.why.empty()) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
        fs::remove(sources / "icon.png");
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(sources)), "") << "installed over";
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
}

TEST_F(RemovalTest, AnEditedListTakesNoFolderTheInstallDidNotMake) {
    // Empty folders of every kind named in the list as made by the install, in a list that
    // records no identities and in one that records each one's own: none goes. Neither does a
    // desktop the install made, deleted by the user and made again by another program.
    const fs::path data = dir.root() / "empty-data", outside = dir.root() / "outside-home";
    const fs::path target = dir.root() / "target";
    for (const bool identities : {false, true}) {
        SCOPED_TRACE(identities ? "with identities" : "without identities");
        fs::remove_all(home);
        fs::remove_all(target);
        WriteTextFile(home / ".config" / "user-dirs.dirs",
                      "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n");
        ::setenv("VORNEL_DATA_DIR", data.c_str(), 1);
        ResetFoldersForTests();
        const std::vector<fs::path> folders = {home / "Documents", home / "Music", home / ".cache", home / "Projects",
                                               home / ".config" / "autostart", data, outside,
                                               home / "linked" / "inner"};
        fs::create_directories(target / "inner");
        fs::create_symlink(target, home / "linked");
        for (const fs::path& folder : folders) fs::create_directories(folder);
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
        std::optional<Installation> install = removal::FindInstallation(root);
        ASSERT_TRUE(install);
        std::string list;
        if (identities) {
            list = TextOf(root / "vornel.manifest");
            for (const fs::path& folder : folders) {
                struct stat st {};
                ASSERT_EQ(::stat(folder.c_str(), &st), 0);
                list += "folder\t" + std::to_string(st.st_dev) + "\t" + std::to_string(st.st_ino) + "\t" + folder.string() + "\n";
            }
        } else {
            list = std::string(removal::kManifestHeaderWithFolders) + "\n";
            for (const fs::path& file : install->files) list += file.string() + "\n";
            for (const removal::MadeFolder& made : install->madeFolders) list += made.path.string() + "\n";
            for (const fs::path& folder : folders) list += folder.string() + "\n";
        }
        Replace(root / "vornel.manifest", list);
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        // The desktop the install made, now empty, deleted and made again by another program.
        const fs::path desktop = home / "Desktop";
        struct stat made {}, again {};
        ASSERT_EQ(::stat(desktop.c_str(), &made), 0);
        fs::remove(desktop);
        // Until the new folder gets another inode, the ones that got the old are kept aside.
        for (int spacer = 0; spacer < 20; ++spacer) {
            fs::create_directories(desktop);
            ASSERT_EQ(::stat(desktop.c_str(), &again), 0);
            if (again.st_ino != made.st_ino) break;
            fs::rename(desktop, dir.root() / ("spacer" + std::to_string(spacer)));
        }
        ASSERT_NE(made.st_ino, again.st_ino);
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_FALSE(fs::exists(root));
        for (const fs::path& folder : folders) EXPECT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_TRUE(fs::is_directory(desktop));
        fs::remove_all(outside);
        fs::remove_all(data);
    }
    ::setenv("VORNEL_DATA_DIR", dir.data().c_str(), 1);
    ResetFoldersForTests();
}

TEST_F(RemovalTest, AUsersFileASwapLeavesIsPutBackBesideItsNameWhenTheNameIsTakenAgain) {
    WriteInstallation(root, {"f"});
    std::optional<Installation> install = removal::FindInstallation(root);
    ASSERT_TRUE(install);
    Replace(root / "f", "the user's");   // swapped in after the proof
    // Once the user's file is held, another program takes the name again.
    removal::SetStepWatcherForTests([&](std::string_view step) {
        if (step == "moved" && !fs::exists(root / "f")) WriteTextFile(root / "f", "taken again");
    });
    removal::RemoveListedFiles(*install, {removal::OwnFileName()});
    removal::SetStepWatcherForTests(nullptr);
    EXPECT_EQ(TextOf(root / "f"), "taken again");
    EXPECT_EQ(TextOf(root / "f.1"), "the user's");
    for (const std::string& name : Tree(root)) EXPECT_EQ(name.find(".vornel-removal-"), std::string::npos) << name;
}

TEST_F(RemovalTest, AFolderTheDesktopsLaunchersCannotNameIsRefusedBeforeAnythingIsWritten) {
    struct Case {
        std::string name;
        std::string why;
    } cases[] = {
        {"100%", "a \"%\""},
        {"v\x81\\x", "not UTF-8"},        // a GBK character ending in a backslash
        {"\xC0\xAF", "not UTF-8"},        // an overlong "/"
        {"a\tb", "a control character"},
    };
    fs::remove_all(home);
    fs::create_directories(home / "Desktop");
    const auto before = Contents(home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string why = removal::InstallInto(home / "opt" / c.name, InstallFiles(dir.root() / "sources"));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(Contents(home), before);
    }
    EXPECT_EQ(removal::InstallInto(home / "opt" / "plain 名字", InstallFiles(dir.root() / "sources")), "");
}

// --- The install: a failing reinstall, an interrupted one, lists that are none, folders made again

// A small file system of its own (tmpfs) mounted for one test, taken away when the object goes.
class SmallDisk : public TestMount {
public:
    SmallDisk(const fs::path& at, std::size_t bytes)
        : TestMount("vornel-test", at, "tmpfs", 0, "size=" + std::to_string(bytes)) {}
    // Leaves `free` bytes of the disk free, by a file of its own.
    void LeaveFree(std::size_t free) const {
        fs::remove(onto_ / "filler");
        struct statvfs info {};
        ASSERT_EQ(::statvfs(onto_.c_str(), &info), 0);
        const std::size_t now = static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
        ASSERT_GE(now, free);
        WriteTextFile(onto_ / "filler", std::string(now - free, 'f'));
        ASSERT_EQ(::statvfs(onto_.c_str(), &info), 0);
        ASSERT_EQ(static_cast<std::size_t>(info.f_bavail) * info.f_frsize, free);
    }
};

// What a program prints when it is started (its output, or empty).
std::string OutputOf(const fs::path& program) {
    FILE* pipe = ::popen(("'" + program.string() + "' 2>/dev/null").c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
    return output;
}

TEST_F(RemovalTest, AReinstallThatFailsOnAFullDiskAtAnyOfItsFilesLeavesTheOldInstallationAsItWas) {
    const fs::path disk = dir.root() / "disk";
    fs::create_directories(disk);
    const SmallDisk small(disk, 1 << 20);
    if (small.Forbidden()) GTEST_SKIP() << "this host forbids mounts: " << small.Error();
    ASSERT_EQ(small.Error(), "");
    home = disk / "home";
    ::setenv("HOME", home.c_str(), 1);
    ResetFoldersForTests();
    root = home / ".local" / "opt" / "vornel";
    removal::SetInstallRootForTests(root);
    const fs::path desktop = home / "Desktop", menu = home / ".local" / "share" / "applications";
    // The working installation: a main program that starts, and each file one page.
    const fs::path sources = dir.root() / "old";
    std::vector<removal::InstallFile> old = InstallFiles(sources);
    WriteTextFile(sources / "vornel", "#!/bin/sh\necho the old vornel\n");
    ASSERT_EQ(removal::InstallInto(root, old), "");
    ASSERT_EQ(OutputOf(*removal::DesktopEntryProgram(TextOf(desktop / "Vornel.desktop"))), "the old vornel\n");
    const auto before = Contents(home);
    const auto mode = fs::status(root / "vornel").permissions();
    // The new files are two pages each; the disk fills up at one of them, each in turn: the
    // three files, the two entries and the list take 2, 4, 6, 7, 8 and 9 pages.
    const fs::path newer = dir.root() / "new";
    std::vector<removal::InstallFile> files = InstallFiles(newer);
    for (const removal::InstallFile& file : files) WriteTextFile(file.source, std::string(8192, 'n'));
    const std::size_t page = 4096;
    struct Case {
        fs::path file;
        std::size_t pages;   // needed until it is written
    } cases[] = {
        {root / "vornel", 2},           {root / removal::OwnFileName(), 4},    {root / "vornel.png", 6},
        {desktop / "Vornel.desktop", 7}, {menu / "Vornel.desktop", 8},         {root / "vornel.manifest", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        small.LeaveFree((c.pages - 1) * page);
        const std::string why = removal::InstallInto(root, files);
        EXPECT_EQ(why, "cannot write " + c.file.string() + ": No space left on device");
        EXPECT_EQ(Contents(home), before);
        EXPECT_EQ(fs::status(root / "vornel").permissions(), mode);
        for (const fs::path& entry : {desktop / "Vornel.desktop", menu / "Vornel.desktop"}) {
            const std::optional<std::string> program = removal::DesktopEntryProgram(TextOf(entry));
            ASSERT_TRUE(program) << entry;
            EXPECT_EQ(OutputOf(*program), "the old vornel\n") << "the installation starts from " << entry;
        }
    }
    // With room again the same install goes through.
    fs::remove(disk / "filler");
    ASSERT_EQ(removal::InstallInto(root, files), "");
    EXPECT_EQ(TextOf(root / "vornel"), std::string(8192, 'n'));
}

// Why `unvornel --install` cannot be killed by strace here; nothing when it can.
std::optional<std::string> WhyTheInstallCannotBeKilled() {
#if !defined(VORNEL_UNVORNEL)
    return "this build makes no unvornel";
#else
    if (std::system("strace -V >/dev/null 2>&1") != 0) return "no strace on this host";
    return std::nullopt;
#endif
}

// The command that runs `unvornel --install` into `at` from the InstallFiles in `sources`
// under strace with `options` (its -e options), its output where `output` sends it. The leak
// check of a sanitizer build stops the program's threads by tracing them, which it cannot do
// while strace traces them: it would fail the program at its end, so it is off there.
std::string InstallUnderStrace([[maybe_unused]] const fs::path& at, [[maybe_unused]] const fs::path& sources,
                               [[maybe_unused]] const std::string& options, const std::string& output = ">/dev/null 2>&1") {
#if !defined(VORNEL_UNVORNEL)
    return "false";
#else
    return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f -qq -o /dev/null " + options +
           " '" VORNEL_UNVORNEL "' --install '" + at.string() + "' '" +
           (sources / "vornel").string() + "' '" + (sources / "unvornel").string() + "' '" +
           (sources / "icon.png").string() + "' " + output;
#endif
}

// `unvornel --install` into `at` from the InstallFiles in `sources`, killed (SIGKILL, by
// strace) at its `n`th mkdir or mkdirat call. Gives the status std::system gives.
int InstallKilledAtMkdir(const fs::path& at, const fs::path& sources, int n) {
    return std::system(InstallUnderStrace(at, sources, "-e trace=mkdir,mkdirat -e inject=mkdir,mkdirat:signal=KILL:when=" +
                                                           std::to_string(n)).c_str());
}

TEST_F(RemovalTest, AnInstallKilledWhileMakingItsFoldersIsInstalledOverAndRemoved) {
    // `unvornel --install` killed (SIGKILL, by strace) at each of its mkdir calls in turn:
    // the folders it made before are taken over by the next install and go with the removal.
    if (const std::optional<std::string> why = WhyTheInstallCannotBeKilled()) GTEST_SKIP() << *why;
    const fs::path sources = dir.root() / "sources";
    const std::vector<removal::InstallFile> files = InstallFiles(sources);
    const fs::path at = home / "apps" / "vornel";
    removal::SetInstallRootForTests(at);
    int killed = 0;
    for (int n = 1; n < 100; ++n) {
        SCOPED_TRACE(n);
        fs::remove_all(home);
        fs::create_directories(home);
        const auto before = Contents(home);
        const int status = InstallKilledAtMkdir(at, sources, n);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;   // past its last mkdir
        ++killed;
        ASSERT_EQ(removal::InstallInto(at, files), "") << "installed over";
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
    EXPECT_GE(killed, 3) << "killed at the install folder's, the desktop's and the menu's folders";
}

// Whether `folder` carries the install's made-folder mark.
bool HasMark(const fs::path& folder) {
    char mark[128];
    return ::getxattr(folder.c_str(), "user.vornel.made", mark, sizeof mark) >= 0;
}

TEST_F(RemovalTest, AFolderSomeoneElseMakesAfterAnInstallWroteItsPlanStays) {
    // `unvornel --install` killed (by strace) at its first mkdir calls in turn, until it has
    // written its plan and made no folder; then the user makes the install folder's parent and
    // the desktop session the desktop. The next install and its removal leave both, unmarked.
    if (const std::optional<std::string> why = WhyTheInstallCannotBeKilled()) GTEST_SKIP() << *why;
    const fs::path sources = dir.root() / "sources";
    const std::vector<removal::InstallFile> files = InstallFiles(sources);
    const fs::path apps = home / "apps", at = apps / "vornel", desktop = home / "Desktop";
    removal::SetInstallRootForTests(at);
    bool planned = false;
    for (int n = 1; n < 10 && !planned; ++n) {
        EmptyHome();
        InstallKilledAtMkdir(at, sources, n);
        for (const std::string& name : Tree(home)) planned = planned || name.starts_with(".vornel-tmp-");
    }
    ASSERT_TRUE(planned) << "killed with its plan written";
    ASSERT_FALSE(fs::exists(apps));
    fs::create_directories(apps);
    fs::create_directories(desktop);
    ASSERT_EQ(removal::InstallInto(at, files), "");
    EXPECT_FALSE(HasMark(apps));
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    const std::vector<std::pair<std::string, std::string>> theirs = {{"Desktop", "/"}, {"apps", "/"}};
    EXPECT_EQ(Contents(home), theirs) << "their two folders, empty";
    EXPECT_FALSE(HasMark(apps));
    EXPECT_FALSE(HasMark(desktop));
}

TEST_F(RemovalTest, APlanOrAListNamingFoldersWithoutTheirIdentitiesTakesNoneOfTheUsers) {
    // The home folder, an empty user folder on the way to the install folder and the desktop,
    // named as planned folders in a plan left beside the install folder's parent or in the
    // list, or by path in a list of the kind that recorded folders so: an install and its
    // removal leave them as they were, unmarked.
    const fs::path documents = home / "Documents", at = documents / "vornel", desktop = home / "Desktop";
    const std::vector<fs::path> named = {home, documents, at, desktop};
    enum class Where { kPlan, kList, kOlderList };
    for (const Where where : {Where::kPlan, Where::kList, Where::kOlderList}) {
        SCOPED_TRACE(where == Where::kPlan ? "in a plan" : where == Where::kList ? "in the list" : "in an older list");
        fs::remove_all(home);
        WriteTextFile(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
        ResetFoldersForTests();
        fs::create_directories(documents);
        fs::create_directories(desktop);
        const auto before = Contents(home);
        std::string planned;
        for (const fs::path& folder : named) planned += "planned\t" + folder.string() + "\n";
        if (where == Where::kPlan) {
            WriteTextFile(home / ".vornel-tmp-forgedplan", std::string(removal::kManifestHeaderWithBirths) + "\n" + planned);
        } else {
            ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
            std::string list = TextOf(at / "vornel.manifest") + planned;
            if (where == Where::kOlderList) {
                list = std::string(removal::kManifestHeaderWithFolders) + "\nvornel\n" + removal::OwnFileName().string() +
                       "\nvornel.png\n";
                // It records the folders the install made by their paths alone.
                const std::optional<Installation> install = removal::FindInstallation(at);
                ASSERT_TRUE(install);
                for (const removal::MadeFolder& made : install->madeFolders) list += made.path.string() + "\n";
                for (const fs::path& folder : named) list += folder.string() + "\n";
            }
            Replace(at / "vornel.manifest", list);
        }
        ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
        for (const fs::path& folder : {home, documents, desktop}) EXPECT_FALSE(HasMark(folder)) << folder;
        removal::SetInstallRootForTests(at);
        ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
        if (where == Where::kOlderList) {
            // Such a list's rule holds on: no user folder it names by path goes (the menu and
            // the folders holding it among them).
            const std::vector<std::string> kept = {".config", ".config/user-dirs.dirs", ".local", ".local/share",
                                                   ".local/share/applications", "Desktop", "Documents"};
            EXPECT_EQ(Tree(home), kept);
        } else {
            EXPECT_EQ(Contents(home), before);
        }
        for (const fs::path& folder : {home, documents, desktop}) EXPECT_FALSE(HasMark(folder)) << folder;
    }
}

TEST_F(RemovalTest, AMadeFolderTheRemovalLeavesIsTheUsersFromThenOn) {
    // The user puts a file into a folder the install made; the removal leaves the folder, and
    // its mark goes: emptied and installed into again, it is not taken as the install's.
    EmptyHome();
    const fs::path apps = home / "apps", at = apps / "vornel";
    ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
    if (!HasMark(apps)) GTEST_SKIP() << "this file system keeps no user attributes";
    WriteTextFile(apps / "notes.txt", "the user's");
    removal::SetInstallRootForTests(at);
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    EXPECT_EQ(TextOf(apps / "notes.txt"), "the user's");
    EXPECT_FALSE(fs::exists(at));
    EXPECT_FALSE(HasMark(apps));
    fs::remove(apps / "notes.txt");
    ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    EXPECT_TRUE(fs::is_directory(apps));
    EXPECT_FALSE(HasMark(apps));
}

TEST_F(RemovalTest, AnInstallKilledAtEachRenameIsTakenByTheRemoval) {
    // A first install and a reinstall killed (SIGKILL) before each rename once the list is in
    // place, then the removal: the home is as it was before the first install, the entries
    // left under temporary names on the desktop and in the menu taken with the rest.
    const std::string own = removal::OwnFileName().string();
    const std::pair<std::string, int> renames[] = {{"renaming vornel", 1}, {"renaming " + own, 1}, {"renaming vornel.png", 1},
                                                   {"renaming Vornel.desktop", 1}, {"renaming Vornel.desktop", 2}};
    for (const bool reinstall : {false, true}) {
        for (const auto& [step, count] : renames) {
            SCOPED_TRACE((reinstall ? "reinstall, killed at " : "killed at ") + step + " #" + std::to_string(count));
            std::vector<std::pair<std::string, std::string>> before;
            if (reinstall) {
                ASSERT_NO_FATAL_FAILURE(InstallIntoAnEmptyHome(before));
            } else {
                before = EmptyHome();
            }
            const std::vector<removal::InstallFile> files = InstallFiles(dir.root() / "sources");
            ASSERT_TRUE(KilledAt(step, count, [&] { removal::InstallInto(root, files); }));
            ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
            EXPECT_EQ(Contents(home), before);
        }
    }
}

TEST_F(RemovalTest, ASecondInstallOfTheFolderAtTheSameTimeWaitsForTheFirst) {
    // A second install of the same folder starts while the first puts its files in place: it
    // waits until the first is done, then installs over it; the removal then ends clean.
    const auto before = EmptyHome();
    const std::vector<removal::InstallFile> files = InstallFiles(dir.root() / "sources");
    std::mutex lock;
    std::vector<std::string> steps;   // "1 STEP" or "2 STEP", in order
    std::string second = "not run";
    std::thread other;
    thread_local int which = 1;
    removal::SetStepWatcherForTests([&](std::string_view step) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            steps.push_back(std::to_string(which) + " " + std::string(step));
        }
        if (which == 1 && !other.joinable()) {
            other = std::thread([&] {
                which = 2;
                second = removal::InstallInto(root, files);
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });
    const std::string first = removal::InstallInto(root, files);
    other.join();
    removal::SetStepWatcherForTests(nullptr);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "");
    ASSERT_FALSE(steps.empty());
    const auto firstOfTheSecond = std::find_if(steps.begin(), steps.end(), [](const std::string& s) { return s[0] == '2'; });
    EXPECT_TRUE(std::none_of(firstOfTheSecond, steps.end(), [](const std::string& s) { return s[0] == '1'; }))
        << "the second ran while the first was not done";
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    EXPECT_EQ(Contents(home), before);
}

TEST_F(RemovalTest, ARemovalDuringAReinstallOfTheFolderWaitsForItsTurn) {
    // A reinstall slowed down at each file it stages (by strace, at its linkat calls), and the
    // removal started once it stages: the removal takes its turn after the reinstall, which
    // goes through; an install and its removal after that leave the home as it was, no
    // folder marked.
    if (const std::optional<std::string> why = WhyTheInstallCannotBeKilled()) GTEST_SKIP() << *why;
    const fs::path sources = dir.root() / "sources";
    const std::vector<removal::InstallFile> files = InstallFiles(sources);
    const fs::path at = home / "apps" / "vornel";
    removal::SetInstallRootForTests(at);
    const auto before = EmptyHome();
    ASSERT_EQ(removal::InstallInto(at, files), "");
    const std::string command = InstallUnderStrace(at, sources, "-e trace=linkat -e inject=linkat:delay_enter=300000");
    std::fflush(nullptr);
    const pid_t reinstall = ::fork();
    if (reinstall == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    bool staging = false;
    for (int waited = 0; waited < 20000 && !staging; waited += 10) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(at, ec))
            staging = staging || entry.path().filename().string().starts_with(".vornel-tmp-");
        if (!staging) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (staging) {
        ui::WindowRef done = RemoveAndWait();
        // The reinstall stages its next files meanwhile, before the last step.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        if (done.IsCreated()) d.Click(done["卸载完毕"]);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(reinstall, &status, 0), reinstall);
    ASSERT_TRUE(staging) << "the reinstall staged its files";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reinstall went through";
    ASSERT_EQ(removal::InstallInto(at, files), "");
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    EXPECT_EQ(Contents(home), before);
    EXPECT_FALSE(HasMark(home));
}

TEST_F(RemovalTest, AnInstallWhoseFolderGoesAwayMeanwhileSaysSo) {
    // The install folder deleted, or moved elsewhere, while the install puts its files in
    // place: the install says what happened and leaves nothing; the next install and its
    // removal leave the home as it was.
    const fs::path at = home / "apps" / "vornel", elsewhere = dir.root() / "moved";
    const std::vector<removal::InstallFile> files = InstallFiles(dir.root() / "sources");
    struct Case {
        const char* name;
        std::string step;
        std::function<void()> away;
    } cases[] = {
        {"deleted", "renaming vornel", [&] { fs::remove_all(at); }},
        {"moved", "renaming vornel.manifest", [&] { fs::rename(at, elsewhere); }},
    };
    removal::SetInstallRootForTests(at);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = EmptyHome();
        fs::remove_all(elsewhere);
        bool done = false;
        removal::SetStepWatcherForTests([&](std::string_view step) {
            if (step == c.step && !done) {
                done = true;
                c.away();
            }
        });
        const std::string why = removal::InstallInto(at, files);
        removal::SetStepWatcherForTests(nullptr);
        EXPECT_EQ(why, "the folder " + at.string() +
                           " was deleted or moved while Vornel was being installed into it; run the install again");
        fs::remove_all(elsewhere);
        ASSERT_EQ(removal::InstallInto(at, files), "");
        ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
        EXPECT_EQ(Contents(home), before);
    }
}

TEST_F(RemovalTest, AnInstallThatCannotMoveItsPlanIntoItsFolderNamesThePlan) {
    // The plan, written where the first folder goes, moves into the install folder once that
    // stands; that move failing (by strace: ENOSPC at the third renameat2, after the two
    // folders') is told by the plan's own name, and the home is left as it was.
    if (const std::optional<std::string> why = WhyTheInstallCannotBeKilled()) GTEST_SKIP() << *why;
    const fs::path sources = dir.root() / "sources", at = home / "apps" / "vornel";
    InstallFiles(sources);
    const auto before = EmptyHome();
    std::fflush(nullptr);
    FILE* pipe = ::popen(InstallUnderStrace(at, sources, "-e trace=renameat2 -e inject=renameat2:error=ENOSPC:when=3", "2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
    EXPECT_NE(output.find("cannot move the plan " + home.string() + "/.vornel-tmp-"), std::string::npos) << output;
    EXPECT_NE(output.find(" into " + at.string() + ": No space left on device\n"), std::string::npos) << output;
    EXPECT_EQ(Contents(home), before);
}

// A folder's device, inode and birth time as the list and the mark write them.
std::string TrueIdentity(const fs::path& folder) {
    struct statx sx {};
    if (::statx(AT_FDCWD, folder.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_INO, &sx) != 0) return "?";
    char birth[64] = "-";
    if (sx.stx_mask & STATX_BTIME)
        std::snprintf(birth, sizeof birth, "%lld.%09u", static_cast<long long>(sx.stx_btime.tv_sec), sx.stx_btime.tv_nsec);
    return std::to_string(::makedev(sx.stx_dev_major, sx.stx_dev_minor)) + "\t" + std::to_string(sx.stx_ino) + "\t" + birth;
}

TEST_F(RemovalTest, APlanOrAMarkTakesNoFolderTheInstallRefusesNorOneOffItsWay) {
    // A plan left beside the install folder names as folders it made, by their true device,
    // inode and birth time, the home folder, /tmp, the user folder holding the install folder
    // and the desktop; and as folders it was making, with the user's empty folder at their
    // temporary names, one off the install's way and one beyond a link. Then those folders
    // carry marks naming themselves. The install, its removal and a later install mark, list
    // and remove none of them.
    fs::remove_all(home);
    WriteTextFile(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    ResetFoldersForTests();
    const fs::path documents = home / "Documents", at = documents / "vornel", desktop = home / "Desktop";
    const fs::path real = home / "real", offTheWay = real / ".vornel-tmp-t000000001";
    const fs::path beyondALink = real / "inner" / ".vornel-tmp-t000000002";
    for (const fs::path& folder : {documents, desktop, offTheWay, beyondALink}) fs::create_directories(folder);
    fs::create_symlink(real, home / "link");
    const std::vector<fs::path> refused = {home, "/tmp", documents, desktop};
    const auto before = Contents(home);
    std::string plan = std::string(removal::kManifestHeaderWithBirths) + "\n";
    int n = 0;
    for (const fs::path& folder : refused)
        plan += "making\t" + TrueIdentity(folder) + "\t.vornel-tmp-m00000000" + std::to_string(++n) + "\t" + folder.string() + "\n";
    plan += "making\t.vornel-tmp-r000000001\t" + at.string() + "\n";
    plan += "making\t.vornel-tmp-t000000001\t" + (real / "sub").string() + "\n";
    plan += "making\t.vornel-tmp-t000000002\t" + (home / "link" / "inner" / "sub").string() + "\n";
    // Left there after the folders were made, as a forged plan is.
    const auto born = [](const fs::path& file) {
        struct statx sx {};
        ::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx);
        return std::pair(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec);
    };
    const fs::path planFile = home / ".vornel-tmp-p000000001";
    for (int attempt = 0; attempt < 1000 && (!fs::exists(planFile) || born(planFile) <= born(desktop)); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fs::remove(planFile);
        WriteTextFile(planFile, plan);
    }
    removal::SetInstallRootForTests(at);
    const auto noneTaken = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::string list = TextOf(at / "vornel.manifest");
        for (const fs::path& folder : refused) {
            EXPECT_TRUE(fs::is_directory(folder)) << folder;
            EXPECT_EQ(list.find("\t" + folder.string() + "\n"), std::string::npos) << folder << " listed";
        }
        for (const fs::path& folder : {offTheWay, beyondALink}) EXPECT_TRUE(fs::is_directory(folder)) << folder;
    };
    ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
    noneTaken("the install");
    for (const fs::path& folder : refused) EXPECT_FALSE(HasMark(folder)) << folder;
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    EXPECT_EQ(Contents(home), before);
    // Marks naming the folders themselves.
    for (const fs::path& folder : {home, documents}) {
        const std::string mark = TrueIdentity(folder);
        if (::setxattr(folder.c_str(), "user.vornel.made", mark.data(), mark.size(), 0) != 0)
            GTEST_SKIP() << "this file system keeps no user attributes";
    }
    ASSERT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
    noneTaken("a later install");
    ASSERT_NO_FATAL_FAILURE(RemoveToTheEnd());
    for (const fs::path& folder : {home, documents}) ::removexattr(folder.c_str(), "user.vornel.made");
    EXPECT_EQ(Contents(home), before);
}

TEST_F(RemovalTest, AFolderWhoseListReadsAsNoneIsNoInstallation) {
    // A folder holding the user's file and a "vornel.manifest" that is no list: refused, and
    // nothing in it changed. A sound list makes it one.
    const fs::path at = home / "stuff";
    const fs::path sound = dir.root() / "sound.manifest";
    WriteTextFile(sound, std::string(removal::kManifestHeader) + "\nvornel\n");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"empty", [](const fs::path& p) { WriteTextFile(p, ""); }},
        {"no list", [](const fs::path& p) { WriteTextFile(p, "my notes\n"); }},
        {"a list that escapes its folder", [](const fs::path& p) { WriteTextFile(p, "vornel-install-manifest 1\n../x\n"); }},
        {"too large to read", [](const fs::path& p) {
             WriteTextFile(p, "vornel-install-manifest 1\nvornel\n" + std::string(2 << 20, 'a') + "\n");
         }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a link to a list", [&](const fs::path& p) { fs::create_symlink(sound, p); }},
    };
    fs::create_directories(home / "Desktop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(at);
        WriteTextFile(at / "vornel", "the user's own vornel");
        c.make(at / "vornel.manifest");
        const auto before = Contents(home);
        const std::string why = removal::InstallInto(at, InstallFiles(dir.root() / "sources"));
        EXPECT_NE(why.find("not empty and holds no Vornel installation"), std::string::npos) << why;
        EXPECT_EQ(Contents(home), before);
    }
    fs::remove_all(at);
    WriteTextFile(at / "vornel", "main program");
    fs::copy_file(sound, at / "vornel.manifest");
    EXPECT_EQ(removal::InstallInto(at, InstallFiles(dir.root() / "sources")), "");
}

TEST_F(RemovalTest, AnInstallOverARemovalsLeftoversPutsBackFirstAndTakesTheRoot) {
    // A removal killed with the list in its private folder: the install over it puts the list
    // back first, takes over its record, and the removal then leaves the home as it was
    // before the first install.
    fs::remove_all(home);
    fs::create_directories(home);
    auto before = Contents(home);
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    const fs::path held = root / ".vornel-removal-17";
    ASSERT_EQ(::mkdir(held.c_str(), 0700), 0);
    WriteTextFile(root / "vornel.removing", "root\t.vornel-removal-17\n");
    fs::rename(root / "vornel.manifest", held / "vornel.manifest");
    fs::remove(root / "vornel");
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_EQ(Contents(home), before);
    // What a finished removal leaves when it is killed at its end, its journal and an empty
    // private folder in the root: the install takes the root, and the removal takes what the
    // install wrote and those leftovers (the folder itself was there before this install).
    fs::create_directories(root);
    before = Contents(home);
    ASSERT_EQ(::mkdir(held.c_str(), 0700), 0);
    WriteTextFile(root / "vornel.removing", "root\t.vornel-removal-17\n");
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_EQ(Contents(home), before);
}

TEST_F(RemovalTest, AFolderMadeAgainUnderTheSameInodeStays) {
    // The list records each made folder's birth time beside its device and inode. A folder
    // the user deleted and another program made again can get the same inode number back;
    // such a folder is told apart by its birth time, here by a list whose recorded birth time
    // is not the folder's (the file system keeps no inode number from coming back).
    struct Case {
        const char* name;
        fs::path folder;   // the one whose birth time differs
    } cases[] = {{"the desktop", home / "Desktop"}, {"the install folder", root}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home);
        fs::create_directories(home);
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
        struct statx sx {};
        ASSERT_EQ(::statx(AT_FDCWD, c.folder.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx), 0);
        if (!(sx.stx_mask & STATX_BTIME)) GTEST_SKIP() << "this file system keeps no birth time";
        char birth[64];
        std::snprintf(birth, sizeof birth, "%lld.%09u", static_cast<long long>(sx.stx_btime.tv_sec), sx.stx_btime.tv_nsec);
        char other[64];
        std::snprintf(other, sizeof other, "%lld.%09u", static_cast<long long>(sx.stx_btime.tv_sec) - 1, sx.stx_btime.tv_nsec);
        const std::string tail = "\t" + std::string(birth) + "\t" + c.folder.string() + "\n";
        std::string list = TextOf(root / "vornel.manifest");
        const std::size_t at = list.find(tail);
        ASSERT_NE(at, std::string::npos) << list;
        list.replace(at, tail.size(), "\t" + std::string(other) + "\t" + c.folder.string() + "\n");
        Replace(root / "vornel.manifest", list);
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_TRUE(fs::is_directory(c.folder));
        for (const fs::path& folder : {home / "Desktop", root}) {
            if (folder != c.folder) {
                EXPECT_FALSE(fs::exists(folder)) << folder;
            }
        }
    }
}

TEST_F(RemovalTest, AFolderAReinstallMadeAgainGoesWithTheRemoval) {
    // The user deletes the desktop the install made; a reinstall makes it again, and another
    // install goes over that: the removal takes the folder made again.
    std::vector<std::pair<std::string, std::string>> before;
    ASSERT_NO_FATAL_FAILURE(InstallIntoAnEmptyHome(before));
    fs::remove_all(home / "Desktop");
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_EQ(Contents(home), before);
}

TEST(ParseManifest, ReadsBirthTimesAndPlannedFolders) {
    const std::string header(removal::kManifestHeaderWithBirths);
    const std::string temp = ".vornel-tmp-0123456789";
    struct Case {
        std::string line;
        bool read;                                                 // false: the list is refused
        std::optional<removal::MadeFolder> folder = std::nullopt;  // a made folder
        std::optional<removal::FolderBeingMade> making = std::nullopt;
    } cases[] = {
        {"folder\t1\t2\t3.000000004\t/a", true, removal::MadeFolder{"/a", removal::FileIdentity{1, 2}, removal::BirthTime{3, 4}}},
        {"folder\t1\t2\t-\t/a", true, removal::MadeFolder{"/a", removal::FileIdentity{1, 2}, std::nullopt}},
        {"folder\t1\t2\t/a", true, removal::MadeFolder{"/a", removal::FileIdentity{1, 2}, std::nullopt}},
        // An older plan's folder about to be made is no made folder.
        {"planned\t/a", true},
        {"making\t" + temp + "\t/a", true, std::nullopt, removal::FolderBeingMade{"/a", temp, std::nullopt, std::nullopt}},
        {"making\t1\t2\t3.000000004\t" + temp + "\t/a", true, std::nullopt,
         removal::FolderBeingMade{"/a", temp, removal::FileIdentity{1, 2}, removal::BirthTime{3, 4}}},
        {"making\tx\t/a", false},
        {"making\t" + temp + "\ta", false},
        {"making\t1\t2\t" + temp + "\t/a", false},
        {"folder\t1\t2\t3.4\t/a", false},
        {"folder\t1\t2\t3.1000000000\t/a", false},
        {"folder\t1\t2\tx\t/a", false},
        {"planned\ta", false},
        {"planned\t/a/../b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<removal::Manifest> list = removal::ParseManifest(header + "\nvornel\n" + c.line + "\n");
        ASSERT_EQ(list.has_value(), c.read);
        if (!list) continue;
        ASSERT_EQ(list->madeFolders.size(), c.folder ? 1u : 0u);
        if (c.folder) {
            EXPECT_EQ(list->madeFolders[0].path, c.folder->path);
            EXPECT_EQ(list->madeFolders[0].identity, c.folder->identity);
            EXPECT_EQ(list->madeFolders[0].birth, c.folder->birth);
        }
        ASSERT_EQ(list->beingMade.size(), c.making ? 1u : 0u);
        if (c.making) {
            EXPECT_EQ(list->beingMade[0].path, c.making->path);
            EXPECT_EQ(list->beingMade[0].temp, c.making->temp);
            EXPECT_EQ(list->beingMade[0].identity, c.making->identity);
            EXPECT_EQ(list->beingMade[0].birth, c.making->birth);
        }
    }
    // A list of identities without births reads as before.
    EXPECT_FALSE(removal::ParseManifest(std::string(removal::kManifestHeaderWithIdentities) + "\nfolder\t1\t2\t3.000000004\t/a\n"));
}


// --- A failed call, a last step killed, the removal's own records --------------------------------

// The farewell's line under its banner, and the one it shows when something could not be
// removed.
const char* const kFarewellLine = "我们会继续改进，等您回来！";
const char* const kNotAllRemovedLine = "没能全部删除，请再运行一次";

TEST_F(RemovalTest, AFailedCallKeepsTheListAndTheProgramSaysSoAndTheNextRunFinishes) {
    // One call of the removal fails (a full disk): what it meant to take stays, the list and
    // the removal program stay, the last window says so, and the next run ends clean.
    const fs::path desktop = home / "Desktop";
    struct Case {
        const char* name;
        std::string call;   // the first call of this name fails
        fs::path left;      // what stays after the first run
    } cases[] = {
        {"the journal's write", "writing vornel.removing", root / "vornel"},
        {"the private folder's creation", "making a private folder", root / "vornel"},
        {"the main program's move", "moving vornel", root / "vornel"},
        {"the icon's move", "moving vornel.png", root / "vornel.png"},
        {"the desktop entry's move", "moving Vornel.desktop", desktop / "Vornel.desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> before;
        ASSERT_NO_FATAL_FAILURE(InstallIntoAnEmptyHome(before));
        bool failed = false;
        removal::SetFailuresForTests([&](std::string_view call) {
            if (failed || call != c.call) return false;
            return failed = true;
        });
        ui::WindowRef done = RemoveAndWait();
        removal::SetFailuresForTests(nullptr);
        ASSERT_TRUE(failed);
        ASSERT_TRUE(done.IsCreated());
        EXPECT_EQ(done["透明标签7"].Get("Caption").AsText(), T(kNotAllRemovedLine));
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_TRUE(fs::is_regular_file(c.left));
        EXPECT_TRUE(fs::is_regular_file(root / "vornel.manifest"));
        EXPECT_TRUE(fs::is_regular_file(root / removal::OwnFileName()));
        done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated()) << "the next run finds the installation";
        EXPECT_EQ(done["透明标签7"].Get("Caption").AsText(), T(kFarewellLine));
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
}

TEST_F(RemovalTest, AMadeFolderThatFailsToGoKeepsTheFoldersHoldingItForTheNextInstall) {
    // A made folder the removal fails to take: it and the made folders holding it stay for
    // the failed call, not for anything of the user's, so the next run, or an install over
    // them once the removal program is gone, takes them again, and home ends as it was.
    for (const char* failing : {"opt", ".local", "share", "applications"}) {
        SCOPED_TRACE(failing);
        std::vector<std::pair<std::string, std::string>> before;
        ASSERT_NO_FATAL_FAILURE(InstallIntoAnEmptyHome(before));
        bool failed = false;
        removal::SetFailuresForTests([&](std::string_view call) {
            if (failed || call != std::string("removing folder ") + failing) return false;
            return failed = true;
        });
        RemoveToTheEnd();   // the folders go in the farewell's last step
        removal::SetFailuresForTests(nullptr);
        ASSERT_TRUE(failed);
        // A failure before the root went leaves the removal program for another run.
        if (fs::exists(root)) RemoveToTheEnd();
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
        RemoveToTheEnd();
        EXPECT_EQ(Contents(home), before);
    }
}

TEST_F(RemovalTest, ALastStepKilledAtEachCallIsFinishedByTheNextRunOrAnInstallOverIt) {
    // The farewell's last step killed after each of its calls in turn (SIGKILL), then the
    // removal run again, or an install over what is left and its removal: home as before the
    // install. Once the journal is gone only the root and the made folders holding it are
    // left to go, empty; no removal program is left to run, and an install over them takes
    // them by the mark each carries.
    const fs::path log = dir.root() / "steps.log";
    for (const char* finish : {"run again", "installed over"}) {
        const bool installOver = std::string_view(finish) == "installed over";
        int afterTheJournal = 0;   // kills once the journal is gone
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(finish) + ", killed after call " + std::to_string(n));
            ASSERT_LT(n, 100);
            std::vector<std::pair<std::string, std::string>> before;
            ASSERT_NO_FATAL_FAILURE(InstallIntoAnEmptyHome(before));
            fs::remove(log);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                ui::WindowRef done = RemoveAndWait();
                int seen = 0;
                removal::SetStepWatcherForTests([&](std::string_view step) {
                    std::ofstream(log, std::ios::app) << step << "\n";
                    if (++seen == n) ::raise(SIGKILL);
                });
                d.Click(done["卸载完毕"]);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            if (!WIFSIGNALED(status)) {
                EXPECT_FALSE(fs::exists(root)) << "the last step ran to its end";
                break;
            }
            std::string last;
            bool journalGone = false;
            std::ifstream in(log);
            for (std::string line; std::getline(in, line);) {
                last = line;
                journalGone = journalGone || line == "unlinked vornel.removing";
            }
            if (journalGone && !installOver) break;
            afterTheJournal += journalGone;
            if (installOver) {
                ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "")
                    << "killed after \"" << last << "\"";
            }
            ui::WindowRef done = RemoveAndWait();
            ASSERT_TRUE(done.IsCreated()) << "the next run takes what is left (killed after \"" << last << "\")";
            ASSERT_TRUE(d.Click(done["卸载完毕"]));
            EXPECT_EQ(Contents(home), before) << "killed after \"" << last << "\"";
        }
        // Before the root's removal, before each of the two made folders' holding it, and after.
        if (installOver) {
            EXPECT_EQ(afterTheJournal, 4);
        }
    }
}

TEST_F(RemovalTest, AFolderWhoseMarkNamesAnotherFolderIsNotTheInstalls) {
    // A made folder holding the root carries a mark naming itself. A folder given a copy of
    // that mark (as a copy that keeps attributes has it), or a mark of other words, is not
    // taken as made by an install into it, and its removal leaves it; the marked one goes.
    fs::remove_all(home);
    fs::create_directories(home);
    const fs::path apps = home / "apps", copy = home / "copy", other = home / "other";
    ASSERT_EQ(removal::InstallInto(apps / "vornel", InstallFiles(dir.root() / "sources")), "");
    char mark[128];
    const ssize_t n = ::getxattr(apps.c_str(), "user.vornel.made", mark, sizeof mark);
    if (n < 0) GTEST_SKIP() << "this file system keeps no user attributes: " << std::strerror(errno);
    const std::string words[] = {std::string(mark, static_cast<std::size_t>(n)), "1\t2\t-"};
    for (const fs::path& folder : {copy, other}) {
        fs::create_directories(folder);
        const std::string& text = words[folder == copy ? 0 : 1];
        ASSERT_EQ(::setxattr(folder.c_str(), "user.vornel.made", text.data(), text.size(), 0), 0);
    }
    const auto before = Contents(home);
    for (const fs::path& folder : {copy, other}) {
        ASSERT_EQ(removal::InstallInto(folder / "vornel", InstallFiles(dir.root() / "sources")), "");
        removal::SetInstallRootForTests(folder / "vornel");
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    }
    EXPECT_EQ(Contents(home), before);
    removal::SetInstallRootForTests(apps / "vornel");
    ui::WindowRef done = RemoveAndWait();
    ASSERT_TRUE(done.IsCreated());
    ASSERT_TRUE(d.Click(done["卸载完毕"]));
    EXPECT_FALSE(fs::exists(apps));
}

TEST_F(RemovalTest, TheJournalAndTheListsEntriesActOnlyOnTheInstallationsOwnFolders) {
    // Edited journal lines and list entries pointing out of the installation, each at a folder
    // holding a private-looking folder of the user's (mode 0700): nothing of the user's moves,
    // changes or goes, and the removal ends clean.
    const fs::path desktop = home / "Desktop", ssh = home / ".ssh", documents = home / "Documents";
    const fs::path odd = home / "\xff\xfe";
    const std::string launcher = DesktopEntry(root / "vornel");
    struct Case {
        const char* name;
        std::string journal;   // the journal's line
        std::string entry;     // a line added to the list
    } cases[] = {
        {"a user folder", "entry\t.vornel-removal-7\t" + documents.string(), ""},
        {"~/.ssh", "entry\t.vornel-removal-7\t" + ssh.string(), ""},
        {"a link to ~/.ssh", "entry\t.vornel-removal-7\t" + (home / "keys").string(), ""},
        {"\"..\"", "entry\t.vornel-removal-7\t" + (root / ".." / ".." / ".." / ".ssh").string(), ""},
        {"\"..\" after the desktop", "entry\t.vornel-removal-7\t" + (desktop / ".." / ".ssh").string(), ""},
        {"a file", "entry\t.vornel-removal-7\t" + (documents / "notes.txt").string(), ""},
        {"a file in the desktop", "entry\t.vornel-removal-8\t" + desktop.string(), ""},
        {"a folder not UTF-8", "entry\t.vornel-removal-7\t" + odd.string(), ""},
        {"a launcher elsewhere", "", "entry\t" + (documents / "Vornel.desktop").string()},
        {"a launcher of another name", "", "entry\t" + (desktop / "mine.desktop").string()},
        {"a launcher through a link", "", "entry\t" + (home / "desk" / "Vornel-2.desktop").string()},
        {"a launcher not UTF-8", "", "entry\t" + (odd / "Vornel.desktop").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home);
        // The user's things, private-looking folders among them.
        WriteTextFile(ssh / "id_rsa", "the user's key");
        WriteTextFile(documents / "notes.txt", "the user's notes");
        for (const fs::path& folder : {documents, ssh, odd}) {
            WriteTextFile(folder / ".vornel-removal-7" / "id_rsa", "the user's other key");
            fs::permissions(folder / ".vornel-removal-7", fs::perms::owner_all, fs::perm_options::replace);
            WriteTextFile(folder / "Vornel.desktop", launcher);
        }
        WriteTextFile(desktop / ".vornel-removal-8", "the user's file");
        WriteTextFile(desktop / "mine.desktop", launcher);
        WriteTextFile(documents / "apps" / "Vornel-2.desktop", launcher);
        fs::create_symlink(ssh, home / "keys");
        fs::create_symlink(documents / "apps", home / "desk");
        const auto before = Contents(home);
        ASSERT_EQ(removal::InstallInto(root, InstallFiles(dir.root() / "sources")), "");
        if (!c.entry.empty()) Replace(root / "vornel.manifest", TextOf(root / "vornel.manifest") + c.entry + "\n");
        if (!c.journal.empty()) WriteTextFile(root / "vornel.removing", c.journal + "\n");
        ui::WindowRef done = RemoveAndWait();
        ASSERT_TRUE(done.IsCreated());
        EXPECT_EQ(done["透明标签7"].Get("Caption").AsText(), T(kFarewellLine));
        ASSERT_TRUE(d.Click(done["卸载完毕"]));
        EXPECT_EQ(Contents(home), before);
    }
}

}  // namespace
}  // namespace vornel::test
