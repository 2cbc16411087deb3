// Numbers, dates and colours as GBK text.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/text/gbk_scan.h"
#include "platform/text/text.h"

namespace vornel {

namespace {

// Reads a text character by character with full-width forms folded to ASCII: the row
// A3A1..A3FE of GBK holds the full-width forms of 0x21..0x7E ("６" is A3B6, "－" A3AD,
// "．" A3AE, "＋" A3AB) and A1A1 is the ideographic space. Any other double-byte
// character reads as 0x80, which takes no part in a number.
class FoldedReader {
public:
    explicit FoldedReader(std::string_view s) : s_(s) {}

    bool AtEnd() const { return i_ >= s_.size(); }

    char Peek() const {
        const unsigned char b = gbk::ByteAt(s_, i_);
        if (gbk::CharLength(s_, i_) == 1) {
            return static_cast<char>(b);
        }
        const unsigned char t = gbk::ByteAt(s_, i_ + 1);
        if (b == 0xA3 && t >= 0xA1 && t <= 0xFE) {
            return static_cast<char>(t - 0x80);
        }
        if (b == 0xA1 && t == 0xA1) {
            return ' ';
        }
        return static_cast<char>(0x80);
    }

    void Next() { i_ += gbk::CharLength(s_, i_); }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The leading decimal number of a text in plain ASCII ("-12.5"), spaces before it skipped;
// empty when the text does not begin with one. With `integerOnly` the fraction is left out.
std::string LeadingNumber(const Text& text, bool integerOnly) {
    FoldedReader r(text.bytes());
    while (!r.AtEnd() && IsSpace(r.Peek())) {
        r.Next();
    }
    std::string num;
    if (!r.AtEnd() && (r.Peek() == '-' || r.Peek() == '+')) {
        num += r.Peek();
        r.Next();
    }
    bool digits = false;
    while (!r.AtEnd() && IsDigit(r.Peek())) {
        num += r.Peek();
        digits = true;
        r.Next();
    }
    if (!r.AtEnd() && r.Peek() == '.') {
        r.Next();
        std::string fraction;
        while (!r.AtEnd() && IsDigit(r.Peek())) {
            fraction += r.Peek();
            r.Next();
        }
        if (!fraction.empty()) {
            digits = true;
            if (!integerOnly) {
                num += '.';
                num += fraction;
            }
        }
    }
    if (!digits) {
        return std::string();
    }
    return num;
}

}  // namespace

double TextToNumber(const Text& text) {
    const std::string num = LeadingNumber(text, false);
    if (num.empty()) {
        return 0.0;
    }
    const bool negative = num[0] == '-';
    const char* first = num.data() + ((num[0] == '-' || num[0] == '+') ? 1 : 0);
    const char* last = num.data() + num.size();
    double value = 0.0;
    const auto res = std::from_chars(first, last, value, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large for a double, or too small to tell from 0.
        value = 0.0;
        for (const char* c = first; c != last && *c != '.'; ++c) {
            if (*c != '0') {
                value = std::numeric_limits<double>::max();
                break;
            }
        }
    } else if (res.ec != std::errc()) {
        return 0.0;
    }
    if (value == 0.0) {
        return 0.0;  // "-0" reads as plain 0
    }
    return negative ? -value : value;
}

std::int64_t TextToInt(const Text& text) {
    const std::string num = LeadingNumber(text, true);
    if (num.empty()) {
        return 0;
    }
    const bool negative = num[0] == '-';
    std::size_t i = (num[0] == '-' || num[0] == '+') ? 1 : 0;
    // Saturates at the limits of 64 bits instead of wrapping.
    constexpr std::uint64_t maxMagnitude = static_cast<std::uint64_t>(INT64_MAX);
    const std::uint64_t limit = negative ? maxMagnitude + 1 : maxMagnitude;
    std::uint64_t magnitude = 0;
    for (; i < num.size(); ++i) {
        const auto d = static_cast<std::uint64_t>(num[i] - '0');
        if (magnitude > (limit - d) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + d;
    }
    if (negative) {
        return magnitude == maxMagnitude + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    }
    return static_cast<std::int64_t>(magnitude);
}

Text ValueToText(double value) {
    // A value that is no number at all (an overflowed or 0/0 computation) writes as 0
    // rather than as a word that would end up in generated code.
    if (!std::isfinite(value) || value == 0.0) {
        return Text("0");
    }
    // 13 significant digits, rounded once: d.dddddddddddde±x.
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 12);
    std::string_view form(sci, static_cast<std::size_t>(res.ptr - sci));
    const bool negative = form.front() == '-';
    if (negative) {
        form.remove_prefix(1);
    }
    const std::size_t e = form.find('e');
    std::string digits;
    for (char c : form.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view ex = form.substr(e + 1);
    if (!ex.empty() && ex.front() == '+') {
        ex.remove_prefix(1);
    }
    std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits == "0") {
        return Text("0");
    }

    std::string out = negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (exponent >= 21 || exponent < -7) {
        // Magnitudes far outside what a page measures: d.ddde+x.
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(exponent < 0 ? -exponent : exponent);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= n) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return Text(std::move(out));
}

Text FormatNumber(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) value = 0.0;
    const double scale = std::pow(10.0, decimals);
    double rounded = 0.0;
    if (value != 0.0) {
        const double scaled = std::fabs(value) * scale + 0.000000000001;
        double whole = std::floor(scaled);
        if (scaled - whole >= 0.5) whole += 1.0;
        rounded = std::copysign(whole / scale, value);
    }
    std::string text = ValueToText(rounded).ToUtf8();
    if (decimals > 0 && text.find_first_of(".e") == std::string::npos) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return Text::FromUtf8(text);
}

Text ValueToText(std::int64_t value) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return Text(std::string(buf, res.ptr));
}

Text BytesToText(const Bytes& bytes) {
    const std::size_t zero = bytes.find('\0');
    return Text(zero == Bytes::npos ? bytes : bytes.substr(0, zero));
}

Text DateTimeToText(const DateTime& when) {
    static const Text year = T("年"), month = T("月"), day = T("日");
    static const Text hour = T("时"), minute = T("分"), second = T("秒");
    Text out = ValueToText(when.year) + year + ValueToText(when.month) + month +
               ValueToText(when.day) + day;
    if (when.second != 0) {
        out += ValueToText(when.hour) + hour + ValueToText(when.minute) + minute +
               ValueToText(when.second) + second;
    } else if (when.minute != 0) {
        out += ValueToText(when.hour) + hour + ValueToText(when.minute) + minute;
    } else if (when.hour != 0) {
        out += ValueToText(when.hour) + hour;
    }
    return out;
}

Text ColorToHexText(std::uint32_t colour) {
    // Only the low 24 bits hold the colour; anything above them is ignored.
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int shift = 0; shift < 24; shift += 8) {  // red, green, blue
        const unsigned byte = (colour >> shift) & 0xFFu;
        out += hex[byte >> 4];
        out += hex[byte & 0xFu];
    }
    return Text(std::move(out));
}

}  // namespace vornel
