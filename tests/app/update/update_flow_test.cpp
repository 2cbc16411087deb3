// The whole update against an https server on 127.0.0.1: download, signature, unpacking,
// the batch file and the hand-over to the installer; and every way it must stop short.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <mutex>

#include "app/update/batch.h"
#include "app/update/update.h"
#include "platform/sys/sys.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "update_test_support.h"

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
    EXPECT_FALSE(fs::exists(staging_ / kTmpName));
    EXPECT_FALSE(fs::exists(staging_ / kArchiveName));
    EXPECT_FALSE(fs::exists(staging_ / kBatchName));
    EXPECT_EQ(test::ReadAll(staging_ / kPackageFolder / "readme.txt"), "Vornel 1.1.0");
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
    EXPECT_FALSE(fs::exists(staging_ / kTmpName));
    EXPECT_FALSE(fs::exists(staging_ / kArchiveName));
    EXPECT_FALSE(fs::exists(staging_ / kBatchName));
    EXPECT_FALSE(fs::exists(staging_ / kPackageFolder / kInstallerName));
    EXPECT_FALSE(fs::exists(staging_ / "evil.txt"));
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

}  // namespace
}  // namespace vornel::update
