// The shell's shared routines: the start-up fetches and the texts cut from them, the
// configuration file, and opening the addresses of settings.
#include "app/shell.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

#include "platform/regex/regex.h"
#include "platform/sys/sys.h"
#include "platform/ui/runtime.h"

namespace vornel::app {
namespace {

int SecondsSettingToMs(const char* name) {
    const double seconds = TextToNumber(GetSetting(name));
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::lround(std::min(seconds, 3600.0) * 1000));
}

struct Fetch {
    Bytes bytes;
    std::atomic<bool> done{false};
};

}  // namespace

HttpTimeouts StartupTimeouts() {
    HttpTimeouts t;
    t.connectMs = SecondsSettingToMs("StartupConnectTimeoutSeconds");
    t.totalMs = SecondsSettingToMs("StartupTotalTimeoutSeconds");
    return t;
}

Text FetchMakerText(std::string_view path) {
    const Text server = GetSetting("MakerServerAddress");
    if (server.empty()) return Text();
    const Text address = server + T(path);
    const HttpTimeouts timeouts = StartupTimeouts();
    ui::Runtime* rt = ui::Runtime::Current();
    auto fetch = std::make_shared<Fetch>();
    const bool started = rt && rt->IsUiThread() && rt->StartThread([fetch, address, timeouts] {
        fetch->bytes = HttpGetBytes(address, timeouts);
        fetch->done.store(true);
    });
    if (!started) return BytesToText(HttpGetBytes(address, timeouts));
    // The window stays responsive while the request runs.
    rt->RunUntil([&] { return fetch->done.load(); });
    if (!fetch->done.load()) return Text();  // the program is shutting down
    return BytesToText(fetch->bytes);
}

Text TextAfterLast(const Text& text, const Text& marker) {
    if (marker.empty()) return Text();
    int last = -1;
    for (int start = 1; start <= text.length();) {
        const int found = FindText(text, marker, start);
        if (found < 0) break;
        last = found;
        // On by one character, so that overlapping occurrences count too.
        start = found + (IsLeadByteAt(text.bytes(), static_cast<std::size_t>(found - 1)) ? 2 : 1);
    }
    if (last < 0) return Text();
    return RightText(text, text.length() - marker.length() - last + 1);
}

Text JoinDigits(const Text& text) {
    RegexMatcher matcher;
    Text digits;
    if (!matcher.Execute(Text("[0-9]"), text)) return digits;
    for (int i = 1; i <= matcher.MatchCount(); ++i) digits += matcher.MatchText(i);
    return digits;
}

bool IsWebAddress(const Text& address) {
    const Text lower = ToLowerAscii(address);
    const bool web = (FindText(lower, Text("http://")) == 1 && address.length() > 7) ||
                     (FindText(lower, Text("https://")) == 1 && address.length() > 8);
    if (!web) return false;
    return std::none_of(address.bytes().begin(), address.bytes().end(), [](char ch) {
        const auto b = static_cast<unsigned char>(ch);
        return b < 0x20 || b == 0x7F;
    });
}

Text ConfigFilePath() { return GetProgramDirectory() + T("/配置文件.ini"); }

bool GuidePromptWanted() {
    return ReadIniValue(ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text()) != Text("1");
}

bool StoreNoGuidePrompt() {
    return WriteIniValue(ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
}

bool OpenSettingAddress(const char* setting, std::string_view suffix) {
    const Text address = GetSetting(setting);
    if (address.empty()) return false;
    return ui::OpenUrl(address + T(suffix));
}

}  // namespace vornel::app
