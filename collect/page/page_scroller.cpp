#include "collect/page/page_scroller.h"

#include "collect/page/page_internal.h"

namespace vornel::collect {

bool IsLiveHandle(std::int64_t handle) {
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || handle == 0) return false;
    bool live = false;
    rt->Invoke([&] {
        for (const ui::WindowRef& ref : rt->LoadedWindows()) {
            ui::Window* w = rt->Resolve(ref);
            if (!w) continue;
            if (w->self().handle == handle) live = true;
            for (const auto& c : w->controls()) live = live || c->handle == handle;
            if (live) return;
        }
    });
    return live;
}

bool PageScroller::Attach(std::int64_t handle) {
    if (!IsLiveHandle(handle)) return false;
    handle_ = handle;
    DocumentFromWindow(handle_, document_);
    return !document_.empty();
}

std::int64_t PageScroller::FindBrowserPane(std::int64_t handle) const { return FindBrowserViewer(handle).Handle(); }

bool PageScroller::DocumentFromWindow(std::int64_t handle, PageObject& target) const {
    const ui::ControlRef viewer = FindBrowserViewer(handle);
    if (!viewer.Exists()) return false;
    std::shared_ptr<const PagePage> page = TakePage(viewer);
    target = page ? PageObject(page, page->root.get(), nullptr) : PageObject();
    return page != nullptr;
}

void PageScroller::Scroll(int delta, int direction) {
    if (direction != 0 && direction != 1) return;
    if (document_.empty() || !StillShown(*document_.page_)) return;
    WithEngine<bool>(document_.page_->viewer, [&](ui::HtmlEngine& e) {
        return e.ScrollRoot(delta, direction == 1, ui::ControlRef::kScriptTimeoutMs);
    }, false);
}

int PageScroller::ScrollLeft() const {
    if (document_.empty() || !StillShown(*document_.page_)) return 0;
    return document_.page_->viewer.PageScrollPosition().x;
}

int PageScroller::ScrollTop() const {
    if (document_.empty() || !StillShown(*document_.page_)) return 0;
    return document_.page_->viewer.PageScrollPosition().y;
}

void PageScroller::Destroy() {
    document_ = PageObject();
    handle_ = 0;
}

}  // namespace vornel::collect
