// The updater's small routines: the page markers, names, the batch text, the percentages,
// the callback's answers and the signature check.
#include <gtest/gtest.h>

#include "app/update/signature.h"
#include "app/update/update.h"
#include "platform/sys/sys.h"
#include "update_test_support.h"

namespace vornel::update {
namespace {

// Calls the updater's small routines directly with fixed input, without a server or a transfer.
// Tables of input and expected result cover the page parser, the address and path helpers and the
// version comparison; single checks cover the rest. T() turns the literals into the program's own
// text type, so Chinese text is compared in that encoding. The signature tests make their own key
// pairs.
struct PageCase {
    const char* what;
    const char* page;
    const char* version;
    const char* notes;
    const char* address;
};

// A value runs from its marker to the next "<", and without a "<" it is empty even if text
// follows. With "最新版本=1<br>最新版本=2<br>" the version is "1". Blanks and line breaks are cut from the
// ends of the address, while the notes keep theirs.
TEST(UpdatePage, ReadsTheThreeMarkers) {
    const PageCase cases[] = {
        {"the usual article",
         "<p>最新版本=1.1.0<br>更新说明=修复问题<br>更新地址=https://dl.example.com/u/update.zip<br></p>", "1.1.0",
         "修复问题", "https://dl.example.com/u/update.zip"},
        {"notes over several lines", "最新版本=2.0<p>更新说明=一、更快\r\n二、更稳\r\n</p>更新地址=https://a/b<", "2.0",
         "一、更快\r\n二、更稳\r\n", "https://a/b"},
        {"no address marker", "最新版本=1.2<br>更新说明=说明<br>", "1.2", "说明", ""},
        {"no < after the last marker", "最新版本=1.2<br>更新说明=说明<br>更新地址=https://a/update.zip", "1.2", "说明", ""},
        {"the first occurrence counts", "最新版本=1<br>最新版本=2<br>更新地址=x<更新地址=y<", "1", "", "x"},
        {"an empty page", "", "", "", ""},
        {"blanks and line breaks around the address", "最新版本=1.1.0<br>更新地址= \thttps://a/u/update.zip\r\n<br>",
         "1.1.0", "", "https://a/u/update.zip"},
        {"an address of blanks only", "最新版本=1.1.0<br>更新地址= \r\n<br>", "1.1.0", "", ""},
    };
    for (const PageCase& c : cases) {
        const UpdateInfo info = ParseUpdatePage(T(c.page));
        EXPECT_EQ(info.latestVersion, T(c.version)) << c.what;
        EXPECT_EQ(info.releaseNotes, T(c.notes)) << c.what;
        EXPECT_EQ(info.downloadAddress, T(c.address)) << c.what;
    }
}

TEST(UpdatePage, WithoutAPageAddressNothingIsFetched) {
    // An empty text sets the address to nothing, while std::nullopt below takes the test's value
    // away again, so that later tests in this process are not affected.
    SetSettingForTests("UpdatePageAddress", Text());
    EXPECT_EQ(LoadUpdateInfo(), UpdateInfo{});
    SetSettingForTests("UpdatePageAddress", std::nullopt);
}

// The cut is purely textual: a query string stays part of the result, as in "dl?f=update.zip", and
// an address that ends in "/" gives an empty name.
TEST(LastUrlSegment, IsEverythingAfterTheLastSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://dl.example.com/u/update.zip", "update.zip"},
        {"https://dl.example.com/dl?f=update.zip", "dl?f=update.zip"},
        {"update.zip", "update.zip"},
        {"https://dl.example.com/u/", ""},
        {"", ""},
        {"https://h/更新/包.zip", "包.zip"},
    };
    for (const auto& [address, segment] : cases) EXPECT_EQ(LastUrlSegment(T(address)), T(segment)) << address;
}

// Decided from the text alone, so drive paths count on any system and the file need not exist. A
// drive needs a letter, which rules out "1:\x.zip", and a path ending in a separator names no
// file.
TEST(IsFullFilePath, NeedsADriveOrAnAbsolutePathAndAFileName) {
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Prog\\update.zip", true}, {"c:/Prog/update.zip", true}, {"\\\\server\\share\\update.zip", false},
        {"C:\\Prog\\", false},          {"update.zip", false},        {"1:\\x.zip", false},
        {"/home/u/update.zip", true},   {"/home/u/", false},          {"", false},
    };
    for (const auto& [path, full] : cases) EXPECT_EQ(IsFullFilePath(T(path)), full) << path;
}

// No line end follows the last line. The program name goes in without quotes, in the bytes of the
// program's own encoding.
TEST(UpdateBatchText, IsFourLinesJoinedByCrLf) {
    EXPECT_EQ(UpdateBatchText(Text("vornel")).bytes(),
              "@echo off\r\ntaskkill /im vornel /frem 1\r\ndel update.zip\r\ndel /f /q %0");
    EXPECT_EQ(UpdateBatchText(T("维诺.exe")).bytes(),
              "@echo off\r\ntaskkill /im " + T("维诺.exe").bytes() + " /frem 1\r\ndel update.zip\r\ndel /f /q %0");
}

TEST(Progress, PercentIsCutTowardZero) {
    EXPECT_EQ(ComputePercent(1000000, 2000000), 50);
    // 1999999 of 2000000 is 99.99995 percent. Rounding would show 100 before the last byte has
    // arrived, and InstallUpdate acts on 100.
    EXPECT_EQ(ComputePercent(1999999, 2000000), 99);
    EXPECT_EQ(ComputePercent(2000000, 2000000), 100);
    EXPECT_EQ(ComputePercent(999999, 2000000), 49);
    // An unknown or empty total gives 0 and must not lead to a division by zero.
    EXPECT_EQ(ComputePercent(5, 0), 0);
    EXPECT_EQ(ComputePercent(0, 10), 0);
    EXPECT_EQ(ProgressText(50), T("已完成更新:50%"));
    EXPECT_EQ(ProgressText(99), T("已完成更新:99%"));
    EXPECT_EQ(ProgressText(0), T("已完成更新:0%"));
}

// The session never starts a download, so this checks the answers alone. The third argument
// carries the size, which the total-known call stores for total().
TEST(UpdateDownloadCallback, AnswersAndPostsAsTheServiceExpects) {
    UpdateSession s;
    EXPECT_EQ(s.UpdateDownloadCallback(kDownloadTotalKnown, 0, 2000000, 0, 0), 0);
    EXPECT_EQ(s.total(), 2000000);
    EXPECT_EQ(s.UpdateDownloadCallback(kDownloadFileExists, 0, 123, 0, 0), 1);
    EXPECT_EQ(s.UpdateDownloadCallback(7, 0, 0, 0, 0), 0);
    // Without a transfer no event is posted and no byte has arrived.
    EXPECT_EQ(s.UpdateDownloadCallback(kDownloadProgress, 0, 0, 0, 0), 0);
    EXPECT_EQ(s.percent(), 0);
    EXPECT_EQ(s.UpdateDownloadCallback(kDownloadEnded, 0, 0, 0, 0), 0);
}

TEST(IsNewerVersion, ComparesTheDottedPartsAsNumbers) {
    const struct {
        const char* offered;
        const char* running;
        bool newer;
    } cases[] = {
        {"1.1.0", "1.0.9", true},    {"1.0.10", "1.0.9", true},  {"2", "1.0.9", true},
        {"1.0.9.1", "1.0.9", true},  {" 1.1.0\r\n", "1.0.9", true}, {"01.0.10", "1.0.9", true},
        {"99999999999999999999.0", "1.0.9", true},
        {"1.0.9", "1.0.9", false},   {"1.0.9.0", "1.0.9", false}, {"1.0.09", "1.0.9", false},
        {"1.0.8", "1.0.9", false},   {"0.9.10", "1.0.9", false},  {"1.0", "1.0.9", false},
        {"", "1.0.9", false},        {"1.x", "1.0.9", false},     {"1..0", "1.0.9", false},
        {"1.1.", "1.0.9", false},    {".2", "1.0.9", false},      {"v2.0", "1.0.9", false},
        {"1.1 .0", "1.0.9", false},  {"-1", "1.0.9", false},      {"2.0", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNewerVersion(Text(c.offered), Text(c.running)), c.newer) << c.offered << " vs " << c.running;
    }
    // Holds only while the program's own version is below 1.1.0; raising it to that needs a higher
    // number here.
    EXPECT_TRUE(IsNewerVersion(Text("1.1.0"), ProgramVersion()));
    EXPECT_FALSE(IsNewerVersion(ProgramVersion(), ProgramVersion()));
}

TEST(FailureText, EveryFailureSaysTheUpdateFailed) {
    // The list is kept by hand, so a new failure status has to be added here to be covered.
    for (UpdateStatus s : {UpdateStatus::NoAddress, UpdateStatus::NotHttps, UpdateStatus::NoStaging,
                           UpdateStatus::DownloadFailed, UpdateStatus::SignatureFailed, UpdateStatus::ExtractFailed,
                           UpdateStatus::NoInstaller, UpdateStatus::InstallerFailed}) {
        // FindText counts from 1, so this asks that the message begin with these words.
        EXPECT_EQ(FindText(FailureText(s), T("更新失败")), 1);
    }
    EXPECT_EQ(FailureText(UpdateStatus::Busy), T("已有一个更新正在进行，请稍候。"));
    EXPECT_EQ(FailureText(UpdateStatus::NotNewer), T("当前已是最新版本，无需更新。"));
    // An empty text means there is nothing to tell the user.
    EXPECT_TRUE(FailureText(UpdateStatus::Installed).empty());
    EXPECT_TRUE(FailureText(UpdateStatus::Downloading).empty());
}

// --- Signatures ---------------------------------------------------------------------------------

TEST(Signature, DecodesRawHexAndBase64OfTheRightSize) {
    // For 32 bytes the forms differ in length: 32 raw, 64 as hex, 44 as Base64.
    const Bytes raw(32, '\x5a');
    EXPECT_EQ(DecodeBinaryText(raw, 32), raw);
    EXPECT_EQ(DecodeBinaryText(test::TestKey::Hex(raw), 32), raw);
    EXPECT_EQ(DecodeBinaryText("  " + test::TestKey::Hex(raw) + "\r\n", 32), raw);
    EXPECT_EQ(DecodeBinaryText(test::TestKey::Base64(raw), 32), raw);
    EXPECT_EQ(DecodeBinaryText(test::TestKey::Base64(raw) + "\n", 32), raw);
    const Bytes sig(64, '\x01');
    EXPECT_EQ(DecodeBinaryText(test::TestKey::Base64(sig), 64), sig);
    // Some of these have the right length and still fail. "zz" plus 62 hex digits is 64 characters
    // but not hex, 42 "A" with "==" decodes to 31 bytes, and 44 "A" decodes to 33.
    for (const Bytes& bad : {Bytes(), Bytes(31, 'a'), Bytes(33, 'a'), test::TestKey::Hex(Bytes(31, 'a')),
                             "zz" + test::TestKey::Hex(Bytes(31, 'a')), test::TestKey::Base64(Bytes(33, 'a')),
                             Bytes(43, 'A') + "*", Bytes(42, 'A') + "==", Bytes(44, 'A')}) {
        EXPECT_FALSE(DecodeBinaryText(bad, 32).has_value()) << bad;
    }
}

// The key is accepted as Base64 or hex, and the signature raw or as Base64. Everything after that
// changes one thing at a time, so each refusal has a single cause.
TEST(Signature, OnlyTheMakersSignatureOfTheseBytesIsValid) {
    test::TestKey maker, other;
    ASSERT_TRUE(maker.ok() && other.ok());
    const Bytes package = "PK\x03\x04 package bytes";
    const Bytes sig = maker.Sign(package);
    ASSERT_EQ(sig.size(), 64u);
    EXPECT_TRUE(VerifyPackageSignature(package, sig, maker.PublicBase64()));
    EXPECT_TRUE(VerifyPackageSignature(package, sig, maker.PublicHex()));
    EXPECT_TRUE(VerifyPackageSignature(package, Bytes(test::TestKey::Base64(sig)), maker.PublicBase64()));

    Bytes tampered = package;
    // Flips one bit in the text and leaves the length alone.
    tampered[5] ^= 1;
    EXPECT_FALSE(VerifyPackageSignature(tampered, sig, maker.PublicBase64()));
    EXPECT_FALSE(VerifyPackageSignature(package + "x", sig, maker.PublicBase64()));
    // A genuine signature of the same bytes, but made with another key.
    EXPECT_FALSE(VerifyPackageSignature(package, other.Sign(package), maker.PublicBase64()));
    EXPECT_FALSE(VerifyPackageSignature(package, sig, other.PublicBase64()));
    Bytes flipped = sig;
    flipped[10] ^= 0x40;
    EXPECT_FALSE(VerifyPackageSignature(package, flipped, maker.PublicBase64()));
    EXPECT_FALSE(VerifyPackageSignature(package, Bytes(), maker.PublicBase64()));
    EXPECT_FALSE(VerifyPackageSignature(package, sig.substr(0, 63), maker.PublicBase64()));
    // Without a usable key nothing verifies; a missing key must not switch the check off.
    EXPECT_FALSE(VerifyPackageSignature(package, sig, Text()));
    EXPECT_FALSE(VerifyPackageSignature(package, sig, Text("not a key")));
    // What a web server may send in place of a signature file that it does not have.
    EXPECT_FALSE(VerifyPackageSignature(package, "<html>404 Not Found</html>", maker.PublicBase64()));
}

}  // namespace
}  // namespace vornel::update
