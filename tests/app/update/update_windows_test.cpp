// The two update windows driven like a user on the headless backend, against an https
// server on 127.0.0.1.
#include "app/update/update_windows.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>
#include <tuple>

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
public:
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
        big_ = std::make_unique<test::GatedBody>(*server_, "/big/update.zip", kBig, 'p');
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
        if (!server_ || !big_) return;
        big_->Release();
        {
            std::lock_guard lock(gateMutex_);
            released_ = true;
            gateCv_.notify_all();
        }
        for (const char* id : {"UpdatePromptWindow", "SystemUpdateWindow"}) SessionFor(id).download().StopDownload();
        if (other_) other_->download().StopDownload();
        // The handlers read this fixture's members: they end before those go.
        server_->Stop();
        SetUpdateEnvironmentForTests(std::nullopt);
        for (const char* s : {"HttpCaFile", "UpdatePublicKey", "UpdatePageAddress"}) SetSettingForTests(s, std::nullopt);
    }

    std::string Page() const {
        return "<p>最新版本=" + pageVersion_ + "<br>更新说明=修复问题<br>更新地址=" +
               address_.value_or(server_->Url(packagePath_)) + "<br></p>";
    }

    bool SignatureHeld() {
        std::lock_guard lock(gateMutex_);
        return signatureHeld_;
    }

    void Open(std::size_t upTo) { big_->Open(upTo); }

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
    std::unique_ptr<test::GatedBody> big_;  // the package of "/big/", held part-way
    std::mutex gateMutex_;
    std::condition_variable gateCv_;
    bool released_ = false;
    bool signatureHeld_ = false;
    std::string pageVersion_ = "1.1.0";
    std::optional<std::string> address_;     // the page's package address, if not the server's
    std::unique_ptr<UpdateSession> other_;   // another copy's update, when a case needs one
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

TEST_F(UpdateWindowTest, ProgressShowsThePercentageAndAFailedCheckIsShown) {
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

TEST_F(UpdateWindowTest, APlainHttpPageIsNotReadAndOpensNoWindow) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    test::LoopbackServer plain;
    plain.server().Get("/page", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(Page(), "text/html; charset=utf-8");
    });
    ASSERT_TRUE(plain.Start());
    SetSettingForTests("UpdatePageAddress", Text(plain.Url("/page")));
    headless::Driver d;
    for (const char* id : {"UpdatePromptWindow", "SystemUpdateWindow"}) {
        EXPECT_FALSE(OpenUpdateWindow(id, LoadUpdateInfo()));
        EXPECT_TRUE(d.backend().modalLoads().empty());
        EXPECT_FALSE(ui::IsCreated(id));
    }
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_TRUE(server_->Requests().empty());
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

// The start-up opens a window only for a page that offers a newer version; without one the
// start goes on as after "下次再说".
TEST_F(UpdateWindowTest, APageThatOffersNoNewerVersionOpensNoWindow) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    headless::Driver d;
    // The program is 1.0.9.
    for (const char* version : {"1.0.8", "1.0.9", "1.0.9.0", "0.9.10", "1.0", "", "1.x"}) {
        for (const char* id : {"UpdatePromptWindow", "SystemUpdateWindow"}) {
            SCOPED_TRACE(std::string(version) + " " + id);
            pageVersion_ = version;
            EXPECT_FALSE(OpenUpdateWindow(id, LoadUpdateInfo()));
            EXPECT_FALSE(ui::IsCreated(id));
        }
    }
    EXPECT_TRUE(d.backend().modalLoads().empty());
    for (const test::RecordedRequest& r : server_->Requests()) EXPECT_EQ(r.path, "/page");
    EXPECT_EQ(server_->Requests().size(), 14u);
    // Without the page no window opens either.
    SetSettingForTests("UpdatePageAddress", Text("https://127.0.0.1:" + std::to_string(test::UnusedPort()) + "/page"));
    EXPECT_FALSE(OpenUpdateWindow("SystemUpdateWindow", LoadUpdateInfo()));
    EXPECT_TRUE(d.backend().modalLoads().empty());
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

TEST_F(UpdateWindowTest, ANewerVersionOpensTheWindowWithThePageReadOnce) {
    headless::Driver d;
    for (const char* id : {"UpdatePromptWindow", "SystemUpdateWindow"}) {
        SCOPED_TRACE(id);
        Text shown;
        d.backend().WhenModal(id, [&](const ui::WindowRef& w) {
            shown = w["标签_系统更新"].Text() + w["编辑框_更新内容"].Text();
            EXPECT_FALSE(d.PressKey(w.Self(), 0x1B));  // Escape is taken: it closes the window
        });
        EXPECT_TRUE(OpenUpdateWindow(id, LoadUpdateInfo()));
        EXPECT_EQ(shown, T("最新版本：1.1.0修复问题"));
        EXPECT_FALSE(ui::IsCreated(id));
    }
    EXPECT_EQ(d.backend().modalLoads(), (std::vector<std::string>{"UpdatePromptWindow", "SystemUpdateWindow"}));
    EXPECT_EQ(server_->Requests().size(), 2u);  // one reading of the page for each window
}

// Every outcome that installs nothing, on both windows: its message stays on the progress
// page for a few seconds and then the window closes; Escape closes it at once.
struct OutcomeCase {
    const char* what;
    const char* message;
    std::function<void(UpdateWindowTest&)> arrange;
};

class UpdateOutcomeTest : public UpdateWindowTest,
                          public ::testing::WithParamInterface<std::tuple<OutcomeCase, const char*, bool>> {};

TEST_P(UpdateOutcomeTest, TheMessageStaysReadableThenTheWindowCloses) {
    const auto& [c, id, escape] = GetParam();
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    c.arrange(*this);
    headless::Driver d;
    const ui::WindowRef w = d.Load(id);
    ASSERT_TRUE(w.IsCreated());
    ASSERT_TRUE(d.Click(w["按钮_立即更新"]));
    ASSERT_TRUE(WaitForText(d, w["标签_进度"], T(c.message)));
    if (escape) {
        // From the notes box, which keeps its other keys, and from the window.
        EXPECT_TRUE(d.PressKey(w["编辑框_更新内容"], 'A'));
        d.ProcessEvents();
        EXPECT_TRUE(w.IsCreated());
        EXPECT_FALSE(d.PressKey(w["编辑框_更新内容"], 0x1B));
    } else {
        d.Advance(4900);
        EXPECT_TRUE(w.IsCreated());
        EXPECT_EQ(w["标签_进度"].Text(), T(c.message));
        d.Advance(200);
    }
    d.ProcessEvents();
    EXPECT_FALSE(w.IsCreated());
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));
}

const OutcomeCase kOutcomes[] = {
    {"not newer", "当前已是最新版本，无需更新。", [](UpdateWindowTest& t) { t.pageVersion_ = "1.0.9"; }},
    {"busy", "已有一个更新正在进行，请稍候。",
     [](UpdateWindowTest& t) {
         t.other_ = std::make_unique<UpdateSession>();
         ASSERT_TRUE(t.other_->StartUpdateDownload(Text(t.server_->Url("/big/update.zip")), {}));
     }},
    {"no address", "更新失败：未能读取更新地址", [](UpdateWindowTest& t) { t.address_ = ""; }},
    {"plain http address", "更新失败：更新地址不安全",
     [](UpdateWindowTest& t) { t.address_ = "http://127.0.0.1:" + std::to_string(t.server_->port()) + "/u/update.zip"; }},
    {"package not found", "更新失败：下载未完成", [](UpdateWindowTest& t) { t.packagePath_ = "/none/update.zip"; }},
    {"bad signature", "更新失败：更新包校验未通过", [](UpdateWindowTest& t) { t.signature_ = t.key_.Sign("other bytes"); }},
    {"unsafe entry", "更新失败：更新包解压失败",
     [](UpdateWindowTest& t) {
         t.package_ = test::MakeZip(t.data_.root(), {{kInstallerName, "x"}, {"../evil.txt", "evil"}});
         t.signature_ = t.key_.Sign(t.package_);
     }},
    {"no installer", "更新失败：更新包中没有安装程序",
     [](UpdateWindowTest& t) {
         t.package_ = test::MakeZip(t.data_.root(), {{"readme.txt", "1.1.0"}});
         t.signature_ = t.key_.Sign(t.package_);
     }},
    {"update folder unusable", "更新失败：无法准备更新文件夹",
     [](UpdateWindowTest& t) { fs::create_directories(t.data_.data() / "update" / kLockName); }},
};

INSTANTIATE_TEST_SUITE_P(Outcomes, UpdateOutcomeTest,
                         ::testing::Combine(::testing::ValuesIn(kOutcomes),
                                            ::testing::Values("UpdatePromptWindow", "SystemUpdateWindow"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = std::get<0>(info.param).what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name + "_" + std::get<1>(info.param) + (std::get<2>(info.param) ? "_Escape" : "_Waits");
                         });

// A window closed while its transfer runs: the transfer goes on, and when it ends the run
// ends with nothing installed; the other window then updates and installs.
TEST_F(UpdateWindowTest, AWindowClosedDuringItsTransferEndsItsRunAndTheOtherWindowInstalls) {
    package_ = test::MakeZip(data_.root(), {{kInstallerName, test::MarkerScript(marker_, "new")}});
    signature_ = key_.Sign(package_);
    packagePath_ = "/big/update.zip";
    headless::Driver d;
    const ui::WindowRef prompt = d.Load("UpdatePromptWindow");
    ASSERT_TRUE(d.Click(prompt["按钮_立即更新"]));
    Open(1000);
    ASSERT_TRUE(WaitForText(d, prompt["标签_进度"], T("已完成更新:0%")));
    UpdateSession& first = SessionFor("UpdatePromptWindow");
    const fs::path run = first.runFolder();
    ASSERT_TRUE(fs::exists(run));
    ASSERT_TRUE(d.Close(prompt));
    EXPECT_FALSE(prompt.IsCreated());
    Open(kBig);
    ASSERT_TRUE(test::WaitFor([&] {
        d.ProcessEvents();
        return first.status() == UpdateStatus::Idle;
    }));
    EXPECT_FALSE(fs::exists(run));
    EXPECT_EQ(ended_, 0);
    EXPECT_FALSE(fs::exists(marker_));

    packagePath_ = "/u/update.zip";
    const ui::WindowRef forced = d.Load("SystemUpdateWindow");
    ASSERT_TRUE(d.Click(forced["按钮_立即更新"]));
    ASSERT_TRUE(test::WaitFor([&] {
        d.ProcessEvents();
        return ended_ > 0;
    }));
    const pid_t pid = SessionFor("SystemUpdateWindow").installerPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    EXPECT_EQ(test::ReadAll(marker_), "new " + install_.string() + "\n");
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
