// libvornelskin.so: Vornel's skin library. The program carries it as data, maps it from
// memory at start and calls SkinH_AttachRes with a skin resource (see platform/skin/skin_abi.h).
//
// A skin resource is UTF-8 text, at most 1 MiB, lines ending in LF or CRLF:
//
//   VornelSkin 1                 the first line, exactly
//   ; comment                    blank lines and lines starting with ";" or "#" are skipped
//   [skin]
//   name=Vornel 蓝               optional, at most 64 bytes
//   [palette]                    every role is required: #RRGGBB or #AARRGGBB
//   window=#F3F6FB               window, windowText, base, alternateBase, text, button,
//   ...                          buttonText, highlight, highlightedText, link, disabledText
//   [fonts]                      "families, pixel size[, weight]"; families separated by "|"
//   default=微软雅黑|Noto Sans CJK SC, 12          required
//   caption=微软雅黑|Noto Sans CJK SC, 13, bold    optional: caption, button, edit
//   [frame]
//   caption=#2F6FD6              required: caption, captionText, border
//   borderWidth=1                optional: 0 .. 16 (default 1); radius 0 .. 32 (default 0)
//   [pictures]                   optional; role (letters, digits, "_", up to 32) = base64
//   close=iVBORw0KGgo...         of a PNG file of at most 512 KiB; at most 16 pictures
//
// Each section and each key may appear once; an unknown section or key, a malformed line or
// value, or a missing required entry makes the whole resource unsound: SkinH_AttachRes then
// returns 0 and nothing is applied.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skin/skin_abi.h"
#include "platform/text/hex.h"

#define VORNEL_SKIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::size_t kMaxSkinBytes = 1024 * 1024;
constexpr std::size_t kMaxPictureBytes = 512 * 1024;
constexpr std::size_t kMaxPictures = 16;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxFamilies = 8;

constexpr const char* kPaletteRoles[] = {
    "window", "windowText", "base", "alternateBase", "text", "button",
    "buttonText", "highlight", "highlightedText", "link", "disabledText",
};
constexpr const char* kFontRoles[] = {"default", "caption", "button", "edit"};

struct Font {
    std::string role;
    std::string families;
    int32_t pixelSize = 0;
    int32_t weight = 400;
};

struct Picture {
    std::string role;
    std::string bytes;
};

struct Skin {
    std::string name;
    std::vector<std::pair<std::string, uint32_t>> palette;
    std::vector<Font> fonts;
    VornelSkinFrame frame{};
    bool haveCaption = false, haveCaptionText = false, haveBorder = false;
    std::vector<Picture> pictures;
};

VornelSkinHost g_host{};
bool g_connected = false;

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            if (c == 0) return false;
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size()) return false;
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += n + 1;
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool ParseColour(std::string_view v, uint32_t& out) {
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    uint32_t value = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const int d = vornel::HexDigitValue(v[i]);
        if (d < 0) return false;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    out = v.size() == 7 ? (0xFF000000u | value) : value;
    return true;
}

bool ParseInt(std::string_view v, int32_t low, int32_t high, int32_t& out) {
    if (v.empty() || v.size() > 4) return false;
    int32_t value = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return false;
    out = value;
    return true;
}

// "families, size[, weight]"
bool ParseFont(std::string_view v, Font& font) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t comma = v.find(',', pos);
        parts.push_back(Trim(v.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos)));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) return false;
    // Families: non-empty names separated by "|".
    std::string families;
    std::size_t count = 0;
    std::string_view list = parts[0];
    pos = 0;
    for (;;) {
        const std::size_t bar = list.find('|', pos);
        const std::string_view name =
            Trim(list.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos));
        if (name.empty() || name.size() > kMaxNameBytes || ++count > kMaxFamilies) return false;
        if (!families.empty()) families += '|';
        families += name;
        if (bar == std::string_view::npos) break;
        pos = bar + 1;
    }
    if (!ParseInt(parts[1], 6, 72, font.pixelSize)) return false;
    font.weight = 400;
    if (parts.size() == 3) {
        if (parts[2] == "normal") {
            font.weight = 400;
        } else if (parts[2] == "bold") {
            font.weight = 700;
        } else if (!ParseInt(parts[2], 100, 900, font.weight) || font.weight % 100 != 0) {
            return false;
        }
    }
    font.families = std::move(families);
    return true;
}

bool DecodeBase64(std::string_view in, std::string& out) {
    out.clear();
    if (in.empty() || in.size() % 4 != 0) return false;
    uint32_t acc = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=' && i + 2 >= in.size()) {
            ++padding;
            continue;
        } else {
            return false;
        }
        if (padding) return false;  // data after padding
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    return out.size() <= kMaxPictureBytes;
}

bool IsRoleName(std::string_view s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

template <std::size_t N>
bool IsOneOf(std::string_view key, const char* const (&names)[N]) {
    for (const char* n : names) {
        if (key == n) return true;
    }
    return false;
}

enum class Section { None, Skin, Palette, Fonts, Frame, Pictures };

bool ParseSkin(std::string_view text, Skin& skin) {
    if (text.empty() || text.size() > kMaxSkinBytes || !IsValidUtf8(text)) return false;
    Section section = Section::None;
    bool seen[6] = {};
    std::vector<std::string> keys;  // "section/key" seen so far
    skin.frame.borderWidth = 1;
    skin.frame.radius = 0;
    std::size_t pos = 0;
    bool first = true;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            if (line != "VornelSkin 1") return false;
            first = false;
            continue;
        }
        line = Trim(line);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return false;
            const std::string_view name = line.substr(1, line.size() - 2);
            if (name == "skin") section = Section::Skin;
            else if (name == "palette") section = Section::Palette;
            else if (name == "fonts") section = Section::Fonts;
            else if (name == "frame") section = Section::Frame;
            else if (name == "pictures") section = Section::Pictures;
            else return false;
            if (seen[static_cast<int>(section)]) return false;
            seen[static_cast<int>(section)] = true;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || section == Section::None) return false;
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        std::string id = std::to_string(static_cast<int>(section)) + "/" + std::string(key);
        for (const std::string& k : keys) {
            if (k == id) return false;
        }
        keys.push_back(std::move(id));
        switch (section) {
            case Section::Skin:
                if (key != "name" || value.size() > kMaxNameBytes) return false;
                skin.name = std::string(value);
                break;
            case Section::Palette: {
                uint32_t colour = 0;
                if (!IsOneOf(key, kPaletteRoles) || !ParseColour(value, colour)) return false;
                skin.palette.emplace_back(std::string(key), colour);
                break;
            }
            case Section::Fonts: {
                Font font;
                if (!IsOneOf(key, kFontRoles) || !ParseFont(value, font)) return false;
                font.role = std::string(key);
                skin.fonts.push_back(std::move(font));
                break;
            }
            case Section::Frame:
                if (key == "caption") {
                    if (!ParseColour(value, skin.frame.caption)) return false;
                    skin.haveCaption = true;
                } else if (key == "captionText") {
                    if (!ParseColour(value, skin.frame.captionText)) return false;
                    skin.haveCaptionText = true;
                } else if (key == "border") {
                    if (!ParseColour(value, skin.frame.border)) return false;
                    skin.haveBorder = true;
                } else if (key == "borderWidth") {
                    if (!ParseInt(value, 0, 16, skin.frame.borderWidth)) return false;
                } else if (key == "radius") {
                    if (!ParseInt(value, 0, 32, skin.frame.radius)) return false;
                } else {
                    return false;
                }
                break;
            case Section::Pictures: {
                Picture picture;
                if (!IsRoleName(key) || skin.pictures.size() >= kMaxPictures ||
                    !DecodeBase64(value, picture.bytes) || picture.bytes.size() < 8 ||
                    std::memcmp(picture.bytes.data(), "\x89PNG\r\n\x1a\n", 8) != 0) {
                    return false;
                }
                picture.role = std::string(key);
                skin.pictures.push_back(std::move(picture));
                break;
            }
            case Section::None:
                return false;
        }
    }
    if (first) return false;
    // Everything required is there.
    if (skin.palette.size() != sizeof kPaletteRoles / sizeof kPaletteRoles[0]) return false;
    bool haveDefaultFont = false;
    for (const Font& f : skin.fonts) haveDefaultFont = haveDefaultFont || f.role == "default";
    return haveDefaultFont && skin.haveCaption && skin.haveCaptionText && skin.haveBorder;
}

int32_t Attach(const unsigned char* data, std::size_t length) {
    if (!g_connected || !g_host.apply || !data || length == 0 || length > kMaxSkinBytes) return 0;
    Skin skin;
    if (!ParseSkin(std::string_view(reinterpret_cast<const char*>(data), length), skin)) return 0;

    std::vector<VornelSkinColour> palette;
    for (const auto& [role, colour] : skin.palette) palette.push_back({role.c_str(), colour});
    std::vector<VornelSkinFont> fonts;
    for (const Font& f : skin.fonts) fonts.push_back({f.role.c_str(), f.families.c_str(), f.pixelSize, f.weight});
    std::vector<VornelSkinPicture> pictures;
    for (const Picture& p : skin.pictures) {
        pictures.push_back({p.role.c_str(), reinterpret_cast<const unsigned char*>(p.bytes.data()), p.bytes.size()});
    }
    VornelSkin out{};
    out.abiVersion = VORNEL_SKIN_ABI_VERSION;
    out.name = skin.name.c_str();
    out.palette = palette.data();
    out.paletteCount = palette.size();
    out.fonts = fonts.data();
    out.fontCount = fonts.size();
    out.frame = skin.frame;
    out.pictures = pictures.empty() ? nullptr : pictures.data();
    out.pictureCount = pictures.size();
    return g_host.apply(g_host.context, &out) == 1 ? 1 : 0;
}

}  // namespace

VORNEL_SKIN_EXPORT int vornel_skin_connect(const VornelSkinHost* host) {
    if (!host || host->abiVersion != VORNEL_SKIN_ABI_VERSION || !host->apply) return 0;
    g_host = *host;
    g_connected = true;
    return 1;
}

VORNEL_SKIN_EXPORT int32_t SkinH_AttachRes(uintptr_t skin, uintptr_t length, uintptr_t, uintptr_t, uintptr_t,
                                           uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t) {
    try {
        return Attach(reinterpret_cast<const unsigned char*>(skin), static_cast<std::size_t>(length));
    } catch (...) {
        return 0;
    }
}
