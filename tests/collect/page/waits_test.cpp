// The collectors' waits and window services on the virtual clock: the message-pumping wait,
// the timed message box, the process window search and the collected notice.
#include "collect/common/windows.h"
#include "engine/notices.h"
#include "page_test_support.h"

namespace vornel::test {
namespace {

TEST_F(PageTest, WaitsKeepEventsGoingAndCountTheirUnits) {
    const std::int64_t start = ui::GetUptimeMs();
    driver.backend().At(start + 2500, [this] { ui::input::Click(w["按钮1"]); });
    EXPECT_TRUE(ui::WaitWithMessagePump(3, 1));  // three seconds
    EXPECT_EQ(ui::GetUptimeMs() - start, 3000);
    EXPECT_EQ(clicks, (std::vector<std::int64_t>{start + 2500}));
    EXPECT_TRUE(ui::WaitWithMessagePump(1, 2));
    EXPECT_EQ(ui::GetUptimeMs() - start, 63000);
    ui::DelayWithEvents(0);
    ui::DelayWithEvents(-5);
    EXPECT_EQ(ui::GetUptimeMs() - start, 63000);
    // Pending input is handled only when there is some.
    driver.backend().At(ui::GetUptimeMs(), [this] { ui::input::Click(w["按钮1"]); });
    ui::PumpPendingInput();
    EXPECT_EQ(clicks.size(), 2u);
    ui::PumpPendingInput();
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PageTest, TheTimedMessageBoxAnswersAndClosesItselfAfterItsTimeOut) {
    driver.backend().AnswerMessageBox(ui::kIdOk);
    EXPECT_EQ(ui::TimedMessageBox(T("代码已自动复制")), 0);
    EXPECT_EQ(ui::TimedMessageBox(T("过时"), ui::kMbOk, T("友情提醒"), 1500), 31999);
    EXPECT_EQ(ui::TimedMessageBox(T("无时限")), 0) << "0 is no time-out: the box waits for its OK";
    const auto& boxes = driver.backend().messageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].request.title, T("友情提醒"));
    EXPECT_EQ(boxes[0].request.owner, "PageTest");
    EXPECT_EQ(boxes[1].request.timeoutMs, 1500);
    EXPECT_EQ(boxes[2].request.timeoutMs, 0);
}

TEST_F(PageTest, FindProcessWindowLooksAtTheProgramsOwnVisibleWindowsOnce) {
    RegisterTestForm("HiddenPageTest", R"({"window": {"title": "隐藏", "visible": false}, "controls": []})");
    RegisterTestWindow("HiddenPageTest", {}, "HiddenPageTest");
    driver.Load("HiddenPageTest");
    const std::int64_t pid = collect::OwnProcessId();
    const std::int64_t own = w.Self().Handle();
    EXPECT_EQ(collect::FindProcessWindow(pid), own) << "the hidden window on top is passed over";
    EXPECT_EQ(collect::FindProcessWindow(pid, T("页")), own);
    EXPECT_EQ(collect::FindProcessWindow(pid, T("没有"), T("PageTe")), own);
    EXPECT_EQ(collect::FindProcessWindow(pid, T("没有"), T("没有")), 0);
    EXPECT_EQ(collect::FindProcessWindow(pid + 1), 0);
    EXPECT_EQ(collect::GetWindowProcessId(own), pid);
    EXPECT_EQ(collect::GetWindowProcessId(987654), 0);
    EXPECT_EQ(collect::GetWindowTitle(own), T("页面"));
    EXPECT_EQ(collect::GetWindowClassName(own), Text("PageTest"));
    EXPECT_EQ(collect::GetWindowClassName(Viewer().Handle()), Text("HtmlViewer"));
}

TEST_F(PageTest, TheCollectedNoticeClosesAtOnceAndLetsItsCallerGoOn) {
    RegisterNoticeWindows();
    bool closedInside = false;
    driver.backend().WhenModal(kCollectedNotice, [&](const ui::WindowRef& n) {
        EXPECT_EQ(n["透明标签2"].Text(), T("Tessmark已为小主成功采集到数据"));
        EXPECT_EQ(n["图片框1"].Left(), 55);
        EXPECT_EQ(n["透明标签2"].Left(), 107);
        EXPECT_EQ(n["透明标签2"].Width(), 192);
        ui::input::Click(n["超级按钮2"]);
        closedInside = !n.IsCreated();
    });
    ui::LoadWindow(kCollectedNotice, true);
    EXPECT_TRUE(closedInside);
    EXPECT_FALSE(ui::IsCreated(kCollectedNotice));
}

}  // namespace
}  // namespace vornel::test
