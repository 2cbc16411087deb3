// A date written by a format, as the date routines of the form language do.
#pragma once

#include <string_view>

#include "platform/text/text.h"

namespace vornel {

// The date of a date text (its first three numbers: year, month, day, as a date picker's
// Date reads "2017年1月5日") written by `format`: "%y" the Gregorian year, "%m" the month,
// "%d" the day, each without leading zeros; "%%" a percent sign; every other character as it
// stands. A text with fewer than three numbers gives empty text.
Text LunarDateText(const Text& date, std::string_view format);

}  // namespace vornel
