// Settings (built-in defaults, the settings file, test overrides) and the clock.
#include <ctime>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/sys/internal.h"
#include "platform/sys/sys.h"

namespace vornel {

namespace {

struct SettingDefault {
    std::string_view name;
    std::string_view value;  // UTF-8
};

// Every setting the program knows, with its built-in value. An empty address means that
// the program does not contact that place.
constexpr SettingDefault kSettingDefaults[] = {
    {"MakerServerAddress", ""},
    {"MakerSiteAddress", ""},
    {"QuestionnaireAddress", ""},
    {"SupportChatLink", ""},
    {"GroupJoinLink", ""},
    {"GuideVideoAddress", ""},
    // The marketplace's shop decoration back office.
    {"BackOfficeUrl", "https://siteadmin.taobao.com/"},
    {"UpdatePageAddress", ""},
    {"UpdatePublicKey", ""},
    {"HttpConnectTimeoutSeconds", "5"},
    {"HttpTotalTimeoutSeconds", "30"},
    {"HttpMaxBodyBytes", "67108864"},
    // A CA bundle to trust instead of the system's (empty: the system store).
    {"HttpCaFile", ""},
    {"StartupConnectTimeoutSeconds", "3"},
    {"StartupTotalTimeoutSeconds", "8"},
};

constexpr std::string_view kSettingsFileName = "settings.ini";
constexpr std::string_view kSettingsSection = "settings";

struct Overrides {
    std::mutex mutex;
    std::map<std::string, Text, std::less<>> values;
};

Overrides& TestOverrides() {
    static Overrides overrides;
    return overrides;
}

struct Clock {
    std::mutex mutex;
    std::function<DateTime()> replacement;
};

Clock& TestClock() {
    static Clock clock;
    return clock;
}

}  // namespace

Text GetSetting(const std::string& name) {
    try {
        {
            Overrides& overrides = TestOverrides();
            std::lock_guard lock(overrides.mutex);
            if (auto it = overrides.values.find(name); it != overrides.values.end()) return it->second;
        }
        for (const SettingDefault& setting : kSettingDefaults) {
            if (setting.name != name) continue;
            const Text file = GetProgramDirectory() + Text("\\") + Text(std::string(kSettingsFileName));
            if (auto value = sys_detail::LookupIniValue(file, Text(std::string(kSettingsSection)), Text(name)))
                return *value;
            return Text::FromUtf8(setting.value);
        }
        return {};
    } catch (...) {
        return {};
    }
}

void SetSettingForTests(const std::string& name, std::optional<Text> value) {
    Overrides& overrides = TestOverrides();
    std::lock_guard lock(overrides.mutex);
    if (value)
        overrides.values[name] = std::move(*value);
    else
        overrides.values.erase(name);
}

DateTime GetCurrentDateTime() {
    try {
        std::function<DateTime()> replacement;
        {
            Clock& clock = TestClock();
            std::lock_guard lock(clock.mutex);
            replacement = clock.replacement;
        }
        if (replacement) return replacement();
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (!::localtime_r(&now, &local)) return {};
        return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
    } catch (...) {
        return {};
    }
}

void SetClockForTests(std::function<DateTime()> clock) {
    Clock& c = TestClock();
    std::lock_guard lock(c.mutex);
    c.replacement = std::move(clock);
}

}  // namespace vornel
