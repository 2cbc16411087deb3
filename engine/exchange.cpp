#include "engine/exchange.h"

#include "platform/sys/sys.h"

namespace vornel {

Text ImagePickFile() { return T("C:\\选择图片.txt"); }
Text ItemPickFile() { return T("C:\\选择数据宝贝.txt"); }
Text TmallItemPickFile() { return T("C:\\选择数据天猫宝贝.txt"); }
Text SettingsFolder() { return GetProgramDirectory() + T("\\软件配置保存"); }
Text SettingsCacheFile() { return SettingsFolder() + T("\\软件缓存数据.txt"); }
Text ImageLibraryFolder() { return GetProgramDirectory() + T("\\图片数据配置"); }
Text ImageLibraryFile() { return ImageLibraryFolder() + T("\\图片数据保存.ini"); }

Text ReadExchangeText(const Text& path) { return BytesToText(ReadFileBytes(path)); }

Text CrlfPieceCount(const Text& text) {
    return ValueToText(static_cast<std::int64_t>(SplitText(text, T("\r\n")).size()));
}

Text SavedSettingsPath(const Text& saveName, const DateTime& when) {
    return SettingsFolder() + T("\\") + saveName + DateTimeToText(when) + T(".ini");
}

Text SavedSettingsSection() { return T("软件数据"); }

}  // namespace vornel
