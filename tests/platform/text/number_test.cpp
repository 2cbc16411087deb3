// Numbers, dates and colours as GBK text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace vornel {
namespace {

// Keeps zero bytes inside the literal and drops its terminator. "12\0" "3" is written in two
// pieces because "\03" would be read as one octal escape.
template <std::size_t N>
Text G(const char (&bytes)[N]) {
    return Text(std::string(bytes, N - 1));
}

TEST(TextToNumber, Table) {
    // Reading skips leading spaces, takes an optional sign, digits and one point, and stops at the
    // first other character, so "1,000" is 1 and "0x10" is 0. Without a digit the result is 0.
    // Full-width forms count like their ASCII ones, also mixed within one number.
    struct Case {
        const char* name;
        Text text;
        double expected;
    } cases[] = {
        {"integer", Text("600"), 600},
        {"full-width digits", T("６００px"), 600},
        {"full-width digits as bytes", G("\xA3\xB6\xA3\xB0\xA3\xB0px"), 600},
        {"negative", Text("-5"), -5},
        {"full-width minus and point", T("－３．５"), -3.5},
        {"full-width plus", T("＋７"), 7},
        {"mixed widths", T("1２.５"), 12.5},
        {"no number", Text("abc"), 0},
        {"empty", Text(""), 0},
        {"fraction with unit", Text("12.5px"), 12.5},
        {"leading spaces", Text("  42"), 42},
        {"leading ideographic space", T("　８"), 8},
        {"point first", Text(".5"), 0.5},
        {"point last", Text("5."), 5},
        {"negative fraction", Text("-.25"), -0.25},
        {"sign alone", Text("-"), 0},
        {"point alone", Text("."), 0},
        {"no exponent", Text("1e3"), 1},
        {"no hexadecimal", Text("0x10"), 0},
        {"stops at a comma", Text("1,000"), 1},
        {"chinese first", T("中600"), 0},
        {"space between sign and digits", Text("- 5"), 0},
        {"lone lead byte", G("\xB1"), 0},
        {"zero byte after digits", G("12\0" "3"), 12},
        {"minus zero is zero", Text("-0"), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.expected) << c.name;
    }
    // -0.0 == 0.0 is true, so the table cannot see a negative zero; only the sign bit shows it.
    EXPECT_FALSE(std::signbit(TextToNumber(Text("-0"))));
}

TEST(TextToNumber, HugeInputStaysFinite) {
    // 1 followed by 400 zeros is beyond the range of a double. The result is held at the largest
    // finite value, so arithmetic on it does not start from infinity.
    const double big = TextToNumber(Text("1" + std::string(400, '0')));
    EXPECT_TRUE(std::isfinite(big));
    EXPECT_EQ(big, std::numeric_limits<double>::max());
    EXPECT_EQ(TextToNumber(Text("-1" + std::string(400, '0'))),
              -std::numeric_limits<double>::max());
    // The opposite end: a value too small for a double becomes 0.
    EXPECT_EQ(TextToNumber(Text("0." + std::string(400, '0') + "1")), 0.0);
    EXPECT_EQ(TextToNumber(Text(std::string(100000, '7') + "px")) > 1e300, true);
}

TEST(TextToInt, Table) {
    // The fraction is cut off, not rounded, and values out of range stop at the nearest end of the
    // 64-bit range. The largest value has to come out exact although a double cannot hold it: the
    // nearest double is one higher.
    struct Case {
        const char* name;
        Text text;
        std::int64_t expected;
    } cases[] = {
        {"integer", Text("600"), 600},
        {"truncates", Text("12.9"), 12},
        {"truncates toward zero", Text("-12.9"), -12},
        {"small negative", Text("-0.5"), 0},
        {"full-width", T("６００px"), 600},
        {"digits before a bracket", Text("2]"), 2},
        {"no number", Text("abc"), 0},
        {"empty", Text(""), 0},
        {"too large", Text("99999999999999999999"), INT64_MAX},
        {"too small", Text("-99999999999999999999"), INT64_MIN},
        {"largest", Text("9223372036854775807"), INT64_MAX},
        {"smallest", Text("-9223372036854775808"), INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToInt(c.text), c.expected) << c.name;
    }
}

TEST(ValueToText, DoubleTable) {
    // Values are written with at most 13 significant digits and without trailing zeros after the
    // point, which hides binary noise: 0.1 + 0.2 gives 0.3. Larger numbers are filled up with
    // zeros, so 12345678901234 ends in 30. 1e20 is still written out but 1e21 gets an exponent,
    // and so does 1.5e-8 where 1e-7 does not. NaN and the infinities become 0, and a zero has no
    // minus sign.
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {599.5, "599.5"},
        {1060.0, "1060"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3.0, "0.3333333333333"},
        {2.0 / 3.0, "0.6666666666667"},
        {-20.0, "-20"},
        {525.5, "525.5"},
        {504.5, "504.5"},
        {0.1 + 0.2, "0.3"},
        {1234567890123.4, "1234567890123"},
        {12345678901234.0, "12345678901230"},
        {9999999999999.6, "10000000000000"},
        {0.000125, "0.000125"},
        {-1e-7, "-0.0000001"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e-8, "1.5e-8"},
        {-2.5e300, "-2.5e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
        {-1e-300 * 1e-300, "0"},  // underflows to -0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueToText(c.value), Text(c.expected)) << c.expected;
    }
}

TEST(FormatNumber, OneDecimalHalfAwayFromZero) {
    // Halves are judged by the decimal number, not the stored one: 9.35 is held as slightly less
    // than 9.35 and must still give 9.4. Rounding may carry into a new digit, as 9.95 does, and a
    // negative value that rounds to zero loses its minus sign.
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {9.25, "9.3"},
        {9.35, "9.4"},
        {9.95, "10.0"},
        {8.0, "8.0"},
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {0.04, "0.0"},
        {0.05, "0.1"},
        {-2.25, "-2.3"},
        {-0.04, "0.0"},
        {9000.0, "9000.0"},
        {16.66666666667, "16.7"},
        {1234.56, "1234.6"},
        {1e21, "1e+21"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0"},
        {std::numeric_limits<double>::infinity(), "0.0"},
        {-std::numeric_limits<double>::infinity(), "0.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), Text(c.expected)) << c.expected;
    // The second argument is the number of decimals, which are filled up with zeros; 0 leaves out
    // the point as well.
    EXPECT_EQ(FormatNumber(2.345, 2), Text("2.35"));
    EXPECT_EQ(FormatNumber(7.0, 2), Text("7.00"));
    EXPECT_EQ(FormatNumber(2.5, 0), Text("3"));
}

TEST(ValueToText, Integers) {
    EXPECT_EQ(ValueToText(0), Text("0"));
    EXPECT_EQ(ValueToText(71), Text("71"));
    EXPECT_EQ(ValueToText(-5), Text("-5"));
    // The smallest value has no positive counterpart in 64 bits, so writing it by negating it
    // first would overflow.
    EXPECT_EQ(ValueToText(INT64_MIN), Text("-9223372036854775808"));
    EXPECT_EQ(ValueToText(std::int64_t{1} << 40), Text("1099511627776"));
}

TEST(ValueToText, ReadBackOfArithmetic) {
    // A field read as a number and written back after a step of arithmetic.
    EXPECT_EQ(ValueToText(TextToNumber(Text("620.5")) - 20), Text("600.5"));
    // The division must be done in floating point: 1001 / 2 + 25 is 525.5, where integers would
    // give 525.
    EXPECT_EQ(ValueToText(TextToNumber(Text("1001")) / 2 + 25), Text("525.5"));
    // An empty field counts as 0, so the step of arithmetic still yields a number.
    EXPECT_EQ(ValueToText(TextToNumber(Text("")) - 20), Text("-20"));
}

TEST(BytesToText, EndsAtFirstZeroByte) {
    // The length is passed explicitly so that the zero byte and what follows it really reach
    // BytesToText.
    EXPECT_EQ(BytesToText(Bytes("ab\0cd", 5)), Text("ab"));
    EXPECT_EQ(BytesToText(Bytes("\0ab", 3)), Text(""));
    EXPECT_EQ(BytesToText(Bytes("\xD6\xD0")), G("\xD6\xD0"));
    EXPECT_EQ(BytesToText(Bytes()), Text(""));
}

TEST(DateTimeToText, DownToLastNonZeroPart) {
    // Zero parts are left out only at the end. Midnight gives the date alone, but with 5 seconds
    // past midnight the zero hour and minute must be written, or the text would be ambiguous.
    // Numbers are not padded.
    struct Case {
        DateTime when;
        const char* expected;
    } cases[] = {
        {{2021, 7, 4, 9, 5, 3}, "2021年7月4日9时5分3秒"},
        {{2021, 7, 4, 14, 0, 0}, "2021年7月4日14时"},
        {{2021, 7, 4, 14, 7, 0}, "2021年7月4日14时7分"},
        {{2021, 7, 4, 0, 0, 0}, "2021年7月4日"},
        {{2021, 7, 4, 0, 0, 5}, "2021年7月4日0时0分5秒"},
        {{2021, 7, 4, 0, 30, 0}, "2021年7月4日0时30分"},
        {{2024, 3, 5, 14, 5, 9}, "2024年3月5日14时5分9秒"},
        {{2024, 12, 31, 23, 59, 59}, "2024年12月31日23时59分59秒"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeToText(c.when), T(c.expected)) << c.expected;
    }
    // The same text as GBK bytes: 年 C4EA, 月 D4C2, 日 C8D5, 时 CAB1, 分 B7D6, 秒 C3EB.
    EXPECT_EQ(DateTimeToText({2021, 7, 4, 9, 5, 3}),
              G("2021\xC4\xEA" "7\xD4\xC2" "4\xC8\xD5" "9\xCA\xB1" "5\xB7\xD6" "3\xC3\xEB"));
}

TEST(ColorToHexText, RedGreenBlueFromLowByteUp) {
    // The lowest byte is red and is written first, the reverse of the order in the number:
    // 0x0A0B0C becomes #0C0B0A.
    struct Case {
        std::uint32_t colour;
        const char* expected;
    } cases[] = {
        {0x0000FF, "#FF0000"},
        {0x00FF00, "#00FF00"},
        {0xFF0000, "#0000FF"},
        {0x0A0B0C, "#0C0B0A"},
        {0x000000, "#000000"},
        {0xFFFFFF, "#FFFFFF"},
        {0x00ABCDEF, "#EFCDAB"},
        {0xFF123456, "#563412"},  // bits above the low 24 are ignored
        {0x80000000, "#000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToHexText(c.colour), Text(c.expected)) << c.expected;
    }
}

}  // namespace
}  // namespace vornel

namespace vornel {
namespace {

TEST(RandomNumber, StaysInItsInclusiveRangeAndRepeatsAfterTheSameSeed) {
    // A fixed seed makes the draws the same on each run, so the check that both ends turn up
    // cannot fail by chance.
    SeedRandomNumbers(7);
    std::vector<std::int64_t> first;
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        const std::int64_t n = RandomNumber(1, 4);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
        low = low || n == 1;
        high = high || n == 4;
        first.push_back(n);
    }
    EXPECT_TRUE(low && high);  // both ends are drawn
    SeedRandomNumbers(7);
    // The sequence repeats only if the same ranges are asked for in the same order as before.
    for (std::int64_t n : first) EXPECT_EQ(RandomNumber(1, 4), n);
    EXPECT_EQ(RandomNumber(5, 5), 5);
    // With the upper bound below the lower one the result is the lower bound, not an error.
    EXPECT_EQ(RandomNumber(9, 3), 9);
}

}  // namespace
}  // namespace vornel
