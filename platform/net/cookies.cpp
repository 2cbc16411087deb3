/*
 * Holds the cookies of the embedded browser in one process-wide list and converts them to and from
 * curl's tab-separated lines. CookieJar has no data of its own: its methods lock one mutex and
 * work on one function-local vector, so separate instances share the same cookies. Set and Remove
 * first bring domain and path into one form, then find the entry by name, domain, host-only flag
 * and path. Changes from a response pass through KeepFromResponse, which updates the list and then
 * calls the listener.
 */
#include "platform/net/cookies.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <mutex>

namespace vornel {
namespace {

std::mutex& JarMutex() {
    static std::mutex m;
    return m;
}

std::vector<BrowserCookie>& JarCookies() {
    static std::vector<BrowserCookie> cookies;
    return cookies;
}

// Value, expiry, Secure and HttpOnly are not part of the identity, so a cookie differing only in
// these replaces the stored one.
bool SameSlot(const BrowserCookie& a, const BrowserCookie& b) {
    return a.name == b.name && a.domain == b.domain && a.hostOnly == b.hostOnly && a.path == b.path;
}

// Tab separates the fields in CurlLines, and a line break or NUL would end the line early, so a
// cookie holding one has no faithful line form.
bool Clean(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n' || c == '\0'; });
}

// Turns "..Example.COM" into "example.com". Only A to Z are changed, whatever the locale; other
// bytes stay.
std::string Normalized(std::string domain) {
    while (!domain.empty() && domain.front() == '.') domain.erase(domain.begin());
    for (char& c : domain) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return domain;
}

}  // namespace

void CookieJar::Set(const BrowserCookie& cookie) {
    BrowserCookie c = cookie;
    c.domain = Normalized(c.domain);
    if (c.path.empty() || c.path.front() != '/') c.path = "/";
    // Checked after normalizing, so a domain of "." is empty by now and is dropped. A dropped
    // cookie leaves the entry already in its slot as it was.
    if (c.name.empty() || c.domain.empty() || !Clean(c.name) || !Clean(c.value) || !Clean(c.domain) || !Clean(c.path)) {
        return;
    }
    std::lock_guard lock(JarMutex());
    auto& all = JarCookies();
    auto it = std::find_if(all.begin(), all.end(), [&](const BrowserCookie& o) { return SameSlot(o, c); });
    if (it != all.end()) {
        *it = c;
    } else {
        all.push_back(c);
    }
}

void CookieJar::Remove(const BrowserCookie& cookie) {
    BrowserCookie c = cookie;
    c.domain = Normalized(c.domain);
    if (c.path.empty()) c.path = "/";
    std::lock_guard lock(JarMutex());
    auto& all = JarCookies();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const BrowserCookie& o) { return SameSlot(o, c); }), all.end());
}

void CookieJar::Clear() {
    std::lock_guard lock(JarMutex());
    JarCookies().clear();
}

// The copy is made under the lock, so callers such as CurlLines can walk it while other threads
// change the list.
std::vector<BrowserCookie> CookieJar::All() const {
    std::lock_guard lock(JarMutex());
    return JarCookies();
}

std::vector<std::string> CookieJar::CurlLines(bool secureRequest) const {
    std::vector<std::string> lines;
    for (const BrowserCookie& c : All()) {
        if (c.secure && !secureRequest) continue;
        // Netscape format: domain, subdomains, path, secure, expiry, name, value.
        std::string line = c.hostOnly ? c.domain : "." + c.domain;
        // A host-only cookie a=1 for example.com, path "/", not Secure, expiry 0, gives
        // example.com, FALSE, /, FALSE, 0, a, 1 with tabs between.
        line += c.hostOnly ? "\tFALSE\t" : "\tTRUE\t";
        line += c.path;
        line += c.secure ? "\tTRUE\t" : "\tFALSE\t";
        line += std::to_string(c.expires);
        line += "\t" + c.name + "\t" + c.value;
        lines.push_back(std::move(line));
    }
    return lines;
}

namespace {
std::mutex& ListenerMutex() {
    static std::mutex m;
    return m;
}
std::function<void(const BrowserCookie&, bool)>& Listener() {
    static std::function<void(const BrowserCookie&, bool)> listener;
    return listener;
}
}  // namespace

void CookieJar::KeepFromResponse(const BrowserCookie& cookie, bool removed) {
    if (removed) {
        Remove(cookie);
    } else {
        Set(cookie);
    }
    // Called from a copy with no lock held, so a listener may use the jar or set another listener
    // without a deadlock.
    std::function<void(const BrowserCookie&, bool)> listener;
    {
        std::lock_guard lock(ListenerMutex());
        listener = Listener();
    }
    if (listener) listener(cookie, removed);
}

void CookieJar::SetResponseListener(std::function<void(const BrowserCookie&, bool removed)> listener) {
    std::lock_guard lock(ListenerMutex());
    Listener() = std::move(listener);
}

bool CookieFromCurlLine(const std::string& line, BrowserCookie& out) {
    std::string rest = line;
    BrowserCookie c;
    static constexpr std::string_view kHttpOnly = "#HttpOnly_";
    // Tested before the plain '#' case, since the HttpOnly mark starts with '#' too and would pass
    // for a comment.
    if (rest.compare(0, kHttpOnly.size(), kHttpOnly) == 0) {
        c.httpOnly = true;
        rest.erase(0, kHttpOnly.size());
    } else if (rest.empty() || rest.front() == '#') {
        return false;
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Six tabs end the first six fields. What follows is the value, which may be empty or hold
    // further tabs.
    for (int i = 0; i < 6; ++i) {
        const std::size_t tab = rest.find('\t', start);
        if (tab == std::string::npos) return false;
        fields.push_back(rest.substr(start, tab - start));
        start = tab + 1;
    }
    c.value = rest.substr(start);
    c.hostOnly = fields[1] != "TRUE";
    c.domain = Normalized(fields[0]);
    c.path = fields[2].empty() ? "/" : fields[2];
    c.secure = fields[3] == "TRUE";
    c.expires = std::strtoll(fields[4].c_str(), nullptr, 10);
    c.name = fields[5];
    if (c.name.empty() || c.domain.empty()) return false;
    // Written only here, so a rejected line leaves the caller's cookie unchanged.
    out = c;
    return true;
}

CookieJar& SharedCookieJar() {
    static CookieJar jar;
    return jar;
}

}  // namespace vornel
