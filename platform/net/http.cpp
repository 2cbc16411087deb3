// The request routines on libcurl.

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/cookies.h"
#include "platform/net/exchange.h"
#include "platform/net/net.h"
#include "platform/sys/sys.h"

namespace vornel::net {

const char kDefaultAgent[] = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";
const char kDefaultAltAgent[] =
    "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1; 2Pac; .NET CLR 2.0.50727; .NET CLR "
    "3.0.04506.648; .NET CLR 3.5.21022)";
const char kCrLf[] = "\r\n";

// A long, because curl_easy_setopt is variadic and reads a long for this option.
constexpr long kMaxRedirects = 10;
// Counted over all responses of one exchange, redirects and interim ones included, since
// Sink::headerBytes is not reset between them.
constexpr std::size_t kMaxHeaderBytes = 1024 * 1024;

namespace {

// The result of the one attempt is kept: if it fails, later calls return false without trying
// again, and Perform reports kRefused.
bool GlobalInit() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

}  // namespace

bool HasControlBreak(std::string_view s) {
    // The length 3 is given because a view built from the bare literal would stop at the NUL and
    // leave it out of the set.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

namespace {

// Zero or a negative number gives the fallback, so a limit cannot be switched off by setting it to
// 0.
long SettingValue(const char* name, long fallback) {
    const std::int64_t v = TextToInt(GetSetting(name));
    return v > 0 ? static_cast<long>(v) : fallback;
}

}  // namespace

namespace {
// Lower case only; ValidProxy adds upper case and the colon itself. Brackets, '@' and '%' are not
// host bytes, so IPv6 literals do not pass.
bool IsHostByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
}

// Atomic because MakeTarget reads it on whichever thread makes a request while
// SetLoopbackOnlyForTests may be writing it.
std::atomic<bool> loopbackOnly{false};

bool IsLoopbackHost(const std::string& host) {
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

}  // namespace

// The address as the address helpers read it, or nothing when it cannot be requested: an
// empty address, CR/LF/NUL in it, a scheme other than http and https, a host that is no
// host name, a port outside 1..65535.
std::optional<Target> MakeTarget(const Text& address, bool secure) {
    const std::string& a = address.bytes();
    if (a.empty() || HasControlBreak(a)) return std::nullopt;
    const std::size_t scheme = a.find("://");
    if (scheme != std::string::npos && a.find('/') == scheme + 1) {
        const std::string name = ToLowerAscii(Text(a.substr(0, scheme))).bytes();
        if (name != "http" && name != "https") return std::nullopt;
    }
    const std::string host = GetUrlHost(address).bytes();
    if (host.empty()) return std::nullopt;
    for (char c : host) {
        if (!IsHostByte(c)) return std::nullopt;
    }
    if (loopbackOnly && !IsLoopbackHost(ToLowerAscii(Text(host)).bytes())) return std::nullopt;
    const int port = GetUrlPort(address);
    if (port < 1 || port > 65535) return std::nullopt;
    Target t;
    // The URL is rebuilt from the checked parts, and its scheme comes from the caller's flag
    // rather than from the address text.
    t.url = secure ? "https://" : "http://";
    t.url += host;
    // With secure set, port 443 is left out and port 8443 adds ":8443".
    if (port != (secure ? 443 : 80)) t.url += ":" + std::to_string(port);
    // The path goes out as given; only bytes that cannot stand in a request line are
    // percent-encoded.
    static const char hex[] = "0123456789ABCDEF";
    const Text path = GetUrlPath(address);
    for (unsigned char c : path.bytes()) {
        // Space becomes "%20" and byte 0xE4 "%E4". A '%' passes as it is, so a path that is
        // already encoded is not encoded twice. The loop variable must be unsigned: a negative
        // char would miss the 0x80 test and index outside the hex table.
        if (IsControlCharacter(c) || c == ' ' || c >= 0x80) {
            t.url += '%';
            t.url += hex[c >> 4];
            t.url += hex[c & 15];
        } else {
            t.url += static_cast<char>(c);
        }
    }
    return t;
}

// Turns a header block (lines split by CRLF) into curl's header list. An empty value is
// written "Name;" so that curl sends it instead of dropping the header. False when a line
// is no "Name: value" line or holds a lone CR or LF or a NUL.
bool HeaderLines(const std::string& block, std::vector<std::string>& out) {
    std::size_t pos = 0;
    // For "A: 1\r\nB: 2" (10 bytes) the first line ends at 4 and the next starts at 6; the second
    // ends at 10, and pos becomes 12, which ends the loop. A trailing CRLF only gives one empty
    // line, which is skipped.
    while (pos <= block.size()) {
        std::size_t next = block.find(kCrLf, pos);
        if (next == std::string::npos) next = block.size();
        const std::string line = block.substr(pos, next - pos);
        pos = next + 2;
        if (line.empty()) continue;
        // The CRLF pairs are consumed by the split, so a CR or LF found here stands alone.
        if (HasControlBreak(line)) return false;
        const std::size_t colon = line.find(':');
        // Position 0 would be a header without a name. On this and the other failures `out` keeps
        // the lines already added, so the caller must discard it.
        if (colon == 0 || colon == std::string::npos) return false;
        for (std::size_t i = 0; i < colon; ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            // Names are held to the characters HTTP allows in a token; a blank before the colon,
            // as in "Name : x", is refused as well.
            if (IsControlCharacter(c) || c == ' ' || c >= 0x80 || std::string_view("\"(),/:;<=>?@[\\]{}").find(
                                              static_cast<char>(c)) != std::string_view::npos) {
                return false;
            }
        }
        const std::size_t value = line.find_first_not_of(" \t", colon + 1);
        if (value == std::string::npos) {
            out.push_back(line.substr(0, colon) + ";");
        } else {
            out.push_back(line);
        }
    }
    return true;
}

bool ValidProxy(const std::string& proxy) {
    for (char c : proxy) {
        if (!IsHostByte(c) && c != ':' && !(c >= 'A' && c <= 'Z')) return false;
    }
    return true;
}

namespace {

// What the curl callbacks share during one transfer. It lives on Perform's stack and curl holds a
// plain pointer to it, so it must not move or end before curl_easy_perform returns.
struct Sink {
    CURL* curl = nullptr;
    const Exchange* ex = nullptr;
    std::size_t received = 0;
    // Mirrors CURLOPT_FOLLOWLOCATION. When redirects are not followed, a Location header is only
    // data for the caller and OnHeader does not judge it.
    bool follow = false;
    std::size_t cap = 0;
    Bytes body;
    std::string raw;
    std::size_t headerBytes = 0;
    // 0 until a status line has been read; Perform takes a value above 0 as proof that a response
    // began.
    long status = 0;
    bool failed = false;  // a limit was hit or a redirect was refused
};

// curl ends the transfer when the return value differs from the bytes it offered, so 0 stops it.
// Exceptions are caught here because they must not unwind through curl's C code.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // Tested before the chunk is stored, so memory never goes past the cap; a body of exactly cap
    // bytes still passes. The count also holds for a body streamed to onBody.
    if (sink->received + n > sink->cap) {
        sink->failed = true;
        return 0;
    }
    sink->received += n;
    try {
        // A streamed body is not collected as well, so Outcome::body stays empty then.
        if (sink->ex->onBody) {
            if (!sink->ex->onBody(std::string_view(data, n), sink->status)) {
                sink->failed = true;
                return 0;
            }
            return n;
        }
        sink->body.append(data, n);
    } catch (...) {
        sink->failed = true;
        return 0;
    }
    return n;
}

// curl calls this once for each header line, with its line end, and also for the status line and
// the blank line that closes the block.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    sink->headerBytes += n;
    if (sink->headerBytes > kMaxHeaderBytes) {
        sink->failed = true;
        return 0;
    }
    try {
        if (line.rfind("HTTP/", 0) == 0) {
            // A new response (after a redirect or an interim 1xx): keep only the last one.
            sink->raw.clear();
            sink->status = 0;
            const std::size_t sp = line.find(' ');
            if (sp != std::string_view::npos) {
                // "HTTP/1.1 404 Not Found" gives 4, 40, 404 and stops at the blank. The 999 limit
                // keeps a long run of digits from overflowing.
                for (std::size_t i = sp + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
                    sink->status = sink->status * 10 + (line[i] - '0');
                    if (sink->status > 999) break;
                }
            }
        }
        sink->raw.append(line);
    } catch (...) {
        sink->failed = true;
        return 0;
    }
    // A redirect from https to http is refused before curl follows it.
    if (sink->follow && sink->status >= 300 && sink->status < 400 &&
        StartsWithIgnoreCase(line, "location:")) {
        // 9 is the length of "location:".
        std::string_view value = line.substr(9);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        // The effective URL is that of the hop whose headers are being read, so each step of a
        // redirect chain is judged by its own scheme. A relative Location has no "http:" in front
        // and passes, as it stays on https.
        char* current = nullptr;
        curl_easy_getinfo(sink->curl, CURLINFO_EFFECTIVE_URL, &current);
        if (current && StartsWithIgnoreCase(current, "https:") &&
            StartsWithIgnoreCase(value, "http:")) {
            sink->failed = true;
            return 0;
        }
    }
    return n;
}

// A nonzero return makes curl abort. curl also calls this while no data flows, so a stop request
// takes effect during a silent wait too.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* sink = static_cast<Sink*>(user);
    try {
        if (sink->ex->stop && sink->ex->stop->load()) return 1;
        if (!sink->ex->onProgress) return 0;
        // curl passes the total before the received count, while onProgress takes them the other
        // way round.
        return sink->ex->onProgress(static_cast<std::int64_t>(now), static_cast<std::int64_t>(total)) ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

// Runs one exchange on a handle of its own and blocks until it ends. `out` starts with failure
// kRefused, so each return before curl_easy_perform reports a request that was never sent. `ex`
// must stay unchanged during the call, since curl keeps pointers into it.
Outcome Perform(const Exchange& ex) {
    Outcome out;
    if (!GlobalInit()) return out;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return out;
    CURL* c = curl.get();

    std::unique_ptr<curl_slist, ListDeleter> list;
    for (const std::string& h : ex.headers) {
        // Append returns the head of the grown list, or null with the old list intact. Ownership
        // is therefore released only after success; a reset without the release would free the
        // nodes that the new head leads to.
        curl_slist* grown = curl_slist_append(list.get(), h.c_str());
        if (!grown) return out;
        list.release();
        list.reset(grown);
    }

    Sink sink;
    sink.curl = c;
    sink.ex = &ex;
    sink.follow = !ex.noRedirect;
    sink.cap = static_cast<std::size_t>(SettingValue("HttpMaxBodyBytes", 64L * 1024 * 1024));
    // Time-outs given by the caller are in milliseconds and win over the settings, which are in
    // seconds: the fallback 5 becomes 5000 ms.
    const long connectMs =
        ex.timeouts.connectMs > 0 ? ex.timeouts.connectMs : SettingValue("HttpConnectTimeoutSeconds", 5) * 1000;
    const long totalMs =
        ex.timeouts.totalMs > 0 ? ex.timeouts.totalMs : SettingValue("HttpTotalTimeoutSeconds", 30) * 1000;

    bool set = true;
    // After the first refused option the rest are skipped and nothing is sent, so a request never
    // goes out with, say, its TLS checks unset. The value's type matters, as curl reads it from a
    // variadic argument: hence the L suffixes and the casts to long and curl_off_t.
    auto opt = [&](CURLoption o, auto v) { set = set && curl_easy_setopt(c, o, v) == CURLE_OK; };
    opt(CURLOPT_URL, ex.target.url.c_str());
    opt(CURLOPT_PROTOCOLS_STR, "http,https");
    // An exchange begun on https stays there through all redirects. One begun on http may move up
    // to https, and OnHeader then refuses the step back.
    opt(CURLOPT_REDIR_PROTOCOLS_STR, ex.secure ? "https" : "http,https");
    opt(CURLOPT_FOLLOWLOCATION, ex.noRedirect ? 0L : 1L);
    opt(CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for its time-outs, which does not work in a program with
    // several threads.
    opt(CURLOPT_NOSIGNAL, 1L);
    opt(CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    opt(CURLOPT_TIMEOUT_MS, totalMs);
#if LIBCURL_VERSION_NUM >= 0x075700
    // The connect time-out ends a resolution that never answers; without this, curl would
    // then wait for its resolver thread until the system's resolver gives up. (A libcurl
    // without the option refuses it, and the request goes on without.)
    curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
#endif
    // Both checks are needed: the first ties the certificate to a known authority, the second to
    // the host name asked for.
    opt(CURLOPT_SSL_VERIFYPEER, 1L);
    opt(CURLOPT_SSL_VERIFYHOST, 2L);
    opt(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // Without this curl would shorten "/a/../b" to "/b" instead of sending the path MakeTarget
    // built.
    opt(CURLOPT_PATH_AS_IS, 1L);
    // Ends a response that announces a length over the cap before its body is read; OnBody's own
    // count covers bodies with no announced length.
    opt(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.cap));
    if (ex.proxy.empty()) {
        opt(CURLOPT_PROXY, "");  // direct, whatever the environment says
    } else {
        opt(CURLOPT_PROXY, ex.proxy.c_str());
        opt(CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        if (!ex.proxyUserPwd.empty()) {
            // Only the proxy sees these credentials, never the server.
            opt(CURLOPT_PROXYUSERPWD, ex.proxyUserPwd.c_str());
            opt(CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
        }
    }
    // curl does not repeat these credentials when a redirect leads to another host.
    if (!ex.userPwd.empty()) {
        opt(CURLOPT_USERPWD, ex.userPwd.c_str());
        opt(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    }
    // keepCookies alone also switches the engine on, since without it curl would not record what
    // the responses set.
    if (!ex.cookieLines.empty() || ex.keepCookies) {
        opt(CURLOPT_COOKIEFILE, "");  // curl's cookie engine, in this handle only
        for (const std::string& line : ex.cookieLines) opt(CURLOPT_COOKIELIST, line.c_str());
    }
    if (!ex.cookie.empty()) opt(CURLOPT_COOKIE, ex.cookie.c_str());
    // A CA bundle other than the system's, for a private certificate authority.
    const Text caFile = GetSetting("HttpCaFile");
    if (!caFile.empty()) opt(CURLOPT_CAINFO, caFile.c_str());
    if (!ex.agent.empty()) opt(CURLOPT_USERAGENT, ex.agent.c_str());
    // curl does not copy the list; `list` owns it until Perform returns.
    if (list) opt(CURLOPT_HTTPHEADER, list.get());
    opt(CURLOPT_WRITEFUNCTION, &OnBody);
    opt(CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    opt(CURLOPT_HEADERFUNCTION, &OnHeader);
    opt(CURLOPT_HEADERDATA, static_cast<void*>(&sink));
    // A stop flag alone needs the callback too, because OnProgress is the only place that looks at
    // the flag during a transfer.
    if (ex.onProgress || ex.stop) {
        opt(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        opt(CURLOPT_XFERINFODATA, static_cast<void*>(&sink));
        opt(CURLOPT_NOPROGRESS, 0L);
    }

    switch (ex.verb) {
        case Exchange::kHead:
            opt(CURLOPT_NOBODY, 1L);
            break;
        case Exchange::kPost:
            // With a body, CURLOPT_POSTFIELDS below already makes the request a POST.
            if (!ex.body) opt(CURLOPT_POST, 1L);
            break;
        case Exchange::kGet:
            opt(CURLOPT_HTTPGET, 1L);
            break;
    }
    if (ex.body && ex.verb != Exchange::kHead) {
        // The size is given because the body may hold NUL bytes, at which curl would otherwise end
        // it. The data is not copied, so ex.body must outlive the transfer.
        opt(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ex.body->size()));
        opt(CURLOPT_POSTFIELDS, ex.body->data());
        // Setting POSTFIELDS turned the request into a POST; this puts the word GET back while the
        // body stays. SendRequestAlt gets here with a method such as 2.
        if (ex.verb == Exchange::kGet && ex.customVerb.empty()) opt(CURLOPT_CUSTOMREQUEST, "GET");
    }
    if (!ex.customVerb.empty()) opt(CURLOPT_CUSTOMREQUEST, ex.customVerb.c_str());
    if (!set) return out;

    const CURLcode rc = curl_easy_perform(c);
    out.status = sink.status;
    // Read even if the transfer failed later, because cookies set by a response count once its
    // headers have arrived.
    if (ex.keepCookies && sink.status > 0) {
        curl_slist* cookies = nullptr;
        if (curl_easy_getinfo(c, CURLINFO_COOKIELIST, &cookies) == CURLE_OK) {
            for (curl_slist* l = cookies; l; l = l->next) out.cookieLines.emplace_back(l->data);
            curl_slist_free_all(cookies);
        }
    }
    out.rawHeaders = sink.raw;
    if (rc != CURLE_OK || sink.failed) {
        long code = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        // Any sign of a response, from our own parsing or from curl, makes this a broken read
        // rather than a failed send.
        if (sink.status > 0 || code > 0) {
            out.failure = Outcome::kRead;
        } else if (rc == CURLE_OPERATION_TIMEDOUT || rc == CURLE_GOT_NOTHING || rc == CURLE_RECV_ERROR) {
            // These three errors can come before or after connecting. A time-out during name
            // resolution leaves the connect time at 0 and gives kSend; one after the connection
            // was made gives kNoResponse.
            curl_off_t connected = 0;
            curl_easy_getinfo(c, CURLINFO_CONNECT_TIME_T, &connected);
            out.failure = connected > 0 ? Outcome::kNoResponse : Outcome::kSend;
        } else {
            out.failure = Outcome::kSend;
        }
        // The part of the body received so far is dropped with the sink; status and headers stay
        // in `out`.
        return out;
    }
    // Success means a whole response arrived, whatever its status: a 404 with its page is ok too.
    out.ok = true;
    out.failure = Outcome::kNone;
    out.body = std::move(sink.body);
    out.rawHeaders = std::move(sink.raw);
    return out;
}

std::vector<Text> Lines(const Text& raw) { return SplitText(raw, Text(kCrLf)); }

// Strips the last two characters ("; ") of a joined list.
void CutListEnd(Text& list) {
    // "a=1; b=2; " becomes "a=1; b=2"; a list with no entries stays empty.
    std::string& s = list.bytes();
    s.resize(s.size() >= 2 ? s.size() - 2 : 0);
}

// Compares exact bytes, case included.
bool Contains(const Text& text, const char* sought) {
    return text.bytes().find(sought) != std::string::npos;
}

// The header block and the rest of a request, checked; nothing when it must be refused.
struct Prepared {
    // `block` is the header text as it is built up; Finish checks it and turns it into ex.headers.
    Exchange ex;
    Text block;
};

// Needs the complete block, and runs before the callers write to their options, so a refused
// request leaves those as they were.
bool Finish(Prepared& p, const Text& cookiesLine, const Text& proxy) {
    // The cookie text is checked on its own, because inside the block a CRLF in it would look like
    // an ordinary line end and HeaderLines would accept the rest as another header.
    if (HasControlBreak(cookiesLine.bytes()) || HasControlBreak(proxy.bytes())) return false;
    if (!proxy.empty() && !ValidProxy(proxy.bytes())) return false;
    // The bare "Expect:" is added to the list after this step: HeaderLines would turn it into
    // "Expect;", which curl sends as an empty header instead of dropping it.
    if (!HeaderLines(p.block.bytes(), p.ex.headers)) return false;
    // curl's own "Expect: 100-continue" would change the exchange; switch it off.
    if (FindText(p.block, Text("Expect:"), 1, true) < 0) p.ex.headers.push_back("Expect:");
    p.ex.proxy = proxy.bytes();
    if (HasControlBreak(p.ex.agent)) p.ex.agent.clear();
    return true;
}

Text ReceivedCookies(Text& raw) {
    // Not a no-op: the search ignores case, so "set-cookie" gets the one spelling that the
    // case-sensitive Contains below looks for.
    raw = ReplaceText(raw, Text("Set-Cookie"), Text("Set-Cookie"), 1, -1, false);
    Text received;
    for (const Text& line : Lines(raw)) {
        if (!Contains(line, "Set-Cookie")) continue;
        Text cookie = Contains(line, ";")
                          ? TrimAsciiBlanks(ExtractBetween(line, Text("Set-Cookie:"), Text(";")))
                          : TrimAsciiBlanks(ReplaceText(line, Text("Set-Cookie:"), Text(), 1, -1, false));
        received += cookie + Text("; ");
    }
    CutListEnd(received);
    return received;
}

namespace {

// What the responses of a request sharing the browser's login changed in curl's list, kept in
// the shared store: new and changed cookies, and those sent that a response took away.
void KeepResponseCookies(const std::vector<std::string>& sent, const std::vector<std::string>& after, bool answered) {
    // Without an answer `after` is empty, and every cookie sent would look as if it had been taken
    // away and be removed from the store.
    if (!answered) return;
    // The same four fields that identify a cookie in the store. Tab cannot occur in them, as the
    // line was split at tabs, so two different cookies never share a key.
    auto slot = [](const BrowserCookie& c) { return c.name + '\t' + c.domain + '\t' + (c.hostOnly ? "1" : "0") + '\t' + c.path; };
    std::map<std::string, BrowserCookie> before, now;
    // Only what was sent can count as removed: a Secure cookie held back from a plain http request
    // is absent from both maps and stays in the store.
    for (const std::string& line : sent) {
        BrowserCookie c;
        if (CookieFromCurlLine(line, c)) before[slot(c)] = c;
    }
    // A cookie a response expired counts as taken away.
    const std::int64_t time = static_cast<std::int64_t>(std::time(nullptr));
    for (const std::string& line : after) {
        BrowserCookie c;
        if (CookieFromCurlLine(line, c) && (c.expires == 0 || c.expires > time)) now[slot(c)] = c;
    }
    for (const auto& [key, c] : now) {
        const auto it = before.find(key);
        // Unchanged cookies are skipped; otherwise each request would hand the whole list back to
        // the listener.
        if (it == before.end() || it->second.value != c.value || it->second.expires != c.expires ||
            it->second.secure != c.secure) {
            SharedCookieJar().KeepFromResponse(c, false);
        }
    }
    for (const auto& [key, c] : before)
        if (!now.count(key)) SharedCookieJar().KeepFromResponse(c, true);
}

Bytes SendRequest(const Text& address, HttpRequestOptions& o) {
    // 0 is GET, 1 POST, 2 HEAD; any other number is treated as GET.
    const int method = (o.method < 0 || o.method > 2) ? 0 : o.method;
    // An address without a scheme is not secure and is requested over http.
    const bool secure = ToLowerAscii(LeftText(address, 8)) == Text("https://");

    Prepared p;
    const auto target = MakeTarget(address, secure);
    if (!target) return Bytes();
    p.ex.target = *target;
    p.ex.secure = secure;
    p.ex.verb = method == 1 ? Exchange::kPost : method == 2 ? Exchange::kHead : Exchange::kGet;
    p.ex.noRedirect = o.noRedirect;
    p.ex.timeouts = o.timeouts;
    p.ex.stop = o.stop;

    const Text& given = o.requestHeaders;
    if (FindText(given, Text("User-Agent:"), 1, true) > 0) {
        // The added CRLF ends the value when User-Agent is the last line of the block. The line
        // also stays in the block, and curl then sends that one in place of its own, so the header
        // goes out once.
        Text agent = TrimAsciiBlanks(ExtractBetween(given + Text(kCrLf), Text("User-Agent:"), Text(kCrLf)));
        if (agent.empty()) agent = GetHeaderValue(given);
        p.ex.agent = agent.bytes();
    } else {
        p.ex.agent = kDefaultAgent;
    }

    Text& block = p.block;
    block = given;
    // The first header must not start with CRLF. An empty block grows to Accept, Referer,
    // Accept-Language and Content-Type, in that order, one per line.
    if (block.empty()) {
        block = Text("Accept: */*");
    } else if (!Contains(block, "Accept:")) {
        block += Text("\r\nAccept: */*");
    }
    if (!Contains(block, "Referer:")) block += Text("\r\nReferer: ") + address;
    if (!Contains(block, "Accept-Language:")) block += Text("\r\nAccept-Language: zh-cn");
    if (!Contains(block, "Content-Type:")) {
        block += Text("\r\nContent-Type: application/x-www-form-urlencoded");
    }
    // Three cases: no value means the browser's cookies are used, an empty text means no cookies
    // at all, and any other text is sent instead of the browser's.
    const Text cookies = o.cookies.value_or(Text());
    // Without a cookie text of its own the request carries the browser's cookies.
    if (!o.cookies) {
        p.ex.cookieLines = SharedCookieJar().CurlLines(secure);
        p.ex.keepCookies = true;
    }
    if (!cookies.empty()) {
        // A text that already contains "Cookie:" is taken as a whole header line; "a=1" becomes
        // "Cookie: a=1".
        block += Contains(cookies, "Cookie:") ? Text(kCrLf) + cookies : Text("\r\nCookie: ") + cookies;
    }
    if (!Finish(p, cookies, o.proxy)) return Bytes();

    // Committed: the caller's header block and body bytes now hold what is sent.
    o.requestHeaders = block;
    if (method != 0) {
        // Bytes win over text, and the text is written back as bytes. A caller reusing the options
        // with a new bodyText must therefore empty bodyBytes first.
        if (o.bodyBytes.empty()) o.bodyBytes = o.bodyText.bytes();
        // A HEAD request goes without a body: HTTP gives such a body no meaning, and a
        // server may take it for the start of another request.
        if (method == 1) p.ex.body = o.bodyBytes;
    }

    Outcome out = Perform(p.ex);
    // Done before the success check, since a response whose body broke off has still set its
    // cookies.
    if (p.ex.keepCookies) KeepResponseCookies(p.ex.cookieLines, out.cookieLines, out.status > 0);
    // Cleared so that a failed exchange does not show the results of an earlier call.
    o.receivedCookies = Text();
    o.rawResponseHeaders = Text();
    if (!out.ok) return Bytes();

    Text raw(std::move(out.rawHeaders));
    // Rewrites `raw` as well, so it has to run before `raw` is handed to the caller.
    o.receivedCookies = ReceivedCookies(raw);
    o.rawResponseHeaders = raw;
    return method == 2 ? Bytes() : std::move(out.body);
}

// Differs from SendRequest in its cookies: it sends only the text in o.cookies and neither reads
// nor changes the browser's store. Methods other than 1 go out as GET.
Bytes SendRequestAlt(const Text& address, HttpAltRequestOptions& o) {
    const bool secure = ToLowerAscii(LeftText(address, 5)) == Text("https");

    Prepared p;
    const auto target = MakeTarget(address, secure);
    if (!target) return Bytes();
    p.ex.target = *target;
    p.ex.secure = secure;
    p.ex.verb = o.method == 1 ? Exchange::kPost : Exchange::kGet;
    p.ex.noRedirect = o.noRedirect;
    p.ex.timeouts = o.timeouts;
    p.ex.stop = o.stop;

    const Text& given = o.requestHeaders;
    if (FindText(given, Text("User-Agent:"), 1, true) > 0) {
        Text agent = TrimAsciiBlanks(ExtractBetween(given, Text("User-Agent:"), Text(kCrLf)));
        if (agent.empty()) agent = GetHeaderValue(given);
        p.ex.agent = agent.bytes();
    } else {
        p.ex.agent = kDefaultAltAgent;
    }

    Text& block = p.block;
    block = given;
    if (!Contains(block, "Referer:")) {
        block = block.empty() ? Text("Referer: ") + address : block + Text("\r\nReferer: ") + address;
    }
    if (!Contains(block, "Accept:")) block += Text("\r\nAccept: */*");
    if (!Contains(block, "Accept-Language:")) block += Text("\r\nAccept-Language: zh-cn");
    if (!Contains(block, "Content-Type:")) {
        block += Text("\r\nContent-Type: application/x-www-form-urlencoded");
    }
    if (!o.cookies.empty()) block += Text("\r\nCookie: ") + o.cookies;
    // The proxy serves https requests as well as plain ones.
    const Text proxy = o.proxy.value_or(Text());
    if (!Finish(p, o.cookies, proxy)) return Bytes();

    o.requestHeaders = block;
    // Any method but 0 carries a body, so a method that is neither 0 nor 1 becomes a GET with a
    // body.
    if (o.method != 0) {
        if (o.bodyBytes.empty()) o.bodyBytes = o.bodyText.bytes();
        p.ex.body = o.bodyBytes;
    }

    Outcome out = Perform(p.ex);
    // Empty after a failure, so the fields filled below are blanked rather than left from an
    // earlier call.
    const Text raw(out.ok ? std::move(out.rawHeaders) : std::string());
    Text received;
    Text location;
    for (const Text& line : Lines(raw)) {
        // With several Location lines the last one counts.
        if (Contains(line, "Location:")) location = GetHeaderValue(line);
        if (Contains(line, "Set-Cookie")) {
            received += TrimAsciiBlanks(ExtractBetween(line, Text("Set-Cookie:"), Text(";"))) + Text("; ");
        }
    }
    CutListEnd(received);
    // Without a Location line the field holds the whole header text, so callers cannot take it for
    // an address unchecked.
    if (location.empty()) location = raw;
    o.rawResponseHeaders = raw;
    o.redirectLocation = location;
    o.receivedCookies = received;
    MergeCookies(o.cookies, o.receivedCookies);
    return out.ok ? std::move(out.body) : Bytes();
}

}  // namespace
}  // namespace vornel::net

namespace vornel {

// Applies to the whole process and to all request routines, as each builds its URL through
// MakeTarget; a request already past that point goes on.
void SetLoopbackOnlyForTests(bool on) { net::loopbackOnly = on; }

using net::Exchange;
using net::MakeTarget;
using net::Outcome;
using net::Perform;

Bytes SendHttpRequest(const Text& address) {
    HttpRequestOptions options;
    return SendHttpRequest(address, options);
}

// An exception, for instance from a failed allocation, gives the same empty result as a failed
// request or an empty body. The options may be partly updated by then.
Bytes SendHttpRequest(const Text& address, HttpRequestOptions& options) {
    try {
        return net::SendRequest(address, options);
    } catch (...) {
        return Bytes();
    }
}

Bytes SendHttpRequestAlt(const Text& address) {
    HttpAltRequestOptions options;
    return SendHttpRequestAlt(address, options);
}

Bytes SendHttpRequestAlt(const Text& address, HttpAltRequestOptions& options) {
    try {
        return net::SendRequestAlt(address, options);
    } catch (...) {
        return Bytes();
    }
}

Text FetchUtf8Text(const Text& address) {
    HttpAltRequestOptions options;
    return FetchUtf8Text(address, options);
}

Text FetchUtf8Text(const Text& address, HttpAltRequestOptions& options) {
    try {
        const Bytes body = SendHttpRequestAlt(address, options);
        // The body is taken as UTF-8 and converted, so the returned text is in GBK.
        return body.empty() ? Text() : Utf8ToGbk(body);
    } catch (...) {
        return Text();
    }
}

namespace {

// The exchange of a plain GET (Host, the default User-Agent, "Accept: */*"); nothing for an
// address that cannot be requested.
std::optional<Exchange> PlainGet(const Text& address, const HttpTimeouts& timeouts, const HttpStop& stop = {}) {
    const bool secure = ToLowerAscii(LeftText(address, 8)) == Text("https://");
    const auto target = MakeTarget(address, secure);
    if (!target) return std::nullopt;
    Exchange ex;
    ex.target = *target;
    ex.secure = secure;
    ex.agent = net::kDefaultAgent;
    ex.timeouts = timeouts;
    ex.stop = stop;
    // A name with no value makes curl leave the header out, as Finish does for the other routines.
    ex.headers.push_back("Expect:");
    return ex;
}

}  // namespace

// The status is not looked at, so the page of a 404 is returned like any other body.
Bytes HttpGetBytes(const Text& address, const HttpTimeouts& timeouts, const HttpStop& stop) {
    try {
        std::optional<Exchange> ex = PlainGet(address, timeouts, stop);
        if (!ex) return Bytes();
        Outcome out = Perform(*ex);
        return out.ok ? std::move(out.body) : Bytes();
    } catch (...) {
        return Bytes();
    }
}

bool HttpGetStream(const Text& address, const HttpStreamSink& sink, const HttpTimeouts& timeouts) {
    try {
        std::optional<Exchange> plain = PlainGet(address, timeouts);
        if (!plain) return false;
        Exchange& ex = *plain;
        // Only a 2xx body reaches the writer; any other status ends the transfer.
        ex.onBody = [&](std::string_view chunk, long status) {
            // Without a writer the body is read and discarded, and the call can still succeed. A
            // false here makes OnBody stop the transfer, by which time the writer may already hold
            // earlier chunks.
            return status >= 200 && status < 300 && (!sink.write || sink.write(chunk));
        };
        if (sink.progress) ex.onProgress = sink.progress;
        const Outcome out = Perform(ex);
        // The status is tested again because a 404 with an empty body never reaches onBody and
        // ends as a complete exchange.
        return out.ok && out.status >= 200 && out.status < 300;
    } catch (...) {
        return false;
    }
}

}  // namespace vornel
