// Settings (built-in defaults, the settings file, test overrides) and the clock.
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/sys/internal.h"
#include "platform/sys/settings_table.h"
#include "platform/sys/sys.h"

namespace vornel {

namespace {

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
    // The marketplace's seller material centre, whose video page "视频中心" opens.
    {"VideoCentreAddress", "https://sucai.wangpu.taobao.com/"},
    // The marketplace's hosts of item pages, and the fixed values of the Taobao collector's
    // search-page addresses (tracking value, time stamp, module id).
    {"TaobaoItemHost", "item.taobao.com"},
    {"TmallItemHost", "detail.tmall.com"},
    {"TaobaoSearchTracking", "a1z10.3-c-s.w4002-20468197361.1"},
    {"TaobaoSearchTimeStamp", "1766700000000_215"},
    {"TaobaoSearchModuleId", "20468197361"},
    // The marketplace's login hosts (the detail collectors show "/member/login.jhtml" of
    // them) and its cloud-video host, from which the Tmall video downloaders fetch the MP4
    // form of a video over plain http.
    {"TaobaoLoginHost", "login.taobao.com"},
    {"TmallLoginHost", "login.tmall.com"},
    {"CloudVideoHost", "cloud.video.taobao.com"},
    // The longest a downloader may take over one picture or video.
    {"DownloadTotalTimeoutSeconds", "1800"},
    {"UpdatePageAddress", ""},
    {"UpdatePublicKey", ""},
    {"HttpConnectTimeoutSeconds", "5"},
    {"HttpTotalTimeoutSeconds", "30"},
    {"HttpMaxBodyBytes", "67108864"},
    // A CA bundle to trust instead of the system's (empty: the system store).
    {"HttpCaFile", ""},
    {"StartupConnectTimeoutSeconds", "3"},
    {"StartupTotalTimeoutSeconds", "8"},
    // The running-image poster's fireworks: the host of the marketplace's player movie and
    // the host of the fireworks movies it plays (empty: the hosts its templates hold).
    {"FireworksPlayerHost", ""},
    // The detail-page video player: the host of its loader (secure), the host of the player
    // (plain http) and the seller's video-management site, whose "/seller/video/manage.htm"
    // the video inserter opens.
    {"VideoPlayerLoaderHost", "https://g.alicdn.com"},
    {"VideoPlayerHost", "http://cloud.video.taobao.com"},
    {"SellerVideoHost", "https://v.taobao.com"},
    {"FireworksMovieHost", ""},
    // The falling-movie overlays of "雪花样式：" (items 1..7; item 0's movie is in the templates).
    {"SnowStyleMovie1", "https://img.alicdn.com/tfscom/T1svNgFBxdXXXtxVjX.swf"},
    {"SnowStyleMovie2", "https://img.alicdn.com/tfscom/T1wXoBFh0eXXXtxVjX.swf"},
    {"SnowStyleMovie3", "https://img.alicdn.com/tfscom/T1QuJEFvtXXXXtxVjX.swf"},
    {"SnowStyleMovie4", "https://img.alicdn.com/tfscom/T1R13qFcxcXXXtxVjX.swf"},
    {"SnowStyleMovie5", "https://img.alicdn.com/tfscom/T1colyFDhgXXXtxVjX.swf"},
    {"SnowStyleMovie6", "https://img.alicdn.com/tfscom/T16yTGFedeXXXtxVjX.swf"},
    {"SnowStyleMovie7", "https://img.alicdn.com/tfscom/T1elFJFBlEXXXtxVjX.swf"},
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

// The settings file's section as last read, with what identified the file then. The file is
// read again only when it is another file or was changed (size, times or inode differ).
struct FileStamp {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    friend bool operator==(const FileStamp& a, const FileStamp& b) {
        return a.present == b.present && a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
               a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
    }
};

FileStamp StampOf(const std::filesystem::path& path) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return stamp;
    stamp.present = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

bool RecentlyChanged(const FileStamp& stamp) {
    if (!stamp.present) return false;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const auto nanos = [](const timespec& t) { return static_cast<long double>(t.tv_sec) * 1e9L + t.tv_nsec; };
    constexpr long double kWindow = 50e6L;  // 50 ms
    return nanos(now) - nanos(stamp.modified) < kWindow || nanos(now) - nanos(stamp.changed) < kWindow;
}

struct SettingsFileCache {
    std::mutex mutex;
    bool loaded = false;
    std::filesystem::path path;
    FileStamp stamp;
    std::map<std::string, Text, std::less<>> values;  // by folded name; the first key of a name
    std::size_t reads = 0;
};

SettingsFileCache& FileCache() {
    static SettingsFileCache cache;
    return cache;
}

// The value of `name` in the settings file, reading the file only when it changed.
std::optional<Text> SettingFromFile(const std::string& name) {
    const Text file = GetProgramDirectory() + Text("\\") + Text(std::string(kSettingsFileName));
    const std::filesystem::path path = NativePath(file);
    SettingsFileCache& cache = FileCache();
    std::lock_guard lock(cache.mutex);
    const FileStamp stamp = StampOf(path);
    if (!cache.loaded || cache.path != path || !(cache.stamp == stamp)) {
        cache.values.clear();
        cache.loaded = false;
        const auto read = sys_detail::ReadNativeFile(path);
        ++cache.reads;
        if (read.status == sys_detail::ReadStatus::kOk) {
            for (auto& [key, value] : sys_detail::ParseIniSection(read.bytes, kSettingsSection))
                cache.values.emplace(sys_detail::FoldName(key), std::move(value));
        } else if (read.status == sys_detail::ReadStatus::kError) {
            return std::nullopt;  // tried again at the next call
        }
        // A file changed while it was read is read again at the next call, and so is one
        // changed just now: a second change within the file system's timestamp granularity
        // could keep size and times as they are.
        cache.loaded = StampOf(path) == stamp && !RecentlyChanged(stamp);
        cache.path = path;
        cache.stamp = stamp;
    }
    if (auto it = cache.values.find(sys_detail::FoldName(name)); it != cache.values.end()) return it->second;
    return std::nullopt;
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

std::span<const SettingDefault> KnownSettings() { return kSettingDefaults; }

Text GetSetting(const std::string& name) {
    try {
        {
            Overrides& overrides = TestOverrides();
            std::lock_guard lock(overrides.mutex);
            if (auto it = overrides.values.find(name); it != overrides.values.end()) return it->second;
        }
        for (const SettingDefault& setting : kSettingDefaults) {
            if (setting.name != name) continue;
            if (auto value = SettingFromFile(name)) return *value;
            return Text::FromUtf8(setting.value);
        }
        return {};
    } catch (...) {
        return {};
    }
}

std::size_t SettingsFileReadsForTests() {
    SettingsFileCache& cache = FileCache();
    std::lock_guard lock(cache.mutex);
    return cache.reads;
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
