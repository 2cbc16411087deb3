// Bytes written out by hand as hexadecimal pairs ("42 4D 46 00 ..."), for byte-for-byte
// expectations of binary output.
#pragma once

#include <sstream>
#include <string>

namespace vornel::test {

inline std::string HexBytes(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    unsigned v = 0;
    while (in >> std::hex >> v) out.push_back(static_cast<char>(v));
    return out;
}

}  // namespace vornel::test
