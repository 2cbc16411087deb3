#include "app/globals.h"

#include "app/reveal.h"
#include "app/update/update.h"
#include "platform/skin/skin.h"

namespace vornel::app {
namespace {

std::unique_ptr<Globals>& Instance() {
    static std::unique_ptr<Globals> globals;
    return globals;
}

}  // namespace

void InitGlobals() {
    ClearLastReveal();
    if (Instance()) return;
    auto g = std::make_unique<Globals>();
    g->hotspotPoint = std::make_unique<PointRecord>();
    g->tmallItemDocument = std::make_unique<PageDocument>();
    g->tmallItemMatcher = std::make_unique<RegexMatcher>();
    g->pageScroller = std::make_unique<PageScroller>();
    for (auto& m : g->tmallItemMatchers) m = std::make_unique<RegexMatcher>();
    g->tmallListHitTest = std::make_unique<ListHitTestRecord>();
    g->skinModule = &skin::SkinModule();
    g->taobaoItemDocument = std::make_unique<PageDocument>();
    for (auto& m : g->taobaoItemMatchers) m = std::make_unique<RegexMatcher>();
    g->sliceImageMatcher = std::make_unique<RegexMatcher>();
    g->taobaoDetailMatcher = std::make_unique<RegexMatcher>();
    g->tmallMainImageMatcher = std::make_unique<RegexMatcher>();
    g->taobaoMainImageMatcher = std::make_unique<RegexMatcher>();
    g->systemUpdateTask = &update::SessionFor("SystemUpdateWindow").task();
    g->updatePromptTween = std::make_unique<Tween>();
    g->updatePromptTask = &update::SessionFor("UpdatePromptWindow").task();
    g->updatePromptDownload = &update::SessionFor("UpdatePromptWindow").download();
    g->tmallDetailMatcher = std::make_unique<RegexMatcher>();
    g->systemUpdateTween = std::make_unique<Tween>();
    g->systemUpdateDownload = &update::SessionFor("SystemUpdateWindow").download();
    Instance() = std::move(g);
}

void FreeGlobals() {
    std::unique_ptr<Globals> g = std::move(Instance());
    ClearLastReveal();
    if (!g) return;
    g->hotspotPoint.reset();
    if (g->tmallItemDocument) g->tmallItemDocument->Destroy();
    g->tmallItemDocument.reset();
    g->tmallItemMatcher.reset();
    if (g->pageScroller) g->pageScroller->Destroy();
    g->pageScroller.reset();
    for (auto& m : g->tmallItemMatchers) m.reset();
    g->tmallListHitTest.reset();
    if (g->skinModule) g->skinModule->Unload();
    g->skinModule = nullptr;
    if (g->taobaoItemDocument) g->taobaoItemDocument->Destroy();
    g->taobaoItemDocument.reset();
    for (auto& m : g->taobaoItemMatchers) m.reset();
    g->sliceImageMatcher.reset();
    g->taobaoDetailMatcher.reset();
    g->tmallMainImageMatcher.reset();
    g->taobaoMainImageMatcher.reset();
    g->systemUpdateTask = nullptr;
    g->updatePromptTween.reset();
    g->updatePromptTask = nullptr;
    if (g->updatePromptDownload) g->updatePromptDownload->StopDownload();
    g->updatePromptDownload = nullptr;
    g->tmallDetailMatcher.reset();
    g->systemUpdateTween.reset();
    if (g->systemUpdateDownload) g->systemUpdateDownload->StopDownload();
    g->systemUpdateDownload = nullptr;
}

Globals* GlobalObjects() { return Instance().get(); }

}  // namespace vornel::app
