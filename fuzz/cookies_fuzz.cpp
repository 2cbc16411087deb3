// The cookie store the browser shares with the requests. Input: up to eight cookies cut at
// "\n|\n", each "name\tvalue\tdomain\tpath\tflags" (flags: '1' host-only, '2' Secure, '4'
// HttpOnly, added). The lines it gives curl are read back by curl's own cookie engine: curl
// then holds no cookie for a domain, subdomain rule or Secure flag that the store did not
// give, and the lines of a plain http request hold no Secure cookie.
#include "fuzz/fuzz_support.h"

#include <curl/curl.h>

#include <set>
#include <tuple>

#include "platform/net/cookies.h"

using namespace vornel;

namespace {

std::vector<std::string> Fields(const std::string& s, char by, std::size_t count) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (out.size() + 1 < count) {
        const std::size_t at = s.find(by, from);
        if (at == std::string::npos) break;
        out.push_back(s.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(s.substr(std::min(from, s.size())));
    out.resize(count);
    return out;
}

using Slot = std::tuple<std::string, bool, bool>;  // domain, subdomains, Secure

std::set<Slot> CurlHolds(const std::vector<std::string>& lines) {
    std::set<Slot> held;
    CURL* curl = curl_easy_init();
    if (!curl) return held;
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    for (const std::string& line : lines) curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
    curl_slist* list = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &list) == CURLE_OK) {
        for (curl_slist* l = list; l; l = l->next) {
            std::vector<std::string> f = Fields(l->data, '\t', 7);
            std::string domain = f[0];
            if (domain.rfind("#HttpOnly_", 0) == 0) domain.erase(0, 10);
            if (!domain.empty() && domain[0] == '.') domain.erase(0, 1);
            held.emplace(domain, f[1] == "TRUE", f[3] == "TRUE");
        }
        curl_slist_free_all(list);
    }
    curl_easy_cleanup(curl);
    return held;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return 0;
    CookieJar& jar = SharedCookieJar();
    jar.Clear();
    for (const std::string& part : fuzz::Parts(data, size, 8)) {
        if (part.empty()) continue;
        const std::vector<std::string> f = Fields(part, '\t', 5);
        BrowserCookie c;
        c.name = f[0];
        c.value = f[1];
        c.domain = f[2];
        c.path = f[3];
        int flags = 0;
        for (const char ch : f[4]) flags += ch >= '0' && ch <= '7' ? ch - '0' : 0;
        c.hostOnly = flags & 1;
        c.secure = flags & 2;
        c.httpOnly = flags & 4;
        jar.Set(c);
    }
    std::set<Slot> given;
    for (const BrowserCookie& c : jar.All()) given.emplace(c.domain, !c.hostOnly, c.secure);
    for (const bool secure : {false, true}) {
        const std::vector<std::string> lines = jar.CurlLines(secure);
        for (const Slot& s : CurlHolds(lines)) {
            fuzz::Expect(given.count(s) == 1);
            fuzz::Expect(secure || !std::get<2>(s));
        }
    }
    return 0;
}
