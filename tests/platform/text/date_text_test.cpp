/*
 * Checks that LunarDateText puts a date's year, month and day into a format without leading zeros.
 */
#include "platform/text/date_text.h"

#include <gtest/gtest.h>

namespace vornel {
namespace {

TEST(LunarDateText, WritesTheDatesNumbersUnpaddedByTheFormat) {
    // "%%" gives one percent sign and an unknown "%q" is copied as it stands. A date with fewer
    // than three numbers gives empty text.
    const struct {
        const char* date;
        const char* format;
        const char* text;
    } cases[] = {
        {"2017年1月5日", "%y-%m-%d", "2017-1-5"},
        {"2017年01月05日", "%y-%m-%d", "2017-1-5"},
        {"2016年12月31日", "%y-%m-%d", "2016-12-31"},
        {"2017-1-15", "%d/%m/%y", "15/1/2017"},
        {"2017年1月5日", "%y%%%q", "2017%%q"},
        {"2017年1月", "%y-%m-%d", ""},
        {"", "%y-%m-%d", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LunarDateText(T(c.date), c.format), T(c.text)) << c.date << " " << c.format;
}

}  // namespace
}  // namespace vornel
