// The online updater's core, shared by the two update windows (update_windows.h).
//
// An update runs in a few steps:
//   1. LoadUpdateInfo reads the update page (the setting "UpdatePageAddress", https only):
//      the latest version, the release notes and the package address after their markers.
//      Only a version newer than the program's own (ProgramVersion) is offered.
//   2. UpdateSession::StartUpdateDownload takes the update lock of the data folder (one
//      update at a time, across the program's copies and windows; held for the whole run),
//      removes what earlier runs left in the staging folder but for the folders a running
//      program still works in (an installer started by an earlier run: the run folder whose
//      recorded installer, or any process of the installer's process group, still runs; or
//      a folder a process works in), refuses to start while such an installer runs, makes
//      this run's own
//      folder and downloads the package on the download service's thread into it as
//      "update.zip.tmp", then, on the same thread and under the same stop, its detached
//      signature (package address + ".sig") as "update.zip.sig". Both addresses must be
//      https. The callback (UpdateDownloadCallback) posts 2 for progress and 1 once, when
//      both transfers have ended.
//   3. UpdateSession::FinishUpdate, on the UI thread: the complete download becomes
//      "update.zip"; it is checked against the signature and the pinned key (the setting
//      "UpdatePublicKey"); only a package with a valid signature is unpacked, from the very
//      bytes that were checked, into the run's "package" folder; InstallUpdate then writes
//      "BAT.bat", runs it with the batch interpreter, starts the installer "Vornel安装包.exe"
//      taken from this package (with the standard descriptors only, as the leader of a
//      process group of its own), records its process (id and start time) in the run's
//      folder as "installer.pid", and ends the program's own process.
// Any failure stops there: nothing is unpacked or started, the run's folder is deleted, the
// lock is given back and the window shows FailureText of the status. A transfer whose
// window has closed ends the same way when it ends (EndUnattendedRun): nothing is installed.
//
// Folders: the staging folder is "<data folder>/update" (mode 0700, never a link) holding
// the lock file and one folder per run; the installer runs in its run's package folder with
// the program folder (the install folder, InstallDirectory(), as it was when the program
// started, wherever an installer has moved the program's file since) as its one argument.
// Tests replace both folders, the program's file name and the end of the process
// (SetUpdateEnvironmentForTests).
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
#include "platform/net/net.h"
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
// when a marker or the "<" after it is missing. The first occurrence counts. The address
// loses the blanks, tabs and line breaks around it (as the version does when compared).
UpdateInfo ParseUpdatePage(const Text& page);
// FetchUtf8Text of the update page under `timeouts`, ended as failed by `stop`; empty when
// the page cannot be read, no address is set or the address is not https (nothing is fetched
// then). Any thread.
Text FetchUpdatePage(const HttpTimeouts& timeouts = {}, const HttpStop& stop = {});
// The update page fetched and parsed.
UpdateInfo LoadUpdateInfo(const HttpTimeouts& timeouts = {}, const HttpStop& stop = {});

// The running program's version (what its main window's version label shows).
inline constexpr char kProgramVersion[] = "1.0.9";
Text ProgramVersion();
// Whether `offered` is a later version than `running`: both dotted numbers ("1.0.10"),
// compared part by part as whole numbers, a missing part counting as 0 ("1.1" = "1.1.0").
// Spaces around a version are ignored; an offered version that is not such a number
// ("", "1.x", "1..0", "v1.2") is never newer.
bool IsNewerVersion(const Text& offered, const Text& running);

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

inline constexpr char kLockName[] = "update.lock";       // in the staging folder
inline constexpr char kRunPrefix[] = "run-";             // a run's folder: "run-" + 6 characters
inline constexpr char kTmpName[] = "update.zip.tmp";
inline constexpr char kSignatureName[] = "update.zip.sig";
inline constexpr char kArchiveName[] = "update.zip";
inline constexpr char kBatchName[] = "BAT.bat";
inline constexpr char kPackageFolder[] = "package";
inline constexpr char kInstallerName[] = "Vornel安装包.exe";  // UTF-8 on disk
inline constexpr char kInstallerRecord[] = "installer.pid";  // in a run's folder: "<pid> <start time>"

struct UpdateEnvironment {
    std::filesystem::path programFolder;  // what the installer updates
    std::filesystem::path staging;        // where the update works
    Text programFileName;                 // the program's executable file name (GBK)
    std::function<void()> endOwnProcess;  // ends this process with exit code 0
    // Runs the batch file; RunBatchFile by default.
    std::function<bool(const std::filesystem::path& batch)> runBatch;
};

// The environment in force: the test's, else the program folder InstallDirectory(), the
// staging folder "<data folder>/update", the executable's file name (OwnProgramFile: folder
// and name as they were when the program started), _exit(0) and the batch interpreter.
UpdateEnvironment CurrentUpdateEnvironment();
// Replaces the environment (members left empty keep their default); nothing restores it.
void SetUpdateEnvironmentForTests(std::optional<UpdateEnvironment> environment);
// Ends the program's own process as the environment says.
void EndOwnProcess();

// --- One window's update ---------------------------------------------------------------------

enum class UpdateStatus {
    Idle,
    Downloading,
    Busy,             // another update of this data folder is running
    NotNewer,         // the page offers no version newer than the program's own
    NoAddress,        // the page gave no package address
    NotHttps,         // the package address is not https
    NoStaging,        // the staging folder (or its lock file) cannot be made or used
    DownloadFailed,   // the transfer failed or was given up
    SignatureFailed,  // no valid signature for the package
    ExtractFailed,    // the package could not be unpacked safely
    NoInstaller,      // the package holds no installer
    InstallerFailed,  // the installer could not be started
    Installed,        // the installer runs; the program has been ended
};

// What the window shows for a failure (and for Busy and NotNewer); empty for Idle,
// Downloading and Installed.
Text FailureText(UpdateStatus status);

class UpdateSession {
public:
    UpdateSession() = default;
    // Stops the transfer and gives the lock back.
    ~UpdateSession();
    UpdateSession(const UpdateSession&) = delete;
    UpdateSession& operator=(const UpdateSession&) = delete;

    // What "立即更新" does: NotNewer (touching nothing) when the page names a package but
    // no version newer than ProgramVersion(), else StartUpdateDownload of its address.
    bool StartUpdate(const UpdateInfo& info, std::function<void(int kind)> post);
    // Takes the lock, fills the tasks and starts the transfers; `post` receives the kinds 2
    // (progress) and 1 (ended) on the download's thread. False, with the status saying why,
    // when nothing starts; with Busy nothing of the running update is touched.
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
    // This run's folder in the staging folder (empty before a run has made one).
    const std::filesystem::path& runFolder() const { return run_; }
    // The installer's process id once started, else 0 (for tests).
    pid_t installerPid() const { return installerPid_; }
    // The number of the run the last StartUpdateDownload started (0 before any).
    std::uint64_t run() const { return runNumber_; }
    // The transfer of run `run` ended after its window had closed: unless another run has
    // begun since, the run ends with nothing installed: its folder goes, the lock is given
    // back and the session is Idle again.
    void EndUnattendedRun(std::uint64_t run);

private:
    void SetStatus(UpdateStatus s);
    UpdateStatus Fail(UpdateStatus s);
    // Ends what is left of the previous run of this session: the lock is given back; its
    // folder is deleted unless its installer was started.
    void EndRun();
    void ReleaseLock();

    enum Phase : int { kPackagePhase, kSignaturePhase };

    TaskParam task_;
    TaskParam signatureTask_;
    std::atomic<int> phase_{kPackagePhase};
    std::atomic<DownloadResult> packageResult_{DownloadResult::None};
    std::filesystem::path packageFile_;   // under mutex_
    std::function<void(int)> post_;
    std::atomic<std::int64_t> total_{0};
    std::atomic<int> percent_{0};
    mutable std::mutex mutex_;
    UpdateStatus status_ = UpdateStatus::Idle;
    std::filesystem::path staging_;
    std::filesystem::path run_;
    int lockFd_ = -1;
    std::filesystem::path unpacked_;      // the folder of the verified package, once unpacked
    std::vector<std::string> unpackedFiles_;
    pid_t installerPid_ = 0;
    std::uint64_t runNumber_ = 0;
    // Last, so that its thread (which calls back into the members above) ends first.
    Download download_;
};

// The sessions of the two update windows; they live until the program ends.
UpdateSession& SessionFor(const std::string& windowId);
// Stops every session's transfer (at exit).
void StopUpdateDownloads();

}  // namespace vornel::update
