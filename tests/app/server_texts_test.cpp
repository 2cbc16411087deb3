// The texts cut from the maker's server answers, the addresses the program opens, and the
// start-up time-outs.
#include "app/startup_fetches.h"
#include "app_test_support.h"

namespace vornel::app {
namespace {

struct CounterCase {
    const char* answer;  // UTF-8, sent as GBK
    const char* digits;
};

class CounterTextTest : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterTextTest, DigitsAfterTheLastWrite) {
    const CounterCase& c = GetParam();
    EXPECT_EQ(JoinDigits(TextAfterLast(T(c.answer), Text("write"))), T(c.digits)) << c.answer;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CounterTextTest,
    ::testing::Values(
        CounterCase{"document.write('1234');", "1234"},
        CounterCase{"document.write('56');document.write('当前 7,890 人')", "7890"},  // the last one counts
        CounterCase{"document.write('1,234,567')", "1234567"},                       // separators go
        CounterCase{"online: 42 users", ""},                                         // no write: no digits
        CounterCase{"12 document.write", ""},                                        // write at the end
        CounterCase{"write('１２3')", "3"},                                           // full-width digits do not count
        CounterCase{"在线写入write：8 人，共 9 次", "89"},
        CounterCase{"", ""}));

TEST(ServerTextsTest, TextAfterLastFindsTheLastOccurrence) {
    EXPECT_EQ(TextAfterLast(Text("a-b-c"), Text("-")), Text("c"));
    EXPECT_EQ(TextAfterLast(Text("aaa"), Text("aa")), Text(""));  // the occurrence at 2 is the last
    EXPECT_EQ(TextAfterLast(Text("aaab"), Text("aa")), Text("b"));
    EXPECT_EQ(TextAfterLast(Text("abc"), Text("x")), Text());
    EXPECT_EQ(TextAfterLast(Text("abc"), Text()), Text());
    // A trail byte equal to the marker's byte is no occurrence: "眧" is 0xB1 0x7C in GBK.
    EXPECT_EQ(TextAfterLast(T("x|y眧z"), Text("|")), T("y眧z"));
}

struct AddressCase {
    const char* address;
    bool web;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyHttpAndHttps) {
    EXPECT_EQ(IsWebAddress(T(GetParam().address)), GetParam().web) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, WebAddressTest,
                         ::testing::Values(AddressCase{"https://banner.example/page", true},
                                           AddressCase{"http://parse.example/?url=", true},
                                           AddressCase{"HTTPS://banner.example/", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"ftp://files.example/", false},
                                           AddressCase{"https://", false},
                                           AddressCase{"https://banner.example/\r\n", false},
                                           AddressCase{"", false}));

TEST(ServerTextsTest, StartupTimeoutsComeFromTheSettings) {
    HttpTimeouts t = StartupTimeouts();
    EXPECT_EQ(t.connectMs, 3000);
    EXPECT_EQ(t.totalMs, 8000);
    SetSettingForTests("StartupConnectTimeoutSeconds", Text("0.25"));
    SetSettingForTests("StartupTotalTimeoutSeconds", Text("0"));
    t = StartupTimeouts();
    EXPECT_EQ(t.connectMs, 250);
    EXPECT_EQ(t.totalMs, 0);  // the general HTTP setting applies
    SetSettingForTests("StartupConnectTimeoutSeconds", std::nullopt);
    SetSettingForTests("StartupTotalTimeoutSeconds", std::nullopt);
}

TEST(ServerTextsTest, WithoutAServerNothingIsFetched) {
    SetSettingForTests("MakerServerAddress", Text());
    EXPECT_EQ(FetchMakerText(kCounterPath), Text());
    SetSettingForTests("MakerServerAddress", std::nullopt);
}

}  // namespace
}  // namespace vornel::app
