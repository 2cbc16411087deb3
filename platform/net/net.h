// HTTP on libcurl: the request routines the program uses.
//
// Every request:
//   - is http or https only, also for every redirect, and never follows a redirect from
//     https to http;
//   - verifies TLS certificates and host names;
//   - is bounded by a connect time-out, a total time-out and a body size cap (the settings
//     "HttpConnectTimeoutSeconds", "HttpTotalTimeoutSeconds", "HttpMaxBodyBytes"), which a
//     call may override;
//   - is refused, giving the empty result without touching the network, when its address,
//     a header line, the cookies or the proxy hold CR, LF or NUL, or when the address names
//     another scheme or no usable host and port;
//   - uses its own curl handle; nothing is shared or kept between calls, so any thread may
//     call at any time. Calls block the caller until done.
// A failed request gives empty bytes (or empty text); the body of any HTTP status is a
// result like any other.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel {

// Tests keep every request on this machine: while on, an address whose host is not a
// loopback one (127.x.x.x, "localhost") is refused like an unusable address, without
// touching the network. Off unless a test turns it on.
void SetLoopbackOnlyForTests(bool on);

// Per-call limits; 0 takes the setting. The connect time-out covers the name's resolution
// too: a resolver that never answers ends the request then, without waiting for it.
struct HttpTimeouts {
    int connectMs = 0;
    int totalMs = 0;
};

// A request's stop, beside its time-outs: when set, once it reads true the request ends as
// failed (within about a second, whatever it is waiting for).
using HttpStop = std::shared_ptr<const std::atomic<bool>>;

// The arguments of SendHttpRequest after the address. The fields marked in/out or out are
// written back by the call.
struct HttpRequestOptions {
    int method = 0;                     // 0 GET, 1 POST, 2 HEAD; anything else counts as 0
    Text bodyText;                      // body as text, used when bodyBytes is empty
    std::optional<Text> cookies;        // Cookie header content; nullopt: left out
    Text requestHeaders;                // in/out: extra lines split by CRLF; afterwards the
                                        // complete header block sent
    bool noRedirect = false;            // true: redirects are not followed
    Bytes bodyBytes;                    // in/out: body bytes; filled from bodyText when empty
                                        // and the method is not 0
    Text proxy;                         // "host:port" of an HTTP proxy; empty: direct
    HttpTimeouts timeouts;
    HttpStop stop;

    Text receivedCookies;               // out: "name=value; name=value" of the Set-Cookie lines
    Text rawResponseHeaders;            // out: status line and header lines of the final
                                        // response, CRLF-separated, as received
};

// One request. With the address alone it is a GET sending, after the Host and User-Agent
// lines, exactly
//   Accept: */*
//   Referer: <address>
//   Accept-Language: zh-cn
//   Content-Type: application/x-www-form-urlencoded
// The body of the final response, whatever its status; empty bytes for HEAD and on failure.
// A refused request leaves every field of `options` as it was; a request that fails on the
// network leaves the completed header block and body bytes and empties the two outputs.
Bytes SendHttpRequest(const Text& address);
Bytes SendHttpRequest(const Text& address, HttpRequestOptions& options);

// The arguments of SendHttpRequestAlt after the address.
struct HttpAltRequestOptions {
    int method = 0;                     // 1 POST, anything else GET; a body goes with any
                                        // method but 0
    Text bodyText;
    Text cookies;                       // in/out: sent when not empty; afterwards the cookie
                                        // list merged with the received cookies
    Text requestHeaders;                // in/out, as for SendHttpRequest (other default order)
    bool noRedirect = false;
    Bytes bodyBytes;                    // in/out, as for SendHttpRequest
    std::optional<Text> proxy;          // "host:port" of an HTTP proxy; nullopt: direct
    HttpTimeouts timeouts;
    HttpStop stop;

    Text receivedCookies;               // out: cookies of this response, without spaces
    Text redirectLocation;              // out: value of the last "Location:" line, else the
                                        // whole raw header text
    Text rawResponseHeaders;            // out
};

// The second request routine: with the address alone a GET with the lines
//   Referer: <address>
//   Accept: */*
//   Accept-Language: zh-cn
//   Content-Type: application/x-www-form-urlencoded
Bytes SendHttpRequestAlt(const Text& address);
Bytes SendHttpRequestAlt(const Text& address, HttpAltRequestOptions& options);

// A page in UTF-8 fetched with SendHttpRequestAlt and returned as GBK text (Utf8ToGbk of
// the body); empty when the request failed.
Text FetchUtf8Text(const Text& address);
Text FetchUtf8Text(const Text& address, HttpAltRequestOptions& options);

// Plain GET of an http or https address (Host, the default User-Agent and "Accept: */*"),
// redirects followed; the body whatever the status; empty bytes when the address is empty
// or the request fails.
Bytes HttpGetBytes(const Text& address, const HttpTimeouts& timeouts = {}, const HttpStop& stop = {});

// Where HttpGetStream puts a body: `write` takes each piece as it arrives, `progress` the
// bytes received so far and the announced length (0 when unknown); either returning false
// stops the transfer, which then counts as failed.
struct HttpStreamSink {
    std::function<bool(std::string_view chunk)> write;
    std::function<bool(std::int64_t received, std::int64_t total)> progress;
};
// A GET like HttpGetBytes whose body is streamed to `sink` rather than kept, under the same
// body cap. Only the body of a 2xx response is written; true when such a response arrived
// whole.
bool HttpGetStream(const Text& address, const HttpStreamSink& sink, const HttpTimeouts& timeouts = {});

// --- Address and header helpers ------------------------------------------------------------

// The text after the first ":" of a header line, without the blanks around it
// (TrimUnicodeBlanks); empty when the line has no ":".
Text GetHeaderValue(const Text& line);
// The host of an address in lower case, with ":port" when `keepPort` and the address has
// one. A missing scheme counts as "http://".
Text GetUrlHost(const Text& address, bool keepPort = false);
// The port of an address: the one it names, else 443 for https and 80 otherwise.
int GetUrlPort(const Text& address);
// The path of an address with its letter case and query, or "/".
Text GetUrlPath(const Text& address);

// True when `s` starts with `lowerPrefix` (written in lower case), ASCII letters compared
// ignoring case: for header lines ("location:") and schemes ("https:").
bool StartsWithIgnoreCase(std::string_view s, std::string_view lowerPrefix);

// --- Cookie lists ------------------------------------------------------------------------

// The text before the first "=" of a cookie piece, trimmed; the whole piece trimmed when
// it has no "=".
Text CookieName(const Text& piece);
// True when some piece's CookieName equals `name` (case-sensitive).
bool HasCookieName(const std::vector<Text>& pieces, const Text& name);
// Removes every space (ASCII and full-width) from both lists, then makes `cookieList` the
// new cookies followed by the older cookies whose names are not among them, dropping
// every piece that ends with "=deleted", joined by "; ". Returns the new `cookieList`.
Text MergeCookies(Text& cookieList, Text& newCookies);

}  // namespace vornel
