// Address parts, header values and cookie lists.

#include <string>
#include <vector>

#include "platform/net/net.h"

namespace vornel {

namespace {

const char kFullWidthSpace[] = "\xA1\xA1";

// Removes every ASCII space and full-width space.
Text RemoveSpaces(const Text& text) {
    const std::string& s = text.bytes();
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = IsLeadByteAt(s, i) ? 2 : 1;
        const bool space = (len == 1 && s[i] == ' ') ||
                           (len == 2 && s.compare(i, 2, kFullWidthSpace) == 0);
        if (!space) out.append(s, i, len);
        i += len;
    }
    return Text(std::move(out));
}

bool EndsWith(const Text& text, std::string_view tail) {
    const std::string& s = text.bytes();
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char a = s[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != prefix[i]) return false;
    }
    return true;
}

Text GetHeaderValue(const Text& line) {
    const std::size_t colon = line.bytes().find(':');  // ':' is never a trail byte
    if (colon == std::string::npos) return Text();
    return TrimUnicodeBlanks(Text(line.bytes().substr(colon + 1)));
}

Text GetUrlHost(const Text& address, bool keepPort) {
    Text a = ToLowerAscii(address);
    if (a.empty() || a.bytes().back() != '/') a += Text("/");
    Text host;
    if (a.bytes().rfind("https://", 0) == 0) {
        host = ExtractBetween(a, Text("https://"), Text("/"));
    } else {
        if (FindText(a, Text("http://")) < 0) a = Text("http://") + a;
        host = ExtractBetween(a, Text("http://"), Text("/"));
    }
    if (!keepPort) {
        const std::size_t colon = host.bytes().find(':');
        if (colon != std::string::npos) host = Text(host.bytes().substr(0, colon));
    }
    return host;
}

int GetUrlPort(const Text& address) {
    const Text host = GetUrlHost(address, true);
    const std::size_t colon = host.bytes().rfind(':');
    if (colon != std::string::npos) {
        const std::string digits = host.bytes().substr(colon + 1);
        // Leading digits only; a port that long is no port.
        std::size_t n = 0;
        while (n < digits.size() && n < 6 && digits[n] >= '0' && digits[n] <= '9') ++n;
        return n == 0 ? 0 : std::stoi(digits.substr(0, n));
    }
    return ToLowerAscii(LeftText(address, 5)) == Text("https") ? 443 : 80;
}

Text GetUrlPath(const Text& address) {
    const Text host = GetUrlHost(address);
    // The host is looked for after the scheme, so that a host such as "h" or "tp" is not
    // found inside "http://" itself.
    int from = 1;
    const std::size_t scheme = address.bytes().find("://");
    if (scheme != std::string::npos && address.bytes().find('/') == scheme + 1) {
        from = static_cast<int>(scheme) + 4;
    }
    const int at = FindText(address, host, from, true);
    if (at < 0) return Text("/");
    const std::size_t slash = address.bytes().find('/', static_cast<std::size_t>(at - 1));
    if (slash == std::string::npos) return Text("/");
    return Text(address.bytes().substr(slash));
}

Text CookieName(const Text& piece) {
    const std::size_t eq = piece.bytes().find('=');
    if (eq == std::string::npos) return TrimAsciiBlanks(piece);
    return TrimAsciiBlanks(Text(piece.bytes().substr(0, eq)));
}

bool HasCookieName(const std::vector<Text>& pieces, const Text& name) {
    for (const Text& piece : pieces) {
        if (CookieName(piece) == name) return true;
    }
    return false;
}

Text MergeCookies(Text& cookieList, Text& newCookies) {
    cookieList = RemoveSpaces(cookieList);
    newCookies = RemoveSpaces(newCookies);
    std::vector<Text> merged = SplitText(newCookies, Text(";"));
    for (const Text& piece : SplitText(cookieList, Text(";"))) {
        if (!HasCookieName(merged, CookieName(piece))) merged.push_back(piece);
    }
    Text out;
    for (const Text& piece : merged) {
        if (EndsWith(piece, "=deleted")) continue;
        if (!out.empty()) out += Text("; ");
        out += piece;
    }
    cookieList = out;
    return out;
}

}  // namespace vornel
