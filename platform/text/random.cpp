// The program's random numbers: one 64-bit Mersenne twister behind a lock.
#include <chrono>
#include <mutex>
#include <random>

#include "platform/text/text.h"

namespace vornel {
namespace {

std::mutex& SourceLock() {
    static std::mutex m;
    return m;
}

std::mt19937_64& Source() {
    static std::mt19937_64 source(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}

}  // namespace

std::int64_t RandomNumber(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    std::lock_guard<std::mutex> lock(SourceLock());
    return std::uniform_int_distribution<std::int64_t>(low, high)(Source());
}

void SeedRandomNumbers(std::uint64_t seed) {
    std::lock_guard<std::mutex> lock(SourceLock());
    Source().seed(seed);
}

}  // namespace vornel
