// The backend services: clipboard, shell open, message boxes, file dialogs, tray, balloon
// tips, menus, cursor and screen, the browser engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"
#include "ui_test_support.h"

namespace vornel::test {
namespace {

using headless::Driver;
using ui::Ev;

TEST(Clipboard, GbkTextTravelsAsUnicode) {
    Driver d;
    EXPECT_TRUE(ui::SetClipboardText(T("本代码由Vornel自动生成\r\n")));
    EXPECT_EQ(d.backend().clipboardUtf8(), "本代码由Vornel自动生成\r\n");
    EXPECT_EQ(d.Clipboard(), T("本代码由Vornel自动生成\r\n"));
    d.backend().SetClipboardUtf8("另一个程序复制的");
    EXPECT_EQ(ui::GetClipboardText(), T("另一个程序复制的"));
    d.backend().SetClipboardFails(true);
    EXPECT_FALSE(ui::SetClipboardText(T("x")));
    EXPECT_EQ(d.backend().clipboardUtf8(), "另一个程序复制的");
}

TEST(Clipboard, WithoutARuntimeNothingHappens) {
    EXPECT_FALSE(ui::SetClipboardText(T("x")));
    EXPECT_EQ(ui::GetClipboardText(), Text());
    EXPECT_FALSE(ui::OpenUrl(T("https://example.com/")));
    EXPECT_EQ(ui::ShowMessageBox(T("x"), ui::kMbYesNo), ui::kIdYes);
    EXPECT_FALSE(ui::LoadWindow("DemoWindow").IsCreated());
}

TEST(ShellOpen, OnlyWebAddressesAndExistingFiles) {
    struct Case {
        const char* target;
        const char* url;  // nullptr: refused
    };
    const Case cases[] = {
        {"https://shop.example.com/item?id=1&x=2", "https://shop.example.com/item?id=1&x=2"},
        {"http://example.com", "http://example.com"},
        {"HTTPS://Example.com/A", "HTTPS://Example.com/A"},
        {"  https://example.com/  \r\n", "https://example.com/"},
        {"https://example.com/a b\"c", "https://example.com/a%20b%22c"},
        {"https://例子.com/路径", "https://例子.com/路径"},
        {"file:///tmp/a b.html", "file:///tmp/a%20b.html"},
        {"file://relative", nullptr},
        {"https://", nullptr},
        {"http:///path", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:a@example.com", nullptr},
        {"ftp://example.com/", nullptr},
        {"tencent://message/?uin=1", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"https://example.com/\nsecond", nullptr},
        {"https://example.com/\x01", nullptr},
        {"-n https://example.com", nullptr},  // no file of that name either
        {"/no/such/file.html", nullptr},
    };
    TempDataDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        std::optional<std::string> url = ui::ShellOpenTarget(T(c.target));
        if (c.url) {
            ASSERT_TRUE(url.has_value());
            EXPECT_EQ(*url, c.url);
        } else {
            EXPECT_FALSE(url.has_value()) << *url;
        }
    }
}

TEST(ShellOpen, FilesBecomeFileUrlsAndOpensAreRecordedAsArgv) {
    TempDataDir dir;
    std::filesystem::path page = dir.root() / "预览 1.html";
    std::ofstream(page) << "<html></html>";
    Driver d;
    EXPECT_TRUE(ui::ShellOpen(Text::FromUtf8(page.string())));
    EXPECT_TRUE(ui::OpenUrl(T("https://example.com/")));
    EXPECT_FALSE(ui::OpenUrl(T("javascript:void(0)")));
    ASSERT_EQ(d.backend().shellOpens().size(), 2u);
    std::string encoded = "file://";
    for (unsigned char ch : page.string()) {
        bool keep = std::isalnum(ch) || std::string("-._~/").find(static_cast<char>(ch)) != std::string::npos;
        char buf[4];
        std::snprintf(buf, sizeof buf, "%%%02X", ch);
        encoded += keep ? std::string(1, static_cast<char>(ch)) : std::string(buf);
    }
    EXPECT_EQ(d.backend().shellOpens()[0], (std::vector<std::string>{"xdg-open", encoded}));
    EXPECT_NE(encoded.find("%E9%A2%84%E8%A7%88%201.html"), std::string::npos);
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{encoded, "https://example.com/"}));
    // A program path relative to the program folder, and an exchange file on "C:\".
    ASSERT_TRUE(WriteFileBytes(GetProgramDirectory() + T("\\说明.txt"), Bytes("x")));
    EXPECT_TRUE(ui::ShellOpenTarget(T("说明.txt")).has_value());
    ASSERT_TRUE(WriteFileBytes(T("C:\\选择图片.txt"), Bytes("x")));
    EXPECT_TRUE(ui::ShellOpenTarget(T("C:\\选择图片.txt")).has_value());
    d.backend().SetShellFails(true);
    EXPECT_FALSE(ui::OpenUrl(T("https://example.com/")));
}

TEST(MessageBox, ScriptedAnswersDefaultsAndTitles) {
    Driver d;
    RegisterTestWindow("BoxOwner");
    d.Load("BoxOwner");
    d.AnswerMessageBox(ui::kIdNo);
    EXPECT_EQ(ui::ShowMessageBox(T("是否清空代码？"), ui::kMbYesNo, T("提示")), ui::kIdNo);
    EXPECT_EQ(ui::ShowMessageBox(T("没有你要查找的内容")), ui::kIdOk);
    EXPECT_EQ(ui::TimedMessageBox(T("代码已自动复制")), ui::kIdOk);                  // time-out 0: waits
    EXPECT_EQ(ui::TimedMessageBox(T("代码已自动复制"), 0, T("友情提醒"), 1500), ui::kIdTimedOut);
    auto& boxes = d.backend().messageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].request.title, T("提示"));
    EXPECT_EQ(boxes[0].request.text, T("是否清空代码？"));
    EXPECT_EQ(boxes[0].request.owner, "BoxOwner");
    EXPECT_EQ(boxes[1].request.title, T("信息："));
    EXPECT_EQ(boxes[2].request.title, T("友情提醒"));
    EXPECT_EQ(boxes[3].request.timeoutMs, 1500);
}

TEST(MessageBox, ButtonsAndDefaultButtons) {
    struct Case {
        int flags;
        std::vector<int> buttons;
        int defaultButton;
    };
    const Case cases[] = {
        {ui::kMbOk, {ui::kIdOk}, ui::kIdOk},
        {ui::kMbOkCancel, {ui::kIdOk, ui::kIdCancel}, ui::kIdOk},
        {ui::kMbOkCancel | ui::kMbDefaultButton2, {ui::kIdOk, ui::kIdCancel}, ui::kIdCancel},
        {ui::kMbAbortRetryIgnore | ui::kMbDefaultButton3, {ui::kIdAbort, ui::kIdRetry, ui::kIdIgnore}, ui::kIdIgnore},
        {ui::kMbYesNoCancel, {ui::kIdYes, ui::kIdNo, ui::kIdCancel}, ui::kIdYes},
        {ui::kMbYesNo | ui::kMbIconQuestion | ui::kMbDefaultButton2, {ui::kIdYes, ui::kIdNo}, ui::kIdNo},
        {ui::kMbRetryCancel, {ui::kIdRetry, ui::kIdCancel}, ui::kIdRetry},
        {ui::kMbOk | ui::kMbDefaultButton3, {ui::kIdOk}, ui::kIdOk},  // no third button: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(ui::MessageBoxButtons(c.flags), c.buttons);
        EXPECT_EQ(ui::DefaultMessageBoxButton(c.flags), c.defaultButton);
    }
}

TEST(FileDialog, CommonDialogTakesTheChosenName) {
    RegisterTestWindow("Dialogs");
    Driver d;
    ui::WindowRef w = d.Load("Dialogs");
    ui::ControlRef dlg = w["通用对话框1"];
    dlg.Set("Kind", 1);
    d.AnswerFileDialog(T("/home/user/热点代码"));
    EXPECT_TRUE(dlg.OpenDialog());
    EXPECT_EQ(dlg.FileName(), T("/home/user/热点代码"));
    EXPECT_FALSE(dlg.OpenDialog());  // no answer: cancelled, the name stays
    EXPECT_EQ(dlg.FileName(), T("/home/user/热点代码"));
    auto& dialogs = d.backend().fileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(dialogs[0].request.save);
    EXPECT_EQ(dialogs[0].request.filter, T("文本文件(*.txt)|*.txt"));
    EXPECT_EQ(dialogs[1].request.fileName, T("/home/user/热点代码"));
    EXPECT_FALSE(w["编辑框1"].OpenDialog());  // not a dialog control
}

TEST(Tray, IconEventsAndRemoval) {
    std::vector<std::int64_t> events;
    RegisterTestWindow("TrayOwner", [&](TestHandler& h) {
        h.OnWindow(Ev::TrayEvent, [&](const ui::Event& e) {
            events.push_back(e.arg1);
            if (e.arg1 == 1) {
                h.window().Self().SetVisible(true);
                ui::SetTrayIcon(h.window(), Bytes(), Text());
            }
        });
    });
    Driver d;
    ui::WindowRef w = d.Load("TrayOwner");
    ui::SetTrayIcon(w, Bytes("ICO"), T("Vornel"));
    w.Self().SetVisible(false);
    ASSERT_TRUE(d.backend().Tray("TrayOwner").has_value());
    EXPECT_EQ(d.backend().Tray("TrayOwner")->tip, T("Vornel"));
    EXPECT_TRUE(d.TrayEvent(w, 3));
    EXPECT_TRUE(d.backend().Tray("TrayOwner").has_value());
    EXPECT_TRUE(d.TrayEvent(w, 1));  // restores and removes the icon
    EXPECT_FALSE(d.backend().Tray("TrayOwner").has_value());
    EXPECT_TRUE(w.Self().Visible());
    EXPECT_EQ(events, (std::vector<std::int64_t>{3, 1}));
    ui::SetTrayIcon(w, Bytes("ICO"), T("Vornel"));
    ui::UnloadWindow(w, true);  // a window's icon goes with it
    EXPECT_FALSE(d.backend().Tray("TrayOwner").has_value());
}

TEST(BalloonMenuCursor, RecordedAndScripted) {
    EventLog log;
    RegisterTestWindow("Balloons", [&](TestHandler& h) {
        h.On("编辑框3", Ev::LeftButtonDown, [&h] {
            h.Ctl("气泡提示框1").ShowBalloon(ui::GetMouseX(), ui::GetMouseY(), T("输入对应数值"));
        });
        h.On("删除", Ev::Selected, [&] { log.Add("delete chosen"); });
    });
    Driver d;
    ui::WindowRef w = d.Load("Balloons");
    w["编辑框3"].SetVisible(true);
    d.backend().SetCursorPos(300, 200);
    ui::input::MouseDown(w["编辑框3"], 2, 2);
    ASSERT_EQ(d.backend().balloons().size(), 1u);
    EXPECT_EQ(d.backend().balloons()[0].control, "气泡提示框1");
    EXPECT_EQ(d.backend().balloons()[0].x, 300);
    EXPECT_EQ(d.backend().balloons()[0].y, 200);
    EXPECT_EQ(d.backend().balloons()[0].text, T("输入对应数值"));
    EXPECT_EQ(d.backend().balloons()[0].icon, -1);
    w["菜单"].Popup(10, 20);
    ASSERT_EQ(d.backend().menus().size(), 1u);
    EXPECT_EQ(d.backend().menus()[0].menu, "菜单");
    EXPECT_TRUE(d.ChooseMenuItem(w["删除"]));
    EXPECT_FALSE(d.ChooseMenuItem(w["按钮1"]));  // not a menu item
    EXPECT_EQ(log.Joined(), "delete chosen");
    d.backend().SetScreenSize(1366, 768);
    EXPECT_EQ(ui::GetScreenWidth(), 1366);
    EXPECT_EQ(ui::GetScreenHeight(), 768);
}

TEST(HtmlViewer, AddressesGoToTheEngine) {
    RegisterTestForm("BrowserForm", R"({"controls": [
        {"kind": "HtmlViewer", "name": "超文本浏览框1", "address": "https://banner.example.com/"},
        {"kind": "HtmlViewer", "name": "软件广告位"}]})");
    RegisterTestWindow("Browser", {}, "BrowserForm");
    Driver d;
    ui::WindowRef w = d.Load("Browser");
    w["超文本浏览框1"].SetAddress(T("https://example.com/店铺"));
    auto& nav = d.backend().navigations();
    ASSERT_EQ(nav.size(), 2u);
    EXPECT_EQ(nav[0].address, T("https://banner.example.com/"));
    EXPECT_EQ(nav[1].address, T("https://example.com/店铺"));
    EXPECT_EQ(nav[1].control, "超文本浏览框1");
    d.backend().SetDocumentHtml("Browser", "超文本浏览框1", T("<html>宝贝</html>"));
    EXPECT_EQ(w["超文本浏览框1"].DocumentHtml(), T("<html>宝贝</html>"));
    EXPECT_EQ(w["软件广告位"].DocumentHtml(), Text());
    EXPECT_TRUE(ui::input::BrowserEvent(w["超文本浏览框1"], Ev::DownloadBegin));
}

}  // namespace
}  // namespace vornel::test
