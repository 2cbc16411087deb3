// Saved settings on the desktop backend: an emoji typed into the grouped carousel's title is
// kept as its numeric reference (the saved file is GBK), and reading the settings back into a
// fresh window shows the emoji in the field again, while the code stays the same.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTimer>

#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "engine/settings_reader.h"
#include "generators/generators.h"
#include "platform/qt/qt_test_support.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

class SavedEmojiQtTest : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        RegisterEngineWindows();
        RegisterGeneratorFamilies();
    }
    // Clicks `button`, whose handler shows the notice `notice` modally; the notice closes
    // itself once it is up.
    void ClickClosing(const ui::WindowRef& w, const char* button, const char* notice) {
        QTimer::singleShot(100, [notice] { ui::UnloadWindow(notice, true); });
        QTest::mouseClick(WidgetOf(w[button]), Qt::LeftButton);
        Process();
    }
    TempDataDir dir;
};

TEST_F(SavedEmojiQtTest, AnEmojiSavedInATitleComesBackAsTheCharacterWithTheSameCode) {
    constexpr const char* kTitle = "编辑框1";
    ui::WindowRef w = Show("GroupedCarouselPro");
    ASSERT_TRUE(w.IsCreated());
    auto* title = As<QLineEdit>(w[kTitle]);
    ASSERT_NE(title, nullptr);
    // The seller's input method commits the text into the emptied box.
    title->selectAll();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("夏日特惠🔥"));
    QCoreApplication::sendEvent(title, &typed);
    Process();
    EXPECT_EQ(w[kTitle].Text(), T("夏日特惠&#128293;"));
    ClickClosing(w, "按钮1", kGeneratedNotice);
    const Text code = ui::GetClipboardText();
    EXPECT_NE(FindText(code, T("夏日特惠&#128293;")), -1);
    ClickClosing(w, "按钮5", kSavedNotice);
    const std::vector<Text> saved = ListFolder(SettingsFolder() + T("\\*.ini"));
    ASSERT_EQ(saved.size(), 1u);
    // Key 12 is the first title (after eight colours, two arrows and the first picture).
    EXPECT_EQ(ReadIniValue(SettingsFolder() + T("\\") + saved[0], T("软件数据"), T("12"), Text()), T("夏日特惠&#128293;"));
    ui::UnloadWindow(w, true);
    Process();

    // A fresh window reads the file back through the settings reader.
    ui::WindowRef fresh = Show("GroupedCarouselPro");
    ASSERT_TRUE(fresh.IsCreated());
    ASSERT_NE(fresh[kTitle].Text(), T("夏日特惠&#128293;"));
    QTest::mouseClick(WidgetOf(fresh["按钮6"]), Qt::LeftButton);
    Process();
    ui::WindowRef reader = ui::FindWindow(kSettingsReader);
    ASSERT_TRUE(reader.IsCreated());
    ASSERT_TRUE(ui::input::DoubleClickRow(reader["超级列表框1"], 0));
    EXPECT_TRUE(RunUntil([&] { return fresh[kTitle].Text() == T("夏日特惠&#128293;"); }, 5000));
    Process();
    auto* shown = As<QLineEdit>(fresh[kTitle]);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), QStringLiteral("夏日特惠🔥"));
    ClickClosing(fresh, "按钮1", kGeneratedNotice);
    EXPECT_EQ(ui::GetClipboardText().ToUtf8(), code.ToUtf8());
}

}  // namespace
}  // namespace vornel::test
