// The global objects: what InitGlobals makes, and FreeGlobals.
#include "app/update/update.h"
#include "app_test_support.h"
#include "platform/skin/skin.h"

namespace vornel::app {
namespace {

using test::ShellTest;

int CountMatchers(const Globals& g) {
    int n = 0;
    for (const RegexMatcher* m :
         {g.tmallItemMatcher.get(), g.tmallItemMatchers[0].get(), g.tmallItemMatchers[1].get(),
          g.tmallItemMatchers[2].get(), g.taobaoItemMatchers[0].get(), g.taobaoItemMatchers[1].get(),
          g.taobaoItemMatchers[2].get(), g.taobaoItemMatchers[3].get(), g.sliceImageMatcher.get(),
          g.taobaoDetailMatcher.get(), g.tmallMainImageMatcher.get(), g.taobaoMainImageMatcher.get(),
          g.tmallDetailMatcher.get()})
        n += m != nullptr;
    return n;
}

TEST_F(ShellTest, InitGlobalsMakesEveryObjectInItsStartingState) {
    EXPECT_EQ(GlobalObjects(), nullptr);
    InitGlobals();
    Globals* g = GlobalObjects();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(CountMatchers(*g), 13);
    EXPECT_EQ(g->tmallItemMatcher->MatchCount(), 0);
    ASSERT_TRUE(g->hotspotPoint && g->tmallListHitTest);
    EXPECT_EQ(g->hotspotPoint->x, 0);
    EXPECT_EQ(g->hotspotPoint->y, 0);
    EXPECT_EQ(g->tmallListHitTest->item + g->tmallListHitTest->subItem + g->tmallListHitTest->flags, 0);
    EXPECT_TRUE(g->tmallItemDocument && g->taobaoItemDocument && g->pageScroller && g->skinModule);
    EXPECT_TRUE(g->systemUpdateTask && g->updatePromptTask && g->updatePromptDownload && g->systemUpdateDownload);
    ASSERT_TRUE(g->updatePromptTween && g->systemUpdateTween);
    EXPECT_EQ(g->updatePromptTween->GetPeriod(), 0);
    EXPECT_EQ(g->systemUpdateTween->TimerId(), 0);
    // A second call keeps the objects.
    InitGlobals();
    EXPECT_EQ(GlobalObjects(), g);
}

TEST_F(ShellTest, FreeGlobalsStopsARunningAnimatorAndIsHarmlessTwice) {
    test::RegisterStandIn("GlobalsHost", R"({"window": {"title": "x", "place": [0, 0, 10, 10]},
        "controls": [{"kind": "Timer", "name": "时钟1"}]})");
    const ui::WindowRef host = d().Load("GlobalsHost");
    InitGlobals();
    GlobalObjects()->systemUpdateTween->Attach(host["时钟1"]);
    ASSERT_TRUE(GlobalObjects()->systemUpdateTween->Start(497, 13, 4, [](double, double) {}));
    EXPECT_EQ(host["时钟1"].Period(), 10);
    FreeGlobals();
    EXPECT_EQ(GlobalObjects(), nullptr);
    EXPECT_EQ(host["时钟1"].Period(), 0);
    FreeGlobals();
    EXPECT_EQ(GlobalObjects(), nullptr);
}

TEST_F(ShellTest, TheGlobalsReachTheSkinModuleAndTheUpdateSessions) {
    skin::ResetSkinForTests();
    skin::LoadSkinLibrary();
    ASSERT_TRUE(skin::SkinModule().IsLoaded());
    InitGlobals();
    Globals* g = GlobalObjects();
    EXPECT_EQ(g->skinModule, &skin::SkinModule());
    EXPECT_EQ(g->updatePromptTask, &update::SessionFor("UpdatePromptWindow").task());
    EXPECT_EQ(g->updatePromptDownload, &update::SessionFor("UpdatePromptWindow").download());
    EXPECT_EQ(g->systemUpdateTask, &update::SessionFor("SystemUpdateWindow").task());
    EXPECT_EQ(g->systemUpdateDownload, &update::SessionFor("SystemUpdateWindow").download());
    // Freeing the globals at the exit unloads the skin library.
    FreeGlobals();
    EXPECT_FALSE(skin::SkinModule().IsLoaded());
    EXPECT_EQ(skin::SkinModule().FindExport("SkinH_AttachRes"), nullptr);
    skin::ResetSkinForTests();
}

TEST_F(ShellTest, InitAndFreeForgetTheLastReveal) {
    test::RegisterStandIn("GlobalsShown", R"({"window": {"title": "x", "place": [0, 0, 10, 10]}, "controls": []})");
    InitGlobals();
    RevealWindow(d().Load("GlobalsShown"), 2, 0, 5);
    EXPECT_EQ(LastReveal().frames, 5);
    FreeGlobals();
    EXPECT_FALSE(LastReveal().window.IsCreated());
    EXPECT_EQ(LastReveal().style, 0);
    EXPECT_EQ(LastReveal().frames, 0);
}

}  // namespace
}  // namespace vornel::app

namespace vornel::app {
namespace {

using test::ShellTest;

TEST_F(ShellTest, ThePageObjectsStartUnattachedAndAreTwoDocumentsAndOneScroller) {
    InitGlobals();
    Globals* g = GlobalObjects();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->tmallItemDocument.get(), g->taobaoItemDocument.get());
    for (PageDocument* doc : {g->tmallItemDocument.get(), g->taobaoItemDocument.get()}) {
        EXPECT_TRUE(doc->Document().empty());
        EXPECT_EQ(doc->WindowHandle(), 0);
        EXPECT_EQ(doc->ReadInnerHtml(T("class=J_TItems")), Text());
    }
    EXPECT_TRUE(g->pageScroller->GetDocument().empty());
    EXPECT_EQ(g->pageScroller->WindowHandle(), 0);
    FreeGlobals();
    EXPECT_EQ(GlobalObjects(), nullptr);
}

}  // namespace
}  // namespace vornel::app
