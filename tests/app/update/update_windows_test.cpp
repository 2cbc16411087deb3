// The two update windows driven like a user on the headless backend, against an https
// server on 127.0.0.1.
#include "app/update/update_windows.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>

#include "app/update/batch.h"
#include "app/update/update.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "update_test_support.h"

namespace vornel::update {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBig = 2000000;

class UpdateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(key_.ok());
        ASSERT_TRUE(test::MakeTestCertificate(data_.root()));
        SetSettingForTests("HttpCaFile", Text::FromUtf8((data_.root() / "cert.pem").string()));
        SetSettingForTests("UpdatePublicKey", key_.PublicBase64());
        install_ = data_.root() / "install";
        fs::create_directories(install_);
        marker_ = data_.root() / "installer.log";
        UpdateEnvironment env;
        env.programFolder = install_;
        env.programFileName = Text("vornel");
        env.endOwnProcess = [this] { ++ended_; };
        env.runBatch = [](const fs::path& batch) { return RunBatchFile(batch, BatchContext{Text("vornel"), {}}); };
        SetUpdateEnvironmentForTests(env);

        server_ = std::make_unique<test::LoopbackServer>((data_.root() / "cert.pem").string(),
                                                         (data_.root() / "key.pem").string());
        server_->server().Get("/page", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Page(), "text/html; charset=utf-8");
        });
        server_->server().Get(R"(/(u|hang)/update\.zip)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(package_, "application/zip");
        });
        server_->server().Get("/big/update.zip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(kBig, "application/zip",
                                     [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         std::unique_lock lock(gateMutex_);
                                         gateCv_.wait(lock, [&] { return gate_ > offset || released_; });
                                         if (gate_ <= offset) return false;
                                         const std::size_t n = std::min(length, gate_ - offset);
                                         lock.unlock();
                                         return sink.write(big_.data() + offset, n);
                                     });
        });
        server_->server().Get(R"(/(u|big)/update\.zip\.sig)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(signature_, "application/octet-stream");
        });
        // A signature that never answers (until the test ends, or 10 s).
        server_->server().Get("/hang/update.zip.sig", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(gateMutex_);
            signatureHeld_ = true;
            gateCv_.wait_for(lock, std::chrono::seconds(10), [&] { return released_; });
            signatureHeld_ = false;
            res.status = 404;
        });
        ASSERT_TRUE(server_->Start());
        SetSettingForTests("UpdatePageAddress", Text(server_->Url("/page")));
        RegisterUpdateWindows();
    }

    void TearDown() override {
        Open(kBig);
        {
            std::lock_guard lock(gateMutex_);
            released_ = true;
            gateCv_.notify_all();
        }
        for (const char* id : {"UpdatePromptWindow", "SystemUpdateWindow"}) SessionFor(id).download().StopDownload();
        SetUpdateEnvironmentForTests(std::nullopt);
        for (const char* s : {"HttpCaFile", "UpdatePublicKey", "UpdatePageAddress"}) SetSettingForTests(s, std::nullopt);
    }

    std::string Page() const {
        return "<p>最新版本=" + pageVersion_ + "<br>更新说明=修复问题<br>更新地址=" + server_->Url(packagePath_) + "<br></p>";
    }

    bool SignatureHeld() {
        std::lock_guard lock(gateMutex_);
        return signatureHeld_;
    }

    void Open(std::size_t upTo) {
        std::lock_guard lock(gateMutex_);
        gate_ = upTo;
        gateCv_.notify_all();
    }

    // Processes events until the control shows `text` (the download runs on its own thread).
    bool WaitForText(headless::Driver& d, const ui::ControlRef& c, const Text& text) {
        return test::WaitFor([&] {
            d.ProcessEvents();
            return c.Text() == text;
        });
    }

    test::TempDataDir data_;
    test::TestKey key_;
    std::unique_ptr<test::LoopbackServer> server_;
    fs::path install_, marker_;
    std::string packagePath_ = "/u/update.zip";
    Bytes package_, signature_;
    std::string big_ = std::string(kBig, 'p');
    std::mutex gateMutex_;
    std::condition_variable gateCv_;
    std::size_t gate_ = 0;
    bool released_ = false;
    bool signatureHeld_ = false;
    std::string pageVersion_ = "1.1.0";
    int ended_ = 0;
};

TEST_F(UpdateWindowTest, ShowsTheLatestVersionAndTheNotes) {
    headless::Driver d;
    const ui::WindowRef w = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Text(), T("Vornel更新程序"));
    EXPECT_EQ(w.Self().Width(), 498);
    EXPECT_EQ(w["标签_系统更新"].Text(), T("最新版本：1.1.0"));
    EXPECT_EQ(w["编辑框_更新内容"].Text(), T("修复问题"));
    EXPECT_EQ(w["选择夹EX1"].CurrentPage(), 0);
    EXPECT_TRUE(w["按钮_下次再说"].Exists());
    EXPECT_EQ(w["按钮_立即更新"].Width(), 216);
}

TEST_F(UpdateWindowTest, TheForcedUpdateHasNoPostponeButton) {
    headless::Driver d;
    const ui::WindowRef w = d.Load("SystemUpdateWindow");
    ASSERT_TRUE(w.IsCreated());
    EXPECT_FALSE(w["按钮_下次再说"].Exists());
    EXPECT_EQ(w["按钮_立即更新"].Width(), 455);
    EXPECT_EQ(w["标签_系统更新"].Text(), T("最新版本：1.1.0"));
}

TEST_F(UpdateWindowTest, LaterClosesTheWindowWithoutDownloading) {
    headless::Driver d;
    const ui::WindowRef w = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(d.Click(w["按钮_下次再说"]));
    EXPECT_TRUE(w.IsCreated());  // a posted close
    d.ProcessEvents();
    EXPECT_FALSE(w.IsCreated());
    ASSERT_EQ(server_->Requests().size(), 1u);
    EXPECT_EQ(server_->Requests()[0].path, "/page");
}

TEST_F(UpdateWindowTest, WithoutThePageTheUpdateSaysItFailedAndTheWindowStays) {
    SetSettingForTests("UpdatePageAddress", Text("https://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/page"));
    headless::Driver d;
    const ui::WindowRef w = d.Load("SystemUpdateWindow");
    EXPECT_EQ(w["标签_系统更新"].Text(), T("最新版本："));
    EXPECT_EQ(w["编辑框_更新内容"].Text(), Text());
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    EXPECT_EQ(w["选择夹EX1"].CurrentPage(), 1);
    EXPECT_EQ(w["标签_进度"].Text(), T("更新失败：未能读取更新地址"));
    d.Advance(1000);
    EXPECT_TRUE(w.IsCreated());
    EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(UpdateWindowTest, ProgressShowsThePercentageAndAFailedCheckKeepsTheWindowOpen) {
    packagePath_ = "/big/update.zip";
    signature_ = key_.Sign("other bytes");
    headless::Driver d;
    const ui::WindowRef w = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    EXPECT_EQ(w["选择夹EX1"].CurrentPage(), 1);
    // The progress page slides in from the right edge back to its place.
    EXPECT_EQ(w["选择夹EX1"].Left(), 497);
    d.Advance(200);
    EXPECT_GT(w["选择夹EX1"].Left(), 13);
    EXPECT_LT(w["选择夹EX1"].Left(), 497);
    d.Advance(200);
    EXPECT_EQ(w["选择夹EX1"].Left(), 13);

    Open(1000000);
    ASSERT_TRUE(WaitForText(d, w["标签_进度"], T("已完成更新:50%")));
    EXPECT_EQ(w["进度条_下载进度"].Position(), 50);
    Open(1999999);
    ASSERT_TRUE(WaitForText(d, w["标签_进度"], T("已完成更新:99%")));
    EXPECT_EQ(w["进度条_下载进度"].Position(), 99);
    Open(kBig);
    ASSERT_TRUE(WaitForText(d, w["标签_进度"], T("更新失败：更新包校验未通过")));
    EXPECT_EQ(w["进度条_下载进度"].Position(), 100);
    d.Advance(1000);
    EXPECT_TRUE(w.IsCreated());
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

TEST_F(UpdateWindowTest, ASignedPackageEndsInTheInstaller) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    headless::Driver d;
    const ui::WindowRef w = d.Load("SystemUpdateWindow");
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    ASSERT_TRUE(test::WaitFor([&] {
        d.ProcessEvents();
        return ended_ > 0;
    }));
    EXPECT_EQ(ended_, 1);
    EXPECT_EQ(SessionFor("SystemUpdateWindow").status(), UpdateStatus::Installed);
    const pid_t pid = SessionFor("SystemUpdateWindow").installerPid();
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(test::ReadAll(marker_), "new " + install_.string() + "\n");
    d.ProcessEvents();
    EXPECT_FALSE(w.IsCreated());
}

TEST_F(UpdateWindowTest, TheSecondWindowSaysAnUpdateIsRunningAndTheFirstInstalls) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    headless::Driver d;
    const ui::WindowRef prompt = d.Load("UpdatePromptWindow");
    const ui::WindowRef forced = d.Load("SystemUpdateWindow");
    ASSERT_TRUE(d.Click(prompt["按钮_立即更新"]));
    ASSERT_TRUE(d.Click(forced["按钮_立即更新"]));
    EXPECT_EQ(forced["标签_进度"].Text(), T("已有一个更新正在进行，请稍候。"));
    ASSERT_TRUE(test::WaitFor([&] {
        d.ProcessEvents();
        return ended_ > 0;
    }));
    EXPECT_EQ(SessionFor("UpdatePromptWindow").status(), UpdateStatus::Installed);
    const pid_t pid = SessionFor("UpdatePromptWindow").installerPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    EXPECT_EQ(test::ReadAll(marker_), "new " + install_.string() + "\n");
    EXPECT_EQ(forced["标签_进度"].Text(), T("已有一个更新正在进行，请稍候。"));
    // Both pages, and one package with its signature.
    std::vector<std::string> paths;
    for (const test::RecordedRequest& r : server_->Requests()) paths.push_back(r.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/page", "/page", "/u/update.zip", "/u/update.zip.sig"}));
}

TEST_F(UpdateWindowTest, ASignatureThatNeverAnswersLeavesTheWindowResponsiveAndStopsWithThePackage) {
    packagePath_ = "/hang/update.zip";
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    headless::Driver d;
    const ui::WindowRef w = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    // The window's events are handled while the server holds the signature back.
    ASSERT_TRUE(test::WaitFor([&] {
        d.ProcessEvents();
        return SignatureHeld() && w["标签_进度"].Text() == T("已完成更新:100%");
    }));
    d.Advance(1000);
    d.ProcessEvents();
    EXPECT_TRUE(SignatureHeld());
    EXPECT_EQ(w["进度条_下载进度"].Position(), 100);
    EXPECT_TRUE(w.IsCreated());
    // The stop that ends the package's transfer ends the signature's, without waiting for
    // the server.
    SessionFor("UpdatePromptWindow").download().StopDownload();
    EXPECT_TRUE(SignatureHeld());
    ASSERT_TRUE(WaitForText(d, w["标签_进度"], T("更新失败：更新包校验未通过")));
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

TEST_F(UpdateWindowTest, APlainHttpPageIsNotRead) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    test::LoopbackServer plain;
    plain.server().Get("/page", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(Page(), "text/html; charset=utf-8");
    });
    ASSERT_TRUE(plain.Start());
    SetSettingForTests("UpdatePageAddress", Text(plain.Url("/page")));
    headless::Driver d;
    const ui::WindowRef w = d.Load("SystemUpdateWindow");
    EXPECT_EQ(w["标签_系统更新"].Text(), T("最新版本："));
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    EXPECT_EQ(w["标签_进度"].Text(), T("更新失败：未能读取更新地址"));
    d.Advance(1000);
    d.ProcessEvents();
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_TRUE(server_->Requests().empty());
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

TEST_F(UpdateWindowTest, APageWhoseVersionIsNotNewerOffersNoUpdate) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    // The program is 1.0.9.
    for (const char* version : {"1.0.8", "1.0.9", "1.0.9.0", "0.9.10", "1.0", "", "1.x"}) {
        SCOPED_TRACE(version);
        pageVersion_ = version;
        headless::Driver d;
        const ui::WindowRef w = d.Load("UpdatePromptWindow");
        EXPECT_EQ(w["标签_系统更新"].Text(), T("最新版本：") + Text(version));
        ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
        EXPECT_EQ(w["标签_进度"].Text(), T("当前已是最新版本，无需更新。"));
        d.Advance(1000);
        d.ProcessEvents();
        EXPECT_TRUE(w.IsCreated());
        ui::UnloadWindow(w, true);
    }
    for (const test::RecordedRequest& r : server_->Requests()) EXPECT_EQ(r.path, "/page");
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

TEST_F(UpdateWindowTest, TheWindowOpenedAgainWhileItsTransferRunsSaysAnUpdateIsRunning) {
    packagePath_ = "/big/update.zip";
    headless::Driver d;
    ui::WindowRef w = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    Open(1000);
    ASSERT_TRUE(WaitForText(d, w["标签_进度"], T("已完成更新:0%")));
    ui::UnloadWindow(w, true);
    w = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    EXPECT_EQ(w["标签_进度"].Text(), T("已有一个更新正在进行，请稍候。"));
    std::size_t packages = 0;
    for (const test::RecordedRequest& r : server_->Requests()) packages += r.path == "/big/update.zip";
    EXPECT_EQ(packages, 1u);
}

}  // namespace
}  // namespace vornel::update
