// The skin on the desktop backend: the skin library mapped from the program's data attaches
// the program's skin, and the windows on the screen wear it.
#include "platform/skin/qt/qt_skin.h"

#include <QPushButton>

#include "platform/qt/qt_test_support.h"
#include "platform/ui/demo_window.h"
#include "platform/ui/resources.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

TEST(QtSkinStyle, TheSkinsValuesBecomeTheWindowStyle) {
    QtApp();
    skin::AppliedSkin in;
    in.palette = {{"window", 0xFFF3F6FB}, {"windowText", 0xFF1F2A37}, {"base", 0xFFFFFFFF},
                  {"button", 0xFFE3EAF5}, {"highlight", 0xFF2F6FD6}, {"disabledText", 0xFF9AA5B1},
                  {"link", 0x802F6FD6}};
    in.fonts = {{"default", {{"Noto Sans CJK SC", "Sans"}, 12, 400}}, {"caption", {{"Serif"}, 13, 700}}};
    in.frame = {0xFF2F6FD6, 0xFFFFFFFF, 0xFF2459B0, 1, 6};
    in.pictures = {{"background", Png(QColor(10, 20, 30))}, {"close", Png(Qt::red)}};

    const qt::WindowStyle out = skin::StyleFromSkin(in);
    EXPECT_EQ(out.palette.color(QPalette::Window), QColor(0xF3, 0xF6, 0xFB));
    EXPECT_EQ(out.palette.color(QPalette::WindowText), QColor(0x1F, 0x2A, 0x37));
    EXPECT_EQ(out.palette.color(QPalette::Highlight), QColor(0x2F, 0x6F, 0xD6));
    EXPECT_EQ(out.palette.color(QPalette::Link), QColor(0x2F, 0x6F, 0xD6, 0x80));
    EXPECT_EQ(out.palette.color(QPalette::Disabled, QPalette::Text), QColor(0x9A, 0xA5, 0xB1));
    EXPECT_EQ(out.palette.color(QPalette::Active, QPalette::Text), QApplication::palette().color(QPalette::Text))
        << "a role the skin leaves out keeps the toolkit's colour";
    EXPECT_EQ(out.font.families(), QStringList({"Noto Sans CJK SC", "Sans"}));
    EXPECT_EQ(out.font.pixelSize(), 12);
    ASSERT_TRUE(out.captionFont.has_value());
    EXPECT_EQ(out.captionFont->weight(), QFont::Bold);
    EXPECT_EQ(out.captionFont->pixelSize(), 13);
    EXPECT_FALSE(out.buttonFont.has_value());
    EXPECT_EQ(out.caption, QColor(0x2F, 0x6F, 0xD6));
    EXPECT_EQ(out.border, QColor(0x24, 0x59, 0xB0));
    EXPECT_EQ(out.borderWidth, 1);
    EXPECT_EQ(out.radius, 6);
    ASSERT_FALSE(out.background.isNull());
    EXPECT_EQ(out.background.pixelColor(0, 0), QColor(10, 20, 30));

    in.pictures["background"] = "not a picture";
    EXPECT_TRUE(skin::StyleFromSkin(in).background.isNull());
}

class QtSkinTest : public QtTest {
protected:
    void SetUp() override {
        skin::ResetSkinForTests();
        QtTest::SetUp();
        RegisterDemoWindows();
    }
    void TearDown() override {
        QtTest::TearDown();
        skin::ResetSkinForTests();
    }
    TempDataDir dir;
};

const QColor kSkinWindow(0xF3, 0xF6, 0xFB);  // resources/skin/vornel.skin

TEST_F(QtSkinTest, TheProgramsSkinIsDrawnOnExistingAndLaterWindows) {
    const ui::WindowRef before = Show("DemoWindow");
    QWidget* top = Top(before);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->palette().color(QPalette::Window), kSkinWindow);

    skin::InstallQtSkinApplier();
    skin::LoadSkinLibrary();
    ASSERT_TRUE(skin::SkinModule().IsLoaded());
    skin::AttachSkin();
    ASSERT_EQ(skin::SkinApplications(), 1);
    EXPECT_EQ(top->palette().color(QPalette::Window), kSkinWindow);
    EXPECT_EQ(top->font().pixelSize(), 12);

    // A damaged skin is refused and the windows keep the skin they wear.
    EXPECT_EQ(skin::AttachSkinResource(Bytes("VornelSkin 1\n[palette]\nwindow=#FF0000\n")), 0);
    EXPECT_EQ(top->palette().color(QPalette::Window), kSkinWindow);

    // A second attach is harmless.
    skin::AttachSkin();
    EXPECT_EQ(skin::SkinApplications(), 2);
    EXPECT_EQ(top->palette().color(QPalette::Window), kSkinWindow);

    // A window made afterwards wears it too; its buttons take the skin's button font.
    ui::UnloadWindow(before, true);
    const ui::WindowRef after = Show("DemoWindow");
    QWidget* again = Top(after);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->palette().color(QPalette::Window), kSkinWindow);
    QPushButton* button = again->findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->font().pixelSize(), 12);
    EXPECT_TRUE(button->font().families().contains(QStringLiteral("Noto Sans Mono CJK SC")));
}

TEST_F(QtSkinTest, WithoutTheSkinLibraryTheWindowsStayUnskinned) {
    const Bytes library = *ui::FindResource(skin::kSkinLibraryResource);
    ui::RegisterResource(std::string(skin::kSkinLibraryResource), Bytes("\x7F" "ELF damaged"));
    skin::InstallQtSkinApplier();
    skin::LoadSkinLibrary();
    skin::AttachSkin();
    ui::RegisterResource(std::string(skin::kSkinLibraryResource), library);
    EXPECT_FALSE(skin::SkinModule().IsLoaded());
    EXPECT_FALSE(skin::CurrentSkin().has_value());
    const ui::WindowRef w = Show("DemoWindow");
    EXPECT_EQ(Top(w)->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(backend_->windowStyle(), nullptr);
}

TEST(QtSkinApplier, ASkinAttachedWithoutTheDesktopBackendIsRefused) {
    skin::ResetSkinForTests();
    skin::InstallQtSkinApplier();
    skin::LoadSkinLibrary();
    ASSERT_TRUE(skin::SkinModule().IsLoaded());
    skin::AttachSkin();
    EXPECT_EQ(skin::SkinApplications(), 0);
    EXPECT_FALSE(skin::CurrentSkin().has_value());
    skin::ResetSkinForTests();
}

}  // namespace
}  // namespace vornel::test
