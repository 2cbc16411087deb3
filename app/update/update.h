// The online updater's core, shared by the two update windows (update_windows.h).
//
// An update runs in a few steps:
//   1. LoadUpdateInfo reads the update page (the setting "UpdatePageAddress"): the latest
//      version, the release notes and the package address after their markers.
//   2. UpdateSession::StartUpdateDownload first deletes whatever an earlier update left in
//      the staging folder (a stale or planted ".tmp", an old "update.zip", "BAT.bat", an
//      unpacked package), then downloads the package on the download service's thread into
//      the staging folder as "update.zip.tmp". The package address must be https. The callback
//      (UpdateDownloadCallback) posts 2 for progress and 1 for the end to the window.
//   3. UpdateSession::FinishUpdate, on the UI thread once the task has ended: the complete
//      download becomes "update.zip"; its detached signature (package address + ".sig") is
//      fetched and checked against the pinned key (the setting "UpdatePublicKey"); only a
//      package with a valid signature is unpacked, from the very bytes that were checked,
//      into a fresh private folder; InstallUpdate then writes "BAT.bat", runs it with the
//      batch interpreter, starts the installer "Vornel安装包.exe" taken from this package,
//      and ends the program's own process.
// Any failure stops there: nothing is unpacked or started, what was downloaded is deleted,
// and the window shows FailureText of the status.
//
// Folders: the staging folder is "<data folder>/update" (mode 0700, never a link); the
// installer runs in the unpacked package's folder with the program folder (the install
// folder, InstallDirectory()) as its one argument. Tests replace both folders, the
// program's file name and the end of the process (SetUpdateEnvironmentForTests).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/update/download.h"
#include "platform/text/text.h"

namespace vornel::update {

// --- The update page -------------------------------------------------------------------------

struct UpdateInfo {
    Text latestVersion;
    Text releaseNotes;
    Text downloadAddress;
    friend bool operator==(const UpdateInfo&, const UpdateInfo&) = default;
};

// The values after "最新版本=", "更新说明=" and "更新地址=", each up to the next "<"; empty
// when a marker or the "<" after it is missing. The first occurrence counts.
UpdateInfo ParseUpdatePage(const Text& page);
// FetchUtf8Text of the update page, parsed; empty values when the page cannot be read or
// no address is set.
UpdateInfo LoadUpdateInfo();

// --- Small routines --------------------------------------------------------------------------

// The text after the last "/", query included; the whole address when it has no "/".
Text LastUrlSegment(const Text& address);
// A full file path: a drive letter, ":\" or ":/", and a file name that does not end with
// "\"; or an absolute native path ("/...") with a file name.
bool IsFullFilePath(const Text& path);
// The batch file's text: four lines joined by CR LF, no line end after the last.
Text UpdateBatchText(const Text& programFileName);
// "已完成更新:" + percent + "%".
Text ProgressText(int percent);
// downloaded / total * 100 cut toward zero, held to 0 .. 100; 0 for a total of 0.
int ComputePercent(std::int64_t downloaded, std::int64_t total);

// --- Where the update works ------------------------------------------------------------------

inline constexpr char kTmpName[] = "update.zip.tmp";
inline constexpr char kArchiveName[] = "update.zip";
inline constexpr char kBatchName[] = "BAT.bat";
inline constexpr char kPackageFolder[] = "package";
inline constexpr char kInstallerName[] = "Vornel安装包.exe";  // UTF-8 on disk

struct UpdateEnvironment {
    std::filesystem::path programFolder;  // what the installer updates
    std::filesystem::path staging;        // where the update works
    Text programFileName;                 // the program's executable file name (GBK)
    std::function<void()> endOwnProcess;  // ends this process with exit code 0
    // Runs the batch file; RunBatchFile by default.
    std::function<bool(const std::filesystem::path& batch)> runBatch;
};

// The environment in force: the test's, else the program folder InstallDirectory(), the
// staging folder "<data folder>/update", the executable's file name, _exit(0) and the batch
// interpreter.
UpdateEnvironment CurrentUpdateEnvironment();
// Replaces the environment (members left empty keep their default); nothing restores it.
void SetUpdateEnvironmentForTests(std::optional<UpdateEnvironment> environment);
// Ends the program's own process as the environment says.
void EndOwnProcess();

// --- One window's update ---------------------------------------------------------------------

enum class UpdateStatus {
    Idle,
    Downloading,
    NoAddress,        // the page gave no package address
    NotHttps,         // the package address is not https
    NoStaging,        // the staging folder cannot be made
    DownloadFailed,   // the transfer failed or was given up
    SignatureFailed,  // no valid signature for the package
    ExtractFailed,    // the package could not be unpacked safely
    NoInstaller,      // the package holds no installer
    InstallerFailed,  // the installer could not be started
    Installed,        // the installer runs; the program has been ended
};

// What the window shows for a failure; empty for Idle, Downloading and Installed.
Text FailureText(UpdateStatus status);

class UpdateSession {
public:
    UpdateSession() = default;
    UpdateSession(const UpdateSession&) = delete;
    UpdateSession& operator=(const UpdateSession&) = delete;

    // Fills the task and starts the transfer; `post` receives the kinds 2 (progress) and 1
    // (ended) on the download's thread. False, with the status saying why, when nothing
    // starts.
    bool StartUpdateDownload(const Text& address, std::function<void(int kind)> post);
    // The download service's callback.
    int UpdateDownloadCallback(int code, std::int64_t second, std::int64_t value, std::int64_t fourth,
                               std::int64_t fifth);
    // The finishing steps after the task has ended (the posted kind 1).
    UpdateStatus FinishUpdate();
    // The hand-over: only with a package that was verified and unpacked by FinishUpdate and
    // a percentage of 100; true when the installer was started (and the program ended).
    bool InstallUpdate(int percent);

    int percent() const { return percent_.load(); }
    std::int64_t total() const { return total_.load(); }
    UpdateStatus status() const;
    Download& download() { return download_; }
    const TaskParam& task() const { return task_; }
    // The installer's process id once started, else 0 (for tests).
    pid_t installerPid() const { return installerPid_; }

private:
    void SetStatus(UpdateStatus s);
    UpdateStatus Fail(UpdateStatus s);

    TaskParam task_;
    std::function<void(int)> post_;
    std::atomic<std::int64_t> total_{0};
    std::atomic<int> percent_{0};
    mutable std::mutex mutex_;
    UpdateStatus status_ = UpdateStatus::Idle;
    std::filesystem::path staging_;
    std::filesystem::path unpacked_;      // the folder of the verified package, once unpacked
    std::vector<std::string> unpackedFiles_;
    pid_t installerPid_ = 0;
    // Last, so that its thread (which calls back into the members above) ends first.
    Download download_;
};

// The sessions of the two update windows; they live until the program ends.
UpdateSession& SessionFor(const std::string& windowId);
// Stops every session's transfer (at exit).
void StopUpdateDownloads();

}  // namespace vornel::update
