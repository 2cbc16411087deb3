// The updater's core: the page, the download, the verification, the unpacking and the
// hand-over to the installer.
#include "app/update/update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "app/update/batch.h"
#include "app/update/signature.h"
#include "app/update/zip_extract.h"
#include "platform/net/net.h"
#include "platform/sys/native_files.h"
#include "platform/sys/processes.h"
#include "platform/sys/sys.h"

namespace vornel::update {

namespace fs = std::filesystem;

namespace {

std::mutex& EnvironmentMutex() {
    static std::mutex m;
    return m;
}

std::optional<UpdateEnvironment>& TestEnvironment() {
    static std::optional<UpdateEnvironment> env;
    return env;
}

Text OwnFileName() {
    const fs::path exe = OwnProgramFile();
    return exe.empty() ? Text() : Text::FromUtf8(exe.filename().string());
}

// The staging folder exists afterwards as a real folder of this user, mode 0700.
bool PrepareStaging(const fs::path& staging) { return MakePrivateFolder(AT_FDCWD, staging).ok(); }

void Remove(const fs::path& p) {
    std::error_code ec;
    fs::remove_all(p, ec);
}

// A regular file's bytes, read without following a link; nothing above `cap` bytes.
std::optional<Bytes> ReadRegularFile(const fs::path& path, std::int64_t cap) {
    if (cap < 0) return std::nullopt;
    return ReadFileNoFollow(AT_FDCWD, path, static_cast<std::size_t>(cap));
}

constexpr std::int64_t kMaxSignatureBytes = 64 * 1024;
constexpr int kSignatureTimeoutMs = 30 * 1000;

// The update lock of the staging folder, taken without waiting: its descriptor, or -1 with
// `busy` saying whether another run holds it.
int TakeUpdateLock(const fs::path& staging, bool& busy) {
    busy = false;
    const int fd = ::open((staging / kLockName).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

// The installer's process as its record "<pid> <start time>\n" names it: two decimal numbers,
// the id within the system's range; nothing for any other text.
std::optional<ProcessIdentity> ParseInstallerRecord(std::string_view record) {
    const auto number = [&record](auto& value, char after) {
        const auto [end, ec] = std::from_chars(record.data(), record.data() + record.size(), value);
        if (ec != std::errc() || end == record.data() || end == record.data() + record.size() || *end != after)
            return false;
        record.remove_prefix(static_cast<std::size_t>(end - record.data()) + 1);
        return true;
    };
    if (record.empty() || record.front() < '0' || record.front() > '9') return std::nullopt;
    long long pid = 0;
    if (!number(pid, ' ') || pid <= 0 || pid > kMaxProcessId) return std::nullopt;
    if (record.empty() || record.front() < '0' || record.front() > '9') return std::nullopt;
    std::uint64_t start = 0;
    if (!number(start, '\n') || !record.empty()) return std::nullopt;
    return ProcessIdentity{static_cast<pid_t>(pid), start};
}

// The program itself, by the executable in the install folder: the file an installer puts
// there and starts as its last step (or becomes, with exec). A process running it, and what
// that process starts, is the program at work, never an installer's: it neither keeps a run
// folder nor holds up an update.
std::vector<FileIdentity> ProgramExecutables(const UpdateEnvironment& env) {
    const std::optional<FileIdentity> program = IdentityOfFile(env.programFolder / env.programFileName.ToUtf8());
    return program ? std::vector<FileIdentity>{*program} : std::vector<FileIdentity>{};
}

// Whether the installer a run started from `runFolder`, or any process of its process group
// (a worker it handed its work to) that is not the program, still runs, as its record says.
// The record outlives a change of the installer's working folder or user, which FolderInUse
// cannot see.
bool RecordedInstallerRuns(const fs::path& runFolder, const std::vector<FileIdentity>& programs) {
    const std::optional<Bytes> record = ReadRegularFile(runFolder / kInstallerRecord, 64);
    if (!record) return false;
    const std::optional<ProcessIdentity> installer = ParseInstallerRecord(*record);
    return installer && ProcessGroupRunning(*installer, programs);
}

// Records the installer's process in its run's folder.
void RecordInstaller(const fs::path& runFolder, pid_t pid) {
    // Also when it has ended already (not yet waited for): what it started may run on.
    const std::optional<ProcessIdentity> installer = KnownProcess(pid);
    if (!installer) return;
    const std::string text = std::to_string(installer->pid) + " " + std::to_string(installer->startTime) + "\n";
    const UniqueFd fd(::open((runFolder / kInstallerRecord).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.ok()) WriteAll(fd.get(), text);
}

// Under the lock: what earlier runs (and earlier versions of the updater) left behind, but
// the lock file and the folders a running installer still works in: a run folder whose
// recorded installer (or a worker of its) still runs, and any folder a process other than
// the program works in (an installer of an older updater). True when a recorded installer
// still runs.
bool RemoveFinishedRuns(const fs::path& staging, const std::vector<FileIdentity>& programs) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() != kLockName) entries.push_back(it->path());
    }
    bool installerRuns = false;
    for (const fs::path& p : entries) {
        std::error_code e;
        if (fs::symlink_status(p, e).type() == fs::file_type::directory) {
            if (RecordedInstallerRuns(p, programs)) {
                installerRuns = true;
                continue;
            }
            if (FolderInUse(p, programs)) continue;
        }
        Remove(p);
    }
    return installerRuns;
}

}  // namespace

// --- The update page and small routines ------------------------------------------------------

UpdateInfo ParseUpdatePage(const Text& page) {
    UpdateInfo info;
    info.latestVersion = ExtractBetween(page, T("最新版本="), Text("<"));
    info.releaseNotes = ExtractBetween(page, T("更新说明="), Text("<"));
    info.downloadAddress = TrimAsciiBlanks(ExtractBetween(page, T("更新地址="), Text("<")));
    return info;
}

Text FetchUpdatePage(const HttpTimeouts& timeouts, const HttpStop& stop) {
    const Text address = GetSetting("UpdatePageAddress");
    // Whoever could rewrite a plain page could offer any package ever signed.
    if (address.empty() || !IsDownloadAddress(address, true)) return Text();
    HttpAltRequestOptions options;
    options.timeouts = timeouts;
    options.stop = stop;
    return FetchUtf8Text(address, options);
}

UpdateInfo LoadUpdateInfo(const HttpTimeouts& timeouts, const HttpStop& stop) {
    return ParseUpdatePage(FetchUpdatePage(timeouts, stop));
}

Text ProgramVersion() { return Text(kProgramVersion); }

namespace {

// The dotted parts of a version without their leading zeros; nothing when it is not one.
std::optional<std::vector<std::string>> VersionParts(const Text& version) {
    std::string_view v = TrimAsciiBlanks(version.bytes());
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t dot = v.find('.');
        std::string_view part = v.substr(0, dot);
        if (part.empty()) return std::nullopt;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        while (part.size() > 1 && part.front() == '0') part.remove_prefix(1);
        parts.emplace_back(part);
        if (dot == std::string_view::npos) break;
        v.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

bool IsNewerVersion(const Text& offered, const Text& running) {
    const auto a = VersionParts(offered);
    const auto b = VersionParts(running);
    if (!a || !b) return false;
    for (std::size_t i = 0; i < std::max(a->size(), b->size()); ++i) {
        const std::string x = i < a->size() ? (*a)[i] : "0";
        const std::string y = i < b->size() ? (*b)[i] : "0";
        if (x.size() != y.size()) return x.size() > y.size();
        if (x != y) return x > y;
    }
    return false;
}

Text LastUrlSegment(const Text& address) {
    const std::size_t slash = address.bytes().rfind('/');
    const int p = slash == std::string::npos ? -1 : static_cast<int>(slash) + 1;
    return RightText(address, address.length() - p);
}

bool IsFullFilePath(const Text& path) {
    const std::string& s = path.bytes();
    if (s.empty()) return false;
    if (s[0] == '/') return !FileNameOfPath(path, true).empty();
    const char first = static_cast<char>(s[0] >= 'a' && s[0] <= 'z' ? s[0] - 'a' + 'A' : s[0]);
    if (first < 'A' || first > 'Z') return false;
    if (s.find(":\\") == std::string::npos && s.find(":/") == std::string::npos) return false;
    const Text name = FileNameOfPath(path, true);
    return !name.empty() && name.bytes().back() != '\\';
}

Text UpdateBatchText(const Text& programFileName) {
    return Text("@echo off\r\ntaskkill /im ") + programFileName + Text(" /frem 1\r\ndel update.zip\r\ndel /f /q %0");
}

Text ProgressText(int percent) { return T("已完成更新:") + ValueToText(percent) + Text("%"); }

int ComputePercent(std::int64_t downloaded, std::int64_t total) {
    if (total <= 0 || downloaded <= 0) return 0;
    const double p = std::trunc(static_cast<double>(downloaded) / static_cast<double>(total) * 100.0);
    return p >= 100 ? 100 : static_cast<int>(p);
}

Text FailureText(UpdateStatus status) {
    switch (status) {
        case UpdateStatus::Busy: return T("已有一个更新正在进行，请稍候。");
        case UpdateStatus::NotNewer: return T("当前已是最新版本，无需更新。");
        case UpdateStatus::NoAddress: return T("更新失败：未能读取更新地址");
        case UpdateStatus::NotHttps: return T("更新失败：更新地址不安全");
        case UpdateStatus::NoStaging: return T("更新失败：无法准备更新文件夹");
        case UpdateStatus::DownloadFailed: return T("更新失败：下载未完成");
        case UpdateStatus::SignatureFailed: return T("更新失败：更新包校验未通过");
        case UpdateStatus::ExtractFailed: return T("更新失败：更新包解压失败");
        case UpdateStatus::NoInstaller: return T("更新失败：更新包中没有安装程序");
        case UpdateStatus::InstallerFailed: return T("更新失败：无法启动安装程序");
        case UpdateStatus::Idle:
        case UpdateStatus::Downloading:
        case UpdateStatus::Installed: break;
    }
    return {};
}

// --- The environment ------------------------------------------------------------------------

UpdateEnvironment CurrentUpdateEnvironment() {
    std::optional<UpdateEnvironment> test;
    {
        std::lock_guard lock(EnvironmentMutex());
        test = TestEnvironment();
    }
    UpdateEnvironment env;
    env.programFolder = test && !test->programFolder.empty() ? test->programFolder : InstallDirectory();
    env.staging = test && !test->staging.empty() ? test->staging : NativePath(GetProgramDirectory()) / "update";
    env.programFileName = test && !test->programFileName.empty() ? test->programFileName : OwnFileName();
    env.endOwnProcess = test && test->endOwnProcess ? test->endOwnProcess : [] { std::_Exit(0); };
    if (test && test->runBatch) {
        env.runBatch = test->runBatch;
    } else {
        const Text name = env.programFileName;
        env.runBatch = [name](const fs::path& batch) { return RunBatchFile(batch, BatchContext{name, &EndOwnProcess}); };
    }
    return env;
}

void SetUpdateEnvironmentForTests(std::optional<UpdateEnvironment> environment) {
    std::lock_guard lock(EnvironmentMutex());
    TestEnvironment() = std::move(environment);
}

void EndOwnProcess() {
    const UpdateEnvironment env = CurrentUpdateEnvironment();
    env.endOwnProcess();
}

// --- The session ------------------------------------------------------------------------------

UpdateSession::~UpdateSession() {
    download_.StopDownload();
    ReleaseLock();
}

UpdateStatus UpdateSession::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void UpdateSession::SetStatus(UpdateStatus s) {
    std::lock_guard lock(mutex_);
    status_ = s;
}

void UpdateSession::ReleaseLock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

UpdateStatus UpdateSession::Fail(UpdateStatus s) {
    if (!run_.empty()) Remove(run_);
    unpacked_.clear();
    unpackedFiles_.clear();
    ReleaseLock();
    SetStatus(s);
    return s;
}

void UpdateSession::EndRun() {
    if (!run_.empty() && status() != UpdateStatus::Installed) Remove(run_);
    ReleaseLock();
}

bool UpdateSession::StartUpdate(const UpdateInfo& info, std::function<void(int)> post) {
    if (!info.downloadAddress.empty() && !IsNewerVersion(info.latestVersion, ProgramVersion())) {
        if (status() == UpdateStatus::Downloading && download_.Result() == DownloadResult::Running) return false;
        SetStatus(UpdateStatus::NotNewer);
        return false;
    }
    return StartUpdateDownload(info.downloadAddress, std::move(post));
}

bool UpdateSession::StartUpdateDownload(const Text& address, std::function<void(int)> post) {
    try {
        if (status() == UpdateStatus::Downloading && download_.Result() == DownloadResult::Running) return false;
        EndRun();
        const UpdateEnvironment env = CurrentUpdateEnvironment();
        staging_.clear();
        run_.clear();
        unpacked_.clear();
        unpackedFiles_.clear();
        installerPid_ = 0;
        if (!PrepareStaging(env.staging)) return Fail(UpdateStatus::NoStaging), false;
        // One update at a time: another copy's or window's run keeps all its files.
        bool busy = false;
        lockFd_ = TakeUpdateLock(env.staging, busy);
        if (lockFd_ < 0) return Fail(busy ? UpdateStatus::Busy : UpdateStatus::NoStaging), false;
        staging_ = env.staging;
        // Nothing an earlier update left behind is used again; while an installer one of them
        // started still runs, it has the install folder to itself.
        if (RemoveFinishedRuns(staging_, ProgramExecutables(env))) return Fail(UpdateStatus::Busy), false;
        if (address.empty()) return Fail(UpdateStatus::NoAddress), false;
        if (!IsDownloadAddress(address, true)) return Fail(UpdateStatus::NotHttps), false;
        run_ = MakeFreshFolder(staging_, kRunPrefix);  // a new folder of this run
        if (run_.empty()) return Fail(UpdateStatus::NoStaging), false;
        ++runNumber_;

        post_ = std::move(post);
        const DownloadCallback callback = [this](int code, std::int64_t second, std::int64_t value,
                                                 std::int64_t fourth, std::int64_t fifth) {
            return UpdateDownloadCallback(code, second, value, fourth, fifth);
        };
        task_ = TaskParam{};
        task_.kind = 0x1000;
        task_.connections = 1;
        task_.address = address;
        task_.localFile = run_ / kTmpName;
        task_.httpsOnly = true;
        task_.callback = callback;
        signatureTask_ = TaskParam{};
        signatureTask_.address = address + Text(".sig");
        signatureTask_.localFile = run_ / kSignatureName;
        signatureTask_.httpsOnly = true;
        signatureTask_.maxBytes = kMaxSignatureBytes;
        signatureTask_.totalTimeoutMs = kSignatureTimeoutMs;
        signatureTask_.callback = callback;
        phase_ = kPackagePhase;
        packageResult_ = DownloadResult::None;
        {
            std::lock_guard lock(mutex_);
            packageFile_.clear();
        }
        SetStatus(UpdateStatus::Downloading);
        if (!download_.AddDownloadTask(task_)) return Fail(UpdateStatus::DownloadFailed), false;
        return true;
    } catch (...) {
        Fail(UpdateStatus::DownloadFailed);
        return false;
    }
}

int UpdateSession::UpdateDownloadCallback(int code, std::int64_t, std::int64_t value, std::int64_t, std::int64_t) {
    const bool package = phase_.load() == kPackagePhase;
    switch (code) {
        case kDownloadTotalKnown:
            if (package) total_ = value;
            return 0;
        case kDownloadProgress:
            // The signature's bytes show as progress too; the percentage stays the package's.
            if (package) percent_ = ComputePercent(download_.DownloadedBytes(), total_.load());
            if (post_) post_(2);
            return 0;
        case kDownloadEnded:
            if (package) {
                packageResult_ = download_.Result();
                {
                    std::lock_guard lock(mutex_);
                    packageFile_ = download_.LocalFile();
                }
                // The signature follows on this thread; the task ends with it.
                if (packageResult_.load() == DownloadResult::Completed && download_.ChainDownloadTask(signatureTask_)) {
                    phase_ = kSignaturePhase;
                    return 0;
                }
            }
            if (post_) post_(1);
            return 0;
        case kDownloadFileExists:
            return 1;  // give the transfer up: a file we did not download is never used
        default:
            return 0;
    }
}

UpdateStatus UpdateSession::FinishUpdate() {
    try {
        if (status() != UpdateStatus::Downloading) return status();
        if (!download_.WaitForEnd(std::chrono::seconds(30))) return status();
        fs::path packageFile;
        {
            std::lock_guard lock(mutex_);
            packageFile = packageFile_;
        }
        if (packageResult_.load() != DownloadResult::Completed || packageFile != task_.localFile)
            return Fail(UpdateStatus::DownloadFailed);
        if (phase_.load() != kSignaturePhase || download_.Result() != DownloadResult::Completed ||
            download_.LocalFile() != signatureTask_.localFile)
            return Fail(UpdateStatus::SignatureFailed);

        const fs::path archive = run_ / kArchiveName;
        std::error_code ec;
        fs::rename(task_.localFile, archive, ec);
        if (ec) return Fail(UpdateStatus::DownloadFailed);
        const std::optional<Bytes> package = ReadRegularFile(archive, task_.maxBytes);
        if (!package) return Fail(UpdateStatus::DownloadFailed);
        const std::optional<Bytes> signature = ReadRegularFile(signatureTask_.localFile, kMaxSignatureBytes);
        Remove(signatureTask_.localFile);

        // Nothing is unpacked without the maker's signature over exactly these bytes.
        if (!signature || !VerifyPackageSignature(*package, *signature, GetSetting("UpdatePublicKey")))
            return Fail(UpdateStatus::SignatureFailed);

        const fs::path folder = run_ / kPackageFolder;
        if (::mkdir(folder.c_str(), 0700) != 0) return Fail(UpdateStatus::ExtractFailed);
        std::vector<std::string> files;
        if (ExtractZip(*package, folder, {}, &files) != 1) return Fail(UpdateStatus::ExtractFailed);
        unpacked_ = folder;
        unpackedFiles_ = std::move(files);
        InstallUpdate(100);
        return status();
    } catch (...) {
        return Fail(UpdateStatus::ExtractFailed);
    }
}

bool UpdateSession::InstallUpdate(int percent) {
    try {
        const UpdateEnvironment env = CurrentUpdateEnvironment();
        const Text batchText = UpdateBatchText(env.programFileName);
        if (percent < 100 || unpacked_.empty()) return false;

        // Only the installer this verified package brought.
        const fs::path installer = unpacked_ / kInstallerName;
        bool fromPackage = false;
        for (const std::string& f : unpackedFiles_) fromPackage = fromPackage || f == kInstallerName;
        struct stat st {};
        if (!fromPackage || ::lstat(installer.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            Fail(UpdateStatus::NoInstaller);
            return false;
        }

        const fs::path batch = run_ / kBatchName;
        WriteFileBytes(Text::FromUtf8(batch.string()), batchText.bytes());
        // Started twice, as the shell-open and the program start of the batch did.
        env.runBatch(batch);
        env.runBatch(batch);

        if (::chmod(installer.c_str(), 0700) != 0) {
            Fail(UpdateStatus::InstallerFailed);
            return false;
        }
        installerPid_ = StartProcess(installer, {env.programFolder.string()}, unpacked_);
        if (installerPid_ == 0) {
            Fail(UpdateStatus::InstallerFailed);
            return false;
        }
        // Its folder stays, and later updates wait, while this very process runs.
        RecordInstaller(run_, installerPid_);
        SetStatus(UpdateStatus::Installed);
        env.endOwnProcess();
        return true;
    } catch (...) {
        Fail(UpdateStatus::InstallerFailed);
        return false;
    }
}

void UpdateSession::EndUnattendedRun(std::uint64_t run) {
    if (run != runNumber_ || status() != UpdateStatus::Downloading) return;
    download_.WaitForEnd(std::chrono::seconds(30));
    Fail(UpdateStatus::Idle);
}

UpdateSession& SessionFor(const std::string& windowId) {
    static std::mutex m;
    static std::map<std::string, std::unique_ptr<UpdateSession>> sessions;
    std::lock_guard lock(m);
    std::unique_ptr<UpdateSession>& s = sessions[windowId];
    if (!s) s = std::make_unique<UpdateSession>();
    return *s;
}

void StopUpdateDownloads() {
    for (const char* id : {"SystemUpdateWindow", "UpdatePromptWindow"}) SessionFor(id).download().StopDownload();
}

}  // namespace vornel::update
