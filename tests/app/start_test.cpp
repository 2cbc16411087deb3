// The main window's start sequence against a server on 127.0.0.1, offline, and without a
// server.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/update/update_windows.h"
#include "app_test_support.h"
#include "support/loopback_server.h"

namespace vornel::app {
namespace {

using test::RegisterStandIn;
using test::ShellTest;

const std::string kBanner = "/tessmark/zhushoulunbo.txt";
const std::string kCounter = "/tessmark/tongji.php";
const std::string kVersion = "/tessmark/beat.txt";
const std::string kDecision = "/tessmark/gengxinpanduan.txt";
const std::string kPrefix = "/tessmark/shipinjiexi.txt";

// A GBK body from UTF-8 source text.
std::string Gbk(const char* utf8) { return T(utf8).bytes(); }

class StartTest : public ShellTest {
protected:
    StartTest() {
        RegisterStandIn(std::string(kSystemUpdateWindow), test::kUpdateForm);
        RegisterStandIn(std::string(kUpdatePromptWindow), test::kUpdateForm);
        SkipGuidePrompt();
        // The update page (https) offers a newer version than the program's 1.0.9.
        EXPECT_TRUE(vornel::test::MakeTestCertificate(data_.root()));
        SetSettingForTests("HttpCaFile", Text::FromUtf8((data_.root() / "cert.pem").string()));
        page = std::make_unique<vornel::test::LoopbackServer>((data_.root() / "cert.pem").string(),
                                                               (data_.root() / "key.pem").string());
        OfferVersion("1.1.0", "http://127.0.0.1:1/u/update.zip");
        EXPECT_TRUE(page->Start());
        SetSettingForTests("UpdatePageAddress", Text(page->Url("/page")));
    }
    ~StartTest() override {
        EndDriver();
        page->Stop();
        for (const char* s : {"HttpCaFile", "UpdatePageAddress"}) SetSettingForTests(s, std::nullopt);
    }
    // What the update page says (before its server starts: the first reply given counts).
    void OfferVersion(const std::string& version, const std::string& address) {
        page->Reply("/page", 200, "<p>最新版本=" + version + "<br>更新说明=修复问题<br>更新地址=" + address + "<br></p>",
                    "text/html; charset=utf-8");
    }
    // Serves the given paths (GBK bodies) and points the program at the server.
    void Serve(const std::map<std::string, std::string>& bodies) {
        for (const auto& [path, body] : bodies) server.Reply(path, 200, body);
        ASSERT_TRUE(server.Start());
        SetSettingForTests("MakerServerAddress", Text(server.Url("")));
    }
    // The paths in the order the server received them.
    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& r : server.Requests()) paths.push_back(r.path);
        return paths;
    }
    // The same, sorted: the fetches that need no other's answer run at the same time, so
    // they reach the server in any order.
    std::vector<std::string> SortedPaths() const {
        std::vector<std::string> paths = RequestedPaths();
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> paths) {
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    Text Counter(const ui::WindowRef& main) { return main["标签269"].Text(); }

    vornel::test::LoopbackServer server;
    std::unique_ptr<vornel::test::LoopbackServer> page;
};

TEST_F(StartTest, TheServerTextsReachTheirPlaces) {
    Serve({{kBanner, "https://banner.example/page.html"},
           {kCounter, "document.write('56');document.write('7,890')"},
           {kVersion, Gbk("版本说明 软件版本　：【1.0.9】 更新于今天")},
           {kDecision, "1"},
           {kPrefix, "https://parse.example/?url="}});
    const ui::WindowRef main = Start();
    ASSERT_TRUE(main.IsCreated());
    EXPECT_EQ(main["超文本浏览框1"].Address(), Text("https://banner.example/page.html"));
    ASSERT_FALSE(backend().navigations().empty());
    EXPECT_EQ(backend().navigations().back().address, Text("https://banner.example/page.html"));
    EXPECT_EQ(Counter(main), T("当前有 7890 位用户在线"));
    EXPECT_EQ(main["编辑框2"].Text(), Text("https://parse.example/?url="));
    // Equal versions: the decision is not fetched.
    EXPECT_EQ(SortedPaths(), Sorted({kBanner, kCounter, kVersion, kPrefix}));
    EXPECT_FALSE(ModalLoaded(std::string(kSystemUpdateWindow)));
    // Shown through the reveal, the mask lifted at the end.
    EXPECT_TRUE(main.Self().Visible());
    EXPECT_EQ(main.Self().Get("Region").AsText(), Text());
    EXPECT_EQ(main["设置"].Get("ToolTip").AsText(), T("菜单"));
    EXPECT_EQ(main["留言"].Get("ToolTip").AsText(), T("反馈建议"));
    EXPECT_EQ(main["最小化"].Get("ToolTip").AsText(), T("最小化"));
    EXPECT_EQ(main["关闭"].Get("ToolTip").AsText(), T("关闭软件"));
}

struct CounterCase {
    const char* answer;
    const char* caption;
};

class StartCounterTest : public StartTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(StartCounterTest, CounterCaption) {
    Serve({{kCounter, Gbk(GetParam().answer)}});
    const ui::WindowRef main = Start();
    EXPECT_EQ(Counter(main), T(GetParam().caption));
    // Without a number the label is hidden: no sentence with a gap.
    EXPECT_EQ(main["标签269"].Visible(), *GetParam().caption != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StartCounterTest,
    ::testing::Values(CounterCase{"document.write(1);document.write(2);document.write('在线 345')",
                                  "当前有 345 位用户在线"},
                      CounterCase{"var n = 1024; show(n);", ""},
                      CounterCase{"document.write('12,345')", "当前有 12345 位用户在线"},
                      CounterCase{"", ""}));

struct DecisionCase {
    const char* version;   // the body of beat.txt
    const char* decision;  // the body of gengxinpanduan.txt
    bool fetched;          // the decision is asked for
    const char* window;    // the update window opened, "" for none
};

class StartDecisionTest : public StartTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(StartDecisionTest, UpdateWindow) {
    const DecisionCase& c = GetParam();
    Serve({{kVersion, Gbk(c.version)}, {kDecision, c.decision}});
    const ui::WindowRef main = Start();
    ASSERT_TRUE(main.IsCreated());
    const std::vector<std::string> paths = RequestedPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), kDecision), c.fetched ? 1 : 0);
    const std::string expected = c.window;
    EXPECT_EQ(ModalLoaded(std::string(kSystemUpdateWindow)), expected == kSystemUpdateWindow);
    EXPECT_EQ(ModalLoaded(std::string(kUpdatePromptWindow)), expected == kUpdatePromptWindow);
    // The other fetches were made once each, and the decision only after the version's
    // answer had come.
    for (const std::string& path : {kBanner, kCounter, kVersion, kPrefix})
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path;
    if (c.fetched) {
        EXPECT_GT(std::find(paths.begin(), paths.end(), kDecision) - std::find(paths.begin(), paths.end(), kVersion), 0);
    }
    EXPECT_EQ(main["编辑框2"].Text(), Text());  // served nothing: the prefix stays empty
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, StartDecisionTest,
    ::testing::Values(DecisionCase{"软件版本　：【1.1.0】", "1", true, "SystemUpdateWindow"},
                      DecisionCase{"软件版本　：【1.1.0】", "2", true, "UpdatePromptWindow"},
                      DecisionCase{"软件版本　：【1.1.0】", "1\r\n", true, ""},
                      DecisionCase{"软件版本　：【1.1.0】", "", true, ""},
                      DecisionCase{"软件版本　：【1.1.0】", "3", true, ""},
                      DecisionCase{"软件版本　：【1.0.9】", "1", false, ""},
                      DecisionCase{"软件版本　：【1.0.9 】", "2", true, "UpdatePromptWindow"},
                      DecisionCase{"软件版本:[1.0.9]", "1", true, "SystemUpdateWindow"}));

// The update windows themselves (not stand-ins): an update page that offers no newer version
// opens none, and an update that installs nothing closes its window; either way the start
// goes on to its end.
class StartUpdateTest : public StartTest, public ::testing::WithParamInterface<const char*> {
protected:
    StartUpdateTest() { update::RegisterUpdateWindows(); }
    void ExpectStartWentOn(const ui::WindowRef& main) {
        ASSERT_TRUE(main.IsCreated());
        EXPECT_TRUE(main.Self().Visible());
        EXPECT_EQ(main["关闭"].Get("ToolTip").AsText(), T("关闭软件"));
        EXPECT_FALSE(ui::IsCreated(kSystemUpdateWindow));
        EXPECT_FALSE(ui::IsCreated(kUpdatePromptWindow));
    }
    // The decision that opens the window of the parameter.
    std::string Decision() const { return std::string(GetParam()) == kSystemUpdateWindow ? "1" : "2"; }
};

TEST_P(StartUpdateTest, APageThatOffersNoNewerVersionOpensNoWindow) {
    page->Stop();
    page = std::make_unique<vornel::test::LoopbackServer>((data_.root() / "cert.pem").string(),
                                                           (data_.root() / "key.pem").string());
    OfferVersion("1.0.9", "https://127.0.0.1:1/u/update.zip");
    ASSERT_TRUE(page->Start());
    SetSettingForTests("UpdatePageAddress", Text(page->Url("/page")));
    Serve({{kVersion, Gbk("软件版本　：【1.1.0】")}, {kDecision, Decision()}});
    const ui::WindowRef main = Start();
    ExpectStartWentOn(main);
    EXPECT_FALSE(ModalLoaded(GetParam()));
    EXPECT_EQ(page->Requests().size(), 1u);
}

TEST_P(StartUpdateTest, AnUpdateThatInstallsNothingClosesItsWindowAndTheStartGoesOn) {
    // The page's package address is plain http: "立即更新" fails at once.
    Serve({{kVersion, Gbk("软件版本　：【1.1.0】")}, {kDecision, Decision()}});
    Text shown;
    bool closedItself = false;
    backend().WhenModal(GetParam(), [&](const ui::WindowRef& w) {
        EXPECT_TRUE(d().Click(w["按钮_立即更新"]));
        d().Advance(4900);
        shown = w["标签_进度"].Text();
        d().Advance(200);
        closedItself = !w.IsCreated();  // else the test's user would close it
    });
    const ui::WindowRef main = Start();
    EXPECT_TRUE(ModalLoaded(GetParam()));
    EXPECT_EQ(shown, T("更新失败：更新地址不安全"));
    EXPECT_TRUE(closedItself);
    ExpectStartWentOn(main);
}

INSTANTIATE_TEST_SUITE_P(Windows, StartUpdateTest, ::testing::Values("SystemUpdateWindow", "UpdatePromptWindow"));

// The update page is read behind the shown window: a server that takes the request and
// holds its answer until the test lets it go: silent (for at most 20 s), or a byte every 0.2 s.
enum class Hold { Silent, Trickle };

class StartHeldPageTest : public StartTest, public ::testing::WithParamInterface<Hold> {
protected:
    StartHeldPageTest() {
        update::RegisterUpdateWindows();
        page->Stop();
        page = std::make_unique<vornel::test::LoopbackServer>((data_.root() / "cert.pem").string(),
                                                               (data_.root() / "key.pem").string());
        page->server().Get("/page", [this](const httplib::Request&, httplib::Response& res) {
            {
                std::lock_guard lock(m_);
                arrived_ = Clock::now();
            }
            // The user's input, on the UI thread, while the page is held.
            if (ui::Runtime* rt = ui::Runtime::Current()) rt->Post([this] { if (input_) input_(); });
            if (GetParam() == Hold::Silent) {
                std::unique_lock lock(m_);
                cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
                res.set_content(body_, "text/html; charset=utf-8");
                return;
            }
            res.set_chunked_content_provider("text/html; charset=utf-8", [this](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= body_.size()) {
                    sink.done();
                    return true;
                }
                std::unique_lock lock(m_);
                const bool go = cv_.wait_for(lock, std::chrono::milliseconds(200), [this] { return released_; });
                lock.unlock();
                return sink.write(body_.data() + offset, go ? body_.size() - offset : 1);
            });
        });
        EXPECT_TRUE(page->Start());
        SetSettingForTests("UpdatePageAddress", Text(page->Url("/page")));
        SetSettingForTests("StartupTotalTimeoutSeconds", Text("30"));
        Serve({{kVersion, Gbk("软件版本　：【1.1.0】")}, {kDecision, "1"}});
    }
    ~StartHeldPageTest() override {
        Release();
        EndDriver();
        page->Stop();  // its handler reads this fixture's members
    }
    void Release() {
        {
            std::lock_guard lock(m_);
            released_ = true;
        }
        cv_.notify_all();
    }
    // Whether the page is still held back, and how long ago its request came.
    bool Held() {
        std::lock_guard lock(m_);
        return arrived_ && !released_;
    }
    std::int64_t MsSinceArrival() {
        std::lock_guard lock(m_);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - arrived_.value_or(Clock::now())).count();
    }

    // The user asks to quit as soon as the page's request is out; the page comes, and its read
    // ends, while the question is open; then the user answers.
    void AnswerTheExitQuestionWhileThePageComes(bool quit) {
        input_ = [this] { d().Click(ui::FindWindow(kMainWindow)["关闭"]); };
        bool cameWhileAsked = false, openWhileAsked = true;
        backend().WhenModal(std::string(kExitConfirmWindow), [&](const ui::WindowRef& w) {
            Release();
            cameWhileAsked = d().JoinWorkers();
            d().Advance(500);
            openWhileAsked = ModalLoaded(std::string(kSystemUpdateWindow));
            EXPECT_TRUE(d().Click(w[quit ? "超级按钮2" : "超级按钮1"]));
        });
        bool questionGone = false;
        backend().WhenModal(std::string(kSystemUpdateWindow), [&](const ui::WindowRef& w) {
            questionGone = !ui::IsCreated(kExitConfirmWindow);
            EXPECT_FALSE(d().PressKey(w.Self(), 0x1B));
        });
        Start();
        d().Advance(500);
        EXPECT_TRUE(cameWhileAsked);
        EXPECT_FALSE(openWhileAsked);
        EXPECT_EQ(ModalLoaded(std::string(kSystemUpdateWindow)), !quit);
        if (quit) {
            EXPECT_TRUE(d().runtime().LoadedWindows().empty());
        } else {
            EXPECT_TRUE(questionGone);
            EXPECT_TRUE(ui::IsCreated(kMainWindow));
        }
        EXPECT_EQ(page->Requests().size(), 1u);
    }

    // The user opens the donation notice as soon as the page's request is out (and, when
    // `asked`, then asks to quit and answers "否"); the page comes, and its read ends, while
    // the notice is open; the notice stays a while, then the user closes it.
    void PageComesWhileTheDonationNoticeIsOpen(bool asked) {
        bool cameWhileOpen = false, openWhileNotice = true, noticeWhenOpened = true;
        const auto pageComes = [&] {
            Release();
            cameWhileOpen = d().JoinWorkers();
            d().Advance(500);
        };
        input_ = [&] {
            const ui::WindowRef main = ui::FindWindow(kMainWindow);
            EXPECT_TRUE(ui::input::MouseDown(main["透明标签1"], 5, 5));
            const ui::WindowRef notice = ui::FindWindow(kDonationWindow);
            ASSERT_TRUE(notice.IsCreated());
            if (asked) EXPECT_TRUE(d().Click(main["关闭"]));
            else pageComes();
            d().Advance(500);
            openWhileNotice = ModalLoaded(std::string(kSystemUpdateWindow));
            EXPECT_TRUE(notice.IsCreated());
            EXPECT_TRUE(d().Close(notice));
        };
        backend().WhenModal(std::string(kExitConfirmWindow), [&](const ui::WindowRef& w) {
            pageComes();
            EXPECT_FALSE(ModalLoaded(std::string(kSystemUpdateWindow)));
            EXPECT_TRUE(d().Click(w["超级按钮1"]));  // "否"
        });
        backend().WhenModal(std::string(kSystemUpdateWindow), [&](const ui::WindowRef& w) {
            noticeWhenOpened = ui::IsCreated(kDonationWindow);
            EXPECT_FALSE(d().PressKey(w.Self(), 0x1B));
        });
        const ui::WindowRef main = Start();
        d().Advance(500);
        ASSERT_TRUE(main.IsCreated());
        EXPECT_EQ(ModalLoaded(std::string(kExitConfirmWindow)), asked);
        EXPECT_TRUE(cameWhileOpen);
        EXPECT_FALSE(openWhileNotice);
        EXPECT_TRUE(ModalLoaded(std::string(kSystemUpdateWindow)));
        EXPECT_FALSE(noticeWhenOpened);
        EXPECT_FALSE(ui::IsCreated(kDonationWindow));
        EXPECT_EQ(page->Requests().size(), 1u);
    }

    using Clock = std::chrono::steady_clock;
    const std::string body_ = "<p>最新版本=1.1.0<br>更新说明=修复问题<br>更新地址=https://127.0.0.1:1/u/update.zip<br></p>";
    std::function<void()> input_;
    std::mutex m_;
    std::condition_variable cv_;
    std::optional<Clock::time_point> arrived_;
    bool released_ = false;
};

TEST_P(StartHeldPageTest, TheMainWindowAnswersWhileThePageIsReadAndTheWindowOpensWhenItComes) {
    // The user clicks the close button as soon as the page's request is out.
    input_ = [this] { d().Click(ui::FindWindow(kMainWindow)["关闭"]); };
    bool asked = false, heldWhenAsked = false;
    std::int64_t answeredAfterMs = -1;
    Text toolTipWhenAsked;
    backend().WhenModal(std::string(kExitConfirmWindow), [&](const ui::WindowRef& w) {
        asked = true;
        answeredAfterMs = MsSinceArrival();
        heldWhenAsked = Held();
        toolTipWhenAsked = ui::FindWindow(kMainWindow)["关闭"].Get("ToolTip").AsText();
        EXPECT_TRUE(d().Click(w["超级按钮1"]));  // "否"
        // Then the page comes, offering a newer version.
        Release();
    });
    Text shown;
    backend().WhenModal(std::string(kSystemUpdateWindow), [&](const ui::WindowRef& w) {
        shown = w["标签_系统更新"].Text() + w["编辑框_更新内容"].Text();
        EXPECT_FALSE(d().PressKey(w.Self(), 0x1B));
    });
    const ui::WindowRef main = Start();
    ASSERT_TRUE(main.IsCreated());
    // The exit question came while the page was still held, at once, with the start gone on
    // to its tool tips.
    EXPECT_TRUE(asked);
    EXPECT_TRUE(heldWhenAsked);
    EXPECT_GE(answeredAfterMs, 0);
    EXPECT_LT(answeredAfterMs, 300);
    EXPECT_EQ(toolTipWhenAsked, T("关闭软件"));
    // The page that came late opened its window with what it says, read once.
    EXPECT_EQ(shown, T("最新版本：1.1.0修复问题"));
    EXPECT_EQ(page->Requests().size(), 1u);
    EXPECT_FALSE(ui::IsCreated(kSystemUpdateWindow));
}

TEST_P(StartHeldPageTest, AQuitWhileThePageIsReadEndsTheProgramAtOnce) {
    // The user closes the main window while the page is held; it never comes.
    std::int64_t closedAfterMs = -1;
    input_ = [&] {
        closedAfterMs = MsSinceArrival();
        ui::input::CloseWindow(ui::FindWindow(kMainWindow));
    };
    const auto start = std::chrono::steady_clock::now();
    Start();
    EXPECT_GE(closedAfterMs, 0);
    EXPECT_LT(closedAfterMs, 300);
    EXPECT_TRUE(d().runtime().LoadedWindows().empty());
    // The read does not keep the program: its request stops as the start ends.
    EXPECT_TRUE(d().JoinWorkers());
    EXPECT_TRUE(d().runtime().ProgramEnded());
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(Held());
    EXPECT_LT(ms, 5000);
    EXPECT_FALSE(ModalLoaded(std::string(kSystemUpdateWindow)));
}

// A newer page that comes while the exit question is open opens no window over it: after
// "是" none opens at all, after "否" the window opens once the question has gone.
TEST_P(StartHeldPageTest, APageThatComesWhileTheExitQuestionIsOpenOpensNoWindowAfterYes) {
    AnswerTheExitQuestionWhileThePageComes(true);
}

TEST_P(StartHeldPageTest, APageThatComesWhileTheExitQuestionIsOpenOpensItsWindowOnceNoIsChosen) {
    AnswerTheExitQuestionWhileThePageComes(false);
}

// A page that comes while another dialog of the program is open (here a tip box of the main
// window's) opens its window once that dialog has closed, not under it.
TEST_P(StartHeldPageTest, APageThatComesWhileATipBoxIsOpenOpensItsWindowOnceTheBoxHasClosed) {
    SetSettingForTests("QuestionnaireAddress", Text());
    bool cameWhileShown = false, openWhileShown = true;
    input_ = [this, &cameWhileShown, &openWhileShown] {
        d().WhileMessageBox([&] {
            Release();
            cameWhileShown = d().JoinWorkers();
            d().Advance(500);
            openWhileShown = ModalLoaded(std::string(kSystemUpdateWindow));
        });
        d().Click(ui::FindWindow(kMainWindow)["留言"]);
    };
    std::size_t boxesWhenOpened = 0;
    backend().WhenModal(std::string(kSystemUpdateWindow), [&](const ui::WindowRef& w) {
        boxesWhenOpened = backend().messageBoxes().size();
        EXPECT_FALSE(d().PressKey(w.Self(), 0x1B));
    });
    const ui::WindowRef main = Start();
    d().Advance(500);
    ASSERT_TRUE(main.IsCreated());
    EXPECT_TRUE(cameWhileShown);
    EXPECT_FALSE(openWhileShown);
    ASSERT_EQ(backend().messageBoxes().size(), 1u);
    EXPECT_EQ(backend().messageBoxes()[0].request.title, T("提示"));
    EXPECT_TRUE(ModalLoaded(std::string(kSystemUpdateWindow)));
    EXPECT_EQ(boxesWhenOpened, 1u);
}

// A dialog that is not modal counts as well: a page that comes while the donation notice is
// open opens its window once the notice has closed, also when the exit question came and was
// answered "否" meanwhile, the notice still open.
TEST_P(StartHeldPageTest, APageThatComesWhileTheDonationNoticeIsOpenOpensItsWindowOnceTheNoticeHasClosed) {
    PageComesWhileTheDonationNoticeIsOpen(false);
}

TEST_P(StartHeldPageTest, APageThatComesWhileTheDonationNoticeIsOpenWaitsForItAfterNoToTheExitQuestion) {
    PageComesWhileTheDonationNoticeIsOpen(true);
}

INSTANTIATE_TEST_SUITE_P(Holds, StartHeldPageTest, ::testing::Values(Hold::Silent, Hold::Trickle),
                         [](const auto& info) { return info.param == Hold::Silent ? "Silent" : "Trickle"; });

TEST_F(StartTest, AddressesOtherThanHttpAreNotTaken) {
    Serve({{kBanner, "file:///etc/passwd"}, {kPrefix, "javascript:alert(1)//"}});
    const ui::WindowRef main = Start();
    EXPECT_EQ(main["超文本浏览框1"].Address(), Text());
    EXPECT_EQ(main["编辑框2"].Text(), Text());
}

// What every start without an answer from the server shows.
void ExpectOfflineStart(const ui::WindowRef& main, const std::vector<std::string>& modals) {
    ASSERT_TRUE(main.IsCreated());
    EXPECT_TRUE(main.Self().Visible());
    EXPECT_EQ(main["标签269"].Text(), Text());
    EXPECT_FALSE(main["标签269"].Visible());
    EXPECT_EQ(main["编辑框2"].Text(), Text());
    EXPECT_EQ(main["超文本浏览框1"].Address(), Text());
    for (const std::string& m : modals) {
        EXPECT_NE(m, kSystemUpdateWindow);
        EXPECT_NE(m, kUpdatePromptWindow);
    }
}

TEST_F(StartTest, OfflineWithARefusedConnection) {
    SetSettingForTests("MakerServerAddress", Text("http://127.0.0.1:" + std::to_string(vornel::test::UnusedPort())));
    const ui::WindowRef main = Start();
    ExpectOfflineStart(main, backend().modalLoads());
}

TEST_F(StartTest, OfflineWithAServerThatNeverAnswersEndsWithTheTimeouts) {
    // Each request would wait an hour; the start-up time-outs end every one of them.
    for (const std::string& path : {kBanner, kCounter, kVersion, kDecision, kPrefix})
        server.Slow(path, std::chrono::hours(1), "1");
    ASSERT_TRUE(server.Start());
    SetSettingForTests("MakerServerAddress", Text(server.Url("")));
    SetSettingForTests("StartupConnectTimeoutSeconds", Text("0.3"));
    SetSettingForTests("StartupTotalTimeoutSeconds", Text("0.3"));
    const ui::WindowRef main = Start();
    ExpectOfflineStart(main, backend().modalLoads());
    // The four fetches ran at the same time under the one deadline; when the version gave up
    // there, no time was left for the decision, so it was not asked for.
    EXPECT_EQ(SortedPaths(), Sorted({kBanner, kCounter, kVersion, kPrefix}));
}

TEST_F(StartTest, ASilentServerNeitherHoldsBackTheWindowNorTheAnswersOfOthers) {
    // The version never comes; the other three answer at once.
    server.Reply(kBanner, 200, "https://banner.example/page.html");
    server.Reply(kCounter, 200, "document.write('42')");
    server.Reply(kPrefix, 200, "https://parse.example/?url=");
    server.Slow(kVersion, std::chrono::hours(1), "1");
    server.Reply(kDecision, 200, "1");
    ASSERT_TRUE(server.Start());
    SetSettingForTests("MakerServerAddress", Text(server.Url("")));
    SetSettingForTests("StartupConnectTimeoutSeconds", Text("0.4"));
    SetSettingForTests("StartupTotalTimeoutSeconds", Text("0.4"));
    // The moment the window comes onto the screen: no fetch has ended yet.
    bool checkedAtShow = false;
    backend().WhenShown(std::string(kMainWindow), [&](const ui::WindowRef& main) {
        checkedAtShow = true;
        EXPECT_EQ(d().Now(), 0);
        EXPECT_EQ(main["标签269"].Text(), Text());
        EXPECT_EQ(main["编辑框2"].Text(), Text());
        EXPECT_EQ(main["超文本浏览框1"].Address(), Text());
    });
    const ui::WindowRef main = Start();
    ASSERT_TRUE(main.IsCreated());
    EXPECT_TRUE(checkedAtShow);
    EXPECT_TRUE(backend().OnScreen(std::string(kMainWindow)));
    // Shown first, once, through the reveal; nothing on the virtual clock was waited for.
    ASSERT_FALSE(backend().shows().empty());
    EXPECT_EQ(backend().shows().front().window, std::string(kMainWindow));
    EXPECT_EQ(d().Now(), 0);
    // Every answer that came is in its place.
    EXPECT_EQ(main["超文本浏览框1"].Address(), Text("https://banner.example/page.html"));
    EXPECT_EQ(main["标签269"].Text(), T("当前有 42 位用户在线"));
    EXPECT_EQ(main["编辑框2"].Text(), Text("https://parse.example/?url="));
    // The start was over within the one time-out: the version gave up at the shared deadline
    // and the decision, which needs it, was not made after it.
    EXPECT_EQ(SortedPaths(), Sorted({kBanner, kCounter, kVersion, kPrefix}));
    EXPECT_FALSE(ModalLoaded(std::string(kSystemUpdateWindow)));
}

TEST_F(ShellTest, WithoutAServerTheStartCompletesAtOnce) {
    const ui::WindowRef main = Start();
    ExpectOfflineStart(main, backend().modalLoads());
    // ConfigFile is missing: the guide prompt was offered (and closed by the user).
    EXPECT_EQ(backend().modalLoads(), (std::vector<std::string>{std::string(kGuidePromptWindow)}));
    EXPECT_EQ(d().Now(), 0);  // no time passed: nothing was waited for
    // The browser cache was emptied on the side.
    EXPECT_TRUE(d().JoinWorkers());
    EXPECT_EQ(backend().browserCacheClears(), 1);
}

TEST_F(ShellTest, TheProgramsFolderBecomesTheCurrentFolderAtStart) {
    SkipGuidePrompt();
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_NE(std::filesystem::canonical(before), std::filesystem::canonical(NativePath(GetProgramDirectory())));
    Start();
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()),
              std::filesystem::canonical(NativePath(GetProgramDirectory())));
    // A relative name now lands in the data folder.
    ASSERT_TRUE(WriteFileBytes(Text("relative.txt"), Bytes("x")));
    EXPECT_TRUE(std::filesystem::exists(NativePath(GetProgramDirectory() + Text("/relative.txt"))));
    std::filesystem::current_path(before);
}

TEST_F(ShellTest, StartProgramRegistersTheExitRoutineAndMakesTheGlobals) {
    SkipGuidePrompt();
    const int before = ExitRoutineRuns();
    Start();
    EXPECT_NE(GlobalObjects(), nullptr);
    // The picture decoder measures pictures for the runtime.
    int w = 0, h = 0;
    const Bytes* png = ui::FindResource("pictures/app/main_online.gif");
    ASSERT_NE(png, nullptr);
    EXPECT_TRUE(ui::MeasurePicture(*png, w, h));
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 24);
    EXPECT_EQ(ExitRoutineRuns(), before);
}

}  // namespace
}  // namespace vornel::app

namespace vornel::app {
namespace {

TEST_F(ShellTest, ProgramEntryRunsTheLoopUntilTheLastWindowIsGone) {
    SkipGuidePrompt();
    const int before = ExitRoutineRuns();
    // The user closes the main window a second after the start.
    d().At(1000, [] { ui::input::CloseWindow(ui::FindWindow(kMainWindow)); });
    EXPECT_EQ(ProgramEntry(), 0);
    EXPECT_EQ(d().Now(), 1000);
    EXPECT_TRUE(d().runtime().ProgramEnded());
    EXPECT_EQ(ExitRoutineRuns(), before + 1);
    EXPECT_EQ(GlobalObjects(), nullptr);
}

TEST_F(ShellTest, AStartWindowThatCannotBeLoadedIsAFatalError) {
    const Bytes form = *ui::FindResource("forms/MainWindow.json");
    ui::RegisterResource("forms/MainWindow.json", Bytes("{ damaged"));
    const int before = ExitRoutineRuns();
    EXPECT_FALSE(StartProgram());
    ui::RegisterResource("forms/MainWindow.json", form);
    ASSERT_EQ(backend().messageBoxes().size(), 1u);
    EXPECT_EQ(backend().messageBoxes()[0].request.text, T("载入启动窗口失败"));
    EXPECT_EQ(ExitRoutineRuns(), before + 1);
    EXPECT_EQ(GlobalObjects(), nullptr);
    EXPECT_FALSE(ui::IsCreated(kMainWindow));
}

}  // namespace
}  // namespace vornel::app
