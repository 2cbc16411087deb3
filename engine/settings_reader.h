// SettingsReader ("软件数据读取器"): lists the saved settings in "软件配置保存", filters them
// by a keyword (case-sensitive), and on a double-click reads keys "1".."71" of the chosen
// file into SettingsCacheFile, from which the waiting generator window's SettingsLoadTimer
// fills its fields. A key the file lacks keeps the value this reader read for it last.
#pragma once

#include <array>

#include "platform/text/text.h"

namespace vornel {

inline constexpr const char* kSettingsReader = "SettingsReader";

// The SettingsCacheRecord of 71 values: each value followed by CRLF.
Text SettingsCacheRecord(const std::array<Text, 71>& values);

// The name (without ".ini") of the saved settings whose values the reader wrote into
// SettingsCacheFile last; empty before a choice, once forgotten, and for a record the reader
// did not write. The window that takes the record tells by it whose settings they are.
Text SettingsCacheSource();
void ForgetSettingsCacheSource();

void RegisterSettingsReader();

}  // namespace vornel
