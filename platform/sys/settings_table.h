// The table of every setting the program reads, with its built-in value: the one list
// GetSetting (sys.h) answers from, so a name missing here reads empty wherever it is asked
// for. The README's list of settings is checked against it (tests/platform/sys).
#pragma once

#include <span>
#include <string_view>

namespace vornel {

struct SettingDefault {
    std::string_view name;
    std::string_view value;  // UTF-8
};

// Every setting, in the table's order.
std::span<const SettingDefault> KnownSettings();

}  // namespace vornel
