#include "app/globals.h"

#include "app/reveal.h"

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
    g->skinModule = std::make_unique<MemoryModule>();
    g->taobaoItemDocument = std::make_unique<PageDocument>();
    for (auto& m : g->taobaoItemMatchers) m = std::make_unique<RegexMatcher>();
    g->sliceImageMatcher = std::make_unique<RegexMatcher>();
    g->taobaoDetailMatcher = std::make_unique<RegexMatcher>();
    g->tmallMainImageMatcher = std::make_unique<RegexMatcher>();
    g->taobaoMainImageMatcher = std::make_unique<RegexMatcher>();
    g->systemUpdateTask = std::make_unique<TaskParam>();
    g->updatePromptTween = std::make_unique<Tween>();
    g->updatePromptTask = std::make_unique<TaskParam>();
    g->updatePromptDownload = std::make_unique<Download>();
    g->tmallDetailMatcher = std::make_unique<RegexMatcher>();
    g->systemUpdateTween = std::make_unique<Tween>();
    g->systemUpdateDownload = std::make_unique<Download>();
    Instance() = std::move(g);
}

void FreeGlobals() {
    std::unique_ptr<Globals> g = std::move(Instance());
    ClearLastReveal();
    if (!g) return;
    g->hotspotPoint.reset();
    g->tmallItemDocument.reset();
    g->tmallItemMatcher.reset();
    g->pageScroller.reset();
    for (auto& m : g->tmallItemMatchers) m.reset();
    g->tmallListHitTest.reset();
    g->skinModule.reset();
    g->taobaoItemDocument.reset();
    for (auto& m : g->taobaoItemMatchers) m.reset();
    g->sliceImageMatcher.reset();
    g->taobaoDetailMatcher.reset();
    g->tmallMainImageMatcher.reset();
    g->taobaoMainImageMatcher.reset();
    g->systemUpdateTask.reset();
    g->updatePromptTween.reset();
    g->updatePromptTask.reset();
    g->updatePromptDownload.reset();
    g->tmallDetailMatcher.reset();
    g->systemUpdateTween.reset();
    g->systemUpdateDownload.reset();
}

Globals* GlobalObjects() { return Instance().get(); }

}  // namespace vornel::app
