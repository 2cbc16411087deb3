// SendWinHttpRequest, SendComHttpRequest and their small helpers, on the shared exchange.
#include "platform/net/requests.h"

#include <iconv.h>
#include <openssl/evp.h>

#include <cstring>

#include "platform/net/cookies.h"
#include "platform/net/exchange.h"
#include "platform/regex/regex.h"
#include "platform/sys/sys.h"

namespace vornel {
namespace {

using net::Exchange;
using net::Outcome;

const char kCrLf[] = "\r\n";

bool StartsWithScheme(const Text& address, bool& secure) {
    const Text lower = ToLowerAscii(LeftText(address, 8));
    secure = LeftText(lower, 8) == Text("https://");
    return secure || LeftText(lower, 7) == Text("http://");
}

Text WinHttpText(int code) { return T(WinHttpError(code)); }

Text SendWinHttp(const Text& address, WinHttpRequestOptions& o) {
    auto fail = [&](int code) {
        o.status = WinHttpText(code);
        return Text();
    };
    bool secure = false;
    if (!StartsWithScheme(address, secure)) return fail(701);
    const auto target = net::MakeTarget(address, secure);
    if (!target) return fail(701);

    Exchange ex;
    ex.target = *target;
    ex.secure = secure;
    const int method = o.method < 0 || o.method > 3 ? 0 : o.method;
    ex.verb = method == 1 ? Exchange::kPost : method == 2 ? Exchange::kHead : Exchange::kGet;
    if (method == 3) ex.customVerb = "PUT";
    if (!o.postText.empty() && method != 2) ex.body = o.postText.bytes();
    if (method == 3 && !ex.body) ex.body = Bytes();
    ex.noRedirect = o.noRedirect;
    if (o.timeoutSeconds >= 1) {
        ex.timeouts.connectMs = o.timeoutSeconds * 1000;
        ex.timeouts.totalMs = o.timeoutSeconds * 1000;
    }
    if (!o.proxy.empty()) {
        if (net::HasControlBreak(o.proxy.bytes()) || !net::ValidProxy(o.proxy.bytes())) return fail(702);
        ex.proxy = o.proxy.bytes();
    }
    if (!o.user.empty() && !o.password.empty()) {
        if (net::HasControlBreak(o.user.bytes()) || net::HasControlBreak(o.password.bytes())) return fail(706);
        ex.userPwd = o.user.bytes() + ":" + o.password.bytes();
    }
    if (!o.proxyUser.empty() && !o.proxyPassword.empty()) {
        if (net::HasControlBreak(o.proxyUser.bytes()) || net::HasControlBreak(o.proxyPassword.bytes())) {
            return fail(707);
        }
        ex.proxyUserPwd = o.proxyUser.bytes() + ":" + o.proxyPassword.bytes();
    }

    Text block = o.extraHeaders.empty() ? Text() : o.extraHeaders + Text(kCrLf);
    const struct {
        const char* sought;
        const char* line;
        bool exact;
    } defaults[] = {
        {"User-Agent: ", "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)", false},
        {"Accept: ", "Accept: text/html, application/xhtml+xml, */*", false},
        {"Accept-Encoding: ", "Accept-Encoding: gbk, GB2312", false},
        {"Accept-Language: ", "Accept-Language: zh-cn", false},
        {"Content-Type:", "Content-Type: application/x-www-form-urlencoded", true},
        {"Cache-Control: ", "Cache-Control: no-cache", false},
    };
    for (const auto& d : defaults) {
        if (FindText(block, Text(d.sought), 1, !d.exact) < 1) block += Text(d.line) + Text(kCrLf);
    }
    const Text cookies = o.cookies.value_or(Text());
    if (!cookies.empty() && FindText(block, Text("Cookie: "), 1, true) < 1) {
        block += Text("Cookie: ") + cookies + Text(kCrLf);
    }
    if (net::HasControlBreak(cookies.bytes()) || !net::HeaderLines(block.bytes(), ex.headers)) return fail(710);
    if (FindText(block, Text("Expect:"), 1, true) < 0) ex.headers.push_back("Expect:");

    Outcome out = net::Perform(ex);
    switch (out.failure) {
        case Outcome::kNone: break;
        case Outcome::kRefused: return fail(704);
        case Outcome::kSend: return fail(711);
        case Outcome::kNoResponse: return fail(712);
        case Outcome::kRead: return fail(713);
    }

    Text raw(std::move(out.rawHeaders));
    // Headers as the status line and header lines without the closing empty line.
    while (raw.bytes().size() >= 2 && raw.bytes().compare(raw.bytes().size() - 2, 2, kCrLf) == 0) {
        raw.bytes().resize(raw.bytes().size() - 2);
    }
    o.responseHeaders = raw;
    const std::string& r = raw.bytes();
    const std::size_t eol = r.find(kCrLf);
    o.status = Text(r.size() > 9 ? r.substr(9, (eol == std::string::npos ? r.size() : eol) - 9) : std::string());
    o.receivedCookies = net::ReceivedCookies(o.responseHeaders);
    for (const Text& line : net::Lines(o.responseHeaders)) {
        if (ToLowerAscii(LeftText(line, 10)) == Text("location: ")) o.redirectTarget = Text(line.bytes().substr(10));
    }
    o.bodyBytes = out.body;
    return ResponseBodyText(out.body);
}

Bytes SendCom(const Text& address, ComHttpRequestOptions& o) {
    o.receivedCookies = Text();
    o.responseHeaders = Text();
    o.status = 0;
    const int method = o.method < 0 || o.method > 2 ? 0 : o.method;

    // The default lines are added to the caller's header text whatever comes next.
    Text& h = o.headers;
    if (h.empty()) {
        h = Text("Accept: */*");
    } else if (!net::Contains(h, "Accept:")) {
        h += Text("\r\nAccept: */*");
    }
    if (!net::Contains(h, "Referer:")) h += Text("\r\nReferer: ") + address;
    if (!net::Contains(h, "Accept-Language:")) h += Text("\r\nAccept-Language: zh-cn");
    if (!net::Contains(h, "User-Agent:")) h += Text("\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)");
    if (!net::Contains(h, "Content-Type:")) h += Text("\r\nContent-Type: application/x-www-form-urlencoded");

    bool secure = false;
    if (!StartsWithScheme(address, secure)) return Bytes();
    const auto target = net::MakeTarget(address, secure);
    if (!target) return Bytes();
    Exchange ex;
    ex.target = *target;
    ex.secure = secure;
    ex.verb = method == 1 ? Exchange::kPost : method == 2 ? Exchange::kHead : Exchange::kGet;
    ex.noRedirect = o.noRedirect;
    const int t = o.timeoutSeconds >= 1 ? o.timeoutSeconds : o.timeoutSeconds == -1 ? 0 : 15;
    ex.timeouts.connectMs = t * 1000;
    ex.timeouts.totalMs = t * 1000;
    if (!o.proxy.empty()) {
        if (net::HasControlBreak(o.proxy.bytes()) || !net::ValidProxy(o.proxy.bytes())) return Bytes();
        ex.proxy = o.proxy.bytes();
        if (!o.proxyUser.empty() && o.proxyAuthorization == 1) {
            if (net::HasControlBreak(o.proxyUser.bytes()) || net::HasControlBreak(o.proxyPassword.bytes())) {
                return Bytes();
            }
            ex.proxyUserPwd = o.proxyUser.bytes() + ":" + o.proxyPassword.bytes();
        }
    }
    // The request object's own headers that the header text does not name, the Cookie line,
    // then the header text's lines in their order. The given object's kept cookies go by
    // curl's engine, which puts the cookie text given into the same Cookie line.
    Text block;
    const auto add = [&block](const Text& name, const Text& value) {
        block += (block.empty() ? Text() : Text(kCrLf)) + name + Text(": ") + value;
    };
    if (o.request) {
        for (const auto& [name, value] : o.request->headers) {
            bool named = ToLowerAscii(name) == Text("cookie");
            for (const Text& line : net::Lines(h)) named = named || ToLowerAscii(GetHeaderName(line)) == ToLowerAscii(name);
            if (!named && !name.empty()) add(name, value);
        }
        ex.cookieLines = o.request->cookieLines;
        ex.keepCookies = true;
        ex.cookie = o.cookies.bytes();
    } else if (!o.cookies.empty()) {
        add(Text("Cookie"), o.cookies);
    }
    for (const Text& line : net::Lines(h)) {
        if (line.empty()) continue;
        const Text name = GetHeaderName(line);
        if (name.empty()) continue;
        add(name, GetHeaderValue(line));
    }
    if (net::HasControlBreak(o.cookies.bytes()) || !net::HeaderLines(block.bytes(), ex.headers)) return Bytes();
    ex.headers.push_back("Expect:");
    ex.agent.clear();
    if (method != 2) {
        if (!o.postBytes.empty()) {
            ex.body = o.postBytes;
        } else if (!o.postText.empty() || method == 1) {
            ex.body = o.postText.bytes();
        }
    }

    Outcome out = net::Perform(ex);
    if (o.request && out.status > 0) o.request->cookieLines = std::move(out.cookieLines);
    if (!out.ok) return Bytes();
    Text raw(std::move(out.rawHeaders));
    // The header lines without the status line and the closing empty line.
    const std::size_t eol = raw.bytes().find(kCrLf);
    raw = Text(eol == std::string::npos ? std::string() : raw.bytes().substr(eol + 2));
    while (raw.bytes().size() >= 2 && raw.bytes().compare(raw.bytes().size() - 2, 2, kCrLf) == 0) {
        raw.bytes().resize(raw.bytes().size() - 2);
    }
    o.receivedCookies = net::ReceivedCookies(raw);
    o.responseHeaders = raw;
    o.status = static_cast<int>(out.status);
    return method == 2 ? Bytes() : std::move(out.body);
}

}  // namespace

Text DecodeCharset(const Bytes& body, const std::string& name) {
    const std::string lower = ToLowerAscii(Text(name)).bytes();
    if (lower == "gbk" || lower == "gb2312" || lower == "gb18030" || lower == "cp936") return BytesToText(body);
    if (lower == "utf-8" || lower == "utf8") return BytesToText(Bytes(Utf8ToGbk(body).bytes()));
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return BytesToText(body);
    std::string out;
    std::string in = body;
    char* src = in.data();
    std::size_t left = in.size();
    char buf[4096];
    while (left > 0) {
        char* dst = buf;
        std::size_t room = sizeof buf;
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // A byte that is no character of that charset, or one cut off at the end.
            ++src;
            --left;
            out += '?';
        }
    }
    iconv_close(cd);
    return BytesToText(Bytes(Utf8ToGbk(out).bytes()));
}

std::string MetaCharset(const Text& text) {
    RegexMatcher m;
    if (!m.Execute(Text("<meta.+?charset=[^\\w]?([-\\w]+)"), LeftText(text, 1024))) return std::string();
    return m.SubMatchText(1, 1).bytes();
}

Text ResponseBodyText(const Bytes& body) {
    const Text text = BytesToText(body);
    const std::string charset = MetaCharset(text);
    return charset.empty() ? text : DecodeCharset(body, charset);
}


Text SendWinHttpRequest(const Text& address) {
    WinHttpRequestOptions options;
    return SendWinHttpRequest(address, options);
}

Text SendWinHttpRequest(const Text& address, WinHttpRequestOptions& options) {
    try {
        return SendWinHttp(address, options);
    } catch (...) {
        return Text();
    }
}

Bytes SendComHttpRequest(const Text& address) {
    ComHttpRequestOptions options;
    return SendComHttpRequest(address, options);
}

Bytes SendComHttpRequest(const Text& address, ComHttpRequestOptions& options) {
    try {
        return SendCom(address, options);
    } catch (...) {
        return Bytes();
    }
}

Text ComHttpRequest::Cookies() const {
    std::string out;
    for (const std::string& line : cookieLines) {
        BrowserCookie c;
        if (CookieFromCurlLine(line, c)) out += (out.empty() ? "" : "; ") + c.name + "=" + c.value;
    }
    return Text(out);
}

Text EncodeBase64(const Bytes& bytes) {
    if (bytes.empty()) return Text();
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return Text(out);
}

Text GetHeaderName(const Text& line) {
    const std::size_t colon = line.bytes().find(':');
    if (colon == std::string::npos) return Text();
    return TrimAsciiBlanks(Text(line.bytes().substr(0, colon)));
}

Text FetchText(const Text& address) {
    try {
        return BytesToText(SendHttpRequest(address));
    } catch (...) {
        return Text();
    }
}

bool MakeDirectoryPath(const Text& path) {
    if (path.empty()) return false;
    Text full = path;
    if (RightText(full, 1) != Text("\\")) full += Text("\\");
    // Every folder along the path, from the top; the split steps over double-byte characters.
    Text prefix;
    for (const Text& piece : SplitText(full, Text("\\"))) {
        prefix += piece;
        if (!piece.empty() && !IsDirectory(prefix)) MakeDirectory(prefix);
        prefix += Text("\\");
    }
    return IsDirectory(full);
}

}  // namespace vornel
