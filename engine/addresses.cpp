#include "engine/addresses.h"

#include <string>

#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {

Text EmptyAddressMessage(std::string_view setting) {
    return T("此处的网址尚未设置。请在数据文件夹的 settings.ini 文件中，[settings] 一节里填写 ") + T(setting) +
           T("。");
}

bool OpenSettingAddress(const ui::WindowRef& owner, std::string_view setting, const Text& suffix) {
    const Text address = GetSetting(std::string(setting));
    if (address.empty()) {
        ui::ShowMessageBox(owner, EmptyAddressMessage(setting), ui::kMbOk | ui::kMbIconInfo, T("提示"));
        return false;
    }
    return ui::OpenUrl(address + suffix);
}

}  // namespace vornel
