// Inside the request routines: one exchange on curl with every rule of net.h (schemes,
// TLS, time-outs, body cap, refused redirects), shared by all the routines.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/net.h"

namespace vornel::net {

// Where a request goes: what curl is given (scheme, host, port when not the default, path).
struct Target {
    std::string url;
};

struct Exchange {
    Target target;
    bool secure = false;
    enum Verb { kGet, kPost, kHead } verb = kGet;
    std::string customVerb;             // sent in place of the verb when not empty ("PUT")
    std::optional<Bytes> body;          // sent when present (never with HEAD)
    std::vector<std::string> headers;   // in curl's form
    std::string agent;                  // empty: none of our own
    bool noRedirect = false;
    std::string proxy;                  // empty: direct
    std::string proxyUserPwd;           // "user:password" for the proxy alone (Basic); empty: none
    std::string userPwd;                // "user:password" for the server (Basic); empty: none
    std::vector<std::string> cookieLines;  // cookies for curl's engine (Netscape lines)
    bool keepCookies = false;              // true: Outcome::cookieLines gets curl's list after
                                           // the exchange (what the responses set included)
    std::string cookie;                    // "a=1; b=2" sent in the one Cookie line, after the
                                           // engine's cookies; empty: none
    HttpTimeouts timeouts;
    HttpStop stop;
    // When set, the final response's body goes here as it arrives (with that response's
    // status) instead of into Outcome::body; false stops the transfer as a failed read.
    std::function<bool(std::string_view chunk, long status)> onBody;
    // When set, called now and then with the body bytes received so far and the length the
    // response announced (0 when unknown); false stops the transfer as a failed read.
    std::function<bool(std::int64_t received, std::int64_t total)> onProgress;
};

struct Outcome {
    enum Failure {
        kNone,
        kRefused,     // never sent: curl could not start, an option was refused
        kSend,        // no connection, TLS failed, the request could not be sent
        kNoResponse,  // sent, but no response arrived in time
        kRead,        // the response began but its body did not arrive whole (or passed the cap)
    };
    bool ok = false;
    Failure failure = kRefused;
    long status = 0;
    Bytes body;
    std::string rawHeaders;  // the final response's header block
    std::vector<std::string> cookieLines;  // with keepCookies, when a response came
};

Outcome Perform(const Exchange& ex);

bool HasControlBreak(std::string_view s);
// The address as it can be requested, or nothing (see net.h).
std::optional<Target> MakeTarget(const Text& address, bool secure);
// A header block (lines split by CRLF) in curl's form; false when a line is no header line.
bool HeaderLines(const std::string& block, std::vector<std::string>& out);
bool ValidProxy(const std::string& proxy);

// The CRLF lines of a header text.
std::vector<Text> Lines(const Text& raw);
bool Contains(const Text& text, const char* sought);
// Every "Set-Cookie", in any case, written "Set-Cookie" in `raw`; the values of the lines
// holding it (up to their first ";") joined by "; ".
Text ReceivedCookies(Text& raw);

}  // namespace vornel::net
