// The easing animator: Tween moves one number from a start value to an end value, one step
// per timer tick, along one of 33 numbered easing curves (EaseValue), and hands every value
// to a step callback.
//
// Its ticks come from a Timer control of the window that uses it: the window attaches the
// timer (Attach) and sends the timer's Tick to Tween::Tick, e.g.
//
//   void Bind() override {
//       On("动画时钟", ui::Ev::Tick, [] { GlobalObjects()->updatePromptTween->Tick(); });
//       OnWindow(ui::Ev::Created, [this] { GlobalObjects()->updatePromptTween->Attach(Ctl("动画时钟")); });
//   }
//
// Without an attached timer (or once its window is gone) no tick comes. Every tick adds
// 10 / Duration to Progress, whatever the period: an animation takes Duration / 10 ticks,
// 40 with the defaults; the last tick delivers exactly To and then calls the done callback.
// UI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/window.h"

namespace vornel::app {

// The value of curve `curve` (1 .. 33) at t (held to 0 .. 1) between `from` and `to`; 0 for
// any other curve number. Real comparisons allow 1e-7; pi is 3.1415926535 and 2 pi
// 6.283185307.
//   1-3 quadratic in/out/in-out, 4-6 cubic, 7-9 quartic, 10-12 quintic, 13-15 sine,
//   16-18 exponential (no end cases: curve 16 at t = 0 is not from), 19-21 circular,
//   22-24 bounce, 25-27 back (s = 1.70158; in-out with s * 1.525), 28-30 elastic
//   (period 0.3, amplitude the change, also for in-out), 31 shortest turn in degrees,
//   32 swing with overshoot, 33 decaying shake around 0 (from is not used).
double EaseValue(double t, int from, int to, int curve);

class Tween {
public:
    // The current value and the progress in percent.
    using StepCallback = std::function<void(double value, double percent)>;
    using DoneCallback = std::function<void()>;

    Tween() = default;
    // Stops a running animation's timer.
    ~Tween();
    // A copy carries every field, the timer binding and the callbacks included.
    Tween(const Tween&) = default;
    Tween& operator=(const Tween&) = default;

    // Binds the object to a Timer control whose ticks the window sends to Tick(). A running
    // animation on a former timer is dropped: the object is idle afterwards.
    void Attach(const ui::ControlRef& timer);

    // Starts an animation: false when the period is 0 or less, or when one is running (which
    // goes on unchanged). No value is delivered at the start; the first comes with the first
    // tick, one period later.
    bool Start(int from, int to, int easing = 1, StepCallback step = {}, DoneCallback done = {}, int periodMs = 10,
               int durationMs = 400);
    // One animation step (the timer's tick). Nothing happens while the object is idle.
    void Tick();
    // Starts, restarts (another period, same progress) or with 0 pauses the timer. The same
    // value as now changes nothing; without an attached timer nothing changes.
    void SetPeriod(int ms);
    int GetPeriod() const { return period_; }
    // The timer control's handle while the timer runs, else 0.
    std::int64_t TimerId() const { return timerId_; }
    // The step callback given to Start; empty before the first Start.
    const StepCallback& CallbackRoutine() const { return step_; }
    double CurrentValue() const { return current_; }
    double Progress() const { return progress_; }
    int From() const { return from_; }
    int To() const { return to_; }
    int EasingType() const { return easing_; }
    int Duration() const { return duration_; }
    static double Ease(int curve, double t, int from, int to) { return EaseValue(t, from, to, curve); }
    // Stops the timer (the exit's destroy operation).
    void Destroy();

private:
    ui::ControlRef timer_;
    std::int64_t timerId_ = 0;
    int period_ = 0;
    int from_ = 0;
    int to_ = 0;
    double progress_ = 0;
    int easing_ = 0;
    int duration_ = 0;
    StepCallback step_;
    DoneCallback done_;
    double current_ = 0;
};

}  // namespace vornel::app
