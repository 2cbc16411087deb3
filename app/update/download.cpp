// The updater's download service on libcurl.
#include "app/update/download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/net.h"
#include "platform/sys/native_files.h"
#include "platform/sys/sys.h"

namespace vornel::update {

namespace {

constexpr long kMaxRedirects = 10;
constexpr int kOtherNames = 99;

bool GlobalInit() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// The address as curl is to get it, or nothing when it is not usable.
std::optional<std::string> NormalisedUrl(const Text& address, bool httpsOnly) {
    const std::string& a = address.bytes();
    if (a.empty() || a.size() > 8192) return std::nullopt;
    // A scheme and a host: curl would read "http:///x" as the host "x".
    const std::size_t authority = a.find("://");
    if (authority == std::string::npos || authority + 3 >= a.size() || a[authority + 3] == '/' ||
        a[authority + 3] == '\\')
        return std::nullopt;
    std::string encoded;
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : a) {
        if (IsControlCharacter(c) || c == ' ') return std::nullopt;
        if (c >= 0x80) {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, encoded.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* scheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK || !scheme) return std::nullopt;
    const std::string s = scheme;
    curl_free(scheme);
    if (s != "https" && (httpsOnly || s != "http")) return std::nullopt;
    char* host = nullptr;
    if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || !host) return std::nullopt;
    const bool hasHost = host[0] != '\0';
    curl_free(host);
    if (!hasHost) return std::nullopt;
    char* full = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK || !full) return std::nullopt;
    std::string out = full;
    curl_free(full);
    return out;
}

long SettingMs(const char* name, long fallbackSeconds) {
    const std::int64_t v = TextToInt(GetSetting(name));
    return (v > 0 ? static_cast<long>(v) : fallbackSeconds) * 1000;
}

// What the transfer's callbacks share.
struct Transfer {
    CURL* curl = nullptr;
    int fd = -1;
    const TaskParam* task = nullptr;
    std::atomic<std::int64_t>* downloaded = nullptr;
    std::atomic<bool>* stop = nullptr;
    bool totalSent = false;
    long status = 0;
    bool failed = false;

    void SendTotal() {
        if (totalSent) return;
        totalSent = true;
        curl_off_t length = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0 &&
            task->callback) {
            task->callback(kDownloadTotalKnown, 0, static_cast<std::int64_t>(length), 0, 0);
        }
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->stop->load()) return 0;
    t->SendTotal();
    const std::int64_t before = t->downloaded->load();
    if (static_cast<std::int64_t>(n) > t->task->maxBytes - before) {
        t->failed = true;
        return 0;
    }
    if (!WriteAll(t->fd, std::string_view(data, n))) {
        t->failed = true;
        return 0;
    }
    t->downloaded->store(before + static_cast<std::int64_t>(n));
    if (t->task->callback) t->task->callback(kDownloadProgress, 0, before + static_cast<std::int64_t>(n), 0, 0);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    const std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        t->status = 0;
        const std::size_t sp = line.find(' ');
        if (sp != std::string_view::npos) {
            for (std::size_t i = sp + 1; i < line.size() && line[i] >= '0' && line[i] <= '9' && t->status < 1000; ++i)
                t->status = t->status * 10 + (line[i] - '0');
        }
    }
    // A redirect from https to http is refused before curl follows it.
    if (t->status >= 300 && t->status < 400 && StartsWithIgnoreCase(line, "location:")) {
        std::string_view value = line.substr(9);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        char* current = nullptr;
        curl_easy_getinfo(t->curl, CURLINFO_EFFECTIVE_URL, &current);
        if (current && StartsWithIgnoreCase(current, "https:") && !StartsWithIgnoreCase(value, "https:") &&
            value.find("://") != std::string_view::npos) {
            t->failed = true;
            return 0;
        }
    }
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

// Creates the local file new: an existing file (or link) makes it fail with EEXIST.
int CreateNew(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

bool IsDownloadAddress(const Text& address, bool httpsOnly) {
    try {
        return NormalisedUrl(address, httpsOnly).has_value();
    } catch (...) {
        return false;
    }
}

Download::~Download() { StopDownload(); }

bool Download::AddDownloadTask(const TaskParam& task) {
    try {
        std::unique_lock lock(mutex_);
        if (running_) return false;
        if (task.kind != 0x1000 || task.localFile.empty() || !NormalisedUrl(task.address, task.httpsOnly)) return false;
        if (thread_.joinable()) {
            lock.unlock();
            thread_.join();
            lock.lock();
            if (running_) return false;
        }
        running_ = true;
        localFile_ = task.localFile;
        stop_ = false;
        downloaded_ = 0;
        result_ = DownloadResult::Running;
        thread_ = std::thread([this, task] { Run(task); });
        return true;
    } catch (...) {
        std::lock_guard lock(mutex_);
        running_ = false;
        result_ = DownloadResult::Failed;
        return false;
    }
}

void Download::StopDownload() {
    stop_ = true;
    std::thread t;
    {
        std::lock_guard lock(mutex_);
        t = std::move(thread_);
    }
    if (t.joinable()) t.join();
}

bool Download::WaitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return ended_.wait_for(lock, timeout, [this] { return !running_; });
}

std::filesystem::path Download::LocalFile() const {
    std::lock_guard lock(mutex_);
    return localFile_;
}

bool Download::ChainDownloadTask(const TaskParam& next) {
    try {
        std::lock_guard lock(mutex_);
        if (!chainOpen_ || stop_.load() || thread_.get_id() != std::this_thread::get_id()) return false;
        if (next.kind != 0x1000 || next.localFile.empty() || !NormalisedUrl(next.address, next.httpsOnly)) return false;
        chained_ = next;
        return true;
    } catch (...) {
        return false;
    }
}

DownloadResult Download::RunTransfer(const TaskParam& task) {
    try {
        const std::optional<std::string> url = NormalisedUrl(task.address, task.httpsOnly);
        if (!url || !GlobalInit()) return DownloadResult::Failed;

        std::filesystem::path target = task.localFile;
        int fd = CreateNew(target);
        if (fd < 0 && errno == EEXIST) {
            struct stat st {};
            const std::int64_t size = ::lstat(target.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
            const int answer = task.callback ? task.callback(kDownloadFileExists, 0, size, 0, 0) : 1;
            if (answer != 0) return DownloadResult::GaveUp;
            for (int i = 1; i <= kOtherNames && fd < 0 && errno == EEXIST; ++i) {
                target = task.localFile;
                target += "." + std::to_string(i);
                fd = CreateNew(target);
            }
            std::lock_guard lock(mutex_);
            localFile_ = target;
        }
        if (fd < 0) return DownloadResult::Failed;

        std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
        Transfer t;
        t.curl = curl.get();
        t.fd = fd;
        t.task = &task;
        t.downloaded = &downloaded_;
        t.stop = &stop_;
        bool set = static_cast<bool>(curl);
        auto opt = [&](CURLoption o, auto v) { set = set && curl_easy_setopt(curl.get(), o, v) == CURLE_OK; };
        const bool secure = StartsWithIgnoreCase(*url, "https:");
        opt(CURLOPT_URL, url->c_str());
        opt(CURLOPT_PROTOCOLS_STR, task.httpsOnly ? "https" : "http,https");
        opt(CURLOPT_REDIR_PROTOCOLS_STR, secure || task.httpsOnly ? "https" : "http,https");
        opt(CURLOPT_FOLLOWLOCATION, 1L);
        opt(CURLOPT_MAXREDIRS, kMaxRedirects);
        opt(CURLOPT_NOSIGNAL, 1L);
        opt(CURLOPT_CONNECTTIMEOUT_MS,
            task.connectTimeoutMs > 0 ? static_cast<long>(task.connectTimeoutMs) : SettingMs("HttpConnectTimeoutSeconds", 5));
        if (task.totalTimeoutMs > 0) opt(CURLOPT_TIMEOUT_MS, static_cast<long>(task.totalTimeoutMs));
        if (task.stallSeconds > 0) {
            opt(CURLOPT_LOW_SPEED_LIMIT, 1L);
            opt(CURLOPT_LOW_SPEED_TIME, static_cast<long>(task.stallSeconds));
        }
        opt(CURLOPT_SSL_VERIFYPEER, 1L);
        opt(CURLOPT_SSL_VERIFYHOST, 2L);
        const Text caFile = GetSetting("HttpCaFile");
        if (!caFile.empty()) opt(CURLOPT_CAINFO, caFile.c_str());
        opt(CURLOPT_PROXY, "");  // direct, whatever the environment says
        opt(CURLOPT_FAILONERROR, 1L);
        opt(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(task.maxBytes));
        opt(CURLOPT_USERAGENT, "Vornel-Updater");
        opt(CURLOPT_WRITEFUNCTION, &OnBody);
        opt(CURLOPT_WRITEDATA, static_cast<void*>(&t));
        opt(CURLOPT_HEADERFUNCTION, &OnHeader);
        opt(CURLOPT_HEADERDATA, static_cast<void*>(&t));
        opt(CURLOPT_XFERINFOFUNCTION, &OnProgress);
        opt(CURLOPT_XFERINFODATA, static_cast<void*>(&t));
        opt(CURLOPT_NOPROGRESS, 0L);

        CURLcode code = CURLE_FAILED_INIT;
        if (set) code = curl_easy_perform(curl.get());
        bool ok = set && code == CURLE_OK && !t.failed;
        long status = 0;
        if (ok) {
            curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
            ok = status >= 200 && status < 300;
        }
        if (ok) {
            t.SendTotal();
            curl_off_t length = -1;
            if (curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
                ok = length == downloaded_.load();
        }
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (!ok) ::unlink(target.c_str());
        return ok ? DownloadResult::Completed : stop_.load() ? DownloadResult::Stopped : DownloadResult::Failed;
    } catch (...) {
        return DownloadResult::Failed;
    }
}

void Download::Run(TaskParam task) {
    for (;;) {
        const DownloadResult result = stop_.load() ? DownloadResult::Stopped : RunTransfer(task);
        result_ = result;
        {
            std::lock_guard lock(mutex_);
            chainOpen_ = true;
            chained_.reset();
        }
        if (task.callback) {
            try {
                task.callback(kDownloadEnded, 0, result == DownloadResult::Completed ? 1 : 0, 0, 0);
            } catch (...) {
            }
        }
        std::lock_guard lock(mutex_);
        chainOpen_ = false;
        // A chained transfer asked for before a stop still delivers its code 4 (Stopped).
        if (!chained_) {
            running_ = false;
            ended_.notify_all();
            return;
        }
        task = std::move(*chained_);
        chained_.reset();
        localFile_ = task.localFile;
        downloaded_ = 0;
        result_ = DownloadResult::Running;
    }
}

}  // namespace vornel::update
