// The ZIP service (safe extraction from memory) and the batch interpreter.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/update/batch.h"
#include "app/update/zip_extract.h"
#include "support/temp_dir.h"
#include "update_test_support.h"

namespace vornel::update {
namespace {

namespace fs = std::filesystem;

// Unpacks archives built in memory and runs small scripts against real temporary folders, then
// looks at the disk to see what happened. Archives go to a folder "out" one level below the test's
// root, so an entry that climbs out with "../" lands where a test can look for it. Batch scripts
// are written to "stage/BAT.bat" and run with a callback that counts instead of ending the
// process. ExtractZip answers 1 or -1, while RunBatchFile answers whether the script could be
// read, not whether its commands did anything.
class ExtractTest : public ::testing::Test {
protected:
    // The folder must exist before ExtractZip is called, because a missing target is itself a
    // failure (see DamagedArchivesFail).
    void SetUp() override {
        out_ = data_.root() / "out";
        fs::create_directories(out_);
    }
    // Every file and folder below the output folder, relative, folders with a final "/".
    std::vector<std::string> Tree() const {
        std::vector<std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(out_)) {
            std::string rel = fs::relative(e.path(), out_).string();
            if (e.is_directory()) rel += "/";
            all.push_back(rel);
        }
        // Directory iteration has no defined order, so the list is sorted by bytes. Expected lists
        // must follow that order: capitals, then small letters, then the Chinese names.
        std::sort(all.begin(), all.end());
        return all;
    }
    test::TempDataDir data_;
    fs::path out_;
};

// No entry names "lib/" or "lib/deep/", yet both are expected in the tree: the extractor has to
// create the parents of a file itself. The name written without the UTF-8 flag holds GBK bytes and
// must arrive on disk as UTF-8.
TEST_F(ExtractTest, WritesEveryEntryExactlyAndReportsProgressTo100) {
    const std::string big(100000, 'b');
    const Bytes zip = test::MakeZip(data_.root(), {
        {"Vornel安装包.exe", "#!/bin/sh\n"},
        {"docs/", ""},
        {"docs/说明.txt", "第一行\r\n第二行"},
        {"lib/deep/data.bin", big, true, 0, true},
        {T("旧名.txt").bytes(), "gbk name", false},
        {"empty.txt", ""},
    });
    ASSERT_FALSE(zip.empty());
    std::vector<int> seen;
    std::vector<std::string> written;
    ASSERT_EQ(ExtractZip(zip, out_, [&](int p) { seen.push_back(p); }, &written), 1);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"Vornel安装包.exe", "docs/", "docs/说明.txt", "empty.txt", "lib/",
                                                "lib/deep/", "lib/deep/data.bin", "旧名.txt"}));
    EXPECT_EQ(test::ReadAll(out_ / "docs/说明.txt"), "第一行\r\n第二行");
    EXPECT_EQ(test::ReadAll(out_ / "lib/deep/data.bin"), big);
    EXPECT_EQ(test::ReadAll(out_ / "旧名.txt"), "gbk name");
    // The written list holds files only, so "docs/" is absent, and it keeps the order of the
    // archive, unlike the sorted tree.
    EXPECT_EQ(written, (std::vector<std::string>{"Vornel安装包.exe", "docs/说明.txt", "lib/deep/data.bin", "旧名.txt",
                                                 "empty.txt"}));
    struct stat st {};
    ASSERT_EQ(::stat((out_ / "docs/说明.txt").c_str(), &st), 0);
    // Exactly read and write for the owner: no execute bit and nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100);
    // Together with the checks around it this means that progress never goes back and that 100
    // comes once, as the last report. A caller can therefore take 100 as the end.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 100), 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

struct NameCase {
    const char* name;
    bool utf8Flag;
    const char* expected;  // nullptr: refused
};

// A doubtful name is refused, not repaired: "a/.." and "./a.txt" would stay inside the folder and
// still give no value. One final "/" is kept because it marks a folder, but "dir//" has an empty
// part. The bytes C3 28 fail because C3 must be followed by a continuation byte.
TEST(SafeEntryPath, RefusesEveryWayOut) {
    const NameCase cases[] = {
        {"a.txt", true, "a.txt"},
        {"dir/", true, "dir/"},
        {"dir/sub/file", true, "dir/sub/file"},
        {"..", true, nullptr},
        {"../evil.txt", true, nullptr},
        {"a/../../evil.txt", true, nullptr},
        {"a/..", true, nullptr},
        {"./a.txt", true, nullptr},
        {"/etc/passwd", true, nullptr},
        {"C:/Windows/x.dll", true, nullptr},
        {"C:evil", true, nullptr},
        {"..\\evil.txt", true, nullptr},
        {"a\\b.txt", true, nullptr},
        {"a//b.txt", true, nullptr},
        {"", true, nullptr},
        {"a\tb", true, nullptr},
        {"a\x7f", true, nullptr},
        {"\xC3\x28", true, nullptr},
        {"dir//", true, nullptr},
    };
    for (const NameCase& c : cases) {
        const std::optional<std::string> got = SafeEntryPath(c.name, c.utf8Flag);
        // The branch is needed because building a std::string from a null pointer is undefined.
        if (c.expected) {
            EXPECT_EQ(got, std::string(c.expected)) << c.name;
        } else {
            EXPECT_FALSE(got.has_value()) << c.name;
        }
    }
    // GBK without the UTF-8 flag becomes UTF-8; with the flag it must be UTF-8.
    EXPECT_EQ(SafeEntryPath(T("安装包.exe").bytes(), false), std::string("安装包.exe"));
    // The first GBK byte here is 0xB0, which cannot begin a UTF-8 character.
    EXPECT_FALSE(SafeEntryPath(T("安装包.exe").bytes(), true).has_value());
    EXPECT_FALSE(SafeEntryPath(T("..\\安装包.exe").bytes(), false).has_value());
}

// In each row the first entry is acceptable by itself. An extractor that wrote while it was still
// checking would leave that file behind and be caught.
struct BadZip {
    const char* what;
    std::vector<test::ZipEntry> entries;
};

TEST_F(ExtractTest, AnUnsafeEntryRefusesTheWholeArchiveBeforeAnythingIsWritten) {
    const BadZip cases[] = {
        {"zip-slip", {{"good.txt", "g"}, {"../evil.txt", "e"}}},
        {"deep zip-slip", {{"good.txt", "g"}, {"a/b/../../../evil.txt", "e"}}},
        {"absolute", {{"good.txt", "g"}, {"/tmp/evil.txt", "e"}}},
        {"back-slash", {{"good.txt", "g"}, {"..\\evil.txt", "e"}}},
        {"drive letter", {{"good.txt", "g"}, {"C:\\evil.txt", "e"}}},
        {"symbolic link", {{"good.txt", "g"}, {"link", "/etc/passwd", true, S_IFLNK | 0777}}},
        {"device", {{"good.txt", "g"}, {"dev", "", true, S_IFCHR | 0600}}},
        {"duplicate", {{"good.txt", "g"}, {"good.txt", "h"}}},
        {"file where a folder must be", {{"a", "file"}, {"a/b.txt", "x"}}},
        {"folder with content", {{"good.txt", "g"}, {"dir/", "x"}}},
    };
    for (const BadZip& c : cases) {
        // A fresh folder for each row, so that remains of one case cannot fail the next.
        fs::remove_all(out_);
        fs::create_directories(out_);
        const Bytes zip = test::MakeZip(data_.root(), c.entries);
        // ExtractZip also answers -1 for empty input, so an archive that could not be built would
        // pass the case for the wrong reason.
        ASSERT_FALSE(zip.empty()) << c.what;
        bool progressed = false;
        EXPECT_EQ(ExtractZip(zip, out_, [&](int) { progressed = true; }), -1) << c.what;
        EXPECT_TRUE(Tree().empty()) << c.what;
        EXPECT_FALSE(progressed) << c.what;
        // This is where the "../" rows would land: "a/b/../../../evil.txt" goes two folders down
        // and three up, which is one above the output folder.
        EXPECT_FALSE(fs::exists(data_.root() / "evil.txt")) << c.what;
    }
}

TEST_F(ExtractTest, DamagedArchivesFail) {
    const Bytes zip = test::MakeZip(data_.root(), {{"a.txt", std::string(5000, 'a'), true, 0, true}});
    ASSERT_FALSE(zip.empty());
    // The stored data changed: the CRC no longer matches.
    Bytes corrupt = zip;
    // The entry's name has a single "a" in a row, so the search finds the file's data, and 100
    // bytes further on is still inside the run of 5000. The length stays the same, so only the
    // checksum can tell.
    corrupt[corrupt.find("aaaa") + 100] = 'b';
    EXPECT_EQ(ExtractZip(corrupt, out_), -1);
    fs::remove_all(out_);
    fs::create_directories(out_);
    // The directory of a ZIP archive is at its end, so the first half has lost it.
    EXPECT_EQ(ExtractZip(zip.substr(0, zip.size() / 2), out_), -1);
    EXPECT_EQ(ExtractZip(Bytes(), out_), -1);
    EXPECT_EQ(ExtractZip(Bytes("not an archive at all"), out_), -1);
    EXPECT_EQ(ExtractZip(test::MakeZip(data_.root(), {}), out_), -1);  // nothing to install
    EXPECT_EQ(ExtractZip(zip, data_.root() / "missing"), -1);
}

// Each limit is set one below what the archive needs: 999 for an entry of 1000 bytes, 1999 for
// 2000 in total, 1 for two entries. The other fields keep their defaults, so each refusal comes
// from one limit.
TEST_F(ExtractTest, LimitsBoundWhatAnArchiveMayUnpack) {
    const Bytes zip = test::MakeZip(data_.root(), {{"a.txt", std::string(1000, 'a')}, {"b.txt", std::string(1000, 'b')}});
    ZipLimits small;
    small.maxEntryBytes = 999;
    EXPECT_EQ(ExtractZip(zip, out_, {}, nullptr, small), -1);
    ZipLimits total;
    total.maxTotalBytes = 1999;
    EXPECT_EQ(ExtractZip(zip, out_, {}, nullptr, total), -1);
    ZipLimits count;
    count.maxEntries = 1;
    EXPECT_EQ(ExtractZip(zip, out_, {}, nullptr, count), -1);
    EXPECT_TRUE(Tree().empty());
    // The same archive passes with the default limits, which shows that the limits alone caused
    // the refusals above.
    EXPECT_EQ(ExtractZip(zip, out_), 1);
}

// The entry name "docs/a.txt" is harmless, so the name check cannot help here. The extractor has
// to notice that "docs" on disk is a link.
TEST_F(ExtractTest, AnExistingLinkInTheTargetIsNeverFollowed) {
    fs::create_directories(data_.root() / "elsewhere");
    fs::create_directory_symlink(data_.root() / "elsewhere", out_ / "docs");
    const Bytes zip = test::MakeZip(data_.root(), {{"docs/a.txt", "a"}});
    EXPECT_EQ(ExtractZip(zip, out_), -1);
    EXPECT_FALSE(fs::exists(data_.root() / "elsewhere" / "a.txt"));
}

// --- The batch interpreter ---------------------------------------------------------------------

class BatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = data_.root() / "stage";
        fs::create_directories(dir_);
        context_.programFileName = Text("vornel");
        context_.endOwnProcess = [this] { ++ended_; };
    }
    // Writes the script anew for each call, since a script may delete itself, and clears the trace
    // so that it holds this run only.
    bool Run(const std::string& text) {
        trace_.clear();
        test::WriteAll(dir_ / "BAT.bat", text);
        return RunBatchFile(dir_ / "BAT.bat", context_, &trace_);
    }
    // Files are put beside the batch because a bare name after del is looked up there.
    void Touch(const std::string& name) { test::WriteAll(dir_ / name, "x"); }

    test::TempDataDir data_;
    fs::path dir_;
    BatchContext context_;
    int ended_ = 0;
    std::vector<std::string> trace_;
};

// The script has the same text that UpdateBatchText produces. Its taskkill names this very
// program, but the unknown switch /frem voids the whole command, so nothing is ended. "%0" stands
// for the batch file itself, and the last line runs although no line end follows it.
TEST_F(BatchTest, TheUpdateBatchDeletesTheArchiveAndItselfAndEndsNoProcess) {
    Touch("update.zip");
    Touch("other.txt");
    ASSERT_TRUE(Run("@echo off\r\ntaskkill /im vornel /frem 1\r\ndel update.zip\r\ndel /f /q %0"));
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(dir_ / "update.zip"));
    EXPECT_FALSE(fs::exists(dir_ / "BAT.bat"));
    EXPECT_TRUE(fs::exists(dir_ / "other.txt"));
    EXPECT_EQ(trace_, (std::vector<std::string>{"taskkill: invalid argument /frem", "deleted update.zip", "deleted BAT.bat"}));
    // Started a second time, the batch is gone.
    EXPECT_FALSE(RunBatchFile(dir_ / "BAT.bat", context_));
}

struct BatchCase {
    const char* what;
    const char* script;
    int ended;
    bool keeps;  // whether "keep.txt" is still there afterwards
};

TEST_F(BatchTest, CommandsDoExactlyWhatTheirSwitchesSay) {
    // The table keeps only a pointer to this text, so the string must outlive the rows.
    const std::string own = "taskkill /pid " + std::to_string(::getpid()) + " /f";
    const BatchCase cases[] = {
        {"taskkill of this program", "taskkill /im vornel /f", 1, true},
        {"taskkill ignores the letter case of the name", "taskkill /IM VORNEL /F", 1, true},
        {"taskkill of this process by id", own.c_str(), 1, true},
        {"taskkill of another program", "taskkill /im explorer.exe /f", 0, true},
        {"taskkill of another process", "taskkill /pid 1 /f", 0, true},
        {"taskkill with an unknown switch", "taskkill /im vornel /frem 1", 0, true},
        {"taskkill naming nothing", "taskkill /f", 0, true},
        {"del of a file", "del keep.txt", 0, false},
        {"erase with known switches", "erase /F /Q keep.txt", 0, false},
        {"del with an unknown switch", "del /s keep.txt", 0, true},
        {"del of a path", "del ..\\stage\\keep.txt", 0, true},
        {"del of a path with slashes", "del ../stage/keep.txt", 0, true},
        {"del with a wildcard", "del *.txt", 0, true},
        {"del in quotes", "del \"keep.txt\"", 0, false},
        {"a comment", "rem del keep.txt", 0, true},
        {"a label comment", ":: del keep.txt", 0, true},
        {"an unknown command", "rd /s /q .", 0, true},
        {"LF line ends", "@echo off\ndel keep.txt\n", 0, false},
    };
    for (const BatchCase& c : cases) {
        // All rows share one fixture, so the counter is reset and keep.txt made again before each
        // script.
        ended_ = 0;
        Touch("keep.txt");
        ASSERT_TRUE(Run(c.script)) << c.what;
        EXPECT_EQ(ended_, c.ended) << c.what;
        EXPECT_EQ(fs::exists(dir_ / "keep.txt"), c.keeps) << c.what;
        // Matters for "rd /s /q .", which would remove the folder if it were carried out.
        EXPECT_TRUE(fs::exists(dir_)) << c.what;
    }
}

TEST_F(BatchTest, DelLeavesFoldersAndRemovesLinksNotTheirTargets) {
    fs::create_directories(dir_ / "sub");
    test::WriteAll(data_.root() / "target.txt", "t");
    fs::create_symlink(data_.root() / "target.txt", dir_ / "link.txt");
    // One del takes several names, and a folder or a missing file among them does not stop the
    // rest.
    ASSERT_TRUE(Run("del sub link.txt missing.txt"));
    EXPECT_TRUE(fs::is_directory(dir_ / "sub"));
    // symlink_status looks at the link itself. A plain exists follows it and would also say false
    // if the target had been deleted and the link left.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "link.txt")));
    EXPECT_TRUE(fs::exists(data_.root() / "target.txt"));
}

TEST_F(BatchTest, ABatchThatCannotBeReadRunsNothing) {
    EXPECT_FALSE(RunBatchFile(dir_ / "missing.bat", context_));
    Touch("keep.txt");
    test::WriteAll(data_.root() / "real.bat", "del keep.txt");
    // The link leads to a readable script that would delete keep.txt, so the file's survival shows
    // that nothing ran.
    fs::create_symlink(data_.root() / "real.bat", dir_ / "BAT.bat");
    EXPECT_FALSE(RunBatchFile(dir_ / "BAT.bat", context_));
    EXPECT_TRUE(fs::exists(dir_ / "keep.txt"));
}

}  // namespace
}  // namespace vornel::update
