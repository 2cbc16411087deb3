// The request routines of the item collectors and downloaders, on the same curl layer and
// rules as net.h (http and https only, TLS verified, time-outs and the body cap from the
// settings, nothing with CR, LF or NUL sent).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/net.h"

namespace vornel {

// --- SendWinHttpRequest ---------------------------------------------------------------------

// The stage texts of a request that failed; the status text of one that did not is the
// response's code and reason phrase ("200 OK").
inline constexpr const char* kWinHttpErrors[] = {
    "700 当前系统不支持WinHttp服务!", "701 解析URL地址失败!",     "702 创建WinHttp会话失败!",
    "703 创建WinHttp连接失败!",       "704 创建WinHttp请求失败!",  "705 设置超时时间失败!",
    "706 设置用户凭证失败!",          "707 设置代理凭证失败!",     "708 禁止自动设置Cookies失败!",
    "709 重定向设置失败!",            "710 设置协议头失败!",       "711 发送请求失败!",
    "712 服务器未响应!",              "713 读取数据失败!",
};
// The text of stage error 700 + n, as UTF-8.
inline const char* WinHttpError(int code) { return kWinHttpErrors[code - 700]; }

struct WinHttpRequestOptions {
    int method = 0;                  // 0 GET, 1 POST, 2 HEAD, 3 PUT; anything else GET
    Text postText;                   // the body, sent as its bytes
    std::optional<Text> cookies;     // given: sent as a Cookie line when not empty
    Text extraHeaders;               // lines split by CRLF; they come before the defaults
    bool noRedirect = false;
    Text user, password;             // server credentials (Basic), both or neither
    Text proxy, proxyUser, proxyPassword;
    int timeoutSeconds = 0;          // below 1: the settings' time-outs

    Text receivedCookies;            // out: "a=1; b=2"
    Text responseHeaders;            // out: status line and header lines, CRLF-separated
    Text redirectTarget;             // out: the last "Location: " line's value
    Text status;                     // out: "200 OK", or the failing stage's text
    Bytes bodyBytes;                 // out: the body as received
};

// One request. The header block is the extra headers followed by, for each header not in
// them yet (names ignore case, except Content-Type's exact search):
//   User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)
//   Accept: text/html, application/xhtml+xml, */*
//   Accept-Encoding: gbk, GB2312
//   Accept-Language: zh-cn
//   Content-Type: application/x-www-form-urlencoded
//   Cache-Control: no-cache
//   Cookie: <cookies>            (only when a cookie text is given and not empty)
// No cookie of a store is sent or kept. The result is the body as program text: decoded
// from the charset its first meta tag within the first 1024 bytes names, else taken as
// GBK (up to a zero byte). Empty text when a stage failed; the other outputs are then
// left as they were. A body that did not arrive whole is a failure ("713").
Text SendWinHttpRequest(const Text& address);
Text SendWinHttpRequest(const Text& address, WinHttpRequestOptions& options);

// How SendWinHttpRequest reads a body: the charset the first meta tag within the first 1024
// bytes names (MetaCharset; empty for none), the body decoded from it (DecodeCharset: the
// bytes as they are for the GBK family and for a charset unknown here, else converted, a
// byte that is no character of it read as "?").
std::string MetaCharset(const Text& text);
Text DecodeCharset(const Bytes& body, const std::string& name);
Text ResponseBodyText(const Bytes& body);

// --- SendComHttpRequest ---------------------------------------------------------------------

// A request object kept over several requests (given to SendComHttpRequest in place of a
// new one): it sends with every request made through it the headers set on it (a header
// line of the request's own header text with the same name, ASCII case ignored, takes the
// place of one) and the cookies that the responses to its earlier requests set, for the
// sites, paths and schemes they were set for.
struct ComHttpRequest {
    std::vector<std::pair<Text, Text>> headers;  // name, value
    std::vector<std::string> cookieLines;        // the kept cookies, in curl's cookie-file form
    // The kept cookies as "name=value" pieces joined by "; ".
    Text Cookies() const;
};

struct ComHttpRequestOptions {
    int method = 0;                  // 0 GET, 1 POST, 2 HEAD; anything else GET
    Text postText;                   // the body when no post bytes are given
    Text cookies;                    // sent as the Cookie header when not empty
    Text headers;                    // in/out: lines split by CRLF; the defaults are added
    bool noRedirect = false;
    Bytes postBytes;                 // when not empty, sent instead of the post text
    Text proxy;                      // "host:port"; empty: direct
    int timeoutSeconds = 0;          // 1 or more: that; -1: the settings'; otherwise 15
    Text proxyUser, proxyPassword;
    int proxyAuthorization = 1;      // 1: Basic credentials for the proxy; other: none
    std::shared_ptr<ComHttpRequest> request;  // given: used (and kept by its holder) instead of a new one

    Text receivedCookies;            // out
    Text responseHeaders;            // out: the response's header lines
    int status = 0;                  // out: the HTTP status, 0 without a response
};

// One request; with the address alone a GET sending, after Host,
//   Accept: */*
//   Referer: <address>
//   Accept-Language: zh-cn
//   User-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)
//   Content-Type: application/x-www-form-urlencoded
// The body of any status; empty bytes, status 0 and empty texts when no response came.
Bytes SendComHttpRequest(const Text& address);
Bytes SendComHttpRequest(const Text& address, ComHttpRequestOptions& options);

// --- Small routines ---------------------------------------------------------------------

// Standard Base64 with "=" padding; empty bytes give an empty text.
Text EncodeBase64(const Bytes& bytes);
// The text before the first ":" of a header line, trimmed of spaces; empty without ":".
Text GetHeaderName(const Text& line);
// SendHttpRequest(address) as text, up to a zero byte; empty on failure.
Text FetchText(const Text& address);
// Creates every missing folder of a program path ("\" appended when missing); true when the
// whole path exists afterwards.
bool MakeDirectoryPath(const Text& path);

}  // namespace vornel
