// The reads of the main window's start: the maker's texts and the update page, each on a
// worker behind the shown window, under one shared deadline and one stop.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/net/net.h"
#include "platform/text/text.h"

namespace vornel::app {

// The connect and total time-outs of the start-up reads: the settings
// "StartupConnectTimeoutSeconds" and "StartupTotalTimeoutSeconds" (seconds, fractions
// allowed; 0 or less leaves the general HTTP setting in force).
HttpTimeouts StartupTimeouts();

// What one read of a batch is given: the time-outs it has left of the shared deadline, and
// the batch's stop, which ends it as failed once the batch goes.
struct ReadLimits {
    HttpTimeouts timeouts;
    HttpStop stop;
};

// The start-up reads of one start: each runs on a worker as soon as it is asked for, so that
// reads that need no other's answer run at the same time, behind the window. They share one
// deadline, set when the batch is made: the start-up total time-out from then on
// (StartupTimeouts; without one each read keeps the general HTTP time-outs). A read asked
// for once the deadline has passed is not made.
//
// On the UI thread `arrived` runs there, from the event loop, when the read has ended
// (without a request: at the next events); elsewhere, or when no worker can start, the read
// is made at once and `arrived` called before the call returns. Callbacks that reach a
// window check that it is still loaded. When the batch goes, the requests it still has
// outstanding stop (so that a program that quits meanwhile is not kept waiting for them);
// their results still arrive, as those of failed reads.
class StartupFetches {
public:
    StartupFetches();
    ~StartupFetches();
    StartupFetches(const StartupFetches&) = delete;
    StartupFetches& operator=(const StartupFetches&) = delete;

    // One of the maker's texts: GetSetting("MakerServerAddress") followed by `path`, taken as
    // text up to its first zero byte, as it arrives; empty when no server is set (nothing is
    // fetched) or the fetch fails.
    void Fetch(std::string_view path, std::function<void(const Text&)> arrived);
    // A request of the caller's own (the update page) under the batch's limits; its result
    // arrives as it is. T() arrives when the request is not made (the deadline has passed).
    template <class T>
    void Read(std::function<T(const ReadLimits&)> request, std::function<void(const T&)> arrived) {
        Start([request = std::move(request), arrived = std::move(arrived)](const ReadLimits* limits) -> Delivery {
            if (!limits) return [arrived] { arrived(T()); };
            return [arrived, result = request(*limits)] { arrived(result); };
        });
    }

    // Processes events until `arrived` holds, or until `gone` does.
    void WaitUntilArrivedOrGone(const std::function<bool()>& arrived, const std::function<bool()>& gone);
    // Processes events until every read asked for has delivered its result, or until `gone`
    // holds.
    void WaitUntilAllArrivedOrGone(const std::function<bool()>& gone);
    // Processes events until every read asked for has delivered its result.
    void WaitUntilAllArrived() { WaitUntilAllArrivedOrGone([] { return false; }); }
    // The reads asked for on the UI thread whose results have not been delivered yet.
    int Outstanding() const;

private:
    // What a read hands to the UI thread: its result, delivered.
    using Delivery = std::function<void()>;
    // A read: made with the limits it is given, or not made at all (no limits).
    using Job = std::function<Delivery(const ReadLimits*)>;
    void Start(Job job, bool made = true);

    struct State;
    std::shared_ptr<State> s_;
};

// One start-up fetch on its own, waited for (events go on meanwhile on the UI thread).
Text FetchMakerText(std::string_view path);

}  // namespace vornel::app
