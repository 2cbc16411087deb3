// The files through which a generator window and the windows it opens hand data to each
// other, and the saved-settings files. Paths are the program's own (GBK, Windows style);
// platform/sys maps them to this machine.
//
//   ImagePickFile      "C:\选择图片.txt"          one picture address (ImagePicker writes it)
//   ItemPickFile       "C:\选择数据宝贝.txt"      one ItemRecord (TaobaoItemCollector)
//   TmallItemPickFile  "C:\选择数据天猫宝贝.txt"  one ItemRecord (TmallItemCollector)
//   SettingsCacheFile  <program>\软件配置保存\软件缓存数据.txt   71 values, each + CRLF
//   SavedSettingsFile  <program>\软件配置保存\<save name><date-time text>.ini
//   ImageLibraryFile   <program>\图片数据配置\图片数据保存.ini
//
// An ItemRecord is six values joined by CRLF (title, item link, picture address, item ID,
// price, sales count) without a CRLF after the last.
#pragma once

#include "platform/text/text.h"

namespace vornel {

Text ImagePickFile();
Text ItemPickFile();
Text TmallItemPickFile();
// GetProgramDirectory() + "\软件配置保存", which holds the saved settings and the cache.
Text SettingsFolder();
Text SettingsCacheFile();
Text ImageLibraryFolder();
Text ImageLibraryFile();

// An exchange file read whole, as text up to its first zero byte; empty when missing.
Text ReadExchangeText(const Text& path);

// The piece count of a text split at CRLF, as decimal text (what pollers compare with
// "6" and "71").
Text CrlfPieceCount(const Text& text);

// The saved-settings file of a save named `saveName` at `when`:
// SettingsFolder() + "\" + saveName + DateTimeToText(when) + ".ini".
Text SavedSettingsPath(const Text& saveName, const DateTime& when);

// Section and record size of saved settings.
Text SavedSettingsSection();              // "软件数据"
inline constexpr int kSettingsRecordValues = 71;

}  // namespace vornel
