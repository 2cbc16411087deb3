/*
 * Runs one headless runtime for a test: the constructor gives the backend to the runtime and keeps
 * a bare pointer to it, and the destructor unloads windows, joins workers and drops the runtime,
 * in that order.
 */
#include "platform/headless/driver.h"

#include <algorithm>

#include "platform/sys/sys.h"

namespace vornel::headless {

Driver::Driver() {
    auto backend = std::make_unique<HeadlessBackend>();
    backend_ = backend.get();
    runtime_ = std::make_unique<ui::Runtime>(std::move(backend));
}

Driver::~Driver() {
    for (const ui::WindowRef& w : runtime_->LoadedWindows()) runtime_->UnloadWindow(w, true);
    runtime_->JoinWorkers();
    runtime_.reset();
}

void Driver::Advance(std::int64_t ms) {
    // A negative span counts as zero, so the target is never before the present.
    const std::int64_t target = Now() + std::max<std::int64_t>(0, ms);
    runtime_->RunUntil([&] { return Now() >= target; }, target);
    runtime_->ProcessEvents();
}

void Driver::Settle() {
    runtime_->ProcessEvents();
    runtime_->JoinWorkers();
}

void Driver::At(std::int64_t afterMs, std::function<void()> action) {
    backend_->At(Now() + std::max<std::int64_t>(0, afterMs), std::move(action));
}

Bytes Driver::ReadFile(const Text& path) const { return ReadFileBytes(path); }

std::vector<std::string> Driver::OpenedUrls() const {
    std::vector<std::string> urls;
    // The address is the last argument; an argv with fewer than two entries carries none.
    for (auto& argv : backend_->shellOpens())
        if (argv.size() >= 2) urls.push_back(argv.back());
    return urls;
}

}  // namespace vornel::headless
