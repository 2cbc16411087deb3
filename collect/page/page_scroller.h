// The page scroller: attaches to the page a browser box shows and moves its root scroller.
// The Tmall collector scrolls each search page down and back up with it so that the page
// loads its lazy pictures; the detail collectors scroll down and to the right.
//
// The move is relative to the page's current position, cut to whole pixels, and the page
// keeps it within its range (a scroll above the top stays at the top). Once the browser has
// left the attached page, Scroll does nothing until the next Attach.
#pragma once

#include <cstdint>

#include "collect/page/page_document.h"

namespace vornel::collect {

class PageScroller {
public:
    PageScroller() = default;
    ~PageScroller() { Destroy(); }

    // False, changing nothing, when the handle names none of the program's windows or
    // controls. Otherwise the handle is kept and the page of its browser box is taken when
    // there is one (a window without a browser box keeps the page held before); true when a
    // page is held afterwards.
    bool Attach(std::int64_t handle);
    PageObject GetDocument() const { return document_; }
    void ReleaseDocument() { document_ = PageObject(); }
    // The handle of the browser box below `handle` (itself when it is one); 0 when none.
    std::int64_t FindBrowserPane(std::int64_t handle) const;
    // Takes the page of the browser box below `handle` into `target`; false, leaving the
    // target as it was, without a browser box; false and an empty target when the box
    // shows no page.
    bool DocumentFromWindow(std::int64_t handle, PageObject& target) const;

    // direction 0: down by delta pixels (up when negative); 1: right; anything else: nothing.
    void Scroll(int delta, int direction = 0);
    // The attached page's scroll position (left, top); 0 without a live page.
    int ScrollLeft() const;
    int ScrollTop() const;

    void Destroy();
    std::int64_t WindowHandle() const { return handle_; }

private:
    PageObject document_;
    std::int64_t handle_ = 0;
};

// Whether a handle names one of the program's windows or controls now (IsWindow).
bool IsLiveHandle(std::int64_t handle);

}  // namespace vornel::collect
