// The updater's download service against servers on 127.0.0.1.
#include "app/update/download.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <mutex>

#include "platform/sys/sys.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "update_test_support.h"

namespace vornel::update {
namespace {

namespace fs = std::filesystem;

struct Call {
    int code;
    std::int64_t value;
};

class DownloadTest : public ::testing::Test {
protected:
    TaskParam Task(const std::string& url, int answerTo18 = 1) {
        TaskParam t;
        t.address = Text(url);
        t.localFile = data_.root() / "file.tmp";
        t.callback = [this, answerTo18](int code, std::int64_t, std::int64_t value, std::int64_t, std::int64_t) {
            std::lock_guard lock(mutex_);
            calls_.push_back({code, value});
            return code == kDownloadFileExists ? answerTo18 : 0;
        };
        return t;
    }
    std::vector<Call> Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    bool Ended(Download& d) { return d.WaitForEnd(std::chrono::seconds(20)); }

    test::TempDataDir data_;
    std::mutex mutex_;
    std::vector<Call> calls_;
};

TEST_F(DownloadTest, DownloadsTheBodyAndReportsTotalProgressAndEnd) {
    test::LoopbackServer server;
    const std::string body(300000, 'z');
    server.Reply("/u/update.zip", 200, body, "application/zip");
    ASSERT_TRUE(server.Start());
    Download d;
    ASSERT_TRUE(d.AddDownloadTask(Task(server.Url("/u/update.zip"))));
    ASSERT_TRUE(Ended(d));
    EXPECT_EQ(d.Result(), DownloadResult::Completed);
    EXPECT_EQ(test::ReadAll(data_.root() / "file.tmp"), body);
    EXPECT_EQ(d.DownloadedBytes(), 300000);
    struct stat st {};
    ASSERT_EQ(::stat((data_.root() / "file.tmp").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const std::vector<Call> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().code, kDownloadTotalKnown);
    EXPECT_EQ(calls.front().value, 300000);
    EXPECT_EQ(calls.back().code, kDownloadEnded);
    EXPECT_EQ(calls.back().value, 1);
    std::int64_t last = 0;
    for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
        EXPECT_EQ(calls[i].code, kDownloadProgress);
        EXPECT_GT(calls[i].value, last);
        last = calls[i].value;
    }
    EXPECT_EQ(last, 300000);
}

TEST_F(DownloadTest, AFailedTransferLeavesNoFileAndStillEnds) {
    test::LoopbackServer server;
    server.Reply("/missing", 404, "not here");
    server.server().Get("/short", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1000, "application/zip", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;  // the connection drops after 100 of 1000 bytes
            sink.write(std::string(100, 'x').data(), 100);
            return true;
        });
    });
    server.Reply("/big", 200, std::string(5000, 'b'));
    ASSERT_TRUE(server.Start());
    for (const char* path : {"/missing", "/short", "/big"}) {
        calls_.clear();
        Download d;
        TaskParam t = Task(server.Url(path));
        t.maxBytes = 4000;
        ASSERT_TRUE(d.AddDownloadTask(t)) << path;
        ASSERT_TRUE(Ended(d)) << path;
        EXPECT_EQ(d.Result(), DownloadResult::Failed) << path;
        EXPECT_FALSE(fs::exists(data_.root() / "file.tmp")) << path;
        ASSERT_FALSE(Calls().empty()) << path;
        EXPECT_EQ(Calls().back().code, kDownloadEnded) << path;
        EXPECT_EQ(Calls().back().value, 0) << path;
    }
    const int refused = test::UnusedPort();
    Download d;
    ASSERT_TRUE(d.AddDownloadTask(Task("http://127.0.0.1:" + std::to_string(refused) + "/x")));
    ASSERT_TRUE(Ended(d));
    EXPECT_EQ(d.Result(), DownloadResult::Failed);
}

TEST_F(DownloadTest, AnExistingLocalFileIsGivenUpOrAnotherNameIsTaken) {
    test::LoopbackServer server;
    server.Reply("/f", 200, "fresh");
    ASSERT_TRUE(server.Start());
    test::WriteAll(data_.root() / "file.tmp", "planted");
    {
        Download d;
        ASSERT_TRUE(d.AddDownloadTask(Task(server.Url("/f"), 1)));
        ASSERT_TRUE(Ended(d));
        EXPECT_EQ(d.Result(), DownloadResult::GaveUp);
        EXPECT_EQ(test::ReadAll(data_.root() / "file.tmp"), "planted");
        ASSERT_EQ(Calls().size(), 2u);
        EXPECT_EQ(Calls()[0].code, kDownloadFileExists);
        EXPECT_EQ(Calls()[0].value, 7);
        EXPECT_EQ(Calls()[1].code, kDownloadEnded);
        EXPECT_TRUE(server.Requests().empty());
    }
    {
        Download d;
        ASSERT_TRUE(d.AddDownloadTask(Task(server.Url("/f"), 0)));
        ASSERT_TRUE(Ended(d));
        EXPECT_EQ(d.Result(), DownloadResult::Completed);
        EXPECT_EQ(d.LocalFile(), data_.root() / "file.tmp.1");
        EXPECT_EQ(test::ReadAll(data_.root() / "file.tmp.1"), "fresh");
        EXPECT_EQ(test::ReadAll(data_.root() / "file.tmp"), "planted");
    }
    // A link planted at the local name is never followed.
    fs::remove(data_.root() / "file.tmp");
    fs::create_symlink(data_.root() / "victim.txt", data_.root() / "file.tmp");
    Download d;
    ASSERT_TRUE(d.AddDownloadTask(Task(server.Url("/f"), 1)));
    ASSERT_TRUE(Ended(d));
    EXPECT_EQ(d.Result(), DownloadResult::GaveUp);
    EXPECT_FALSE(fs::exists(data_.root() / "victim.txt"));
}

TEST_F(DownloadTest, RefusesTasksItCannotRun) {
    Download d;
    for (const char* address : {"", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "http:///x",
                                "http://127.0.0.1/a b", "http://127.0.0.1/x\r\nHost: evil"}) {
        EXPECT_FALSE(d.AddDownloadTask(Task(address))) << address;
    }
    TaskParam https = Task("http://127.0.0.1/x");
    https.httpsOnly = true;
    EXPECT_FALSE(d.AddDownloadTask(https));
    TaskParam kind = Task("http://127.0.0.1/x");
    kind.kind = 0x2000;
    EXPECT_FALSE(d.AddDownloadTask(kind));
    TaskParam noFile = Task("http://127.0.0.1/x");
    noFile.localFile.clear();
    EXPECT_FALSE(d.AddDownloadTask(noFile));
    EXPECT_EQ(d.Result(), DownloadResult::None);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(IsDownloadAddress(Text("https://127.0.0.1:8443/u/update.zip"), true));
    EXPECT_TRUE(IsDownloadAddress(T("https://127.0.0.1/更新/update.zip"), true));
}


TEST_F(DownloadTest, StopDownloadEndsARunningTransfer) {
    test::LoopbackServer server;
    test::GatedBody gated(server, "/gated", 100000);
    ASSERT_TRUE(server.Start());
    Download d;
    ASSERT_TRUE(d.AddDownloadTask(Task(server.Url("/gated"))));
    gated.Open(1000);
    ASSERT_TRUE(test::WaitFor([&] { return d.DownloadedBytes() == 1000; }));
    EXPECT_FALSE(d.AddDownloadTask(Task(server.Url("/gated"))));  // one task at a time
    d.StopDownload();
    gated.Release();
    EXPECT_EQ(d.Result(), DownloadResult::Stopped);
    EXPECT_FALSE(fs::exists(data_.root() / "file.tmp"));
    EXPECT_EQ(Calls().back().code, kDownloadEnded);
}

TEST_F(DownloadTest, AChainedTransferRunsAfterTheFirstOnItsThreadAndEndsTheTask) {
    test::LoopbackServer server;
    server.Reply("/u/update.zip", 200, std::string(5000, 'z'), "application/zip");
    server.Reply("/u/update.zip.sig", 200, "signature", "application/octet-stream");
    ASSERT_TRUE(server.Start());
    Download d;
    TaskParam second = Task(server.Url("/u/update.zip.sig"));
    second.localFile = data_.root() / "file.sig";
    // Outside the callback of the end nothing can be chained.
    EXPECT_FALSE(d.ChainDownloadTask(second));
    TaskParam first = Task(server.Url("/u/update.zip"));
    std::vector<bool> chained;
    DownloadResult firstResult = DownloadResult::None;
    first.callback = [&](int code, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
        if (code == kDownloadEnded) {
            firstResult = d.Result();
            chained.push_back(d.ChainDownloadTask(second));
            chained.push_back(d.ChainDownloadTask(TaskParam{}));  // a task it would refuse
        }
        return 0;
    };
    ASSERT_TRUE(d.AddDownloadTask(first));
    ASSERT_TRUE(Ended(d));
    EXPECT_EQ(firstResult, DownloadResult::Completed);
    EXPECT_EQ(chained, (std::vector<bool>{true, false}));
    EXPECT_EQ(d.Result(), DownloadResult::Completed);
    EXPECT_EQ(d.LocalFile(), data_.root() / "file.sig");
    EXPECT_EQ(d.DownloadedBytes(), 9);
    EXPECT_EQ(test::ReadAll(data_.root() / "file.tmp"), std::string(5000, 'z'));
    EXPECT_EQ(test::ReadAll(data_.root() / "file.sig"), "signature");
    // The second transfer's own callback got its end, last.
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back().code, kDownloadEnded);
    EXPECT_EQ(Calls().back().value, 1);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(DownloadTest, StopDownloadEndsAChainedTransfer) {
    test::LoopbackServer server;
    test::GatedBody gated(server, "/gated", 100000);
    server.Reply("/first", 200, "first", "text/plain");
    ASSERT_TRUE(server.Start());
    Download d;
    TaskParam first = Task(server.Url("/first"));
    first.localFile = data_.root() / "first.tmp";
    const TaskParam second = Task(server.Url("/gated"));
    first.callback = [&](int code, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
        if (code == kDownloadEnded) d.ChainDownloadTask(second);
        return 0;
    };
    ASSERT_TRUE(d.AddDownloadTask(first));
    gated.Open(1000);
    ASSERT_TRUE(test::WaitFor([&] { return d.DownloadedBytes() == 1000; }));
    EXPECT_FALSE(d.WaitForEnd(std::chrono::milliseconds(0)));
    d.StopDownload();
    gated.Release();
    EXPECT_EQ(d.Result(), DownloadResult::Stopped);
    EXPECT_FALSE(fs::exists(data_.root() / "file.tmp"));
    EXPECT_EQ(Calls().back().code, kDownloadEnded);
    EXPECT_EQ(Calls().back().value, 0);
}

TEST_F(DownloadTest, NeverFollowsARedirectFromHttpsToHttp) {
    ASSERT_TRUE(test::MakeTestCertificate(data_.root()));
    SetSettingForTests("HttpCaFile", Text::FromUtf8((data_.root() / "cert.pem").string()));
    test::LoopbackServer plain;
    plain.Reply("/f", 200, "plain");
    ASSERT_TRUE(plain.Start());
    test::LoopbackServer secure((data_.root() / "cert.pem").string(), (data_.root() / "key.pem").string());
    secure.Redirect("/to-http", plain.Url("/f"));
    secure.Redirect("/to-https", "/f");
    secure.Reply("/f", 200, "secure");
    ASSERT_TRUE(secure.Start());
    {
        Download d;
        ASSERT_TRUE(d.AddDownloadTask(Task(secure.Url("/to-http"))));
        ASSERT_TRUE(Ended(d));
        EXPECT_EQ(d.Result(), DownloadResult::Failed);
        EXPECT_TRUE(plain.Requests().empty());
    }
    Download d;
    ASSERT_TRUE(d.AddDownloadTask(Task(secure.Url("/to-https"))));
    ASSERT_TRUE(Ended(d));
    EXPECT_EQ(d.Result(), DownloadResult::Completed);
    EXPECT_EQ(test::ReadAll(data_.root() / "file.tmp"), "secure");
    SetSettingForTests("HttpCaFile", std::nullopt);
}

TEST_F(DownloadTest, AnUntrustedCertificateFails) {
    ASSERT_TRUE(test::MakeTestCertificate(data_.root()));
    test::LoopbackServer secure((data_.root() / "cert.pem").string(), (data_.root() / "key.pem").string());
    secure.Reply("/f", 200, "secure");
    ASSERT_TRUE(secure.Start());
    SetSettingForTests("HttpCaFile", std::nullopt);
    Download d;
    ASSERT_TRUE(d.AddDownloadTask(Task(secure.Url("/f"))));
    ASSERT_TRUE(Ended(d));
    EXPECT_EQ(d.Result(), DownloadResult::Failed);
    EXPECT_FALSE(fs::exists(data_.root() / "file.tmp"));
}

}  // namespace
}  // namespace vornel::update
