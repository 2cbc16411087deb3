/*
 * Checks where a setting's value comes from and which clock the program reads. A lookup takes a
 * test override first, then settings.ini in a temporary data folder, then the built-in default.
 * Overrides and a replaced clock outlast the call that sets them, so the fixture's destructor
 * clears the overrides and the clock tests put the system clock back themselves.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/sys.h"
#include "sys_test_util.h"

namespace vornel {
namespace {

using test::Spit;

class SettingsTest : public ::testing::Test {
protected:
    // GoogleTest destroys the fixture after each test, also when an ASSERT ends it early, so these
    // overrides cannot leak into the next test.
    ~SettingsTest() override {
        for (const char* name : {"MakerServerAddress", "BackOfficeUrl", "HttpMaxBodyBytes", "NotASetting"})
            SetSettingForTests(name, std::nullopt);
    }
    void WriteSettingsFile(const std::string& bytes) { Spit(dir_.data() / "settings.ini", bytes); }

    test::TempDataDir dir_;
};

TEST_F(SettingsTest, BuiltInDefaults) {
    struct Case {
        const char* name;
        const char* value;
    };
    // An unknown name and a setting whose default is empty both give empty text, so a caller
    // cannot tell them apart.
    const Case cases[] = {
        {"MakerServerAddress", ""},
        {"MakerSiteAddress", ""},
        {"QuestionnaireAddress", ""},
        {"SupportChatLink", ""},
        {"GroupJoinLink", ""},
        {"GuideVideoAddress", ""},
        {"BackOfficeUrl", "https://siteadmin.taobao.com/"},
        {"UpdatePageAddress", ""},
        {"UpdatePublicKey", ""},
        {"HttpConnectTimeoutSeconds", "5"},
        {"HttpTotalTimeoutSeconds", "30"},
        {"HttpMaxBodyBytes", "67108864"},
        {"StartupConnectTimeoutSeconds", "3"},
        {"StartupTotalTimeoutSeconds", "8"},
        {"NotASetting", ""},
        {"backofficeurl", ""},  // names are exact
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetSetting(c.name), Text(c.value)) << c.name;
}

TEST_F(SettingsTest, SettingsFileOverridesDefaults) {
    // Section and key match without regard to case, and spaces around the value are dropped. The
    // address under [other] must not win although it comes first.
    WriteSettingsFile(
        "[other]\r\nMakerServerAddress=http://wrong/\r\n"
        "[Settings]\r\n"
        "makerserveraddress = http://maker.example/ \r\n"
        "BackOfficeUrl=\r\n"  // present and empty: no back office
        "NotASetting=ignored\r\n");
    EXPECT_EQ(GetSetting("MakerServerAddress"), Text("http://maker.example/"));
    // An empty value in the file still replaces the default, unlike an absent key, which falls
    // back to it.
    EXPECT_EQ(GetSetting("BackOfficeUrl"), Text());
    EXPECT_EQ(GetSetting("HttpConnectTimeoutSeconds"), Text("5"));
    EXPECT_EQ(GetSetting("NotASetting"), Text());
}

// The file is read once; a changed file (in place or replaced) is read again.
TEST_F(SettingsTest, FileIsReadOnceAndAgainOnlyWhenChanged) {
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(120)); };
    WriteSettingsFile("[settings]\r\nMakerServerAddress=http://one/\r\n");
    settle();
    EXPECT_EQ(GetSetting("MakerServerAddress"), Text("http://one/"));
    // The count is taken after the first lookup, so the 100 lookups below must add nothing to it.
    const std::size_t reads = SettingsFileReadsForTests();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(GetSetting("MakerServerAddress"), Text("http://one/"));
        EXPECT_EQ(GetSetting("HttpConnectTimeoutSeconds"), Text("5"));
    }
    EXPECT_EQ(SettingsFileReadsForTests(), reads);
    // The same size, written in place.
    WriteSettingsFile("[settings]\r\nMakerServerAddress=http://two/\r\n");
    // "one" and "two" have the same length, so comparing file sizes alone would miss this change.
    EXPECT_EQ(GetSetting("MakerServerAddress"), Text("http://two/"));
    // Replaced through a new file, as the program writes files.
    ASSERT_TRUE(WriteIniValue(GetProgramDirectory() + T("\\settings.ini"), T("settings"), T("MakerServerAddress"),
                              T("http://three/")));
    EXPECT_EQ(GetSetting("MakerServerAddress"), Text("http://three/"));
    ASSERT_TRUE(DeleteFile(GetProgramDirectory() + T("\\settings.ini")));
    EXPECT_EQ(GetSetting("MakerServerAddress"), Text());
}

TEST_F(SettingsTest, TestOverrideWinsAndCanBeForgotten) {
    WriteSettingsFile("[settings]\r\nHttpMaxBodyBytes=1024\r\n");
    EXPECT_EQ(GetSetting("HttpMaxBodyBytes"), Text("1024"));
    SetSettingForTests("HttpMaxBodyBytes", Text("10"));
    EXPECT_EQ(GetSetting("HttpMaxBodyBytes"), Text("10"));
    // Forgetting the override brings back the file's 1024; the default returns only once the file
    // is gone too.
    SetSettingForTests("HttpMaxBodyBytes", std::nullopt);
    EXPECT_EQ(GetSetting("HttpMaxBodyBytes"), Text("1024"));
    std::remove((dir_.data() / "settings.ini").c_str());
    EXPECT_EQ(GetSetting("HttpMaxBodyBytes"), Text("67108864"));
}

TEST_F(SettingsTest, ReadsWhileAnotherThreadChangesOverrides) {
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            SetSettingForTests("BackOfficeUrl", i % 2 ? std::optional<Text>(Text("x")) : std::nullopt);
        stop = true;
    });
    // Wrong values are counted, not asserted: leaving the test before join() would destroy a
    // joinable thread and end the process.
    int odd = 0;
    while (!stop) {
        const Text value = GetSetting("BackOfficeUrl");
        if (value != Text("x") && value != Text("https://siteadmin.taobao.com/")) ++odd;
    }
    writer.join();
    EXPECT_EQ(odd, 0);
}

TEST(ClockTest, TestClockReplacesTheSystemClock) {
    const DateTime fixed{2021, 7, 4, 9, 5, 3};
    // The lambda refers to the local variable, so the clock must be reset before this test
    // returns.
    SetClockForTests([&] { return fixed; });
    EXPECT_EQ(GetCurrentDateTime(), fixed);
    SetClockForTests({});
    EXPECT_NE(GetCurrentDateTime(), fixed);
}

TEST(ClockTest, SystemClockGivesLocalTimeInWholeSeconds) {
    SetClockForTests({});
    // The reading must be the local time of some second between the two probes.
    const std::time_t before = std::time(nullptr);
    const DateTime now = GetCurrentDateTime();
    const std::time_t after = std::time(nullptr);
    bool matched = false;
    // A second may tick over between the probes, so each second from the first to the last is
    // tried. tm_year counts from 1900 and tm_mon from 0.
    for (std::time_t t = before; t <= after && !matched; ++t) {
        std::tm local{};
        ::localtime_r(&t, &local);
        matched = now == DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour,        local.tm_min,     local.tm_sec};
    }
    EXPECT_TRUE(matched) << now.year << "-" << now.month << "-" << now.day << " " << now.hour << ":"
                         << now.minute << ":" << now.second;
}

}  // namespace
}  // namespace vornel
