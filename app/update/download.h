// The download service of the updater: one file transfer on a thread of its own, reporting
// through a callback.
//
// A Download holds at most one task at a time. AddDownloadTask starts the transfer and
// returns at once; the callback is then called on the transfer's thread with a code:
//   3  the total length is known (value = the length in bytes);
//   16 more bytes arrived (DownloadedBytes() gives the count so far);
//   18 the local file exists already (value = its size): answer 1 to give up the transfer,
//      0 to have the service write to another name (the local file + ".1", ".2", ...);
//   4  the task has ended, well or not (value 1 when the file is complete); the last call.
// Only the answer to 18 matters. Result() is set before the call with code 4.
// From within that call (on the transfer's thread) ChainDownloadTask may name one more
// transfer: it then runs on the same thread right after, under the same StopDownload, with
// callbacks of its own, and the task ends with its code 4 (which may chain again).
//
// Every transfer: http or https only, also for every redirect, and never from https to
// http; TLS certificates and host names verified (a CA bundle from the setting "HttpCaFile"
// when it is set); connect and total time-outs; a transfer that stalls ends; a size cap; an
// HTTP status other than 2xx, a body shorter than its announced length or a body over the
// cap is a failure. The local file is created new (never opened through a symbolic link),
// mode 0600; a failed transfer deletes what it wrote.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/text/text.h"

namespace vornel::update {

enum : int {
    kDownloadTotalKnown = 3,
    kDownloadEnded = 4,
    kDownloadProgress = 16,
    kDownloadFileExists = 18,
};

// code, a second value, value, two more values -> the answer to the service.
using DownloadCallback =
    std::function<int(int code, std::int64_t second, std::int64_t value, std::int64_t fourth, std::int64_t fifth)>;

struct TaskParam {
    int kind = 0x1000;                       // a download; the only kind the service runs
    int connections = 1;                     // one connection is all this service uses
    Text address;
    std::filesystem::path localFile;
    DownloadCallback callback;
    bool httpsOnly = false;                  // refuse an http address
    std::int64_t maxBytes = 512LL * 1024 * 1024;
    int connectTimeoutMs = 0;                // 0: the setting "HttpConnectTimeoutSeconds"
    int totalTimeoutMs = 30 * 60 * 1000;
    int stallSeconds = 60;                   // slower than 1 byte/s for this long: failure
};

enum class DownloadResult {
    None,       // no task yet
    Running,
    Completed,  // the whole body is in the local file
    Failed,     // network, HTTP status, size or file failure; nothing is left behind
    GaveUp,     // the local file existed and the callback gave the transfer up
    Stopped,    // StopDownload ended it
};

class Download {
public:
    Download() = default;
    // StopDownload.
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Starts the transfer. False when a task is still running, when the address is not an
    // http or https address (https only with httpsOnly), when the kind is not 0x1000, or
    // when no local file is named.
    bool AddDownloadTask(const TaskParam& task);
    // Only from the callback with code 4, on the transfer's own thread: runs `next` once this
    // call returns, on the same thread. False (nothing chained) anywhere else, after
    // StopDownload, or for a task AddDownloadTask would refuse.
    bool ChainDownloadTask(const TaskParam& next);
    // Ends a running transfer (a chained one too) and waits for its thread; harmless without
    // one.
    void StopDownload();
    // Waits for the running task to end (code 4 delivered); true when none is running.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    std::int64_t DownloadedBytes() const { return downloaded_.load(); }
    DownloadResult Result() const { return result_.load(); }
    // The file the last transfer wrote to (another name when the callback asked for one).
    std::filesystem::path LocalFile() const;

private:
    void Run(TaskParam task);
    DownloadResult RunTransfer(const TaskParam& task);

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::thread thread_;
    bool running_ = false;
    bool chainOpen_ = false;             // within the callback with code 4
    std::optional<TaskParam> chained_;
    std::filesystem::path localFile_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> downloaded_{0};
    std::atomic<DownloadResult> result_{DownloadResult::None};
};

// Whether an address is one the service takes: http or https (https only when asked), a
// host, no spaces or control bytes. Bytes above 0x7F are sent percent-encoded.
bool IsDownloadAddress(const Text& address, bool httpsOnly);

}  // namespace vornel::update
