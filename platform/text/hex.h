// Hexadecimal digits, and bytes written two hex digits each (stored registry values, key
// files, colours).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornel {

// The value of one hexadecimal digit ("0"-"9", "a"-"f", "A"-"F"); -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes as lower-case hex digits, two a byte.
inline std::string HexOfBytes(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

// The bytes that pairs of hex digits stand for; nothing for an odd length or a character
// that is no hex digit.
inline std::optional<std::string> BytesOfHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigitValue(hex[i]), lo = HexDigitValue(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace vornel
