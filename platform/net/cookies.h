// The cookie store the embedded browser shares with the request routines that share its
// login (SendHttpRequest with no cookie text, and FetchText on it). The desktop backend
// mirrors the browser engine's cookie store into it; a request takes the cookies whose
// domain, path and Secure flag fit its address (curl's cookie engine applies them, also
// across redirects), and a Secure cookie never goes over plain http. Thread-safe.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vornel {

struct BrowserCookie {
    std::string name, value;  // as the browser holds them (UTF-8 / bytes)
    std::string domain;       // lower case, without a leading dot
    bool hostOnly = true;     // false: the domain and its subdomains
    std::string path = "/";
    bool secure = false;
    bool httpOnly = false;
    std::int64_t expires = 0;  // seconds since 1970; 0: a session cookie

    friend bool operator==(const BrowserCookie&, const BrowserCookie&) = default;
};

class CookieJar {
public:
    // Adds a cookie or replaces the one with the same name, domain, host-only flag and path.
    void Set(const BrowserCookie& cookie);
    void Remove(const BrowserCookie& cookie);
    void Clear();
    std::vector<BrowserCookie> All() const;
    // curl's cookie lines for a request: every cookie when it goes over https, those
    // without Secure otherwise.
    std::vector<std::string> CurlLines(bool secureRequest) const;

    // What a response of a request sharing the browser's login set (or, removed, took
    // away): kept here and handed to the listener, through which the desktop backend gives
    // it back to the browser engine's store. Set and Remove (the browser's own changes)
    // call no listener.
    void KeepFromResponse(const BrowserCookie& cookie, bool removed);
    // The listener runs on the thread of the request; nullptr: none.
    void SetResponseListener(std::function<void(const BrowserCookie&, bool removed)> listener);
};

// One of curl's cookie lines (Netscape format, "#HttpOnly_" marking HttpOnly); false when
// the line is no cookie.
bool CookieFromCurlLine(const std::string& line, BrowserCookie& out);

// The program's one store.
CookieJar& SharedCookieJar();

}  // namespace vornel
