// The collectors' request routines against servers on 127.0.0.1: the exact request bytes,
// the stage error texts, cookies, the page charset rule; and the small helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/cookies.h"
#include "platform/net/requests.h"
#include "platform/sys/sys.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace vornel {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::RawHttpServer;

// The cookie jar is shared by the whole process, so it is emptied before and after each test; a
// leftover cookie would alter the request headers that later tests compare. data_ is a temporary
// folder, used here for the certificate files.
class CollectorRequests : public ::testing::Test {
protected:
    void SetUp() override { SharedCookieJar().Clear(); }
    void TearDown() override { SharedCookieJar().Clear(); }
    test::TempDataDir data_;
};

// The port is known only once a server has started, so the expected line is put together at run
// time.
std::string HostLine(int port) { return "Host: 127.0.0.1:" + std::to_string(port) + "\r\n"; }

// Every line in headers must end in CR LF, since Content-Length is joined straight on. The length
// is counted from the body: "body" gives 4.
std::string Response(const std::string& headers, const std::string& body) {
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST_F(CollectorRequests, WinHttpSendsTheDefaultHeaderBlock) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    const std::string url = server.Url("/item.htm?id=7");
    WinHttpRequestOptions o;
    EXPECT_EQ(SendWinHttpRequest(Text(url), o), Text("ok"));
    EXPECT_EQ(o.status, Text("200 OK"));
    EXPECT_EQ(o.bodyBytes, "ok");
    ASSERT_EQ(server.Requests().size(), 1u);
    // The whole request head is compared as one string, so an added, missing or reordered line
    // fails, and so does a changed letter case.
    EXPECT_EQ(server.Requests()[0].head,
              "GET /item.htm?id=7 HTTP/1.1\r\n" + HostLine(server.port()) +
                  "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n"
                  "Accept: text/html, application/xhtml+xml, */*\r\n"
                  "Accept-Encoding: gbk, GB2312\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "Cache-Control: no-cache\r\n"
                  "\r\n");
}

// The caller's lines come first, then the defaults, then the cookies. The lower-case user-agent
// suppresses the default User-Agent, but the lower-case content-type does not suppress the default
// Content-Type, so both of those are sent. The expected head fixes that difference.
TEST_F(CollectorRequests, WinHttpKeepsTheCallersLinesAndSearchesContentTypeExactly) {
    RawHttpServer server;
    ASSERT_TRUE(server.Start());
    WinHttpRequestOptions o;
    o.method = 7;  // counts as GET
    o.extraHeaders = T("user-agent: X\r\ncontent-type: text/plain");
    o.cookies = T("sid=1; t=2");
    SendWinHttpRequest(Text(server.Url("/a")), o);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].head,
              "GET /a HTTP/1.1\r\n" + HostLine(server.port()) +
                  "user-agent: X\r\n"
                  "content-type: text/plain\r\n"
                  "Accept: text/html, application/xhtml+xml, */*\r\n"
                  "Accept-Encoding: gbk, GB2312\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "Cache-Control: no-cache\r\n"
                  "Cookie: sid=1; t=2\r\n"
                  "\r\n");
    // A POST sends the post text as its body.
    WinHttpRequestOptions post;
    post.method = 1;
    post.postText = T("a=1&b=2");
    SendWinHttpRequest(Text(server.Url("/p")), post);
    ASSERT_EQ(server.Requests().size(), 2u);
    // 21 characters are the request line of 16, its CR LF, and the first three letters of the Host
    // line.
    EXPECT_EQ(server.Requests()[1].head.substr(0, 21), "POST /p HTTP/1.1\r\nHos");
    EXPECT_EQ(server.Requests()[1].body, "a=1&b=2");
}

// Each failure is tied to the stage where it happens and must return empty text, with the message
// in status. The other outputs are filled beforehand, so the test notices if a failed request
// clears or overwrites them.
TEST_F(CollectorRequests, WinHttpStageErrorsLeaveTheOtherOutputsAlone) {
    RawHttpServer silent("");  // reads the request and closes without an answer
    ASSERT_TRUE(silent.Start());
    // Announces 100 bytes but sends 9 and closes, so the headers arrive whole and only the body
    // fails.
    RawHttpServer cut("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly this");
    ASSERT_TRUE(cut.Start());
    // The codes rise with the stage: 701 for the address, 710 for a header line, 711 for
    // connecting, 712 for the missing response, 713 for the body. Port 99999 counts as an address
    // error because it exceeds 65535.
    const struct {
        std::string address;
        Text extra;
        int code;
    } cases[] = {
        {"127.0.0.1/page.htm", Text(), 701},                // no scheme
        {"ftp://127.0.0.1/x", Text(), 701},                 // another scheme
        {"http://127.0.0.1:99999/x", Text(), 701},          // no port
        {silent.Url("/x"), T("Bad Header: x"), 710},        // a header line that is none
        {"http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/x", Text(), 711},  // refused
        {silent.Url("/x"), Text(), 712},                    // no response
        {cut.Url("/x"), Text(), 713},                       // the body broke off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        WinHttpRequestOptions o;
        o.extraHeaders = c.extra;
        o.receivedCookies = T("kept");
        o.responseHeaders = T("kept");
        o.bodyBytes = "kept";
        // Limits the wait, so that a server that does not answer cannot hold up the run for long.
        o.timeoutSeconds = 2;
        EXPECT_EQ(SendWinHttpRequest(Text(c.address), o), Text());
        EXPECT_EQ(o.status, T(WinHttpError(c.code)));
        EXPECT_EQ(o.receivedCookies, T("kept"));
        EXPECT_EQ(o.responseHeaders, T("kept"));
        EXPECT_EQ(o.bodyBytes, "kept");
    }
    // No case above produces 700 or 709, so only their texts are checked.
    EXPECT_EQ(std::string(WinHttpError(700)), "700 当前系统不支持WinHttp服务!");
    EXPECT_EQ(std::string(WinHttpError(709)), "709 重定向设置失败!");
}

TEST_F(CollectorRequests, WinHttpResponseHeadersCookiesAndRedirectTarget) {
    RawHttpServer server(
        "HTTP/1.1 404 Not Found\r\nSet-Cookie: a=1; path=/\r\nset-cookie: b=2\r\nLocation: /next\r\n"
        "Content-Length: 4\r\nConnection: close\r\n\r\ngone");
    ASSERT_TRUE(server.Start());
    WinHttpRequestOptions o;
    // An error status is not a failed request: the 404 body is returned and status carries the
    // server's code and reason.
    EXPECT_EQ(SendWinHttpRequest(Text(server.Url("/")), o), Text("gone"));  // any status is a body
    EXPECT_EQ(o.status, Text("404 Not Found"));
    // Both spellings of the header name count. Attributes such as path are dropped and the pairs
    // are joined with "; " in the order received.
    EXPECT_EQ(o.receivedCookies, Text("a=1; b=2"));
    // The Location value is handed back as the server wrote it, not resolved into a full address.
    EXPECT_EQ(o.redirectTarget, Text("/next"));
    // The line breaks on both sides make this match a complete header line rather than part of
    // another. FindText gives -1 when nothing is found.
    EXPECT_NE(FindText(o.responseHeaders, Text("\r\nSet-Cookie: b=2\r\n")), -1);
    RawHttpServer plain;
    ASSERT_TRUE(plain.Start());
    WinHttpRequestOptions none;
    SendWinHttpRequest(Text(plain.Url("/")), none);
    EXPECT_EQ(none.receivedCookies, Text());
}

TEST_F(CollectorRequests, WinHttpDecodesTheCharsetOfTheFirstMetaTagWithinTheFirst1024Bytes) {
    const std::string utf8Page = "<html><head><meta charset=\"utf-8\"></head><body>价格 9.9</body></html>";
    // The tag starts at byte 1112, 12 bytes of markup plus 1100 spaces, and so lies past the 1024
    // that are searched. The page must come back unconverted.
    const std::string late = "<html><head>" + std::string(1100, ' ') +
                             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
                             "<body>价格</body></html>";
    const std::string gbkPage = "<meta charset=gbk>" + T("价格").bytes();
    // The length of 10 is given because the literal contains a zero byte, where the string would
    // otherwise end.
    const std::string zero = std::string("<p>a\0b</p>", 10);
    LoopbackServer server;
    server.Reply("/utf8", 200, utf8Page, "text/html");
    server.Reply("/late", 200, late, "text/html");
    server.Reply("/gbk", 200, gbkPage, "text/html");
    server.Reply("/zero", 200, zero, "text/html");
    ASSERT_TRUE(server.Start());
    // The utf-8 declaration lies within the searched range, so the result equals the same page
    // written as program text, not the raw bytes received.
    EXPECT_EQ(SendWinHttpRequest(Text(server.Url("/utf8"))),
              T("<html><head><meta charset=\"utf-8\"></head><body>价格 9.9</body></html>"));
    EXPECT_EQ(SendWinHttpRequest(Text(server.Url("/late"))).bytes(), late) << "bytes unchanged";
    EXPECT_EQ(SendWinHttpRequest(Text(server.Url("/gbk"))).bytes(), gbkPage);
    WinHttpRequestOptions o;
    // The returned text ends at the zero byte, while bodyBytes still holds all 10 bytes. Callers
    // that need binary content must read bodyBytes.
    EXPECT_EQ(SendWinHttpRequest(Text(server.Url("/zero")), o), Text("<p>a"));
    EXPECT_EQ(o.bodyBytes, zero);
}

TEST_F(CollectorRequests, ComRequestSendsTheDefaultLinesAndCollectsCookies) {
    RawHttpServer server(Response("Set-Cookie: a=1; path=/\r\nset-cookie: b=2\r\n", "body"));
    ASSERT_TRUE(server.Start());
    const std::string url = server.Url("/item.htm?id=3");
    ComHttpRequestOptions o;
    // This routine returns raw bytes, and its status is a number, unlike the text status of
    // SendWinHttpRequest.
    EXPECT_EQ(SendComHttpRequest(Text(url), o), "body");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].head,
              "GET /item.htm?id=3 HTTP/1.1\r\n" + HostLine(server.port()) +
                  "Accept: */*\r\n"
                  "Referer: " + url + "\r\n"
                  "Accept-Language: zh-cn\r\n"
                  "User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)\r\n"
                  "Content-Type: application/x-www-form-urlencoded\r\n"
                  "\r\n");
    EXPECT_EQ(o.status, 200);
    EXPECT_EQ(o.receivedCookies, Text("a=1; b=2"));
    // After the call, headers holds the lines that were sent, defaults included, but without the
    // Host line and without a final CR LF. Reusing the same options would therefore start from
    // filled-in headers.
    EXPECT_EQ(o.headers, Text("Accept: */*\r\nReferer: " + url +
                              "\r\nAccept-Language: zh-cn\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 9.0; "
                              "Windows NT 6.1)\r\nContent-Type: application/x-www-form-urlencoded"));
    EXPECT_NE(FindText(o.responseHeaders, Text("Set-Cookie: b=2")), -1);
    // Cookies and a method out of range (GET).
    ComHttpRequestOptions c;
    c.method = 5;
    c.cookies = T("sid=5");
    SendComHttpRequest(Text(server.Url("/c")), c);
    ASSERT_EQ(server.Requests().size(), 2u);
    // Only the beginning is compared: the cookie line must come after Host and before the default
    // lines.
    const std::string start = "GET /c HTTP/1.1\r\n" + HostLine(server.port()) + "Cookie: sid=5\r\nAccept: */*\r\n";
    EXPECT_EQ(server.Requests()[1].head.substr(0, start.size()), start);
    // No response: empty bytes, status 0.
    ComHttpRequestOptions failed;
    EXPECT_EQ(SendComHttpRequest(Text("http://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/"), failed), "");
    EXPECT_EQ(failed.status, 0);
    // An address without a scheme also gives empty bytes; this routine reports no stage error as
    // SendWinHttpRequest does.
    EXPECT_EQ(SendComHttpRequest(Text("127.0.0.1/x")), "");
}

TEST_F(CollectorRequests, AGivenRequestObjectSendsItsCookiesAndHeaders) {
    RawHttpServer server(Response("Set-Cookie: a=1; path=/\r\nSet-Cookie: b=2\r\n", "body"));
    ASSERT_TRUE(server.Start());
    // The object is shared with the options, and the test keeps its own reference so that it can
    // read the cookies after the request and pass the same object again.
    auto request = std::make_shared<ComHttpRequest>();
    request->headers = {{T("X-Shop"), T("7")}, {T("X-Page"), T("2")}};
    ComHttpRequestOptions first;
    first.request = request;
    EXPECT_EQ(SendComHttpRequest(Text(server.Url("/one")), first), "body");
    EXPECT_EQ(request->Cookies(), T("a=1; b=2")) << "what the response set is kept by the object";
    // The same object again: its cookies go in the one Cookie line, the cookie text given
    // after them; a header line of the request's own takes the place of the object's.
    ComHttpRequestOptions second;
    second.request = request;
    second.cookies = T("sid=5");
    second.headers = T("x-page: 3");
    EXPECT_EQ(SendComHttpRequest(Text(server.Url("/two")), second), "body");
    ASSERT_EQ(server.Requests().size(), 2u);
    const std::string one = server.Requests()[0].head;
    const std::string two = server.Requests()[1].head;
    EXPECT_EQ(one.find("Cookie:"), std::string::npos);
    // The object's own headers go ahead of the defaults, in the order they were listed.
    EXPECT_NE(one.find("\r\nX-Shop: 7\r\nX-Page: 2\r\nAccept: */*\r\n"), std::string::npos) << one;
    const std::size_t at = two.find("\r\nCookie: ");
    ASSERT_NE(at, std::string::npos) << two;
    // The match "\r\nCookie: " is 10 characters long, so the value starts at at + 10. The search
    // for the line's end starts at at + 2 to step over the CR LF that the match begins with.
    const std::string line = two.substr(at + 10, two.find("\r\n", at + 2) - at - 10);
    // The two stored cookies may come in either order, but the caller's text must be last.
    EXPECT_TRUE(line == "a=1; b=2; sid=5" || line == "b=2; a=1; sid=5") << line;
    EXPECT_NE(two.find("\r\nX-Shop: 7\r\n"), std::string::npos) << two;
    EXPECT_NE(two.find("\r\nx-page: 3\r\n"), std::string::npos) << two;
    // The request's x-page replaces the object's X-Page although the case differs, while X-Shop,
    // which has no counterpart, is still sent.
    EXPECT_EQ(two.find("X-Page: 2"), std::string::npos) << two;
    // A new object for every request without one: nothing is kept between them.
    ComHttpRequestOptions plain;
    SendComHttpRequest(Text(server.Url("/three")), plain);
    ASSERT_EQ(server.Requests().size(), 3u);
    // The server set cookies in both earlier responses, so a store shared between requests would
    // show up here as a Cookie line.
    EXPECT_EQ(server.Requests()[2].head.find("Cookie:"), std::string::npos);
}

TEST_F(CollectorRequests, TheBrowsersCookiesGoWithSendHttpRequestByDomainPathAndSecure) {
    LoopbackServer server;
    server.Reply("/shop/page", 200, "x");
    server.Reply("/other", 200, "y");
    ASSERT_TRUE(server.Start());
    // Each of the five cookies tests one rule: a matches every path, b only /shop, and s, o and
    // old must not be sent at all. A last field of 0 does not count as expired, as a and b show.
    CookieJar& jar = SharedCookieJar();
    jar.Set({"a", "1", "127.0.0.1", true, "/", false, false, 0});
    jar.Set({"b", "2", "127.0.0.1", true, "/shop", false, false, 0});
    jar.Set({"s", "secret", "127.0.0.1", true, "/", true, false, 0});          // Secure: never over http
    jar.Set({"o", "3", "example.com", false, "/", false, false, 0});           // another site
    jar.Set({"old", "4", "127.0.0.1", true, "/", false, false, 1000000000});   // expired
    EXPECT_EQ(FetchText(Text(server.Url("/shop/page"))), Text("x"));
    EXPECT_EQ(SendHttpRequest(Text(server.Url("/other"))), "y");
    HttpRequestOptions own;
    own.cookies = T("mine=1");  // a cookie text of its own replaces the store's
    SendHttpRequest(Text(server.Url("/other")), own);
    // This is a copy of the log at this moment, so the two requests made later are read through a
    // new call to Requests.
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The cookie with the longer path goes first, although a was stored before b.
    EXPECT_EQ(requests[0].header("Cookie"), "b=2; a=1");
    // The path /other is not under /shop, so b is left out.
    EXPECT_EQ(requests[1].header("Cookie"), "a=1");
    EXPECT_EQ(requests[2].header("Cookie"), "mine=1");
    // The other routines keep to their own cookies.
    SendWinHttpRequest(Text(server.Url("/other")));
    SendComHttpRequest(Text(server.Url("/other")));
    ASSERT_EQ(server.Requests().size(), 5u);
    EXPECT_FALSE(server.Requests()[3].has("Cookie"));
    EXPECT_FALSE(server.Requests()[4].has("Cookie"));
}

TEST_F(CollectorRequests, SecureCookiesGoOverHttps) {
    // Writes cert.pem and key.pem into the temporary folder; the server cannot offer HTTPS without
    // them.
    ASSERT_TRUE(test::MakeTestCertificate(data_.root()));
    LoopbackServer server((data_.root() / "cert.pem").string(), (data_.root() / "key.pem").string());
    server.Reply("/", 200, "s");
    ASSERT_TRUE(server.Start());
    // The client is told to accept the server's own certificate as an authority. This has to be
    // set before the request, or checking the certificate would fail.
    SetSettingForTests("HttpCaFile", Text((data_.root() / "cert.pem").string()));
    SharedCookieJar().Set({"s", "secret", "127.0.0.1", true, "/", true, false, 0});
    EXPECT_EQ(FetchText(Text(server.Url("/"))), Text("s"));
    // The setting outlives the test, so it is removed before the next ASSERT, which could leave
    // the function early.
    SetSettingForTests("HttpCaFile", std::nullopt);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].header("Cookie"), "s=secret");
}

TEST(CollectorHelpers, Base64Vectors) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"user:pass", "dXNlcjpwYXNz"}};
    for (const auto& c : cases) EXPECT_EQ(EncodeBase64(Bytes(c.in)), Text(c.out)) << c.in;
    // The explicit length keeps the zero byte. The bits of FF 00 80 split into 63, 48, 2 and 0,
    // which are "/", "w", "C" and "A"; bytes above 127 handled as negative numbers could spoil
    // this.
    EXPECT_EQ(EncodeBase64(Bytes("\xff\x00\x80", 3)), Text("/wCA"));
}

TEST(CollectorHelpers, HeaderNames) {
    // The name ends at the first colon and loses the spaces on both sides. In the next line the
    // colon inside the address must not move the cut, and a line without a colon has no name.
    EXPECT_EQ(GetHeaderName(T(" Content-Type : text/html")), T("Content-Type"));
    EXPECT_EQ(GetHeaderName(T("Location: http://a/b")), T("Location"));
    EXPECT_EQ(GetHeaderName(T("no colon")), Text());
}

TEST_F(CollectorRequests, MakeDirectoryPathCreatesEveryFolder) {
    const Text base = GetProgramDirectory();
    // Three nested folders are made in one call, with names outside ASCII and "\" as separator.
    // The checks that follow also accept a trailing "\", count an existing folder as success, and
    // refuse an empty path.
    EXPECT_TRUE(MakeDirectoryPath(base + T("\\下载\\宝贝\\主图")));
    EXPECT_TRUE(IsDirectory(base + T("\\下载\\宝贝\\主图\\")));
    EXPECT_TRUE(MakeDirectoryPath(base + T("\\下载\\宝贝\\")));  // already there, "\" kept
    EXPECT_FALSE(MakeDirectoryPath(Text()));
}

}  // namespace
}  // namespace vornel

namespace vornel {
namespace {

// Follows the cookies of a response both ways: into the shared store, and to the listener that
// passes them on. The response sets sid anew and gives a an expiry date in 1970, which counts as a
// removal.
TEST_F(CollectorRequests, CookiesAResponseSetsAreKeptInTheSharedStoreAndGivenBackToTheBrowser) {
    LoopbackServer server;
    server.Reply("/login", 200, "ok", "text/plain",
                 {{"Set-Cookie", "sid=9; Path=/"}, {"Set-Cookie", "a=; Path=/; Expires=Thu, 01 Jan 1970 00:00:01 GMT"}});
    server.Reply("/own", 200, "ok", "text/plain", {{"Set-Cookie", "other=1; Path=/"}});
    ASSERT_TRUE(server.Start());
    CookieJar& jar = SharedCookieJar();
    jar.Set({"a", "1", "127.0.0.1", true, "/", false, false, 0});
    jar.Set({"keep", "2", "127.0.0.1", true, "/", false, false, 0});
    std::vector<std::pair<std::string, bool>> given;
    // The lambda writes to the local vector by reference, so the listener must be taken off the
    // shared jar before the test ends; otherwise a later response would write to a vector that is
    // gone.
    jar.SetResponseListener([&](const BrowserCookie& c, bool removed) { given.emplace_back(c.name + "=" + c.value, removed); });
    EXPECT_EQ(FetchText(Text(server.Url("/login"))), Text("ok"));
    HttpRequestOptions own;
    own.cookies = T("mine=1");  // a request with cookies of its own keeps none
    SendHttpRequest(Text(server.Url("/own")), own);
    jar.SetResponseListener(nullptr);

    // A removal is reported with the value that was stored, "a=1", not the empty value the server
    // sent. Nothing is reported for other=1, since that request brought its own cookies.
    EXPECT_EQ(given, (std::vector<std::pair<std::string, bool>>{{"sid=9", false}, {"a=1", true}}));
    std::vector<std::string> names;
    for (const BrowserCookie& c : jar.All()) names.push_back(c.name + "=" + c.value + "@" + c.domain + c.path);
    // a is gone from the store, and sid has taken the host as its domain, since the response named
    // none.
    EXPECT_EQ(names, (std::vector<std::string>{"keep=2@127.0.0.1/", "sid=9@127.0.0.1/"}));
    // The next request carries the kept cookie.
    FetchText(Text(server.Url("/login")));
    // The second login request is the last in the log. Its cookies were chosen before its own
    // response arrived, so they reflect what the first one left in the store.
    EXPECT_EQ(server.Requests().back().header("Cookie"), "keep=2; sid=9");
}

TEST_F(CollectorRequests, AStreamedGetWritesOnlyA2xxBodyWithinTheCapAndStopsWhenAsked) {
    LoopbackServer server;
    server.Reply("/big", 200, std::string(300000, 'b'), "application/octet-stream");
    server.Reply("/missing", 404, "not here", "text/html");
    ASSERT_TRUE(server.Start());
    std::string got;
    std::int64_t lastReceived = 0, lastTotal = 0;
    HttpStreamSink sink;
    // The body arrives in pieces, which are joined here; returning true asks for the next one.
    sink.write = [&](std::string_view chunk) {
        got += chunk;
        return true;
    };
    sink.progress = [&](std::int64_t received, std::int64_t total) {
        lastReceived = received;
        // The largest total is kept, so a call that reports a smaller one does not hide the real
        // length. The last received count must end up equal to it.
        lastTotal = std::max(lastTotal, total);
        return true;
    };
    EXPECT_TRUE(HttpGetStream(Text(server.Url("/big")), sink));
    EXPECT_EQ(got, std::string(300000, 'b'));
    EXPECT_EQ(lastTotal, 300000);
    EXPECT_EQ(lastReceived, 300000);

    // Emptied so that the next check shows that nothing of the 404 body reached the sink.
    got.clear();
    EXPECT_FALSE(HttpGetStream(Text(server.Url("/missing")), sink));
    EXPECT_TRUE(got.empty());
    // The address names a local file, and a scheme other than HTTP must be refused.
    EXPECT_FALSE(HttpGetStream(T("file:///etc/hostname"), sink));

    // With a cap of 1000 the body of 300000 bytes must make the call fail. Part of it may already
    // have been written by then, so the check below allows up to 1000 bytes rather than none; a
    // caller has to discard what it received when the result is false.
    SetSettingForTests("HttpMaxBodyBytes", T("1000"));
    EXPECT_FALSE(HttpGetStream(Text(server.Url("/big")), sink));
    SetSettingForTests("HttpMaxBodyBytes", std::nullopt);
    EXPECT_LE(got.size(), 1000u);

    HttpStreamSink stop;
    // Returning false asks for the transfer to stop, and the call then reports failure although
    // the server would have sent the whole body.
    stop.progress = [](std::int64_t, std::int64_t) { return false; };
    EXPECT_FALSE(HttpGetStream(Text(server.Url("/big")), stop));
}

}  // namespace
}  // namespace vornel
