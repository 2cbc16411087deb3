// The start-up reads: workers, the shared deadline, the stop and the waits.
#include "app/startup_fetches.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/sys/sys.h"
#include "platform/ui/runtime.h"

namespace vornel::app {
namespace {

int SecondsSettingToMs(const char* name) {
    const double seconds = TextToNumber(GetSetting(name));
    if (!(seconds > 0)) return 0;
    return static_cast<int>(std::lround(std::min(seconds, 3600.0) * 1000));
}

}  // namespace

HttpTimeouts StartupTimeouts() {
    HttpTimeouts t;
    t.connectMs = SecondsSettingToMs("StartupConnectTimeoutSeconds");
    t.totalMs = SecondsSettingToMs("StartupTotalTimeoutSeconds");
    return t;
}

struct StartupFetches::State {
    Text server;
    HttpTimeouts timeouts;
    // Empty when the total time-out is 0; Start then passes the time-outs on unshortened.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    int outstanding = 0;  // on the UI thread only
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
};

StartupFetches::StartupFetches() : s_(std::make_shared<State>()) {
    s_->server = GetSetting("MakerServerAddress");
    s_->timeouts = StartupTimeouts();
    if (s_->timeouts.totalMs > 0)
        s_->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(s_->timeouts.totalMs);
}

// Only raises the flag and joins no worker. Deliveries still to come hold their own reference to
// the state, so they can run after the batch is gone.
StartupFetches::~StartupFetches() { s_->stop->store(true); }

int StartupFetches::Outstanding() const { return s_->outstanding; }

// With no server set the job still goes through Start, so the empty text arrives the same way as a
// fetched one.
void StartupFetches::Fetch(std::string_view path, std::function<void(const Text&)> arrived) {
    const bool made = !s_->server.empty();
    const Text address = made ? s_->server + T(path) : Text();
    Start([address, arrived = std::move(arrived)](const ReadLimits* limits) -> Delivery {
        const Text text = limits ? BytesToText(HttpGetBytes(address, limits->timeouts, limits->stop)) : Text();
        return [arrived, text] { arrived(text); };
    }, made);
}

void StartupFetches::Start(Job job, bool made) {
    // The limits of this read: what is left of the shared deadline, and the batch's stop.
    ReadLimits limits{s_->timeouts, s_->stop};
    // With a total of 5000 ms and 3000 ms gone, the read gets 2000 ms, and a connect time-out of
    // 3000 ms is cut to 2000 too. A connect time-out of 0 stays 0.
    if (made && s_->deadline) {
        const std::int64_t left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      *s_->deadline - std::chrono::steady_clock::now())
                                      .count();
        if (left <= 0) made = false;
        limits.timeouts.totalMs = static_cast<int>(std::max<std::int64_t>(left, 1));
        limits.timeouts.connectMs = std::min(limits.timeouts.connectMs, limits.timeouts.totalMs);
    }
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || !rt->IsUiThread()) {
        job(made ? &limits : nullptr)();
        return;
    }
    // The count drops before the callback runs, so the callback no longer sees its own read as
    // outstanding and may ask for another.
    auto deliver = [state = s_](const Delivery& delivery) {
        --state->outstanding;
        delivery();
    };
    // Raised before the worker starts, so a wait begun right after this call cannot find the count
    // at zero.
    ++s_->outstanding;
    if (made && rt->StartThread([deliver, job, limits] {
            Delivery delivery = job(&limits);
            if (ui::Runtime* r = ui::Runtime::Current()) r->Post([deliver, delivery] { deliver(delivery); });
        }))
        return;
    // Nothing to read (or no worker): the result of a read not made comes with the next events.
    rt->Post([deliver, job] { deliver(job(nullptr)); });
}

void StartupFetches::WaitUntilArrivedOrGone(const std::function<bool()>& arrived, const std::function<bool()>& gone) {
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || !rt->IsUiThread()) return;
    rt->RunUntil([&] { return arrived() || gone(); });
}

void StartupFetches::WaitUntilAllArrivedOrGone(const std::function<bool()>& gone) {
    ui::Runtime* rt = ui::Runtime::Current();
    if (!rt || !rt->IsUiThread()) return;
    // Events run during the wait may destroy this object; the local reference keeps the count
    // readable.
    const std::shared_ptr<State> state = s_;
    rt->RunUntil([&] { return state->outstanding <= 0 || gone(); });
}

// Off the UI thread Fetch has filled the text before it returns, and the wait ends at once.
Text FetchMakerText(std::string_view path) {
    auto text = std::make_shared<Text>();
    StartupFetches fetches;
    fetches.Fetch(path, [text](const Text& t) { *text = t; });
    fetches.WaitUntilAllArrived();
    return *text;
}

}  // namespace vornel::app
