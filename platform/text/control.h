// The one rule for control characters, which names, addresses and escaped literals keep out
// or spell out: the bytes below 0x20 and DEL. A header of its own, so that the build-time
// tools share the rule without the text library.
#pragma once

#include <algorithm>
#include <string_view>

namespace vornel {

constexpr bool IsControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7F; }

constexpr bool HoldsControlCharacter(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return IsControlCharacter(static_cast<unsigned char>(c)); });
}

}  // namespace vornel
