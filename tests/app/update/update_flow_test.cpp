// The whole update against an https server on 127.0.0.1: download, signature, unpacking,
// the batch file and the hand-over to the installer; and every way it must stop short.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <algorithm>
#include <mutex>
#include <sstream>

#include "app/update/batch.h"
#include "app/update/update.h"
#include "platform/sys/processes.h"
#include "platform/sys/sys.h"
#include "support/fd_listing.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "update_test_support.h"

extern char** environ;

namespace vornel::update {
namespace {

namespace fs = std::filesystem;

const char kBatch[] = "@echo off\r\ntaskkill /im vornel /frem 1\r\ndel update.zip\r\ndel /f /q %0";

class UpdateFlowTest : public ::testing::Test {
public:
    enum class Serve { Normal, Truncated, NotFound, NoSignature };

    void SetUp() override {
        ASSERT_TRUE(key_.ok() && otherKey_.ok());
        ASSERT_TRUE(test::MakeTestCertificate(data_.root()));
        SetSettingForTests("HttpCaFile", Text::FromUtf8((data_.root() / "cert.pem").string()));
        SetSettingForTests("UpdatePublicKey", key_.PublicBase64());
        install_ = data_.root() / "install";
        fs::create_directories(install_);
        marker_ = data_.root() / "installer.log";
        staging_ = data_.data() / "update";

        UpdateEnvironment env;
        env.programFolder = install_;
        env.programFileName = Text("vornel");
        env.endOwnProcess = [this] { ++ended_; };
        env.runBatch = [this](const fs::path& batch) {
            batches_.push_back(test::ReadAll(batch));
            return RunBatchFile(batch, BatchContext{Text("vornel"), [this] { ++killed_; }}, &trace_);
        };
        SetUpdateEnvironmentForTests(env);

        server_ = std::make_unique<test::LoopbackServer>((data_.root() / "cert.pem").string(),
                                                         (data_.root() / "key.pem").string());
        server_->server().Get("/u/update.zip", [this](const httplib::Request&, httplib::Response& res) {
            if (serve_ == Serve::NotFound) {
                res.status = 404;
                return;
            }
            if (serve_ == Serve::Truncated) {
                res.set_content_provider(package_.size(), "application/zip",
                                         [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             if (offset > 0) return false;
                                             return sink.write(package_.data(), package_.size() / 2);
                                         });
                return;
            }
            res.set_content(package_, "application/zip");
        });
        server_->server().Get("/u/update.zip.sig", [this](const httplib::Request&, httplib::Response& res) {
            if (serve_ == Serve::NoSignature) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
            res.set_content(signature_, "application/octet-stream");
        });
        ASSERT_TRUE(server_->Start());
    }

    void TearDown() override {
        // The handlers read this fixture's members: they end before those go.
        if (server_) server_->Stop();
        SetUpdateEnvironmentForTests(std::nullopt);
        SetSettingForTests("HttpCaFile", std::nullopt);
        SetSettingForTests("UpdatePublicKey", std::nullopt);
    }

    Bytes Package(std::vector<test::ZipEntry> extra = {}, bool withInstaller = true) {
        std::vector<test::ZipEntry> entries;
        if (withInstaller) entries.push_back({kInstallerName, test::MarkerScript(marker_, "new")});
        entries.push_back({"readme.txt", "Vornel 1.1.0"});
        for (auto& e : extra) entries.push_back(std::move(e));
        return test::MakeZip(data_.root(), entries);
    }
    void Offer(const Bytes& package) {
        package_ = package;
        signature_ = key_.Sign(package);
    }
    std::string Address() const { return server_->Url("/u/update.zip"); }

    // What an earlier update may have left in the staging folder: a planted download and an
    // old installer, ready to run.
    void PlantLeftovers() {
        fs::create_directories(staging_ / kPackageFolder);
        test::WriteAll(staging_ / kTmpName, Package());
        test::WriteAll(staging_ / kPackageFolder / kInstallerName, test::MarkerScript(marker_, "old"), 0700);
    }

    UpdateStatus RunUpdate(UpdateSession& s, const std::string& address) {
        if (!s.StartUpdateDownload(Text(address), [this](int kind) {
                std::lock_guard lock(mutex_);
                posted_.push_back(kind);
            })) {
            return s.status();
        }
        EXPECT_TRUE(s.download().WaitForEnd(std::chrono::seconds(30)));
        return s.FinishUpdate();
    }

    // The names in the staging folder, sorted.
    std::vector<std::string> StagingEntries() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(staging_, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<int> Posted() {
        std::lock_guard lock(mutex_);
        return posted_;
    }

    // The installer's output once it has finished.
    Bytes InstallerLog(pid_t pid) {
        if (pid > 0) {
            int status = 0;
            EXPECT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        return test::ReadAll(marker_);
    }

    test::TempDataDir data_;
    test::TestKey key_, otherKey_;
    std::unique_ptr<test::LoopbackServer> server_;
    fs::path install_, marker_, staging_;
    Serve serve_ = Serve::Normal;
    Bytes package_, signature_;
    int ended_ = 0, killed_ = 0;
    std::vector<Bytes> batches_;
    std::vector<std::string> trace_;
    std::mutex mutex_;
    std::vector<int> posted_;
};

TEST_F(UpdateFlowTest, ASignedPackageIsUnpackedAndItsInstallerTakesOver) {
    Offer(Package());
    PlantLeftovers();
    UpdateSession s;
    ASSERT_EQ(RunUpdate(s, Address()), UpdateStatus::Installed);

    // The batch file, byte for byte, run twice: the second time it is gone already.
    ASSERT_EQ(batches_.size(), 2u);
    EXPECT_EQ(batches_[0], kBatch);
    EXPECT_EQ(batches_[1], "");
    EXPECT_EQ(trace_, (std::vector<std::string>{"taskkill: invalid argument /frem", "deleted update.zip", "deleted BAT.bat"}));
    EXPECT_EQ(killed_, 0);  // the batch's taskkill ends nothing
    // The installer from this package ran once, with the program folder; the program ended itself.
    EXPECT_EQ(InstallerLog(s.installerPid()), "new " + install_.string() + "\n");
    EXPECT_EQ(ended_, 1);
    // The run's own folder keeps the unpacked package the installer runs from; what an
    // earlier update left is gone.
    const fs::path run = s.runFolder();
    ASSERT_EQ(run.parent_path(), staging_);
    EXPECT_FALSE(fs::exists(run / kTmpName));
    EXPECT_FALSE(fs::exists(run / kArchiveName));
    EXPECT_FALSE(fs::exists(run / kBatchName));
    EXPECT_FALSE(fs::exists(run / kSignatureName));
    EXPECT_EQ(test::ReadAll(run / kPackageFolder / "readme.txt"), "Vornel 1.1.0");
    EXPECT_EQ(StagingEntries(), (std::vector<std::string>{run.filename().string(), kLockName}));
    // Progress events, then the end, once.
    const std::vector<int> posted = Posted();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back(), 1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), 1), 1);
    EXPECT_EQ(s.percent(), 100);
    EXPECT_EQ(s.total(), static_cast<std::int64_t>(package_.size()));
    // The program folder itself is left to the installer.
    EXPECT_TRUE(fs::is_empty(install_));
}

struct FailureCase {
    const char* what;
    UpdateStatus expected;
    std::function<void(UpdateFlowTest&)> arrange;
};

class UpdateFailureTest : public UpdateFlowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailureTest, NothingIsUnpackedOrRunAndNoOldInstallerStarts) {
    Offer(Package());
    GetParam().arrange(*this);
    PlantLeftovers();
    UpdateSession s;
    std::string address = Address();
    if (GetParam().expected == UpdateStatus::NotHttps) address = "http://127.0.0.1:" + std::to_string(server_->port()) + "/u/update.zip";
    if (GetParam().expected == UpdateStatus::NoAddress) address.clear();
    EXPECT_EQ(RunUpdate(s, address), GetParam().expected);
    EXPECT_FALSE(FailureText(s.status()).empty());
    EXPECT_EQ(ended_, 0);
    EXPECT_TRUE(batches_.empty());
    EXPECT_EQ(s.installerPid(), 0);
    EXPECT_FALSE(fs::exists(marker_));
    // Neither the leftovers nor anything of this run stay: the staging folder holds the lock
    // file alone.
    EXPECT_EQ(StagingEntries(), (std::vector<std::string>{kLockName}));
    if (!s.runFolder().empty()) {
        EXPECT_FALSE(fs::exists(s.runFolder()));
    }
    EXPECT_FALSE(fs::exists(data_.data() / "evil.txt"));
    EXPECT_TRUE(fs::is_empty(install_));
}

const FailureCase kFailures[] = {
    {"tampered package", UpdateStatus::SignatureFailed,
     [](UpdateFlowTest& t) { t.package_[t.package_.size() / 2] ^= 0x01; }},
    {"signature by another key", UpdateStatus::SignatureFailed,
     [](UpdateFlowTest& t) { t.signature_ = t.otherKey_.Sign(t.package_); }},
    {"signature of other bytes", UpdateStatus::SignatureFailed,
     [](UpdateFlowTest& t) { t.signature_ = t.key_.Sign(t.package_ + "x"); }},
    {"no signature", UpdateStatus::SignatureFailed, [](UpdateFlowTest& t) { t.serve_ = UpdateFlowTest::Serve::NoSignature; }},
    {"no public key set", UpdateStatus::SignatureFailed,
     [](UpdateFlowTest&) { SetSettingForTests("UpdatePublicKey", Text()); }},
    {"zip-slip entry", UpdateStatus::ExtractFailed,
     [](UpdateFlowTest& t) { t.Offer(t.Package({{"../evil.txt", "evil"}})); }},
    {"deeper zip-slip entry", UpdateStatus::ExtractFailed,
     [](UpdateFlowTest& t) { t.Offer(t.Package({{"docs/../../../evil.txt", "evil"}})); }},
    {"symbolic link entry", UpdateStatus::ExtractFailed,
     [](UpdateFlowTest& t) { t.Offer(t.Package({{"evil.txt", "/etc/passwd", true, S_IFLNK | 0777}})); }},
    {"package without installer", UpdateStatus::NoInstaller,
     [](UpdateFlowTest& t) { t.Offer(t.Package({}, false)); }},
    {"installer in a subfolder only", UpdateStatus::NoInstaller,
     [](UpdateFlowTest& t) {
         t.Offer(t.Package({{std::string("sub/") + kInstallerName, test::MarkerScript(t.marker_, "sub")}}, false));
     }},
    {"truncated download", UpdateStatus::DownloadFailed, [](UpdateFlowTest& t) { t.serve_ = UpdateFlowTest::Serve::Truncated; }},
    {"package not found", UpdateStatus::DownloadFailed, [](UpdateFlowTest& t) { t.serve_ = UpdateFlowTest::Serve::NotFound; }},
    {"plain http address", UpdateStatus::NotHttps, [](UpdateFlowTest&) {}},
    {"no address", UpdateStatus::NoAddress, [](UpdateFlowTest&) {}},
};

INSTANTIATE_TEST_SUITE_P(Failures, UpdateFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(UpdateFlowTest, AStaleTmpIsDeletedAndTheFreshPackageIsUsed) {
    Offer(Package());
    // A planted download whose installer would say "planted".
    fs::create_directories(staging_);
    test::WriteAll(staging_ / kTmpName, test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "planted")}}));
    UpdateSession s;
    ASSERT_EQ(RunUpdate(s, Address()), UpdateStatus::Installed);
    EXPECT_EQ(InstallerLog(s.installerPid()), "new " + install_.string() + "\n");
    EXPECT_EQ(server_->Requests().size(), 2u);  // the package and its signature
}

TEST_F(UpdateFlowTest, AStaleTmpIsNeverUsedWhenTheDownloadFails) {
    // Even a stale download with a valid signature is not taken instead of a failed one.
    Offer(Package());
    fs::create_directories(staging_);
    test::WriteAll(staging_ / kTmpName, package_);
    serve_ = Serve::NotFound;
    UpdateSession s;
    EXPECT_EQ(RunUpdate(s, Address()), UpdateStatus::DownloadFailed);
    EXPECT_FALSE(fs::exists(marker_));
    EXPECT_FALSE(fs::exists(staging_ / kTmpName));
    EXPECT_FALSE(fs::exists(s.runFolder()));
    EXPECT_EQ(ended_, 0);
}

TEST_F(UpdateFlowTest, AStagingFolderThatIsALinkIsRefused) {
    Offer(Package());
    fs::create_directories(data_.root() / "elsewhere");
    fs::create_directory_symlink(data_.root() / "elsewhere", staging_);
    UpdateSession s;
    EXPECT_EQ(RunUpdate(s, Address()), UpdateStatus::NoStaging);
    EXPECT_TRUE(server_->Requests().empty());
    EXPECT_TRUE(fs::is_empty(data_.root() / "elsewhere"));
}

TEST_F(UpdateFlowTest, InstallUpdateNeedsAVerifiedPackageAnd100Percent) {
    UpdateSession s;
    EXPECT_FALSE(s.InstallUpdate(100));
    EXPECT_FALSE(s.InstallUpdate(99));
    EXPECT_TRUE(batches_.empty());
    EXPECT_EQ(ended_, 0);
}

// --- One update at a time -------------------------------------------------------------------

TEST_F(UpdateFlowTest, ASecondUpdateOnTheSameDataFolderIsRefusedAndTheFirstInstalls) {
    Offer(Package());
    UpdateSession first, second;
    ASSERT_TRUE(first.StartUpdateDownload(Text(Address()), {}));
    // The other window's click is refused and touches nothing of the first run.
    EXPECT_FALSE(second.StartUpdateDownload(Text(Address()), {}));
    EXPECT_EQ(FailureText(second.status()), T("已有一个更新正在进行，请稍候。"));
    ASSERT_TRUE(first.download().WaitForEnd(std::chrono::seconds(30)));
    // Until the first run is over, also after its transfers have ended.
    EXPECT_FALSE(second.StartUpdateDownload(Text(Address()), {}));
    EXPECT_EQ(second.status(), UpdateStatus::Busy);
    ASSERT_EQ(first.FinishUpdate(), UpdateStatus::Installed);
    EXPECT_EQ(InstallerLog(first.installerPid()), "new " + install_.string() + "\n");
    EXPECT_EQ(server_->Requests().size(), 2u);  // the first run's package and signature only
    EXPECT_EQ(ended_, 1);
}

TEST_F(UpdateFlowTest, AFailedRunGivesTheLockBack) {
    serve_ = Serve::NotFound;
    Offer(Package());
    UpdateSession first, second;
    EXPECT_EQ(RunUpdate(first, Address()), UpdateStatus::DownloadFailed);
    serve_ = Serve::Normal;
    EXPECT_EQ(RunUpdate(second, Address()), UpdateStatus::Installed);
    EXPECT_EQ(InstallerLog(second.installerPid()), "new " + install_.string() + "\n");
}

TEST_F(UpdateFlowTest, AnotherCopysRunningUpdateKeepsItsFiles) {
    Offer(Package());
    // Another copy of the program on this data folder, in the middle of its update: it holds
    // the lock and has its own run folder.
    const fs::path theirs = staging_ / "run-theirs";
    fs::create_directories(theirs);
    ASSERT_TRUE(test::WriteAll(theirs / kTmpName, "half a package"));
    const std::string lockFile = (staging_ / kLockName).string();
    int ready[2], release[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(release, O_CLOEXEC), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT, 0600);
        char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(1);
        ::read(release[0], &c, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    UpdateSession s;
    EXPECT_FALSE(s.StartUpdateDownload(Text(Address()), {}));
    EXPECT_EQ(FailureText(s.status()), T("已有一个更新正在进行，请稍候。"));
    EXPECT_EQ(test::ReadAll(theirs / kTmpName), "half a package");
    EXPECT_TRUE(server_->Requests().empty());

    // Once that copy has ended, the update runs.
    ::close(release[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ::close(ready[0]);
    EXPECT_EQ(RunUpdate(s, Address()), UpdateStatus::Installed);
    EXPECT_EQ(InstallerLog(s.installerPid()), "new " + install_.string() + "\n");
}

// A process that works in `folder` until it is killed: an installer still running.
pid_t StartWorkingIn(const fs::path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    char sh[] = "/bin/sh", c[] = "-c", script[] = "exec sleep 60";
    char* argv[] = {sh, c, script, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

TEST_F(UpdateFlowTest, APackageFolderAnInstallerRunsFromIsKept) {
    Offer(Package());
    // Installers started by earlier updates (one of an older updater's fixed folder, one of a
    // run's folder) are still running from their package folders; another run was left over.
    const fs::path legacy = staging_ / kPackageFolder;
    const fs::path earlier = staging_ / "run-earlier" / kPackageFolder;
    const fs::path stale = staging_ / "run-stale" / kPackageFolder;
    for (const fs::path& f : {legacy, earlier, stale}) {
        fs::create_directories(f);
        ASSERT_TRUE(test::WriteAll(f / kInstallerName, test::MarkerScript(marker_, "old"), 0700));
        ASSERT_TRUE(test::WriteAll(f / "setup.dat", "what the installer reads"));
    }
    const pid_t a = StartWorkingIn(legacy), b = StartWorkingIn(earlier);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    UpdateSession s;
    const UpdateStatus result = RunUpdate(s, Address());
    for (pid_t pid : {a, b}) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(result, UpdateStatus::Installed);
    for (const fs::path& f : {legacy, earlier}) {
        EXPECT_EQ(test::ReadAll(f / kInstallerName), test::MarkerScript(marker_, "old"));
        EXPECT_EQ(test::ReadAll(f / "setup.dat"), "what the installer reads");
    }
    EXPECT_FALSE(fs::exists(staging_ / "run-stale"));
    EXPECT_EQ(InstallerLog(s.installerPid()), "new " + install_.string() + "\n");
}

TEST_F(UpdateFlowTest, AnInstallerThatMovedElsewhereKeepsItsPackageFolderAndUpdatesWaitForIt) {
    // An installer that works in the install folder (as a script installer does) until the
    // test lets it end.
    const fs::path go = data_.root() / "go";
    Offer(test::MakeZip(data_.root(), {{kInstallerName, "#!/bin/sh\ncd \"$1\" || exit 1\nwhile [ ! -e '" + go.string() +
                                                            "' ]; do sleep 0.01; done\n"},
                                       {"setup.dat", "what the installer reads"}}));
    pid_t pid = 0;
    fs::path run;
    {
        UpdateSession first;
        ASSERT_EQ(RunUpdate(first, Address()), UpdateStatus::Installed);
        pid = first.installerPid();
        run = first.runFolder();
    }  // that program has ended: the lock is free
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(test::WaitFor([&] {
        std::error_code ec;
        return fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec) == install_;
    }));
    // Its run folder names it.
    const std::optional<ProcessIdentity> installer = RunningProcess(pid);
    ASSERT_TRUE(installer);
    EXPECT_EQ(test::ReadAll(run / kInstallerRecord), std::to_string(pid) + " " + std::to_string(installer->startTime) + "\n");

    // Another copy's update meanwhile is refused and leaves the package folder whole.
    UpdateSession second;
    EXPECT_FALSE(second.StartUpdateDownload(Text(Address()), {}));
    EXPECT_EQ(FailureText(second.status()), T("已有一个更新正在进行，请稍候。"));
    EXPECT_EQ(test::ReadAll(run / kPackageFolder / "setup.dat"), "what the installer reads");
    EXPECT_EQ(server_->Requests().size(), 2u);  // the first run's package and signature

    // Once it has ended, the next update runs and that folder goes.
    ASSERT_TRUE(test::WriteAll(go, ""));
    EXPECT_EQ(InstallerLog(pid), "");
    EXPECT_EQ(RunUpdate(second, Address()), UpdateStatus::Installed);
    EXPECT_FALSE(fs::exists(run));
    InstallerLog(second.installerPid());
}

// The installer's process as its run folder records it.
ProcessIdentity Recorded(const fs::path& run) {
    ProcessIdentity installer;
    unsigned long long startTime = 0;
    if (std::sscanf(test::ReadAll(run / kInstallerRecord).c_str(), "%d %llu", &installer.pid, &startTime) != 2) return {};
    installer.startTime = startTime;
    return installer;
}

TEST_F(UpdateFlowTest, AnInstallerThatHandsItsWorkToAWorkerKeepsItsFolderUntilTheWorkerEnds) {
    // The installer starts a worker in the install folder, which reads the package once the
    // test lets it (or after half a minute), and exits at once.
    const fs::path go = data_.root() / "go";
    Offer(test::MakeZip(
        data_.root(),
        {{kInstallerName, "#!/bin/sh\npackage=$(pwd)\ncd \"$1\" || exit 1\n(i=0; while [ ! -e '" + go.string() +
                              "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n"
                              " cat \"$package/setup.dat\" > worker.txt || echo files=missing > worker.txt) "
                              "</dev/null >/dev/null 2>&1 &\nexit 0\n"},
         {"setup.dat", "what the worker reads"}}));
    fs::path run;
    {
        UpdateSession first;
        ASSERT_EQ(RunUpdate(first, Address()), UpdateStatus::Installed);
        EXPECT_EQ(InstallerLog(first.installerPid()), "");  // the installer itself has ended
        run = first.runFolder();
    }
    const ProcessIdentity installer = Recorded(run);
    ASSERT_GT(installer.pid, 0);
    // Another copy's update meanwhile is refused and leaves the package folder whole.
    UpdateSession second;
    EXPECT_FALSE(second.StartUpdateDownload(Text(Address()), {}));
    EXPECT_EQ(FailureText(second.status()), T("已有一个更新正在进行，请稍候。"));
    ASSERT_TRUE(test::WriteAll(go, ""));
    ASSERT_TRUE(test::WaitFor([&] { return test::ReadAll(install_ / "worker.txt") == "what the worker reads"; }));
    // Once the worker has ended, the next update runs and that folder goes.
    ASSERT_TRUE(test::WaitFor([&] { return !ProcessGroupRunning(installer); }));
    EXPECT_EQ(RunUpdate(second, Address()), UpdateStatus::Installed);
    EXPECT_FALSE(fs::exists(run));
    // That installer's worker finds the way open and ends too.
    const ProcessIdentity next = Recorded(second.runFolder());
    EXPECT_EQ(next.pid, second.installerPid());
    InstallerLog(second.installerPid());
    EXPECT_TRUE(test::WaitFor([&] { return !ProcessGroupRunning(next); }));
}

// Installers that end by starting the updated program from the install folder: in the
// background before they exit, or in their own place (exec, the same process). That program
// is no installer work: once the installer has ended, its own update goes ahead and the run
// folder goes, and so does the update of another copy started while it runs.
struct ProgramStart {
    const char* name;
    const char* last;  // the installer's last line; ARGS stands for the program's arguments
};

class InstallerStartsTheProgramTest : public UpdateFlowTest, public ::testing::WithParamInterface<ProgramStart> {};

TEST_P(InstallerStartsTheProgramTest, TheStartedProgramAndAnotherCopyUpdateOnceTheInstallerHasEnded) {
    const fs::path result = data_.root() / "result", go = data_.root() / "go", done = data_.root() / "done";
    const std::string args = "'" + staging_.string() + "' '" + Address() + "' '" + result.string() + "' '" +
                             go.string() + "' '" + done.string() + "'";
    std::string last = GetParam().last;
    last.replace(last.find("ARGS"), 4, args);
    Offer(test::MakeZip(data_.root(), {{kInstallerName, "#!/bin/sh\ncp '" VORNEL_STARTED_PROGRAM "' \"$1/vornel\" && cd \"$1\" || exit 1\n" +
                                                            last + "\n"}}));
    fs::path run;
    pid_t installer = 0;
    {
        UpdateSession first;
        ASSERT_EQ(RunUpdate(first, Address()), UpdateStatus::Installed);
        installer = first.installerPid();
        run = first.runFolder();
    }  // the program that updated has ended
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(fs::path(result).concat(".pid")); }));
    const pid_t program = std::stoi(test::ReadAll(fs::path(result).concat(".pid")));
    const std::optional<ProcessIdentity> running = RunningProcess(program);
    ASSERT_TRUE(running);
    if (program != installer) {
        EXPECT_EQ(InstallerLog(installer), "");  // the installer has ended
    }
    EXPECT_EQ(Recorded(run).pid, installer);

    // The started program's own update goes ahead, and the run folder goes.
    ASSERT_TRUE(test::WriteAll(go, ""));
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(result); }));
    EXPECT_EQ(test::ReadAll(result), "started");
    EXPECT_FALSE(fs::exists(run));
    // So does another copy's, while that program runs.
    {
        UpdateSession second;
        EXPECT_TRUE(second.StartUpdateDownload(Text(Address()), {}));
        EXPECT_EQ(second.status(), UpdateStatus::Downloading);
        EXPECT_TRUE(second.download().WaitForEnd(std::chrono::seconds(30)));
    }
    EXPECT_TRUE(ProcessRunning(*running));
    ASSERT_TRUE(test::WriteAll(done, ""));
    if (program == installer) {
        EXPECT_EQ(InstallerLog(installer), "");
    }
    EXPECT_TRUE(test::WaitFor([&] { return !ProcessRunning(*running); }));
}

INSTANTIATE_TEST_SUITE_P(Starts, InstallerStartsTheProgramTest,
                         ::testing::Values(ProgramStart{"InTheBackground", "./vornel ARGS </dev/null >/dev/null 2>&1 &\nexit 0"},
                                           ProgramStart{"InItsPlace", "exec ./vornel ARGS"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy of the program that the tests run from the install folder (the started program's
// stand-in): the files it writes and the files that let it go on, and its arguments.
struct Copy {
    // The copy's files in `folder`: "<name>", "<name>.go" and "<name>.done".
    Copy(const fs::path& folder, const std::string& name)
        : result(folder / name), go(folder / (name + ".go")), done(folder / (name + ".done")) {}
    fs::path result, go, done;
    std::vector<std::string> Args(const fs::path& staging, const std::string& address, const char* mode = "own") const {
        return {staging.string(), address, result.string(), go.string(), done.string(), mode};
    }
    std::string ShellArgs(const fs::path& staging, const std::string& address) const {
        std::string args;
        for (const std::string& a : Args(staging, address)) args += " '" + a + "'";
        return args;
    }
    fs::path PidFile() const { return fs::path(result).concat(".pid"); }
    fs::path BatchFile() const { return fs::path(result).concat(".batch"); }
};

// The older copy told to end and waited for (it ends well), then the updated program let go
// on to its result and told to end: it is gone afterwards.
void EndBoth(const Copy& old, pid_t oldCopy, const Copy& updated, const ProcessIdentity& program) {
    ASSERT_TRUE(test::WriteAll(old.done, ""));
    int status = 0;
    EXPECT_EQ(::waitpid(oldCopy, &status, 0), oldCopy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(test::WriteAll(updated.go, ""));
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(updated.result); }));
    ASSERT_TRUE(test::WriteAll(updated.done, ""));
    EXPECT_TRUE(test::WaitFor([&] { return !ProcessRunning(program); }));
}

// A copy of the program still running the file an update replaced: the kernel names its file
// "vornel (deleted)" now. It takes its own file to be the install folder's "vornel" all the
// same, so the updated program there, started by the installer, is the program at work for
// it too: its own update goes ahead, and its batch file names "vornel".
TEST_F(UpdateFlowTest, AnOldCopyWhoseFileWasReplacedSetsTheUpdatedProgramApart) {
    ASSERT_TRUE(test::WriteAll(install_ / "vornel", test::ReadAll(VORNEL_STARTED_PROGRAM), 0700));
    const Copy old(data_.root(), "old"), updated(data_.root(), "new");
    const pid_t oldCopy = StartProcess(install_ / "vornel", old.Args(staging_, Address()), install_);
    ASSERT_GT(oldCopy, 0);
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(old.PidFile()); }));

    // The installer puts a new file in the old one's place and starts it in the background.
    const std::string script = "#!/bin/sh\ncp '" VORNEL_STARTED_PROGRAM "' \"$1/vornel.new\" && mv -f \"$1/vornel.new\" \"$1/vornel\" && "
                               "cd \"$1\" || exit 1\n./vornel" + updated.ShellArgs(staging_, Address()) + " </dev/null >/dev/null 2>&1 &\nexit 0\n";
    Offer(test::MakeZip(data_.root(), {{kInstallerName, script}}));
    {
        UpdateSession first;
        ASSERT_EQ(RunUpdate(first, Address()), UpdateStatus::Installed);
        EXPECT_EQ(InstallerLog(first.installerPid()), "");  // the installer has ended
    }
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(updated.PidFile()); }));
    const std::optional<ProcessIdentity> program = RunningProcess(std::stoi(test::ReadAll(updated.PidFile())));
    ASSERT_TRUE(program);
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(oldCopy) + "/exe").filename(), "vornel (deleted)");

    // The old copy updates while the updated program runs.
    ASSERT_TRUE(test::WriteAll(old.go, ""));
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(old.result); }));
    EXPECT_EQ(test::ReadAll(old.result), "started");
    EXPECT_EQ(test::ReadAll(old.BatchFile()), kBatch);
    EXPECT_TRUE(ProcessRunning(*program));

    EndBoth(old, oldCopy, updated, *program);
    EXPECT_EQ(test::ReadAll(updated.result), "started");
}

// Installers that move the running program's file away before they put the new one in its
// place: aside in the install folder, or into their own package folder (their current
// folder). The kernel's name for the older copy's file follows the move; the copy keeps the
// program and the folder it started from.
struct OldFileMove {
    const char* name;
    const char* move;  // the installer's command; "$1" is the install folder
    bool intoPackage;  // the file, "vornel.old" now, lies in the package folder, else in the install folder
};

class OldCopyMovedAsideTest : public UpdateFlowTest, public ::testing::WithParamInterface<OldFileMove> {};

// That copy's own update, while the updated program runs: no busy message, the installer is
// started, and it is handed the install folder.
TEST_P(OldCopyMovedAsideTest, TheOldCopyInstallsAndHandsTheInstallerTheInstallFolder) {
    ASSERT_TRUE(test::WriteAll(install_ / "vornel", test::ReadAll(VORNEL_STARTED_PROGRAM), 0700));
    // The copies read the key and the certificates from the data folder's settings file.
    ASSERT_TRUE(test::WriteAll(data_.data() / "settings.ini", "[settings]\r\nUpdatePublicKey=" + key_.PublicBase64().bytes() +
                                                                  "\r\nHttpCaFile=" + (data_.root() / "cert.pem").string() + "\r\n"));
    const Copy old(data_.root(), "old"), updated(data_.root(), "new");
    const pid_t oldCopy = StartProcess(install_ / "vornel", old.Args(staging_, Address(), "install"), install_);
    ASSERT_GT(oldCopy, 0);
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(old.PidFile()); }));

    const std::string script = std::string("#!/bin/sh\n") + GetParam().move + " && cp '" VORNEL_STARTED_PROGRAM "' \"$1/vornel\" && "
                               "cd \"$1\" || exit 1\n./vornel" + updated.ShellArgs(staging_, Address()) +
                               " </dev/null >/dev/null 2>&1 &\nexit 0\n";
    Offer(test::MakeZip(data_.root(), {{kInstallerName, script}}));
    fs::path run;
    {
        UpdateSession first;
        ASSERT_EQ(RunUpdate(first, Address()), UpdateStatus::Installed);
        EXPECT_EQ(InstallerLog(first.installerPid()), "");  // the installer has ended
        run = first.runFolder();
    }
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(updated.PidFile()); }));
    const std::optional<ProcessIdentity> program = RunningProcess(std::stoi(test::ReadAll(updated.PidFile())));
    ASSERT_TRUE(program);
    const fs::path moved = (GetParam().intoPackage ? run / kPackageFolder : install_) / "vornel.old";
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(oldCopy) + "/exe"), moved);

    // The old copy's update: a package whose installer notes the folder it is given.
    Offer(Package());
    ASSERT_TRUE(test::WriteAll(old.go, ""));
    ASSERT_TRUE(test::WaitFor([&] { return fs::exists(old.result); }));
    EXPECT_EQ(test::ReadAll(old.result), "installed");
    if (test::ReadAll(old.result) == "installed") {
        EXPECT_TRUE(test::WaitFor([&] { return !test::ReadAll(marker_).empty(); }));
        EXPECT_EQ(test::ReadAll(marker_), "new " + install_.string() + "\n");
    }
    EXPECT_EQ(test::ReadAll(old.BatchFile()), kBatch);
    EXPECT_TRUE(ProcessRunning(*program));

    EndBoth(old, oldCopy, updated, *program);
}

INSTANTIATE_TEST_SUITE_P(Moves, OldCopyMovedAsideTest,
                         ::testing::Values(OldFileMove{"AsideInItsFolder", "mv \"$1/vornel\" \"$1/vornel.old\"", false},
                                           OldFileMove{"IntoThePackageFolder", "mv \"$1/vornel\" ./vornel.old", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a run folder's installer.pid may hold: only an id within the system's range and a
// start time, both decimal numbers, of a running process keep the folder.
TEST_F(UpdateFlowTest, OnlyARecordOfARunningProcessKeepsItsRunFolder) {
    Offer(Package());
    const std::optional<ProcessIdentity> self = RunningProcess(::getpid());
    ASSERT_TRUE(self);
    const std::string pid = std::to_string(self->pid), start = std::to_string(self->startTime);
    const struct {
        std::string record;
        bool kept;
    } cases[] = {
        {pid + " " + start + "\n", true},
        {std::to_string(self->pid + (1LL << 32)) + " " + start + "\n", false},  // the id cut to 32 bits is ours
        {std::to_string(kMaxProcessId + 1) + " " + start + "\n", false},
        {pid + " +" + start + "\n", false},
        {pid + " " + start + "x\n", false},
        {pid + " -" + start + "\n", false},
        {"+" + pid + " " + start + "\n", false},
        {" " + pid + " " + start + "\n", false},
        {pid + "  " + start + "\n", false},
        {pid + " " + start, false},
        {pid + " " + start + "\n\n", false},
        {"0 " + start + "\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const fs::path run = staging_ / "run-recorded";
        fs::create_directories(run / kPackageFolder);
        ASSERT_TRUE(test::WriteAll(run / kInstallerRecord, c.record));
        UpdateSession s;
        const bool started = s.StartUpdateDownload(Text(Address()), {});
        EXPECT_EQ(started, !c.kept);
        EXPECT_EQ(fs::exists(run), c.kept);
        if (c.kept) {
            EXPECT_EQ(FailureText(s.status()), T("已有一个更新正在进行，请稍候。"));
        }
        if (started) {
            EXPECT_TRUE(s.download().WaitForEnd(std::chrono::seconds(30)));
        }
        fs::remove_all(run);
    }
}

TEST_F(UpdateFlowTest, ALockFileThatIsALinkOrAFolderSaysTheUpdateFolderCannotBeUsed) {
    Offer(Package());
    fs::create_directories(staging_);
    ASSERT_TRUE(test::WriteAll(data_.root() / "target", "kept"));
    for (const char* kind : {"link", "dangling link", "folder"}) {
        SCOPED_TRACE(kind);
        const fs::path lock = staging_ / kLockName;
        fs::remove_all(lock);
        if (std::string(kind) == "link") fs::create_symlink(data_.root() / "target", lock);
        if (std::string(kind) == "dangling link") fs::create_symlink(data_.root() / "nothing", lock);
        if (std::string(kind) == "folder") fs::create_directory(lock);
        UpdateSession s;
        EXPECT_EQ(RunUpdate(s, Address()), UpdateStatus::NoStaging);
        EXPECT_EQ(FailureText(s.status()), T("更新失败：无法准备更新文件夹"));
    }
    EXPECT_EQ(test::ReadAll(data_.root() / "target"), "kept");
    EXPECT_FALSE(fs::exists(data_.root() / "nothing"));
    EXPECT_TRUE(server_->Requests().empty());
}

// --- The installer's descriptors ------------------------------------------------------------

TEST_F(UpdateFlowTest, TheInstallerStartsWithOnlyTheStandardDescriptors) {
    // Descriptors of the program that are not close-on-exec: a pipe and a file.
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const int file = ::open((data_.root() / "open.txt").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    Offer(test::MakeZip(data_.root(), {{kInstallerName, "#!/bin/sh\nexec ls -l /proc/self/fd > \"$1/fds.txt\"\n"}}));
    UpdateSession s;
    const UpdateStatus result = RunUpdate(s, Address());
    ::close(p[0]);
    ::close(p[1]);
    ::close(file);
    ASSERT_EQ(result, UpdateStatus::Installed);
    InstallerLog(s.installerPid());
    const Bytes listing = test::ReadAll(install_ / "fds.txt");
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(test::ListedDescriptors(listing), (std::vector<int>{0, 1, 2})) << listing;
}

}  // namespace
}  // namespace vornel::update
