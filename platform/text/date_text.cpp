#include "platform/text/date_text.h"

#include <array>
#include <string>

namespace vornel {

Text LunarDateText(const Text& date, std::string_view format) {
    std::array<long, 3> parts{};
    std::size_t found = 0;
    const std::string& s = date.bytes();
    for (std::size_t i = 0; i < s.size() && found < parts.size();) {
        if (s[i] < '0' || s[i] > '9') {
            ++i;
            continue;
        }
        long n = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            if (n < 1000000) n = n * 10 + (s[i] - '0');
        parts[found++] = n;
    }
    if (found < parts.size()) return Text();
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        switch (format[++i]) {
            case 'y': out += std::to_string(parts[0]); break;
            case 'm': out += std::to_string(parts[1]); break;
            case 'd': out += std::to_string(parts[2]); break;
            case '%': out += '%'; break;
            default: out += '%', out += format[i];
        }
    }
    return Text(out);
}

}  // namespace vornel
