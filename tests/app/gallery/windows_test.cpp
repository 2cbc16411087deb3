// The tool windows: every one the gallery reaches is listed with its title and edition, and
// opens (as a stand-in until its own implementation is registered).
#include <algorithm>
#include <set>

#include "gallery_test_support.h"
#include "platform/ui/ui.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

using namespace gallery;

TEST(ToolWindows, ExactlyTheWindowsTheButtonsOpen) {
    std::set<std::string_view> targets;
    for (const CatalogueButton& b : Catalogue())
        if (b.action == Action::Window) targets.insert(b.target);
    std::set<std::string_view> listed;
    // Insertion reports false for an id already present, so a duplicate row fails here by name
    // instead of vanishing into the set.
    for (const ToolWindow& w : ToolWindows()) EXPECT_TRUE(listed.insert(w.id).second) << w.id;
    EXPECT_EQ(listed.size(), 164u);
    // Equality works both ways: a button without a listed window fails, and so does a listed
    // window that no button opens.
    EXPECT_EQ(targets, listed);
}

TEST(ToolWindows, TitlesAndEditions) {
    struct Case {
        const char* id;
        const char* title;
        WindowEdition edition;
    };
    // Samples each edition value, including tools shared by all editions and ids without an
    // edition suffix. Titles are compared whole, with their bracketed prefix where they have one.
    const Case cases[] = {
        {"FullScreenModuleBasic", "【Vornel】全屏模块代码生成", WindowEdition::Basic},
        {"DotCarouselPro", "【Vornel】圆点轮播代码生成", WindowEdition::Pro},
        {"CardCarouselTmall", "【Vornel】5图卡盘轮播", WindowEdition::Tmall},
        {"EightCardCarouselBasic", "【Vornel】八图卡盘轮播", WindowEdition::Basic},
        {"MultiImageCarouselPro", "【Vornel】多图旋转木马", WindowEdition::Pro},
        {"TwoSideCarouselBasic", "【Vornel】八图双侧轮播", WindowEdition::Basic},
        {"FourImageShowTmall", "【Vornel】四图宝贝秀", WindowEdition::Tmall},
        {"NineImageShowBasic", "【Vornel】九图宝贝秀", WindowEdition::Basic},
        {"VideoBackgroundPosterTmall", "【Tessmark】全屏视频背景海报", WindowEdition::Tmall},
        {"ParallaxPosterPro", "【Vornel】反向/分层运动海报", WindowEdition::Pro},
        {"RunningImagePosterBasic", "【Vornel】全屏海报+奔跑图", WindowEdition::Basic},
        {"HomeVideoPoster", "【Vornel】天猫（淘宝）通用首页视频海报代码生成", WindowEdition::All},
        {"FixedBackgroundPosterPro", "【Vornel】全屏固定背景海报", WindowEdition::Pro},
        {"HotspotTool", "【Vornel】通用热点工具", WindowEdition::All},
        {"SliceImageReplacer", "切片批量换图", WindowEdition::All},
        {"BasicSignFullScreen", "【Vornel】基础店招全屏", WindowEdition::Basic},
        {"DetailRelatedPro", "【Vornel】详情关联", WindowEdition::Pro},
        {"TaobaoDetailCollector", "【Vornel】淘宝详情页采集", WindowEdition::Taobao},
        {"TmallDetailCollector", "【Vornel】天猫详情页采集", WindowEdition::Tmall},
        {"TaobaoMainVideoDownloader", "【Vornel】淘宝主图视频下载", WindowEdition::Taobao},
        {"TmallDetailVideoDownloader", "【Vornel】天猫详情页视频下载", WindowEdition::Tmall},
    };
    for (const Case& c : cases) {
        const ToolWindow* w = FindToolWindow(c.id);
        // Stops the test on an unknown id, because the lines below dereference the pointer.
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->title, c.title) << c.id;
        // The table keeps the title as narrow text, while Title() gives it as the Text that a
        // window caption uses.
        EXPECT_EQ(w->Title(), T(c.title));
        EXPECT_EQ(w->edition, c.edition) << c.id;
    }
    // The lookup covers tool windows only, so other ids give null.
    EXPECT_EQ(FindToolWindow("LoadingSplash"), nullptr);
    EXPECT_EQ(FindToolWindow("TaobaoItemCollector"), nullptr);
}

TEST(ToolWindows, EditionFollowsTheWindowNotThePage) {
    // A window named for an edition does that edition's work whichever page opens it.
    for (const CatalogueButton& b : Catalogue()) {
        // Web buttons and buttons without an action have no tool window to look up.
        if (b.action != Action::Window) continue;
        const ToolWindow* w = FindToolWindow(b.target);
        ASSERT_NE(w, nullptr) << b.target;
        std::string_view id = w->id;
        // Only a suffix is tested: "DotCarouselPro" must be Pro, while ids such as
        // "HomeVideoPoster" or "TmallDetailCollector" match no branch and are left to the table of
        // cases above.
        if (id.ends_with("Pro")) {
            EXPECT_EQ(w->edition, WindowEdition::Pro) << id;
        } else if (id.ends_with("Basic")) {
            EXPECT_EQ(w->edition, WindowEdition::Basic) << id;
        } else if (id.ends_with("Tmall")) {
            EXPECT_EQ(w->edition, WindowEdition::Tmall) << id;
        }
    }
}

TEST(Placeholders, RegisteredForEveryToolNotImplementedElsewhere) {
    const std::vector<std::string>& got = PlaceholdersRegistered();
    std::set<std::string> registered(got.begin(), got.end());
    EXPECT_EQ(registered.size(), got.size());
    EXPECT_EQ(got.size(), 162u);  // 164 less the real one and the one left out
    EXPECT_FALSE(registered.count(kRealTool));
    EXPECT_FALSE(registered.count(kLeftOutTool));
    // Naming a tool as implemented elsewhere only makes the registration skip it. With nobody
    // supplying a window, the id stays unregistered.
    EXPECT_FALSE(ui::IsWindowRegistered(kLeftOutTool));
    // The tool registered beforehand has to pass here too: it is missing from the returned names
    // but does have a window.
    for (const ToolWindow& w : ToolWindows())
        if (w.id != kLeftOutTool) {
            EXPECT_TRUE(ui::IsWindowRegistered(w.id)) << w.id;
        }
    // Nothing is left to register a second time.
    EXPECT_TRUE(RegisterPlaceholderWindows({kLeftOutTool}).empty());
}

// The driver is declared after the data directory, so it is destroyed first, while the directory
// still exists.
class PlaceholderWindows : public ::testing::Test {
protected:
    TempDataDir dir;
    headless::Driver d;
};

TEST_F(PlaceholderWindows, EachOpensWithItsOwnTitleAndTheNotice) {
    for (const ToolWindow& t : ToolWindows()) {
        // One of these cannot be loaded and the other has its own title, so neither would meet the
        // checks below.
        if (t.id == kLeftOutTool || t.id == kRealTool) continue;
        ui::WindowRef w = d.Load(t.id);
        ASSERT_TRUE(w.IsCreated()) << t.id;
        EXPECT_EQ(w.Self().Text(), T(t.title)) << t.id;
        EXPECT_EQ(w["标签1"].Text(), T("此工具尚在开发中，敬请期待"));
        EXPECT_EQ(w.Self().Width(), 400);
        EXPECT_EQ(w.Self().Height(), 200);
    }
    // None of the windows is closed in the loop, so all 162 are open at once, each as a window of
    // its own.
    EXPECT_EQ(d.runtime().LoadedWindows().size(), 162u);
    EXPECT_TRUE(d.backend().modalLoads().empty());
}

TEST_F(PlaceholderWindows, TheRealWindowIsNotReplaced) {
    ui::WindowRef w = d.Load(kRealTool);
    ASSERT_TRUE(w.IsCreated());
    EXPECT_EQ(w.Self().Text(), RealToolTitle());
    EXPECT_FALSE(d.Load(kLeftOutTool).IsCreated());
}

TEST_F(PlaceholderWindows, StaysOpenUntilClosedAndItsButtonClosesIt) {
    ui::WindowRef a = d.Load("NineImageShowTmall");
    ui::WindowRef b = d.Load("TwoSideCarouselPro");
    d.Advance(60000);
    EXPECT_TRUE(a.IsCreated());
    EXPECT_TRUE(d.Click(a["按钮1"]));
    // Events run before the check so that a close request still waiting in the queue has been
    // handled.
    d.ProcessEvents();
    EXPECT_FALSE(a.IsCreated());
    EXPECT_TRUE(b.IsCreated());
    EXPECT_TRUE(d.Close(b));
    d.ProcessEvents();
    EXPECT_FALSE(b.IsCreated());
}

}  // namespace
}  // namespace vornel::test
