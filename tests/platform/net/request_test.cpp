#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net.h"
#include "platform/sys/sys.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace vornel {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::RawHttpServer;

const std::string kAgent = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";
const std::string kAltAgent =
    "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1; 2Pac; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022)";

class Http : public ::testing::Test {
protected:
    test::TempDataDir data_;
};

std::string HostLine(int port) { return "Host: 127.0.0.1:" + std::to_string(port) + "\r\n"; }

// --- The request as it goes out ------------------------------------------------------------

TEST_F(Http, AddressOnlyGetSendsExactlyTheDefaultHeaders) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const std::string url = server.Url("/pic/a.jpg?x=Y");
    EXPECT_EQ(SendHttpRequest(Text(url)), "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head,
              "GET /pic/a.jpg?x=Y HTTP/1.1\r\n" + HostLine(server.port()) +
                  "User-Agent: " + kAgent + "\r\n"
                  "Accept: */*\r\n"
                  "Referer: " + url + "\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "\r\n");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(Http, PlainGetSendsOnlyTheBasicHeaders) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/a.png"))), "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head, "GET /a.png HTTP/1.1\r\n" + HostLine(server.port()) + "User-Agent: " + kAgent +
                                    "\r\nAccept: */*\r\n\r\n");
    EXPECT_EQ(HttpGetBytes(Text()), "");
}

TEST_F(Http, CompletedHeaderBlockIsWrittenBack) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const std::string url = server.Url("/x");
    HttpRequestOptions o;
    SendHttpRequest(Text(url), o);
    EXPECT_EQ(o.requestHeaders.bytes(),
              "Accept: */*\r\nReferer: " + url +
                  "\r\nAccept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded");
}

TEST_F(Http, CallersHeadersComeFirstAndTheirAgentIsUsed) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.requestHeaders = T("user-agent: Probe/1.0\r\nAccept: image/*\r\nX-Empty:");
    o.cookies = T("sid=9; lang=zh");
    SendHttpRequest(Text(server.Url("/")), o);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head,
              "GET / HTTP/1.1\r\n" + HostLine(server.port()) +
                  "user-agent: Probe/1.0\r\n"
                  "Accept: image/*\r\n"
                  "X-Empty:\r\n"
                  "Referer: " + server.Url("/") + "\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "Cookie: sid=9; lang=zh\r\n"
                  "\r\n");
}

TEST_F(Http, CookieTextWithItsOwnNameGoesUnchanged) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.cookies = T("Cookie: a=1");
    SendHttpRequest(Text(server.Url("/")), o);
    HttpRequestOptions empty;
    empty.cookies = Text();  // given but empty: no Cookie line
    SendHttpRequest(Text(server.Url("/")), empty);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].head.find("\r\nContent-Type: application/x-www-form-urlencoded\r\nCookie: a=1\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(requests[1].head.find("Cookie"), std::string::npos);
}

TEST_F(Http, AddressWithoutSchemeOrInCapitals) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const std::string port = std::to_string(server.port());
    EXPECT_EQ(SendHttpRequest(Text("127.0.0.1:" + port + "/x.jpg")), "ok");
    EXPECT_EQ(SendHttpRequest(Text("HTTP://127.0.0.1:" + port + "/A/b?C=D")), "ok");
    EXPECT_EQ(SendHttpRequest(Text("http://127.0.0.1:" + port)), "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")), "GET /x.jpg HTTP/1.1");
    EXPECT_EQ(requests[1].head.substr(0, requests[1].head.find("\r\n")), "GET /A/b?C=D HTTP/1.1");
    EXPECT_EQ(requests[2].head.substr(0, requests[2].head.find("\r\n")), "GET / HTTP/1.1");
}

TEST_F(Http, PostSendsTheBodyText) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.method = 1;
    o.bodyText = T("q=连衣裙&n=2");
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/search")), o), "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string gbk = T("q=连衣裙&n=2").bytes();
    EXPECT_EQ(requests[0].head,
              "POST /search HTTP/1.1\r\n" + HostLine(server.port()) +
                  "User-Agent: " + kAgent + "\r\n"
                  "Accept: */*\r\n"
                  "Referer: " + server.Url("/search") + "\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "Content-Length: " + std::to_string(gbk.size()) + "\r\n"
                  "\r\n");
    EXPECT_EQ(requests[0].body, gbk);
    EXPECT_EQ(o.bodyBytes, gbk);  // the caller's body bytes now hold what was sent
}

TEST_F(Http, PostSendsTheBodyBytesBeforeTheText) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.method = 1;
    o.bodyText = T("ignored");
    o.bodyBytes = Bytes("\x00\x01zip\xFF\r\n", 7);
    SendHttpRequest(Text(server.Url("/up")), o);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, Bytes("\x00\x01zip\xFF\r\n", 7));
    EXPECT_NE(requests[0].head.find("\r\nContent-Length: 7\r\n"), std::string::npos);
}

TEST_F(Http, HeadGivesEmptyBytesAndOtherMethodsCountAsGet) {
    LoopbackServer server;
    server.Reply("/r", 200, "body");
    ASSERT_TRUE(server.Start());
    HttpRequestOptions head;
    head.method = 2;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/r")), head), "");
    EXPECT_EQ(head.rawResponseHeaders.bytes().rfind("HTTP/1.1 200", 0), 0u);
    HttpRequestOptions seven;
    seven.method = 7;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/r")), seven), "body");
    EXPECT_EQ(seven.bodyBytes, "");  // a GET sends no body
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[1].method, "GET");
}

TEST_F(Http, HeadGoesWithoutABody) {
    RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n");
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.method = 2;
    o.bodyText = T("a=1");
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/h")), o), "");
    EXPECT_EQ(o.bodyBytes, "a=1");  // filled from the text as for POST, but not sent
    EXPECT_EQ(o.rawResponseHeaders.bytes(), "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")), "HEAD /h HTTP/1.1");
    EXPECT_EQ(requests[0].head.find("Content-Length"), std::string::npos);
    EXPECT_EQ(requests[0].body, "");
}

// --- The response ----------------------------------------------------------------------------

TEST_F(Http, ReceivedCookiesAndRawHeaders) {
    RawHttpServer server(
        "HTTP/1.1 200 OK\r\n"
        "Set-Cookie: a=1; path=/\r\n"
        "set-cookie: b=2\r\n"
        "SET-COOKIE: c=3; HttpOnly\r\n"
        "Content-Length: 4\r\n"
        "Connection: close\r\n"
        "\r\n"
        "page");
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/")), o), "page");
    EXPECT_EQ(o.receivedCookies, T("a=1; b=2; c=3"));
    EXPECT_EQ(o.rawResponseHeaders.bytes(),
              "HTTP/1.1 200 OK\r\n"
              "Set-Cookie: a=1; path=/\r\n"
              "Set-Cookie: b=2\r\n"
              "Set-Cookie: c=3; HttpOnly\r\n"
              "Content-Length: 4\r\n"
              "Connection: close\r\n"
              "\r\n");
}

TEST_F(Http, NoSetCookieGivesNoCookies) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.receivedCookies = T("old");
    SendHttpRequest(Text(server.Url("/")), o);
    EXPECT_EQ(o.receivedCookies, Text());
}

TEST_F(Http, ErrorStatusStillGivesItsBody) {
    LoopbackServer server;
    server.Reply("/gone", 404, "<html>not here</html>", "text/html");
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/gone")), o), "<html>not here</html>");
    EXPECT_EQ(o.rawResponseHeaders.bytes().rfind("HTTP/1.1 404", 0), 0u);
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/gone"))), "<html>not here</html>");
}

TEST_F(Http, RedirectsAreFollowedAndTheFinalHeadersKept) {
    LoopbackServer server;
    server.Redirect("/start", "/middle", 301);
    server.Redirect("/middle", "/final", 302);
    server.Reply("/final", 200, "final body", "text/plain", {{"X-Final", "yes"}});
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/start")), o), "final body");
    const std::string raw = o.rawResponseHeaders.bytes();
    EXPECT_EQ(raw.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_NE(raw.find("X-Final: yes\r\n"), std::string::npos);
    EXPECT_EQ(raw.find("Location"), std::string::npos);
    EXPECT_EQ(raw.substr(raw.size() - 4), "\r\n\r\n");
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/start"))), "final body");
}

TEST_F(Http, NoRedirectFlagKeepsTheRedirectResponse) {
    LoopbackServer server;
    server.Redirect("/start", "/final");
    server.Reply("/final", 200, "final body");
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.noRedirect = true;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/start")), o), "moved");
    EXPECT_EQ(o.rawResponseHeaders.bytes().rfind("HTTP/1.1 302", 0), 0u);
    EXPECT_NE(o.rawResponseHeaders.bytes().find("Location: /final\r\n"), std::string::npos);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Http, RedirectToAnotherSchemeIsRefused) {
    LoopbackServer server;
    server.Redirect("/ftp", "ftp://127.0.0.1/file");
    server.Redirect("/file", "file:///etc/passwd");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/ftp"))), "");
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/file"))), "");
}

TEST_F(Http, BodyOverTheCapIsRefused) {
    SetSettingForTests("HttpMaxBodyBytes", Text("1000"));
    LoopbackServer server;
    server.Reply("/big", 200, std::string(5000, 'x'));
    server.Reply("/small", 200, std::string(1000, 'y'));
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/big"))), "");
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/big"))), "");
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/small"))), std::string(1000, 'y'));
    SetSettingForTests("HttpMaxBodyBytes", std::nullopt);
}

// --- Failures ----------------------------------------------------------------------------

TEST_F(Http, RefusedConnectionGivesEmptyResults) {
    const int port = test::UnusedPort();
    ASSERT_GT(port, 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/x";
    HttpRequestOptions o;
    o.receivedCookies = T("stale");
    o.rawResponseHeaders = T("stale");
    EXPECT_EQ(SendHttpRequest(Text(url), o), "");
    EXPECT_EQ(o.receivedCookies, Text());
    EXPECT_EQ(o.rawResponseHeaders, Text());
    EXPECT_EQ(o.requestHeaders.bytes(),
              "Accept: */*\r\nReferer: " + url +
                  "\r\nAccept-Language: zh-cn\r\nContent-Type: application/x-www-form-urlencoded");
    EXPECT_EQ(HttpGetBytes(Text(url)), "");
    EXPECT_EQ(FetchUtf8Text(Text(url)), Text());
}

TEST_F(Http, ShortTotalTimeOutEndsASlowRequest) {
    LoopbackServer server;
    server.Slow("/slow", 20s, "late");
    ASSERT_TRUE(server.Start());
    HttpRequestOptions o;
    o.timeouts.totalMs = 300;
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/slow")), o), "");
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/slow")), {0, 300}), "");
    HttpAltRequestOptions alt;
    alt.timeouts.totalMs = 300;
    EXPECT_EQ(SendHttpRequestAlt(Text(server.Url("/slow")), alt), "");
}

TEST_F(Http, RefusedAddressesNeverReachTheServer) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
    const std::vector<std::string> addresses = {
        "",
        "ftp://" + hostPort + "/x",
        "file://" + hostPort + "/etc/passwd",
        "gopher://" + hostPort + "/",
        "http://" + hostPort + "/a\r\nX-Injected: 1",
        "http://" + hostPort + "/a\nb",
        "http://" + hostPort + "/a\rb",
        std::string("http://") + hostPort + "/a" + std::string(1, '\0') + "b",
        "http://127.0.0.1:0/",
        "http://127.0.0.1:99999/",
        "http://user@" + hostPort + "/",
        "http://exa mple.com/",
    };
    for (const std::string& a : addresses) {
        HttpRequestOptions o;
        EXPECT_EQ(SendHttpRequest(Text(a), o), "") << a;
        EXPECT_EQ(o.requestHeaders, Text()) << a;  // refused before anything was written
        HttpAltRequestOptions alt;
        alt.cookies = T("keep=1");
        EXPECT_EQ(SendHttpRequestAlt(Text(a), alt), "") << a;
        EXPECT_EQ(alt.cookies, T("keep=1")) << a;
        EXPECT_EQ(HttpGetBytes(Text(a)), "") << a;
    }
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(Http, LineBreaksInCookiesHeadersOrProxyAreRefused) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const Text url(server.Url("/"));
    HttpRequestOptions cookie;
    cookie.cookies = T("a=1\r\nX-Injected: 1");
    EXPECT_EQ(SendHttpRequest(url, cookie), "");
    HttpRequestOptions loneLf;
    loneLf.requestHeaders = T("X-A: 1\nX-B: 2");
    EXPECT_EQ(SendHttpRequest(url, loneLf), "");
    HttpRequestOptions nul;
    nul.requestHeaders = Text(std::string("X-A: 1\0", 7));
    EXPECT_EQ(SendHttpRequest(url, nul), "");
    HttpRequestOptions noName;
    noName.requestHeaders = T("just words");
    EXPECT_EQ(SendHttpRequest(url, noName), "");
    HttpRequestOptions proxy;
    proxy.proxy = T("127.0.0.1:1\r\nX: 1");
    EXPECT_EQ(SendHttpRequest(url, proxy), "");
    HttpAltRequestOptions alt;
    alt.cookies = T("a=1\nb=2");
    EXPECT_EQ(SendHttpRequestAlt(url, alt), "");
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(Http, ProxyCarriesTheRequest) {
    // The loopback server stands in for the proxy: it receives the absolute address.
    RawHttpServer proxy;
    ASSERT_TRUE(proxy.Start());
    HttpRequestOptions o;
    o.proxy = Text("127.0.0.1:" + std::to_string(proxy.port()));
    // The outside address only goes to the loopback proxy: let it through for this call.
    SetLoopbackOnlyForTests(false);
    const Bytes answer = SendHttpRequest(T("http://shop.example/item?id=1"), o);
    SetLoopbackOnlyForTests(true);
    EXPECT_EQ(answer, "ok");
    const auto requests = proxy.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")),
              "GET http://shop.example/item?id=1 HTTP/1.1");
}

TEST_F(Http, CallsRunOnManyThreadsAtOnce) {
    LoopbackServer server;
    for (int i = 0; i < 8; ++i) server.Reply("/p" + std::to_string(i), 200, "body " + std::to_string(i));
    ASSERT_TRUE(server.Start());
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                const std::string path = "/p" + std::to_string((t + i) % 8);
                if (SendHttpRequest(Text(server.Url(path))) != "body " + std::to_string((t + i) % 8)) ++wrong;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

// --- HTTPS -------------------------------------------------------------------------------

class Https : public Http {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::MakeTestCertificate(data_.root()));
        cert_ = (data_.root() / "cert.pem").string();
        key_ = (data_.root() / "key.pem").string();
    }
    void TearDown() override { SetSettingForTests("HttpCaFile", std::nullopt); }
    void TrustTestCertificate() { SetSettingForTests("HttpCaFile", Text(cert_)); }
    std::string cert_, key_;
};

TEST_F(Https, UntrustedCertificateIsRefused) {
    LoopbackServer server(cert_, key_);
    server.Reply("/", 200, "secret");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/"))), "");
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/"))), "");
    EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(Https, TrustedCertificateWorks) {
    TrustTestCertificate();
    LoopbackServer server(cert_, key_);
    server.Reply("/", 200, "secret");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/"))), "secret");
    EXPECT_EQ(SendHttpRequestAlt(Text(server.Url("/"))), "secret");
}

TEST_F(Https, RedirectToHttpIsRefused) {
    TrustTestCertificate();
    LoopbackServer plain;
    plain.Reply("/landing", 200, "plain text");
    ASSERT_TRUE(plain.Start());
    LoopbackServer server(cert_, key_);
    server.Redirect("/down", plain.Url("/landing"));
    server.Redirect("/same", "/next");
    server.Reply("/next", 200, "still secure");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/down"))), "");
    EXPECT_EQ(HttpGetBytes(Text(server.Url("/down"))), "");
    EXPECT_EQ(SendHttpRequestAlt(Text(server.Url("/down"))), "");
    EXPECT_EQ(plain.Requests().size(), 0u);
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/same"))), "still secure");
}

TEST_F(Https, HttpsToHttpInsideAChainIsRefused) {
    TrustTestCertificate();
    LoopbackServer plain;
    LoopbackServer secure(cert_, key_);
    // http /a -> https /b -> http /c: the second step goes down to plain http.
    plain.server().Get("/a", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(secure.Url("/b"));
    });
    secure.server().Get("/b", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(plain.Url("/c"));
    });
    plain.Reply("/c", 200, "downgraded");
    ASSERT_TRUE(plain.Start());
    ASSERT_TRUE(secure.Start());
    EXPECT_EQ(SendHttpRequest(Text(plain.Url("/a"))), "");
    EXPECT_EQ(HttpGetBytes(Text(plain.Url("/a"))), "");
    for (const auto& r : plain.Requests()) EXPECT_EQ(r.path, "/a");
    EXPECT_EQ(secure.Requests().size(), 2u);
}

TEST_F(Https, PlainRedirectToHttpsIsFollowed) {
    TrustTestCertificate();
    LoopbackServer secure(cert_, key_);
    secure.Reply("/", 200, "upgraded");
    ASSERT_TRUE(secure.Start());
    LoopbackServer plain;
    plain.Redirect("/up", secure.Url("/"));
    ASSERT_TRUE(plain.Start());
    EXPECT_EQ(SendHttpRequest(Text(plain.Url("/up"))), "upgraded");
}

// --- The second request routine and the UTF-8 fetch ----------------------------------------

TEST_F(Http, AltAddressOnlyGetSendsItsDefaultHeaders) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const std::string url = server.Url("/update.html");
    HttpAltRequestOptions o;
    EXPECT_EQ(SendHttpRequestAlt(Text(url), o), "ok");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head,
              "GET /update.html HTTP/1.1\r\n" + HostLine(server.port()) +
                  "User-Agent: " + kAltAgent + "\r\n"
                  "Referer: " + url + "\r\n"
                  "Accept: */*\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "\r\n");
    EXPECT_EQ(o.requestHeaders.bytes(), "Referer: " + url +
                                            "\r\nAccept: */*\r\nAccept-Language: zh-cn\r\nContent-Type: "
                                            "application/x-www-form-urlencoded");
}

TEST_F(Http, AltMethodTwoSendsGetWithTheBody) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    HttpAltRequestOptions o;
    o.method = 2;
    o.bodyText = T("k=v");
    SendHttpRequestAlt(Text(server.Url("/q")), o);
    HttpAltRequestOptions post;
    post.method = 1;
    post.bodyBytes = "raw";
    SendHttpRequestAlt(Text(server.Url("/q")), post);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].head.substr(0, requests[0].head.find("\r\n")), "GET /q HTTP/1.1");
    EXPECT_EQ(requests[0].body, "k=v");
    EXPECT_EQ(o.bodyBytes, "k=v");
    EXPECT_EQ(requests[1].head.substr(0, requests[1].head.find("\r\n")), "POST /q HTTP/1.1");
    EXPECT_EQ(requests[1].body, "raw");
}

TEST_F(Http, AltMergesTheReceivedCookies) {
    RawHttpServer server(
        "HTTP/1.1 200 OK\r\n"
        "Set-Cookie: sid=1; path=/\r\n"
        "Set-Cookie: old=deleted; path=/\r\n"
        "Content-Length: 2\r\n"
        "Connection: close\r\n"
        "\r\n"
        "ok");
    ASSERT_TRUE(server.Start());
    HttpAltRequestOptions o;
    o.cookies = T("a=1; sid=0; old=5");
    EXPECT_EQ(SendHttpRequestAlt(Text(server.Url("/")), o), "ok");
    EXPECT_EQ(o.receivedCookies, T("sid=1;old=deleted"));
    EXPECT_EQ(o.cookies, T("sid=1; a=1"));
    // No Location line: the whole raw header text.
    EXPECT_EQ(o.redirectLocation, o.rawResponseHeaders);
    EXPECT_EQ(o.rawResponseHeaders.bytes().rfind("HTTP/1.1 200 OK\r\nSet-Cookie: sid=1; path=/\r\n", 0), 0u);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].head.find("\r\nCookie: a=1; sid=0; old=5\r\n"), std::string::npos);
}

TEST_F(Http, AltReportsTheRedirectLocation) {
    LoopbackServer server;
    server.Redirect("/go", "http://127.0.0.1:1/elsewhere");
    ASSERT_TRUE(server.Start());
    HttpAltRequestOptions o;
    o.noRedirect = true;
    EXPECT_EQ(SendHttpRequestAlt(Text(server.Url("/go")), o), "moved");
    EXPECT_EQ(o.redirectLocation, T("http://127.0.0.1:1/elsewhere"));
}

TEST_F(Http, Utf8PageArrivesAsGbkText) {
    LoopbackServer server;
    server.Reply("/page", 200, "版本：2.0 更新说明", "text/html; charset=utf-8");
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(FetchUtf8Text(Text(server.Url("/page"))), T("版本：2.0 更新说明"));
    EXPECT_EQ(FetchUtf8Text(Text(server.Url("/none"))), Text());  // 404 with an empty body
}

}  // namespace
}  // namespace vornel
