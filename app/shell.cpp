// The shell's shared routines: the start-up fetches and the texts cut from them, the
// configuration file, and opening the addresses of settings.
#include "app/shell.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <memory>
#include <optional>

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

}  // namespace

HttpTimeouts StartupTimeouts() {
    HttpTimeouts t;
    t.connectMs = SecondsSettingToMs("StartupConnectTimeoutSeconds");
    t.totalMs = SecondsSettingToMs("StartupTotalTimeoutSeconds");
    return t;
}

struct StartupFetches::State {
    Text server;
    HttpTimeouts timeouts;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    int outstanding = 0;  // on the UI thread only
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

StartupFetches::StartupFetches() : s_(std::make_shared<State>()) {
    s_->server = GetSetting("MakerServerAddress");
    s_->timeouts = StartupTimeouts();
    s_->timeouts.stop = s_->stop;
    if (s_->timeouts.totalMs > 0)
        s_->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(s_->timeouts.totalMs);
}

StartupFetches::~StartupFetches() { s_->stop->store(true); }

int StartupFetches::Outstanding() const { return s_->outstanding; }

void StartupFetches::Fetch(std::string_view path, Arrived arrived) {
    if (s_->server.empty()) {
        Read(nullptr, std::move(arrived));
        return;
    }
    const Text address = s_->server + T(path);
    Read([address](const HttpTimeouts& timeouts) { return BytesToText(HttpGetBytes(address, timeouts)); },
         std::move(arrived));
}

void StartupFetches::Read(Request request, Arrived arrived) {
    // The time-outs of this request: what is left of the shared deadline.
    HttpTimeouts timeouts = s_->timeouts;
    if (request && s_->deadline) {
        const std::int64_t left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      *s_->deadline - std::chrono::steady_clock::now())
                                      .count();
        if (left <= 0) request = nullptr;
        timeouts.totalMs = static_cast<int>(std::max<std::int64_t>(left, 1));
        timeouts.connectMs = std::min(timeouts.connectMs, timeouts.totalMs);
    }
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || !rt->IsUiThread()) {
        arrived(request ? request(timeouts) : Text());
        return;
    }
    auto deliver = [state = s_, arrived = std::move(arrived)](const Text& text) {
        --state->outstanding;
        arrived(text);
    };
    ++s_->outstanding;
    if (request && rt->StartThread([deliver, request, timeouts] {
            Text text = request(timeouts);
            if (ui::Runtime* r = ui::Runtime::Current()) r->Post([deliver, text] { deliver(text); });
        }))
        return;
    // Nothing to fetch (or no worker): the empty text comes with the next events.
    rt->Post([deliver] { deliver(Text()); });
}

void StartupFetches::WaitUntil(const std::function<bool()>& done) {
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || !rt->IsUiThread()) return;
    const std::shared_ptr<State> state = s_;
    rt->RunUntil([&] { return state->outstanding <= 0 || done(); });
}

Text FetchMakerText(std::string_view path) {
    auto text = std::make_shared<Text>();
    StartupFetches fetches;
    fetches.Fetch(path, [text](const Text& t) { *text = t; });
    fetches.WaitAll();
    return *text;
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
