/*
 * Checks the address, header and cookie helpers against literal cases, then the switch that keeps
 * requests on this machine. Address and header cases are rows of plain C strings fed to
 * parameterised tests, so a new case is one more row. The cookie merge rewrites the lists it is
 * given, so its tests check the arguments after the call as well as the result. The last test
 * turns the loopback limit off and must turn it on again, or later tests in the same process would
 * run without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/exchange.h"
#include "platform/net/net.h"

namespace vornel {
namespace {

struct UrlCase {
    const char* address;
    const char* host;
    const char* hostWithPort;
    int port;
    const char* path;
};

class UrlParts : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlParts, SplitsTheAddress) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(GetUrlHost(T(c.address)), T(c.host));
    EXPECT_EQ(GetUrlHost(T(c.address), true), T(c.hostWithPort));
    EXPECT_EQ(GetUrlPort(T(c.address)), c.port);
    EXPECT_EQ(GetUrlPath(T(c.address)), T(c.path));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrlParts,
    ::testing::Values(
        UrlCase{"HTTPS://Shop.Example.COM/Path/A.JPG", "shop.example.com", "shop.example.com", 443,
                "/Path/A.JPG"},
        UrlCase{"http://h.com:8080/a?b=C", "h.com", "h.com:8080", 8080, "/a?b=C"},
        UrlCase{"host/x.jpg", "host", "host", 80, "/x.jpg"},
        UrlCase{"http://a.com", "a.com", "a.com", 80, "/"},
        UrlCase{"https://a.com:8443", "a.com", "a.com:8443", 8443, "/"},
        UrlCase{"http://a.com:/x", "a.com", "a.com:", 0, "/x"},
        UrlCase{"http://img.cn/img.cn/1.png", "img.cn", "img.cn", 80, "/img.cn/1.png"},
        // A host that also occurs inside the scheme is looked for after it.
        UrlCase{"http://h/x/Y", "h", "h", 80, "/x/Y"},
        UrlCase{"https://s/p", "s", "s", 443, "/p"},
        UrlCase{"host/a?u=http://b/c", "b", "b", 80, "/c"}));

struct HeaderCase {
    const char* line;
    const char* value;
};

class HeaderValues : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderValues, TakesTheTrimmedValue) {
    EXPECT_EQ(GetHeaderValue(T(GetParam().line)), T(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderValues,
                         ::testing::Values(HeaderCase{"Content-Type:  text/html ", "text/html"},
                                           HeaderCase{"Location: http://a/b:c", "http://a/b:c"},
                                           HeaderCase{"X:\t值\t", "值"},
                                           HeaderCase{"X:　全角　", "全角"},
                                           HeaderCase{"X:　 ", ""},
                                           HeaderCase{"no colon here", ""},
                                           HeaderCase{"Empty:", ""}));

TEST(Cookies, NameIsTheTrimmedTextBeforeTheEqualsSign) {
    EXPECT_EQ(CookieName(T(" sid = 1 ")), T("sid"));
    EXPECT_EQ(CookieName(T("flag")), T("flag"));
    EXPECT_EQ(CookieName(T("a=b=c")), T("a"));
    EXPECT_TRUE(HasCookieName({T("a=1"), T("sid=2")}, T("sid")));
    EXPECT_FALSE(HasCookieName({T("a=1"), T("SID=2")}, T("sid")));
    EXPECT_FALSE(HasCookieName({}, T("a")));
}

TEST(Cookies, MergeReplacesOlderCookiesAndDropsDeletedOnes) {
    Text list = T("a=1; b=2");
    Text fresh = T("b=3; c=deleted");
    // The fresh cookies come first: b=3 replaces b=2, a=1 follows, and c=deleted never enters the
    // list, though it stays in the rewritten fresh text.
    EXPECT_EQ(MergeCookies(list, fresh), T("b=3; a=1"));
    EXPECT_EQ(list, T("b=3; a=1"));
    EXPECT_EQ(fresh, T("b=3;c=deleted"));
}

TEST(Cookies, MergeTakesTheFirstOfAnOlderNameOnly) {
    Text list = T("x=1; x=2; y=　3");
    Text fresh = T("");
    EXPECT_EQ(MergeCookies(list, fresh), T("x=1; y=3"));
    EXPECT_EQ(fresh, Text());
}

TEST(Cookies, MergeOfNothingIsNothing) {
    Text list;
    Text fresh;
    EXPECT_EQ(MergeCookies(list, fresh), Text());
    EXPECT_EQ(list, Text());
}

// The test programs keep their requests on this machine (tests/support/loopback_only.cpp):
// an outside host is refused before any request, loopback hosts are not; off, both pass.
TEST(LoopbackOnly, RefusesOutsideHostsWhileOn) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"http://127.0.0.1:8080/a.jpg", true}, {"https://LOCALHOST/b", true},
        {"http://127.5.6.7/c", true},          {"https://img.alicdn.com/x.jpg", false},
        {"http://128.0.0.1/d", false},         {"http://localhost.example.com/e", false},
    };
    for (const auto& [address, allowed] : cases) EXPECT_EQ(net::MakeTarget(T(address), false).has_value(), allowed) << address;
    SetLoopbackOnlyForTests(false);
    for (const auto& [address, allowed] : cases) EXPECT_TRUE(net::MakeTarget(T(address), false).has_value()) << address;
    SetLoopbackOnlyForTests(true);
}

}  // namespace
}  // namespace vornel
