#include "platform/net/cookies.h"

#include <algorithm>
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

bool SameSlot(const BrowserCookie& a, const BrowserCookie& b) {
    return a.name == b.name && a.domain == b.domain && a.hostOnly == b.hostOnly && a.path == b.path;
}

bool Clean(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n' || c == '\0'; });
}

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
        line += c.hostOnly ? "\tFALSE\t" : "\tTRUE\t";
        line += c.path;
        line += c.secure ? "\tTRUE\t" : "\tFALSE\t";
        line += std::to_string(c.expires);
        line += "\t" + c.name + "\t" + c.value;
        lines.push_back(std::move(line));
    }
    return lines;
}

CookieJar& SharedCookieJar() {
    static CookieJar jar;
    return jar;
}

}  // namespace vornel
