// What the page document and the page scroller share: the page taken from a browser box,
// and calls to its engine on the UI thread.
#pragma once

#include <cstdint>
#include <memory>

#include "collect/page/page_document.h"

namespace vornel::collect {

struct PagePage {
    ui::ControlRef viewer;
    std::uint64_t serial = 0;
    std::shared_ptr<const ui::PageSnapshot> root;
};

// Runs f(engine) for the viewer's browser engine on the UI thread; `fallback` without one.
template <class R, class F>
R WithEngine(const ui::ControlRef& viewer, F f, R fallback) {
    return viewer.Read<R>([&](ui::Control& c) {
        std::shared_ptr<ui::HtmlEngine> engine = c.engine;  // survives the window closing meanwhile
        return engine ? f(*engine) : fallback;
    }, fallback);
}

// The page the viewer shows now, whole; null when it shows none.
std::shared_ptr<const PagePage> TakePage(const ui::ControlRef& viewer);
// Whether the viewer still shows the page.
bool StillShown(const PagePage& page);

}  // namespace vornel::collect
