#include "collect/common/windows.h"

#include <unistd.h>

#include <algorithm>

#include "platform/ui/ui.h"

namespace vornel::collect {
namespace {

struct WindowFacts {
    bool found = false;
    bool visible = false;
    Text title;
    Text className;
};

WindowFacts Facts(std::int64_t handle) {
    WindowFacts f;
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || handle == 0) return f;
    rt->Invoke([&] {
        for (const ui::WindowRef& ref : rt->LoadedWindows()) {
            ui::Window* w = rt->Resolve(ref);
            if (!w) continue;
            if (w->self().handle == handle) {
                f.found = true;
                f.visible = rt->IsShown(w->self());
                f.title = rt->Read(w->self(), "Title").AsText();
                f.className = Text(w->id());
                return;
            }
            for (const auto& c : w->controls()) {
                if (c->handle != handle) continue;
                f.found = true;
                f.visible = rt->IsShown(*c);
                f.title = ui::ControlRef(ref, c->name()).Text();
                f.className = Text(std::string(ui::KindName(c->kind())));
                return;
            }
        }
    });
    if (f.className.size() > 49) f.className = LeftText(f.className, 49);
    return f;
}

bool Contains(const Text& text, const Text& part) { return !text.empty() && FindText(text, part) > 0; }

}  // namespace

std::int64_t OwnProcessId() { return static_cast<std::int64_t>(::getpid()); }

std::int64_t GetWindowProcessId(std::int64_t handle) { return Facts(handle).found ? OwnProcessId() : 0; }

Text GetWindowTitle(std::int64_t handle) { return Facts(handle).title; }

Text GetWindowClassName(std::int64_t handle) { return Facts(handle).className; }

std::int64_t FindProcessWindow(std::int64_t processId, const std::optional<Text>& titlePart,
                               const std::optional<Text>& classPart, int timeLimitMs) {
    const std::int64_t limit = timeLimitMs == -1 ? 31536000LL : std::max(0, timeLimitMs);
    const std::int64_t start = ui::GetUptimeMs();
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || processId != OwnProcessId()) return 0;
    // Topmost first: the window loaded last lies on top.
    std::vector<std::int64_t> handles;
    rt->Invoke([&] {
        for (const ui::WindowRef& ref : rt->LoadedWindows()) {
            if (ui::Window* w = rt->Resolve(ref)) handles.push_back(w->self().handle);
        }
    });
    std::reverse(handles.begin(), handles.end());
    for (std::int64_t h : handles) {
        if (ui::GetUptimeMs() - start >= limit) return 0;
        const WindowFacts f = Facts(h);
        if (f.found && f.visible) {
            if (titlePart && Contains(f.title, *titlePart)) return h;
            if (classPart && Contains(f.className, *classPart)) return h;
            if (!titlePart || !classPart) return h;  // an omitted part takes every window
        }
        ui::ProcessEvents();
    }
    return 0;
}

}  // namespace vornel::collect
