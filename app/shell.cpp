// The shell's shared routines: the texts cut from the start-up fetches, the configuration
// file, and opening the addresses of settings.
#include "app/shell.h"

#include "platform/regex/regex.h"
#include "platform/sys/sys.h"

namespace vornel::app {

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
    return !HoldsControlCharacter(address.bytes());
}

Text ConfigFilePath() { return GetProgramDirectory() + T("/配置文件.ini"); }

bool GuidePromptWanted() {
    return ReadIniValue(ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text()) != Text("1");
}

bool StoreNoGuidePrompt() {
    return WriteIniValue(ConfigFilePath(), T("系统检测"), T("是否需要载入新手引导视频"), Text("1"));
}

}  // namespace vornel::app
