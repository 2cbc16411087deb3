#include "app/tween.h"

#include <cmath>

namespace vornel::app {
namespace {

constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;
constexpr double kEpsilon = 1e-7;
constexpr double kBack = 1.70158;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticShift = kElasticPeriod / 4;

// Comparisons with the tolerance.
bool Less(double x, double y) { return x - y < -kEpsilon; }
bool Greater(double x, double y) { return x - y > kEpsilon; }
bool Near(double x, double y) { return std::fabs(x - y) <= kEpsilon; }

double BounceOut(double a, double z, double t) {
    const double k = z - a;
    if (Less(t, 1 / 2.75)) return k * 7.5625 * t * t + a;
    if (Less(t, 2 / 2.75)) {
        const double w = t - 1.5 / 2.75;
        return k * (7.5625 * w * w + 0.75) + a;
    }
    if (Less(t, 2.5 / 2.75)) {
        const double w = t - 2.25 / 2.75;
        return k * (7.5625 * w * w + 0.9375) + a;
    }
    const double w = t - 2.625 / 2.75;
    return k * (7.5625 * w * w + 0.984375) + a;
}

double BounceIn(double a, double z, double t) { return (z - a) - BounceOut(0, z - a, 1 - t) + a; }

}  // namespace

double EaseValue(double t, int from, int to, int curve) {
    if (Less(t, 0)) t = 0;
    if (Greater(t, 1)) t = 1;
    const double b = from, e = to, c = e - b, u = 2 * t;
    switch (curve) {
        case 1: return c * t * t + b;
        case 2: return -c * t * (t - 2) + b;
        case 3: {
            if (Less(u, 1)) return c / 2 * u * u + b;
            const double w = u - 1;
            return -c / 2 * (w * (w - 2) - 1) + b;
        }
        case 4: return c * t * t * t + b;
        case 5: {
            const double w = t - 1;
            return c * (w * w * w + 1) + b;
        }
        case 6: {
            if (Less(u, 1)) return c / 2 * u * u * u + b;
            const double w = u - 2;
            return c / 2 * (w * w * w + 2) + b;
        }
        case 7: return c * t * t * t * t + b;
        case 8: {
            const double w = t - 1;
            return -c * (w * w * w * w - 1) + b;
        }
        case 9: {
            if (Less(u, 1)) return c / 2 * u * u * u * u + b;
            const double w = u - 2;
            return -c / 2 * (w * w * w * w - 2) + b;
        }
        case 10: return c * t * t * t * t * t + b;
        case 11: {
            const double w = t - 1;
            return c * (w * w * w * w * w + 1) + b;
        }
        case 12: {
            if (Less(u, 1)) return c / 2 * u * u * u * u * u + b;
            const double w = u - 2;
            return c / 2 * (w * w * w * w * w + 2) + b;
        }
        case 13: return -c * std::cos(t * kPi / 2) + c + b;
        case 14: return c * std::sin(t * kPi / 2) + b;
        case 15: return -c / 2 * (std::cos(kPi * t) - 1) + b;
        case 16: return c * std::pow(2.0, 10 * (t - 1)) + b;
        case 17: return c * (1 - std::pow(2.0, -10 * t)) + b;
        case 18:
            if (Less(u, 1)) return c / 2 * std::pow(2.0, 10 * (u - 1)) + b;
            return c / 2 * (2 - std::pow(2.0, -10 * (u - 1))) + b;
        case 19: return -c * (std::sqrt(1 - t * t) - 1) + b;
        case 20: {
            const double w = t - 1;
            return c * std::sqrt(1 - w * w) + b;
        }
        case 21: {
            if (Less(u, 1)) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
            const double w = u - 2;
            return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
        }
        case 22: return BounceIn(b, e, t);
        case 23: return BounceOut(b, e, t);
        case 24:
            if (Less(t, 0.5)) return BounceIn(0, c, u) * 0.5 + b;
            return BounceOut(0, c, u - 1) * 0.5 + c * 0.5 + b;
        case 25: return c * t * t * ((kBack + 1) * t - kBack) + b;
        case 26: {
            const double w = t - 1;
            return c * (w * w * ((kBack + 1) * w + kBack) + 1) + b;
        }
        case 27: {
            const double r = kBack * 1.525;
            if (Less(u, 1)) return c / 2 * (u * u * ((r + 1) * u - r)) + b;
            const double w = u - 2;
            return c / 2 * (w * w * ((r + 1) * w + r) + 2) + b;
        }
        case 28:
            if (Near(t, 0)) return b;
            if (Near(t, 1)) return e;
            return -(c * std::pow(2.0, 10 * (t - 1)) * std::sin(((t - 1) - kElasticShift) * kTwoPi / kElasticPeriod)) +
                   b;
        case 29:
            if (Near(t, 0)) return b;
            if (Near(t, 1)) return e;
            return c * std::pow(2.0, -10 * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod) + e;
        case 30:
            if (Near(t, 0)) return b;
            if (Near(u, 2)) return e;
            if (Less(u, 1))
                return -0.5 * c * std::pow(2.0, 10 * (u - 1)) *
                           std::sin(((u - 1) - kElasticShift) * kTwoPi / kElasticPeriod) +
                       b;
            return 0.5 * c * std::pow(2.0, -10 * (u - 1)) *
                       std::sin(((u - 1) - kElasticShift) * kTwoPi / kElasticPeriod) +
                   e;
        case 31:
            if (Less(c, -180)) return b + (360 - b + e) * t;
            if (Greater(c, 180)) return b - (360 - e + b) * t;
            return b + c * t;
        case 32:
            return b + c * (std::sin(t * (2.5 * t * t * t + 0.2) * kPi) * std::pow(1 - t, 2.2) + t) *
                           (1.2 * (1 - t) + 1);
        case 33:
            if (Near(t, 0) || Near(t, 1)) return 0;
            return e * std::pow(2.0, -10 * t) * std::sin(t * kTwoPi / 0.3);
        default: return 0;
    }
}

// --- Tween ---------------------------------------------------------------------------------

Tween::~Tween() { Destroy(); }

void Tween::Attach(const ui::ControlRef& timer) {
    SetPeriod(0);
    period_ = 0;
    timerId_ = 0;
    timer_ = timer;
}

bool Tween::Start(int from, int to, int easing, StepCallback step, DoneCallback done, int periodMs,
                  int durationMs) {
    if (periodMs <= 0) return false;
    if (GetPeriod() != 0) return false;
    progress_ = 0;
    current_ = 0;
    from_ = from;
    to_ = to;
    step_ = std::move(step);
    done_ = std::move(done);
    easing_ = easing;
    duration_ = durationMs;
    SetPeriod(periodMs);
    return true;
}

void Tween::SetPeriod(int ms) {
    if (ms < 0) ms = 0;
    if (ms == period_) return;
    if (timerId_ != 0) {
        timer_.SetPeriod(0);
        timerId_ = 0;
    }
    if (timer_.name().empty()) return;
    if (ms != 0) {
        timer_.SetPeriod(ms);
        timerId_ = timer_.Handle();
    }
    period_ = ms;
}

void Tween::Tick() {
    if (period_ == 0) return;
    // 10 per tick whatever the period; a duration of 0 (or less) makes this tick the last.
    progress_ = duration_ > 0 ? progress_ + 10.0 / duration_ : 1.0;
    if (!Less(progress_, 1)) {
        SetPeriod(0);
        current_ = to_;
        // Copies: a callback may start this object again.
        const StepCallback step = step_;
        if (step) step(current_, progress_ * 100);
        const DoneCallback done = done_;
        if (done) done();
        return;
    }
    current_ = EaseValue(progress_, from_, to_, easing_);
    const StepCallback step = step_;
    if (step) step(current_, progress_ * 100);
}

void Tween::Destroy() {
    if (timerId_ != 0) SetPeriod(0);
}

}  // namespace vornel::app
