#include "platform/ui/page_address.h"

#include <cctype>
#include <string>
#include <vector>

namespace vornel::ui {
namespace {

bool HasScheme(const std::string& r) {
    if (r.empty() || !std::isalpha(static_cast<unsigned char>(r[0]))) return false;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(r[i]);
        if (c == ':') return true;
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// The path with its "." and ".." segments resolved (RFC 3986, 5.2.4).
std::string WithoutDotSegments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t next = path.find('/', at);
        if (next == std::string::npos) next = path.size();
        const std::string segment = path.substr(at, next - at);
        const bool last = next == path.size();
        if (segment == "..") {
            if (out.size() > 1) out.pop_back();
            if (last) out.push_back("");
        } else if (segment == ".") {
            if (last) out.push_back("");
        } else {
            out.push_back(segment);
        }
        at = next + 1;
    }
    std::string joined;
    for (std::size_t i = 0; i < out.size(); ++i) joined += (i ? "/" : "") + out[i];
    return joined;
}

// "scheme://authority" + path + "?query#fragment" with the path's dot segments resolved; an
// address without an authority (mailto:, javascript:) stands as it is, as browsers keep it.
std::string WithoutDotSegmentsAfterAuthority(const std::string& address) {
    const std::size_t slashes = address.find("//");
    if (slashes == std::string::npos) return address;
    const std::size_t pathStart = address.find_first_of("/?#", slashes + 2);
    if (pathStart == std::string::npos || address[pathStart] != '/') return address;
    const std::size_t pathEnd = address.find_first_of("?#", pathStart);
    const std::string path = address.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
    return address.substr(0, pathStart) + WithoutDotSegments(path) +
           (pathEnd == std::string::npos ? std::string() : address.substr(pathEnd));
}

}  // namespace

Text ResolvePageAddress(const Text& baseText, const Text& reference) {
    std::string r = reference.bytes();
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    while (!r.empty() && space(r.front())) r.erase(r.begin());
    while (!r.empty() && space(r.back())) r.pop_back();
    if (HasScheme(r)) {
        const std::size_t colon = r.find(':');
        return Text(r.compare(colon + 1, 2, "//") == 0 ? WithoutDotSegmentsAfterAuthority(r) : r);
    }
    const std::string& b = baseText.bytes();
    const std::size_t scheme = b.find("://");
    if (scheme == std::string::npos || !HasScheme(b.substr(0, scheme + 1))) return Text(r);
    std::size_t hostEnd = b.find_first_of("/?#", scheme + 3);
    if (hostEnd == std::string::npos) hostEnd = b.size();
    const std::string origin = b.substr(0, hostEnd);
    const std::size_t fragment = b.find('#', hostEnd);
    const std::string withoutFragment = b.substr(0, fragment);
    const std::size_t query = withoutFragment.find('?', hostEnd);
    std::string path = withoutFragment.substr(hostEnd, query == std::string::npos ? std::string::npos : query - hostEnd);
    if (path.empty()) path = "/";
    if (r.rfind("//", 0) == 0) return Text(WithoutDotSegmentsAfterAuthority(b.substr(0, scheme + 1) + r));
    if (r.empty()) return Text(withoutFragment);
    if (r[0] == '#') return Text(withoutFragment + r);
    if (r[0] == '?') return Text(origin + path + r);
    // The reference's own path, then its query and fragment as they stand.
    const std::size_t tail = r.find_first_of("?#");
    const std::string refPath = r.substr(0, tail);
    const std::string rest = tail == std::string::npos ? std::string() : r.substr(tail);
    const std::string merged = r[0] == '/' ? refPath : path.substr(0, path.rfind('/') + 1) + refPath;
    return Text(origin + WithoutDotSegments(merged) + rest);
}

}  // namespace vornel::ui
