// A request whose name the resolver never answers, and requests stopped while they wait.
//
// The resolver is this program's own getaddrinfo (the test program exports it, so libcurl's
// resolver thread calls it): names ending in ".held.invalid" get no answer until the test
// lets them go, as with a DNS server that never answers; every other name goes to the
// system's resolver. Nothing leaves the machine.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/net.h"
#include "support/loopback_server.h"

namespace {

std::mutex heldMutex;
std::condition_variable heldCv;
bool heldReleased = false;
std::atomic<int> heldCalls{0};

bool IsHeldName(const char* node) {
    static const char kSuffix[] = ".held.invalid";
    const std::size_t n = node ? std::strlen(node) : 0;
    return n >= sizeof kSuffix - 1 && std::strcmp(node + n - (sizeof kSuffix - 1), kSuffix) == 0;
}

// Lets every held resolution end (with no answer), or holds the next ones.
void ReleaseHeldNames(bool released = true) {
    {
        std::lock_guard lock(heldMutex);
        heldReleased = released;
    }
    heldCv.notify_all();
}

}  // namespace

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) {
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    if (IsHeldName(node)) {
        ++heldCalls;
        std::unique_lock lock(heldMutex);
        // At most half a minute, so that a request that waits for its resolver still ends.
        heldCv.wait_for(lock, std::chrono::seconds(30), [] { return heldReleased; });
        return EAI_AGAIN;
    }
    return real ? real(node, service, hints, res) : EAI_SYSTEM;
}

namespace vornel {
namespace {

using Clock = std::chrono::steady_clock;

class HeldRequest : public ::testing::Test {
protected:
    HeldRequest() {
        // The held names are answered here, never by a server: they may be asked for.
        SetLoopbackOnlyForTests(false);
        ReleaseHeldNames(false);
    }
    ~HeldRequest() override {
        ReleaseHeldNames();
        SetLoopbackOnlyForTests(true);
    }
    static void ExpectOwnResolver() {
        // libcurl reaches this program's getaddrinfo, not the system's.
        ASSERT_EQ(::dlsym(RTLD_DEFAULT, "getaddrinfo"), reinterpret_cast<void*>(&::getaddrinfo));
    }
    // The request's length in milliseconds, and its body.
    static std::pair<std::int64_t, Bytes> Timed(const std::string& address, const HttpTimeouts& timeouts,
                                                 const HttpStop& stop = {}) {
        const auto start = Clock::now();
        Bytes body = HttpGetBytes(Text(address), timeouts, stop);
        return {std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(), body};
    }
};

TEST_F(HeldRequest, ANameThatIsNeverResolvedEndsWithTheConnectTimeout) {
    ExpectOwnResolver();
    HttpTimeouts timeouts;
    timeouts.connectMs = 1000;
    timeouts.totalMs = 20000;
    const auto [ms, body] = Timed("http://update.held.invalid/page", timeouts);
    EXPECT_EQ(body, Bytes());
    EXPECT_GT(heldCalls.load(), 0);  // the name went to the resolver, which never answered
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 6000);  // the connect time-out and a margin, far below the resolver's wait
}

// A stop ends a request whatever it waits for: a name, or an answer.
TEST_F(HeldRequest, AStopEndsTheRequestWithinAboutASecond) {
    ExpectOwnResolver();
    test::LoopbackServer silent;
    silent.Slow("/page", std::chrono::seconds(30), "late");
    ASSERT_TRUE(silent.Start());
    for (const std::string& address : {std::string("http://update.held.invalid/page"), silent.Url("/page")}) {
        SCOPED_TRACE(address);
        HttpTimeouts timeouts;
        timeouts.connectMs = 20000;
        timeouts.totalMs = 20000;
        auto stop = std::make_shared<std::atomic<bool>>(false);
        auto request = std::async(std::launch::async, [&] { return Timed(address, timeouts, stop); });
        EXPECT_EQ(request.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        stop->store(true);
        ASSERT_EQ(request.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        const auto [ms, body] = request.get();
        EXPECT_EQ(body, Bytes());
        EXPECT_LT(ms, 5000);
    }
    EXPECT_EQ(silent.Requests().size(), 1u);
    silent.Stop();
}

}  // namespace
}  // namespace vornel
