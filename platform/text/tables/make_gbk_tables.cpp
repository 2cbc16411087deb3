// Writes the tables of the GBK conversions' fast path (platform/text/gbk_tables.h) as C++
// source, from the system's own converter, the one the conversions fall back to, so that both
// give the same bytes for every character the tables hold:
//   make_gbk_tables <out.cpp>
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The converted bytes, or nothing when the converter rejects the input.
std::string Through(iconv_t cd, const std::string& in) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(16, '\0');
    char* ip = const_cast<char*>(in.data());
    std::size_t il = in.size();
    char* op = out.data();
    std::size_t ol = out.size();
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0) return std::string();
    if (iconv(cd, nullptr, nullptr, &op, &ol) == static_cast<std::size_t>(-1)) return std::string();
    out.resize(out.size() - ol);
    return out;
}

std::string Utf8Of(std::uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// The one character below U+10000 that `utf8` holds; 0 for anything else.
std::uint32_t OneCharacter(const std::string& utf8) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[k])); };
    if (utf8.size() == 2 && (b(0) & 0xE0) == 0xC0) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (utf8.size() == 3 && (b(0) & 0xF0) == 0xE0) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return 0;
}

void Write(std::FILE* f, const char* name, const std::vector<std::uint16_t>& values) {
    std::fprintf(f, "const std::uint16_t %s[%zu] = {\n", name, values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        std::fprintf(f, "0x%04X,%s", values[i], (i % 16 == 15 || i + 1 == values.size()) ? "\n" : "");
    std::fprintf(f, "};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const iconv_t toGbk = iconv_open("GBK", "UTF-8");
    const iconv_t fromGbk = iconv_open("UTF-8", "GBK");
    if (toGbk == reinterpret_cast<iconv_t>(-1) || fromGbk == reinterpret_cast<iconv_t>(-1)) return 1;

    // By character: the GBK code (a byte below 0x100, or lead << 8 | trail); 0: none.
    std::vector<std::uint16_t> to(0x10000, 0);
    for (std::uint32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string g = Through(toGbk, Utf8Of(cp));
        const auto byte = [&](std::size_t k) { return static_cast<std::uint16_t>(static_cast<unsigned char>(g[k])); };
        if (g.size() == 1 && byte(0) >= 0x80) to[cp] = byte(0);
        if (g.size() == 2 && byte(0) >= 0x81) to[cp] = static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
    }
    // By double-byte code (lead 0x81..0xFE, trail 0x40..0xFE): the character; 0: none.
    std::vector<std::uint16_t> from(126 * 191, 0);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            from[(lead - 0x81) * 191 + (trail - 0x40)] = static_cast<std::uint16_t>(OneCharacter(Through(fromGbk, code)));
        }
    const std::uint16_t single80 = static_cast<std::uint16_t>(OneCharacter(Through(fromGbk, std::string(1, '\x80'))));
    iconv_close(toGbk);
    iconv_close(fromGbk);

    std::FILE* f = std::fopen(argv[1], "w");
    if (!f) return 1;
    std::fprintf(f, "// Made at build time by platform/text/tables/make_gbk_tables.cpp.\n"
                    "#include \"platform/text/gbk_tables.h\"\n\nnamespace vornel::gbk::tables {\n\n");
    std::fprintf(f, "const std::uint16_t kFromSingle80 = 0x%04X;\n", single80);
    Write(f, "kFromDouble", from);
    Write(f, "kToGbk", to);
    std::fprintf(f, "\n}  // namespace vornel::gbk::tables\n");
    return std::fclose(f) == 0 ? 0 : 1;
}
