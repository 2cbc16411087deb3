// The notice windows and the forms of the engine's windows.
#include "engine/notices.h"
#include "engine_test_support.h"
#include "platform/ui/form.h"

namespace vornel::test {
namespace {

class NoticeTest : public EngineTest {};

TEST_F(NoticeTest, TextsButtonsAndFormOfEachNotice) {
    struct Case {
        const char* id;
        const char* message;
        std::vector<std::pair<const char*, int>> buttons;  // name, left
        const char* icon;
    };
    const Case cases[] = {
        {kGeneratedNotice, "Tessmark已为小主成功生成特效代码，快\r\n\r\nctrl+v粘贴到店铺吧",
         {{"超级按钮2", 94}, {"超级按钮1", 203}}, "pictures/notice_smile.png"},
        {kGenerateFirstNotice, "小主，不生成特效代码，再Tessmark的美工也做不\r\n\r\n到啊", {{"超级按钮2", 132}},
         "pictures/notice_sad.png"},
        {kSavedNotice, "Tessmark已为小主成功保存软件数据", {{"超级按钮2", 132}}, "pictures/notice_smile.png"},
        {kCollectedNotice, "Tessmark已为小主成功采集到数据", {{"超级按钮2", 132}}, "pictures/notice_smile.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        bool shown = false;
        d.WhenModal(c.id, [&](const ui::WindowRef& n) {
            shown = true;
            EXPECT_EQ(n.Self().Width(), 350);
            EXPECT_EQ(n.Self().Height(), 167);
            EXPECT_EQ(n.Self().Text(), Text());
            EXPECT_EQ(n["透明标签1"].Text(), T("Vornel"));
            EXPECT_EQ(n["透明标签2"].Text(), T(c.message));
            EXPECT_EQ(n["图片框1"].PictureBytes(), *ui::FindResource(c.icon));
            EXPECT_FALSE(n["图片框2"].PictureBytes().empty());
            for (const auto& [button, left] : c.buttons) {
                EXPECT_EQ(n[button].Left(), left) << button;
                EXPECT_EQ(n[button].Top(), 128) << button;
            }
            EXPECT_EQ(n["超级按钮2"].Text(), T("确认"));
            EXPECT_TRUE(d.Click(n["超级按钮2"]));
            // CollectedNotice closes at once, the others when the posted close is handled.
            EXPECT_EQ(n.IsCreated(), c.id != std::string(kCollectedNotice));
        });
        d.Load(c.id, true);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(ui::IsCreated(c.id));
    }
}

TEST_F(NoticeTest, BackOfficeButtonOpensTheSettingAndLeavesTheNoticeOpen) {
    SetSettingForTests("BackOfficeUrl", T("https://backoffice.example.com/design.htm?sid=1"));
    d.WhenModal(kGeneratedNotice, [&](const ui::WindowRef& n) {
        EXPECT_EQ(n["超级按钮1"].Text(), T("打开装修后台"));
        EXPECT_TRUE(d.Click(n["超级按钮1"]));
        EXPECT_TRUE(d.Click(n["超级按钮1"]));
        d.ProcessEvents();
        EXPECT_TRUE(n.IsCreated());
    });
    d.Load(kGeneratedNotice, true);
    SetSettingForTests("BackOfficeUrl", std::nullopt);
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://backoffice.example.com/design.htm?sid=1",
                                                        "https://backoffice.example.com/design.htm?sid=1"}));
}

// "确认" is the default button: Enter closes a notice from its button or its window; on
// "打开装修后台" the Enter is that button's own.
TEST_F(NoticeTest, EnterClosesTheNoticeLikeItsConfirmButton) {
    for (const char* id : {kGeneratedNotice, kSavedNotice, kCollectedNotice}) {
        for (const char* focus : {"超级按钮2", ""}) {
            SCOPED_TRACE(std::string(id) + " " + focus);
            bool shown = false;
            d.WhenModal(id, [&](const ui::WindowRef& n) {
                shown = true;
                d.PressKey(*focus ? n[focus] : n.Self(), 0x0D);
                d.ProcessEvents();
                EXPECT_FALSE(n.IsCreated());
            });
            d.Load(id, true);
            EXPECT_TRUE(shown);
            EXPECT_FALSE(ui::IsCreated(id));
        }
    }
    // In the details box (read-only, and the first to take the focus) Enter and Space close
    // the notice; other keys do not.
    for (const int key : {0x0D, 0x20}) {
        SCOPED_TRACE(key);
        bool shown = false;
        d.WhenModal(kCollectedNotice, [&](const ui::WindowRef& n) {
            shown = true;
            ASSERT_TRUE(n["编辑框1"].Visible());
            d.PressKey(n["编辑框1"], 'A');
            d.PressKey(n["编辑框1"], 0x28);  // down
            d.ProcessEvents();
            EXPECT_TRUE(n.IsCreated());
            d.PressKey(n["编辑框1"], key);
            d.ProcessEvents();
            EXPECT_FALSE(n.IsCreated());
        });
        ShowCollectedNotice(T("已保存0张图片，1张失败"), T("https://img.example.com/a.jpg"));
        EXPECT_TRUE(shown);
        EXPECT_FALSE(ui::IsCreated(kCollectedNotice));
    }
    SetSettingForTests("BackOfficeUrl", T("https://backoffice.example.com/design.htm"));
    d.WhenModal(kGeneratedNotice, [&](const ui::WindowRef& n) {
        d.PressKey(n["超级按钮1"], 0x0D);
        d.ProcessEvents();
        EXPECT_TRUE(n.IsCreated());
        d.PressKey(n["超级按钮2"], 'A');
        d.ProcessEvents();
        EXPECT_TRUE(n.IsCreated());
        EXPECT_TRUE(d.Click(n["超级按钮2"]));
    });
    d.Load(kGeneratedNotice, true);
    SetSettingForTests("BackOfficeUrl", std::nullopt);
    EXPECT_EQ(d.OpenedUrls(), (std::vector<std::string>{"https://backoffice.example.com/design.htm"}));
}

TEST(EngineForms, EveryFormLoadsWithItsControls) {
    const char* forms[] = {"ProPreviewHolder", "TmallPreviewHolder", "BasicPreviewHolder", "GeneratedNotice",
                           "GenerateFirstNotice", "SavedNotice", "CollectedNotice", "ImagePicker",
                           "SettingsReader", "EngineTestWindow"};
    for (const char* name : forms) {
        SCOPED_TRACE(name);
        ui::Form form;
        ASSERT_TRUE(ui::LoadForm(name, form));
        // The notices ask for a window without title bar, a property the backends read.
        for (const std::string& p : form.problems) EXPECT_EQ(p, "window: unknown property TitleBar");
        EXPECT_FALSE(form.controls.empty());
    }
}

}  // namespace
}  // namespace vornel::test
