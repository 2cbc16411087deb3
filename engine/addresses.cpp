#include "engine/addresses.h"

#include <algorithm>
#include <string>

#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel {

Text EmptyAddressMessage(std::string_view setting) {
    return T("此处的网址尚未设置。请在数据文件夹的 settings.ini 文件中，[settings] 一节里填写 ") + T(setting) +
           T("。");
}

namespace {

// The address followed by `suffix`. Query parameters ("?a=1&b=2") join a query the address
// holds already with "&" instead of a second "?", and stand before its "#" part.
Text AddressWith(const Text& address, const Text& suffix) {
    const std::string& a = address.bytes();
    const std::string& more = suffix.bytes();
    if (more.empty() || more[0] != '?') return address + suffix;
    const std::size_t hash = std::min(a.find('#'), a.size());
    const std::string before = a.substr(0, hash);
    const std::size_t query = before.find('?');
    std::string joined = before;
    if (query == std::string::npos) joined += more;
    else if (before.back() == '?' || before.back() == '&') joined += more.substr(1);
    else joined += "&" + more.substr(1);
    return Text(joined + a.substr(hash));
}

}  // namespace

bool OpenSettingAddress(const ui::WindowRef& owner, std::string_view setting, const Text& suffix) {
    const Text address = GetSetting(std::string(setting));
    if (address.empty()) {
        ui::ShowMessageBox(owner, EmptyAddressMessage(setting), ui::kMbOk | ui::kMbIconInfo, T("提示"));
        return false;
    }
    return OpenInBrowser(owner, AddressWith(address, suffix));
}

Text NoBrowserMessage(const Text& target) {
    const bool file = ToLowerAscii(TrimAsciiBlanks(target)).bytes().rfind("http", 0) != 0;
    return (file ? T("无法启动默认浏览器。请在浏览器中打开这个文件：") : T("无法启动默认浏览器。请在浏览器中打开这个网址：")) +
           T("\r\n") + TrimAsciiBlanks(target);
}

bool OpenInBrowser(const ui::WindowRef& owner, const Text& target) {
    if (!ui::ShellOpenTarget(target)) return false;
    if (ui::ShellOpen(target)) return true;
    const Text message = NoBrowserMessage(target);
    if (owner.IsCreated()) ui::ShowMessageBox(owner, message, ui::kMbOk | ui::kMbIconWarning, T("提示"));
    else ui::ShowMessageBox(message, ui::kMbOk | ui::kMbIconWarning, T("提示"));
    return false;
}

}  // namespace vornel
